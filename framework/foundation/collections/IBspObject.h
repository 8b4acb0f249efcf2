#pragma once

#include <vector>

#include "framework/foundation/geometry/Rect.h"

// What a BspMap keeps about its objects.
namespace jvq::bsp {

struct BspKey;

// Something that takes up a rectangle of the plane.
class IBspObject {
 public:
  virtual ~IBspObject() = default;
  // False while it has no bounds.
  virtual bool GetBspRect(pivra::morla::type::RectF& rect) = 0;
  // The object only keeps the key for the map; it is null outside one.
  virtual Ref<BspKey> GetBspKey() = 0;
  virtual void SetBspKey(const Ref<BspKey>& key) = 0;
};

// Cells, with all four bounds included.
struct BspRange {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;

  bool Contains(int x, int y) const { return X1 <= x && x <= X2 && Y1 <= y && y <= Y2; }
  bool Equals(const BspRange& obj) const { return *this == obj; }
  bool operator==(const BspRange&) const = default;
};

// An object's entry.
struct BspContents {
  explicit BspContents(const Ref<IBspObject>& contents) : contents_(contents) {}

  Weak<IBspObject> contents_;  // Weak, since the object holds this entry through its key.
  BspRange range_;
  bool check_ = false;  // Already found by the query under way.
};

struct BspKey {
  explicit BspKey(const Ref<BspContents>& contents) : contents_(contents) {}

  Ref<BspContents> contents_;
};

// One cell's entries, oldest first.
struct BspNode {
  std::vector<Ref<BspContents>> list_;
};

}  // namespace jvq::bsp
