#pragma once

#include "framework/foundation/Core.h"

// Numbers to and from text, for the boxed classes. None of it depends on the C locale.
// Malformed text is a FormatException, too large a number an OverflowException, and an absent
// text an ArgumentNullException.
namespace java::lang::number_text {

// Radix 16 reads bare hexadecimal digits as the bit pattern of a signed number of `bits` bits.
// Every other radix reads decimal digits, with an optional sign and white space around them.
int64_t ParseInteger(const String& text, int radix, int bits);

// Digits with an optional point, group commas and a sign before or behind; no exponent.
double ParseReal(const String& text);

// Lower-case digits without leading zeros.
String Digits(uint64_t value, int base);
String SignedHex(int64_t value);

}  // namespace java::lang::number_text
