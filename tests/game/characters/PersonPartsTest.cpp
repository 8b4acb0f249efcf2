#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharaSebData.h"
#include "game/town/GameUtil.h"
#include "platform/headless/CountingGpu.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using pivra::morla::ui::Image;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::Seb;
using quilmar::data::CharaSebData;
using quilmar::data::CharaSebSetWData;
using quilmar::data::CharaSebWData;
using quilmar::game::Character2;

// A sprite set of one frame: a w x h picture of texture 0, its top-left corner at (x, y) from the
// set's drawing point.
Ref<Seb> OneSprite(const Ref<ResourceManager>& pack, int x = 0, int y = 0, int w = 4, int h = 4) {
  std::vector<uint8_t> f{0xFF, 0, 1, 0, 1, 0, 1};
  const auto put = [&f](std::initializer_list<int> values) {
    for (const int v : values) {
      f.push_back(static_cast<uint8_t>(v >> 8));
      f.push_back(static_cast<uint8_t>(v));
    }
  };
  // frame, texture, x, y, blend, u, v, width, height, flags
  put({0, 0, x, y});
  f.push_back(0);
  put({0, 0, w, h});
  f.push_back(0);
  auto seb = MakeRef<Seb>(Bytes::CopyOf(f));
  seb->Resource = pack.get();
  return seb;
}

// A pack of `sets` one-sprite sets and one picture.
Ref<ResourceManager> Pack(int sets) {
  auto pack = MakeRef<ResourceManager>();
  pack->img = Array<Ref<Image>>{Image::CreateImage(4, 4)};
  pack->seb = Array<Ref<Seb>>(sets);
  for (int i = 0; i < sets; i++) pack->seb[i] = OneSprite(pack);
  return pack;
}

class PersonPartsTest : public test::TownTest {
 protected:
  PersonPartsTest() {
    quilmar::game::GameUtil::Setting();
    g_.Init(nullptr);
    g_.SetClip(0, 0, 240, 280);
    hub.resCharaBody_ = Pack(1);
    hub.resCharaHand_ = Pack(1);
    hub.resCharaHead_ = Pack(8);
    // Set 0 shows, in every facing, the body, the hand and the head, each with code 0, frame 0.
    auto row = MakeRef<CharaSebData>();
    for (int p = 0; p < CharaSebData::PARTS_SEBID_MAX; p++) {
      row->sebInfo_newVer_[p] = Array<Array<int>>{Array<int>{0, 0}};
      row->offset_[p] = Array<Array<int>>{Array<int>{2 * p, p}};
    }
    row->food_drawOrder_ = Array<int>{0, 1, 2, -1};
    hub.charaSebData_ = decltype(hub.charaSebData_){row};
    hub.charaSebSetData_[0]->sebDataId_ = Array<int>{0, 0, 0, 0};
  }
  int64_t Primitives() {
    g_.FlushGLRender();
    return machine.countingGpu().GetCounts().primitives;
  }
  int64_t Draw(int gameFlag, int imgBody) {
    const int64_t before = Primitives();
    Character2::Draw_chara_static_rotate(g_, 100, 100, 0, 1, 0, imgBody, 0, 0, 0, 0, 0, gameFlag, 0,
                                         0);
    return Primitives() - before;
  }
  pivra::morla::ui::Graphics g_;
};

TEST_F(PersonPartsTest, AFigureDrawsItsPartsAndAFaceOnlyFigureItsHead) {
  const int64_t whole = Draw(0, 0);
  ASSERT_GT(whole, 0);
  EXPECT_EQ(Draw(Character2::GAMEFLAG_FACE_ONLY, 0) * 3, whole);
  // An image outside the pack is logged as an error naming the part and skipped; the rest is
  // drawn.
  EXPECT_EQ(Draw(0, 5) * 3, whole * 2);
  ExpectError("parts BODY imgId = 5");
  // A picture missing from its pack is logged with the entry of the order that drew it.
  hub.resCharaBody_->img = Array<Ref<Image>>(1);
  EXPECT_EQ(Draw(0, 0) * 3, whole * 2);
  ExpectError("res.img[imgId] == null entry = 0 parts = BODY imgId = 0");
}

// Figures in pictures such as ours, whose origin (the pixel on the drawing point) is the pivot that
// a part turns about, drawn on real pixels: the body red, the head blue.
class TurnedFigureTest : public test::TownTest {
 protected:
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // edges; right and bottom just past the last
  };
  static constexpr int OX = 120;
  static constexpr int OY = 150;

  // Every part of a one-frame figure row from the first sprite of its set: the body (part 0) at
  // `body` from the drawing point, each other part at `other`.
  template <typename Row>
  static void PlaceParts(Row& row, int parts, std::pair<int, int> body, std::pair<int, int> other) {
    for (int p = 0; p < parts; p++) {
      const auto [x, y] = p == 0 ? body : other;
      row.sebInfo_newVer_[p] = Array<Array<int>>{Array<int>{0, 0}};
      row.offset_[p] = Array<Array<int>>{Array<int>{x, y}};
    }
  }

  TurnedFigureTest() : TownTest({.width = 240, .height = 280, .graphics = Drawing::Real}) {
    quilmar::game::GameUtil::Setting();
    g_.Init(nullptr);
    g_.SetClip(0, 0, 240, 280);
    // The town figure: a 30-pixel body and a 20-pixel head, each from its bottom middle.
    hub.resCharaBody_ = Solid(30, 30, RED, 1);
    hub.resCharaHand_ = Solid(30, 30, RED, 1);
    hub.resCharaHead_ = Solid(20, 20, BLUE, 8);
    auto row = MakeRef<CharaSebData>();
    PlaceParts(*row, CharaSebData::PARTS_SEBID_MAX, {3, 0}, {0, -24});
    row->food_drawOrder_ = Array<int>{0, 2};
    hub.charaSebData_ = decltype(hub.charaSebData_){row};
    hub.charaSebSetData_[0]->sebDataId_ = Array<int>{0, 0, 0, 0};
    // The wrestling figure: a 40-pixel upper body and a 30-pixel head.
    hub.resCharaW3Upper_ = Solid(40, 40, RED, 1);
    hub.resCharaW3FrontHand_ = Solid(40, 40, RED, 1);
    hub.resCharaW3BehindHand_ = Solid(40, 40, RED, 1);
    hub.resCharaW3Lower_ = Solid(40, 40, RED, 1);
    hub.resCharaWHead_ = Solid(30, 30, BLUE, 8);
    auto wrestling = MakeRef<CharaSebWData>();
    PlaceParts(*wrestling, CharaSebWData::PARTS_COLUMN_NUM, {-2, 0}, {3, -33});
    wrestling->drawOrder_ = Array<int>{0, CharaSebWData::PARTS_SEBID_HEAD};
    hub.charaSebWData_ = decltype(hub.charaSebWData_){wrestling};
    auto set = MakeRef<CharaSebSetWData>();
    set->sebDataId_ = Array<int>{0, 0, 0, 0};
    hub.charaSebSetWData_ = decltype(hub.charaSebSetWData_){set};
    TakeErrors();
  }

  static constexpr int RED = 0xFFE02020;
  static constexpr int BLUE = 0xFF2020E0;

  // A pack of `sets` sets of one w x h picture in one colour, its origin at its bottom middle.
  static Ref<ResourceManager> Solid(int w, int h, int argb, int sets) {
    auto pack = MakeRef<ResourceManager>();
    const Ref<Image> picture = Image::CreateImage(w, h);
    const Array<int> pixels(w * h);
    std::fill(pixels.begin(), pixels.end(), argb);
    picture->SetARGBPixels(0, 0, w, h, pixels);
    picture->Apply();
    pack->img = Array<Ref<Image>>{picture};
    pack->seb = Array<Ref<Seb>>(sets);
    for (int i = 0; i < sets; i++) pack->seb[i] = OneSprite(pack, -w / 2, -h, w, h);
    return pack;
  }

  // The red and the blue that a figure turned by `rotate` degrees covers, scaled by `scale` about
  // its point.
  std::pair<Box, Box> Draw(bool wrestling, int rotate, float scale = 1) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xFF000000);
    Character2::Draw_scaled(g_, scale, OX, OY, [&] {
      if (wrestling) {
        Character2::Draw_chara_static_rotate_wrestling(g_, OX, OY, 0, 1, 0, 0, 0, 0, 0, -1, 0, 0,
                                                       rotate, -1, 0);
      } else {
        Character2::Draw_chara_static_rotate(g_, OX, OY, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, rotate);
      }
    });
    g_.EndGLRender(true);
    const platform::Bitmap screen = Screen();
    std::optional<Box> red;
    std::optional<Box> blue;
    for (int y = 0; y < 280; y++) {
      for (int x = 0; x < 240; x++) {
        const auto c = screen.At(x, y);
        std::optional<Box>* box = c.r > 200 && c.b < 60   ? &red
                                  : c.b > 200 && c.r < 60 ? &blue
                                                          : nullptr;
        if (!box) continue;
        if (!*box) *box = Box{x, y, x + 1, y + 1};
        *box = Box{std::min((*box)->left, x), std::min((*box)->top, y),
                   std::max((*box)->right, x + 1), std::max((*box)->bottom, y + 1)};
      }
    }
    return {red.value_or(Box{}), blue.value_or(Box{})};
  }

  // The box turned by a quarter turn or two about (cx, cy), clockwise on the screen.
  static Box Turned(const Box& b, int rotate, int cx, int cy) {
    const int c = rotate == 180 ? -1 : 0;
    const int s = rotate == 90 ? 1 : rotate == -90 ? -1 : 0;
    const auto x = [&](int px, int py) { return cx + c * (px - cx) - s * (py - cy); };
    const auto y = [&](int px, int py) { return cy + s * (px - cx) + c * (py - cy); };
    return {std::min(x(b.left, b.top), x(b.right, b.bottom)),
            std::min(y(b.left, b.top), y(b.right, b.bottom)),
            std::max(x(b.left, b.top), x(b.right, b.bottom)),
            std::max(y(b.left, b.top), y(b.right, b.bottom))};
  }

  static bool Near(const Box& a, const Box& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
  }

  pivra::morla::ui::Graphics g_;
};

// A turned figure is its unturned self turned about one point, its parts together: the point
// 5 pixels above the figure's point in the town and 9 in the ring (the parts' fixed placing less
// the lift of the turn's arm).
TEST_F(TurnedFigureTest, ATurnedFigureIsItsUnturnedSelfTurnedAboutOnePoint) {
  for (const auto& [wrestling, centreY] : {std::pair{false, OY - 5}, std::pair{true, OY - 9}}) {
    const auto [body, head] = Draw(wrestling, 0);
    ASSERT_GT(body.right - body.left, 0);
    ASSERT_GT(head.right - head.left, 0);
    for (const int rotate : {90, -90, 180}) {
      SCOPED_TRACE(testing::Message() << (wrestling ? "wrestling" : "town") << " " << rotate);
      const auto [turnedBody, turnedHead] = Draw(wrestling, rotate);
      const Box wantBody = Turned(body, rotate, OX, centreY);
      const Box wantHead = Turned(head, rotate, OX, centreY);
      EXPECT_TRUE(Near(turnedBody, wantBody))
          << "body " << turnedBody.left << "," << turnedBody.top << " to " << turnedBody.right
          << "," << turnedBody.bottom << ", not " << wantBody.left << "," << wantBody.top;
      EXPECT_TRUE(Near(turnedHead, wantHead))
          << "head " << turnedHead.left << "," << turnedHead.top << " to " << turnedHead.right
          << "," << turnedHead.bottom << ", not " << wantHead.left << "," << wantHead.top;
    }
  }
}

// A figure scaled about its point is its whole self scaled, its head still on its shoulders; also
// when it is turned.
TEST_F(TurnedFigureTest, AScaledFigureKeepsItsPartsTogether) {
  const auto scaled = [](const Box& b, int factor) {
    return Box{OX + factor * (b.left - OX), OY + factor * (b.top - OY),
               OX + factor * (b.right - OX), OY + factor * (b.bottom - OY)};
  };
  for (const int rotate : {0, 90}) {
    SCOPED_TRACE(rotate);
    const auto [body, head] = Draw(true, rotate);
    const auto [bigBody, bigHead] = Draw(true, rotate, 2);
    EXPECT_TRUE(Near(bigBody, scaled(body, 2))) << "body " << bigBody.left << "," << bigBody.top
                                                << " to " << bigBody.right << "," << bigBody.bottom;
    EXPECT_TRUE(Near(bigHead, scaled(head, 2))) << "head " << bigHead.left << "," << bigHead.top
                                                << " to " << bigHead.right << "," << bigHead.bottom;
  }
}

}  // namespace
