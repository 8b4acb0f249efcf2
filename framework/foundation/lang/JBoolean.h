#pragma once

#include "framework/foundation/lang/Boxed.h"

namespace java::lang {

// A boxed truth value.
class JBoolean : public Boxed<bool> {
 public:
  constexpr explicit JBoolean(bool value) : Boxed(value) {}
  constexpr bool BooleanValue() const { return value_; }
};

}  // namespace java::lang
