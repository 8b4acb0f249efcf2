/*
 * Builds masked texts from encoded bytes by decoding to a plain text first, and fills and copies
 * arrays of them.
 */
#include "framework/storage/masked/SecureString.h"

#include "framework/foundation/text/JString.h"

namespace pivra::morla::util {

using java::lang::JString;

SecureString::SecureString(const Bytes& bytes, const String& encoding)
    : SecureString(encoding ? JString::New(bytes, encoding) : JString::New(bytes)) {}

SecureString::SecureString(const Bytes& bytes, int offset, int count, const String& encoding)
    : SecureString(encoding ? JString::New(bytes, offset, count, encoding)
                            : JString::New(bytes, offset, count)) {}

::Array<::Array<SecureString>> SecureString::Array(int n1, int n2) {
  // The const fixes the handle, not its slots, so the rows can still be filled.
  const ::Array<::Array<SecureString>> rows(n1);
  for (auto& row : rows) row = Array(n2);
  return rows;
}

void SecureString::Arraycopy(const ::Array<SecureString>& srcArray, int srcIndex,
                             const ::Array<SecureString>& dstArray, int dstIndex, int length) {
  // Going through a plain String gives the slot a new text; assigning the handle itself would
  // leave both arrays sharing one.
  for (int i = 0; i < length; i++) dstArray[dstIndex + i] = ToString(srcArray[srcIndex + i]);
}

}  // namespace pivra::morla::util
