/*
 * Turns plain properties into masked trees and back-fills them from arrays of either kind through
 * SetAll.
 */
#include "framework/storage/records/XProperty.h"

namespace pivra::morla::secure {

using util::Property;

XProperty::XProperty(const Array<Ref<Property>>& pros, const Array<int>& ints,
                     const Array<int64_t>& lngs, const Array<String>& strs,
                     const Array<Bytes>& bins) {
  SetAll(*this, ints, lngs, strs, bins, pros);
}

XProperty::XProperty(const Array<Ref<XProperty>>& pros, const Array<XInt>& ints,
                     const Array<XLong>& lngs, const Array<XString>& strs,
                     const Array<Bytes>& bins) {
  SetAll(*this, ints, lngs, strs, bins, pros);
}

XProperty::XProperty(Ptr<const XProperty> property) {
  if (property) *this = *property;
}

// Also serves as the recursive step for nested properties, by way of SetData.
XProperty::XProperty(const Property& property)
    : XProperty(property.pros, property.ints, property.lngs, property.strs, property.bins) {}

void XProperty::SetData(const Array<Ref<Property>>& data) {
  // Each child is converted by the constructor above, down to the leaves. A null child becomes an
  // empty property, so the result has no null slots.
  pros = util::ConvertAll<Ref<XProperty>>(data, [](const Ref<Property>& plain) {
    return plain ? MakeRef<XProperty>(*plain) : MakeRef<XProperty>();
  });
}

}  // namespace pivra::morla::secure
