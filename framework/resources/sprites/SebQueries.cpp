// What a sprite set tells about its frames: sprites, rectangles, pixels and depth groups.
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/GraphicsBase.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/sprites/SebData.h"

namespace pivra::morla::ui {

using type::Rect;

namespace {

// An odd size mirrors about the middle of a pixel, so that a centred sprite stays centred.
int MirrorEdge(int position, int size) { return -position - size / 2 * 2; }

// `offset` and `size` are the fields of one axis, `vector` a hide line's other field on it.
void MirrorAxis(Sprite& sprite, int flag, int offset, int size, int vector) {
  // The flag is toggled rather than set, so mirroring a sprite that is already reversed turns it
  // back.
  sprite[flag] ^= 1;
  if (sprite.TexId() != Sprite::TEXID_HIDELINE) {
    // Position -8 with size 16 gives 8 - 16 = -8, so a centred sprite stays put; position 3 with
    // size 10 gives -3 - 10 = -13.
    sprite[offset] = MirrorEdge(sprite[offset], sprite[size]);
    return;
  }
  // The fields of a hide line change sign with no shift by the size. Doing it twice restores them,
  // as it does for the other sprites.
  for (const int field : {offset, size, vector}) sprite[field] = -sprite[field];
}

void MirrorSprite(Sprite& s, bool u, bool v) {
  if (u) MirrorAxis(s, Sprite::SP_REVERS_U, Sprite::SP_TRANS_X, Sprite::SP_W, Sprite::SP_U);
  if (v) MirrorAxis(s, Sprite::SP_REVERS_V, Sprite::SP_TRANS_Y, Sprite::SP_H, Sprite::SP_V);
}

FixedArray<int, 4> ToValues(const Rect& r) { return {r.X, r.Y, r.Width, r.Height}; }

}  // namespace

// Sprites

Sprite Seb::GetSprite(int frame, int layer) const {
  // The observer is told of a frame outside the set, but the lookup below still runs and decides
  // what is returned.
  if (DrawObserver::current) {
    const int part = GetRemoveFlipFrame(frame);
    if (part < 0 || part >= maxFrame_) DrawObserver::current->OnMissingFrame(*this, frame);
  }
  Sprite sprite = cacheSize_ > 0 ? CachedOrDecoded(frame, layer) : DecodeSprite(frame, layer);
  // This changes the returned copy, so a cached record keeps its own flag. The position is left
  // alone. An empty sprite must be skipped, since indexing it throws.
  if (sprite && Flip) sprite[SP_REVERS_U] ^= 1;
  return sprite;
}

Array<Sprite> Seb::GetSprites(int frame) const {
  Array<Sprite> sprites(GetLayersNum());
  for (int layer = 0; layer < sprites.Length(); layer++) sprites[layer] = GetSprite(frame, layer);
  return sprites;
}

// Each layer keeps up to cacheSize_ sprites, the latest used first. With three slots holding
// frames 7, 5, 2, asking for 2 gives 2, 7, 5; asking for 9 instead drops 2 and gives 9, 7, 5. The
// key is the frame as passed, flip mark included, and empty sprites are kept too. The stored
// sprites are already mirrored, so they hold for the mirroring in force when they were decoded.
Sprite Seb::CachedOrDecoded(int frame, int layer) const {
  auto& slots = Span<std::vector<CachedSprite>>(cache_)[layer];
  auto slot = std::ranges::find(slots, frame, &CachedSprite::frame);
  if (slot == slots.end()) {
    if (std::ssize(slots) == cacheSize_) slots.pop_back();
    // The search result is stale once the vector changes, so it is replaced by the iterator that
    // the insertion returns.
    slot = slots.insert(slots.end(), {frame, DecodeSprite(frame, layer)});
  }
  std::rotate(slots.begin(), slot, slot + 1);
  return slots.front().sprite;
}

// Finds the keys on both sides of the frame and blends them. A layer without keys there gives an
// empty sprite, and a single key is returned as it is. Both keys are mirrored before blending, so
// the result needs no further mirroring.
Sprite Seb::DecodeSprite(int frame, int layer) const {
  const int part = GetRemoveFlipFrame(frame);
  const auto keys = data_->FindKeys(part, layer);
  if (!keys) return nullptr;

  Sprite previous;
  ConvBufferToSprite(keys->previous, previous, IsFlipFrame(frame));
  if (keys->next == keys->previous) return previous;
  Sprite next;
  ConvBufferToSprite(keys->next, next, IsFlipFrame(frame));
  return SebData::Interpolate(previous, next, part);
}

void Seb::ConvBufferToSprite(int index, Sprite& sprite, bool flip) const {
  sprite = data_->Unpack(index);
  // A flipped frame in a set that is itself flipped horizontally comes out unmirrored, since the
  // two cancel.
  MirrorSprite(sprite, flip != IsFlipHorizontal(), IsFlipVertical());
}

bool Seb::CheckEmpty(int frame) const {
  for (int layer = 0; layer < GetLayersNum(); layer++) {
    const Sprite sprite = DecodeSprite(frame, layer);
    // A line with one zero dimension still counts as content; both must be zero to be passed over.
    // Hide markers never count.
    if (sprite.IsDrawn() && (sprite.W() != 0 || sprite.H() != 0)) return false;
  }
  return true;
}

// Rectangles

Rect Seb::Mirror(Rect rect, bool flip) const {
  if (flip != IsFlipHorizontal()) rect.X = int16_t(MirrorEdge(rect.X, rect.Width));
  if (IsFlipVertical()) rect.Y = int16_t(MirrorEdge(rect.Y, rect.Height));
  return rect;
}

Rect Seb::GetBRect() const { return Mirror(data_->boundingRect_, false); }

Rect Seb::GetBRect(int frame) const {
  return Mirror(data_->FrameRect(GetRemoveFlipFrame(frame)), IsFlipFrame(frame));
}

// Undoes the mirroring that decoding applied, so this rectangle is in the unmirrored coordinates
// of the set, unlike the one for a whole frame.
Rect Seb::GetBRect(int frame, int layer) const {
  Sprite sprite = GetSprite(frame, layer);
  if (!sprite) return Rect(0, 0, 0, 0);
  // Mirroring twice leaves a sprite as it was.
  MirrorSprite(sprite, IsFlipFrame(frame) != IsFlipHorizontal(), IsFlipVertical());
  return Rect(sprite.X(), sprite.Y(), sprite.W(), sprite.H());
}

FixedArray<int, 4> Seb::GetBoundingRect() const { return ToValues(GetBRect()); }

FixedArray<int, 4> Seb::GetBoundingRect(int frame) const { return ToValues(GetBRect(frame)); }

Rect Seb::GetPixelRect() const {
  return Mirror(data_->pixelBoundingRect_.value_or(data_->boundingRect_), false);
}

Rect Seb::GetPixelRect(int frame) const {
  const auto rect = data_->PixelRect(GetRemoveFlipFrame(frame));
  // GetBRect mirrors its own result, so the fallback must not pass through Mirror again.
  return rect ? Mirror(*rect, IsFlipFrame(frame)) : GetBRect(frame);
}

FixedArray<float, 2> Seb::GetAnchorPosition(float x, float y, int frame, int anchor) const {
  const Rect rect = GetBRect(frame);
  // On an anchored axis the offset of the rectangle is taken out, so that the anchor applies to
  // the visible box and not to the origin of the set.
  if (anchor & GraphicsBase::ANCHOR_HORIZONTAL) x -= rect.X;
  if (anchor & GraphicsBase::ANCHOR_VERTICAL) y -= rect.Y;
  return GraphicsBase::GetAnchorPositionF(x, y, rect.Width, rect.Height, anchor);
}

// Pixels

int Seb::GetPixel(int frame, int layer, int x, int y) const {
  const Sprite sprite = GetSprite(frame, layer);
  return GetImage(sprite.TexId())->GetARGBPixel(x + sprite.U(), y + sprite.V());
}

int Seb::GetTextureColor(int frame, int layer) const {
  return GetSprite(frame, layer).TexId() < 0 ? GraphicsBase::BLACK : GetPixel(frame, layer, 0, 0);
}

// Depth groups

Seb::DepthGroups Seb::GetDepthInfo(int frame, int scale, int defaultDepth, int ignoreDepth) {
  if (defaultDepth == DEPTH_UNSET) defaultDepth = defaultDepth_;
  const int part = GetRemoveFlipFrame(frame);
  if (part < 0 || part >= maxFrame_) return nullptr;

  const auto known = depthInfoList_.find(part);
  // Groups are kept by the frame without its flip mark. Later calls reuse them: the depths passed
  // then have no effect, and just the scale is brought up to date.
  if (known == depthInfoList_.end()) {
    return depthInfoList_[part] = BuildDepthGroups(part, scale, defaultDepth, ignoreDepth);
  }
  for (const Ref<DepthInfo>& group : known->second) {
    if (group->scale == scale) break;
    // Depth 30 at scale 10 becomes 30 / 10 * 20 = 60 at scale 20. The groups of a frame are
    // rescaled together, so the first one that already matches ends the loop.
    group->depth = Div(group->depth, group->scale) * scale;
    group->scale = scale;
  }
  return known->second;
}

// Cuts the layers into runs at the hide markers. With layer 0 empty, an image on 1, a marker on 2
// and images on 3 and 4, the groups are start 1, length 1 and start 3, length 2.
Seb::DepthGroups Seb::BuildDepthGroups(int frame, int scale, int defaultDepth,
                                       int ignoreDepth) const {
  DepthGroups groups;
  Ref<DepthInfo> group;
  Bounds bounds;
  const auto open = [&](int start) {
    group = MakeRef<DepthInfo>(this);
    group->start = start;
    group->scale = scale;
    group->depth = defaultDepth * scale;
    group->isDefaultDepth = true;
    bounds = {};
  };
  const auto close = [&](int end) {
    group->length = end - group->start;
    // A run in which nothing is drawn has its start pushed up to its end, and is dropped here.
    if (group->length <= 0) return;
    const Rect box = bounds.ToRect();
    if (!bounds.IsEmpty()) group->SetBoundingRect(box.X, box.Y, box.Width + 1, box.Height + 1);
    groups.AddElement(group);
  };

  open(0);
  for (int layer = 0; layer < GetLayersNum(); layer++) {
    const Sprite sprite = GetSprite(frame, layer);
    const int texId = sprite ? sprite.TexId() : TEXID_NONE;
    if (texId == TEXID_HIDELINE || texId == TEXID_HIDERECT) {
      close(layer);
      open(layer + 1);
      // The marker must be read after open, which resets the depth to the default.
      group->TakeMarker(sprite, ignoreDepth);
    } else if (sprite.IsDrawn()) {
      bounds.Add(sprite);
    } else if (layer == group->start) {
      // Undrawn layers are trimmed at the front of a run; later gaps stay within its length.
      group->start++;
    }
  }
  close(GetLayersNum());
  return groups;
}

}  // namespace pivra::morla::ui
