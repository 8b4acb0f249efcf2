// The two command queues of a person and their interpreter.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

// Orders for a person are queued as small integer arrays and worked through in sequence. The
// builders pack a code and its arguments for Add_command, which appends, or inserts while
// insertScriptIndex_ is set. Script then walks both queues, and RunKind decides from the code
// whether the head is run, kept or dropped. Element order is a contract between builder and
// handler. The code number lines up this table, the cases in RunKind and the length table, so a
// new code belongs in all three alike.
const FixedArray<const char*, 55> Character2::SCR_NAME{"SCR_MOVE_GOALPOS",
                                                       "SCR_MOVE_ADDRESS",
                                                       "SCR_WAIT",
                                                       "SCR_WAIT_SEBSTOP",
                                                       "SCR_CHANGE_STATE",
                                                       "SCR_CHANGE_STATE2",
                                                       "SCR_CHANGE_SEB",
                                                       "SCR_CHANGE_DIRECT",
                                                       "SCR_FLAG",
                                                       "SCR_FLAG_ON",
                                                       "SCR_FLAG_OFF",
                                                       "SCR_GAMEFLAG_ON",
                                                       "SCR_GAMEFLAG_OFF",
                                                       "SCR_GAMEFLAG_ON2",
                                                       "SCR_GAMEFLAG_OFF2",
                                                       "SCR_GAMEFLAG_ON3",
                                                       "SCR_GAMEFLAG_OFF3",
                                                       "SCR_GOTENANT",
                                                       "SCR_GOOUTTOWN",
                                                       "SCR_FOLLOW",
                                                       "SCR_FOLLOW_WAIT",
                                                       "SCR_CAHRAFUKIDASHI",
                                                       "SCR_CAHRA_EFTUSE",
                                                       "SCR_GETRANKUPPOINT",
                                                       "SCR_TENANTORDER",
                                                       "SCR_SETPOSY",
                                                       "SCR_FINISHTENANTUSE",
                                                       "SCR_RETURN_TOWN",
                                                       "SCR_GETNICOVALUE",
                                                       "SCR_JUMPGLADVY",
                                                       "SCR_WAITPLACE_TALKPREPARE_OK",
                                                       "SCR_WAITPLACE_TALKPREPARE_WAIT",
                                                       "SCR_MODIFYPOS",
                                                       "SCR_GOHOME",
                                                       "SCR_TENANT_ORDER",
                                                       "SCR_TENANT_IN",
                                                       "SCR_TENANT_USE",
                                                       "SCR_CHEER_JUMP",
                                                       "SCR_MEMBER_FOLLOW",
                                                       "SCR_HAVEITEM",
                                                       "SCR_MOVEJUMP",
                                                       "SCR_AIRWAIT",
                                                       "SCR_EFFECT",
                                                       "SCR_EFFECT_SPOS",
                                                       "SCR_STOCK_EXP",
                                                       "SCR_START_ADDEXP",
                                                       "SCR_OFF_DIRECT_LOOKINGAWAY",
                                                       "SCR_MANUAL_RESET",
                                                       "SCR_MANUAL_DISH",
                                                       "SCR_JUMP",
                                                       "SCR_NOROOM_WAIT",
                                                       "SCR_GUEST_FREEWALK",
                                                       "SCR_MATCH_VOLTAGE",
                                                       "SCR_TESTTEST",
                                                       "SCR_TESTTEST"};

}  // namespace quilmar::game

namespace quilmar::game {

namespace {

// UNTIL_DONE runs the head on each pass and drops it once the handler returns true. ONCE runs it
// and drops it whatever the handler returns. SKIP drops it without running it. HOLD_RUN runs it
// but leaves it at the head, and HOLD leaves it there untouched; both end the pass for that queue.
enum class Run { UNTIL_DONE, ONCE, SKIP, HOLD_RUN, HOLD };

// What the interpreter does with the head command of each code.
Run RunKind(int code) {
  switch (code) {
    case 0:
    case 2:
    case 3:
    case 17:
    case 19:
    case 20:
    case 24:
    case 34:
    case 35:
    case 36:
    case 37:
    case 40:
    case 41:
    case 44:
    case 45:
    case 49:
    case 50:
    case 51: return Run::UNTIL_DONE;
    case 18:
    case 22:
    case 23:
    case 28:
    case 47:
    case 48: return Run::SKIP;
    case 4:
    case 26:
    case 31:
    case 33: return Run::HOLD_RUN;
    case 1: return Run::HOLD;
    // A code inside the table with no case of its own runs once. One below 0 or from SCR_MAX up
    // holds the queue and reaches no handler.
    default: return code >= 0 && code < Character2::SCR_MAX ? Run::ONCE : Run::HOLD;
  }
}

// Elements each code's command needs, the code included.
constexpr FixedArray<int, Character2::SCR_MAX> COMMAND_MIN_LENGTH{
    4, 1, 3, 4, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2,  2, 2, 2, 2, 1, 5, 2, 3, 1, 1, 1, 3, 1,
    1, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 10, 3, 3, 7, 3, 5, 1, 1, 1, 4, 2, 4, 2};

Command Make(std::initializer_list<int> elements) { return Command(elements); }

}  // namespace

// An unknown code yields 1, the room for the code itself. These are minimums: SCR_MOVE_GOALPOS is
// listed with 4 elements and built with 5.
int Character2::Command_minLength(int code) {
  if (code < 0 || code >= SCR_MAX) return 1;
  return COMMAND_MIN_LENGTH[code];
}

// The queues do not block each other: a wait or hold in the first ends only its own RunQueue call,
// and the second still gets its turn.
int Character2::Script() {
  RunQueue(0);
  RunQueue(1);
  return 0;
}

// Goes on within one call until the queue is empty or its head has to stay. With a flag change, a
// wait and another flag change queued, the first pass sets the flag and starts the wait; the last
// change comes when the wait reports done.
void Character2::RunQueue(int scriptIndex) {
  // Handlers may replace the queue; the command in hand keeps its own elements.
  const auto queue = [&]() -> Vector<Command>& { return scriptIndex == 0 ? script_ : script2_; };
  while (!queue().IsEmpty()) {
    insertScriptIndex_ = -1;
    Command command = queue().ElementAt(0);
    const Run kind = RunKind(command[0]);
    if (kind == Run::HOLD) return;
    if (kind == Run::SKIP) {
      queue().RemoveElementAt(0);
      continue;
    }
    bool done = false;
    {
      // Returns to plain appending when the block is left, so an insert position set by a handler
      // steers Add_command only during that handler's run.
      Finally reset([&] { insertScriptIndex_ = -1; });
      done = RunCommandOf(command);
    }
    // The result in done does not matter here: the handler runs again on the next pass unless the
    // queue is changed meanwhile.
    if (kind == Run::HOLD_RUN) return;
    // The removal below goes by position, not by which command ran. Commands that a handler wants
    // to run next therefore belong at index 1 or later; one put at 0 would be taken off instead.
    if (kind == Run::UNTIL_DONE && !done) return;
    // The handler may have emptied the queue; then there is no head left to take off.
    if (!queue().IsEmpty()) queue().RemoveElementAt(0);
  }
}

// Index 0 means the first queue, any other value the second. An empty queue gives a null command,
// so test the result before reading elements.
Command Character2::GetFirstScript(int scriptIndex) const {
  const Vector<Command>& queue = scriptIndex == 0 ? script_ : script2_;
  if (queue.IsEmpty()) return nullptr;
  return queue.ElementAt(0);
}

// The target comes from PARAMI_SCRIPT_INDEX, not from the queue that RunQueue is working on, so
// select it before calling a builder. With a value other than 0 or 1 the command is not stored.
void Character2::Add_command(Command command) {
  Vector<Command>* queue = nullptr;
  if (paramI_[PARAMI_SCRIPT_INDEX] == 0) queue = &script_;
  if (paramI_[PARAMI_SCRIPT_INDEX] == 1) queue = &script2_;
  if (insertScriptIndex_ == -1) {
    if (queue) queue->Add(command);
    return;
  }
  if (insertScriptIndex_ >= 0 && queue) queue->InsertElementAt(command, insertScriptIndex_);
  // Advances after each insert so that a series keeps its order: from a start of 1, the first
  // command lands at index 1 and the next at 2, both ahead of what was already waiting there.
  insertScriptIndex_++;
}

// Empties both queues, whichever is selected. Later steps of a sequence go too, such as the
// flag-on that ends Add_commandWaitStop.
void Character2::ClearScript() {
  script_.Clear();
  script2_.Clear();
}

// Looks at the first queue only, as Is_existScript does; a command in the second is not found.
bool Character2::Is_existScriptFirst(int code) const {
  return !script_.IsEmpty() && script_.ElementAt(0)[0] == code;
}

bool Character2::Is_existScript(int code) const {
  for (int i = 0; i < script_.Size(); i++) {
    if (script_.ElementAt(i)[0] == code) return true;
  }
  return false;
}

// ---- Builders

void Character2::Add_commandMoveGoalPos(float x, float z, int speedEva, bool isStopGoal) {
  // Commands hold integers, so positions lose their fraction toward zero: 120.9 is stored as 120.
  Add_command(Make(
      {SCR_MOVE_GOALPOS, static_cast<int>(x), static_cast<int>(z), speedEva, isStopGoal ? 1 : 0}));
}
void Character2::Add_commandMoveAddress(int ax, int ay, int speedEva) {
  Add_command(Make({SCR_MOVE_ADDRESS, ax, ay, speedEva}));
}
void Character2::Add_commandWait(int frames, int shown) {
  // The flag is stored inverted: shown 0 becomes 1, anything else 0. Add_commandWait(30, 1) stores
  // 30 and 0 after the code.
  Add_command(Make({SCR_WAIT, frames, shown == 0 ? 1 : 0}));
}
void Character2::Add_commandWaitSebStop(int frames, int seb, int animeIndex) {
  Add_command(Make({SCR_WAIT_SEBSTOP, frames, seb, animeIndex}));
}
// Brackets the wait with two one-shot commands: the flag goes off in the pass that starts the wait
// and comes back on once the wait is done and lets the queue move on.
void Character2::Add_commandWaitStop(int frames) {
  Add_commandGameFlagOff(GAMEFLAG_ANIME);
  Add_commandWait(frames, 1);
  Add_commandGameFlagOn(GAMEFLAG_ANIME);
}
void Character2::Add_commandChangeState(int state) { Add_command(Make({SCR_CHANGE_STATE, state})); }
void Character2::Add_commandChangeState2(int state) {
  Add_command(Make({SCR_CHANGE_STATE2, state}));
}
void Character2::Add_commandChangeSeb(int seb) { Add_command(Make({SCR_CHANGE_SEB, seb})); }
void Character2::Add_commandChangeDirect(int direct, bool isLookingAway) {
  Add_command(Make({SCR_CHANGE_DIRECT, direct, isLookingAway ? 1 : 0}));
}
void Character2::Add_commandFlag(int value) { Add_command(Make({SCR_FLAG, value})); }
void Character2::Add_commandFlagOn(int bits) { Add_command(Make({SCR_FLAG_ON, bits})); }
void Character2::Add_commandFlagOff(int bits) { Add_command(Make({SCR_FLAG_OFF, bits})); }
void Character2::Add_commandGameFlagOn(int bits) { Add_command(Make({SCR_GAMEFLAG_ON, bits})); }
void Character2::Add_commandGameFlagOff(int bits) { Add_command(Make({SCR_GAMEFLAG_OFF, bits})); }
void Character2::Add_commandGameFlagOn2(int bits) { Add_command(Make({SCR_GAMEFLAG_ON2, bits})); }
void Character2::Add_commandGameFlagOff2(int bits) { Add_command(Make({SCR_GAMEFLAG_OFF2, bits})); }
void Character2::Add_commandGameFlagOn3(int bits) { Add_command(Make({SCR_GAMEFLAG_ON3, bits})); }
void Character2::Add_commandGameFlagOff3(int bits) { Add_command(Make({SCR_GAMEFLAG_OFF3, bits})); }
// The type is settled when the command is queued, not when it runs. Only GOTYPE_FREE can change,
// and only when the clock is outside the playable time and Is_cook_getUp is false.
void Character2::Add_commandGoTenant(int goType) {
  int type = goType;
  if (type == GOTYPE_FREE && !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_PLAYABLE) &&
      !Is_cook_getUp()) {
    type = GOTYPE_GOHOME;
  }
  Add_command(Make({SCR_GOTENANT, type}));
}
void Character2::Add_commandGoOutTown() { Add_command(Make({SCR_GOOUTTOWN})); }
void Character2::Add_commandFollow(bool isFollowDis0, int followPattern, int endTime) {
  // Element 1 starts at 0. The rest departs from the parameter order: endTime comes before the
  // distance flag and the pattern.
  Add_command(Make({SCR_FOLLOW, 0, endTime, isFollowDis0 ? 1 : 0, followPattern}));
}
void Character2::Add_commandFollowWait(int afterMethod) {
  Add_command(Make({SCR_FOLLOW_WAIT, afterMethod}));
}
void Character2::Add_commandCharaFukidashi(int id, int wait) {
  Add_command(Make({SCR_CAHRAFUKIDASHI, id, wait}));
}
void Character2::Add_commandEfTenantUse(int /*wait*/, int /*type*/, int /*value*/) {}
void Character2::Add_commandGetRankUpPoint(int id) { Add_command(Make({SCR_GETRANKUPPOINT, id})); }
void Character2::Add_commandTenantOrder() { Add_command(Make({SCR_ZORVIK2_TENANTORDER})); }
void Character2::Add_commandSetPosY(int height, int frames) {
  Add_command(Make({SCR_SETPOSY, height, frames}));
}
void Character2::Add_commandFinishTenantUse() { Add_command(Make({SCR_FINISHTENANTUSE})); }
void Character2::Add_commandReturnTown() { Add_command(Make({SCR_RETURN_TOWN})); }
void Character2::Add_commandGetNicoValue(int frames) {
  Add_command(Make({SCR_GETNICOVALUE, frames}));
}
// Queues four commands. The wait keeps seb 1 in force before seb 0 follows, for JUMPGLAD_TIME with
// pattern 0 or JUMPGLAD_TIME_SHORT with pattern 1; any other pattern waits 0 frames.
void Character2::Add_commandSetJUMPGLADVY(int pattern) {
  Add_command(Make({SCR_JUMPGLADVY, pattern}));
  Add_commandChangeSeb(1);
  const int time = pattern == 0 ? JUMPGLAD_TIME : pattern == 1 ? JUMPGLAD_TIME_SHORT : 0;
  Add_commandWait(time, 1);
  Add_commandChangeSeb(0);
}
void Character2::Add_commandWaitPlaceTalkPrepareOk() {
  Add_command(Make({SCR_WAITPLACE_TALKPREPARE_OK}));
}
void Character2::Add_commandWaitPlaceTalkPrepareWait() {
  Add_command(Make({SCR_WAITPLACE_TALKPREPARE_WAIT, 0}));
}
void Character2::Add_commandModyfyPos() { Add_command(Make({SCR_MODIFYPOS, 0})); }
void Character2::Add_commandGoHome() { Add_command(Make({SCR_GOHOME, 0})); }
void Character2::AddScript_tenant_order() { Add_command(Make({SCR_TENANT_ORDER, 0})); }
void Character2::AddScript_tenant_in() { Add_command(Make({SCR_TENANT_IN, 0})); }
void Character2::AddScript_tenant_use() { Add_command(Make({SCR_TENANT_USE})); }
void Character2::Add_commandCheerJump() { Add_command(Make({SCR_CHEER_JUMP, 0})); }
void Character2::Add_commandMemberFollow() { Add_command(Make({SCR_MEMBER_FOLLOW, 0})); }
void Character2::Add_commandHaveItem(int itemDataId) {
  Add_command(Make({SCR_HAVEITEM, itemDataId}));
}
void Character2::Add_commandMoveJump(const Vector3D& startPos, const Vector3D& goalPos,
                                     float jumpHeight, int jumpTime) {
  // Fills the ten elements that the length table lists for this code; the coordinates and the
  // height lose their fractions.
  Add_command(Make({SCR_MOVEJUMP, 0, static_cast<int>(startPos.GetX()),
                    static_cast<int>(startPos.GetY()), static_cast<int>(startPos.GetZ()),
                    static_cast<int>(goalPos.GetX()), static_cast<int>(goalPos.GetY()),
                    static_cast<int>(goalPos.GetZ()), static_cast<int>(jumpHeight), jumpTime}));
}
void Character2::Add_commandAirWait(int frames) { Add_command(Make({SCR_AIRWAIT, 0, frames})); }
void Character2::Add_commandEffect(int effectId, int wait, Span<const int> values) {
  Command command(3 + values.Length());
  command[0] = SCR_EFFECT;
  command[1] = effectId;
  command[2] = wait;
  for (int i = 0; i < values.Length(); i++) command[3 + i] = values[i];
  Add_command(command);
}
// Laid out like Add_commandEffect, but the length table lists seven elements for this code, so
// values has to bring at least four.
void Character2::Add_commandEffectSpos(int effectId, int wait, Span<const int> values) {
  Command command(3 + values.Length());
  command[0] = SCR_EFFECT_SPOS;
  command[1] = effectId;
  command[2] = wait;
  for (int i = 0; i < values.Length(); i++) command[3 + i] = values[i];
  Add_command(command);
}
void Character2::Add_commandStockExp(int wait, int exp) {
  // The wait is stored negated, 30 as -30, as in Add_commandStartAddExp; a reader of element 1
  // must expect that sign.
  Add_command(Make({SCR_STOCK_EXP, -wait, exp}));
}
void Character2::Add_commandStartAddExp(int wait, int rate, int index, int count) {
  Add_command(Make({SCR_START_ADDEXP, -wait, rate, index, count}));
}
void Character2::Add_commandOffDirectLookingAway() {
  Add_command(Make({SCR_OFF_DIRECT_LOOKINGAWAY}));
}
void Character2::AddCommandMGReset() { Add_command(Make({SCR_MANUAL_RESET})); }
void Character2::AddCommandManualDish(int icon) { Add_command(Make({SCR_MANUAL_DISH, icon})); }
void Character2::Add_commandJump(int height, int time) {
  Add_command(Make({SCR_JUMP, 0, height, time}));
}
void Character2::Add_commandNoRoomWait() {
  const int draw = GameUtil::Random(100);
  // The draw happens here, so the length is fixed when the command is queued and not when the wait
  // begins.
  const int duration =
      GameUtil::RateConvert(draw, 0, 99, NOROOMWAIT_ANIME[0], NOROOMWAIT_ANIME[1], true);
  Add_command(Make({SCR_NOROOM_WAIT, 0, duration}));
}
// The duration is drawn from 80 to 160 and cut to 40 percent for a starting walk, so 32 to 64. A
// starting walk keeps the normal type; otherwise a second draw below 40 out of 100 makes it a
// cheering one.
void Character2::Add_commandGuestFreeWalk(bool isStart) {
  const int draw = GameUtil::Random(100);
  int duration = GameUtil::RateConvert(draw, 0, 99, 80, 160, true);
  if (isStart) duration = duration * 40 / 100;
  int kind = GUESTFREEWALK_TYPE_NORMAL;
  if (!isStart) {
    const int chance = GameUtil::Random(100);
    if (chance < 40) kind = GUESTFREEWALK_TYPE_CHEER;
  }
  Add_command(Make({SCR_GUEST_FREEWALK, 0, duration, kind}));
}
void Character2::Add_commandMatchVoltage(int voltageId) {
  Add_command(Make({SCR_MATCH_VOLTAGE, voltageId}));
}

// ---- Handlers that the interpreter does not call

bool Character2::Proc_commandMoveAddress(Command& command) {
  // Aims at the middle of a cell 100 units wide: address 3 gives 3 * 100 + 50 = 350.
  const Vector3D goal(static_cast<float>(command[1] * 100 + 50), 0,
                      static_cast<float>(command[2] * 100 + 50));
  Proc_move(goal, command[3], true);
  // Done once the person's address matches the wanted cell, which can be before the exact middle
  // is reached.
  return address_[0] == command[1] && address_[1] == command[2];
}
bool Character2::Proc_commandFinishTenantUse(Command& /*command*/) { return true; }
bool Character2::Proc_commandModyfyPos(Command& /*command*/) { return true; }
bool Character2::Proc_commandGoHome(Command& /*command*/) { return true; }

}  // namespace quilmar::game
