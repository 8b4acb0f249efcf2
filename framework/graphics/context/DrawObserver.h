#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/geometry/Rectangle.h"

namespace pivra::morla::ui {

class Image;
class Seb;

// Hears what is drawn, for tools that check a picture without reading its pixels. UI thread only.
class DrawObserver {
 public:
  struct Text {
    String text;                // as shown: translated, and one run of a marked-up text
    graphics::RectangleF area;  // in screen pixels from the top left, before clipping
    graphics::Rectangle clip;   // likewise; what lies outside is not seen
    int color = 0;
    bool isEffect = false;  // one of the copies that make an outline or a shadow
  };

  // Null unless somebody listens.
  static inline DrawObserver* current = nullptr;

  virtual ~DrawObserver() = default;

  // A text drawn into an offscreen is heard when that picture is put on the screen.
  virtual void OnText(const Text& /*text*/) {}
  // Every image that is drawn to any target and not culled; never the atlas that holds it.
  virtual void OnImage(Image& /*image*/) {}
  // The same image with the rectangle it fills, in screen pixels from the top left, before
  // clipping.
  virtual void OnImageArea(Image& /*image*/, const graphics::RectangleF& /*area*/) {}
  // The same again, for a tool that must know which of the image's pixels land where: the part of
  // the image taken, in its own pixels, the rectangle it fills in drawing terms, the transform from
  // those to screen pixels, and the flip (Graphics::FLIP_HORIZONTAL, FLIP_VERTICAL) about the
  // rectangle's middle. Before clipping.
  virtual void OnImagePart(Image& /*image*/, const graphics::RectangleF& /*source*/,
                           const graphics::RectangleF& /*target*/, const Matrix& /*toScreen*/,
                           int /*flip*/) {}
  // Sprites were asked of a frame that the set lacks. Calls that wrap the frame never are.
  virtual void OnMissingFrame(const Seb& /*seb*/, int /*frame*/) {}
};

}  // namespace pivra::morla::ui
