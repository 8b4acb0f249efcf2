// Sprite-set files written out field by field, as the format describes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "platform/headless/CountingGpu.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::Seb;
using pivra::morla::ui::Sprite;

// Big-endian fields, one call per field of the format.
struct File {
  std::vector<uint8_t> bytes;
  File& U8(int value) {
    bytes.push_back(static_cast<uint8_t>(value));
    return *this;
  }
  File& I16(int value) { return U8(value >> 8).U8(value); }
  File& I32(int value) { return I16(value >> 16).I16(value); }
  File& Text(const std::string& text) {
    for (char c : text) U8(c);
    return *this;
  }
  Bytes Done() const { return Bytes::CopyOf(bytes); }
};

// Version 0: frame, texture, u, v, w, h, x, y, reverse U, reverse V.
File& Sprite0(File& f, std::initializer_list<int> fields) {
  for (int field : fields) f.I16(field);
  return f;
}

std::string Rect(const pivra::morla::type::Rect& r) {
  return std::to_string(r.X) + "," + std::to_string(r.Y) + "," + std::to_string(r.Width) + "," +
         std::to_string(r.Height);
}

TEST(SebFormat, VersionZeroShapesCarryColourAndBlendInTheMirrorWords) {
  File f;
  f.U8(0x00).U8(0x01).I16(2);  // one layer, two frames
  f.I16(2).I16(0);             // two sprites, and the word that version 0 ignores
  Sprite0(f, {0, -2, 0, 0, 5, 5, 10, 10, 0x4010, 0x2030});
  Sprite0(f, {1, -2, 0, 0, 5, 5, 10, 10, 0x0110, 0x0030});
  const Seb seb(f.Done());
  ASSERT_EQ(seb.GetMaxFrame(), 2);
  ASSERT_EQ(seb.GetLayersNum(), 1);
  const Sprite first = seb.GetSprites(0)[0];
  EXPECT_EQ(first[Sprite::SP_BLEND], 2);
  EXPECT_EQ(static_cast<uint32_t>(first[Sprite::SP_COLOR]), 0x80102030u);
  const Sprite second = seb.GetSprites(1)[0];
  EXPECT_EQ(second[Sprite::SP_BLEND], 0);
  EXPECT_EQ(static_cast<uint32_t>(second[Sprite::SP_COLOR]), 0xFF100030u);
  EXPECT_EQ(Rect(seb.GetBRect(0)), "10,10,5,5");
}

TEST(SebFormat, VersionOneRecordsHoldOnlyTheirFields) {
  File f;
  f.U8(0xFF).I16(3).I16(1);  // version 1, three layers of one sprite, one frame
  f.I16(1);
  // An image at x 200 with blend 1 and an opaque colour, mirrored left to right.
  f.I16(0).I16(5).I16(200).I16(0).U8(1).U8(0xFF).U8(0).U8(0).U8(0).I16(3).I16(4).I16(8).I16(9);
  f.U8(0x01);
  // A -7 shape: no colour, no u and v.
  f.I16(1).I16(0).I16(-7).I16(1).I16(2).U8(0).I16(6).I16(7);
  // A -3 outline with blend 0 still has its colour.
  f.I16(1).I16(0).I16(-3).I16(-20).I16(0).U8(0).U8(0x11).U8(0x22).U8(0x33).U8(0x44).I16(200).I16(1);
  const Seb seb(f.Done());
  const Array<Sprite> sprites = seb.GetSprites(0);
  ASSERT_EQ(sprites.Length(), 3);
  EXPECT_EQ(sprites[0].TexId(), 5);
  EXPECT_EQ(sprites[0].X(), 200);
  EXPECT_EQ(sprites[0][Sprite::SP_BLEND], 0);
  EXPECT_EQ(sprites[0].ReverseU(), 1);
  EXPECT_EQ(sprites[0].ReverseV(), 0);
  EXPECT_EQ(sprites[0].U(), 3);
  EXPECT_EQ(sprites[0].H(), 9);
  EXPECT_EQ(sprites[1].TexId(), -7);
  EXPECT_EQ(sprites[1].W(), 6);
  EXPECT_EQ(sprites[2].X(), -20);
  EXPECT_EQ(sprites[2].W(), 200);
  EXPECT_EQ(static_cast<uint32_t>(sprites[2][Sprite::SP_COLOR]), 0x11223344u);
}

TEST(SebFormat, FrameRectanglesAndTheirUnion) {
  File f;
  f.U8(0xFF).I16(1).I16(3).I16(3);
  f.I16(0).I16(-1).I16(0).I16(0).U8(0).I16(0).I16(0);         // frame 0: empty
  f.I16(1).I16(-7).I16(10).I16(10).U8(0).I16(5).I16(5);       // frames 1 and 2
  f.I16(2).I16(-7).I16(-150).I16(10).U8(0).I16(160).I16(5);   // wide: extended
  f.I32(14).Text("RECT").I16(1).I16(1).I16(2).I16(3).I16(4);  // frame 0 only
  f.I32(6).Text("XTRA").I16(0);                               // skipped
  const Seb seb(f.Done());
  EXPECT_EQ(Rect(seb.GetBRect(0)), "0,0,0,0");
  EXPECT_EQ(Rect(seb.GetBRect(1)), "10,10,5,5");
  EXPECT_EQ(Rect(seb.GetBRect(2)), "-150,10,160,5");
  EXPECT_EQ(Rect(seb.GetBRect()), "-150,0,165,15");
  EXPECT_EQ(Rect(seb.GetPixelRect(0)), "1,2,3,4");
  EXPECT_EQ(Rect(seb.GetPixelRect(1)), "10,10,5,5");

  // Copies share the pixel union, but each mirrors it by its own bits, whichever asks first.
  Seb mirrored(seb);
  mirrored.Reverse(true, false);
  EXPECT_EQ(Rect(mirrored.GetPixelRect()), "-14,2,165,13");
  EXPECT_EQ(Rect(seb.GetPixelRect()), "-150,2,165,13");
  mirrored.Reverse(false, false);
  EXPECT_EQ(Rect(mirrored.GetPixelRect()), "-150,2,165,13");
}

TEST(SebFormat, MoreThanTwoHundredAndFiftySixExtendedEntriesKeepTheirOwn) {
  constexpr int FRAMES = 300;
  File f;
  f.U8(0xFF).I16(1).I16(FRAMES).I16(FRAMES);
  for (int frame = 0; frame < FRAMES; frame++) {
    // Blend 2 forces the side table; the rectangle at -200 needs the extended form too.
    f.I16(frame).I16(-2).I16(-200 + frame).I16(frame).U8(2).U8(0x80).U8(1).U8(2).U8(3);
    f.I16(4).I16(4);
  }
  const Seb seb(f.Done());
  for (int frame : {0, 255, 256, 299}) {
    EXPECT_EQ(seb.GetSprites(frame)[0].X(), -200 + frame) << frame;
    EXPECT_EQ(seb.GetSprites(frame)[0].Y(), frame) << frame;
    EXPECT_EQ(seb.GetBRect(frame).X, -200 + frame) << frame;
  }
}

TEST(SebFormat, DamagedFilesThrow) {
  File truncated;
  truncated.U8(0x00).U8(0x01).I16(2).I16(1).I16(0).I16(0);
  EXPECT_THROW(Seb(truncated.Done()), EOFException);
  File negative;
  negative.U8(0xFF).I16(-1).I16(1);
  EXPECT_ANY_THROW(Seb(negative.Done()));
  File manySprites;  // a count no file of this size can hold
  manySprites.U8(0xFF).I16(1).I16(1).I16(0x7FFF);
  EXPECT_THROW(Seb(manySprites.Done()), EOFException);
  File longChunk;
  longChunk.U8(0xFF).I16(0).I16(1).I32(0x7FFFFFF0).Text("RECT");
  EXPECT_THROW(Seb(longChunk.Done()), EOFException);
  File newer;
  newer.U8(0xFE).I16(0).I16(1);
  EXPECT_ANY_THROW(Seb(newer.Done()));
}

class SebDrawingTest : public test::MachineTest {
 protected:
  SebDrawingTest() {
    g_.Init(nullptr);
    g_.SetClip(0, 0, 480, 560);
  }
  int64_t Draws() {
    g_.FlushGLRender();
    return machine.countingGpu().GetCounts().draws;
  }
  pivra::morla::ui::Graphics g_;
};

TEST_F(SebDrawingTest, SetsWithoutFramesDrawNothing) {
  File empty;
  empty.U8(0xFF).I16(1).I16(0).I16(0);  // a layer, no frames
  Seb seb(empty.Done());
  File one;
  one.U8(0xFF).I16(1).I16(1).I16(1).I16(0).I16(-2).I16(0).I16(0).U8(0);
  one.U8(0xFF).U8(1).U8(2).U8(3).I16(0).I16(0);  // a filled rectangle of no size
  Seb disposed(one.Done());
  disposed.Dispose();
  Seb noSize(one.Done());
  const int64_t before = Draws();
  seb.Draw(g_, 10, 10, 5);
  seb.DrawAnchor(g_, 10, 10, 3, pivra::morla::ui::Graphics::ANCHOR_DEFAULT);
  disposed.Draw(g_, 10, 10, 2);
  disposed.DrawAnchor(g_, 10, 10, 1, pivra::morla::ui::Graphics::ANCHOR_DEFAULT);
  noSize.DrawRepeat(g_, 0, 0, 100, 100, 0);  // zero-size tiles lay nothing, and end
  EXPECT_EQ(Draws(), before);

  File visible;
  visible.U8(0xFF).I16(1).I16(1).I16(1).I16(0).I16(-2).I16(0).I16(0).U8(0);
  visible.U8(0xFF).U8(1).U8(2).U8(3).I16(8).I16(8);
  Seb(visible.Done()).Draw(g_, 10, 10, 0);
  EXPECT_GT(Draws(), before);  // which shows that the count can tell
}

}  // namespace
