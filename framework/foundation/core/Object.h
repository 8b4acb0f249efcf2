#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/foundation/core/Checks.h"
#include "framework/foundation/core/String.h"

// A slot for one value of any type, or for none. Prefer a struct or a variant: this is for the
// few lists and arguments whose type only the two ends know. A value is read back as exactly the
// type it was stored as, and an absent handle or text is stored as none.
class Object {
 public:
  Object() = default;
  Object(std::nullptr_t) {}
  Object(const char* text) : Object(String(text)) {}
  template <class T>
  requires(!std::same_as<T, Object>) Object(T value) {
    if constexpr (CAN_BE_ABSENT<T>) {
      if (value == nullptr) return;
    }
    box_ = std::make_shared<const Box<T>>(std::move(value));
  }

  explicit operator bool() const { return box_ != nullptr; }

  template <class T>
  bool Is() const {
    return box_ && box_->Type() == typeid(T);
  }

  // Another type is an invalid cast; none is an absent T, or a null access if T has no such state.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, Object>) {
      return *this;
    } else {
      if constexpr (CAN_BE_ABSENT<T>) {
        if (!box_) return T(nullptr);
      }
      if (checks::NotNull(box_.get())->Type() != typeid(T)) checks::ThrowInvalidCast();
      return static_cast<const Box<T>&>(*box_).value;
    }
  }

  // The type stored; void for none.
  const std::type_info& Type() const { return box_ ? box_->Type() : typeid(void); }

  // The value's own text; "null" for none.
  String ToString() const { return box_ ? box_->ToString() : "null"; }

  // Only between two Objects: anything converts to one, and would otherwise seem comparable.
  template <std::same_as<Object> Other>
  bool operator==(const Other& other) const {
    return box_ == other.box_ || (box_ && other.box_ && box_->Equals(*other.box_));
  }
  bool operator==(std::nullptr_t) const { return !box_; }

 private:
  template <class T>
  static constexpr bool CAN_BE_ABSENT = std::is_convertible_v<std::nullptr_t, T>;

  struct AnyBox {
    virtual ~AnyBox() = default;
    virtual const std::type_info& Type() const = 0;
    virtual bool Equals(const AnyBox& other) const = 0;
    virtual String ToString() const = 0;
  };

  template <class T>
  struct Box final : AnyBox {
    explicit Box(T boxed) : value(std::move(boxed)) {}

    const std::type_info& Type() const override { return typeid(T); }

    bool Equals(const AnyBox& other) const override {
      if constexpr (std::equality_comparable<T>) {
        return other.Type() == typeid(T) && value == static_cast<const Box&>(other).value;
      }
      return false;
    }

    String ToString() const override {
      if constexpr (std::same_as<T, String>) {
        return value;
      } else if constexpr (std::is_arithmetic_v<T>) {
        return String::Of(value);
      } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
      } else {
        return "Object";
      }
    }

    T value;
  };

  std::shared_ptr<const AnyBox> box_;
};
