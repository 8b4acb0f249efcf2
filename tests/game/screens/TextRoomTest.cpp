// Texts keep to their room: a long name stops short of the figure at its row's end, and a plate's
// label starts inside the plate's frame. In both languages, with the real content drawn, in the
// tall window at three times the game's size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/EventData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::OrganizationData;
using quilmar::data::TradeData;
using quilmar::form::SubForm;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;

class TextRoomTest : public test::LanguageTownPlayTest {
 protected:
  void StartInTallWindow() {
    StartGame();
    machine.headlessWindow().Resize(720, 900);
    Settle();
  }

  // A picture of the frame, for a person to look at, when QUILMAR_SHOTS names a folder.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("QUILMAR_SHOTS")) {
      machine.files().Write(folder + ("/" + name + "-" + std::string(GetParam()) + ".png"),
                            platform::EncodePng(Screen()));
    }
  }

  // Where the game's x lies in the window, from two texts whose game x is known.
  struct Scale {
    float origin, factor;
    float At(float x) const { return origin + x * factor; }
  };
  static Scale Between(float windowA, float gameA, float windowB, float gameB) {
    const float factor = (windowB - windowA) / (gameB - gameA);
    return {windowA - gameA * factor, factor};
  }
};

// The candidates' list: the name's room ends before the cost at the row's end, whose width grows
// with its figures. The longest names of the cast ran into a four-figure cost.
TEST_P(TextRoomTest, ACandidatesLongNameStopsBeforeItsCost) {
  StartInTallWindow();
  // The longest name of the cast, and one that is too long even at the smallest size.
  const std::vector<std::string> names =
      English()
          ? std::vector<std::string>{"Nana the Gym Coach Ai",
                                     "Nana the Gym Coach Ai of the Harbour Dojo"}
          : std::vector<std::string>{"ジムのコーチ・ナナ子", "港道場のジムのコーチ・ナナ子さん"};
  const Ptr<UserData> state = UserData::GetInstance();
  Ptr<TradeData> offered;
  for (int i = 0; i < hub->tradeData_.Length(); i++) {
    const Ptr<TradeData> t = hub->tradeData_[i];
    t->state_ = TradeData::STATE_UNFINDED;
    const auto c = t->Get_playerData();
    if (!offered && c && !state->memberPlayerDataList_.Contains(c) &&
        !(t->flag_ & TradeData::FLAG_FRIEND))
      offered = t;
  }
  ASSERT_TRUE(offered);
  offered->state_ = TradeData::STATE_FINDED;
  const std::string head = SubForm::LT("費用").Utf8();
  struct Case {
    int width, height;
    int64_t cost;
  };
  for (const auto& [name, c] :
       std::vector<std::pair<std::string, Case>>{{names[0], {720, 900, 2200}},
                                                 {names[0], {720, 900, 12000}},
                                                 {names[0], {1280, 720, 2200}},
                                                 {names[0], {1100, 620, 12000}},
                                                 {names[1], {720, 900, 12000}},
                                                 {names[1], {1100, 620, 2200}}}) {
    const int64_t cost = c.cost;
    SCOPED_TRACE(name + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " " +
                 std::to_string(cost));
    offered->Get_playerData()->Set_name(name.c_str());
    machine.headlessWindow().Resize(c.width, c.height);
    offered->init_cost_ = cost;
    const auto list = MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP);
    hub->Push(list);
    const Areas areas = OnScreenTextsAfter(5);
    Shot("candidates-" + std::to_string(c.width) + "-" + std::to_string(cost));
    std::string shown;
    for (const auto& [text, area] : areas) {
      if (text.rfind(name.substr(0, English() ? 8 : 6), 0) == 0) shown = text;
    }
    ASSERT_FALSE(shown.empty()) << "the name is not drawn";
    ASSERT_TRUE(areas.contains(head));
    const auto& drawn = areas.at(shown);
    const auto& column = areas.at(head);
    // The name starts at 76, the column's head is centred on 189.
    const Scale scale = Between(drawn.left, 76, (column.left + column.right) / 2, 189);
    // Eight pixels a figure and nine the currency mark.
    const int costLeft = 207 - (static_cast<int>(AppData::GetFig(cost)) * 8 + 9);
    EXPECT_LE(drawn.right, scale.At(static_cast<float>(costLeft - 2))) << shown;
    list->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// The notice of a new Ring News is one sentence of two pieces: two lines in English, and in
// Japanese one line that breaks nowhere before the particle which opens the second piece.
TEST_P(TextRoomTest, TheRingNewsNoticeReadsAsOneSentence) {
  StartInTallWindow();
  const auto news = hub->ExecuteScript(Array<int>{quilmar::data::EventData::SCR_NEWS, 0}, 1,
                                       String(), Array<int>(), AppData::Script());
  ASSERT_TRUE(news);
  // The notice stands under the paper, until the paper is read.
  news->Pop();
  const Areas areas = OnScreenTextsAfter(5);
  Shot("ring-news-notice");
  const std::string first = SubForm::LT("リング通信").Utf8(),
                    second = SubForm::LT("が発行されました").Utf8();
  if (English()) {
    EXPECT_TRUE(areas.contains(first) && areas.contains(second));
  } else {
    EXPECT_TRUE(areas.contains(first + second)) << "the sentence is not one line";
    for (const auto& [text, area] : areas) EXPECT_NE(text.rfind("が", 0), 0u) << text;
  }
}

// A press comment that tells on the opponent shows who said it over the comment's name: the two
// lines read as one phrase, so the speaker's line is no possessive before a capitalised name.
TEST_P(TextRoomTest, ThePressCommentsSpeakerAndNameReadAsOnePhrase) {
  StartInTallWindow();
  Ptr<quilmar::data::PressCommentData> comment;
  for (const auto& row : hub->pressCommentData_) {
    if (row->spEff_[quilmar::data::PressCommentData::SPEFFINDEX_POWERUP] != 0) comment = row;
    if (comment) break;
  }
  ASSERT_TRUE(comment);
  const auto wrestler = hub->characterData_[0];
  const std::string name = wrestler->Get_name(0).Utf8();
  const std::string said = SubForm::LT(comment->itemUse_name_).Utf8();
  comment->Proc_event(*wrestler, hub->characterData_[1], nullptr);
  std::string speaker;
  for (int round = 0; round < 400 && speaker.empty(); round++) {
    Play(2);
    const Areas areas = OnScreenTextsAfter(0);
    if (!areas.contains(said)) continue;
    for (const auto& [text, area] : areas) {
      if (text != name && text.find(name) != std::string::npos) speaker = text;
    }
  }
  Shot("press-comment-speaker");
  ASSERT_FALSE(speaker.empty()) << "no line named the speaker over " << said;
  if (English()) {
    EXPECT_NE(speaker.substr(speaker.size() - 2), "'s") << speaker << " / " << said;
  } else {
    EXPECT_EQ(speaker, name + "選手の");
  }
}

// The wrestlers' choice for a tag bout: the format's name on the header plate and the teamwork's
// label on the plate below stand inside the plates' frames, whose cream begins at 23.
TEST_P(TextRoomTest, TheTagLineUpsPlateLabelsStandInsideTheirFrames) {
  StartInTallWindow();
  const Ptr<UserData> state = UserData::GetInstance();
  const auto lineUp = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_MY_TOP);
  lineUp->value2_ = OrganizationData::MATCHFORMAT_TAG;
  hub->Push(lineUp);
  const Areas areas = OnScreenTextsAfter(5);
  Shot("tag-line-up");
  // The first slot: its wrestler, or dashes while it is empty.
  const auto first = state->Get_matchEntry_charaData(0);
  const std::string empty = first ? first->Get_name(0).Utf8() : "----------",
                    enter = SubForm::LT("エントリーする").Utf8();
  const std::string tag = SubForm::LT("ﾀｯｸﾞ").Utf8(), teamwork = SubForm::LT("ﾁｰﾑﾜｰｸ").Utf8();
  for (const std::string& text : {empty, enter, tag, teamwork})
    ASSERT_TRUE(areas.contains(text)) << text << " is not drawn";
  // A slot's name starts at 69; the entry button is centred on 120.
  const Scale scale =
      Between(areas.at(empty).left, 69, (areas.at(enter).left + areas.at(enter).right) / 2, 120);
  for (const std::string& label : {tag, teamwork})
    EXPECT_GE(areas.at(label).left, scale.At(25)) << label;
  // The wide window's picture, for a person to look at the soft keys' labels in their boxes.
  machine.headlessWindow().Resize(1280, 720);
  OnScreenTextsAfter(5);
  Shot("tag-line-up-wide");
  lineUp->Pop();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextRoomTest, ::testing::Values("en", "ja"));

}  // namespace
