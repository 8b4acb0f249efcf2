// Which of the practice ring and a person standing by it covers the other: one in front of the ring
// shows whole over its apron, posts and ropes, one behind it is hidden by them, at every side, on
// the floor the ring's tiles keep round its mat and on the floor beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/RingObj.h"
#include "game/screens/GameForm.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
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

  // A new town's practice ring: where it stands, what it is and its corner in the town.
  struct Ring {
    FixedArray<int, 2> address{};
    int dataId = 0;
    Vector3D corner;
  };

  // The town's practice ring, or none when the town has none.
  static std::optional<Ring> PracticeRing() {
    const Ref<Tenant> ring =
        test::FirstTenant([](const auto& data) { return data.Is_data_practiceRing(); });
    if (!ring || !ring->Get_ringObj()) return std::nullopt;
    return Ring{ring->baseAddress_, ring->Get_tenantData()->id_, ring->Get_ringObj()->baseGPos_};
  }

  // Builds the ring again where it stood before it was taken away; the ring, or none.
  static Ref<Tenant> PutBack(const Ring& ring) {
    TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
    return TenantData::Build(ring.address, ring.dataId, 0, true, true);
  }

  // Keeps every wrestler and guest of the town out of the pictures.
  void HideEveryone() {
    for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
      for (int i = 0; i < list->Size(); i++) (*list)[i]->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
    }
  }

  // Puts the middle of the ring whose corner is `corner` in the middle of the view.
  void LookAtRing(const Vector3D& corner) {
    FixedArray<int, 2> screen{};
    Camera::ConvertGlobalToScreen(Vector3D(corner.x_ + 150, 0, corner.z_ + 150), screen);
    hub->frmGame_->Set_cameraPosition(screen[0], screen[1] + 10);
  }

  // A new game's town, with nobody in it shown, taken at the middle zoom with its practice ring in
  // the middle of the view; the ring, or none when the town has none.
  std::optional<Ring> StartFacingTheRing() {
    StartGame();
    Settle();
    HideEveryone();
    hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
    hub->frmGame_->SetScale(100);
    const std::optional<Ring> ring = PracticeRing();
    if (ring) LookAtRing(ring->corner);
    return ring;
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
  const auto ring = StartFacingTheRing();
  ASSERT_TRUE(ring) << "a new town has no practice ring";
  const Vector3D corner = ring->corner;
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
  TenantData::Destruct_tenant(ring->address, false);
  stand(nullptr);
  const platform::Bitmap nothing = Shot();
  ASSERT_GT(LowestChange(ringOnly, nothing), 0) << "the ring was not taken away";
  for (const Spot& spot : spots) {
    stand(&spot);
    alone.push_back(Shot());
    KeepShot(std::string("alone-") + std::to_string(&spot - spots));
  }
  ASSERT_TRUE(PutBack(*ring));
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

// Where a front rope meets a post, the post's cap sorts no lower than the rope's end: a person in
// that corner is then behind both or in front of both, never over the cap with the rope over him.
// The ring's pieces are read as the town queues them for drawing.
TEST_F(RingDepthLookTest, ACornerPostsCapIsDrawnOverTheEndsOfTheFrontRopesTiedToIt) {
  StartGame();
  Settle();
  hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
  const auto ring = PracticeRing();
  ASSERT_TRUE(ring) << "a new town has no practice ring";
  // At each zoom, from the farthest to the nearest.
  for (const int scale : {GameForm::SCALE_MIN1, 100, GameForm::SCALE_MAX}) {
    hub->frmGame_->SetScale(scale);
    LookAtRing(ring->corner);
    Shot();
    // The ring's pieces: sprite set, frame, place and depth.
    struct Piece {
      int seb, frame, x, y, depth;
    };
    std::vector<Piece> drawn;
    const auto& records = hub->gameObjects_[0];
    for (int i = 0; i < hub->gameObjectSize_[0]; i++) {
      const auto& r = records[i];
      if (r[AppData::GOBJP_TYPE] != AppData::GOBJTYPE_IMAGEMATCHELSE_SEB) continue;
      drawn.push_back({r[AppData::GOBJP_SEB], r[AppData::GOBJP_FRAME], r[AppData::GOBJP_X],
                       r[AppData::GOBJP_Y], r[AppData::GOBJP_DEPTH]});
    }
    // A piece of a sprite set and frame, and the rope piece of a frame nearest to a piece.
    const auto at = [&](int seb, int frame) {
      for (size_t i = 0; i < drawn.size(); i++) {
        if (drawn[i].seb == seb && drawn[i].frame == frame) return static_cast<int>(i);
      }
      return -1;
    };
    const auto nearestRope = [&](int post, int frame) {
      int best = -1;
      int bestDistance = 0;
      for (size_t i = 0; i < drawn.size(); i++) {
        if (drawn[i].seb != 13 || drawn[i].frame != frame) continue;
        const int d = std::abs(drawn[i].x - drawn[post].x) + std::abs(drawn[i].y - drawn[post].y);
        if (best == -1 || d < bestDistance) {
          best = static_cast<int>(i);
          bestDistance = d;
        }
      }
      return best;
    };
    // The practice ring's caps (sprite sets 10 to 12, frame 1) and the rope frames that end at
    // them: the front ropes are the second and the third, frames 4 to 7 and 0 to 3.
    struct Tie {
      const char* where;
      int seb, frame, ropeFrame;
    };
    const Tie ties[] = {
        {"left corner, the front left rope's first piece", 10, 1, 0},
        {"near corner, the front left rope's last piece", 12, 1, 3},
        {"near corner, the front right rope's first piece", 12, 1, 4},
    };
    for (const Tie& tie : ties) {
      const int cap = at(tie.seb, tie.frame);
      SCOPED_TRACE("zoom " + std::to_string(scale));
      ASSERT_GE(cap, 0) << tie.where << ": the cap was not drawn";
      const int rope = nearestRope(cap, tie.ropeFrame);
      ASSERT_GE(rope, 0) << tie.where << ": the rope was not drawn";
      EXPECT_GE(drawn[cap].depth, drawn[rope].depth)
          << tie.where << ": the rope sorts in front of its post's cap";
    }
  }
}

// The ring's mat stands raised over the front of the cells along its two far sides, and its far
// ropes and post stand on them: a restroom built there stands behind the posts, the ropes and the
// mat's edge.
TEST_F(RingDepthLookTest, AFacilityBehindTheRingStandsBehindItsMatRopesAndPosts) {
  const auto ring = StartFacingTheRing();
  ASSERT_TRUE(ring) << "a new town has no practice ring";
  const Vector3D corner = ring->corner;
  // The ring's cells: three columns from its corner's and three rows; its far sides are the
  // column before them and the row after them.
  const int x0 = static_cast<int>(corner.x_ / 100), y0 = static_cast<int>(corner.z_ / 100);
  const int restroom = TenantData::data_toilet->id_;
  const auto removeRing = [&] { TenantData::Destruct_tenant(ring->address, false); };
  const auto putRing = [&] { ASSERT_TRUE(PutBack(*ring)); };
  // At the middle zoom, a nearer one that keeps both side corners in the view, and the farthest:
  // the mat keeps its edge as drawn at each.
  for (const int scale : {100, 150, GameForm::SCALE_MIN1}) {
    SCOPED_TRACE("zoom " + std::to_string(scale));
    hub->frmGame_->SetScale(scale);
    LookAtRing(corner);
    const platform::Bitmap ringOnly = Shot();
    removeRing();
    const platform::Bitmap nothing = Shot();
    putRing();
    // The cells along the far sides, from the left corner's to the right corner's. The mat's
    // corners beside the side corners sort low, under the wrestlers on the apron in front of them,
    // and still the mat stands whole over the restroom's foot, there as round the far corner.
    const FixedArray<int, 2> cells[] = {{x0 - 1, y0},     {x0 - 1, y0 + 1}, {x0 - 1, y0 + 2},
                                        {x0 - 1, y0 + 3}, {x0, y0 + 3},     {x0 + 1, y0 + 3},
                                        {x0 + 2, y0 + 3}};
    for (const FixedArray<int, 2>& at : cells) {
      const std::string where = std::to_string(at[0] - x0) + "," + std::to_string(at[1] - y0);
      ASSERT_TRUE(GameForm::Ch_buildAll(at[0], at[1], TenantData::TBMODE_B_TENANT,
                                        TenantData::data_toilet.get(), false))
          << where << ": the cell does not take a restroom";
      TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
      ASSERT_TRUE(TenantData::Build(at, restroom, 0, true, true)) << where;
      const platform::Bitmap both = Shot();
      // Every post and rope piece standing over the restroom's cell, as the town queued them, sorts
      // in front of the restroom's picture.
      const Ptr<quilmar::game::Mapchip> cell = hub->mapchip_[at[1]][at[0]];
      ASSERT_TRUE(cell->tenant_) << where;
      const int restroomDepth = Map::Get_underFacilityDepth(*cell->tenant_) + 1;
      FixedArray<int, 2> left{};
      Camera::ConvertScreenToCamera(Map::MAPCHIP_SPOS[at[1]][at[0]], left);
      int pieces = 0;
      for (int i = 0; i < hub->gameObjectSize_[0]; i++) {
        const auto& r = hub->gameObjects_[0][i];
        if (r[AppData::GOBJP_TYPE] != AppData::GOBJTYPE_IMAGEMATCHELSE_SEB) continue;
        // A rope piece reaches 16 pixels right of its point, a post some 8 each way.
        if (r[AppData::GOBJP_X] <= left[0] - 16 || r[AppData::GOBJP_X] > left[0] + 60) continue;
        pieces++;
        EXPECT_GT(r[AppData::GOBJP_DEPTH], restroomDepth)
            << where << ": the piece of sprite set " << r[AppData::GOBJP_SEB] << ", frame "
            << r[AppData::GOBJP_FRAME] << " at x " << r[AppData::GOBJP_X];
      }
      EXPECT_GT(pieces, 0) << where << ": no post or rope stands over the cell";
      KeepShot("restroom-behind-ring-" + std::to_string(scale) + "-" + where);
      removeRing();
      const platform::Bitmap alone = Shot();
      putRing();
      TenantData::Destruct_tenant(at, false);
      // Where both the ring and the restroom draw, the ring shows.
      int shared = 0, over = 0;
      for (int y = 0; y < both.height; y++) {
        for (int x = 0; x < both.width; x++) {
          if (ringOnly.At(x, y) == nothing.At(x, y) || alone.At(x, y) == nothing.At(x, y)) continue;
          shared++;
          over += !(both.At(x, y) == ringOnly.At(x, y));
        }
      }
      EXPECT_GT(shared, 0) << where << ": the ring and the restroom do not meet on the screen";
      EXPECT_EQ(over, 0) << where << ": of the " << shared << " pixels where both draw";
    }
  }
}

// A click on the mat's far edge, where it stands raised over the front of a facility behind the
// ring's far corner, picks the ring; higher, beyond the edge, the facility. The marker of the
// picked facility, which shows through its picture, stays behind the ring in front of it.
TEST_F(RingDepthLookTest, TheMatsFarEdgeIsTheRingsToPickAndToDrawOverAPickedFacilityBehindIt) {
  StartGame();
  Settle();
  HideEveryone();
  hub->frmGame_->SetScale(100);
  const auto first = PracticeRing();
  ASSERT_TRUE(first) << "a new town has no practice ring";
  const Vector3D corner = first->corner;
  const FixedArray<int, 2> ringAddress = first->address;
  const int x0 = static_cast<int>(corner.x_ / 100), y0 = static_cast<int>(corner.z_ / 100);
  const Camera& camera = *Camera::GetInstance();
  // Behind the far corner, on both sides of it.
  for (const FixedArray<int, 2> at : {FixedArray<int, 2>{x0, y0 + 3}, {x0 - 1, y0 + 2}}) {
    const Ref<Tenant> ring = hub->mapchip_[ringAddress[1]][ringAddress[0]]->tenant_;
    ASSERT_TRUE(ring);
    const std::string where = std::to_string(at[0] - x0) + "," + std::to_string(at[1] - y0);
    TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
    ASSERT_TRUE(TenantData::Build(at, TenantData::data_toilet->id_, 0, true, true)) << where;
    const Ref<Tenant> restroom = hub->mapchip_[at[1]][at[0]]->tenant_;
    ASSERT_TRUE(restroom) << where;
    hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
    host.Step();
    // The middle of the restroom's cell on the screen, whose lower half the mat's far edge covers.
    FixedArray<int, 2> middle{};
    Camera::ConvertGlobalToScreen(Vector3D(at[0] * 100.0f + 50, 0, at[1] * 100.0f + 50), middle);
    const auto pick = [&](int rise) {
      Camera::GetInstance()->cursorChara_ = nullptr;
      Camera::GetInstance()->cursorCnt_ = 0;
      Camera::GetInstance()->Collision(middle[0], middle[1] + rise);
      return camera.cursorTenant_;
    };
    EXPECT_EQ(pick(-4).get(), ring.get()) << where << ": on the mat's raised edge";
    EXPECT_EQ(pick(6).get(), restroom.get()) << where << ": on the restroom's floor";
    EXPECT_EQ(pick(-30).get(), ring.get()) << where << ": on the mat";

    // The restroom picked and not, with the ring and without.
    hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
    LookAtRing(corner);
    const auto shot = [&](bool picked) {
      Camera& c = *Camera::GetInstance();
      c.cursorTenant_ = picked ? restroom : Ref<Tenant>();
      c.cursorChara_ = nullptr;
      c.cursorCnt_ = 0;
      c.flg_disp = true;
      Camera::camera_address = at;
      return Shot();
    };
    const platform::Bitmap marked = shot(true);
    KeepShot("picked-restroom-behind-ring-" + where);
    const platform::Bitmap plain = shot(false);
    TenantData::Destruct_tenant(ringAddress, false);
    const platform::Bitmap alone = shot(true);
    const platform::Bitmap bare = shot(false);
    ASSERT_TRUE(PutBack(*first));
    TenantData::Destruct_tenant(at, false);
    // Where the ring stands over the restroom's marker, the marker does not show.
    int markerPixels = 0, shown = 0;
    for (int y = 0; y < marked.height; y++) {
      for (int x = 0; x < marked.width; x++) {
        if (alone.At(x, y) == bare.At(x, y)) continue;
        markerPixels++;
        shown += !(marked.At(x, y) == plain.At(x, y)) && !(plain.At(x, y) == bare.At(x, y));
      }
    }
    ASSERT_GT(markerPixels, 0) << where << ": no marker was drawn";
    EXPECT_EQ(shown, 0) << where << ": of the marker's " << markerPixels << " pixels";
  }
}

}  // namespace
