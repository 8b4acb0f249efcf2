// How the opponents, the bouts and the rivals look over the town, with the real content drawn: the
// opponent list, the windows after a bout, the brackets and the rank-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/RankForm.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/subscreens/match/Tournament.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/screens/TownLook.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::TenantData;
using quilmar::form::CharaList;
using quilmar::form::SubForm;
using quilmar::form::Talk;
using quilmar::game::Camera;
using quilmar::game::UserData;
using test::ShapedLookTest;
using test::TownLookTest;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;

// The present list after a bout, waiting on its lines: a dumbbell from three givers, training
// points from two and satisfaction points from one.
void ShowPresents(quilmar::main::AppData& hub) {
  namespace rules = quilmar::form::matchrules;
  const auto list = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_PRESENT_LIST);
  list->Local<Vector<rules::Present>>() =
      Vector<rules::Present>{{.box = 0, .kind = 0, .dataId = 1, .value = 1, .num = 3},
                             {.box = 2, .kind = 8, .dataId = 0, .value = 12, .num = 2},
                             {.box = 1, .kind = 9, .dataId = 0, .value = 5, .num = 1}};
  hub.Push(list);
}

// A click on a format tab of the opponent list turns its page and books no one: the page's reset
// puts the first opponent under the cursor, and a tab that also decided opened that opponent.
TEST_F(TownLookTest, AClickOnAnOpponentTabOnlyTurnsThePage) {
  using pivra::morla::surface::TouchEvent;
  using quilmar::surface::GameView;
  const auto list = OpenFirstRivalsOpponents();
  const auto view = GameView::GetInstance();
  for (const int tab : {1, 0}) {
    Ref<pivra::morla::surface::TouchComponent> region;
    for (int i = 0; i < view->GetComponentLength(); i++) {
      if (view->GetComponent(i)->value == (0x50000 | tab)) region = view->GetComponent(i);
    }
    ASSERT_TRUE(region) << "tab " << tab << " takes no touch";
    for (const int type : {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP}) {
      TouchEvent e(type, region);
      view->OnTouchEvent(e);
      TextsAfter(2);
    }
    EXPECT_EQ(list->page_, tab);
    EXPECT_TRUE(hub->IsTopForm(list)) << "a click on tab " << tab << " opened another window";
  }
}

// "Switch" turns the opponents' last column between cost and friendship; on a page with no
// opponent it would change nothing, so it is not offered there, and a press of its key does
// nothing.
TEST_F(TownLookTest, TheOpponentListOffersSwitchOnlyWhereItChangesAColumn) {
  using pivra::morla::ui::Canvas;
  using quilmar::main::AppData;
  const auto list = OpenFirstRivalsOpponents();
  const auto canvas = Canvas::GetInstance();
  ASSERT_GT(list->arys_[0].Size(), 0) << "the first rival shows no singles opponent";
  ASSERT_EQ(list->arys_[1].Size(), 0) << "the first rival already shows a tag team";
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_CHANGE]);
  canvas->KeyClick(Canvas::KEY_SOFT1);
  TextsAfter(3);
  EXPECT_EQ(list->workI_[1], 1) << "Switch did not turn the singles page to friendship";
  // The tag page, empty: as a touch on its tab turns to it.
  list->page_ = 1;
  TextsAfter(3);
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_NONE]);
  canvas->KeyClick(Canvas::KEY_SOFT1);
  TextsAfter(3);
  EXPECT_EQ(list->workI_[1], 1);
  EXPECT_TRUE(hub->IsTopForm(list));
  list->page_ = 0;
  TextsAfter(3);
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_CHANGE]);
}

// A face icon's head stands in its 16-pixel square: in the roster, where the head is drawn alone
// and unclipped, no face or chin spills left of the square or under it; in the opponent list, where
// the figure is cut to the square, the head reaches its left side rather than being cut at the
// right. The squares are found by their grey outline.
TEST_F(TownLookTest, AFaceIconsHeadStandsInItsSquare) {
  static constexpr platform::Rgba OUTLINE{156, 156, 156, 255}, BACK{208, 241, 255, 255};
  // Twice the game's pixels: the squares' top left corners near x `left`, found from the outline's
  // bottom left corner, since a spiky head may cover the top one. A window may stand a few pixels
  // left of the middle, keeping the popularity panel's number whole beside it.
  const auto squares = [](const platform::Bitmap& screen, int left) {
    std::vector<std::pair<int, int>> found;
    for (int y = 32; y < screen.height - 8; y++) {
      for (int x = left - 20; x < left + 4; x++) {
        if (screen.At(x, y) == OUTLINE && screen.At(x, y + 1) != OUTLINE &&
            screen.At(x - 1, y) != OUTLINE && screen.At(x + 31, y) == OUTLINE &&
            screen.At(x, y - 8) == OUTLINE) {
          found.emplace_back(x, y - 31);
        }
      }
    }
    return found;
  };
  StartGame();
  Settle();
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  TextsAfter(5);
  platform::Bitmap screen = Screen();
  KeepShot("face-icons-roster");
  // The roster's faces stand from x 38, right of the hand.
  const auto faces = squares(screen, 2 * 38);
  EXPECT_EQ(faces.size(), 3u) << "one for each wrestler of the new game";
  for (size_t face = 0; face < faces.size(); face++) {
    const auto& [x, y] = faces[face];
    // The hand of the chosen row points at it from the window's rim, its tip just left of the
    // face: there only the square's foot is looked at.
    const bool pointedAt = static_cast<int>(face) == roster->select_ - roster->scrollValue_;
    int spilt = 0;
    // From the eyes down: a spiky head's hair may stand out above.
    for (int dy = 12; dy < 36; dy++) {
      const platform::Rgba row = screen.At(x - 8, y + dy);
      for (int dx = -4; dx < 0 && !pointedAt; dx++) spilt += screen.At(x + dx, y + dy) != row;
      if (dy >= 32) {
        for (int dx = 0; dx < 32; dx++) spilt += screen.At(x + dx, y + dy) != row;
      }
    }
    EXPECT_EQ(spilt, 0) << "the face at " << x << ", " << y;
  }
  pivra::morla::form::FormManagerBase::GetInstance()->Pop(roster);
  TextsAfter(2);
  hub->Push(quilmar::form::booking::OpenOpponents(hub->organizationData_[1]));
  TextsAfter(5);
  screen = Screen();
  KeepShot("face-icons-opponents");
  // The opponents' faces stand from x 40, right of the mark the hand points at.
  const auto opponents = squares(screen, 2 * 40);
  ASSERT_FALSE(opponents.empty());
  for (const auto& [x, y] : opponents) {
    int head = 0;
    for (int dy = 2; dy < 30; dy++) {
      for (int dx = 2; dx < 8; dx++) head += screen.At(x + dx, y + dy) != BACK;
    }
    EXPECT_GT(head, 0) << "the opponent's face at " << x << ", " << y;
  }
}

// A rival owner's icon, on the tournament row of his promotion's opponent list, shows his face:
// his eyes, under the top of his head. The figure stood too high in its square, so that the icon
// showed a beard and a robe under the eyes at its very top edge.
TEST_F(TownLookTest, EveryOwnersIconShowsHisEyesUnderTheTopOfHisHead) {
  static constexpr platform::Rgba OUTLINE{156, 156, 156, 255}, BACK{208, 241, 255, 255};
  StartGame();
  Settle();
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto ink = [](const platform::Rgba& c) { return std::max({c.r, c.g, c.b}) < 90; };
  const auto face = [&](const platform::Rgba& c) { return !ink(c) && c != BACK && c != OUTLINE; };
  for (int id = 1; id < hub->organizationData_.Length(); id++) {
    const auto org = hub->organizationData_[id];
    using quilmar::data::OrganizationData;
    org->Change_tournament_findState(OrganizationData::TOURNAMENTSTATE_FINDED,
                                     OrganizationData::MATCHFORMAT_SINGLE);
    const auto list = quilmar::form::booking::OpenOpponents(org);
    hub->Push(list);
    TextsAfter(3);
    const platform::Bitmap screen = Screen();
    KeepShot("owner-icon-" + std::to_string(id));
    // The first row's square: its outline's top left corner near x 40.
    int left = -1, top = -1;
    for (int y = 0; y < screen.height - 16 * scale && top < 0; y++) {
      for (int x = 33 * scale; x < 41 * scale && top < 0; x++) {
        if (screen.At(x, y) == OUTLINE && screen.At(x + 15 * scale, y) == OUTLINE &&
            screen.At(x, y + 15 * scale) == OUTLINE && screen.At(x + scale, y + scale) != OUTLINE) {
          left = x, top = y;
        }
      }
    }
    ASSERT_GE(top, 0) << "no owner's icon for promotion " << id;
    // An eye is a short run of ink with the face on both sides (a monocle's lens may hide the
    // other); goggles and glasses pushed up may look alike, so the lowest row with one is the
    // eyes'.
    int eyes = -1;
    for (int y = top + scale; y < top + 15 * scale; y++) {
      int runs = 0;
      for (int x = left + scale; x < left + 15 * scale;) {
        if (!ink(screen.At(x, y))) {
          x++;
          continue;
        }
        const int from = x;
        while (x < left + 15 * scale && ink(screen.At(x, y))) x++;
        const platform::Rgba before = screen.At(from - 1, y), after = screen.At(x, y);
        const int length = x - from;
        if (length >= scale && length <= 3 * scale && face(before) && face(after)) {
          runs++;
        }
      }
      if (runs >= 1) eyes = y;
    }
    EXPECT_GE(eyes, 0) << "promotion " << id << ": the icon holds no eye";
    EXPECT_GE(eyes - top, 6 * scale) << "promotion " << id << ": no head above the eyes";
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(list);
    TextsAfter(2);
  }
}

// The present list's boxes stand inside its frame, three pixels of white from its grey left edge,
// and a count of givers between a box and the present's icon.
TEST_F(TownLookTest, ThePresentListsBoxesAndCountsStandClearOfTheFrameAndIcons) {
  StartGame();
  Settle();
  ShowPresents(*hub);
  const Areas areas = TextsAfter(120);
  KeepShot("presents");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The first line's opened box, centred on x 30: its lid, thrown back to the left, ends in its
  // outline at the picture's first column, x 22, rather than cut there.
  const platform::Bitmap screen = Screen();
  int lidTop = -1;
  for (int y = scale * 66; y < scale * 84 && lidTop < 0; y++) {
    const platform::Rgba c = screen.At(scale * 22, y);
    if (c.r + c.g + c.b < 700) lidTop = y;
  }
  ASSERT_GE(lidTop, 0) << "no lid at the box's left end";
  const platform::Rgba lid = screen.At(scale * 22, lidTop + scale);
  EXPECT_LT(lid.r + lid.g + lid.b, 150) << "the lid's left end has no outline";
  // Between the list's grey edge at 18 and the boxes, down the three lines under the header's
  // faces, only the list's white.
  for (int y = scale * 68; y < scale * 125; y++) {
    for (int x = scale * 19; x < scale * 22; x++) {
      const platform::Rgba c = screen.At(x, y);
      ASSERT_GT(c.r + c.g + c.b, 740)
          << "a box stands against the list's edge at " << x << ", " << y;
    }
  }
  for (const std::string count : {"×3", "×2"}) {
    ASSERT_TRUE(areas.contains(count)) << count << " is not drawn";
    EXPECT_LE(areas.at(count).right, scale * 51) << count << " runs into the present's icon";
  }
  // The two faces in the header stand in the band above the box, their chins on its top line:
  // hanging over the frame, they covered the list's top edge and the scroll bar's top.
  // The box's white begins at the first light row under the header, down the list's middle.
  int white = -1;
  for (int y = scale * 40; y < scale * 120 && white < 0; y++) {
    const platform::Rgba c = screen.At(scale * 120, y);
    if (c.r + c.g + c.b > 740) white = y;
  }
  ASSERT_GE(white, 0) << "no list box under the header";
  // Skin and hair are warm; the frame is grey, the box white and the window's ground blue.
  const auto warm = [](const platform::Rgba& c) { return c.r > c.b + 40; };
  for (const auto& [who, middle] : {std::pair{"the secretary", 33}, std::pair{"the boy", 207}}) {
    int above = 0, over = 0;
    for (int x = scale * (middle - 12); x < scale * (middle + 12); x++) {
      for (int y = white - 4 * scale; y < white - scale; y++) above += warm(screen.At(x, y));
      for (int y = white - scale; y < white + 3 * scale; y++) over += warm(screen.At(x, y));
    }
    EXPECT_GT(above, 0) << who << "'s face stops short of the box";
    EXPECT_EQ(over, 0) << who << "'s face hangs over the box's frame";
  }
}

// The friendship screen after a bout: the final excitement's figures stand in the paper strip
// beside "Excitement", not half over its rim.
TEST_F(TownLookTest, TheFriendshipScreensExcitementFiguresStandInTheirStrip) {
  StartGame();
  Settle();
  const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
  window->organizationData_ = hub->organizationData_[1];
  hub->Push(window);
  const Areas areas = TextsAfter(20);
  KeepShot("friendship_excitement");
  ASSERT_TRUE(areas.contains("Excitement"));
  const auto& label = areas.at("Excitement");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const platform::Bitmap screen = Screen();
  // The highest row of the figures' green, right of the meter.
  int top = -1;
  for (int y = static_cast<int>(label.top) - 20 * scale; y < label.bottom && top < 0; y++) {
    for (int x = scale * 185; x < scale * 206; x++) {
      const platform::Rgba c = screen.At(x, y);
      if (c.g > c.r + 40 && c.g > c.b + 40) {
        top = y;
        break;
      }
    }
  }
  ASSERT_GE(top, 0) << "no figures";
  EXPECT_GE(top, static_cast<int>(label.top)) << "the figures stand above the label's line";
}

// The friendship screen after a bout counts each opponent's friendship up to the sum it shows,
// "23 +4" to 27, and writes that sum, however quickly the player reads on.
TEST_F(TownLookTest, TheFriendshipScreensOpponentCountEndsAtItsSum) {
  using quilmar::game::MatchManager;
  const auto opponent = BookSinglesAgainstGenji();
  for (const int pause : {8, 3, 1}) {
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    // An excitement of 60 gives one opponent 60 / 10 × 70 / 100 = 4.
    director.Set_matchInfoParam(0, MatchManager::MATCHINFO_IDX_FINISH_VOLTAGE, Object(60));
    opponent->paramI_[quilmar::data::CharacterData::PARAMI_FRIEND_POINT] = 23;
    const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
    window->organizationData_ = hub->organizationData_[RIVERSIDE];
    hub->Push(window);
    std::string last;
    for (int frame = 0; frame < 2000; frame++) {
      if (FormManagerBase::GetInstance()->GetFormIndex(window.get()) < 0) break;
      const bool down = frame % (pause + 1) == 0;
      machine.input().PostKey(platform::KeyCode::Return, down);
      test::DrawnTexts drawn;
      host.Step();
      if (!drawn.areas.contains("+4")) continue;
      for (int count = 23; count <= 27; count++) {
        if (drawn.areas.contains(std::to_string(count))) last = std::to_string(count);
      }
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
    EXPECT_EQ(last, "27") << "reading on every " << pause << " frames";
    EXPECT_EQ(opponent->Get_friendPoint(), 27) << "reading on every " << pause << " frames";
    Settle();
    director.Init();
  }
  TakeLoggedErrors();
}

// While the host's talk stands over the press conference, the excitement row under it waits: the
// talk covered all of it but its foot, whose cut-off tips showed below the talk's frame. Once the
// talk is read the row shows.
TEST_F(TownLookTest, TheConferencesExcitementRowWaitsBehindTheHostsTalk) {
  BookSinglesAgainstGenji();
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  bool talkSeen = false, rowUnderTalk = false, rowAfter = false;
  for (int frame = 0; frame < 3000 && !rowAfter; frame++) {
    const auto talkOnTop = [] {
      const auto top = FormManagerBase::GetInstance()->GetTopForm();
      const auto* over = dynamic_cast<const SubForm*>(top.get());
      return over && over->type_ == SubForm::TYPE_TALK;
    };
    const bool before = talkOnTop();
    machine.input().PostKey(platform::KeyCode::Return, frame % 8 == 0);
    test::DrawnTexts drawn;
    host.Step();
    // A frame in which the talk opens or closes draws the conference either way.
    const bool talk = before && talkOnTop();
    const bool row = drawn.areas.contains("Excitement");
    talkSeen = talkSeen || talk;
    if (talk && row) rowUnderTalk = true;
    if (talkSeen && !talk && row) rowAfter = true;
  }
  machine.input().PostKey(platform::KeyCode::Return, false);
  EXPECT_TRUE(talkSeen) << "the host never spoke";
  EXPECT_FALSE(rowUnderTalk) << "the excitement row was drawn under the talk";
  EXPECT_TRUE(rowAfter) << "the excitement row never showed after the talk";
  TakeLoggedErrors();
}

// A player who reads the press conference as fast as the presses go cuts each count short: the
// excitement logged for the bout still holds both sides' gains. Comments that move no friendship
// do not say that it went up.
TEST_F(TownLookTest, AQuicklyReadPressConferenceLogsBothGainsAndSaysWhenFriendshipStaysTheSame) {
  BookSinglesAgainstGenji();
  UserData& state = *UserData::GetInstance();
  for (const auto& comment : hub->pressCommentData_) {
    if (comment) comment->friendPoint_ = 0;
  }
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  std::set<std::string> said;
  for (int frame = 0; frame < 4000; frame++) {
    if (FormManagerBase::GetInstance()->GetFormIndex(press.get()) < 0) break;
    machine.input().PostKey(platform::KeyCode::Return, frame % 2 == 0);
    test::DrawnTexts drawn;
    host.Step();
    for (const std::string line : {"Friendship went up!", "Friendship stayed the same."}) {
      if (drawn.areas.contains(line)) said.insert(line);
    }
  }
  machine.input().PostKey(platform::KeyCode::Return, false);
  ASSERT_LT(FormManagerBase::GetInstance()->GetFormIndex(press.get()), 0) << "still open";
  EXPECT_EQ(said, std::set<std::string>{"Friendship stayed the same."});
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHLOG_PRESS_VOLTAGE], state.Get_matchVoltage());
  Settle();
  TakeLoggedErrors();
}

// A comment that weakens the rival says so in its special column, in words beside the small mark,
// rather than leaving the player a mark alone to guess at.
TEST_F(TownLookTest, APressCommentThatWeakensTheRivalSaysSoInItsSpecialColumn) {
  BookSinglesAgainstGenji();
  for (const auto& comment : hub->pressCommentData_) {
    if (comment) comment->spEff_ = Array<int>{0, -5};
  }
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  Areas choice;
  for (int frame = 0; frame < 4000 && choice.empty(); frame++) {
    ASSERT_GE(FormManagerBase::GetInstance()->GetFormIndex(press.get()), 0) << "closed unchosen";
    test::DrawnTexts drawn;
    host.Step();
    // The comment rows stand under the two column headings; the keys stop there.
    if (drawn.areas.contains("Special")) {
      choice = drawn.areas;
    } else {
      machine.input().PostKey(platform::KeyCode::Return, frame % 2 == 0);
    }
  }
  ASSERT_FALSE(choice.empty()) << "the comments were never offered";
  KeepShot("press-special");
  ASSERT_TRUE(choice.contains("Rival -5"));
  EXPECT_FALSE(choice.contains("None"));
  // The words end a few pixels short of the list box's right border, which stands from 219: they
  // ran to it. The heading over the column is centred on 197, which gives the game's pixels.
  ASSERT_TRUE(choice.contains("Special"));
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto& heading = choice.at("Special");
  const float right =
      197 + (choice.at("Rival -5").right - (heading.left + heading.right) / 2) / scale;
  EXPECT_LE(right, 215.0f) << "the words end at " << right;
  machine.input().PostKey(platform::KeyCode::Return, false);
  Settle();
  TakeLoggedErrors();
}

// The after-bout window's pages each stand under their own title: the visitors and fight money
// are not friendship, so that page does not keep the friendship page's title. A bout too flat to
// bring the opponent any friendship does not say that his went up.
TEST_F(TownLookTest, TheFightMoneyPageStandsUnderItsOwnTitle) {
  using quilmar::game::MatchManager;
  BookSinglesAgainstGenji();
  struct Case {
    int excitement;
    std::string opponents;
  };
  // One opponent gains excitement / 10 x 70 / 100: 4 at 60, none at 10.
  for (const Case& c : {Case{60, "Friendship went up!"}, Case{10, "Friendship stayed the same."}}) {
    SCOPED_TRACE(c.excitement);
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    director.Set_matchInfoParam(0, MatchManager::MATCHINFO_IDX_FINISH_VOLTAGE,
                                Object(c.excitement));
    const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
    window->organizationData_ = hub->organizationData_[RIVERSIDE];
    hub->Push(window);
    // The first words of each page, and the titles seen over it.
    std::map<std::string, std::set<std::string>> titles;
    for (int frame = 0; frame < 2000; frame++) {
      if (FormManagerBase::GetInstance()->GetFormIndex(window.get()) < 0) break;
      machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
      test::DrawnTexts drawn;
      host.Step();
      for (const std::string page : {"Closer to Riverside Wrestling!", "Crowd",
                                     "Friendship went up!", "Friendship stayed the same."}) {
        if (!drawn.areas.contains(page)) continue;
        for (const std::string title : {"Friendship Up", "Fight Money"}) {
          if (drawn.areas.contains(title)) titles[page].insert(title);
        }
      }
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
    using Titles = std::set<std::string>;
    EXPECT_EQ(titles["Closer to Riverside Wrestling!"], Titles{"Friendship Up"});
    EXPECT_EQ(titles["Crowd"], Titles{"Fight Money"});
    EXPECT_EQ(titles[c.opponents], Titles{"Friendship Up"});
    EXPECT_EQ(titles.size(), 3u) << "the opponents' page says one thing";
    Settle();
    director.Init();
  }
  TakeLoggedErrors();
}

// The after-bout friendship pages' handshake stands clear inside the white box under the ring, as
// the host's icon and the opponents' faces do, rather than two pixels off its grey border.
TEST_F(TownLookTest, TheFriendshipPagesHandshakeStandsClearOfTheBoxsBorder) {
  using quilmar::game::MatchManager;
  BookSinglesAgainstGenji();
  MatchManager& director = *MatchManager::GetInstance();
  director.Init();
  director.Init_matchInfoList();
  director.Regist_matchInfoList(2);
  director.Set_matchInfoParam(0, MatchManager::MATCHINFO_IDX_FINISH_VOLTAGE, Object(60));
  const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
  window->organizationData_ = hub->organizationData_[RIVERSIDE];
  hub->Push(window);
  const std::string handshake = hub->resWrestlingCom_->img[239]->GetName().Utf8();
  const float scale = static_cast<float>(Screen().width) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The pages that show it: the host's, and the opponents'.
  std::set<int> pages;
  for (int frame = 0; frame < 2000; frame++) {
    if (FormManagerBase::GetInstance()->GetFormIndex(window.get()) < 0) break;
    machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
    test::DrawnTexts drawn;
    host.Step();
    if (!drawn.pictures.contains(handshake)) continue;
    const auto& area = drawn.pictures.at(handshake).back();
    const auto* box = quilmar::main::WindowFrame::BoxAt(static_cast<int>(area.left / scale),
                                                        static_cast<int>(area.top / scale));
    ASSERT_TRUE(box) << "the handshake stands outside the box on page " << window->page_;
    if (pages.insert(window->page_).second) {
      KeepShot("friendship-handshake-" + std::to_string(window->page_));
      EXPECT_GE(area.left / scale - box->left, 5)
          << "on page " << window->page_ << " the handshake stands "
          << area.left / scale - box->left << " pixels in from the box's edge";
    }
  }
  machine.input().PostKey(platform::KeyCode::Return, false);
  EXPECT_EQ(pages, (std::set<int>{0, 2}));
  Settle();
  director.Init();
  TakeLoggedErrors();
}

// A rival's tournament that another promotion's wrestler won is told in the town the next week,
// by the tournament's name.
TEST_F(TownLookTest, ATournamentWonElsewhereIsToldByItsName) {
  using quilmar::data::OrganizationData;
  StartGame();
  Settle();
  const auto& rival = hub->organizationData_[1];
  UserData& state = *UserData::GetInstance();
  // The winner with the longest name of the content: the whole sentence still fits its bar.
  int longest = 1;
  for (int id = 1; id < hub->characterData_.Length(); id++) {
    const auto& w = hub->characterData_[id];
    if (w && w->Get_name(0).Length() > hub->characterData_[longest]->Get_name(0).Length()) {
      longest = id;
    }
  }
  state.On_gameFlag(UserData::GAMEFLAG_TVIC_POPUP);
  state.paramI_[UserData::PARAMI_SAVE_TVIC_ORGANIZAION] = rival->id_;
  state.paramI_[UserData::PARAMI_SAVE_TVIC_CHARA] = longest;
  const std::string name = rival->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE).Utf8();
  ASSERT_FALSE(name.empty());
  test::DrawnTexts texts;
  Play(1200);  // more than a week
  EXPECT_TRUE(texts.areas.contains(name + ":")) << name;
  const std::string winner = hub->characterData_[longest]->Get_name(0).Utf8();
  EXPECT_TRUE(texts.areas.contains(winner)) << winner;
  for (const auto& [text, area] : texts.areas) {
    EXPECT_EQ(text.find("<0>"), text.npos) << text;
    // The words after the winner's name end on the screen, inside the bar's right cap.
    if (text.find("champion") != text.npos) {
      EXPECT_LE(area.right, static_cast<float>(Screen().width - 8)) << text;
    }
  }
}

// A rival's bracket, viewed while its first round is booked: the round's name stands light on the
// window's dark band as the tournament's name does, and the words, face and name of the next
// opponent make one line at one size, centred as the round's name is, even for the longest name.
TEST_F(TownLookTest, TheBracketsNextOpponentIsOneCentredLineAtOneSize) {
  using quilmar::data::OrganizationData;
  using quilmar::form::TournamentInfo;
  using quilmar::game::TournamentRound;
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  const auto& rival = hub->organizationData_[1];
  ASSERT_GT(state.memberPlayerDataList_.Size(), 0);
  ASSERT_TRUE(TournamentRound::Start_tournament(rival, state.memberPlayerDataList_[0],
                                                OrganizationData::MATCHFORMAT_SINGLE));
  const auto round = state.Get_nowTournamentRound();
  ASSERT_TRUE(round && round->battleInfoAry_ && round->battleInfoAry_.Length() > 0);
  // The opponent with the longest name of the content.
  int longest = -1;
  std::string name;
  for (int id = 0; id < hub->characterData_.Length(); id++) {
    const auto& w = hub->characterData_[id];
    if (!w || w->Get_name(w->Get_maskTeamId(1)).Length() <= static_cast<int>(name.size())) continue;
    longest = id;
    name = w->Get_name(w->Get_maskTeamId(1)).Utf8();
  }
  ASSERT_GE(longest, 0);
  round->battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_2] = longest;
  hub->Push(TournamentInfo::Open(round, false));
  test::DrawnTexts texts;
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  const std::string words = SubForm::LT("次の対戦相手").Utf8();
  const std::string roundName = round->Get_roundStr().Utf8();
  const std::string cup = rival->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE).Utf8();
  for (const auto& text : {words, roundName, cup}) {
    ASSERT_TRUE(texts.areas.contains(text)) << text << " is not drawn";
  }
  // The last place the name was drawn is the bottom line's, below its row of the bracket.
  ASSERT_TRUE(texts.areas.contains(name)) << name << " is not drawn";
  const auto& label = texts.areas.at(words);
  const auto& opponent = texts.areas.at(name);
  EXPECT_EQ(opponent.bottom - opponent.top, label.bottom - label.top) << name;
  EXPECT_GT(opponent.left, label.right);
  const auto& title = texts.areas.at(roundName);
  const float middle = (title.left + title.right) / 2;
  EXPECT_NEAR((label.left + opponent.right) / 2, middle, 4);
  EXPECT_EQ(texts.colors.at(roundName), texts.colors.at(cup));
}

// A rival owner speaks under his promotion's name, the longest names of the talks: each stands
// inside the window's frame, which ends at x 221 of the game's pixels.
TEST_F(TownLookTest, ARivalOwnersNameStandsInsideTheTalkWindow) {
  StartGame();
  Settle();
  const auto& organizations = quilmar::main::AppData::GetInstance()->organizationData_;
  ASSERT_GT(organizations.Length(), 3);
  for (int id = 1; id < organizations.Length(); id++) {
    const std::string name = organizations[id]->Get_name().Utf8();
    // A cast talk type above 99 is the owner of the organisation of that number less 100.
    const auto talk = Talk::MakeTalkForm2("Welcome.", nullptr, Talk::TALKTYPE_SPCHARA, 100 + id, 0);
    hub->Push(talk);
    const Areas areas = TextsAfter(10);
    ASSERT_TRUE(areas.contains(name)) << name << " is not drawn";
    // Twice the game's pixels.
    EXPECT_LE(areas.at(name).right, 2 * 216) << name;
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(talk);
    TextsAfter(2);
  }
}

// The rank-up as a player meets it, in English in the tall window and Japanese in the wide one: the
// terms met, the week's turn brings the terms' page, which asks the association, and the ceremony,
// after which the promotion stands a rank higher. Each page is kept as a picture for a look.
class RankUpCeremonyLookTest : public ShapedLookTest {};

TEST_P(RankUpCeremonyLookTest, TermsMetBringTheCeremonyAtTheWeeksTurnAndARankHigher) {
  using quilmar::data::RankUpTermData;
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const int rank = state.Get_townRank();
  const auto terms = RankUpTermData::Get_rankUpTerm(rank);
  ASSERT_TRUE(terms);
  // The popularity and the wins are the promotion's; the members and the facilities of a new
  // game are too few, so those terms ask for what the town has.
  state.townPopuarPoint_ = 1000;
  state.paramI_[UserData::PARAMI_MATCH_WINNUM] = 100;
  for (int i = 0; i < terms->terms_.Length(); i++) {
    const int type = terms->terms_[i];
    if (type != RankUpTermData::TERMTYPE_POPULAR && type != RankUpTermData::TERMTYPE_MATCH_WINNUM) {
      terms->termValues_[i] = 0;
    }
  }
  int frames = 0;
  for (; frames < 20000 && !SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN); frames++) {
    Play(1);
  }
  ASSERT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN))
      << "no rank-up in " << frames << " frames";
  EXPECT_EQ(state.Get_townRank(), rank);
  for (int frame = 0; frame < 40; frame++) host.Step();
  KeepShot("rank-up-met-" + GetParam());
  // Read on, a picture now and then, until the ceremony has passed.
  for (frames = 0; frames < 6000 && state.Get_townRank() == rank; frames++) {
    if (frames % 40 == 0) KeepShot("rank-up-" + GetParam() + "-" + std::to_string(frames / 40));
    if (SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW) && frames % 8 != 0) {
      host.Step();
      continue;
    }
    Play(1);
  }
  EXPECT_EQ(state.Get_townRank(), rank + 1);
  Settle();
  KeepShot("rank-up-after-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, RankUpCeremonyLookTest,
                         testing::Values("en", "ja-wide"));

// After a lost round the bracket's bottom band shows the secretary beside "Knocked out here...":
// her head and shoulders fill the band's small frame, her face whole rather than cut below the
// eyes by the box above it.
class LostRoundLookTest : public ShapedLookTest {};

TEST_P(LostRoundLookTest, TheBracketOfALostRoundShowsTheSecretarysFace) {
  using quilmar::data::OrganizationData;
  using quilmar::game::TournamentRound;
  StartInShape();
  UserData& state = *UserData::GetInstance();
  ASSERT_GT(state.memberPlayerDataList_.Size(), 0);
  ASSERT_TRUE(TournamentRound::Start_tournament(hub->organizationData_[1],
                                                state.memberPlayerDataList_[0],
                                                OrganizationData::MATCHFORMAT_SINGLE));
  state.Get_nowTournamentRound()->FinishRound_tournament(false);
  test::DrawnTexts texts;
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  ASSERT_TRUE(texts.areas.contains(SubForm::LT("ここで敗退です…").Utf8()));
  KeepShot("bracket-lost-" + GetParam());
  const platform::Bitmap screen = Screen();
  const int scale = screen.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The band's frame, from the view's left edge: a wide view stands the 240-pixel area in its
  // middle.
  const int left = (screen.width - scale * 240) / 2 + scale * 20;
  const int words = static_cast<int>(texts.areas.at(SubForm::LT("ここで敗退です…").Utf8()).top);
  // The box's grey edge above the band, and the highest point of the secretary's skin in the
  // band's frame, which starts at x 20: her face, unless the box cuts it to the chin.
  constexpr platform::Rgba EDGE{115, 115, 115, 255}, SKIN{240, 176, 132, 255};
  int edge = -1, skin = -1;
  for (int y = words - scale * 20; y < words + scale * 20; y++) {
    if (screen.At(left + scale * 100, y) == EDGE) edge = y;
    for (int x = left; x < left + scale * 30 && skin < 0; x++) {
      if (screen.At(x, y) == SKIN) skin = y;
    }
  }
  ASSERT_GE(edge, 0) << "no box above the band";
  ASSERT_GE(skin, 0) << "no secretary in the band";
  EXPECT_GT(skin, edge + scale * 4) << "her face starts under the box's edge, below her hair";
}

// The booked match's banner waits behind a window that stands over part of it, whose edge ran
// through the names; beside a window that leaves it clear, it stays.
TEST_F(TownLookTest, TheMatchBannerWaitsBehindAWindowOverPartOfIt) {
  BookSinglesAgainstGenji();
  // The banner's first line, the week of the match; the top bar writes its date in digits.
  const std::string date = "4m 3w";
  struct Case {
    int w, h;
    bool shown;
  };
  // At 1280 × 720 the building window stands between the banner and the money plate, with no
  // room for either; at 1100 × 620 it stands clear of the banner.
  for (const Case& c : {Case{1280, 720, false}, Case{720, 900, false}, Case{1100, 620, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    machine.headlessWindow().Resize(c.w, c.h);
    Settle();
    EXPECT_TRUE(TextsAfter(8).contains(date)) << "no banner over the town";
    const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
    hub->Push(window);
    EXPECT_EQ(TextsAfter(5).contains(date), c.shown);
    window->Pop();
    Settle();
  }
  // The high score, a screen of its own opened from the menu, stands over the banner's lower half
  // in the upright window, as over the popularity panel.
  machine.headlessWindow().Resize(480, 600);
  Settle();
  EXPECT_TRUE(TextsAfter(8).contains(date)) << "no banner over the town";
  const auto rank = MakeRef<quilmar::form::RankForm>();
  hub->Push(rank);
  EXPECT_FALSE(TextsAfter(8).contains(date)) << "the banner shows under the high score";
  rank->Pop();
  Settle();
}

// On a match day the town shows the event backdrop in place of its streets and its top bar: a
// window over it stands in the middle, as it was given, with no bar's figures to keep clear of.
TEST_F(TownLookTest, AWindowOverTheEventBackdropStandsInTheMiddle) {
  BookSinglesAgainstGenji();
  machine.headlessWindow().Resize(720, 900);
  Settle();
  hub->frmGame_->ChangeState(quilmar::form::GameForm::STATE_BACK);
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  TextsAfter(10);
  ASSERT_TRUE(press->hasShownWindow_) << "no window drawn";
  // The window is 216 wide in a view 240 wide; its top is the middle of the 240 rows of play.
  const auto view = quilmar::surface::GameView::GetInstance();
  EXPECT_EQ(press->shownWindow_.left, 12);
  EXPECT_EQ(press->shownWindow_.top, (view->GetGameHeight() - 240) / 2 + 120 - 203 / 2);
}

// What a frame drew, and every text where it was drawn, a text drawn twice each time.
class EveryText : public test::DrawnTexts {
 public:
  void OnText(const Text& text) override {
    DrawnTexts::OnText(text);
    if (!text.isEffect && text.text) drawn.emplace_back(text.text.Utf8(), text.area);
  }
  std::vector<std::pair<std::string, pivra::morla::graphics::RectangleF>> drawn;
};

// The picture before the bell, of a singles, a tag and a six-man bout: every fighter stands on the
// ring's canvas, his shadow on it rather than on the apron below, as if outside the ring, and the
// names stand on the apron, white on its blue rather than on the white canvas, clear of the
// fighters' bodies and of one another.
TEST_F(TownLookTest, TheFightersBeforeTheBellStandOnTheCanvasTheirNamesInsideTheStage) {
  BookSinglesAgainstGenji();
  UserData& state = *UserData::GetInstance();
  state.Set_matchEntry_charaDataId(1, hub->characterData_[1]);
  state.Set_matchEntry_charaDataId(2, hub->characterData_[2]);
  // The town's plate of the booked bout, with the same names, is not drawn behind the picture.
  hub->frmGame_->ChangeState(quilmar::form::GameForm::STATE_BACK);
  auto& director = *quilmar::game::MatchManager::GetInstance();
  for (const int fighters : {2, 4, 6}) {
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(fighters);
    const auto picture = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_BATTLEPIC);
    hub->Push(picture);
    for (int frame = 0; frame < 6; frame++) host.Step();
    EveryText drawn;
    host.Step();
    KeepShot("battle-picture-" + std::to_string(fighters));
    picture->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
    ASSERT_EQ(drawn.pictures["match_stage.png"].size(), 1u) << fighters;
    const auto stage = drawn.pictures["match_stage.png"][0];
    // The stage picture is 134 rows tall; its canvas runs from row 100 to row 118, the apron below.
    const float row = (stage.bottom - stage.top) / 134.0f;
    const float canvasTop = stage.top + 100 * row, apronTop = stage.top + 118 * row;
    const auto& shadows = drawn.pictures["shadow.png"];
    ASSERT_EQ(shadows.size(), static_cast<size_t>(fighters));
    for (const auto& shadow : shadows) {
      const float feet = (shadow.top + shadow.bottom) / 2;
      EXPECT_GT(feet, canvasTop) << fighters << ": behind the canvas";
      EXPECT_LT(feet, apronTop) << fighters << ": on the apron";
    }
    std::set<std::string> names;
    for (int i = 0; i < 3 && i < fighters / 2; i++) {
      names.insert(state.Get_matchEntry_charaData(i)->Get_name(0).Utf8());
    }
    names.insert(hub->characterData_[GENJI]->Get_name(0).Utf8());
    // Each name is drawn over its shadow, a pixel lower: the two make one line.
    std::vector<pivra::morla::graphics::RectangleF> lines;
    std::string last;
    for (const auto& [text, area] : drawn.drawn) {
      if (!names.contains(text)) continue;
      auto& line = lines.emplace_back(area);
      if (text == last && lines.size() > 1 && line.top <= lines[lines.size() - 2].bottom &&
          line.bottom >= lines[lines.size() - 2].top && line.left == lines[lines.size() - 2].left) {
        auto& shadow = lines[lines.size() - 2];
        shadow.top = std::min(shadow.top, line.top);
        shadow.bottom = std::max(shadow.bottom, line.bottom);
        lines.pop_back();
        last.clear();
      } else {
        last = text;
      }
    }
    ASSERT_EQ(lines.size(), static_cast<size_t>(fighters)) << "not every name is drawn";
    for (size_t i = 0; i < lines.size(); i++) {
      EXPECT_GE(lines[i].top, apronTop) << fighters << ": name " << i << " over the canvas";
      EXPECT_LE(lines[i].bottom, stage.bottom) << fighters << ": name " << i << " past the stage";
      for (size_t j = i + 1; j < lines.size(); j++) {
        const bool apart = lines[i].right <= lines[j].left || lines[j].right <= lines[i].left ||
                           lines[i].bottom <= lines[j].top || lines[j].bottom <= lines[i].top;
        EXPECT_TRUE(apart) << fighters << ": names " << i << " and " << j << " overlap";
      }
    }
  }
  director.Init();
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, LostRoundLookTest,
                         testing::Values("en", "ja-1280", "ja-1100"));

// A parameter that a neighbour raises rises over its facility on a plate: its icon, its name and
// its arrow stand on the plate, which reaches past each of them, rather than floating over the
// facilities around it with the plate below them; the name stands between the icon and the
// arrow, where a long English one ("Ambience") ran under both.
class RisingParameterLookTest : public ShapedLookTest {};

TEST_P(RisingParameterLookTest, ARisingParametersNameStandsOnItsPlate) {
  using quilmar::game::Tenant;
  StartInShape();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  Camera::GetInstance()->Set_subTenant(machine, "test");
  TextsAfter(30);
  Camera::GetInstance()->Set_subTenant(nullptr, "test");
  // Each parameter a neighbour moves, rising and falling; four, before the town's first talk
  // comes over it.
  const struct {
    int kind;
    const char* name;
  } cases[] = {{Tenant::TF_TYPE_UP_QUALITY, "環境"},
               {Tenant::TF_TYPE_DOWN_QUALITY, "環境"},
               {Tenant::TF_TYPE_UP_PRICE, "価格"},
               {Tenant::TF_TYPE_DOWN_CHARM, "在庫"}};
  for (const auto& c : cases) {
    const std::string name = SubForm::LT(c.name).Utf8();
    SCOPED_TRACE(name + " " + std::to_string(c.kind));
    machine->tenantFukidashi_.RemoveAllElements();
    TextsAfter(4);
    const platform::Bitmap before = Screen();
    machine->Regist_fukidashi(c.kind, -1, Array<int>(0));
    // The last row of the rise holds from its tenth frame on.
    TextsAfter(13);
    test::DrawnTexts drawn;
    const auto areas = TextsAfter(1);
    ASSERT_TRUE(areas.contains(name)) << "the parameter's name is not drawn";
    if (c.kind == Tenant::TF_TYPE_UP_QUALITY || c.kind == Tenant::TF_TYPE_DOWN_QUALITY) {
      KeepShot("rising-parameter-" + GetParam() +
               (c.kind == Tenant::TF_TYPE_UP_QUALITY ? "-up" : "-down"));
    }
    const platform::Bitmap screen = Screen();
    const auto& area = areas.at(name);
    const int scale = screen.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    ASSERT_FALSE(drawn.pictures["param_icons.png"].empty()) << "no icon";
    const std::string marks =
        c.kind <= Tenant::TF_TYPE_UP_CHARM ? "rise_marks.png" : "fall_marks.png";
    ASSERT_FALSE(drawn.pictures[marks].empty()) << "no arrow";
    const auto& icon = drawn.pictures["param_icons.png"].back();
    const auto& arrow = drawn.pictures[marks].back();
    // The icon's picture has a pixel of air at its right side, the arrow's none.
    EXPECT_GE(area.left, icon.right - scale) << "the icon over the name";
    // The name's box ends in part of a pixel of air after its last letter; a pixel more stands
    // before the arrow.
    EXPECT_LT(area.right, arrow.left) << "the arrow against the name";
    // Across the name's middle, from the icon to the arrow, and down its middle through its
    // line: nothing of the town shows between the letters or beside them.
    const int middleY = static_cast<int>((area.top + area.bottom) / 2);
    const int middleX = static_cast<int>((area.left + area.right) / 2);
    int town = 0, looked = 0;
    const auto look = [&](int x, int y) {
      looked++;
      town += screen.At(x, y) == before.At(x, y);
    };
    const int from = static_cast<int>(std::min(area.left - 2 * scale, icon.left + scale));
    const int to = static_cast<int>(std::max(area.right + 2 * scale, arrow.right - scale));
    for (int x = from; x <= to; x++) look(x, middleY);
    for (int y = static_cast<int>(area.top); y < area.bottom; y++) look(middleX, y);
    EXPECT_EQ(town, 0) << "of " << looked << " pixels across the name at " << area.left << ", "
                       << area.top;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, RisingParameterLookTest,
                         testing::Values("en", "ja", "en-1280", "ja-900"));

}  // namespace

// The picture before the bell waits for a press from its tenth frame on, and then says so as the
// other pages that wait for one do: the next-page mark stands whole in the view's lower right,
// on the card. Before then it shows none, since no press is taken.
class BattlePictureLookTest : public ShapedLookTest {};

TEST_P(BattlePictureLookTest, TheBattlePictureShowsTheNextPageMarkOnceAPressGoesOn) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  state.Set_matchEntry_charaDataId(0, hub->characterData_[0]);
  // A singles bout against the first rival's Genji Okawa.
  state.Regist_matchEntry(hub->organizationData_[1], 1, hub->characterData_[6], nullptr, false);
  hub->frmGame_->ChangeState(quilmar::form::GameForm::STATE_BACK);
  auto& director = *quilmar::game::MatchManager::GetInstance();
  director.Init();
  director.Init_matchInfoList();
  director.Regist_matchInfoList(2);
  const auto picture = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_BATTLEPIC);
  hub->Push(picture);
  const auto marks = [&](test::DrawnTexts& drawn) {
    std::vector<pivra::morla::graphics::RectangleF> found;
    for (const auto& [name, area] : drawn.order) {
      // The next-page mark is the red balloon's tail.
      if (name == "balloon_red_tail.png") found.push_back(area);
    }
    return found;
  };
  {
    test::DrawnTexts early;
    TextsAfter(5);
    EXPECT_TRUE(marks(early).empty()) << "a mark before a press is taken";
  }
  TextsAfter(8);
  test::DrawnTexts drawn;
  TextsAfter(1);
  KeepShot("battle-picture-mark-" + GetParam());
  const auto found = marks(drawn);
  ASSERT_EQ(found.size(), 1u) << "no next-page mark while the page waits for a press";
  const auto& mark = found[0];
  const auto& stage = drawn.pictures["match_stage.png"];
  ASSERT_FALSE(stage.empty());
  EXPECT_GE(mark.left, stage[0].left + (stage[0].right - stage[0].left) / 2) << "not at the right";
  EXPECT_LE(mark.right, stage[0].right);
  EXPECT_GE(mark.top, stage[0].bottom - 4) << "over the stage";
  const platform::Bitmap screen = Screen();
  EXPECT_GE(mark.left, 0);
  EXPECT_LE(mark.right, screen.width);
  EXPECT_LE(mark.bottom, screen.height);
  picture->Pop();
  TextsAfter(3);
  director.Init();
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, BattlePictureLookTest,
                         testing::Values("en", "ja", "en-1100", "ja-1280", "en-900"));
