#include "framework/foundation/lang/JCharacter.h"

#include <unicode/uchar.h>

namespace java::lang {

bool JCharacter::IsDigit(char16_t ch) { return u_isdigit(ch); }
bool JCharacter::IsLowerCase(char16_t ch) { return u_islower(ch); }
bool JCharacter::IsUpperCase(char16_t ch) { return u_isupper(ch); }
char16_t JCharacter::ToLowerCase(char16_t ch) { return static_cast<char16_t>(u_tolower(ch)); }
char16_t JCharacter::ToUpperCase(char16_t ch) { return static_cast<char16_t>(u_toupper(ch)); }

}  // namespace java::lang
