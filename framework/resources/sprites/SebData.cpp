/*
 * Turns a sprite set's binary stream into packed tables, then answers what a layer shows at a
 * frame and how large that frame is. Read passes each sprite from ReadSprite to AddSprite, which
 * stores it in eight bytes or in an extended entry. All layers share one sprite list, in which a
 * layer is a contiguous run of keys. MeasureFrames replays the finished tables through FindKeys,
 * Unpack and Interpolate to get a rectangle per frame, so it has to follow the last layer.
 * ReadChunk comes after it, because it falls back on those rectangles.
 */
#include "framework/resources/sprites/SebData.h"

#include <cstring>
#include <string_view>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/graphics/context/GraphicsBase.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {

using java::io::InputStream;
using type::Rect;
using util::StreamUtil;
using F = SpriteFields;

namespace {

constexpr int LATEST_VERSION = 1;
constexpr std::string_view PIXEL_RECTS_TAG = "RECT";
constexpr int TEXID_LAST_COLORED = -6;  // down to here, a shape's record carries a colour

constexpr int FLAG_SHIFT_U = 6;
constexpr int FLAG_SHIFT_V = 5;
constexpr int FLAG_BLEND_MASK = 15;

int ReadUnsignedByte(InputStream& in) { return StreamUtil::ReadByte(in) & 0xFF; }

// A negative count would make a loop silently do nothing, or a vector ask for an enormous size.
int CheckCount(int count) {
  if (count < 0) throw IOException("A sprite set has a negative count: " + String::Of(count));
  return count;
}

void ReadFields(InputStream& in, Sprite& sprite, std::initializer_list<int> fields) {
  for (const int field : fields) sprite[field] = StreamUtil::ReadShort(in);
}

int BlendOfVersion0(int code) {
  switch (code) {
    case 0x20: return F::SPBLEND_ALPHA;
    case 0x40: return F::SPBLEND_ADD;
    case 0x80: return F::SPBLEND_SUB;
    default: return F::SPBLEND_NONE;
  }
}

Sprite ReadSpriteVersion0(InputStream& in) {
  Sprite sprite = Sprite::Record{};
  ReadFields(in, sprite,
             {F::SP_FRAME_NO, F::SP_TEX_ID, F::SP_U, F::SP_V, F::SP_W, F::SP_H, F::SP_TRANS_X,
              F::SP_TRANS_Y, F::SP_REVERS_U, F::SP_REVERS_V});
  sprite[F::SP_COLOR] = GraphicsBase::WHITE;
  if (sprite.TexId() >= 0) return sprite;

  // A shape is never mirrored, so those two words hold its blend and its colour.
  const int blendAndRed = std::exchange(sprite[F::SP_REVERS_U], 0);
  const int greenAndBlue = std::exchange(sprite[F::SP_REVERS_V], 0);
  // The high byte is the blend code and the low byte the red: 0x2010 gives SPBLEND_ALPHA and red
  // 16. The blend must be set before the colour, whose alpha depends on it.
  sprite[F::SP_BLEND] = BlendOfVersion0(blendAndRed >> 8 & 0xFF);
  sprite[F::SP_COLOR] =
      GraphicsBase::GetColorOfRGB(blendAndRed & 0xFF, greenAndBlue >> 8 & 0xFF, greenAndBlue & 0xFF,
                                  sprite.Blend() == F::SPBLEND_NONE ? 0xFF : 0x80);
  return sprite;
}

// A record here has no fixed length: an unblended image takes 18 bytes, a blended one 22 with its
// colour. The conditions must match the file exactly, or this sprite and those after it are read
// out of step.
Sprite ReadSpriteVersion1(InputStream& in) {
  Sprite sprite = Sprite::Record{};
  ReadFields(in, sprite, {F::SP_FRAME_NO, F::SP_TEX_ID, F::SP_TRANS_X, F::SP_TRANS_Y});
  sprite[F::SP_BLEND] = ReadUnsignedByte(in);

  const int texId = sprite.TexId();
  const bool isImage = texId >= 0;
  const bool hasColor = isImage ? sprite.Blend() != F::SPBLEND_NONE
                                : texId >= TEXID_LAST_COLORED && texId <= F::TEXID_FRECT;
  sprite[F::SP_COLOR] = hasColor ? StreamUtil::ReadInt(in) : GraphicsBase::WHITE;
  if (isImage || texId == F::TEXID_HIDELINE) ReadFields(in, sprite, {F::SP_U, F::SP_V});
  ReadFields(in, sprite, {F::SP_W, F::SP_H});
  if (isImage) {
    const int flags = ReadUnsignedByte(in);
    sprite[F::SP_REVERS_U] = flags & 1;
    sprite[F::SP_REVERS_V] = flags >> 1 & 1;
  }
  return sprite;
}

Sprite ReadSprite(InputStream& in, int version) {
  Sprite sprite = version == 0 ? ReadSpriteVersion0(in) : ReadSpriteVersion1(in);
  const bool isOpaque = GraphicsBase::GetColorElements(sprite.Color()).A == 0xFF;
  // Alpha blending at full opacity looks the same as none, and an unblended sprite may fit the
  // compact form in AddSprite.
  if (sprite.Blend() == F::SPBLEND_ALPHA && isOpaque) sprite[F::SP_BLEND] = F::SPBLEND_NONE;
  return sprite;
}

bool FitSigned(std::initializer_list<int> values) {
  return std::ranges::all_of(values, [](int value) { return value == int8_t(value); });
}

bool FitUnsigned(std::initializer_list<int> values) {
  return std::ranges::all_of(values, [](int value) { return value == uint8_t(value); });
}

bool CountsForBounds(const Sprite& sprite) {
  const int id = sprite.TexId();
  return id != F::TEXID_NONE && id != F::TEXID_HIDELINE && id != F::TEXID_HIDERECT;
}

}  // namespace

void Bounds::Add(int x, int y, int width, int height) {
  // The first rectangle replaces the zeros instead of joining them; otherwise the origin would lie
  // inside every result.
  left_ = empty_ ? x : std::min(left_, x);
  top_ = empty_ ? y : std::min(top_, y);
  right_ = empty_ ? x + width : std::max(right_, x + width);
  bottom_ = empty_ ? y + height : std::max(bottom_, y + height);
  empty_ = false;
}

SebData SebData::Read(InputStream& stream) {
  // The first version had no marker, and starts with the layer count.
  const int first = int8_t(StreamUtil::ReadByte(stream));
  // A first byte of zero or more is the high byte of version 0's layer count: 0x00 0x03 means
  // three layers. 0xFF is -1 and gives version 1, while 0xFE gives 2 and is refused.
  const int version = std::max(0, -first);
  if (version > LATEST_VERSION) {
    throw IOException("A sprite set has the unknown version " + String::Of(version));
  }
  const int layerCount = version == 0 ? first << 8 | ReadUnsignedByte(stream)
                                      : CheckCount(StreamUtil::ReadShort(stream));
  const int frameCount = CheckCount(StreamUtil::ReadShort(stream));

  SebData data;
  for (int layer = 0; layer < layerCount; layer++) {
    data.layerHeads_.push_back(static_cast<int>(data.spriteBuffer_.size()));
    const int spriteCount = CheckCount(StreamUtil::ReadShort(stream));
    // Version 0 has one more short per layer. It is not used, but must be consumed to reach the
    // first sprite.
    if (version == 0) StreamUtil::ReadShort(stream);
    for (int i = 0; i < spriteCount; i++) data.AddSprite(ReadSprite(stream, version));
  }
  data.MeasureFrames(frameCount);
  while (stream.Available() > 0) data.ReadChunk(StreamUtil::Read(stream, true));
  return data;
}

// FrameCount and FrameRect go on working on the result, which has no layers, sprites or pixel
// rectangles.
SebData SebData::BoundsOnly() const {
  SebData kept;
  kept.boundingRect_ = boundingRect_;
  kept.boundingRects_ = boundingRects_;
  kept.boundingRectsEx_ = boundingRectsEx_;
  return kept;
}

void SebData::AddSprite(const Sprite& s) {
  const int id = s.TexId();
  // The compact form has no room for a colour and reads sizes back as unsigned, so drawn shapes
  // and hidden lines go to the extended table.
  const bool needsColorOrSign = (id < 0 && s.IsDrawn()) || id == F::TEXID_HIDELINE;
  const bool isCompact = s.Blend() == F::SPBLEND_NONE && !needsColorOrSign && id != EXTENDED &&
                         FitSigned({id, s.X(), s.Y()}) && FitUnsigned({s.U(), s.V(), s.W(), s.H()});
  const FixedArray values{id, s.X(), s.Y(), s.U(), s.V(), s.W(), s.H()};

  PackedSprite packed;
  if (isCompact) {
    std::ranges::copy(values, packed.begin());
  } else {
    const int index = static_cast<int>(spritesBufferEx_.size());
    ExtendedSprite& extended = spritesBufferEx_.emplace_back();
    std::ranges::copy(values, extended.values.begin());
    extended.color = s.Color();
    packed[SPBUF_TEX] = EXTENDED;
    // The index covers the X, Y, U and V bytes, which leaves the flag byte in its place for both
    // forms. It starts at an odd offset, hence the memcpy.
    std::memcpy(&packed[SPBUF_X], &index, sizeof index);
  }
  // Bit 6 is the U mirror, bit 5 the V mirror and the low four bits the blend, so the sum is at
  // most 111 and fits a signed byte.
  packed[SPBUF_FLAG] = s.ReverseU() << FLAG_SHIFT_U | s.ReverseV() << FLAG_SHIFT_V | s.Blend();
  spriteBuffer_.push_back(packed);
  spriteFrames_.push_back(s.FrameNo());
}

Sprite SebData::Unpack(int index) const {
  const PackedSprite& packed = Span<const PackedSprite>(spriteBuffer_)[index];
  const int flags = packed[SPBUF_FLAG];
  const auto record = [&](int id, int x, int y, int u, int v, int w, int h, int color) {
    // The record wants u, v, w and h ahead of x and y, unlike the parameters above.
    return Sprite::Record{spriteFrames_[index],
                          id,
                          u,
                          v,
                          w,
                          h,
                          x,
                          y,
                          flags >> FLAG_SHIFT_U & 1,
                          flags >> FLAG_SHIFT_V & 1,
                          flags & FLAG_BLEND_MASK,
                          color};
  };
  if (packed[SPBUF_TEX] != EXTENDED) {
    return record(packed[SPBUF_TEX], packed[SPBUF_X], packed[SPBUF_Y], uint8_t(packed[SPBUF_U]),
                  uint8_t(packed[SPBUF_V]), uint8_t(packed[SPBUF_W]), uint8_t(packed[SPBUF_H]),
                  GraphicsBase::WHITE);
  }
  int entry = 0;
  std::memcpy(&entry, &packed[SPBUF_X], sizeof entry);
  const auto& [v, color] = spritesBufferEx_[entry];
  return record(v[SPBUFEX_TEX], v[SPBUFEX_X], v[SPBUFEX_Y], v[SPBUFEX_U], v[SPBUFEX_V],
                v[SPBUFEX_W], v[SPBUFEX_H], color);
}

// One past the layer's last sprite. With heads 0, 3, 3 and five sprites, layer 1 is empty and
// layer 2 holds sprites 3 and 4.
int SebData::LayerEnd(int layer) const {
  return layer + 1 < LayerCount() ? layerHeads_[layer + 1] : static_cast<int>(spriteFrames_.size());
}

// A binary search for the neighbouring keys. With keys at 0, 10 and 20, frame 12 gives the second
// and third. An empty layer, or a frame outside its first and last keys, gives nothing.
std::optional<SebData::Keys> SebData::FindKeys(int frame, int layer) const {
  int low = Span<const int>(layerHeads_)[layer];
  int high = LayerEnd(layer) - 1;
  if (high < low || frame < spriteFrames_[low] || frame > spriteFrames_[high]) return std::nullopt;

  // The two ends always enclose the frame, even where a file has its keys out of order.
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (spriteFrames_[middle] <= frame ? low : high) = middle;
  }
  if (spriteFrames_[low] == frame) return Keys{low, low};
  if (spriteFrames_[high] == frame) return Keys{high, high};
  return Keys{low, high};
}

Sprite SebData::Interpolate(Sprite previous, const Sprite& next, int frame) {
  constexpr int ONE = 4096;
  const int span = next.FrameNo() - previous.FrameNo();
  const int elapsed = frame - previous.FrameNo();
  for (const int field : {F::SP_TRANS_X, F::SP_TRANS_Y}) {
    // The step per frame is rounded first, in 4096ths. Moving 2 pixels over 6 frames gives 1365 a
    // frame, and 1365 * 3 / 4096 is 0 at the third, so another order of operations would shift
    // sprites.
    previous[field] += Div((next[field] - previous[field]) * ONE, span) * elapsed / ONE;
  }
  previous[F::SP_FRAME_NO] = frame;
  return previous;
}

void SebData::MeasureFrames(int frameCount) {
  std::vector<Bounds> frames(frameCount);
  for (int layer = 0; layer < LayerCount(); layer++) {
    if (layerHeads_[layer] == LayerEnd(layer)) continue;
    const int last = std::min<int>(spriteFrames_[LayerEnd(layer) - 1], frameCount - 1);
    for (int frame = std::max<int>(spriteFrames_[layerHeads_[layer]], 0); frame <= last; frame++) {
      // The loop stays between the layer's first and last keys, so there is a value here.
      const Keys keys = FindKeys(frame, layer).value();
      const Sprite sprite = Interpolate(Unpack(keys.previous), Unpack(keys.next), frame);
      if (CountsForBounds(sprite)) frames[frame].Add(sprite);
    }
  }
  Bounds all;
  for (const Bounds& frame : frames) {
    AddFrameRect(frame.ToRect());
    // A frame with nothing to measure gives zeros, and these still count as a point at the origin.
    all.Add(frame.ToRect());
  }
  const Rect r = all.ToRect();
  boundingRect_ = Rect(int16_t(r.X), int16_t(r.Y), int16_t(r.Width), int16_t(r.Height));
}

void SebData::AddFrameRect(const Rect& r) {
  // An x of -128 would fit a byte but reads as the marker, so it takes the wide form too.
  if (r.X != EXTENDED && FitSigned({r.X, r.Y, r.Width, r.Height})) {
    boundingRects_.push_back({int8_t(r.X), int8_t(r.Y), int8_t(r.Width), int8_t(r.Height)});
    return;
  }
  const size_t index = boundingRectsEx_.size();
  boundingRects_.push_back({EXTENDED, int8_t(index), int8_t(index >> 8), 0});
  boundingRectsEx_.push_back({int16_t(r.X), int16_t(r.Y), int16_t(r.Width), int16_t(r.Height)});
}

Rect SebData::FrameRect(int frame) const {
  const PackedRect& packed = Span<const PackedRect>(boundingRects_)[frame];
  if (packed[0] != EXTENDED) return Rect(packed[0], packed[1], packed[2], packed[3]);
  // Without the casts a low byte above 127 would come back negative. Index 300 is stored as 44 and
  // 1, and 44 | 1 << 8 restores it.
  const auto& wide = boundingRectsEx_[uint8_t(packed[1]) | uint8_t(packed[2]) << 8];
  return Rect(wide[0], wide[1], wide[2], wide[3]);
}

void SebData::ReadChunk(const Bytes& chunk) {
  const int tagLength = PIXEL_RECTS_TAG.size();
  if (!chunk || chunk.Length() < tagLength) throw IOException("A sprite set's chunk has no tag");
  if (!std::equal(PIXEL_RECTS_TAG.begin(), PIXEL_RECTS_TAG.end(), chunk.begin())) return;

  java::io::ByteArrayInputStream in(chunk);
  in.Skip(tagLength);
  const int count = CheckCount(StreamUtil::ReadShort(in));
  pixelBoundingRects_.clear();
  Bounds all;
  for (int frame = 0; frame < FrameCount(); frame++) {
    Rect rect = FrameRect(frame);
    // Frames beyond the chunk's count keep their measured rectangle, and entries beyond the set's
    // frames stay unread.
    if (frame < count) {
      for (int* value : {&rect.X, &rect.Y, &rect.Width, &rect.Height}) {
        *value = StreamUtil::ReadShort(in);
      }
    }
    pixelBoundingRects_.push_back(rect);
    all.Add(rect);
  }
  pixelBoundingRect_ = all.ToRect();
}

std::optional<Rect> SebData::PixelRect(int frame) const {
  if (frame < 0 || frame >= std::ssize(pixelBoundingRects_)) return std::nullopt;
  return pixelBoundingRects_[frame];
}

}  // namespace pivra::morla::ui
