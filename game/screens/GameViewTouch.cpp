// The game view's touch dispatch: each touch event of a region goes first to the top form, then
// to the handler of the region's kind, which writes a touch value into the top form or presses a
// key, so that the forms read touches and keys in one way.
#include <climits>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "game/screens/GameView.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/menus/Menus.h"

namespace quilmar::surface {

using pivra::morla::form::FormManagerBase;
using pivra::morla::ui::Canvas;

namespace {

// The upper half comes back signed: 0x00050003 gives 5 and 0xFFFF0000 gives -1. The key handlers
// just test it against zero: nonzero means the value names a field of the form, zero means it is a
// plain key number.
int High16(int value) { return static_cast<int16_t>(static_cast<uint32_t>(value) >> 16); }
// Masking with 31 keeps the shift below the width of the type, so KeyBit(33) is the same bit as
// KeyBit(1), and the upper half of a touch value has no influence.
int KeyBit(int id) { return static_cast<int>(1u << (id & 31)); }
// A region whose value is zero acts as the select key.
int KeyWord(int v) { return v == 0 ? GameView::KEYID_SELECT : v; }

// A piece to draw and the velocity the effect is given after AddEffect; negative vx goes left and
// negative vy goes up.
struct ArrowEffect {
  int piece;
  float vx, vy;
};
constexpr ArrowEffect LEFT_EFFECT{GameView::TEX_LEFT_ARW_L, -10, 0};
constexpr ArrowEffect RIGHT_EFFECT{GameView::TEX_RIGHT_ARW_L, 10, 0};
constexpr ArrowEffect UP_EFFECT{GameView::TEX_UP_ARW_L, 0, -10};
constexpr ArrowEffect DOWN_EFFECT{GameView::TEX_DOWN_ARW_L, 0, 10};

// The main-menu sub-screen: the lowest sub-screen of that type on the stack, or null.
Ptr<form::SubForm> MainMenuForm() {
  const auto forms = FormManagerBase::GetInstance();
  if (!forms) return nullptr;
  for (int i = 0; i < forms->GetFormsNum(); i++) {
    const auto form = forms->GetForm(i);
    // The id is compared before the cast, and the cast is still tested, because the id alone does
    // not prove the type.
    if (form->GetId() != form::SubForm::FORMID_SUB) continue;
    auto* sub = dynamic_cast<form::SubForm*>(form.get());
    if (sub && sub->type_ == form::SubForm::TYPE_MAIN_MENU) return sub;
  }
  return nullptr;
}

}  // namespace

// A form that returns false ends the event here. MatchForm does so for ID_KEYPRESS after calling
// OnTouchKeyPress itself; returning true there would run that handler twice for one event.
void GameView::OnTouchEvent(TouchEvent& e) {
  if (const auto forms = FormManagerBase::GetInstance()) {
    if (const auto top = forms->GetTopForm()) {
      auto* game = dynamic_cast<form::MyFormBase*>(top.get());
      if (game && !game->OnTouchEvent(e)) return;
    }
  }
  // The form above also sees events without a region. From here on a component exists, so the
  // handlers use e.component without a test of their own.
  if (!e.component) return;
  const int v = e.component->value;
  const int type = e.type;
  switch (e.component->id) {
    case ID_TITLEMENU: return OnTouchTitleMenu(type, v, e);
    case ID_DLGPAGE: return OnTouchDlgPage2(type, v, e);
    case ID_DLGCMD: return OnTouchDlgCmd(type, v, e);
    case ID_DLGSEL: return OnTouchDlgSel(type, v, e);
    case ID_KEYCLICK:
    case ID_PLUS:
    case ID_MINUS: return OnTouchKeyClick(type, v, e);
    case ID_KEYPRESS: return OnTouchKeyPress(type, v, e);
    case ID_KEYDOWN: return OnTouchKeyDown(type, v, e);
    case ID_KEYUP: return OnTouchKeyUp(type, v, e);
    case ID_MAINMENU: return OnTouchMainMenu(type, v, e);
    case ID_SUBMENU: return OnTouchSubMenu(type, v, e);
    case ID_LIST: return OnTouchList(type, v, e);
    case ID_SLIST:
    case ID_SLIST_2LINE:
    case ID_SLIST_3LINE:
    case ID_SLIST_4LINE:
    case ID_SLIST_6LINE: return OnTouchScrollList(type, v, e);
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
    case ID_VSCROLLBAR_2LINE:
    case ID_VSCROLLBAR_3LINE:
    case ID_VSCROLLBAR_4LINE:
    case ID_VSCROLLBAR_6LINE: return OnTouchVScrollBar(type, v, e);
    case ID_VSCROLLBTN: return OnTouchVScrollButton(type, v, e);
    case ID_VSCROLLBTN_2LINE: return OnTouchVScrollButton_2line(type, v, e);
    case ID_VSCROLLBTN_3LINE: return OnTouchVScrollButton_3line(type, v, e);
    case ID_VSCROLLBTN_4LINE: return OnTouchVScrollButton_4line(type, v, e);
    case ID_VSCROLLBTN_6LINE: return OnTouchVScrollButton_6line(type, v, e);
    case ID_UNMARKER: return OnTouchUnMarker(type, v, e);
    case ID_ARROW: return OnTouchDlgPage_arrow(type, v, e);
    case ID_TRACKBAR: return OnTouchTrackBar(type, v, e);
    case ID_OVER: return OnTouchOver(type, v, e);
    case ID_ARROW_UD: return OnTouchDlgPage(type, v, e);
    case ID_RECT: return OnTouchRect(type, v, e);
    case ID_RECT_NOTSELECT: return onTouchRectNotSelect(type, v, e);
    case ID_KEYCLICK2: return OnTouchKeyClick2(type, v, e);
    default: return;  // the camera is the town's, the scroll background the framework's
  }
}

// A region can carry its own keys, of which the first replaces the handler's default. A null
// option, a null array and an empty array all fall back to the default.
int GameView::GetKey(const TouchComponent& c, int defaultKey) {
  if (c.option && c.option->keys && c.option->keys.Length() > 0) return c.option->keys[0];
  return defaultKey;
}

void GameView::OnTouchTitleMenu(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP)
    Canvas::GetInstance()->KeyClick(GetKey(*e.component, SELECT_KEY));
  // Here the field is fixed and v is stored whole as the row, whereas the other handlers let the
  // value itself name its field.
  if (type == TouchEvent::TYPE_ENTER) Set(VALUE_SELMENU, v, e.component.get());
}

void GameView::OnTouchDlgPage2(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e.component.get());
}

// A tap writes the value; a lift confirms, or marks a marker region first. A marker region whose
// value was already the chosen one when the touch began (a list's row drawn as chosen) confirms
// on its first lift, unless a marker region acted a moment ago: then the row under the second click
// of a double click is only marked.
void GameView::Confirm(int type, int v, TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const bool marker = c.Check(TouchOption::FLAG_MARKER);
  if (marker && (type == TouchEvent::TYPE_ENTER || type == TouchEvent::TYPE_DOWN ||
                 type == TouchEvent::TYPE_UP)) {
    // This must come before the Set below, after which IsChosen would find the value just written.
    // The first event on a region fixes the answer for that press; sliding to another marker
    // region changes the key and asks again.
    if (pressKey_ != c.GetKey()) {
      pressKey_ = c.GetKey();
      pressChosen_ = IsChosen(v);
    }
  }
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  // A down event has returned by now: it records the state of the press but writes nothing.
  Set(v, &c);
  if (type != TouchEvent::TYPE_UP) return;
  if (marker) {
    // With row 1 chosen, a touch on row 3 leaves pressChosen_ false, so its first lift writes 3
    // and just marks. A touch on row 1 confirms at once if the pause since the last confirmed
    // marker press has passed.
    const bool chosen = pressChosen_ && framesSinceMarkerAct_ >= MARKER_ACT_PAUSE;
    // Forgetting the region makes the next touch on the same one look up afresh whether it is
    // chosen.
    pressKey_ = -1;
    if (!CheckMarker(c.GetKey()) && !chosen) {
      // Returning before the key click is what separates marking from confirming; CheckMarker
      // decides on a later lift whether the mark stands.
      markComponentKey_ = c.GetKey();
      return;
    }
    // Restarted by a confirmed press, not by one that merely marked, so marking a row does not
    // delay the next confirmation.
    framesSinceMarkerAct_ = 0;
  }
  Canvas::GetInstance()->KeyClick(GetKey(c, SELECT_KEY));
}

// Whether the field a value writes already holds it.
bool GameView::IsChosen(int v) {
  // The unsigned comparison lets a value with its top bit set count as one that names a field. At
  // 0xFFFF or below there is no field to compare.
  if (static_cast<uint32_t>(v) <= 0xFFFF) return false;
  const Ptr<FormBase> top = GetTouchValueAccessor();
  // The low half is compared as a signed 16-bit number: 0x00070003 asks whether the field holds 3,
  // and a low half of 0xFFFF asks for -1.
  return top && Get(*top, v) == static_cast<int16_t>(v & 0xFFFF);
}

// These five kinds share Confirm; what tells them apart there is the region's marker flag and its
// own key, not the kind.
void GameView::OnTouchDlgCmd(int type, int v, TouchEvent& e) { Confirm(type, v, e); }
void GameView::OnTouchDlgSel(int type, int v, TouchEvent& e) { Confirm(type, v, e); }
void GameView::OnTouchList(int type, int v, TouchEvent& e) { Confirm(type, v, e); }
void GameView::OnTouchScrollList(int type, int v, TouchEvent& e) { Confirm(type, v, e); }
void GameView::OnTouchRect(int type, int v, TouchEvent& e) { Confirm(type, v, e); }

// Writes on the same events as Confirm but presses no key, so a lift selects without confirming.
void GameView::onTouchRectNotSelect(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e.component.get());
}

void GameView::OnTouchKeyClick(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_CLICK) return;
  const int w = KeyWord(v);
  // A value that names a field is written and presses nothing; the key path is for plain key
  // numbers.
  if (High16(w) != 0) return Set(w, e.component.get());
  Canvas::GetInstance()->KeyClick(GetKey(*e.component, KeyBit(w)));
}

// Unlike OnTouchKeyClick, this calls Set in both cases. For a plain key number the key click goes
// out first and the number is then handed to Set as well.
void GameView::OnTouchKeyClick2(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_CLICK) return;
  const int w = KeyWord(v);
  if (High16(w) == 0) Canvas::GetInstance()->KeyClick(GetKey(*e.component, KeyBit(w)));
  Set(w, e.component.get());
}

void GameView::OnTouchKeyPress(int type, int v, TouchEvent& e) {
  const int w = KeyWord(v);
  // The key goes down on the first contact and again on each ON event. A field value is likewise
  // written on both, and has nothing to undo when the touch ends.
  if (type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_ON) {
    if (High16(w) != 0) return Set(w, e.component.get());
    Canvas::GetInstance()->KeyDown(GetKey(*e.component, KeyBit(w)), false);
  } else if ((type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) && High16(w) == 0) {
    Canvas::GetInstance()->KeyUp(GetKey(*e.component, KeyBit(w)));
  }
}

void GameView::OnTouchKeyDown(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_DOWN) return;
  const int w = KeyWord(v);
  if (High16(w) != 0) return Set(w, e.component.get());
  Canvas::GetInstance()->KeyDown(GetKey(*e.component, KeyBit(w)), true);
}

// Takes the same path as OnTouchKeyDown, but waits for the lift.
void GameView::OnTouchKeyUp(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_UP) return;
  const int w = KeyWord(v);
  if (High16(w) != 0) return Set(w, e.component.get());
  Canvas::GetInstance()->KeyDown(GetKey(*e.component, KeyBit(w)), true);
}

void GameView::OnTouchMainMenu(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  // Without a sub-menu region on screen the tabs behave like ordinary rows: enter selects, and a
  // lift also presses select.
  if (!GetComponentId(ID_SUBMENU)) {
    Set(v, e.component.get());
    if (type == TouchEvent::TYPE_UP) Canvas::GetInstance()->KeyClick(SELECT_KEY);
    return;
  }
  // A sub-menu's region with no main menu under it has nothing to switch.
  const Ptr<form::SubForm> menu = MainMenuForm();
  if (!menu) return;
  // The value splits into field and row: 0x00040002 compares field 0x00040000 with row 2. Touching
  // the tab that is already current stops here, before the Pop, and so leaves its sub-menu open.
  if (menu->GetTouchValue(v & ~0xFFFF, 0) == (v & 0xFFFF)) return;
  FormManagerBase::GetInstance()->Pop();
  // The menu is passed by name, so the value goes to it and does not depend on which form is on
  // top after the Pop.
  Set(*menu, v, e.component.get());
  // Closing the sub-menu ends the press, so the tab acts now: a click on a tab opens it whether or
  // not another tab's sub-menu stood open, and a slide along the tabs switches sub-menus.
  form::Menus::ChooseRowAtNextUpdate(*menu);
}

void GameView::OnTouchSubMenu(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  // Written before the key click, so that the form finds the new row when it handles the key.
  Set(v, e.component.get());
  if (type == TouchEvent::TYPE_UP)
    Canvas::GetInstance()->KeyClick(GetKey(*e.component, SELECT_KEY));
}

void GameView::OnTouchVScrollBar(int type, int v, TouchEvent& e) {
  if (type != TouchEvent::TYPE_GRID_DRAG && type != TouchEvent::TYPE_CELL_DRAG) return;
  const TouchComponent& c = *e.component;
  const Array<int> args = c.option->args;
  const int count = args[0], visible = args[1];
  // A cell drag carries the position itself in dy, a grid drag a change to add to the present
  // scroll: at scroll 4, dy 2 means 2 for a cell drag and 6 for a grid drag.
  const int p = type == TouchEvent::TYPE_CELL_DRAG ? e.dy : Get(v) + e.dy;
  if (p == INT_MAX) return;
  const int old = Get(v);
  // The order of the limits matters. With 10 lines and 4 visible, 9 becomes 6; with 3 lines and 4
  // visible the upper limit is -1, and the outer max brings it back to 0.
  const int s = std::max(std::min(p, count - visible), 0);
  if (s == old) return;
  Set(v, s, &c);
  // The third argument names the field of the selected item. It is optional, and -1 also stands
  // for none; then just the scroll moves.
  if (args.Length() < 3 || args[2] == -1) return;
  const int sel = args[2];
  // The selection shifts by as many lines as the scroll, so it keeps its place in the window.
  const int d = s - old;
  int moved = Get(sel);
  // Scroll counts lines and the selection counts items, so the shift is multiplied by the items in
  // a line: 2 lines on a 3-item list move it by 6. In the default case a line is one item, and
  // count - 1 can serve as the upper limit.
  switch (c.id) {
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR_2LINE: moved = std::max(moved + 2 * d, 0); break;
    case ID_VSCROLLBAR_3LINE: moved = std::max(moved + 3 * d, 0); break;
    case ID_VSCROLLBAR_4LINE: moved = std::max(moved + 4 * d, 0); break;
    case ID_VSCROLLBAR_6LINE: moved = std::max(moved + 6 * d, 0); break;
    default: moved = std::max(std::min(moved + d, count - 1), 0); break;
  }
  Set(sel, moved, &c);
}

// Moves the selection by one line of n items, then makes the scroll follow. The low half of v
// gives the direction, 1 down and 0 up, while v as a whole addresses the scroll field.
void GameView::ScrollButton(int n, int v, TouchEvent& e) {
  const TouchComponent& c = *e.component;
  if (!c.option || !c.option->args || c.option->args.Length() < 3) return;
  const Array<int> args = c.option->args;
  const int count = args[0], visible = args[1], sel = args[2];
  if (sel == -1) return;
  const auto line = [n](int item) { return item / n; };
  if ((v & 0xFFFF) == 1) {
    // Count is in lines here, so the selection stops at the last line. Upwards, an item below n is
    // already on the first line and stays.
    if (line(Get(sel)) < count - 1) Set(sel, Get(sel) + n, &c);
  } else if ((v & 0xFFFF) == 0) {
    if (Get(sel) > n - 1) Set(sel, Get(sel) - n, &c);
  }
  if (line(Get(sel)) >= visible + Get(v)) Set(v, line(Get(sel)) - visible + 1, &c);
  // The opposite case: a selection above the window becomes its top line. The loop after it then
  // takes back scroll that would show lines past the end, stopping at 0 for a list shorter than
  // the window.
  if (line(Get(sel)) < Get(v)) Set(v, line(Get(sel)), &c);
  while (Get(v) > 0 && count < visible + Get(v)) Set(v, Get(v) - 1, &c);
}

// One ON event is one step of a line; the five handlers differ in the items per line they pass.
void GameView::OnTouchVScrollButton(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_ON) ScrollButton(1, v, e);
}
void GameView::OnTouchVScrollButton_2line(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_ON) ScrollButton(2, v, e);
}
void GameView::OnTouchVScrollButton_3line(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_ON) ScrollButton(3, v, e);
}
void GameView::OnTouchVScrollButton_4line(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_ON) ScrollButton(4, v, e);
}
void GameView::OnTouchVScrollButton_6line(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_ON) ScrollButton(6, v, e);
}

// Drops the mark when a touch event happens without the marked region having a part in it. The
// check looks up the frame's events by key, so a region that was marked by this very lift keeps
// its mark.
void GameView::OnTouchUnMarker(int type, int /*v*/, TouchEvent& /*e*/) {
  const auto barHad = [&](int eventType) {
    return GetTouchEventId(ID_VSCROLLBAR, eventType) ||
           GetTouchEventId(ID_VSCROLLBAR2, eventType) || GetTouchEventId(ID_VSCROLLBAR3, eventType);
  };
  const bool marked = markComponentKey_ != -1;
  if (type == TouchEvent::TYPE_DOWN) {
    pressKey_ = -1;  // a new touch: the region it goes down on is yet to be seen
    markComponentFrame_ = 0;
    // Using one of these scroll bars is no choice of another row, so the mark survives it, on the
    // down event as on the lift.
    if (barHad(TouchEvent::TYPE_DOWN)) return;
    // On a down event ClearMarker is called even with no mark stored; the lift and the drag leave
    // an unmarked state alone.
    if (!marked) return ClearMarker(CLEARMAKER_ID::OnTouchUnMarker1);
    if (!GetTouchEventKey(markComponentKey_, TouchEvent::TYPE_DOWN)) {
      ClearMarker(CLEARMAKER_ID::OnTouchUnMarker1);
    }
  } else if (type == TouchEvent::TYPE_UP) {
    if (!marked || barHad(TouchEvent::TYPE_UP)) return;
    if (!GetTouchEventKey(markComponentKey_, TouchEvent::TYPE_UP)) {
      ClearMarker(CLEARMAKER_ID::OnTouchUnMarker2);
    }
  } else if (type == TouchEvent::TYPE_DRAG) {
    // Dragging off the marked region removes the mark at once, without waiting for the lift, and
    // here the scroll bars are no exception.
    if (marked && !GetTouchEventKey(markComponentKey_, TouchEvent::TYPE_DRAG)) {
      ClearMarker(CLEARMAKER_ID::OnTouchUnMarker3);
    }
  }
}

void GameView::OnTouchCamera(int /*type*/, int /*v*/, TouchEvent& /*e*/) {}

void GameView::OnTouchDlgPage_arrow(int type, int v, TouchEvent& e) {
  const TouchComponent& c = *e.component;
  // An ON event writes and clicks like a full click but adds no arrow effect.
  if (type == TouchEvent::TYPE_ON) {
    Set(v, &c);
    Canvas::GetInstance()->KeyClick(KeyBit(v));
    return;
  }
  if (type != TouchEvent::TYPE_CLICK) return;
  Set(v, &c);
  Canvas::GetInstance()->KeyClick(KeyBit(v));
  const auto effect = [&](const ArrowEffect& a) {
    // A region that was not painted has no position to start an effect from; the value and the key
    // have gone out by then regardless.
    if (c.paintX == TouchComponent::NOT_PAINTED) return;
    if (const Ptr<TouchEffect> fx =
            AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, a.piece, &c)) {
      fx->vx_ = a.vx, fx->vy_ = a.vy;
    }
  };
  switch (v) {
    // Plain 0 and 1 are accepted as left and right beside the key numbers.
    case 0:
    case KEYID_LEFT: return effect(LEFT_EFFECT);
    case 1:
    case KEYID_RIGHT: return effect(RIGHT_EFFECT);
    case KEYID_UP: return effect(UP_EFFECT);
    case KEYID_DOWN: return effect(DOWN_EFFECT);
    default: break;
  }
  if (!c.option || !c.option->args || c.option->args.Length() == 0) return;
  // A page value holds a page in its low half and so tells no direction; the region's first
  // argument supplies it.
  if ((v & ~0xFFFF) != VALUE_PAGE) return;
  if (c.option->args[0] == KEYID_RIGHT) effect(RIGHT_EFFECT);
  if (c.option->args[0] == KEYID_LEFT) effect(LEFT_EFFECT);
  Set(v, &c);
}

void GameView::OnTouchDlgPage(int type, int v, TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const int k = KeyBit(v);
  // The key stays down between the down event and this release, which has to use the same GetKey
  // lookup to let go of the key that was pressed.
  if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) {
    Canvas::GetInstance()->KeyUp(GetKey(c, k));
    return;
  }
  if (type != TouchEvent::TYPE_DOWN) return;
  Canvas::GetInstance()->KeyDown(GetKey(c, k), true);
  if (c.paintX == TouchComponent::NOT_PAINTED) return;
  ArrowEffect a{TEX_LEFT_ARW, 0, 0};
  // The painted frame gives the direction, clockwise from up. Any other frame keeps the motionless
  // left piece set above.
  switch (c.paintFrame) {
    case 0: a = UP_EFFECT; break;
    case 1: a = RIGHT_EFFECT; break;
    case 2: a = DOWN_EFFECT; break;
    case 3: a = LEFT_EFFECT; break;
    default: break;
  }
  if (const Ptr<TouchEffect> fx =
          AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, a.piece, &c)) {
    fx->vx_ = a.vx, fx->vy_ = a.vy;
  }
}

void GameView::OnTouchTrackBar(int type, int v, TouchEvent& e) {
  // The position along the bar arrives in dx and is stored as it is; v just names the field.
  if (type == TouchEvent::TYPE_CELL_DRAG) Set(v, e.dx, e.component.get());
}

void GameView::OnTouchOver(int type, int v, TouchEvent& e) {
  // Writes while the touch is on the region and presses no key.
  if (type == TouchEvent::TYPE_ON) Set(v, e.component.get());
}

}  // namespace quilmar::surface
