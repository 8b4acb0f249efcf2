/*
 * Both constructors fill the record with copies, one through SetAll and one through the inherited
 * assignment; a null source leaves it empty.
 */
#include "framework/storage/records/Property.h"

namespace pivra::morla::util {

Property::Property(const Array<Ref<Property>>& pros, const Array<int>& ints,
                   const Array<int64_t>& lngs, const Array<String>& strs,
                   const Array<Bytes>& bins) {
  SetAll(*this, ints, lngs, strs, bins, pros);
}

Property::Property(Ptr<const Property> property) {
  if (property) *this = *property;
}

}  // namespace pivra::morla::util
