// Which of the practice ring and a person standing by it covers the other: one in front of the ring
// shows whole over its apron, posts and ropes, one behind it is hidden by them, at every side, on
// the floor the ring's tiles keep round its mat and on the floor beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/match/RingObj.h"
#include "game/screens/GameForm.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::TenantData;
using quilmar::form::GameForm;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::Map;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using Vector3D = Character2::Vector3D;

class RingDepthLookTest : public test::TownPlayTest {
 protected:
  RingDepthLookTest() : TownPlayTest(Drawing::Real) {}

  platform::Bitmap Shot() {
    GameForm::Set_allDraw(2);
    for (int frame = 0; frame < 3; frame++) host.Step();
    TakeLoggedErrors();
    return Screen();
  }

  // How many pixels that `shown` differs from `bare` in are drawn otherwise in `both`, among the
  // pixels that `person` differs from `bare` in above row `below` (where his shadow, blended with
  // what it falls on, is left out).
  static int Covered(const platform::Bitmap& shown, const platform::Bitmap& bare,
                     const platform::Bitmap& both, const platform::Bitmap& person, int below) {
    int covered = 0;
    for (int y = 0; y < std::min(below, shown.height); y++) {
      for (int x = 0; x < shown.width; x++) {
        if (person.At(x, y) == bare.At(x, y)) continue;
        if (!(shown.At(x, y) == bare.At(x, y)) && !(both.At(x, y) == shown.At(x, y))) covered++;
      }
    }
    return covered;
  }

  // The lowest row in which `a` and `b` differ.
  static int LowestChange(const platform::Bitmap& a, const platform::Bitmap& b) {
    int lowest = -1;
    for (int y = 0; y < a.height; y++) {
      for (int x = 0; x < a.width; x++) {
        if (!(a.At(x, y) == b.At(x, y))) lowest = y;
      }
    }
    return lowest;
  }
};

TEST_F(RingDepthLookTest, APersonInFrontOfTheRingShowsWholeAndOneBehindItIsHidden) {
  StartGame();
  Settle();
  for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
    for (int i = 0; i < list->Size(); i++) (*list)[i]->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
  }
  hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
  hub->frmGame_->SetScale(100);
  const Ref<Tenant> ring =
      test::FirstTenant([](const auto& data) { return data.Is_data_practiceRing(); });
  ASSERT_TRUE(ring && ring->Get_ringObj()) << "a new town has no practice ring";
  const FixedArray<int, 2> ringAddress = ring->baseAddress_;
  const int ringDataId = ring->Get_tenantData()->id_;
  const auto corner = ring->Get_ringObj()->baseGPos_;
  ASSERT_GT(hub->charaList_.Size(), 0);
  const Ref<Character2> wrestler = hub->charaList_[0];

  // The ring's tiles run 300 units from its corner in x (down right on screen) and in z (up
  // right); its ropes lie some 20 to 35 units inside their edges.
  struct Spot {
    const char* where;
    float x, z;
    bool inFront;
    // On the ring's own tiles, where the ropes in front of him may cross him, though the apron
    // and the mat may not.
    bool onApron = false;
    float y = 0;  // on the mat, 16 up
  };
  const Spot spots[] = {
      {"lower right, on the ring's apron", 292, 150, true, true},
      {"lower right, beside the ring", 340, 150, true},
      {"lower left, on the ring's apron", 150, 10, true, true},
      {"lower left, beside the ring", 150, -40, true},
      {"left corner, below it", 15, -35, true},
      {"bottom corner", 330, -30, true},
      {"upper left, on the ring's floor", 6, 150, false},
      {"upper left, beside the ring", -40, 150, false},
      {"upper right, on the ring's floor", 150, 294, false},
      {"upper right, beside the ring", 150, 340, false},
      {"top corner", -30, 330, false},
      {"upper left, beside the far corner", -10, 220, false},
      {"upper right, beside the far corner", 80, 315, false},
      {"upper left, just behind the far corner", -10, 310, false},
      {"upper right, just behind the far corner", 20, 320, false},
      {"on the mat in the far corner", 38, 266, true, true, 16},
      {"on the mat by the far corner", 60, 250, true, true, 16},
  };
  Vector3D middle(corner.x_ + 150, 0, corner.z_ + 150);
  FixedArray<int, 2> screen{};
  Camera::ConvertGlobalToScreen(middle, screen);
  hub->frmGame_->Set_cameraPosition(screen[0], screen[1] + 10);

  const auto stand = [&](const Spot* spot) {
    if (!spot) {
      wrestler->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
      return;
    }
    wrestler->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
    wrestler->pos_.Set(corner.x_ + spot->x, spot->y, corner.z_ + spot->z);
    wrestler->address_ = {static_cast<int>((corner.x_ + spot->x) / 100),
                          static_cast<int>((corner.z_ + spot->z) / 100)};
    Character2::Update_chara_animeDrawInfoAll();
  };
  // With the ring, each spot with the person and without; then the same without the ring.
  std::vector<platform::Bitmap> withRing, alone;
  stand(nullptr);
  const platform::Bitmap ringOnly = Shot();
  for (const Spot& spot : spots) {
    stand(&spot);
    withRing.push_back(Shot());
    KeepShot(std::string("ring-") + std::to_string(&spot - spots));
  }
  TenantData::Destruct_tenant(ringAddress, false);
  stand(nullptr);
  const platform::Bitmap nothing = Shot();
  ASSERT_GT(LowestChange(ringOnly, nothing), 0) << "the ring was not taken away";
  for (const Spot& spot : spots) {
    stand(&spot);
    alone.push_back(Shot());
    KeepShot(std::string("alone-") + std::to_string(&spot - spots));
  }
  TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
  ASSERT_TRUE(TenantData::Build(ringAddress, ringDataId, 0, true, true));
  stand(nullptr);

  for (const Spot& spot : spots) {
    const size_t i = &spot - spots;
    // His shadow and feet are the lowest rows of his picture.
    const int feet = LowestChange(alone[i], nothing) - 8;
    ASSERT_GT(feet, 0) << spot.where << ": nobody drawn";
    if (spot.onApron) {
      int figure = 0;
      for (int y = 0; y < feet; y++) {
        for (int x = 0; x < nothing.width; x++) figure += !(alone[i].At(x, y) == nothing.At(x, y));
      }
      EXPECT_LT(Covered(alone[i], nothing, withRing[i], alone[i], feet), figure / 4)
          << spot.where << ": the apron and the mat cover the person in front of them";
    } else if (spot.inFront) {
      EXPECT_EQ(Covered(alone[i], nothing, withRing[i], alone[i], feet), 0)
          << spot.where << ": the ring covers the person in front of it";
    } else {
      EXPECT_EQ(Covered(ringOnly, nothing, withRing[i], alone[i], feet), 0)
          << spot.where << ": the person behind the ring stands over it";
    }
  }
}

}  // namespace
