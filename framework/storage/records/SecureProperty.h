#pragma once

#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/SecureString.h"
#include "framework/storage/records/Property.h"

namespace pivra::morla::util {

// A Property whose numbers and texts stay masked in memory; its bytes are those of a plain one.
// A copy shares its numbers with the original, and has texts of its own.
class SecureProperty
    : public PropertySections<SecureProperty, SecureInt, SecureLong, SecureString> {
 public:
  SecureProperty() = default;
  SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<int>& ints,
                 const Array<int64_t>& lngs, const Array<String>& strs, const Array<Bytes>& bins);
  SecureProperty(const Array<Ref<SecureProperty>>& pros, const Array<SecureInt>& ints,
                 const Array<SecureLong>& lngs, const Array<SecureString>& strs,
                 const Array<Bytes>& bins);
  explicit SecureProperty(Ptr<const SecureProperty> property);

  using PropertySections::SetData;
  void SetData(const Array<int>& data);
  void SetData(const Array<int64_t>& data);
  void SetData(const Array<String>& data);

  Ref<Property> Get() const { return Unmasked(); }
  Ref<Property> ToProperty() const override { return Get(); }
};

}  // namespace pivra::morla::util
