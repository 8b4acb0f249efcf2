/*
 * Builds touch commands, registers screen regions for them with GameView, and draws buttons and
 * window frames. A command is an int array whose kind decides which of its other slots are read
 * when AddTouch turns it into a TouchOption. DrawButton closes the loop: it asks the view whether
 * the command's kind and value are pressed, draws accordingly, then registers the region under
 * that same pair. Commands, areas and window coordinates are written to shared arrays that the
 * next call fills again, so use a result before asking for another.
 */
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/text/Font.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

using pivra::morla::surface::TouchOption;

namespace {

// An index past the end counts as not set, which lets shorter commands through. Only the value 1
// counts as set, so -1 does not.
bool Set(const Array<int>& command, int index) {
  return command.Length() > index && command[index] == 1;
}

// The options of a region of the command's kind; false when the kind registers nothing.
bool OptionOf(const Array<int>& command, Ref<TouchOption>& option) {
  using C = MyFormBase;
  const int kind = command[C::TOUCHCMD_KIND];
  // Both cases apply a margin: row 1 of TOUCH_MARGIN when the margin slot is non-zero, row 0
  // otherwise. The slot is read without a length check, so page and select commands must reach at
  // least that far.
  auto margin = [&](const Ref<TouchOption>& o) {
    const auto& row = C::TOUCH_MARGIN[command[C::TOUCHCMD_MARGIN] != 0 ? 1 : 0];
    return o->Margin(row[0], row[1], row[2], row[3]);
  };
  switch (kind) {
    case C::TOUCHKIND_PAGE:
      // A page command without priority registers nothing: AddTouch gets false and does not call
      // GameView.
      if (command[C::TOUCHCMD_PRIORITY] == 0) return false;
      option = margin(TouchOption::Create());
      return true;
    case C::TOUCHKIND_SELECT:
      if (command[C::TOUCHCMD_PRIORITY] != 0) {
        // On this path the priority slot itself serves as the extend value, and the mark, through
        // and extend slots are not read.
        option = margin(TouchOption::Create())->ExtendValues(command[C::TOUCHCMD_PRIORITY]);
        return true;
      } else {
        int flags = 0;
        if (Set(command, C::TOUCHCMD_MARK)) flags |= TouchOption::FLAG_TOUCH_F_RECT;
        if (Set(command, C::TOUCHCMD_THROUGH)) flags |= TouchOption::FLAG_THROUGH;
        option = margin(TouchOption::Create(flags));
        // The extend slot is read only from a command of exactly TOUCHCMD_END entries; -1 in it
        // stands for no extend value.
        if (command.Length() == C::TOUCHCMD_END && command[C::TOUCHCMD_EXTEND] != -1) {
          option = option->ExtendValues(command[C::TOUCHCMD_EXTEND]);
        }
        return true;
      }
    case C::TOUCHKIND_CLICK:
    case C::TOUCHKIND_CLICK2: {
      int flags = 0;
      if (Set(command, C::TOUCHCMD_MARK)) flags |= TouchOption::FLAG_TOUCH_F_RECT;
      if (Set(command, C::TOUCHCMD_PRIORITY)) flags |= TouchOption::FLAG_MAX_PRIORITY;
      if (Set(command, C::TOUCHCMD_THROUGH)) flags |= TouchOption::FLAG_THROUGH;
      // A click that lets touches through is made as a drag option, with the same flags as the
      // plain one would get.
      option = Set(command, C::TOUCHCMD_THROUGH) ? TouchOption::Drag(1.0f, 1.0f, flags)
                                                 : TouchOption::Create(flags);
      // Clicks use these fixed margins instead of a TOUCH_MARGIN row, and without the margin slot
      // Margin is not called at all.
      if (Set(command, C::TOUCHCMD_MARGIN)) option = option->Margin(20, 20, 10, 10);
      if (command.Length() > C::TOUCHCMD_EXTEND && command[C::TOUCHCMD_EXTEND] != -1) {
        option = option->ExtendValues(command[C::TOUCHCMD_EXTEND]);
      }
      return true;
    }
    case C::TOUCHKIND_KEYPRESS:
      option = TouchOption::Create(command[C::TOUCHCMD_MARK]);
      return true;
    case C::TOUCHKIND_MARKER:
      // Without the mark the option is null, yet the result is still true, so AddTouch registers
      // the region and passes the null option on.
      option =
          Set(command, C::TOUCHCMD_MARK) ? TouchOption::Create(TouchOption::FLAG_MARKER) : nullptr;
      return true;
    default: return false;
  }
}

}  // namespace

// Writes all seven slots it knows on every call, so none of them keeps a value from the previous
// command. Flags are stored as 0 or 1 to suit the test in Set, while extendValue goes in
// unchanged, with -1 for none.
Array<int> MyFormBase::FillTouchCommand(int kind, int value, bool flag2, bool margin,
                                        bool maxPriority, bool through, int extendValue) {
  touchCommand[TOUCHCMD_KIND] = kind;
  touchCommand[TOUCHCMD_VALUE] = value;
  touchCommand[TOUCHCMD_MARK] = flag2 ? 1 : 0;
  touchCommand[TOUCHCMD_MARGIN] = margin ? 1 : 0;
  touchCommand[TOUCHCMD_PRIORITY] = maxPriority ? 1 : 0;
  touchCommand[TOUCHCMD_THROUGH] = through ? 1 : 0;
  touchCommand[TOUCHCMD_EXTEND] = extendValue;
  return touchCommand;
}

Array<int> MyFormBase::GetTouchCommand_page(int gameViewValue, bool touchFRect, bool margin,
                                            bool maxPriority, bool touchThrough, int extendValue) {
  return FillTouchCommand(TOUCHKIND_PAGE, gameViewValue, touchFRect, margin, maxPriority,
                          touchThrough, extendValue);
}

Array<int> MyFormBase::GetTouchCommand_select(int gameViewValue, bool touchFRect, bool margin,
                                              bool maxPriority, bool touchThrough,
                                              int extendValue) {
  return FillTouchCommand(TOUCHKIND_SELECT, gameViewValue, touchFRect, margin, maxPriority,
                          touchThrough, extendValue);
}

// Makes a command of the click kind, not the select kind, so OptionOf reads its slots by the click
// rules.
Array<int> MyFormBase::GetTouchCommand_select_keyClick(int gameViewValue, bool touchFRect,
                                                       bool margin, bool maxPriority,
                                                       bool touchThrough, int extendValue) {
  return FillTouchCommand(TOUCHKIND_CLICK, gameViewValue, touchFRect, margin, maxPriority,
                          touchThrough, extendValue);
}

// Margin comes before mark in this parameter list but after it in FillTouchCommand, hence the
// changed order in the call. Both are bool, so the compiler would not notice a mix-up.
Array<int> MyFormBase::GetTouchCommand_click(int keyID, bool margin, bool mark, bool maxPriority,
                                             bool through, int extendValue) {
  return FillTouchCommand(TOUCHKIND_CLICK, keyID, mark, margin, maxPriority, through, extendValue);
}

Array<int> MyFormBase::GetTouchCommand_keyPress(int keyID, bool margin, bool mark, bool maxPriority,
                                                bool through, int extendValue) {
  return FillTouchCommand(TOUCHKIND_KEYPRESS, keyID, mark, margin, maxPriority, through,
                          extendValue);
}

Array<int> MyFormBase::GetTouchCommand_click2(int keyID, bool margin, bool mark, bool maxPriority,
                                              bool through, int extendValue) {
  return FillTouchCommand(TOUCHKIND_CLICK2, keyID, mark, margin, maxPriority, through, extendValue);
}

// The area is stored and returned even when the command is null or its kind registers nothing, so
// a caller gets the rectangle in every case.
Array<int> MyFormBase::AddTouch(Graphics& g, int x, int y, int w, int h,
                                const Array<int>& command) {
  touchArea_[0] = x;
  touchArea_[1] = y;
  touchArea_[2] = w;
  touchArea_[3] = h;
  if (command) {
    Ref<TouchOption> option;
    if (OptionOf(command, option)) {
      surface::GameView::AddTouch(g, command[TOUCHCMD_KIND], x, y, w, h, command[TOUCHCMD_VALUE],
                                  option);
    }
  }
  return touchArea_;
}

Array<int> MyFormBase::AddTouch(Graphics& g, const Array<int>& area, const Array<int>& command) {
  return AddTouch(g, area[0], area[1], area[2], area[3], command);
}

// Draws a button through the callbacks and returns its area relative to x and y, or null without a
// buttonArea callback. A null command gives a button that is drawn but is neither shown as pressed
// nor registered.
Array<int> MyFormBase::DrawButton(Graphics& g, const Array<int>& command, float x, float y,
                                  const Button::Render& draw, const Button::Area& buttonArea,
                                  const Button::Active& activeCheck, const ButtonObjects& objs,
                                  bool touchRegist, bool touchScale) {
  const bool pressed =
      command && view_ && view_->CheckTouch(command[TOUCHCMD_KIND], command[TOUCHCMD_VALUE]);
  bool active = true, light = true;
  if (activeCheck) activeCheck(active, light, objs);
  const Array<int> area = buttonArea ? buttonArea(objs) : nullptr;

  // The mode for an inactive button is pushed before all other state and popped last, so the
  // pressed effects nest inside it.
  if (!active) g.PushRenderMode(Graphics::OP_REPL, 96, 0);
  bool shrunk = false;
  bool lit = false;
  float dx = x, dy = y;
  if (pressed) {
    if (touchScale && active && area) {
      // The offsets place the button at 95 percent size. For an 80 by 40 area at the origin dx
      // moves by 2, half of the 4 lost in width, which keeps it centred; dy moves by 2, all that
      // is lost in height, which keeps the lower edge in place.
      dx = x + static_cast<int>(area[2] * 0.025f + 0.5f);
      dy = y + static_cast<int>(area[3] * 0.05f + 0.5f);
      g.PushMatrix(pivra::morla::ui::Matrix::Scale(0.95f, 0.95f));
      g.BeginLocalCoordination(dx, dy);
      // The local origin now carries the position, so draw must get 0, 0 or the offset would count
      // twice.
      dx = dy = 0;
      shrunk = true;
    }
    if (light) {
      if (DRAWBUTTON_RENDERMODE_USE) {
        g.SetRenderMode(DRAWBUTTON_RENDERMODE_OP, DRAWBUTTON_RENDERMODE_SRC,
                        DRAWBUTTON_RENDERMODE_DST);
      } else {
        g.PushBlendMode(DRAWBUTTON_BLENDMODE, DRAWBUTTON_BLENDCOLOR[0], DRAWBUTTON_BLENDCOLOR[1],
                        DRAWBUTTON_BLENDCOLOR[2], DRAWBUTTON_BLENDCOLOR[3]);
      }
      lit = true;
    }
  }
  if (draw) draw(g, dx, dy, objs);
  if (lit) {
    // Tests the same switch as the set-up above, so that a pushed blend mode is matched by a pop.
    if (DRAWBUTTON_RENDERMODE_USE) {
      g.SetRenderMode();
    } else {
      g.PopBlendMode();
    }
  }
  if (shrunk) {
    // Undone in the reverse order of the set-up: the local coordinates were begun after the matrix
    // was pushed.
    g.EndLocalCoordination();
    g.PopMatrix();
  }
  if (!active) g.PopRenderMode();
  // Registers the full, unshifted area, so the region does not shrink or move while the button is
  // pressed. The float position is cut to whole numbers: 10.7 becomes 10.
  if (command && area && active && touchRegist) {
    AddTouch(g, area[0] + static_cast<int>(x), area[1] + static_cast<int>(y), area[2], area[3],
             command);
  }
  return area;
}

Array<int> MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title,
                                  int sideSpace, int topSpace, int bottomSpace, int barArwSpace,
                                  int flag) {
  return DrawWindow2(g, width, height, title, sideSpace, topSpace, bottomSpace, barArwSpace, flag,
                     0);
}

// Draws the frame and returns its coordinates in an array that is made once and refilled by each
// call. The stored values leave ay out; a caller that uses another offset has to add it itself, as
// the box drawing below does.
Array<int> MyFormBase::DrawWindow2(Graphics& g, int width, int height, const String& title,
                                   int sideSpace, int topSpace, int bottomSpace,
                                   int /*barArwSpace*/, int flag, int ay) {
  if (!drawWindow_tmp) drawWindow_tmp = Array<int>(WNDRET_BOX_END);
  const auto apdat = main::AppData::GetInstance();
  // For ay 0, the only offset the screens use, ay - 12 leaves both hiding bits clear.
  apdat->Draw_window(g, width, height, 0, title, ay - 12);
  // The frame counter moves only while this form is on top, so it stands still under another form.
  if (apdat->IsTopForm(this)) arwFrame_ = NextFrameCount(arwFrame_);
  // Centres the window on 120, 136, with the bottom 16 short of the full height. A window of 200
  // by 160 gets top 56, left 20, right 220 and bottom 200.
  const int top = 136 - height / 2;
  const int left = 120 - width / 2;
  const int right = left + width;
  const int bottom = top + height - 16;
  drawWindow_tmp[WNDRET_TOP] = top;
  drawWindow_tmp[WNDRET_RIGHT] = right;
  drawWindow_tmp[WNDRET_BOTTOM] = bottom;
  drawWindow_tmp[WNDRET_LEFT] = left;
  drawWindow_tmp[WNDRET_BOX_LEFT] = left + sideSpace;
  drawWindow_tmp[WNDRET_BOX_RIGHT] = right - sideSpace;
  drawWindow_tmp[WNDRET_BOX_TOP] = top + topSpace;
  drawWindow_tmp[WNDRET_BOX_BOTTOM] = bottom - bottomSpace;
  if (flag & WNDFLAG_BOX) {
    apdat->Draw_box_old(g, drawWindow_tmp[WNDRET_BOX_LEFT], ay + drawWindow_tmp[WNDRET_BOX_TOP] - 2,
                        drawWindow_tmp[WNDRET_BOX_RIGHT],
                        ay + drawWindow_tmp[WNDRET_BOX_BOTTOM] - 2, 0);
  }
  return drawWindow_tmp;
}

// Remembers one size, not a stack: a second push before BackFontSize overwrites the size to go
// back to.
void MyFormBase::PushFontSize(Graphics& g, int size) {
  pivra::morla::ui::Font font = g.GetFont();
  fontSize_ = font.size_;
  font.SetSize(size, true);
  g.SetFont(font);
}

// Starts from the current font and changes only its size, so other font changes made since the
// push remain.
void MyFormBase::BackFontSize(Graphics& g) {
  pivra::morla::ui::Font font = g.GetFont();
  font.SetSize(fontSize_, true);
  g.SetFont(font);
}

}  // namespace quilmar::form
