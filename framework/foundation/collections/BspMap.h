#pragma once

#include <algorithm>

#include "framework/foundation/collections/BspGrid.h"

namespace jvq::bsp {

// Finds the objects near a rectangle: the plane is cut into cells, and each object is entered in
// all that it touches. A query's result belongs to the map, and is good until the next query.
template <std::derived_from<IBspObject> T>
class BspMap {
 public:
  // The size of a cell.
  BspMap(int width, int height) : grid_(width, height) {}

  int Count() const { return list_.Size(); }
  // In the order of adding.
  Ref<T> operator[](int index) const { return list_.ElementAt(index); }

  // An object without bounds is not added.
  void Add(const Ref<T>& contents) {
    pivra::morla::type::RectF rect;
    if (!contents->GetBspRect(rect)) return;
    const auto entry = MakeRef<BspContents>(contents);
    grid_.Enter(entry, grid_.GetBspPoints(rect));
    contents->SetBspKey(MakeRef<BspKey>(entry));
    list_.AddElement(contents);
  }
  void Remove(Ref<T> contents) {
    const Ref<BspKey> key = contents->GetBspKey();
    if (!key) return;
    grid_.Leave(key->contents_);
    contents->SetBspKey(nullptr);
    list_.RemoveElement(contents);
  }
  // After the object has moved. One that is not in the map is added.
  void Update(const Ref<T>& contents) {
    const Ref<BspKey> key = contents->GetBspKey();
    if (!key) return Add(contents);
    pivra::morla::type::RectF rect;
    if (contents->GetBspRect(rect)) grid_.Move(key->contents_, grid_.GetBspPoints(rect));
  }

  // The number found; they stand at the front of `list`.
  int GetRange(float x, float y, float width, float height, Array<Ref<T>>& list) {
    const auto& entries = grid_.Gather(grid_.GetBspPoints({x, y, width, height}));
    const int count = static_cast<int>(entries.size());
    if (bspResult_.Length() < count) bspResult_ = Array<Ref<T>>(count);
    for (int i = 0; i < count; i++) bspResult_[i] = entries[i]->contents_.Lock().template As<T>();
    list = bspResult_;
    return count;
  }
  Array<Ref<T>> GetRange(float x, float y, float width, float height) {
    Array<Ref<T>> list;
    const int count = GetRange(x, y, width, height, list);
    Array<Ref<T>> uncached;
    Array<Ref<T>>& result = count < shortResults_.Length() ? shortResults_[count] : uncached;
    if (!result) result = Array<Ref<T>>(count);
    std::copy_n(list.begin(), count, result.begin());
    return result;
  }

 private:
  BspGrid grid_;
  Vector<Ref<T>> list_;
  Array<Ref<T>> bspResult_ = Array<Ref<T>>(10);
  FixedArray<Array<Ref<T>>, 10> shortResults_;  // By their length.
};

}  // namespace jvq::bsp
