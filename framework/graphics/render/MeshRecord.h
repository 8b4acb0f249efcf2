#pragma once

#include <vector>

#include "framework/graphics/render/MeshBuilder.h"

namespace pivra::morla::graphics {

// The index ranges that a stretch of drawing produced, so that it can be taken out of a static
// layer without drawing the rest again. Good until its manager begins the next frame.
class MeshRecord {
 public:
  // Shared between combined records, and moved in place when a group is compacted.
  struct Range {
    int start = 0;
    int count = 0;
  };

  void Add(MeshBuilder::Group& group, int start, int count);
  // Marks the geometry for removal. False when the record is disposed.
  bool Delete();
  void Combine(const MeshRecord& other);
  // `record1` with `record2` appended; either may be null.
  static Ref<MeshRecord> Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2);
  void Dispose();

  // In parallel.
  std::vector<Ref<MeshBuilder::Group>> Groups;
  std::vector<Ref<Range>> Indicies;

 private:
  bool disposed_ = false;
};

}  // namespace pivra::morla::graphics
