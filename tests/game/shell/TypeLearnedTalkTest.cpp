// A wrestler learns his first type: the banner, the window and the type's page tell the news, and
// the secretary says once, not twice in other words, where learned types are switched.
#include <gtest/gtest.h>

#include <set>

#include "game/shell/Openers.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;

class TypeLearnedTalkTest : public test::TownPlayTest {
 public:
  explicit TypeLearnedTalkTest(const std::string& language = "en")
      : TownPlayTest(Drawing::Counted, language) {}

 protected:
  // The pages of every talk window opened while the window and its page are read through.
  std::vector<String> TalksUntilTheTownStandsAlone() {
    std::vector<String> talks;
    std::set<const void*> seen;
    int alone = 0;
    for (int frame = 0; frame < 4000; frame++) {
      Play(1);
      for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
        const auto* talk = dynamic_cast<const SubForm*>(form.get());
        if (!talk || talk->type_ != SubForm::TYPE_TALK || !talk->textAry_) continue;
        if (!seen.insert(talk).second) continue;
        String pages;
        for (int i = 0; i < talk->textAry_.Length(); i++) pages = pages + talk->textAry_[i] + " ";
        talks.push_back(pages);
      }
      // A talk asked for as the last window closes opens over the town a few frames later.
      alone = IsTop(AppData::FORMID_GAME) && frame > 100 ? alone + 1 : 0;
      if (alone > 300) break;
    }
    return talks;
  }

  // Counts the talks that name the command that switches types.
  void ExpectOneTelling(const char* switching) {
    StartGame();
    Settle();
    const auto wrestler = hub->characterData_[0];
    quilmar::main::open::OpenTypeLearnBonus(wrestler, hub->typeData_[1]);
    int telling = 0;
    std::string all;
    for (const String& talk : TalksUntilTheTownStandsAlone()) {
      all += talk.Utf8() + " | ";
      telling += talk.Utf8().find(switching) != std::string::npos;
    }
    EXPECT_TRUE(IsTop(AppData::FORMID_GAME));
    EXPECT_EQ(telling, 1) << all;
  }
};

class TypeLearnedTalkJaTest : public TypeLearnedTalkTest {
 public:
  TypeLearnedTalkJaTest() : TypeLearnedTalkTest("ja") {}
};

TEST_F(TypeLearnedTalkTest, WhereTypesAreSwitchedIsSaidOnce) { ExpectOneTelling("Change type"); }

TEST_F(TypeLearnedTalkJaTest, WhereTypesAreSwitchedIsSaidOnce) { ExpectOneTelling("変更"); }

}  // namespace
