#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// A lean list for code that walks by index: its fields are open, and it grows by a small fixed
// step. Unlike Vector it is no handle, so a copy is a list of its own. Reads are checked against
// the buffer, not against the size. FastVector<> holds anything.
template <class T = Object>
class FastVector {
 public:
  using value_type = T;

  // Walks the buffer and the count that the list had at the start, whatever happens to it.
  class Enumerator {
   public:
    explicit Enumerator(const FastVector& list)
        : buffer_(list.elementData), count_(list.elementCount) {}
    T operator*() const { return buffer_[position_]; }
    Enumerator& operator++() {
      position_++;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return position_ >= count_; }

   private:
    Array<T> buffer_;
    int count_;
    int position_ = 0;
  };

  FastVector() = default;
  explicit FastVector(int initialCapacity, int increment = 2)
      : capacityIncrement(std::max(increment, 1)) {
    if (initialCapacity >= 1) Reallocate(initialCapacity, 0);
  }
  FastVector(const FastVector& other) { *this = other; }
  FastVector& operator=(const FastVector& other) {
    capacityIncrement = other.capacityIncrement;
    elementCount = other.elementCount;
    bufSize_ = other.bufSize_;
    elementData = other.elementData.Clone();
    return *this;
  }

  // Size and capacity

  int Size() const { return elementCount; }
  bool IsEmpty() const { return elementCount == 0; }
  int Capacity() const { return bufSize_; }
  void EnsureCapacity(int minCapacity) {
    if (minCapacity > bufSize_) Reallocate(minCapacity, bufSize_);
  }
  void SetSize(int newSize) {
    if (newSize > bufSize_ || newSize < elementCount) {
      Reallocate(newSize, std::min(newSize, elementCount));
    }
    elementCount = newSize;
  }
  void TrimToSize() {
    if (elementCount == bufSize_) return;
    if (IsEmpty()) return RemoveAllElements();
    Reallocate(elementCount, elementCount);
  }

  // Reading and writing

  T ElementAt(int index) const { return Slot(index); }
  T FirstElement() const { return Slot(0); }
  T LastElement() const { return Slot(elementCount - 1); }
  void SetElementAt(T obj, int index) { Slot(index) = std::move(obj); }
  void AddElement(T obj) { InsertElementAt(std::move(obj), elementCount); }
  void Add(T obj) { AddElement(std::move(obj)); }
  void InsertElementAt(T obj, int index) {
    checks::Index(index, elementCount + 1);
    if (elementCount == bufSize_) Reallocate(bufSize_ + capacityIncrement, bufSize_);
    for (int i = elementCount; i > index; i--) Slot(i) = std::move(Slot(i - 1));
    Slot(index) = std::move(obj);
    elementCount++;
  }
  void CopyInto(const Array<T>& anArray) const {
    for (int i = 0; i < elementCount; i++) anArray[i] = Slot(i);
  }

  // Searching. The Fast forms find only the same object; the others also ask its Equals.

  bool Contains(const T& elem) const { return IndexOf(elem) >= 0; }
  int IndexOf(const T& elem, int index = 0) const { return Scan(elem, index, 1, IsEqual); }
  int LastIndexOf(const T& elem) const { return LastIndexOf(elem, elementCount - 1); }
  int LastIndexOf(const T& elem, int index) const { return Scan(elem, index, -1, IsEqual); }
  bool ContainsFast(const T& elem) const { return IndexOfFast(elem) >= 0; }
  int IndexOfFast(const T& elem, int index = 0) const { return Scan(elem, index, 1, IsSame); }
  int LastIndexOfFast(const T& elem) const { return LastIndexOfFast(elem, elementCount - 1); }
  int LastIndexOfFast(const T& elem, int index) const { return Scan(elem, index, -1, IsSame); }

  // Removing. Remove(int) is always by index.

  void RemoveElementAt(int index) {
    // The element goes last, so that its destructor finds the list in order.
    [[maybe_unused]] const T removed = Slot(checks::Index(index, elementCount));
    for (int i = index + 1; i < elementCount; i++) Slot(i - 1) = std::move(Slot(i));
    Slot(--elementCount) = T();
  }
  void Remove(int index) { RemoveElementAt(index); }
  bool RemoveElement(const T& obj) { return RemoveFound(IndexOf(obj)); }
  bool Remove(const T& obj) requires(!std::is_same_v<T, int>) { return RemoveElement(obj); }
  bool RemoveElementFast(const T& obj) { return RemoveFound(IndexOfFast(obj)); }
  void RemoveAllElements() {
    const Array<T> dropped = std::exchange(elementData, nullptr);
    elementCount = bufSize_ = 0;
    if (dropped) dropped.Fill(T());
  }
  void RemoveAll() { RemoveAllElements(); }
  void Clear() { RemoveAllElements(); }
  // Keeps the buffer, and with it the old elements, until they are overwritten.
  void RemoveAllElementsKeep() { elementCount = 0; }

  String ToString() const { return String("FastVector:size=") + bufSize_; }
  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }

  int capacityIncrement = 2;
  int elementCount = 0;
  Array<T> elementData;  // Absent until there is something to hold.
  int bufSize_ = 0;      // The length of elementData.

 private:
  static bool IsSame(const T& sought, const T& element) { return sought == element; }
  static bool IsEqual(const T& sought, const T& element) {
    if (sought == element) return true;
    if constexpr (requires { sought->Equals(*element); }) {
      return sought && element && sought->Equals(*element);
    }
    return false;
  }

  T& Slot(int index) const { return elementData[checks::Index(index, bufSize_)]; }

  int Scan(const T& sought, int from, int step, bool (*matches)(const T&, const T&)) const {
    for (int i = from; step > 0 ? i < elementCount : i >= 0; i += step) {
      if (matches(sought, Slot(i))) return i;
    }
    return -1;
  }

  bool RemoveFound(int index) {
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }

  void Reallocate(int capacity, int kept) {
    const Array<T> buffer(capacity);
    for (int i = 0; i < kept; i++) buffer[i] = Slot(i);
    bufSize_ = capacity;
    elementData = buffer;
  }
};

}  // namespace pivra::morla::util
