#pragma once

#include <algorithm>
#include <vector>

#include "framework/foundation/Core.h"

namespace java::util {

// A plain list with the names of Vector. It is no handle, so a copy is a list of its own, and
// ArrayUtil can sort it. Unlike Vector, it has no first or last element while it is empty.
template <class T>
class VList {
 public:
  using value_type = T;

  // Throws when the list has changed under it.
  class Enumerator {
   public:
    explicit Enumerator(const VList& list) : list_(list), changes_(list.changes_) {}
    const T& operator*() const { return list_[position_]; }
    Enumerator& operator++() {
      if (list_.changes_ != changes_) checks::ThrowChangedWhileWalked();
      position_++;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return position_ >= list_.Size(); }

   private:
    const VList& list_;
    unsigned changes_;
    int position_ = 0;
  };

  VList() = default;
  explicit VList(int initialCapacity, int /*capacityIncrement*/ = 0) {
    items_.reserve(checks::Size(initialCapacity));
  }
  template <class Range>
  requires requires(const Range& range) { range.begin(); }
  explicit VList(const Range& list) {
    for (const auto& element : list) AddElement(element);
  }

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  int Capacity() const { return static_cast<int>(items_.capacity()); }

  const T& operator[](int index) const { return items_[checks::Index(index, Size())]; }
  T ElementAt(int index) const { return (*this)[index]; }
  T Get(int index) const { return ElementAt(index); }
  T FirstElement() const { return ElementAt(0); }
  T LastElement() const { return ElementAt(Size() - 1); }
  int IndexOf(const T& obj) const {
    const auto found = std::find(items_.begin(), items_.end(), obj);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }
  bool Contains(const T& obj) const { return IndexOf(obj) >= 0; }

  void AddElement(T obj) { InsertElementAt(std::move(obj), Size()); }
  void Add(T obj) { AddElement(std::move(obj)); }
  void InsertElementAt(T obj, int index) {
    checks::Index(index, Size() + 1);
    if (Size() == Capacity()) items_.reserve(IsEmpty() ? 4 : items_.size() * 2);
    Changed().insert(items_.begin() + index, std::move(obj));
  }
  void SetElementAt(T obj, int index) {
    checks::Index(index, Size());
    Changed()[index] = std::move(obj);
  }
  void Set(T obj, int index) { SetElementAt(std::move(obj), index); }

  void RemoveElementAt(int index) {
    checks::Index(index, Size());
    Changed().erase(items_.begin() + index);
  }
  void Remove(int index) { RemoveElementAt(index); }
  bool RemoveElement(const T& obj) {
    const int index = IndexOf(obj);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  void RemoveAllElements() { Changed().clear(); }
  void Clear() { RemoveAllElements(); }

  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }
  size_t size() const { return items_.size(); }
  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::vector<T>& Changed() {
    changes_++;
    return items_;
  }

  std::vector<T> items_;
  unsigned changes_ = 0;
};

}  // namespace java::util
