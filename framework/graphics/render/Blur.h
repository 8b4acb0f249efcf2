#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::graphics {

class Texture;

// Softens a render target in place: each iteration averages four diagonal neighbours, a little
// further out each time.
class Blur {
 public:
  void Apply(const Texture& target);

  bool enabled = false;
  int iterations = 1;
  float blurSpread = 1;  // pixels added to the reach by each iteration

 private:
  Ref<Texture> scratch_;
};

}  // namespace pivra::morla::graphics
