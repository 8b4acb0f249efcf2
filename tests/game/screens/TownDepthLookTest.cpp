// Which of two things of the town covers the other where their pictures meet: a room against the
// fence of the grounds on each of its four sides, in each turn of the room; a wrestler's gain
// floating over him against the gate's arch and the practice ring in front of him.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"
#include "slots/common.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::TenantData;
using quilmar::form::GameForm;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;
using quilmar::game::UserData;

class TownDepthLookTest : public test::TownPlayTest {
 protected:
  TownDepthLookTest() : TownPlayTest(Drawing::Real) {}

  // A new game's town standing still, with nobody in it, seen close.
  void StartStillTown() {
    StartGame();
    Settle();
    for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
      for (int i = 0; i < list->Size(); i++) {
        (*list)[i]->On_gameFlag(quilmar::game::Character2::GAMEFLAG_NOTDISP);
      }
    }
    hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
    hub->frmGame_->SetScale(200);
  }

  // The screen once the town's picture is made again.
  platform::Bitmap Shot() {
    GameForm::Set_allDraw(2);
    for (int frame = 0; frame < 3; frame++) host.Step();
    TakeLoggedErrors();
    return Screen();
  }
  // The town with and without a gain of one rising over the wrestler, the camera at (x, y).
  struct GainShots {
    platform::Bitmap with, without;
  };
  GainShots ShotsOfAGain(const Ref<Character2>& wrestler, int x, int y) {
    hub->frmGame_->Set_cameraPosition(x, y);
    Character2::Update_chara_animeDrawInfoAll();
    wrestler->effect_.RemoveAllElements();
    Shot();
    GainShots shots;
    shots.without = Shot();
    wrestler->AddEffectVStop(Character2::EFF_PARAM_UP, 0, -37, 0, {0, 1});
    shots.with = Shot();
    return shots;
  }

  // Clears the upper layers, where the fence stands, of the tiles outside the grounds near `at`.
  static void TakeTheFenceAway(FixedArray<int, 2> at) {
    for (int y = at[1] - 4; y <= at[1] + 5; y++) {
      for (int x = at[0] - 5; x <= at[0] + 4; x++) {
        const Ptr<Mapchip> tile = Tile(x, y);
        if (!tile || Map::Is_inParactice(x, y, false)) continue;
        tile->Set_mapchipDataId(-1, Mapchip::DATALAYER_RINGOBJ, 0);
        tile->Set_mapchipDataId(-1, Mapchip::DATALAYER_OBJ2, 0);
      }
    }
  }

  static Ptr<Mapchip> Tile(int x, int y) {
    return Map::Is_inMap(x, y) ? AppData::GetInstance()->map_->Get_mapchip(x, y) : nullptr;
  }

  // The first tile of open floor, with nothing on it or on the tiles at `around` from it (by
  // default the eight around it); {-1, -1} if none.
  static FixedArray<int, 2> OpenFloor(
      std::initializer_list<FixedArray<int, 2>> around = {
          {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
        bool clear = GameForm::Ch_build(x, y, TenantData::TBMODE_B_TENANT, false);
        for (const FixedArray<int, 2>& d : around) {
          clear =
              clear && GameForm::Ch_build(x + d[0], y + d[1], TenantData::TBMODE_B_TENANT, false);
        }
        if (clear) return {x, y};
      }
    }
    return {-1, -1};
  }

  // The town still and seen close, with the promotion's first wrestler and a second one made
  // from him.
  std::pair<Ref<Character2>, Ref<Character2>> StartStillTownWithTwo() {
    StartStillTown();
    EXPECT_GT(hub->charaList_.Size(), 0);
    if (hub->charaList_.Size() == 0) return {};
    const Ref<Character2> first = hub->charaList_[0];
    return {first, Character2::Generate_chara(Character2::OBJTYPE_CHARA,
                                              first->Get_characterData()->id_, 0)};
  }

  // Shows a person standing on the middle of a tile, with no effects about him.
  static void Stand(const Ref<quilmar::game::Character2>& person, FixedArray<int, 2> tile) {
    person->Off_gameFlag(quilmar::game::Character2::GAMEFLAG_NOTDISP);
    person->address_ = tile;
    person->pos_.Set(100.0f * static_cast<float>(tile[0]) + 50, 0,
                     100.0f * static_cast<float>(tile[1]) + 50);
    person->effect_.RemoveAllElements();
  }

  // Brings the camera to (dx, dy) from the top corner of `tile` on the screen, and the people
  // drawn where they now stand in its view.
  void LookAt(FixedArray<int, 2> tile, int dx, int dy) {
    FixedArray<int, 2> corner{};
    quilmar::game::Camera::ConvertAddressToScreen(tile, corner);
    hub->frmGame_->Set_cameraPosition(corner[0] + dx, corner[1] + dy);
    quilmar::game::Character2::Update_chara_animeDrawInfoAll();
  }

  // How many pixels two pictures of the screen differ in.
  static int Changed(const platform::Bitmap& a, const platform::Bitmap& b) {
    int changed = 0;
    for (int y = 0; y < a.height; y++) {
      for (int x = 0; x < a.width; x++) changed += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return changed;
  }

  // Moves a figure `from` .. `to` pixels, `step` at a time: `pixels(d)` tells how many pixels it
  // changes moved by d. It must show whole or not at all at every step, and both somewhere.
  static void ExpectWholeOrNone(const std::function<int(int)>& pixels, int whole, int from, int to,
                                int step) {
    int shown = 0, left = 0;
    for (int d = from; d <= to; d += step) {
      const int changed = pixels(d);
      // Whole, but for a pixel or two that matches the ground under it at another place.
      if (changed <= whole && changed * 50 >= whole * 49) {
        shown++;
      } else if (changed == 0) {
        left++;
      } else {
        ADD_FAILURE() << "moved " << d << ": " << changed << " of its " << whole << " pixels";
      }
    }
    EXPECT_GT(shown, 0) << "it never showed whole";
    EXPECT_GT(left, 0) << "it was never left out";
  }

  // Carries a figure from beside the popularity panel at the view's foot to behind it, `step`
  // pixels at a time: `pixels(dx, dy)` tells how many pixels it changes with the camera moved by
  // dx, dy. A wide figure is carried across the panel's top edge instead.
  static void ExpectWholeOrNoneAcrossThePanel(const std::function<int(int, int)>& pixels, int whole,
                                              int step, bool down = false) {
    ExpectWholeOrNone([&](int d) { return down ? pixels(0, -63 + d) : pixels(d, -63); }, whole, -12,
                      12, step);
  }

  // How many pixels that `shown` differs from `bare` in are drawn otherwise in `both`: what the
  // thing in front shows must stay when the one behind is added.
  static int Covered(const platform::Bitmap& shown, const platform::Bitmap& bare,
                     const platform::Bitmap& both) {
    int covered = 0;
    for (int y = 0; y < shown.height; y++) {
      for (int x = 0; x < shown.width; x++) {
        if (!(shown.At(x, y) == bare.At(x, y)) && !(both.At(x, y) == shown.At(x, y))) covered++;
      }
    }
    return covered;
  }
  // The kind of facility that is a wrestler's dorm room.
  Ptr<TenantData> DormRoomKind() const {
    for (int i = 0; i < hub->tenantData_.Length(); i++) {
      if (hub->tenantData_[i]->Is_data_myRoom()) return hub->tenantData_[i];
    }
    return nullptr;
  }
};

TEST_F(TownDepthLookTest, ARoomStandsInFrontOfTheFenceBehindItAndBehindTheFenceInFrontOfIt) {
  StartStillTown();
  const Ptr<TenantData> room = DormRoomKind();
  ASSERT_TRUE(room);
  const auto range = Map::EXTEND_RANGE[UserData::GetInstance()->Get_extendIndex()];
  const int a = range[0][0], b = range[0][1], e = range[1][0], l = range[1][1];
  struct Side {
    const char* name;
    bool roomInFront;
    // Whether a footprint cell (x, y) lies on this side's edge of the grounds.
    bool (*touches)(int x, int y, int a, int b, int e, int l);
  };
  // The grounds' far sides are the upper left (the first column) and the upper right (the last
  // row); the near sides, the first row and the last column, face the viewer.
  const Side sides[] = {
      {"upper left", true, [](int x, int, int a, int, int, int) { return x == a; }},
      {"upper right", true, [](int, int y, int, int, int, int l) { return y == l; }},
      {"lower left", false, [](int, int y, int, int b, int, int) { return y == b; }},
      {"lower right", false, [](int x, int, int, int, int e, int) { return x == e; }},
  };
  for (const Side& side : sides) {
    for (int rotate = 0; rotate < 4; rotate++) {
      const std::string what = std::string(side.name) + ", turn " + std::to_string(rotate);
      TenantData::tenantBuildRotate = rotate;
      const auto& footprint = TenantData::SETMAPCHIP_ADDRESS(room->mapchipPattern_, rotate);
      FixedArray<int, 2> base{-1, -1};
      for (int y = b; y <= l && base[0] < 0; y++) {
        for (int x = a; x <= e && base[0] < 0; x++) {
          if (!GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, room.get(), false)) {
            continue;
          }
          for (const TenantData::Offset& cell : footprint) {
            if (side.touches(x + cell.x, y + cell.y, a, b, e, l)) base = {x, y};
          }
        }
      }
      ASSERT_GE(base[0], 0) << what << ": no free place on that edge";
      // The camera on the room's middle, a little above it so that the fence behind shows.
      FixedArray<int, 2> corner{};
      Camera::ConvertAddressToScreen(base, corner);
      int sumX = 0, sumY = 0;
      for (const TenantData::Offset& cell : footprint) sumX += cell.x, sumY += cell.y;
      const int n = footprint.Length();
      hub->frmGame_->Set_cameraPosition(corner[0] + 30 + 30 * (sumX + sumY) / n,
                                        corner[1] + 15 * (sumY - sumX) / n + 20);
      const platform::Bitmap bare = Shot();
      // Built as a move builds it, so that nobody is asked to move in; its balloon stays away.
      TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
      const Ref<Tenant> built = TenantData::Build(base, room->id_, rotate, true, true);
      ASSERT_TRUE(built) << what;
      built->On_gameFlag(Tenant::GAMEFLAG_IS_LVUP);
      Map::Proc_updateMapchip("test", true);
      const platform::Bitmap both = Shot();
      KeepShot("room-by-fence-" + std::to_string(&side - sides) + "-" + std::to_string(rotate));
      TakeTheFenceAway(base);
      const platform::Bitmap roomAlone = Shot();
      TenantData::Destruct_tenant(base, false);
      const platform::Bitmap nothing = Shot();
      Map::Set_zooWallInfo(false);
      const platform::Bitmap fenceAlone = Shot();
      ASSERT_EQ(Covered(fenceAlone, bare, bare), 0) << what << ": the town did not stand still";
      if (side.roomInFront) {
        EXPECT_EQ(Covered(roomAlone, nothing, both), 0) << what << ": the fence covers the room";
      } else {
        EXPECT_EQ(Covered(fenceAlone, nothing, both), 0) << what << ": the room covers the fence";
      }
    }
  }
}

TEST_F(TownDepthLookTest, AWrestlersGainFloatsOverWhatStandsInFrontOfHim) {
  StartStillTown();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const Ref<Character2> wrestler = hub->charaList_[0];
  wrestler->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
  // The wrestler on a tile, seen from over him, with and without the training ring's gain of one
  // HP risen over his head.
  struct Seen {
    platform::Bitmap with, without;
  };
  const auto see = [&](FixedArray<int, 2> at, const std::string& shot) {
    wrestler->address_ = at;
    wrestler->pos_.Set(100.0f * static_cast<float>(at[0]) + 50, 0,
                       100.0f * static_cast<float>(at[1]) + 50);
    LookAt(at, 30, 20);
    wrestler->effect_.RemoveAllElements();
    wrestler->AddEffectVStop(Character2::EFF_PARAM_UP, 0, -37, 0, {0, 1});
    Seen seen;
    seen.with = Shot();
    KeepShot(shot);
    wrestler->effect_.RemoveAllElements();
    seen.without = Shot();
    return seen;
  };
  // On open floor, with nothing on the tiles around.
  const FixedArray<int, 2> open = OpenFloor();
  ASSERT_GE(open[0], 0) << "no open floor";
  const Seen bare = see(open, "gain-in-the-open");
  // On the road just inside the gate, under its arch; beside the practice ring, behind its post.
  FixedArray<int, 2> gate{-1, -1};
  for (int y = 0; y < Map::MAPCHIP_HNUM && gate[0] < 0; y++) {
    for (int x = 0; x < Map::MAPCHIP_WNUM && gate[0] < 0; x++) {
      const auto wall = Tile(x, y)->Get_mapchipData(Mapchip::DATALAYER_OBJ2);
      if (wall && wall->IsSpProc(quilmar::data::MapchipData::SPPROCTYPE_ENTRANCEWALL)) {
        gate = {x, y};
      }
    }
  }
  ASSERT_GE(gate[0], 0) << "no gate";
  const auto range = Map::EXTEND_RANGE[UserData::GetInstance()->Get_extendIndex()];
  const struct {
    const char* where;
    const char* shot;
    FixedArray<int, 2> at;
  } spots[] = {{"under the arch", "gain-under-the-arch", {gate[0] - 1, gate[1]}},
               {"behind the ring's post",
                "gain-by-the-ring",
                {(range[0][0] + range[1][0]) / 2, (range[0][1] + range[1][1]) / 2 + 2}}};
  for (const auto& spot : spots) {
    const Seen hid = see(spot.at, spot.shot);
    // Every pixel of his gain in the open shows the same there.
    int gain = 0, covered = 0;
    for (int y = 0; y < bare.with.height; y++) {
      for (int x = 0; x < bare.with.width; x++) {
        if (bare.with.At(x, y) == bare.without.At(x, y)) continue;
        gain++;
        if (!(hid.with.At(x, y) == bare.with.At(x, y))) covered++;
      }
    }
    ASSERT_GT(gain, 0) << "no gain drawn";
    EXPECT_EQ(covered, 0) << spot.where << ": the gain is covered";
  }
}

// A wrestler walking behind a panel over the town, such as the popularity panel at the view's
// foot: his gain shows whole while it stands clear of the panel and is left out while it meets
// it, never in pieces beside it, where its figures would read as the panel's own.
TEST_F(TownDepthLookTest, AWrestlersGainShowsWholeOrNotAtAllBesideAPanel) {
  StartStillTown();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const Ref<Character2> wrestler = hub->charaList_[0];
  wrestler->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
  const FixedArray<int, 2> open = OpenFloor();
  ASSERT_GE(open[0], 0) << "no open floor";
  wrestler->address_ = open;
  wrestler->pos_.Set(100.0f * static_cast<float>(open[0]) + 50, 0,
                     100.0f * static_cast<float>(open[1]) + 50);
  FixedArray<int, 2> corner{};
  Camera::ConvertAddressToScreen(open, corner);
  // How many pixels his gain changes, the camera moved by dx, dy from over him.
  const auto gainPixels = [&](int dx, int dy) {
    const auto [with, without] = ShotsOfAGain(wrestler, corner[0] + 30 - dx, corner[1] + 20 - dy);
    if (dx == 2) KeepShot("gain-beside-the-panel");
    return Changed(with, without);
  };
  const int whole = gainPixels(0, 0);
  ASSERT_GT(whole, 0) << "no gain drawn in the open";
  ExpectWholeOrNoneAcrossThePanel(gainPixels, whole, 1);
}

// So too under a window over the town, as a talk that opens while two wrestlers spar: a gain that
// meets the window's frame is left out, as a balloon there is, rather than cut by its top edge.
TEST_F(TownDepthLookTest, AWrestlersGainShowsWholeOrNotAtAllBesideATalk) {
  StartStillTown();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const Ref<Character2> wrestler = hub->charaList_[0];
  const FixedArray<int, 2> open = OpenFloor();
  ASSERT_GE(open[0], 0) << "no open floor";
  Stand(wrestler, open);
  FixedArray<int, 2> corner{};
  Camera::ConvertAddressToScreen(open, corner);
  // The pixels his gain changes outside the window, if one stands over the town: the talk's own
  // text and speaker move as it is written out.
  const auto gainPixels = [&](int dy) {
    const auto [with, without] = ShotsOfAGain(wrestler, corner[0] + 30, corner[1] + 20 - dy);
    const auto* window = quilmar::main::WindowFrame::Last();
    if (!window || hub->frmGame_->Is_topForm()) return Changed(with, without);
    const int scale = with.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    int changed = 0;
    for (int y = 0; y < with.height; y++) {
      for (int x = 0; x < with.width; x++) {
        if (window->Holds(x / scale, y / scale)) continue;
        changed += with.At(x, y) == without.At(x, y) ? 0 : 1;
      }
    }
    return changed;
  };
  const int whole = gainPixels(0);
  ASSERT_GT(whole, 0) << "no gain drawn in the open";
  const auto talk = quilmar::form::Talk::MakeTalkForm(0, nullptr);
  hub->Push(talk);
  // Beside the talk and under it.
  ExpectWholeOrNone(gainPixels, whole, -60, 60, 3);
  talk->Pop();
  wrestler->effect_.RemoveAllElements();
}

// So too the figures that the town itself raises: an icon of goods bought, a gain, money earned.
// Each shows whole or not at all as the camera carries it behind the popularity panel at the view's
// foot.
TEST_F(TownDepthLookTest, TheTownsRisingFiguresShowWholeOrNotAtAllBesideAPanel) {
  StartStillTown();
  FixedArray<int, 2> corner{};
  Camera::ConvertAddressToScreen(FixedArray<int, 2>{20, 12}, corner);
  struct Figure {
    const char* name;
    std::function<void()> add;
    bool down = false;
  };
  const Figure figures[] = {
      {"icon",
       [&] {
         hub->AddEffectVStop(AppData::EFF_GET_ICON, corner[0], corner[1], 0, Array<int>{0, 1});
       }},
      {"gain",
       [&] {
         hub->AddEffectVStop(AppData::EFF_PARAM_UP, corner[0], corner[1], 0, Array<int>{0, 12});
       }},
      // The coin and the amount stand right of the point they rise from.
      {"money", [&] { hub->AddEffectMoneyUp(corner[0] - 30, corner[1], 12500, 0); }, true},
  };
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.name);
    // How many pixels the figure changes, the camera moved by dx, dy from over it.
    const auto figurePixels = [&](int dx, int dy) {
      hub->frmGame_->Set_cameraPosition(corner[0] - dx, corner[1] - dy);
      hub->Remove_effect(-1);
      Shot();
      const platform::Bitmap without = Shot();
      figure.add();
      const platform::Bitmap with = Shot();
      return Changed(with, without);
    };
    const int whole = figurePixels(0, 0);
    ASSERT_GT(whole, 0) << "nothing drawn in the open";
    ExpectWholeOrNoneAcrossThePanel(figurePixels, whole, 2, figure.down);
  }
  hub->Remove_effect(-1);
}

TEST_F(TownDepthLookTest, AWrestlersGainStaysClearOfTheBalloonOfOneInFrontOfHim) {
  // The promotion's wrestler, and a second one who speaks.
  const auto [gaining, speaking] = StartStillTownWithTwo();
  ASSERT_TRUE(gaining);
  // The speaker a tile in front of him, thirty pixels lower on the screen: his balloon, wanted
  // where his head is, would lie over the gain rising from the other's shoulders.
  const FixedArray<int, 2> at = OpenFloor({{-1, 0}, {-1, 1}, {0, 1}});
  ASSERT_GE(at[0], 0) << "no open floor";
  Stand(gaining, at);
  Stand(speaking, {at[0] - 1, at[1] + 1});
  LookAt(at, 30, 20);
  const platform::Bitmap bare = Shot();
  // The first gain of a training ring's lesson, risen from his shoulders.
  gaining->AddEffectVStop(Character2::EFF_PARAM_UP, 0, -22, 0, {0, 1});
  const platform::Bitmap gain = Shot();
  speaking->AddEffectCharaFukidashi2(0, 10000, "Nice one, champ!");
  const platform::Bitmap both = Shot();
  KeepShot("gain-and-balloon");
  ASSERT_GT(Covered(gain, bare, bare), 0) << "no gain drawn";
  EXPECT_EQ(Covered(gain, bare, both), 0) << "the balloon covers the gain";
  // The balloon is still drawn.
  EXPECT_GT(Covered(both, gain, gain), 0) << "no balloon drawn";
}

// Two wrestlers side by side, as two sparring are: the balloon of one, wanted over his head and
// wide, would lie over the HP meter of the other, which it keeps clear of.
TEST_F(TownDepthLookTest, AWrestlersHpMeterStaysClearOfTheBalloonOfOneBesideHim) {
  const auto [metered, speaking] = StartStillTownWithTwo();
  ASSERT_TRUE(metered);
  // Two tiles along the row of the screen: the speaker sixty pixels to the right.
  const FixedArray<int, 2> at = OpenFloor({{1, 1}, {0, -1}, {1, 0}});
  ASSERT_GE(at[0], 0) << "no open floor";
  Stand(metered, at);
  Stand(speaking, {at[0] + 1, at[1] + 1});
  LookAt(at, 60, 10);
  const platform::Bitmap bare = Shot();
  metered->On_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
  const platform::Bitmap meter = Shot();
  speaking->AddEffectCharaFukidashi2(0, 10000, "Well done, champ!");
  const platform::Bitmap both = Shot();
  KeepShot("meter-and-balloon");
  metered->Off_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
  ASSERT_GT(Covered(meter, bare, bare), 0) << "no meter drawn";
  EXPECT_EQ(Covered(meter, bare, both), 0) << "the balloon covers the meter";
  EXPECT_GT(Covered(both, meter, meter), 0) << "no balloon drawn";
}

// The popularity panel's gain counts on only while the town runs its main step: under a window it
// waits unseen, and shows again once the window has gone, rather than standing over the panel for
// as long as the window is open.
TEST_F(TownDepthLookTest, ThePopularityGainWaitsUnseenUnderAWindow) {
  StartGame();
  Settle();
  for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
    for (int i = 0; i < list->Size(); i++) (*list)[i]->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
  }
  UserData& state = *UserData::GetInstance();
  const FixedArray<int, 2> corner = state.Get_townPopularCorner();
  // How many pixels of the screen, twice the view's, the gain changes over the panel's right end,
  // which may stand over the notices.
  const auto gainPixels = [&](int counter) {
    state.effBtmBarList_.RemoveAllElements();
    const platform::Bitmap without = Shot();
    // The plate alone: no points flow into the popularity, which could give a bonus.
    state.Regist_effectBtmBar(0, 9);
    state.paramI_[UserData::PARAMI_POPULARBONUS_REST_ADD] = 0;
    state.effBtmBarList_[0][UserData::EFFBTMBAR_INDEX_WAIT] = counter;
    const platform::Bitmap with = Shot();
    int changed = 0;
    for (int y = 2 * 40; y < 2 * corner[1]; y++) {
      for (int x = 2 * (corner[0] - 30); x < 2 * corner[0]; x++) {
        changed += with.At(x, y) == without.At(x, y) ? 0 : 1;
      }
    }
    return changed;
  };
  ASSERT_GT(gainPixels(10), 0) << "no gain drawn over the panel";
  hub->frmGame_->Push_menuForm();
  for (int frame = 0; frame < 20; frame++) host.Step();
  ASSERT_FALSE(IsTop(AppData::FORMID_GAME));
  EXPECT_EQ(gainPixels(10), 0) << "the gain stands over the panel under the menu";
  KeepShot("popularity-gain-under-a-window");
  state.effBtmBarList_.RemoveAllElements();
}

// Two wrestlers saying the same, one a tile in front of the other and thirty pixels lower on the
// screen: the front one's balloon, wanted over his own head, would stand over the face of the one
// behind him; it stands clear of it, so that both speakers show whose balloon is whose.
TEST_F(TownDepthLookTest, ABalloonKeepsOffTheFaceOfTheSpeakerBehind) {
  const auto [behind, front] = StartStillTownWithTwo();
  ASSERT_TRUE(behind);
  // Open floor two tiles up the screen and one down from where the front one stands.
  const FixedArray<int, 2> at = OpenFloor({{-1, -2},
                                           {0, -2},
                                           {1, -2},
                                           {-1, -1},
                                           {0, -1},
                                           {1, -1},
                                           {-1, 0},
                                           {1, 0},
                                           {-1, 1},
                                           {0, 1},
                                           {1, 1}});
  ASSERT_GE(at[0], 0) << "no open floor";
  // The tile behind, up the screen.
  const FixedArray<int, 2> back{at[0] - 1, at[1] + 1};
  Stand(front, at);
  // Seen from farther, with room above the two for a balloon over another.
  hub->frmGame_->SetScale(150);
  LookAt(at, 30, 60);
  behind->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
  const platform::Bitmap bare = Shot();
  Stand(behind, back);
  Character2::Update_chara_animeDrawInfoAll();
  const platform::Bitmap standing = Shot();
  behind->AddEffectCharaFukidashi2(0, 10000, "I'm starving...");
  const platform::Bitmap shown = Shot();
  front->AddEffectCharaFukidashi2(0, 10000, "I'm starving...");
  const platform::Bitmap both = Shot();
  KeepShot("balloon-and-face-behind");
  // Of the speaker behind, what the front balloon draws over: the facilities' own balloons may
  // move about elsewhere as it comes.
  int covered = 0, figure = 0;
  for (int y = 0; y < bare.height; y++) {
    for (int x = 0; x < bare.width; x++) {
      if (standing.At(x, y) == bare.At(x, y) || !(shown.At(x, y) == standing.At(x, y))) continue;
      figure++;
      covered += both.At(x, y) == shown.At(x, y) ? 0 : 1;
    }
  }
  ASSERT_GT(figure, 0) << "nobody drawn behind";
  EXPECT_EQ(covered, 0) << "the front balloon covers the speaker behind";
  EXPECT_GT(Covered(both, shown, shown), 0) << "no front balloon drawn";
}

// Two wrestlers side by side, as two sparring are, gaining at once: the later column of gains
// stands beside the first rather than over it, so that each figure reads apart.
TEST_F(TownDepthLookTest, TwoWrestlersGainsSideBySideStandApart) {
  const auto [one, other] = StartStillTownWithTwo();
  ASSERT_TRUE(one);
  const FixedArray<int, 2> at = OpenFloor();
  ASSERT_GE(at[0], 0) << "no open floor";
  Stand(one, at);
  // Half a tile along both rows: thirty pixels to the right, on the same line of the screen.
  Stand(other, at);
  other->pos_.Set(100.0f * static_cast<float>(at[0]) + 100, 0,
                  100.0f * static_cast<float>(at[1]) + 100);
  LookAt(at, 45, 20);
  const auto gain = [](const Ref<Character2>& wrestler) {
    wrestler->AddEffectVStop(Character2::EFF_PARAM_UP, 0, -22, 0, {0, 12});
  };
  const platform::Bitmap bare = Shot();
  gain(one);
  const platform::Bitmap first = Shot();
  one->effect_.RemoveAllElements();
  gain(other);
  const platform::Bitmap second = Shot();
  gain(one);
  const platform::Bitmap both = Shot();
  KeepShot("gains-side-by-side");
  const int apart = Changed(first, bare) + Changed(second, bare);
  ASSERT_GT(Changed(first, bare), 0) << "no gain drawn";
  // Each whole, but for a pixel or two that matches the ground where it moved to.
  EXPECT_GE(Changed(both, bare) * 50, apart * 49) << "one column of gains covers the other";
}

}  // namespace

namespace {

// A wrestler's gain rising over his head stays whole over the HP meter of one drawn after him,
// in front: the meters and balloons of everybody go under everybody's gains. The meter of a
// sparring partner covered the last figure of three gains beside the practice ring.
TEST_F(TownDepthLookTest, AWrestlersGainShowsOverTheMeterOfOneInFrontOfHim) {
  const auto [behind, front] = StartStillTownWithTwo();
  ASSERT_TRUE(behind && front);
  const FixedArray<int, 2> open = OpenFloor();
  ASSERT_GE(open[0], 0) << "no open floor";
  // The one in front a third of a tile nearer, so that his meter meets the other's gain.
  Stand(behind, open);
  Stand(front, open);
  front->pos_.Set(front->pos_.GetX(), 0, front->pos_.GetZ() - 30);
  LookAt(open, 30, 20);
  const auto show = [&](bool gain, bool meter) {
    behind->effect_.RemoveAllElements();
    if (gain) behind->AddEffectVStop(Character2::EFF_PARAM_UP, 0, -37, 0, {0, 1});
    if (meter) {
      front->On_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
    } else {
      front->Off_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
    }
    return Shot();
  };
  const platform::Bitmap bare = show(false, false);
  const platform::Bitmap meter = show(false, true);
  const platform::Bitmap gain = show(true, false);
  const platform::Bitmap both = show(true, true);
  KeepShot("gain-over-a-meter");
  ASSERT_GT(Changed(gain, bare), 0) << "no gain drawn";
  ASSERT_GT(Changed(meter, bare), 0) << "no meter drawn";
  ASSERT_GT(Covered(meter, bare, gain), 0) << "the gain and the meter do not meet";
  EXPECT_EQ(Covered(gain, bare, both), 0) << "the meter covers the gain";
}

// While a room is placed, the yellow marks of its cells lie on the floor: a room already built in
// front of the place, or on it, covers them as it covers the floor, at every zoom.
TEST_F(TownDepthLookTest, ThePlacingMarksLieUnderARoomInFrontOfThem) {
  StartStillTown();
  const Ptr<TenantData> room = DormRoomKind();
  ASSERT_TRUE(room);
  hub->save_->lngs[quilmar::main::AppData::SAVEL_MONEY] = 100000;
  TenantData::tenantBuildId = room->id_;
  TenantData::tenantBuildRotate = 0;
  // The arrow of the room's facing, the cursor and the refusal sign at it are signs over the
  // town, not marks of its floor: they stay out of these pictures.
  const int flags = room->flag_;
  room->flag_ &= ~TenantData::FLAG_ROTATE;
  auto& refusal = hub->resCom_->img[quilmar::RESCOM_IMG_REFUSAL_MARK];
  const auto sign = refusal;
  refusal = nullptr;
  const Finally restore([&] {
    room->flag_ = flags;
    refusal = sign;
    Camera::GetInstance()->flg_disp = true;
  });
  const FixedArray<int, 2> front = OpenFloor({{-1, 0}, {0, 1}, {-1, 1}, {1, 0}, {0, -1}});
  ASSERT_GE(front[0], 0) << "no open floor";
  FixedArray<int, 2> corner{};
  Camera::ConvertAddressToScreen(front, corner);
  // The cursor on a tile; far off the view, no mark is drawn.
  const auto cursorOn = [&](FixedArray<int, 2> tile) {
    FixedArray<int, 2> at{};
    Camera::ConvertAddressToScreen(tile, at);
    hub->frmGame_->Set_cursorPosition(at[0] + Camera::MAP_STEP_SW / 2, at[1]);
  };
  const FixedArray<int, 2> away{front[0] + 12, front[1] - 12};
  // The buttons stand under the ghost, wherever it is: where they stood in any picture is left
  // out of all of them.
  std::vector<FixedArray<int, 4>> buttons;
  const auto shot = [&](FixedArray<int, 2> ghost) {
    cursorOn(ghost);
    Camera::GetInstance()->flg_disp = false;
    // The ghost's own picture blinks; these pictures are taken while it is off.
    hub->frmGame_->stateCnt_ = 10;
    platform::Bitmap picture = Shot();
    buttons.push_back(hub->frmGame_->BuildButtonsBox());
    return picture;
  };
  // The town above the help line, which stands over it the same in every picture but for its
  // words, and outside the buttons.
  const auto town = [&](platform::Bitmap shot) {
    for (int y = shot.height * 11 / 20; y < shot.height; y++) {
      for (int x = 0; x < shot.width; x++) shot.At(x, y) = platform::Rgba{0, 0, 0, 255};
    }
    const int scale = shot.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    for (const FixedArray<int, 4>& box : buttons) {
      constexpr int EDGE = 2;
      for (int y = std::max(0, scale * (box[1] - EDGE));
           y < std::min(shot.height, scale * (box[3] + EDGE)); y++) {
        for (int x = std::max(0, scale * (box[0] - EDGE));
             x < std::min(shot.width, scale * (box[2] + EDGE)); x++) {
          shot.At(x, y) = platform::Rgba{0, 0, 0, 255};
        }
      }
    }
    return shot;
  };
  const struct {
    const char* where;
    FixedArray<int, 2> ghost;
  } places[] = {{"on the room", front},
                {"behind its left wall", {front[0] - 1, front[1]}},
                {"behind its right wall", {front[0], front[1] + 1}}};
  for (const int zoom : {100, 200, 300}) {
    hub->frmGame_->SetScale(zoom);
    hub->frmGame_->Set_cameraPosition(corner[0] + 30, corner[1] - 10);
    TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
    hub->frmGame_->ChangeState(GameForm::STATE_BUILD);
    const platform::Bitmap bare = shot(away);
    TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
    const Ref<Tenant> built = TenantData::Build(front, room->id_, 0, true, true);
    ASSERT_TRUE(built);
    built->On_gameFlag(Tenant::GAMEFLAG_IS_LVUP);
    Map::Proc_updateMapchip("test", true);
    TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
    const platform::Bitmap shown = shot(away);
    ASSERT_GT(Changed(shown, bare), 0) << zoom << ": no room drawn";
    for (const auto& place : places) {
      const platform::Bitmap both = shot(place.ghost);
      KeepShot("placing-marks-" + std::to_string(zoom) + "-" + std::to_string(&place - places));
      ASSERT_GT(Changed(both, shown), 0) << zoom << ", " << place.where << ": no marks drawn";
      EXPECT_EQ(Covered(town(shown), town(bare), town(both)), 0)
          << "zoom " << zoom << ", " << place.where << ": the marks lie over the room";
    }
    TenantData::Destruct_tenant(front, false);
    Map::Proc_updateMapchip("test", true);
    hub->frmGame_->ChangeState(GameForm::STATE_CAPTURE);
  }
}

}  // namespace
