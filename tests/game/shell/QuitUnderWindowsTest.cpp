// A quit taken under a window that the town opened by its calendar, before the window has done
// its work: the continued game opens it again.
#include <gtest/gtest.h>

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/screens/TitleForm.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;
using quilmar::game::UserData;

constexpr int RIVERSIDE = 1;
// Two game weeks take well under this many frames.
constexpr int FRAME_LIMIT = 40000;

class QuitUnderWindowsTest : public test::TownPlayTest {
 protected:
  // Reads the town's windows until one of `type` opens; false when none came.
  bool PlayUntilOpen(int type) {
    for (int frame = 0; frame < FRAME_LIMIT; frame++) {
      if (IsOpen(type)) return true;
      Play(1);
    }
    return false;
  }
};

// A window, and the event that introduces it from its second time on.
struct Window {
  const char* name;
  int type;
  int laterEvent;
};

// The card and the conference in the week before the match, then the match day's locker room:
// each is left by a quit as soon as it opens, and comes again, on the same date, with its first
// introduction, as the continued game plays on. Held, the conference does not come again.
TEST_F(QuitUnderWindowsTest, AMatchDaysWindowLeftByAQuitComesAgainInTheContinuedGame) {
  const Window windows[] = {
      {"the match card", SubForm::TYPE_BATTLE_INFO, quilmar::rows::EVENT_MATCH_CARD},
      {"the press conference", SubForm::TYPE_PRESS_CONFERENCE,
       quilmar::rows::EVENT_PRESS_CONFERENCE},
      {"the match day", SubForm::TYPE_PRIMATCH_EDIT, quilmar::rows::EVENT_MATCH_DAY},
  };
  StartGame();
  Settle();
  BookSingles(hub->organizationData_[RIVERSIDE]);
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    ASSERT_TRUE(PlayUntilOpen(window.type)) << "it never opened";
    const int excitement = UserData::GetInstance()->Get_matchVoltage();
    const int week = hub->save_->ints[AppData::SAVEI_WEEK];
    QuitAndContinue();
    EXPECT_TRUE(PlayUntilOpen(window.type)) << "it did not come again";
    EXPECT_EQ(hub->save_->ints[AppData::SAVEI_WEEK], week);
    EXPECT_FALSE(hub->CheckAlreadyEvent(window.laterEvent));
    EXPECT_EQ(UserData::GetInstance()->Get_matchVoltage(), excitement);
    if (window.type != SubForm::TYPE_PRESS_CONFERENCE) continue;
    for (int frame = 0; frame < 2000 && IsOpen(window.type); frame++) Play(1);
    EXPECT_GT(UserData::GetInstance()->Get_matchVoltage(), excitement) << "it was not held";
    QuitAndContinue();
    Settle();
    for (int frame = 0; frame < 300; frame++) {
      Play(1);
      ASSERT_FALSE(IsOpen(window.type)) << "held, it came again";
    }
  }
  // The match is fought on its day.
  const int week = hub->save_->ints[AppData::SAVEI_WEEK];
  for (int frame = 0; frame < FRAME_LIMIT && !IsTop(AppData::FORMID_MATCH); frame++) Play(1);
  EXPECT_TRUE(IsTop(AppData::FORMID_MATCH));
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_WEEK], week);
}

// The town's own events that only show something: the founding's paper, the word that opens the
// shop. A quit under their windows leaves them to come again once the game continues.
TEST_F(QuitUnderWindowsTest, AnEventOfTheTownThatAQuitLeftOpenComesAgain) {
  struct Event {
    const char* name;
    int id;
    int type;  // of the window it opens
  };
  const Event events[] = {
      {"the shop's opening word", quilmar::rows::EVENT_OPEN_SHOP, SubForm::TYPE_TALK},
      {"the founding's paper", quilmar::rows::EVENT_PAPER_FOUNDED, SubForm::TYPE_NEWS},
  };
  StartGame();
  Settle();
  for (const Event& event : events) {
    SCOPED_TRACE(event.name);
    bool opened = false;
    for (int frame = 0; frame < FRAME_LIMIT && !opened; frame++) {
      Play(1);
      opened = hub->CheckAlreadyEvent(event.id) && IsOpen(event.type) &&
               !hub->frmGame_->shownEvents_.IsEmpty();
    }
    ASSERT_TRUE(opened) << "it never came";
    const String text = TopText();
    const int delays = hub->delayEvents_.Size();
    QuitAndContinue();
    EXPECT_TRUE(IsOpen(event.type)) << "it did not come again";
    EXPECT_TRUE(TopText() == text) << TopText().Utf8() << " in place of " << text.Utf8();
    EXPECT_EQ(hub->delayEvents_.Size(), delays);
    Settle();
  }
}

// The first visitors arrive in the opening: a visitor's talk, the window of the new visitors and
// the fans' talk. A quit under them, right at the start, leaves them to come again.
TEST_F(QuitUnderWindowsTest, TheFirstVisitorsThatAQuitLeftComeAgain) {
  StartGame();
  for (int frame = 0; frame < 10; frame++) host.Step();
  ASSERT_TRUE(IsOpen(SubForm::TYPE_APPEAR_NEWCHARA)) << "the first visitors never came";
  QuitAndContinue();
  EXPECT_TRUE(PlayUntilOpen(SubForm::TYPE_APPEAR_NEWCHARA)) << "they did not come again";
  // Read through, they are not offered a third time.
  Settle();
  for (int frame = 0; frame < 300; frame++) {
    Play(1);
    ASSERT_FALSE(IsOpen(SubForm::TYPE_APPEAR_NEWCHARA)) << "they came a third time";
  }
}

// The words said at an hour's mark, as the first rival takes notice in the fourth month (spoken by
// its owner, and the secretary's word) or a wrestler offers to cook in the fifth: a quit under any
// of the group's windows leaves the whole group to come again as the game continues, not a month
// later at the next mark.
TEST_F(QuitUnderWindowsTest, AnHourMarksWordThatAQuitLeftOpenComesAgain) {
  struct Mark {
    const char* name;
    int month;
    int firstEvent;
    int pagesRead;  // windows of the group closed before the quit
  };
  const Mark marks[] = {
      {"the rival's notice, at its first window", 4, quilmar::rows::EVENT_RIVAL_NOTICES, 0},
      {"the rival's notice, at its second window", 4, quilmar::rows::EVENT_RIVAL_NOTICES, 1},
      {"the offer to cook", 5, quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK, 0},
  };
  StartGame();
  Settle();
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.name);
    // Each case starts with the groups not yet said.
    for (const int id :
         {quilmar::rows::EVENT_RIVAL_NOTICES, quilmar::rows::EVENT_RIVALS_WATCH,
          quilmar::rows::EVENT_WRESTLER_OFFERS_TO_COOK, quilmar::rows::EVENT_COOKING_POLICY,
          quilmar::rows::EVENT_COOKING_EXPLAINED}) {
      hub->eventNum_[id] = 0;
    }
    // The offer to cook waits for a wrestler in practice to make it.
    for (int frame = 0; frame < FRAME_LIMIT && !hub->CheckAlreadyEvent(mark.firstEvent); frame++) {
      if (IsTop(AppData::FORMID_GAME)) hub->frmGame_->Proc_hourMark(2, mark.month);
      Play(1);
    }
    for (int frame = 0; frame < 10; frame++) host.Step();
    ASSERT_TRUE(hub->CheckAlreadyEvent(mark.firstEvent));
    for (int read = 0; read < mark.pagesRead; read++) {
      const auto talk = FormManagerBase::GetInstance()->GetTopForm();
      for (int frame = 0; frame < 400 && FormManagerBase::GetInstance()->GetTopForm() == talk;
           frame++) {
        Play(1);
      }
    }
    const auto* top =
        dynamic_cast<const SubForm*>(FormManagerBase::GetInstance()->GetTopForm().get());
    ASSERT_TRUE(top && top->type_ == SubForm::TYPE_TALK) << "the group's last window closed";
    const String left = top->textAry_[0];
    QuitAndContinue();
    // The mark has passed, and its next one is a month away: the continued game says the group
    // again by itself, in its first steps.
    for (int frame = 0; frame < 10; frame++) host.Step();
    bool again = false;
    for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
      const auto* talk = dynamic_cast<const SubForm*>(form.get());
      again = again || (talk && talk->type_ == SubForm::TYPE_TALK && talk->textAry_ &&
                        talk->textAry_[0] == left);
    }
    EXPECT_TRUE(again) << "the talk left open did not come again: " << left.Utf8();
    Settle();
  }
}

// A wrestler's "Type learned!" window: the banner has gone and the type is his only once the
// window is read through. A quit under it opens it again as the game continues, without the
// banner a second time; read through, it is not offered again.
TEST_F(QuitUnderWindowsTest, ATypeLearnedWindowThatAQuitLeftOpensAgainAtOnce) {
  StartGame();
  Settle();
  const int wrestler = UserData::GetInstance()->memberPlayerDataList_[0]->id_;
  const int type = QueueTypeLearned();
  ASSERT_GE(type, 0);
  ASSERT_TRUE(PlayUntilOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "it never opened";
  QuitAndContinue();
  const auto reports = [] { return UserData::GetInstance()->bonusReportList_; };
  for (int frame = 0; frame < 5 && !IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS); frame++) {
    // Its banner is over.
    ASSERT_TRUE(reports().IsEmpty() ||
                reports()[0][UserData::BONUSREPORT_IDX_CNT] >=
                    UserData::BONUSREPORT_ANIMETIME[UserData::BONUSREPORT_ANIMEINDEX_FADEOUT]);
    host.Step();
  }
  ASSERT_TRUE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "it did not come again";
  Settle();
  EXPECT_TRUE(hub->characterData_[wrestler]->Is_learnTypeData(hub->typeData_[type]));
  QuitAndContinue();
  Settle();
  for (int frame = 0; frame < 300; frame++) {
    Play(1);
    ASSERT_FALSE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "read through, it came again";
  }
  EXPECT_TRUE(reports().IsEmpty());
}

// The word that a rival we beat is back stronger comes at an hour's change, with his power-up:
// his own talk, the window that shows his new HP, the secretary's line. A quit under the window
// leaves the news and the power-up to come again at a later hour, told from the same HP, and the
// power-up given once; read through, it is not told again.
TEST_F(QuitUnderWindowsTest, ARivalsReturnThatAQuitLeftOpenIsToldAgain) {
  using quilmar::data::CharacterData;
  StartGame();
  Settle();
  constexpr int RIVAL = 3;
  const auto window = [] {
    for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
      const auto* sub = dynamic_cast<const SubForm*>(form.get());
      if (sub && sub->type_ == SubForm::TYPE_CHARA_REAPPEAR) return sub;
    }
    return static_cast<const SubForm*>(nullptr);
  };
  const auto hp = [this] {
    return hub->characterData_[RIVAL]->Get_param(CharacterData::PARAMID_HP, 0);
  };
  hub->characterData_[RIVAL]->On_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
  hub->characterData_[RIVAL]->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] = 4;
  const int before = hp();
  ASSERT_TRUE(PlayUntilOpen(SubForm::TYPE_CHARA_REAPPEAR)) << "it never came";
  const int after = hp();
  ASSERT_GT(after, before);
  EXPECT_EQ(window()->value1_, before);
  EXPECT_EQ(window()->value2_, after);
  QuitAndContinue();
  ASSERT_TRUE(PlayUntilOpen(SubForm::TYPE_CHARA_REAPPEAR)) << "it was not told again";
  EXPECT_EQ(window()->value1_, before);
  EXPECT_EQ(window()->value2_, after);
  EXPECT_EQ(hp(), after) << "the power-up was given twice";
  Settle();
  QuitAndContinue();
  Settle();
  const auto hour = [] {
    return UserData::GetInstance()->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR];
  };
  int hours = 0;
  for (int frame = 0, last = hour(); frame < FRAME_LIMIT && hours < 2; frame++) {
    Play(1);
    ASSERT_FALSE(IsOpen(SubForm::TYPE_CHARA_REAPPEAR)) << "read through, it was told again";
    if (hour() != last) hours++;
    last = hour();
  }
  EXPECT_EQ(hours, 2);
  EXPECT_EQ(hp(), after);
}

}  // namespace
