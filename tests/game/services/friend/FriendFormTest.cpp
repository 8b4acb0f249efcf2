// The friend service and its pages against a scripted server: the play-time history and its
// bonus, the nickname check, the requests' wire form, and the pages' ways out after a worker.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/input/Keys.h"
#include "framework/services/client/PivraBase.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/system/PivraService.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::system::PivraBase;
using pivra::morla::ui::KeyBits;
using quilmar::form::SubForm;
using quilmar::system::PivraService;
using quilmar::system::form::FriendForm;
using quilmar::system::friend_::MyFriend;
using quilmar::system::friend_::ui::Friend;
using quilmar::system::friend_::ui::FriendData;

// Every case starts with an initialised hub in offline mode and a nickname, since the friend
// requests throw without one.
class FriendFormTest : public test::OnlineMachine {
 protected:
  FriendFormTest() : hub(PivraService::GetInstance()) {
    PivraBase::SetOfflineMode(true);
    hub->Init(127, "", "svc.test", nullptr, PivraBase::NETLEVEL_LOW);
    // MyFriend is shared by all cases. Loading the default block before and after each one keeps
    // the history and the minutes gained in one case out of the sums of the next.
    Friends()->Load(FriendData::DefaultBlock());
    Friends()->SetFriendName("Rex\b");
  }
  ~FriendFormTest() override {
    PivraBase::SetOfflineMode(false);
    Friends()->Load(FriendData::DefaultBlock());
  }

  static Ptr<MyFriend> Friends() { return MyFriend::GetInstance(); }
  // The click alone changes nothing that a test can check; the frames after it let the page take
  // the key and act on it.
  void PressAndStep(int key) {
    pivra::morla::ui::Canvas::GetInstance()->KeyClick(key);
    Step(2);
  }
  // Frames until no worker of the page runs.
  bool Settle(const Ref<FriendForm>& page) {
    // This is also true for a page whose worker has not started yet, so step the page or press its
    // key first.
    return StepUntil(100, [&] { return !page->th_; });
  }

  Ptr<PivraService> hub;
};

TEST_F(FriendFormTest, TheRefreshCountsOnlyTheMinutesFriendsGainedSinceTheyWereLastSeen) {
  server->answers = {
      {.body = "OK\n41|Mia|3|90|0,42|Bo|1|5|0"},
      // Mia's minutes went down, Bo became a friend, and a later list lost Mia.
      {.body = "OK\n41|Mia|3|60|0,42|Bo|3|5|0"},
      {.body = "OK\n42|Bo|3|45|0"},
      {.body = "OK\n41|Mia|3|100|0,42|Bo|3|45|0"},
  };
  // The difference is a running sum over the refreshes, one answer each: Mia's 90; then 90 + 5 for
  // Bo = 95; then Bo from 5 to 45, 95 + 40 = 135; then Mia from 60 to 100, 135 + 40 = 175, with Bo
  // unchanged.
  Friends()->RefreshFriendList();
  EXPECT_EQ(Friends()->GetMinuteDiff(), 90) << "a new friend brings all their minutes";
  EXPECT_TRUE(Friends()->IsFriendDataUpdated());
  EXPECT_EQ(Friends()->GetFriendHistory().Size(), 1) << "an asker is not kept in the history";

  Friends()->RefreshFriendList();
  EXPECT_EQ(Friends()->GetMinuteDiff(), 95) << "a drop adds nothing; Bo's first sight adds 5";
  EXPECT_EQ(Friends()->GetFriendHistory()[0]->minute_.Get(), 60) << "the lower value is kept";

  Friends()->RefreshFriendList();
  // A lost friend's entry is marked with -1 and not removed. Her minutes stay stored, so her
  // return adds only 40 instead of all 100.
  EXPECT_EQ(Friends()->GetFriendHistory()[0]->state_.Get(), -1) << "Mia left the friends";
  EXPECT_EQ(Friends()->GetMinuteDiff(), 135);

  Friends()->RefreshFriendList();
  EXPECT_EQ(Friends()->GetMinuteDiff(), 175) << "Mia counts again from her stored 60";
  // Mia and Bo; Mia's return does not make a third entry.
  EXPECT_EQ(Friends()->GetNewFriendList().Size(), 2);
}

TEST_F(FriendFormTest, ThePlayBonusIsOneUnitPerFortyMinutesUpToTwenty) {
  const std::pair<int, int> cases[] = {{0, 0}, {39, 0}, {79, 1}, {800, 20}, {1000, 20}};
  // Whole units of 40 minutes, rounded down: 79 / 40 gives 1, 800 / 40 gives 20, and 1000 / 40 =
  // 25 is cut to 20.
  for (const auto& [minutes, units] : cases) {
    Friends()->SetMinuteDiff(minutes);
    EXPECT_EQ(Friends()->GetPlayBonus(), units) << minutes;
  }
}

TEST_F(FriendFormTest, ANicknameMustHoldMoreThanWhiteSpace) {
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(nullptr));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(""));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName("   "));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName("  \b")) << "the end mark is white space too";
  // The name has 13 characters, so it passes without a limit and fails with a limit of 12.
  EXPECT_TRUE(FriendData::IsEffectiveRegistName("Thirteen char"));
  EXPECT_FALSE(FriendData::IsEffectiveRegistName("Thirteen char", 12));
  EXPECT_TRUE(FriendData::IsEffectiveRegistName("ﾚｯｸｽ", 12));
}

TEST_F(FriendFormTest, RequestsNeedANicknameAndCarryTheFriendIdOnce) {
  server->answers = {{.body = "OK\n"}, {.body = "OK\n"}, {.body = "OK\n"}, {.body = "OK\n"}};
  EXPECT_EQ(Friends()->CgiSearchFriend(" 123 "), nullptr) << "an empty reply finds no one";
  Friends()->CgiApplyFriend("123");
  Friends()->CgiApproveFriend("123");
  Friends()->CgiRefuseFriend("123");
  ASSERT_EQ(server->requests.size(), 4u);
  for (size_t i = 0; i < 4; i++) {
    const std::string url = server->Url(i);
    // Looks for a doubled equals sign between the parameter's name and its value.
    EXPECT_EQ(url.find("friendid=="), std::string::npos) << url;
  }
  EXPECT_NE(server->Url(0).find("/friend/friend_search.php?"), std::string::npos);
  EXPECT_NE(server->Url(3).find("/friend/friend_refuse.php?"), std::string::npos);

  // Cleared only after the four good requests. The calls below must throw before they send
  // anything, which the unchanged count of 4 shows.
  Friends()->SetFriendName("");
  EXPECT_THROW(Friends()->CgiSearchFriend("123"), Exception);
  EXPECT_THROW(Friends()->CgiApproveFriend("123"), Exception);
  EXPECT_EQ(server->requests.size(), 4u) << "nothing is sent without a nickname";
}

TEST_F(FriendFormTest, AReplyEntryWithoutPartsIsAnAskerWithAnEmptyName) {
  const Friend other(String("77"));
  EXPECT_EQ(other.GetFriendId(), String("77"));
  EXPECT_EQ(other.GetState(), Friend::STATE_APPLY);
  // The end mark is added even when the entry has no name, so the name of such an entry is one
  // character long, not empty.
  EXPECT_EQ(other.GetName(), String("\b"));
}

TEST_F(FriendFormTest, TheOwnIdIsShownInGroupsOfThree) {
  // Groups are counted from the right, so the odd digit stands in front; three digits or fewer get
  // no comma.
  EXPECT_EQ(FriendForm::FormatFriendId("1234567"), String("1,234,567"));
  EXPECT_EQ(FriendForm::FormatFriendId("123"), String("123"));
  EXPECT_EQ(FriendForm::FormatFriendId(""), String(""));
}

TEST_F(FriendFormTest, TheListOffersBackOnceItsWorkerHasEnded) {
  Friends()->SetFlag(FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
  server->answers = {{.body = "OK\n"}, {.body = "OK\n41|Mia|3|90|0"}};
  const auto list = MakeRef<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
  Forms()->Push(list);
  Step(1);
  // The worker's two requests have to be over before the label is read, because the case is about
  // the way out that the page offers afterwards.
  ASSERT_TRUE(Settle(list));
  Step(1);
  EXPECT_FALSE(list->GetRightSoftLabel().IsNullOrEmpty()) << "the list can be left";
  PressAndStep(KeyBits::KEY_SOFT2);
  EXPECT_FALSE(list->CheckUsable()) << "back closed the list";
}

TEST_F(FriendFormTest, ASearchThatFindsNoOneStaysOnTheSearchWithAnError) {
  server->answers = {{.body = "OK\n"}};
  const auto search = MakeRef<FriendForm>(FriendForm::TYPE_SEARCH);
  Forms()->Push(search);
  Step(1);
  // The id is typed with a comma, as FormatFriendId shows it to players. Text and selected row are
  // set directly, so that Select is the only key the case depends on.
  search->text_ = "1,234";
  search->select_ = 1;
  PressAndStep(KeyBits::KEY_SELECT);
  ASSERT_TRUE(Settle(search));
  Step(2);
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_EQ(search->text2_, String("1234")) << "searched without commas";
  EXPECT_TRUE(search->CheckUsable());
  const auto top = Top().As<SubForm>();
  ASSERT_TRUE(top) << "an error dialog over the search, and no request page";
  // The dialog lies directly on the search page, with no other page between them.
  EXPECT_EQ(Below(1), search);
}

TEST_F(FriendFormTest, AFailedRequestLeavesThePageWithItsErrorPage) {
  // Nothing is scripted: the request fails.
  const auto apply = MakeRef<FriendForm>(FriendForm::TYPE_APPLY);
  // The page sends its request for this friend, so it is set before the page is pushed and runs
  // its first frame.
  apply->friend_ = MakeRef<Friend>("41", "Mia", Friend::STATE_APPLY, 0, 0);
  Forms()->Push(apply);
  Step(1);
  PressAndStep(KeyBits::KEY_SELECT);
  ASSERT_TRUE(Settle(apply));
  Step(2);
  EXPECT_TRUE(apply->CheckUsable()) << "the page stays under its error page";
  EXPECT_NE(Top(), apply);
  // The error page closes with select, then back leaves the page.
  PressAndStep(KeyBits::KEY_SELECT);
  Step(2);
  ASSERT_EQ(Top(), apply);
  PressAndStep(KeyBits::KEY_SOFT2);
  EXPECT_FALSE(apply->CheckUsable());
}

}  // namespace
