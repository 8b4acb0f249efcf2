/*
 * Holds the elements behind one or more vectors in a std::vector and checks each index before
 * using it. The untyped base lets code that does not know the element type work through Object,
 * and the typed class turns those calls into its own Get, Set and Insert. Each change of the
 * contents raises a counter that a walk compares with the value it started from; a change of
 * capacity alone does not.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/core/Checks.h"
#include "framework/foundation/core/Object.h"

namespace java::util {

// The slots that vectors view, as far as they can be handled without knowing their type.
class VectorStorage {
 public:
  virtual ~VectorStorage() = default;

  virtual int Size() const = 0;
  virtual int Capacity() const = 0;
  virtual void SetCapacity(int capacity) = 0;
  virtual void AddEmpty() = 0;
  virtual void RemoveAt(int index) = 0;
  virtual void Clear() = 0;
  virtual Object GetObject(int index) const = 0;
  virtual void SetObject(int index, const Object& value) = 0;
  virtual void InsertObject(int index, const Object& value) = 0;

  // Raised by every change of the sequence, so that a walk can notice one.
  unsigned Changes() const { return changes_; }

 protected:
  unsigned changes_ = 0;
};

template <class T>
class TypedVectorStorage final : public VectorStorage {
 public:
  int Size() const override { return static_cast<int>(slots_.size()); }
  int Capacity() const override { return static_cast<int>(slots_.capacity()); }

  void SetCapacity(int capacity) override {
    // reserve never shrinks, so a lower request first gives up the spare room and then grows back:
    // 3 elements with room for 10 and a request of 5 may drop to 3 and then get at least 5. No
    // element is lost if the request is below the size.
    if (capacity < Capacity()) slots_.shrink_to_fit();
    slots_.reserve(capacity);
  }

  T Get(int index) const { return slots_[checks::Index(index, Size())]; }
  const T& Peek(int index) const { return slots_[checks::Index(index, Size())]; }

  void Set(int index, T value) {
    slots_[checks::Index(index, Size())] = std::move(value);
    changes_++;
  }

  void Insert(int index, T value) {
    // Size() itself is a valid index here and appends.
    checks::Index(index, Size() + 1);
    // A full list doubles its room, starting from 4: 4, 8, 16.
    if (Size() == Capacity()) slots_.reserve(Size() == 0 ? FIRST_CAPACITY : slots_.size() * 2);
    slots_.insert(slots_.begin() + index, std::move(value));
    changes_++;
  }

  void AddEmpty() override {
    if constexpr (std::is_convertible_v<std::nullptr_t, T>) {
      Insert(Size(), T(nullptr));
    } else {
      Insert(Size(), T());
    }
  }

  void RemoveAt(int index) override {
    slots_.erase(slots_.begin() + checks::Index(index, Size()));
    changes_++;
  }

  void Clear() override {
    slots_.clear();
    changes_++;
  }

  Object GetObject(int index) const override { return Get(index); }
  // The cast runs before Set, so a value of another type leaves both the slot and the counter as
  // they were.
  void SetObject(int index, const Object& value) override { Set(index, value.As<T>()); }
  void InsertObject(int index, const Object& value) override { Insert(index, value.As<T>()); }

 private:
  static constexpr size_t FIRST_CAPACITY = 4;

  std::vector<T> slots_;
};

}  // namespace java::util
