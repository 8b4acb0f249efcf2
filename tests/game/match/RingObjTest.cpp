/*
 * Checks a ring's geometry, rope movement, stored record, node graph and draw queue against
 * numbers worked out by hand. Most tests get a match ring from MatchRingAt, which needs no map, or
 * a practice ring from Create_ringObj, and then read the ring's public arrays directly. World
 * units are 100 per tile, and x and z span the floor while y is height. The tests share the hub's
 * tables with their base fixture, and the last two also move the static camera and view sizes,
 * which they save first and put back at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/match/BattleThread.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::m3d4::util3d::Vector3D;
using pivra::morla::util::StreamUtil;
using quilmar::data::ActionData;
using quilmar::data::MapchipMatchData;
using quilmar::form::GameForm;
using quilmar::game::BattleThread;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::Mapchip;
using quilmar::game::RingObj;
using quilmar::game::SynchroAction;

// Wide enough for float rounding and for expected values written to two decimals, such as 346.66.
constexpr float NEAR = 0.01f;

void ExpectNear(const Vector3D& actual, float x, float y, float z) {
  EXPECT_NEAR(actual.GetX(), x, NEAR);
  EXPECT_NEAR(actual.GetY(), y, NEAR);
  EXPECT_NEAR(actual.GetZ(), z, NEAR);
}

class RingObjTest : public test::RowsTest {
 protected:
  // Serializes into memory, so that two rings can be compared byte for byte and a single byte of a
  // record can be altered.
  static Bytes Record(const RingObj& ring) {
    ByteArrayOutputStream out;
    ring.Serialize(out);
    return out.ToByteArray();
  }
  // Makes a match ring on a chosen base tile without scanning a venue map. The flag and both
  // address parameters must be set before Set_ringObjData, which lays out the ring's positions
  // from them.
  static Ref<RingObj> MatchRingAt(int c, int r) {
    auto ring = MakeRef<RingObj>();
    ring->On_gameFlag(RingObj::GAMEFLAG_IS_MATCHRING);
    ring->paramI_[RingObj::PARAMI_RING_BASEADDRESS_X] = c;
    ring->paramI_[RingObj::PARAMI_RING_BASEADDRESS_Y] = r;
    ring->Set_ringObjData();
    return ring;
  }
};

TEST_F(RingObjTest, AMatchRingStandsOnItsBaseTile) {
  const auto ring = MatchRingAt(3, 5);
  // The centre lies 200 units past the base tile on both axes: 3 * 100 + 200 = 500 and 5 * 100 +
  // 200 = 700.
  ExpectNear(ring->Get_centerPos(), 500, 0, 700);
  // The left and right corners lie 153.34 either side of the centre on both axes: 500 - 153.34 =
  // 346.66 and 700 + 153.34 = 853.34. Their height of 16 is the ring floor, while the centre is
  // given at height 0.
  ExpectNear(ring->cornerPos_[RingObj::RINGCORNER_ID_LEFT], 346.66f, 16, 546.66f);
  ExpectNear(ring->cornerPos_[RingObj::RINGCORNER_ID_RIGHT], 653.34f, 16, 853.34f);
  ExpectNear(ring->Get_changeCharaPos(4), 610, 16, 840);
  ExpectNear(ring->Get_changeCharaPos(1), 500 - 185 + 45, 16, 700 - 110);
  // Equally near corners 0 and 1: the first wins.
  const Vector3D between = (ring->cornerPos_[0] + ring->cornerPos_[1]) / 2;
  EXPECT_EQ(ring->Get_nearCornerId(between), 0);
  EXPECT_EQ(ring->Get_nearCornerId(ring->cornerPos_[4]), 4);
  ASSERT_EQ(ring->nodeAry_.Size(), RingObj::NODE_MAX);
  // The entrance is outside the ring at ground height, 600 units past the centre on both axes.
  ExpectNear(ring->nodeAry_[RingObj::NODE_TEAM2_ENTRANCE]->pos_, 1100, 0, 1300);
  EXPECT_EQ(ring->nodeAry_[RingObj::NODE_RING_UP_RIGHTUP]->passList_.Size(), 4);
  // The position within passList_ is checked as well as the link itself, so reordering a node's
  // neighbours breaks this line.
  EXPECT_EQ(ring->nodeAry_[RingObj::NODE_TEAM1_ROUTE1]->passList_[1],
            ring->nodeAry_[RingObj::NODE_TEAM1_ENTRANCE]);
}

TEST_F(RingObjTest, APracticeRingIsTheMatchShapePulledWholeToThreeQuarters) {
  const auto practice = RingObj::Create_ringObj(false, {7, 4});
  EXPECT_TRUE(practice->Is_practiceRing());
  // A practice ring's base tile is two columns left of the tile asked for, in the same row. Column
  // 7 gives 5, which starts at x = 500, and three quarters of the usual 200 puts the centre at
  // 650.
  EXPECT_EQ(practice->Get_ring_baseAddress(), (RingObj::Int2{5, 4}));
  ExpectNear(practice->Get_centerPos(), 650, 0, 550);
  // Every corner point, the fronts of the down corners included, is the match ring's point
  // pulled once toward the base corner.
  const auto match = MatchRingAt(5, 4);
  const Vector3D base(500, 0, 400);
  // Only x and z shrink toward the base corner; height stays. The left corner of the match ring on
  // this tile has x = 546.66, which becomes 500 + 46.66 * 0.75, about 535.
  const auto pulled = [&](const Vector3D& p) {
    return Vector3D(base.GetX() + (p.GetX() - base.GetX()) * 0.75f, p.GetY(),
                    base.GetZ() + (p.GetZ() - base.GetZ()) * 0.75f);
  };
  for (int c = 0; c < RingObj::RINGCORNER_ID_MAX; c++) {
    SCOPED_TRACE(c);
    const Vector3D front = pulled(match->cornerPos_front_[c]);
    ExpectNear(practice->cornerPos_front_[c], front.GetX(), front.GetY(), front.GetZ());
    const Vector3D floor = pulled(match->cornerPos_[c]);
    ExpectNear(practice->cornerPos_[c], floor.GetX(), floor.GetY(), floor.GetZ());
  }
  // A whip into the down corner ends at the corner, not short of it.
  const Vector3D& down = practice->Get_cornerDirectPos(2);
  EXPECT_NEAR(down.GetX(),
              (practice->cornerPos_front_[3].GetX() + practice->cornerPos_front_[4].GetX()) / 2,
              NEAR);
  // The right corner's x is about 765 here, so the whip has to end beyond about 745. Scaling the
  // point a second time would pull it well short of that.
  EXPECT_GT(down.GetX(), practice->cornerPos_[RingObj::RINGCORNER_ID_RIGHT].GetX() - 20);
}

TEST_F(RingObjTest, ABouncedRopeShowsBothBentPicturesThenStraightensAgain) {
  hub.actionData_[4]->common_animeTime_ = {8, 12};
  hub.actionData_[4]->common_animeTimeWait_ = {0, 0};
  hub.actionData_[4]->paramI_[ActionData::PARAMI_ANIMENUM] = 2;
  for (const bool isMatch : {true, false}) {
    // Both rings end up on base tile (0, 0), as the practice ring moves two columns left from
    // column 2.
    const auto ring = isMatch ? MatchRingAt(0, 0) : RingObj::Create_ringObj(false, {2, 0});
    // The straight picture's number differs by ring kind, and the two bent pictures follow it
    // directly, so each check below is an offset from this value.
    const int still = isMatch ? 4 : 13;
    ring->Set_ropeBound(1);
    ring->Set_ropeBound(2);
    EXPECT_EQ(ring->paramI_[RingObj::PARAMI_ROPE_BOUNDCNT1], 30);
    std::vector<int> rope1;
    std::vector<int> rope2;
    // Pictures are read before the update, so an index equals the updates already made and the
    // counter there is 30 minus the index. Frame 31 makes sure that the rope stays straight once
    // the counter has run out.
    for (int frame = 0; frame <= 31; frame++) {
      rope1.push_back(ring->Get_drawRopeSeb(1));
      rope2.push_back(ring->Get_drawRopeSeb(2));
      ring->Update_rope();
    }
    // Rope 0 was never bounced, so it must stay straight while its neighbours move.
    EXPECT_EQ(ring->Get_drawRopeSeb(0), still);
    EXPECT_EQ(rope1[0], still + 2);
    EXPECT_EQ(rope1[20], still + 2);  // counter 10
    EXPECT_EQ(rope1[21], still + 1);  // counter 9
    EXPECT_EQ(rope1[29], still + 1);  // counter 1
    EXPECT_EQ(rope1[30], still);
    EXPECT_EQ(rope1[31], still);
    // Rope 2 shows the same two bent pictures in the opposite order to rope 1: the first one at
    // the start, and the second by counter 5.
    EXPECT_EQ(rope2[0], still + 1);
    EXPECT_EQ(rope2[25], still + 2);
  }
}

TEST_F(RingObjTest, RopesToRunToLeaveOutTheNearOneAndTheFarthestWinsTies) {
  const auto ring = MatchRingAt(0, 0);
  const Vector<int>& fromCentre = ring->Get_ropeBoundAbleList(ring->Get_centerPos(), -1);
  EXPECT_EQ(fromCentre.Size(), 4);
  // Ten units inside the middle of rope 1, on the ring's centre line, so rope 1 is too near to run
  // to and rope 3 lies opposite.
  const Vector3D byRope1(ring->ropeCenterPos_[1].GetX() - 10, 16, ring->Get_centerPos().GetZ());
  const Vector<int>& nearRope1 = ring->Get_ropeBoundAbleList(byRope1, -1);
  EXPECT_EQ(nearRope1.IndexOf(1), -1);
  EXPECT_NE(nearRope1.IndexOf(3), -1);

  // Filled in by Get_ropeBoundAbleList2 as a second result, next to the one rope it picks.
  int change = 0;
  const Vector<int>& far = ring->Get_ropeBoundAbleList2(byRope1, change);
  ASSERT_EQ(far.Size(), 1);
  EXPECT_EQ(far[0], 3);
  EXPECT_EQ(change, 2);
  // From a point equally far from every rope centre the lowest rope wins.
  ring->ropeCenterPos_ = {Vector3D(10, 0, 0), Vector3D(0, 0, 10), Vector3D(-10, 0, 0),
                          Vector3D(0, 0, -10)};
  EXPECT_EQ(ring->Get_ropeBoundAbleList2(Vector3D(), change)[0], 0);
  EXPECT_EQ(change, 1);

  Vector3D outside(-500, 16, 9999);
  // Each axis is limited separately, with the limits drawn in by the margin of 30. Both x and z
  // are out of range here, one too low and the other too high, and the height must come through
  // unchanged.
  ring->Proc_updateInRingPos(outside, 30);
  ExpectNear(outside, ring->cornerPos_[5].GetX() + 30, 16, ring->cornerPos_[2].GetZ() - 30);
}

TEST_F(RingObjTest, AVenueRingTakesTheLastBaseTileAndSkipsEmptyTiles) {
  hub.mapchipMatchData_ = decltype(hub.mapchipMatchData_)(2);
  hub.mapchipMatchData_[0] = MakeRef<MapchipMatchData>();
  hub.mapchipMatchData_[1] = MakeRef<MapchipMatchData>();
  // Ground data row 1 marks a ring's base tile, while row 0 is plain floor.
  hub.mapchipMatchData_[1]->spProcType_ = MapchipMatchData::SPPROCTYPE_RING_LEFTBTM;
  hub.mapchipMatch_ = decltype(hub.mapchipMatch_)(3);
  for (int y = 0; y < 3; y++) {
    hub.mapchipMatch_[y] = Array<Ref<Mapchip>>(4);
    for (int x = 0; x < 4; x++) {
      auto tile = MakeRef<Mapchip>(x, y);
      tile->mapchipDataId_.Fill(-1);
      tile->mapchipDataId_[Mapchip::DATALAYER_GROUND] = 0;
      // The map is indexed by row and then column, whereas a tile is constructed with x first.
      hub.mapchipMatch_[y][x] = tile;
    }
  }
  hub.mapchipMatch_[0][1]->mapchipDataId_[Mapchip::DATALAYER_GROUND] = 1;
  hub.mapchipMatch_[1][2]->mapchipDataId_[Mapchip::DATALAYER_GROUND] = 1;
  // An empty tile holds -1 in every layer, which must not be used as an index into the tile data.
  // It comes after both base tiles in the map, so the search has to get past it.
  hub.mapchipMatch_[2][3]->mapchipDataId_.Fill(-1);
  const auto ring = RingObj::Create_ringObj(true, {0, 0});
  EXPECT_TRUE(ring->Is_matchRing());
  // Base tiles stand at (1, 0) and (2, 1), and the later one wins. The address {0, 0} passed in
  // has no effect on a venue ring.
  EXPECT_EQ(ring->Get_ring_baseAddress(), (RingObj::Int2{2, 1}));
  ExpectNear(ring->Get_centerPos(), 400, 0, 300);
}

TEST_F(RingObjTest, APracticeRingReadsBackEqualAndADamagedRecordFails) {
  const auto ring = RingObj::Create_ringObj(false, {6, 3});
  ring->paramI_[RingObj::PARAMI_ROPE_BOUNDCNT2] = 7;
  // A negative depth checks that the sign survives the round trip.
  ring->ropeDepth_[3][2] = -412;
  const Bytes bytes = Record(*ring);
  auto loaded = MakeRef<RingObj>();
  ByteArrayInputStream in(bytes);
  loaded->Deserialize(in);
  EXPECT_EQ(in.Available(), 0);
  EXPECT_EQ(loaded->paramI_.Length(), RingObj::PARAMI_MAX);
  EXPECT_EQ(loaded->paramI_[RingObj::PARAMI_ROPE_BOUNDCNT2], 7);
  EXPECT_EQ(loaded->ropeDepth_, ring->ropeDepth_);
  EXPECT_EQ(loaded->Get_centerPos(), ring->Get_centerPos());
  EXPECT_EQ(loaded->cornerPos_front_, ring->cornerPos_front_);
  EXPECT_EQ(loaded->charaPosData_, ring->charaPosData_);
  EXPECT_EQ(loaded->ropePos_, ring->ropePos_);
  EXPECT_EQ(loaded->ropeDrawOffPos_, ring->ropeDrawOffPos_);
  EXPECT_EQ(loaded->cornerUpDirect_, ring->cornerUpDirect_);
  // The node graph is not part of the record, so a ring that has only been read back has no nodes
  // to walk.
  EXPECT_TRUE(loaded->nodeAry_.IsEmpty());
  const Bytes again = Record(*loaded);
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()),
            std::vector<uint8_t>(bytes.begin(), bytes.end()));

  // Too many parameters, and a post list shorter than the ring's seven posts.
  ByteArrayOutputStream longer;
  StreamUtil::WriteShort(longer, 8);
  for (int i = 0; i < 8; i++) StreamUtil::WriteInt(longer, 0);
  ByteArrayInputStream longIn(longer.ToByteArray());
  EXPECT_THROW(MakeRef<RingObj>()->Deserialize(longIn), IOException);

  Bytes shorter = bytes;
  // The post count follows 2 + 28, 2 + 4 * (2 + 4 * 4), 2 + 4 * (2 + 4 * (2 + 8)) and 24 bytes.
  const int postCount = 2 + 28 + 2 + 4 * 18 + 2 + 4 * 42 + 24;
  ASSERT_EQ(shorter[postCount + 1], 7);
  shorter[postCount + 1] = 6;
  ByteArrayInputStream shortIn(shorter);
  EXPECT_THROW(MakeRef<RingObj>()->Deserialize(shortIn), IOException);
}

TEST_F(RingObjTest, AWrestlerPastTheRopesIsPushedBackWithThoseOfItsExchangeThatTouchIt) {
  LoadPeople({PersonRow(0)});
  hub.udat_ = &state;
  Character2::Setting();
  const auto ring = MatchRingAt(0, 0);
  const auto make = [](float x, float z) {
    auto p = MakeRef<Character2>();
    p->Init_param(Character2::OBJTYPE_MATCHCHARA, 0, 0, 0);
    p->Change_ropeInfo(Character2::ROPEINFO_IN);
    p->On_gameFlag2(Character2::GAMEFLAG2_CHECK_ROPEHIT);
    p->pos_.Set(x, 16, z);
    return p;
  };
  // The limit is the right corner's x less the margin of 5 passed to the call: 353.34 - 5 = 348.34
  // for a ring on tile (0, 0).
  const float high = ring->cornerPos_[RingObj::RINGCORNER_ID_RIGHT].GetX() - 5;
  const auto alone = make(high + 30, 200);
  // This wrestler belongs to no battle, so the push must also work without an exchange to look
  // through.
  ring->Proc_updateInRingPos_chara(alone, 5);
  EXPECT_FLOAT_EQ(alone->pos_.GetX(), high);
  EXPECT_FLOAT_EQ(alone->pos_.GetZ(), 200);

  const auto pushed = make(high + 30, 200);
  const auto close = make(high + 31, 201);
  const auto far = make(100, 100);
  auto battle = MakeRef<BattleThread>();
  auto synchro = MakeRef<SynchroAction>();
  synchro->charaList_team1_.Add(pushed);
  synchro->charaList_team2_.Add(close);
  synchro->charaList_team2_.Add(far);
  battle->synchroActionList_.Add(synchro);
  // The exchange is found through each wrestler's battle. This also makes wrestlers, battle and
  // exchange refer to each other in a circle, which the Dispose calls at the end cut.
  for (const auto& p : {pushed, close, far}) p->battleThread_ = battle;
  ring->Proc_updateInRingPos_chara(pushed, 5);
  EXPECT_FLOAT_EQ(pushed->pos_.GetX(), high);
  // The neighbour moves by the same 30 units as the pushed wrestler, from high + 31 to high + 1.
  // It is not limited on its own account, which would have put it at high, so the two keep their
  // spacing.
  EXPECT_FLOAT_EQ(close->pos_.GetX(), high + 1);
  EXPECT_FLOAT_EQ(far->pos_.GetX(), 100);

  // Outside the ropes, or not kept in by them, nobody is pushed.
  close->Change_ropeInfo(Character2::ROPEINFO_OUT);
  ring->Proc_updateInRingPos_chara(close, 5);
  // It still stands one unit past the limit, so its rope state is what spares it.
  EXPECT_FLOAT_EQ(close->pos_.GetX(), high + 1);
  for (const auto& p : {pushed, close, far}) p->Dispose();
}

TEST_F(RingObjTest, AnEntranceWalkFollowsTheRingsNodesToItsPlace) {
  LoadPeople({PersonRow(0)});
  hub.udat_ = &state;
  Character2::Setting();
  auto wrestler = MakeRef<Character2>();
  wrestler->Init_param(Character2::OBJTYPE_MATCHCHARA, 0, 0, 0);
  auto battle = MakeRef<BattleThread>();
  battle->ringObj_ = MatchRingAt(2, 2);
  wrestler->battleThread_ = battle;
  const Vector<Ref<quilmar::game::Node>>& nodes = battle->ringObj_->nodeAry_;
  wrestler->Set_routeMove_path(1, nodes[RingObj::NODE_TEAM1_ENTRANCE],
                               nodes[RingObj::NODE_RING_UP_TEAM1_POS2], nullptr);
  std::vector<int> ids;
  for (int i = 0; i < wrestler->nodeList_.Size(); i++)
    ids.push_back(wrestler->nodeList_[i]->Get_id());
  // The exact order matters, since the walk takes these nodes one after another from route index
  // 0.
  EXPECT_EQ(ids, (std::vector<int>{12, 13, 2, 4, 7}));
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_NODE_ROUTEINDEX], 0);
  wrestler->Dispose();
}

}  // namespace

// The town's view covers more of the map as the camera zooms out; a practice ring that stands
// right of the nearest zoom's view is still seen, posts and all, at the farthest.
TEST_F(RingObjTest, APracticeRingKeepsItsPostsWhereTheZoomedOutViewReaches) {
  const auto ring = RingObj::Create_ringObj(false, {7, 4});
  const Vector3D saved = Camera::pos;
  const int savedW = GameForm::GAME_VIEW_W, savedH = GameForm::GAME_VIEW_H;
  // The camera stands so that the leftmost post is 40 pixels past the nearest zoom's right edge
  // and the posts are level with the middle of the view.
  int left = 1 << 30, top = 1 << 30, bottom = -(1 << 30);
  for (const Vector3D& post : ring->objPosAry_) {
    RingObj::Int2 c{};
    Camera::ConvertGlobalToCamera(post, c);
    left = std::min(left, c[0]);
    top = std::min(top, c[1]);
    bottom = std::max(bottom, c[1]);
  }
  // Moving the camera right moves everything left in the view by the same amount, so the shift is
  // the post's present position less the wanted one.
  Camera::pos.x_ += static_cast<float>(left - (GameForm::VIEW_W + 40));
  Camera::pos.y_ += static_cast<float>(120 - (top + bottom) / 2);
  const auto queued = [&](int viewW, int viewH) {
    GameForm::GAME_VIEW_W = viewW;
    GameForm::GAME_VIEW_H = viewH;
    // The queue is emptied before each count, so that the second does not include what the first
    // put there.
    hub.ClearZSortObjects();
    ring->Draw_ringObj_insert();
    return hub.gameObjectSize_[0];
  };
  const int nearest = queued(GameForm::VIEW_W, GameForm::VIEW_H);
  const int farthest = queued(2 * GameForm::VIEW_W, 2 * GameForm::VIEW_H);
  // Whatever is queued at both zooms cancels out. A difference of the full piece count means that
  // none of these pieces were queued at the nearest zoom and all were at the farthest.
  EXPECT_EQ(farthest - nearest, RingObj::RINGOBJ_MAX);
  hub.ClearZSortObjects();
  GameForm::GAME_VIEW_W = savedW;
  GameForm::GAME_VIEW_H = savedH;
  Camera::pos = saved;
}

// Where the two front ropes meet at the near corner, its pad covers both their ends and its shaft
// stands under it, on the match ring and on a practice ring, on every tile a ring may stand on:
// where the pieces' positions round alike, the pad and a rope's end would sort level.
TEST_F(RingObjTest, TheNearPadCoversTheEndsOfBothFrontRopesWhereverTheRingStands) {
  using quilmar::main::AppData;
  const Vector3D saved = Camera::pos;
  const int savedW = GameForm::GAME_VIEW_W, savedH = GameForm::GAME_VIEW_H;
  const int savedCenter[] = {Camera::DRAW_VIEW_X, Camera::DRAW_VIEW_Y, Camera::DRAW_VIEW_W,
                             Camera::DRAW_VIEW_H};
  // A view that shows the whole ring, its middle at the camera.
  GameForm::GAME_VIEW_W = GameForm::GAME_VIEW_H = 4000;
  Camera::SetDrawCenter(0, 0, 4000, 4000);
  int checked = 0;
  for (const bool match : {true, false}) {
    const int nearSeb = RingObj::RINGOBJ_DRAWINFO[match ? 0 : 1][RingObj::RINGOBJ_POLE3_W1][0];
    // Columns start at 2 because a practice ring's base is two to the left: its bases run from 0
    // to 39, and the match ring's from 2 to 41.
    for (int c = 2; c < 42; c++) {
      for (int r = 0; r < 40; r++) {
        const auto ring = match ? MatchRingAt(c, r) : RingObj::Create_ringObj(false, {c, r});
        RingObj::Int2 middle{};
        Camera::ConvertGlobalToScreen(ring->Get_centerPos(), middle);
        // The screen position is assigned and not added, which puts the ring's centre at the
        // camera for every tile.
        Camera::pos.x_ = static_cast<float>(middle[0]);
        Camera::pos.y_ = static_cast<float>(middle[1]);
        hub.ClearZSortObjects();
        ring->Draw_ringObj_insert();
        int shaft = 0, pad = 0, found = 0;
        for (int i = 0; i < hub.gameObjectSize_[0]; i++) {
          const auto& record = hub.gameObjects_[0][i];
          if (record[AppData::GOBJP_SEB] != nearSeb) continue;
          (record[AppData::GOBJP_FRAME] == 0 ? shaft : pad) = record[AppData::GOBJP_DEPTH];
          found++;
        }
        const std::string where = std::string(match ? "match" : "practice") + " ring at (" +
                                  std::to_string(c) + ", " + std::to_string(r) + ")";
        // Without both records a depth would keep its starting 0, and the comparisons below would
        // mean nothing.
        ASSERT_EQ(found, 2) << where << ": the near post's shaft and pad are not both queued";
        // The greater depth is drawn over the smaller, and level depths would leave the order
        // open, so the comparison is strict. The ends that meet at this corner are the first entry
        // of rope 1 and the last of rope 2.
        EXPECT_GT(pad, ring->ropeDepth_[1][0]) << where << ": the front rope to the right";
        EXPECT_GT(pad, ring->ropeDepth_[2][3]) << where << ": the front rope to the left";
        EXPECT_LT(shaft, pad) << where;
        checked++;
        // One bad tile is enough to report. HasFailure stays true for the rest of the test, so
        // after a failure on the match ring the practice ring is tried on just one tile.
        if (HasFailure()) break;
      }
      if (HasFailure()) break;
    }
  }
  // Two ring kinds on 40 columns and 40 rows make 3200 rings, which shows that no loop ended
  // early.
  EXPECT_EQ(checked, 2 * 40 * 40);
  hub.ClearZSortObjects();
  Camera::SetDrawCenter(savedCenter[0], savedCenter[1], savedCenter[2], savedCenter[3]);
  GameForm::GAME_VIEW_W = savedW;
  GameForm::GAME_VIEW_H = savedH;
  Camera::pos = saved;
}
