// The type pages: the type change grid (type 69), one type's learning page (70), the list of the
// types listed up (71) and where a skill can be gained (72).
#include <algorithm>

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/TypeLearn.h"

namespace quilmar::form {

using data::CharacterData;
using data::SkillData;
using data::TypeData;
using main::AppData;
using namespace manage;

namespace {

constexpr int SE_CHANGE = 6;
constexpr int LIST_ROWS = 6;
constexpr FixedArray<const char*, 8> RANK_STR{"G", "F", "E", "D", "C", "B", "A", "S"};
// The plain small digits: white on a dark plate as high as a parameter's bar.
constexpr int NUMBER_ON_BAR = 17;
// The right column of the learning page, inside the window's frame: each parameter's icon, its
// bar with the value at the bar's right end, its rank mark and the type's growth arrow.
constexpr int PARAM_BAR_X = 178, PARAM_BAR_W = 34, PARAM_RANK_X = 217, PARAM_ARROW_X = 221;
// Where HP's and the weight's figures end.
constexpr int LEFT_FIGURE_RIGHT = 146;

const Array<Ref<TypeData>>& Types() { return SubForm::apdat_->typeData_; }

bool HasSkill(const Array<Array<int>>& entries, int skillId) {
  for (int i = 0; entries && i < entries.Length(); i++) {
    if (entries[i] && entries[i].Length() > 0 && entries[i][0] == skillId) return true;
  }
  return false;
}

String TypeName(const TypeData& type) {
  return type.state_ == TypeData::STATE_UNFINDED ? String("？？？？？") : type.Get_name();
}

}  // namespace

// ---- Rules

int TypeLearn::Step_grid(int select, int key, int size) {
  if (size <= 0) return 0;
  switch (key) {
    case KeyBits::KEY_UP: return select < 3 ? select + size - 3 : select - 3;
    case KeyBits::KEY_DOWN: return select + 3 >= size ? select + 3 - size : select + 3;
    case KeyBits::KEY_LEFT: return select % 3 == 0 ? select + 2 : select - 1;
    case KeyBits::KEY_RIGHT: return select % 3 == 2 ? select - 2 : select + 1;
    default: return select;
  }
}

void TypeLearn::Pad_grid(Vector<int>& cells) {
  while (cells.Size() < 9 || cells.Size() % 3 != 0) cells.Add(-1);
}

void TypeLearn::Set_typeLearnHint(const Ptr<SkillData>& skillData, Vector<Array<int>>& list) {
  if (!skillData) return;
  AppData& hub = *SubForm::apdat_;
  const int s = skillData->id_;
  for (int i = 0; hub.itemData_ && i < hub.itemData_.Length(); i++) {
    const auto& entries = hub.itemData_[i]->xls_addSkillAry_;
    for (int k = 0; entries && k < entries.Length(); k++) {
      if (entries[k] && entries[k].Length() > 0 && entries[k][0] == s) {
        list.Add(Array<int>{SkillData::SKILLHINT_ITEM, hub.itemData_[i]->id_});
      }
    }
  }
  for (int i = 0; hub.itemData_ && i < hub.itemData_.Length(); i++) {
    const auto& entries = hub.itemData_[i]->xls_equipSkillAry_;
    for (int k = 0; entries && k < entries.Length(); k++) {
      if (entries[k] && entries[k].Length() > 0 && entries[k][0] == s) {
        list.Add(Array<int>{SkillData::SKILLHINT_ITEM_EQUIP, hub.itemData_[i]->id_});
      }
    }
  }
  for (int i = 0; hub.clubActivityData_ && i < hub.clubActivityData_.Length(); i++) {
    if (HasSkill(hub.clubActivityData_[i]->xls_addSkillAry_, s)) {
      list.Add(Array<int>{SkillData::SKILLHINT_CLUBACTIVITY, hub.clubActivityData_[i]->id_});
    }
  }
  for (int i = 0; hub.trainingData_ && i < hub.trainingData_.Length(); i++) {
    if (HasSkill(hub.trainingData_[i]->xls_addSkillAry_, s)) {
      list.Add(Array<int>{SkillData::SKILLHINT_TRAINING, hub.trainingData_[i]->id_});
    }
  }
  for (int i = 0; hub.tenantData_ && i < hub.tenantData_.Length(); i++) {
    if (HasSkill(hub.tenantData_[i]->xls_addSkillAry_, s)) {
      list.Add(Array<int>{SkillData::SKILLHINT_TENANT, hub.tenantData_[i]->id_});
    }
  }
  const FixedArray<FixedArray<int, 2>, 6> ELSE{{{{SkillData::SPPROCTYPE_EAT, 0}},
                                                {{SkillData::SPPROCTYPE_COOK, 1}},
                                                {{SkillData::SPPROCTYPE_SERVICE, 2}},
                                                {{SkillData::SPPROCTYPE_INTERVIEW_BABY, 3}},
                                                {{SkillData::SPPROCTYPE_INTERVIEW_HEAL, 4}},
                                                {{SkillData::SPPROCTYPE_MASK, 5}}}};
  for (const auto& bit : ELSE) {
    if (skillData->IsSpProc(bit[0])) list.Add(Array<int>{SkillData::SKILLHINT_ELSE, bit[1]});
  }
  const auto key = [](const Array<int>& e) { return e[0] * 1000 + e[1]; };
  const int n = list.Size();
  for (int p = 0; p < n - 1; p++) {
    for (int q = n - 1; q > p; q--) {
      const Array<int> atP = list[p];
      const Array<int> atQ = list[q];
      if (key(atQ) < key(atP)) {
        list.SetElementAt(atQ, p);
        list.SetElementAt(atP, q);
      }
    }
  }
}

int SubForm::Get_typeLearn_indexNum() const {
  if (!typeData_) return 1;
  int n = 1;
  const auto& terms = typeData_->learnTermAry_;
  for (int i = 0; terms && i < terms.Length(); i++) {
    if (terms[i] && terms[i].Length() > 0 && terms[i][0] == TypeData::LEARNTYPE_SKILL) n++;
  }
  return n;
}

Ptr<SkillData> SubForm::Get_typeLearn_skillData(int skillIndex) const {
  if (!typeData_) return nullptr;
  int k = 0;
  const auto& terms = typeData_->learnTermAry_;
  for (int i = 0; terms && i < terms.Length(); i++) {
    if (!terms[i] || terms[i].Length() < 2 || terms[i][0] != TypeData::LEARNTYPE_SKILL) continue;
    if (++k == skillIndex) {
      const int id = terms[i][1];
      const auto& skills = apdat_->skillData_;
      return id >= 0 && id < skills.Length() ? Ptr<SkillData>(skills[id]) : nullptr;
    }
  }
  return nullptr;
}

Vector<Ptr<TypeData>> TypeLearn::Create_typeLearnList(const Ptr<CharacterData>& chara) {
  const Array<Ref<TypeData>>& types = Types();
  const int rank = SubForm::udat_->Get_townRank();
  for (int i = 0; i < types.Length(); i++) {
    TypeData& type = *types[i];
    if (!type.Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK) && type.releaseListUpTerm_rank_ != -1 &&
        type.releaseListUpTerm_rank_ <= rank) {
      type.On_gameFlag(TypeData::GAMEFLAG_LISTUP_OK);
    }
  }
  Vector<Ptr<TypeData>> list;
  for (int i = 0; i < types.Length(); i++) {
    TypeData& type = *types[i];
    if (!type.Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK)) continue;
    list.Add(types[i]);
    if (chara && type.state_ == TypeData::STATE_UNFINDED && chara->Is_learnTypeData(types[i])) {
      type.ChangeState(TypeData::STATE_FINDED);
    }
  }
  return list;
}

namespace {

// ---- Type change grid (69)

struct GridState {
  Vector<int> cells;
};

void Init_type_chara_info_s3_typeList(SubForm& f) {
  GridState& s = f.Local<GridState>();
  if (!f.charaData_) return;
  const CharacterData& c = *f.charaData_;
  const Array<Ref<TypeData>>& types = Types();
  for (int i = 0; i < types.Length(); i++) {
    if (!c.Is_learnTypeData(types[i])) continue;
    bool slotted = false;
    for (int k = 0; k < CharacterData::EQUIP_TYPENUM; k++) {
      slotted = slotted || c.Get_equipTypeDataId(k) == types[i]->id_;
    }
    if (!slotted) s.cells.Add(types[i]->id_);
  }
  if (s.cells.IsEmpty()) {
    SubForm::apdat_->Push(SubForm::Make_dialog(f.LT("タイプがありません"), "", 0));
    f.Pop();
    return;
  }
  TypeLearn::Pad_grid(s.cells);
}

Ptr<TypeData> TypeAt(int id) {
  const Array<Ref<TypeData>>& types = Types();
  return id >= 0 && id < types.Length() ? Ptr<TypeData>(types[id]) : nullptr;
}

void GridKeys(SubForm& f, int size) {
  const bool up = Repeat(f, KeyBits::KEY_UP), down = Repeat(f, KeyBits::KEY_DOWN);
  const bool left = Repeat(f, KeyBits::KEY_LEFT), right = Repeat(f, KeyBits::KEY_RIGHT);
  if (up)
    f.select_ = TypeLearn::Step_grid(f.select_, KeyBits::KEY_UP, size);
  else if (down)
    f.select_ = TypeLearn::Step_grid(f.select_, KeyBits::KEY_DOWN, size);
  else if (left)
    f.select_ = TypeLearn::Step_grid(f.select_, KeyBits::KEY_LEFT, size);
  else if (right)
    f.select_ = TypeLearn::Step_grid(f.select_, KeyBits::KEY_RIGHT, size);
  f.select_ = std::clamp(f.select_, 0, std::max(size - 1, 0));
  const int row = f.select_ / 3;
  if (row < f.scrollValue_) f.scrollValue_ = row;
  if (row > f.scrollValue_ + 2) f.scrollValue_ = row - 2;
}

void Update_type_chara_info_s3_typeList(SubForm& f) {
  GridState& s = f.Local<GridState>();
  if (!f.charaData_ || s.cells.IsEmpty()) {
    f.Pop();
    return;
  }
  GridKeys(f, s.cells.Size());
  if (SelectRepeat(f)) {
    const int id = s.cells[f.select_];
    if (id < 0) return;
    f.charaData_->Set_equipTypeData(std::clamp(f.value1_, 0, 2), id);
    if (const Ptr<TypeData> type = TypeAt(id)) f.charaData_->Remove_learnTypeNew(type);
    SubForm::apdat_->PlaySe(SE_CHANGE);
    f.Pop();
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void DrawBonusBar(Graphics& g, int y, const String& label, const String& text) {
  g.SetColor(Rgb(72, 184, 255));
  g.FillRect(7, y, 219, 18);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(60, y + 1, 165, 16);
  Text(g, label, 33, y + 4, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 49);
  Text(g, text, 65, y + 4, Rgb(81, 81, 81), 10, Graphics::ANCHOR_LEFT, 159);
}

// How far below a cell's top its stars stand; its top line is a row below the top.
constexpr int STAR_DOWN = 4;

void DrawCell(SubForm& f, Graphics& g, int index, int x, int y) {
  const bool selected = index == f.select_;
  g.SetColor(selected ? AppData::COLOR_SELECTRECT : Rgb(235, 235, 235));
  g.FillRect(x + 1, y + 1, 72, 35);
  g.SetColor(Rgb(150, 150, 150));
  g.DrawRect(x + 1, y + 1, 72, 35);
  // A first click on a cell highlights it, a click on the highlighted cell equips its type.
  f.AddScrollListTouch(g, x + 2, y + 2, 70, 34, 113, 111, index,
                       5 | pivra::morla::surface::TouchOption::FLAG_MARKER);
}

// The cells stand edge to edge, so the hand stands inside the chosen one, under its icon and
// left of its name: beside the cell it lay over the next cell's icon and name, and in the first
// column over the window's frame.
void DrawCellCursor(SubForm& f, Graphics& g, int x, int y) {
  SubForm::Draw_cellCursor(g, x + 3, y + 36, f.frame2_);
}

void Draw_type_chara_info_s3_typeList(SubForm& f, Graphics& g) {
  GridState& s = f.Local<GridState>();
  if (!f.charaData_ || s.cells.IsEmpty()) return;
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 240, 239, f.LT("タイプの変更"), 21, 0);
  const int n = s.cells.Size();
  const Ptr<TypeData> candidate = TypeAt(s.cells[std::clamp(f.select_, 0, n - 1)]);
  f.Draw_charaInfo_commonTop(g, 2, 25, candidate, false, nullptr, nullptr);
  DrawBonusBar(g, 92, f.LT("ﾀｲﾌﾟﾎﾞｰﾅｽ"), candidate ? candidate->Get_skillStr() : String(""));
  // The grid's names share one size, the one that the longest of all its types needs, so that
  // no cell's name stands small beside the others nor changes size as the grid scrolls.
  Vector<String> names;
  for (int i = 0; i < n; i++) {
    if (const Ptr<TypeData> type = TypeAt(s.cells[i])) names.Add(type->Get_name());
  }
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 45, 7);
  for (int r = 0; r < 3; r++) {
    for (int col = 0; col < 3; col++) {
      const int index = (f.scrollValue_ + r) * 3 + col;
      if (index >= n) continue;
      const int x = 7 + 74 * col, y = 113 + 37 * r;
      DrawCell(f, g, index, x, y);
      const Ptr<TypeData> type = TypeAt(s.cells[index]);
      if (!type) continue;
      // The icon stands high in the cell, over the hand's place.
      type->Draw_icon(g, x + 4, y + 3, false);
      SubForm::DrawString_colorAndFittedSize(g, type->Get_name(), x + 44, y + 11,
                                             AppData::COLOR_BLACK, 10, nameSize,
                                             Graphics::ANCHOR_CENTER);
      // The stars stand on the cell's face with two rows of it above them, below the cell's top
      // line: a row below it, a star's point read as cut by the line.
      hub.Draw_star(g, x + 34, y + STAR_DOWN, type->starNum_, type->starNum_, Graphics::ANCHOR_LEFT,
                    0, 0);
      if (f.charaData_->Is_learnTypeNew(type)) {
        SubForm::Draw_newMark(g, x + 56, y + 24, f.frame2_, Graphics::ANCHOR_LEFT);
      }
    }
  }
  for (int r = 0; r < 3; r++) {
    for (int col = 0; col < 3; col++) {
      if ((f.scrollValue_ + r) * 3 + col == f.select_)
        DrawCellCursor(f, g, 7 + 74 * col, 113 + 37 * r);
    }
  }
  // Over the grid's rows, three in view; a drag by a row moves the choice by a row with it. The
  // bar counts the rows that hold cells: a full last row is not followed by an empty one, and a
  // count one short drew the knob, scrolled down, past the bar's end.
  const int rows = (n + 2) / 3;
  hub.DrawVerticalScroll_3line(g, 230, 92, 4, 132, f.scrollValue_, rows, 3,
                               surface::GameView::VALUE_SELECT);
}

// ---- Type learning page (70)

struct LearnState {
  Vector<Ptr<TypeData>> list;
  int oldPage = 0;
};

bool Browsing(const SubForm& f) { return f.value1_ != 1; }

void Init_type_chara_info_s3_typeLearn(SubForm& f) {
  LearnState& s = f.Local<LearnState>();
  if (!f.typeData_) return;
  if (!Browsing(f)) {
    s.list.Add(f.typeData_);
  } else {
    const Array<Ref<TypeData>>& types = Types();
    for (int i = 0; i < types.Length(); i++) {
      if (types[i]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK)) s.list.Add(types[i]);
    }
    if (s.list.IndexOf(f.typeData_) < 0) s.list.Add(f.typeData_);
  }
  f.page_ = std::max(s.list.IndexOf(f.typeData_), 0);
  s.oldPage = f.page_;
  f.workI_ = Array<int>(1);
  // The news of a learned type opens on "了解": reading on with select must not lead into a type
  // change, which only the player's own move to "ﾀｲﾌﾟ変更" opens.
  if (!Browsing(f)) f.select_ = 1;
}

void Update_type_chara_info_s3_typeLearn(SubForm& f) {
  LearnState& s = f.Local<LearnState>();
  if (!f.typeData_ || !f.charaData_ || s.list.IsEmpty()) {
    f.Pop();
    return;
  }
  AppData& hub = *SubForm::apdat_;
  if (!Browsing(f)) {
    // Left and right move the way they point and stop at the end, so that a right press while
    // reading on from "了解" does not wrap round onto "ﾀｲﾌﾟ変更".
    if (Repeat(f, KeyBits::KEY_LEFT)) f.select_ = 0;
    if (Repeat(f, KeyBits::KEY_RIGHT)) f.select_ = 1;
    f.select_ = std::clamp(f.select_, 0, 1);
    if (SelectPulse(f)) {
      if (f.select_ == 0) {
        hub.Push(CharaInfo::Open(f.charaData_, CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP));
      } else {
        f.charaData_->Remove_learnTypeNewAll();
        if (!hub.CheckAlreadyEvent(rows::EVENT_TYPE_PAGE)) {
          hub.ExecEvent(rows::EVENT_TYPE_PAGE, nullptr, nullptr, -1, -1, 0, -1);
        }
        f.Pop();
      }
    } else if (SoftKey(AppData::SOFT_MODORU)) {
      f.Pop();
    }
    return;
  }
  const int buttons = f.Get_typeLearn_indexNum();
  StepUpDown(f, f.select_, buttons);
  const int n = s.list.Size();
  if (Repeat(f, KeyBits::KEY_LEFT)) f.page_ = Wrap(f.page_, -1, n);
  if (Repeat(f, KeyBits::KEY_RIGHT)) f.page_ = Wrap(f.page_, 1, n);
  f.page_ = std::clamp(f.page_, 0, n - 1);
  if (f.page_ != s.oldPage) {
    f.select_ = 0;
    s.oldPage = f.page_;
  }
  f.typeData_ = s.list[f.page_];
  if (SelectPulse(f)) {
    if (f.select_ == 0) {
      f.Pop();
      return;
    }
    hub.Push(TypeLearn::OpenHints(f.Get_typeLearn_skillData(f.select_), f.charaData_));
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

int TermValue(CharacterData& c, const Array<int>& term) {
  switch (term[0]) {
    case TypeData::LEARNTYPE_PARAM: return c.Get_paramDraw(term[1]);
    case TypeData::LEARNTYPE_ATTACKLV: return c.Get_attackType_lv(term[1]);
    default: return c.Get_skill_lv(term[1]);
  }
}

// Whether every learning term of the type holds for a wrestler who has not learned it yet.
bool Is_termsMetUnlearned(const Ptr<TypeData>& type, CharacterData& c) {
  if (!type || c.Is_learnTypeData(type)) return false;
  for (int term = 0; term < type->Get_termNum(); term++) {
    if (!type->Is_termOk(term, c)) return false;
  }
  return true;
}

// Whether the wrestler's "Type learned!" report of the type waits in the queue: the type comes
// once the town has shown it, not at a later growth.
bool Is_learnReportQueued(const Ptr<TypeData>& type, const CharacterData& c) {
  const auto& reports = SubForm::udat_->bonusReportList_;
  for (int i = 0; type && i < reports.Size(); i++) {
    const Array<int> report = reports.ElementAt(i);
    if (report[game::UserData::BONUSREPORT_IDX_TYPE] == game::UserData::BONUSREPORTTYPE_TYPELEARN &&
        report[game::UserData::BONUSREPORT_IDX_DATAID] == c.id_ &&
        report[game::UserData::BONUSREPORT_IDX_VALUE1] == type->id_) {
      return true;
    }
  }
  return false;
}

void Draw_type_chara_info_s3_typeLearn(SubForm& f, Graphics& g) {
  LearnState& s = f.Local<LearnState>();
  if (!f.typeData_ || !f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  const TypeData& type = *f.typeData_;
  CharacterData& c = *f.charaData_;
  const int n = s.list.Size();
  const String pages =
      Browsing(f) && n >= 2 ? " " + String::Of(f.page_ + 1) + "/" + String::Of(n) : String("");
  hub.Draw_window_wrestling(g, 240, 239, SubForm::Replace(f.LT("タイプ習得<0>"), "<0>", pages), 21,
                            0);
  if (Browsing(f) && n >= 2) f.Draw_titleBarArrow_new(g, 240, 239, 0, 0);
  const String name = TypeName(type);
  const int w = std::min(SubForm::Get_strLen(g, name, 10), 140);
  // The icon is 20 pixels wide; the name starts past it. Both stand two pixels below the title
  // bar, whose dark lower edge the icon's top row touched.
  type.Draw_icon(g, 120 - (w + 22) / 2, 21, false);
  Text(g, name, 120 - (w + 22) / 2 + 22, 24, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 140);
  DrawBonusBar(g, 47, f.LT("ﾀｲﾌﾟﾎﾞｰﾅｽ"), type.Get_skillStr());
  g.SetColor(Rgb(226, 236, 248));
  g.FillRect(19, 71, 70, 44);
  g.PushClip(19, 71, 70, 44);
  // Standing in training wear, as the town and the bonus window before this page show him: a
  // fighting pose would dress him in his ring wear.
  f.udat_->Draw_subWindowChara_newVer(g, 54, 112, data::ActionData::data_practice_walk, false, 0,
                                      f.frame2_, c.id_, 2, 0, 0, true, -1, true, false, false);
  g.PopClip();
  const auto glow = [&type](int id) { return type.Get_glowSebF_fromGlowRate(id); };
  // HP and weight stand 18 pixels apart, room for their full icons; the right column's rows are
  // 10 apart and keep the small ones.
  CharacterData::Draw_paramIcon(g, 97, 70, CharacterData::PARAMID_HP, Graphics::ANCHOR_LEFT, false);
  // Each arrow stands just after its figure, well short of the right column's icons, so that HP's
  // never reads as stamina's.
  hub.DrawNumImage2(g, 3, c.Get_gameHpMax(), LEFT_FIGURE_RIGHT, 74, 0, Graphics::ANCHOR_RIGHT);
  SubForm::Draw_upDownArrow(g, LEFT_FIGURE_RIGHT + 2, 73, glow(CharacterData::PARAMID_HP), true);
  const int weight = c.Get_paramDraw(CharacterData::PARAMID_WEIGHT);
  CharacterData::Draw_paramIcon(g, 97, 87, CharacterData::PARAMID_WEIGHT, Graphics::ANCHOR_LEFT,
                                false);
  Text(g, String::Of(weight / 10) + "." + String::Of(weight % 10) + "kg", LEFT_FIGURE_RIGHT, 91,
       AppData::COLOR_WHITE, 8, Graphics::ANCHOR_RIGHT, 36);
  SubForm::Draw_upDownArrow(g, LEFT_FIGURE_RIGHT + 2, 90, glow(CharacterData::PARAMID_WEIGHT),
                            true);
  constexpr FixedArray<int, 5> PARAMS{1, 3, 4, 5, 6};
  for (int k = 0; k < 5; k++) {
    const int id = PARAMS[k], y = 68 + 10 * k;
    CharacterData::Draw_paramIcon(g, 167, y, id, Graphics::ANCHOR_LEFT, true);
    g.SetColor(Rgb(0, 0, 0));
    g.FillRect(PARAM_BAR_X, y + 2, PARAM_BAR_W, 7);
    g.SetColor(Rgb(255, 150, 40));
    g.FillRect(PARAM_BAR_X + 1, y + 3,
               (PARAM_BAR_W - 2) * std::clamp(c.Get_paramEva(id), 0, 1000) / 1000, 5);
    hub.DrawNumImage2(g, NUMBER_ON_BAR, c.Get_param(id, 0), PARAM_BAR_X + PARAM_BAR_W, y + 2, 0,
                      Graphics::ANCHOR_RIGHT);
    SubForm::DrawString_colorAndFontSize(g, RANK_STR[std::clamp(c.Get_paramRank(id), 0, 7)],
                                         PARAM_RANK_X, y + 1, AppData::COLOR_YELLOW_BACKRED, 8,
                                         Graphics::ANCHOR_CENTER);
    SubForm::Draw_upDownArrow(g, PARAM_ARROW_X, y, glow(id), true);
  }
  g.SetColor(Rgb(86, 86, 86));
  g.DrawRect(4, 118, 232, 72);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(5, 119, 231, 71);
  g.SetColor(Rgb(139, 139, 139));
  g.FillRect(5, 119, 231, 14);
  // A type the wrestler has already learned is no longer to learn: its box says so, as the type
  // list's row does, and its terms stand as what it asked.
  const bool learned = c.Is_learnTypeData(f.typeData_);
  Text(g, f.LT(learned ? "習得済み" : "習得条件"), 120, 120, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 200);
  const auto& terms = type.learnTermAry_;
  int skillTerm = 0;
  for (int i = 0; terms && i < terms.Length() && i < 3; i++) {
    const Array<int>& term = terms[i];
    if (!term || term.Length() < 3) continue;
    const int y = 135 + 18 * i;
    const int now = TermValue(c, term);
    const bool met = now >= term[2];
    SubForm::DrawString_colorAndFontSize(g, met ? String("○") : String("×"), 11, y,
                                         met ? AppData::COLOR_BLUE : Rgb(220, 0, 0), 10,
                                         Graphics::ANCHOR_LEFT);
    String subject("");
    if (term[0] == TypeData::LEARNTYPE_PARAM) {
      // The full icon, where a skill's stands: the small one named nothing beside HP's figures.
      CharacterData::Draw_paramIcon(g, 32, y - 1, term[1], Graphics::ANCHOR_LEFT, false);
      if (term[1] != CharacterData::PARAMID_HP) subject = f.LT(CharacterData::PARAM_NAME[term[1]]);
    } else if (term[0] == TypeData::LEARNTYPE_ATTACKLV) {
      data::ActionData::Draw_categoryIcon(g, 32, y - 1, Graphics::ANCHOR_LEFT, term[1]);
    } else {
      const auto& skills = hub.skillData_;
      if (term[1] >= 0 && term[1] < skills.Length()) {
        skills[term[1]]->Draw_icon(g, 32, y - 1);
        subject = skills[term[1]]->Get_name();
      }
    }
    Text(g, subject, 50, y, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 40);
    const String prefix = term[0] == TypeData::LEARNTYPE_PARAM ? String("") : String("Lv");
    const int shownNow =
        term[0] == TypeData::LEARNTYPE_PARAM && term[1] == CharacterData::PARAMID_WEIGHT ? now / 10
                                                                                         : now;
    const int shownNeed =
        term[0] == TypeData::LEARNTYPE_PARAM && term[1] == CharacterData::PARAMID_WEIGHT
            ? term[2] / 10
            : term[2];
    Text(g, prefix + String::Of(shownNow) + "/" + String::Of(shownNeed), 145, y,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 60);
    if (term[0] == TypeData::LEARNTYPE_SKILL && Browsing(f)) {
      skillTerm++;
      // The hand that marks the focused button stands right of it: the button ends 20 pixels
      // short of the box, so that the whole hand shows inside the window's frame.
      f.Draw_systemButton1Mini_select(g, 190, y - 3, f.LT("ヒント"), 50, skillTerm,
                                      f.select_ == skillTerm);
    }
  }
  // A type is learned at the check that follows a wrestler's growth, not on this page: terms
  // that are all met say so, lest "OK" read as the way to learn it. Once that check has queued
  // the type's report, the type comes when the town shows the report.
  if (Browsing(f) && Is_termsMetUnlearned(f.typeData_, c)) {
    const int rows = terms ? std::min(terms.Length(), 3) : 0;
    const String when = Is_learnReportQueued(f.typeData_, c)
                            ? f.LT("条件達成! 町に戻ると習得します")
                            : f.LT("条件達成! 次に成長したときに習得します");
    if (rows < 3) {
      Text(g, when, 120, 135 + 18 * rows, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 220);
    } else {
      g.SetColor(Rgb(139, 139, 139));
      g.FillRect(5, 119, 231, 14);
      Text(g, when, 120, 120, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 220);
    }
  }
  if (!Browsing(f)) {
    f.Draw_systemButton1_select(g, 24 + 43, 200, f.LT("ﾀｲﾌﾟ変更"), 87, 0, f.select_ == 0);
    // The new mark stands over the left end of "ﾀｲﾌﾟ変更": at its right end it would sit over the
    // glove that points at "了解", the button this page opens on, and read as its cursor. It sits
    // on the button's top edge, clear of the label's first letters.
    if (c.Is_learnTypeNewExist())
      SubForm::Draw_newMark(g, 24 + 20, 192, f.frame2_, Graphics::ANCHOR_LEFT);
    f.Draw_systemButton1_select(g, 131 + 43, 200, f.LT("了解"), 87, 1, f.select_ == 1);
    if (f.frame_ >= 5) {
      // The stamp stands right of the terms' figures, which end at x 175: a word longer than
      // the Japanese moves right so as not to cover them.
      const int stamp = SubForm::Get_strLen(g, f.LT("習得!"), 12);
      f.Draw_guestInfoEffect(g, std::max(180, 176 + stamp / 2), 149, f.frame_ - 5);
    }
  } else {
    f.Draw_systemButton1_select(g, 120, 200, f.LT("了解"), 87, 0, f.select_ == 0);
  }
}

// ---- Type list (71)

struct TypeListState {
  Vector<Ptr<TypeData>> list;
};

void Init_type_chara_info_s3_typeLearnList(SubForm& f) {
  TypeListState& s = f.Local<TypeListState>();
  s.list = TypeLearn::Create_typeLearnList(f.charaData_);
  if (s.list.IsEmpty()) f.Pop();
}

void Update_type_chara_info_s3_typeLearnList(SubForm& f) {
  TypeListState& s = f.Local<TypeListState>();
  const int n = s.list.Size();
  if (n == 0 || !f.charaData_) {
    f.Pop();
    return;
  }
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, LIST_ROWS);
  if (SelectRepeat(f)) {
    SubForm::apdat_->Push(
        TypeLearn::Open(s.list[std::clamp(f.select_, 0, n - 1)], f.charaData_, false));
  } else if (SoftKey(AppData::SOFT_SKILLLIST)) {
    SubForm::apdat_->Push(TypeLearn::OpenSkills(f.charaData_));
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_chara_info_s3_typeLearnList(SubForm& f, Graphics& g) {
  TypeListState& s = f.Local<TypeListState>();
  if (!f.charaData_) return;
  constexpr int TYPE_ICON_X = 38;
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  hub.Draw_window_wrestling(g, 216, 192, f.LT("タイプ一覧"), 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  SubForm::DrawString_colorAndFontSize(g, f.LT("条件"), 186, 50, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
  const int n = s.list.Size();
  KeepInView(f.select_, f.scrollValue_, n, LIST_ROWS);
  for (int r = 0; r < LIST_ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const TypeData& type = *s.list[index];
    const int y = 66 + 20 * r;
    // The icon stands far enough into the row to leave the hand room inside the window's frame.
    ListRow(f, g, 20, y, 192, 20, index, index == f.select_, 64, 127, false);
    type.Draw_icon(g, TYPE_ICON_X, y + 3, false);
    if (index == f.select_) ListCursor(f, g, TYPE_ICON_X - 6, y, 20);
    Text(g, TypeName(type), TYPE_ICON_X + 22, y + 4, AppData::COLOR_BLACK, 12,
         Graphics::ANCHOR_LEFT, 74);
    if (c.Is_learnTypeData(s.list[index])) {
      Text(g, f.LT("習得済み"), 161, y + 5, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 48);
    } else {
      const int terms = type.Get_termNum();
      for (int t = 0; t < terms; t++) {
        const bool met = type.Is_termOk(t, c);
        SubForm::DrawString_colorAndFontSize(
            g, met ? String("○") : String("×"), 159 - 17 * (terms - 1) / 2 + 17 * t, y + 5,
            met ? AppData::COLOR_BLUE : Rgb(220, 0, 0), 10, Graphics::ANCHOR_CENTER);
      }
    }
  }
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, LIST_ROWS);
  Text(g, f.LT("タイプを選択してください"), 120, 198, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

// ---- Skill hints (72)

struct HintState {
  Vector<Array<int>> hints;
};

void Init_type_chara_info_s3_typeLearnHint(SubForm& f) {
  HintState& s = f.Local<HintState>();
  TypeLearn::Set_typeLearnHint(f.skillData_, s.hints);
}

void Update_type_chara_info_s3_typeLearnHint(SubForm& f) {
  HintState& s = f.Local<HintState>();
  const int n = s.hints.Size();
  // With no hint the keys have nothing to move over.
  if (n > 0 && StepUpDown(f, f.select_, n) && n > LIST_ROWS) {
    KeepInView(f.select_, f.scrollValue_, n, LIST_ROWS);
  }
  if (SelectRepeat(f) || SoftKey(AppData::SOFT_MODORU)) f.Pop();
}

void Draw_type_chara_info_s3_typeLearnHint(SubForm& f, Graphics& g) {
  HintState& s = f.Local<HintState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 192, f.LT("スキル獲得のヒント"), 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  if (const Ptr<SkillData> skill = f.skillData_) {
    const String name = skill->Get_name();
    if (f.charaData_) {
      const int lv = f.charaData_->Get_skill_lv(skill->id_);
      const int exp = f.charaData_->Get_skill_exp(skill->id_);
      const int need = std::max(CharacterData::Get_skill_nextLvUpExp(skill->id_, lv), 1);
      const int w = std::min(SubForm::Get_strLen(g, name, 10), 92) + 18 + 70;
      const int x = 120 - w / 2;
      skill->Draw_icon(g, x, 44);
      Text(g, name, x + 18, 47, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 92);
      const int lx = x + 18 + std::min(SubForm::Get_strLen(g, name, 10), 92) + 4;
      SubForm::DrawString_colorAndFontSize(g, "Lv" + String::Of(lv), lx, 47, AppData::COLOR_WHITE,
                                           8, Graphics::ANCHOR_LEFT);
      g.SetColor(Rgb(0, 0, 0));
      g.FillRect(lx + 26, 52, 40, 2);
      g.SetColor(Rgb(0, 255, 0));
      g.FillRect(lx + 26, 52, std::clamp(exp * 40 / need, 0, 40), 2);
    } else {
      const int w = std::min(SubForm::Get_strLen(g, name, 10), 162) + 18;
      skill->Draw_icon(g, 120 - w / 2, 44);
      Text(g, name, 120 - w / 2 + 18, 47, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 162);
    }
  }
  const int n = s.hints.Size();
  for (int r = 0; r < LIST_ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const Array<int>& hint = s.hints[index];
    const int y = 69 + 20 * r;
    if (index == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(20, y - 2, 192, 20);
    }
    SkillData::Draw_hintIcon(g, 24, y, hint[0], hint[1]);
    String text;
    bool ok = false;
    SkillData::Set_drawInfo(hint[0], hint[1], text, ok);
    if (!ok) {
      text = hint[0] == SkillData::SKILLHINT_ITEM_EQUIP ? f.LT(SkillData::HINT_HIDDEN_EQUIP)
                                                        : String(SkillData::HINT_HIDDEN);
    }
    Text(g, text, 43, y + 2, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 160);
  }
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, LIST_ROWS);
  Text(g, f.LT("特定の行動でスキルを獲得します"), 120, 198, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

}  // namespace

void SubForm::Draw_guestInfoEffect(Graphics& g, int x, int y, int frame) {
  DrawString_colorAndFontSize(g, LT("習得!"), x, y, Graphics::GetColorOfRGB(220, 30, 30), 12,
                              Graphics::ANCHOR_CENTER);
  if (frame >= 3 && frame <= 13) {
    const int into = frame - 3;
    // The echo grows and fades towards the white of the box.
    const int fade = 128 + 127 * into / 10;
    DrawString_colorAndFontSize(g, LT("習得!"), x, y - into / 2,
                                Graphics::GetColorOfRGB(255, fade, fade), 12 + into,
                                Graphics::ANCHOR_CENTER);
  }
}

Ref<SubForm> TypeLearn::Open(const Ptr<TypeData>& type, const Ptr<CharacterData>& chara,
                             bool learned) {
  const Ref<SubForm> page =
      MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN, learned ? 1 : 0);
  page->typeData_ = type;
  page->charaData_ = chara;
  return page;
}

Ref<SubForm> TypeLearn::OpenHints(const Ptr<SkillData>& skill, const Ptr<CharacterData>& chara) {
  const Ref<SubForm> hints = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_HINT);
  hints->skillData_ = skill;
  hints->charaData_ = chara;
  return hints;
}

namespace subform {
extern const ScreenOps kTypeList{Init_type_chara_info_s3_typeList, Draw_type_chara_info_s3_typeList,
                                 Update_type_chara_info_s3_typeList};
extern const ScreenOps kTypeLearn{Init_type_chara_info_s3_typeLearn,
                                  Draw_type_chara_info_s3_typeLearn,
                                  Update_type_chara_info_s3_typeLearn};
extern const ScreenOps kTypeLearnList{Init_type_chara_info_s3_typeLearnList,
                                      Draw_type_chara_info_s3_typeLearnList,
                                      Update_type_chara_info_s3_typeLearnList};
extern const ScreenOps kTypeLearnHint{Init_type_chara_info_s3_typeLearnHint,
                                      Draw_type_chara_info_s3_typeLearnHint,
                                      Update_type_chara_info_s3_typeLearnHint};
}  // namespace subform

}  // namespace quilmar::form
