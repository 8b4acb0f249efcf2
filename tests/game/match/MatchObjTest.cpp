/*
 * Checks the records a chair's Draw_insert leaves in AppData's z-sort queue. Chair() aims the
 * camera at a new chair and works out the expected position and depth with the same camera
 * functions, the test draws, and Queued() reads the records back and empties the queue. The camera
 * is static, so its aim holds until the next Chair() call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/match/MatchObj.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Mapchip.h"
#include "tests/game/match/RingFixture.h"

namespace {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using quilmar::game::Camera;
using quilmar::game::MatchObj;
using quilmar::main::AppData;
using Record = std::vector<int>;

class MatchObjTest : public test::RingTest {
 protected:
  MatchObjTest() {
    state.On_gameFlag(quilmar::game::UserData::GAMEFLAG_IS_MATCHFORM);
    quilmar::form::MatchForm::VIEW_W = 240;
    quilmar::form::MatchForm::VIEW_H = 280;
    hub.ClearZSortObjects();
  }
  ~MatchObjTest() override {
    state.Off_gameFlag(quilmar::game::UserData::GAMEFLAG_IS_MATCHFORM);
    hub.ClearZSortObjects();
  }

  // The queued records: sprite set, frame, x, y and depth each.
  std::vector<Record> Queued() {
    std::vector<Record> out;
    for (int i = 0; i < hub.gameObjectSize_[0]; i++) {
      const auto& r = hub.gameObjects_[0][i];
      EXPECT_EQ(r[AppData::GOBJP_TYPE], AppData::GOBJTYPE_IMAGEMATCHELSE_SEB);
      EXPECT_EQ(r[AppData::GOBJP_IMG], r[AppData::GOBJP_SEB]);
      out.push_back({r[AppData::GOBJP_SEB], r[AppData::GOBJP_FRAME], r[AppData::GOBJP_X],
                     r[AppData::GOBJP_Y], r[AppData::GOBJP_DEPTH]});
    }
    // Emptied on each read, so that the next comparison sees only what was drawn since.
    hub.ClearZSortObjects();
    return out;
  }
  // A chair facing `direct` in the middle of the view, and where the camera shows it.
  Ref<MatchObj> Chair(int direct) {
    // Each call overwrites `at`, `depthAt` and `depth`, so a chair must be drawn and compared
    // before the next one is made.
    auto chair = MakeRef<MatchObj>(MatchObj::OBJTYPE_CHAIR);
    chair->Set_direct(direct);
    // The camera looks at the chair from the middle of the view.
    Camera::Int2 screen{};
    Camera::ConvertGlobalToScreen(chair->pos_, screen);
    Camera::pos.Set(static_cast<float>(screen[0]), static_cast<float>(screen[1]), 0);
    Camera::SetDrawCenter(0, 0, 240, 280);
    Camera::ConvertGlobalToCamera(chair->pos_, at);
    Camera::ConvertGlobalToCamera_dynamicRender(chair->pos_, depthAt);
    // The expected depth of the dynamic pass: the y of the dynamic conversion, plus the entry for
    // layer 2, plus 1.
    depth = depthAt[1] + quilmar::game::Mapchip::DEPTH_LAYER_DATA[2] + 1;
    return chair;
  }

  Graphics g{Image::CreateImage(8, 8)};
  Camera::Int2 at{}, depthAt{};
  int depth = 0;
};

TEST_F(MatchObjTest, AChairInsertsOneOrTwoPartsOfItsVenuesPictures) {
  const Ref<MatchObj> side = Chair(2);
  ASSERT_TRUE(side->Is_objType_chair());
  side->Draw_insert(g, 1, 0);
  // Facing 2 gives one record, shifted 2 to the left; facing 0 below gives two at the same place,
  // the second 7 deeper.
  EXPECT_EQ(Queued(), (std::vector<Record>{{16, 2, at[0] - 2, at[1] + 7, depth}}));
  const Ref<MatchObj> front = Chair(0);
  front->Draw_insert(g, 2, 0);
  EXPECT_EQ(Queued(), (std::vector<Record>{{20, 0, at[0], at[1] + 7, depth},
                                           {21, 0, at[0], at[1] + 7, depth + 7}}));
  // The static pass sorts by the camera's y, and an unknown venue draws sprite set 0.
  const Ref<MatchObj> back = Chair(3);
  back->Draw_insert(g, 9, 1);
  EXPECT_EQ(Queued(), (std::vector<Record>{{0, 3, at[0], at[1] + 7, at[1]},
                                           {0, 3, at[0], at[1] + 7, at[1] + 7}}));
}

TEST_F(MatchObjTest, AChairOutsideTheViewIsLeftOutOfTheDynamicPassOnly) {
  const Ref<MatchObj> chair = Chair(1);
  // Moved only after Chair() has aimed the camera, which therefore still looks at the old place.
  chair->pos_.Set(100000, 0, -100000);
  chair->Draw_insert(g, 0, 0);
  EXPECT_TRUE(Queued().empty());
  chair->Draw_insert(g, 0, 1);
  EXPECT_EQ(Queued().size(), 1u);
}

}  // namespace
