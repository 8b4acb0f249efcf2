// How a wrestler's pages look over the town, with the real content drawn: his information, types,
// moves and tactics, what he learns, and the reports that show him.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/match/ComboStrData.h"
#include "game/screens/GameView.h"
#include "game/shell/Openers.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/Reach.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/MoveList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/screens/TownLook.h"
#include "tests/support/BareCanvas.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::TypeData;
using quilmar::form::CharaList;
using quilmar::form::SubForm;
using quilmar::form::TypeLearn;
using quilmar::game::UserData;
using test::TownLookJaTest;
using test::TownLookTest;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;
using test::ExpectOneHeight;

// The wrestler's type and skill grids, three cells a row, have a bar that spans the rows that hold
// cells: a bar that counted one row past a full last row let a drag scroll to an empty row.
TEST_F(TownLookTest, TheTypeAndSkillGridsBarsSpanTheRowsTheyHold) {
  using quilmar::data::CharacterData;
  using quilmar::surface::GameView;
  StartGame();
  Settle();
  const auto view = GameView::GetInstance();
  const auto barRows = [&] {
    int rows = -1;
    for (int i = 0; i < view->GetComponentLength(); i++) {
      const auto c = view->GetComponent(i);
      if (c->id == GameView::ID_VSCROLLBAR_3LINE) rows = c->option->args[0];
    }
    return rows;
  };
  const auto wrestler = hub->characterData_[0];
  // Skills learned, and the rows of three their grid fills, never fewer than the three in view.
  const std::vector<std::pair<int, int>> skillCases = {{1, 3}, {9, 3}, {10, 4}, {12, 4}};
  ASSERT_GE(hub->skillData_.Length(), 12);
  for (const auto& [learned, rows] : skillCases) {
    for (int id = 0; id < hub->skillData_.Length(); id++) wrestler->Set_skillLv(id, id < learned);
    const auto grid = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S4_SKILLLIST);
    grid->charaData_ = wrestler;
    hub->Push(grid);
    TextsAfter(3);
    EXPECT_EQ(barRows(), rows) << learned << " skills";
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(grid);
    TextsAfter(3);
  }
  // The type grid holds the learned types outside the wrestler's slots, padded to full rows.
  wrestler->Find_typeDataAll();
  const auto types = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELIST);
  types->charaData_ = wrestler;
  hub->Push(types);
  TextsAfter(3);
  int cells = 0;
  for (int id = 0; id < hub->typeData_.Length(); id++) {
    const auto& type = hub->typeData_[id];
    bool slotted = false;
    for (int k = 0; k < CharacterData::EQUIP_TYPENUM; k++) {
      slotted = slotted || wrestler->Get_equipTypeDataId(k) == type->id_;
    }
    cells += !slotted && wrestler->Is_learnTypeData(type);
  }
  ASSERT_GT(cells, 0);
  EXPECT_EQ(barRows(), std::max((cells + 2) / 3, 3)) << cells << " types";
}

// A type's icon in a text stands on the plate of its colour, as the icon beside the type's name
// does in the notice that tells of it: the window that follows shows the same icon.
TEST_F(TownLookTest, ATypesIconInATextStandsOnItsPlate) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const Ptr<TypeData> rookie = hub->typeData_[0];
  ASSERT_TRUE(rookie);
  const std::string name = rookie->Get_name(false).Utf8();
  UserData::GetInstance()->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, wrestler->id_,
                                              Array<int>{rookie->id_});
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  using Colours = std::map<std::tuple<int, int, int>, int>;
  const auto colours = [&](const platform::Bitmap& screen, int left, int top, int right,
                           int bottom) {
    Colours counts;
    for (int y = std::max(top, 0); y < std::min(bottom, screen.height); y++) {
      for (int x = std::max(left, 0); x < std::min(right, screen.width); x++) {
        const platform::Rgba c = screen.At(x, y);
        counts[{c.r, c.g, c.b}]++;
      }
    }
    return counts;
  };
  // The colours of the room left of the type's name, where its icon stands, 16 pixels wide at
  // most.
  const auto beforeTheName = [&](const char* where) {
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    if (!texts.areas.contains(name)) {
      ADD_FAILURE() << where << " shows no type";
      return Colours();
    }
    const auto& area = texts.areas.at(name);
    return colours(Screen(), static_cast<int>(area.left) - 19 * scale,
                   static_cast<int>(area.top) - 3 * scale, static_cast<int>(area.left),
                   static_cast<int>(area.bottom) + 3 * scale);
  };
  for (int frame = 0; frame < 40; frame++) host.Step();
  const Colours icon = beforeTheName("the notice");
  KeepShot("type-learned-notice");
  for (int frame = 0; frame < 400 && IsTop(AppData::FORMID_GAME); frame++) host.Step();
  for (int frame = 0; frame < 60; frame++) host.Step();
  const Colours shown = beforeTheName("the window");
  KeepShot("type-learned-window");
  // The notice's own background is the colour of most of the room around the icon.
  const auto background = std::max_element(icon.begin(), icon.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
  int checked = 0;
  for (const auto& [colour, count] : icon) {
    if (colour == background || count < 4 * scale * scale) continue;
    checked++;
    EXPECT_TRUE(shown.contains(colour))
        << "the window's icon lacks a colour of the notice's: " << std::get<0>(colour) << ","
        << std::get<1>(colour) << "," << std::get<2>(colour);
  }
  EXPECT_GE(checked, 3);
}

// The names of a move list stand at one size where they fit before their damage figures, as
// the starting wrestler's three do ("Knife-Edge Chop" was a size smaller than "Punch" beside it),
// and a newly learned move's NEW mark follows its name without shrinking it, clear of its last
// letter and before the damage figures.
TEST_F(TownLookTest, ANewMovesNameKeepsItsSizeBesideItsMark) {
  using quilmar::data::CharacterData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto mark = [&](bool isNew) {
    for (int i = 0; i < wrestler->actionInfoList_.Size(); i++) {
      int& flag = wrestler->actionInfoList_.ElementAt(i)[CharacterData::ACTIONINFOIDX_FLAG];
      flag = isNew ? flag | CharacterData::ACTIONINFO_FLAG_NEW
                   : flag & ~CharacterData::ACTIONINFO_FLAG_NEW;
    }
  };
  const auto list = quilmar::form::MoveList::Open(wrestler);
  hub->Push(list);
  mark(false);
  const Areas plain = TextsAfter(10);
  mark(true);
  for (int frame = 0; frame < 2; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  TakeLoggedErrors();
  const Areas& marked = drawn.areas;
  const auto& marks = drawn.pictures["new_mark.png"];
  KeepShot("new-moves-names");
  list->Pop();
  // The names are the texts that start near the rows' left edge, in the five rows from y 66 (the
  // game is drawn at scale 2).
  std::vector<std::pair<std::string, float>> heights;
  for (const auto& [text, area] : plain) {
    if (area.left > 2 * 28 || area.top < 2 * 66 || area.top >= 2 * 166) continue;
    heights.emplace_back(text, area.bottom - area.top);
  }
  ASSERT_GE(heights.size(), 2u);
  for (const auto& [text, height] : heights) EXPECT_EQ(height, heights[0].second) << text;
  int compared = 0;
  for (const auto& [text, area] : marked) {
    if (!plain.contains(text) || area.left > 2 * 28 || area.top < 2 * 66 || area.top >= 2 * 166) {
      continue;
    }
    compared++;
    EXPECT_EQ(area.bottom - area.top, plain.at(text).bottom - plain.at(text).top) << text;
    const auto beside = std::find_if(marks.begin(), marks.end(), [&](const auto& m) {
      return m.top < area.bottom && m.bottom > area.top;
    });
    ASSERT_NE(beside, marks.end()) << text;
    EXPECT_GE(beside->left - area.right, 2 * 3) << text;
    for (const auto& figure : drawn.pictures["digits_plus.png"]) {
      if (figure.top < area.bottom && figure.bottom > area.top) {
        EXPECT_LE(beside->right, figure.left) << text;
      }
    }
  }
  EXPECT_GE(compared, 2);
}

// The level-up's question, whether to see the move list, highlights "Skip": a click on its text,
// which meets neither button, must not answer it, while a click on "Check" does.
TEST_F(TownLookTest, AClickBesideTheLevelUpQuestionsButtonsAnswersNothing) {
  namespace open = quilmar::main::open;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  open::OpenReport({.id = open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
                    .person = wrestler,
                    .value1 = 2,
                    .value2 = 3});
  for (int frame = 0; frame < 30; frame++) host.Step();
  // Held here, so that it can be read after it closes.
  const auto held = FormManagerBase::GetInstance()->GetTopForm();
  const auto report = Ptr<SubForm>(dynamic_cast<SubForm*>(held.get()));
  ASSERT_TRUE(report && report->type_ == SubForm::TYPE_REPORT);
  // The question page, as the first press leaves it.
  report->page_ = 1;
  report->select_ = 1;
  ClickText(SubForm::LT("になりました!").Utf8());
  ASSERT_TRUE(OnStack(report.get())) << "a click on the text answered the question";
  EXPECT_EQ(report->page_, 1);
  ClickText(SubForm::LT("確認する").Utf8());
  EXPECT_FALSE(OnStack(report.get())) << "a click on Check did not answer";
  EXPECT_EQ(report->select_, 0);
  const auto top = dynamic_cast<SubForm*>(FormManagerBase::GetInstance()->GetTopForm().get());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->type_, SubForm::TYPE_CHARA_INFO_S1_ACTIONLIST) << "the move list is not open";
}

// The long name of a newly learned hold ("Spinning Toe Hold", "スピニング・トーホールド") keeps
// the size of its page's other names, and its NEW mark stands clear of the damage figure after
// it (it touched the "4" and read as part of the figure).
class NewMoveRowsLookTest : public test::ShapedLookTest {};

TEST_P(NewMoveRowsLookTest, ALongNewNameKeepsItsPagesSizeAndItsMarkClearOfTheFigure) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  // Move names are read in the game's language.
  const std::set<std::string> longOnes{"Spinning Toe Hold", "スピニング・トーホールド"};
  std::string longName;
  for (const auto& row : hub->actionData_) {
    const std::string name = row->name_.Utf8();
    if (longOnes.contains(name) || name == "Armbar" || name == "腕ひしぎ") {
      wrestler->Find_actionInfo(row->id_);
      ASSERT_TRUE(wrestler->Is_learnAction_new(row)) << name;
    }
    if (longOnes.contains(name)) longName = SubForm::LT(row->name_).Utf8();
  }
  ASSERT_FALSE(longName.empty());
  // The holds' page.
  const auto list = quilmar::form::MoveList::Open(wrestler, 2);
  hub->Push(list);
  for (int frame = 0; frame < 10; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  TakeLoggedErrors();
  KeepShot("new-move-rows-" + GetParam());
  list->Pop();
  const float scale = static_cast<float>(machine.headlessWindow().Width()) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_TRUE(drawn.areas.contains(longName)) << longName << " is not on the page";
  const float nameLeft = drawn.areas.at(longName).left;
  const auto& marks = drawn.pictures["new_mark.png"];
  EXPECT_GE(marks.size(), 2u);
  const float height = drawn.areas.at(longName).bottom - drawn.areas.at(longName).top;
  int names = 0;
  for (const auto& [text, area] : drawn.areas) {
    // The names are the texts that start where the long one does.
    if (std::abs(area.left - nameLeft) > 1) continue;
    names++;
    EXPECT_EQ(area.bottom - area.top, height) << text << " beside " << longName;
    for (const auto& mark : marks) {
      if (mark.top >= area.bottom || mark.bottom <= area.top) continue;
      EXPECT_GE(mark.left - area.right, scale * 3) << text << ": its mark touches it";
      for (const auto& figure : drawn.pictures["digits_plus.png"]) {
        if (figure.top < area.bottom && figure.bottom > area.top) {
          EXPECT_GE(figure.left - mark.right, scale * 3) << text << ": its mark touches its figure";
        }
      }
    }
  }
  EXPECT_GE(names, 3);
}

// The chosen move's hand stands in its row before the name, at both ends of its bob: clear of
// the window's frame and the box's edge on the left, and of the name's first letter on the right.
TEST_P(NewMoveRowsLookTest, TheChosenMovesHandStandsInsideTheBoxBeforeItsName) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto list = quilmar::form::MoveList::Open(hub->charaList_[0]->Get_characterData(), 0);
  hub->Push(list);
  for (int frame = 0; frame < 10; frame++) host.Step();
  list->select_ = 0;
  const auto at = [&](int bob) {
    list->frame2_ = bob;
    host.Step();
    TakeLoggedErrors();
    return Screen();
  };
  const platform::Bitmap out = at(3);
  test::DrawnTexts in;
  const platform::Bitmap rest = at(0);
  KeepShot("move-hand-" + GetParam());
  list->Pop();
  const float scale = static_cast<float>(machine.headlessWindow().Width()) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  ASSERT_TRUE(in.pictures.contains("window.png") && in.pictures.contains("finger_right.png"));
  float windowLeft = 1e9f;
  for (const auto& piece : in.pictures["window.png"]) windowLeft = std::min(windowLeft, piece.left);
  const auto hand = in.pictures["finger_right.png"].front();
  // The first row's name: the text drawn nearest the hand's height, right of it.
  float nameLeft = 1e9f;
  for (const auto& [text, area] : in.areas) {
    if (area.top < hand.bottom && area.bottom > hand.top && area.left > hand.left) {
      nameLeft = std::min(nameLeft, area.left);
    }
  }
  ASSERT_LT(nameLeft, 1e9f) << "no name beside the hand";
  // The hand is what changes between the two ends of its bob.
  int left = rest.width, right = -1;
  for (int y = static_cast<int>(hand.top); y < static_cast<int>(hand.bottom); y++) {
    for (int x = 0; x < rest.width; x++) {
      if (rest.At(x, y) == out.At(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(right, 0) << "the hand does not bob";
  // The window's frame and the box's edge take its first six pixels (less a screen pixel, for a
  // window whose scale is not whole).
  EXPECT_GE(left + 1, windowLeft + 6 * scale) << GetParam() << ": the hand lies over the frame";
  EXPECT_LE(right + scale, nameLeft) << GetParam() << ": the hand's tip touches the name";
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, NewMoveRowsLookTest,
                         testing::Values("en", "ja", "ja-1280"));

// A combo's title of several moves reads as one name, in the game's language: each piece that
// another follows ends in its joint to the next ("...し、", "... into"). A bare name ran into the
// next piece ("...エルボードロップスープレックス"), and pieces ending in "から" put two in a row.
class ComboNamePiecesTest : public test::ShapedLookTest {};

TEST_P(ComboNamePiecesTest, EveryInnerPieceEndsInItsJoint) {
  StartInShape();
  const bool english = GetParam() == "en";
  int checked = 0;
  for (const auto& move : hub->actionData_) {
    if (move->attackType_ == quilmar::data::ActionData::ATTACKTYPE_NONE ||
        move->Check(quilmar::data::ActionData::FLAG_NOTUSE)) {
      continue;
    }
    ASSERT_GE(move->comboNameAry_.Length(), 1);
    const std::string inner = SubForm::LT(move->comboNameAry_[0]).Utf8();
    checked++;
    if (english) {
      EXPECT_TRUE(inner.ends_with(" into")) << inner;
    } else {
      EXPECT_TRUE(inner.ends_with("、") && !inner.ends_with("から、")) << inner;
    }
  }
  EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ComboNamePiecesTest, testing::Values("en", "ja"));

// A question's Yes and No stand apart; a click in the gap between them, which meets neither,
// answers nothing (it spent a move's points as a yes), while a click on No answers no.
TEST_F(TownLookTest, AClickBetweenAQuestionsButtonsAnswersNothing) {
  StartGame();
  Settle();
  const auto dialog = SubForm::Make_dialog(SubForm::LT("よろしいですか？"),
                                           SubForm::LT("はい") + "\t" + SubForm::LT("いいえ"), 0);
  hub->Push(dialog);
  const Areas areas = TextsAfter(20);
  const std::string yes = SubForm::LT("はい").Utf8(), no = SubForm::LT("いいえ").Utf8();
  ASSERT_TRUE(areas.contains(yes) && areas.contains(no));
  // The buttons are 87 pixels wide about their labels' middles, at scale 2.
  const float yesRight = (areas.at(yes).left + areas.at(yes).right) / 2 + 87;
  const float noLeft = (areas.at(no).left + areas.at(no).right) / 2 - 87;
  const float y = (areas.at(yes).top + areas.at(yes).bottom) / 2;
  ASSERT_LT(yesRight, noLeft);
  for (const float at : {0.1f, 0.5f, 0.9f}) {
    ClickAt(yesRight + at * (noLeft - yesRight), y);
    ASSERT_TRUE(OnStack(dialog.get()))
        << "a click at " << at << " of the gap answered " << dialog->result_;
  }
  ClickAt((areas.at(no).left + areas.at(no).right) / 2, y);
  EXPECT_FALSE(OnStack(dialog.get())) << "a click on No did not answer";
  EXPECT_EQ(dialog->result_, 1);
}

// The report of a move learned shows the wrestler who learned it performing it. A move for two
// draws every person with the wrestler's own figure, so its partner stood beside him as a second
// copy of him, in the same pose.
TEST_F(TownLookTest, AMoveLearnedIsShownByTheWrestlerAlone) {
  using quilmar::game::Character2;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  auto& figures = UserData::GetInstance()->drawCharaList_;
  ASSERT_GE(figures.Size(), 2);
  constexpr int UNSET = -12345;
  for (const std::string name : {"Armbar", "Sleeper Hold", "Bite"}) {
    Ptr<quilmar::data::ActionData> move;
    for (const auto& row : hub->actionData_) {
      if (row->name_.Utf8() == name) move = row;
    }
    ASSERT_TRUE(move) << name;
    ASSERT_EQ(move->Get_charaNum(), 2) << name << " is no move for two";
    for (const int k : {0, 1}) figures[k]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX] = UNSET;
    quilmar::main::open::OpenReport({.id = quilmar::main::open::ReportIds::REPORTID_ACTION_LEARN,
                                     .person = wrestler,
                                     .move = move});
    for (int frame = 0; frame < 60; frame++) host.Step();
    KeepShot("move-learned-" + name);
    EXPECT_NE(figures[0]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX], UNSET)
        << name << ": the wrestler is not drawn";
    EXPECT_EQ(figures[1]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX], UNSET)
        << name << ": a second figure is drawn";
    FormManagerBase::GetInstance()->GetTopForm()->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// A move just learned is shown performed on the wall of the report's scene; a move that reaches
// forward stood its figures on the frame of the notice board beside it.
TEST_F(TownLookTest, ANewMovesFiguresStayOffTheNoticeBoard) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  Ptr<quilmar::data::ActionData> move;
  for (const auto& row : hub->actionData_) {
    if (row->name_.Utf8() == "Bite") move = row;
  }
  ASSERT_TRUE(move);
  quilmar::main::open::OpenReport({.id = quilmar::main::open::ReportIds::REPORTID_ACTION_LEARN,
                                   .person = wrestler,
                                   .move = move});
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The board's left frame, from x 75, over the scene's height and a little more, inside the
  // window.
  const auto frame = [&] {
    const platform::Bitmap screen = Screen();
    std::vector<uint32_t> pixels;
    for (int y = scale * 80; y < scale * 150; y++) {
      for (int x = scale * 75; x < scale * 78; x++) {
        const platform::Rgba c = screen.At(x, y);
        pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
      }
    }
    return pixels;
  };
  TextsAfter(2);
  const auto still = frame();
  for (int step = 0; step < 24; step++) {
    TextsAfter(2);
    ASSERT_EQ(frame(), still) << "a figure on the board's frame, " << 2 * step << " frames on";
  }
}

// The friendship bonus's giver says his line on the scene's wall, left of the notice board that
// fills the picture's right part, not over the wall's frame or the board's.
TEST_F(TownLookTest, TheFriendshipBonusGreetingStaysOnTheScenesWall) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ExpectTheGreetingOnTheWall(wrestler, "For you!", "friendship-bonus");
}

// The stamp of a type just learned stands right of its terms' figures: the English word is wider
// than the Japanese, and centred where the Japanese stands it covered the second term's figure.
TEST_F(TownLookTest, ALearnedTypesStampStandsClearOfItsTermsFigures) {
  StartGame();
  Settle();
  Ptr<TypeData> type;
  for (int i = 0; i < hub->typeData_.Length() && !type; i++) {
    if (hub->typeData_[i]->Get_termNum() >= 2) type = hub->typeData_[i];
  }
  ASSERT_TRUE(type) << "no type has two terms";
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  ASSERT_TRUE(wrestler);
  hub->Push(TypeLearn::Open(type, wrestler, true));
  // Past the stamp's echo, which grows from it over its first frames.
  const Areas areas = TextsAfter(40);
  ASSERT_TRUE(areas.contains("Learned!"));
  const auto& stamp = areas.at("Learned!");
  int figures = 0;
  for (const auto& [text, area] : areas) {
    if (!std::regex_match(text, std::regex("(Lv)?[0-9]+/[0-9]+"))) continue;
    figures++;
    if (area.bottom > stamp.top && area.top < stamp.bottom) {
      EXPECT_GT(stamp.left, area.right) << text;
    }
  }
  EXPECT_GE(figures, 2);
}

// The learning page's column of parameters gives each of its five rows the wrestler's rank mark
// beside its bar, and keeps the column inside the window's frame, which takes the window's last
// 9 pixels.
TEST_F(TownLookTest, TheLearningPageRanksEveryParameterInsideTheFrame) {
  // Every text of a frame, a letter that stands in several rows as often as it is drawn.
  struct AllTexts : pivra::morla::ui::DrawObserver {
    AllTexts() { current = this; }
    ~AllTexts() override { current = nullptr; }
    void OnText(const Text& text) override {
      if (!text.isEffect && text.text) drawn.emplace_back(text.text.Utf8(), text.area);
    }
    std::vector<std::pair<std::string, pivra::morla::graphics::RectangleF>> drawn;
  };
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  hub->Push(TypeLearn::Open(hub->typeData_[0], wrestler, true));
  for (int frame = 0; frame < 10; frame++) host.Step();
  AllTexts texts;
  host.Step();
  TakeLoggedErrors();
  // The window is as wide as the upright view, 240 of its pixels.
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  std::vector<float> rows;
  for (const auto& [text, area] : texts.drawn) {
    if (!std::regex_match(text, std::regex("[GFEDCBAS]")) || area.left < scale * 167) continue;
    rows.push_back(area.top);
    // A column of space parts the mark from the value that ends its bar at x 212.
    EXPECT_GE(area.left, scale * 214) << text;
    EXPECT_LE(area.right, scale * 231) << text;
  }
  ASSERT_EQ(rows.size(), 5u);
  for (size_t row = 1; row < rows.size(); row++) EXPECT_EQ(rows[row] - rows[row - 1], scale * 10);
}

// The page of a type just learned has two buttons side by side, and the hand of the focused one
// stands in the gap between them: the focused button's plate takes the chosen row's yellow as well,
// so that it is plain which of the two the keys would press. Only a little lighter, its cream read
// as the other button's.
TEST_F(TownLookTest, TheFocusedOfTwoButtonsIsLit) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  const auto page = TypeLearn::Open(hub->typeData_[0], wrestler, true);
  hub->Push(page);
  // Its first frames choose "OK", which it opens on.
  TextsAfter(3);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // How yellow a band of each button's plate under its label is, its red and green over its blue:
  // "Change type" stands from x 24, "OK" from x 131, both 87 wide, from y 200.
  const auto plates = [&](int focused) {
    page->select_ = focused;
    TextsAfter(3);
    const platform::Bitmap screen = Screen();
    KeepShot("learned-type-focus-" + std::to_string(focused));
    std::array<int64_t, 2> sums{};
    for (int button = 0; button < 2; button++) {
      const int left = button == 0 ? 24 : 131;
      for (int y = scale * 214; y < scale * 216; y++) {
        for (int x = scale * (left + 12); x < scale * (left + 75); x++) {
          const platform::Rgba c = screen.At(x, y);
          sums[button] += c.r + c.g - 2 * c.b;
        }
      }
    }
    return sums;
  };
  const auto onChange = plates(0), onOk = plates(1);
  TakeLoggedErrors();
  // Clearly: over the band's 126 columns and 4 rows, the yellow's lead over the cream's.
  constexpr int64_t CLEARLY = 126 * 4 * 100;
  EXPECT_GT(onChange[0], onOk[0] + CLEARLY) << "the focused \"Change type\" is not lit";
  EXPECT_GT(onOk[1], onChange[1] + CLEARLY) << "the focused \"OK\" is not lit";
}

// A type page whose terms are all met tells when the type comes: at the wrestler's next growth,
// or, once that growth has queued its "Type learned!" report, when the town shows the report. A
// player who opens the page while the report waits under a window must not be sent to train.
TEST_F(TownLookTest, ATypeWhoseReportWaitsSaysItComesInTheTown) {
  constexpr const char* AT_GROWTH = "Terms met: it comes as the wrestler next grows";
  constexpr const char* IN_TOWN = "Terms met: it comes once back in the town";
  StartGame();
  Settle();
  const auto state = UserData::GetInstance();
  Ptr<quilmar::data::CharacterData> wrestler;
  Ptr<TypeData> type;
  for (const auto& c : state->memberPlayerDataList_) {
    for (const auto& t : hub->typeData_) {
      bool met = t->Get_termNum() > 0 && !c->Is_learnTypeData(t);
      for (int term = 0; met && term < t->Get_termNum(); term++) met = t->Is_termOk(term, *c);
      if (met && !wrestler) wrestler = c, type = t;
    }
  }
  ASSERT_TRUE(type) << "no starter meets the terms of a type he has not learned";
  state->bonusReportList_.RemoveAllElements();
  const auto page = TypeLearn::Open(type, wrestler, false);
  hub->Push(page);
  const Areas before = TextsAfter(10);
  EXPECT_TRUE(before.contains(AT_GROWTH));
  EXPECT_FALSE(before.contains(IN_TOWN));
  wrestler->Check_learnTypeDataAll();
  ASSERT_FALSE(state->bonusReportList_.IsEmpty()) << "the check queued no report";
  const Areas queued = TextsAfter(3);
  KeepShot("type-report-queued");
  EXPECT_TRUE(queued.contains(IN_TOWN));
  EXPECT_FALSE(queued.contains(AT_GROWTH));
  TakeLoggedErrors();
  page->Pop();
  state->bonusReportList_.RemoveAllElements();
}

// A wrestler who learns a type cheers in the bonus window and then stands on the learning page:
// both pictures dress him alike, in the training wear the town shows him in.
TEST_F(TownLookTest, TheLearningPageDressesTheWrestlerAsTheBonusWindowDoes) {
  using quilmar::game::Character2;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  const auto body = [] {
    return quilmar::game::UserData::GetInstance()
        ->drawCharaList_[0]
        ->draw_param[Character2::DRAW_IMG_BODY];
  };
  // A promotion colour whose training wear is another picture than the ring wear.
  hub->organizationData_[0]->Change_paramValue(4, 3);
  quilmar::main::open::OpenTypeLearnBonus(wrestler, hub->typeData_[0]);
  for (int frame = 0; frame < 10; frame++) host.Step();
  const int cheering = body();
  hub->Push(TypeLearn::Open(hub->typeData_[0], wrestler, true));
  for (int frame = 0; frame < 10; frame++) host.Step();
  TakeLoggedErrors();
  // The ring wear is another picture, so a page that showed it would fail here.
  ASSERT_NE(cheering, wrestler->Get_imgInfo(0)[0]);
  EXPECT_EQ(body(), cheering);
}

// The promotion's colour is its training wear: our wrestlers wear it in the poses of the town and
// of practice, special training's drills among them, and every wrestler, ours or a rival's, his
// own ring gear in the poses of the ring, which the match screens draw for both sides. A table of
// the poses each screen draws.
TEST_F(TownLookTest, TheColourDressesOurWrestlersInTrainingPosesAndNoRivalInTheRings) {
  using quilmar::data::ActionData;
  using quilmar::game::Character2;
  const auto ours = FirstWrestlerInTown();
  ASSERT_TRUE(ours);
  const auto rival = hub->characterData_[GENJI];
  // Green, whose training wear is image 2.
  constexpr int GREEN = 1;
  hub->organizationData_[0]->Change_paramValue(4, GREEN);
  const auto body = [](const Ptr<ActionData>& pose, const Ptr<quilmar::data::CharacterData>& who) {
    int image = -1;
    test::DrawOnBareCanvas(240, 240, [&](pivra::morla::ui::Graphics& g) {
      UserData& state = *UserData::GetInstance();
      state.Draw_subWindowChara_newVer(g, 120, 200, pose, true, 0, 3, who->id_, 1, 0, 0, false, -1,
                                       false, false, true);
      image = state.drawCharaList_[0]->draw_param[Character2::DRAW_IMG_BODY];
    });
    return image;
  };
  const int gear = ours->Get_imgInfo(0)[0], rivalGear = rival->Get_imgInfo(0)[0];
  ASSERT_NE(gear, GREEN + 1);
  ASSERT_NE(rivalGear, GREEN + 1);
  const struct {
    const char* screen;
    Ptr<ActionData> pose;
    bool training;
  } screens[] = {
      {"new game, learning page", ActionData::data_practice_walk, true},
      {"type bonus, new game's second page, training slots", ActionData::data_practice_cheer, true},
      {"Match Entry, Match Card, reports", ActionData::data_stance, false},
      {"press conference, Give item", ActionData::data_subWindow_frontCheer, false},
      {"wrestler information, locker room", ActionData::data_move, false},
      {"result's winners", ActionData::data_cheer, false},
      {"result's losers", ActionData::data_dragonScrew, false},
      {"championship", ActionData::data_victory, false},
      {"the bout's running", ActionData::data_run, false},
      {"special training's stance and slots", ActionData::data_practice_stance, true},
  };
  for (const auto& s : screens) {
    ASSERT_TRUE(s.pose) << s.screen;
    EXPECT_EQ(body(s.pose, ours), s.training ? GREEN + 1 : gear) << s.screen << ": ours";
    if (!s.training) {
      EXPECT_EQ(body(s.pose, rival), rivalGear) << s.screen << ": the rival";
    }
  }
  // Special training's drills are practice, as the town's.
  for (const auto& menu : hub->trainingData_) {
    ASSERT_TRUE(menu->tMode_ >= 0 && menu->tMode_ < hub->actionData_.Length())
        << "menu " << menu->id_;
    EXPECT_EQ(body(hub->actionData_[menu->tMode_], ours), GREEN + 1)
        << "special training's menu " << menu->id_;
  }
  TakeLoggedErrors();
}

// The tactics window shows each attack type's share as a gauge of ten steps beside its arrows:
// the wrestler's fixed share in grey, then the share the player sets in orange. Each press of an
// arrow moves the orange steps with the share.
TEST_F(TownLookTest, TheTacticsGaugesFollowTheirArrows) {
  using quilmar::data::CharacterData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  hub->Push(quilmar::form::TacticsEdit::Open(wrestler, false));
  TextsAfter(10);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // A step is 4 by 10 pixels of its colour; the gauges stand in one column, from x 146, 53 wide.
  const int step = 4 * 10 * scale * scale;
  const auto count = [&](std::initializer_list<platform::Rgba> colours) {
    const platform::Bitmap screen = Screen();
    int n = 0;
    for (int y = 0; y < screen.height; y++) {
      for (int x = scale * 146; x < scale * (146 + 53); x++) {
        for (const platform::Rgba& colour : colours) n += screen.At(x, y) == colour;
      }
    }
    return n;
  };
  const auto orange = [&] {
    return count({{0xbd, 0x52, 0x20, 255}, {0xf0, 0x88, 0x28, 255}, {0xff, 0xc0, 0x62, 255}});
  };
  const auto grey = [&] {
    return count({{0x62, 0x6a, 0x82, 255}, {0x94, 0x9f, 0xb0, 255}, {0xcd, 0xd5, 0xdc, 255}});
  };
  // The steps that the shares of the four types give, the fixed ones first, ten at most.
  const auto steps = [&](bool chosen) {
    int n = 0;
    for (int k = 0; k < 4; k++) {
      const int fixed = wrestler->paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW + k];
      const int set = wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW + k];
      const int all = std::min(fixed + set, 10);
      n += chosen ? std::max(all - fixed, 0) : std::min(fixed, 10);
    }
    return n;
  };
  const auto press = [&](platform::KeyCode key) {
    machine.input().PostKey(key, true);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    machine.input().PostKey(key, false);
    TextsAfter(KEY_FRAMES);
  };
  EXPECT_EQ(grey(), step * steps(false));
  const int first = wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW];
  const int before = orange();
  EXPECT_EQ(before, step * steps(true));
  // The first row is chosen as the window opens; its right arrow raises its share.
  press(platform::KeyCode::RightArrow);
  ASSERT_NE(wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW], first);
  EXPECT_EQ(orange(), step * steps(true));
  EXPECT_NE(orange(), before);
  press(platform::KeyCode::LeftArrow);
  EXPECT_EQ(wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW], first);
  EXPECT_EQ(orange(), before);
}

// The hand of the tactics window's chosen row keeps four pixels of the row's yellow between its
// tip and the plate's white edge, at both steps of its bob, on every row and in an upright and a
// wide window: the edge is pale on the yellow, and two pixels short of it the tip read as standing
// on the plate. Measured on the screen, leftwards from the attack type's icon.
TEST_F(TownLookTest, TheTacticsHandsTipKeepsClearOfThePlate) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto tactics = quilmar::form::TacticsEdit::Open(wrestler, false);
  hub->Push(tactics);
  const platform::Rgba yellow{253, 255, 87, 255}, white{255, 255, 255, 255};
  for (const auto& [width, height] : {std::pair{480, 600}, std::pair{1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    for (int frame = 0; frame < 3; frame++) host.Step();
    for (int row = 1; row <= 4; row++) {
      tactics->select_ = row;
      // Six frames: both steps of the bob.
      for (int frame = 0; frame < 6; frame++) {
        const std::string where = std::to_string(width) + "x" + std::to_string(height) + " row " +
                                  std::to_string(row) + " frame " + std::to_string(frame);
        test::DrawnTexts drawn;
        host.Step();
        drawn.current = nullptr;
        const auto& hands = drawn.pictures["finger_right.png"];
        ASSERT_EQ(hands.size(), 1u) << where;
        const auto& hand = hands[0];
        const float scale = (hand.right - hand.left) / 16;
        const pivra::morla::graphics::RectangleF* icon = nullptr;
        for (const auto& area : drawn.pictures["combo_categories.png"]) {
          if (area.top < hand.bottom && area.bottom > hand.top) icon = &area;
        }
        ASSERT_TRUE(icon) << where;
        const platform::Bitmap screen = Screen();
        int least = 1 << 20;
        // The rows of the icon, which stands on the plate, where the hand reaches them.
        const int top = static_cast<int>(std::max(hand.top, icon->top));
        const int bottom = static_cast<int>(std::min(hand.bottom, icon->bottom));
        for (int y = top; y < bottom; y++) {
          int x = static_cast<int>(icon->left) - 1;
          while (x > hand.left && screen.At(x, y) != white) x--;
          while (x > hand.left && screen.At(x - 1, y) == white) x--;
          if (x <= hand.left) continue;
          int gap = 0;
          while (screen.At(x - 1 - gap, y) == yellow) gap++;
          // Only the rows where the glove stands beside the plate.
          if (x - 1 - gap > static_cast<int>(hand.left)) least = std::min(least, gap);
        }
        ASSERT_LT(least, 1 << 20) << where << ": the tip was not found";
        EXPECT_GE(static_cast<float>(least), 4 * scale) << where;
      }
    }
  }
  TakeLoggedErrors();
}

// The roster's names keep three pixels from their faces, hair that hangs out of the face's frame
// included: a ponytail reached to within a pixel of the name's first letter. Measured on the
// screen, leftwards from each name over the row's white or the chosen row's yellow.
TEST_F(TownLookTest, TheRostersNamesStandClearOfTheirFaces) {
  StartGame();
  Settle();
  hub->Push(CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU));
  for (int frame = 0; frame < 5; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  drawn.current = nullptr;
  TakeLoggedErrors();
  const platform::Bitmap screen = Screen();
  const auto& members = UserData::GetInstance()->memberPlayerDataList_;
  ASSERT_GE(members.Size(), 2);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const platform::Rgba white{255, 255, 255, 255}, yellow{253, 255, 87, 255};
  for (int i = 0; i < members.Size() && i < 6; i++) {
    const std::string name = members[i]->Get_name(0).Utf8();
    ASSERT_TRUE(drawn.areas.contains(name)) << name;
    const auto& text = drawn.areas.at(name);
    int least = 1 << 20;
    for (int y = static_cast<int>(text.top); y < static_cast<int>(text.bottom); y++) {
      int x = static_cast<int>(text.left);
      // The letter's own first column, then the row's colour up to the face.
      while (x > 0 && screen.At(x, y) != white && screen.At(x, y) != yellow) x--;
      int gap = 0;
      while (x - gap > 0 && (screen.At(x - gap, y) == white || screen.At(x - gap, y) == yellow)) {
        gap++;
      }
      least = std::min(least, gap);
    }
    EXPECT_GE(least, 3 * scale) << name;
  }
}

// On every page of the roster what follows a face, the levels' plates and the gear's slots as much
// as the names, keeps three pixels from the face's picture, hair past its square included: the
// first level plate touched a ponytail. Measured on the screen, over the row's white or yellow
// from the furthest column the face's picture reaches to the next ink.
TEST_F(TownLookTest, TheRostersPagesKeepEachRowClearOfItsFace) {
  StartGame();
  Settle();
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  for (int frame = 0; frame < 5; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  drawn.current = nullptr;
  TakeLoggedErrors();
  const auto& members = UserData::GetInstance()->memberPlayerDataList_;
  ASSERT_GE(members.Size(), 2);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The faces stand at the list's face column.
  constexpr int FACE_X = 38;
  const platform::Rgba white{255, 255, 255, 255}, yellow{253, 255, 87, 255};
  const auto rowColour = [&](const platform::Rgba& c) { return c == white || c == yellow; };
  std::vector<std::pair<int, int>> rows;
  std::vector<int> ends;
  for (int i = 0; i < members.Size() && i < 6; i++) {
    const std::string name = members[i]->Get_name(0).Utf8();
    ASSERT_TRUE(drawn.areas.contains(name)) << name;
    const auto& text = drawn.areas.at(name);
    rows.push_back({static_cast<int>(text.top) - 2 * scale, static_cast<int>(text.bottom)});
    FixedArray<int, 4> reach{};
    test::DrawOnBareCanvas(240, 240, [&](pivra::morla::ui::Graphics& g) {
      reach = quilmar::game::DrawnReach(
          g, 0, 0, [&] { members[i]->Draw_faceIcon2(g, 0, 0, 2, 0, 0, 0, true); });
    });
    ends.push_back(scale * (FACE_X + std::max(reach[2], 16)));
  }
  // The grades' page packs five columns into its row and is left out.
  for (const int page : {0, 2, 3, 4}) {
    roster->page_ = page;
    for (int frame = 0; frame < 3; frame++) host.Step();
    TakeLoggedErrors();
    const platform::Bitmap screen = Screen();
    for (size_t r = 0; r < rows.size(); r++) {
      int least = 1 << 20;
      for (int y = rows[r].first; y < rows[r].second; y++) {
        const int x = ends[r];
        int gap = 0;
        while (x + gap < screen.width && rowColour(screen.At(x + gap, y))) gap++;
        least = std::min(least, gap);
      }
      EXPECT_GE(least, 3 * scale) << "page " << page << ", "
                                  << members[static_cast<int>(r)]->Get_name(0).Utf8();
    }
  }
}

// The roster's first page heads its HP meters with the HP label beside the weight's heading: the
// label stands level with the word, its ink's middle on the middle of the word's capitals, rather
// than raised against the title bar above them.
TEST_F(TownLookTest, TheRostersHpHeadingStandsLevelWithTheWeights) {
  StartGame();
  Settle();
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  for (int frame = 0; frame < 5; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  drawn.current = nullptr;
  TakeLoggedErrors();
  const platform::Bitmap screen = Screen();
  KeepShot("roster-hp-heading");
  ASSERT_TRUE(drawn.areas.contains("Weight"));
  const auto& weight = drawn.areas.at("Weight");
  // The rows of a box whose pixels match, within the given columns; {-1, -1} when none does.
  const auto rows = [&](int left, int right, int top, int bottom, auto&& match) {
    std::pair<int, int> found{-1, -1};
    for (int y = top; y < bottom; y++) {
      for (int x = left; x < right; x++) {
        if (!match(screen.At(x, y))) continue;
        if (found.first < 0) found.first = y;
        found.second = y;
        break;
      }
    }
    return found;
  };
  const auto yellow = [](const platform::Rgba& c) { return c.r > 200 && c.g > 170 && c.b < 100; };
  // The label's fill, told from the title's red and from its white letters' soft edges over it.
  const auto salmon = [](const platform::Rgba& c) {
    return c.r > 200 && c.g > 100 && c.g < 190 && c.g > c.b + 10;
  };
  // The "W" alone: the word's first ink columns, from its capitals' top to its foot.
  int first = static_cast<int>(weight.left);
  while (first < weight.right &&
         rows(first, first + 1, weight.top, weight.bottom, yellow).first < 0) {
    first++;
  }
  const auto capital = rows(first, first + 8, weight.top, weight.bottom, yellow);
  ASSERT_GE(capital.first, 0) << "no ink in the weight's heading";
  // The HP label stands over the meters' column, left of the weight's, within the heading band.
  const int top = static_cast<int>(weight.top) - 20, bottom = static_cast<int>(weight.bottom) + 10;
  const auto label = rows(2 * 121, static_cast<int>(weight.left), top, bottom, salmon);
  ASSERT_GE(label.first, 0) << "no HP label drawn";
  EXPECT_GT(label.first, top) << "the label runs above the heading band";
  // Twice the game's pixels: within one pixel of the game's.
  EXPECT_NEAR(label.first + label.second, capital.first + capital.second, 2 * 2)
      << "label rows " << label.first << "-" << label.second << ", capital rows " << capital.first
      << "-" << capital.second;
}

// The roster's last page counts each wrestler's tournament titles under the trophy: its heading
// says titles, where "Earned" read as the fight money a wrestler took, which it does not count.
TEST_F(TownLookTest, TheRostersTrophyColumnIsHeadedAsTitles) {
  const Areas areas = OpenTheRostersLastPage();
  EXPECT_TRUE(areas.contains("Roster 5/5"));
  EXPECT_TRUE(areas.contains("Titles"));
  EXPECT_FALSE(areas.contains("Earned"));
}

// The headings of the roster's last page read as three words, not as one phrase: between two of
// them stands more than a space, half the letters' height at least.
TEST_F(TownLookTest, TheRostersLastPageHeadingsStandApart) {
  const Areas areas = OpenTheRostersLastPage();
  const std::string headings[] = {"Salary/mo", "Popularity", "Titles"};
  for (const std::string& heading : headings) ASSERT_TRUE(areas.contains(heading)) << heading;
  for (int i = 0; i + 1 < 3; i++) {
    const auto& left = areas.at(headings[i]);
    const auto& right = areas.at(headings[i + 1]);
    EXPECT_GE(right.left - left.right, 0.5f * (left.bottom - left.top))
        << headings[i] << " runs into " << headings[i + 1];
  }
}

// Every rank mark of the roster's figures page is seen, left of the scroll bar, and stands against
// the first figure of its own value, further from the value before: it is read as that value's
// rank whether either value has two figures or three. The figures are found by their ink outline.
TEST_F(TownLookTest, TheRostersRankMarksStandAgainstTheirOwnValues) {
  StartGame();
  Settle();
  const auto list = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(list);
  host.Step();
  list->page_ = 1;
  for (int frame = 0; frame < 5; frame++) host.Step();
  struct Marks : pivra::morla::ui::DrawObserver {
    Marks() { current = this; }
    ~Marks() override { current = nullptr; }
    void OnText(const Text& text) override {
      if (!text.isEffect && std::regex_match(text.text.Utf8(), std::regex("[GFEDCBAS]"))) {
        areas.push_back(text.area);
      }
    }
    std::vector<pivra::morla::graphics::RectangleF> areas;
  } marks;
  host.Step();
  marks.current = nullptr;
  TakeLoggedErrors();
  const platform::Bitmap screen = Screen();
  KeepShot("roster-ranks");
  // Twice the game's pixels: the faces end at 40, the scroll bar stands at 212.
  constexpr int SCALE = 2, FIGURES_FROM = SCALE * 42;
  const auto inked = [&](int x, const pivra::morla::graphics::RectangleF& rows) {
    for (int y = static_cast<int>(rows.top); y < static_cast<int>(rows.bottom); y++) {
      const platform::Rgba c = screen.At(x, y);
      if (std::max({c.r, c.g, c.b}) < 90) return true;
    }
    return false;
  };
  // Five figures to a row, one row for each of the wrestlers of the new game.
  ASSERT_GE(marks.areas.size(), 5u);
  ASSERT_EQ(marks.areas.size() % 5, 0u);
  for (size_t i = 0; i < marks.areas.size(); i++) {
    const auto& mark = marks.areas[i];
    const int column = static_cast<int>(i % 5);
    EXPECT_LT(mark.right, SCALE * 212) << "column " << column;
    int after = static_cast<int>(mark.right);
    while (after < SCALE * 212 && !inked(after, mark)) after++;
    const int gapAfter = after - static_cast<int>(mark.right);
    EXPECT_LE(gapAfter, SCALE * 3) << "mark " << i;
    if (column == 0) continue;
    int before = static_cast<int>(mark.left) - 1;
    while (before > FIGURES_FROM && !inked(before, mark)) before--;
    EXPECT_GT(static_cast<int>(mark.left) - before, gapAfter + SCALE) << "mark " << i;
  }
}

TEST_F(TownLookJaTest, TheFriendshipBonusGreetingStaysOnTheScenesWall) {
  StartGame();
  Settle();
  ASSERT_GT(hub->charaList_.Size(), 0);
  ExpectTheGreetingOnTheWall(hub->charaList_[0]->Get_characterData(), "どうぞ!",
                             "friendship-bonus-ja");
}

// A kind of move that levels up is told in one line: its plate, the word after it, then its
// level; the word stands clear of the plate rather than over its last character.
TEST_F(TownLookJaTest, AMoveKindsLevelUpStandsBesideItsPlate) {
  using quilmar::data::ActionData;
  namespace open = quilmar::main::open;
  StartGame();
  Settle();
  open::OpenReport({.id = open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
                    .person = hub->characterData_[0].get(),
                    .value1 = 2,
                    .value2 = 3,
                    .value3 = 1});
  test::DrawnTexts texts;
  for (int frame = 0; frame < 30; frame++) host.Step();
  TakeLoggedErrors();
  KeepShot("move-kind-level-up-ja");
  const std::string kind = ActionData::ATTACKTYPE_NAME[2];
  ASSERT_TRUE(texts.areas.contains(kind)) << kind << " is not drawn";
  ASSERT_TRUE(texts.areas.contains("が"));
  const auto& plate = texts.areas.at(kind);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const float plateRight = (plate.left + plate.right) / 2 + scale * ActionData::CATEGORYICON_W / 2;
  EXPECT_GE(texts.areas.at("が").left, plateRight);
}

// A combo of four moves has an English title too long for its row's two lines: the second ends
// after a whole word with "...", inside the room before the damage, where it was cut mid-word.
TEST_F(TownLookTest, ALongComboTitleEndsOnAWholeWordInsideItsRow) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const std::string title =
      "Chest Chop into Cobra Twist into Falling Elbow into Cobra Twist Special into Headbutt";
  const auto combo = MakeRef<quilmar::data::ComboInfo>();
  combo->id = 1;
  for (int step = 0; step < 4; step++) combo->comboList.Add(Array<int>{1, 0});
  combo->damage = 120;
  combo->name = title;
  wrestler->Regist_comboInfoList(combo);
  const auto choice = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO2);
  choice->charaData_ = wrestler;
  hub->Push(choice);
  const Areas areas = TextsAfter(5);
  std::vector<std::string> lines;
  for (const auto& [text, area] : areas) {
    if (!title.starts_with(text.substr(0, 10)) && text.find("Cobra") == std::string::npos) continue;
    lines.push_back(text);
    // Twice the game's pixels: the title's room runs from 43 to 160.
    EXPECT_LE(area.right, 2 * 160) << text;
  }
  ASSERT_EQ(lines.size(), 2u);
  const auto shortened = std::find_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.ends_with("..."); });
  ASSERT_NE(shortened, lines.end());
  const std::string kept = shortened->substr(0, shortened->size() - 3);
  EXPECT_NE(title.find(kept + " "), std::string::npos) << *shortened;
}

// The wrestler information's column of parameters gives its five names one size, the one that the
// longest needs, and each name ends before its rating bar, which starts 164 game pixels in.
TEST_F(TownLookTest, TheWrestlerInformationsParameterNamesShareOneSize) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  hub->Push(quilmar::form::CharaInfo::Open(wrestler,
                                           quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST));
  const Areas areas = TextsAfter(5);
  std::vector<std::string> names;
  for (const int id : {1, 3, 4, 5, 6}) {
    names.push_back(SubForm::LT(quilmar::data::CharacterData::PARAM_NAME[id]).Utf8());
  }
  ExpectOneHeight(areas, names);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  for (const std::string& name : names) {
    if (areas.contains(name)) {
      EXPECT_LT(areas.at(name).right, scale * 164) << name;
    }
  }
}

// "Remove" is offered over a slot that holds what it takes off, and not over an empty one, where
// it did nothing.
TEST_F(TownLookTest, TheWrestlersPagesOfferRemoveOnlyOverAFilledSlot) {
  using pivra::morla::ui::Canvas;
  using quilmar::form::CharaInfo;
  using quilmar::main::AppData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_TRUE(wrestler->Get_equipTypeData(0)) << "the first wrestler starts with a type";
  ASSERT_FALSE(wrestler->Get_equipTypeData(2)) << "the first wrestler has three types";
  const auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  hub->Push(info);
  TextsAfter(3);
  const auto canvas = Canvas::GetInstance();
  struct Slot {
    int section, select;
    bool offered;
  };
  for (const Slot& slot :
       {Slot{CharaInfo::CI_SC_3_TYPE, 0, true}, Slot{CharaInfo::CI_SC_3_TYPE, 2, false}}) {
    info->scrollValue_ = slot.section;
    info->select_ = slot.select;
    TextsAfter(3);
    EXPECT_EQ(canvas->GetSoftLabelL(),
              AppData::softLabels_[slot.offered ? AppData::SOFT_REMOVE : AppData::SOFT_NONE])
        << "slot " << slot.select << " of section " << slot.section;
  }
  EXPECT_TRUE(wrestler->Get_equipTypeData(0));
}

// An equipped item's row in the wrestler's gear section: its name at the size of the empty
// slots' "---" beside it, and a box that shows what the item raises where it has no words of its
// own (a protein shake's box stood empty).
TEST_F(TownLookTest, AnEquippedItemsRowNamesItAtItsNeighboursSizeAndFillsItsBox) {
  using quilmar::form::CharaInfo;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  Ptr<quilmar::data::ItemData> shake;
  for (const auto& row : hub->itemData_) {
    if (row && row->Get_name().Utf8() == "Protein Shake") shake = row;
  }
  ASSERT_TRUE(shake);
  ASSERT_TRUE(!shake->explain_ || shake->explain_.IsEmpty()) << "the shake has words of its own";
  for (int slot = 0; slot < quilmar::data::CharacterData::EQUIP_NUM; slot++) {
    wrestler->Set_equip(slot, slot == 0 ? shake->id_ : -1, 0);
  }
  const auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_NORMAL);
  hub->Push(info);
  TextsAfter(3);
  info->scrollValue_ = CharaInfo::CI_SC_2_EQUIP;
  info->select_ = 1;
  for (int frame = 0; frame < 3; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  TakeLoggedErrors();
  KeepShot("gear-rows");
  test::ExpectOneHeight(drawn.areas, {"Protein Shake", "---"});
  // Drawn at twice the size: the box from x 110 to 220 over the first slot's row.
  ASSERT_TRUE(drawn.areas.contains("Protein Shake"));
  const auto& name = drawn.areas.at("Protein Shake");
  int inBox = 0;
  for (const auto& [picture, areas] : drawn.pictures) {
    if (picture.find("window") != std::string::npos) continue;  // the frame behind the section
    for (const auto& area : areas) {
      const bool level = area.top < name.bottom && area.bottom > name.top;
      inBox += level && area.left >= 2 * 110 && area.right <= 2 * 220;
    }
  }
  EXPECT_GT(inBox, 0) << "the shake's box is empty";
  info->Pop();
}

// The type change page's growth arrows stand after their values, inside the parameter table:
// drawn 14 pixels past the value, the right column's ran over the table's edge onto the window's
// frame, and the left column's into the next column's icons.
TEST_F(TownLookTest, TheTypeChangePagesArrowsStandInsideTheTable) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_TRUE(wrestler->Get_equipTypeData(0)) << "the first wrestler starts with a type";
  // Every type learned; in the second, empty slot the candidate is the first of them, and its
  // rates show as arrows beside the parameters they raise or lower.
  OpenTypeChangeWithEveryTypeFound(wrestler);
  const platform::Bitmap screen = Screen();
  KeepShot("type-change-arrows");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The table's rows, from the window's top, wherever it stands.
  const auto* frame = quilmar::main::WindowFrame::Last();
  ASSERT_NE(frame, nullptr);
  const int top = frame->top;
  const auto green = [&](int x0, int x1) {
    int n = 0;
    for (int y = scale * (top + 40); y < scale * (top + 95); y++) {
      for (int x = scale * x0; x < scale * x1; x++) {
        const platform::Rgba c = screen.At(x, y);
        n += c.g > c.r + 40 && c.g > c.b + 40;
      }
    }
    return n;
  };
  // The arrows are seen, and none lies on the table's last pixels or the frame after them.
  EXPECT_GT(green(0, 240), 0);
  EXPECT_EQ(green(226, 240), 0);
}

// The type grid's stars stand on the cell's face, two rows of it between them and the cell's top
// line and clear of the type's name below them: a row apart, the star read as cut by the line.
TEST_F(TownLookTest, TheTypeGridsStarsStandClearOfTheCellsTopLine) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  OpenTypeChangeWithEveryTypeFound(wrestler);
  test::DrawnTexts drawn;
  host.Step();
  KeepShot("type-grid-stars");
  const auto* window = quilmar::main::WindowFrame::Last();
  ASSERT_NE(window, nullptr);
  // The screen's (0, 0) in the view; the cells' top lines at 114 + 37 × row, drawn at twice the
  // size.
  const int oy = window->top - (120 - 239 / 2);
  const auto& stars = drawn.pictures["star_small.png"];
  ASSERT_FALSE(stars.empty());
  for (const auto& star : stars) {
    const int row = (static_cast<int>(star.top) / 2 - oy - 113) / 37;
    const float line = 2.0f * static_cast<float>(oy + 114 + 37 * row);
    EXPECT_GE(star.top, line + 2 * 3) << "row " << row << ", star at " << star.left;
    for (const auto& [name, area] : drawn.areas) {
      const bool below = area.left < star.right && star.left < area.right && area.top >= star.top &&
                         area.top < star.top + 2 * 16;
      if (below) {
        EXPECT_LE(star.bottom, area.top) << "over \"" << name << "\"";
      }
    }
  }
  TakeLoggedErrors();
}

// The type grid equips the chosen cell's type and closes: a first click on a cell that is not
// highlighted only highlights it, as in the other lists, and a second click on it equips it.
TEST_F(TownLookTest, AFirstClickOnATypeCellOnlyHighlightsIt) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto page = OpenTypeChangeWithEveryTypeFound(wrestler);
  ASSERT_EQ(page->select_, 0);
  using quilmar::data::CharacterData;
  const int before = wrestler->Get_equipTypeDataId(1);
  // The second cell's type, by its name in the cell.
  Ptr<TypeData> second;
  int cell = 0;
  for (int id = 0; id < hub->typeData_.Length() && !second; id++) {
    const Ptr<TypeData> type = hub->typeData_[id];
    bool slotted = false;
    for (int k = 0; k < CharacterData::EQUIP_TYPENUM; k++) {
      slotted = slotted || wrestler->Get_equipTypeDataId(k) == type->id_;
    }
    if (slotted || !wrestler->Is_learnTypeData(type)) continue;
    if (cell++ == 1) second = type;
  }
  ASSERT_TRUE(second) << "fewer than two types to choose from";
  const std::string name = second->Get_name().Utf8();
  ClickText(name);
  ASSERT_TRUE(OnStack(page.get())) << "the first click equipped the type";
  EXPECT_EQ(page->select_, 1);
  EXPECT_EQ(wrestler->Get_equipTypeDataId(1), before);
  ClickText(name);
  EXPECT_FALSE(OnStack(page.get())) << "a click on the highlighted cell did not equip it";
  EXPECT_EQ(wrestler->Get_equipTypeDataId(1), second->id_);
}

// The wrestler information's header is a dark bar: its HP as a fraction is drawn light, as the
// name beside it, where black figures could hardly be read; the same for the type section's
// header, which the shared top draws.
TEST_F(TownLookTest, TheHeadersHpFractionIsLightOnItsDarkBar) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const std::string fraction =
      std::to_string(wrestler->Get_gameHp(0)) + "/" + std::to_string(wrestler->Get_gameHpMax());
  const auto info = quilmar::form::CharaInfo::Open(
      wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
  hub->Push(info);
  using quilmar::form::CharaInfo;
  for (const int section : {CharaInfo::CI_SC_0_PARAM, CharaInfo::CI_SC_3_TYPE}) {
    info->scrollValue_ = section;
    for (int frame = 0; frame < 5; frame++) host.Step();
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    ASSERT_TRUE(texts.colors.contains(fraction)) << fraction << " is not drawn in " << section;
    const int color = texts.colors.at(fraction);
    const int light = (color >> 16 & 0xff) + (color >> 8 & 0xff) + (color & 0xff);
    EXPECT_GT(light, 600) << "section " << section;
  }
}

// The wrestler information's empty slots say what they are for: an empty type slot shows a socket
// of its own and "Empty" where a type's name stands, where it was a plain dark cell; an empty gear
// slot's "---" stands on its white row with no blank explanation bar beside it.
TEST_F(TownLookTest, TheWrestlersEmptySlotsSayWhatTheyAreFor) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  using quilmar::form::CharaInfo;
  ASSERT_FALSE(wrestler->Get_equipTypeData(2)) << "the new game's wrestler has one type";
  ASSERT_FALSE(wrestler->Get_equipData(3, 0)) << "and no gear";
  // As Change type and Change gear open it from the locker room.
  auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP);
  hub->Push(info);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto rgb = [](const platform::Rgba& c) {
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  };

  Areas areas = TextsAfter(5);
  // The town under the window has an "Empty" of its own, out of view; the window's is drawn last.
  ASSERT_TRUE(areas.contains("Empty"));
  const auto& label = areas.at("Empty");
  ASSERT_LT(label.right, 480) << "an empty type slot is not named";
  // The last slot's socket, above its label: more than its cell's one colour.
  const int middle = static_cast<int>((label.left + label.right) / 2);
  const platform::Bitmap types = Screen();
  std::set<uint32_t> colours;
  for (int y = static_cast<int>(label.top) - 38 * scale; y < label.top - 6 * scale; y++) {
    for (int x = middle - 12 * scale; x < middle + 12 * scale; x++) {
      colours.insert(rgb(types.At(x, y)));
    }
  }
  EXPECT_GE(colours.size(), 3u) << "the empty type slot is a plain cell";

  info->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  hub->Push(info);
  areas = TextsAfter(5);
  ASSERT_TRUE(areas.contains("---"));
  // The last row's "---" starts 41 game pixels into the window; its explanation's room runs from
  // 110 to 220.
  const auto& dashes = areas.at("---");
  const int origin = static_cast<int>(dashes.left) - 41 * scale;
  const int row = static_cast<int>((dashes.top + dashes.bottom) / 2);
  const platform::Bitmap gear = Screen();
  for (const int x : {114, 160, 215}) {
    EXPECT_EQ(rgb(gear.At(origin + x * scale, row)), 0xFFFFFFu) << "at " << x;
  }
}

// A type page's growth arrows each stand just after their own figure, whole, and point the way
// the figure goes: HP's stood against the stamina icon, where it read as stamina's; a falling
// rate was drawn as a tall green rising arrow, and on the last row it ran into the terms box's
// grey heading and was cut there.
TEST_F(TownLookTest, ATypePagesGrowthArrowsStandByTheirOwnFiguresWhole) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const Ptr<TypeData> type = hub->typeData_[1];
  // HP, stamina and power rise; the weight, agility, technique and charm fall.
  const int rates[] = {160, 115, 90, 130, 80, 95, 90};
  for (int id = 0; id < 7; id++) type->param_rate_[id] = rates[id];
  for (const auto& [width, height] : {std::pair{720, 900}, {1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    const auto page = TypeLearn::Open(type, wrestler, false);
    hub->Push(page);
    TextsAfter(20);
    const platform::Bitmap screen = Screen();
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    KeepShot("type-page-arrows-" + where);
    page->Pop();
    const int scale = screen.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    const int left = (screen.width - scale * 240) / 2;
    // The terms box's grey heading, down the window's middle.
    constexpr platform::Rgba HEADING{139, 139, 139, 255};
    int heading = -1;
    for (int y = 0; y < screen.height && heading < 0; y++) {
      if (screen.At(left + scale * 60, y) == HEADING) heading = y;
    }
    ASSERT_GE(heading, 0) << where << ": no terms box";
    const int top = heading - scale * 119;  // the window's own 0
    const auto green = [](platform::Rgba c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    const auto red = [](platform::Rgba c) { return c.r > c.g + 60 && c.r > c.b + 60; };
    // The separate arrows of a colour in a band of columns, counted down the page, and the
    // rightmost and lowest of their pixels. An arrow is at least three rows tall, which the mat's
    // one-pixel speckles are not.
    struct Arrows {
      int count = 0, right = -1, bottom = -1;
    };
    const auto arrows = [&](int x0, int x1, auto colour) {
      Arrows found;
      int runTop = -1, runRight = -1;
      for (int y = top + scale * 60; y <= heading + scale * 10; y++) {
        int rowRight = -1;
        for (int x = left + scale * x0; x < left + scale * x1; x++) {
          if (colour(screen.At(x, y))) rowRight = std::max(rowRight, x);
        }
        if (rowRight >= 0) {
          if (runTop < 0) runTop = y;
          runRight = std::max(runRight, rowRight);
          continue;
        }
        if (runTop >= 0 && y - runTop >= scale * 3) {
          found.count++;
          found.right = std::max(found.right, runRight);
          found.bottom = y - 1;
        }
        runTop = runRight = -1;
      }
      return found;
    };
    // Beside HP's and the weight's figures, before the right column's icons at 167.
    const Arrows hpRise = arrows(148, 167, green), weightFall = arrows(148, 167, red);
    EXPECT_EQ(hpRise.count, 1) << where;
    EXPECT_EQ(weightFall.count, 1) << where;
    EXPECT_LE(std::max(hpRise.right, weightFall.right), left + scale * 163)
        << where << ": the left column's arrows stand against the stamina icon";
    // After the right column's ranks: two rising, three falling, each on its own row. The band
    // ends at the window's right side, 228, where a wide view's town shows its grass.
    const Arrows rise = arrows(221, 228, green), fall = arrows(221, 228, red);
    EXPECT_EQ(rise.count, 2) << where;
    EXPECT_EQ(fall.count, 3) << where;
    EXPECT_LT(std::max(rise.bottom, fall.bottom), heading - scale)
        << where << ": an arrow runs into the terms box";
  }
}

// The instruction window's strip shows the wrestler's portrait whole, in every shape of window:
// his head from the tips of the tallest hair (spikes, a crest, curls) to the chin, some 20 pixels,
// and his shoulders and chest under it, all inside the strip's own white. A strip as tall as its
// text cut him at the shoulders, and a box raised over it to keep the hair stood out as a tab.
TEST_F(TownLookTest, TheInstructionStripShowsTheWrestlersHeadAndChestWithinIt) {
  ASSERT_TRUE(FirstWrestlerInTown());
  for (const auto& [width, height] : {std::pair{480, 600}, {720, 900}, {1280, 720}, {1100, 620}}) {
    machine.headlessWindow().Resize(width, height);
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    // Wrestlers of the head pictures of a spiky head, a crest and curls.
    for (const int picture : {0, 23, 24}) {
      Ptr<quilmar::data::CharacterData> wrestler;
      for (int i = 0; i < hub->characterData_.Length() && !wrestler; i++) {
        if (hub->characterData_[i]->Get_faceImgId() == picture) wrestler = hub->characterData_[i];
      }
      ASSERT_TRUE(wrestler) << picture;
      const auto screen = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_DIRECT);
      screen->charaData_ = wrestler;
      hub->Push(screen);
      const Areas areas = TextsAfter(20);
      const std::string what = where + ", picture " + std::to_string(picture);
      KeepShot("instruction-strip-" + where + "-" + std::to_string(picture));
      const std::string prompt = SubForm::LT("何をしますか？").Utf8();
      ASSERT_TRUE(areas.contains(prompt)) << what;
      const auto& line = areas.at(prompt);
      const platform::Bitmap shot = Screen();
      const int s = shot.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
      const auto white = [&](int x, int y) {
        const auto c = shot.At(x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
      };
      // The strip: white around its text, up, down and to the left along its top row.
      const int middle = static_cast<int>((line.left + line.right) / 2);
      int top = static_cast<int>(line.top), bottom = static_cast<int>(line.bottom);
      while (top > 0 && white(middle, top - 1)) top--;
      while (bottom < shot.height - 1 && white(middle, bottom + 1)) bottom++;
      int left = middle;
      while (left > 0 && white(left - 1, top)) left--;
      // Nothing white stands over the strip's left end, where the portrait is.
      for (int x = left; x < left + 42 * s; x++) {
        ASSERT_FALSE(white(x, top - 1)) << "a white tab over the strip, " << what;
      }
      // The portrait's rows with something drawn in them, between the strip's top and bottom.
      int first = -1, last = -1;
      for (int y = top; y <= bottom; y++) {
        for (int x = left; x < left + 42 * s; x++) {
          if (!white(x, y)) {
            if (first < 0) first = y;
            last = y;
            break;
          }
        }
      }
      ASSERT_GE(first, 0) << "no portrait in the strip, " << what;
      EXPECT_GT(first, top) << "the strip's top cuts the hair, " << what;
      EXPECT_GE(last - first + 1, 25 * s)
          << "the portrait ends at the chin or the shoulders, " << what;
      // The strip stands clear of the buttons under it.
      const std::string items = SubForm::LT("ｱｲﾃﾑを使う").Utf8();
      ASSERT_TRUE(areas.contains(items)) << what;
      EXPECT_LT(bottom, areas.at(items).top) << what;
      screen->Pop();
      for (int frame = 0; frame < 5; frame++) host.Step();
    }
  }
}

}  // namespace

// A move just learned is performed whole inside the report's scene: every pixel of the figure that
// is drawn under the scene's clip, in every frame of the move, lies inside that clip, for every
// move a wrestler learns; one wider than the wall is whole up to the notice board on its right.
// Leg Screw and Armbar reached over the wall's left edge.
TEST_F(TownLookTest, EveryNewMoveIsPerformedWholeOnTheScenesWall) {
  using pivra::morla::graphics::RectangleF;
  using pivra::morla::ui::Graphics;
  using pivra::morla::ui::Image;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  // The pieces of a wrestler's figure, from the packs his parts are drawn from.
  std::set<const Image*> parts;
  for (const auto& pack : {hub->resCharaW2Upper_, hub->resCharaW2Lower_, hub->resCharaW2FrontHand_,
                           hub->resCharaW2BehindHand_, hub->resCharaW2Costume_,
                           hub->resCharaW3Upper_, hub->resCharaW3Lower_, hub->resCharaW3FrontHand_,
                           hub->resCharaW3BehindHand_, hub->resCharaWHead_}) {
    for (int i = 0; pack && i < pack->img.Length(); i++) {
      if (pack->img[i]) parts.insert(pack->img[i].get());
    }
  }
  // Where the visible pixels of the pieces drawn under a clip as narrow as the wall reach, and
  // that clip, in screen pixels; the wrestler's face icon beside the lines is drawn from the same
  // packs, in a clip of its own.
  struct Overhang : pivra::morla::ui::DrawObserver {
    explicit Overhang(const std::set<const Image*>& p) : parts(p) { current = this; }
    ~Overhang() override { current = nullptr; }
    void OnImagePart(Image& image, const RectangleF& source, const RectangleF& target,
                     const pivra::morla::ui::Matrix& toScreen, int flip) override {
      const auto g = Graphics::GetCurrent();
      if (!parts.contains(&image) || !g) return;
      const auto clip = g->GetClip();
      if (clip[2] < 80 || clip[2] > 120) return;
      clipped++;
      const int w = static_cast<int>(source.Width()), h = static_cast<int>(source.Height());
      const auto pixels =
          image.GetARGBPixels(static_cast<int>(source.left), static_cast<int>(source.top), w, h);
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
          if ((static_cast<unsigned>(pixels[y * w + x]) >> 24) < 8) continue;
          // The pixel's middle, flipped about the rectangle's middle where the piece is.
          float px = target.left + (x + 0.5f) * target.Width() / w;
          float py = target.top + (y + 0.5f) * target.Height() / h;
          if (flip & Graphics::FLIP_HORIZONTAL) px = target.left + target.right - px;
          if (flip & Graphics::FLIP_VERTICAL) py = target.top + target.bottom - py;
          toScreen.MapPoints(px, py);
          left = std::min(left, px);
          right = std::max(right, px);
          clipLeft = static_cast<float>(clip[0]);
          clipRight = static_cast<float>(clip[0] + clip[2]);
        }
      }
    }
    const std::set<const Image*>& parts;
    int clipped = 0;
    float left = 1e9f, right = -1e9f, clipLeft = 0, clipRight = 0;
  };
  int shown = 0;
  for (const auto& move : hub->actionData_) {
    if (!move || move->attackType_ <= 0 || move->name_.IsNullOrEmpty()) continue;
    quilmar::main::open::OpenReport({.id = quilmar::main::open::ReportIds::REPORTID_ACTION_LEARN,
                                     .person = wrestler,
                                     .move = move});
    Overhang outside(parts);
    const std::string name = move->name_.Utf8();
    for (int frame = 0; frame < move->Get_sumAnimeTime() + 2; frame++) host.Step();
    FormManagerBase::GetInstance()->GetTopForm()->Pop();
    host.Step();
    if (outside.clipped == 0) continue;
    shown++;
    // Pixel middles; a move wider than the wall passes behind the notice board on its right.
    EXPECT_GE(outside.left, outside.clipLeft) << name << " is cut by the wall's left edge";
    if (outside.right - outside.left < outside.clipRight - outside.clipLeft) {
      EXPECT_LE(outside.right, outside.clipRight) << name << " is cut by the notice board";
    }
    // One with room to spare keeps wall between itself and the picture's frame: flush against
    // it, the Armbar's hair read as a head cut by the frame. Two pixels are kept by the figure's
    // reach, which measures a turned piece by its corners, so a turning move may show one.
    const float scale = std::round((outside.clipRight - outside.clipLeft) / 51);
    if (outside.right - outside.left + 5 * scale <= outside.clipRight - outside.clipLeft) {
      EXPECT_GE(outside.left, outside.clipLeft + scale) << name << " touches the frame";
    }
  }
  EXPECT_GT(shown, 50) << "too few moves drawn on the wall";
}

namespace {

// The small picture windows of a wrestler's news: the speaker's balloon stands over the picture,
// in a tall and a wide window. Its tip reaches only the top of the speaker's head, so that his
// face shows, and for that it may rise onto the picture's top frame, but not onto the window's
// band above it.
class ReportLookTest : public test::ShapedLookTest {};

TEST_P(ReportLookTest, TheSpeakersBalloonLeavesHisFaceShowing) {
  namespace open = quilmar::main::open;
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  Ptr<quilmar::data::ActionData> armbar;
  for (const auto& row : hub->actionData_) {
    if (row->name_.Utf8() == "Armbar" || row->name_.Utf8() == "腕ひしぎ") armbar = row;
  }
  ASSERT_TRUE(armbar);
  const auto opponent = hub->characterData_[6];
  const std::vector<std::pair<std::string, open::Report>> reports{
      {"level-up",
       {.id = open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
        .person = wrestler,
        .value1 = 3,
        .value2 = 3}},
      {"learn", {.id = open::ReportIds::REPORTID_ACTION_LEARN, .person = wrestler, .move = armbar}},
      {"power-up",
       {.id = open::ReportIds::REPORTID_ACTION_POWERUP,
        .person = wrestler,
        .move = armbar,
        .value1 = 7,
        .value2 = 15}},
      {"opponent",
       {.id = open::ReportIds::REPORTID_ENEMY_APPEAR,
        .person = opponent,
        .organization = hub->organizationData_[1]}},
      {"first-opponent",
       {.id = open::ReportIds::REPORTID_ENEMY_APPEAR,
        .person = hub->characterData_[3],
        .organization = hub->organizationData_[1]}},
  };
  const int scale = Screen().width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  for (const auto& [name, report] : reports) {
    open::OpenReport(report);
    for (int frame = 0; frame < 60; frame++) host.Step();
    test::DrawnTexts drawn;
    host.Step();
    TakeLoggedErrors();
    KeepShot("report-" + name + "-" + GetParam());
    // Each scene is drawn once, with its balloon over the speaker.
    const auto& scenes = drawn.pictures["back_02.png"];
    int balloons = 0;
    for (const auto& balloon : drawn.pictures["fukidashi_back.png"]) {
      for (const auto& scene : scenes) {
        if (balloon.left < scene.left || balloon.right > scene.right) continue;
        if (balloon.bottom < scene.top || balloon.top > scene.bottom) continue;
        balloons++;
        // The scene's ground lies 46 pixels below its top; the band ends 6 pixels above it.
        EXPECT_GE(balloon.top, scene.top - 6 * scale) << name << ": the balloon is on the band";
        FixedArray<int, 4> reach{};
        test::DrawOnBareCanvas(240, 240, [&](pivra::morla::ui::Graphics& g) {
          reach = UserData::GetInstance()->Get_subWindowCharaReach(
              g, 120, 200, quilmar::data::ActionData::data_stance, report.person->id_, 1, false);
        });
        // A tip four pixels into his head, or as high as the band lets the balloon stand.
        const float face = scene.top + static_cast<float>((46 + reach[1] + 4) * scale);
        const float highest = scene.top + static_cast<float>((23 - 6) * scale);
        EXPECT_LE(balloon.bottom, std::max(face, highest))
            << name << ": the balloon covers the speaker's face";
      }
    }
    if (name != "learn") {
      EXPECT_GT(balloons, 0) << name << ": no balloon in the scene";
    }
    FormManagerBase::GetInstance()->GetTopForm()->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, ReportLookTest,
                         testing::Values("ja-1280", "ja-900", "en"));

// A type asks for skills; each of them is gained somewhere, and its hints say where, or the type
// could never be learned.
TEST_F(TownLookTest, EverySkillATypeAsksForHasAPlaceToBeGained) {
  for (const auto& type : hub->typeData_) {
    for (int term = 0; term < type->Get_termNum(); term++) {
      const Array<int> t = type->Get_termAry(term);
      if (t[0] != quilmar::data::TypeData::LEARNTYPE_SKILL) continue;
      Vector<Array<int>> hints;
      TypeLearn::Set_typeLearnHint(hub->skillData_[t[1]], hints);
      EXPECT_GT(hints.Size(), 0) << "type " << type->id_ << ", skill " << t[1];
    }
  }
}

}  // namespace

// A grid's cells stand almost edge to edge, so the hand has no room beside the chosen cell: it
// stands inside it, clear of the frame and of every other cell, and of the chosen cell's own
// name. Beside the cell it stood over the next cell's icon and name, or the facility's picture,
// the promotion's badge or the item's icon of the cell to its left, and in the first column over
// the window's frame, cut by the view's edge.
TEST_F(TownLookTest, AGridsHandStandsInsideTheChosenCell) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  using Rect = pivra::morla::graphics::RectangleF;
  struct Grid {
    std::string name;
    std::function<Ref<SubForm>()> open;
    // The window's width and height, which stands in the middle of the screen's area.
    int windowW, windowH;
    // The chosen cell's inside, where the screen draws it, in the game's pixels.
    std::function<std::array<int, 4>(int index)> cell;
  };
  const auto threeByThree = [](int index) {
    const int x = 7 + 74 * (index % 3), y = 113 + 37 * (index / 3);
    return std::array<int, 4>{x + 2, y + 2, x + 73, y + 36};
  };
  // The facilities' cells, 62 by 55, and the promotions' badges and the collection's cells inside
  // the chosen one's yellow frame.
  const auto facilities = [](int index) {
    const int x = 25 + 66 * (index % 3), y = 67 + 59 * (index / 3);
    return std::array<int, 4>{x + 1, y + 1, x + 61, y + 54};
  };
  const auto badges = [](int index) {
    const int x = 39 + 46 * (index % 4), y = 55 + 52 * (index / 4);
    return std::array<int, 4>{x - 1, y - 1, x + 45, y + 45};
  };
  const auto collection = [](int index) {
    const int x = 29 + 32 * (index % 6), y = 71 + 38 * (index / 6);
    return std::array<int, 4>{x, y, x + 30, y + 36};
  };
  const auto push = [&](int type) {
    const auto screen = MakeRef<SubForm>(type);
    hub->Push(screen);
    TextsAfter(5);
    return screen;
  };
  const std::vector<Grid> grids = {
      {"type change", [&] { return OpenTypeChangeWithEveryTypeFound(wrestler); }, 240, 239,
       threeByThree},
      {"build", [&] { return push(SubForm::TYPE_BUILD_YOKO2); }, 240, 203, facilities},
      {"match entry", [&] { return push(SubForm::TYPE_MATCHENTRY_TOP); }, 216, 187, badges},
      {"collection", [&] { return push(SubForm::TYPE_COLLECTION); }, 232, 186, collection},
  };
  for (const auto& grid : grids) {
    const auto screen = grid.open();
    for (const int index : {0, 1, 2, 4}) {
      screen->select_ = index;
      TextsAfter(3);
      const auto* window = quilmar::main::WindowFrame::Last();
      ASSERT_NE(window, nullptr) << grid.name;
      // Where the screen's own (0, 0) stands in the view.
      const int ox = window->left - (120 - grid.windowW / 2);
      const int oy = window->top - (120 - grid.windowH / 2);
      const auto [l, t, r, b] = grid.cell(index);
      const Rect inside{static_cast<float>(2 * (ox + l)), static_cast<float>(2 * (oy + t)),
                        static_cast<float>(2 * (ox + r)), static_cast<float>(2 * (oy + b))};
      // Both steps of the hand's bob.
      for (int step = 0; step < 6; step++) {
        test::DrawnTexts drawn;
        host.Step();
        if (index == 1 && step == 0) KeepShot("grid-hand-" + grid.name);
        int hands = 0;
        for (const auto& [picture, areas] : drawn.pictures) {
          if (picture.find("finger") == std::string::npos) continue;
          for (const auto& hand : areas) {
            hands++;
            const std::string where = grid.name + " cell " + std::to_string(index);
            EXPECT_GE(hand.left, inside.left) << where;
            EXPECT_GE(hand.top, inside.top) << where;
            EXPECT_LE(hand.right, inside.right) << where;
            EXPECT_LE(hand.bottom, inside.bottom) << where;
            for (const auto& [text, area] : drawn.areas) {
              const bool over = area.left < hand.right && hand.left < area.right &&
                                area.top < hand.bottom && hand.top < area.bottom;
              EXPECT_FALSE(over) << where << ": over \"" << text << "\"";
            }
          }
        }
        EXPECT_EQ(hands, 1) << grid.name;
      }
    }
    screen->Pop();
    TextsAfter(3);
  }
  TakeLoggedErrors();
}
