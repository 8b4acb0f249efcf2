// The skill pages: a wrestler's learned skills as a grid (type 73) and as a list with level and
// experience (74), both leading to the skill hints.
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/screens/GameView.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/TypeLearn.h"

namespace quilmar::form {

using data::CharacterData;
using data::SkillData;
using main::AppData;
using namespace manage;

namespace {

// 20-pixel rows in the skill list's box: six take 120 of its 127 pixels. Scrolling, drawing and
// the scroll bar must all use the same count.
constexpr int ROWS = 6;

const Array<Ref<SkillData>>& Skills() { return SubForm::apdat_->skillData_; }

// A skill's id doubles as its index in skillData_. The range test turns the -1 of an empty grid
// cell into null, so callers have to test the result.
Ptr<SkillData> SkillAt(int id) {
  return id >= 0 && id < Skills().Length() ? Ptr<SkillData>(Skills()[id]) : nullptr;
}

}  // namespace

// Multiplies before dividing so that integer division keeps the fraction: exp 30 of need 80 over
// width 40 gives 1200 / 80 = 15 pixels. A need of 0 or less gives an empty bar instead of a
// division by zero, and exp beyond need stops at the full width.
int TypeLearn::Get_skillBarWidth(int exp, int need, int width) {
  if (need <= 0) return 0;
  return std::clamp(exp * width / need, 0, width);
}

namespace {

void OpenHints(SubForm& f, const Ptr<SkillData>& skill) {
  SubForm::apdat_->Push(TypeLearn::OpenHints(skill, f.charaData_));
}

void DrawLevelBar(Graphics& g, const CharacterData& c, const SkillData& skill, int x, int y) {
  const int lv = c.Get_skill_lv(skill.id_);
  const String label = "Lv" + String::Of(lv);
  SubForm::DrawString_colorAndFontSize(g, label, x, y, AppData::COLOR_BLACK, 8,
                                       Graphics::ANCHOR_LEFT);
  // The bar starts after the label, counted at 5 pixels a character plus a gap of 3: 18 pixels
  // right of x when GetFig gives 1, 23 when it gives 2.
  const int bx = x + 5 * (2 + AppData::GetFig(lv)) + 3;
  const int need = CharacterData::Get_skill_nextLvUpExp(skill.id_, lv);
  g.SetColor(Rgb(0, 0, 0));
  g.FillRect(bx, y + 3, 40, 2);
  g.SetColor(Rgb(0, 255, 0));
  g.FillRect(bx, y + 3, TypeLearn::Get_skillBarWidth(c.Get_skill_exp(skill.id_), need, 40), 2);
}

// ---- Skill grid (73)

struct GridState {
  // Skill ids in skillData_ order, then -1 for empty cells. Once filled, the size is a multiple of
  // three and at least nine; it stays 0 without a wrestler or a learned skill, and Update then
  // closes the page.
  Vector<int> cells;
};

void Init_type_chara_info_s4_skillList(SubForm& f) {
  GridState& s = f.Local<GridState>();
  f.workI_ = Array<int>(1);
  if (!f.charaData_) return;
  for (int i = 0; i < Skills().Length(); i++) {
    if (f.charaData_->Get_skill_lv(Skills()[i]->id_) >= 1) s.cells.Add(Skills()[i]->id_);
  }
  // Has to come before the padding, which would turn an empty list into nine -1 cells and hide
  // that there is nothing to show.
  if (s.cells.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(f.LT("スキルがまだありません"), "", 0));
    f.Pop();
    return;
  }
  // Four skills become 9 cells, ten become 12. Step_grid counts on these full rows: its wrap to
  // the left adds 2 and would otherwise land past the end.
  TypeLearn::Pad_grid(s.cells);
}

void Update_type_chara_info_s4_skillList(SubForm& f) {
  GridState& s = f.Local<GridState>();
  const int n = s.cells.Size();
  if (!f.charaData_ || n == 0) {
    f.Pop();
    return;
  }
  // The first key in this order that fires wins, so one update moves the choice by one step at
  // most, even with two directions held.
  for (const int key :
       {KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT, KeyBits::KEY_RIGHT}) {
    if (Repeat(f, key)) {
      f.select_ = TypeLearn::Step_grid(f.select_, key, n);
      break;
    }
  }
  // Keeps the index into cells valid for the code below; n is above 0 here, so the bounds are
  // never reversed.
  f.select_ = std::clamp(f.select_, 0, n - 1);
  const int row = f.select_ / 3;
  if (row < f.scrollValue_) f.scrollValue_ = row;
  // Scrolls just far enough to make the chosen row the last of the three in view: cell 10 is in
  // row 3, so a scroll of 0 becomes 1.
  if (row > f.scrollValue_ + 2) f.scrollValue_ = row - 2;
  if (SelectRepeat(f)) {
    // Selecting an empty cell does nothing, since SkillAt gives null for -1.
    if (const Ptr<SkillData> skill = SkillAt(s.cells[f.select_])) OpenHints(f, skill);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_chara_info_s4_skillList(SubForm& f, Graphics& g) {
  GridState& s = f.Local<GridState>();
  const int n = s.cells.Size();
  if (!f.charaData_ || n == 0) return;
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 240, 239, f.LT("スキル一覧"), 21, 0);
  f.Draw_charaInfo_commonTop(g, 2, 25, nullptr, false, nullptr, nullptr);
  g.SetColor(Rgb(72, 184, 255));
  g.FillRect(7, 92, 219, 18);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(60, 93, 165, 16);
  Text(g, f.LT("ｽｷﾙﾎﾞｰﾅｽ"), 33, 96, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 49);
  Text(g, f.LT("打撃ﾀﾞﾒｰｼﾞ+20%"), 65, 96, Rgb(81, 81, 81), 10, Graphics::ANCHOR_LEFT, 159);
  for (int r = 0; r < 3; r++) {
    for (int col = 0; col < 3; col++) {
      const int index = (f.scrollValue_ + r) * 3 + col;
      if (index >= n) continue;
      // Three columns of 74 end at x 229, just left of the scroll bar at 230; three rows of 37
      // make the 111 passed with the top 113 to the touch area below.
      const int x = 7 + 74 * col, y = 113 + 37 * r;
      const bool selected = index == f.select_;
      g.SetColor(selected ? AppData::COLOR_SELECTRECT : Rgb(235, 235, 235));
      g.FillRect(x + 1, y + 1, 72, 35);
      g.SetColor(Rgb(150, 150, 150));
      g.DrawRect(x + 1, y + 1, 72, 35);
      f.AddScrollListTouch(g, x + 2, y + 2, 70, 34, 113, 111, index);
      if (selected) SubForm::Draw_cursor(g, x + 1, y + 18, f.frame2_);
      const Ptr<SkillData> skill = SkillAt(s.cells[index]);
      // Empty cells have their frame, touch area and cursor by now and lack only the contents, so
      // the choice can rest on them.
      if (!skill) continue;
      skill->Draw_icon(g, x + 4, y + 8);
      Text(g, skill->Get_name(), x + 44, y + 11, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
           45);
      DrawLevelBar(g, *f.charaData_, *skill, x + 5, y + 26);
    }
  }
  // Over the grid's rows, three in view; a drag by a row moves the choice by a row with it. The
  // bar counts the rows that hold cells: a full last row is not followed by an empty one, and a
  // count one short drew the knob, scrolled down, past the bar's end.
  const int rows = (n + 2) / 3;
  hub.DrawVerticalScroll_3line(g, 230, 92, 4, 132, f.scrollValue_, rows, 3,
                               surface::GameView::VALUE_SELECT);
}

// ---- Learned-skill list (74)

struct ListState {
  // Unlike the grid's cells this holds no empty entries, so Draw dereferences each one without a
  // test.
  Vector<Ptr<SkillData>> skills;
};

void Init_type_chara_info_s4_skillList2(SubForm& f) {
  ListState& s = f.Local<ListState>();
  if (!f.charaData_) return;
  // Takes both value1_ of 1 and the debug setting; the list then also shows skills still at level
  // 0.
  const bool all = f.value1_ == 1 && cfg::MyConfig::DEBUG_WORK;
  for (int i = 0; i < Skills().Length(); i++) {
    if (all || f.charaData_->Get_skill_lv(Skills()[i]->id_) >= 1) s.skills.Add(Skills()[i]);
  }
  if (s.skills.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(f.LT("習得しているスキルがありません"), "", 0));
    f.Pop();
  }
}

void Update_type_chara_info_s4_skillList2(SubForm& f) {
  ListState& s = f.Local<ListState>();
  const int n = s.skills.Size();
  if (!f.charaData_ || n == 0) {
    f.Pop();
    return;
  }
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  if (SelectRepeat(f)) {
    // The early return above guarantees n of at least 1, which std::clamp needs for its upper
    // bound not to fall below 0.
    OpenHints(f, s.skills[std::clamp(f.select_, 0, n - 1)]);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_chara_info_s4_skillList2(SubForm& f, Graphics& g) {
  ListState& s = f.Local<ListState>();
  if (!f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  hub.Draw_window_wrestling(g, 216, 192, f.LT("スキル一覧"), 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  const String name = c.Get_name(0);
  // Width of face and name together, used to centre the pair on x 120. A name 60 wide gives 78:
  // the face starts at 81 and the name at 99. The cap of 162 matches the limit given to Text.
  const int w = std::min(SubForm::Get_strLen(g, name, 10), 162) + 18;
  // The face and the name stand below the title band: the hair, which rises above the face's
  // square, stays clear of the band's foot.
  c.Draw_faceIcon2(g, 120 - w / 2, 47, 2, 0, 0, 0, true);
  Text(g, name, 120 - w / 2 + 18, 50, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 162);
  const int n = s.skills.Size();
  // Repeated here because Update adjusts the scroll only when StepUpDown reports a move.
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  for (int r = 0; r < ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const SkillData& skill = *s.skills[index];
    const int y = 68 + 20 * r;
    ListRow(f, g, 20, y, 192, 20, index, index == f.select_, 64, 127);
    skill.Draw_icon(g, 24, y + 2);
    Text(g, skill.Get_name(), 43, y + 4, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 77);
    DrawLevelBar(g, c, skill, 143, y + 6);
  }
  // Takes the last index, n - 1, whereas the grid's bar is given a count of rows.
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, ROWS);
  Text(g, f.LT("選択で獲得場所のヒントを確認"), 120, 196, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

}  // namespace

// Opens the list page, not the grid. A null wrestler is not refused here: Init then leaves the
// list empty and the first Update closes the page.
Ref<SubForm> TypeLearn::OpenSkills(const Ptr<CharacterData>& chara) {
  const auto skills = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S4_SKILLLIST2);
  skills->charaData_ = chara;
  return skills;
}

namespace subform {
// A const at namespace scope is local to its file by default; extern lets other files link to
// these tables. The order is Init, Draw, Update.
extern const ScreenOps kSkillList{Init_type_chara_info_s4_skillList,
                                  Draw_type_chara_info_s4_skillList,
                                  Update_type_chara_info_s4_skillList};
extern const ScreenOps kSkillList2{Init_type_chara_info_s4_skillList2,
                                   Draw_type_chara_info_s4_skillList2,
                                   Update_type_chara_info_s4_skillList2};
}  // namespace subform

}  // namespace quilmar::form
