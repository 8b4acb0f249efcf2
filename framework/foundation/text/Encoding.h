#pragma once

#include <memory>

#include "framework/foundation/Core.h"

struct UConverter;

namespace java::lang {

// A standard character set, by name. What it cannot hold is written as "?", and no byte-order
// mark is read or written. One thread at a time.
class Encoding {
 public:
  explicit Encoding(const String& name);

  String Decode(Span<const uint8_t> bytes) const;
  Bytes Encode(const String& text) const;

 private:
  std::shared_ptr<UConverter> converter_;  // None for UTF-8, which String knows by itself.
};

}  // namespace java::lang
