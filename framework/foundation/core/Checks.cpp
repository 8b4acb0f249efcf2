/*
 * Turns a failed check into the matching exception, with the offending numbers in its text. The
 * throws stand apart from the header because the exceptions hold a String, and String is itself
 * built on those checks.
 */
#include "framework/foundation/core/Checks.h"

#include "framework/foundation/core/Errors.h"

namespace checks {

void ThrowNull() { throw NullReferenceException("The object is absent."); }

void ThrowIndex(int index, int size) {
  throw IndexOutOfRangeException(String("Index ") + index + " is outside a size of " + size + ".");
}

void ThrowRange(int offset, int count, int size) {
  // Range(3, 4, 5) reads "A range of 4 from 3 is outside a size of 5."
  throw ArgumentOutOfRangeException(String("A range of ") + count + " from " + offset +
                                    " is outside a size of " + size + ".");
}

void ThrowNegativeSize(int size) {
  throw ArgumentOutOfRangeException(String("The size ") + size + " is negative.");
}

void ThrowInvalidCast() { throw InvalidCastException("The value is of another type."); }

void ThrowChangedWhileWalked() {
  throw InvalidOperationException("The list was changed while it was being walked.");
}

}  // namespace checks
