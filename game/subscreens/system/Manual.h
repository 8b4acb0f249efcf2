#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class TextLayout;
}

namespace quilmar::form {

// The English help pages, laid out afresh into their box.
struct ManualPages {
  // The letters' pixel size for every page: the largest, up to `largest`, at which each help page
  // fits its box whole, at the window's text scale.
  static int EnglishFontSize(int largest, float scale);
  // A page's text laid out into the box at that size.
  static Ref<pivra::morla::ui::TextLayout> EnglishLayout(const String& text, int pixelSize,
                                                         float scale);
};

}  // namespace quilmar::form
