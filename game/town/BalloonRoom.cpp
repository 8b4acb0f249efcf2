#include "game/town/BalloonRoom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>

namespace quilmar::game {

namespace {

using Box = BalloonRoom::Box;

// The rounded ends of a balloon's body, which no tail stands on, and how far in from its ends a
// speaker must stand for a tail to point at him.
constexpr int TAIL_INSET = 4;
constexpr int TAIL_REACH = 7;
// How far past the view's edge the point a balloon hangs from may lie while its speaker still
// shows at the edge.
constexpr int OUT_OF_VIEW = 16;
// The room kept between two balloons, so that two side by side, or one above the other, read as
// two and not as one plate.
constexpr int GAP_ACROSS = 2, GAP_DOWN = 1;

bool open_ = false;
Box scene_;
std::vector<Box> covers_;       // scene pixels, for the render that is open
std::vector<bool> balloons_;    // which of covers_ are balloons placed in that render
std::vector<Box> hides_;        // scene pixels, the windows of the render that is open
size_t panels_ = 0;             // how many of covers_, from the first, are the screen's panels
size_t windows_ = 0;            // how many of hides_, from the first, are windows over the scene
std::vector<Box> viewCovers_;   // view pixels, as the last frame drew them
std::vector<Box> viewWindows_;  // view pixels, the windows over the last frame
int coversScene_ = -1;          // whose panels those are
int missedScene_ = -1;          // the scene whose last render had none of its panels
int renderedScene_ = -1;        // whose render that was
// Every panel and window the screen named in the last frame, in the order named, whether or not
// the balloons keep off it, and those the scene's last render saw: when they differ the picture
// kept under a window is made again. A window's frames thus redraw the scene as its panels come
// and go, the same under held panels as under those named.
std::vector<Box> named_;
std::vector<Box> renderedNamed_;
constexpr size_t MOST_NAMED = 64;  // a screen that names panels without starting a frame's list

void Name(const Box& box) {
  if (named_.size() < MOST_NAMED) named_.push_back(box);
}

// The panels of each scene's last frame on top, in a game view of the size given: the balloons
// under a window keep off these.
struct TopFrame {
  std::vector<Box> covers;
  int viewWidth = 0, viewHeight = 0;
  bool known = false;
};
TopFrame topFrames_[2];
bool onTop_ = false;    // the frame being drawn is its screen's on top
bool held_ = false;     // the frame being drawn keeps the panels of its screen's last frame on top
bool hideAll_ = false;  // the render that is open leaves every balloon out
int blindScene_ = -1;   // the scene whose last render left every balloon out
int openScene_ = -1;    // the scene of the render that is open

bool Fits(const Box& box) {
  if (box.left < scene_.left || box.right > scene_.right || box.top < scene_.top ||
      box.bottom > scene_.bottom) {
    return false;
  }
  return std::none_of(covers_.begin(), covers_.end(),
                      [&](const Box& c) { return c.Overlaps(box); });
}

// Within the scene's sides; one wider than the scene keeps its left end in view.
Box InsideAcross(Box box) {
  if (box.right > scene_.right) box = box.Moved(scene_.right - box.right, 0);
  if (box.left < scene_.left) box = box.Moved(scene_.left - box.left, 0);
  return box;
}

// Whether a box meets one of the panels or kept figures, leaving aside the balloons placed.
bool OverPanel(const Box& box) {
  for (size_t i = 0; i < covers_.size(); i++) {
    if (!balloons_[i] && covers_[i].Overlaps(box)) return true;
  }
  return false;
}

void AddCover(const Box& box, bool balloon) {
  covers_.push_back(box);
  balloons_.push_back(balloon);
}

}  // namespace

void BalloonRoom::BeginCovers(int scene, bool onTop, int viewWidth, int viewHeight) {
  // The frame before this one is complete: when its screen was on top its panels are the ones
  // that balloons keep off under a window.
  if (onTop_ && !held_ && (coversScene_ == SCENE_TOWN || coversScene_ == SCENE_RING)) {
    TopFrame& last = topFrames_[coversScene_];
    last.covers = viewCovers_;
    last.known = true;
  }
  viewCovers_.clear();
  viewWindows_.clear();
  named_.clear();
  coversScene_ = scene;
  onTop_ = onTop;
  held_ = false;
  if (scene != SCENE_TOWN && scene != SCENE_RING) return;
  TopFrame& top = topFrames_[scene];
  if (onTop) {
    top.viewWidth = viewWidth;
    top.viewHeight = viewHeight;
  } else if (top.known && top.viewWidth == viewWidth && top.viewHeight == viewHeight) {
    viewCovers_ = top.covers;
    held_ = true;
  }
}

void BalloonRoom::Cover(int x, int y, int width, int height) {
  // A screen that names panels without starting a frame's list keeps no more than a frame holds.
  constexpr size_t MOST_COVERS = 64;
  if (width <= 0 || height <= 0) return;
  Name({x, y, x + width, y + height});
  if (held_ || viewCovers_.size() >= MOST_COVERS) return;
  viewCovers_.push_back({x, y, x + width, y + height});
}

void BalloonRoom::CoverWindow(int x, int y, int width, int height) {
  constexpr size_t MOST_WINDOWS = 16;
  if (width <= 0 || height <= 0) return;
  Name({x, y, x + width, y + height});
  if (viewWindows_.size() >= MOST_WINDOWS) return;
  viewWindows_.push_back({x, y, x + width, y + height});
}

bool BalloonRoom::Covered(int scene, const Box& viewBox) {
  // What the frame drew over the view, not the panels held for the balloons under a window.
  return coversScene_ == scene && std::any_of(named_.begin(), named_.end(),
                                              [&](const Box& c) { return c.Overlaps(viewBox); });
}

void BalloonRoom::Open(int scene, int width, int height, float ratio) {
  open_ = width > 0 && height > 0 && ratio > 0;
  hideAll_ = false;
  if (blindScene_ == scene) blindScene_ = -1;
  openScene_ = scene;
  scene_ = {0, 0, width, height};
  covers_.clear();
  balloons_.clear();
  hides_.clear();
  panels_ = 0;
  windows_ = 0;
  const bool ours = coversScene_ == scene;
  if (!ours) {
    missedScene_ = scene;
  } else if (missedScene_ == scene) {
    missedScene_ = -1;
  }
  if (ours) {
    renderedNamed_ = named_;
    renderedScene_ = scene;
  }
  if (!open_ || !ours) return;
  // A panel covers every scene pixel it touches.
  const auto inScene = [ratio](const Box& c) {
    return Box{static_cast<int>(std::floor(c.left / ratio)),
               static_cast<int>(std::floor(c.top / ratio)),
               static_cast<int>(std::ceil(c.right / ratio)),
               static_cast<int>(std::ceil(c.bottom / ratio))};
  };
  for (const Box& c : viewCovers_) AddCover(inScene(c), false);
  panels_ = covers_.size();
  for (const Box& c : viewWindows_) hides_.push_back(inScene(c));
  windows_ = hides_.size();
}

void BalloonRoom::Keep(const Box& box) {
  // With the room kept between two balloons, so that a balloon beside a rising gain does not
  // stand against its figures.
  if (open_ && box.Width() > 0 && box.Height() > 0) {
    AddCover(
        {box.left - GAP_ACROSS, box.top - GAP_DOWN, box.right + GAP_ACROSS, box.bottom + GAP_DOWN},
        false);
  }
}

void BalloonRoom::Hide(const Box& box) {
  if (open_ && box.Width() > 0 && box.Height() > 0) hides_.push_back(box);
}

void BalloonRoom::HideEverything() {
  hideAll_ = open_;
  // The picture made so is not kept: the next frame places the balloons again.
  if (open_) blindScene_ = openScene_;
}

void BalloonRoom::Close() {
  open_ = false;
  hideAll_ = false;
  covers_.clear();
  balloons_.clear();
  hides_.clear();
}

bool BalloonRoom::IsOpen() { return open_; }

bool BalloonRoom::UnderPanel(const Box& box) {
  if (!open_) return false;
  if (hideAll_) return true;
  const auto meets = [&](const Box& c) { return c.Overlaps(box); };
  const size_t n = std::min(panels_, covers_.size());
  const size_t w = std::min(windows_, hides_.size());
  return std::any_of(covers_.begin(), covers_.begin() + static_cast<std::ptrdiff_t>(n), meets) ||
         std::any_of(hides_.begin(), hides_.begin() + static_cast<std::ptrdiff_t>(w), meets);
}

BalloonRoom::Box BalloonRoom::BelowPanels(const Box& box) {
  Box moved = box;
  const size_t n = std::min(panels_, covers_.size());
  for (size_t pass = 0; open_ && pass <= n; pass++) {
    bool under = false;
    for (size_t i = 0; i < n; i++) {
      if (covers_[i].Overlaps(moved)) {
        moved = moved.Moved(0, covers_[i].bottom - moved.top);
        under = true;
      }
    }
    if (!under) break;
  }
  return moved;
}

bool BalloonRoom::WindowsUnseen(int scene, bool covered) {
  return covered && coversScene_ == scene && onTop_;
}

bool BalloonRoom::MissedCovers(int scene) {
  if (coversScene_ != scene) return false;
  return missedScene_ == scene || blindScene_ == scene ||
         (renderedScene_ == scene && renderedNamed_ != named_);
}

bool BalloonRoom::Whole(const Box& box) { return !open_ || Fits(box); }

BalloonRoom::Placed BalloonRoom::Place(const Box& wanted, int drop) {
  if (!open_) return {wanted, false};
  // A speaker outside the view, such as a facility past its edge: his balloon is left out, as
  // under a window, rather than shown cut by the edge or brought in to point at no one and pile
  // up there over the balloons of those in view. So too below the view, where a balloon drawn up
  // into it would stand behind the strip there.
  const int speakerX = (wanted.left + wanted.right) / 2;
  if (speakerX < scene_.left - OUT_OF_VIEW || speakerX > scene_.right + OUT_OF_VIEW ||
      wanted.bottom > scene_.bottom + OUT_OF_VIEW) {
    return {wanted, false, true};
  }
  if (hideAll_) return {wanted, false, true};
  Placed placed = Find(wanted, drop);
  const Box& b = placed.box;
  // Under a window the balloon stays out of the picture, and so out of the others' way. So too a
  // balloon that never goes below its speaker, where it could only stand whole more than its own
  // height down from its place: there it would hang over what stands below its speaker, such as
  // the room beneath a room, and point at that.
  const bool offItsSpeaker = drop <= 0 && b.top - wanted.top > wanted.Height();
  if (offItsSpeaker ||
      std::any_of(hides_.begin(), hides_.end(), [&](const Box& h) { return h.Overlaps(b); })) {
    placed.hidden = true;
    return placed;
  }
  // A balloon placed is in the way of the next ones as a panel is.
  AddCover({b.left - GAP_ACROSS, b.top - GAP_DOWN, b.right + GAP_ACROSS, b.bottom + GAP_DOWN},
           true);
  return placed;
}

BalloonRoom::Placed BalloonRoom::Find(const Box& wanted, int drop) {
  const int speakerX = (wanted.left + wanted.right) / 2;
  const Box across = InsideAcross(wanted);
  if (Fits(across)) return {across, false};

  // The nearest place that stands whole, its tail still able to point at the speaker: beside a
  // panel in the way, above it, below the speaker, or (for a balloon that never goes below its
  // speaker) below the panel.
  const auto reaches = [&](const Box& box) {
    return box.left + TAIL_REACH <= speakerX && speakerX <= box.right - TAIL_REACH;
  };
  std::optional<Placed> best;
  int bestDistance = 0;
  const auto consider = [&](const Box& box, bool below) {
    if (!Fits(box) || !reaches(box)) return;
    const int distance = std::abs(box.left - wanted.left) + std::abs(box.top - wanted.top);
    if (!best || distance < bestDistance) {
      best = Placed{box, below};
      bestDistance = distance;
    }
  };
  const auto aroundCovers = [&](const Box& start, bool below) {
    consider(start, below);
    for (const Box& c : covers_) {
      if (!c.Overlaps(start)) continue;
      consider(InsideAcross(start.Moved(c.left - start.right, 0)), below);
      consider(InsideAcross(start.Moved(c.right - start.left, 0)), below);
      consider(start.Moved(0, c.top - start.bottom), below);
      // Under a panel a speaker's balloon would stand on his head; it goes below him instead.
      if (drop <= 0 || below) consider(start.Moved(0, c.bottom - start.top), below);
    }
  };
  aroundCovers(across, false);
  if (drop > 0) aroundCovers(InsideAcross(wanted.Moved(0, drop)), true);
  if (best) return *best;

  // Nowhere whole beside its speaker: it rises clear of what is in its way, as far as the scene's
  // top; failing that it stands inside the scene, below whatever covers its top.
  Box risen = across;
  for (size_t pass = 0; pass <= covers_.size() && risen.top >= scene_.top; pass++) {
    const auto in = std::find_if(covers_.begin(), covers_.end(),
                                 [&](const Box& c) { return c.Overlaps(risen); });
    if (in == covers_.end()) break;
    risen = risen.Moved(0, in->top - risen.bottom);
  }
  if (Fits(risen)) return {risen, false};
  // With the balloons already placed filling the room, as when a whole crowd cheers at once, it
  // stands over them, drawn after them and read whole, rather than under a panel that cuts it:
  // where it was wanted, or risen clear of the panels there.
  Box overBalloons = across;
  for (size_t pass = 0; pass <= covers_.size() && overBalloons.top >= scene_.top; pass++) {
    bool moved = false;
    for (size_t i = 0; i < covers_.size(); i++) {
      if (!balloons_[i] && covers_[i].Overlaps(overBalloons)) {
        overBalloons = overBalloons.Moved(0, covers_[i].top - overBalloons.bottom);
        moved = true;
        break;
      }
    }
    if (!moved) break;
  }
  if (overBalloons.top >= scene_.top && overBalloons.bottom <= scene_.bottom &&
      !OverPanel(overBalloons)) {
    return {overBalloons, false};
  }
  Box box = across;
  if (box.top < scene_.top) box = box.Moved(0, scene_.top - box.top);
  for (size_t pass = 0; pass < covers_.size(); pass++) {
    bool moved = false;
    for (const Box& c : covers_) {
      if (c.Overlaps(box) && c.top <= box.top) {
        box = box.Moved(0, c.bottom - box.top);
        moved = true;
      }
    }
    if (!moved) break;
  }
  if (box.bottom > scene_.bottom) box = box.Moved(0, scene_.bottom - box.bottom);
  return {box, false};
}

int BalloonRoom::TailX(const Box& body, int tailX, int tailWidth) {
  const int low = body.left + TAIL_INSET;
  const int high = body.right - TAIL_INSET - tailWidth;
  if (high < low) return body.left + (body.Width() - tailWidth) / 2;
  return std::clamp(tailX, low, high);
}

}  // namespace quilmar::game
