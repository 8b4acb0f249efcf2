#pragma once

#include "framework/storage/records/PropertyBase.h"

namespace pivra::morla::util {

// The unit of every save: nested records `pros`, `ints`, `lngs`, `strs` and byte arrays `bins`.
// A copy is deep. No text or nested record may be absent when it is written.
class Property : public PropertySections<Property, int, int64_t, String> {
 public:
  Property() = default;
  Property(const Array<Ref<Property>>& pros, const Array<int>& ints, const Array<int64_t>& lngs,
           const Array<String>& strs, const Array<Bytes>& bins);
  // Null gives an empty record.
  explicit Property(Ptr<const Property> property);

  Ref<Property> ToProperty() const override { return MakeRef<Property>(*this); }
};

}  // namespace pivra::morla::util
