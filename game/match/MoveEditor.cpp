// The developer's move editor: keys change the move table in memory, the persons of the move play
// on a ground line, and the table goes out as spreadsheet text.
#include <functional>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/WrestlingMain.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using pivra::morla::ui::Canvas;
using pivra::morla::util::Language;
using pivra::morla::util::Log;

namespace {

// The ground line and the place of the first person on it.
constexpr int GROUND_X = 120;
constexpr int GROUND_Y = 260;
// The hit effects of a blow and of a throw.
constexpr int EFFECT_SEB_BLOW = 16;
constexpr int EFFECT_SEB_THROW = 20;

// From here on come the bounds and step sizes used by Change_element; the person and step counts
// cannot be edited below 1.
constexpr int CHARANUM_MAX = 10;
constexpr int ANIMENUM_MAX = 100;
constexpr int ANIMETIME_MAX = 100;
constexpr int EASING_STEP = 5;
constexpr int EASING_MAX = 100;
constexpr int ROTATE_STEP = 10;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// A value that wraps over 0 … n − 1, from below as from above.
int Wrap(int v, int n) { return n > 0 ? ((v % n) + n) % n : 0; }

// The cell of a per-step list, or none.
int* Cell(const Array<int>& list, int step) {
  // The pointer leads into the list itself, so a write through it changes the move table. Callers
  // test for null instead of checking the range again.
  return list && step >= 0 && step < list.Length() ? &list[step] : nullptr;
}
// The cell of a per-step, per-person table, or none.
int* Cell(const Array<Array<int>>& table, int step, int chara) {
  // Only the step is checked here; the one-list form checks the person, so a row may be absent or
  // shorter than the others.
  if (!table || step < 0 || step >= table.Length()) return nullptr;
  return Cell(table[step], chara);
}
// Reads without a null test at the caller: a missing cell counts as 0 and cannot be told from a
// stored 0.
int Value(const Array<int>& list, int step) {
  const int* cell = Cell(list, step);
  return cell ? *cell : 0;
}
int Value(const Array<Array<int>>& table, int step, int chara) {
  const int* cell = Cell(table, step, chara);
  return cell ? *cell : 0;
}

// The character row that lends its looks to the persons on the stage. A table too short for the
// work id gives its row 0, and an empty one gives null, for which Init_page11_wrestling uses id 0.
Ptr<data::CharacterData> WorkRow() {
  const auto& rows = main::AppData::GetInstance()->characterData_;
  if (!rows || rows.Length() == 0) return nullptr;
  return rows[WrestlingMain::WORKCHARA_DATAID < rows.Length() ? WrestlingMain::WORKCHARA_DATAID
                                                              : 0];
}

}  // namespace

// The editor is made on the first call and kept in instance_, so the selection and the play
// counter are shared by whoever asks for it.
Ptr<WrestlingMain> WrestlingMain::GetInstance() {
  if (!instance_) instance_ = MakeRef<WrestlingMain>();
  return instance_;
}

void WrestlingMain::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  // This may come back empty, which is why Update asks again before it reads the keys.
  canvas_ = Canvas::GetInstance(false);
  paramI_ = Array<int>(PARAMI_MAX);
}

// Looks the move up by the current id at each call, so a change of selection takes effect at once.
// Null stands for no table or an id outside it; Update, Change_element and Draw then do nothing.
Ptr<ActionData> WrestlingMain::Get_actionData() const {
  const auto& moves = main::AppData::GetInstance()->actionData_;
  const int id = work_ani_actionDataId_;
  if (!moves || id < 0 || id >= moves.Length()) return nullptr;
  return moves[id];
}

// Carries the facing from the table over to the live Character2, which holds a direction of its
// own. Both callers in this file do so only for a move that passes Is_action_stance.
void WrestlingMain::Turn_selected(const Vector<Ref<Character2>>& workCharaList) {
  const Ptr<ActionData> move = Get_actionData();
  if (!move || work_ani_charaIndex_ >= workCharaList.Size()) return;
  const Ref<Character2> chara = workCharaList[work_ani_charaIndex_];
  if (chara)
    chara->Change_direct(Value(move->chara_direct_, work_ani_index_, work_ani_charaIndex_));
}

// ---- Editing ----

void WrestlingMain::Update(int elementIndex, Vector<Ref<Character2>>& workCharaList) {
  const Ptr<ActionData> move = Get_actionData();
  if (!move) return;
  if (work_ani_animeMode_ != ANIMEMODE_OFF) {
    work_ani_cnt_++;
    const int total = move->Get_sumAnimeTime();
    // The counter is raised before the test and runs on across rounds: with a total of 30 the
    // restart comes at 30, 60, 90. The check of total keeps zero out of Mod.
    if (work_ani_animeMode_ == ANIMEMODE_ON_LOOP && total > 0 && Mod(work_ani_cnt_, total) == 0) {
      // Draw adds up the movement in work_movePos, so without this reset a new round would start
      // where the last one ended. The rebuild gives the persons their default facing, hence the
      // turn has to come after it.
      Reset_workMovePos();
      Init_page11_wrestling(workCharaList);
      if (move->Is_action_stance()) Turn_selected(workCharaList);
    }
  } else {
    work_ani_cnt_ = 0;
  }
  if (!canvas_) canvas_ = Canvas::GetInstance(false);
  if (!canvas_) return;
  const bool left = canvas_->CheckKeyRepeat(Canvas::KEY_LEFT);
  const bool right = canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT);
  const bool select = canvas_->CheckKeyRepeat(Canvas::KEY_SELECT);
  // Without a key the collected movement must stay as it is, or playback could not travel.
  if (!left && !right && !select) return;
  Reset_workMovePos();
  // Left wins when both arrows are down. Select alone arrives as add 0.
  Change_element(elementIndex, left ? -1 : right ? 1 : 0, select, workCharaList);
}

// Applies one key press to the element under the cursor. `add` is -1, 0 or 1 from Update, and most
// elements are left as they are by 0. Step and person are read once at the top, and a table
// without a cell for them is skipped.
void WrestlingMain::Change_element(int elementIndex, int add, bool select,
                                   Vector<Ref<Character2>>& workCharaList) {
  const auto& moves = main::AppData::GetInstance()->actionData_;
  Ptr<ActionData> move = Get_actionData();
  if (!move) return;
  const int s = work_ani_index_;
  const int ci = work_ani_charaIndex_;
  const bool any = add != 0 || select;
  // For values with no limits, such as offsets and movement, which may go below zero.
  const auto shift = [&](const Array<Array<int>>& table, int by) {
    if (int* cell = Cell(table, s, ci)) *cell += by;
  };
  switch (elementIndex) {
    case ELEMENT_ACTIONDATA: {
      // The table has at least one entry here, since Get_actionData has just found a move in it.
      // Going left from move 0 leads to the last one.
      const int next = Wrap(work_ani_actionDataId_ + add, moves.Length());
      if (next != work_ani_actionDataId_) {
        work_ani_actionDataId_ = next;
        // The new move may have fewer persons or steps than the old one, so both indices go back
        // to the start.
        work_ani_charaIndex_ = 0;
        work_ani_index_ = 0;
      }
      break;
    }
    case ELEMENT_CHARANUM:
      // The setter is called only for an arrow key; select alone leaves the tables untouched.
      if (add != 0) move->Set_charaNum(Clamp(move->Get_charaNum() + add, 1, CHARANUM_MAX));
      break;
    case ELEMENT_ANIMENUM:
      if (add != 0) move->Set_animeNum(Clamp(move->Get_animeNum() + add, 1, ANIMENUM_MAX));
      break;
    case ELEMENT_CHARAINDEX:
      if (move->Get_charaNum() > 0) work_ani_charaIndex_ = Wrap(ci + add, move->Get_charaNum());
      break;
    case ELEMENT_ANIMEINDEX:
      if (move->Get_animeNum() > 0) work_ani_index_ = Wrap(s + add, move->Get_animeNum());
      break;
    case ELEMENT_ANIMEMODE:
      if (add != 0) work_ani_animeMode_ = Wrap(work_ani_animeMode_ + add, ANIMEMODE_NUM);
      // Select restarts playback in the current mode; an arrow changes the mode and restarts too.
      if (any) {
        work_ani_cnt_ = 0;
        Reset_workMovePos();
      }
      break;
    case ELEMENT_ANIMETIME:
      // A step lasts at least 1, whereas the wait below may be 0.
      if (int* cell = Cell(move->common_animeTime_, s))
        *cell = Clamp(*cell + add, 1, ANIMETIME_MAX);
      break;
    case ELEMENT_ANIMETIMEWAIT:
      if (int* cell = Cell(move->common_animeTimeWait_, s)) {
        *cell = Clamp(*cell + add, 0, ANIMETIME_MAX);
      }
      break;
    case ELEMENT_OX_ANIME: shift(move->chara_ox_anime_, add); break;
    case ELEMENT_OY_ANIME: shift(move->chara_oy_anime_, add); break;
    case ELEMENT_OX_FIX: shift(move->chara_ox_fix_, add); break;
    case ELEMENT_OY_FIX: shift(move->chara_oy_fix_, add); break;
    case ELEMENT_SEB: {
      const auto& sets = main::AppData::GetInstance()->charaSebSetWData_;
      int* seb = Cell(move->chara_seb_, s, ci);
      if (!seb || !sets || sets.Length() == 0) break;
      const int next = Wrap(*seb + add, sets.Length());
      // The frame number belongs to the old sprite set and may not exist in the new one, so a real
      // change puts it back to 0. With a single set Wrap returns the same index and the frame is
      // kept.
      if (next != *seb) {
        *seb = next;
        if (int* frame = Cell(move->chara_sebF_, s, ci)) *frame = 0;
      }
      break;
    }
    case ELEMENT_SEBF: {
      int* frame = Cell(move->chara_sebF_, s, ci);
      // The range of the frame depends on the sprite set chosen for this same step and person. If
      // the set is not found, the frame stays unchanged.
      const Ptr<data::CharaSebSetWData> set =
          data::CharaSebSetWData::Get_charaSebSetWData(Value(move->chara_seb_, s, ci));
      const int frames = set ? set->Get_sebFNum() : 0;
      if (frame && frames > 0) *frame = Wrap(*frame + add, frames);
      break;
    }
    case ELEMENT_DIRECT: {
      int* direct = Cell(move->chara_direct_, s, ci);
      if (!direct) break;
      const int next = Wrap(*direct + add, 4);
      if (next != *direct) {
        *direct = next;
        // The live person has to be turned as well, because a stance move shows the facing held by
        // the Character2.
        if (move->Is_action_stance()) Turn_selected(workCharaList);
      }
      break;
    }
    case ELEMENT_ROTATE:
      // Stays within 0 to 359: 350 plus a step gives 0, and 0 minus a step gives 350.
      if (int* cell = Cell(move->chara_rotate_, s, ci))
        *cell = Wrap(*cell + add * ROTATE_STEP, 360);
      break;
    case ELEMENT_EASINGX:
    case ELEMENT_EASINGY: {
      const auto& table =
          elementIndex == ELEMENT_EASINGX ? move->chara_moveEasingX_ : move->chara_moveEasingY_;
      // Moves by 5 and stops at either end, so 98 goes to 100 and not to 103.
      if (int* cell = Cell(table, s, ci)) {
        *cell = Clamp(*cell + add * EASING_STEP, -EASING_MAX, EASING_MAX);
      }
      break;
    }
    case ELEMENT_PARABOLAX: shift(move->chara_moveParabolaX_, add); break;
    case ELEMENT_PARABOLAY: shift(move->chara_moveParabolaY_, add); break;
    case ELEMENT_MOVEX: shift(move->chara_moveX_, add); break;
    case ELEMENT_MOVEY: shift(move->chara_moveY_, add); break;
    case ELEMENT_ROTATEANIME:
      // Either arrow flips the mark, and any value other than 0 becomes 0. Select has no effect
      // here.
      if (int* cell = Cell(move->rotateAnime_, s); cell && add != 0) *cell = *cell == 0 ? 1 : 0;
      break;
    case ELEMENT_DEBUGMODE_SLOW:
      if (any) ActionData::IS_DEBUGMODE_SLOW = !ActionData::IS_DEBUGMODE_SLOW;
      break;
    case ELEMENT_EFF_CHECKMODE:
      if (any) EFF_CHECKMODE = !EFF_CHECKMODE;
      break;
    case ELEMENT_EFFPOSX:
      // The effect position is one pair for the whole move, x at 0 and y at 1, so the selected
      // step and person play no part.
      if (int* cell = Cell(move->effPos_, 0)) *cell += add;
      break;
    case ELEMENT_EFFPOSY:
      if (int* cell = Cell(move->effPos_, 1)) *cell += add;
      break;
    case ELEMENT_EXPORT:
      // The arrows do nothing on this element, so passing over it with them writes no file.
      if (select) Export();
      break;
    default: break;
  }
}

// ---- Export ----

String WrestlingMain::Get_exportFileName() {
  return Language::LT("ﾌﾟﾛﾚｽ技タブ＞G3に貼り付けてください");
}

// Builds one line of 25 tab-separated cells per move: 23 from the `cells` list, then the two
// effect coordinates. The order of that list is the order of the columns, so an insertion shifts
// those after it.
String WrestlingMain::Get_exportText() {
  const auto& moves = main::AppData::GetInstance()->actionData_;
  const auto& sets = main::AppData::GetInstance()->charaSebSetWData_;
  const String yes = Language::LT("○");
  const String no = Language::LT("×");
  String text = "";
  for (int m = 0; moves && m < moves.Length(); m++) {
    const Ptr<ActionData> move = moves[m];
    if (!move) continue;
    const int steps = move->Get_animeNum();
    const int persons = move->Get_charaNum();
    // One quoted cell, a line per step.
    const auto cell = [&](const std::function<String(int)>& step) {
      // The quotes keep the line breaks inside one spreadsheet cell: times 5, 8 and 3 become a
      // single cell of three lines.
      String out = "\"";
      for (int s = 0; s < steps; s++) out = out + (s ? "\n" : "") + step(s);
      return out + "\"";
    };
    // Value fills a missing entry with 0, so a short list still gives a line for each step.
    const auto perStep = [&](const Array<int>& list) {
      return cell([&](int s) { return String::Of(Value(list, s)); });
    };
    const auto perPerson = [&](const Array<Array<int>>& table, bool asSebName) {
      return cell([&](int s) {
        String line = "";
        for (int p = 0; p < persons; p++) {
          const int v = Value(table, s, p);
          String item = String::Of(v);
          // Sprite sets go out by name instead of index. An index without a set leaves its place
          // empty, but the comma remains, so the later persons keep their position in the line.
          if (asSebName)
            item = sets && v >= 0 && v < sets.Length() && sets[v] ? sets[v]->name_ : "";
          line = line + (p ? "," : "") + item;
        }
        return line;
      });
    };
    // Only an exact 1 counts as set; other values give the cross.
    const auto mark = [&](const Array<int>& list) {
      return cell([&](int s) { return Value(list, s) == 1 ? yes : no; });
    };
    const Array<String> cells{perStep(move->common_animeTime_),
                              perStep(move->common_animeTimeWait_),
                              perPerson(move->chara_ox_anime_, false),
                              perPerson(move->chara_oy_anime_, false),
                              perPerson(move->chara_ox_fix_, false),
                              perPerson(move->chara_oy_fix_, false),
                              perPerson(move->chara_seb_, true),
                              perPerson(move->chara_sebF_, false),
                              perPerson(move->chara_direct_, false),
                              perPerson(move->chara_rotate_, false),
                              perPerson(move->chara_moveEasingX_, false),
                              perPerson(move->chara_moveEasingY_, false),
                              perPerson(move->chara_moveParabolaX_, false),
                              perPerson(move->chara_moveParabolaY_, false),
                              perPerson(move->chara_moveX_, false),
                              perPerson(move->chara_moveY_, false),
                              mark(move->rotateAnime_),
                              mark(move->attack_judge_),
                              mark(move->attack_throwTiming_),
                              perStep(move->attack_offLen_),
                              perStep(move->attack_dis_),
                              perStep(move->attack_postureDamage_),
                              perStep(move->attack_hitStop_)};
    for (int i = 0; i < cells.Length(); i++) text = text + (i ? "\t" : "") + cells[i];
    text = text + "\t" + String::Of(Value(move->effPos_, 0)) + "\t" +
           String::Of(Value(move->effPos_, 1)) + "\n";
  }
  return text;
}

bool WrestlingMain::Export() {
  const String name = Get_exportFileName();
  // When the file cannot be written, false is returned and the message below is not logged.
  if (!GameUtil::Logout_file(name, Get_exportText())) return false;
  Log::Info(String("※結果を「Text/デバックモード」に出力しました\n出力ファイル：") + name +
            ".txt\n");
  return true;
}

// ---- Display ----

void WrestlingMain::Init_page11_wrestling(Vector<Ref<Character2>>& charaList) {
  // The list starts afresh and gets WORKCHARA_NUM persons whatever the move asks for; Draw then
  // uses as many as the move has.
  charaList = Vector<Ref<Character2>>();
  const Ptr<ActionData> move = Get_actionData();
  const Ptr<data::CharacterData> row = WorkRow();
  Vector3D basePos;
  for (int p = 0; p < WORKCHARA_NUM; p++) {
    const auto chara = MakeRef<Character2>();
    chara->Init_param(Character2::OBJTYPE_CHARA, p, row ? row->id_ : 0, 0);
    const int persons = move ? move->Get_charaNum() : 1;
    // Persons beyond those of the move borrow the data of its last one. With two persons in the
    // move, p = 0, 1, 2 read entries 0, 1, 1; without a move it is entry 0.
    const int m = p < persons - 1 ? p : persons - 1 > 0 ? persons - 1 : 0;
    const int sx = move ? Value(move->chara_ox_anime_, 0, m) + Value(move->chara_ox_fix_, 0, m) : 0;
    const int sy = move ? Value(move->chara_oy_anime_, 0, m) + Value(move->chara_oy_fix_, 0, m) : 0;
    Vector3D offset;
    Camera::ConvertScreenToGlobal(FixedArray<int, 2>{sx, sy}, offset);
    if (p == 0) {
      // Person 0 must come first: the others are placed relative to this point in X and Z and take
      // over its Y.
      basePos.Set(offset);
      chara->pos_.Set(offset);
    } else {
      chara->pos_.Set(basePos.GetX() + offset.GetX(), basePos.GetY(),
                      basePos.GetZ() + offset.GetZ());
    }
    // The saved start is in screen pixels, not the converted global offset, and is 0 for the first
    // person.
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_AX] = p == 0 ? 0 : sx;
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_AY] = p == 0 ? 0 : sy;
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_ROTATE] = 0;
    chara->Change_direct(p == 0 ? 1 : 2);
    charaList.Add(chara);
  }
}

// Places each person by playback or by the selected step, hands them to the sub-window list, and
// draws that list in one go after the loop. During playback a call also advances work_movePos, so
// it is not a pure display step.
void WrestlingMain::Draw(Graphics& g, const Vector<Ref<Character2>>& workCharaList) {
  const Ptr<ActionData> move = Get_actionData();
  if (!move || !udat_) return;
  const Ptr<data::CharacterData> row = WorkRow();
  const int persons = move->Get_charaNum();
  const int total = move->Get_sumAnimeTime();
  const bool animeOn = work_ani_animeMode_ != ANIMEMODE_OFF;
  const bool isThrow = move->attackType_ == ActionData::ATTACKTYPE_THROW;
  bool hit = false;
  int x0 = GROUND_X;
  int y0 = GROUND_Y;
  int drawn = 0;
  for (int p = 0; p < persons && p < workCharaList.Size(); p++) {
    const Ref<Character2> chara = workCharaList[p];
    if (!chara) continue;
    Vector3D addGPos;
    ActionData::DrawParam param;
    if (animeOn) {
      // A loop folds the counter into the length of the move: count 65 with a total of 30 gives 5.
      // In the other play mode the raw count runs on past the end.
      const int cnt = work_ani_animeMode_ == ANIMEMODE_ON_LOOP && total > 0
                          ? Mod(work_ani_cnt_, total)
                          : work_ani_cnt_;
      param = move->Set_drawParam(p, cnt, work_ani_cnt_, addGPos, chara, true);
      // Set_drawParam hands back a shift that is added to the sum so far, which is why each
      // restart has to clear work_movePos.
      work_movePos.Set(work_movePos.GetX() + addGPos.GetX(), work_movePos.GetY() + addGPos.GetY(),
                       0.0f);
      // The first person alone decides whether the effect shows, by the throw timing for a throw
      // and by the attack judgement otherwise.
      if (p == 0) hit = isThrow ? move->Is_throwAttackTiming(cnt) : move->Is_existAttackJudge(cnt);
      if (move->IsSpProc(ActionData::SPPROCTYPE_JUMP_ROTATE)) {
        // For these moves the angle from Set_drawParam is replaced by one worked out from the
        // count and the time and rotation of the selected step.
        param.rotate =
            GameUtil::RateConvert(cnt, 0, Value(move->common_animeTime_, work_ani_index_), 0,
                                  Value(move->chara_rotate_, work_ani_index_, p), true);
      }
    } else {
      const int s = work_ani_index_;
      param = move->Set_drawParam(p, 0, 0, s, 0, addGPos, chara, true);
      // A still step sets the position outright from the table instead of adding to it, so drawing
      // it again leaves it in the same place.
      work_movePos.Set(static_cast<float>(Value(move->chara_moveX_, s, p)),
                       static_cast<float>(Value(move->chara_moveY_, s, p)), 0.0f);
      // The shown offset is the plain sum of the animated and the fixed part: 12 and -4 give 8.
      param.ax = Value(move->chara_ox_anime_, s, p) + Value(move->chara_ox_fix_, s, p);
      param.ay = Value(move->chara_oy_anime_, s, p) + Value(move->chara_oy_fix_, s, p);
      if (p == 0) hit = Value(isThrow ? move->attack_throwTiming_ : move->attack_judge_, s) == 1;
    }
    x0 = static_cast<int>(work_movePos.GetX()) + GROUND_X;
    // Heights in the table count upwards while screen y grows downwards, hence the subtraction: a
    // movement of 40 gives 260 - 40 = 220. The shadow below stays on the ground line.
    y0 = GROUND_Y - static_cast<int>(work_movePos.GetY());
    Character2::Draw_charaShadow_insert(g, x0 + param.ax, GROUND_Y, 0, 0, 255);
    // A green bar, 4 wide and centred under the person, shows whom the editing keys act on.
    if (p == work_ani_charaIndex_) {
      g.SetColor(0, 255, 0);
      g.FillRect(static_cast<float>(x0 + param.ax - 2), static_cast<float>(GROUND_Y + 2), 4.0f,
                 1.0f);
    }
    udat_->Set_drawSubWindowCharaParam_seb(p, row, x0 + param.ax, y0 - param.ay, param.seb,
                                           param.sebF, param.direct, 0, 0, param.rotate, 0);
    drawn = p + 1;
  }
  UserData::Draw_subWindowChara(g, drawn);
  // The effect comes after the persons so that it lies on top of them, and needs both the check
  // mode and a hit at this moment.
  if (!EFF_CHECKMODE || !hit || !apdat_ || !apdat_->resEffect_) return;
  // An attack type that is neither blow nor throw keeps -1 and gets no picture.
  int effect = -1;
  if (move->attackType_ == ActionData::ATTACKTYPE_BLOW) effect = EFFECT_SEB_BLOW;
  if (isThrow) effect = EFFECT_SEB_THROW;
  if (effect < 0) return;
  apdat_->resEffect_->DrawSeb(g, static_cast<float>(x0 + Value(move->effPos_, 0)),
                              static_cast<float>(y0 - Value(move->effPos_, 1)), effect);
}

}  // namespace quilmar::game
