// The hub's small interface through which the rules of the game (data, state, town, characters,
// match) reach the screens that show them: how large the scene is, the shape of the view, and a
// request to draw a scene's static layer again. The rules include this, never a screen's header.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {
class SurfaceBase;
}
namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main::screens {

// Where a scene stands in the game view and how much of it the zoom shows, as its last draw
// left it.
struct SceneArea {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  // The part of the scene visible at the current zoom, in target pixels.
  int gameW = 0;
  int gameH = 0;
};
SceneArea TownArea();
SceneArea RingArea();

// The static layer of the town or the ring is rendered again now and in each of the next
// `frames` dynamic renders.
void RedrawTown(int frames);
void RedrawRing(int frames);

// Whether the town screen is the top form, with no window over it.
bool TownIsTopForm();
// The town's zoom in percent; 0 before the town screen exists.
int TownZoom();
// The town screen shows the extension of the town, and then goes back to its main state.
void BeginTownExtension();
void EndTownExtension();
// Whether the town screen is in its build mode.
bool TownIsBuilding();
// Whether the build mode may put its facility on the square (x, y) in `mode`.
bool CanBuildAt(int x, int y, int mode);
// The glow of the build mode's chosen square at (x, y) on the screen.
void DrawBuildSelectEffect(pivra::morla::ui::Graphics& g, int x, int y);

// The ring screen: whether the button `buttonId` of its bottom bar is offered now; its zoom in
// percent, which SetRingZoom clamps to the scene's range; the frames that the entrance's
// information waits before it counts; and the end of the entrance, back to the main state.
bool RingButtonSituation(int buttonId);
int RingZoom();
int RingZoomMax();
void SetRingZoom(int zoom);
int RingEntranceWait();
void EndRingEntrance();

// The game view, as its framework half (its size, its safe area and its touches); it is made on
// first use.
Ref<pivra::morla::surface::SurfaceBase> View();
// The soft keys beside the view: the width of their column when the view stands upright, their
// height on a view wider than tall, and the height of the corner keys.
int SideSoftWidth();
int SideSoftHeight();
int SideCornerHeight();

}  // namespace quilmar::main::screens
