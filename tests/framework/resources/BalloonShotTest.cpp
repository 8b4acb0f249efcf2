// Speech balloons on real pixels: the frame from nine slices and a tail, the text inside it, and
// the game's own way with a callback in place of the frame.
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Balloon.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/ImageCodec.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::Balloon;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::Seb;
using pivra::morla::util::StreamUtil;

Bytes Utf8(const std::string& text) {
  return Bytes::CopyOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Bytes Png(int width, int height, platform::Rgba colour) {
  return Bytes::CopyOf(platform::EncodePng(platform::Bitmap(width, height, colour)));
}

// A pack of two pictures, white and red, in the packaged archive format.
Bytes ArtArchive() {
  // The order of names in img.inf sets the texture numbers that BalloonArt uses: white is 0 and
  // red is 1.
  const std::pair<std::string, Bytes> entries[] = {{"img.inf", Utf8("white.png\nred.png")},
                                                   {"white.png", Png(8, 8, {255, 255, 255, 255})},
                                                   {"red.png", Png(6, 6, {255, 0, 0, 255})}};
  java::io::ByteArrayOutputStream block, os;
  std::vector<int> offsets;
  for (const auto& [name, data] : entries) {
    // Taken before the entry is written, so an offset counts from the start of the block and
    // points at the entry's length, not at its first data byte.
    offsets.push_back(block.Size());
    StreamUtil::Write(block, data, true);
  }
  // The 3 is the number of entries and, like the loop of zero bytes below, has to change with the
  // array.
  for (int value : {0, block.Size(), 3}) StreamUtil::WriteInt(os, value);
  for (const auto& entry : entries) StreamUtil::Write(os, Utf8(entry.first), true);
  for (int offset : offsets) StreamUtil::WriteInt(os, offset);
  // These sizes leave out the length written before each entry in the block.
  for (const auto& entry : entries) StreamUtil::WriteInt(os, entry.second.Length());
  for (int i = 0; i < 3; i++) StreamUtil::WriteByte(os, 0);
  StreamUtil::Write(os, block.ToByteArray());
  return os.ToByteArray();
}

// Ten frames of one picture each: 8 by 8 slices from the white one, a 6 by 6 tail the red one.
Ref<Seb> BalloonArt(ResourceManager& pack) {
  std::vector<uint8_t> f{0xFF, 0, 1, 0, 10, 0, 10};
  for (int frame = 0; frame < 10; frame++) {
    // Frames 0 to 8 are the slices; only the last one takes texture 1 and the smaller size.
    const bool tail = frame == 9;
    // frame, texture, x, y, blend, u, v, width, height, flags
    const uint8_t values[] = {0,
                              static_cast<uint8_t>(frame),
                              0,
                              static_cast<uint8_t>(tail),
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              0,
                              static_cast<uint8_t>(tail ? 6 : 8),
                              0,
                              static_cast<uint8_t>(tail ? 6 : 8),
                              0};
    // Blend and flags take one byte each and the other eight fields two, high byte first, so a
    // frame adds 18 bytes.
    f.insert(f.end(), std::begin(values), std::end(values));
  }
  auto seb = MakeRef<Seb>(Bytes::CopyOf(f));
  // The art refers to the caller's pack, so the pack has to outlive it; the test declares its pack
  // before the balloon for that.
  seb->Resource = &pack;
  return seb;
}

class BalloonShotTest : public test::GlTest {
 protected:
  // Leaves the render open for the test to draw in. The black ground matches none of the three
  // colour checks, so it never adds to a count.
  BalloonShotTest() {
    g_.Init(nullptr);
    g_.SetClip(0, 0, 240, 280);
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff000000);
  }
  // Ends the render and then takes the picture that Count reads, so it comes after the last draw
  // and before the first count.
  void Show() {
    g_.EndGLRender(true);
    screen_ = Screen();
  }
  // Nothing clips the rectangle here: it has to lie within the screen. The lowest one used, from y
  // 104 with height 176, ends just at 280.
  int Count(int x, int y, int w, int h, bool (*wanted)(const platform::Rgba&)) const {
    int count = 0;
    for (int py = y; py < y + h; py++) {
      for (int px = x; px < x + w; px++) count += wanted(screen_.At(px, py));
    }
    return count;
  }

  Graphics g_;
  platform::Bitmap screen_;
};

// The limits leave room for blended edges, yet no pixel passes two checks: a half blend of white
// and blue, as 128, 128, 255, is neither.
bool White(const platform::Rgba& c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool Blue(const platform::Rgba& c) { return c.b > 150 && c.r < 120; }
bool Red(const platform::Rgba& c) { return c.r > 200 && c.g < 60 && c.b < 60; }

TEST_F(BalloonShotTest, AFrameAroundTheTextAndATailAtThePoint) {
  ResourceManager pack;
  pack.Load(ArtArchive());
  Balloon balloon("Hello, ring!", Balloon::COLOR_BLUE);
  balloon.SetSeb(BalloonArt(pack));
  balloon.SetShadow(false, 0);
  balloon.Draw(g_, 120, 100);
  Show();
  KeepShot("balloon_frame");
  // Everything lies above the point, the tail just at it.
  EXPECT_EQ(Count(0, 104, 240, 176, White), 0);
  EXPECT_GT(Count(60, 60, 120, 40, White), 50);
  // The art is only white and red, so blue pixels can come only from the text.
  EXPECT_GT(Count(60, 60, 120, 40, Blue), 10);
  EXPECT_GT(Count(110, 90, 20, 12, Red), 4);
}

TEST_F(BalloonShotTest, TheGameDrawsItsOwnBubbleInTheSpaces) {
  Balloon balloon("Hi", Balloon::COLOR_BLACK);
  balloon.SetSeb(nullptr);
  balloon.SetFontSize(10);
  int calls = 0;
  // The box is centred between the left edge of one space and the right edge of the other. It
  // covers 40 by 20, or 800 pixels, so the 200 asked for below leaves plenty for the text and for
  // a shift in place.
  balloon.SetSpace(0, 0, 0, 0, [&](Graphics& g, float, const auto& left, const auto& right) {
    calls++;
    const float cx = (left.left + right.right) / 2, cy = (left.top + right.bottom) / 2;
    g.FillRect(cx - 20, cy - 10, 40, 20, 0xffffffff);
  });
  balloon.Draw(g_, 120, 150);
  Show();
  KeepShot("balloon_callback");
  EXPECT_EQ(calls, 1);
  EXPECT_GT(Count(80, 110, 80, 50, White), 200);
}

}  // namespace
