/*
 * Draws a text balloon: a box sized to its text, with an optional tail, shadow, and spaces beside
 * the text for sprites or a callback. The setters store state, and Draw either paints at once on
 * the screen or queues a task on the image being drawn to. Painting goes through a short-lived
 * painter whose steps build on each other: the font size gives the text width, that gives the box,
 * and the box gives the clip; then frame, text and spaces are drawn. Masks and clip belong to one
 * balloon, while the border is shared by all.
 */
#include "framework/resources/text/Balloon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/app/canvas/Pivralib.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/BalloonFrame.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::ui {
namespace {

using graphics::RectangleF;
using R::Library::Pivralib;

constexpr int DESIGN_FONT_SIZE = 9;
// Fitting stops here even if the text is still too wide.
constexpr int SMALLEST_FONT_SIZE = 5;
constexpr int TEXT_INSET = 4;     // from the top of the box
constexpr int TEXT_OVERHANG = 3;  // how far the text may reach into the corners, both together
// Room left around the balloon, so that the clip cuts something off just where a mask or a set
// clip narrows it.
constexpr float CLIP_MARGIN = 200;

// One border for all balloons. A side that is not a number is open.
RectangleF border(NAN, NAN, NAN, NAN);

bool Within(float value, float from, float to) { return value >= from && value <= to; }

void Intersect(RectangleF& area, const RectangleF& with) {
  area.Set(std::max(area.left, with.left), std::max(area.top, with.top),
           std::min(area.right, with.right), std::min(area.bottom, with.bottom));
}

// Narrows `clip` so that the balloon stays off the mask. False when no rectangle can do that.
bool AvoidMask(const RectangleF& mask, RectangleF& balloon, RectangleF& clip) {
  const bool toLeft = mask.right <= balloon.left, toRight = mask.left >= balloon.right;
  const bool above = mask.bottom <= balloon.top, below = mask.top >= balloon.bottom;
  const int sidesBeyond = toLeft + toRight + above + below;
  // A mask wholly to one side limits the clip on that side: with the balloon ending at 100 and the
  // mask starting at 120, clip.right becomes at most 120. A mask beyond two sides, at a corner,
  // changes nothing.
  if (sidesBeyond == 1) {
    if (toLeft) clip.left = std::max(clip.left, mask.right);
    if (toRight) clip.right = std::min(clip.right, mask.left);
    if (above) clip.top = std::max(clip.top, mask.bottom);
    if (below) clip.bottom = std::min(clip.bottom, mask.top);
  }
  if (sidesBeyond > 0) return true;

  // A mask over three edges covers one whole band, which can be cut off.
  const bool left = Within(balloon.left, mask.left, mask.right);
  const bool right = Within(balloon.right, mask.left, mask.right);
  const bool top = Within(balloon.top, mask.top, mask.bottom);
  const bool bottom = Within(balloon.bottom, mask.top, mask.bottom);
  // Four covered edges mean that the balloon is hidden. With two or fewer, what remains is no
  // single rectangle, and the balloon is not drawn either.
  if (left + right + top + bottom != 3) return false;
  // The uncovered edge tells which part survives. For a balloon from 0 to 40 in height and a mask
  // over its left, right and top edges down to 15, the top moves to 15. The balloon shrinks along
  // with the clip, so the next mask is tested against what is left.
  if (!bottom) balloon.top = clip.top = mask.bottom;
  if (!top) balloon.bottom = clip.bottom = mask.top;
  if (!right) balloon.left = clip.left = mask.right;
  if (!left) balloon.right = clip.right = mask.left;
  return true;
}

}  // namespace

// One drawing of a balloon on the screen, in local coordinates: the tail points at 0, 0.
class BalloonPainter {
 public:
  // Keeps references to the balloon, the graphics and the matrix, so a painter must not outlive
  // the Draw call that creates it.
  BalloonPainter(const Balloon& balloon, Graphics& g, float x, float y, const Matrix& transform)
      : balloon_(balloon), g_(g), x_(x), y_(y), transform_(transform), frame_(balloon.seb_) {}

  void Paint() {
    const float scale = balloon_.scale_ * balloon_.scale2_;
    // The matrix, font and clip set below have no undo of their own here and rely on this state.
    // The guards run in reverse order, also when a mask ends the drawing early.
    g_.BeginState();
    Finally endState([&] { g_.EndState(); });
    g_.PushMatrix(Matrix::Scale(scale, scale));
    g_.BeginLocalCoordination(x_, y_);
    Finally endLocal([&] { g_.EndLocalCoordination(); });

    fontSize_ = FittingFontSize(balloon_.WidthMax() * scale);
    g_.PushFont(fontSize_);
    PlaceBox(g_.StringWidth(balloon_.text_));
    if (!PushClip()) return;
    DrawFrame();
    DrawText();
    DrawSpaces();
  }

 private:
  int FittingFontSize(float widthMax) const {
    int size = balloon_.fontSize_;
    if (balloon_.WidthMax() <= 0) return size;
    Font font = g_.GetFont();
    const Font::MeasuringScale scale(g_.TextScaleRatio());
    // Starting from size 9, this measures 9, 8, 7 and 6 and otherwise settles for 5 unmeasured. A
    // maximum width of zero or less means no limit, and the set size is used.
    for (; size > SMALLEST_FONT_SIZE; size--) {
      font.SetSize(size, true);
      if (font.StringWidth(balloon_.text_) <= widthMax) break;
    }
    return size;
  }

  // Borders, clip and masks are given in the space of the image that the balloon was queued on.
  // This leads to local coordinates over the balloon's scale.
  RectangleF ToLocal(RectangleF area) const {
    const auto map = [&](float& x, float& y) {
      const bool hasX = !std::isnan(x), hasY = !std::isnan(y);
      // An open side is mapped as 0, because one value that is not a number could spoil both
      // coordinates. It is not written back, so the side stays open.
      float mappedX = hasX ? x : 0, mappedY = hasY ? y : 0;
      transform_.MapPoints(mappedX, mappedY);
      const float scale = balloon_.scale_;
      if (hasX) x = mappedX / scale / scale - x_ / scale / scale / balloon_.scale2_;
      if (hasY) y = mappedY / scale / scale - y_ / scale / scale / balloon_.scale2_;
    };
    map(area.left, area.top);
    map(area.right, area.bottom);
    return area;
  }

  void PlaceBox(int textWidth) {
    // The inner width is kept even. Text 50 wide gives 47 / 2 * 2 = 46 and an overhang of 2 on
    // each side; text narrower than the allowance gives an inner width of 0.
    const int inner = std::max(textWidth - TEXT_OVERHANG, 0) / 2 * 2;
    overhang_ = (textWidth - inner) / 2;
    const int width = inner + frame_.leftWidth + frame_.rightWidth + balloon_.leftSpace_.width +
                      balloon_.rightSpace_.width;
    const int height =
        frame_.topHeight + frame_.bottomHeight + balloon_.topSpace_ + balloon_.bottomSpace_;

    // An open border is not a number, and clamps nothing.
    const RectangleF limits = ToLocal(border);
    // The box is centred over the tail, so a width of 60 starts at -31, and a border may then push
    // it sideways. The tail is still drawn at 0.
    const float left = Balloon::Clamp(-(width / 2) - 1, limits.left, limits.right - width);
    const float top =
        Balloon::Clamp(-height - BalloonFrame::TAIL_LENGTH, limits.top, limits.bottom - height);
    box_.Set(left, top, left + width, top + height);
  }

  // False when a mask hides the balloon.
  bool PushClip() {
    const float scale = balloon_.scale_;
    const float bottom = box_.bottom + (balloon_.isTail_ ? BalloonFrame::TAIL_LENGTH : 0);
    // Shape and clip are divided by the scale to match what ToLocal returns, and are multiplied
    // back for ClipRect.
    RectangleF shape(box_.left / scale, box_.top / scale, box_.right / scale, bottom / scale);
    RectangleF clip(shape.left - CLIP_MARGIN, shape.top - CLIP_MARGIN, shape.right + CLIP_MARGIN,
                    shape.bottom + CLIP_MARGIN);
    if (balloon_.clip_) {
      // The shape is cut as well, so that masks are tested against the part of the balloon that
      // the clip leaves.
      Intersect(shape, ToLocal(*balloon_.clip_));
      Intersect(clip, ToLocal(*balloon_.clip_));
    }
    for (const graphics::Rectangle& mask : balloon_.maskList_) {
      if (!AvoidMask(ToLocal(mask), shape, clip)) return false;
    }
    g_.ClipRect(clip.left * scale, clip.top * scale, clip.Width() * scale, clip.Height() * scale,
                true);
    return true;
  }

  void DrawFrame() const {
    const bool hasBorder = !std::isnan(border.left) || !std::isnan(border.right) ||
                           !std::isnan(border.top) || !std::isnan(border.bottom);
    // The ready-made template is tried just for a balloon with a tail and no border set. If it
    // reports false, the frame and the tail are drawn separately.
    if (!hasBorder && balloon_.isTail_ && frame_.DrawFromTemplate(g_, box_)) return;
    frame_.Draw(g_, box_);
    if (balloon_.isTail_) frame_.DrawTail(g_, box_, 0);
  }

  float TextTop() const { return box_.top + TEXT_INSET + balloon_.topSpace_; }
  // The overhang moves the content left into the corner of the frame; DrawSpaces adds it on the
  // right side to match.
  float LeftSpaceX() const { return box_.left + frame_.leftWidth - overhang_; }

  void DrawText() const {
    // Moves smaller text down to keep it centred: size 9 gives 0, and size 6 gives 3 / 2 = 1 in
    // whole numbers.
    const float y = TextTop() + (DESIGN_FONT_SIZE - fontSize_) / 2;
    if (balloon_.isShadow_) {
      // Pictographs are switched off for the shadow through a flag that all text layout shares.
      // The guard restores it at the end of this block, before the real text is drawn.
      const bool showPictographs = std::exchange(TextLayout::pictographVisible_, false);
      Finally restore([&] { TextLayout::pictographVisible_ = showPictographs; });
      // Colour tags would override the single colour of the shadow.
      const String shadow = TextLayout::RemoveColorTag(balloon_.text_);
      DrawLine(shadow, y + 0.5f, balloon_.shadowColor_);
      if (!native::PivraPlugin::IsWeakDrawDevice())
        DrawLine(shadow, y + 0.25f, balloon_.shadowColor_);
    }
    DrawLine(balloon_.text_, y, balloon_.textColor_);
  }

  void DrawLine(const String& text, float y, int color) const {
    const float x = LeftSpaceX() + balloon_.leftSpace_.width;
    g_.SetColor(color);
    if (text.IsNullOrEmpty()) return;
    if (text.Contains(u'<')) {
      g_.DrawString2(text, x, y);
    } else {
      g_.DrawString(text, x, y);
    }
  }

  void DrawSpaces() const {
    const float leftX = LeftSpaceX();
    const float rightX = box_.right - frame_.rightWidth - balloon_.rightSpace_.width + overhang_;
    DrawSpaceSprite(balloon_.leftSpace_, leftX);
    DrawSpaceSprite(balloon_.rightSpace_, rightX + 1);

    const float top = box_.top + frame_.topHeight - 4;
    const float bottom = box_.bottom - frame_.bottomHeight + 5;
    const RectangleF left(leftX, top, leftX + balloon_.leftSpace_.width, bottom);
    const RectangleF right(rightX, top, rightX + balloon_.rightSpace_.width, bottom);
    // Copies, since a callback may give the balloon another.
    if (const auto render = balloon_.render2_) {
      render(g_, TextTop(), left, right, balloon_.frame_);
    } else if (const auto plain = balloon_.render_) {
      plain(g_, TextTop(), left, right);
    }
  }

  void DrawSpaceSprite(const Balloon::SideSpace& space, float x) const {
    // A space given as a bare width reserves room but has no sprite to draw.
    if (!space.seb) return;
    const type::Rect bounds = space.seb->GetBRect(space.frame);
    // The sprite is centred on the height of the font by its visible box: with a font 12 high and
    // a box 8 high it sits 2 lower. Subtracting bounds.Y cancels the sprite's own offset.
    const float y = TextTop() - bounds.Y + (g_.font_->GetHeight() - bounds.Height) / 2;
    space.seb->Draw(g_, x - bounds.X, y, space.frame);
  }

  const Balloon& balloon_;
  Graphics& g_;
  const float x_;
  const float y_;
  const Matrix& transform_;
  const BalloonFrame frame_;
  int fontSize_ = 0;
  int overhang_ = 0;
  RectangleF box_;
};

Balloon::Balloon(const String& text, int color)
    : textColor_(color), seb_(Pivralib::resource ? Pivralib::Balloon() : nullptr) {
  SetText(text);
}

void Balloon::SetText(const String& text) { text_ = util::Language::LT(text); }

void Balloon::SetShadow(bool show, int color) {
  isShadow_ = show;
  shadowColor_ = color;
}

void Balloon::AddMask(int x, int y, int width, int height) {
  // Masks add up from call to call, while SetClip replaces the earlier clip. Both store corners:
  // 10, 20, 30, 40 becomes 10, 20, 40, 60.
  maskList_.emplace_back(x, y, x + width, y + height);
}

void Balloon::SetClip(float x, float y, float width, float height) {
  clip_.emplace(x, y, x + width, y + height);
}

// The other overloads go through this one, which drops earlier side sprites and both callbacks.
// They must set their own values after the call, or these would be cleared again.
void Balloon::SetSpace(int left, int right, int top, int bottom, std::nullptr_t) {
  leftSpace_ = {left};
  rightSpace_ = {right};
  topSpace_ = top;
  bottomSpace_ = bottom;
  render_ = nullptr;
  render2_ = nullptr;
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender render) {
  SetSpace(left, right, top, bottom);
  render_ = std::move(render);
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render) {
  SetSpace(left, right, top, bottom);
  render2_ = std::move(render);
}

void Balloon::SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                       int bottom, std::nullptr_t) {
  const auto spaceFor = [](const Ref<Seb>& seb, int frame) {
    // The space is one wider than the frame's rectangle, so a width of 12 reserves 13. A missing
    // set reserves nothing.
    return SideSpace{seb ? seb->GetBRect(frame).Width + 1 : 0, seb, frame};
  };
  SetSpace(0, 0, top, bottom);
  leftSpace_ = spaceFor(leftSeb, leftFrame);
  rightSpace_ = spaceFor(rightSeb, rightFrame);
}

void Balloon::SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender render) {
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom);
  render_ = std::move(render);
}

void Balloon::SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender2 render) {
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom);
  render2_ = std::move(render);
}

void Balloon::SetBorder(float left, float right, float top, float bottom) {
  // The parameters come as left, right, top, bottom, but the rectangle takes left, top, right,
  // bottom.
  border.Set(left, top, right, bottom);
}

void Balloon::Draw(Graphics& g, float x, float y) { Draw(g, x, y, Matrix()); }

void Balloon::Draw(Graphics& g, float x, float y, const Matrix& transform) {
  if (g.IsGUI()) {
    SetText(text_);
    BalloonPainter(*this, g, x, y, transform).Paint();
  } else if (g.render_) {
    QueueOnImage(g, x, y);
  } else {
    return;
  }
  // The counter handed to the callback moves on after a balloon is painted or queued, and stands
  // still when there is nowhere to draw.
  frame_++;
}

// An image has too few pixels for text, so the balloon waits until the image is shown.
void Balloon::QueueOnImage(Graphics& g, float x, float y) const {
  const int density = g.offscreen_ ? g.offscreen_->useDensity_ : 1;
  Image::BalloonRenderTask task(*this, x * density, y * density, g.offscreen_);

  // A sample area shows how much the image is enlarged on the screen. If 60 by 20 becomes 120 by
  // 30, the factors are 2 and 1.5, and the smaller one is used so that the balloon fits both ways.
  const RectangleF sample = g.GetTransRectGUI(0, 0, 60, 20);
  task.Balloon->scale_ *= std::min(sample.Width() / 60, sample.Height() / 20);
  // The clip in force now is stored with the task, since the drawing happens later. An explicit
  // clip takes precedence over that of the image.
  if (g.clipEnable_) {
    const auto clip = g.GetClip();
    task.Balloon->SetClip(clip[0], clip[1], clip[2], clip[3]);
  } else if (const auto clip = g.GetImageClip()) {
    task.Balloon->SetClip(ToInt((*clip)[0]), ToInt((*clip)[1]), ToInt((*clip)[2]),
                          ToInt((*clip)[3]));
  }
  g.render_->AddBalloonRenderTask(std::move(task));
}

}  // namespace pivra::morla::ui
