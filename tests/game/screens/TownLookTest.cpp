// How the town itself looks in the real window, in English and Japanese, upright and on its side:
// a chosen facility's strip, the balloons, the notices, the top bar under a window, the wipes and
// the hour's light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshBuilder.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/RankForm.h"
#include "game/shell/Openers.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/Reach.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/notices/GetObj.h"
#include "game/subscreens/talk/Talk.h"
#include "game/subscreens/training/TrainingRun.h"
#include "game/subscreens/training/TrainingTop.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "platform/Bitmap.h"
#include "platform/headless/HeadlessWindow.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"
#include "tests/game/screens/TownLook.h"
#include "tests/support/BareCanvas.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::TenantData;
using quilmar::data::TradeData;
using quilmar::form::CharaList;
using quilmar::form::GameForm;
using quilmar::form::SubForm;
using quilmar::form::TrainingRun;
using quilmar::form::TypeLearn;
using quilmar::game::Camera;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using test::ShapedLookTest;
using test::TownLookTest;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;

// The triangles of the town's static layer: its ground, roads and buildings.
int StaticTriangles() {
  const auto& target = GameForm::offscreen_;
  if (!target || !target->graStatics_) return 0;
  int indices = 0;
  for (const auto& manager : target->graStatics_->meshManList_) {
    if (!manager) continue;
    for (const auto& entry : manager->layerMeshes_) indices += entry.Layer->GetIndexCount();
  }
  return indices / 3;
}

// Centres the view on the new game's first room: a balloon whose speaker stands outside the view is
// left out, and the room's says that it is wanted. False when there is no room.
bool CentreOnARoom() {
  const Ref<Tenant> room = test::FirstTenantOfKind(TenantData::WTYPE1_CHARA_ROOM);
  if (!room) return false;
  Camera::Vector3D centre;
  Camera::ConvertAddressToGlobal_center(room->baseAddress_[0], room->baseAddress_[1], centre);
  Camera::Set_centerGlobal(centre);
  return true;
}

// A zoom, a month's turn or a build under the menu asks for the town's static layer again; the
// layer stays whole, so that the picture made again behind the menu when its next panel opens,
// or after its pixels are lost, shows the ground and buildings, not the far landscape alone.
TEST_F(TownLookTest, TheTownUnderTheMenuKeepsItsGroundAndBuildings) {
  StartGame();
  Settle();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU));
  TextsAfter(10);
  const int whole = StaticTriangles();
  ASSERT_GT(whole, 100);
  for (const std::string asked : {"redraw", "lost pixels"}) {
    GameForm::Set_allDraw(2);
    if (asked == "lost pixels") GameForm::offscreen_->Clear(0);
    TextsAfter(4);
    EXPECT_EQ(StaticTriangles(), whole) << asked;
  }
  KeepShot("town-under-menu");
}

// Loading a save sets the town up before its screen opens, and the screen's opening sets it up
// again. The picture under a menu opened afterwards is still made anew with the menu's column
// named: no balloon shows beside the column where it stands over its place.
TEST_F(TownLookTest, TheTownSetUpTwiceLeavesOutTheBalloonsUnderANewMenu) {
  StartGame();
  Settle();
  hub->frmGame_->Init();
  TextsAfter(4);
  const auto& image = GameForm::offscreen_->GetImage();
  ASSERT_TRUE(CentreOnARoom()) << "the new game has no room";
  TextsAfter(4);
  ASSERT_GT(image->balloonRenderTasksNum_, 0) << "no balloon in the town";
  // The view shows the target at its zoom from the view's corner.
  const float ratio = static_cast<float>(GameForm::VIEW_W) / hub->frmGame_->GetGameWidth();
  const auto bodyInView = [&](int i) {
    const auto& task = image->balloonRenderTasks_.at(static_cast<size_t>(i));
    const int x = static_cast<int>(task.X * ratio), y = static_cast<int>((task.Y - 12) * ratio);
    return quilmar::game::BalloonRoom::Box{x - 1, y - 1, x + 1, y + 1};
  };
  // The first balloon is brought to where the menu's column will stand.
  const auto first = bodyInView(0);
  Camera::pos.x_ += (first.left - 40) / ratio;
  Camera::pos.y_ -= (first.top - 150) / ratio;
  TextsAfter(4);
  const int shown = image->balloonRenderTasksNum_;
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU));
  TextsAfter(20);
  KeepShot("town-set-up-twice-menu");
  EXPECT_LT(image->balloonRenderTasksNum_, shown) << "no balloon left out under the column";
  for (int i = 0; i < image->balloonRenderTasksNum_; i++) {
    const auto body = bodyInView(i);
    EXPECT_FALSE(quilmar::game::BalloonRoom::Covered(quilmar::game::BalloonRoom::SCENE_TOWN, body))
        << "balloon " << i << " at " << body.left << ", " << body.top;
  }
}

// The offer to cook for everyone, which opens the cooking plan, is made by a wrestler who has
// learned the Cook type, not by whoever practises first.
TEST_F(TownLookTest, TheOfferToCookComesFromTheWrestlerWhoLearnedToCook) {
  StartGame();
  Settle();
  // The new game's wrestlers come out into the town one after another.
  for (int frame = 0; frame < 3000 && hub->charaList_.Size() < 2; frame++) host.Step();
  ASSERT_GE(hub->charaList_.Size(), 2);
  int cook = -1;
  for (int id = 0; id < hub->typeData_.Length(); id++) {
    if (hub->typeData_[id] && hub->typeData_[id]->tag_.Utf8() == "cook") cook = id;
  }
  ASSERT_GE(cook, 0);
  const auto last = hub->charaList_[hub->charaList_.Size() - 1];
  last->Get_characterData()->Find_typeData(cook);
  EXPECT_EQ(quilmar::form::GameForm::Get_cookOfferSpeaker().get(), last.get());
}

// A debt is drawn in red with its minus sign just before its figures, as the other signed amounts
// stand; the sign stood a figure and a half further left, as if the commas took room of their own.
TEST_F(TownLookTest, TheMinusOfADebtStandsAgainstItsFigures) {
  StartGame();
  Settle();
  hub->save_->lngs[AppData::SAVEL_MONEY] = -12345;
  TextsAfter(2);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const platform::Bitmap screen = Screen();
  // The columns of the top bar's right half that hold red, from the sign to the last figure.
  std::vector<int> red;
  for (int x = scale * 120; x < screen.width - scale * 16; x++) {
    for (int y = scale * 6; y < scale * 16; y++) {
      const platform::Rgba c = screen.At(x, y);
      if (c.r >= 150 && c.g <= 110 && c.b <= 110) {
        red.push_back(x / scale);
        break;
      }
    }
  }
  ASSERT_FALSE(red.empty()) << "no red amount";
  int widest = 0;
  for (size_t i = 1; i < red.size(); i++) widest = std::max(widest, red[i] - red[i - 1] - 1);
  EXPECT_LE(widest, 4) << "a gap of " << widest << " pixels in the amount";
}

// A machine chosen on the map is named on the strip, and the word before its gains stands
// between the name and the gains at the strip's right, at the nearest zoom as at the farthest:
// the strip spans the screen, not the part of the town that the zoom shows.
TEST_F(TownLookTest, AChosenMachinesStripNamesItAndPutsItsGainsAtTheRight) {
  StartGame();
  Settle();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  Camera::GetInstance()->Set_subTenant(machine, "test");
  UserData::GetInstance()->Set_btmBarDrawInfo(true);
  for (const int scale : {GameForm::SCALE_MIN1, GameForm::SCALE_MAX}) {
    hub->frmGame_->SetScale(scale);
    const Areas areas = TextsAfter(8);
    ASSERT_TRUE(areas.contains(name)) << name << " is not drawn at " << scale;
    ASSERT_TRUE(areas.contains("Earned")) << scale;
    EXPECT_GT(areas.at("Earned").left, areas.at(name).right) << scale;
    // Twice the game's pixels: the strip's right part starts past its middle.
    EXPECT_GT(areas.at("Earned").left, 2 * 120) << scale;
  }
}

// The register's strip: the words about its sales end short of the check mark after them, not
// against its rim.
TEST_F(TownLookTest, TheRegistersSalesWordsKeepOffTheirMark) {
  StartGame();
  Settle();
  const Ref<Tenant> regi = test::FirstTenantOfKind(TenantData::WTYPE1_REGI);
  ASSERT_TRUE(regi) << "the new game has no register";
  Camera::GetInstance()->Set_subTenant(regi, "test");
  UserData::GetInstance()->Set_btmBarDrawInfo(true);
  const Areas areas = TextsAfter(8);
  const std::string words = "Sales in town";
  ASSERT_TRUE(areas.contains(words)) << "the strip does not show its sales";
  const auto area = areas.at(words);
  const platform::Bitmap shot = Screen();
  KeepShot("register-strip");
  const int scale = shot.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The strip's ground, between the facility's name and the words.
  const platform::Rgba ground = shot.At(area.left - 3 * scale, area.top + 1);
  int mark = -1;
  for (int x = area.right; x < shot.width && mark < 0; x++) {
    for (int y = area.top; y < area.bottom; y++) {
      const platform::Rgba p = shot.At(x, y);
      if (p.r != ground.r || p.g != ground.g || p.b != ground.b) {
        mark = x;
        break;
      }
    }
  }
  ASSERT_GE(mark, 0) << "no mark after the words";
  EXPECT_GE(mark - area.right, 2 * scale) << "the words run into the mark";
}

// A chosen facility's strip hides under a window over the town, below whose frame it peeked out
// cut through its words, and comes back when the window closes.
TEST_F(TownLookTest, AChosenFacilitysStripHidesUnderAWindow) {
  StartGame();
  Settle();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  // As the facility list's choice does: the camera goes to it, and the strip names it.
  hub->frmGame_->ChangeState(GameForm::STATE_CHASE_TENANT);
  const auto camera = Camera::GetInstance();
  camera->Set_subTenant(machine, "test");
  camera->ChangeState(Camera::STATE_NORMAL);
  EXPECT_TRUE(TextsAfter(30).contains(name)) << "the strip does not name the chosen " << name;
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  for (const auto& window : {CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU),
                             TypeLearn::Open(hub->typeData_[0], wrestler, false)}) {
    hub->Push(window);
    EXPECT_FALSE(TextsAfter(8).contains(name)) << "the strip shows under a window";
    window->Pop();
    EXPECT_TRUE(TextsAfter(4).contains(name)) << "the strip does not come back";
  }
}

// A visitor picked in the town shows his face and name on the information bar and no HP: the
// bar's right end, where a wrestler's HP and a facility's figures stand, is then as plain as its
// middle, with no empty panel.
TEST_F(TownLookTest, AVisitorsInformationBarHasNoEmptyPanel) {
  StartGame();
  Settle();
  Play(2000);
  Settle();
  ASSERT_GT(hub->guestList_.Size(), 0) << "no visitor came in the first weeks";
  const Ptr<Camera> camera = Camera::GetInstance();
  camera->Set_cursorChara(hub->guestList_[0]);
  camera->flg_disp = true;
  const Areas areas = TextsAfter(20);
  const std::string name = hub->guestList_[0]->Get_characterData()->Get_name(0).Utf8();
  ASSERT_TRUE(areas.contains(name)) << name << " is not on the bar";
  const platform::Bitmap screen = Screen();
  // Twice the game's pixels; the bar's middle lies past the name, its right end from x 140.
  const int y = 2 * (UserData::GetInstance()->Get_btmBarAy(2) + 12);
  const platform::Rgba middle = screen.At(2 * 125, y);
  EXPECT_EQ(screen.At(2 * 190, y), middle);
  EXPECT_EQ(screen.At(2 * 230, y), middle);
  camera->Set_cursorChara(nullptr);
}

// A wrestler's balloon stands whole in the view, off the top bar's panels, wherever the camera
// puts him: by either edge it comes in, its tail still at him, and under the money it stands below
// his feet. So too zoomed out, where a scene pixel is half a view pixel.
TEST_F(TownLookTest, ASpeakersBalloonStandsWholeInTheViewAndOffTheTopBar) {
  const auto row = FirstWrestlerInTown();
  ASSERT_TRUE(row);
  const Ref<quilmar::game::Character2> wrestler = hub->charaList_[0];
  const Ref<GameForm> form = hub->frmGame_;
  const std::string line = "Lock up with me, come on!";
  Camera::CAMERA_LIMIT = false;
  const Finally limit([] { Camera::CAMERA_LIMIT = true; });
  struct Case {
    const char* where;
    int zoom;
    float x, y;  // where the wrestler stands in the view, as parts of its width and height
    bool underBar;
  };
  for (const Case& c :
       {Case{"left edge", 100, 0.02f, 0.5f, false}, Case{"right edge", 100, 0.98f, 0.5f, false},
        Case{"under the money", 100, 0.8f, 0.2f, true},
        Case{"zoomed out, left edge", 50, 0.01f, 0.4f, false},
        Case{"zoomed out, under the money", 50, 0.85f, 0.15f, true}}) {
    form->SetScale(c.zoom);
    for (int frame = 0; frame < 12; frame++) {
      // Wherever he walks, the camera keeps him at the same place of the view.
      const int w = form->GetGameWidth();
      const int h = form->GetGameHeight();
      Camera::pos.x_ = static_cast<float>(wrestler->screen_pos_[0] + w / 2 - ToInt(c.x * w));
      Camera::pos.y_ = static_cast<float>(ToInt(c.y * h) - h / 2 + wrestler->screen_pos_[1]);
      if (frame == 0) wrestler->AddEffectCharaFukidashi2(0, 40, String(line.c_str()));
      host.Step();
    }
    const Areas areas = TextsAfter(0);
    ASSERT_TRUE(areas.contains(line)) << c.where << ": no balloon drawn";
    const auto& area = areas.at(line);
    const float viewW =
        static_cast<float>(quilmar::surface::GameView::GetInstance()->GetGameWidth());
    // The texts stand in window pixels, twice the game's. The money's panel and the point plates
    // below it reach some 40 game pixels down.
    EXPECT_GE(area.left, 2) << c.where;
    EXPECT_LE(area.right, 2 * viewW - 2) << c.where;
    if (c.underBar) {
      EXPECT_GE(area.top, 2 * 40) << c.where;
    }
    // At the left edge the balloon's outline stands in the view's first column beside its words,
    // so that it does not look cut by the edge.
    if (c.x < 0.05f) {
      const platform::Bitmap screen = Screen();
      const platform::Rgba side = screen.At(0, ToInt((area.top + area.bottom) / 2));
      EXPECT_LT(side.r + side.g + side.b, 3 * 80) << c.where << ": no outline at the edge";
    }
    KeepShot(std::string("speaker-balloon-") + c.where);
  }
  form->SetScale(100);
}

// A wrestler speaking where the "Type learned!" banner stands at the top left: his balloon keeps
// off the banner, which lay over half of it, and stands whole beside or below it.
TEST_F(TownLookTest, ASpeakersBalloonKeepsOffTheTypeLearnedBanner) {
  const auto row = FirstWrestlerInTown();
  ASSERT_TRUE(row);
  const Ref<quilmar::game::Character2> wrestler = hub->charaList_[0];
  const Ref<GameForm> form = hub->frmGame_;
  const auto banner = hub->resWrestlingCom_->GetImage(quilmar::RESWRESTLINGCOM_IMG_MONTH_WINDOW);
  ASSERT_TRUE(banner);
  UserData::GetInstance()->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, row->id_,
                                              Array<int>{0});
  const std::string line = "Lock up with me, come on!";
  Camera::CAMERA_LIMIT = false;
  const Finally limit([] { Camera::CAMERA_LIMIT = true; });
  for (int frame = 0; frame < 14; frame++) {
    const int w = form->GetGameWidth();
    const int h = form->GetGameHeight();
    Camera::pos.x_ = static_cast<float>(wrestler->screen_pos_[0] + w / 2 - ToInt(0.25f * w));
    Camera::pos.y_ = static_cast<float>(ToInt(0.35f * h) - h / 2 + wrestler->screen_pos_[1]);
    if (frame == 0) wrestler->AddEffectCharaFukidashi2(0, 40, String(line.c_str()));
    host.Step();
  }
  const Areas areas = TextsAfter(0);
  KeepShot("balloon-by-the-banner");
  ASSERT_TRUE(areas.contains("Type learned!")) << "no banner shown";
  ASSERT_TRUE(areas.contains(line)) << "no balloon drawn";
  // Window pixels, twice the game's; the balloon's body reaches 7 past its text.
  const auto& text = areas.at(line);
  const bool beside = text.left - 2 * 7 >= 2 * banner->GetWidth();
  const bool below = text.top >= 2 * (23 + banner->GetHeight());
  EXPECT_TRUE(beside || below) << "the balloon at " << text.left << ", " << text.top
                               << " lies under the banner";
}

// A wrestler handing over a training idea says "For you!" in a balloon that stays on the
// room's picture, whose right side stands 30 pixels in from the window's.
TEST_F(TownLookTest, AGiversBalloonStaysOnTheRoomsPicture) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  using quilmar::form::GetObjEvent;
  quilmar::main::open::OpenGetObjEvent(
      GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA,
      Array<int>{GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING, 1, 0,
                 GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARA, wrestler->id_, 0});
  test::DrawnTexts texts;
  for (int frame = 0; frame < 200 && !texts.areas.contains("For you!"); frame++) host.Step();
  TakeLoggedErrors();
  ASSERT_TRUE(texts.areas.contains("For you!")) << "the giver never spoke";
  KeepShot("giver-balloon");
  const auto room = hub->resEvent_->img[quilmar::RESEVENT_IMG_EVENT_INDOOR];
  ASSERT_TRUE(room);
  // Window pixels, twice the game's; the balloon's end reaches 8 past its text.
  EXPECT_LE(texts.areas.at("For you!").right + 2 * 8, 2 * (30 + room->GetWidth()));
}

// A window over the town leaves each figure of the top bar whole or wholly covered: in this
// upright view, 10 pixels taller than the 240 × 240 area, the roster stands below the bar, and the
// wrestler information, which cannot, stands under the money, covering the point counts. Centred,
// their top edges ran through the point counts (26 to 36) and through the date and the money.
TEST_F(TownLookTest, AWindowsTopEdgeCutsNoFigureOfTheTopBar) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The frame's top edge, from its title, which stands 6 game pixels below it.
  const auto frameTop = [&](const Areas& areas, const std::string& title) {
    EXPECT_TRUE(areas.contains(title)) << title << " is not drawn";
    return areas.contains(title) ? areas.at(title).top / scale - 6 : -1.0f;
  };
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  EXPECT_GE(frameTop(TextsAfter(5), "Roster 1/5"), 37.5f);
  roster->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  hub->Push(quilmar::form::CharaInfo::Open(wrestler,
                                           quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST));
  const float top = frameTop(TextsAfter(5), "Wrestler 1/3");
  EXPECT_GE(top, 15.5f);
  EXPECT_LE(top, 26.5f);
}

// A window over the town in the upright window and in two wide ones, in both languages.
class TopBarWindowsTest : public ShapedLookTest {
 protected:
  struct Panel {
    std::string name;
    int left, top, right, bottom;
  };
  // The town's three panels where they stand with nothing under them: the date's plate at the
  // top left, the money and points plate at the top right and the popularity panel.
  static std::vector<Panel> Panels(int viewW) {
    const auto box = UserData::GetInstance()->Get_townPopularPanelBox();
    return {{"date plate", 0, 0, 120, 19},
            {"money plate", viewW - 112, 0, viewW, 39},
            {"popularity panel", box[0], box[1], box[2], box[3]}};
  }
  // Whether the window stands over the panel, not only on its rim, so that the panel waits
  // behind it.
  static bool Behind(const SubForm& window, const Panel& p) {
    return window.hasShownWindow_ && Behind(window.shownWindow_, p);
  }
  static bool Behind(const quilmar::main::WindowFrame::Area& frame, const Panel& p) {
    return GameForm::Overlaps(frame, p.left, p.top, p.right, p.bottom);
  }
  // The town as it stood before the window, and with the window that `open` makes pushed over it
  // and drawn.
  struct Pictures {
    Ref<SubForm> window;
    platform::Bitmap bare, shown;
    int scale = 1;
  };
  Pictures PushOverTown(const std::function<Ref<SubForm>()>& open, int viewW) {
    Pictures pictures;
    for (int frame = 0; frame < 2; frame++) host.Step();
    pictures.bare = Screen();
    pictures.scale = pictures.bare.width / viewW;
    pictures.window = open();
    hub->Push(pictures.window);
    for (int frame = 0; frame < 8; frame++) host.Step();
    pictures.shown = Screen();
    return pictures;
  }
  // Each panel beside the window is kept as it was, or, where the window stands over part of it,
  // gone with it; the number of panels behind the window.
  int ExpectPanelsWholeOrBehind(const Pictures& pictures, const std::string& name,
                                const std::vector<Panel>& panels) {
    const auto& [window, bare, shown, scale] = pictures;
    return ExpectPanelsWholeOrBehind(window->shownWindow_, bare, shown, scale, name, panels);
  }
  int ExpectPanelsWholeOrBehind(const quilmar::main::WindowFrame::Area& frame,
                                const platform::Bitmap& bare, const platform::Bitmap& shown,
                                int scale, const std::string& name,
                                const std::vector<Panel>& panels) {
    int behind = 0;
    for (const Panel& p : panels) {
      int outside = 0, kept = 0;
      for (int y = scale * p.top; y < scale * p.bottom; y++) {
        for (int x = scale * p.left; x < scale * p.right; x++) {
          if (frame.Holds(x / scale, y / scale) || x >= bare.width || y >= bare.height) continue;
          outside++;
          const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
          if (a.r == b.r && a.g == b.g && a.b == b.b) kept++;
        }
      }
      if (Behind(frame, p)) {
        behind++;
        EXPECT_LT(4 * kept, outside + 1)
            << name << " stands over part of the " << p.name << ", which shows beside it (" << kept
            << " of " << outside << " pixels)";
      } else {
        EXPECT_EQ(kept, outside) << name << " leaves the " << p.name << " in pieces";
      }
    }
    return behind;
  }
};

// Each figure of the top bar is left whole or covered wholly by a window: the learning page, the
// wrestler information and Buy facilities, which stood over the date's rows with the season's
// flower above the frame in the upright window, and ran their left side through the date's week
// in a 1280 × 720 one. The date's box takes in the bar's rows above it. In a wide view the money
// and points plate counts as one: Choose Opponent and Build stood over its icons in a 1280 × 720
// window, and Match Entry with its corner against it.
TEST_P(TopBarWindowsTest, AWindowLeavesEachFigureWholeOrCoversItWholly) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  hub->save_->lngs[AppData::SAVEL_MONEY] = 9400;
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(0, 108);
  state.Set_researchPoint(1, 115);
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  struct Box {
    std::string name;
    int left, right, top, bottom;
    size_t panel;  // the panel whose figure it is, of Panels()
  };
  const std::vector<Panel> panels = Panels(viewW);
  // The windows from Match Entry on keep clear of the money and points plate as a whole, in a
  // wide view; an upright one has no room beside the plate, nor always below it, and a window as
  // wide and tall as the wrestler information none in either.
  const bool wide = GetParam().ends_with("-1280") || GetParam().ends_with("-1100");
  // In the 720 × 900 window, 60 pixels taller than the area, the popularity panel at the foot
  // has its figures left whole or covered wholly as well by the windows with room for that: Match
  // Entry ran its right side through the number ("10" read "LO"), Build its foot through the
  // label. The learning page, the wrestler information, Buy facilities and Choose Opponent have
  // none there.
  const bool foot = GetParam().ends_with("-900");
  const std::set<size_t> footRoom{3, 5};
  // The panel stands over the notices while they show, and at its place under a window.
  if (foot) hub->ClearPopupMessages();
  constexpr size_t PANEL_CLEAR_FROM = 3;
  const std::vector<Box> figures{{"date", 0, 100, 0, 13, 0},
                                 {"money", viewW - 48, viewW - 6, 6, 19, 1},
                                 {"training points", viewW - 83, viewW - 59, 26, 36, 1},
                                 {"satisfaction points", viewW - 30, viewW - 6, 26, 36, 1}};
  const Box panel{"money panel", viewW - 114, viewW, 0, 41, 1};
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"the learning page", [&] { return TypeLearn::Open(hub->typeData_[0], wrestler, false); }},
      {"the wrestler information",
       [&] {
         return quilmar::form::CharaInfo::Open(
             wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
       }},
      {"Buy facilities", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TENANT); }},
      {"Match Entry", [] { return MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_TOP); }},
      {"Choose Opponent",
       [&] { return quilmar::form::booking::OpenOpponents(hub->organizationData_[1]); }},
      {"Build", [] { return MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2); }}};
  for (size_t i = 0; i < windows.size(); i++) {
    const auto& [name, open] = windows[i];
    const auto [window, bare, shown, scale] = PushOverTown(open, viewW);
    KeepShot("top-bar-" + GetParam() + "-" + std::to_string(i));
    // A figure covered wholly keeps no row or column of the box as it was, though the window's
    // colours may match a pixel of the bar here and there; one cut keeps those on its far side.
    std::vector<Box> boxes = figures;
    if (wide && i >= PANEL_CLEAR_FROM) boxes.push_back(panel);
    if (foot && footRoom.contains(i)) {
      for (const auto& f : state.Get_townPopularFigures()) {
        boxes.push_back(
            {"popularity figure at " + std::to_string(f[0]), f[0], f[2], f[1], f[3], 2});
      }
    }
    for (const Box& box : boxes) {
      // A panel under part of the window waits behind it whole, its figures with it.
      if (Behind(*window, panels[box.panel])) continue;
      const int w = scale * (box.right - box.left), h = scale * (box.bottom - box.top);
      std::vector<bool> rowKept(h, true), columnKept(w, true);
      int changed = 0;
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
          const platform::Rgba a = bare.At(scale * box.left + x, scale * box.top + y);
          const platform::Rgba b = shown.At(scale * box.left + x, scale * box.top + y);
          if (a.r != b.r || a.g != b.g || a.b != b.b) {
            changed++;
            rowKept[y] = columnKept[x] = false;
          }
        }
      }
      const auto kept = [](const std::vector<bool>& lines) {
        return std::count(lines.begin(), lines.end(), true);
      };
      if (changed == 0) continue;
      EXPECT_EQ(kept(rowKept), 0) << name << " cuts the " << box.name << " across";
      EXPECT_EQ(kept(columnKept), 0) << name << " cuts the " << box.name << " down its side";
    }
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// A window standing over part of one of the town's panels has the panel wait behind it whole:
// taller than the room between the top bar and the popularity panel in the 480 × 600 and 720 ×
// 900 windows, Match Entry, Choose Opponent, the roster, the shop and the wrestler information
// stood over half of the popularity panel or of the money plate, and in a 1280 × 720 one the
// learning page over the date's end and the money plate. A panel clear of the window stays whole.
TEST_P(TopBarWindowsTest, APanelUnderPartOfAWindowWaitsBehindItWhole) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  hub->ClearPopupMessages();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"Match Entry", [] { return MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_TOP); }},
      {"Choose Opponent",
       [&] { return quilmar::form::booking::OpenOpponents(hub->organizationData_[1]); }},
      {"the roster", [] { return CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU); }},
      {"the shop", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TOP); }},
      {"the wrestler information",
       [&] {
         return quilmar::form::CharaInfo::Open(
             wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
       }},
      {"the learning page", [&] { return TypeLearn::Open(hub->typeData_[0], wrestler, false); }}};
  int behind = 0;
  for (size_t i = 0; i < windows.size(); i++) {
    const auto& [name, open] = windows[i];
    const Pictures pictures = PushOverTown(open, viewW);
    KeepShot("panels-" + GetParam() + "-" + std::to_string(i));
    ASSERT_TRUE(pictures.window->hasShownWindow_) << name << " drew no window";
    behind += ExpectPanelsWholeOrBehind(pictures, name, Panels(viewW));
    pictures.window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
  // The 1100 × 620 window has room for each of them clear of the panels.
  if (!GetParam().ends_with("-1100")) {
    EXPECT_GT(behind, 0) << "no window stood over a panel";
  }
}

// The high score, opened from the menu, stands where the game area's middle puts it: in the
// upright windows over the upper half of the popularity panel, whose label showed cut under its
// foot. The panel waits behind it whole, as behind a sub-screen's window, and stays whole beside
// it where there is room.
TEST_P(TopBarWindowsTest, ThePopularityPanelWaitsBehindTheHighScore) {
  StartInShape();
  hub->ClearPopupMessages();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  for (int frame = 0; frame < 2; frame++) host.Step();
  const platform::Bitmap bare = Screen();
  const auto rank = MakeRef<quilmar::form::RankForm>();
  hub->Push(rank);
  for (int frame = 0; frame < 8; frame++) host.Step();
  const platform::Bitmap shown = Screen();
  KeepShot("high-score-" + GetParam());
  ASSERT_TRUE(rank->hasShownWindow_) << "the high score drew no window";
  const int behind = ExpectPanelsWholeOrBehind(rank->shownWindow_, bare, shown, bare.width / viewW,
                                               "the high score", Panels(viewW));
  if (GetParam().ends_with("-900")) {
    EXPECT_GT(behind, 0) << "no panel stood under the window";
  }
  rank->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
}

// A message over the window that asked for it, which stays in view under it, stands at that
// window's top: the learning list's "no skills" message stood 26 pixels lower than the list, whose
// title showed above it cut through its words.
TEST_P(TopBarWindowsTest, AMessageOverTheWindowThatAskedForItStandsAtItsTop) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  for (int i = 0; i < hub->skillData_.Length(); i++) {
    wrestler->Set_skillLv(hub->skillData_[i]->id_, 0);
  }
  const auto list = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_LIST);
  list->charaData_ = wrestler;
  hub->Push(list);
  for (int frame = 0; frame < 6; frame++) host.Step();
  hub->Push(TypeLearn::OpenSkills(wrestler));
  for (int frame = 0; frame < 8; frame++) host.Step();
  KeepShot("no-skills-" + GetParam());
  const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
  ASSERT_TRUE(top && top->GetId() == SubForm::FORMID_SUB);
  const auto& message = static_cast<SubForm&>(*top);
  ASSERT_EQ(message.type_, SubForm::TYPE_DIALOG) << "no message opened";
  ASSERT_TRUE(message.hasShownWindow_ && list->hasShownWindow_);
  EXPECT_EQ(message.shownWindow_.top, list->shownWindow_.top)
      << "the message stands at " << message.shownWindow_.top << ", the list at "
      << list->shownWindow_.top;
}

// A question over the item list stands over the list's middle as over its top: the list steps
// aside of the date in a wide window, and the question, centred, stood 9 pixels right of it with
// the list's left frame and its hand showing beside its own.
TEST_P(TopBarWindowsTest, AQuestionOverTheItemListCoversItEdgeToEdge) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  const auto list =
      quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler);
  hub->Push(list);
  for (int frame = 0; frame < 6; frame++) host.Step();
  const auto question = SubForm::Make_dialog(
      SubForm::LT("ｱｲﾃﾑをまとめてあげます<br>ｱｲﾃﾑ数 <0>個", 1), SubForm::BUTTONSTR_HAI_IIE, 0);
  hub->Push(question);
  for (int frame = 0; frame < 8; frame++) host.Step();
  KeepShot("item-question-" + GetParam());
  ASSERT_TRUE(question->hasShownWindow_ && list->hasShownWindow_);
  EXPECT_EQ(question->shownWindow_.left, list->shownWindow_.left);
  EXPECT_EQ(question->shownWindow_.right, list->shownWindow_.right);
  EXPECT_EQ(question->shownWindow_.top, list->shownWindow_.top);
  question->Pop();
  list->Pop();
}

// The learning page in an upright window keeps a row of the town above its frame, the plates
// it stands over waiting behind it: raised to the view's top to cover the bar, its frame stood
// against the view's edge. Wherever its frame meets the view's top, its page discs stand inside
// the frame, their rims clear of its top line.
TEST_P(TopBarWindowsTest, TheLearningPageStandsBelowTheViewsTopWithItsDiscsInsideTheFrame) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  ASSERT_GE(hub->typeData_.size(), 2u);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  const auto window = TypeLearn::Open(hub->typeData_[0], wrestler, false);
  hub->Push(window);
  for (int frame = 0; frame < 8; frame++) host.Step();
  const platform::Bitmap shown = Screen();
  KeepShot("learning-discs-" + GetParam());
  const auto* frame = quilmar::main::WindowFrame::Last();
  ASSERT_NE(frame, nullptr);
  const bool upright = !GetParam().ends_with("-1280") && !GetParam().ends_with("-1100");
  if (upright) {
    EXPECT_GT(frame->top, 0) << "the page stands raised to the view's top";
  }
  if (!upright || frame->top > 0) return;
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int scale = shown.width / viewW;
  const auto at = [&](int x, int y) { return shown.At(scale * x + scale / 2, scale * y + 1); };
  // The frame's light line under its dark edge, which the discs' top rims ran through.
  const int row = frame->top + 1;
  const platform::Rgba line = at(frame->left + 60, row);
  // The discs' rims ran through columns 9 to 13 from either side; the frame's round corners
  // leave the line from column 8.
  for (int inset = 8; inset <= 15; inset++) {
    for (const int x : {frame->left + inset, frame->right - 1 - inset}) {
      const platform::Rgba p = at(x, row);
      EXPECT_TRUE(p.r == line.r && p.g == line.g && p.b == line.b)
          << "a disc breaks the frame's top line at column " << x;
    }
  }
  window->Pop();
}

// The special training top and its training choice ask for training points: the plate of the
// town's count of them, its icon and digits, stays as it was under them in every window shape.
// In the 480 × 600 and 720 × 900 windows the top stood raised over the points row, hiding what the
// player held while it asked for 10.
TEST_P(TopBarWindowsTest, ATrainingWindowLeavesThePointsItSpendsInSight) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(0, 22);
  state.Set_researchPoint(1, 115);
  if (GetParam().ends_with("-900")) hub->ClearPopupMessages();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int left = viewW - 105, right = viewW - 59, top = 24, bottom = 38;
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  // Opened with a facility chosen on the map, whose strip hides under the window.
  for (const bool chosen : {false, true}) {
    if (chosen) {
      Camera::GetInstance()->Set_subTenant(machine, "test");
      state.Set_btmBarDrawInfo(true);
      for (int frame = 0; frame < 8; frame++) host.Step();
    }
    for (const int type : {SubForm::TYPE_TRAINING_TOP, SubForm::TYPE_TRAINING_SELECT_TRAINING}) {
      for (int frame = 0; frame < 2; frame++) host.Step();
      const platform::Bitmap bare = Screen();
      const int scale = bare.width / viewW;
      const auto window = MakeRef<SubForm>(type);
      hub->Push(window);
      for (int frame = 0; frame < 8; frame++) host.Step();
      const platform::Bitmap shown = Screen();
      KeepShot("training-points-" + GetParam() + "-" + std::to_string(type) +
               (chosen ? "-chosen" : ""));
      int changed = 0;
      for (int y = scale * top; y < scale * bottom; y++) {
        for (int x = scale * left; x < scale * right; x++) {
          const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
          if (a.r != b.r || a.g != b.g || a.b != b.b) changed++;
        }
      }
      EXPECT_EQ(changed, 0) << "window type " << type << " covers the training points"
                            << (chosen ? " over a chosen facility" : "");
      window->Pop();
      for (int frame = 0; frame < 3; frame++) host.Step();
    }
  }
}

// The hand that marks special training's drill field points at it from the field's left end and
// stands clear of the drill's icon at every step of its bob: its tip touched the icon's first
// stroke, so that the hand seemed to hold the icon.
TEST_P(TopBarWindowsTest, TheDrillFieldsHandStandsClearOfTheDrillsIcon) {
  StartInShape();
  int drill = -1;
  for (int i = 0; i < hub->trainingData_.Length() && drill < 0; i++) {
    if (!hub->trainingData_[i]->Is_data_rest()) drill = i;
  }
  ASSERT_GE(drill, 0) << "no drill to choose";
  hub->trainingData_[drill]->state_ = quilmar::data::TrainingData::STATE_FINDED;
  TrainingRun::TRA_SELECT_TRA = drill;
  const auto top = MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP);
  hub->Push(top);
  top->select_ = quilmar::form::TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT;
  for (int frame = 0; frame < 5; frame++) host.Step();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  std::vector<platform::Bitmap> frames;
  pivra::morla::graphics::RectangleF hand{}, icon{};
  for (int frame = 0; frame < 6; frame++) {
    test::DrawnTexts drawn;
    host.Step();
    frames.push_back(Screen());
    const auto& hands = drawn.pictures["finger_right.png"];
    ASSERT_EQ(hands.size(), 1u) << "frame " << frame;
    const auto& h = hands[0];
    hand = frame == 0 ? h
                      : pivra::morla::graphics::RectangleF(
                            std::min(hand.left, h.left), std::min(hand.top, h.top),
                            std::max(hand.right, h.right), std::max(hand.bottom, h.bottom));
    // The drill's icon is the parameter's icon at the hand's height.
    bool found = false;
    for (const auto& area : drawn.pictures["parameter_icons.png"]) {
      if (area.top < h.bottom && area.bottom > h.top && area.left > h.left) {
        icon = area;
        found = true;
      }
    }
    ASSERT_TRUE(found) << "no icon beside the hand";
  }
  KeepShot("drill-hand-" + GetParam());
  const int scale = frames[0].width / viewW;
  // The hand is what changes in its bob; of the icon, what differs from the field's colour just
  // right of the icon's picture.
  int handRight = -1;
  for (size_t i = 1; i < frames.size(); i++) {
    for (int y = static_cast<int>(hand.top); y < static_cast<int>(hand.bottom); y++) {
      for (int x = static_cast<int>(hand.left); x < static_cast<int>(hand.right); x++) {
        if (frames[i].At(x, y) != frames[0].At(x, y)) handRight = std::max(handRight, x);
      }
    }
  }
  ASSERT_GE(handRight, 0) << "the hand does not bob";
  const platform::Bitmap& last = frames.back();
  const int iconTop = static_cast<int>(icon.top), iconBottom = static_cast<int>(icon.bottom);
  const platform::Rgba field = last.At(static_cast<int>(icon.right) + scale, iconTop + scale);
  int iconLeft = last.width;
  for (int y = iconTop; y < iconBottom; y++) {
    for (int x = static_cast<int>(icon.left); x < static_cast<int>(icon.right); x++) {
      if (last.At(x, y) != field) iconLeft = std::min(iconLeft, x);
    }
  }
  ASSERT_LT(iconLeft, last.width) << "the icon shows nothing";
  EXPECT_GE(iconLeft - handRight - 1, 3 * scale)
      << GetParam() << ": the hand's tip at " << handRight << ", the icon from " << iconLeft;
  top->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  TrainingRun::TRA_SELECT_TRA = 0;
}

// The windows where money or training points are spent leave the plate that shows them in sight
// and whole in every window shape: in the 480 × 600 and 720 × 900 windows the shop, Buy goods and
// the scouting pages stood a few pixels over the plate, which waited behind them, so that the
// player chose what to buy without seeing what he held.
TEST_P(TopBarWindowsTest, AWindowThatSpendsMoneyOrPointsLeavesTheirPlateInSight) {
  StartInShape();
  hub->ClearPopupMessages();
  hub->save_->lngs[AppData::SAVEL_MONEY] = 12450;
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(0, 46);
  state.Set_researchPoint(1, 32);
  // One candidate offered for the scouting pages.
  Ref<TradeData> candidate;
  for (int i = 0; i < hub->tradeData_.Length() && !candidate; i++) {
    const auto t = hub->tradeData_[i];
    const auto c = t->Get_playerData();
    if (c && !state.memberPlayerDataList_.Contains(c) && !(t->flag_ & TradeData::FLAG_FRIEND)) {
      t->state_ = TradeData::STATE_FINDED;
      candidate = t;
    }
  }
  ASSERT_TRUE(candidate) << "no candidate to offer";
  int trainingWithoutAttack = -1;
  for (int i = 0; i < hub->trainingData_.Length() && trainingWithoutAttack < 0; i++) {
    const auto attack = hub->trainingData_[i]->Get_addAttackTypeAry();
    if (!attack || attack.Length() < 2) trainingWithoutAttack = i;
  }
  ASSERT_GE(trainingWithoutAttack, 0) << "every training teaches an attack type";
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const Panel plate = Panels(viewW)[1];
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"the shop", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TOP); }},
      {"Buy goods", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 0); }},
      {"Buy food", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 1); }},
      {"the scouting list", [] { return MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP); }},
      {"the candidate's page",
       [&] {
         const auto check = MakeRef<SubForm>(SubForm::TYPE_TRADE_CHECK);
         check->tradeData_ = candidate;
         return check;
       }},
      {"development", [] { return MakeRef<SubForm>(SubForm::TYPE_DEVELGOODS_LIST); }},
      {"the events", [] { return MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT); }},
      {"Build", [] { return MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2); }},
      {"special training", [] { return MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP); }},
      {"the training choice",
       [] { return MakeRef<SubForm>(SubForm::TYPE_TRAINING_SELECT_TRAINING); }},
      // The page of the points just spent, for a training that teaches no attack type: with
      // that row it is too tall to stand below the plate.
      {"special training's result", [&] {
         TrainingRun::TRA_SELECT_TRA = trainingWithoutAttack;
         return TrainingRun::Open(false);
       }}};
  for (size_t i = 0; i < windows.size(); i++) {
    const auto& [name, open] = windows[i];
    const auto [window, bare, shown, scale] = PushOverTown(open, viewW);
    KeepShot("spending-" + GetParam() + "-" + std::to_string(i));
    ASSERT_TRUE(window->hasShownWindow_) << name << " drew no window";
    EXPECT_FALSE(Behind(*window, plate))
        << name << " stands over the money plate from " << window->shownWindow_.top;
    // Inside its rim the plate shows as it did before the window.
    int changed = 0;
    for (int y = scale * (plate.top + GameForm::PANEL_RIM);
         y < scale * (plate.bottom - GameForm::PANEL_RIM); y++) {
      for (int x = scale * (plate.left + GameForm::PANEL_RIM);
           x < scale * (plate.right - GameForm::PANEL_RIM); x++) {
        const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) changed++;
      }
    }
    EXPECT_EQ(changed, 0) << name << " hides or covers the money plate";
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// The question of who lives in a dorm room just built stands over the placing of it: the panels
// it stands over wait behind it whole there too. In the 480 × 600 and 720 × 900 windows its foot
// ran through the popularity panel, whose figure and gauge showed below it, and cut the head of
// the secretary who speaks the placing's help line.
TEST_P(TopBarWindowsTest, APanelUnderTheResidentRosterOverThePlacingWaitsBehindItWhole) {
  StartInShape();
  hub->ClearPopupMessages();
  const Ref<Tenant> room = test::FirstTenantOfKind(TenantData::WTYPE1_CHARA_ROOM);
  ASSERT_TRUE(room) << "the new game has no dorm room";
  StartPlacing(*room);
  for (int frame = 0; frame < 10; frame++) host.Step();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const Pictures pictures = PushOverTown([&] { return CharaList::OpenMyRoom(room); }, viewW);
  KeepShot("resident-roster-" + GetParam());
  ASSERT_TRUE(pictures.window->hasShownWindow_) << "the roster drew no window";
  // The placing's help line and its speaker wait under any window over the placing
  // (ThePlacingButtonsWaitBehindAWindow).
  const int behind = ExpectPanelsWholeOrBehind(pictures, "the resident roster", Panels(viewW));
  if (!GetParam().ends_with("-1100") && !GetParam().ends_with("-1280")) {
    EXPECT_GT(behind, 0) << "the roster stood over no panel";
  }
}

// The item list and the shop stand in the middle of an upright view, as every window does
// across it: in the 720 × 900 window they stood aside for the popularity panel at the foot, the
// list at 22 to 236 of the 240 columns, its right frame against the view's edge.
TEST_P(TopBarWindowsTest, TheItemListAndTheShopStandInTheMiddleOfAnUprightView) {
  StartInShape();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto view = quilmar::surface::GameView::GetInstance();
  if (viewW > view->GetGameHeight()) GTEST_SKIP() << "a wide view may move a window sideways";
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"the item list",
       [&] {
         return quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM,
                                              wrestler);
       }},
      {"the shop", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TOP); }}};
  for (const auto& [name, open] : windows) {
    for (int frame = 0; frame < 2; frame++) host.Step();
    const auto window = open();
    hub->Push(window);
    for (int frame = 0; frame < 8; frame++) host.Step();
    KeepShot("middle-" + GetParam() + "-" + name.substr(4, 4));
    ASSERT_TRUE(window->hasShownWindow_) << name << " drew no window";
    // A window of an odd width stands half a pixel to one side.
    EXPECT_LE(std::abs(window->shownWindow_.left - (viewW - window->shownWindow_.right)), 1)
        << name << " stands at " << window->shownWindow_.left << " to "
        << window->shownWindow_.right << " of " << viewW;
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// A window stands aside from the middle of the view only where that brings a plate of the top bar
// into sight, one that it would stand over in the middle: the plates it stands over wait behind it
// whole, so a step aside that leaves it over the same plates gains nothing. In the 1280 × 720
// window the wrestler information stood 16 pixels right of the middle, over the date's plate and
// the money's all the same, where the booked match's banner left it room in the middle.
TEST_P(TopBarWindowsTest, AWindowStandsAsideOnlyToBringAPlateIntoSight) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  hub->ClearPopupMessages();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const std::vector<Panel> plates = {Panels(viewW)[0], Panels(viewW)[1]};
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"the wrestler information",
       [&] {
         return quilmar::form::CharaInfo::Open(
             wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
       }},
      {"the roster", [] { return CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU); }},
      {"the learning page", [&] { return TypeLearn::Open(hub->typeData_[0], wrestler, false); }},
      {"Buy facilities", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TENANT); }},
      {"Match Entry", [] { return MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_TOP); }},
      {"Choose Opponent",
       [&] { return quilmar::form::booking::OpenOpponents(hub->organizationData_[1]); }},
      {"Build", [] { return MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2); }}};
  for (const auto& [name, open] : windows) {
    const Pictures pictures = PushOverTown(open, viewW);
    const auto& window = pictures.window;
    ASSERT_TRUE(window->hasShownWindow_) << name << " drew no window";
    const auto& area = window->shownWindow_;
    const int width = area.right - area.left;
    // A window of an odd width stands half a pixel to one side.
    const int aside = area.left - (viewW - width) / 2;
    if (std::abs(aside) > 1) {
      KeepShot("aside-" + GetParam() + "-" + name.substr(0, 8));
      quilmar::main::WindowFrame::Area middle = area;
      middle.left -= aside;
      middle.right -= aside;
      int shown = 0, hidden = 0;
      for (const Panel& p : plates) {
        if (Behind(middle, p) && !Behind(area, p)) shown++;
        if (!Behind(middle, p) && Behind(area, p)) hidden++;
      }
      EXPECT_TRUE(shown > 0 && hidden == 0)
          << name << " stands " << aside << " pixels aside from the middle, at " << area.left
          << " to " << area.right << " of " << viewW << ", and brings no plate into sight";
    }
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, TopBarWindowsTest,
                         testing::Values("en", "ja", "en-900", "ja-900", "en-1280", "ja-1280",
                                         "ja-1100"));

// The town with notices showing, in the upright window and in two wide ones, in both languages.
class NoticesLookTest : public ShapedLookTest {
 protected:
  // A new game in the case's shape with its first training machine's kind being placed, the
  // placing's buttons drawn.
  void StartPlacingAMachine() {
    StartInShape();
    const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
    ASSERT_TRUE(machine) << "the new game has no training machine";
    StartPlacing(*machine);
  }
};

// Two notices, one as long as a match between the content's longest names makes it, keep off the
// popularity panel, with and without a chosen facility's strip under them. In a wide window the
// panel stands fixed over the right soft key, and the bars, which ran on past their text by the
// soft keys' width, hid its crest and the left part of its gauge; they now end short of it, and
// no pixel of the panel changes. In the upright window the panel steps up over them.
TEST_P(NoticesLookTest, TheNoticesKeepOffThePopularityPanel) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  std::vector<String> names;
  for (const auto& row : hub->characterData_) {
    if (row) names.push_back(row->Get_name(0));
  }
  ASSERT_GE(names.size(), 2u);
  std::sort(names.begin(), names.end(),
            [](const String& a, const String& b) { return a.Length() > b.Length(); });
  const bool wide = GetParam().find('-') != std::string::npos;
  const std::string label = quilmar::form::MyFormBase::LT("団体人気").Utf8();
  for (const bool strip : {false, true}) {
    const std::string where = GetParam() + (strip ? " over a strip" : "");
    if (strip) {
      Camera::GetInstance()->Set_subTenant(machine, "test");
      state.Set_btmBarDrawInfo(true);
    }
    Settle();
    hub->ClearPopupMessages();
    TextsAfter(20);
    const platform::Bitmap bare = Screen();
    hub->AddPopupMessage(14, names[0] + "\t" + names[1]);
    hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    const Areas areas = TextsAfter(14);
    const platform::Bitmap shown = Screen();
    KeepShot("notices-" + GetParam() + (strip ? "-strip" : ""));
    std::vector<std::string> notices;
    for (const auto& [text, area] : areas) {
      if (text.find(names[1].Utf8()) != text.npos || text.find(names[0].Utf8()) != text.npos) {
        notices.push_back(text);
      }
    }
    ASSERT_EQ(notices.size(), 1u) << where << ": the match's notice is not drawn";
    ASSERT_TRUE(areas.contains(label)) << where << ": the panel is not drawn";
    if (!wide) {
      // The panel stands on top of the notices.
      EXPECT_LE(areas.at(label).bottom, areas.at(notices[0]).top) << where;
      continue;
    }
    // Inside the panel's rounded frame, which shows the town through its corners.
    const auto box = state.Get_townPopularFixedBox();
    const int scale = shown.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    int changed = 0;
    for (int y = scale * box[1] + 3; y < scale * box[3] - 3; y++) {
      for (int x = scale * box[0] + 3; x < scale * box[2] - 3; x++) {
        const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
        changed += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(changed, 0) << where << ": a notice covers part of the panel";
    // Over the strip they stand beside the panel, not only below it.
    if (strip) {
      EXPECT_GT(areas.at(notices[0]).bottom, scale * box[1]) << where;
    }
  }
}

// The secretary's bust stands taller than a notice's bar. Two notices stacked at once had a bust
// each, and the lower one's head stood on the upper one's chin and body; standing once over the
// top bar she rose above the stack and left the lower bar's left end an empty square. She reads
// out both once, from the lower bar's bay as over a lone notice, her head in the upper one's.
TEST_P(NoticesLookTest, TwoStackedNoticesShowTheSecretaryOnce) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const int scale = Screen().width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int side = quilmar::surface::GameView::GetInstance()->GetSideSoftWidth();
  const int line = state.Get_btmBarAy(4);
  const auto shot = [&](int notices) {
    hub->ClearPopupMessages();
    TextsAfter(20);
    for (int i = 0; i < notices; i++) {
      hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    }
    TextsAfter(14);
    return Screen();
  };
  const platform::Bitmap one = shot(1);
  const platform::Bitmap two = shot(2);
  KeepShot("two-notices-" + GetParam());
  // Inside the bars' left ends, clear of their rounded corners and of the lower bar's top edge.
  const auto inBay = [&](int top, auto&& each) {
    for (int y = scale * 3; y < scale * 19; y++) {
      for (int x = scale * (side + 4); x < scale * (side + 30); x++) each(x, scale * top + y);
    }
  };
  int changed = 0;
  inBay(line - 24, [&](int x, int y) {
    const platform::Rgba a = two.At(x, y), b = one.At(x, y);
    changed += a.r != b.r || a.g != b.g || a.b != b.b;
  });
  EXPECT_EQ(changed, 0) << GetParam() << ": the lower bar's bust differs from a lone notice's";
  // Her hair and face are warm colours; the empty bay is the frame's blue.
  int head = 0;
  inBay(line - 46, [&](int x, int y) {
    const platform::Rgba a = two.At(x, y);
    head += a.r > a.b + 40;
  });
  EXPECT_GT(head, 0) << GetParam() << ": the upper bar's bay stands empty";
  // The lower bar's outline along its foot runs whole under her, as beside her, clear of its
  // round corner: her body ran through it down to the view's foot in the wide windows, where the
  // bar looked cut.
  const platform::Rgba outline = two.At(scale * (side + 100), scale * (line - 1));
  int broken = 0;
  for (int x = scale * (side + 6); x < scale * (side + 30); x++) {
    const platform::Rgba a = two.At(x, scale * (line - 1));
    broken += a.r != outline.r || a.g != outline.g || a.b != outline.b;
  }
  EXPECT_EQ(broken, 0) << GetParam() << ": the speaker breaks the lower bar's foot";
}

// Two notices standing at the foot when a facility is chosen on the map rise with the strip that
// comes under them, frame by frame, and stand whole over it: neither is drawn behind the strip.
TEST_P(NoticesLookTest, StandingNoticesRiseWholeOverAStripThatComesUnderThem) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  hub->ClearPopupMessages();
  TextsAfter(20);
  const std::string first = quilmar::form::MyFormBase::LT("選手獲得").Utf8();
  hub->AddPopupMessage(7, first.c_str());
  hub->AddPopupMessage(7, "Iron Harbour");
  TextsAfter(14);
  const float scale = static_cast<float>(Screen().width) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // Chosen as a tap on it chooses it: the strip rises over the frames that follow.
  Camera::GetInstance()->Set_subTenant(machine, "test");
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  for (int frame = 0; frame < 12; frame++) {
    const Areas areas = TextsAfter(1);
    const float line = scale * static_cast<float>(state.Get_btmBarAy(4));
    int notices = 0;
    for (const auto& [text, area] : areas) {
      if (text.find(first) == text.npos && text.find("Iron Harbour") == text.npos) continue;
      notices++;
      EXPECT_LE(area.bottom, line)
          << GetParam() << ", frame " << frame << ": " << text << " stands behind the strip";
    }
    EXPECT_EQ(notices, 2) << GetParam() << ", frame " << frame << ": a notice is not drawn";
    if (frame == 11) {
      KeepShot("notices-over-rising-strip-" + GetParam());
      ASSERT_TRUE(areas.contains(name)) << GetParam() << ": the strip does not name the machine";
      EXPECT_LE(line, areas.at(name).top) << GetParam() << ": the notices' line is below the strip";
    }
  }
}

// While a facility is placed, the help line at the bottom left keeps off the popularity panel:
// in a wide window the line ends short of it, in an upright one the panel steps up over it, as
// it does over the notices.
TEST_P(NoticesLookTest, TheBuildHelpLineKeepsOffThePopularityPanel) {
  StartInShape();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const String help = quilmar::form::MyFormBase::LT(TenantData::TBMODE_HELPMSG_SELECT_INPRACTICE);
  StartPlacing(*machine);
  TextsAfter(2);
  TenantData::SetHelpMsg(help);
  const Areas areas = TextsAfter(2);
  KeepShot("build-help-" + GetParam());
  const std::string label = quilmar::form::MyFormBase::LT("団体人気").Utf8();
  ASSERT_TRUE(areas.contains(label)) << GetParam() << ": the panel is not drawn";
  ASSERT_TRUE(areas.contains(help.Utf8())) << GetParam() << ": the help line is not drawn";
  const auto panel = areas.at(label), line = areas.at(help.Utf8());
  const int scale = Screen().width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The panel's frame runs from about 7 pixels above its label to 30 below its top; the bar's
  // from 6 pixels above its text.
  const bool apart = panel.top + 26 * scale <= line.top || line.right + 20 * scale <= panel.left;
  EXPECT_TRUE(apart) << GetParam() << ": the help line runs under the panel";
  hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
  TextsAfter(2);
}

// While a facility is placed its Turn and OK buttons stand under the view's middle; a window
// over the placing, as the question of who lives in a dorm room just built, takes the clicks,
// and the buttons and the help line wait for it to go rather than stand darkened half out from
// under its frame.
TEST_P(NoticesLookTest, ThePlacingButtonsWaitBehindAWindow) {
  StartPlacingAMachine();
  if (HasFatalFailure()) return;
  const std::string ok = quilmar::form::MyFormBase::LT("決定").Utf8();
  const std::string help = quilmar::form::MyFormBase::LT(TenantData::tbmode_helpMsg).Utf8();
  ASSERT_TRUE(TextsAfter(2).contains(ok)) << GetParam() << ": the placing has no OK button";
  ASSERT_TRUE(TextsAfter(1).contains(help)) << GetParam() << ": the placing has no help line";
  const auto window =
      quilmar::form::CharaList::Open(quilmar::form::CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(window);
  const Areas covered = TextsAfter(5);
  KeepShot("placing-under-window-" + GetParam());
  EXPECT_FALSE(covered.contains(ok)) << GetParam() << ": OK stands under the window";
  EXPECT_FALSE(covered.contains(quilmar::form::MyFormBase::LT("回転").Utf8()))
      << GetParam() << ": Turn stands under the window";
  // The line and the secretary beside it wait too: a talk there has her speak in it.
  EXPECT_FALSE(covered.contains(help)) << GetParam() << ": the help line stands under the window";
  window->Pop();
  const Areas back = TextsAfter(5);
  EXPECT_TRUE(back.contains(ok)) << GetParam() << ": OK did not come back";
  EXPECT_TRUE(back.contains(help)) << GetParam() << ": the help line did not come back";
  hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
  TextsAfter(2);
}

// While a facility is placed, a room's balloon under the Turn and OK buttons or the help line, or
// under the speaker's head above the line, is left out rather than shown in pieces around them:
// the placing names them to the town's balloons as it draws them.
TEST_P(NoticesLookTest, ThePlacingsButtonsAndHelpLineKeepTheBalloonsOut) {
  using quilmar::game::BalloonRoom;
  StartPlacingAMachine();
  if (HasFatalFailure()) return;
  const String help = quilmar::form::MyFormBase::LT(TenantData::TBMODE_HELPMSG_SELECT_INPRACTICE);
  TextsAfter(2);
  TenantData::SetHelpMsg(help);
  const Areas areas = TextsAfter(2);
  const float scale = static_cast<float>(Screen().width) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto inView = [scale](const pivra::morla::graphics::RectangleF& r) {
    return BalloonRoom::Box{static_cast<int>(r.left / scale), static_cast<int>(r.top / scale),
                            static_cast<int>(r.right / scale), static_cast<int>(r.bottom / scale)};
  };
  // The Turn button's word is also the soft key's below the view, drawn after it.
  for (const std::string& word : {quilmar::form::MyFormBase::LT("決定").Utf8(), help.Utf8()}) {
    ASSERT_TRUE(areas.contains(word)) << GetParam() << ": " << word << " is not drawn";
    EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, inView(areas.at(word))))
        << GetParam() << ": the balloons do not keep off " << word;
  }
  hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
  TextsAfter(2);
}

// The glow that marks a row just clicked stays inside the list's box: it swells past the row, and
// over the window's frame and the box's edge it read as a band astray outside the list.
TEST_F(TownLookTest, AClickedRowsGlowStaysInsideTheList) {
  using quilmar::form::ItemList;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto list = ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler);
  ASSERT_TRUE(OpenOverTheTown(list));
  const auto areas = TextsAfter(5);
  // A new game holds two kinds of food: the second row is not chosen yet.
  const std::string second = "Sports Drink";
  ASSERT_TRUE(areas.contains(second)) << second << " is not drawn";
  const auto* window = quilmar::main::WindowFrame::Last();
  ASSERT_TRUE(window);
  // Drawn at twice the size: the window's left frame and the column inside it, where the box has
  // its grey edge, beside the row and the rows above and below it.
  constexpr int SCALE = 2;
  const int right = SCALE * (window->left + window->frame + 1);
  const int top = static_cast<int>(areas.at(second).top) - SCALE * 14;
  const int bottom = static_cast<int>(areas.at(second).bottom) + SCALE * 14;
  const platform::Bitmap before = Screen();
  ClickText(second);
  // The glow swells and fades over a few frames after the click.
  bool glowed = false;
  for (int frame = 0; frame < 12; frame++) {
    const platform::Bitmap after = Screen();
    for (int y = top; y < bottom; y++) {
      for (int x = SCALE * window->left; x < right; x++) {
        if (!(after.At(x, y) == before.At(x, y))) {
          ADD_FAILURE() << "the frame changed at " << x << ", " << y << " in frame " << frame;
          return;
        }
      }
    }
    // The glow shows inside the list meanwhile, in the empty row under the clicked one, which
    // nothing else draws on.
    const int middle = SCALE * (window->left + window->right) / 2;
    const int under = static_cast<int>(areas.at(second).bottom);
    for (int y = under + SCALE * 5; y < under + SCALE * 10 && !glowed; y++) {
      glowed = !(after.At(middle, y) == before.At(middle, y));
    }
    TextsAfter(0);
  }
  EXPECT_TRUE(glowed) << "no glow was seen";
  TakeLoggedErrors();
}

// A list's scroll bar keeps two pixels off the window frame's inner line at its right, inside the
// list's box with the box's border and white between, as in the lists, or beside the box on the
// window's blue: a pixel from the frame, or against it, the bar read as lying on the frame.
TEST_F(TownLookTest, AListsScrollBarKeepsOffTheFrame) {
  using quilmar::form::CharaList;
  using quilmar::form::SubForm;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto types = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_LIST);
  types->charaData_ = wrestler;
  const std::vector<std::pair<std::string, Ref<SubForm>>> lists = {
      {"collection", MakeRef<SubForm>(SubForm::TYPE_COLLECTION)},
      {"roster", CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU)},
      {"facilities", MakeRef<SubForm>(SubForm::TYPE_INFO_TENANT)},
      {"types", types},
      {"item list",
       quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler)},
      {"shop", MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 0)},
      {"special training", MakeRef<SubForm>(SubForm::TYPE_TRAINING_SELECT_TRAINING)},
      {"wrestler", quilmar::form::CharaInfo::Open(wrestler, 0)},
      {"scouting", MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP)},
      {"opponents", quilmar::form::booking::OpenOpponents(hub->organizationData_[1])},
  };
  // Drawn at twice the size.
  constexpr int SCALE = 2;
  // The knob's outer blue, which its outer columns are: a list that fits shows it the bar's
  // whole length, a longer one at its top.
  const platform::Rgba KNOB{0, 155, 236, 255};
  for (const auto& [list, screen] : lists) {
    ASSERT_TRUE(OpenOverTheTown(screen)) << list;
    for (int frame = 0; frame < 5; frame++) host.Step();
    const auto* window = quilmar::main::WindowFrame::Last();
    ASSERT_TRUE(window) << list;
    const platform::Bitmap shot = Screen();
    // The frame is as wide at the right as at the left; its inner line is its first column.
    const int line = SCALE * (window->right - window->frame);
    const auto knobIn = [&](int x) {
      for (int y = SCALE * window->top; y < SCALE * window->bottom; y++) {
        if (shot.At(x, y) == KNOB) return true;
      }
      return false;
    };
    int barEnd = -1;
    for (int x = line - 1; x > line - SCALE * 24 && barEnd < 0; x--) {
      if (knobIn(x)) barEnd = x;
    }
    EXPECT_GE(barEnd, 0) << list << ": no bar beside the frame";
    // The columns between: two at the least, or the box's grey border alone.
    const int gap = (line - 1 - barEnd) / SCALE;
    const platform::Rgba between = shot.At(barEnd + 1, SCALE * (window->top + window->bottom) / 2);
    const bool border = gap == 1 && between.r == between.g && between.g == between.b &&
                        between.r >= 100 && between.r <= 140;
    EXPECT_TRUE(barEnd < 0 || gap >= 2 || border)
        << list << ": " << gap << " pixels from the frame";
    TakeLoggedErrors();
    screen->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// A machine built where the cursor shows leaves the next one standing refused on it; the help
// line tells that it was built for its whole time, also when select is pressed again on it, and
// only after a second select there that the place is taken: after one select, as one click on
// the ghost gives, "Built" gave way to "Something already stands there" unasked.
TEST_F(TownLookTest, TheBuiltReportStandsOverTheRefusalOfThePlaceJustBuilt) {
  StartGame();
  Settle();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const Ptr<TenantData> row = machine->Get_tenantData();
  hub->save_->lngs[quilmar::main::AppData::SAVEL_MONEY] = 100000;
  using pivra::morla::ui::Canvas;
  const std::string built = quilmar::form::MyFormBase::LT(TenantData::TBMODE_HELPMSG_BUILD).Utf8();
  const std::string taken =
      quilmar::form::MyFormBase::LT(TenantData::TBMODE_HELPMSG_EXISTTENANT).Utf8();
  const auto camera = Camera::GetInstance();
  for (const int presses : {1, 2}) {
    SCOPED_TRACE(std::to_string(presses) + " presses");
    StartPlacing(*machine);
    FixedArray<int, 2> free{-1, -1};
    for (int y = 0; y < quilmar::game::Map::MAPCHIP_HNUM && free[0] < 0; y++) {
      for (int x = 0; x < quilmar::game::Map::MAPCHIP_WNUM && free[0] < 0; x++) {
        if (GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, row.get(), false)) {
          free = {x, y};
        }
      }
    }
    ASSERT_GE(free[0], 0) << "no free place for a machine";
    FixedArray<int, 2> corner{};
    Camera::ConvertAddressToScreen(free, corner);
    hub->frmGame_->Set_cameraPosition(corner[0] + Camera::MAP_STEP_SW / 2, corner[1]);
    hub->frmGame_->Set_cursorPosition(corner[0] + Camera::MAP_STEP_SW / 2, corner[1]);
    Camera::camera_address = free;
    camera->flg_disp = true;
    camera->cursorCnt_ = 0;
    TextsAfter(2);
    // Built by select, then, in the second case, select again on the new machine, as a double
    // tap on its ghost gives.
    Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    TextsAfter(1);
    const auto cell = hub->map_->Get_mapchip(free[0], free[1]);
    ASSERT_TRUE(cell && cell->tenant_) << "select built nothing";
    if (presses == 2) Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    // The report stands until its time is out, then the refusal takes the line only where it
    // was asked for.
    int shown = 0, left = TenantData::HELPMSG_TIME;
    for (; shown < 4 * TenantData::HELPMSG_TIME; shown++) {
      camera->cursorCnt_ = 0;
      if (!TextsAfter(1).contains(built)) break;
      left = TenantData::tbmode_helpMsgCnt;
    }
    EXPECT_GE(shown, 2) << "the report is gone at once";
    EXPECT_LE(left, 2) << "the report went before its time";
    bool refused = false;
    for (int frame = 0; frame < 2 * TenantData::HELPMSG_TIME && !refused; frame++) {
      camera->cursorCnt_ = 0;
      refused = TextsAfter(1).contains(taken);
    }
    if (presses == 2) {
      EXPECT_TRUE(refused) << "the refusal never comes";
    } else {
      EXPECT_FALSE(refused) << "the refusal came unasked";
    }
    hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
    TextsAfter(2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, NoticesLookTest,
                         testing::Values("en", "ja", "en-1280", "ja-1280", "ja-1100"));

// The town's balloons are placed a frame before the strip and the notices over it are drawn: a
// strip that begins to rise, as when a wrestler's strip follows a facility's, and the notice it
// lifts, keep the balloons off the places where they come to rest from the first frame, so that
// no balloon is caught under them as they rise.
TEST_F(TownLookTest, ARisingStripAndItsNoticesKeepTheBalloonsOffWhereTheyComeToRest) {
  using quilmar::game::BalloonRoom;
  ASSERT_TRUE(FirstWrestlerInTown());
  UserData& state = *UserData::GetInstance();
  Ref<Tenant> gym;
  for (int i = 0; i < state.tenantList_.Size() && !gym; i++) {
    const auto& tenant = state.tenantList_[i];
    if (tenant->Get_tenantData()->wType1_ == TenantData::WTYPE1_TRAINING) gym = tenant;
  }
  ASSERT_TRUE(gym) << "the new game has no training machine";
  const int side = quilmar::surface::GameView::GetInstance()->GetSideSoftWidth();
  for (const bool notice : {false, true}) {
    Camera::GetInstance()->Set_subTenant(nullptr, "test");
    hub->ClearPopupMessages();
    if (notice) hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    TextsAfter(20);
    Camera::GetInstance()->Set_subTenant(gym, "test");
    host.Step();
    TakeLoggedErrors();
    const int rest = state.Get_btmBarRestAy();
    ASSERT_GT(state.Get_btmBarAy(4), rest + 8) << "the strip is not rising";
    if (!notice) {
      EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, {side, rest, side + 1, rest + 1}))
          << "the strip's top, where it comes to rest";
    } else {
      EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN,
                                       {side + 40, rest - 20, side + 41, rest - 19}))
          << "the notice's place over the strip at rest";
    }
  }
}

// The wipes into and out of the press conference cover the whole view by the last picture they
// draw, in wide windows too, where the tiles' diagonals are many more than in the 240 square, and
// when drawing falls behind, so that the frames run on by several between two pictures.
TEST_F(TownLookTest, TheTiledWipeCoversAWideViewByItsLastFrame) {
  StartGame();
  Settle();
  const String wall = hub->resWrestlingCom_->img[quilmar::RESWRESTLINGCOM_IMG_WALL02]->GetName();
  struct Case {
    int width, height, pattern, framesBehind;
  };
  const int speed = hub->save_->ints[AppData::SAVEI_GAME_SPEED];
  for (const auto& [width, height, pattern, behind] :
       {Case{1100, 620, 2, 0}, Case{1280, 720, 2, 0}, Case{1100, 620, 2, 1}, Case{1100, 620, 2, 2},
        Case{1100, 620, 2, 3}, Case{720, 900, 2, 3}, Case{1280, 720, 2, 3}, Case{1100, 620, 1, 3},
        Case{1100, 620, 0, 3}}) {
    const std::string name = std::to_string(width) + "x" + std::to_string(height) + " pattern " +
                             std::to_string(pattern) + ", " + std::to_string(behind) + " behind";
    machine.headlessWindow().Resize(width, height);
    host.Step();
    // A host behind its time plays at the fast speed here, which doubles the wipe's steps.
    hub->save_->ints[AppData::SAVEI_GAME_SPEED] = behind > 0 ? 1 : speed;
    const auto wipe = MakeRef<SubForm>(SubForm::TYPE_FADEOUT_IMG, pattern);
    hub->Push(wipe);
    std::vector<pivra::morla::graphics::RectangleF> last;
    const auto shown = [&] {
      return FormManagerBase::GetInstance()->GetFormIndex(wipe.get()) >= 0 &&
             wipe->GetProcessMode() != pivra::morla::form::FormBase::MODE_FINISH;
    };
    for (int frame = 0; frame < 400 && shown(); frame++) {
      test::DrawnTexts drawn;
      // The frames that a host behind its time runs without drawing.
      if (frame > 0) wipe->frame_ += behind;
      host.Step();
      if (drawn.pictures.contains(wall.Utf8())) last = drawn.pictures[wall.Utf8()];
    }
    ASSERT_FALSE(last.empty()) << name;
    // Every pixel of the town's view, all of the window but a strip of soft keys below it, lies
    // under one piece or more.
    const auto view = quilmar::surface::GameView::GetInstance();
    const int viewW = ToInt(view->GetGameWidth() * view->GetScaleRatio() / 100);
    const int viewH = ToInt(view->GetGameHeight() * view->GetScaleRatio() / 100);
    EXPECT_GE(viewW, width - 3) << name;
    EXPECT_GE(viewH, height * 2 / 3) << name;
    std::vector<bool> covered(static_cast<size_t>(viewW) * viewH);
    for (const auto& piece : last) {
      for (int y = std::max(0, int(piece.top)); y < std::min(viewH, int(piece.bottom)); y++) {
        for (int x = std::max(0, int(piece.left)); x < std::min(viewW, int(piece.right)); x++) {
          covered[static_cast<size_t>(y) * viewW + x] = true;
        }
      }
    }
    const auto open = std::find(covered.begin(), covered.end(), false);
    EXPECT_TRUE(open == covered.end()) << name << ": open at " << (open - covered.begin()) % viewW
                                       << ", " << (open - covered.begin()) / viewW;
  }
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = speed;
  TakeLoggedErrors();
}

// The summed brightness of the town's right half below the top bar, where the menu's column does
// not reach.
int64_t TownBrightness(const platform::Bitmap& screen) {
  int64_t sum = 0;
  for (int y = screen.height / 4; y < screen.height * 3 / 4; y++) {
    for (int x = screen.width * 3 / 5; x < screen.width; x++) {
      const platform::Rgba c = screen.At(x, y);
      sum += c.r + c.g + c.b;
    }
  }
  return sum;
}

// The hour's light turns while a window stands over the town, as when the month begins with a
// match day's talk: the ground behind the window takes the new light with the sky, rather than
// the kept picture of the night staying under a daylight sky.
TEST_F(TownLookTest, TheGroundUnderAWindowTakesTheNewLightOfTheHour) {
  StartGame();
  Settle();
  auto& now = UserData::GetInstance()->timeDay_[UserData::TIMEDAY_NOW];
  const int dayId = now[UserData::TIMEDAY2_TIMEDAYID];
  const int alpha = now[UserData::TIMEDAY2_LIGHT_ALPHA];
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  TextsAfter(10);
  const int64_t day = TownBrightness(Screen());
  // Late at night, by the clock's own request for the layer.
  now[UserData::TIMEDAY2_TIMEDAYID] = 5;
  now[UserData::TIMEDAY2_LIGHT_ALPHA] = 100;
  GameForm::Set_allDraw(2);
  TextsAfter(10);
  const int64_t night = TownBrightness(Screen());
  KeepShot("night-under-menu");
  EXPECT_LT(night, day * 3 / 4) << "the ground kept the day's light";
  // And back to the day, under the same window.
  now[UserData::TIMEDAY2_TIMEDAYID] = dayId;
  now[UserData::TIMEDAY2_LIGHT_ALPHA] = alpha;
  GameForm::Set_allDraw(2);
  TextsAfter(10);
  EXPECT_EQ(TownBrightness(Screen()), day) << "the ground kept the night's light";
  TakeLoggedErrors();
}

// A resize behind an open window moves the ground in the view; the persons drawn behind the
// window move with it, where their updates, stopped by the window, would leave them standing in
// the old view's places, off the grounds.
TEST_F(TownLookTest, ThePersonsBehindAWindowFollowTheGroundWhenTheViewIsResized) {
  StartGame();
  Settle();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  TextsAfter(10);
  for (const auto& [width, height] : {std::pair{1100, 620}, std::pair{720, 900}}) {
    machine.headlessWindow().Resize(width, height);
    TextsAfter(4);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (int i = 0; i < hub->charaList_.Size(); i++) {
      const auto& person = hub->charaList_[i];
      Camera::Int2 at{};
      Camera::ConvertGlobalToCamera(person->pos_, at);
      EXPECT_EQ(person->paramI_[quilmar::game::Character2::PARAMI_ANIME_DRAW_PX], at[0])
          << size << ", person " << i;
      EXPECT_EQ(person->paramI_[quilmar::game::Character2::PARAMI_ANIME_DRAW_PY], at[1])
          << size << ", person " << i;
    }
    KeepShot("resized-under-menu-" + size);
  }
  TakeLoggedErrors();
}

// Every screen that stands over the town leaves out a balloon whose place lies under it, whether it
// draws a standard window's frame or a picture of its own: the newspaper's page showed a room's
// balloon cut at its left edge and a wrestler's beside its curled corner. The town is looked at
// under each screen from camera places a few pixels apart, so that the balloons cross the
// screen's edges.
class WindowsOverBalloonsTest : public ShapedLookTest {
 protected:
  // Every run of a balloon's text, with the area where it is drawn, and the areas of the news page.
  struct Heard : test::ListeningObserver {
    void OnText(const Text& text) override {
      if (text.isEffect || !text.text) return;
      const bool balloon = text.text.Utf8() == room || text.color == AppData::COLOR_FUKIDASHI1;
      if (balloon) balloons.push_back({text.text.Utf8(), text.area});
    }
    void OnImageArea(pivra::morla::ui::Image& image,
                     const pivra::morla::graphics::RectangleF& area) override {
      if (image.GetName() && image.GetName().Utf8().find("newspaper") != std::string::npos) {
        pages.push_back(area);
      }
    }
    std::string room = quilmar::form::MyFormBase::LT("希望者あり!").Utf8();
    std::vector<std::pair<std::string, pivra::morla::graphics::RectangleF>> balloons;
    std::vector<pivra::morla::graphics::RectangleF> pages;
  };
};

TEST_P(WindowsOverBalloonsTest, TheNewsPageLeavesOutTheBalloonsUnderIt) {
  StartInShape();
  ASSERT_TRUE(CentreOnARoom()) << "the new game has no room";
  const int gameW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const float scale = static_cast<float>(Screen().width) / static_cast<float>(gameW);
  const float ratio = static_cast<float>(GameForm::VIEW_W) / static_cast<float>(gameW);
  // The page's place, and a balloon of the town alone.
  float paperLeft = 0, paperRight = 0;
  {
    const auto page = quilmar::form::News::MakeNews(0, nullptr);
    hub->Push(page);
    Heard heard;
    TextsAfter(6);
    ASSERT_FALSE(heard.pages.empty()) << "no news page drawn";
    paperLeft = heard.pages.back().left / scale;
    paperRight = heard.pages.back().right / scale;
    page->Pop();
  }
  Heard town;
  TextsAfter(3);
  ASSERT_FALSE(town.balloons.empty()) << "no balloon in the town";
  const auto& first = town.balloons.front().second;
  const float x = (first.left + first.right) / 2 / scale, y = first.top / scale;
  const float baseX = Camera::pos.x_, baseY = Camera::pos.y_;
  for (const float edge : {paperLeft, paperRight}) {
    for (int offset = -50; offset <= 50; offset += 10) {
      // The balloon's middle is brought a little off the page's edge, level with its article.
      Camera::pos.x_ = baseX + (x - (edge + static_cast<float>(offset))) / ratio;
      Camera::pos.y_ = baseY - (y - 110) / ratio;
      TextsAfter(3);
      const auto page = quilmar::form::News::MakeNews(0, nullptr);
      hub->Push(page);
      TextsAfter(4);
      Heard heard;
      TextsAfter(2);
      ASSERT_FALSE(heard.pages.empty()) << "no news page drawn";
      const auto& paper = heard.pages.back();
      for (const auto& [text, area] : heard.balloons) {
        const bool meets = area.left < paper.right && paper.left < area.right &&
                           area.top < paper.bottom && paper.top < area.bottom;
        EXPECT_FALSE(meets) << GetParam() << ": \"" << text << "\" at " << area.left << ", "
                            << area.top << " under the page from " << paper.left << " to "
                            << paper.right << " (offset " << offset << ")";
      }
      if (offset == 0) KeepShot("news-over-balloons-" + GetParam());
      page->Pop();
    }
  }
  TextsAfter(2);
  TakeLoggedErrors();
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, WindowsOverBalloonsTest,
                         testing::Values("en", "ja", "en-1280", "ja-1100"));

// Every facility the building window or the shop can show stands whole in its cell: a picture
// larger than the cell's room, the practice ring's in the building window and most of them in the
// shop's low rows, is drawn smaller rather than cut at the cell's edges.
TEST_F(TownLookTest, EveryFacilitysPictureStandsWholeInItsCell) {
  StartGame();
  Settle();
  struct Cell {
    std::string window;
    int type;
    int w, h, raise;
  };
  // As the two windows draw their cells.
  const std::vector<Cell> cells{{"the building window", SubForm::TYPE_BUILD_YOKO2, 62, 55, 0},
                                {"the shop", SubForm::TYPE_SHOPPING_TENANT, 62, 26, -6}};
  static const std::set<std::string> picture_marks{"currency_money.png", "digits_money.png",
                                                   "facility_icons.png", "icon_recover.png",
                                                   "set_marks.png"};
  int kinds = 0;
  for (const Cell& cell : cells) {
    const auto form = MakeRef<SubForm>(cell.type);
    for (const auto& kind : hub->tenantData_) {
      if (!kind || (!kind->Check(TenantData::FLAG_BUILDABLE) && kind->sellTownRank_ == -1)) {
        continue;
      }
      kinds++;
      // Without the new mark, which hangs over the cell's top.
      kind->new_ = false;
      constexpr int X = 60, Y = 80;
      FixedArray<int, 4> reach{};
      test::DrawOnBareCanvas(240, 240, [&](pivra::morla::ui::Graphics& g) {
        reach = quilmar::game::DrawnReach(
            g, X, Y,
            [&] {
              form->Draw_type_build_element_newVer_yoko(g, X, Y, cell.w, cell.h, kind->id_, 0, 0,
                                                        cell.raise);
            },
            // The facility's own picture, not the price and the marks at the cell's foot.
            [](pivra::morla::ui::Image& image) {
              return !picture_marks.contains(image.GetName().Utf8());
            });
      });
      const std::string name = kind->Get_name().Utf8();
      // Inside the cell's one-pixel border.
      EXPECT_GE(reach[0], 1) << name << " in " << cell.window << ": cut at the left";
      EXPECT_GE(reach[1], 1) << name << " in " << cell.window << ": cut at the top";
      EXPECT_LE(reach[2], cell.w - 1) << name << " in " << cell.window << ": cut at the right";
      EXPECT_LE(reach[3], cell.h - 1) << name << " in " << cell.window << ": cut at the foot";
      EXPECT_GT(reach[3] - reach[1], 8) << name << " in " << cell.window << ": hardly drawn";
    }
  }
  EXPECT_GT(kinds, 40) << "too few facilities were drawn";
  TakeLoggedErrors();
}

// While a facility is placed, its Turn and OK buttons float just under it, so that the player sees
// what they place: chosen in the building window, in a new game's town and in one with a few more
// machines, where the first free place lies further from the middle of the view, and carried by
// the finger towards the view's sides, its foot and the popularity panel, in every shape of the
// window.
class PlacingButtonsLookTest : public ShapedLookTest {};

TEST_P(PlacingButtonsLookTest, TheButtonsStandByTheFacilityBeingPlaced) {
  StartInShape();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  ASSERT_TRUE(machine->Get_tenantData()->Check(TenantData::FLAG_ROTATE));
  hub->save_->lngs[quilmar::main::AppData::SAVEL_MONEY] = 100000;
  const auto town = hub->frmGame_;
  const auto view = quilmar::surface::GameView::GetInstance();
  const float scale = static_cast<float>(Screen().width) / view->GetGameWidth();
  const std::string ok = quilmar::form::MyFormBase::LT("決定").Utf8();
  const auto camera = Camera::GetInstance();
  // Where the middle of the facility's cell stands in the view's pixels, as the town's picture is
  // scaled into the view, against the OK button's word: under a facility in the middle of the
  // view the word stands 35 pixels right of the cell's middle and some 50 below it; where there
  // is no room below, the buttons stand above the facility's picture.
  const auto expectNear = [&](const std::string& where) {
    camera->flg_disp = true;
    camera->cursorCnt_ = 0;
    const auto texts = TextsAfter(1);
    ASSERT_TRUE(texts.contains(ok)) << where << ": no OK button";
    const FixedArray<int, 2> at = Camera::camera_address;
    FixedArray<int, 2> c{};
    Camera::ConvertScreenToCamera(quilmar::game::Map::MAPCHIP_SPOS[at[1]][at[0]], c);
    const float cellX =
        GameForm::VIEW_X + static_cast<float>((c[0] + 30 - GameForm::VIEW_X) * GameForm::VIEW_W) /
                               town->GetGameWidth();
    const float cellY =
        GameForm::VIEW_Y + static_cast<float>((c[1] + 15 - GameForm::VIEW_Y) * GameForm::VIEW_H) /
                               town->GetGameHeight();
    const auto& word = texts.at(ok);
    const float wordX = (word.left + word.right) / 2 / scale, wordY = word.top / scale;
    EXPECT_LE(std::abs(wordX - 35 - cellX), 45)
        << where << ": OK at x " << wordX << ", the cell at " << cellX;
    EXPECT_GE(std::abs(wordY - cellY), 20)
        << where << ": OK at y " << wordY << ", over the cell at " << cellY;
    EXPECT_LE(std::abs(wordY - cellY), 100)
        << where << ": OK at y " << wordY << ", the cell at " << cellY;
    const FixedArray<int, 4> panel = UserData::GetInstance()->Get_townPopularPanelBox();
    EXPECT_FALSE(word.left / scale < panel[2] && panel[0] < word.right / scale &&
                 word.top / scale < panel[3] && panel[1] < word.bottom / scale)
        << where << ": OK under the popularity panel";
  };
  for (int placed = 0; placed < 6; placed++) {
    const std::string where = GetParam() + ", after " + std::to_string(placed) + " built";
    // Chosen in the building window, which closes as the placing begins.
    const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
    hub->Push(window);
    TextsAfter(3);
    StartPlacing(*machine);
    window->Pop();
    TextsAfter(2);
    expectNear(where);
    if (placed == 0) KeepShot("placing-buttons-" + GetParam());
    pivra::morla::ui::Canvas::GetInstance()->KeyClick(pivra::morla::ui::Canvas::KEY_SELECT);
    TextsAfter(2);
    town->ChangeState(GameForm::STATE_MAIN);
    TextsAfter(2);
  }
  StartPlacing(*machine);
  TextsAfter(2);
  const float halfW = static_cast<float>(town->GetGameWidth()) / 2;
  const float halfH = static_cast<float>(town->GetGameHeight()) / 2;
  const float x = Camera::pos.x_, y = Camera::pos.y_;
  for (const auto& [right, down] : {std::pair{-0.6f, 0.0f}, std::pair{0.6f, 0.0f},
                                    std::pair{0.0f, 0.6f}, std::pair{0.7f, 0.3f}}) {
    town->Set_cursorPosition(static_cast<int>(x + right * halfW),
                             static_cast<int>(y - down * halfH));
    Camera::ConvertScreenToAddress(Camera::cursor_pos, Camera::camera_address);
    expectNear(GetParam() + ", carried " + std::to_string(right) + ", " + std::to_string(down));
  }
  town->ChangeState(GameForm::STATE_MAIN);
  TextsAfter(2);
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, PlacingButtonsLookTest,
                         testing::Values("en", "ja", "en-900", "en-1280", "en-1100", "ja-1100"));

}  // namespace

// Give item's header face stands a column off the window's inner frame, and its name keeps three
// pixels from the face's hair, a ponytail past the square included: the face stood flush on the
// frame and the ponytail touched the name.
TEST_F(TownLookTest, GiveItemsHeaderFaceKeepsOffTheFrameAndItsNameClearOfTheHair) {
  using quilmar::form::ItemList;
  ASSERT_TRUE(FirstWrestlerInTown());
  constexpr int SCALE = 2;
  const platform::Rgba grey{156, 156, 156, 255};
  const auto& members = UserData::GetInstance()->memberPlayerDataList_;
  ASSERT_GE(members.Size(), 2);
  for (int w = 0; w < members.Size(); w++) {
    const auto wrestler = members[w];
    const std::string name = wrestler->Get_name(0).Utf8();
    FixedArray<int, 4> reach{};
    test::DrawOnBareCanvas(240, 240, [&](pivra::morla::ui::Graphics& g) {
      reach = quilmar::game::DrawnReach(
          g, 0, 0, [&] { wrestler->Draw_faceIcon2(g, 0, 0, 2, 0, 0, 0, true); });
    });
    ASSERT_TRUE(OpenOverTheTown(ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler)));
    const auto areas = TextsAfter(5);
    ASSERT_TRUE(areas.contains(name)) << name;
    const auto* window = quilmar::main::WindowFrame::Last();
    ASSERT_TRUE(window);
    const platform::Bitmap shot = Screen();
    // The face's square: its grey frame's first column on the name's rows.
    const auto& text = areas.at(name);
    int face = -1;
    for (int x = SCALE * window->left; x < static_cast<int>(text.left) && face < 0; x++) {
      for (int y = static_cast<int>(text.top); y < static_cast<int>(text.bottom); y++) {
        if (shot.At(x, y) == grey) {
          face = x;
          break;
        }
      }
    }
    ASSERT_GE(face, 0) << name << ": no face before the name";
    EXPECT_GE(face, SCALE * (window->left + window->frame + 2)) << name << ": on the frame";
    EXPECT_GE(static_cast<int>(text.left) - (face + SCALE * std::max(reach[2], 16)), SCALE * 3)
        << name << ": against the hair";
  }
}
