/*
 * Wraps a std::vector in checked access by index, with several names for the same few operations.
 * Clearing destroys the elements but leaves the vector's capacity, so refilling to the same size
 * needs no new buffer.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "framework/foundation/Core.h"

namespace ext::util {

// A list that keeps its slots when it is cleared, for what is refilled every frame.
template <class T>
class CacheArray {
 public:
  int Size() const { return static_cast<int>(array_.size()); }
  int Count() const { return Size(); }
  bool IsEmpty() const { return array_.empty(); }
  Vector<T> ToVector() const { return Vector<T>::CopyOf(array_); }

  // The reference is good only until the list grows, shrinks or is reordered; ElementAt returns a
  // value instead.
  T& operator[](int index) { return array_[Checked(index)]; }
  T ElementAt(int index) const { return array_[Checked(index)]; }
  T FirstElement() const { return ElementAt(0); }
  void SetElementAt(T obj, int index) { array_[checks::Index(index, Size())] = std::move(obj); }

  void Add(T obj) { array_.push_back(std::move(obj)); }
  void AddElement(T obj) { Add(std::move(obj)); }
  void InsertElementAt(T obj, int index) {
    // An index equal to the size is allowed and appends: with 3 elements, 0 to 3 are accepted.
    array_.insert(array_.begin() + checks::Index(index, Size() + 1), std::move(obj));
  }
  void Insert(int index, T obj) { InsertElementAt(std::move(obj), index); }

  // Beyond the size there is nothing to remove.
  void RemoveElementAt(int index) {
    // A negative index passes the comparison and is left to checks::Index to reject.
    if (index < Size()) array_.erase(array_.begin() + checks::Index(index, Size()));
  }
  void RemoveAt(int index) { RemoveElementAt(index); }
  void RemoveElement(const T& obj) {
    // Removes the first match only. Without one, find yields the end, the index equals the size,
    // and RemoveElementAt does nothing.
    RemoveElementAt(
        static_cast<int>(std::find(array_.begin(), array_.end(), obj) - array_.begin()));
  }
  void Remove(const T& obj) { RemoveElement(obj); }
  void Reset() { array_.clear(); }
  void Clear() { Reset(); }
  void RemoveAllElements() { Reset(); }
  void Reverse() { std::ranges::reverse(array_); }

 private:
  int Checked(int index) const {
    // Catches reads past the end, including FirstElement on an empty list; negative indices go on
    // to the check below.
    if (index >= Size()) throw Exception("array out ");
    return checks::Index(index, Size());
  }

  std::vector<T> array_;
};

}  // namespace ext::util
