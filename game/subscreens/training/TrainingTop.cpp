// Special training: the top with its three wrestler slots, the chosen menu, its cost and the run
// button (type 77), and the choice among the opened training menus (78).
#include "game/subscreens/training/TrainingTop.h"

#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/state/UserDataParams.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/training/Cycle.h"
#include "game/subscreens/training/TrainingRun.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::TrainingData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// A slot's index is also its select_ value on the top, so the slots take 0 to 2 and the fields
// after them must start at SLOT_NUM.
constexpr int SLOT_NUM = 3;
// Rows start at y 56 and are 20 apart, so the fifth one ends at 56 + 80 + 18 = 154, right above
// the effect panel that begins at 155. A sixth row would run into the panel.
constexpr int CHOICE_ROWS = 5;
constexpr int CHEER_TIME = 42;
// Frames after a run in which the top takes no select key, so that the press ending the run,
// doubled, does not start and pay for the next one.
constexpr int RETURN_KEY_WAIT = 10;
constexpr int SE_OFF = 3, SE_ON = 36, SE_CHOSEN = 6;
constexpr int RECORD_TRAINING = 3;
constexpr int TESTLOG_54_TRAINING_NUM = 22;
constexpr int MENU_OPEN_CHARA = 1;
constexpr int METER_HP = 22;

// Number styles for a cost that can be paid and for one that cannot; DrawCost picks between them.
constexpr int NUMBER_OK = 2, NUMBER_SHORT = 6;

// Menus are looked up by position, so a menu's id_ has to equal its index in trainingData_. A
// missing table, an id out of range and an empty entry all give null, and callers test for that
// one result.
Ptr<TrainingData> MenuOf(int id) {
  const auto& rows = AppData::GetInstance()->trainingData_;
  if (!rows || id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

}  // namespace

// ---- Rules

Vector<Ptr<TrainingData>> TrainingTop::Create_trainingSelectList() {
  // Only menus in the STATE_FINDED state get in. The list holds pointers to the shared menus, so a
  // level or cost read through it is the current one.
  Vector<Ptr<TrainingData>> list;
  const auto& rows = AppData::GetInstance()->trainingData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i] && rows[i]->state_ == TrainingData::STATE_FINDED) list.AddElement(rows[i]);
  }
  // An exchange sort by order_, smallest first: each pass over j brings the smallest remaining
  // entry to position i. Orders 3, 1, 2 become 2, 1, 3 and then 1, 2, 3 within the first pass.
  // Menus of equal order_ may change places when another entry is swapped past them, so distinct
  // values are needed for a fixed sequence.
  const int n = list.Size();
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list.ElementAt(j)->order_ < list.ElementAt(i)->order_) {
        const Ptr<TrainingData> swap = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(swap, j);
      }
    }
  }
  return list;
}

// Keeps the current choice while it is still open, else falls back to the first menu in display
// order. With no open menu the old id stays, which is why drawing and Start_training test the
// state again themselves.
void TrainingTop::Check_trainingSelect() {
  const Ptr<TrainingData> menu = MenuOf(TrainingRun::TRA_SELECT_TRA);
  if (menu && menu->state_ == TrainingData::STATE_FINDED) return;
  const auto list = Create_trainingSelectList();
  if (!list.IsEmpty()) TrainingRun::TRA_SELECT_TRA = list.ElementAt(0)->id_;
}

// Works in two passes. Slots whose wrestler is no longer a member are emptied first, so that the
// second pass sees them as free and fills them along with the slots that were empty before.
void TrainingTop::Fill_trainingSlots() {
  UserData& state = *UserData::GetInstance();
  const auto& members = state.memberPlayerDataList_;
  for (int slot = 0; slot < SLOT_NUM; slot++) {
    const Ptr<CharacterData> c = state.Get_trainingCharaData(slot);
    if (c && !members.Contains(c)) state.Set_trainingCharaDataId(slot, -1);
  }
  for (int slot = 0; slot < SLOT_NUM; slot++) {
    if (state.Get_trainingCharaData(slot)) continue;
    for (int i = 0; i < members.Size(); i++) {
      const int id = members.ElementAt(i)->id_;
      bool used = false;
      // All slots are compared, later ones too, so nobody is placed twice. With slots A, empty, B
      // and members A, B, C, the middle slot skips A and B and takes C. If the members run out,
      // the slot stays empty.
      for (int k = 0; k < SLOT_NUM; k++) used = used || state.Get_trainingCharaDataId(k) == id;
      if (!used) {
        state.Set_trainingCharaDataId(slot, id);
        break;
      }
    }
  }
}

// Up and down move round a ring of three stops: the slots, the menu field, the run button. page is
// the slot last stood on, so coming back to the slots returns there: from slot 1, down three times
// gives the menu, the button, then slot 1 again. Left and right act only among the slots.
int TrainingTop::Step_trainingTop(int select, int page, int key) {
  const bool slot = select < TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT;
  switch (key) {
    case KeyBits::KEY_UP:
      if (slot) return TrainingTop::TRAININGTOP_SELECTID_4_START;
      return select == TrainingTop::TRAININGTOP_SELECTID_4_START
                 ? TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT
                 : page;
    case KeyBits::KEY_DOWN:
      if (slot) return TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT;
      return select == TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT
                 ? TrainingTop::TRAININGTOP_SELECTID_4_START
                 : page;
    case KeyBits::KEY_LEFT: return slot ? cycle::Cycle(select, -1, SLOT_NUM) : select;
    case KeyBits::KEY_RIGHT: return slot ? cycle::Cycle(select, 1, SLOT_NUM) : select;
    default: return select;
  }
}

// Returns true only once the run has been paid for, and the caller opens the run on that result
// alone. The conditions that need no payment come first, so an empty team or a closed menu is
// turned away before any cost is taken.
bool TrainingTop::Start_training(bool assist) {
  UserData& state = *UserData::GetInstance();
  bool anyone = false;
  for (int slot = 0; slot < SLOT_NUM; slot++) anyone = anyone || state.Get_trainingCharaData(slot);
  const Ptr<TrainingData> menu = MenuOf(TrainingRun::TRA_SELECT_TRA);
  if (!anyone || !menu || menu->state_ != TrainingData::STATE_FINDED) return false;
  if (!state.CheckPay_costType_value(menu->costType_, menu->Get_cost(assist), true, true,
                                     RECORD_TRAINING)) {
    return false;
  }
  // Reached only after payment, so failed attempts neither clear the menu's new mark nor add to
  // the counters.
  menu->new_ = false;
  state.paramI_[game::UserDataParams::PARAMI_TRAINING_NUM]++;
  state.Count_testLogParam(TESTLOG_54_TRAINING_NUM, 1);
  return true;
}

// Maps an effect to a picture frame in steps of three: 1 to 3 give 0, 4 to 6 give 1, and 13 or
// more give 4, the last frame. -1 tells the caller to draw the "none" picture instead.
int TrainingTop::Get_trainingStrengthFrame(int effect) {
  // This test cannot be folded into the division: for an effect of 0, (0 - 1) / 3 truncates to 0
  // in C++ and would show the weakest bar rather than none.
  if (effect < 1) return -1;
  return std::min((effect - 1) / 3, 4);
}

// Each level counts as two points of base experience. A base of 1 gives 3 at level 1 (size 0), 7
// at level 3 (size 1) and 9 at level 4 (size 2).
int TrainingTop::Get_trainingArrowSize(int baseExp, int lv) {
  const int v = baseExp + 2 * lv;
  return v <= 4 ? 0 : v <= 7 ? 1 : 2;
}

// A cancel asks for the main music on any form. Otherwise only the training top does so: on every
// call when ch_frame1 is false, or just on frame 1 when it is true.
void SubForm::Update_trainingBgm(bool ch_frame1, bool isCancel) {
  if (isCancel || (type_ == TYPE_TRAINING_TOP && (!ch_frame1 || frame_ == 1))) {
    apdat_->Play_bgmMain();
  }
}

void TrainingTop::Set_subWindow_charaJump(int /*time*/) {}
void TrainingTop::Set_subWindow_charaJump(int /*frame*/, int /*wait*/, int /*jamp_dis*/,
                                          int /*jamp_time*/) {}
void SubForm::SetWinCharaTraining(int /*time*/, int /*tMode*/) {}

namespace {

// ---- Training top (77)

void Init_trainingTop(SubForm& f) {
  // The stored menu and slots outlive this form, so both are brought up to date before the first
  // draw or key reads them.
  TrainingTop::Check_trainingSelect();
  TrainingTop::Fill_trainingSlots();
  f.workI_ = Array<int>(TrainingTop::WORKI_TRAININGTOP_MAX);
}

void Update_trainingTop(SubForm& f) {
  // subForm_ is set only when the menu choice is pushed, so finding it here means the choice has
  // closed. Its result 0 marks a menu taken, and the cursor then goes on to the run button.
  // Dropping the reference makes this happen once.
  if (f.subForm_) {
    const int result = f.subForm_->result_;
    f.subForm_ = nullptr;
    if (result == 0) f.select_ = TrainingTop::TRAININGTOP_SELECTID_4_START;
  }
  int& cheer = f.workI_[TrainingTop::WORKI_TRAININGTOP_CHEERCNT];
  if (cheer > 0) cheer--;
  int& assist = f.workI_[TrainingTop::WORKI_TRAININGTOP_POWERUP];
  int& keyWait = f.workI_[TrainingTop::WORKI_TRAININGTOP_KEYWAIT];
  // Read before the countdown, so a wait of 10 holds back the select key for exactly ten updates:
  // the one that lowers it from 1 to 0 still counts as waiting.
  const bool waiting = keyWait > 0;
  if (waiting) keyWait--;
  f.Update_trainingBgm(false, false);
  // At most one direction is taken per update; if several repeat together, the earliest in this
  // list wins.
  for (const int key :
       {KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT, KeyBits::KEY_RIGHT}) {
    if (Repeat(f, key)) {
      f.select_ = TrainingTop::Step_trainingTop(f.select_, f.page_, key);
      break;
    }
  }
  // Remembers the slot for Step_trainingTop. On the menu field and the button page_ keeps its old
  // value, which is what leads the cursor back to the same slot.
  if (f.select_ < TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT) f.page_ = f.select_;
  AppData& hub = *SubForm::apdat_;
  // The wait blocks only this branch. While it runs, control falls through to the soft keys, so
  // going back and switching the aura still work.
  if (SelectPulse(f) && !waiting) {
    if (f.select_ < TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT) {
      hub.Push(CharaList::OpenTraining(f.select_));
    } else if (f.select_ == TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT) {
      const Ref<SubForm> choice = MakeRef<SubForm>(SubForm::TYPE_TRAINING_SELECT_TRAINING);
      // Kept here as well as pushed, so that result_ can still be read after the choice has popped
      // itself.
      f.subForm_ = choice;
      hub.Push(choice);
    } else {
      bool anyone = false;
      for (int s = 0; s < SLOT_NUM; s++)
        anyone = anyone || SubForm::udat_->Get_trainingCharaData(s);
      // An empty team leaves before Start_training, so the aura setting survives; a start that is
      // refused below switches the aura off, and the top shows the plain cost again.
      if (!anyone) return;
      const bool on = assist == 1;
      if (!TrainingTop::Start_training(on)) {
        assist = 0;
        return;
      }
      keyWait = RETURN_KEY_WAIT;
      // After the run the hand stands on the drill, not on the run button: a keys player's
      // Return to go on past the results opens the choice, which costs nothing, rather than
      // paying for another run unasked. The run covers the top meanwhile.
      f.select_ = TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT;
      hub.Push(TrainingRun::Open(on));
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Update_trainingBgm(false, true);
    TrainingData::RemoveNew();
    f.Pop();
    SubForm::udat_->Off_menuOpenFlag(MENU_OPEN_CHARA, true);
  } else if (SoftKey(AppData::SOFT_POWERUP)) {
    // Toggles between 0 and 1. The value is kept as an int in the work array, and both the
    // displayed cost and the payment follow it.
    assist = 1 - assist;
    if (assist == 0) {
      hub.PlaySe(SE_OFF);
      cheer = 0;
    } else {
      hub.PlaySe(SE_ON);
      // The pose ends by itself as the counter runs down at the start of each update; switching
      // the aura off sets it to 0 and ends the pose at once.
      cheer = CHEER_TIME;
    }
  }
}

void SelectArea(SubForm& f, Graphics& g, int x, int y, int w, int h, int value) {
  f.AddScrollListTouch(g, x, y, w, h, 0, 240, value);
}

// The cost with its currency's icon, in the paying style or the shortage style.
void DrawCost(Graphics& g, const TrainingData& menu, int cost, int right, int y) {
  // Only asks whether the cost is covered, to choose the style; nothing is paid while drawing.
  const bool ok = SubForm::udat_->Check_payResearchPoint(menu.costType_, cost);
  SubForm::udat_->Draw_costType_value(g, menu.costType_, cost, right, y,
                                      ok ? NUMBER_OK : NUMBER_SHORT, Graphics::ANCHOR_RIGHT);
}

void Draw_trainingTop(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  hub.Draw_window_wrestling(g, 234, 210, f.LT("特別練習"), 21, 0);
  PackImage(g, hub.resEvent_, RESEVENT_IMG_TRAINING_HALL, 30, 43);
  const bool assist = f.workI_[TrainingTop::WORKI_TRAININGTOP_POWERUP] == 1;
  const bool cheering = f.workI_[TrainingTop::WORKI_TRAININGTOP_CHEERCNT] > 0;
  for (int s = 0; s < SLOT_NUM; s++) {
    const int x0 = 59 * s;
    const Ptr<CharacterData> c = state.Get_trainingCharaData(s);
    if (c) {
      // In the training wear of the drills themselves.
      using data::ActionData;
      // The practice motions are optional: without them the ordinary stance and cheer are used. If
      // neither exists, the figure is left out but the HP meter is still drawn.
      const auto stance = ActionData::data_practice_stance ? ActionData::data_practice_stance
                                                           : ActionData::data_stance;
      const auto cheer = ActionData::data_practice_cheer ? ActionData::data_practice_cheer
                                                         : ActionData::data_cheer;
      const auto pose = cheering ? cheer : stance;
      if (pose) {
        state.Draw_subWindowChara_newVer(g, x0 + 59, 108, pose, true, 0, f.frame_, c->id_, 1,
                                         cheering ? 2 : 0, 0, true, -1, true, assist, false);
      }
      UserData::Draw_meter(g, x0 + 49, 116, METER_HP, Array<int>{c->Get_gameHpRate(0)});
    }
    if (f.select_ == s) {
      g.SetColor(Rgb(255, 225, 62));
      // Two nested one-pixel rectangles make a frame two pixels thick.
      g.DrawRect(x0 + 46, 74, 28, 37);
      g.DrawRect(x0 + 47, 75, 26, 35);
    }
    // The figure and the name plate are separate touch areas with the same value, so touching
    // either one means this slot.
    SelectArea(f, g, x0 + 46, 74, 29, 38, s);
    SelectArea(f, g, x0 + 40, 47, 42, 16, s);
    // The plate's border comes from a 41 by 15 grey fill with a 39 by 13 fill laid one pixel
    // inside it. The menu field below is built the same way, so the order of the fills matters.
    g.SetColor(Rgb(115, 115, 115));
    g.FillRect(x0 + 40, 47, 41, 15);
    g.SetColor(f.select_ == s ? AppData::COLOR_SELECTRECT : Rgb(237, 240, 247));
    g.FillRect(x0 + 41, 48, 39, 13);
    Text(g, c ? c->Get_shortName(0) : String("---"), x0 + 61, 50, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 38);
    // The arrows stand either side of the chosen slot's name plate, clear of it.
    if (f.select_ == s) {
      Text(g, "<", x0 + 38, 49, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_RIGHT, 10);
      Text(g, ">", x0 + 83, 49, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 10);
    }
  }
  g.SetColor(Rgb(115, 115, 115));
  g.FillRect(18, 137, 206, 34);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(19, 138, 204, 32);
  const bool onMenu = f.select_ == TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT;
  g.SetColor(Rgb(219, 219, 219));
  g.FillRect(48, 141, 133, 26);
  g.SetColor(onMenu ? AppData::COLOR_SELECTRECT : Rgb(241, 241, 241));
  g.FillRect(49, 142, 131, 24);
  SelectArea(f, g, 48, 141, 133, 26, TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT);
  Text(g, f.LT("内容"), 33, 149, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 26);
  if (TrainingData::IsExistNew())
    SubForm::Draw_newMark(g, 20, 139, f.frame2_, Graphics::ANCHOR_LEFT);
  const Ptr<TrainingData> menu = MenuOf(TrainingRun::TRA_SELECT_TRA);
  // The drill's icon and name leave the field's left end to the hand of the chosen field: pointing
  // from outside it, the hand stood over the field's label. The icon stands a few pixels clear of
  // the hand's tip, which touched its first stroke; the name keeps its room before the level.
  constexpr int HAND_ROOM = 17, NAME_W = 58;
  // With no open menu the field stays empty: icon, name, level and cost are all left out, in line
  // with Start_training refusing such a menu.
  if (menu && menu->state_ == TrainingData::STATE_FINDED) {
    menu->Draw_icon(g, 54 + HAND_ROOM, 145);
    Text(g, menu->Get_name(), 72 + HAND_ROOM, 149, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
         NAME_W);
    Text(g, "Lv" + String::Of(menu->Get_lv()), 176, 149, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_RIGHT, 24);
    const int cost = menu->Get_cost(assist);
    DrawCost(g, *menu, cost, 220, 149);
  }
  constexpr int HAND_X = 72;
  if (onMenu) SubForm::Draw_cursor(g, HAND_X, 155, f.frame2_);
  f.Draw_systemButton1_select(g, 120, 184, f.LT("実行"), 80,
                              TrainingTop::TRAININGTOP_SELECTID_4_START,
                              f.select_ == TrainingTop::TRAININGTOP_SELECTID_4_START);
}

// ---- Training choice (78)

struct ChoiceState {
  // Taken once when the choice opens; select_ and scrollValue_ index this list, so it must not be
  // rebuilt or reordered without resetting them.
  Vector<Ptr<TrainingData>> menus;
};

void Init_training_selecctTraining(SubForm& f) {
  ChoiceState& s = f.Local<ChoiceState>();
  s.menus = TrainingTop::Create_trainingSelectList();
  f.select_ = 0;
  f.scrollValue_ = 0;
  const int n = s.menus.Size();
  for (int k = 0; k < n; k++) {
    if (s.menus.ElementAt(k)->id_ != TrainingRun::TRA_SELECT_TRA) continue;
    // Walks down from the first row one step at a time instead of jumping, so the scroll position
    // follows as it does for single key steps. The chosen menu at index 6 takes six steps. If it
    // is not in the list, the cursor stays on the first row.
    for (int step = 0; step < k; step++) {
      f.select_ = cycle::Cycle(f.select_, 1, n);
      KeepInView(f.select_, f.scrollValue_, n, CHOICE_ROWS);
    }
    break;
  }
}

void Update_training_selecctTraining(SubForm& f) {
  ChoiceState& s = f.Local<ChoiceState>();
  const int n = s.menus.Size();
  if (cycle::StepList(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, CHOICE_ROWS);
  if (SelectPulse(f)) {
    // The new marks are cleared on any select press, even if the list is empty or the menu cannot
    // be afforded.
    TrainingData::RemoveNew();
    if (n == 0) return;
    // The clamp needs n to be at least 1, which the return above guarantees; with n at 0 its upper
    // bound would lie below its lower one.
    const Ptr<TrainingData> menu = s.menus.ElementAt(std::clamp(f.select_, 0, n - 1));
    // Tested against the plain cost, as the aura is decided on the top. The cost with the aura is
    // dealt with by Start_training.
    if (!SubForm::udat_->CheckPay_costType_value(menu->costType_, menu->Get_cost(false), true,
                                                 false, RECORD_TRAINING)) {
      return;
    }
    // The choice is stored only after the cost test has passed. result_ 0 must be set before the
    // form closes, since the top reads it to move its cursor to the run button.
    TrainingRun::TRA_SELECT_TRA = menu->id_;
    f.result_ = 0;
    SubForm::apdat_->PlaySe(SE_CHOSEN);
    f.Pop();
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    // Leaves TRA_SELECT_TRA as it was, so the earlier menu stays chosen.
    TrainingData::RemoveNew();
    f.Pop();
  }
}

void DrawEffectPanel(SubForm& f, Graphics& g, const TrainingData& menu) {
  auto& pack = *SubForm::apdat_->resWrestlingCom_;
  constexpr int STRENGTH_W = 16;
  g.SetColor(Rgb(219, 219, 219));
  g.FillRect(9, 155, 214, 64);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(10, 156, 213, 43);
  const int lv = std::clamp(menu.Get_lv(), 1, TrainingData::LV_MAX);
  // The cells fill three columns and two rows in this order. HP comes first and shows its icon
  // without a name, so the names list starts at the second entry and is read with i - 1.
  constexpr int params[6] = {CharacterData::PARAMID_HP,        CharacterData::PARAMID_STAMINA,
                             CharacterData::PARAMID_POWER,     CharacterData::PARAMID_AGILITY,
                             CharacterData::PARAMID_TECHNIQUE, CharacterData::PARAMID_CHARM};
  // The five names share one size, the one that the longest needs beside its icon.
  Vector<String> names;
  for (int i = 1; i < 6; i++) names.Add(f.LT(CharacterData::PARAM_NAME[params[i]]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 8, 20, 7);
  for (int i = 0; i < 6; i++) {
    // The columns start at 11, 81 and 152: the last one is moved a pixel to the right.
    const int x = 11 + 70 * (i % 3) + (i % 3 == 2 ? 1 : 0);
    const int y = 157 + 21 * (i / 3);
    if (i == 1 || i == 2 || i == 5) {
      g.SetColor(Rgb(241, 241, 241));
      g.FillRect(x, y, 70, 20);
    }
    const int p = params[i];
    // The cells are 20 high and their names start clear of a full icon.
    CharacterData::Draw_paramIcon(g, x + 1, y + 2, p, Graphics::ANCHOR_LEFT, false);
    if (i != 0) {
      SubForm::DrawString_colorAndFittedSize(g, names[i - 1], x + 18, y + 5, AppData::COLOR_BLACK,
                                             8, nameSize, Graphics::ANCHOR_LEFT);
    }
    // The level, from 1 to 5, is carried over to the range between the parameter's two eff_
    // values, its effect at the lowest and at the highest level. A result of 7, for example, shows
    // strength frame 2.
    const int effect =
        game::GameUtil::RateConvert(lv, 1, 5, menu.eff_[p][0], menu.eff_[p][1], true);
    const int frame = TrainingTop::Get_trainingStrengthFrame(effect);
    // The strength's bars end at the cell's right, level with the parameter's name.
    if (frame < 0) {
      pack.DrawSeb(g, x + 66 - STRENGTH_W, y + 5, RESWRESTLINGCOM_SEB_TRAINING_STRENGTH_NONE, 0);
    } else {
      pack.DrawSeb(g, x + 66 - STRENGTH_W, y + 5, RESWRESTLINGCOM_SEB_TRAINING_STRENGTH, frame);
    }
  }
  // Read as a pair: the attack type, counted from 1, and its base experience. Column t stands for
  // type t + 1, so at most one column gets an arrow. A missing or shorter array leaves the four
  // names without arrows.
  const Array<int> attack = menu.Get_addAttackTypeAry();
  for (int t = 0; t < 4; t++) {
    const int x = 11 + 52 * t;
    SubForm::DrawString_colorAndFontSize(g, f.LT(data::ActionData::ATTACKTYPE_NAME[t + 1]), x, 203,
                                         AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT);
    if (attack && attack.Length() >= 2 && attack[0] == t + 1) {
      const int size = TrainingTop::Get_trainingArrowSize(attack[1], lv);
      pack.DrawSeb(g, x + 31, 202, RESWRESTLINGCOM_SEB_TRAINING_ARROWS, size);
    }
  }
}

// The drills' icons stand far enough into the row for the hand to point at them from inside the
// window's frame: the window nearly fills an upright view, and nearer its edge the hand, kept
// whole in the view, lay over the icon or the frame.
constexpr int DRILL_ICON_X = 27;

void Draw_training_selecctTraining(SubForm& f, Graphics& g) {
  ChoiceState& s = f.Local<ChoiceState>();
  AppData& hub = *SubForm::apdat_;
  const int n = s.menus.Size();
  // Brings the index into range before rows and panel use it; an empty list gives 0, and the
  // checks on n below keep that from being read as an entry.
  f.select_ = n == 0 ? 0 : std::clamp(f.select_, 0, n - 1);
  hub.Draw_window_wrestling(g, 234, 210, f.LT("特別練習"), 21, 0);
  hub.Draw_box(g, 8, 51, 216, 169);
  Text(g, "Lv", 151, 40, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 20);
  Text(g, f.LT("消費"), 197, 39, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 40);
  for (int row = 0; row < CHOICE_ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= n) break;
    const TrainingData& menu = *s.menus.ElementAt(index);
    const int y = 56 + 20 * row;
    ListRow(f, g, 12, y, 208, 18, index, index == f.select_, 51, 100, false);
    menu.Draw_icon(g, DRILL_ICON_X, y + 1);
    Text(g, menu.Get_name(), DRILL_ICON_X + 19, y + 4, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_LEFT, 90);
    Text(g, String::Of(menu.Get_lv()), 151, y + 2, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 20);
    g.SetColor(Rgb(2, 1, 1));
    g.FillRect(142, y + 13, 19, 3);
    g.SetColor(Rgb(30, 245, 25));
    // A menu at its top level shows a full bar whatever its experience. The clamp keeps the bar
    // inside its frame.
    const int rate = menu.Is_lvMax() ? 100 : std::clamp(menu.Get_exp_meterRate(), 0, 100);
    // Multiplied before dividing, because rate / 100 alone would be 0 for anything below 100. A
    // rate of 50 gives 850 / 100 = 8 of the 17 pixels.
    g.FillRect(143, y + 14, 17 * rate / 100, 1);
    DrawCost(g, menu, menu.Get_cost(false), 212, y + 4);
    if (menu.IsNew()) SubForm::Draw_newMark(g, 2, y + 3, f.frame2_, Graphics::ANCHOR_LEFT);
    if (index == f.select_) ListCursor(f, g, DRILL_ICON_X - 4, y, 18);
  }
  f.Draw_scrollBar(g, 222, 51, 100, n - 1, CHOICE_ROWS);
  // The panel describes the row under the cursor, not the menu currently set for training, so it
  // changes while browsing.
  if (n > 0) DrawEffectPanel(f, g, *s.menus.ElementAt(f.select_));
}

}  // namespace

namespace subform {

// A const at namespace scope is private to its source file by default; extern lets other sources
// link to this table. The entries are, in order, init, draw and update.
extern const ScreenOps kTrainingTop{
    [](SubForm& f) { Init_trainingTop(f); },
    [](SubForm& f, Graphics& g) { Draw_trainingTop(f, g); },
    [](SubForm& f) { Update_trainingTop(f); },
};
// Same order of entries as above. The choice's init fills the ChoiceState list that its draw and
// update depend on, so it has to run first.
extern const ScreenOps kTrainingSelect{
    [](SubForm& f) { Init_training_selecctTraining(f); },
    [](SubForm& f, Graphics& g) { Draw_training_selecctTraining(f, g); },
    [](SubForm& f) { Update_training_selecctTraining(f); },
};

}  // namespace subform
}  // namespace quilmar::form
