#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

// The desktop's font engine for text as pictures, answering in a plug-in's block forms.
class FontBlocks {
 public:
  // An outline is black and adds its width on every side. Empty for a text without width.
  static Bytes Render(const String& text, int argb, int size, int outlineWidth);
  static Bytes Measure(const String& text, int size);
};

}  // namespace pivra::morla::native
