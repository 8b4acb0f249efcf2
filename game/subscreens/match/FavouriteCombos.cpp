// A wrestler's favourite combos: the five slots (type 46), the choice of a recorded combo for an
// empty slot (47) and one combo's moves (48).
#include <algorithm>

#include "Rows.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/language/Language.h"
#include "framework/resources/text/TextLayout.h"
#include "game/shell/app/MainPanel.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using data::ComboInfo;
using game::UserData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using namespace matchdraw;

namespace {

constexpr int SE_REMOVE = 3, SE_ADD = 6;
constexpr int TESTLOG_COMBO = 31;
constexpr int PROCTYPE_EDITCOMBOINFO2_CONFIRM = 0, PROCTYPE_EDITCOMBOINFO2_SELECT = 1;
constexpr int ROWS = 6;
// The rows start this far right of where the window's inner edge would put them, so that the hand
// pointing at the chosen one stands inside the window's frame. The favourites' number badge
// stands a pixel further in, two pixels clear of the hand's tip: a pixel short of the badge's dark
// plate, the tip read as touching it.
constexpr int HAND_ROOM = 12, BADGE_CLEAR = 2;
// A button of the combo's window, touched, writes its index into the highlighted button (`page_`)
// before it presses select, so that the button touched is the one that acts; the buttons draw their
// touch as a choice of `select_`, hence the offset between the two kinds of touch value.
constexpr int BUTTON_TOUCH_PAGE = surface::GameView::VALUE_PAGE - surface::GameView::VALUE_SELECT;

Ptr<ActionData> Move(int id) {
  const auto& rows = Hub().actionData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<ActionData>(rows[id]) : nullptr;
}

// Takes a record out of its favourite slot into the recorded list.
void Unfavour(CharacterData& c, int slot) {
  const Ref<ComboInfo> record = c.comboInfoList_favor2_[slot];
  if (!record) return;
  c.comboInfoList_favor2_[slot] = nullptr;
  c.comboInfoList_.Add(record);
  Hub().PlaySe(SE_REMOVE);
}

struct DetailState {
  Ref<ComboInfo> record;
};

// ---- Favourite list (46)

void Init_type_priMatch_editCombo2_favor(SubForm& /*f*/) {}

void Update_type_priMatch_editCombo2_favor(SubForm& f) {
  AppData& hub = Hub();
  const auto c = f.charaData_;
  if (f.frame_ == 1 && !hub.CheckAlreadyEvent(rows::EVENT_FAVOURITE_COMBOS)) {
    hub.ExecEvent(rows::EVENT_FAVOURITE_COMBOS, nullptr, nullptr, 0, -1, 0, 0);
    State().On_gameFlag(UserData::GAMEFLAG_SEE_EDIT_FAVORCOMBO);
  }
  if (!c) {
    f.Pop();
    return;
  }
  if (f.subForm_ && f.subForm_->GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) {
    const auto child = f.subForm_;
    f.subForm_ = nullptr;
    if (child->type_ == SubForm::TYPE_PRIMATCH_EDIT_COMBO2 && child->result_ == 0) {
      f.Init();
    } else if (child->type_ == SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2 && child->result_ == 1) {
      Unfavour(*c, f.select_);
    }
    return;
  }
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) f.select_ = Mod(f.select_ + 4, 5);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_ + 1, 5);
  f.select_ = std::clamp(f.select_, 0, 4);
  // Remove is offered only over a slot that holds a combo: on an empty one it would do nothing.
  const bool filled = static_cast<bool>(c->comboInfoList_favor2_[f.select_]);
  const String left = AppData::softLabels_[filled ? AppData::SOFT_REMOVE : AppData::SOFT_NONE];
  if (f.GetLeftSoftLabel() != left) {
    f.SetSoftLabel(left, AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  }
  if (canvas.CheckKeyRepeat(KeyBits::KEY_SELECT)) {
    const Ref<ComboInfo> record = c->comboInfoList_favor2_[f.select_];
    const auto next = MakeRef<SubForm>(record ? SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2
                                              : SubForm::TYPE_PRIMATCH_EDIT_COMBO2);
    next->charaData_ = c;
    next->value1_ = f.select_;
    if (record) {
      next->procType_ = PROCTYPE_EDITCOMBOINFO2_CONFIRM;
      next->Local<DetailState>().record = record;
    }
    f.subForm_ = next;
    f.Push(next);
    return;
  }
  if (Back()) {
    f.Pop();
  } else if (hub.IsPushSoftLabel(AppData::SOFT_REMOVE)) {
    Unfavour(*c, f.select_);
  }
}

// The second line of a title, whole when it fits at the small size, else cut after the last word
// (or character, in languages that write words together) that leaves room for a mark of omission,
// so that no word stands cut in half at the room's edge.
String Shortened(Graphics& g, const String& line, int width) {
  constexpr int MIN_SIZE = 7;
  if (SubForm::Get_strLen(g, line, MIN_SIZE) <= width) return line;
  const bool words = pivra::morla::util::Language::IsWakachiStyle();
  const String mark = words ? String("...") : String("…");
  int cut = 0;
  while (cut < line.Length() &&
         SubForm::Get_strLen(g, line.Substring(0, cut + 1) + mark, MIN_SIZE) <= width)
    cut++;
  if (words) {
    const int space = line.Substring(0, cut + 1).LastIndexOf(u' ');
    if (space > 0) cut = space;
  } else {
    cut = pivra::morla::ui::TextLayout::CutBefore(line.Units(), cut);
  }
  return line.Substring(0, cut).TrimEnd() + mark;
}

// A combo's name in its window's header bar: on one line from size 10 down to 7 when it fits,
// else over two lines at 7, broken between words where a language writes them apart. This is the
// one place where the whole name of a long combo can be read, which the lists cut after two lines
// of their narrower rows; only a name too long for both lines is cut, with a mark of omission.
void HeaderTitle(Graphics& g, const String& name) {
  constexpr int SIZE = 10, MIN_SIZE = 7, ONE_LINE = 180, TWO_LINES = 198;
  if (SubForm::Get_strFitLen_fontSize(g, name, SIZE, ONE_LINE, MIN_SIZE) >= MIN_SIZE) {
    Text(g, name, 120, 45, AppData::COLOR_BLUE, SIZE, Graphics::ANCHOR_CENTER, ONE_LINE);
    return;
  }
  int cut = 1;
  while (cut < name.Length() &&
         SubForm::Get_strLen(g, name.Substring(0, cut + 1), MIN_SIZE) < TWO_LINES)
    cut++;
  if (pivra::morla::util::Language::IsWakachiStyle()) {
    const int space = name.Substring(0, cut + 1).LastIndexOf(u' ');
    if (space > 0) cut = space;
  } else {
    cut = pivra::morla::ui::TextLayout::BreakBefore(name.Units(), cut);
  }
  SubForm::DrawString_colorAndFontSize(g, name.Substring(0, cut).TrimEnd(), 120, 42,
                                       AppData::COLOR_BLUE, MIN_SIZE, Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, Shortened(g, name.Substring(cut).TrimStart(), TWO_LINES),
                                       120, 50, AppData::COLOR_BLUE, MIN_SIZE,
                                       Graphics::ANCHOR_CENTER);
}

// The room of a combo's title from x: its layout's width, ended short of the damage figure that is
// right-aligned at damageRight, so that a long title never runs into the figure's first digit (a
// title filling 114 pixels from 60 reached past where three digits ending at 192 begin).
int TitleRoom(AppData& hub, int x, int width, int damageRight, int damage) {
  constexpr int GAP = 3;
  return std::min(width, damageRight - hub.Get_multiValue2Width(damage, 3) - GAP - x);
}

// A combo's title in a list row from top y, in the room from x to the damage column: on one line
// from size 10 down to 7 when it fits there, else broken over two lines at 7 (between words in
// languages that write them apart), kept to its room. A title of four moves needs the two lines.
void ComboTitle(Graphics& g, const String& name, int x, int top, int width) {
  constexpr int SIZE = 10, MIN_SIZE = 7, ROW_H = 20;
  if (SubForm::Get_strFitLen_fontSize(g, name, SIZE, width, MIN_SIZE) >= MIN_SIZE) {
    Text(g, name, x, top + 4, AppData::COLOR_BLACK, SIZE, Graphics::ANCHOR_LEFT, width);
    return;
  }
  width -= 2;  // two lines at the damage's digits would read as one with them
  int cut = 1;
  while (cut < name.Length() &&
         SubForm::Get_strLen(g, name.Substring(0, cut + 1), MIN_SIZE) < width)
    cut++;
  if (pivra::morla::util::Language::IsWakachiStyle()) {
    const int space = name.Substring(0, cut + 1).LastIndexOf(u' ');
    if (space > 0) cut = space;
  } else {
    cut = pivra::morla::ui::TextLayout::BreakBefore(name.Units(), cut);
  }
  g.PushClip(static_cast<float>(x), static_cast<float>(top), static_cast<float>(width), ROW_H);
  SubForm::DrawString_colorAndFontSize(g, name.Substring(0, cut).TrimEnd(), x, top + 1,
                                       AppData::COLOR_BLACK, MIN_SIZE, Graphics::ANCHOR_LEFT);
  SubForm::DrawString_colorAndFontSize(g, Shortened(g, name.Substring(cut).TrimStart(), width), x,
                                       top + 10, AppData::COLOR_BLACK, MIN_SIZE,
                                       Graphics::ANCHOR_LEFT);
  g.PopClip();
}

void DrawHeader(SubForm& f, Graphics& g, int faceY) {
  if (f.charaData_) {
    f.charaData_->Draw_faceIcon2(g, 25, faceY, 1, 0, 1, 0, false);
    Text(g, f.charaData_->Get_name(0), 45, faceY + 3, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_LEFT, 100);
  }
  Text(g, f.LT("合計ﾀﾞﾒｰｼﾞ"), 190, faceY + 3, AppData::COLOR_YELLOW_BACKRED, 10,
       Graphics::ANCHOR_CENTER, 60);
}

void Draw_type_priMatch_editCombo2_favor(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  hub.Draw_window_wrestling(g, 216, 174, f.LT("お気に入りコンボ一覧"), 21, 0);
  hub.Draw_box(g, 17, 73, 206, 109);
  DrawHeader(f, g, 55);
  const auto c = f.charaData_;
  for (int slot = 0; slot < 5 && c; slot++) {
    const int y = 77 + 20 * slot;
    if (slot == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(20, static_cast<float>(y), 200, 20);
      SubForm::Draw_cursor(g, 18 + HAND_ROOM, y + 10, f.frame_);
    }
    // The first tap chooses the slot, a second tap on it opens it. Its glow keeps to a unit round
    // the row, over the white between the rows' titles, which begin a unit under each row's top.
    surface::GameView::AddTouch(
        g, surface::GameView::ID_RECT, 20, y, 200, 20, 0x20000 | slot,
        TouchOption::Create(TouchOption::FLAG_MARKER)->Glow(18, y - 1, 204, 22));
    hub.Draw_multiValue2(g, 24 + HAND_ROOM + BADGE_CLEAR, y + 3, slot + 1, 3, -1, 0,
                         Graphics::ANCHOR_LEFT, 0);
    const Ref<ComboInfo> record = c->comboInfoList_favor2_[slot];
    if (record) {
      DrawSeb(g, hub.resWrestlingCom_, 194, record->comboIconIndex, 42 + HAND_ROOM, y + 2);
      const int title = 60 + HAND_ROOM;
      ComboTitle(g, record->name, title, y,
                 TitleRoom(hub, title, 114 - HAND_ROOM, 192, record->damage));
      hub.Draw_multiValue2(g, 192, y + 4, record->damage, 3, -1, 0, Graphics::ANCHOR_RIGHT, 0);
    } else {
      Text(g, f.LT("未設定"), 42 + HAND_ROOM, y + 4, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_LEFT, 132 - HAND_ROOM);
    }
  }
  Text(g, f.LT("お気に入りコンボを設定しよう"), 120, 188, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

// ---- Combo choice (47)

Vector<Ref<ComboInfo>> Choices(const SubForm& f) { return f.ary1_.As<Ref<ComboInfo>>(); }

void Init_type_priMatch_editCombo2(SubForm& f) {
  Vector<Ref<ComboInfo>> list;
  if (f.charaData_) {
    const auto& recorded = f.charaData_->comboInfoList_;
    for (int i = recorded.Size() - 1; i >= 0; i--) list.Add(recorded[i]);
  }
  f.ary1_ = list;
  if (list.IsEmpty()) {
    f.Push(SubForm::Make_dialog(f.LT("設定可能なｺﾝﾎﾞがありません"), "", 0));
    f.Pop();
  }
}

void Update_type_priMatch_editCombo2(SubForm& f) {
  const auto list = Choices(f);
  if (f.subForm_ && f.subForm_->GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) {
    const auto child = f.subForm_;
    f.subForm_ = nullptr;
    if (child->result_ == 0 && f.charaData_) {
      const Ref<ComboInfo> record = child->Local<DetailState>().record;
      CharacterData& c = *f.charaData_;
      c.comboInfoList_favor2_[std::clamp(f.value1_, 0, 4)] = record;
      c.comboInfoList_.Remove(record);
      Hub().PlaySe(SE_ADD);
      State().Count_testLogParam(TESTLOG_COMBO, 1);
      f.result_ = 0;
      f.Pop();
    }
    return;
  }
  if (list.IsEmpty()) {
    f.Pop();
    return;
  }
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP))
    f.select_ = Mod(f.select_ + list.Size() - 1, list.Size());
  if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_ + 1, list.Size());
  f.Update_scrollValue(f.ary1_, ROWS);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_SELECT)) {
    const auto next = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_INFO2);
    next->charaData_ = f.charaData_;
    next->value1_ = f.value1_;
    next->procType_ = PROCTYPE_EDITCOMBOINFO2_SELECT;
    next->Local<DetailState>().record = list[std::clamp(f.select_, 0, list.Size() - 1)];
    f.subForm_ = next;
    f.Push(next);
    return;
  }
  if (Back()) f.Pop();
}

void Draw_type_priMatch_editCombo2(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto list = Choices(f);
  hub.Draw_window_wrestling(g, 216, 192, f.LT("お気に入りコンボを選択"), 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  DrawHeader(f, g, 47);
  for (int row = 0; row < ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= list.Size()) break;
    const int y = 68 + 20 * row;
    if (index == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(20, static_cast<float>(y), 192, 20);
      SubForm::Draw_cursor(g, 18 + HAND_ROOM, y + 10, f.frame_);
    }
    // The glow keeps to a unit round the row, off the next row's title, and left of the scroll
    // bar.
    surface::GameView::AddTouch(
        g, surface::GameView::ID_RECT, 20, y, 192, 20, 0x20000 | index,
        TouchOption::Create(TouchOption::FLAG_MARKER)->Glow(18, y - 1, 194, 22));
    const auto& record = list[index];
    // A pixel further in than the title's room would have it, as the favourites' badge: the hand
    // keeps a column of the box's white off its border and its tip off the icon.
    DrawSeb(g, hub.resWrestlingCom_, 194, record->comboIconIndex, 25 + HAND_ROOM, y + 1);
    const int title = 43 + HAND_ROOM;
    ComboTitle(g, record->name, title, y,
               TitleRoom(hub, title, 117 - HAND_ROOM, 184, record->damage));
    hub.Draw_multiValue2(g, 184, y + 4, record->damage, 3, -1, 0, Graphics::ANCHOR_RIGHT, 0);
  }
  f.Draw_scrollBar(g, 212, 66, 127, list.Size() - 1, ROWS);
  Text(g, f.LT("お気に入りコンボを設定しよう"), 120, 196, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

// ---- Combo detail (48)

void Init_type_priMatch_editComboInfo2(SubForm& f) {
  const Ref<ComboInfo> record = f.Local<DetailState>().record;
  f.result_ = -1;
  if (!record || !record->comboList || record->comboList.IsEmpty()) f.Pop();
}

// A cancelled entry gives no text and changes nothing.
void OnFinishMethod_setComboName(ComboInfo& record, const String& ret) {
  if (ret) record.name = ret;
}

void Update_type_priMatch_editComboInfo2(SubForm& f) {
  const Ref<ComboInfo> record = f.Local<DetailState>().record;
  if (!record) {
    f.Pop();
    return;
  }
  auto& canvas = *f.canvas_;
  const int moves = record->comboList ? record->comboList.Size() : 0;
  if (moves > ROWS) {
    const int positions = moves - ROWS + 1;
    if (canvas.CheckKeyRepeat(KeyBits::KEY_UP))
      f.scrollValue_ = Mod(f.scrollValue_ + positions - 1, positions);
    if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN))
      f.scrollValue_ = Mod(f.scrollValue_ + 1, positions);
  }
  if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    f.page_ ^= 1;
  }
  if (canvas.CheckKeyRepeat(KeyBits::KEY_SELECT)) {
    f.result_ = f.page_;
    f.Pop();
  } else if (Back()) {
    f.Pop();
  } else if (Hub().IsPushSoftLabel(AppData::SOFT_CHANGENAME)) {
    auto panel =
        MakeRef<panel::MainPanel>(SubForm::LT("コンボの名前(全角１５文字)"), record->name, 30);
    panel->Show(f.canvas_,
                [panel, record](const String& ret) { OnFinishMethod_setComboName(*record, ret); });
  }
}

void Draw_type_priMatch_editComboInfo2(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const Ref<ComboInfo> record = f.Local<DetailState>().record;
  const bool choosing = f.procType_ == PROCTYPE_EDITCOMBOINFO2_SELECT;
  hub.Draw_window_wrestling(g, 216, 207, f.LT(choosing ? "お気に入りコンボを選択" : "コンボ詳細"),
                            21, 0);
  hub.Draw_box(g, 17, 41, 206, 143);
  g.SetColor(Rgb(222, 222, 222));
  g.FillRect(18, 42, 204, 16);
  if (!record) return;
  HeaderTitle(g, record->name);
  const int moves = record->comboList ? record->comboList.Size() : 0;
  // The combo's moves share one size, the one its longest name needs, so that no name shrinks
  // alone in the column, and the size stays as the list scrolls.
  Vector<String> names;
  for (int index = 0; index < moves; index++) {
    const auto& step = record->comboList[index];
    if (const auto m = step ? Move(step[0]) : nullptr) names.Add(m->Get_comboListName());
  }
  constexpr int NAME_SIZE = 12, NAME_MIN = 7, NAME_ROOM = 77;
  const int size = names.IsEmpty() ? NAME_SIZE
                                   : SubForm::Get_strFitLen_fontSizeOfAll(g, names, NAME_SIZE,
                                                                          NAME_ROOM, NAME_MIN);
  for (int row = 0; row < ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= moves) break;
    const int y = 62 + 20 * row;
    const auto& step = record->comboList[index];
    const auto m = step ? Move(step[0]) : nullptr;
    if (!m) continue;
    m->Draw_categoryIcon_combo(g, 24, y + 1, step.Length() > 1 && step[1] == 1);
    SubForm::DrawString_colorAndFittedSize(g, m->Get_comboListName(), 43, y + 3,
                                           AppData::COLOR_BLACK, NAME_SIZE, size,
                                           Graphics::ANCHOR_LEFT);
  }
  f.Draw_scrollBar(g, 212, 59, 127, moves - 1, ROWS);
  const String a = f.LT(choosing ? "追加する" : "了解");
  const String b = f.LT(choosing ? "追加しない" : "外す");
  // The two buttons are a question's: 74 wide and 94 apart about the middle, so that the hand at
  // the first stands inside the window's frame, two pixels clear of its inner line, and the hand
  // at the second in the gap.
  constexpr int BUTTON_W = 74, BUTTON_PITCH = 94;
  f.Draw_systemButton1_select(g, 120 - BUTTON_PITCH / 2, 189, a, BUTTON_W, BUTTON_TOUCH_PAGE + 0,
                              f.page_ == 0);
  f.Draw_systemButton1_select(g, 120 + BUTTON_PITCH / 2, 189, b, BUTTON_W, BUTTON_TOUCH_PAGE + 1,
                              f.page_ == 1);
}

}  // namespace

namespace subform {
extern const ScreenOps kPriMatchEditComboFavor2{Init_type_priMatch_editCombo2_favor,
                                                Draw_type_priMatch_editCombo2_favor,
                                                Update_type_priMatch_editCombo2_favor};
extern const ScreenOps kPriMatchEditCombo2{
    Init_type_priMatch_editCombo2, Draw_type_priMatch_editCombo2, Update_type_priMatch_editCombo2};
extern const ScreenOps kPriMatchEditComboInfo2{Init_type_priMatch_editComboInfo2,
                                               Draw_type_priMatch_editComboInfo2,
                                               Update_type_priMatch_editComboInfo2};
}  // namespace subform

}  // namespace quilmar::form
