/*
 * Notes index ranges per group in two parallel lists, which deletion walks and combining appends
 * to. Combined records share the same group and range objects, so a range moved through one is
 * seen by the other.
 */
#include "framework/graphics/render/MeshRecord.h"

namespace pivra::morla::graphics {

void MeshRecord::Add(MeshBuilder::Group& group, int start, int count) {
  Groups.push_back(RefTo(&group));
  Indicies.push_back(MakeRef<Range>(Range{start, count}));
}

bool MeshRecord::Delete() {
  for (size_t entry = Groups.size(); entry-- > 0;) {
    const Range range = *Indicies.at(entry);
    for (int i = 0; i < range.count; i++) Groups[entry]->RemoveIndex(range.start + i);
  }
  return !disposed_;
}

void MeshRecord::Combine(const MeshRecord& other) {
  // Appending makes a disposed record usable again.
  disposed_ = false;
  // Inserting a vector's own elements into itself is undefined behaviour.
  if (&other == this) return;
  Groups.insert(Groups.end(), other.Groups.begin(), other.Groups.end());
  Indicies.insert(Indicies.end(), other.Indicies.begin(), other.Indicies.end());
}

Ref<MeshRecord> MeshRecord::Combine(const Ref<MeshRecord>& record1,
                                    const Ref<MeshRecord>& record2) {
  if (record1 && record2) record1->Combine(*record2);
  return record1 ? record1 : record2;
}

void MeshRecord::Dispose() {
  Groups.clear();
  Indicies.clear();
  disposed_ = true;
}

}  // namespace pivra::morla::graphics
