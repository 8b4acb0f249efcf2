// Where each text and picture of a frame was drawn, for tests that check a layout without reading
// pixels.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/image/Image.h"

namespace test {

// An observer of the drawing that listens while it lives.
class ListeningObserver : public pivra::morla::ui::DrawObserver {
 public:
  ListeningObserver() { current = this; }
  ~ListeningObserver() override { current = nullptr; }
  ListeningObserver(const ListeningObserver&) = delete;
  ListeningObserver& operator=(const ListeningObserver&) = delete;
};

// Listens while it lives; a text drawn twice keeps its last place, a named picture every place it
// was drawn in. Outline and shadow copies of texts are left out.
class DrawnTexts : public ListeningObserver {
 public:
  void OnText(const Text& text) override {
    if (text.isEffect || !text.text) return;
    areas[text.text.Utf8()] = text.area;
    colors[text.text.Utf8()] = text.color;
  }
  void OnImageArea(pivra::morla::ui::Image& image,
                   const pivra::morla::graphics::RectangleF& area) override {
    if (!image.GetName()) return;
    pictures[image.GetName().Utf8()].push_back(area);
    order.emplace_back(image.GetName().Utf8(), area);
  }

  std::map<std::string, pivra::morla::graphics::RectangleF> areas;
  std::map<std::string, int> colors;
  std::map<std::string, std::vector<pivra::morla::graphics::RectangleF>> pictures;
  // Every named picture in the order it was drawn.
  std::vector<std::pair<std::string, pivra::morla::graphics::RectangleF>> order;
};

// Every label is drawn, and all of them at one height: a set of labels fitted together.
inline void ExpectOneHeight(const std::map<std::string, pivra::morla::graphics::RectangleF>& areas,
                            const std::vector<std::string>& labels) {
  float height = -1;
  for (const std::string& label : labels) {
    if (!areas.contains(label)) {
      ADD_FAILURE() << label << " is not drawn";
      continue;
    }
    const auto& area = areas.at(label);
    if (height < 0) height = area.bottom - area.top;
    EXPECT_EQ(area.bottom - area.top, height) << label;
  }
}

}  // namespace test
