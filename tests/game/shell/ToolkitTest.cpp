#include <gtest/gtest.h>

#include <array>

#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/data/story/PopupData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using quilmar::data::PopupData;
using quilmar::form::MyFormBase;
using quilmar::main::AppData;

class Toolkit : public test::MachineTest {
 protected:
  Toolkit() : hub(MakeRef<AppData>()) {}

  std::vector<int> Depths() {
    std::vector<int> depths;
    for (int i = 0; i < hub->gameObjectSize_[0]; i++) {
      depths.push_back(hub->gameObjects_[0][i][AppData::GOBJP_DEPTH]);
    }
    return depths;
  }
  void Insert(int depth, int id = 0) {
    hub->InsertDrawObject(AppData::GOBJTYPE_PLAYER_USERMODE, id, depth, 0, 0, 0, 0, 0, 255, 100);
  }

  Ref<AppData> hub;
};

TEST_F(Toolkit, TheRendererSortsByDepth) {
  for (int depth : {5, 3, 9, 3}) Insert(depth);
  hub->zsort(0);
  EXPECT_EQ(Depths(), (std::vector<int>{3, 3, 5, 9}));

  // A list of one depth keeps its order of insertion.
  hub->ClearZSortObjects();
  for (int id = 0; id < 6; id++) Insert(7, id);
  hub->zsort(0);
  for (int i = 0; i < 6; i++) EXPECT_EQ(hub->gameObjects_[0][i][AppData::GOBJP_ID], i);

  // A larger random list comes out ascending.
  hub->ClearZSortObjects();
  for (int i = 0; i < 150; i++) Insert((i * 7919) % 61 - 30);
  hub->zsort(0);
  const auto depths = Depths();
  EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end()));
  hub->ClearZSortObjects();
  hub->zsort(0);  // nothing to sort
  EXPECT_EQ(hub->gameObjectSize_[0], 0);
}

// The pieces of one thing that meet at one depth, such as a ring's post and the rope ends at it,
// come out of the sort in the order they were queued, whatever else the pass queued around them:
// people come into view and leave it, and the list's other records change from frame to frame.
TEST_F(Toolkit, EqualDepthsKeepTheOrderOfTheirQueuingWhateverIsQueuedAroundThem) {
  // id → depth: three pieces at 187, two at 121, and one alone.
  const std::vector<int> pieces{187, 121, 187, 113, 187, 121};
  for (int before = 0; before <= 40; before += 5) {
    for (int after = 0; after <= 40; after += 8) {
      hub->ClearZSortObjects();
      int seed = before * 31 + after;
      const auto others = [&](int n) {
        for (int i = 0; i < n; i++) {
          seed = (seed * 1103 + 12345) % 30011;
          Insert(100 + seed % 100, -1);  // a depth that may equal a piece's
        }
      };
      others(before);
      for (int id = 0; id < std::ssize(pieces); id++) Insert(pieces[id], id);
      others(after);
      hub->zsort(0);
      const auto depths = Depths();
      ASSERT_TRUE(std::is_sorted(depths.begin(), depths.end()));
      std::vector<int> order;
      for (int i = 0; i < hub->gameObjectSize_[0]; i++) {
        const int id = hub->gameObjects_[0][i][AppData::GOBJP_ID];
        if (id >= 0) order.push_back(id);
      }
      EXPECT_EQ(order, (std::vector<int>{3, 1, 5, 0, 2, 4}))
          << before << " records queued before the pieces, " << after << " after";
    }
  }
}

TEST_F(Toolkit, AFullListGrowsByAHundredAndKeepsItsRecords) {
  ASSERT_EQ(hub->gameObjects_[0].Length(), 200);
  const Array<int> first = hub->gameObjects_[0][0];
  for (int i = 0; i < 201; i++) Insert(i, i);
  EXPECT_EQ(hub->gameObjects_[0].Length(), 300);
  EXPECT_EQ(hub->gameObjects_[0][0], first);  // the same record object
  EXPECT_EQ(hub->gameObjects_[0][199][AppData::GOBJP_ID], 199);
  EXPECT_EQ(hub->gameObjects_[0][200][AppData::GOBJP_ID], 200);
}

TEST_F(Toolkit, EffectsMoveWaitAndExpire) {
  hub->SetEffectData();
  EXPECT_EQ(hub->GetEffectV0(AppData::EFF_GET_ICON), -333);
  EXPECT_EQ(hub->GetEffectA(AppData::EFF_GET_ICON), 33);
  EXPECT_EQ(hub->GetEffectV0(AppData::EFF_DAMAGE), -444);
  EXPECT_EQ(hub->GetEffectA(AppData::EFF_BASEBALL_GET_RESEARCHPOINT), 71);

  hub->AddEffectVStop(AppData::EFF_GET_ICON, 10, 20, 0, Array<int>{1, 2});
  const Array<int> icon = hub->effect_.ElementAt(0);
  EXPECT_EQ(icon[AppData::EFP_Y], 2000);
  std::vector<int> speeds;
  for (int update = 1; update <= 12; update++) {
    hub->Update_effect();
    if (update <= 9) speeds.push_back(icon[AppData::EFP_SPEED]);
  }
  EXPECT_EQ(speeds.front(), -300);
  EXPECT_EQ(speeds.back(), -36);
  EXPECT_EQ(icon[AppData::EFP_SPEED], -36);  // it stands after its move time
  // About fifteen pixels up, in hundredths: the nine speeds add up.
  EXPECT_EQ(icon[AppData::EFP_Y] - 2000, 1512);
  for (int update = 13; update < 28; update++) hub->Update_effect();
  EXPECT_EQ(hub->effect_.Size(), 1);
  hub->Update_effect();  // counter 28: its lifetime
  EXPECT_EQ(hub->effect_.Size(), 0);

  hub->AddEffectMoneyUp(0, 0, 120, 3);
  const Array<int> money = hub->effect_.ElementAt(0);
  // {kind, counter, x, y, amount, speed, acceleration}, in thousandths of a pixel.
  EXPECT_EQ(money[4], 120);
  EXPECT_EQ(money[5], -4000);
  EXPECT_EQ(money[6], 666);
  for (int update = 0; update < 22; update++) hub->Update_effect();
  EXPECT_EQ(hub->effect_.Size(), 1);  // three frames of wait, then twenty
  hub->Update_effect();
  EXPECT_EQ(hub->effect_.Size(), 0);

  for (int kind : {AppData::EFF_ATTACK01, AppData::EFF_IMPACT01, AppData::EFF_ATTACK01}) {
    hub->Add_effectAnime(kind, 0, 0, 0, 0);
  }
  hub->AddEffectSatSmokeDestruct(0, 0, 0);
  hub->Remove_effect(AppData::EFF_ATTACK01);
  EXPECT_EQ(hub->effect_.Size(), 2);
  hub->Remove_effect(-1);
  EXPECT_EQ(hub->effect_.Size(), 0);
}

class Popups : public Toolkit {
 protected:
  Popups() {
    hub->popupData_ = Array<Ref<PopupData>>(30);
    for (int id = 0; id < hub->popupData_.Length(); id++) {
      auto row = MakeRef<PopupData>();
      row->id_ = id;
      row->str_ = "<0>";
      row->dispTime_ = 40;
      row->wait_ = id == 5 ? 30 : 0;
      hub->popupData_[id] = row;
    }
  }
  int Counter(int i) { return hub->popupMessages_.ElementAt(i)->counter; }
};

TEST_F(Popups, TheNewOfferNoticeQueuesOnce) {
  hub->AddPopupMessage(16, "");
  hub->AddPopupMessage(16, "");
  hub->AddPopupMessage(3, "a");
  hub->AddPopupMessage(3, "b");
  EXPECT_EQ(hub->GetExistPopupNum(16), 1);
  EXPECT_EQ(hub->GetExistPopupNum(3), 2);
  hub->RemovePopupMessages(3);
  EXPECT_FALSE(hub->Cheack_existPopup(3));
  hub->ClearPopupMessages();
  EXPECT_EQ(hub->popupMessages_.Size(), 0);
}

TEST_F(Popups, TwoAreShownAndTheThirdMovesUp) {
  for (int id : {1, 2, 3}) hub->AddPopupMessage(id, "x");
  hub->Update_popupMessage();
  EXPECT_EQ(Counter(0), 1);
  EXPECT_EQ(Counter(1), 1);
  EXPECT_EQ(Counter(2), 0);  // waits for a place
  for (int update = 2; update <= 40 + 16; update++) hub->Update_popupMessage();
  EXPECT_EQ(hub->popupMessages_.Size(), 3);
  hub->Update_popupMessage();  // update 57: time + 17
  ASSERT_EQ(hub->popupMessages_.Size(), 1);
  EXPECT_EQ(hub->popupMessages_.ElementAt(0)->id, 3);
  EXPECT_EQ(Counter(0), 0);
  hub->Update_popupMessage();
  EXPECT_EQ(Counter(0), 1);
}

TEST_F(Popups, AWaitDelaysThePopupTheIconFormToo) {
  hub->AddPopupMessage(5, "x");
  EXPECT_EQ(Counter(0), -30);
  for (int update = 0; update < 29; update++) hub->Update_popupMessage();
  EXPECT_EQ(Counter(0), -1);
  hub->Update_popupMessage();
  EXPECT_EQ(Counter(0), 1);
  // The icon form waits as well, so it slides in and stays its whole time.
  hub->ClearPopupMessages();
  hub->AddPopuupMessage_icon(5, "x", 2, nullptr, 7, 0);
  EXPECT_EQ(Counter(0), -32);
  EXPECT_EQ(hub->popupMessages_.ElementAt(0)->dataId, 7);
}

TEST_F(Popups, OneThatReachesUnderWhatStandsAtTheRightLiftsItOverTheWholeStack) {
  struct Case {
    std::array<int, 2> rights, heights;
    int lift;
  };
  // What stands there begins at x 156; the older popup is the lower one.
  const Case cases[] = {
      {{100, 0}, {24, 0}, 0},      // a short one leaves it where it is
      {{156, 0}, {24, 0}, 0},      // so does one that ends where it begins
      {{200, 0}, {24, 0}, 24},     // a long one lifts it over itself
      {{100, 200}, {24, 22}, 46},  // the newer one is long: over both
      {{200, 100}, {12, 22}, 34},  // the older one still sliding in
      {{200, 0}, {0, 0}, 0},       // one that has not shown yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppData::PopupStackLift(c.rights, c.heights, 156), c.lift)
        << c.rights[0] << " " << c.rights[1];
  }
}

TEST_F(Popups, TheReachIsMeasuredOnTheShownTexts) {
  const auto target = Image::CreateImage(240, 300);
  Graphics g(target);
  hub->AddPopupMessage(3, "A notice long enough to run past the middle of the screen");
  EXPECT_EQ(hub->Get_popupMessageReach(g, 100), 0);  // waiting to show
  for (int update = 0; update < 10; update++) hub->Update_popupMessage();
  EXPECT_EQ(hub->Get_popupMessageReach(g, 100), 24);
  EXPECT_EQ(hub->Get_popupMessageReach(g, 239), 0);
}

// Counts the pictures drawn.
class Counter : public DrawObserver {
 public:
  Counter() { current = this; }
  ~Counter() override { current = nullptr; }
  void OnImage(Image& /*image*/) override { images++; }
  int images = 0;
};

TEST_F(Toolkit, AStretchedPictureEndsWhereAPieceWouldNotAdvance) {
  const auto target = Image::CreateImage(240, 240);
  Graphics g(target);
  const auto picture = Image::CreateImage(64, 24);
  Counter counter;
  // Unscaled: the centre once in full, cut, or not at all.
  hub->Draw_extendImg_yoko(g, picture, 0, 0, 100, 24, {0, 0, 10, 24}, {10, 0, 80, 24},
                           {90, 0, 10, 24}, false);
  EXPECT_EQ(counter.images, 3);
  counter.images = 0;
  hub->Draw_extendImg_yoko(g, picture, 0, 0, 15, 24, {0, 0, 10, 24}, {10, 0, 80, 24},
                           {90, 0, 10, 24}, false);
  EXPECT_EQ(counter.images, 2);
  // A centre piece of one pixel at a third of the size would advance by nothing.
  counter.images = 0;
  hub->Draw_extendImg_yoko2(g, picture, 0, 0, 50, 24, {0, 0, 4, 24}, {4, 0, 1, 24}, {5, 0, 4, 24},
                            true, 0.3f);
  EXPECT_EQ(counter.images, 2);
  counter.images = 0;
  hub->Draw_extendImg_tate2(g, picture, 0, 0, 24, 50, {0, 0, 24, 4}, {0, 4, 24, 1}, {0, 5, 24, 4},
                            0.3f);
  EXPECT_EQ(counter.images, 2);
  // Tiling 50 × 30 with 20 × 20 makes 3 × 2 pieces.
  counter.images = 0;
  hub->Draw_extendImg_tateYoko2(g, picture, 0, 0, 50, 30, {0, 0, 20, 20});
  EXPECT_EQ(counter.images, 6);
  // A piece of no size draws nothing and ends.
  counter.images = 0;
  hub->Draw_extendImg_tateYoko2(g, picture, 0, 0, 50, 30, {0, 0, 0, 20});
  EXPECT_EQ(counter.images, 0);
}

TEST(FormBaseTexts, NumbersMoneyAndTouchValues) {
  EXPECT_EQ(MyFormBase::Unit(-1234567, true), "-1,234,567");
  EXPECT_EQ(MyFormBase::Unit(999, true), "999");
  EXPECT_EQ(MyFormBase::Unit(1000, false), "1000");
  EXPECT_EQ(MyFormBase::Unit(INT64_MIN, true), "-9,223,372,036,854,775,808");
  EXPECT_EQ(MyFormBase::Manyen(25000), MyFormBase::Yen(25000, true));
  EXPECT_EQ(MyFormBase::Yen(25000), MyFormBase::LT("<0>円", "25,000"));
  EXPECT_EQ(MyFormBase::YEN("G", 2500), "2,500G");
  EXPECT_EQ(MyFormBase::YEN("G", 2500, false), "2500G");
  EXPECT_EQ(MyFormBase::Tv(quilmar::surface::GameView::VALUE_BGM_VOLUME, 0x12345),
            0x80000 | 0x2345);
  EXPECT_TRUE(MyFormBase::Check(6, 2));
  EXPECT_EQ(quilmar::form::NextFrameCount(2147483646), 0);
}

TEST(FormBaseTexts, TouchCommandsFillTheSharedCommand) {
  const auto select = MyFormBase::GetTouchCommand_select(0x20003, true, false, false, true, -1);
  EXPECT_TRUE(select.SameElements(Array<int>{3, 0x20003, 1, 0, 0, 1, -1}));
  const auto click = MyFormBase::GetTouchCommand_click(16, true, false, true, false, 7);
  EXPECT_TRUE(click.SameElements(Array<int>{4, 16, 0, 1, 1, 0, 7}));
  EXPECT_EQ(select, click);  // one shared command
  EXPECT_EQ(MyFormBase::GetTouchCommand_click2(1, 0, 0, 0, 0, -1)[0], 38);
  EXPECT_EQ(MyFormBase::GetTouchCommand_keyPress(1, 0, 0, 0, 0, -1)[0], 5);
  EXPECT_EQ(MyFormBase::GetTouchCommand_page(1, 0, 0, 0, 0, -1)[0], 1);
}

}  // namespace
