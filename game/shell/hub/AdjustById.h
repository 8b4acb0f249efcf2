#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::main {

// A new array as long as the largest id + 1, each row at the index of its own id. Ids that no
// row has leave an empty slot; of two rows with the same id the later one stays.
template <class Row>
Array<Ref<Row>> AdjustById(const Array<Ref<Row>>& list) {
  int length = 0;
  for (const Ref<Row>& row : list) {
    if (row && row->id_ + 1 > length) length = row->id_ + 1;
  }
  Array<Ref<Row>> adjusted(length);
  for (const Ref<Row>& row : list) {
    if (row && row->id_ >= 0) adjusted[row->id_] = row;
  }
  return adjusted;
}

}  // namespace quilmar::main
