#include <gtest/gtest.h>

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
using quilmar::game::Character2;

// A sprite set of one frame: a 4 x 4 picture of texture 0 at the set's origin.
Ref<Seb> OneSprite(const Ref<ResourceManager>& pack) {
  std::vector<uint8_t> f{0xFF, 0, 1, 0, 1, 0, 1};
  // frame, texture, x, y, blend, u, v, width, height, flags
  for (const int v : {0, 0, 0, 0}) {
    f.push_back(static_cast<uint8_t>(v >> 8));
    f.push_back(static_cast<uint8_t>(v));
  }
  f.push_back(0);
  for (const int v : {0, 0, 4, 4}) {
    f.push_back(static_cast<uint8_t>(v >> 8));
    f.push_back(static_cast<uint8_t>(v));
  }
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

}  // namespace
