#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "framework/foundation/core/Checks.h"

// Shares the ownership of an object, or is null. A null access throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> shared) : shared_(std::move(shared)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : shared_(other.Shared()) {}

  T* operator->() const { return checks::NotNull(shared_.get()); }
  T& operator*() const { return *checks::NotNull(shared_.get()); }
  explicit operator bool() const { return shared_.get() != nullptr; }
  T* get() const { return shared_.get(); }
  const std::shared_ptr<T>& Shared() const { return shared_; }

  // The same object as a U; null when it is none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(shared_));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::shared_ptr<T> shared_;
};

// Points at an object that something else keeps alive, or is null. A null access throws.
template <class T>
class Ptr {
 public:
  constexpr Ptr() = default;
  constexpr Ptr(T* pointer) : pointer_(pointer) {}
  constexpr Ptr(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*>
  constexpr Ptr(Ptr<U> other) : pointer_(other.get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ptr(const Ref<U>& owner) : pointer_(owner.get()) {}

  constexpr T* operator->() const { return checks::NotNull(pointer_); }
  constexpr T& operator*() const { return *checks::NotNull(pointer_); }
  constexpr explicit operator bool() const { return pointer_ != nullptr; }
  constexpr T* get() const { return pointer_; }

  // The same object as a U; null when it is none.
  template <class U>
  Ptr<U> As() const {
    return dynamic_cast<U*>(pointer_);
  }

  template <class U>
  constexpr bool operator==(Ptr<U> other) const {
    return pointer_ == other.get();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return pointer_ == other.get();
  }
  constexpr bool operator==(const T* other) const { return pointer_ == other; }

 private:
  T* pointer_ = nullptr;
};

// A link back to an owner that may go first.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <class U>
  Weak(const Ref<U>& owner) : weak_(owner.Shared()) {}

  // Null once the object is gone.
  Ref<T> Lock() const { return Ref<T>(weak_.lock()); }

 private:
  std::weak_ptr<T> weak_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The base of a class whose objects need a Ref to themselves; see RefTo.
class Shareable : public std::enable_shared_from_this<Shareable> {};

// One more owner of a Shareable that MakeRef made: RefTo(this). Not for use in its constructor.
template <class T>
Ref<T> RefTo(T* object) {
  if (object == nullptr) return nullptr;
  const auto owner = object->weak_from_this().lock();
  checks::NotNull(owner.get());
  return Ref<T>(std::shared_ptr<T>(owner, object));
}

template <class T>
Ref<T> RefTo(Ptr<T> object) {
  return RefTo(object.get());
}

template <class T>
struct std::hash<Ref<T>> {
  size_t operator()(const Ref<T>& ref) const { return std::hash<T*>()(ref.get()); }
};

template <class T>
struct std::hash<Ptr<T>> {
  size_t operator()(Ptr<T> ptr) const { return std::hash<T*>()(ptr.get()); }
};
