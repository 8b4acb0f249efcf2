#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "game/characters/Character2.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/MatchForm.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using quilmar::form::GameForm;
using quilmar::form::MatchForm;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;
using quilmar::game::UserData;

// A camera over a town screen, without a map unless a test lays one.
class CameraStepTest : public test::DataTest {
 protected:
  CameraStepTest() {
    hub.frmGame_ = town;
    camera.Init();
    UserData::GetInstance()->tenantList_.Clear();
  }
  ~CameraStepTest() override {
    UserData::GetInstance()->tenantList_.Clear();
    Map::MAPCHIP_SPOS = nullptr;
    hub.mapchip_ = nullptr;
  }

  static void Put(Camera::Vector3D& v, float x, float y) {
    v.x_ = x;
    v.y_ = y;
  }

  // A grid of 10 x 10 tiles: its anchors run from (0, 15) to (540, 15) across and down.
  void LayGrid() {
    Map::MAPCHIP_SPOS = Array<Array<Map::Int2>>(10);
    hub.mapchip_ = Array<Array<Ref<Mapchip>>>(10);
    for (int y = 0; y < 10; y++) {
      Map::MAPCHIP_SPOS[y] = Array<Map::Int2>(10);
      hub.mapchip_[y] = Array<Ref<Mapchip>>(10);
      for (int x = 0; x < 10; x++) Map::MAPCHIP_SPOS[y][x] = {30 * (x + y), 15 * (y - x) + 15};
    }
  }

  Ref<GameForm> town = MakeRef<GameForm>();
  Camera camera;
};

TEST_F(CameraStepTest, AGlideTakesStepsByTheDistanceAndEndsOnTheTarget) {
  struct Case {
    int distance;
    float step;
  };
  // (d - 10) x 40 / 140 + 10 between 10 and 150 pixels, 50 beyond.
  for (const Case& c : {Case{200, 50}, Case{150, 50}, Case{80, 30}}) {
    camera.state_ = Camera::STATE_MOVE;
    Put(Camera::cursor_pos, 0, 0);
    Camera::camera_gopos = {c.distance, 0};
    camera.Update_pos();
    EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, c.step) << c.distance;
    EXPECT_FLOAT_EQ(Camera::pos.x_, c.step) << c.distance;
    EXPECT_EQ(camera.state_, Camera::STATE_MOVE);
  }
  Put(Camera::cursor_pos, 0, 0);
  Camera::camera_gopos = {0, 9};
  camera.Update_pos();
  EXPECT_FLOAT_EQ(Camera::cursor_pos.y_, 9);
  EXPECT_EQ(camera.state_, Camera::STATE_NORMAL);
  TakeErrors();
}

// A glide toward a place that the limits keep the cursor from, as a tap on a far cell of the
// grounds asks for in a short view, ends where they stop it: a camera left gliding would take no
// arrow key and show no cursor.
TEST_F(CameraStepTest, AGlideThatTheLimitsStopEndsThere) {
  LayGrid();
  GameForm::GAME_VIEW_W = 240;
  GameForm::GAME_VIEW_H = 120;
  // The camera stays 120 below the top (270), the cursor half a view above it.
  for (const Map::Int2 target : {Map::Int2{300, 260}, Map::Int2{-400, 200}}) {
    Put(Camera::pos, 300, 0);
    Put(Camera::cursor_pos, 300, 0);
    camera.state_ = Camera::STATE_MOVE;
    Camera::camera_gopos = target;
    int frames = 0;
    for (; frames < 200 && camera.state_ == Camera::STATE_MOVE; frames++) camera.Update_pos();
    EXPECT_EQ(camera.state_, Camera::STATE_NORMAL) << target[0] << ", " << target[1];
    EXPECT_LT(frames, 100) << target[0] << ", " << target[1];
    EXPECT_LE(Camera::cursor_pos.y_, 210) << target[0] << ", " << target[1];
  }
  TakeErrors();
}

TEST_F(CameraStepTest, TouchInertiaMovesWholePixelsAndCarriesTheFractions) {
  camera.state_ = Camera::STATE_NORMAL;
  Put(Camera::cursor_pos, 0, 0);
  Put(Camera::pos, 0, 0);
  camera.touchCameraSpeed_ = Camera::Vector3D(10, 0, 0);
  std::vector<int> moves;
  float last = 0;
  for (int step = 0; step < 8; step++) {
    camera.Update_pos();
    moves.push_back(static_cast<int>(Camera::cursor_pos.x_ - last));
    last = Camera::cursor_pos.x_;
  }
  EXPECT_EQ(moves, (std::vector<int>{10, 5, 3, 2, 1, 1, 0, 0}));
  EXPECT_FLOAT_EQ(Camera::pos.x_, 22);
  TakeErrors();
}

TEST_F(CameraStepTest, TheLimitsKeepTheCameraAndTheCursorOnTheMap) {
  LayGrid();
  GameForm::GAME_VIEW_W = 240;
  GameForm::GAME_VIEW_H = 240;
  // left -100, top 150 + 120, right 540 + 140, bottom -120 - 135.
  Put(Camera::pos, -1000, 1000);
  Put(Camera::cursor_pos, -1000, 1000);
  camera.SetCameraRect();
  EXPECT_EQ(camera.CAMERA_RECT[0][0], -100);
  EXPECT_EQ(camera.CAMERA_RECT[0][1], 270);
  EXPECT_EQ(camera.CAMERA_RECT[1][0], 680);
  EXPECT_EQ(camera.CAMERA_RECT[1][1], -255);
  EXPECT_FLOAT_EQ(Camera::pos.x_, 20);
  EXPECT_FLOAT_EQ(Camera::pos.y_, 150);
  // The cursor stays within half a view of the camera and inside the map.
  EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, -100);
  EXPECT_FLOAT_EQ(Camera::cursor_pos.y_, 270);
  Put(Camera::pos, 5000, -5000);
  Put(Camera::cursor_pos, 5000, -5000);
  camera.SetCameraRect();
  EXPECT_FLOAT_EQ(Camera::pos.x_, 560);
  EXPECT_FLOAT_EQ(Camera::pos.y_, -135);
  EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, 675);
  EXPECT_FLOAT_EQ(Camera::cursor_pos.y_, -250);
  // Half a view around a camera that stands between pixels keeps its fraction.
  Put(Camera::pos, 300.5f, 0.5f);
  Put(Camera::cursor_pos, -1000, 1000);
  camera.SetCameraRect();
  EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, 180.5f);
  Put(Camera::cursor_pos, 1000, -1000);
  camera.SetCameraRect();
  EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, 420.5f);
  EXPECT_FLOAT_EQ(Camera::cursor_pos.y_, -119.5f);
}

TEST_F(CameraStepTest, TheMatchPicksTheRingsPeopleAndOnlyInItsMainState) {
  const auto forms = quilmar::form::FormManager::GetInstance();
  const Ref<MatchForm> match = MakeRef<MatchForm>();
  hub.frmMatch_ = match;
  forms->ChangeCurrentForm(match);
  const auto state = UserData::GetInstance();
  state->On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  // A wrestler in the ring, and a town person the match hides, at the same screen point.
  const auto person = [](int objType) {
    const Ref<Character2> chara = MakeRef<Character2>();
    chara->Set_objType(objType);
    chara->screen_pos_ = {100, 100};
    return chara;
  };
  const Ref<Character2> wrestler = person(Character2::OBJTYPE_MATCHCHARA);
  hub.matchCharaList_ = Vector<Ref<Character2>>{wrestler};
  hub.charaList_ = Vector<Ref<Character2>>{person(Character2::OBJTYPE_CHARA)};
  camera.cursorCnt_ = 0;
  match->state_ = MatchForm::STATE_USER;
  camera.Collision(100, 110);
  EXPECT_FALSE(camera.cursorChara_);
  match->state_ = MatchForm::STATE_MAIN;
  camera.Collision(100, 110);
  EXPECT_EQ(camera.cursorChara_.get(), wrestler.get());
  state->Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  forms->Pop(match);
  TakeErrors();
}

TEST_F(CameraStepTest, ACursorRestingOnAFlyingPickUpCountsAsAHitButStartsNothing) {
  Map::MAPCHIP_SPOS = Array<Array<Map::Int2>>{Array<Map::Int2>{Map::Int2{100, 200}}};
  const Ref<Tenant> tenant = MakeRef<Tenant>();
  UserData::GetInstance()->tenantList_.Add(tenant);
  tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 5;
  const auto centre = tenant->Get_centerSpos();
  // The box reaches 4 pixels past the items: from 26 to 80 below the centre.
  EXPECT_FALSE(camera.Proc_updateTouchGetBonusItemTenant(centre[0], centre[1] + 25));
  EXPECT_FALSE(camera.Proc_updateTouchGetBonusItemTenant(centre[0] + 28, centre[1] + 40));
  ASSERT_TRUE(camera.Proc_updateTouchGetBonusItemTenant(centre[0] + 27, centre[1] + 80));
  EXPECT_EQ(camera.cursorTenant_.get(), tenant.get());
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_STATE], Tenant::GETBONUS_EFFSTATE_EFFECT);
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_START_HAVENUM], 5);
  // Two items have flown; the next step's pick keeps the count the effect started with.
  tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 3;
  camera.cursorTenant_ = nullptr;
  EXPECT_TRUE(camera.Proc_updateTouchGetBonusItemTenant(centre[0], centre[1] + 50));
  EXPECT_EQ(camera.cursorTenant_.get(), tenant.get());
  EXPECT_EQ(tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_START_HAVENUM], 5);
  TakeErrors();
}

// Key scrolling keeps the cursor at the view's centre. A cursor the player cannot see, faded after
// a window or left beyond the view's edge, comes back there with the first arrow key; the view
// does not run off to where it was left. One in sight leads the view as before.
TEST_F(CameraStepTest, AnArrowKeyBringsAnUnseenCursorBackToTheViewsCentre) {
  using pivra::morla::ui::Canvas;
  const auto canvas = Canvas::GetInstance();
  ASSERT_TRUE(canvas);
  GameForm::GAME_VIEW_W = 240;
  GameForm::GAME_VIEW_H = 240;
  struct Case {
    const char* what;
    float cursorX;
    int count;
    bool shown;
    float firstX;  // the view after the first frame of Right
  };
  for (const Case& c :
       {Case{"faded after a window", -100, Camera::CURSOR_MAX, true, 0},
        Case{"beyond the view's edge", -200, 0, true, 0},
        Case{"hidden under a finger", -100, 0, false, 0}, Case{"in sight", -100, 0, true, -100}}) {
    camera.state_ = Camera::STATE_NORMAL;
    camera.cursorCnt_ = c.count;
    camera.flg_disp = c.shown;
    camera.cursorPressCnt_ = 0;
    Camera::touchCursorRevision = false;
    Put(Camera::pos, 0, 0);
    Put(Camera::cursor_pos, c.cursorX, 0);
    canvas->KeyDown(Canvas::KEY_RIGHT);
    canvas->DecideKeyState();
    camera.Update_pos();
    // A frame of Right moves the cursor 3 to 6 pixels, by how long the frame took.
    EXPECT_NEAR(Camera::pos.x_, c.firstX, 6.0f) << c.what;
    EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, Camera::pos.x_) << c.what;
    const float first = Camera::pos.x_;
    camera.Update_pos();
    EXPECT_GT(Camera::pos.x_, first) << c.what << ": Right moves the view right";
    EXPECT_TRUE(camera.flg_disp && camera.cursorCnt_ == 0) << c.what << ": the cursor shows";
    canvas->KeyUp(Canvas::KEY_RIGHT);
    canvas->DecideKeyState();
  }
  TakeErrors();
}

TEST_F(CameraStepTest, TheTownOpensOnItsStartingPoint) {
  EXPECT_FLOAT_EQ(Camera::pos.x_, 998);
  EXPECT_FLOAT_EQ(Camera::pos.y_, -47);
  EXPECT_FLOAT_EQ(Camera::cursor_pos.x_, 998);
  EXPECT_EQ(camera.cursorCnt_, Camera::CURSOR_MAX);
  TakeErrors();
}

}  // namespace

namespace {

using quilmar::game::RouteSearch;

class TileSearchTest : public test::DataTest {
 protected:
  // A row of tiles with the given route states.
  void Row(std::initializer_list<int> states) {
    hub.mapchip_ = Array<Array<Ref<Mapchip>>>(1);
    hub.mapchip_[0] = Array<Ref<Mapchip>>(static_cast<int>(states.size()));
    int x = 0;
    for (const int state : states) {
      const auto tile = hub.mapchip_[0][x] = MakeRef<Mapchip>(x, 0);
      tile->Change_routeState(state);
      x++;
    }
  }
  ~TileSearchTest() override { hub.mapchip_ = nullptr; }
  Ptr<Mapchip> At(int x) { return hub.mapchip_[0][x]; }

  RouteSearch search;
};

TEST_F(TileSearchTest, StepsFollowTheRouteTableAndCountOneEach) {
  Row({Mapchip::ROUTESTATE_ROAD, Mapchip::ROUTESTATE_PLAIN, Mapchip::ROUTESTATE_PASS});
  search.ClearNodeData(0, At(0));
  search.Search_main_startEnd({2, 0});
  EXPECT_EQ(At(2)->cost_, 2);
  EXPECT_EQ(At(2)->from_.get(), At(1).get());
  // Nothing leaves a tile that cannot be passed, and nothing enters one outside.
  Row({Mapchip::ROUTESTATE_ROAD, Mapchip::ROUTESTATE_NOTIN, Mapchip::ROUTESTATE_ROAD});
  search.ClearNodeData(0, At(0));
  search.Search_main_startEnd({2, 0});
  EXPECT_EQ(At(2)->cost_, quilmar::game::Node::COST_UNREACHED);
  TakeErrors();
}

}  // namespace
