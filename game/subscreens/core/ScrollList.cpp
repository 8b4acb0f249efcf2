// Touch values, keeping a selection inside a list and in view, and the touch-scroll list that
// follows the finger, glides after release and steps with the direction keys.
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using pivra::morla::surface::TouchOption;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

// The one screen that lays itself out as a touch-scroll list.
constexpr int SCROLLLIST_ROWS = 6, SCROLLLIST_ROW_H = 20, SCROLLLIST_AREA_H = 125;
// Each frame divides the glide's speed by the decay, so 6 becomes 5 and then about 4.2; below the
// stop value it is set to 0.
constexpr float GLIDE_DECAY = 1.2F, GLIDE_STOP = 0.5F;

// The lower bound wins when the bounds cross: Clamp(5, 0, -1) is 0. Empty and short lists below
// rely on this, and std::clamp does not allow such bounds.
int Clamp(int v, int lo, int hi) { return std::max(std::min(v, hi), lo); }

}  // namespace

// The high bits of type name the value and the low 16 are masked off. touchScroll_ runs from 0
// down to negative values, while the touch side sees it as positive: -40 is returned as 40.
// SetTouchValue must mirror both the choice of field and the sign.
int SubForm::GetTouchValue(int type, int index) {
  switch (type & ~0xFFFF) {
    case GameView::VALUE_SELECT: return select_;
    case GameView::VALUE_SCROLL:
      return cfg::MyConfig::DEBUG_CHECK_SCROLLBAR ? touchScroll_ : scrollValue_;
    case GameView::VALUE_BUILDCATEGORY:
    case GameView::VALUE_PAGE: return page_;
    case GameView::VALUE_SELECT2: return select2_;
    case GameView::VALUE_MINIGAME_SELECT: return 0;
    case GameView::VALUE_TOUCHSCROLL: return -touchScroll_;
    default: return MyFormBase::GetTouchValue(type, index);
  }
}

void SubForm::SetTouchValue(int type, int value) {
  switch (type & ~0xFFFF) {
    case GameView::VALUE_SELECT: select_ = value; return;
    case GameView::VALUE_SCROLL:
      (cfg::MyConfig::DEBUG_CHECK_SCROLLBAR ? touchScroll_ : scrollValue_) = value;
      return;
    case GameView::VALUE_BUILDCATEGORY:
    case GameView::VALUE_PAGE: page_ = value; return;
    case GameView::VALUE_UDARROWCNT: udArrowCnt = value; return;
    case GameView::VALUE_SELECT2: select2_ = value; return;
    case GameView::VALUE_MINIGAME_SELECT: return;
    case GameView::VALUE_TOUCHSCROLL: touchScroll_ = -value; return;
    default: MyFormBase::SetTouchValue(type, value); return;
  }
}

// Moves the window of rows just far enough to show the selection: with 4 rows shown from 0,
// selecting 5 scrolls to 2. An empty list ends with selection and scroll both at 0, so a selection
// of 0 does not prove that an element exists.
void SubForm::Update_scrollValue(const Vector<>& ary1, int disp_max) {
  const int n = ary1.Size();
  if (select_ >= n) select_ = n - 1;
  const int s = select_;
  if (s < scrollValue_) {
    scrollValue_ = s;
  } else if (s >= scrollValue_ + disp_max) {
    scrollValue_ = s - disp_max + 1;
  }
  if (scrollValue_ > n - disp_max) {
    scrollValue_ = std::max(n - disp_max, 0);
    select_ = Clamp(select_, 0, n - 1);
  }
}

void SubForm::Draw_scrollBar(Graphics& g, int ox, int oy, int barH, int elementMax,
                             int drawListNum) {
  apdat_->DrawVerticalScroll2(g, ox + 3, oy + 2, 4, barH - 5, scrollValue_, elementMax,
                              drawListNum);
}

void SubForm::Init_scrollList() {
  scrollValue_ = 0;
  touchScroll_ = 0;
  touchScroll_speed_ = 0;
  touchScroll_decimal_ = 0;
  touchDrag_distance_ = 0;
  isLast_ = false;
  // Other screen types get only the reset above and must set their own list measures.
  if (type_ != TYPE_TEMP_LIST) return;
  elementView_w_ = 1;
  elementView_h_ = SCROLLLIST_ROWS;
  elementNum_ = ary1_ ? ary1_.Size() : 0;
  elementView_max_ = std::max(elementNum_, SCROLLLIST_ROWS);
  drawAreaH_ = SCROLLLIST_AREA_H;
  const int rows = elementView_max_ / elementView_w_;
  listAreaH_ = elementNum_ < SCROLLLIST_ROWS ? SCROLLLIST_AREA_H : rows * SCROLLLIST_ROW_H + 5;
  // Despite its name this is the farthest scroll as a positive distance. Ten elements make a list
  // 10 * 20 + 5 = 205 high, which leaves 80 beyond the area of 125; six or fewer leave 0.
  touchScrollMin_ = listAreaH_ - SCROLLLIST_AREA_H;
}

namespace {

// One frame of the glide; whole pixels leave the carried fraction.
void Glide(SubForm& f) {
  if (f.touchScroll_speed_ != 0) {
    f.touchScroll_decimal_ += f.touchScroll_speed_;
    f.touchScroll_speed_ = f.touchScroll_speed_ / GLIDE_DECAY;
    if (std::fabs(f.touchScroll_speed_) < GLIDE_STOP) f.touchScroll_speed_ = 0;
    // The cast cuts towards zero, so both directions keep their remainder: a carried 2.5 moves two
    // pixels and leaves 0.5 for the next frame. A positive speed makes touchScroll_ smaller, which
    // moves further down the list.
    const int d = static_cast<int>(f.touchScroll_decimal_);
    f.touchScroll_ -= d;
    f.touchScroll_decimal_ -= static_cast<float>(d);
  }
}

}  // namespace

int SubForm::Update_scroolList2(bool /*keyEnable*/) {
  if (!apdat_->IsTopForm(this)) return 0;
  Glide(*this);
  // A list that fits its area gets the range 0 to 0 and so cannot be scrolled.
  touchScroll_ = Clamp(touchScroll_, -std::max(listAreaH_ - drawAreaH_, 0), 0);
  return 0;
}

int SubForm::Update_scroolList(int elementH, int elementSpaceH, bool /*forceScroll*/,
                               bool /*keyEnable*/) {
  if (!apdat_->IsTopForm(this)) return 0;
  // A negative drawAreaH_ means that the height comes from the rows: six rows of 20 with gaps of 2
  // give 130.
  const int visible = drawAreaH_ >= 0
                          ? drawAreaH_
                          : elementH * elementView_h_ + elementSpaceH * (elementView_h_ - 1);
  Glide(*this);
  touchScroll_ = Clamp(touchScroll_, -std::max(listAreaH_ - visible, 0), 0);
  // Derives the first visible row from the pixel scroll: -45 with a pitch of 22 gives row 2.
  scrollValue_ =
      Clamp(Div(Abs(touchScroll_), elementH + elementSpaceH), 0, elementNum_ - elementView_h_);
  return 0;
}

// Trims the touch area to the list's visible part plus a margin of 2, so hidden parts of a row
// take no touches. A row at y 40, 20 high, in a list starting at 50 keeps 48 to 60. A given opt
// replaces flag, and index must not share bits with value because the two are combined with OR.
void SubForm::AddScrollListTouch(Graphics& g, int x, int y, int w, int h, int topY, int areaH,
                                 int index, int flag, int value, int id,
                                 const Ref<TouchOption>& opt) {
  if (!listTouchComponentEnable_) return;
  int top = y;
  if (y - topY + 2 < 0) {
    top = topY - 2;
    h += y - topY + 2;
  } else if (y + h > topY + areaH + 2) {
    h -= y + h - topY - areaH - 2;
  }
  if (h <= 0) return;
  GameView::AddTouch(g, id, x, top, w, h, index | value,
                     opt ? opt : TouchOption::Create(flag)->Margin(0, 0, 0, 0));
}

// The same trimming along x, for lists that run sideways.
void SubForm::AddScrollListTouchH(Graphics& g, int x, int y, int w, int h, int left, int areaW,
                                  int index, int flag, int value, int id) {
  if (!listTouchComponentEnable_) return;
  int start = x;
  if (x - left + 2 < 0) {
    start = left - 2;
    w += x - left + 2;
  } else if (x + w > left + areaW + 2) {
    w -= x + w - left - areaW - 2;
  }
  if (w <= 0) return;
  GameView::AddTouch(g, id, start, y, w, h, index | value,
                     TouchOption::Create(flag)->Margin(0, 0, 0, 0));
}

int SubForm::UpdateKeyScroll(int scrollSize, int cellH, bool isPage, int selectMax, int offY) {
  return UpdateKeyScroll2(
      scrollSize, cellH, isPage, selectMax, offY, canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT),
      canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT), canvas_->CheckKeyRepeat(KeyBits::KEY_UP),
      canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN));
}

// Handles one key per call, in the order left, right, up, down, and returns it, or 0 if none
// acted. scrollSize should be a multiple of the column count, so that wrapping up or down keeps
// the column.
int SubForm::UpdateKeyScroll2(int scrollSize, int cellH, bool isPage, int selectMax, int offY,
                              bool key_left, bool key_right, bool key_up, bool key_down) {
  const int w = elementView_w_;
  // The farthest below the visible top that a cell may start and still show whole: 125 high with
  // cells of 20 gives 105.
  const int limit = offY + drawAreaH_ - cellH;
  if (key_left) {
    if (w > 1) {
      if (Mod(select_, w) != 0) {
        select_ -= 1;
      } else if (isPage) {
        // At the row's edge a paged list keeps its selection and only raises isLast_; otherwise
        // the selection wraps within its row.
        isLast_ = true;
      } else {
        select_ += w - 1;
      }
    }
    return KeyBits::KEY_LEFT;
  }
  if (key_right) {
    if (w > 1) {
      if (selectMax != 0 && Mod(select_, w) != w - 1) {
        select_ += 1;
      } else if (isPage) {
        isLast_ = true;
      } else {
        select_ -= w - 1;
      }
    }
    return KeyBits::KEY_RIGHT;
  }
  if (key_up) {
    if (selectMax == 0 || w >= selectMax) return 0;
    if (select_ < w) {
      // With 12 cells in 4 columns, going up from 1 lands on 9, and the view jumps to the list's
      // end.
      select_ += scrollSize - w;
      touchScroll_ = -touchScrollMin_;
    } else {
      select_ -= w;
      const int top = Div(select_, w) * cellH;
      int d = -touchScroll_;
      if (top < d) {
        d = top;
        touchScroll_ = -d;
      }
      if (d < top - limit) touchScroll_ = limit - top;
    }
    return KeyBits::KEY_UP;
  }
  if (key_down) {
    if (selectMax == 0 || w >= selectMax) return 0;
    if (select_ >= scrollSize - w) {
      select_ += w - scrollSize;
      touchScroll_ = 0;
    } else {
      select_ += w;
      const int top = Div(select_, w) * cellH;
      int d = -touchScroll_;
      if (top < d) {
        d = top;
        touchScroll_ = -d;
      }
      // A row at 120 with a limit of 105 needs a scroll of -15; the lower bound stops the view at
      // the list's end.
      if (top - limit >= d) touchScroll_ = std::max(limit - top, -touchScrollMin_);
    }
    return KeyBits::KEY_DOWN;
  }
  return 0;
}

int SubForm::Get_linesNum() const {
  // Rounds up, so 10 elements in 4 columns take 3 lines.
  return elementView_w_ == 0 ? 0 : (elementView_max_ + elementView_w_ - 1) / elementView_w_;
}

int SubForm::GetColumnNum() const {
  return elementView_h_ == 0 ? 0 : (elementView_max_ + elementView_h_ - 1) / elementView_h_;
}

}  // namespace quilmar::form
