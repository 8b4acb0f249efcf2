// The plates of the match screen with the real content drawn, in both languages: a favourite
// combination's name stays on its plate however long the name is. For a look at the plates, set
// QUILMAR_SHOTS to a folder; each case goes there as plates-LANGUAGE-N.png:
//
//     QUILMAR_SHOTS=/tmp/plates build/bin/test-game-screens --gtest_filter='*MatchPlates*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/headless/HeadlessWindow.h"
#include "slots/matchUI.h"
#include "slots/wrestling_com.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/BareCanvas.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::data::ComboInfo;
using quilmar::game::BalloonRoom;
using quilmar::game::Character2;
using quilmar::game::MatchManager;

// Rows of the organization and person tables: the first rival and its first opponent.
constexpr int RIVERSIDE = 1;
constexpr int GENJI = 6;
constexpr int WAIT_LIMIT = 12000;

// How far the ring goes down for the people in a view 426 wide, its move plates 120 wide and the
// crowd's band at 200: where each stands, where the ring would rest, and the drop it takes.
struct FollowCase {
  Vector<quilmar::form::MatchForm::Body> bodies;
  int rest;
  int drop;
};
void ExpectFollowDrops(int platesFoot, std::initializer_list<FollowCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(quilmar::form::MatchForm::Get_followDrop(426, 120, platesFoot, 200, c.rest, c.bodies),
              c.drop)
        << c.bodies[0].left << "/" << c.bodies[0].top << ", rest " << c.rest;
  }
}

class MatchPlatesTest : public test::LanguageTownPlayTest {
 protected:
  ~MatchPlatesTest() override {
    MatchManager::GetInstance()->Init();
    // The match screen stays for the next test: its ring goes back to its place.
    if (const Ptr<quilmar::form::MatchForm> form = hub->frmMatch_) {
      form->followDrop_ = 0;
      form->followShift_ = 0;
    }
  }

  // A singles bout against the first rival, on the match screen, up to its bell; `eachFrame`
  // looks at every frame of the entrance.
  void StartBout(const std::function<void()>& eachFrame = {}) {
    StartGame();
    Settle();
    PushSinglesBout(hub->organizationData_[RIVERSIDE], hub->characterData_[GENJI]);
    MatchManager& director = *MatchManager::GetInstance();
    for (int frame = 0; frame < WAIT_LIMIT && !director.Is_state(MatchManager::STATE_MAIN);
         frame++) {
      host.Step();
      TakeLoggedErrors();
      if (eachFrame) eachFrame();
    }
    ASSERT_TRUE(director.Is_state(MatchManager::STATE_MAIN)) << "the bell never rang";
  }

  // The bout under way, and its two wrestlers.
  void StartBout(Ptr<Character2>& player, Ptr<Character2>& opponent) {
    StartBout();
    if (HasFatalFailure()) return;
    const auto battle = MatchManager::GetInstance()->Get_battleThread();
    player = battle->update_mainChara_[0];
    opponent = battle->update_mainChara_[1];
    ASSERT_TRUE(player && opponent) << "the bout has not its two wrestlers";
  }

  // The kind of effect a hit's damage figure is, and the digits it is drawn in.
  static constexpr int DAMAGE_POPUP = quilmar::main::AppData::EFF_DAMAGE, DIGITS = 16;

  // Shows a damage figure of `value` at (sx, sy) on the screen, as a hit places it.
  void AddDamageFigure(int sx, int sy, int value) {
    hub->AddEffectVStop(DAMAGE_POPUP, sx, sy, 0, Array<int>{DIGITS, value});
  }

  // Opens the ring's room for balloons over the whole view.
  static void OpenRingRoom() {
    const auto view = quilmar::surface::GameView::GetInstance();
    BalloonRoom::Open(BalloonRoom::SCENE_RING, view->GetGameWidth(), view->GetGameHeight(), 1.0F);
  }
};

TEST_P(MatchPlatesTest, AFavouriteCombosLongNameStaysOnItsPlate) {
  StartBout();
  if (HasFatalFailure()) return;
  MatchManager& director = *MatchManager::GetInstance();
  const Ptr<Character2> player = director.Get_battleThread()->update_mainChara_[0];
  ASSERT_TRUE(player);
  const Ptr<CharacterData> row = player->Get_characterData();
  const bool english = std::string(GetParam()) == "en";
  struct Case {
    std::string name;
    bool whole;
  };
  const Case cases[] = {
      {english ? "Chop into Lariat" : "逆水平からラリアット", true},
      {english ? "Chest Chop into Push Kick into Jab into Front Kick Special"
               : "逆水平チョップからケンカキックにジャブを重ねて前蹴りで決める必殺コンボ",
       false},
  };
  int shot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto combo = MakeRef<ComboInfo>();
    combo->id = row->Get_comboInfoId();
    combo->name = String(c.name.c_str());
    row->comboInfoList_favor2_[0] = combo;
    // The wrestler is in his combination while its plate slides in whole.
    for (int frame = 0; frame < 5; frame++) {
      player->paramI_[Character2::PARAMI_COMBO_ACTID] = combo->id;
      host.Step();
    }
    player->paramI_[Character2::PARAMI_COMBO_ACTID] = combo->id;
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    const pivra::morla::graphics::RectangleF* drawn = nullptr;
    std::string shown;
    for (const auto& [text, area] : texts.areas) {
      const std::string head = c.name.substr(0, english ? 10 : 9);
      if (text.rfind(head, 0) == 0) {
        drawn = &area;
        shown = text;
      }
    }
    if (const char* folder = std::getenv("QUILMAR_SHOTS")) {
      machine.files().Write(
          folder + ("/plates-" + std::string(GetParam()) + "-" + std::to_string(++shot) + ".png"),
          platform::EncodePng(Screen()));
    }
    ASSERT_TRUE(drawn) << "the name is not drawn";
    EXPECT_EQ(shown == c.name, c.whole) << shown;
    // The plate is 100 pixels wide from the view's left edge (twice that in the window's pixels);
    // the name keeps 4 inside each end.
    EXPECT_GE(drawn->left, 2 * 4);
    EXPECT_LE(drawn->right, 2 * 96) << shown;
  }
}

// The commentator's line keeps a few pixels of paper on each side, however long it is, down to
// the smallest size it may shrink to: a long line stood against the paper's left edge.
TEST_P(MatchPlatesTest, ACommentaryLineKeepsOffItsPapersEdges) {
  StartBout();
  if (HasFatalFailure()) return;
  MatchManager& director = *MatchManager::GetInstance();
  const bool english = std::string(GetParam()) == "en";
  const char* const lines[] = {
      english ? "Go on!" : "いけー！",
      english ? "The Red corner makes its entrance!" : "赤コーナーより選手入場です！",
      english ? "Decisive! Ryu Aoyama leaves them flat on the mat!"
              : "決まった！青山リュウがマットに沈めた！",
      english ? "It just keeps flowing, like a river in spring, on and on!"
              : "流れるような攻めだ！春の川のように止まらない、止まらない！",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    director.paramS_[MatchManager::PARAMS_COMMENTARY_STR] = String(line);
    test::DrawnTexts drawn;
    host.Step();
    TakeLoggedErrors();
    ASSERT_TRUE(drawn.areas.contains(line)) << "the line is not drawn";
    const auto& plates = drawn.pictures["commentator_textback01.png"];
    ASSERT_EQ(plates.size(), 1u);
    const auto& plate = plates[0];
    const auto& text = drawn.areas.at(line);
    // The paper stands 30 to 236 pixels into the 240 of the plate, its edge an ink line.
    const float unit = (plate.right - plate.left) / 240;
    EXPECT_GE(text.left, plate.left + 33 * unit);
    EXPECT_LE(text.right, plate.left + 233 * unit);
  }
}

// The commentary plate stands on the window's foot, in an upright window on the pad's strip and
// in a wide one on the window's very edge: its lower rim, under the paper, is as broad as beside
// it and stands whole in the picture, so that it reads as the plate's edge rather than as a plate
// that runs on past the window. A rim of one row under a paper with two beside it read as cut.
TEST_P(MatchPlatesTest, TheCommentaryPlatesLowerRimIsWholeAndAsBroadAsItsSides) {
  StartBout();
  if (HasFatalFailure()) return;
  MatchManager& director = *MatchManager::GetInstance();
  director.paramS_[MatchManager::PARAMS_COMMENTARY_STR] = String("…");
  for (const auto& [width, height] : {std::pair{480, 600}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    machine.headlessWindow().Resize(width, height);
    for (int frame = 0; frame < 3; frame++) host.Step();
    test::DrawnTexts drawn;
    host.Step();
    TakeLoggedErrors();
    const auto& plates = drawn.pictures["commentator_textback01.png"];
    ASSERT_EQ(plates.size(), 1u);
    const auto& plate = plates[0];
    const platform::Bitmap screen = Screen();
    ASSERT_LE(plate.bottom, static_cast<float>(screen.height)) << "the plate runs past the foot";
    const float unit = (plate.right - plate.left) / 240;
    const auto paper = [&](int x, int y) {
      const platform::Rgba p = screen.At(x, y);
      return p.r > 200 && p.g > 200 && p.b > 150;
    };
    // Down the plate's middle column from the paper to the plate's foot, and along the paper's
    // middle row from the paper to the plate's right end: the rim and its ink lines.
    const int middleX = static_cast<int>((plate.left + plate.right) / 2);
    int y = static_cast<int>(plate.bottom) - 1;
    while (y > plate.top && !paper(middleX, y)) y--;
    const float under = (plate.bottom - 1 - y) / unit;
    int x = static_cast<int>(plate.right) - 1;
    const int middleY = y - static_cast<int>(8 * unit);
    while (x > plate.left && !paper(x, middleY)) x--;
    const float beside = (plate.right - 1 - x) / unit;
    EXPECT_GE(under, beside) << "the rim under the paper is narrower than beside it";
  }
}

// The excitement's meter at the top middle, with the gain that hops at its right, and the
// commentary bar along the bottom: a balloon wanted over the meter's lower rim, where the gain
// hops, or over the announcer's panel stands elsewhere.
TEST_P(MatchPlatesTest, NoBalloonStandsOverTheExcitementMeterOrItsGainOrTheCommentary) {
  StartBout();
  if (HasFatalFailure()) return;
  host.Step();
  const auto view = quilmar::surface::GameView::GetInstance();
  const int middle = view->GetGameWidth() / 2;
  const int bottom = view->GetGameHeight();
  OpenRingRoom();
  const BalloonRoom::Box wanted[] = {
      {middle - 20, 44, middle + 10, 60},                    // under the meter's rim
      {middle + 30, 34, middle + 56, 50},                    // where the gain hops
      {middle - 30, bottom - 40, middle + 30, bottom - 24},  // over the announcer's panel
      {4, bottom - 14, 64, bottom},                          // over the bar's left end
  };
  for (const BalloonRoom::Box& box : wanted) {
    const BalloonRoom::Box placed = BalloonRoom::Place(box, 0).box;
    EXPECT_FALSE(placed.left == box.left && placed.top == box.top) << box.left << "," << box.top;
  }
  BalloonRoom::Close();
}

// The word that ends a bout, WIN!, LOSE, DRAW or TIME UP, in the middle over the ring: the
// winner's balloon wanted under it, where he stands at the referee's side, stands elsewhere rather
// than show through it; once the word is gone the balloon keeps its place.
TEST_P(MatchPlatesTest, NoBalloonStandsUnderTheWordThatEndsTheBout) {
  StartBout();
  if (HasFatalFailure()) return;
  MatchManager& director = *MatchManager::GetInstance();
  const auto view = quilmar::surface::GameView::GetInstance();
  const int middle = view->GetGameWidth() / 2;
  const auto logo = hub->resMatchUI_->GetImage(quilmar::RESMATCHUI_IMG_LOGO_LOSE);
  ASSERT_TRUE(logo);
  const int top =
      std::max(view->GetGameHeight() / 2 - static_cast<int>(logo->GetHeight()) / 4 - 87, 48);
  const BalloonRoom::Box wanted{middle - 20, top + 6, middle + 20, top + 22};
  for (const bool shown : {true, false}) {
    director.Regist_matchLogo(shown ? quilmar::RESMATCHUI_IMG_LOGO_LOSE : -1, 100);
    host.Step();
    OpenRingRoom();
    const BalloonRoom::Box placed = BalloonRoom::Place(wanted, 0).box;
    EXPECT_EQ(placed.left == wanted.left && placed.top == wanted.top, !shown)
        << (shown ? "under the word" : "with no word") << ": at " << placed.left << ","
        << placed.top;
    BalloonRoom::Close();
  }
}

// The referee's big count in the middle of the ring: a spectator's balloon wanted over it, or over
// the rays of the flash that bursts round it at each count, which reach well past the number,
// stands elsewhere from the count's first number to its end, also between the bursts, and where
// it was asked once the count is over.
TEST_P(MatchPlatesTest, NoBalloonStandsUnderTheRefereesCount) {
  StartBout();
  if (HasFatalFailure()) return;
  const Ptr<Character2> referee = MatchManager::GetInstance()->Get_referee();
  ASSERT_TRUE(referee);
  const auto view = quilmar::surface::GameView::GetInstance();
  const int middle = view->GetGameWidth() / 2;
  // The number's middle, as the count draws it.
  const int y = std::max(view->GetGameHeight() / 2 - 105, 80);
  const auto frame = [&] {
    test::DrawnTexts drawn;
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_RING);
    test::DrawOnBareCanvas(view->GetGameWidth(), view->GetGameHeight(),
                           [](pivra::morla::ui::Graphics& g) { Character2::Draw_3countEff(g); });
    return drawn.order;
  };
  // A count that shows two long after its first frames, where its flash bursts.
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  referee->refereeCountList_.Clear();
  referee->refereeCountList_.Add({2, 100000, 2});
  const auto burst = frame();
  ASSERT_GE(burst.size(), 2u) << "no flash and number";
  // The flash is the first picture drawn, and the widest.
  const auto& flash = burst.front().second;
  ASSERT_GT(flash.right - flash.left, 60) << burst.front().first;
  const std::vector<std::pair<std::string, BalloonRoom::Box>> wanted{
      {"over the number", {middle - 20, y - 8, middle + 20, y + 8}},
      {"over the flash's left rays",
       {static_cast<int>(flash.left) + 2, y - 6, static_cast<int>(flash.left) + 22, y + 6}}};
  for (const int moment : {0, 1, 2}) {
    SCOPED_TRACE(moment == 0   ? "while the flash bursts"
                 : moment == 1 ? "between the bursts"
                               : "after the count");
    if (moment == 1) {
      referee->paramI_[Character2::PARAMI_REFEREE_STATECNT] = 20;
    } else if (moment == 2) {
      referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
    }
    const auto drawn = frame();
    if (moment == 1) {
      for (const auto& [name, area] : drawn) EXPECT_LT(area.right - area.left, 60) << name;
    }
    OpenRingRoom();
    for (const auto& [where, box] : wanted) {
      const BalloonRoom::Box placed = BalloonRoom::Place(box, 0).box;
      EXPECT_EQ(placed == box, moment == 2) << where << ": at " << placed.left << "," << placed.top;
    }
    BalloonRoom::Close();
  }
}

// A bottom button and its two pointing hints, PUSH! over an arrow on either side of it: a
// spectator's balloon wanted over one of them stands elsewhere; once the button has been pressed
// the hints are gone and leave their room to the balloons.
TEST_P(MatchPlatesTest, NoBalloonStandsOverABottomButtonOrItsPointingHints) {
  StartBout();
  if (HasFatalFailure()) return;
  const Ptr<quilmar::form::MatchForm> form = hub->frmMatch_;
  ASSERT_TRUE(form);
  auto& state = *quilmar::game::UserData::GetInstance();
  // The button's 60 x 40 picture at (x, y); PUSH! 68 to its left and 92 to its right, 16 above
  // it, and the arrows under the words.
  const int x = 90, y = 200;
  const BalloonRoom::Box wanted[] = {
      {x - 66, y - 15, x - 36, y - 3},   // over the left PUSH!
      {x + 96, y + 4, x + 120, y + 14},  // over the right arrow
      {x + 10, y + 10, x + 50, y + 26},  // over the button's face
  };
  for (const bool pressed : {false, true}) {
    SCOPED_TRACE(pressed ? "pressed once" : "never pressed");
    if (pressed) {
      state.On_gameFlag(quilmar::game::UserData::GAMEFLAG_FIRSTBUTTON_FALL);
    } else {
      state.Off_gameFlag(quilmar::game::UserData::GAMEFLAG_FIRSTBUTTON_FALL);
    }
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_RING);
    form->Cover_btmButton(x, y, quilmar::form::MatchForm::BTMBUTTONLID_STARTFALL);
    OpenRingRoom();
    for (int i = 0; i < 3; i++) {
      const BalloonRoom::Box placed = BalloonRoom::Place(wanted[i], 0).box;
      const bool stays = placed == wanted[i];
      // The button stays covered after the press; its hints do not.
      EXPECT_EQ(stays, pressed && i < 2) << i;
    }
    BalloonRoom::Close();
  }
}

// The pointing hints of the Fall and Kick out buttons say the key that presses them while the
// keyboard is in use, and their push word on the mouse; the word stays on its plate either way.
TEST_P(MatchPlatesTest, ABottomButtonsHintsNameItsKeyWhileTheKeyboardIsInUse) {
  using pivra::morla::ui::Canvas;
  StartBout();
  if (HasFatalFailure()) return;
  auto& state = *quilmar::game::UserData::GetInstance();
  state.Off_gameFlag(quilmar::game::UserData::GAMEFLAG_FIRSTBUTTON_FALL);
  state.Off_gameFlag(quilmar::game::UserData::GAMEFLAG_FIRSTBUTTON_ESCAPE);
  const auto canvas = Canvas::GetInstance();
  const std::string push = std::string(GetParam()) == "en" ? "PUSH!" : "押して!";
  const auto plate = hub->resWrestlingCom_->GetImage(quilmar::RESWRESTLINGCOM_IMG_PUSH01);
  ASSERT_TRUE(plate);
  using quilmar::form::MatchForm;
  for (const int button :
       {MatchForm::BTMBUTTONLID_STARTFALL, MatchForm::BTMBUTTONLID_3COUNT_ESCAPE}) {
    for (const bool keyboard : {true, false}) {
      SCOPED_TRACE(testing::Message() << "button " << button << (keyboard ? ", keys" : ", mouse"));
      canvas->SetCurrentInputDevice(keyboard ? Canvas::InputDevices::Keyboard
                                             : Canvas::InputDevices::Mouse);
      canvas->DecideKeyState();
      test::DrawnTexts texts;
      test::DrawOnBareCanvas(320, 320, [&](pivra::morla::ui::Graphics& g) {
        MatchForm::Draw_btmButtonL(g, 130, 200, button);
      });
      const std::string word = keyboard ? "Return" : push;
      ASSERT_TRUE(texts.areas.contains(word));
      EXPECT_FALSE(texts.areas.contains(keyboard ? push : "Return"));
      // The word stands inside its plate, two pixels clear of either end.
      const auto& area = texts.areas.at(word);
      EXPECT_LE(area.right - area.left, plate->GetWidth() - 4.0f);
    }
  }
  canvas->SetCurrentInputDevice(Canvas::InputDevices::Mouse);
}

// A damage figure that rises from a wrestler who is hit: a balloon wanted where the figure stands
// now, or where its rise ends, stands elsewhere; one well clear of it stays.
TEST_P(MatchPlatesTest, NoBalloonStandsOverADamageFigure) {
  StartBout();
  if (HasFatalFailure()) return;
  const auto camera = quilmar::game::Camera::GetInstance();
  hub->Remove_effect(-1);
  // A figure of 20 where the player's wrestler stands, as a hit places it.
  const Ptr<Character2> player =
      MatchManager::GetInstance()->Get_battleThread()->update_mainChara_[0];
  ASSERT_TRUE(player);
  const int sx = player->screen_pos_[0], sy = player->screen_pos_[1];
  AddDamageFigure(sx, sy, 20);
  quilmar::game::Camera::Int2 at{};
  camera->ConvertScreenToCamera(sx, sy, at);
  ASSERT_GT(at[1], 100) << "the wrestler stands too high in the view";
  const BalloonRoom::Box wanted[] = {
      {at[0] - 20, at[1] - 6, at[0] + 20, at[1] + 10},   // over the figure as it appears
      {at[0] - 20, at[1] - 26, at[0] + 20, at[1] - 12},  // where it rises to
      {at[0] - 20, at[1] - 90, at[0] + 20, at[1] - 74},  // well above it
  };
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_RING);
  OpenRingRoom();
  hub->Keep_damageRoom();
  for (int i = 0; i < 3; i++) {
    const BalloonRoom::Box placed = BalloonRoom::Place(wanted[i], 0).box;
    EXPECT_EQ(placed == wanted[i], i == 2) << i;
  }
  BalloonRoom::Close();
  hub->Remove_effect(-1);
}

// A figure that would rise behind the plate of the move's name stands below the plates instead,
// whole: a balloon then keeps off it there, under the plates, and not off the place behind them.
TEST_P(MatchPlatesTest, ADamageFigureStandsBelowThePlatesRatherThanBehindThem) {
  StartBout();
  if (HasFatalFailure()) return;
  const auto camera = quilmar::game::Camera::GetInstance();
  // The plates as a frame of the bout names them, the move's name shown on side 0's.
  MatchManager& director = *MatchManager::GetInstance();
  director.Regist_combo_actionData(0, quilmar::data::ActionData::data_punch);
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_SLIDECNT] = 4;
  host.Step();
  ASSERT_TRUE(director.Get_combo_actionData(0));
  hub->Remove_effect(-1);
  // A figure of 20 over the left of the ring, appearing just under the plates (73 to 105), so
  // that its rise would end behind them; the scene's y runs up, the view's down.
  const int plateY = 100;
  quilmar::game::Camera::Int2 at{};
  camera->ConvertScreenToCamera(0, 0, at);
  const int sx = 40 - at[0], sy = at[1] - plateY;
  AddDamageFigure(sx, sy, 20);
  OpenRingRoom();
  hub->Keep_damageRoom();
  // Just under the plates, where the figure now comes to rest.
  const BalloonRoom::Box underPlates{20, 112, 60, 128};
  EXPECT_FALSE(BalloonRoom::Place(underPlates, 0).box == underPlates);
  BalloonRoom::Close();
  hub->Remove_effect(-1);
}

// In a view too narrow for the two sides' move plates to stand beside the ring they meet over its
// far half. The ring stands in the middle of the room between their foot and the crowd's band at
// the view's foot: a view 250 high has no room for it whole, and the ring gives up as much of its
// far post behind the plates, which show only while a move does, as of its near post behind the
// band.
TEST_P(MatchPlatesTest, TheRingStandsMidwayBetweenTheMovePlatesAndTheCommentaryInANarrowView) {
  StartBout();
  if (HasFatalFailure()) return;
  using quilmar::form::MatchForm;
  using quilmar::game::Camera;
  const auto view = quilmar::surface::GameView::GetInstance();
  ASSERT_LT(view->GetGameWidth(), 300) << "the view is not a narrow one";
  // The move plates are two 16-pixel rows from 73 down; the crowd's band is 40 high.
  constexpr int PLATES_FOOT = 73 + 2 * 16, BAND = 40;
  MatchForm::Set_scale(100);
  host.Step();
  TakeLoggedErrors();
  Camera::Int2 at{};
  Camera::ConvertScreenToCamera(Camera::pos, at);
  // Less the share by which the ring follows the wrestlers in it.
  at[1] -= hub->frmMatch_->followDrop_;
  const int behindPlates = PLATES_FOOT - (at[1] - MatchForm::RING_ABOVE);
  const int behindBand = at[1] + MatchForm::RING_BELOW - (view->GetGameHeight() - BAND);
  EXPECT_NEAR(behindPlates, behindBand, 1) << "the camera looks at " << at[1];
  // A view wide and tall enough for the ring whole keeps its middle.
  EXPECT_EQ(MatchForm::Get_ringDrop(550, 310, 120, PLATES_FOOT, BAND), 0);
}

// In a wide view the plates stand beside the ring, and the ring stands whole between the
// excitement meter under the clock and the crowd's band along the view's foot, which hid its near
// post and the near edge of its mat in a view only 240 high.
TEST_P(MatchPlatesTest, TheRingStandsWholeAboveTheCrowdsBandInAWideView) {
  using quilmar::form::MatchForm;
  using quilmar::game::Camera;
  // The crowd's band is 40 high, the commentary plate on it 36; the meter's foot is at 43.
  constexpr int BAND = 40, METER_FOOT = 43;
  machine.headlessWindow().Resize(1280, 720);
  StartBout();
  if (HasFatalFailure()) return;
  MatchForm::Set_scale(100);
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1100, 620}}) {
    machine.headlessWindow().Resize(w, h);
    for (int i = 0; i < 3; i++) host.Step();
    TakeLoggedErrors();
    const auto view = quilmar::surface::GameView::GetInstance();
    ASSERT_GT(view->GetGameWidth(), view->GetGameHeight()) << w << "x" << h;
    Camera::Int2 at{};
    Camera::ConvertScreenToCamera(Camera::pos, at);
    EXPECT_LE(at[1] + MatchForm::RING_BELOW, view->GetGameHeight() - BAND)
        << w << "x" << h << ": the camera looks at " << at[1];
    EXPECT_GE(at[1] - MatchForm::RING_ABOVE, METER_FOOT)
        << w << "x" << h << ": the camera looks at " << at[1];
  }
}

// The move plates meet over the ring's far half in a narrow view, and a wrestler who fights there
// would do his move behind them: the ring goes down until both stand below the plates. Where they
// fight on the near side the ring rises instead, until its near post stands whole on the crowd's
// band. The plates along the edges of a wide view cover only the ring's corners, and a wrestler
// there is the only one they move it for.
TEST_P(MatchPlatesTest, TheWrestlersStandClearOfTheMovePlatesAndTheBand) {
  using quilmar::form::MatchForm;
  using quilmar::game::Camera;
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  const auto view = quilmar::surface::GameView::GetInstance();
  ASSERT_LT(view->GetGameWidth(), 300) << "the view is not a narrow one";
  constexpr int PLATES_FOOT = 73 + 2 * 16, BAND = 40;
  const int bandTop = view->GetGameHeight() - BAND;
  const Ptr<MatchForm> form = hub->frmMatch_;
  ASSERT_TRUE(form);
  MatchForm::Set_scale(100);
  const Character2::Vector3D playerAt = player->pos_, opponentAt = opponent->pos_;
  // Both a step along the screen's up (below 0) or down, from where they stood at the bell.
  const auto stand = [&](int screenDown) {
    for (int frame = 0; frame < 40; frame++) {
      for (const auto& [chara, at] :
           {std::pair{player, playerAt}, std::pair{opponent, opponentAt}}) {
        chara->pos_.Set(at);
        chara->pos_.x_ += static_cast<float>(screenDown) / 0.3F;
        chara->pos_.z_ -= static_cast<float>(screenDown) / 0.3F;
      }
      host.Step();
    }
    TakeLoggedErrors();
  };
  const auto head = [](const Ptr<Character2>& chara) {
    return chara->camera_pos[1] - MatchForm::BODY_ABOVE;
  };
  stand(-60);
  EXPECT_GE(head(player), PLATES_FOOT);
  EXPECT_GE(head(opponent), PLATES_FOOT);
  EXPECT_LE(player->camera_pos[1], bandTop);
  EXPECT_GT(form->followDrop_, 0);
  stand(30);
  EXPECT_GE(head(player), PLATES_FOOT);
  EXPECT_LE(player->camera_pos[1], bandTop);
  EXPECT_LE(opponent->camera_pos[1], bandTop);
  Camera::Int2 at{};
  Camera::ConvertScreenToCamera(Camera::pos, at);
  EXPECT_LE(at[1] + MatchForm::RING_BELOW, bandTop)
      << "the near post stands behind the band: the ring goes down " << form->followDrop_
      << ", heads at " << head(player) << " and " << head(opponent) << ", feet at "
      << player->camera_pos[1] << " and " << opponent->camera_pos[1];
  // The plates stand 120 wide along both edges of a view 426 wide: a wrestler by the ring's
  // middle is clear of them, one by its left corner is under the left plate. The ring goes no
  // lower than keeps the feet above the band at 200, and rises for it.
  using Body = MatchForm::Body;
  ExpectFollowDrops(PLATES_FOOT, {
                                     {{Body{190, 214, 70, 102}, Body{220, 244, 90, 122}}, 0, 0},
                                     {{Body{190, 214, 70, 102}, Body{220, 244, 90, 122}}, -20, -20},
                                     {{Body{100, 124, 85, 117}, Body{220, 244, 60, 92}}, -20, 20},
                                     {{Body{100, 124, 125, 157}, Body{280, 304, 60, 92}}, -30, -20},
                                     {{Body{100, 124, 85, 117}, Body{220, 244, 150, 190}}, 0, 10},
                                     {{Body{100, 124, 85, 117}, Body{220, 244, 180, 210}}, 0, 0},
                                     {{Body{190, 214, 170, 215}}, 0, -15},
                                 });
}

// The move plates along the edges of a wide view cover the ring's side corners, and the ring went
// down for a wrestler by the right one until its near post stood behind the crowd's band: beside
// the plates the ring steps aside from the plate instead, and its near post stays whole.
TEST_P(MatchPlatesTest, InAWideViewTheRingStepsAsideFromAPlateAndKeepsItsNearPostWhole) {
  using quilmar::form::MatchForm;
  using quilmar::game::Camera;
  constexpr int PLATES_FOOT = 73 + 2 * 16, PLATE_W = 120, BAND = 40;
  machine.headlessWindow().Resize(1280, 720);
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  const auto view = quilmar::surface::GameView::GetInstance();
  ASSERT_GE(view->GetGameWidth(), 3 * PLATE_W) << "the view is not a wide one";
  const int viewW = view->GetGameWidth(), bandTop = view->GetGameHeight() - BAND;
  const Ptr<MatchForm> form = hub->frmMatch_;
  MatchForm::Set_scale(100);
  // Both by the ring's right corner, as where the bell found them, moved along the screen.
  const Character2::Vector3D playerAt = player->pos_, opponentAt = opponent->pos_;
  const auto stand = [&](int right, int down) {
    for (int frame = 0; frame < 60; frame++) {
      for (const auto& [chara, at] :
           {std::pair{player, playerAt}, std::pair{opponent, opponentAt}}) {
        chara->pos_.Set(at);
        chara->pos_.x_ += static_cast<float>(right + down) / 0.6F;
        chara->pos_.z_ += static_cast<float>(right - down) / 0.6F;
      }
      host.Step();
    }
    TakeLoggedErrors();
  };
  // Where a wrestler stands in the view, and whether a plate covers his head.
  const auto covered = [&](const Ptr<Character2>& chara) {
    const int x = chara->camera_pos[0], head = chara->camera_pos[1] - MatchForm::BODY_ABOVE;
    const bool underPlate =
        x - MatchForm::BODY_SIDE < PLATE_W || x + MatchForm::BODY_SIDE > viewW - PLATE_W;
    return underPlate && head < PLATES_FOOT;
  };
  for (const int right : {95, -95}) {
    SCOPED_TRACE(right > 0 ? "by the right corner" : "by the left corner");
    stand(right, -5);
    EXPECT_FALSE(covered(player)) << "at " << player->camera_pos[0] << ", "
                                  << player->camera_pos[1];
    EXPECT_FALSE(covered(opponent))
        << "at " << opponent->camera_pos[0] << ", " << opponent->camera_pos[1];
    Camera::Int2 ring{};
    Camera::ConvertScreenToCamera(Camera::pos, ring);
    EXPECT_LE(ring[1] + MatchForm::RING_BELOW, bandTop)
        << "the near post stands behind the band: the ring goes down " << form->followDrop_
        << ", the camera looks at " << ring[1];
  }
  // A head below the plates' foot asks nothing; two wrestlers wider apart than the room between
  // the plates, or one whom the ring would have to leave the view for, are left to the lowering.
  using Body = MatchForm::Body;
  const struct {
    Vector<Body> bodies;
    int shift;
  } cases[] = {
      {{Body{300, 324, 80, 112}}, -18}, {{Body{100, 124, 80, 112}}, 20},
      {{Body{300, 324, 110, 142}}, 0},  {{Body{100, 124, 80, 112}, Body{300, 324, 80, 112}}, 0},
      {{Body{20, 44, 80, 112}}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchForm::Get_followShift(426, PLATE_W, PLATES_FOOT, 120, c.bodies), c.shift)
        << c.bodies[0].left << "/" << c.bodies[0].top;
  }
}

// A wide view raises the ring until its near post stands whole on the crowd's band, and its far
// corner came up to the excitement meter under the clock: the wrestlers fought there, and the
// referee stood there, half behind the meter and its gain. The ring rises only as far as keeps
// everyone in it below the meter's foot, and goes down for someone there.
TEST_P(MatchPlatesTest, InAWideViewNoOneInTheRingStandsBehindTheExcitementMeter) {
  using quilmar::form::MatchForm;
  machine.headlessWindow().Resize(1280, 720);
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  const auto view = quilmar::surface::GameView::GetInstance();
  const int viewW = view->GetGameWidth();
  ASSERT_GT(viewW, view->GetGameHeight()) << "the view is not a wide one";
  const Ptr<Character2> referee = MatchManager::GetInstance()->Get_referee();
  ASSERT_TRUE(referee);
  MatchForm::Set_scale(100);
  const auto behindMeter = [&](const Ptr<Character2>& chara) {
    const int x = chara->camera_pos[0], head = chara->camera_pos[1] - MatchForm::BODY_ABOVE;
    return x + MatchForm::BODY_SIDE > viewW / 2 - MatchForm::METER_LEFT &&
           x - MatchForm::BODY_SIDE < viewW / 2 + MatchForm::METER_RIGHT &&
           head < MatchForm::METER_FOOT;
  };
  // All three at the ring's far corner, one beside the other, as a pin there found them: the
  // referee stands by the ring's middle at the bell, the far corner 150 along each floor axis away.
  constexpr int FAR = 130;
  const Character2::Vector3D refereeAt = referee->pos_;
  for (int frame = 0; frame < 80; frame++) {
    int i = 0;
    for (const auto& chara : {player, opponent, referee}) {
      chara->pos_.Set(refereeAt);
      chara->pos_.x_ += static_cast<float>(10 * i++ - FAR);
      chara->pos_.z_ += static_cast<float>(FAR);
    }
    host.Step();
  }
  TakeLoggedErrors();
  for (const auto& chara : {player, opponent, referee}) {
    EXPECT_FALSE(behindMeter(chara))
        << "at " << chara->camera_pos[0] << ", " << chara->camera_pos[1] << "; the ring goes down "
        << hub->frmMatch_->followDrop_;
  }
  // A head under the meter's columns, from 186 to 270 in a view 426 wide, takes the ring down
  // until it stands at the meter's foot at 48, or lets it rise only so far; the referee's feet
  // and the plates ask nothing of the ring.
  constexpr int PLATES_FOOT = 73 + 2 * 16;
  using Body = MatchForm::Body;
  ExpectFollowDrops(PLATES_FOOT,
                    {
                        {{Body{200, 224, 30, 62}}, -20, 18},
                        {{Body{200, 224, 70, 102}}, -30, -22},
                        {{Body{280, 304, 30, 62}}, -20, -20},
                        {{Body{150, 174, 90, 122}, Body{250, 274, 20, 52, false}}, -20, 28},
                        {{Body{100, 124, 85, 117, false}}, -20, -20},
                    });
}

// The entrance begins with the camera on the ring, which a wide view raises to the excitement
// meter, and the referee waiting at its far corner stood behind the meter until the camera
// turned to the first wrestler's walk. Wherever the camera rests before the bell, the referee
// stands below the meter.
TEST_P(MatchPlatesTest, InAWideViewTheRefereeWaitsBelowTheExcitementMeterBeforeTheBell) {
  using quilmar::form::MatchForm;
  using quilmar::game::Camera;
  machine.headlessWindow().Resize(1280, 720);
  const auto view = quilmar::surface::GameView::GetInstance();
  int still = 0;
  Camera::Int2 cameraWas{-1, -1};
  StartBout([&] {
    const Ptr<Character2> referee = MatchManager::GetInstance()->Get_referee();
    const Ptr<MatchForm> form = hub->frmMatch_;
    const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
    if (!referee || !form || top.get() != form.get()) return;
    const Camera::Int2 camera{static_cast<int>(Camera::pos.x_), static_cast<int>(Camera::pos.y_)};
    const bool moved = camera != cameraWas;
    cameraWas = camera;
    if (moved) return;
    still++;
    const int viewW = view->GetGameWidth();
    const int x = referee->camera_pos[0], head = referee->camera_pos[1] - MatchForm::BODY_ABOVE;
    const bool underMeter = x + MatchForm::BODY_SIDE > viewW / 2 - MatchForm::METER_LEFT &&
                            x - MatchForm::BODY_SIDE < viewW / 2 + MatchForm::METER_RIGHT;
    EXPECT_FALSE(underMeter && referee->camera_pos[1] > 0 && head < MatchForm::METER_FOOT)
        << "frame " << still << ": the referee at " << x << ", " << referee->camera_pos[1]
        << "; the ring goes down " << form->followDrop_;
  });
  if (HasFatalFailure()) return;
  ASSERT_GT(view->GetGameWidth(), view->GetGameHeight()) << "the view is not a wide one";
  EXPECT_GT(still, 100) << "the camera hardly rested during the entrance";
}

// The hits of a hold come faster than their figures fade: each wrestler shows the figure of his
// latest hit alone, and two wrestlers hit at once show one each.
TEST_P(MatchPlatesTest, AWrestlersNewDamageFigureTakesThePlaceOfHisLastOne) {
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  const auto figures = [&] {
    int n = 0;
    for (int i = 0; i < hub->effect_.Size(); i++) {
      n += hub->effect_.ElementAt(i)[quilmar::main::AppData::EFP_KIND] == DAMAGE_POPUP ? 1 : 0;
    }
    return n;
  };
  hub->Remove_effect(-1);
  player->Add_matchHp(-5, true, 0, DIGITS);
  host.Step();
  player->Add_matchHp(-6, true, 0, DIGITS);
  EXPECT_EQ(figures(), 1);
  opponent->Add_matchHp(-7, true, 1, DIGITS);
  EXPECT_EQ(figures(), 2);
  hub->Remove_effect(-1);
}

// A move with a close view zooms the ring to twice its size on its attacker within ten frames,
// which lifts both wrestlers' heads some tens of pixels in a narrow view: the ring goes down with
// the zoom, so that from its third frame on they stand below the move plates rather than behind
// them while the move is done.
TEST_P(MatchPlatesTest, TheWrestlersStandBelowTheMovePlatesWhileTheRingZoomsOnAMove) {
  using quilmar::form::MatchForm;
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  constexpr int PLATES_FOOT = 73 + 2 * 16;
  MatchManager& director = *MatchManager::GetInstance();
  director.Start_scaleEff();
  // The close view looks at the attacker, as it does when a move's first step starts it.
  director.scaleEff_goalSpos.Set(static_cast<float>(player->screen_pos_[0]),
                                 static_cast<float>(player->screen_pos_[1] + 15), 0.0F);
  // The ring's lowering is eased to within a pixel of the scene either way, and a pixel of the
  // scene is two of the view at the close view's zoom.
  constexpr int SLACK = 4;
  int zoom = 100;
  for (int frame = 0; frame < 20; frame++) {
    host.Step();
    zoom = MatchForm::Get_scale();
    if (frame < 2) continue;
    for (const auto& chara : {player, opponent}) {
      // Where the ring places him now, at the frame's zoom and lowering.
      quilmar::game::Camera::Int2 at{};
      quilmar::game::Camera::ConvertGlobalToCamera(chara->pos_, at);
      const int head = (at[1] - MatchForm::BODY_ABOVE) * zoom / 100;
      EXPECT_GE(head, PLATES_FOOT - SLACK)
          << "frame " << frame << " of the zoom, at " << zoom << ": the ring has gone down "
          << hub->frmMatch_->followDrop_;
    }
  }
  EXPECT_EQ(zoom, MatchForm::Get_scaleMax()) << "the ring never zoomed";
  director.Finish_scaleEff();
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  MatchForm::Set_scale(100);
}

// Once the close view has zoomed in and the wrestlers stand still, the ring stands still too: its
// lowering, eased towards where the wrestlers ask it, comes to rest rather than stepping a pixel of
// the scene to and fro from frame to frame.
TEST_P(MatchPlatesTest, TheRingStandsStillAtASteadyZoom) {
  using quilmar::form::MatchForm;
  Ptr<Character2> player, opponent;
  StartBout(player, opponent);
  if (HasFatalFailure()) return;
  MatchManager& director = *MatchManager::GetInstance();
  const Character2::Vector3D playerAt = player->pos_, opponentAt = opponent->pos_;
  director.Start_scaleEff();
  director.scaleEff_goalSpos.Set(static_cast<float>(player->screen_pos_[0]),
                                 static_cast<float>(player->screen_pos_[1] + 15), 0.0F);
  std::vector<std::pair<int, int>> places;
  std::string seen;
  for (int frame = 0; frame < 80; frame++) {
    player->pos_.Set(playerAt);
    opponent->pos_.Set(opponentAt);
    host.Step();
    const Ptr<MatchForm> form = hub->frmMatch_;
    ASSERT_TRUE(form);
    seen += " " + std::to_string(form->followDrop_);
    if (frame >= 60) places.emplace_back(form->followDrop_, form->followShift_);
  }
  EXPECT_EQ(MatchForm::Get_scale(), MatchForm::Get_scaleMax()) << "the ring never zoomed";
  for (const auto& place : places) {
    EXPECT_EQ(place, places.front()) << "the ring's lowering, frame by frame:" << seen;
  }
  director.Finish_scaleEff();
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  MatchForm::Set_scale(100);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchPlatesTest, ::testing::Values("en", "ja"));

}  // namespace
