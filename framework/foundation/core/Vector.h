#pragma once

#include <concepts>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>

#include "framework/foundation/core/Array.h"
#include "framework/foundation/core/VectorStorage.h"

namespace java::util {

// The list type of the whole system: a handle on a growable sequence. A new vector is empty;
// copies of it share the elements, and one made from nullptr is absent. Elements are read by
// value, so what was read stays good whatever happens to the list.
//
// Vector<> is the untyped vector. Every vector converts to one that views the same elements, and
// As<T>() leads back. Writing an element of another type through such a view is an invalid cast.
template <class T = Object>
class Vector {
  static constexpr bool UNTYPED = std::is_same_v<T, Object>;
  using Storage = std::conditional_t<UNTYPED, VectorStorage, TypedVectorStorage<T>>;

 public:
  using value_type = T;
  class Enumerator;

  Vector() : list_(std::make_shared<TypedVectorStorage<T>>()) {}
  Vector(std::nullptr_t) {}
  explicit Vector(int initialCapacity, int /*capacityIncrement*/ = 0) : Vector() {
    List().SetCapacity(checks::Size(initialCapacity));
  }
  Vector(std::initializer_list<T> elements) : Vector(CopyOf(elements)) {}
  template <class U>
  requires(UNTYPED && !std::is_same_v<U, Object>) Vector(const Vector<U>& typed)
      : list_(typed.list_) {
    checks::NotNull(list_.get());
  }

  // A new vector with the elements of any range.
  template <class Range>
  static Vector CopyOf(const Range& range) {
    Vector copy;
    for (const auto& element : range) copy.AddElement(element);
    return copy;
  }

  // The typed vector that this one was converted from; absent stays absent.
  template <class U>
  requires UNTYPED Vector<U> As()
  const {
    Vector<U> typed = nullptr;
    typed.list_ = std::dynamic_pointer_cast<TypedVectorStorage<U>>(list_);
    if (list_ && !typed) checks::ThrowInvalidCast();
    return typed;
  }

  explicit operator bool() const { return list_ != nullptr; }
  Storage& List() const { return *checks::NotNull(list_.get()); }

  // Size and capacity

  int Size() const { return List().Size(); }
  bool IsEmpty() const { return Size() == 0; }
  int Capacity() const { return List().Capacity(); }
  void TrimToSize() const { List().SetCapacity(Size()); }
  void EnsureCapacity(int minCapacity) const {
    if (Capacity() < minCapacity) List().SetCapacity(minCapacity);
  }
  void SetSize(int newSize) const {
    while (Size() < newSize) List().AddEmpty();
    while (Size() > newSize) RemoveElementAt(Size() - 1);
  }

  // Reading

  T ElementAt(int index) const {
    if constexpr (UNTYPED) {
      return List().GetObject(index);
    } else {
      return List().Get(index);
    }
  }
  T Get(int index) const { return ElementAt(index); }
  // Const, so that `list[i] = x` does not compile into nothing: use SetElementAt.
  std::conditional_t<std::is_class_v<T>, const T, T> operator[](int index) const {
    return ElementAt(index);
  }
  // An element read in place, for a walk that copies nothing: the reference holds only until the
  // list next changes.
  const T& Peek(int index) const requires(!UNTYPED) { return List().Peek(index); }
  // Both give null or 0 for an empty vector.
  T FirstElement() const { return IsEmpty() ? Nothing() : ElementAt(0); }
  T LastElement() const { return IsEmpty() ? Nothing() : ElementAt(Size() - 1); }

  void CopyInto(const Array<T>& array) const {
    for (int i = 0; array && i < array.Length() && i < Size(); i++) array[i] = ElementAt(i);
  }
  Array<T> ToArray() const {
    Array<T> array(Size());
    CopyInto(array);
    return array;
  }

  // Writing. The element comes first and the index second, except in Add.

  void AddElement(T element) const { InsertElementAt(std::move(element), Size()); }
  void Add(T element) const { AddElement(std::move(element)); }
  void Add(int index, T element) const { InsertElementAt(std::move(element), index); }
  void InsertElementAt(T element, int index) const {
    if constexpr (UNTYPED) {
      List().InsertObject(index, element);
    } else {
      List().Insert(index, std::move(element));
    }
  }
  void SetElementAt(T element, int index) const {
    if constexpr (UNTYPED) {
      List().SetObject(index, element);
    } else {
      List().Set(index, std::move(element));
    }
  }
  void Set(T element, int index) const { SetElementAt(std::move(element), index); }

  // Searching, for anything that compares with an element: a list of Refs takes `this`.

  template <class U = T>
  int IndexOf(const U& sought, int from = 0) const {
    checks::Index(from, Size() + 1);
    for (int i = from; i < Size(); i++) {
      if (Matches(i, sought)) return i;
    }
    return -1;
  }
  template <class U = T>
  int LastIndexOf(const U& sought, int from) const {
    if (from < 0 && IsEmpty()) return -1;
    int i = checks::Index(from, Size());
    while (i >= 0 && !Matches(i, sought)) i--;
    return i;
  }
  template <class U = T>
  int LastIndexOf(const U& sought) const {
    return LastIndexOf(sought, Size() - 1);
  }
  template <class U = T>
  bool Contains(const U& sought) const {
    return IndexOf(sought) >= 0;
  }

  // Removing. Remove(int) is always by index.

  void RemoveElementAt(int index) const { List().RemoveAt(index); }
  void Remove(int index) const { RemoveElementAt(index); }
  template <class U = T>
  bool RemoveElement(const U& sought) const {
    const int index = IndexOf(sought);
    if (index >= 0) RemoveElementAt(index);
    return index >= 0;
  }
  template <class U>
  requires(!std::is_same_v<U, int>) bool Remove(const U& sought) const {
    return RemoveElement(sought);
  }
  void RemoveAllElements() const { List().Clear(); }
  void Clear() const { RemoveAllElements(); }

  // Two vectors are equal when they view the same elements.
  template <class U>
  bool operator==(const Vector<U>& other) const {
    return static_cast<const VectorStorage*>(list_.get()) == other.list_.get();
  }
  bool operator==(std::nullptr_t) const { return !list_; }
  String ToString() const { return "Vector"; }

  // A range-for throws when the list changes under it; walk such a list by index.
  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  template <class U>
  friend class Vector;

  static T Nothing() {
    if constexpr (std::is_convertible_v<std::nullptr_t, T>) {
      return nullptr;
    } else {
      return T();
    }
  }

  template <class U>
  bool Matches(int index, const U& sought) const {
    if constexpr (UNTYPED) {
      return ElementAt(index) == Object(sought);
    } else {
      return ElementAt(index) == sought;
    }
  }

  std::shared_ptr<Storage> list_;
};

template <class T>
class Vector<T>::Enumerator {
 public:
  explicit Enumerator(const Vector& vector) : vector_(vector), changes_(vector.List().Changes()) {}

  T operator*() const { return vector_.ElementAt(position_); }
  Enumerator& operator++() {
    if (vector_.List().Changes() != changes_) checks::ThrowChangedWhileWalked();
    position_++;
    return *this;
  }
  bool operator==(std::default_sentinel_t) const { return position_ >= vector_.Size(); }

 private:
  Vector vector_;
  unsigned changes_;
  int position_ = 0;
};

}  // namespace java::util

using java::util::Vector;
