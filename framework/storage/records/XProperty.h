#pragma once

#include "framework/storage/masked/XNumber.h"
#include "framework/storage/masked/XString.h"
#include "framework/storage/records/Property.h"

namespace pivra::morla::secure {

// A Property of masked values; its bytes are those of a plain one. A copy has numbers of its own,
// and shares its texts with the original.
class XProperty : public util::PropertySections<XProperty, XInt, XLong, XString> {
 public:
  XProperty() = default;
  XProperty(const Array<Ref<util::Property>>& pros, const Array<int>& ints,
            const Array<int64_t>& lngs, const Array<String>& strs, const Array<Bytes>& bins);
  XProperty(const Array<Ref<XProperty>>& pros, const Array<XInt>& ints, const Array<XLong>& lngs,
            const Array<XString>& strs, const Array<Bytes>& bins);
  explicit XProperty(Ptr<const XProperty> property);
  XProperty(const util::Property& property);

  using PropertySections::SetData;
  void SetData(const Array<Ref<util::Property>>& data);
  void SetData(const Array<int>& data) { ints = XInt::ToArray(data); }
  void SetData(const Array<int64_t>& data) { lngs = XLong::ToArray(data); }
  void SetData(const Array<String>& data) { strs = XString::ToArray(data); }

  Ref<util::Property> Get() const { return Unmasked(); }
  Ref<util::Property> ToProperty() const override { return Get(); }
  operator util::Property() const { return *Get(); }
};

}  // namespace pivra::morla::secure
