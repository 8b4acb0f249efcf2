// The moves page (type 66): a wrestler's usable moves by attack type, with their damage and move
// points, where a finisher is chosen; and the move-point dialog (67) that moves points from the
// attack type's pool onto one move.
#include <algorithm>

#include "framework/app/form/FormManagerBase.h"
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/MoveList.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using game::GameUtil;
using main::AppData;
using namespace manage;

namespace {

constexpr int CI_S1_LISTNUM = 5;
// The NEW mark (20 pixels) and the gap before it: two pixels read as the mark touching the name's
// last letter.
constexpr int NEW_MARK_GAP = 4;
constexpr int NEW_MARK_ROOM = 20 + NEW_MARK_GAP;
// The names' left edge, the damage figures' right edge and the width of one figure. The chosen
// row's hand stands in the row before its name, inside the box and clear of the window's frame
// even as it bobs out; the figures and the points bar stand as far to the right, so that the
// names keep their room.
constexpr int NAME_X = 28, DAMAGE_RIGHT = 150, DAMAGE_FIGURE_W = 8;
constexpr int POINTS_BAR_X = 155;
// The clear column between a row's name (or its mark) and its damage figures' plate: with one
// pixel the mark ran into the plate and read as part of the figure.
constexpr int DAMAGE_GAP = 3;
constexpr int WORKI_CIS1_AP_VALUE = 0, WORKI_CIS1_AP_MAX = 1;
constexpr int SE_CHANGE = 6;
constexpr int SPPROC_HEEL_DAMAGE = 0x8000;

constexpr int CI_S1_A_PAGE_OLD = 0, CI_S1_A_MAX = 1;

struct State {
  // Per attack type 1-4 (index type − 1), the move ids.
  FixedArray<Vector<int>, 4> lists{};
};

Ptr<ActionData> MoveOf(int id) {
  const auto& moves = SubForm::apdat_->actionData_;
  return id >= 0 && id < moves.Length() ? Ptr<ActionData>(moves[id]) : nullptr;
}

}  // namespace

// ---- Rules

FixedArray<Vector<int>, 4> MoveList::Create_actionPageLists(const CharacterData& chara) {
  FixedArray<Vector<int>, 4> lists{};
  for (auto& list : lists) list = Vector<int>();
  for (int group = 0; group < CharacterData::USEACTION_GROUP_MAX; group++) {
    const Vector<Array<int>>& uses = chara.useActionInfoList_[group];
    if (!uses) continue;
    for (int i = 0; i < uses.Size(); i++) {
      const int id = uses[i][CharacterData::ACTIONINFOIDX_DATAID];
      const Ptr<ActionData> move = MoveOf(id);
      if (!move || move->attackType_ < 1 || move->attackType_ > 4) continue;
      Vector<int>& list = lists[move->attackType_ - 1];
      if (list.IndexOf(id) < 0) list.Add(id);
    }
  }
  return lists;
}

int MoveList::Step_actionPoint(int points, int step, int pool) {
  if (step < 0) return std::max(points - 1, 0);
  if (pool < 1) return points;
  return std::min(points + 1, pool);
}

namespace {

// ---- Moves page (66)

void Init_type_chara_info_s1_actionList(SubForm& f) {
  State& s = f.Local<State>();
  if (!f.charaData_) return;
  s.lists = MoveList::Create_actionPageLists(*f.charaData_);
  f.workI_ = Array<int>(CI_S1_A_MAX);
  f.page_ = std::clamp(f.value1_, 0, 3);
  CharacterData::occur_learnActionEvent = false;
}

Ptr<ActionData> Selected(SubForm& f) {
  State& s = f.Local<State>();
  const Vector<int>& list = s.lists[std::clamp(f.page_, 0, 3)];
  if (list.IsEmpty()) return nullptr;
  return MoveOf(list[std::clamp(f.select_, 0, list.Size() - 1)]);
}

void Update_type_chara_info_s1_actionList(SubForm& f) {
  State& s = f.Local<State>();
  if (!f.charaData_) {
    f.Pop();
    return;
  }
  if (f.subForm_) {
    f.subForm_ = nullptr;
    if (CharacterData::occur_learnActionEvent) {
      f.value1_ = f.page_;
      Init_type_chara_info_s1_actionList(f);
      return;
    }
  }
  const int n = s.lists[std::clamp(f.page_, 0, 3)].Size();
  // An empty page has no row to move over.
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, CI_S1_LISTNUM);
  if (Repeat(f, KeyBits::KEY_LEFT)) f.page_ = Wrap(f.page_, -1, 4);
  if (Repeat(f, KeyBits::KEY_RIGHT)) f.page_ = Wrap(f.page_, 1, 4);
  f.page_ = std::clamp(f.page_, 0, 3);
  f.value1_ = f.page_;
  if (f.page_ != f.workI_[CI_S1_A_PAGE_OLD]) {
    f.select_ = 0;
    f.scrollValue_ = 0;
    f.workI_[CI_S1_A_PAGE_OLD] = f.page_;
  }
  if (SelectRepeat(f)) {
    const Ptr<ActionData> move = Selected(f);
    if (!move) return;
    if (f.procType_ == MoveList::CHARAINFO_S1_ACTIONLIST_PROCTYPE_SET_FINISHACTION) {
      f.charaData_->Set_finishActionData(std::clamp(f.value2_, 0, 1), move->id_);
      SubForm::apdat_->PlaySe(SE_CHANGE);
      f.Pop();
    } else {
      const auto dialog = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S1_ACTIONPARAM);
      dialog->charaData_ = f.charaData_;
      dialog->actionData_ = move;
      f.subForm_ = dialog;
      SubForm::apdat_->Push(dialog);
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.charaData_->Remove_learnAction_new();
    f.Pop();
  }
}

void DrawTab(SubForm& f, Graphics& g, int t, bool current, int pool, int nameSize) {
  const int x = 16 + 54 * (t - 1), y = 27;
  if (current) {
    g.SetColor(Rgb(253, 255, 87));
    g.FillRect(x, y, 41, 19);
    g.SetColor(Rgb(255, 208, 43));
    g.DrawRect(x, y, 41, 19);
  } else {
    const auto& rgb = ActionData::ATTACKTYPE_BACK_COLOR2[t];
    g.SetColor(Rgb(rgb[0], rgb[1], rgb[2]));
    g.FillRect(x, y, 41, 19);
    g.SetColor(Rgb(153, 181, 215));
    g.DrawRect(x, y, 41, 19);
  }
  SubForm::DrawString_colorAndFittedSize(g, f.LT(ActionData::ATTACKTYPE_NAME[t]), x + 21, y + 4,
                                         current ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, 10,
                                         nameSize, Graphics::ANCHOR_CENTER);
  if (pool > 0) {
    g.SetColor(Rgb(230, 40, 40));
    g.FillRect(x + 30, y - 6, 14, 9);
    SubForm::DrawString_colorAndFontSize(g, String::Of(pool), x + 37, y - 6, AppData::COLOR_WHITE,
                                         8, Graphics::ANCHOR_CENTER);
  }
  // A page command registers its region only with its priority flag set; without it a tap on
  // the tab would fall through and the other attack types could not be reached by touch.
  MyFormBase::AddTouch(g, x, y, 41, 19,
                       MyFormBase::GetTouchCommand_page(surface::GameView::VALUE_PAGE + t - 1,
                                                        false, false, true, false, -1));
}

void Draw_type_chara_info_s1_actionList(SubForm& f, Graphics& g) {
  if (!f.charaData_) return;
  State& s = f.Local<State>();
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  const bool finisher = f.procType_ == MoveList::CHARAINFO_S1_ACTIONLIST_PROCTYPE_SET_FINISHACTION;
  hub.Draw_window_wrestling(g, 240, 239, f.LT(finisher ? "ﾌｨﾆｯｼｭ技を設定" : "技一覧"), 21, 0);
  hub.Draw_box(g, 5, 47, 220, 188);
  // The four tabs' names share one size, the one that the longest needs.
  Vector<String> tabNames;
  for (int t = 1; t <= 4; t++) tabNames.Add(f.LT(ActionData::ATTACKTYPE_NAME[t]));
  const int tabSize = SubForm::Get_strFitLen_fontSizeOfAll(g, tabNames, 10, 36, 7);
  for (int t = 1; t <= 4; t++) {
    DrawTab(f, g, t, f.page_ == t - 1, c.Get_attackType_point(t), tabSize);
  }
  g.SetColor(Rgb(115, 115, 115));
  g.FillRect(5, 47, 220, 16);
  SubForm::DrawString_colorAndFontSize(g, f.LT("ﾀﾞﾒｰｼﾞ"), 139, 49, AppData::COLOR_YELLOW_BACKRED,
                                       10, Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, f.LT("ﾎﾟｲﾝﾄ"), 190, 49, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
  const Vector<int>& list = s.lists[std::clamp(f.page_, 0, 3)];
  const int n = list.Size();
  KeepInView(f.select_, f.scrollValue_, n, CI_S1_LISTNUM);
  // Each name has the room up to its own damage figures, less its mark's when the move is newly
  // learned (the mark follows the name, clear of its last letter). The names of one page share
  // one size, the one that the longest needs in its room, so that a long name beside its mark is
  // not the one row of the list in a smaller hand; the size holds while the page scrolls.
  const auto nameRoom = [&](const Ptr<ActionData>& move) {
    const int damage = c.Get_damageValue(move, false, 0, false, false, false);
    const int damageLeft = DAMAGE_RIGHT - DAMAGE_FIGURE_W * String::Of(damage).Length();
    return damageLeft - DAMAGE_GAP - NAME_X - (c.Is_learnAction_new(move) ? NEW_MARK_ROOM : 0);
  };
  int size = 10;
  for (int i = 0; i < n; i++) {
    const Ptr<ActionData> move = MoveOf(list[i]);
    if (!move) continue;
    size = std::min(size, std::max(7, SubForm::Get_strFitLen_fontSize(g, f.LT(move->name_), 10,
                                                                      nameRoom(move), 7)));
  }
  for (int r = 0; r < CI_S1_LISTNUM && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const Ptr<ActionData> move = MoveOf(list[index]);
    if (!move) continue;
    const int y = 66 + 20 * r;
    ListRow(f, g, 9, y, 211, 19, index, index == f.select_, 63, 100, false);
    const int damage = c.Get_damageValue(move, false, 0, false, false, false);
    const bool isNew = c.Is_learnAction_new(move);
    const String name = f.LT(move->name_);
    const int drawn =
        SubForm::DrawString_colorAndFontSizeLimit(g, name, NAME_X, y + 4, AppData::COLOR_BLACK,
                                                  size, Graphics::ANCHOR_LEFT, nameRoom(move), 7);
    if (isNew) {
      SubForm::Draw_newMark(g, NAME_X + SubForm::Get_strLen(g, name, drawn) + NEW_MARK_GAP, y + 4,
                            f.frame2_, Graphics::ANCHOR_LEFT);
    }
    hub.DrawNumImageComma2(g, 3, damage, DAMAGE_RIGHT, y + 5, 0, 0, Graphics::ANCHOR_RIGHT);
    const int points = c.Get_actionInfoPoint(move->id_);
    g.SetColor(Rgb(60, 60, 60));
    g.FillRect(POINTS_BAR_X, y + 7, 40, 5);
    g.SetColor(Rgb(255, 160, 40));
    g.FillRect(POINTS_BAR_X, y + 7, 40 * std::clamp(points, 0, 10) / 10, 5);
    SubForm::DrawString_colorAndFontSize(g, "+" + String::Of(points), 216, y + 4,
                                         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT);
    // The hand's tip stands short of the point it is given, and bobs out from it: here its tip
    // stays two pixels short of the name, where a pixel short it read as touching the first
    // letter, its wrist inside the box at the bob's end, with the room for the whole bob clear
    // of the box's border.
    if (index == f.select_) SubForm::Draw_cursor(g, NAME_X + 1, y + 19 / 2, f.frame2_);
  }
  f.Draw_scrollBar(g, 225, 45, 194 - 70, n - 1, CI_S1_LISTNUM);
  // The lower panel: nothing of a move on an empty page.
  const int t = std::clamp(f.page_, 0, 3) + 1;
  const auto& rgb = ActionData::ATTACKTYPE_BACK_COLOR2[t];
  g.SetColor(Rgb(rgb[0], rgb[1], rgb[2]));
  g.FillRect(82, 180, 140, 18);
  Text(g, f.LT(ActionData::ATTACKTYPE_NAME[t]), 86, 183, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_LEFT, 36);
  SubForm::Draw_strLv(g, 124, 184, Graphics::ANCHOR_LEFT, true);
  hub.DrawNumImage2(g, 3, c.Get_attackType_lv(t), 150, 184, 0, Graphics::ANCHOR_RIGHT);
  g.SetColor(Rgb(40, 40, 40));
  g.FillRect(154, 186, 17, 5);
  g.SetColor(Rgb(30, 245, 25));
  g.FillRect(154, 186, 17 * std::clamp(c.Get_attackType_rate(t), 0, 100) / 100, 5);
  Text(g, f.LT("残り<0>ﾎﾟｲﾝﾄ", c.Get_attackType_point(t)), 218, 183, AppData::COLOR_WHITE, 8,
       Graphics::ANCHOR_RIGHT, 46);
  const Ptr<ActionData> move = Selected(f);
  g.SetColor(Rgb(226, 236, 248));
  g.FillRect(10, 178, 68, 54);
  if (!move) return;
  // The wrestler alone, in his own part of the move: every person of a move drawn here takes his
  // figure, so a partner would be a second copy of him. He stands at x 44 where the whole move
  // fits in the picture; a move that reaches further to one side moves him the other way, as far
  // as it needs, and one wider than the picture starts at its left edge.
  constexpr int DEMO_LEFT = 10, DEMO_TOP = 178, DEMO_W = 68, DEMO_H = 54;
  constexpr int DEMO_X = 44, DEMO_GROUND = 226, DEMO_DIRECTION = 2;
  const auto reach =
      f.udat_->Get_subWindowCharaReach(g, DEMO_X, DEMO_GROUND, move, c.id_, DEMO_DIRECTION, true);
  const int first = DEMO_LEFT + 1, end = DEMO_LEFT + DEMO_W - 1;
  const int x = reach[2] - reach[0] >= end - first
                    ? first - reach[0]
                    : std::clamp(DEMO_X, first - reach[0], end - reach[2]);
  g.PushClip(DEMO_LEFT, DEMO_TOP, DEMO_W, DEMO_H);
  f.udat_->Draw_subWindowChara_newVer(g, x, DEMO_GROUND, move, true, 0, f.frame2_, c.id_,
                                      DEMO_DIRECTION, 0, 0, true, -1, true, false, true);
  g.PopClip();
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(82, 202, 140, 30);
  Text(g, f.LT("ﾀﾞﾒｰｼﾞUP"), 86, 204, AppData::COLOR_BLUE, 8, Graphics::ANCHOR_LEFT, 50);
  // A copy: the move's list is shared with every other caller.
  Vector<Array<int>> rates;
  const Vector<Array<int>> shared = move->Get_calDamageRateList();
  for (int i = 0; i < shared.Size() && rates.Size() < 3; i++) {
    rates.Add(Array<int>{shared[i][0], shared[i][1]});
  }
  const bool heel = (move->spProcType_ & SPPROC_HEEL_DAMAGE) != 0 && data::SkillData::data_heel;
  if (heel) rates.InsertElementAt(Array<int>{-1, 0}, std::min(2, rates.Size()));
  for (int i = 0; i < rates.Size() && i < 3; i++) {
    const int x = 88 + 35 * i;
    if (rates[i][0] < 0) {
      data::SkillData::data_heel->Draw_icon(g, x, 214);
      SubForm::DrawString_colorAndFontSize(
          g, "Lv" + String::Of(c.Get_skill_lv(data::SkillData::data_heel->id_)), x + 16, 217,
          AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT);
    } else {
      CharacterData::Draw_paramIcon(g, x, 214, rates[i][0], Graphics::ANCHOR_LEFT, false);
      for (int p = 0; p < rates[i][1]; p++) {
        g.SetColor(Rgb(255, 120, 30));
        g.FillRect(x + 16 + 5 * p, 220, 4, 4);
      }
    }
  }
}

// ---- Move-point dialog (67)

void Init_type_chara_info_s1_actionParam(SubForm& f) { f.workI_ = Array<int>(WORKI_CIS1_AP_MAX); }

int& Points(SubForm& f) {
  if (!f.workI_ || f.workI_.Length() < WORKI_CIS1_AP_MAX) f.workI_ = Array<int>(WORKI_CIS1_AP_MAX);
  return f.workI_[WORKI_CIS1_AP_VALUE];
}

int Pool(SubForm& f) { return f.charaData_->Get_attackType_point(f.actionData_->attackType_); }

void Confirm(SubForm& f) {
  CharacterData& c = *f.charaData_;
  const Ptr<ActionData> move = f.actionData_;
  const int points = std::clamp(Points(f), 0, std::max(Pool(f), 0));
  if (points <= 0) return;
  const int d0 = c.Get_damageValue(move, false, 0, false, false, false);
  const int d1 = c.Get_damageValue(move, false, points, false, false, false);
  auto& manager = *pivra::morla::form::FormManagerBase::GetInstance();
  const Array<Ref<pivra::morla::form::FormBase>> before = manager.GetForms();
  c.Add_actionInfoPoint(move->id_, points, true);
  c.Add_attackType_point(move->attackType_, -points);
  c.Check_learnAction(move->attackType_);
  // The reports show in the order they were opened, the power-up report first.
  const Array<Ref<pivra::morla::form::FormBase>> after = manager.GetForms();
  Vector<Ref<pivra::morla::form::FormBase>> opened;
  for (int i = 0; i < after.Length(); i++) {
    bool old = false;
    for (int k = 0; k < before.Length() && !old; k++) old = before[k] == after[i];
    if (!old) opened.Add(after[i]);
  }
  for (int i = opened.Size() - 1; i >= 0; i--) manager.MoveToTop(opened[i]);
  main::open::Report report;
  report.id = SubForm::REPORTID_ACTION_POWERUP;
  report.person = f.charaData_;
  report.move = move;
  report.value1 = d0;
  report.value2 = d1;
  main::open::OpenReport(report);
  f.Pop();
}

void Update_type_chara_info_s1_actionParam(SubForm& f) {
  if (!f.charaData_ || !f.actionData_) {
    f.Pop();
    return;
  }
  int& points = Points(f);
  if (f.dialog_) {
    const int answer = f.dialog_->result_;
    f.dialog_ = nullptr;
    if (answer == 0) Confirm(f);
    return;
  }
  if (Repeat(f, KeyBits::KEY_UP) || Repeat(f, KeyBits::KEY_DOWN)) f.select_ = 1 - f.select_;
  if (f.select_ == 0) {
    const bool left = Repeat(f, KeyBits::KEY_LEFT), right = Repeat(f, KeyBits::KEY_RIGHT);
    if (left) points = MoveList::Step_actionPoint(points, -1, Pool(f));
    if (right) points = MoveList::Step_actionPoint(points, 1, Pool(f));
    if (left || right) SubForm::apdat_->PlaySe(SE_CHANGE);
  }
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (f.select_ == 0) {
      f.select_ = 1;
    } else if (points > 0) {
      f.dialog_ = SubForm::Make_dialog(
          f.LT("<0>を<br>ﾊﾟﾜｰｱｯﾌﾟしますか？",
               AppData::Get_strColorTag(f.LT(f.actionData_->name_), AppData::COLOR_TAG_BLUE)),
          SubForm::BUTTONSTR_HAI_IIE, 0);
      SubForm::apdat_->Push(f.dialog_);
    } else {
      f.Pop();
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_chara_info_s1_actionParam(SubForm& f, Graphics& g) {
  if (!f.charaData_ || !f.actionData_) return;
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  const ActionData& move = *f.actionData_;
  const int points = Points(f);
  hub.Draw_window_wrestling(g, 216, 120, f.LT("技ﾎﾟｲﾝﾄ割り振り"), 21, 0);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(20, 86, 197, 43);
  g.SetColor(Rgb(115, 115, 115));
  g.DrawRect(20, 86, 197, 43);
  g.FillRect(20, 107, 197, 1);
  ActionData::Draw_categoryIcon(g, 24, 89, Graphics::ANCHOR_LEFT, move.attackType_);
  Text(g, f.LT(move.name_), 68, 91, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 82);
  const int damage = c.Get_damageValue(f.actionData_, false, points, false, false, false);
  hub.DrawNumImageComma2(g, 3, damage, 211, 92, 0, 0, Graphics::ANCHOR_RIGHT);
  const int digits = AppData::GetFig(damage);
  Text(g, f.LT("ﾀﾞﾒｰｼﾞ"), 207 - 9 * digits, 91, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_RIGHT,
       50);
  Text(g, f.LT("残り<0>ﾎﾟｲﾝﾄ", Pool(f) - points), 24, 113, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_LEFT, 56);
  g.SetColor(AppData::COLOR_SELECTRECT);
  g.FillRect(118, 110, 78, 16);
  const int now = c.Get_actionInfoPoint(move.id_);
  SubForm::DrawString_colorAndFontSize(g, String::Of(now), 124, 113, AppData::COLOR_BLACK, 10,
                                       Graphics::ANCHOR_LEFT);
  g.SetColor(Rgb(60, 60, 60));
  g.FillRect(138, 116, 30, 5);
  g.SetColor(Rgb(255, 160, 40));
  g.FillRect(138, 116, 30 * std::clamp(now + points, 0, 10) / 10, 5);
  SubForm::DrawString_colorAndFontSize(g, "+" + String::Of(points), 192, 113, AppData::COLOR_BLACK,
                                       10, Graphics::ANCHOR_RIGHT);
  ArrowAreas(g, 110, 205, 110, 16);
  if (f.select_ == 0) SubForm::Draw_cursor(g, 104, 118, f.frame2_);
  f.Draw_systemButton1_select(g, 120, 139, f.LT("決定"), 87, 1, f.select_ == 1);
}

}  // namespace

Ref<SubForm> MoveList::Open(const Ptr<CharacterData>& chara) {
  const Ref<SubForm> moves = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S1_ACTIONLIST);
  moves->charaData_ = chara;
  moves->procType_ = MoveList::CHARAINFO_S1_ACTIONLIST_PROCTYPE_EDIT;
  return moves;
}

Ref<SubForm> MoveList::Open(const Ptr<CharacterData>& chara, int page) {
  const Ref<SubForm> moves = Open(chara);
  moves->value1_ = page;
  return moves;
}

Ref<SubForm> MoveList::OpenFinisher(const Ptr<CharacterData>& chara, int slot) {
  const Ref<SubForm> moves = Open(chara);
  moves->procType_ = MoveList::CHARAINFO_S1_ACTIONLIST_PROCTYPE_SET_FINISHACTION;
  moves->value2_ = slot;
  return moves;
}

namespace subform {
extern const ScreenOps kCharaInfoActionList{Init_type_chara_info_s1_actionList,
                                            Draw_type_chara_info_s1_actionList,
                                            Update_type_chara_info_s1_actionList};
extern const ScreenOps kCharaInfoActionParam{Init_type_chara_info_s1_actionParam,
                                             Draw_type_chara_info_s1_actionParam,
                                             Update_type_chara_info_s1_actionParam};
}  // namespace subform

}  // namespace quilmar::form
