// Labels that stand side by side, a column of row names or the two sides of a header, share one
// size: the one that the longest needs in its room. Fitted one by one, a long name stood small
// beside a short one at full size. In both languages, with the real content drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "framework/app/panel/MainPanel.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/MatchManager.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaDirect.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/shop/Shop.h"
#include "game/subscreens/training/Events.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "slots/wrestling_com.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::data::ItemData;
using quilmar::form::CharaInfo;
using quilmar::form::CharaList;
using quilmar::form::HoldingEvent;
using quilmar::form::ItemList;
using quilmar::form::Shop;
using quilmar::form::SubForm;
using quilmar::game::MatchManager;
using quilmar::game::UserData;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;
using test::ExpectOneHeight;

// Rows of the organization and person tables: the first rival and its first opponent.
constexpr int RIVERSIDE = 1;
constexpr int GENJI = 6;
// A name as long as the longest of the cast's, which fits none of these rooms at the full size.
constexpr const char* LONG_NAME = "Takeshi Iwasaki";

class LabelSizesTest : public test::LanguageTownPlayTest {
 protected:
  // A new game's settled town in the tall window at three times the game's size, where texts are
  // measured at the size a player of that window sees them.
  void StartInTallWindow() {
    StartGame();
    machine.headlessWindow().Resize(720, 900);
    Settle();
  }

  // The town of a new game, its first wrestler renamed to the long name and booked for a singles
  // bout against the first rival's first opponent, as the line-up leaves it.
  void BookTheLongNamedWrestler() {
    StartInTallWindow();
    ASSERT_GT(hub->characterData_.Length(), GENJI);
    hub->characterData_[0]->Set_name(LONG_NAME);
    const auto state = UserData::GetInstance();
    state->Set_matchEntry_charaDataId(0, hub->characterData_[0]);
    state->Set_matchEntry_charaDataId(1, nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    state->Regist_matchEntry(hub->organizationData_[RIVERSIDE], 1, hub->characterData_[GENJI],
                             nullptr, false);
  }

  // Presses select every few frames until `text` is drawn; the texts of that frame.
  Areas SelectUntil(const std::string& text) {
    for (int round = 0; round < 200; round++) {
      const Areas areas = OnScreenTextsAfter(6);
      if (areas.contains(text)) return areas;
      machine.input().PostKey(platform::KeyCode::Return, true);
      for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
      machine.input().PostKey(platform::KeyCode::Return, false);
    }
    ADD_FAILURE() << text << " never showed";
    return {};
  }

  std::string Genji() const { return hub->characterData_[GENJI]->Get_name(0).Utf8(); }
  static std::vector<std::string> ParamNames(std::initializer_list<int> ids) {
    std::vector<std::string> names;
    for (const int id : ids) names.push_back(SubForm::LT(CharacterData::PARAM_NAME[id]).Utf8());
    return names;
  }
};

// The booking's confirmation and the match day's card name the two sides on the bar between their
// badges; the card lists the five parameters of the bout down its left side.
TEST_P(LabelSizesTest, TheBoutsTwoSidesAndTheCardsRowsShareOneSizeEach) {
  BookTheLongNamedWrestler();
  // As the opponent's window opens it for a singles bout.
  const auto confirm = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_CONFIRM);
  confirm->charaData_ = hub->characterData_[GENJI];
  confirm->value2_ = 1;
  hub->Push(confirm);
  ExpectOneHeight(OnScreenTextsAfter(5), {LONG_NAME, Genji()});
  confirm->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_BATTLE_INFO));
  const Areas card = OnScreenTextsAfter(5);
  ExpectOneHeight(card, {LONG_NAME, Genji()});
  ExpectOneHeight(card, ParamNames({1, 3, 4, 5, 6}));
}

// The card's figures and marks stand in the middle of the room that the names leave in the rows:
// under the picture's middle they left the rows' last third empty.
TEST_P(LabelSizesTest, TheCardsFiguresStandInTheMiddleOfTheRowsRoom) {
  BookTheLongNamedWrestler();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_BATTLE_INFO));
  for (int frame = 0; frame < 5; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  const auto& marks = drawn.pictures["result_marks.png"];
  ASSERT_EQ(marks.size(), 10u);
  float iconLeft = 1e9f, marksLeft = 1e9f, marksRight = 0, namesRight = 0;
  for (const auto& mark : marks) {
    marksLeft = std::min(marksLeft, mark.left);
    marksRight = std::max(marksRight, mark.right);
  }
  for (const auto& name : ParamNames({1, 3, 4, 5, 6})) {
    ASSERT_TRUE(drawn.areas.contains(name)) << name;
    namesRight = std::max(namesRight, drawn.areas[name].right);
  }
  for (const auto& [picture, areas] : drawn.pictures) {
    if (picture.find("param") == std::string::npos) continue;
    for (const auto& area : areas) iconLeft = std::min(iconLeft, area.left);
  }
  ASSERT_LT(iconLeft, marksLeft) << "no parameter icons";
  // The two marks of a row stand 20 of the game's pixels apart; the rows end 221 pixels right of
  // the icons' left edge.
  const float unit = (marks[1].left - marks[0].left) / 20;
  ASSERT_GT(unit, 0);
  const float rowsRight = iconLeft + 221 * unit;
  const float middle = (namesRight + rowsRight) / 2;
  EXPECT_LE(std::abs((marksLeft + marksRight) / 2 - middle), 12 * unit);
}

// The two names on the bar over the booking's confirmation keep clear of the VS mark between them,
// a long name too, in the tall window at three times the game's size.
TEST_P(LabelSizesTest, TheBoutsTwoNamesKeepClearOfTheVsMark) {
  BookTheLongNamedWrestler();
  const std::string vs =
      hub->resWrestlingCom_->img[quilmar::RESWRESTLINGCOM_IMG_VERSUS_MARK]->GetName().Utf8();
  const auto confirm = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_CONFIRM);
  confirm->charaData_ = hub->characterData_[GENJI];
  confirm->value2_ = 1;
  hub->Push(confirm);
  for (int frame = 0; frame < 5; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  ASSERT_EQ(drawn.pictures[vs].size(), 1u);
  const auto mark = drawn.pictures[vs][0];
  ASSERT_TRUE(drawn.areas.contains(LONG_NAME) && drawn.areas.contains(Genji()));
  // Three of the game's pixels.
  constexpr float GAP = 3 * 3;
  EXPECT_GE(mark.left - drawn.areas[LONG_NAME].right, GAP);
  EXPECT_GE(drawn.areas[Genji()].left - mark.right, GAP);
}

// The picture before the bell names each fighter under the emblem, side by side.
TEST_P(LabelSizesTest, TheFightersNamesBeforeTheBellShareOneSize) {
  BookTheLongNamedWrestler();
  // Longer than the long name: the room under the emblem is narrower than the other screens'.
  const std::string wide = "Minamoto Kazahaya";
  hub->characterData_[0]->Set_name(wide.c_str());
  MatchManager& director = *MatchManager::GetInstance();
  director.Init();
  director.Init_matchInfoList();
  director.Regist_matchInfoList(2);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_BATTLEPIC));
  ExpectOneHeight(OnScreenTextsAfter(5), {wide, Genji()});
  director.Init();
}

// An event's results list the wrestlers who grew, one row each, their names in one column.
TEST_P(LabelSizesTest, TheEventsGrownWrestlersNamesShareOneSize) {
  StartInTallWindow();
  hub->characterData_[0]->Set_name(LONG_NAME);
  Vector<> participants;
  for (const int row : {0, GENJI}) {
    const auto c = hub->characterData_[row];
    c->workList_.AddElement(Object(Array<int>{CharacterData::PARAMID_HP, 5}));
    participants.AddElement(Object(Ptr<CharacterData>(c)));
  }
  ASSERT_GT(hub->clubActivityData_.Length(), 0);
  hub->Push(HoldingEvent::OpenAfter(hub->clubActivityData_[0], participants, 0));
  const Areas areas = OnScreenTextsAfter(8);
  const std::vector<std::string> names = {LONG_NAME, Genji()};
  ExpectOneHeight(areas, names);
}

// The press conference's two sides under the stage, then its two column headings and the three
// comments to choose from under them.
TEST_P(LabelSizesTest, ThePressConferencesSidesAndHeadingsShareOneSizeEach) {
  BookTheLongNamedWrestler();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE));
  ExpectOneHeight(SelectUntil(LONG_NAME), {LONG_NAME, Genji()});
  const std::string special = SubForm::LT("特殊").Utf8();
  const Areas choice = SelectUntil(special);
  ExpectOneHeight(choice, {SubForm::LT("盛り上がり").Utf8(), special});
  // The three comments offered: the first one made too long for its room, the others short.
  std::vector<Ptr<quilmar::data::PressCommentData>> offered;
  for (const auto& comment : hub->pressCommentData_) {
    if (comment && choice.contains(comment->name_.Utf8())) offered.push_back(comment);
  }
  ASSERT_EQ(offered.size(), 3u);
  const std::vector<std::string> comments = {"Nobody ever beats me", "Here we go!", "Yes!"};
  for (size_t i = 0; i < offered.size(); i++) offered[i]->name_ = comments[i].c_str();
  ExpectOneHeight(OnScreenTextsAfter(2), comments);
  KeepShot(std::string("press-comments-") + GetParam());
}

// The hand on the chosen comment keeps two pixels between its tip and the comment's skill icon at
// each step of its bob: flush with the icon at its forward step, the tip read as touching it.
TEST_P(LabelSizesTest, ThePressConferencesHandKeepsOffTheCommentsIcon) {
  BookTheLongNamedWrestler();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE));
  SelectUntil(SubForm::LT("特殊").Utf8());
  const float scale = 3;  // the tall window
  int hands = 0;
  for (int frame = 0; frame < 6; frame++) {
    test::DrawnTexts drawn;
    host.Step();
    for (const auto& hand : drawn.pictures["finger_right.png"]) {
      hands++;
      float icon = 1e9f;
      for (const auto& [name, areas] : drawn.pictures) {
        if (name.find("finger") != std::string::npos) continue;
        for (const auto& area : areas) {
          const bool level = area.top < hand.bottom - 4 && area.bottom > hand.top + 4;
          const bool small = area.right - area.left <= scale * 24;
          if (level && small && area.right > hand.right) icon = std::min(icon, area.left);
        }
      }
      ASSERT_LT(icon, 1e9f) << "no icon beside the hand";
      EXPECT_LE(hand.right, icon - scale * 2) << "frame " << frame;
    }
  }
  EXPECT_GT(hands, 0);
  TakeLoggedErrors();
}

// A comment that lowers the opponent's friendship tells the fall in red beside the friendship in
// black, so that a change of -2 beside a friendship of -2 reads as the change rather than as the
// figure said twice.
TEST_P(LabelSizesTest, ThePressConferencesFallInFriendshipReadsApartFromTheFigure) {
  BookTheLongNamedWrestler();
  for (const auto& comment : hub->pressCommentData_) {
    if (comment) comment->friendPoint_ = -2;
  }
  hub->characterData_[GENJI]->Set_friendPoint(5);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE));
  SelectUntil(SubForm::LT("<0>が減少しました…", SubForm::LT("友好度")).Utf8());
  // The friendship's count down to 3 ends within the state's frames.
  test::DrawnTexts drawn;
  for (int frame = 0; frame < 40; frame++) host.Step();
  KeepShot(std::string("press-friendship-fall-") + GetParam());
  ASSERT_TRUE(drawn.colors.contains("3")) << "the friendship is not drawn";
  ASSERT_TRUE(drawn.colors.contains("-2")) << "the change is not drawn";
  EXPECT_EQ(drawn.colors.at("3"), quilmar::main::AppData::COLOR_BLACK);
  EXPECT_EQ(drawn.colors.at("-2"), quilmar::main::AppData::COLOR_RED);
}

// The press conference stays in view under the talks it opens, the owner's and the speakers',
// rather than leaving them over an empty background.
TEST_P(LabelSizesTest, ThePressConferenceStaysInViewUnderItsTalks) {
  BookTheLongNamedWrestler();
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  const std::string title = SubForm::LT("試合前インタビュー").Utf8();
  int talks = 0;
  for (int round = 0; round < 120 && talks < 3; round++) {
    const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
    const auto* sub = dynamic_cast<const SubForm*>(top.get());
    if (sub && sub->type_ == SubForm::TYPE_TALK) {
      talks++;
      EXPECT_TRUE(OnScreenTextsAfter(4).contains(title)) << "under talk " << talks;
    } else {
      OnScreenTextsAfter(4);
    }
    machine.input().PostKey(platform::KeyCode::Return, true);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    machine.input().PostKey(platform::KeyCode::Return, false);
  }
  EXPECT_GE(talks, 3);
}

// The training plans list every wrestler's name, and each one's plan in a box beside it.
TEST_P(LabelSizesTest, TheTrainingPlansNamesAndPlansShareOneSizeEach) {
  StartInTallWindow();
  CharacterData::Employ(1);
  const auto& members = UserData::GetInstance()->memberPlayerDataList_;
  ASSERT_GE(members.Size(), 2);
  members[0]->Set_name(LONG_NAME);
  members[1]->paramI_[CharacterData::PARAMI_PRACTICE_POLICY] = 1;
  hub->Push(CharaList::Open(CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY));
  const Areas areas = OnScreenTextsAfter(5);
  ExpectOneHeight(areas, {LONG_NAME, members[1]->Get_name(0).Utf8()});
  ExpectOneHeight(areas, {SubForm::LT(CharacterData::PRACTICEPOLICY_NAME[0]).Utf8(),
                          SubForm::LT(CharacterData::PRACTICEPOLICY_NAME[1]).Utf8()});
}

// The new game's row labels; then, for the own wrestler, the labels of the four rows beside the
// ring and the names of the parameters below.
TEST_P(LabelSizesTest, TheNewGamesLabelsShareOneSizeInEachColumn) {
  StartInTallWindow();
  const auto labels = [](std::initializer_list<const char*> texts) {
    std::vector<std::string> translated;
    for (const char* text : texts) translated.push_back(SubForm::LT(text).Utf8());
    return translated;
  };
  const auto game = MakeRef<SubForm>(SubForm::TYPE_NEWGAME);
  hub->Push(game);
  ExpectOneHeight(OnScreenTextsAfter(10),
                  labels({"団体名", "ｵｰﾅｰ", "団体ｶﾗｰ", "団体ﾛｺﾞ", "ｵﾘｼﾞﾅﾙ選手"}));
  const auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  const Areas areas = OnScreenTextsAfter(10);
  ExpectOneHeight(areas, labels({"顔", "名前", "短縮名", "ﾀｲﾌﾟ"}));
  ExpectOneHeight(areas, ParamNames({1, 3, 4, 5, 6}));
}

// Stepping through the own wrestler's types, the row keeps one size for every name, and each
// name stands between its icon and the right arrow, clear of both, in the tall window; the icon
// keeps clear of the left arrow.
TEST_P(LabelSizesTest, TheOwnWrestlersTypeNamesShareOneSizeBetweenIconAndArrow) {
  StartInTallWindow();
  const auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  for (int frame = 0; frame < 5; frame++) host.Step();
  create->select_ = 3;  // the type row
  const auto types = create->ary2_.As<Ptr<quilmar::data::TypeData>>();
  ASSERT_GE(types.Size(), 6);
  const auto record = hub->frmTitle_->newGameParamI_;
  constexpr int SCALE = 3;
  float height = -1;
  for (int k = 0; k < types.Size(); k++) {
    const auto& type = types.ElementAt(k);
    record[quilmar::form::TitleForm::NEWGAMEPARAMI_CHARA_TYPEDATAID] = type->id_;
    host.Step();
    test::DrawnTexts drawn;
    host.Step();
    const std::string name = type->Get_name(false).Utf8();
    ASSERT_TRUE(drawn.areas.contains(name)) << name << " is not drawn";
    const auto& text = drawn.areas.at(name);
    const auto& arrows = drawn.pictures["arrow02.png"];
    ASSERT_EQ(arrows.size(), 2u) << name;
    const auto& right = arrows[0].left > arrows[1].left ? arrows[0] : arrows[1];
    const auto& left = arrows[0].left > arrows[1].left ? arrows[1] : arrows[0];
    const auto& icons = drawn.pictures["type_plate_small.png"];
    ASSERT_FALSE(icons.empty()) << name;
    const auto& icon = icons.back();
    // The icon keeps two pixels from the left arrow: a pixel from it, the arrow's dark rim read
    // as the icon's outline.
    EXPECT_GE(icon.left - left.right, 2 * SCALE) << name;
    if (height < 0) height = text.bottom - text.top;
    EXPECT_EQ(text.bottom - text.top, height) << name;
    EXPECT_GE(text.left, icon.right + SCALE) << name;
    EXPECT_LE(text.right, right.left - SCALE) << name;
  }
  TakeLoggedErrors();
}

// The own wrestler's name and short name stand whole beside the hand that points at their row, at
// the longest the name window takes, in a tall and in a wide window. The hand stands inside the
// window's frame, over the end of the row's box, and a long name centred in the box ran under it.
TEST_P(LabelSizesTest, TheOwnWrestlersLongestNamesStandWholeBesideTheHand) {
  StartGame();
  const auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  // The longest of a kind of letter that the window takes for the name (14 half-width units) and
  // the short name (8): in English a width, in Japanese a count, a full-width letter counting two.
  const auto longest = [&](char16_t letter, int units) -> String {
    if (!English()) return String(letter, letter < 0x80 ? units : units / 2);
    return jvq::panel::MainPanel("", String(letter, 2 * units), units).defaultText_;
  };
  const std::vector<std::pair<int, String>> names{
      {1, longest(u'W', 14)},
      {1, longest(u'w', 14)},
      {1, longest(English() ? u'm' : u'鷹', 14)},
      {1, "Dario Okonkwo"},
      {2, longest(u'W', 8)},
      {2, longest(English() ? u'm' : u'鷹', 8)},
      // The female faces' own name, which is longer than the window takes in Japanese.
      {1, SubForm::LT("ミナミ・カザハヤ")}};
  const auto record = hub->frmTitle_->newGameParamS_;
  for (const auto& [width, height] : {std::pair{720, 900}, std::pair{1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    for (const auto& [row, name] : names) {
      const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " +
                                name.Utf8() + " (" + std::to_string(name.Length()) + ")";
      record[row == 1 ? quilmar::form::TitleForm::NEWGAMEPARAMS_CHARA_NAME1
                      : quilmar::form::TitleForm::NEWGAMEPARAMS_CHARA_NAME2] = name;
      create->select_ = row;
      host.Step();
      test::DrawnTexts drawn;
      host.Step();
      const auto& hands = drawn.pictures["finger_l.png"];
      ASSERT_EQ(hands.size(), 1u) << where;
      const auto& hand = hands[0];
      // The hand is 16 of the game's pixels wide.
      const float scale = (hand.right - hand.left) / 16;
      ASSERT_TRUE(drawn.areas.contains(name.Utf8())) << where << " is not drawn whole";
      const auto& text = drawn.areas.at(name.Utf8());
      EXPECT_LE(text.right, hand.left - scale) << where;
      // Inside the row's box, which starts 140 pixels into the window and has its outline there.
      const auto* window = quilmar::main::WindowFrame::Last();
      ASSERT_TRUE(window) << where;
      EXPECT_GE(text.left, static_cast<float>(window->left + 142) * scale) << where;
    }
  }
  TakeLoggedErrors();
}

// The type change page's grid of learned types, a name under each icon.
TEST_P(LabelSizesTest, TheTypeGridsNamesShareOneSize) {
  StartInTallWindow();
  const auto wrestler = hub->characterData_[0];
  wrestler->Find_typeDataAll();
  const auto grid = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELIST);
  grid->charaData_ = wrestler;
  hub->Push(grid);
  const Areas areas = OnScreenTextsAfter(5);
  // The first nine types not in a slot fill the grid's three rows.
  std::vector<std::string> names;
  for (int id = 0; id < hub->typeData_.Length() && names.size() < 9; id++) {
    const auto& type = hub->typeData_[id];
    bool slotted = false;
    for (int k = 0; k < CharacterData::EQUIP_TYPENUM; k++) {
      slotted = slotted || wrestler->Get_equipTypeDataId(k) == type->id_;
    }
    if (!slotted && wrestler->Is_learnTypeData(type)) names.push_back(type->Get_name().Utf8());
  }
  ASSERT_GE(names.size(), 6u);
  ExpectOneHeight(areas, names);
}

// A wrestler's instruction buttons stand in two columns of one width and share one size: fitted
// one by one, the longest of them stood a size smaller than the six beside it.
TEST_P(LabelSizesTest, TheInstructionButtonsShareOneSize) {
  StartInTallWindow();
  const auto instruct = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_DIRECT);
  instruct->charaData_ = hub->characterData_[0];
  hub->Push(instruct);
  std::vector<std::string> labels;
  for (const auto& name : quilmar::form::CharaDirect::CHARADIRECT_NAME) {
    labels.push_back(SubForm::LT(name).Utf8());
  }
  ExpectOneHeight(OnScreenTextsAfter(5), labels);
}

// The opponents' three format tabs name their formats in one size.
TEST_P(LabelSizesTest, TheOpponentsFormatTabsShareOneSize) {
  StartInTallWindow();
  hub->Push(quilmar::form::booking::OpenOpponents(hub->organizationData_[RIVERSIDE]));
  std::vector<std::string> formats;
  for (const int format : {1, 2, 3}) {
    formats.push_back(
        SubForm::LT(quilmar::data::OrganizationData::MATCHFORMAT_NAME[format]).Utf8());
  }
  ExpectOneHeight(OnScreenTextsAfter(5), formats);
}

// The opponents of a format's page share one size in their column: a long name beside the first
// rival's first opponent, fitted one by one, stood a size smaller than his.
TEST_P(LabelSizesTest, TheOpponentsNamesShareOneSize) {
  using quilmar::data::OrganizationData;
  StartInTallWindow();
  const auto& rival = hub->organizationData_[RIVERSIDE];
  std::vector<int> found;
  for (const Array<int> entry : rival->belongCharaInfoList_) {
    if (entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] != 1 || found.size() == 2) {
      continue;
    }
    entry[OrganizationData::BELONGCHARAINFO_IDX_FIND_STATE] = 1;
    found.push_back(entry[OrganizationData::BELONGCHARAINFO_IDX_DATAID]);
  }
  ASSERT_EQ(found.size(), 2u) << "the first rival has fewer than two singles opponents";
  std::vector<std::string> names;
  for (const int id : found) {
    const auto& wrestler = hub->characterData_[id];
    if (names.size() == 1) wrestler->Set_name(LONG_NAME);
    names.push_back(wrestler->Get_name(wrestler->Get_maskTeamId(1)).Utf8());
  }
  hub->Push(quilmar::form::booking::OpenOpponents(rival));
  ExpectOneHeight(OnScreenTextsAfter(5), names);
}

// The wrestler's page names his favourite beside its icon, the longest name of the catalogue as
// the shortest: at the size of the row labels, in two lines where one cannot hold it, and short
// of the parameters' panel; the labels of its rows in one size.
TEST_P(LabelSizesTest, AFavouritesNameKeepsTheRowsSizeShortOfThePanel) {
  StartInTallWindow();
  Ptr<ItemData> longest, shortest;
  for (const auto& item : hub->itemData_) {
    if (!item) continue;
    const int length = item->Get_name().Length();
    if (!longest || length > longest->Get_name().Length()) longest = item;
    if (!shortest || length < shortest->Get_name().Length()) shortest = item;
  }
  ASSERT_TRUE(longest && shortest);
  const auto wrestler = hub->characterData_[0];
  const std::string weight = SubForm::LT("体重").Utf8(), likes = SubForm::LT("好物").Utf8(),
                    salary = SubForm::LT("給料/月").Utf8();
  constexpr float SCALE = 3;
  for (const auto& item : {longest, shortest}) {
    SCOPED_TRACE(item->Get_name().Utf8());
    wrestler->favorItemDataId_ = item->id_;
    const auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_NORMAL);
    hub->Push(info);
    const Areas areas = OnScreenTextsAfter(5);
    ASSERT_TRUE(areas.contains(weight));
    // The page's places, from the weight's label at (12, 98).
    const auto& mark = areas.at(weight);
    const float left = mark.left - SCALE * 12, top = mark.top - SCALE * 98;
    std::vector<std::string> row{weight, likes, salary};
    std::string name;
    for (const auto& [text, area] : areas) {
      if (std::abs(area.left - (left + SCALE * 62)) > SCALE || area.top < top + SCALE * 108 ||
          area.bottom > top + SCALE * 138)
        continue;
      row.push_back(text);
      name += text;
      EXPECT_LE(area.right, left + SCALE * 109) << text << " runs into the panel";
    }
    EXPECT_GE(row.size(), 4u) << "the name is not drawn beside its icon";
    ExpectOneHeight(areas, row);
    info->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// The item list and the shop's list name each item in its row beside the icon: the longest name
// among the wrestler's items and the shortest share one size, as in the goods on sale.
TEST_P(LabelSizesTest, TheItemAndShopListsNamesShareOneSize) {
  StartInTallWindow();
  for (const auto& item : hub->itemData_) {
    if (item) item->Set_haveNum(1);
  }
  Vector<Ptr<ItemData>> usable;
  ItemList::Create_itemList(usable, ItemList::ITEMLIST_PROCTYPE_USEITEM);
  ASSERT_GE(usable.Size(), 2);
  Ptr<ItemData> longest = usable[0], shortest = usable[0];
  for (int i = 0; i < usable.Size(); i++) {
    const int length = usable[i]->Get_name().Length();
    if (length > longest->Get_name().Length()) longest = usable[i];
    if (length < shortest->Get_name().Length()) shortest = usable[i];
  }
  for (const auto& item : hub->itemData_) {
    if (item) item->Set_haveNum(item == longest || item == shortest ? 1 : 0);
  }
  const std::vector<std::string> names = {longest->Get_name().Utf8(), shortest->Get_name().Utf8()};
  const auto list = ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, hub->characterData_[0]);
  hub->Push(list);
  ExpectOneHeight(OnScreenTextsAfter(5), names);
  list->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  // The shop's sell list holds what the promotion has: the same two.
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, Shop::SHOPPINGTYPE_SELL));
  ExpectOneHeight(OnScreenTextsAfter(5), names);
}

// The shop's two buying lists name their items at one size, the one that the longest of either
// needs: the goods' longer names stood a size smaller than the food's.
TEST_P(LabelSizesTest, TheShopsFoodAndGoodsShareOneSize) {
  StartInTallWindow();
  Areas shown;
  std::vector<std::string> names;
  for (const int type : {Shop::SHOPPINGTYPE_BUY_COOK, Shop::SHOPPINGTYPE_BUY_GOODS}) {
    Vector<Ptr<ItemData>> items;
    quilmar::game::Offers::Create_shopItemList(items, type);
    ASSERT_GE(items.Size(), 2) << type;
    const auto list = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, type);
    hub->Push(list);
    const Areas areas = OnScreenTextsAfter(5);
    // The rows in view, but for the chosen first one, whose name the line below also tells.
    for (int i = 1; i < items.Size() && i < 6; i++) {
      const std::string name = items[i]->Get_name().Utf8();
      names.push_back(name);
      if (areas.contains(name)) shown[name] = areas.at(name);
    }
    list->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
  ExpectOneHeight(shown, names);
}

// The sell list names what is held at the buying lists' size: with only short names held, its
// names stood a size larger than the same names in Buy food.
TEST_P(LabelSizesTest, TheShopsSellListSharesTheBuyingListsSize) {
  StartInTallWindow();
  Vector<Ptr<ItemData>> food;
  quilmar::game::Offers::Create_shopItemList(food, Shop::SHOPPINGTYPE_BUY_COOK);
  ASSERT_GE(food.Size(), 3);
  for (const auto& item : hub->itemData_) {
    if (item) item->Set_haveNum(0);
  }
  food[0]->Set_haveNum(1);
  food[1]->Set_haveNum(1);
  const std::string name = food[1]->Get_name().Utf8();
  const std::string bought = food[2]->Get_name().Utf8();
  const auto buying =
      MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, Shop::SHOPPINGTYPE_BUY_COOK);
  hub->Push(buying);
  Areas shown = OnScreenTextsAfter(5);
  KeepShot(std::string("buy-food-") + GetParam());
  ASSERT_TRUE(shown.contains(bought)) << bought;
  Areas both = {{"bought " + bought, shown.at(bought)}};
  buying->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, Shop::SHOPPINGTYPE_SELL));
  shown = OnScreenTextsAfter(5);
  KeepShot(std::string("sell-list-") + GetParam());
  ASSERT_TRUE(shown.contains(name)) << name;
  both["sold " + name] = shown.at(name);
  ExpectOneHeight(both, {"bought " + bought, "sold " + name});
}

// Each food's name stands clear of its stock's plate beside it, by a gap the eye takes as one
// between columns: the longest, ending 2 pixels before the plate, read as run into its figures,
// and 5 before it, still as standing against it.
TEST_P(LabelSizesTest, TheFoodsNamesStandClearOfTheirStock) {
  StartInTallWindow();
  Vector<Ptr<ItemData>> items;
  quilmar::game::Offers::Create_shopItemList(items, Shop::SHOPPINGTYPE_BUY_COOK);
  ASSERT_GE(items.Size(), 2);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, Shop::SHOPPINGTYPE_BUY_COOK));
  const Areas areas = OnScreenTextsAfter(5);
  const platform::Bitmap screen = Screen();
  KeepShot(std::string("food-stock-") + GetParam());
  const int scale = screen.width / 240;
  int measured = 0;
  for (int i = 0; i < items.Size() && i < 6; i++) {
    const std::string name = items[i]->Get_name().Utf8();
    if (!areas.contains(name)) continue;
    const auto& area = areas.at(name);
    const int y = static_cast<int>((area.top + area.bottom) / 2);
    int x = static_cast<int>(area.right);
    const auto plate = [&](int at) {
      const platform::Rgba c = screen.At(at, y);
      return c.r == 27 && c.g == 21 && c.b == 38;
    };
    while (x < screen.width && !plate(x)) x++;
    ASSERT_LT(x, screen.width) << name << ": no stock beside it";
    measured++;
    EXPECT_GE(x - area.right, 8.0f * scale)
        << name << " ends " << x - area.right << " screen pixels before its stock";
  }
  EXPECT_GE(measured, 2);
}

// The goods on sale, among them the longest and the shortest goods' names, in one size.
TEST_P(LabelSizesTest, TheGoodsOnSaleShareOneSize) {
  StartInTallWindow();
  Ptr<ItemData> longest, shortest;
  for (const auto& item : hub->itemData_) {
    if (!item || !item->Is_goodsData()) continue;
    item->Off_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
    const int length = item->Get_name().Length();
    if (!longest || length > longest->Get_name().Length()) longest = item;
    if (!shortest || length < shortest->Get_name().Length()) shortest = item;
  }
  ASSERT_TRUE(longest && shortest && longest != shortest);
  longest->On_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
  shortest->On_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_DEVELGOODS_LIST));
  ExpectOneHeight(OnScreenTextsAfter(5), {longest->Get_name().Utf8(), shortest->Get_name().Utf8()});
}

// The message of a type learned is one sentence in three lines, on each of its two pages; the
// line that names the type, the longest of them, keeps the size of the lines around it. The type
// is the longest named of those whose bonus names its parameter: HP's name is left empty.
TEST_P(LabelSizesTest, TheTypeLearnedMessagesLinesShareOneSize) {
  StartInTallWindow();
  const auto wrestler = hub->characterData_[0];
  wrestler->Set_name(LONG_NAME);
  Ptr<quilmar::data::TypeData> longest;
  for (const auto& type : hub->typeData_) {
    if (!type || type->learnBonus_.Length() < 2 || type->learnBonus_[0] == 0) continue;
    if (!longest || type->Get_name().Length() > longest->Get_name().Length()) longest = type;
  }
  ASSERT_TRUE(longest);
  const auto message = MakeRef<SubForm>(SubForm::TYPE_CHARA_TYPELEARN_BONUS);
  message->charaData_ = wrestler;
  message->typeData_ = longest;
  hub->Push(message);
  for (const int page : {0, 1}) {
    message->page_ = page;
    const Areas areas = OnScreenTextsAfter(60);
    // The texts of the box below the picture: the three lines, a name in colour drawn apart.
    std::vector<std::string> parts;
    for (const auto& [text, area] : areas) {
      if (area.top >= 3 * 139 && area.bottom <= 3 * 206) parts.push_back(text);
    }
    EXPECT_GE(parts.size(), 3u) << "page " << page;
    ExpectOneHeight(areas, parts);
  }
  TakeLoggedErrors();
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelSizesTest, ::testing::Values("en", "ja"));

}  // namespace
