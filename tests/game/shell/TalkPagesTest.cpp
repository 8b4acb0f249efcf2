// Every page of the shipped talks fits the talk window above its speaker: the figure stands over
// the lower left of the text box, so a page may run to three lines and no further.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Enums.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/story/ManualData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/services/friend/FriendForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/system/Manual.h"
#include "game/subscreens/talk/Talk.h"
#include "tests/game/shell/TownPlay.h"

namespace test {
namespace {

using quilmar::form::News;
using quilmar::form::SubForm;
using quilmar::form::Talk;

constexpr int MOST_LINES = 3;

// A name of a usual length in the places of the pages, in the language's own letters.
const char* Argument(const std::string& language) {
  return language == "ja" ? "青山リュウ" : "Ryu Aoyama";
}

// The rows a talk page takes in its window, `name` in its places.
int RowsOf(const String& text, const String& name) {
  const auto talk = Talk::MakeTalkForm2(text, name, 0, -1, 0);
  const auto& layout = *talk->textLay_;
  return (layout.GetHeight() + layout.GetLineSpace()) / layout.GetLineStep();
}

using pivra::morla::ui::TextLayout;

// Calls `each` with the id, the text and the laid-out page of every shipped news article, `names`
// in its places.
template <class Each>
void ForEachArticle(const String& names, const Each& each) {
  const auto& articles = quilmar::main::AppData::GetInstance()->newsTexts_;
  ASSERT_GT(articles.Length(), 10);
  for (int id = 0; id < articles.Length(); id++) {
    if (articles[id].Trim().IsEmpty()) continue;
    const auto news = News::MakeNews(id, names);
    each(id, articles[id], *news->textLay_);
  }
}

// Calls `each` with a talk's id and each written line of every page of the shipped talks, trimmed.
template <class Each>
void ForEachTalkLine(const Each& each) {
  const auto& talks = quilmar::main::AppData::talks_;
  for (int id = 0; id < talks.Length(); id++) {
    const auto fields = talks[id].Split(u'\t');
    // A first record has its pages from field 5, a continuation from field 2.
    const int first = fields.Length() > 1 && fields[0] == "x" ? 2 : 5;
    for (int page = first; page < fields.Length(); page++) {
      for (const String& line : fields[page].Replace("<br>", "\n").Split(u'\n')) {
        each(id, line.Trim());
      }
    }
  }
}

class TalkPagesTest : public TownPlayTest, public ::testing::WithParamInterface<const char*> {
 protected:
  TalkPagesTest() : TownPlayTest(Drawing::Counted, GetParam()) {}
};

TEST_P(TalkPagesTest, EveryPageOfEveryTalkFitsAboveItsSpeaker) {
  std::vector<std::string> over;
  const auto& talks = AppData::talks_;
  ASSERT_GT(talks.Length(), 100);
  for (int id = 0; id < talks.Length(); id++) {
    const auto fields = talks[id].Split(u'\t');
    // A first record has its pages from field 5, a continuation from field 2.
    const int first = fields.Length() > 1 && fields[0] == "x" ? 2 : 5;
    for (int page = first; page < fields.Length(); page++) {
      if (fields[page].Trim().IsEmpty()) continue;
      const auto talk = Talk::MakeTalkForm2(fields[page], Argument(GetParam()), 0, -1, 0);
      const auto& layout = *talk->textLay_;
      const int lines = (layout.GetHeight() + layout.GetLineSpace()) / layout.GetLineStep();
      if (lines > MOST_LINES ||
          layout.GetRenderingFontSize() < layout.GetRenderingRequestFontSize())
        over.push_back(std::to_string(id) + ": " + layout.GetText().Utf8());
    }
  }
  for (const auto& page : over) ADD_FAILURE() << page;
}

// A Japanese line that wraps leaves more on its last row than a character and its closing mark:
// "なりまし" on one row and "た！" alone on the next reads as a broken word. Nor does a closing
// mark hang past the box, where it stands on the frame.
TEST_P(TalkPagesTest, NoJapaneseTalkLineLeavesItsLastCharacterAloneOrPastTheBox) {
  if (std::string(GetParam()) != "ja") GTEST_SKIP() << "words wrap whole in English";
  // Names from two characters to five, as the wrestlers' are, and a promotion's name as the game
  // writes it, after its emblem.
  const std::vector<String> names{"青山", "青山リ", "青山リュ", "青山リュウ",
                                  "<pic=tl00_00>KUMO PRO"};
  std::vector<std::string> broken;
  ForEachTalkLine([&](int id, const String& text) {
    if (text.Length() < 3 || text.EndsWith(">")) return;
    for (const String& name : names) {
      if (RowsOf(text.Substring(0, text.Length() - 2), name) < RowsOf(text, name)) {
        broken.push_back(std::to_string(id) + ": " + text.Utf8() + " with " + name.Utf8());
        break;
      }
    }
    // A closing mark that would not fit hangs past the box, over its frame: a line of the talk's
    // own words ends inside the box.
    const String stem = text.Substring(0, text.Length() - 1);
    if (text.IndexOf(u'<') >= 0 || String("、。！？").IndexOf(text.Substring(stem.Length())) < 0)
      return;
    if (RowsOf(stem + "あ", names[0]) > RowsOf(text, names[0]))
      broken.push_back(std::to_string(id) + ": " + text.Utf8());
  });
  for (const auto& line : broken) ADD_FAILURE() << line;
}

// An English line that wraps carries more than its last word onto the next row: "Watch" ending
// one row and "me!" alone on the next reads as a page cut short.
TEST_P(TalkPagesTest, NoEnglishTalkLineLeavesItsLastWordAlone) {
  if (std::string(GetParam()) != "en") GTEST_SKIP() << "Japanese lines are checked by character";
  ForEachTalkLine([&](int id, const String& text) {
    const int space = text.LastIndexOf(u' ');
    if (space <= 0 || text.IndexOf(u'<') >= 0) return;
    EXPECT_FALSE(RowsOf(text.Substring(0, space), Argument("en")) < RowsOf(text, Argument("en")))
        << id << ": " << text.Utf8();
  });
}

// Japanese lines break at any character, a Latin name too ("K" and "UMO PRO"): a news article
// starts the promotion's name on a line, where a name of eight characters fits whole.
TEST_P(TalkPagesTest, ANewsArticleStartsThePromotionsNameOnALine) {
  if (std::string(GetParam()) != "ja") GTEST_SKIP() << "words wrap whole in English";
  const auto& articles = AppData::GetInstance()->newsTexts_;
  ASSERT_GT(articles.Length(), 10);
  for (const String& article : articles) {
    for (int at = article.IndexOf("<0>"); at >= 0; at = article.IndexOf("<0>", at + 1)) {
      EXPECT_TRUE(at == 0 || article.Substring(0, at).EndsWith("<br>")) << article.Utf8();
    }
  }
}

// A particle goes with the word before it: a written break between 「試合」 and から leaves the
// next line opening on a particle, which reads as a broken sentence.
TEST_P(TalkPagesTest, NoJapaneseTalkLineOpensOnTheParticleOfAQuotedName) {
  if (std::string(GetParam()) != "ja") GTEST_SKIP() << "English breaks where the text runs out";
  const std::vector<String> particles{"から", "を", "に", "で", "が", "は", "と", "の", "へ", "も"};
  const auto& talks = AppData::talks_;
  for (int id = 0; id < talks.Length(); id++) {
    const String& talk = talks[id];
    for (int at = talk.IndexOf("」<br>"); at >= 0; at = talk.IndexOf("」<br>", at + 1)) {
      const String next = talk.Substring(at + 5);
      for (const String& particle : particles) {
        EXPECT_FALSE(next.StartsWith(particle)) << id << ": " << talk.Utf8();
      }
    }
  }
}

// A rival's wrestler steps forward after bouts against his promotion whatever their result, a
// loss or a draw as well as a win: his first words take no beaten team-mate for granted.
TEST_P(TalkPagesTest, ARivalWrestlersFirstWordsTakeNoWinOverHisPromotionForGranted) {
  const std::vector<String> words{"仇",       "倒したなら", "avenge", "settle the score",
                                  "You beat", "roughing up"};
  int spoken = 0;
  for (const auto& person : AppData::GetInstance()->characterData_) {
    if (!person || !person->execsScript_appear_) continue;
    for (const auto& row : person->execsScript_appear_) {
      if (row.Length() < 2 || row[0] != quilmar::data::EventData::SCR_TALK_CHARA) continue;
      const String& talk = AppData::talks_[row[1]];
      spoken++;
      for (const String& word : words) EXPECT_LT(talk.IndexOf(word), 0) << talk.Utf8();
    }
  }
  EXPECT_GT(spoken, 40);
}

// A page that names both sides of a bout keeps each name whole on its row with two names of a
// usual length: left to wrap, it broke the second name over two rows ("Hayato / Ogawa").
TEST_P(TalkPagesTest, APageNamingBothSidesOfABoutKeepsEachNameWhole) {
  const bool ja = std::string(GetParam()) == "ja";
  const String names = ja ? "岩崎タケシ\t小川ハヤト" : "Takeshi Iwasaki\tHayato Ogawa";
  const String against = ja ? "対" : "against";
  int checked = 0;
  const auto& talks = AppData::talks_;
  for (int id = 0; id < talks.Length(); id++) {
    const auto fields = talks[id].Split(u'\t');
    const int first = fields.Length() > 1 && fields[0] == "x" ? 2 : 5;
    for (int page = first; page < fields.Length(); page++) {
      const String& text = fields[page];
      if (text.IndexOf(against) < 0 || text.IndexOf("<0>") < 0 || text.IndexOf("<1>") < 0) continue;
      checked++;
      const int written = text.Replace("<br>", "\n").Split(u'\n').Length();
      EXPECT_EQ(RowsOf(text, names), written) << id << ": " << text.Utf8();
    }
  }
  EXPECT_GE(checked, 2);
}

// At the press conference the opponent himself speaks after his owner's introduction: every
// rival's wrestlers each say their own words in their own person, so that a second conference
// against the same promotion is not the owner's same line again.
TEST_P(TalkPagesTest, EveryRivalsWrestlersSpeakTheirOwnWordsAtThePressConference) {
  std::vector<int> talks;
  std::set<int> promotions;
  for (const auto& person : AppData::GetInstance()->characterData_) {
    // A rival's wrestlers are those whose first words offer a bout against his promotion.
    if (!person || !person->execsScript_appear_) continue;
    int promotion = -1;
    for (const auto& row : person->execsScript_appear_) {
      if (row.Length() >= 2 && row[0] == quilmar::data::EventData::SCR_FIND_ENEMY) {
        promotion = row[1];
      }
    }
    if (promotion < 0) continue;
    promotions.insert(promotion);
    SCOPED_TRACE(person->Get_name(0).Utf8());
    ASSERT_TRUE(person->execsScript_press_);
    bool own = false;
    for (const auto& row : person->execsScript_press_) {
      if (row.Length() < 4 || row[0] != quilmar::data::EventData::SCR_TALK_CHARA) continue;
      own = row[2] == quilmar::enums::speaker::WRESTLER && row[3] == person->id_;
      talks.push_back(row[1]);
    }
    EXPECT_TRUE(own);
  }
  EXPECT_EQ(promotions.size(), 8u);
  EXPECT_GE(talks.size(), 8u * 7u);
  std::sort(talks.begin(), talks.end());
  EXPECT_EQ(std::adjacent_find(talks.begin(), talks.end()), talks.end());
}

// The talks that the code writes itself, and not the talk table: the secretary's on a new friend.
TEST_P(TalkPagesTest, EveryPageOfTheNewFriendTalksFitsAboveItsSpeaker) {
  const auto talks = quilmar::system::form::FriendForm::NewFriendTalks();
  ASSERT_EQ(talks.Length(), 3);
  for (const auto& text : talks) {
    const auto talk = Talk::MakeTalkForm2(text, "", 0, -1, 0);
    for (int page = 0; page < talk->textAry_.Length(); page++) {
      auto& layout = *talk->textLay_;
      layout.SetText(talk->textAry_[page]);
      const int lines = (layout.GetHeight() + layout.GetLineSpace()) / layout.GetLineStep();
      EXPECT_LE(lines, MOST_LINES) << layout.GetText().Utf8();
      EXPECT_EQ(layout.GetRenderingFontSize(), layout.GetRenderingRequestFontSize())
          << layout.GetText().Utf8();
      // Every page is in the language of the game.
      if (std::string(GetParam()) == "en") {
        const auto& units = talk->textAry_[page];
        EXPECT_TRUE(std::all_of(units.begin(), units.end(), [](char16_t c) { return c < 0x3000; }))
            << layout.GetText().Utf8();
      }
    }
  }
}

// A Japanese line of a news article breaks where its text says, between phrases: left to the
// layout, which breaks at any character, a verb's stem stood on one line and its ending on the
// next. Every written line fits the article's width whole, with the longest names of their kind:
// the promotion's after its emblem, a tournament's and a rival promotion's.
TEST_P(TalkPagesTest, EveryLineOfANewsArticleFitsItsWidthWhole) {
  if (std::string(GetParam()) != "ja") GTEST_SKIP() << "words wrap whole in English";
  const String names = String("<pic=tl00_00>ひだまりﾌｧｲﾀｰｽﾞ") + "\t" + "溶鉱炉トーナメント" + "\t" +
                       "氷河学院レスリング部";
  ForEachArticle(names, [](int, const String& article, const TextLayout& layout) {
    const int lines = (layout.GetHeight() + layout.GetLineSpace()) / layout.GetLineStep();
    EXPECT_EQ(lines, article.Split("<br>").Length()) << article.Utf8();
  });
}

// Whether a line closes a sentence: its last mark, past closing quotes and brackets, ends one.
bool ClosesASentence(const String& line) {
  std::u16string text(line.Trim().Units());
  while (!text.empty() &&
         std::u16string(u"」』）)\"”’'").find(text.back()) != std::u16string::npos) {
    text.pop_back();
  }
  return !text.empty() && std::u16string(u"。！？!?.…").find(text.back()) != std::u16string::npos;
}

// A news article turns its pages six lines at a time: each page ends where a sentence ends, so
// that no page opens on the tail of the one before ("苦笑い。" alone on a second page), with long
// names of their kinds in the places: the promotion's after its emblem, a wrestler's (a
// tournament's in Japanese, longer still) and a rival promotion's.
TEST_P(TalkPagesTest, EveryPageOfANewsArticleEndsWithASentence) {
  const bool japanese = std::string(GetParam()) == "ja";
  const String names = japanese ? String("<pic=tl00_00>ひだまりﾌｧｲﾀｰｽﾞ") + "\t" +
                                      "溶鉱炉トーナメント" + "\t" + "氷河学院レスリング部"
                                : String("<pic=tl00_00>Sunspot Fighters") + "\t" +
                                      "Takeshi Iwasaki" + "\t" + "Thunderclap Heavyweights";
  ForEachArticle(names, [](int id, const String&, const TextLayout& layout) {
    // The text of each line, from the layout's blocks in their order.
    std::vector<String> lines;
    for (const auto& block : layout.textBlocks_) {
      const int line = static_cast<int>(block.y_ / layout.GetLineStep() + 0.5f);
      if (line >= static_cast<int>(lines.size())) lines.resize(line + 1, String(""));
      lines[line] = lines[line] + block.text_;
    }
    for (size_t end = News::NEWS_LINES; end < lines.size(); end += News::NEWS_LINES) {
      EXPECT_TRUE(ClosesASentence(lines[end - 1]))
          << id << ": page " << end / News::NEWS_LINES << " ends inside a sentence, "
          << lines[end - 1].Utf8() << " / " << lines[end].Utf8();
    }
  });
}

// The secretary says that selling can be chosen as a training plan only once the plan list offers
// it: cooking has been offered and the first visitor has come and gone, in either order.
TEST_P(TalkPagesTest, TheWordThatSellingCanBeChosenComesWithThePlan) {
  if (std::string(GetParam()) != "en") GTEST_SKIP() << "the same pages in both languages";
  using quilmar::data::EventData;
  using quilmar::form::CharaList;
  namespace rows = quilmar::rows;
  StartGame();
  const auto saysSelling = [&](const Ref<EventData>& event) {
    for (const auto& row : event->execsScript_) {
      if (row.Length() >= 2 && row[0] == EventData::SCR_TALK &&
          AppData::talks_[row[1]].IndexOf("Selling can now be chosen") >= 0)
        return true;
    }
    return false;
  };
  // Whether one of the talks has been said, or its event is due and the town's scan runs it now.
  const auto said = [&] {
    for (const auto& event : hub->eventData_) {
      if (!event || !saysSelling(event)) continue;
      if (hub->CheckAlreadyEvent(event->id_) || hub->CheckTermScript(event->termsScript_))
        return true;
    }
    return false;
  };
  const std::vector<int> cooking{rows::EVENT_WRESTLER_OFFERS_TO_COOK, rows::EVENT_COOKING_POLICY};
  const std::vector<int> visitor{rows::EVENT_FIRST_GUEST_IN, rows::EVENT_GUEST_RETURNS};
  for (const bool visitorFirst : {true, false}) {
    SCOPED_TRACE(visitorFirst ? "the visitor first" : "cooking first");
    for (auto& count : hub->eventNum_) count = 0;
    hub->eventNum_[rows::EVENT_OPENING] = 1;
    for (const auto& step :
         visitorFirst ? std::vector{visitor, cooking} : std::vector{cooking, visitor}) {
      for (const int id : step) hub->eventNum_[id] += 1;
      EXPECT_EQ(said(), CharaList::Get_practicePolicyNum() > 6);
    }
    EXPECT_TRUE(said());
  }
}

// The word on how to give an item is not said to a player who has given one already; what waits
// for that word in the run of the first months still comes.
TEST_P(TalkPagesTest, NoWordOnGivingItemsOnceAnItemWasGiven) {
  if (std::string(GetParam()) != "en") GTEST_SKIP() << "no words are read";
  namespace rows = quilmar::rows;
  StartGame();
  Settle();
  ASSERT_FALSE(hub->CheckAlreadyEvent(rows::EVENT_OPEN_ITEMS));
  Ptr<quilmar::data::ItemData> food;
  for (const auto& item : hub->itemData_) {
    if (item && item->itemType_ == quilmar::data::ItemData::ITEMTYPE_COOK && !food) food = item;
  }
  ASSERT_TRUE(food);
  food->AddItem(2);
  const auto held = food->Get_haveNum();
  const auto list = MakeRef<SubForm>(SubForm::TYPE_ITEM_LIST);
  list->Use_item(food, 1, hub->characterData_[0]);
  Settle();
  EXPECT_EQ(food->Get_haveNum(), held - 1);
  EXPECT_TRUE(hub->CheckAlreadyEvent(rows::EVENT_OPEN_ITEMS));
  EXPECT_EQ(hub->eventNum_[rows::EVENT_OPEN_ITEMS], 1) << "counted once, never run";
  // The next of the first months' words waits only for its own date.
  for (const auto& row : hub->eventData_[rows::EVENT_OPEN_TRAINING]->termsScript_) {
    if (row.Length() >= 3 && row[1] == quilmar::data::EventData::TERM_EVENT_EXECUTE) {
      EXPECT_TRUE(hub->CheckAlreadyEvent(row[2]));
    }
  }
}

// After a comment's talk at the press conference, the balloon over our wrestler on the stage says
// the line the player picked, not another one.
TEST_P(TalkPagesTest, ThePressBalloonSaysTheCommentThePlayerPicked) {
  const auto hub = AppData::GetInstance();
  const auto& balloons = hub->interviewFukidashiData_;
  ASSERT_GT(hub->pressCommentData_.Length(), 10);
  for (const auto& comment : hub->pressCommentData_) {
    if (!comment) continue;
    const auto& ids = comment->commentAfterFukidashi_dataId_;
    ASSERT_TRUE(ids && ids.Length() > 0) << comment->name_.Utf8();
    for (const int id : ids) {
      ASSERT_TRUE(id >= 0 && id < balloons.Length() && balloons[id]) << comment->name_.Utf8();
      EXPECT_EQ(balloons[id]->name_.Utf8(), comment->name_.Utf8());
    }
  }
}

// How to play shows every help page at one size, each page whole in its box, and its keys page
// names the full screen's key with the others.
TEST_P(TalkPagesTest, EveryHelpPageShowsWholeAtOneSize) {
  const auto& pages = AppData::GetInstance()->manualData_;
  ASSERT_GT(pages.Length(), 3);
  bool fullScreen = false;
  for (const auto& page : pages) fullScreen = fullScreen || page->text_.IndexOf("Alt+Enter") >= 0;
  EXPECT_TRUE(fullScreen);
  if (std::string(GetParam()) == "ja") {
    // Japanese pages keep to the six ruled lines under them, unshrunk.
    for (int i = 0; i + 1 < pages.Length(); i++) {
      TextLayout layout(false, true);
      layout.SetSize(174, 138);
      layout.SetFontSize(10);
      layout.SetLineSpace(9);
      layout.SetText(pages[i]->text_);
      const int lines = (layout.GetHeight() + layout.GetLineSpace()) / layout.GetLineStep();
      EXPECT_LE(lines, 6) << pages[i]->text_.Utf8();
      EXPECT_FALSE(layout.overArea_) << pages[i]->text_.Utf8();
    }
    return;
  }
  using quilmar::form::ManualPages;
  for (const float scale : {100.0f, 200.0f, 300.0f}) {
    // The letters of a help page's box as the window draws them, at that text scale.
    constexpr int LARGEST = 14;
    const int size = ManualPages::EnglishFontSize(LARGEST, scale);
    int shown = -1;
    for (int i = 0; i + 1 < pages.Length(); i++) {
      const auto layout = ManualPages::EnglishLayout(pages[i]->text_, size, scale);
      if (shown == -1) shown = layout->GetRenderingFontSize();
      EXPECT_EQ(layout->GetRenderingFontSize(), shown) << scale << ": " << pages[i]->title_.Utf8();
      EXPECT_LE(layout->GetHeight(), layout->GetRenderingHeight()) << pages[i]->title_.Utf8();
      EXPECT_LE(layout->GetTextWidth(), layout->GetRenderingWidth()) << pages[i]->title_.Utf8();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TalkPagesTest, ::testing::Values("en", "ja"));

}  // namespace
}  // namespace test
