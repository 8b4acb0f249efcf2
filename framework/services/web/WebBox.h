#pragma once

#include <utility>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// A web page shown over the game.
class WebBox {
 public:
  // Whether an outside web-view component shows the page.
  bool IsGree() const { return (flag_ & FLAG_GREE) != 0; }
  // Goes back in the page's history, or closes the box.
  void Back() { NotBuilt("WebBox::Back"); }

  // The open boxes, by key. UI thread only.
  static inline Vector<std::pair<int, Ref<WebBox>>> WebList;

  bool Fullscreen = false;
  bool disposed_ = false;

 private:
  static constexpr int FLAG_GREE = 2;

  int flag_ = 0;
};

}  // namespace pivra::morla::ui
