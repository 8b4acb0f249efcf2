/*
 * Builds masked properties from plain or already masked arrays. Both array constructors pass their
 * sections to SetAll, and the SetData overloads replace one section with masked elements made from
 * plain values.
 */
#include "framework/storage/records/SecureProperty.h"

#include <functional>

namespace pivra::morla::util {

SecureProperty::SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<int>& ints,
                               const Array<int64_t>& lngs, const Array<String>& strs,
                               const Array<Bytes>& bins) {
  SetAll(*this, ints, lngs, strs, bins, pros);
}

SecureProperty::SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<SecureInt>& ints,
                               const Array<SecureLong>& lngs, const Array<SecureString>& strs,
                               const Array<Bytes>& bins) {
  SetAll(*this, ints, lngs, strs, bins, pros);
}

// A null property gives an empty one instead of failing.
SecureProperty::SecureProperty(Ptr<const SecureProperty> property) {
  if (property) *this = *property;
}

void SecureProperty::SetData(const Array<int>& data) {
  // The identity function passes each int on unchanged; the masking happens where a SecureInt is
  // made from it.
  ints = ConvertAll<SecureInt>(data, std::identity());
}

void SecureProperty::SetData(const Array<int64_t>& data) {
  lngs = ConvertAll<SecureLong>(data, std::identity());
}

void SecureProperty::SetData(const Array<String>& data) {
  strs = ConvertAll<SecureString>(data, std::identity());
}

}  // namespace pivra::morla::util
