// The locker room and its windows: they stand over the locker room, not over the town under it;
// the favourite combos' choice and a combo's moves played with the mouse scroll by the wheel and
// by dragging their bar to their last row and no further, a list that fits does not move, and
// the button clicked is the one that acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameView.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::data::ComboInfo;
using quilmar::form::SubForm;
using quilmar::surface::GameView;
namespace rows = quilmar::rows;

class LockerRoomTest : public test::TownPlayTest {
 protected:
  LockerRoomTest() : TownPlayTest(Drawing::Real) {}
  // The window is twice the game's size, and the platform's y runs upwards from its foot.
  static constexpr float SCALE = 2, WINDOW_H = 600;

  Ptr<CharacterData> FirstWrestler() {
    StartGame();
    Settle();
    return hub->charaList_[0]->Get_characterData();
  }

  ~LockerRoomTest() override { quilmar::game::MatchManager::GetInstance()->Init(); }

  // The locker room of a singles bout of the first wrestler against the first rival's first
  // opponent, as a match day opens it, its first visit's word already heard.
  Ref<SubForm> OpenLockerRoom() {
    constexpr int RIVERSIDE = 1, GENJI = 6;
    StartGame();
    Settle();
    const auto state = quilmar::game::UserData::GetInstance();
    state->Set_matchEntry_charaDataId(0, hub->characterData_[0]);
    state->Set_matchEntry_charaDataId(1, nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    state->Regist_matchEntry(hub->organizationData_[RIVERSIDE], 1, hub->characterData_[GENJI],
                             nullptr, false);
    auto& director = *quilmar::game::MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    hub->eventNum_[rows::EVENT_LOCKER_ROOM_VISIT] = 1;
    const auto room = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT);
    hub->Push(room);
    Frames(10);
    return room;
  }

  // A recorded combo of the first `moves` attack moves of the move table.
  Ref<ComboInfo> Combo(int id, int moves) {
    const auto combo = MakeRef<ComboInfo>();
    combo->id = id;
    const auto& rows = hub->actionData_;
    for (int move = 0; move < rows.Length() && combo->comboList.Size() < moves; move++) {
      if (rows[move]->attackType_ != 0) combo->comboList.Add(Array<int>{move, 0});
    }
    combo->damage = 100 + id;
    combo->name = "Combo " + std::to_string(id);
    return combo;
  }

  // The choice of a combo for the first slot, opened over the town.
  Ref<SubForm> OpenChoice(const Ptr<CharacterData>& wrestler) {
    const auto choice = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO2);
    choice->charaData_ = wrestler;
    choice->value1_ = 0;
    hub->Push(choice);
    Frames(10);
    return choice;
  }

  // The window that the select key opens over the top one.
  Ptr<SubForm> OpenChosen() {
    machine.input().PostKey(platform::KeyCode::Return, true);
    Frames(3);
    machine.input().PostKey(platform::KeyCode::Return, false);
    Frames(10);
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return Ptr<SubForm>(dynamic_cast<SubForm*>(top.get()));
  }

  void Frames(int n) {
    for (int i = 0; i < n; i++) {
      host.Step();
      TakeLoggedErrors();
    }
  }

  void Wheel(float notches) {
    machine.input().PostWheel(notches);
    Frames(3);
  }

  // The mouse to (x, y) in the game's units, y downwards.
  void MoveTo(float x, float y) { machine.input().PostMouseMove(SCALE * x, WINDOW_H - SCALE * y); }

  // The middle of the scroll bar's knob, in the game's units.
  std::pair<float, float> Knob() {
    const auto view = GameView::GetInstance();
    for (int i = 0; i < view->GetComponentLength(); i++) {
      const auto c = view->GetComponent(i);
      if (c->id == GameView::ID_VSCROLLBAR) {
        return {static_cast<float>(c->x) + static_cast<float>(c->width) / 2,
                static_cast<float>(c->y) + static_cast<float>(c->height) / 2};
      }
    }
    ADD_FAILURE() << "no scroll bar";
    return {0, 0};
  }

  // The knob pressed and dragged `dy` units down (up when negative), a few units a frame.
  void DragKnob(float dy) {
    const auto [x, y] = Knob();
    MoveTo(x, y);
    Frames(1);
    machine.input().PostMouseButton(0, true);
    Frames(2);
    const float step = dy > 0 ? 3 : -3;
    for (float d = 0; dy > 0 ? d < dy : d > dy; d += step) {
      MoveTo(x, y + d);
      Frames(1);
    }
    MoveTo(x, y + dy);
    Frames(2);
    machine.input().PostMouseButton(0, false);
    Frames(3);
  }

  // A click on the middle of a text drawn in the window.
  void ClickText(const std::string& text) {
    test::DrawnTexts texts;
    Frames(1);
    ASSERT_TRUE(texts.areas.contains(text)) << text << " is not drawn";
    const auto& area = texts.areas.at(text);
    MoveTo((area.left + area.right) / 2 / SCALE, (area.top + area.bottom) / 2 / SCALE);
    Frames(1);
    machine.input().PostMouseButton(0, true);
    Frames(2);
    machine.input().PostMouseButton(0, false);
    Frames(5);
  }
};

// Change gear and Change tactics open their windows over the locker room's backdrop, where they
// showed the daytime town and its panels as if the bout had been left: the view's corners, outside
// the windows, look as they do under the locker room alone.
TEST_F(LockerRoomTest, ItsWindowsStandOverTheLockerRoom) {
  const auto room = OpenLockerRoom();
  const auto corners = [&] {
    const platform::Bitmap screen = Screen();
    std::vector<uint32_t> pixels;
    for (const auto& [x, y] : {std::pair(2, 2), std::pair(240, 4), std::pair(477, 2)}) {
      const platform::Rgba c = screen.At(x, y);
      pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
    }
    return pixels;
  };
  const auto alone = corners();
  for (const int entry : {0, 1}) {
    room->select_ = entry;
    const auto window = OpenChosen();
    ASSERT_TRUE(window);
    ASSERT_NE(window.get(), room.get()) << entry;
    EXPECT_EQ(corners(), alone) << "under window " << window->type_;
    FormManagerBase::GetInstance()->Pop(window.get());
    Frames(5);
  }
}

// The HP label under the wrestler stands apart from his figures, as on every other screen: on a
// plate that ran into the figures' own it read "HP265", one word.
TEST_F(LockerRoomTest, TheHpLabelStandsApartFromTheFigures) {
  OpenLockerRoom();
  test::DrawnTexts texts;
  Frames(1);
  const std::string name = hub->characterData_[0]->Get_name(0).Utf8();
  const std::string gear = SubForm::LT("装備を変更").Utf8();
  ASSERT_TRUE(texts.areas.contains(name) && texts.areas.contains(gear));
  KeepShot("locker-room-hp");
  const platform::Bitmap screen = Screen();
  // The label's letters, five rows of a red that only the wrestler's skin shares above them, and
  // the figures' white.
  constexpr platform::Rgba LETTER{255, 138, 112, 255}, FIGURE{253, 253, 246, 255};
  int bottom = -1;
  for (int y = static_cast<int>(texts.areas.at(name).bottom);
       y < static_cast<int>(texts.areas.at(gear).top); y++) {
    for (int x = 0; x < screen.width; x++) {
      if (screen.At(x, y) == LETTER) bottom = y;
    }
  }
  ASSERT_GE(bottom, 0) << "no HP label";
  const int top = bottom - static_cast<int>(4 * SCALE);
  int right = -1;
  for (int y = top; y <= bottom; y++) {
    for (int x = 0; x < screen.width; x++) {
      if (screen.At(x, y) == LETTER) right = std::max(right, x);
    }
  }
  ASSERT_GE(right, 0) << "no HP label";
  int figure = -1;
  for (int y = top; y <= bottom; y++) {
    for (int x = right + 1; x < screen.width && (figure < 0 || x < figure); x++) {
      if (screen.At(x, y) == FIGURE) figure = x;
    }
  }
  ASSERT_GE(figure, 0) << "no figures beside the label";
  EXPECT_GE((figure - right - 1) / SCALE, 3) << "the label runs into the figures";
}

// Nine recorded combos in six rows, and a combo of nine moves: the wheel steps each list on, and
// the bar dragged to its foot shows the last six rows, not a blank row after them.
TEST_F(LockerRoomTest, ALongListScrollsByTheWheelAndByItsBarToItsLastRow) {
  const auto wrestler = FirstWrestler();
  for (int id = 1; id <= 9; id++) wrestler->Regist_comboInfoList(Combo(id, id == 9 ? 9 : 4));
  const auto choice = OpenChoice(wrestler);
  for (int notch = 0; notch < 6; notch++) Wheel(-1);
  EXPECT_EQ(choice->select_, 6);
  EXPECT_EQ(choice->scrollValue_, 1);
  DragKnob(150);
  EXPECT_EQ(choice->scrollValue_, 3);
  DragKnob(-150);
  EXPECT_EQ(choice->scrollValue_, 0);

  // The newest combo, first in the choice, is the one of nine moves.
  choice->select_ = 0;
  Frames(2);
  const auto moves = OpenChosen();
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->type_, SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2);
  Wheel(-1);
  EXPECT_EQ(moves->scrollValue_, 1);
  Wheel(1);
  EXPECT_EQ(moves->scrollValue_, 0);
  DragKnob(150);
  EXPECT_EQ(moves->scrollValue_, 3);
  DragKnob(-150);
  EXPECT_EQ(moves->scrollValue_, 0);
}

// Six moves fill the six rows: the bar's knob fills its track and a drag on it moves nothing.
TEST_F(LockerRoomTest, AListThatFitsItsRowsDoesNotMove) {
  const auto wrestler = FirstWrestler();
  wrestler->Regist_comboInfoList(Combo(1, 6));
  OpenChoice(wrestler);
  const auto moves = OpenChosen();
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->type_, SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2);
  DragKnob(150);
  EXPECT_EQ(moves->scrollValue_, 0);
}

// A combo's moves are listed at one size, the one its longest name needs: "Spinning Toe Hold",
// shrunk to its room, no longer stands smaller than "Punch" under it.
TEST_F(LockerRoomTest, ACombosMovesShareOneSize) {
  const auto wrestler = FirstWrestler();
  const auto combo = Combo(1, 0);
  const auto& rows = hub->actionData_;
  for (const std::string name : {"Spinning Toe Hold", "Punch", "Backdrop"}) {
    for (int move = 0; move < rows.Length(); move++) {
      if (rows[move]->Get_comboListName().Utf8() == name) {
        combo->comboList.Add(Array<int>{move, 0});
        break;
      }
    }
  }
  ASSERT_EQ(combo->comboList.Size(), 3);
  wrestler->Regist_comboInfoList(combo);
  OpenChoice(wrestler);
  ASSERT_TRUE(OpenChosen());
  test::DrawnTexts texts;
  Frames(1);
  test::ExpectOneHeight(texts.areas, {"Spinning Toe Hold", "Punch", "Backdrop"});
}

// A combo's window is where its whole name can be read: a name too long for one line of the
// header bar, which the lists cut, stands whole over two lines there, each within the bar.
TEST_F(LockerRoomTest, ALongComboNameStandsWholeInItsWindow) {
  const auto wrestler = FirstWrestler();
  const auto combo = Combo(1, 4);
  const std::string name = "Soaring Body Slam into Elbow Drop into Cobra Twist into Elbow Drop";
  combo->name = name;
  wrestler->Regist_comboInfoList(combo);
  OpenChoice(wrestler);
  ASSERT_TRUE(OpenChosen());
  test::DrawnTexts texts;
  Frames(1);
  // The name's two lines, parted at a space, the first above the second.
  std::string first, second;
  for (size_t space = name.find(' '); space != std::string::npos;
       space = name.find(' ', space + 1)) {
    if (texts.areas.contains(name.substr(0, space)) &&
        texts.areas.contains(name.substr(space + 1))) {
      first = name.substr(0, space);
      second = name.substr(space + 1);
    }
  }
  ASSERT_FALSE(first.empty()) << "the name is not drawn whole over two lines";
  for (const std::string& line : {first, second}) {
    const auto& area = texts.areas.at(line);
    EXPECT_LE(area.right - area.left, 204 * SCALE) << line;
  }
  EXPECT_NE(texts.areas.at(first).bottom, texts.areas.at(second).bottom);
}

// The button clicked acts, whichever the keys had highlighted: "Cancel" goes back to the choice
// with the slot still empty, "Add" fills it, and in the slot's own window "Remove" empties it.
TEST_F(LockerRoomTest, TheButtonClickedIsTheOneThatActs) {
  const auto wrestler = FirstWrestler();
  wrestler->Regist_comboInfoList(Combo(1, 4));
  const auto choice = OpenChoice(wrestler);
  auto moves = OpenChosen();
  ASSERT_TRUE(moves);
  ClickText("Cancel");
  EXPECT_FALSE(wrestler->comboInfoList_favor2_[0]);
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm().get(), choice.get());

  moves = OpenChosen();
  ASSERT_TRUE(moves);
  moves->page_ = 1;
  ClickText("Add");
  EXPECT_TRUE(wrestler->comboInfoList_favor2_[0]);

  // The secretary's word on favourite combos has been heard.
  hub->eventNum_[rows::EVENT_FAVOURITE_COMBOS] = 1;
  const auto slots = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2);
  slots->charaData_ = wrestler;
  hub->Push(slots);
  Frames(10);
  moves = OpenChosen();
  ASSERT_TRUE(moves);
  ASSERT_EQ(moves->type_, SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2);
  ClickText("Remove");
  EXPECT_FALSE(wrestler->comboInfoList_favor2_[0]);
}

}  // namespace

namespace {

// The favourite combos' Remove key stands only over a slot that holds a combo, and goes when the
// cursor moves to an empty slot, where it would do nothing.
TEST_F(LockerRoomTest, RemoveIsOfferedOnlyOverAFilledSlot) {
  const auto wrestler = FirstWrestler();
  wrestler->comboInfoList_favor2_[0] = Combo(1, 4);
  hub->eventNum_[rows::EVENT_FAVOURITE_COMBOS] = 1;
  const auto slots = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2);
  slots->charaData_ = wrestler;
  hub->Push(slots);
  Frames(10);
  const String remove = AppData::softLabels_[AppData::SOFT_REMOVE];
  EXPECT_EQ(slots->GetLeftSoftLabel(), remove);
  machine.input().PostKey(platform::KeyCode::DownArrow, true);
  Frames(3);
  machine.input().PostKey(platform::KeyCode::DownArrow, false);
  Frames(5);
  ASSERT_EQ(slots->select_, 1);
  EXPECT_NE(slots->GetLeftSoftLabel(), remove);
  EXPECT_TRUE(slots->GetLeftSoftLabel().IsEmpty());
}

}  // namespace

namespace {

// The glow of a combo just clicked in the choice stays on its own row: the rows stand 20 units
// apart with their two-line titles from their top, so a glow swelling past the row hid the top of
// the next row's first line, and at the right it lay over the list's scroll bar.
TEST_F(LockerRoomTest, AClickedCombosGlowKeepsOffTheNextRowAndTheBar) {
  const auto wrestler = FirstWrestler();
  for (int id = 1; id <= 3; id++) {
    const auto combo = Combo(id, 4);
    combo->name = "Body Slam into a Punch Rush into a Backdrop number " + std::to_string(id);
    wrestler->Regist_comboInfoList(combo);
  }
  OpenChoice(wrestler);
  // The rows' regions, newest first, in the window's pixels from its top left.
  std::vector<pivra::morla::graphics::RectangleF> rows;
  const auto view = GameView::GetInstance();
  for (int i = 0; i < view->GetComponentLength(); i++) {
    const auto c = view->GetComponent(i);
    if (c->id == GameView::ID_RECT && (c->value & 0xF0000) == 0x20000) {
      rows.push_back(
          {SCALE * c->x, SCALE * c->y, SCALE * (c->x + c->width), SCALE * (c->y + c->height)});
    }
  }
  ASSERT_EQ(rows.size(), 3u);
  std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.top < b.top; });
  const platform::Bitmap before = Screen();
  // The second row, not chosen yet: the first click only chooses it. It is clicked near its left
  // end, so that the ring the click spreads keeps away from the places looked at.
  MoveTo(rows[1].left / SCALE + 6, (rows[1].top + rows[1].bottom) / 2 / SCALE);
  Frames(1);
  machine.input().PostMouseButton(0, true);
  Frames(2);
  machine.input().PostMouseButton(0, false);
  const auto& next = rows[2];
  bool glowed = false;
  platform::Bitmap first;
  for (int frame = 0; frame < 12; frame++) {
    Frames(1);
    const platform::Bitmap after = Screen();
    // The next row's first line, its right half, and the bar beside the clicked row. The line
    // begins a unit under the row's top, where the glow may end.
    for (int y = static_cast<int>(next.top + SCALE); y < next.top + 5 * SCALE; y++) {
      for (int x = static_cast<int>((next.left + next.right) / 2); x < next.right; x++) {
        if (!(after.At(x, y) == before.At(x, y))) {
          ADD_FAILURE() << "the next row changed at " << x << ", " << y << " in frame " << frame;
          return;
        }
      }
    }
    for (int y = static_cast<int>(rows[1].top); y < rows[1].bottom; y++) {
      for (int x = static_cast<int>(rows[1].right); x < rows[1].right + 5 * SCALE; x++) {
        if (!(after.At(x, y) == before.At(x, y))) {
          ADD_FAILURE() << "the bar changed at " << x << ", " << y << " in frame " << frame;
          return;
        }
      }
    }
    // Meanwhile the glow pulses round the clicked row itself, where nothing else moves.
    const int middle = static_cast<int>(rows[1].right - 4 * SCALE);
    if (frame == 0) first = after;
    for (int y = static_cast<int>(rows[1].top - SCALE); y < rows[1].bottom + SCALE && !glowed;
         y++) {
      glowed = !(after.At(middle, y) == first.At(middle, y));
    }
  }
  EXPECT_TRUE(glowed) << "no glow was seen on the clicked row";
}

}  // namespace
