/*
 * Keeps the list of inline pictures by key, and measures and draws them at the size of the text
 * around them. TextLayout adds, removes and finds entries under one mutex. With applies the values
 * of a single tag to a copy, so the shared entry stays as it is. Advance gives the room in the
 * line, FrameAt turns a draw count into a frame, and Draw paints the sprites of that frame.
 */
#include "framework/resources/text/Pictograph.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {
namespace {

// The boot's loading thread fills the list while the UI thread may be drawing text.
std::mutex pictographMutex_;
std::unordered_map<String, Ref<Pictograph>> pictographList_;

void PushSpriteBlend(Graphics& g, const Sprite& sprite) {
  // The top byte of the colour serves as the source ratio. Alpha blending gives the target the
  // rest, so 64 leaves it 191; the other blends pass 255.
  int ratio = sprite.Color() >> 24 & 0xFF;
  if (g.renderOperator_ == Graphics::OP_REPL)
    ratio = std::min(g.renderSrcRatio_ * ratio / 255, 255);
  const int op = sprite.Blend() == Sprite::SPBLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD;
  g.PushRenderMode(op, ratio, sprite.Blend() == Sprite::SPBLEND_ALPHA ? 255 - ratio : 255);
}

}  // namespace

Pictograph::Pictograph(const String& key, Ref<ui::Seb> seb, int frame, int wait, int x, int y,
                       int margin, int scale, bool enableColor)
    : Seb(std::move(seb)),
      Frame(frame),
      Wait(std::max(wait, 1)),
      X(x),
      Y(y),
      Margin(margin),
      Scale(scale),
      EnableColor(enableColor),
      key_(key) {}

Pictograph Pictograph::With(const Array<String>& param) const {
  const auto read = [&](int index, int& value) {
    // Part 0 is the key and is not read here. "star,,5" keeps Frame and sets Wait to 5.
    if (index >= param.Length() || param[index].IsEmpty()) return;
    value =
        index == 1 && param[index] == "∞" ? ANIMATE : java::lang::JInteger::ParseInt(param[index]);
  };
  Pictograph copy = *this;
  read(1, copy.Frame);
  read(2, copy.Wait);
  read(3, copy.X);
  read(4, copy.Y);
  return copy;
}

int Pictograph::FrameAt(int draws) const {
  // With can store a Wait below 1, so the limit is applied again before dividing. With Wait 3 and
  // 4 frames, draws 0 to 2 show frame 0, and draw 12 starts over.
  if (Frame == ANIMATE) return Mod(draws / std::max(Wait, 1), Seb->GetMaxFrame());
  return std::min(Frame, Seb->GetMaxFrame() - 1);
}

int Pictograph::Advance(int fontSize) const {
  if (IsBlank()) return 0;
  // An animation is measured by the bounds of the whole set, so its room in the line does not
  // change from frame to frame.
  const type::Rect bounds = Frame == ANIMATE ? Seb->GetBRect() : Seb->GetBRect(FrameAt(0));
  float right = bounds.X + bounds.Width;
  float bottom = bounds.Y + bounds.Height;
  Transform.MapPoints(right, bottom);
  // The right edge counts, not the width of the bounds, since drawing starts from the origin. An
  // edge of 10.2 becomes 11; with X 1, Margin 2 and Scale 50 that makes 7, or 14 at font size 24.
  const int designWidth = (ToInt(right + 0.9f) + X + Margin) * Scale / 100;
  return ToInt(Unit(fontSize) * designWidth + 0.01f);
}

bool Pictograph::IsBlank() const { return Seb->GetMaxFrame() < 1; }

int Pictograph::LastSpriteWidth() const {
  int width = 0;
  if (IsBlank()) return width;
  for (const Sprite& sprite : Seb->GetSprites(FrameAt(0))) {
    if (sprite && sprite.TexId() >= 0) width = sprite.W();
  }
  return width;
}

void Pictograph::Draw(Graphics& g, float x, float y, int frame, int fontSize, int textColor) const {
  const float unit = Unit(fontSize);
  const auto scaled = [&](int length) { return ToInt(unit * length + 0.01f) * Scale / 100; };
  for (const Sprite& sprite : Seb->GetSprites(frame)) {
    if (!sprite || sprite.TexId() < 0) continue;
    g.BeginState();
    Finally endState([&] { g.EndState(); });
    // A sprite with a blend of its own keeps it and does not take the text colour, even with
    // EnableColor.
    if (sprite.Blend() != Sprite::SPBLEND_NONE) {
      PushSpriteBlend(g, sprite);
    } else if (EnableColor) {
      g.PushBlendMode(Graphics::BLEND_LIGHT, textColor);
    }
    if (!Transform.IsIdentity()) g.PushMatrix(Transform);
    g.DrawScaledImage(Seb->Resource->img[sprite.TexId()], x + unit * sprite.TransX(),
                      y + unit * sprite.TransY(), scaled(sprite.W()), scaled(sprite.H()),
                      sprite.U(), sprite.V(), sprite.W(), sprite.H());
  }
}

Ref<Pictograph> TextLayout::AddPictograph(const String& key, Ref<Seb> seb, int frame, int wait,
                                          int x, int y, int margin, int scale, bool enableColor) {
  const Pictograph values(key, std::move(seb), frame, wait, x, y, margin, scale, enableColor);
  const std::lock_guard lock(pictographMutex_);
  Ref<Pictograph>& slot = pictographList_[key];
  // The object is overwritten, not the slot, so whoever holds an earlier Ref sees the new values.
  if (slot) {
    *slot = values;
  } else {
    slot = MakeRef<Pictograph>(values);
  }
  return slot;
}

void TextLayout::RemovePictograph(const String& key) {
  const std::lock_guard lock(pictographMutex_);
  pictographList_.erase(key);
}

void TextLayout::ClearPictographs() {
  const std::lock_guard lock(pictographMutex_);
  pictographList_.clear();
}

Ref<Pictograph> TextLayout::GetPictograph(const String& key) {
  const std::lock_guard lock(pictographMutex_);
  // Unlike [], find leaves no empty entry behind for an unknown key.
  const auto found = pictographList_.find(key);
  return found == pictographList_.end() ? nullptr : found->second;
}

}  // namespace pivra::morla::ui
