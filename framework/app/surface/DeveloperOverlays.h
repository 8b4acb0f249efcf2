// What the surface manager draws over the game in a developer's run.
#pragma once

#include "framework/app/surface/SurfaceBase.h"

namespace pivra::morla::surface {

// While it lives, drawing is in a surface's game units.
class SurfaceUnits {
 public:
  SurfaceUnits(ui::Graphics& g, const SurfaceBase& surface);
  SurfaceUnits(const SurfaceUnits&) = delete;
  SurfaceUnits& operator=(const SurfaceUnits&) = delete;
  ~SurfaceUnits();

 private:
  ui::Graphics& g_;
};

void DrawTouchRegions(ui::Graphics& g, const SurfaceBase& surface);
// How long the present time skip has lasted.
void DrawTimeSkipClock(ui::Graphics& g, SurfaceBase& view);

// The corners and the sensor housing of a bezel-less phone. A click on the housing turns it round.
void UpdateBezelPreview();
void DrawBezelPreview(ui::Graphics& g);

}  // namespace pivra::morla::surface
