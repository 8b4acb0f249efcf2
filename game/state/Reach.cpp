// How far a drawing reaches, such as a move shown in a sub-window: the box of the pixels that its
// persons show over a loop of it, so that a screen can place the move whole inside its picture.
#include "game/state/Reach.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::graphics::RectangleF;
using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using pivra::morla::ui::Matrix;

namespace {

// Alpha below this is not seen.
constexpr int FAINTEST_SEEN_ALPHA = 8;

// Hears every piece drawn while it lives and grows a box around the pieces' visible pixels, in
// the terms of the drawing at the time it was made. It stands in for whoever listened before.
class ReachObserver : public DrawObserver {
 public:
  ReachObserver(const Matrix& base, const std::function<bool(Image&)>& counts)
      : previous_(current), counts_(counts) {
    // The inverse of the drawing's transform to the screen, which scales and moves only.
    const float* m = base.mtx_.elements;
    const float det = m[0] * m[4] - m[1] * m[3];
    if (det != 0) {
      inverse_.mtx_ = {m[4] / det,
                       -m[1] / det,
                       0,
                       -m[3] / det,
                       m[0] / det,
                       0,
                       (m[3] * m[7] - m[4] * m[6]) / det,
                       (m[1] * m[6] - m[0] * m[7]) / det,
                       1};
    }
    current = this;
  }
  ~ReachObserver() override { current = previous_; }
  ReachObserver(const ReachObserver&) = delete;
  ReachObserver& operator=(const ReachObserver&) = delete;

  void OnImagePart(Image& image, const RectangleF& source, const RectangleF& target,
                   const Matrix& toScreen, int flip) override {
    if (counts_ && !counts_(image)) return;
    const RectangleF seen = Seen(image, source);
    if (seen.Width() <= 0 || seen.Height() <= 0) return;
    const float sx = source.Width() == 0 ? 0 : target.Width() / source.Width();
    const float sy = source.Height() == 0 ? 0 : target.Height() / source.Height();
    float left = target.left + (seen.left - source.left) * sx;
    float right = target.left + (seen.right - source.left) * sx;
    float top = target.top + (seen.top - source.top) * sy;
    float bottom = target.top + (seen.bottom - source.top) * sy;
    // A flipped piece turns about the middle of the rectangle it fills.
    if ((flip & Graphics::FLIP_HORIZONTAL) != 0) {
      std::tie(left, right) =
          std::pair(target.left + target.right - right, target.left + target.right - left);
    }
    if ((flip & Graphics::FLIP_VERTICAL) != 0) {
      std::tie(top, bottom) =
          std::pair(target.top + target.bottom - bottom, target.top + target.bottom - top);
    }
    // All four corners: a turned piece's box is not that of two of them.
    for (auto [x, y] : {std::pair(left, top), std::pair(right, top), std::pair(left, bottom),
                        std::pair(right, bottom)}) {
      toScreen.MapPoints(x, y);
      inverse_.MapPoints(x, y);
      box_.left = std::min(box_.left, x);
      box_.right = std::max(box_.right, x);
      box_.top = std::min(box_.top, y);
      box_.bottom = std::max(box_.bottom, y);
    }
  }

  bool Saw() const { return box_.left <= box_.right; }
  const RectangleF& Box() const { return box_; }

 private:
  // The part of `source` whose pixels show, in the image's pixels; empty where none does.
  RectangleF Seen(Image& image, const RectangleF& source) {
    const int x0 = static_cast<int>(std::floor(source.left));
    const int y0 = static_cast<int>(std::floor(source.top));
    const int w = static_cast<int>(std::ceil(source.right)) - x0;
    const int h = static_cast<int>(std::ceil(source.bottom)) - y0;
    const auto key = std::tuple(&image, x0, y0, w, h);
    if (const auto known = seen_.find(key); known != seen_.end()) return known->second;
    RectangleF seen{0, 0, 0, 0};
    if (w > 0 && h > 0) {
      const Array<int> pixels = image.GetARGBPixels(x0, y0, w, h);
      int minX = w, minY = h, maxX = -1, maxY = -1;
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
          const int alpha = (static_cast<unsigned>(pixels[y * w + x]) >> 24) & 0xFF;
          if (alpha < FAINTEST_SEEN_ALPHA) continue;
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
      if (maxX >= 0) {
        seen = {static_cast<float>(x0 + minX), static_cast<float>(y0 + minY),
                static_cast<float>(x0 + maxX + 1), static_cast<float>(y0 + maxY + 1)};
      }
    }
    return seen_[key] = seen;
  }

  DrawObserver* previous_;
  std::function<bool(Image&)> counts_;
  Matrix inverse_;
  RectangleF box_{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  std::map<std::tuple<const Image*, int, int, int, int>, RectangleF> seen_;
};

}  // namespace

FixedArray<int, 4> DrawnReach(Graphics& g, int ox, int oy, const std::function<void()>& draw,
                              const std::function<bool(Image&)>& counts) {
  FixedArray<int, 4> reach{0, 0, 0, 0};
  ReachObserver seen(g.GetScreenMatrix(), counts);
  g.PushClip(static_cast<float>(ox), static_cast<float>(oy), 0, 0);
  draw();
  g.PopClip();
  if (seen.Saw()) {
    const RectangleF& box = seen.Box();
    reach = {
        static_cast<int>(std::floor(box.left)) - ox, static_cast<int>(std::floor(box.top)) - oy,
        static_cast<int>(std::ceil(box.right)) - ox, static_cast<int>(std::ceil(box.bottom)) - oy};
  }
  return reach;
}

FixedArray<int, 4> UserData::Get_subWindowCharaReach(Graphics& g, int ox, int oy,
                                                     Ptr<data::ActionData> actionData,
                                                     int setDataId, int setDirect, bool animeOne) {
  if (!actionData) return {0, 0, 0, 0};
  const auto key = std::tuple(actionData->id_, setDataId, setDirect, animeOne);
  if (const auto known = subWindowCharaReach_.find(key); known != subWindowCharaReach_.end()) {
    return known->second;
  }
  // The loop is drawn under an empty clip, so nothing of it shows; the steps it walks are put
  // back for the drawing that goes on from where it stood.
  const Vector3D walked = work_movePos;
  const FixedArray<int, 4> reach = DrawnReach(g, ox, oy, [&] {
    const int loop = std::max(1, actionData->Get_sumAnimeTime());
    for (int t = 0; t < loop; t++) {
      Draw_subWindowChara_newVer(g, ox, oy, actionData, true, 0, t, setDataId, setDirect, 0, 0,
                                 false, -1, false, false, animeOne);
    }
  });
  work_movePos = walked;
  return subWindowCharaReach_[key] = reach;
}

}  // namespace quilmar::game
