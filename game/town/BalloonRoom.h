// Where the balloons over the town or the ring stand whole: the part of the scene that the view
// shows, less the panels that the screen draws over it (the top bar, the popularity panel, the
// strips and notices at the bottom, the soft keys, the match's clock and plates).
#pragma once

namespace quilmar::game {

class BalloonRoom {
 public:
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Overlaps(const Box& other) const {
      return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Box Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Box&) const = default;
  };

  // Where a balloon ended up: below its speaker, tail up, when there was no room above him;
  // hidden when that place lies under a window over the scene, which then shows no piece of it,
  // when its speaker stands outside the view, or when it could only stand over a neighbour of its
  // speaker.
  struct Placed {
    Box box;
    bool below = false;
    bool hidden = false;
  };

  // The scenes that gather panels: the town and the ring.
  static constexpr int SCENE_TOWN = 0, SCENE_RING = 1;

  // The screen of `scene` names its panels as it draws them, in view pixels; that scene's next
  // dynamic render keeps its balloons off them. A frame's panels replace the last frame's. While
  // a window stands over the screen (`onTop` false) the balloons keep the places they had under
  // the panels of the screen's last frame on top, so that none moves when a window opens or
  // closes; the panels named meanwhile count only where there is no such frame, in a game view of
  // the same size.
  static void BeginCovers(int scene, bool onTop = true, int viewWidth = 0, int viewHeight = 0);
  static void Cover(int x, int y, int width, int height);
  // A window's block over the scene, such as a menu's column, in view pixels: a balloon whose
  // place lies under it is left out of the picture rather than moved off it or shown in pieces
  // through the window's gaps.
  static void CoverWindow(int x, int y, int width, int height);
  // Whether a box of the view, in view pixels, meets one of the panels or windows that the screen
  // of `scene` named in its last frame.
  static bool Covered(int scene, const Box& viewBox);

  // From here to Close, balloons stay within the visible part of `scene`, `width` x `height`
  // scene pixels, each of which the view shows `ratio` view pixels wide. Balloons drawn at other
  // times, such as in a window's picture, are left where they are asked.
  static void Open(int scene, int width, int height, float ratio);
  // Something drawn over the scene that the balloons placed after it, in the render that is open,
  // keep off as they keep off the panels: a person's rising gain. In scene pixels.
  static void Keep(const Box& box);
  // Something drawn over the scene, in the render that is open, that must show whole, such as a
  // facility being placed: a balloon whose place meets it is left out while it is there, rather
  // than moved off its speaker, in scene pixels.
  static void Hide(const Box& box);
  // Where a figure drawn over the scene, such as a damage figure, stands clear of the screen's
  // panels: moved straight down below each panel it would stand behind, in scene pixels. The
  // balloons and the figures kept are no panels. Unmoved while no render is open.
  static Box BelowPanels(const Box& box);
  static void Close();
  static bool IsOpen();
  // Whether a box of the scene, in scene pixels, meets one of the panels or windows over it in the
  // render that is open (not what was kept or placed since). A figure that stands over the scene,
  // such as a rising gain, is left out there rather than shown in pieces beside the panel or cut
  // by the window's frame, as a balloon is.
  static bool UnderPanel(const Box& box);
  // Whether the scene's last render placed its balloons before its screen had named its panels,
  // as the first render of a screen that opens under a window does, or its panels have changed
  // since, as when a menu opens over the scene; a picture kept under the window is then made
  // again.
  static bool MissedCovers(int scene);
  // Whether a render of `scene`, now `covered` by a window, comes before any frame has named that
  // window: the last frame drew the scene on top. Its balloons are then left out for the frame
  // (HideEverything), as they would be under the window, rather than drawn where the window, drawn
  // after them, would cut them at its frame; the next frame places them with the window known.
  static bool WindowsUnseen(int scene, bool covered);
  // In the render that is open, every balloon and every figure that asks is left out; the picture
  // so made counts as having missed its covers, and is made again in the next frame.
  static void HideEverything();

  // A balloon wanted at `wanted` (scene pixels) above its speaker, its tail at its bottom. It
  // stays where it is when whole there; else it moves the least it can to stand whole: sideways,
  // or `drop` pixels down to stand below its speaker (0: it never goes below). With no place
  // whole it is kept inside the scene and below the panels over its top; one that never goes
  // below is left out instead when that is more than its own height down from where it was
  // wanted, over what stands below its speaker.
  static Placed Place(const Box& wanted, int drop);
  // Whether a balloon would stand whole at `box`, inside the scene and clear of what is in the way,
  // in the render that is open; any place is whole while none is.
  static bool Whole(const Box& box);

  // A tail `tailWidth` wide wanted at `tailX` under a body, as near there as the body's rounded
  // ends allow.
  static int TailX(const Box& body, int tailX, int tailWidth);

 private:
  // Where Place puts a balloon; the balloons already placed in this render stand in its way as
  // panels do, so that balloons side by side do not cover each other.
  static Placed Find(const Box& wanted, int drop);
};

}  // namespace quilmar::game
