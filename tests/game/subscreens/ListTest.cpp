#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::surface::GameView;
using Keys = pivra::morla::ui::KeyBits;

Vector<> Elements(int n) {
  Vector<> list;
  for (int i = 0; i < n; i++) list.AddElement(Object(i));
  return list;
}

TEST(ScrollValue, KeepsTheSelectionInsideTheListAndInView) {
  struct Case {
    int elements, select, scroll, wantSelect, wantScroll;
  };
  const Case cases[] = {
      {10, 9, 0, 9, 4},  // below the view: the view follows
      {10, 2, 4, 2, 2},  // above the view
      {3, 8, 0, 2, 0},   // a list that shrank
      {10, 5, 0, 5, 0},  // in view already
      {0, 0, 0, 0, 0},   // an empty list
      {10, 3, 8, 3, 3},  // a view past the end comes back
  };
  for (const Case& c : cases) {
    quilmar::form::SubForm f(quilmar::form::SubForm::TYPE_TEMP_LIST);
    f.select_ = c.select;
    f.scrollValue_ = c.scroll;
    f.Update_scrollValue(Elements(c.elements), 6);
    EXPECT_EQ(f.select_, c.wantSelect) << c.elements << " " << c.select << " " << c.scroll;
    EXPECT_EQ(f.scrollValue_, c.wantScroll) << c.elements << " " << c.select << " " << c.scroll;
  }
}

TEST(TouchValues, ReachTheSelectionScrollAndPage) {
  quilmar::form::SubForm f(quilmar::form::SubForm::TYPE_TEMP_LIST);
  f.SetTouchValue(GameView::VALUE_TOUCHSCROLL | 40, 40);
  EXPECT_EQ(f.touchScroll_, -40);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_TOUCHSCROLL, 0), 40);
  f.SetTouchValue(GameView::VALUE_SELECT | 3, 3);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_SELECT | 7, 0), 3);
  f.SetTouchValue(GameView::VALUE_PAGE, 2);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_BUILDCATEGORY, 0), 2);
  f.SetTouchValue(GameView::VALUE_SELECT2, 5);
  EXPECT_EQ(f.select2_, 5);
  f.SetTouchValue(GameView::VALUE_SCROLL, 4);
  EXPECT_EQ(f.scrollValue_, 4);
  f.SetTouchValue(GameView::VALUE_UDARROWCNT, 7);
  EXPECT_EQ(f.udArrowCnt, 7);
  f.SetTouchValue(GameView::VALUE_MINIGAME_SELECT, 9);
  EXPECT_EQ(f.GetTouchValue(GameView::VALUE_MINIGAME_SELECT, 1), 0);
  EXPECT_EQ(f.select_, 3);
}

class ScrollListTest : public SubScreenMachine {
 protected:
  // The layout of the facility-combination bonus list with n rows, carried by a dialog, which
  // reads no list keys of its own.
  Ref<SubForm> List(int n) {
    auto list = SubForm::MakeDialog("", "", 0);
    list->type_ = SubForm::TYPE_TEMP_LIST;
    list->ary1_ = Elements(n);
    list->Init_scrollList();
    list->type_ = SubForm::TYPE_DIALOG;
    return list;
  }
};

TEST(ScrollListLayout, TenRowsScrollEightyPixelsAndFourNone) {
  quilmar::form::SubForm ten(quilmar::form::SubForm::TYPE_TEMP_LIST);
  ten.ary1_ = Elements(10);
  ten.Init_scrollList();
  EXPECT_EQ(ten.listAreaH_, 205);
  EXPECT_EQ(ten.touchScrollMin_, 80);
  EXPECT_EQ(ten.elementView_max_, 10);
  quilmar::form::SubForm four(quilmar::form::SubForm::TYPE_TEMP_LIST);
  four.ary1_ = Elements(4);
  four.Init_scrollList();
  EXPECT_EQ(four.touchScrollMin_, 0);
  EXPECT_EQ(four.elementView_max_, 6);
}

TEST_F(ScrollListTest, AGlideSlowsDownCarriesFractionsAndStopsAtTheEnds) {
  const auto list = List(40);  // room enough not to reach the end
  Push(list);
  Step(1);
  list->touchScroll_speed_ = 20;
  std::vector<int> moves;
  int before = list->touchScroll_;
  for (int i = 0; i < 22; i++) {
    list->Update_scroolList2(false);
    moves.push_back(before - list->touchScroll_);
    before = list->touchScroll_;
  }
  const std::vector<int> want{20, 16, 14, 12, 9, 8, 7, 6, 4, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 0, 1, 0};
  EXPECT_EQ(moves, want);
  EXPECT_EQ(list->touchScroll_speed_, 0);

  // Never past either end.
  list->touchScroll_speed_ = 5000;
  for (int i = 0; i < 30; i++) list->Update_scroolList2(false);
  EXPECT_EQ(list->touchScroll_, -list->touchScrollMin_);
  list->touchScroll_speed_ = -5000;
  for (int i = 0; i < 30; i++) list->Update_scroolList2(false);
  EXPECT_EQ(list->touchScroll_, 0);

  // A short list does not move.
  const auto shortList = List(4);
  Push(shortList);
  Step(1);
  shortList->touchScroll_speed_ = 20;
  shortList->Update_scroolList2(false);
  EXPECT_EQ(shortList->touchScroll_, 0);
}

TEST_F(ScrollListTest, KeysStepTheSelectionWrapAndKeepItInView) {
  const auto list = List(10);
  Push(list);
  Step(1);
  const int rows = 10;
  auto key = [&](bool up, bool down) {
    return list->UpdateKeyScroll2(rows, 20, false, 10, -10, false, false, up, down);
  };
  // Up on the first row: the last row, with the list at its end.
  EXPECT_EQ(key(true, false), Keys::KEY_UP);
  EXPECT_EQ(list->select_, 9);
  EXPECT_EQ(list->touchScroll_, -80);
  // Down on the last row: the first row, at the top.
  EXPECT_EQ(key(false, true), Keys::KEY_DOWN);
  EXPECT_EQ(list->select_, 0);
  EXPECT_EQ(list->touchScroll_, 0);
  // Down through the visible rows, then the list follows the selection.
  for (int i = 0; i < 4; i++) key(false, true);
  EXPECT_EQ(list->select_, 4);
  EXPECT_EQ(list->touchScroll_, 0);
  key(false, true);
  EXPECT_EQ(list->touchScroll_, -5);
  key(false, true);
  EXPECT_EQ(list->select_, 6);
  EXPECT_EQ(list->touchScroll_, -25);
  // Up again to a row above the view brings it to the top.
  for (int i = 0; i < 6; i++) key(true, false);
  EXPECT_EQ(list->select_, 0);
  EXPECT_EQ(list->touchScroll_, 0);
  // Left and right do nothing in one column but are reported.
  EXPECT_EQ(list->UpdateKeyScroll2(rows, 20, false, 10, -10, true, false, false, false),
            Keys::KEY_LEFT);
  EXPECT_EQ(list->select_, 0);
  EXPECT_EQ(list->UpdateKeyScroll2(rows, 20, false, 0, -10, false, false, true, false), 0);
}

TEST(KeyScrollGrid, LeftAndRightWrapInTheRowOrLeaveThePage) {
  quilmar::form::SubForm f(quilmar::form::SubForm::TYPE_TEMP_LIST);
  f.elementView_w_ = 3;
  f.drawAreaH_ = 100;
  f.select_ = 3;  // first column of the second row
  f.UpdateKeyScroll2(9, 20, false, 9, 0, true, false, false, false);
  EXPECT_EQ(f.select_, 5);
  f.UpdateKeyScroll2(9, 20, false, 9, 0, false, true, false, false);
  EXPECT_EQ(f.select_, 3);
  f.UpdateKeyScroll2(9, 20, true, 9, 0, true, false, false, false);
  EXPECT_EQ(f.select_, 3);
  EXPECT_TRUE(f.isLast_);
  f.UpdateKeyScroll2(9, 20, false, 9, 0, false, false, false, true);
  EXPECT_EQ(f.select_, 6);
  f.UpdateKeyScroll2(9, 20, false, 9, 0, false, false, false, true);
  EXPECT_EQ(f.select_, 0);
}

// The roster's figures page: five columns of a rank letter and its value between the face (which
// ends at x 51) and the scroll bar (from x 217). Whatever the values, each pair stays inside its
// room and the gap to the next column is wider than the one that joins a letter to its figures;
// a value of fewer figures than the list's widest stands at the right of its column's room, and
// the first letter stands as far from the face as the columns from one another where the list's
// values leave room for it. A two-figure value beside three-figure ones, and a list of two-figure
// values, left the first letter 2 pixels from the face and 11 between columns. Up to four figures
// the first letter keeps four pixels from the face and the last figures four from the row's end,
// before the scroll bar: a list of three-figure values stood 2 from each.
TEST(RosterFigures, EachRankAndItsValueReadAsOnePairColumnsApart) {
  using quilmar::form::CharaList;
  constexpr int FACE_RIGHT = 51, ROW_RIGHT = 215, COLUMNS = 5;
  for (const int64_t largest : {0, 7, 18, 99, 999, 1000, 99999}) {
    const int set = CharaList::RankFigureSet(largest);
    const int digitW = CharaList::RankFigureWidth(set);
    const int widest = std::max(quilmar::main::AppData::GetFig(largest), 1);
    const int joint = CharaList::RANK_LETTER_W + CharaList::RankFigureGap(set);
    const int first = CharaList::RankColumnLeft(0, largest) - FACE_RIGHT;
    const int between = CharaList::RankColumnLeft(1, largest) -
                        (CharaList::RankFiguresLeft(0, largest) + widest * digitW);
    EXPECT_GE(first, widest <= 4 ? 4 : 2) << largest;
    EXPECT_GE(first, between - 1) << largest << ": the first letter against the face";
    int64_t value = 1;
    for (int figures = 1; figures <= widest; figures++, value *= 10) {
      EXPECT_GE(CharaList::RankPairLeft(0, value, largest) - FACE_RIGHT,
                first + (widest - figures) * digitW)
          << largest << ": a short first value against the face";
      for (int k = 0; k < COLUMNS; k++) {
        // The figures' plate runs a step for each figure and, after the wide ones, the last
        // cell's plain column.
        const int right = CharaList::RankPairLeft(k, value, largest) + joint +
                          CharaList::RankFiguresWidth(figures, set);
        EXPECT_EQ(CharaList::RankFiguresLeft(k, largest) - CharaList::RankColumnLeft(k, largest),
                  joint);
        EXPECT_EQ(right,
                  CharaList::RankFiguresLeft(k, largest) + CharaList::RankFiguresWidth(widest, set))
            << largest << " column " << k << ", " << figures << " figures: not at the right";
        if (k + 1 < COLUMNS) {
          EXPECT_GE(CharaList::RankColumnLeft(k + 1, largest) - right,
                    std::max(CharaList::RankFigureGap(set) + 2, 3))
              << largest << " column " << k << ", " << figures << " figures";
        } else {
          EXPECT_LE(right, ROW_RIGHT - (widest <= 4 ? 4 : 0))
              << largest << ", " << figures << " figures";
        }
      }
    }
  }
  // Three figures keep the wide digits; more take the small ones.
  EXPECT_EQ(CharaList::RankFigureSet(999), CharaList::FIGURESET_WIDE);
  EXPECT_EQ(CharaList::RankFigureSet(1000), CharaList::FIGURESET_SMALL);
}

// A line-up slot's roster opens on the wrestler the slot holds, in view, so that the select key
// read on without a move keeps him in the bout.
class LineUpRosterTest : public SubScreenMachine {
 protected:
  LineUpRosterTest() {
    using quilmar::data::CharacterData;
    hub = HubWithNewRecords();
    state = quilmar::game::UserData::GetInstance();
    hub->characterData_ = Array<Ref<CharacterData>>(MEMBERS);
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    for (int i = 0; i < MEMBERS; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      c->state_ = CharacterData::STATE_FINDED;
      hub->characterData_[i] = c;
      state->memberPlayerDataList_.Add(c);
    }
  }
  ~LineUpRosterTest() override {
    state->memberPlayerDataList_ = Vector<Ptr<quilmar::data::CharacterData>>();
  }
  static constexpr int MEMBERS = 9;
  Ptr<quilmar::main::AppData> hub;
  Ptr<quilmar::game::UserData> state;
};

TEST_F(LineUpRosterTest, OpensOnTheSlotsWrestlerSoTheSelectKeyKeepsHim) {
  using quilmar::form::CharaList;
  struct Case {
    int slot, held, wantSelect, wantScroll;
  };
  const Case cases[] = {
      {0, 7, 7, 2},   // below the first six rows: the view follows
      {1, 2, 2, 0},   // a second slot of a tag line-up
      {0, -1, 0, 0},  // an empty slot opens on the first row
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 3; slot++) state->Set_matchEntry_charaDataId(slot, nullptr);
    if (c.held >= 0) state->Set_matchEntry_charaDataId(c.slot, hub->characterData_[c.held]);
    const Ref<SubForm> list = CharaList::OpenMatchEntry(c.slot, c.slot + 1);
    Push(list);
    Step(2);
    EXPECT_EQ(list->select_, c.wantSelect) << c.held;
    EXPECT_EQ(list->scrollValue_, c.wantScroll) << c.held;
    PressAndStep(Keys::KEY_SELECT);
    EXPECT_FALSE(OnStack(list));
    EXPECT_EQ(state->Get_matchEntry_charaDataId(c.slot), c.held >= 0 ? c.held : 0) << c.held;
  }
}

}  // namespace
}  // namespace test
