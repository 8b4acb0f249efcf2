// Every person the game shows: the promotion's wrestlers and staff in the town, visiting guests,
// the wrestlers and the referee of a match, and its audience. One object carries both lives.
//
// The sources are split by topic under characters/person/: Core (construction, setters, walking),
// Record (the save record), Commands (the command queues), ActionStart, Outings (going to
// facilities, arrival, going home), Destinations, Orders (queues at facilities, following,
// position repair), Routes, Effects (effects and balloons), Drawing and Parts (layered sprites).
// The match side (actions, damage, stamina, ropes, referee, audience) joins them as Match*.cpp.
#pragma once

#include <functional>
#include <optional>

#include "Rows.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"
#include "framework/graphics/geometry/Rectangle.h"
#include "game/characters/person/PersonConstants.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Canvas;
class Graphics;
class ResourceManager;
}  // namespace pivra::morla::ui

namespace quilmar::main {
class AppData;
}
namespace quilmar::data {
class ActionData;
class CharaSebSetData;
class CharacterData;
class ItemData;
struct ComboInfo;
}  // namespace quilmar::data

namespace quilmar::game {

class ActionInfo;
class BattleThread;
class Group;
class HumanActionRecord;
class Item;
class Mapchip;
class MatchManager;
class Node;
class RingObj;
class SynchroAction;
class Tenant;
class UserData;

// One pending damage reaction: the six DAMAGE_SAVEINFO_INTARY_ ints and the hit velocity.
struct DamageSaveInfo {
  FixedArray<int, PersonConstants::DAMAGE_SAVEINFO_INTARY_MAX> ints{};
  pivra::morla::m3d4::util3d::Vector3D v;
};

// A command of the queues: element 0 the SCR_ code, the rest laid out per code.
using Command = Array<int>;

class Character2 : public Shareable, public PersonConstants {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Graphics = pivra::morla::ui::Graphics;

  // ---- Command codes (element 0 of a command) ----
  static constexpr int SCR_MOVE_GOALPOS = 0;
  static constexpr int SCR_MOVE_ADDRESS = 1;
  static constexpr int SCR_WAIT = 2;
  static constexpr int SCR_WAIT_SEBSTOP = 3;
  static constexpr int SCR_CHANGE_STATE = 4;
  static constexpr int SCR_CHANGE_STATE2 = 5;
  static constexpr int SCR_CHANGE_SEB = 6;
  static constexpr int SCR_CHANGE_DIRECT = 7;
  static constexpr int SCR_FLAG = 8;
  static constexpr int SCR_FLAG_ON = 9;
  static constexpr int SCR_FLAG_OFF = 10;
  static constexpr int SCR_GAMEFLAG_ON = 11;
  static constexpr int SCR_GAMEFLAG_OFF = 12;
  static constexpr int SCR_GAMEFLAG_ON2 = 13;
  static constexpr int SCR_GAMEFLAG_OFF2 = 14;
  static constexpr int SCR_GAMEFLAG_ON3 = 15;
  static constexpr int SCR_GAMEFLAG_OFF3 = 16;
  static constexpr int SCR_GOTENANT = 17;
  static constexpr int SCR_GOOUTTOWN = 18;
  static constexpr int SCR_FOLLOW = 19;
  static constexpr int SCR_FOLLOW_WAIT = 20;
  static constexpr int SCR_CAHRAFUKIDASHI = 21;
  static constexpr int SCR_CAHRA_EFTUSE = 22;
  static constexpr int SCR_GETRANKUPPOINT = 23;
  static constexpr int SCR_ZORVIK2_TENANTORDER = 24;
  static constexpr int SCR_SETPOSY = 25;
  static constexpr int SCR_FINISHTENANTUSE = 26;
  static constexpr int SCR_RETURN_TOWN = 27;
  static constexpr int SCR_GETNICOVALUE = 28;
  static constexpr int SCR_JUMPGLADVY = 29;
  static constexpr int SCR_WAITPLACE_TALKPREPARE_OK = 30;
  static constexpr int SCR_WAITPLACE_TALKPREPARE_WAIT = 31;
  static constexpr int SCR_MODIFYPOS = 32;
  static constexpr int SCR_GOHOME = 33;
  static constexpr int SCR_TENANT_ORDER = 34;
  static constexpr int SCR_TENANT_IN = 35;
  static constexpr int SCR_TENANT_USE = 36;
  static constexpr int SCR_CHEER_JUMP = 37;
  static constexpr int SCR_MEMBER_FOLLOW = 38;
  static constexpr int SCR_HAVEITEM = 39;
  static constexpr int SCR_MOVEJUMP = 40;
  static constexpr int SCR_AIRWAIT = 41;
  static constexpr int SCR_EFFECT = 42;
  static constexpr int SCR_EFFECT_SPOS = 43;
  static constexpr int SCR_STOCK_EXP = 44;
  static constexpr int SCR_START_ADDEXP = 45;
  static constexpr int SCR_OFF_DIRECT_LOOKINGAWAY = 46;
  static constexpr int SCR_MANUAL_RESET = 47;
  static constexpr int SCR_MANUAL_DISH = 48;
  static constexpr int SCR_JUMP = 49;
  static constexpr int SCR_NOROOM_WAIT = 50;
  static constexpr int SCR_GUEST_FREEWALK = 51;
  static constexpr int SCR_MATCH_VOLTAGE = 52;
  static constexpr int SCR_MAX = 53;
  // Log names of the codes; 53 and 54 are spare.
  static const FixedArray<const char*, 55> SCR_NAME;

  // ---- Constant tables ----
  static const FixedArray<const char*, 4> OBJTYPE_NAME;
  static const FixedArray<const char*, 4> GOTYPE_NAME;
  static const FixedArray<const char*, 3> ROPEINFO_NAME;
  static const FixedArray<FixedArray<const char*, 5>, 3> ROLESTEP_NAME;
  static constexpr FixedArray<int, 2> STAMINAVALUE_MAX{600, 1300};
  // Visit points by the number of visits of one kind of facility on an outing.
  static constexpr FixedArray<int, 4> WORK_GOTENANT_ADDPOINT{10, 10, 30, 50};
  // Percent chance of going home after n facility uses of an outing (n up to 8).
  static constexpr FixedArray<int, 9> USEPLACE_RETURNARY{0, 20, 30, 40, 50, 60, 70, 80, 80};
  static constexpr FixedArray<int, 2> NOROOMWAIT_ANIME{120, 220};
  static constexpr FixedArray<int, 2> CHEERJUMP_ANIME{4, 6};
  static constexpr FixedArray<int, 9> EFFID_SATISFIED01_ANIME{3, 6, 9, 12, 15, 18, 21, 24, 36};
  // Per effect id: ED_TYPE, ED_DIS (pixels), ED_TIME, ED_END (advances).
  static const FixedArray<FixedArray<int, ED_END + 1>, EFF_MAX> EFFECT_DATA;

  // Start speed and gravity of the happy jump, set at boot by the game state; the long jump's
  // values stay 0.
  static inline float JUMPGLAD_VY = 0;
  static inline float GRAVITY_JUMPGLAD = 0;
  static inline float JUMPGLAD_VY_SHORT = 0;
  // The four hit positions, set up at boot.
  static inline FixedArray<Vector3D, 4> HIT_POS{};
  static inline float GRAVITY_JUMPGLAD_SHORT = 0;
  // Start speed and deceleration of the rising effects, hundredths of a unit per frame.
  static inline FixedArray<int, EFF_MAX> effectV0_{};
  static inline FixedArray<int, EFF_MAX> effectA_{};

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<MatchManager> matchManager_;

  // ---- Construction and set-up (Core.cpp) ----
  Character2();
  ~Character2();
  void Init();
  static void Setting();
  void Init_param(int objType, int objId, int charaDataId, int maskTeamId);
  void Init_physical();
  void Init_posture();
  void Init_stamina();
  // Drops every link to other objects; the hub calls it when it lets go of its lists at a new
  // game or a load, which cuts the cycles with parties, facilities and match runners.
  void Dispose();

  // ---- Factory and lookups ----
  static Ref<Character2> Generate_chara(int objType, int dataId, int teamId);
  static int Get_guestObjId(int objType);
  static int Get_vehicleObjId();
  static Ref<Character2> Get_charaObj(int objType, int objId);

  // ---- Accessors and flag helpers ----
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Set_objId(int id) { paramI_[PARAMI_OBJID] = id; }
  int Get_objType() const { return paramI_[PARAMI_OBJTYPE]; }
  void Set_objType(int type) { paramI_[PARAMI_OBJTYPE] = type; }
  bool Is_objTypeChara() const { return Get_objType() == OBJTYPE_CHARA; }
  bool Is_objTypeGuest() const { return Get_objType() == OBJTYPE_GUEST; }
  bool Is_objTypeMatchChara() const { return Get_objType() == OBJTYPE_MATCHCHARA; }
  bool Is_objTypeMatchGuest() const { return Get_objType() == OBJTYPE_MATCHGUEST; }
  bool Is_objTypeReferee() const { return Get_objType() == OBJTYPE_REFEREE; }
  bool Is_objTypeVehicle() const { return Get_objType() == OBJTYPE_VEHICLE; }
  int Get_dataId() const { return paramI_[PARAMI_DATAID]; }
  void Set_characterDataId(int id) { paramI_[PARAMI_DATAID] = id; }
  Ptr<data::CharacterData> Get_characterData() const;
  int Get_teamId() const { return paramI_[PARAMI_TEAMID]; }
  void Set_animeIndex(int index) { paramI_[PARAMI_ANIMEINDEX] = index; }
  int Get_animeIndex() const { return paramI_[PARAMI_ANIMEINDEX]; }
  void Change_direct(int direct) { paramI_[PARAMI_DIRECT] = direct; }
  int Get_direct() const { return paramI_[PARAMI_DIRECT]; }
  void Change_state(int state);
  void Change_step(int step);
  void Change_ropeInfo(int ropeInfo);
  bool Is_ropeInfo(int value) const { return paramI_[PARAMI_ROPEINFO] == value; }
  void Change_seb(int seb);
  Ptr<data::CharaSebSetData> Get_seb() const;
  bool Is_seb(int seb) const { return paramI_[PARAMI_SEB] == seb; }
  void Set_haveItemDataId(int id) { paramI_[PARAMI_HAVE_ITEMDATAID] = id; }
  int Get_haveItemDataId() const { return paramI_[PARAMI_HAVE_ITEMDATAID]; }
  Ptr<data::ItemData> Get_haveItemData() const;
  void Proc_updateImgInfo(int teamId);
  int Get_roleStep() const { return paramI_[PARAMI_ROLE_STEP]; }
  bool Is_roleStep(int step) const { return paramI_[PARAMI_ROLE_STEP] == step; }
  bool Is_role(int role) const { return paramI_[PARAMI_ROLE_ID] == role; }
  int Get_routeInfo() const { return paramI_[PARAMI_ROUTE_INFO]; }
  void Change_routeInfo(int routeInfo) { paramI_[PARAMI_ROUTE_INFO] = routeInfo; }
  void Set_scriptIndex(int index) { paramI_[PARAMI_SCRIPT_INDEX] = index; }
  bool Is_aura() const { return Check_gameFlag(GAMEFLAG_AURA); }
  int Get_fukidashiOy() const { return 52; }
  // Same object type and id; ids are unique only within a type.
  bool Is_equalObj(Ptr<const Character2> chara) const;

  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag2(int bits) { paramI_[PARAMI_GAMEFLAG2] |= bits; }
  void Off_gameFlag2(int bits) { paramI_[PARAMI_GAMEFLAG2] &= ~bits; }
  bool Check_gameFlag2(int bits) const { return (paramI_[PARAMI_GAMEFLAG2] & bits) != 0; }
  void On_gameFlag3(int bits) { paramI_[PARAMI_GAMEFLAG3] |= bits; }
  void Off_gameFlag3(int bits) { paramI_[PARAMI_GAMEFLAG3] &= ~bits; }
  bool Check_gameFlag3(int bits) const { return (paramI_[PARAMI_GAMEFLAG3] & bits) != 0; }
  void On_flag(int bits) { flag_ |= bits; }
  void Off_flag(int bits) { flag_ &= ~bits; }
  bool Check_flag(int bits) const { return (flag_ & bits) != 0; }

  // ---- Walking primitives (Core.cpp) ----
  float Get_baseMoveSpeed(int speedEva) const;
  void Move(const Vector3D& goPos, int speedEva, bool isGoalStop);
  void Move_practice(const Vector3D& goPos, int speedEva, bool isGoalStop);
  bool Proc_move(const Vector3D& goalPos, int speedEva, bool isStopGoal);
  bool Proc_move_practice(const Vector3D& goalPos, int speedEva, bool isStopGoal);
  void Set_oldPos();

  // ---- Save record (Record.cpp) ----
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();
  void CheckTownLooks() const;

  // ---- Command queues (Commands.cpp) ----
  int Script();
  Command GetFirstScript(int scriptIndex) const;
  void Add_command(Command command);
  void ClearScript();
  bool Is_existScriptFirst(int code) const;
  bool Is_existScript(int code) const;
  bool Is_nowScript(int code) const { return Is_existScriptFirst(code); }
  // The number of elements a command of that code needs; a shorter one cannot run.
  static int Command_minLength(int code);

  void Add_commandMoveGoalPos(float x, float z, int speedEva, bool isStopGoal);
  void Add_commandMoveAddress(int ax, int ay, int speedEva);
  void Add_commandWait(int frames, int shown);
  void Add_commandWaitSebStop(int frames, int seb, int animeIndex);
  void Add_commandWaitStop(int frames);
  void Add_commandChangeState(int state);
  void Add_commandChangeState2(int state);
  void Add_commandChangeSeb(int seb);
  void Add_commandChangeDirect(int direct, bool isLookingAway);
  void Add_commandFlag(int value);
  void Add_commandFlagOn(int bits);
  void Add_commandFlagOff(int bits);
  void Add_commandGameFlagOn(int bits);
  void Add_commandGameFlagOff(int bits);
  void Add_commandGameFlagOn2(int bits);
  void Add_commandGameFlagOff2(int bits);
  void Add_commandGameFlagOn3(int bits);
  void Add_commandGameFlagOff3(int bits);
  void Add_commandGoTenant(int goType);
  void Add_commandGoOutTown();
  void Add_commandFollow(bool isFollowDis0, int followPattern, int endTime);
  void Add_commandFollowWait(int afterMethod);
  void Add_commandCharaFukidashi(int id, int wait);
  void Add_commandEfTenantUse(int wait, int type, int value);
  void Add_commandGetRankUpPoint(int id);
  void Add_commandTenantOrder();
  void Add_commandSetPosY(int height, int frames);
  void Add_commandFinishTenantUse();
  void Add_commandReturnTown();
  void Add_commandGetNicoValue(int frames);
  void Add_commandSetJUMPGLADVY(int pattern);
  void Add_commandWaitPlaceTalkPrepareOk();
  void Add_commandWaitPlaceTalkPrepareWait();
  void Add_commandModyfyPos();
  void Add_commandGoHome();
  void AddScript_tenant_order();
  void AddScript_tenant_in();
  void AddScript_tenant_use();
  void Add_commandCheerJump();
  void Add_commandMemberFollow();
  void Add_commandHaveItem(int itemDataId);
  void Add_commandMoveJump(const Vector3D& startPos, const Vector3D& goalPos, float jumpHeight,
                           int jumpTime);
  void Add_commandAirWait(int frames);
  void Add_commandEffect(int effectId, int wait, Span<const int> values);
  void Add_commandEffectSpos(int effectId, int wait, Span<const int> values);
  void Add_commandStockExp(int wait, int exp);
  void Add_commandStartAddExp(int wait, int rate, int index, int count);
  void Add_commandOffDirectLookingAway();
  void AddCommandMGReset();
  void AddCommandManualDish(int icon);
  void Add_commandJump(int height, int time);
  void Add_commandNoRoomWait();
  void Add_commandGuestFreeWalk(bool isStart);
  void Add_commandMatchVoltage(int voltageId);

  // Handlers that the interpreter bypasses or skips; they carry no behaviour of their own.
  bool Proc_commandMoveAddress(Command& command);
  bool Proc_commandFinishTenantUse(Command& command);
  bool Proc_commandModyfyPos(Command& command);
  bool Proc_commandGoHome(Command& command);

  // ---- Action animation start (ActionStart.cpp) ----
  void Start_anime(int actionDataId, int actionCharaIndex);
  Ptr<data::ActionData> Get_actionData() const;

  // ---- Outings: going to facilities, arrival, going home (Outings.cpp) ----
  bool Set_goTenant(int goType);
  bool Is_useRouteChache(int goType) const;
  void Set_charaUseTenant(Ptr<Mapchip> mapchip, int index);
  // The registration slot itself; callers write into it.
  Array<int>& Get_useTenantAry(int index);
  int Get_useTenantParam(int index, int entry) const;
  void Set_moveToInMap();
  void Proc_arrive(Ref<Tenant> tenant, bool flag);
  void Add_goTenantList(Ref<Tenant> tenant);
  bool Proc_arriveAfter(Ref<Tenant> tenant);
  bool Proc_arriveAfter(Ref<Tenant> tenant, int methodParam);
  void GoHome();
  bool Proc_finishTenantUse();
  void Set_deleteFlag();
  void Change_role(int role);
  void Change_roleStep(int step);
  void Change_baseRole();
  static bool Is_moveGoal(const Vector3D& pos, const Vector3D& goal, bool isCart);
  int Get_routeMoveInDirect() const;
  bool Is_inPractice() const;
  static int Get_animeIndex(int sebId, int cnt);
  static int Get_animeIndex_wrestling(int sebId, int cnt);
  static int GetWeaponAnimeIndex(int sebId);
  static int GetAddressDis(const FixedArray<int, 2>& a, const FixedArray<int, 2>& b);
  static int GetAddressDis(int ax, int ay, int bx, int by);
  static float GetDis(const Character2& a, const Character2& b);
  static int GetDirect(const Character2& from, const Character2& to);
  static int GetDirect(const FixedArray<int, 2>& fromSpos, const FixedArray<int, 2>& toSpos);
  void SetRouteEndCompact(int speedId);

  // ---- Destination choice (Destinations.cpp) ----
  Ptr<Mapchip> Decide_nextMapchip(int goType);
  Ptr<Mapchip> Get_role_goMapchip(const Vector<Ref<Tenant>>& candidates);
  Ptr<Mapchip> Get_goMapchip_free();
  Ptr<Mapchip> Get_goMapchip_return();
  Ptr<Mapchip> Get_goMapchip_pause();
  Ptr<Mapchip> Get_goMapchip_passenger();
  static Ptr<Mapchip> Get_goMapchip_entrance();
  bool Is_goMapchip_entrance() const;
  Ptr<Mapchip> Get_guestFreeWalkMapchip();
  Ptr<Mapchip> Get_goMapchip_return_afterGate();
  bool Check_return_useTenant();
  bool Is_cook_getUp() const;

  // ---- Facility orders, following, position repair (Orders.cpp) ----
  bool Proc_tenantOrder_regi(Ref<Tenant> tenant);
  bool Proc_tenantOrder_cook(Ref<Tenant> tenant);
  bool Follow_frontGuest(bool isFollowDisZero, int followPattern);
  bool Is_groupLeader() const;
  void Proc_modifyPos(bool flag);
  void Proc_modifyPos_clubHouseCorner();
  bool Is_moveable4Direct() const;
  bool Regist_charaFukidashi(int fukidashiId, int wait, const String& arg, bool force);
  void AddEffect_animalIconFukidashi(int wait, int fukidashiDataId, int animalDataId,
                                     int animalObjDataId);
  void Add_effectAnime(int effectId, int wait, int value1, int value2, int value3);
  void Stock_exp(int exp);
  void Start_addExp(float rate, int charaIndex, int charaNum);
  bool Is_inDisp() const;
  void Set_sebF(int animeIndex);
  void Set_notChangeDirectCnt(int cnt) { paramI_[PARAMI_NOTCHANGEDIRECT_CNT] = cnt; }
  // The short or the full name for the mask of that team; the player flag is not used.
  String Get_name(bool isShort, bool isPlayer, int teamId) const;
  int Get_state() const { return paramI_[PARAMI_STATE]; }
  void Init_state_goTenant() { Change_seb(SEB_H_WALK); }
  void LogOut_charaInfo(bool /*isLoop*/, bool /*isSave*/) const {}

  // ---- Route following (Routes.cpp) ----
  bool Proc_moveRoute();
  void Update_state_goTenant();
  void Clear_routeData();
  bool Check_goalAddress() const;
  // Plans the way again when the route walked is no longer linked; true when it was not.
  bool Renew_brokenRoute();
  // The same for every person of the town, after its tiles have changed.
  static void Renew_brokenRoutes();
  bool Arrive_goalAddress() const;
  static bool Arrive_entrance(const FixedArray<int, 2>& address);
  void Check_moveOkPos() {}
  bool Is_purposeTenant(int addressX, int addressY) const;
  Ref<Tenant> Get_usingTenant() const;
  void Clear_regist();
  void Reset_useTenantAddDepth() { paramI_[PARAMI_USETENANT_ADDDEPTH] = 0; }
  void Set_useTenantAddDepth(int depth) { paramI_[PARAMI_USETENANT_ADDDEPTH] = depth; }
  bool Check_upPracticeRing();
  void Test_upPracticeRing(Ref<Tenant> practiceRingTenant, Ref<Node> startNode);
  static void Set_leader(Ref<Character2> leader, Ref<Character2> chara);
  Ref<Character2> Get_groupLeader() const;
  void Remove_groupLeader();
  Vector3D Get_followPos(Ptr<Character2> frontHuman, Ptr<Character2> backHuman,
                         bool isFollowDisZero, int followPattern);
  void Set_toDirect(const Vector3D& goalPos, const Vector3D& startPos);
  int Get_toDirect(const Vector3D& startPos, const Vector3D& goalPos) const;
  static int Get_direct_fromGPos(const Vector3D& fromPos, const Vector3D& toPos);
  void Update_direct_fromGPos();
  bool Is_notChangeDirect() const { return paramI_[PARAMI_NOTCHANGEDIRECT_CNT] > 0; }
  void Decre_notChangeDirect();
  void Init_state_xxxx() {}
  void Update_state_xxxx() {}

  // ---- Effects and balloons (Effects.cpp) ----
  void AddEffectCharaFukidashi(int wait, int fukidashiTime, int charaFukidashiId,
                               int charaFukidashiIndex, int fukidashiType, const String& strArg);
  void AddEffectCharaFukidashi2(int wait, int fukidashiTime, const String& str);
  void AddEffectSatSmoke(int effId, int wait, int sx, int sy);
  void AddEffectVStop(int id, int addCx, int addCy, int wait, Span<const int> ary);
  void Add_effect_getResearchPoint(int researchPointId, int wait);
  void Update_effect();
  void Update_throwDownEff();
  void RemoveEffect(int effId);
  // Takes away the speech balloon of that row, waiting or shown, and no other.
  void Remove_charaFukidashi(int charaFukidashiId);
  void RemoveAllEffect();
  void Add_physical(int add, bool isAnime);
  void Draw_effect(Graphics& g, int ox, int oy, int fukidashiAy);
  // Whether an entry of `effect_` shows this frame: none during its start wait, and a later gain
  // of a row of gains not before its turn.
  static bool Is_effectShown(const Array<int>& effect);
  // How many advances an entry of `effect_` lives, its start wait counted out.
  static int Effect_life(const Array<int>& effect);
  void Draw_addExp(Graphics& /*g*/, int /*ox*/, int /*oy*/) {}
  bool Is_exist_touchFukidashi() const;
  void Draw_touchFukidashi(Graphics& g, int ox, int oy);
  // Carries out the reaction of the balloon that the person shows to a touch.
  void Touch_touchFukidashi();
  // Forgets the person it last ran into; the town screen calls it every game hour.
  void Reset_collisionTarget();
  // Over the scene a balloon that has no room above its speaker, whose feet are at `footY`,
  // stands below him; one drawn anywhere else stays where it is asked.
  void Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, int fukidashiId, int fukidashiIndex,
                               int fukidashiType, std::optional<int> footY = std::nullopt);
  void Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, const String& str, int textColor,
                               int fukidashiType, std::optional<int> footY = std::nullopt);
  // Speech balloons keep clear of those already drawn in the same drawing of the scene: the scene
  // forgets them as it starts, and a balloon whose body would cover an earlier one rises above it.
  // Place_fukidashi takes the body's rectangle and gives the top it is drawn at.
  static void Clear_placedFukidashi();
  static int Place_fukidashi(int left, int top, int width, int height);
  static void Draw_sleepEff(Graphics& g, int ox, int oy, int direct, int updateCnt);
  bool Is_draw_assembleStateMeter();
  void Draw_assembleState(Graphics& g, int ox, int oy);
  void PlaySe_inDisp(int soundId) const;

  // ---- Drawing (Drawing.cpp) ----
  void Draw_charaObj_insert(Graphics& g, int index);
  void Set_drawParam();
  void Set_drawParam(const Array<int>& imgInfo, int seb, int sebF, int direct, int updateCnt,
                     int gameFlag, int rotate);
  void Set_drawParam_wrestling();
  const Array<int>& Get_imgInfo() const { return charaImgInfo_; }
  void Set_imgInfoAll(int imgBody, int imgHand, int imgHat, int imgHead, int weaponDataId);
  void Set_imgInfoIndex(int index, int imgId) { charaImgInfo_[index] = imgId; }
  int Get_drawDepth(int groundAy, bool isOnRing, bool isMatchForm);
  int Proc_updateRopeDepth(int depth);
  void Set_drawDepth();
  static void Set_drawLength(int& w, int& h);
  bool Is_drawAble_checkGroupLeader() const;
  // insert 0 draws the shadow at once at (x, y - 1); otherwise it is queued.
  static void Draw_charaShadow_insert(Graphics& g, int ox, int oy, int insert, int depth,
                                      int alpha);
  void Draw_throwDownEff(Graphics& g, int addX, int addY, int depth);
  void Draw_optionDraw(Graphics& g, int ox, int oy, int charaDepth);
  void Draw_chara(Graphics& g, int x, int y);
  void Draw_chara_wrestling(Graphics& g, int x, int y);
  // From here to Draw_floating, what floats over the persons that a depth-sorted list draws (their
  // meters, balloons, rising figures and marks) waits, to be drawn over the whole scene: nothing
  // that stands in front of a person covers what he says or gains.
  static void Hold_floating();
  // Draws what waited, in the order its persons were drawn, and stops holding: first everybody's
  // meters, marks and balloons, then everybody's rising figures and effects, so that no meter of
  // one drawn later covers the gain rising over another.
  static void Draw_floating(Graphics& g);
  void Draw_matchGuest_staticRender(Graphics& g, int index);
  int Get_physicalRate() const;
  int Get_matchHpMax() const;
  int Get_animeTime_cook() const;
  void Draw_stateInfo(Graphics& /*g*/, int /*x*/, int /*y*/) {}
  void Draw_referee_3count(Graphics& /*g*/, int /*x*/, int /*y*/) {}
  void Draw_actionInfoRootInfo(Graphics& /*g*/, int /*x*/, int /*y*/) {}
  // A developer's description of the person.
  String Get_objInfo(int role) const;
  static void Draw_vehicle(Graphics& g, int ox, int oy, int vehicleId, int direct, int updateCnt,
                           int vehicleParam);
  static void Update_chara_animeDrawInfoAll();
  // Works out again where the town's persons stand in the view, without moving their animation,
  // when the view's offset has changed since they were last placed: a window over the town stops
  // their updates, while a resize behind it moves the ground they stand on.
  static void Follow_townView();
  // The camera offset under which a person was last placed in the view.
  static inline FixedArray<int, 2> placedUnder_{};
  static void Place_townPersons();

  // ---- Layered sprite parts (Parts.cpp) ----
  static void Draw_chara_static_rotate(Graphics& g, int ox, int oy, int seb, int direct,
                                       int animeIndex, int imgBody, int imgHand, int imgHat,
                                       int imgHead, int weaponDataId, int itemDataId, int gameFlag,
                                       int charaDataId, int rotate);
  static void Draw_chara_static_rotate_wrestling(Graphics& g, int ox, int oy, int seb, int direct,
                                                 int animeIndex, int imgBody, int imgHand,
                                                 int imgLower, int imgHead, int itemDataId,
                                                 int gameFlag, int charaDataId, int rotate,
                                                 int imgCostume, int aniIndex);
  static void Draw_chara_static_rotate_wrestling2(Graphics& g, Ptr<Character2> chara1, int ox1,
                                                  int oy1, Ptr<Character2> chara2, int ox2,
                                                  int oy2);
  // Runs `draw` with what it draws scaled by `scale` about (x, y) as one picture: a figure's parts
  // keep their places against each other, which a pushed matrix, acting about each part's own
  // drawing point, does not give.
  static void Draw_scaled(Graphics& g, float scale, int x, int y,
                          const std::function<void()>& draw);

  // ---- Facility use, roles and items (the other town Parts) ----
  void Update_top();
  void Control();
  void Update_addExp();
  void Add_tenantUse_buyMoney(int amount) { paramI_[PARAMI_TENANTUSE_BUYMONEY] += amount; }
  int Get_tenantUse_buyMoney() const { return paramI_[PARAMI_TENANTUSE_BUYMONEY]; }
  int Get_animeTime_regi(int frames) const;
  int Get_animeTime_stock() const;
  bool Is_rolePro(int role) const;
  void Check_roleNone();
  bool Check_nowTenantUseOrOrder(Ptr<Tenant> tenant) const;
  bool Check_nowTenantUseOrOrder() const;
  void Regist_cookItemDataList(Ptr<data::ItemData> item) { cookItemDataList_.Add(item); }
  void Remove_cookItemDataList() { cookItemDataList_.Clear(); }
  void Proc_paramUpEffect(const Vector<Array<int>>& gains, int& delay);
  void Change_addExpState(int state);
  void Regist_optionDraw(int id, bool isDraw, int x, int y, int depthLayer, int depthAdd, int img,
                         int seb, int sebF, int alpha);
  void Remove_optionDraw(int id);
  void Proc_updateOptionDraw(int id, int index, int value);

  // ---- Match side (Match*.cpp) ----
  void Update_animeDrawInfo(bool isMove);
  Ref<ActionInfo> Add_planningActionInfo(int actionType, int actionDataId, int actionCharaIndex,
                                         Ref<Character2> target, int directType, int gameFlag,
                                         bool isInsert);
  void Add_staminaValue(int amount);
  bool Check_ropeType(int actionType, int stepsBack);
  void Collision_rope();
  Ref<Character2> Get_enemy_target();
  int Get_assembleStateValue() const;
  Ptr<RingObj> Get_ringObj() const;
  Ref<SynchroAction> Get_synchroAction() const;
  Ref<Character2> Get_synchroActionCharaIndex0();
  void Regist_attackData(Ptr<data::ActionData> action, int actionCharaIndex);
  void Reset_attackData();
  void Set_afterGlowInfo(Ptr<data::ActionData> action, int actionCharaIndex, int time);
  void Start_assembleState(int paramId, int nextActionDataId);
  void Regist_practiceRingNode(Ref<Node> node);
  void Test_downPracticeRing();
  void Set_routeMove_path(int type, Ref<Node> startNode, Ref<Node> goalNode,
                          const Vector<Ref<Node>>& addNodes);
  void Set_routeMove_referee(Ref<Node> startNode, Ref<Node> goalNode, int moveState,
                             int finishState);

  // ---- Ring side used by the match director and the battle flow (RingBridge.cpp) ----
  // Match HP.
  int Get_matchHp() const { return paramI_[PARAMI_MATCHHP_NOW]; }
  // The match HP, clamped to the maximum; for team 0 also the row's game HP.
  void Set_matchHp(int value, int teamId);
  // Percent of the maximum match HP.
  int Get_matchHpRate() const { return Get_matchHpRate(Get_matchHp()); }
  int Get_matchHpRate(int value) const;
  // The move shown.
  bool Is_action_down() const { return Is_downAction(); }
  int Get_damageNum() const { return paramI_[PARAMI_DAMAGENUM]; }
  void Add_hitNum(int add) { paramI_[PARAMI_HITNUM] += add; }
  void Add_damageNum(int add) { paramI_[PARAMI_DAMAGENUM] += add; }
  void Regist_comboInfoDamage(int damage);
  // The referee and the audience.
  void Init_referee();
  void Change_refereeState(int refereeState);
  void Proc_setRouteMove();
  void Change_matchGuestState(int matchGuestState, int actionTime);

  // ---- Ring side: the referee, its pin count, the audience, attack judgement and damage, and
  // the ropes (Referee.cpp, RefereeCount.cpp, Audience.cpp, AttackJudge.cpp, Ropes.cpp) ----
  // Speech balloons of the referee's give-up question and of the audience.
  static constexpr int CF_ID_WRESTLING_REFEREE_GIVEUP = 4;
  static constexpr int CF_ID_WRESTLING_MATCHGUEST_CHEER = 6;
  static constexpr int CF_ID_WRESTLING_MATCHGUEST_CHARA = 7;
  static constexpr int CF_ID_WRESTLING_MATCHGUEST_CHARA_ENTER = 8;
  static constexpr int CF_ID_WRESTLING_MATCHGUEST_WIN = 9;
  int Get_refereeState() const { return paramI_[PARAMI_REFEREE_STATE]; }
  bool Is_refereeState(int state) const { return Get_refereeState() == state; }
  void Set_referee_moveFinishState(int refereeState) {
    paramI_[PARAMI_REFEREE_STATE_MOVEFINISH] = refereeState;
  }
  void Check_charaGrappring(bool isCancel);
  void Check_charaGrappringAddress();
  // To a random free cell of the best evaluation; the referee stays put when there is none.
  void Set_routeMove_referee();
  void Update_refereeState_prepare();
  void Update_refereeState_normal();
  void Update_refereeState_move();
  void Update_refereeState_checkGiveUp();
  void Update_refereeState_ko();
  void Update_refereeState_break();
  void Update_refereeState_moveWin();
  void Update_refereeState_win();
  void Update_refereeSeb();
  void Update_refereeDirect();
  void Init_refereeState_prepare() {}
  void Init_refereeState_normal() {}
  void Init_refereeState_move() {}
  void Init_refereeState_giveUp() {}
  void Init_refereeState_ko() {}
  void Init_refereeState_break() {}
  void Init_refereeState_moveWin() {}
  void Init_refereeState_win() {}
  // The wrestler's finishing move: the last attack of its list for a KO (type 1), else the one
  // before; the hold-down when there is none.
  Ptr<data::ActionData> Get_finishActionData(int actionType) const;
  // The pin count.
  void Init_refereeState_3count();
  void Update_refereeState_3count();
  void Init_refereeCountList();
  int Get_referee3Count_draw() const;
  int Get_3countTotalTime() const;
  void Set_referee3CountAnimeIndex();
  static void Draw_3countEff(Graphics& g);
  // Attack judgement and damage. A pending hit holds DAMAGE_SAVEINFO_MAX ints, a hit record
  // HITINFO_IDX_MAX.
  static constexpr int DAMAGE_SAVEINFO_MAX = DAMAGE_SAVEINFO_INTARY_MAX;
  static constexpr int HITINFO_IDX_MAX = 2;
  void Check_attackJudge(Ptr<ActionInfo> actionInfo);
  bool Is_existDamageAction() const;
  bool Is_critical();
  // The shared push vector, overwritten by every call.
  Vector3D& Get_externalForce_moveDis(const Vector3D& fromPos, const Vector3D& toPos, float len);
  void Regist_externalForce(const Vector3D& moveDis, int jumpTime);
  void Regist_hitInfo(int attackType, bool isHit);
  void Update_postureDamage(int& postureDamage);
  int Proc_tagBonusDamage(int damage);
  void Add_matchHp(int add, bool eff, int teamId, int seb);
  int Get_reverseDirect() const { return 3 - Get_direct(); }
  void Remove_damage_action(int actionDataId_damage);
  void Regist_damageSaveInfoList(int damage_actionDataId, int damage_directType,
                                 int damage_gameflag, int damage_time, const Vector3D& hitV,
                                 int externalForce, int externalForceJumpTime);
  void Regist_throwDownEff();
  int Get_referee_3countCnt() const;
  void Add_grappingDamage(int damage) { paramI_[PARAMI_GRAPPING_DAMAGESUM] += damage; }
  int Get_grappingDamage() const { return paramI_[PARAMI_GRAPPING_DAMAGESUM]; }
  void Reset_grappingDamage() { paramI_[PARAMI_GRAPPING_DAMAGESUM] = 0; }
  void Regist_comboInfoObjAry(int id, int startPosture, const Vector<Array<int>>& comboList,
                              int damage, int actNum, int successNum, const String& comboName,
                              int comboIconIndex);
  void Reset_hitNum() { paramI_[PARAMI_HITNUM] = 0; }
  int Get_hitNum() const { return paramI_[PARAMI_HITNUM]; }
  void Reset_damageNum() { paramI_[PARAMI_DAMAGENUM] = 0; }
  // The value every hit, throw and hold tick takes from HP: the move's damage for this attacker,
  // its side's power-up and the tag bonus. Called on the attacker, also for a hold's ticks.
  int Get_damageChain(Ptr<data::ActionData> action, bool isRope, bool isCorner, bool isCritical);
  static inline Vector3D work_chargePos;
  static inline Vector3D externalForce_moveDis;
  // The ropes.
  String Get_ropeInfoName() const;
  int Get_ropeInfo(const Vector3D& pos) const;
  static inline FixedArray<int, 2> work_ropeSpos{};

  // ---- Class tables of the ring side and the town (StaticTables.cpp) ----
  template <int N>
  using Ints = FixedArray<int, N>;
  static constexpr Ints<2> EFF_GETMONEY_DIS_Y{-16, -26};
  static constexpr Ints<2> EFF_GETMONEY_TIME{6, 20};
  static constexpr Ints<2> EFFID_RESEARCHP_GET_OY{35, 47};
  static constexpr Ints<2> EFFID_RESEARCHP_GET_ANIME{12, 28};
  static constexpr Ints<4> EFFID_CAMERA_ANIME{6, 8, 10, 30};
  static constexpr Ints<5> EFFID_ADDFRIENDPOINT_ANIME{2, 14, 19, 39, 59};
  static constexpr Ints<4> EFFID_EFFECTBONUS_ANIME{2, 4, 6, 8};
  static constexpr Ints<2> EFFID_RESEARCHP_GET2_ANIME{10, 20};
  static constexpr int EFFID_RESEARCHP_GET2_HEIGHT = 24;
  static constexpr Ints<2> THROWDOWN_EFF_ANIME{4, 8};
  static constexpr Ints<5> COUNTEFF_ANIME_ONE{3, 5, 7, 9, 29};
  static constexpr Ints<8> MYHOME_TIME{3, 6, 9, 12, 18, 21, 24, 27};
  static constexpr Ints<8> MYHOME_FRAME{-1, 0, 1, 2, 3, 2, 1, 0};
  static constexpr FixedArray<Ints<2>, 8> MYHOME_OFF{Ints<2>{0, 0}, {0, 0},  {0, -1}, {1, -2},
                                                     {2, -3},       {1, -2}, {0, -1}, {0, 0}};
  // Rows of the parameter-rise effect: time, back frame, back y, rising-mark frame, what to draw.
  static constexpr FixedArray<Ints<5>, 6> PARAMUP_EFFDATA{
      Ints<5>{2, 0, 0, -1, -1}, {2, 1, 0, 0, 0},  {2, 1, -1, 1, 0},
      {2, 1, -2, 2, 0},         {2, 1, -2, 2, 0}, {8, 1, -2, 2, 0}};
  // Frames of the experience animation: its level-up countdown is the last entry.
  static constexpr Ints<8> GETEXP_LVUP_TIME{2, 4, 6, 8, 10, 12, 14, 16};
  static constexpr Ints<7> GETEXP_ANIME_TIME{-1, 0, 5, 0, 20, 30, 15};
  static const FixedArray<FixedArray<Vector3D, 4>, 2> SHOT_OFFPOS;
  // Per vehicle: image, sprite set, frame count, frame time.
  static constexpr FixedArray<Ints<4>, 4> VEHICLE_DRAWDATA{
      Ints<4>{69, 69, 2, 10}, {69, 69, 2, 10}, {69, 69, 2, 10}, {69, 69, 2, 10}};
  // Weights of the parameters 0 to 6 that a bout's move of each attack type trains; type 0 trains
  // none.
  static constexpr FixedArray<Ints<7>, 5> PUP_PRING_ATTACKTYPE_RATE{Ints<7>{0, 0, 0, 0, 0, 0, 0},
                                                                    {15, 10, 5, 40, 20, 15, 10},
                                                                    {15, 15, 10, 45, 5, 10, 20},
                                                                    {15, 20, 5, 10, 5, 30, 5},
                                                                    {10, 10, 10, 10, 20, 20, 20}};
  // Keep chance and multiplier of a bout's gains, in percent, from environment 0 to 1000.
  static constexpr FixedArray<Ints<2>, 2> PARAMUP_PRACTICERING_DATA{Ints<2>{50, 100}, {50, 150}};
  static constexpr Ints<4> POSTURETYPE_DATA{30, 70, 100, 101};
  static constexpr Ints<6> ASSEMBLESTATE_SPEED{45, 90, 150, -45, -90, -150};
  static constexpr Ints<6> ASSEMBLESTATE_ADDRATE{10, 30, 50, -10, -30, -50};
  static constexpr FixedArray<Ints<6>, 3> ASSEMBLESTATE_SPEEDDATA{
      Ints<6>{20, 10, 5, 15, 20, 30}, {25, 15, 15, 25, 10, 10}, {15, 25, 25, 20, 5, 0}};
  static constexpr Ints<2> RETURNFALL_RATE{25, 95};
  static constexpr FixedArray<Ints<2>, 2> RETURNFALL_TIMINGRATE{Ints<2>{80, 99}, {10, 50}};
  static constexpr FixedArray<Ints<2>, 3> RETURNFALL_ADDTIME{Ints<2>{0, 4}, {4, 12}, {8, 20}};
  static constexpr Ints<4> MATCHGUEST_STATE_RAND{0, 20, 30, 30};
  static constexpr Ints<4> MATCHGUEST_STATE_RAND_CHARA{0, 40, 30, 30};
  static const FixedArray<const char*, 5> TESTDRAW_ACTION_ROOTINFO_NAME;
  static const FixedArray<const char*, 4> POSTURETYPE_NAME;
  static const FixedArray<const char*, 13> REFEREE_STATE_NAME;
  // Which of TESTDRAW_ACTION_ROOTINFO_NAME the match screen's debug read-out shows; 0 is off.
  static inline int test_setAction_drawInfo_ = 0;

  // ---- Ring side: the match frame and its states (MatchFrame.cpp) ----
  // Speech balloons of a wrestler stepping into the training area: own wrestlers, everyone else.
  static constexpr int CF_ID_PRACTICE_ENTER = 14;
  static constexpr int CF_ID_PRACTICE_ENTER_GUEST = 15;
  static constexpr int EVENT_INIT_CHARA_ENTRANCE = rows::EVENT_FIRST_WRESTLER_TRAINS;
  static constexpr int EVENT_INIT_GUEST_RETURN = rows::EVENT_FIRST_GUEST_IN;
  static constexpr int EVENT_INIT_GUEST_RETURN_HISHO = rows::EVENT_GUEST_RETURNS;
  // Ring-side gestures: {weight, shortest, longest frames to the next}.
  static constexpr FixedArray<FixedArray<int, 3>, 4> RINGSIDEACTION_INFO{
      FixedArray<int, 3>{40, 100, 200}, {15, 60, 60}, {15, 60, 60}, {15, 60, 60}};
  static const FixedArray<const char*, 4> ACTIONINFOROOT_NAME;
  // A ground-level walk-around keeps between these distances, speeds and times.
  static constexpr FixedArray<int, 3> WALKAROUND_TYPE_RATE{60, 25, 15};

  void Update_actionInfo();
  void Update_commonMove();
  void Add_damageActionInfo(int actionDataId, int directType, int gameFlag, int time,
                            Ref<Vector3D> v, int externalForce, int externalJumpTime);
  void Clear_planningActionInfoList();
  void Remove_planning_onlyFreeWalk();
  Ref<ActionInfo> Get_actionInfo() const { return now_actionInfo_; }
  int Get_actionInfoRoot() const { return paramI_[PARAMI_ACTIONINFO_ROOT]; }
  bool Is_actionInfoRoot(int root) const { return Get_actionInfoRoot() == root; }
  String Get_actionInfoRootName() const;
  Ref<ActionInfo> Get_nextActionInfo() const;
  bool Is_synchroStepOk() const { return Check_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO); }
  void On_synchroStepOk(int /*fromId*/, bool /*force*/) { On_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO); }
  void Off_synchroStepOk() { Off_gameFlag2(GAMEFLAG2_STEPOK_SYNCHRO); }
  bool Is_planningStepOk() const { return Check_gameFlag2(GAMEFLAG2_STEPOK_PLANNING); }
  void On_planningStepOk() { On_gameFlag2(GAMEFLAG2_STEPOK_PLANNING); }
  void Off_planningStepOk() { Off_gameFlag2(GAMEFLAG2_STEPOK_PLANNING); }
  void Start_synchroAction();
  void Push_synchroActionPos() { work_synchroActionPos.Set(pos_); }
  void Back_synchroActionPos() { pos_.Set(work_synchroActionPos); }
  void Finish_synchroAction(int workFromId, Ptr<data::ActionData> actionData);
  int Get_synchroActionNum() const { return paramI_[PARAMI_SYNCHROACTION_NUM]; }
  void Reset_synchroActionNum() { paramI_[PARAMI_SYNCHROACTION_NUM] = 0; }
  void Add_synchroActionNum() { paramI_[PARAMI_SYNCHROACTION_NUM] += 1; }
  void Set_reserve_ringCharaId(int id);
  // The slot named by the first plan that asks for one, else the one held.
  int Get_reserve_ringCharaId() const;
  // Whether a plan still asks for a change of ring slot.
  bool IsExist_changeReserveRingCharaId() const;
  void Check_mainChara_reserveRingCharaId();
  bool Is_actionAbleChara(bool checkAttack);
  void Set_teamId(int teamId) { paramI_[PARAMI_TEAMID] = teamId; }
  void Set_actionDirect(int direct) { paramI_[PARAMI_SAVE_ACTIONDIRECT] = direct; }
  int Get_actionDirect() const { return paramI_[PARAMI_SAVE_ACTIONDIRECT]; }
  void Set_direct_type(Ptr<ActionInfo> actionInfo, bool isUpdateFrame);
  void Set_direct_type(int directType, const Vector3D* gPos, bool isUpdateFrame);
  void Set_collisionTarget(int targetObjId);
  bool Check_collisionTarget_collisionNg(int targetObjId) const;
  float Get_groundPosY() const;
  static float Get_groundPosY(const Vector3D& pos);
  bool Update_afterGlow();
  void Update_ringSideAction();
  // The current animation is a down action.
  bool Is_downAction() const;
  int Get_ropeInfo() const { return paramI_[PARAMI_ROPEINFO]; }
  // Steps 10 on of the frame: what a wrestler in a ring does when it is free to choose.
  void Update_ringTurn();
  void Plan_walkAround(const Ref<Character2>& target, RingObj& ring);
  void Run_actionHandler(int actionType);

  // ---- Ring side: posture, stamina, match HP and lock-up, as far as every frame needs them
  // (Condition.cpp) ----
  void Update_posture();
  void Add_postureDamage(int add);
  void Set_postureDamage(int value);
  int Get_postureDamage() const { return paramI_[PARAMI_POSTURE_DAMAGE]; }
  void Change_postureState(int state);
  int Get_nowPostureType() const { return Get_nowPostureType(Get_postureDamage()); }
  static int Get_nowPostureType(int postureDamage);
  void Update_stamina();
  void Change_staminaState(int state);
  int Get_staminaValue() const { return paramI_[PARAMI_STAMINA_VALUE]; }
  int Get_staminaValueMax() const { return paramI_[PARAMI_STAMINA_VALUE_MAX]; }
  void Update_matchHpEff();
  void Change_matchHpState(int state);
  // How many of the latest attacks in a row were of that attack type and hit (AttackRuns.cpp).
  int Get_attackTypeComboNum(int attackType) const;
  void Update_assembleState();
  void Change_assembleState(int state);
  bool Is_assembleState(int state) const { return paramI_[PARAMI_ASSEMBLE_STATE] == state; }
  void Set_assembleStateGoal(bool isStateInit);
  void Move_assembleValue();
  // The rest of the condition's interface (Posture.cpp).
  String Get_nowPostureTypeName() const;
  // 1000, 667, 334, 0 for posture types 0 to 3.
  int Get_postureTypeEva() const;
  void Set_staminaValueMax();
  int Get_staminaRate() const;
  void Init_matchHp();
  void Set_assembleStateValue(int value) { paramI_[PARAMI_ASSEMBLE_VALUE] = value; }
  void Add_assembleStateValue(int add);

  // ---- Ring side: choosing the current action and its helpers (ActionSelect.cpp) ----
  // The nearest member of the other side of the battle flow.
  Ref<Character2> Get_nearTarget();
  // Frames from the start of the running animation to its first striking frame.
  int Get_startAttackJudgeTime() const;
  // Frames until a charge at the current action's target arrives; -1 without one.
  int Get_moveArriveTime(int counterActionDataId) const;
  // How far a person slides in checkTime frames from the speed of that evaluation.
  float Get_inertiaMoveDis(int speedEva, int checkTime) const;
  bool Is_air() const { return Check_gameFlag2(GAMEFLAG2_IS_AIR); }
  void Change_idleState(int idleState) {
    paramI_[PARAMI_IDLE_STATE] = idleState;
    paramI_[PARAMI_IDLE_STATECNT] = 0;
  }
  int Get_mapchipDepth() const;

  // ---- Ring side: tag changes and the pin (MatchButtons.cpp) ----
  bool Is_changeCharaAble() const;
  void Reset_planning_onlyFreeWalk();
  bool Is_actionType_freeWalk() const;
  bool Is_synchroAction_attack() const;
  bool Is_synchroAction_damage() const;
  Ref<Character2> Get_actionAbleTarget(bool checkAttack);
  bool Check_includeActionData(Ptr<data::ActionData> actionData, int actionCharaIndex) const;
  bool Proc_action_fall();

  // ---- Ring side: animation and drawing (Animation.cpp) ----
  void Update_anime();
  int Get_actionCharaIndex() const { return paramI_[PARAMI_ANIME_ACTION_CHARAINDEX]; }
  void Update_optionDrawAlpha();
  static void Draw_sleepEff(Graphics& g, int ox, int oy, int direct);
  static void Draw_aura_insert(Graphics& g, int ox, int oy, int updateCnt, int direct, bool insert,
                               int depth, int alpha);
  void Update_faceFlag();
  void Regist_faceFlag(int faceId);
  void Reset_faceFlag();

  // ---- Ring side: the town frame and the practice ring (PracticeRing.cpp) ----
  void Update_practice();
  void Set_firstParam();
  void Proc_setMoveDirect();
  void Update_moveDirect();
  Ref<Node> Get_practiceNode();
  Ref<Node> Get_downPracticeRingNode();
  void ParamUp_afterPracticeRing();
  void Update_touchFukidashi();
  void Change_touchFukidashi_state(int state);
  bool Is_touchFukidashiItem(Ptr<data::ItemData> itemData) const;
  void Set_practiceRingTenant(Ref<Tenant> tenant) { practiceRingTenant_ = std::move(tenant); }
  Ref<Tenant> Get_practiceRingTenant() const { return practiceRingTenant_; }
  void Set_battleThread(Ref<BattleThread> battleThread) { battleThread_ = std::move(battleThread); }
  Ref<BattleThread> Get_battleThread() const { return battleThread_; }
  static inline Vector<Array<int>> work_pupRingParamList;
  static inline Vector<Ref<Node>> practiceRingNodeList;

  // ---- Ring side: roles, parties and town helpers (Roles.cpp) ----
  int Get_role() const { return paramI_[PARAMI_ROLE_ID]; }
  void Set_group(Ref<Group> group) { group_ = std::move(group); }
  Ref<Group> Get_group() const { return group_; }
  int Get_groupMemberNum() const;
  int Get_groupMemberIndex() const;
  void LogOut_objInfo(int /*from*/) const {}
  void Proc_modifyPos_mapOut();
  static int Get_sebAnimeIndex(int seb, int updateCnt);
  int Proc_useTenantPriceBonus(int tenantPrice) const;
  void Proc_useTenantPrice_charaData(int tenantPrice) const;
  void Init_goTenantList();
  int Get_useTenantCommonNum();
  int Get_selectTenantValue(Ptr<Tenant> tenant) const;
  Vector<Ptr<data::ItemData>> Get_cookItemDataList() const { return cookItemDataList_; }
  int Get_vehicleId() const { return paramI_[PARAMI_DATAID]; }
  int Get_vehicleParam() const { return paramI_[PARAMI_VEHICLE_IMGID]; }
  bool Is_vehicle(int id) const { return Get_vehicleId() == id; }
  bool Is_vehicle_ship() const { return Is_vehicle(VEHICLEID_SHIP); }
  bool Is_vehicle_balloon() const { return Is_vehicle(VEHICLEID_BALLOON); }
  bool Is_vehicle_airship() const { return Is_vehicle(VEHICLEID_AIRSHIP); }
  static bool Is_buildVehiclePlaceData(int /*vehicleId*/) { return false; }
  bool Update_vehicle() const { return Check_gameFlag(GAMEFLAG_OBJ_DELETE); }
  static constexpr int BUS_EVENTTYPE_GENERATION_LVUP = 1;
  static constexpr int BUS_EVENTTYPE_GROUP_LVUP = 2;
  static constexpr int VECHICLE_BALLOON_STEP_00_MOVE_TOWNGATE = 0;
  static constexpr int VECHICLE_BALLOON_STEP_01_DOWN = 1;
  static constexpr int VECHICLE_BALLOON_STEP_02_WAIT = 2;
  static constexpr int VECHICLE_BALLOON_STEP_03_UP = 3;
  static constexpr int VECHICLE_BALLOON_STEP_04_MOVE_END = 4;
  bool Is_busEventType_compe() const { return Is_busEventType(BUS_EVENTTYPE_COMPE); }
  bool Is_busEventType_generationLvUp() const {
    return Is_busEventType(BUS_EVENTTYPE_GENERATION_LVUP);
  }
  bool Is_busEventType_groupLvUp() const { return Is_busEventType(BUS_EVENTTYPE_GROUP_LVUP); }
  bool Is_busEventType_advertiseBonus() const {
    return Is_busEventType(BUS_EVENTTYPE_ADVERTISE_BONUS);
  }
  bool Is_busEventType(int type) const { return paramI_[PARAMI_BUS_EVENTTYPE] == type; }
  void Set_busParam(int busEventType, int objDataId, int busGroupDataId) {
    paramI_[PARAMI_BUS_EVENTTYPE] = busEventType;
    paramI_[PARAMI_BUS_OBJ_DATAID] = objDataId;
    paramI_[PARAMI_BUS_GROUP_DATAID] = busGroupDataId;
  }
  // The purse, which never goes below 0.
  void Set_haveMoney(int money) { paramI_[PARAMI_HAVEMONEY] = money; }
  void Add_haveMoney(int add) { paramI_[PARAMI_HAVEMONEY] += add; }
  void Sub_haveMoney(int sub) {
    paramI_[PARAMI_HAVEMONEY] -= sub;
    if (paramI_[PARAMI_HAVEMONEY] < 0) paramI_[PARAMI_HAVEMONEY] = 0;
  }
  bool IsPay_money(int money) const { return paramI_[PARAMI_HAVEMONEY] >= money; }
  int Get_haveMoney() const { return paramI_[PARAMI_HAVEMONEY]; }
  bool Is_haveItem() const { return Get_haveItemDataId() != -1; }
  void Set_haveBag(bool ok) { paramI_[PARAMI_HAVEBAG] = ok ? 1 : 0; }
  bool Is_haveBag() const { return paramI_[PARAMI_HAVEBAG] != 0; }
  void Set_animalSize(int size) { paramI_[PARAMI_ANIMAL_SIZE] = size; }
  int Get_animalSize() const { return paramI_[PARAMI_ANIMAL_SIZE]; }
  int Get_moveSpeedEva() const { return 500; }
  bool Is_routeInfo(int info) const { return Get_routeInfo() == info; }
  void Logout_nodeCost() const {}
  void Proc_getAnimalPoint() {}
  void Set_roleTenant(Ref<Tenant> tenant) { roleTenant_ = std::move(tenant); }
  Ref<Tenant> Get_roleTenant() const { return roleTenant_; }
  void Set_go_useTenant(Ref<Tenant> tenant) { go_useTenant_ = std::move(tenant); }
  Ref<Tenant> Get_go_useTenant() const { return go_useTenant_; }
  void Set_reserve_useTenant(Ref<Tenant> tenant) { reserve_useTenant_ = std::move(tenant); }
  Ref<Tenant> Get_reserve_useTenant() const { return reserve_useTenant_; }
  // Keeps the newest nine records and the newest ten log lines.
  void Add_humanActionRecord(Ref<HumanActionRecord> record);
  void Add_actionLog(const String& text);
  // The member just ahead in the party; none for the first or without a party.
  Ref<Character2> Get_groupFrontGuest() const;
  int Get_getOffGuestTime(bool /*isCompe*/) const { return 83; }
  bool Proc_checkGoalPlace() const { return false; }
  void Set_vehicle_goHome(int /*entranceStep*/) {}
  // ---- Vehicles (Vehicles.cpp); nothing in this game creates one ----
  // Each returns true when the vehicle has deleted itself.
  bool Update_vehicle_bus();
  bool Move_vehicle_bus();
  bool Update_vehicle_balloon() { return Update_vehicle_flyer(BALLOON_MOVE_HEIGHT, 50, true); }
  bool Update_vehicle_airship() { return Update_vehicle_flyer(AIRSHIP_MOVE_HEIGHT, 500, false); }
  static inline Vector<Ptr<Mapchip>> work_modifyPosMapchipList;

  // ---- Ring side: the action handlers, the referee and the audience ----
  // Chooses this frame's action and prepares it on its first frame.
  void Set_actionInfo();
  void Update_actionInfo_wait();
  void Update_actionInfo_waitAction();
  void Update_actionInfo_damage();
  void Update_actionInfo_move();
  void Update_actionInfo_cornerUp();
  void Update_actionInfo_moveAttack();
  void Update_actionInfo_attack();
  void Update_actionInfo_jumpAttack();
  void Update_actionInfo_anime();
  void Update_actionInfo_grappring();
  void Update_actionInfo_guard();
  void Update_actionInfo_cournerAttack();
  void Update_actionInfo_walk_targetAround();
  void Update_actionInfo_assemble();
  void Update_actionInfo_ringAround_move();
  void Update_actionInfo_ringAround_spMove();
  void Update_actionInfo_prepare_cornerAttack();
  void Update_actionInfo_prepare_rope();
  void Update_actionInfo_prepare_ropeTarget();
  void Update_actionInfo_prepare_cornerTarget();
  void Update_actionInfo_changeClothes();
  void Update_actionInfo_changeCostume();
  void Update_actionInfo_performance();
  void Update_referee();
  void Update_matchGuestAction();

  // ---- Data ----
  // The two command queues; builders fill the one PARAMI_SCRIPT_INDEX selects.
  Vector<Command> script_;
  Vector<Command> script2_;
  // Where Add_command inserts; -1 appends.
  int insertScriptIndex_ = -1;

  // Global positions: 100 units a tile, x along columns, z along rows, y the height.
  Vector3D pos_;
  Vector3D goalPos_;
  Vector3D goalPos2_;
  Vector3D v_;
  Vector3D a_;
  Vector3D old_pos_;
  Vector3D old_pos2_;
  Vector3D shadowPos_;
  Vector3D drawPos_;
  Vector3D action_movePos_;
  Vector3D work_synchroActionPos;
  int nonGravityCnt_ = 0;
  int moveStopCnt_ = 0;
  float temp_dis = 0;

  // Caches recomputed every frame.
  FixedArray<int, 2> address_{};
  FixedArray<int, 2> screen_pos_{};
  FixedArray<int, 2> screenShadow_pos_{};
  FixedArray<int, 2> old_screenShadow_pos_{};
  FixedArray<int, 2> old_screenShadow_pos2_{};
  FixedArray<int, 2> camera_pos{};
  FixedArray<int, 2> camera_shadow_pos{};
  // Where effects on this person are drawn.
  FixedArray<int, 2> effect_pos{};
  FixedArray<int, 2> ef_cpos{};
  FixedArray<int, 2> work_spos1{};
  FixedArray<int, 2> work_spos2{};

  // The party the person walks with. The party holds its members in turn; the cycle is cut when
  // the month turns and drops the party, and by Dispose at a new game or a load.
  Ref<Group> group_;
  int flag_ = 0;

  // The town route as tiles, and a second slot that is only saved.
  Vector<FixedArray<int, 2>> routeData_;
  int routeIndex_ = 0;
  Vector<FixedArray<int, 2>> save_routeData_;
  int save_routeIndex_ = 0;
  // The route over route nodes (facility inside, practice ring, match ring).
  Vector<Ref<Node>> nodeList_;
  Array<int> nodeAddress_{Array<int>(2)};
  Vector<FixedArray<int, REFEREECOUNTARY_MAX>> refereeCountList_;

  // Facility use. Facilities are read after they are torn down or moved, so they are held; a
  // facility holds its users in turn, and Clear_regist, leaving the town and Dispose cut that.
  FixedArray<int, USEPLACE_MAX> usePlaceNum_{};
  int lastUseTenant_objId_ = 0;
  int cntUseTenant_ = 0;
  Array<Array<int>> useTenantInfo_;
  Vector<Ref<Tenant>> goTenantList_;
  Ref<Tenant> practiceRingTenant_;
  Ref<Tenant> roleTenant_;
  Ref<Tenant> go_useTenant_;
  Ref<Tenant> reserve_useTenant_;
  Vector<Ptr<data::ItemData>> cookItemDataList_;
  // Tool sprites drawn with the person, each OPTIONDRAW_IDX_MAX ints.
  Vector<Array<int>> optionDrawList_;

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Array<float> paramF_{Array<float>(PARAMF_MAX)};
  Array<String> paramS_{Array<String>(PARAMS_MAX)};
  Array<int> poolParamI_{Array<int>(POOLPARAMI_MAX)};

  Array<int> charaImgInfo_{Array<int>(CHARA_IMGINFO_MAX)};
  Array<int> draw_param{Array<int>(DRAW_END)};

  // The item the person goes to or eats; the item names its person back by type and id.
  Ref<Item> targetItem_;
  // The last 9 action records and the last 10 log lines.
  Vector<Ref<HumanActionRecord>> humanActionRecordList_;
  Vector<String> actionLog_;

  // The match runner the person belongs to. The runner holds its wrestlers; the end of a match or
  // practice, and Dispose, cut that.
  Ref<BattleThread> battleThread_;
  Ref<ActionInfo> now_actionInfo_;
  Vector<Ref<ActionInfo>> damageActionInfoList_;
  Vector<Ref<ActionInfo>> planningActionInfoList_;
  Vector<DamageSaveInfo> damageSaveInfoList_;
  Vector<Array<int>> collisionRopeList_;
  Vector<Array<int>> attackDataList_;
  Vector<Array<int>> paramUpActionDataList_;
  Vector<FixedArray<int, 2>> hitInfoList;
  // The current combo, shared with the wrestler's combo list; none without one.
  Ref<data::ComboInfo> comboInfoObjAry_;
  Vector<Ref<Character2>> work_nearTargetList;
  float EXTERNALFORCE_BASE_FRICTION = 0.7f;

  // The effect records: kind, count from minus the wait, then per kind.
  Vector<Array<int>> effect_;
  FixedArray<float, 2> BALLOON_MOVE_HEIGHT{70, 80};
  FixedArray<float, 2> AIRSHIP_MOVE_HEIGHT{58, 88};
  int work_vehicleGoalCnt = 0;

  // Set while reading a record that holds an empty or short command.
  bool Is_loadError = false;
  // Ids read by Deserialize and resolved by Deserialize_final.
  int deserializeFinal_groupId_ = -1;
  Vector<int> deserializeFinal_goTenantIdList_;
  int deserializeFinal_targetItem_objId_ = -1;
  int deserializeFinal_practiceRingTenant_objId_ = -1;
  int deserializeFinal_battleThreadTenant_objId_ = -1;
  int deserializeFinal_roleTenant_objId_ = -1;
  int deserializeFinal_go_useTenant_objId_ = -1;
  int deserializeFinal_reserve_useTenant_objId_ = -1;
  Vector<FixedArray<int, 3>> deserializeFinal_nodeList_;

  // Working storage with no meaning between calls.
  int workValue_ = 0;
  int workValue2_ = 0;
  FixedArray<int, 4> workI_{};
  int work_value1_ = 0;
  Vector3D work_pos1;
  Vector3D work_pos2;
  Vector3D work_pos3;
  bool chInMoveAreaFlag_ = false;

  // Shared candidate lists of the destination choice; the frame thread only.
  static inline Vector<Ref<Tenant>> moveAble_elseTenantList_;
  static inline Vector<Ref<Tenant>> moveAble_elseTenantList2_;
  static inline Vector<Ref<Tenant>> workTenantList1;
  static inline Vector<Ref<Tenant>> workTenantList2;
  static inline Vector<Ptr<Mapchip>> returnMapchipList;
  static inline Vector<FixedArray<int, 2>> returnAddressList;
  static inline Vector<Array<int>> goPlaceInfoList;

 private:
  bool Update_vehicle_flyer(const FixedArray<float, 2>& heights, int speed, bool landsOnGround);
  bool Follow_vehicleRoute(int speed);
  void ReadCommands(java::io::InputStream& is, Vector<Command>& queue);
  static Ref<Node> Find_node(int x, int y, int id);
  // One frame of a queue's commands.
  void RunQueue(int scriptIndex);
  // Runs the handler of the command's code; true when the command is done.
  bool RunCommandOf(Command& command);
  bool ProcScript_goTenant(Command& command);
  bool ProcScript_followWait(Command& command);
  bool ProcScript_tenant_order(Command& command);
  bool ProcScript_tenant_in(Command& command);
  bool ProcScript_noRoomWait(Command& command);
  bool ProcScript_guestFreeWalk(Command& command);
  bool ProcScript_tenantOrderCount(Command& command);
  bool ProcScript_waitSebStop(Command& command);
  bool ProcScript_follow(Command& command);
  bool ProcScript_talkPrepareWait(Command& command);
  bool ProcScript_cheerJump(Command& command);
  bool ProcScript_memberFollow();
  bool ProcScript_moveJump(Command& command);
  bool ProcScript_matchVoltage(Command& command);
  // The facility on the tile of use slot 0, or none.
  Ref<Tenant> Get_slotTenant() const;
  // The steps of an attack's judgement: a strike that reaches its target and lands or is
  // guarded, and a throw at its timing.
  struct Blow {
    // The step of the move, and what raises the damage, all taken as the strike reaches.
    int step = 0;
    bool rope = false;
    bool corner = false;
    bool fromCorner = false;
    bool critical = false;
    Ref<SynchroAction> synchro;
    Ptr<data::ActionData> targetMotion;
  };
  bool Is_strikeReaching(ActionInfo& actionInfo, const Ptr<data::ActionData>& move,
                         const Character2& t, int s);
  void Judge_strike(ActionInfo& actionInfo, const Ptr<data::ActionData>& move,
                    const Ref<Character2>& target, const String& name);
  void Land_strike(ActionInfo& actionInfo, const Ptr<data::ActionData>& move,
                   const Ref<Character2>& target, const Blow& blow, const String& name);
  // The spark between the two and the sound of the hit.
  void Show_strikeHit(const Ptr<data::ActionData>& move, const Character2& t);
  // Commentary, the combo, hit stop and a combo's voltage.
  void Report_strikeHit(ActionInfo& actionInfo, const Ptr<data::ActionData>& move,
                        const Ref<Character2>& target, int h, const Blow& blow, const String& name);
  void Judge_throw(ActionInfo& actionInfo, const Ptr<data::ActionData>& move,
                   const Ref<Character2>& target, const String& name);
  Ref<Character2> Self() { return RefTo(this); }
  // Route following: one step along the nodes, and the walk off the map at an exit.
  void Walk_route();
  void Leave_town();
  // Takes the person out of a facility's list, persons compared by type and id.
  void Remove_from(const Vector<Ref<Character2>>& list) const;
  // Going to a facility: the search or the cached route to the goal tile, stored as the route.
  bool Set_route(const Ref<Node>& start, const Mapchip& goal, int goType);
  // After a use of a facility of one or two rows: onto open ground beside it.
  void Step_offFacility(const Tenant& tenant);
  // Whether a practice ring may be a destination of this person.
  bool Is_ringCandidate(const Tenant& ring) const;
  // Walks toward a register's use node, or a guest's place in the line behind it.
  void Walk_toRegiSpot(const Tenant& tenant, int nodeIndex, int ahead);
  // Drawing: the time of day's light at the person's place, the item of a weapon or poison-mist
  // set, the chosen person's head marker, the meters and the wrestling parts of one figure.
  int Light_alpha() const;
  int Weapon_itemDataId(data::CharacterData& row, bool isPoisonMist) const;
  bool Is_cursorChara() const;
  void Draw_cursorHead(Graphics& g, int x, int y);
  void Draw_physicalMeter(Graphics& g, int x, int y);
  bool Has_recoverEffect(bool shownOnly) const;
  void Draw_wrestlingParts(Graphics& g, int x, int y);
  // What floats over a person drawn at (x, y) with a town or a wrestling sprite set: his meters,
  // marks and balloon where `under`, his rising figures and effects where `over`.
  void Draw_floatingOver(Graphics& g, int x, int y, bool wrestling, bool under = true,
                         bool over = true);
  // A sprite set and image of a pack; nothing when either is missing.
  // The start of an action: the second performer's offset from the leader, and the commentary,
  // balloon and combo of the leading performer.
  void Save_offsetFromLeader();
  void Announce_action(Ptr<data::ActionData> row, const Ref<Character2>& enemy);
  // One advance of an effect's own action.
  void Advance_effect(const Array<int>& effect);
  static void Draw_packSprite(Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& pack,
                              int sebId, int imgId, int frame, int x, int y);
};

}  // namespace quilmar::game
