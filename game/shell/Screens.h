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
// Whether the town screen is in its build mode, or in its main state.
bool TownIsBuilding();
bool TownIsMain();
// The town screen as the map camera reads and sets it. TownExists says whether the screen has
// been made; before that the others answer false or 0 and change nothing.
bool TownExists();
// Whether the town screen is the top form, outside a match.
bool TownIsTopFormMain();
// How much of the town the view shows at the current zoom, in scene pixels.
int TownGameWidth();
int TownGameHeight();
// The pinch behind the town's zoom; SetTownZoom sets the zoom in percent and the pinch.
int TownPinch();
void SetTownZoom(int zoom, int pinch);
// Whether a finger drags the build mode's camera on the view, and where it last was on the view.
bool TownBuildDrag(int& x, int& y);
// The glow of the build mode's chosen square at (x, y) on the screen.
void DrawBuildSelectEffect(pivra::morla::ui::Graphics& g, int x, int y);

// The ring screen: whether the button `buttonId` of its bottom bar is offered now; whether it is
// in its main state; its zoom in
// percent, which SetRingZoom clamps to the scene's range; the frames that the entrance's
// information waits before it counts; and the end of the entrance, back to the main state.
bool RingButtonSituation(int buttonId);
bool RingIsMain();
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
