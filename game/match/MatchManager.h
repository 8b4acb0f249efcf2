// The director of the match that the match screen shows: its set-up, the entrance, the bout, the
// clock and the result with the chain of screens after it. There is one, made on first use.
//
// The sources live in game/match/director/: Director (life cycle, states, clock, hits, match
// record), Entrance, Planner (the next exchange) and Groups (its steps), Result, and around the
// bout Presentation, Voltage, Commentary, Combos, Buttons, Audience and ScreenEffects.
#pragma once

#include <functional>
#include <optional>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::ui {
class Canvas;
class Graphics;
}  // namespace pivra::morla::ui
namespace quilmar::main {
class AppData;
}
namespace quilmar::form {
class SubForm;
}
namespace quilmar::data {
class ActionData;
class CharacterData;
struct ComboInfo;
class CommentaryData;
class OrganizationData;
}  // namespace quilmar::data

namespace quilmar::game {

class ActionInfoGroup;
class BattleThread;
class Character2;
class MatchObj;
class RingObj;
class SynchroAction;
class UserData;

// One match record: both line-ups and names and, once decided, the result.
struct MatchInfo {
  // Team 0 (the player's side) and team 1, in entry order.
  FixedArray<Vector<Ptr<data::CharacterData>>, 2> charaList{};
  FixedArray<String, 2> teamName{String(""), String("")};
  FixedArray<int, 2> popular{};
  FixedArray<int, 2> advertise{};
  // What each side's entrance adds to the voltage.
  FixedArray<int, 2> voltage{};
  int finishWinTeamId = 0;
  int finishCharaObjId = 0;
  int finishVoltage = 0;
  // -1 for a judged result.
  int finishActionDataId = 0;
  // Whole minutes.
  int finishMatchTime = 0;
};

// A commentary line waiting to be said.
struct CommentDelay {
  String comment{""};
  int priority = 0;
  // Frames left before it is said.
  int wait = 0;
  // Frames it is shown.
  int time = 0;
  int spProcType = 0;
  // The trigger row, or -1.
  int dataId = -1;
};

// A guest comment waiting to be said.
struct GuestCommentDelay {
  int wait = 0;
  int teamId = 0;
  Ptr<data::CommentaryData> row;
  String arg{""};
};

class MatchManager {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Graphics = pivra::morla::ui::Graphics;

  // ---- Parameter record ----
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_STATE = 1;
  static constexpr int PARAMI_STATECNT = 2;
  static constexpr int PARAMI_STEP = 3;
  static constexpr int PARAMI_STEPCNT = 4;
  static constexpr int PARAMI_IDLE_CNT = 5;
  static constexpr int PARAMI_VOLTAGEVALUE_TEAM1 = 6;
  static constexpr int PARAMI_VOLTAGEVALUE_TEAM2 = 7;
  static constexpr int PARAMI_VOLTAGE_JUMPCNT = 8;
  static constexpr int PARAMI_COMMENTARY_PRIORITY = 9;
  static constexpr int PARAMI_COMMENTARY_CNT = 10;
  static constexpr int PARAMI_COMMENTARY_TIME = 11;
  static constexpr int PARAMI_COMMNNTARY_SPPROCTYPE = 12;
  static constexpr int PARAMI_RETURNFALLCNT = 13;
  static constexpr int PARAMI_COMBO_TEAM1_ACTIONDATAID = 14;
  static constexpr int PARAMI_COMBO_TEAM1_HITNUM = 15;
  static constexpr int PARAMI_COMBO_TEAM1_DAMAGE = 16;
  static constexpr int PARAMI_COMBO_TEAM1_DRAWCNT = 17;
  static constexpr int PARAMI_COMBO_TEAM1_VOLTAGE = 18;
  static constexpr int PARAMI_COMBO_TEAM1_VOLTAGE_DRAWCNT = 19;
  static constexpr int PARAMI_COMBO_TEAM1_SLIDECNT = 20;
  static constexpr int PARAMI_COMBO_TEAM1_SLIDECNT_FAVORCOMBO = 21;
  static constexpr int PARAMI_COMBO_TEAM2_ACTIONDATAID = 22;
  static constexpr int PARAMI_COMBO_TEAM2_HITNUM = 23;
  static constexpr int PARAMI_COMBO_TEAM2_DAMAGE = 24;
  static constexpr int PARAMI_COMBO_TEAM2_DRAWCNT = 25;
  static constexpr int PARAMI_COMBO_TEAM2_VOLTAGE = 26;
  static constexpr int PARAMI_COMBO_TEAM2_VOLTAGE_DRAWCNT = 27;
  static constexpr int PARAMI_COMBO_TEAM2_SLIDECNT = 28;
  static constexpr int PARAMI_COMBO_TEAM2_SLIDECNT_FAVORCOMBO = 29;
  static constexpr int PARAMI_LOGO_IMGID = 30;
  static constexpr int PARAMI_LOGO_DRAWCNT = 31;
  static constexpr int PARAMI_MATCHINFO_VOLTAGE_TEAM1 = 32;
  static constexpr int PARAMI_MATCHINFO_VOLTAGE_TEAM2 = 33;
  static constexpr int PARAMI_MATCHINFO_INDEX = 34;
  static constexpr int PARAMI_BUTTON_CNT = 35;
  static constexpr int PARAMI_GUESTCOMMENT_SEB_TEAM1 = 36;
  static constexpr int PARAMI_GUESTCOMMENT_SEB_TEAM2 = 37;
  static constexpr int PARAMI_GUESTCOMMENT_CNT_TEAM1 = 38;
  static constexpr int PARAMI_GUESTCOMMENT_CNT_TEAM2 = 39;
  static constexpr int PARAMI_GUESTCOMMENT_TIME_TEAM1 = 40;
  static constexpr int PARAMI_GUESTCOMMENT_TIME_TEAM2 = 41;
  static constexpr int PARAMI_VOLTAGE_TEAM1_CNT = 42;
  static constexpr int PARAMI_VOLTAGE_TEAM2_CNT = 43;
  static constexpr int PARAMI_VOLTAGE_TEAM1_ADD_DRAW = 44;
  static constexpr int PARAMI_VOLTAGE_TEAM2_ADD_DRAW = 45;
  static constexpr int PARAMI_VOLTAGE_TEAM1_ADD_ACTUAL = 46;
  static constexpr int PARAMI_VOLTAGE_TEAM2_ADD_ACTUAL = 47;
  static constexpr int PARAMI_VOLTAGE_TEAM1_ADD_REST = 48;
  static constexpr int PARAMI_VOLTAGE_TEAM2_ADD_REST = 49;
  static constexpr int PARAMI_MATCHGUEST_VOLTAGE_EFF = 50;
  static constexpr int PARAMI_MATCHGUEST_VOLTAGE_EFFCNT = 51;
  static constexpr int PARAMI_RETURNFALLNUM_ACTION = 52;
  static constexpr int PARAMI_MATCHRESULT = 53;
  static constexpr int PARAMI_BUTTONTOUCHDOWN_CNT = 54;
  static constexpr int PARAMI_SKIP_CNT = 55;
  static constexpr int PARAMI_COMMNNTARY_DATAID = 56;
  static constexpr int PARAMI_MAX = 57;

  static constexpr int PARAMF_GAMETIME = 0;
  static constexpr int PARAMF_MAX = 1;

  static constexpr int PARAMS_COMMENTARY_STR = 0;
  static constexpr int PARAMS_GUEST_COMMENT_TEAM1 = 1;
  static constexpr int PARAMS_GUEST_COMMENT_TEAM2 = 2;
  static constexpr int PARAMS_MAX = 3;

  // ---- Match flags ----
  static constexpr int GAMEFLAG_RESERVE_P1_FALL = 1;
  static constexpr int GAMEFLAG_RESERVE_P1_APPEAL = 2;
  static constexpr int GAMEFLAG_RESERVE_P2_FALL = 4;
  static constexpr int GAMEFLAG_RESERVE_P2_APPEAL = 8;
  static constexpr int GAMEFLAG_MATCH_FINISH = 16;
  static constexpr int GAMEFLAG_P1_3COUNT_ESCAPE = 32;
  static constexpr int GAMEFLAG_P2_3COUNT_ESCAPE = 64;

  // ---- States and results ----
  static constexpr int STATE_INIT = 0;
  static constexpr int STATE_ENTER = 1;
  static constexpr int STATE_PREPARE = 2;
  static constexpr int STATE_MAIN = 3;
  static constexpr int STATE_RESULT = 4;

  static constexpr int MATCHRESULTTYPE_WIN_3COUNT = 0;
  static constexpr int MATCHRESULTTYPE_WIN_KO = 1;
  static constexpr int MATCHRESULTTYPE_WIN_GIVEUP = 2;
  static constexpr int MATCHRESULTTYPE_DRAW = 3;
  static constexpr int MATCHRESULTTYPE_DRAW_WIN = 4;
  static const FixedArray<const char*, 5> MATCHRESULT_NAME;

  // ---- Match record slots ----
  static constexpr int MATCHINFO_IDX_CHARALIST = 0;
  static constexpr int MATCHINFO_IDX_TEAMNAME = 1;
  static constexpr int MATCHINFO_IDX_POPULAR = 2;
  static constexpr int MATCHINFO_IDX_ADVERTISE = 3;
  static constexpr int MATCHINFO_IDX_VOLTAGE = 4;
  static constexpr int MATCHINFO_IDX_FINISH_WINTEAMID = 5;
  static constexpr int MATCHINFO_IDX_FINISH_CHARAOBJID = 6;
  static constexpr int MATCHINFO_IDX_FINISH_VOLTAGE = 7;
  static constexpr int MATCHINFO_IDX_FINISH_ACTIONDATAID = 8;
  static constexpr int MATCHINFO_IDX_FINISH_MATCHTIME = 9;

  // ---- Clock: seconds of match time ----
  static constexpr int BASE_MATCHTIME = 1800;
  static constexpr int BASE_MATCHTIME_TAG = 2400;
  static constexpr int BASE_MATCHTIME_6TAG = 3000;
  static constexpr float ADDTIME = 0.71428573f;

  // ---- Entrance steps ----
  static constexpr int ENTERSTEP_0_WAIT = 0;
  static constexpr int ENTERSTEP_100_ENTER_ANOUNCE_RED = 1;
  static constexpr int ENTERSTEP_101_ENTER_CAMERAMOVE_RED = 2;
  static constexpr int ENTERSTEP_102_ENTER_WAIT = 3;
  static constexpr int ENTERSTEP_103_ENTER_RED = 4;
  static constexpr int ENTERSTEP_110_ENTER_CAMERARETURN = 5;
  static constexpr int ENTERSTEP_120_ENTER_ANOUNCE_BLUE = 6;
  static constexpr int ENTERSTEP_121_ENTER_CAMERAMOVE_BLUE = 7;
  static constexpr int ENTERSTEP_122_ENTER_WAIT = 8;
  static constexpr int ENTERSTEP_123_ENTER_BLUE = 9;
  static constexpr int ENTERSTEP_130_ENTER_CAMERARETURN = 10;
  static constexpr int ENTERSTEP_2_WAIT = 11;
  static constexpr int ENTERSTEP_3_INTRODUCE_TEAM1 = 12;
  static constexpr int ENTERSTEP_4_WAIT = 13;
  static constexpr int ENTERSTEP_5_INTRODUCE_TEAM2 = 14;
  static constexpr int ENTERSTEP_6_WAIT = 15;
  static constexpr int ENTERSTEP_7_BATTLEPOS = 16;
  static constexpr int ENTERSTEP_8_WAIT = 17;
  static constexpr int ENTERSTEP_9_MATCHSTART = 18;
  static constexpr int ENTERSTEP_MAX = 19;
  // The introduction's marks: names from 40, cheering from 50, the end at 90.
  static constexpr FixedArray<int, 3> ENTERSTEP_INTORODUCE_ANIME{40, 50, 90};
  // Updates a step lasts; -1 ends on a condition.
  static constexpr FixedArray<int, ENTERSTEP_MAX> ENTERSTEP_TIME{10,
                                                                 30,
                                                                 -1,
                                                                 10,
                                                                 -1,
                                                                 -1,
                                                                 70,
                                                                 -1,
                                                                 10,
                                                                 -1,
                                                                 -1,
                                                                 10,
                                                                 ENTERSTEP_INTORODUCE_ANIME[2],
                                                                 10,
                                                                 ENTERSTEP_INTORODUCE_ANIME[2],
                                                                 10,
                                                                 -1,
                                                                 10,
                                                                 5};

  // ---- Result steps ----
  static constexpr int STATERESULT_STEP_0_3COUNT = 0;
  static constexpr int STATERESULT_STEP_1_BREAK = 1;
  static constexpr int STATERESULT_STEP_2_MOVE = 2;
  static constexpr int STATERESULT_STEP_3_WAIT = 3;
  static constexpr int STATERESULT_STEP_4_CHEER = 4;
  static constexpr int STATERESULT_STEP_5_END = 5;
  static constexpr int STATERESULT_STEP_DRAW_1_WAIT = 6;
  static constexpr int STATERESULT_STEP_DRAW_2_LOGO = 7;
  static constexpr int STATERESULT_STEP_DRAW_30_MOVE = 8;
  static constexpr int STATERESULT_STEP_DRAW_31_WAIT = 9;
  static constexpr int STATERESULT_STEP_DRAW_32_CHEER = 10;
  static constexpr int STATERESULT_STEP_DRAW_33_END = 11;

  // Where an automatic button is asked from.
  static constexpr int AUTOBUTTON_FROMID_FREEWALK = 0;

  // Voltage situations of the special-situation gain.
  static constexpr int ADDVOLTAGE_ID_COMBOLAST_BLOW = 0;
  static constexpr int ADDVOLTAGE_ID_COMBOLAST_SUBMISSION = 1;
  static constexpr int ADDVOLTAGE_ID_MATCH_WIN = 2;
  static constexpr int ADDVOLTAGE_ID_MATCH_DRAW = 3;
  static constexpr int ADDVOLTAGE_ID_3COUNT_ESCAPE = 4;
  static constexpr int ADDVOLTAGE_ID_SUBMISSION_ESCAPE = 5;
  static constexpr int ADDVOLTAGE_ID_FIST_FIGHT = 6;
  static constexpr int ADDVOLTAGE_ID_3COMBO_BLOW = 7;
  static constexpr int ADDVOLTAGE_ID_3COMBO_THROW = 8;
  static constexpr int ADDVOLTAGE_ID_COSTUME = 9;
  static constexpr int ADDVOLTAGE_ID_PWERFORMANCE = 10;
  static constexpr int ADDVOLTAGE_ID_NUM = 11;
  // The crowd's excitement, one value for the whole match: the voltage operations ignore their
  // team id.
  static constexpr const char* VOLTAGE_NAME = "盛り上がり";
  static constexpr bool IS_ONLY_TEAMID0 = true;
  // The base gain of each situation.
  static constexpr FixedArray<int, ADDVOLTAGE_ID_NUM> ADDVOTAGE_DATA{10, 10, 50, -100, 15, 5,
                                                                     15, 10, 15, 15,   10};
  // The ends of the four phases of a gain's animation: the figure jumps, waits, is counted in
  // and waits again.
  static constexpr FixedArray<int, 4> VOLTAGEADD_ANIME{10, 20, 40, 60};
  static constexpr int VOLTAGEADD_ANIME_IDX_0_PARABOLLA = 0;
  static constexpr int VOLTAGEADD_ANIME_IDX_1_WAIT = 1;
  static constexpr int VOLTAGEADD_ANIME_IDX_2_CNTANIME = 2;
  static constexpr int VOLTAGEADD_ANIME_IDX_3_WAIT = 3;
  // Frames a combo display and a side's voltage figure are held after their last change, and
  // frames a hit record survives once its target is free.
  static constexpr int COMBO_DRAWTIME = 60;
  static constexpr int VOLTAGE_DRAWTIME = 60;
  static constexpr int COMBO_DRAW_WAIT = 20;
  static constexpr int VOLTAGE_ICONSEBF_NUM = 6;
  // The gauge's full scale, from the weakest to the strongest organisation.
  static constexpr int VOLTAGE_DRAWMAX_MIN = 500;
  static constexpr int VOLTAGE_DRAWMAX_MAX = 1200;
  // The zoom of a move's scale effect: normal zoom and frames of a transition.
  static constexpr int SCALEFF_BASEVALUE = 100;
  static constexpr int SCALEFF_EFFTIME = 10;
  static constexpr int SCALEEFFSTATE_PREPARE = 0;
  static constexpr int SCALEEFFSTATE_NORMAL = 1;
  static constexpr int SCALEEFFSTATE_SCALE = 2;
  // The base of a throw's or air move's gain when no wrestler is named.
  static constexpr int COMBO_VOLTAGE_BASE_NOCHARA = 18;

  // ---- Commentary ----
  // What a move says: when its animation starts, or when it hits.
  static constexpr int REGISTCOMMENTARY_TYPE_ANIMESTART = 0;
  static constexpr int REGISTCOMMENTARY_TYPE_HIT = 1;
  // The time argument that stands for the table's own display time.
  static constexpr int REGISTCOMMENTARY_TIME_TABLE = 40;

  // Images of the match interface that the director puts up as logos.
  static constexpr int LOGO_FIGHT = 33;
  static constexpr int LOGO_LOSE = 34;
  static constexpr int LOGO_WIN = 35;
  static constexpr int LOGO_TIMEUP = 47;

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;

  // ---- Life cycle (Director.cpp) ----
  MatchManager();
  static Ptr<MatchManager> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }
  static void Setting();
  void Init();
  void Init_matchInfoList();
  void Regist_matchInfoList(int charaNum);
  void Draw(Graphics& /*g*/) {}
  void Dispose() {}

  // ---- Per step ----
  void Update();
  void Collision(Ptr<BattleThread> battleThread);

  // ---- State and step ----
  void Change_state(int state);
  bool Is_state(int state) const { return paramI_[PARAMI_STATE] == state; }
  int Get_state() const { return paramI_[PARAMI_STATE]; }
  void Change_step(int step);
  bool Is_step(int step) const { return paramI_[PARAMI_STEP] == step; }
  int Get_step() const { return paramI_[PARAMI_STEP]; }
  bool Is_speedUpStep() const { return Is_state(STATE_ENTER); }
  bool Is_teamEnterStep(int teamId) const;
  void Count_skipCnt() { paramI_[PARAMI_SKIP_CNT]++; }
  void Reset_skipCnt() { paramI_[PARAMI_SKIP_CNT] = 0; }

  // ---- Flags and counters ----
  bool Check_gameFlag(int flag) const { return (paramI_[PARAMI_GAMEFLAG] & flag) != 0; }
  void On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }
  void Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }
  void Set_returnFallCnt(int value) { paramI_[PARAMI_RETURNFALLCNT] = value; }
  int Get_returnFallCnt() const { return paramI_[PARAMI_RETURNFALLCNT]; }
  void Add_returnFallNum_action() { paramI_[PARAMI_RETURNFALLNUM_ACTION]++; }
  int Get_returnFallNum_action() const { return paramI_[PARAMI_RETURNFALLNUM_ACTION]; }
  void Regist_matchLogo(int imgId, int drawTime);

  // ---- Battle flow and persons ----
  void Set_battleThread(Ref<BattleThread> battleThread) { battleThread_ = std::move(battleThread); }
  // Lets go of the last match: its wrestlers, referee and audience, its flow and the venue grid,
  // which point at each other. They outlive the match, as practice rings still ask the director
  // about them; the next match's set-up (Init), a new game or a load, and the end of the program
  // cut them here.
  void Release_match();
  Ref<BattleThread> Get_battleThread() const { return battleThread_; }
  void Set_team_charaList(const Vector<Ref<Character2>>& charaList1,
                          const Vector<Ref<Character2>>& charaList2);
  Ref<Character2> Get_referee() const;
  int Get_nowRefereeState() const;

  // ---- Match record ----
  // The current record, or none before a match is booked.
  MatchInfo* Get_matchInfo();
  const MatchInfo* Get_matchInfo() const;
  // Slots 0-4 by side, 5-9 for the whole record; none past slot 9.
  Object Get_matchInfoParam(int teamId, int paramIndex) const;
  void Set_matchInfoParam(int teamId, int paramIndex, const Object& setObj);
  int Get_winTeamId() const;
  bool Is_winTeam(int teamId) const { return Get_winTeamId() == teamId; }
  Ref<Character2> Get_winTeamChara() const;

  // ---- Clock ----
  float Get_addTime() const;
  int Get_matchTimeFrame() const;
  int Get_matchTime() const { return Get_matchTimeFrame(); }
  bool Is_overMatchTime() const { return Get_gameTime() >= Get_matchTimeFrame(); }
  float Get_gameTime() const { return paramF_[PARAMF_GAMETIME]; }
  void Set_gameTime(float time) { paramF_[PARAMF_GAMETIME] = time; }
  int Get_progressTimeRate() const;
  void Draw_gameTime(Graphics& g, int ox, int oy, int anchor);
  void Proc_gameFinishGong();
  // The developer's menu ends the running match: a KO win for team 0 or 1 with the backdrop, or,
  // for DEBUG_MATCHEND_TIMEUP, the clock run out so that the next step ends it by time.
  static constexpr int DEBUG_MATCHEND_TIMEUP = -1;
  void Debug_matchEnd(int winTeamId);
  // The clock as it reads: minutes, and seconds 0-59.
  void Get_gameTimeDisp(int& minutes, int& seconds) const;

  // ---- Entrance (Entrance.cpp) ----
  void Init_enterChara();
  void Set_enterChara_actionInfo(int teamId);
  void Update_enter();

  // ---- Result (Result.cpp) ----
  void Set_winTeam(Ptr<Character2> finishChara, int finishActionDataId, int matchResult);
  void Update_result();
  void Set_moveWinPos();
  void Set_moveDrawPos();
  void Proc_matchProgress();

  // ---- Voltage, combos, commentary, audience and buttons (Presentation.cpp) ----
  void Set_voltageValue(int teamId, int voltageValue);
  void Add_voltageValue(int teamId, int add);
  int Get_voltageValue(int teamId) const;
  static int Get_voltageDrawMax(bool isMatch);
  static int Get_voltageIconSebF(int voltage, int updateCnt, bool anime, bool isMatch);
  void Regist_addVoltage(int teamId, int add);
  void Regist_combo_voltage(int teamId, int voltage, int wait);
  void Regist_addVoltage_spSituation(int teamId, int addVoltageId, const String& strArg, bool isWin,
                                     Ptr<Character2> chara);
  // ---- Voltage (Voltage.cpp) ----
  static int Get_voltageValueRate(int voltage, bool isMatch);
  // The gain factor of a wrestler's charm, 1.0 to 3.5.
  static float Get_charmRate(Ptr<Character2> chara);
  void Regist_combo_voltage2(int teamId, int voltage);
  void Add_matchGuestVoltage(int add);
  int Get_matchGuestVoltage() const { return paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFF]; }
  int Get_matchInfo_teamCharaNum() const;
  void Set_matchInfo_voltage(int teamId, int value);
  int Get_matchInfo_voltage(int teamId) const;
  void Regist_commentary_fromCommentData(Ptr<data::CommentaryData> row, const String& arg, int time,
                                         int wait);
  void Regist_commentary_fromActionData(Ptr<data::ActionData> action, int value,
                                        Ptr<Character2> chara, int time, int value2, int value3,
                                        Ptr<Character2> target);
  void Regist_guestComment(int teamId, Ptr<data::CommentaryData> row, const String& arg);
  // ---- Commentary and guest comments (Commentary.cpp) ----
  // Shows the line now, or queues it for `wait` frames; a line below the priority on show is
  // dropped.
  void Regist_commentary(Ptr<data::CommentaryData> commentaryData, const String& str, int priority,
                         int time, int wait, int spProcType, bool nextPriority0);
  // Shows a guest comment of the side at once.
  void Regist_guestComment2(int teamId, Ptr<data::CommentaryData> row, const String& arg);
  // The bar along the foot of the match screen; frameCnt is the screen's frame counter.
  void Draw_commentary(Graphics& g, int frameCnt);
  int Get_guestComment_seb(int teamId) const;
  int Get_guestComment_cnt(int teamId) const;
  int Get_guestComment_time(int teamId) const;
  String Get_guestComment_str(int teamId) const;
  // Adds a move's hits and damage to the acting wrestler's counters and, in a match, to its
  // side's combo display; a throw or air move that hurt also raises the crowd.
  void Regist_comboInfo(Ptr<Character2> chara, int teamId, Ptr<data::ActionData> action,
                        int addHitNum, int addDamage, const String& strArg);
  // ---- Combo display (Combos.cpp) ----
  void Regist_combo_actionData(int teamId, Ptr<data::ActionData> action);
  void Regist_combo_hitNum(int teamId, int addHitNum);
  void Regist_combo_damage(int teamId, int addDamage);
  void Reset_combo_drawCnt(int teamId);
  void Reset_combo_voltageDrawCnt(int teamId);
  Ptr<data::ActionData> Get_combo_actionData(int teamId) const;
  int Get_combo_voltage(int teamId) const;
  // Each clears its slot.
  void Set_combo_actionDataId(int teamId);
  void Set_combo_hitNum(int teamId);
  void Set_combo_damage(int teamId);
  void Set_combo_voltage(int teamId);
  // ---- Logo, shake and zoom (ScreenEffects.cpp) ----
  void Draw_matchLogo(Graphics& g);
  void Start_scaleEff();
  void Regist_backPreparePhaseComment();
  void Create_matchGuest();
  // ---- Audience (Audience.cpp) ----
  // The audience rows that may attend a match against the organisation.
  static Vector<Ptr<data::CharacterData>> Get_matchGuestDataList(
      Ptr<data::OrganizationData> organizationData);
  // The promotion's wrestlers who watch, shuffled; those of side 0 of the match fight instead.
  Vector<Ptr<data::CharacterData>> Get_cheerCharaDataList();
  Ref<MatchObj> Create_matchObj(int objType);
  static inline Vector<Ptr<data::CharacterData>> work_matchGuestDataList;
  void Reset_comboInfo();
  int Get_combo_hitNum(int teamId) const;
  int Get_combo_damage(int teamId) const;
  void Finish_scaleEff();
  // The camera shake of a hit: started, stepped once a hit-stop frame, and ended.
  void Start_shake();
  void Update_shake();
  void Finish_shake();
  // ---- Planning and buttons of the moves' parts ----
  // Whether the computer's side changes its wrestler instead of acting, from the caller's place.
  bool Check_autoButton_changeChara(int fromId, int teamId);
  // Dissolves what both wrestlers took part in and opens a new exchange between them; a lock-up
  // break or a pin fills it at once, any other move (or none) leaves it empty.
  Ref<SynchroAction> Add_synchroAction(Ref<Character2> chara, Ref<Character2> target,
                                       Ptr<data::ActionData> actionData, int fromId);
  // Plans the exchange's steps; isChangeChara 1 plans a tag change.
  void Decide_Action_newVer(Ref<Character2> chara, Ref<SynchroAction> synchroAction,
                            Ptr<RingObj> ringObj, int isChangeChara);

  // ---- Move planner (Planner.cpp) ----
  static constexpr int COMBOID_BLOW = 0;
  static constexpr int COMBOID_THROW = 1;
  static constexpr int COMBOID_SUBMISSION = 2;
  static constexpr int COMBOID_AIR = 3;
  static constexpr int COMBOID_AIR_CORNER = 4;
  static constexpr int COMBOID_ROPE = 5;
  static constexpr int COMBOID_ROPE_TARGET = 6;
  static constexpr int COMBOID_CORNER_TARGET = 7;
  static constexpr int COMBOID_CHARA_CHANGE = 8;
  static constexpr int COMBOID_CORNER = 9;
  static constexpr int COMBOID_MAX = 10;
  static const FixedArray<const char*, COMBOID_MAX> COMBOID_NAME;
  static constexpr int COMBOINFODATA_IDX_SELECT_MIN = 0;
  static constexpr int COMBOINFODATA_IDX_SELECT_MAX = 1;
  static constexpr int COMBOINFODATA_IDX_COST = 2;
  static constexpr FixedArray<FixedArray<int, 3>, COMBOID_MAX> COMBOINFO_DATA{
      FixedArray<int, 3>{15, 45, 1},
      {6, 18, 3},
      {5, 15, 1},
      {5, 15, 1},
      {5, 15, 2},
      {3, 9, 0},
      {3, 9, 0},
      {3, 9, 0},
      {0, 0, 0},
      {0, 0, 0}};
  // One step of a combination.
  static constexpr int COMBIINFO_IDX_COMBOID = 0;
  static constexpr int COMBIINFO_IDX_ACTIONDATAID = 1;
  static constexpr int COMBIINFO_IDX_DAMAGE_ACTIONDATAID = 2;
  static constexpr int COMBIINFO_IDX_COUNTER_OK = 3;
  static constexpr int COMBIINFO_IDX_POSTUREDAMAGE_TYPE = 4;
  static constexpr int COMBIINFO_IDX_POSTUREDAMAGE_VALUE = 5;
  static constexpr int COMBIINFO_IDX_MAX = 6;
  // One hit record of the match, per target.
  static constexpr int COMBOINFO_IDX_TEAMID = 0;
  static constexpr int COMBOINFO_IDX_TARGETOBJID = 1;
  static constexpr int COMBOINFO_IDX_UPDATECNT = 2;
  static constexpr int COMBOINFO_IDX_COMBONUM = 3;
  static constexpr int COMBOINFO_IDX_HITACTIONDATAID = 4;
  static constexpr int COMBOINFO_IDX_SUM_DAMAGE = 5;
  static constexpr int COMBOINFO_IDX_MAX = 6;
  // The combination steps for chara1 against chara2: the shared scratch list, valid until the
  // next call.
  Vector<Array<int>>& Get_comboInfoList(Ref<Character2> chara1, Ref<Character2> chara2,
                                        int isChangeChara);
  void Set_fistFightAction(Ptr<BattleThread> battleThread, Ref<SynchroAction> synchroAction,
                           Ptr<RingObj> ringObj, Ptr<data::ActionData> actionData);
  void Reset_decideActionParam(Ptr<BattleThread> battleThread, Ref<Character2> chara10,
                               Ref<Character2> chara20, Ref<SynchroAction> synchroAction);
  // Counts a hit into the target's hit record.
  void Add_comboInfo(Ptr<Character2> target, int hitActionDataId, int damage);
  int Get_comboInfo(int teamId, int comboInfoIndex) const;
  static inline Vector<Ptr<data::ActionData>> decideAction_commonActionDataList;
  static inline FixedArray<int, COMBOID_MAX> work_comboInfoAry{};
  static inline Vector<Array<int>> work_comboInfoList;

  // ---- Action group builders (Groups.cpp) ----
  static constexpr int MOVETYPE_ACTIONINFOPOS = 0;
  static constexpr int MOVETYPE_TARGET = 1;
  static constexpr int MOVETYPE_CENTER = 2;
  static Ref<ActionInfoGroup> Create_actionInfoGroup_move(Ref<Character2> chara1,
                                                          Ref<Character2> chara2, float attackLen,
                                                          int moveType, int moveActionDataId,
                                                          int postureDamageType);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_attack(
      Ref<Character2> chara1, Ref<Character2> chara2, Ptr<data::ActionData> actionData,
      int attackIndex, int externalForce, int addGameFlag, int damageActionDataId,
      int postureDamageType, int isSetFistFight, int updateDirectType);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_wait(Ref<Character2> chara1,
                                                          Ref<Character2> chara2, int actionDataId,
                                                          int postureDamageType, int waitActionType,
                                                          int waitTime, int waitSeb, int waitSebF);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_submission(Ref<Character2> chara1,
                                                                Ref<Character2> chara2,
                                                                Ptr<data::ActionData> actionData,
                                                                int attackIndex, int addGameFlag,
                                                                int postureDamageType);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_jumpAttack(
      Ref<Character2> chara1, Ref<Character2> chara2, Ptr<data::ActionData> actionData,
      int attackIndex, int externalForce, int addGameFlag, int damageActionDataId,
      int postureDamageType);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_prepareCornerAttack(Ref<Character2> chara1,
                                                                         Ref<Character2> chara2,
                                                                         int actionDataId,
                                                                         int postureDamageType);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_prepareRope(
      Ref<Character2> chara1, Ref<Character2> chara2, int actionDataId, int postureDamageType,
      const Array<int>& nextAry, int counterOk);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_prepareRopeTarget(
      Ref<Character2> chara1, Ref<Character2> chara2, int actionDataId, int postureDamageType,
      int counterAttackDataId, int counterOk);
  static Ref<ActionInfoGroup> Create_actionInfoGroup_prepareCornerTarget(Ref<Character2> chara1,
                                                                         Ref<Character2> chara2,
                                                                         int actionDataId,
                                                                         int postureDamageType,
                                                                         int moveAttackDataId);
  // The list builders return the shared list, emptied first: copy its groups before the next.
  static Vector<Ref<ActionInfoGroup>>& Create_actionInfoGroupList_charaChange(
      Ref<Character2> chara1, Ref<Character2> chara2);
  static Vector<Ref<ActionInfoGroup>>& Create_actionInfoGroupList_moveRope(
      Ref<Character2> chara1, Ref<Character2> chara2, int ropeDirect,
      const Array<int>& nextComboInfo, int postureDamageType, int toRope, int counterAttackDataId,
      int counterOk);
  static Vector<Ref<ActionInfoGroup>>& Create_actionInfoGroupList_moveCorner(
      Ref<Character2> chara1, Ref<Character2> chara2, int cornerDirect,
      const Array<int>& nextComboInfo, int postureDamageType, int toRope, int moveAttackDataId);
  static Vector<Ref<ActionInfoGroup>>& Create_actionInfoGroupList_moveConnerUp(
      Ref<Character2> chara1, Ref<Character2> chara2, int cornerId, const Array<int>& nextComboInfo,
      int postureDamageType);
  static int Get_postureDamageType_to_actionInfoFlag(int postureDamageType);
  static bool Get_ropeDamageStancePos(int ropeDirect, Vector3D& ropeDamageStancePos,
                                      Ptr<Character2> chara);
  static void Add_planningActionInfo_helpAttack(Ref<Character2> chara1, Ref<Character2> chara2,
                                                Ref<Character2> target, bool isFinishSynchroAction);
  static void Add_planningActionInfo_backRingOut(Ref<Character2> chara1, int reserve_ringCharaId);
  static inline Vector<Ref<ActionInfoGroup>> work_actionInfoGroupList;
  static inline Vector3D work_ropeDamageStancePos;

  // ---- Command buttons (Buttons.cpp) ----
  static constexpr int PUSHBUTTON_INDEX_BUTTONID = 0;
  static constexpr int PUSHBUTTON_INDEX_FROMID = 1;
  static constexpr int PUSHBUTTON_INDEX_MAX = 2;
  static constexpr int BUTTONID_FALL = 0;
  static constexpr int BUTTONID_APPEAL = 1;
  static constexpr int BUTTONID_CHANGECHARA1 = 2;
  static constexpr int BUTTONID_CHANGECHARA2 = 3;
  static const FixedArray<const char*, 4> BUTTONID_NAME;
  static constexpr int AUTOBUTTON_FROMID_SUBMISSION = 1;
  static constexpr int AUTOBUTTON_FROMID_3COUNT = 2;
  static const FixedArray<const char*, 3> AUTOBUTTON_FROMID_NAME;
  // Per mille chance of a change per evaluation, by origin.
  static constexpr FixedArray<FixedArray<int, 2>, 3> AUTOBUTTON_EVA_RATE{
      FixedArray<int, 2>{4, 24}, {25, 150}, {120, 540}};
  static constexpr FixedArray<int, 2> AUTOBUTTON_EVA_CNT{100, 400};
  static constexpr FixedArray<int, 2> CHANGE_ATTACKRATE{15, 50};
  void Check_autoButton_fall();
  void Init_pushButtonList();
  void Update_pushButtonList();
  void Update_buttonTouchDownCnt();
  void Set_buttonTouchDownCnt() { paramI_[PARAMI_BUTTONTOUCHDOWN_CNT] = 3; }
  int Get_buttonTouchDownCnt() const { return paramI_[PARAMI_BUTTONTOUCHDOWN_CNT]; }
  void Update_commentary();
  // The commentator's line goes, as when its time is up.
  void End_commentary();
  // Ends the line on show when it names another move of the side whose plate takes this one.
  void End_commentary_overtakenMove(int teamId, int actionDataId);
  void Update_guestComment();
  void Update_comboInfo();
  void Update_comboInfo_newVer();
  void Update_matchLogo();
  void Update_scaleEff();
  void Update_combo_voltage();
  void Update_matchGuestVoltage();

  // ---- Data ----
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Array<float> paramF_{Array<float>(PARAMF_MAX)};
  Array<String> paramS_{Array<String>(PARAMS_MAX)};
  Vector<Array<int>> comboInfo_;
  Vector<CommentDelay> commentDelayList_;
  // The move a line on show names, and the team whose move it is; -1 for a line about no move.
  // The line a move registers is tagged as it goes on show, through the staged pair.
  struct CommentaryMove {
    int actionDataId = -1;
    int teamId = -1;
  };
  CommentaryMove commentaryMove_;
  CommentaryMove stagedCommentaryMove_;
  // The audience's chairs.
  Vector<Ref<MatchObj>> matchObjList_;
  Vector<Ref<MatchInfo>> matchInfoList_;
  // The match ring's battle flow, from the set-up until the next match replaces it; none before.
  // It holds the wrestlers, who point back at it: the next match's set-up cuts that.
  Ref<BattleThread> battleThread_;
  int test_setActionIndex_ = 12;
  int test_elementIndex_ = 0;
  bool test_setActionInverse_ = false;
  // Per side, the pressed command buttons.
  FixedArray<Vector<Array<int>>, 2> pushButtonList_{};
  // Queued voltage gains {team, gain, wait}.
  Vector<Array<int>> registVoltageList_;
  Vector3D shakeSaveCameraPos;
  Vector3D shakeAddPos;
  int shakeCnt = 0;
  bool isStartShake = false;
  int scaleEffState_ = 0;
  int scaleEffStateCnt_ = 0;
  Vector3D scaleEff_startSpos;
  Vector3D scaleEff_goalSpos;
  // The guest comment waiting to be said, or none.
  std::optional<GuestCommentDelay> guestCommentDelay_;
  Vector<Ptr<data::CharacterData>> cheerCharaDataList;

  // Work values of the entrance pans and the ending's layout.
  static inline FixedArray<int, 2> work_spos{};
  static inline Vector3D base_moveWinPos;
  static inline Vector3D work_moveWinPos;
  static inline FixedArray<int, 2> work_spos1{};
  static inline FixedArray<int, 2> work_spos2{};

 private:
  void Update_init();
  void Update_prepare();
  void Update_main();
  void Update_gameTime();
  // Entrance steps.
  void Enter_stepWork(int step, int n);
  bool Enter_stepEnds(int step, int n);
  void Enter_afterStep(int endedStep);
  void Enter_introduce(int teamId);
  bool Enter_cameraPan();
  void Enter_referee_direct(int direct);
  // Result steps.
  void Result_claimWin(int teamId);
  void Result_judgeDraw();
  void Result_hold(const Vector<Ref<Character2>>& list, bool animeToo);
  void Result_planWalk(Ptr<Character2> chara, const Vector3D& goal, int goalDirect,
                       bool viaChangePos);
  // Steps of Update_pushButtonList.
  bool Button_changeRefused(int t, const Ref<Character2>& main, const Ref<Character2>& partner,
                            const Vector<Ref<Character2>>& own,
                            const Vector<Ref<Character2>>& others, int fromId);
  int Button_helpRate(int t, const Ref<Character2>& partner);
  void Button_sendSparesOut(const Ref<BattleThread>& battle, int t, const Ref<Character2>& main,
                            const Vector<Ref<Character2>>& own);
  // Steps of Proc_matchProgress.
  bool Result_tournamentOutcome(int v, bool tour, const Ptr<data::OrganizationData>& o,
                                const Ptr<data::CharacterData>& first);
  void Result_pushScreenChain(int v, bool tour, const Ptr<data::OrganizationData>& o);
  void Result_afterMatchEvents(int v, bool tour, bool victory, const Ptr<data::OrganizationData>& o,
                               const Ptr<data::CharacterData>& first);
  void Result_releaseEntries(const MatchInfo* info, int v);
  void Result_carryHp();
  void Result_recordMatch(const MatchInfo* info, int v, const Ptr<data::OrganizationData>& o);
  // Planning steps of Decide_Action_newVer and Get_comboInfoList.
  void Plan_fistFight(const Ref<BattleThread>& battle, const Ref<SynchroAction>& synchroAction,
                      Ptr<RingObj> ringObj, const Ref<Character2>& attacker,
                      const Ref<Character2>& defender);
  static bool Plan_comboStep(Vector<Ref<ActionInfoGroup>>& groups, const Ref<Character2>& attacker,
                             const Ref<Character2>& defender, const Vector<Array<int>>& steps,
                             int k, int lastPt);
  static Ref<data::ComboInfo> Plan_favorCombo(const Ref<Character2>& chara1,
                                              data::CharacterData& row,
                                              const Ref<BattleThread>& battle);
  static void Plan_comboWeights(const data::CharacterData& row, int teamId, int postureType,
                                int prev, bool airUsed, bool favor);
  static bool Plan_finisher(data::CharacterData& row, int& category, Ptr<data::ActionData>& move);
  static void Plan_nameFreeCombo(const Ref<Character2>& chara1, data::CharacterData& row,
                                 int startPosture);

  static inline Ref<MatchManager> instance_;
};

}  // namespace quilmar::game
