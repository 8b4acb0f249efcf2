// Where each text of a frame was drawn, for tests that check a layout without reading pixels.
#pragma once

#include <map>
#include <string>

#include "framework/graphics/context/DrawObserver.h"

namespace test {

// Listens while it lives; a text drawn twice keeps its last place. Outline and shadow copies are
// left out.
class DrawnTexts : public pivra::morla::ui::DrawObserver {
 public:
  DrawnTexts() { current = this; }
  ~DrawnTexts() override { current = nullptr; }
  DrawnTexts(const DrawnTexts&) = delete;
  DrawnTexts& operator=(const DrawnTexts&) = delete;

  void OnText(const Text& text) override {
    if (text.isEffect || !text.text) return;
    areas[text.text.Utf8()] = text.area;
    colors[text.text.Utf8()] = text.color;
  }

  std::map<std::string, pivra::morla::graphics::RectangleF> areas;
  std::map<std::string, int> colors;
};

}  // namespace test
