// One built facility on the town map: where it stands, which way it is turned, its state, its
// users and queue, its balloons, level, stock and bonuses, its own route nodes and, for a practice
// ring, the ring and its match runner. The sources live in game/town/tenant/, one per topic.
#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Balloon;
class Graphics;
}  // namespace pivra::morla::ui
namespace quilmar::data {
class CharacterData;
class ItemData;
class SpecialConnerData;
class TenantData;
}  // namespace quilmar::data
namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class BattleThread;
class Character2;
class Mapchip;
class Node;
class RingObj;
class UserData;

class Tenant : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Graphics = pivra::morla::ui::Graphics;

  // ---- States, flags and parameter slots ----

  static constexpr int STATE_BUILD = 0;
  static constexpr int STATE_NORMAL = 1;
  static constexpr int FLG_NOT_GOTHROUGH = 1;

  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_WAITPLACE_STATE = 1;
  static constexpr int PARAMI_WAITPLACE_STATECNT = 2;
  static constexpr int PARAMI_WAITPLACE_RESERVE_CHARAID1 = 3;
  static constexpr int PARAMI_WAITPLACE_RESERVE_CHARAID2 = 4;
  static constexpr int PARAMI_WAITPLACE_TALKPREPARE_OK = 5;
  static constexpr int PARAMI_TENANTUSE_STATE = 6;
  static constexpr int PARAMI_TENANTUSE_STATECNT = 7;
  static constexpr int PARAMI_TENANTUSE_RESULT = 8;
  static constexpr int PARAMI_TENANTUSE_METER_VALUE = 9;
  static constexpr int PARAMI_TENANTUSE_METER_VALUE_INIT = 10;
  static constexpr int PARAMI_TENANTUSE_METER_ADD = 11;
  static constexpr int PARAMI_TENANTUSE_METER_ADD_REST = 12;
  static constexpr int PARAMI_TENANTUSE_GETBONUS_HAVENUM = 13;
  static constexpr int PARAMI_TENANTUSE_GETBONUS_GETNUM = 14;
  static constexpr int PARAMI_TENANTUSE_GETBONUS_CNT = 15;
  static constexpr int PARAMI_TENANTUSE_GETPOINT_CNT = 16;
  static constexpr int PARAMI_TENANTUSE_GETPOINT_ADD = 17;
  static constexpr int PARAMI_GETBONUS_EFF_STATE = 18;
  static constexpr int PARAMI_GETBONUS_EFF_STATECNT = 19;
  static constexpr int PARAMI_GETBONUS_EFF_START_HAVENUM = 20;
  static constexpr int PARAMI_MAPCHIP_ROAD_DATAID = 21;
  static constexpr int PARAMI_MAPCHIP_ROAD_FRAME = 22;
  static constexpr int PARAMI_MAPCHIP_GROUND_DATAID = 23;
  static constexpr int PARAMI_MAPCHIP_GROUND_FRAME = 24;
  static constexpr int PARAMI_TENANTUSE_BUYGOODSNUM = 25;
  static constexpr int PARAMI_TENANTUSE_INCOME = 26;
  static constexpr int PARAMI_TENANTUSE_EFFTIME = 27;
  static constexpr int PARAMI_ROTATE = 28;
  static constexpr int PARAMI_STOCK = 29;
  static constexpr int PARAMI_RECORD = 30;
  static constexpr int PARAMI_LV = 31;
  static constexpr int PARAMI_LVUP_BONUS = 32;
  static constexpr int PARAMI_TENANTUSERNUM = 33;
  static constexpr int PARAMI_TABLE_ITEMDATAID = 34;
  static constexpr int PARAMI_TABLE_CHARANUM = 35;
  static constexpr int PARAMI_COMPE_COURSENO = 36;
  static constexpr int PARAMI_OBJID = 37;
  static constexpr int PARAMI_COURSEGUIDE_OBJID = 38;
  static constexpr int PARAMI_EQUIPMENT_DATAID1 = 39;
  static constexpr int PARAMI_EQUIPMENT_DATAID5 = 43;
  static constexpr int PARAMI_SPECIALCONNER_FLAG00 = 44;
  static constexpr int PARAMI_SPECIALCONNER_FLAG04 = 48;
  static constexpr int PARAMI_SPECIALCONNER_CHECK = 49;
  static constexpr int PARAMI_APPEAR_ANIMALPOINTNUM = 50;
  static constexpr int PARAMI_APPEAR_WANTFOODNUM = 51;
  static constexpr int PARAMI_RING_STATE = 52;
  static constexpr int PARAMI_RING_STATECNT = 53;
  static constexpr int PARAMI_MYROOM_CHARADATAID = 54;
  static constexpr int PARAMI_TENANTUSE_FAN_ANIMEINDEX = 55;
  static constexpr int PARAMI_PRESENTBOX_ITEMDATAID = 56;
  static constexpr int PARAMI_MAX = 57;

  static constexpr int PARAMS_NAME = 0;
  static constexpr int PARAMS_MAX = 1;

  // Bits of PARAMI_GAMEFLAG.
  static constexpr int GAMEFLAG_OVERLAP = 1;
  static constexpr int GAMEFLAG_IS_LVUP = 2;
  static constexpr int GAMEFLAG_TABLE_DRAW_ITEM0 = 4;
  static constexpr int GAMEFLAG_TABLE_DRAW_ITEM3 = 32;
  static constexpr int GAMEFLAG_OFF_FENCE = 64;

  static constexpr int RECORD_MAX = 12;
  static constexpr int TSTRENBONUS_ITEM = 0;
  static constexpr int TSTRENBONUS_MONTH = 1;
  static constexpr int TSTRENBONUS_MAX = 2;
  static constexpr int TSTRENBONUS_ITEMNUM = 5;
  static constexpr int TSTRENBONUS_MONTHNUM = 36;
  static constexpr int BONUSI_INDEX_LVUP = 0;
  static constexpr int BONUSI_INDEX_AROUND = 1;
  static constexpr int BONUSI_INDEX_MAX = 2;
  static constexpr int TENANTLV_MIN = 1;
  // Use-offset columns and entries of useGPosAry_.
  static constexpr int USEPOS_MAX = 4;

  // Practice-ring states.
  static constexpr int RINGSTATE_NONE = 0;
  static constexpr int RINGSTATE_RECRUIT = 1;
  static constexpr int RINGSTATE_WAITCHARA = 2;
  static constexpr int RINGSTATE_PRACTICE = 3;
  static constexpr FixedArray<const char*, 4> RINGSTATE_NAME{"NONE", "RECRUIT", "WAITCHARA",
                                                             "PRACTICE"};

  // Waiting place.
  static constexpr int WAITPLACESTATE_NONE = 0;
  static constexpr int WAITPLACESTATE_RESERVE1 = 1;
  static constexpr int WAITPLACESTATE_RESERVE2 = 2;
  static constexpr int WAITPLACESTATE_TALK = 3;
  static constexpr int WAITINGPLACE_SELECTTYPE_FORCE = 0;
  static constexpr int WAITINGPLACE_SELECTTYPE_TENANT = 1;
  static constexpr int WAITINGPLACE_SELECTTYPE_NOTSELECT = 2;
  static constexpr int WAITPLACE_TALK_INDEX_00_WAIT = 0;
  static constexpr FixedArray<int, 5> WAITPLACE_TALK_ANIME{10, 40, 60, 90, 100};
  static constexpr FixedArray<int, 3> WAITPLACE_EFFNUM{70, 25, 5};

  // ---- Use animations: frames per step ----

  static constexpr int TENANTUSE_COOKPUT_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 3> TENANTUSE_COOKPUT_ANIME{10, 20, 10};
  static constexpr int TENANTUSE_REGIST_IDX_0_WAIT = 0;
  static constexpr int TENANTUSE_REGIST_IDX_5_WAIT_CHARAONLY = 5;
  static constexpr FixedArray<int, 6> TENANTUSE_REGI_ANIME{6, 12, 12, 6, 20, 100};
  static constexpr int TENANTUSE_MYROOM_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 7> TENANTUSE_MYROOM_ANIME{20, 8, 10, -1, 10, 8, 10};
  static constexpr int TENANTUSE_COOK_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 3> TENANTUSE_COOK_ANIME{20, 40, 10};
  static constexpr int TENANTUSE_EAT_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 3> TENANTUSE_EAT_ANIME{10, 100, 10};
  static constexpr int TENANTUSE_SHELF_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 4> TENANTUSE_SHELF_ANIME{10, 20, 30, 10};
  static constexpr int TENANTUSE_STOCK_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 3> TENANTUSE_STOCK_ANIME{10, 96, 10};
  static constexpr int TENANTUSE_CHARATENANT_IDX_0_WAIT = 0;
  static constexpr int TENANTUSE_CHARATENANT_IDX_5_METER = 7;
  static constexpr FixedArray<int, 9> TENANTUSE_CHARATENANT_ANIME{10, 0,  40, 20, 20,
                                                                  10, 92, 70, 10};
  static constexpr int TENANTUSE_COMMONTENANT_IDX_0_WAIT = 0;
  static constexpr FixedArray<int, 5> TENANTUSE_COMMONTENANT_ANIME{10, 12, 10, 20, 10};

  // ---- Balloons and effects ----

  static constexpr int TF_TYPE_OPEN = 0;
  static constexpr int TF_TYPE_UP_PRICE = 1;
  static constexpr int TF_TYPE_UP_QUALITY = 2;
  static constexpr int TF_TYPE_UP_CHARM = 3;
  static constexpr int TF_TYPE_DOWN_PRICE = 4;
  static constexpr int TF_TYPE_DOWN_QUALITY = 5;
  static constexpr int TF_TYPE_DOWN_CHARM = 6;
  static constexpr int TF_TYPE_EQUIP_STOCK = 7;
  static constexpr int TF_TYPE_ENVIRONMENT = 8;
  static constexpr int FUKIDASHITYPE_SPECIALCONNER = 9;
  static constexpr FixedArray<int, 5> EFF_TENANT_OPEN_TIME{4, 8, 12, 16, 44};
  static constexpr FixedArray<int, 7> EFF_TENANT_TEFF_UP_TIME{2, 4, 6, 9, 12, 15, 43};
  static constexpr FixedArray<int, 7> EFF_TENANT_TEFF_DOWN_TIME{2, 4, 6, 9, 12, 15, 43};
  // Frames each balloon kind stays: the last frame of its effect, 60 for the text balloons.
  static constexpr FixedArray<int, 10> TF_END_TIME{44, 43, 43, 43, 43, 43, 43, 60, 60, 60};
  static constexpr int FUKIDASHI_BACK_WHITE = 0;
  static constexpr int FUKIDASHI_BACK_RED = 1;
  static constexpr int FUKIDASHI_BACK_YELLOW = 2;
  // Effect-balloon rows: {time, back frame, back y offset, arrow frame, show parameter (-1 no),
  // shine pattern (-1 none)}.
  static constexpr int TENANTFUKIDASHI_INDEX_TIME = 0;
  static constexpr int TENANTFUKIDASHI_INDEX_BACKSEBF = 1;
  static constexpr int TENANTFUKIDASHI_INDEX_BACKOY = 2;
  static constexpr int TENANTFUKIDASHI_INDEX_ARROWSEBF = 3;
  static constexpr int TENANTFUKIDASHI_INDEX_DRAWPARAM = 4;
  static constexpr int TENANTFUKIDASHI_INDEX_SHINEPATTERN = 5;
  static constexpr FixedArray<FixedArray<int, 6>, 6> TENANTFUKIDASHI_EFFDATA{{
      {{2, 0, 0, -1, -1, -1}},
      {{2, 1, 0, 0, 0, -1}},
      {{2, 1, -1, 1, 0, -1}},
      {{2, 1, -2, 2, 0, 0}},
      {{2, 1, -2, 2, 0, 1}},
      {{8, 1, -2, 2, 0, -1}},
  }};
  // (dx, dy, frame) of the shine sprites of each pattern.
  static const Array<Array<FixedArray<int, 3>>>& TENANTFUKIDASHI_SHINEPATTERN();
  // The shared text and effect balloons, made on first use.
  static pivra::morla::ui::Balloon& balloon_();
  static pivra::morla::ui::Balloon& balloon_eff_();
  static constexpr int GETBONUS_EFFSTATE_NONE = 0;
  static constexpr int GETBONUS_EFFSTATE_EFFECT = 1;
  static constexpr int GETBONUS_EFFSTATE_WAIT = 2;
  // Frames between two flying bonus items.
  static constexpr int GETBONUS_EFF_CHECK_TIME = 5;
  static constexpr FixedArray<int, 5> TENANTUSE_BONUSITEM_ANIME{8, 14, 22, 28, 108};
  static constexpr FixedArray<int, 2> TENANTUSE_BONUSITEM_OY_SPOS{21, 21};
  static constexpr FixedArray<int, 2> TENANTUSE_BONUSITEM_OY_CPOS{-21, -21};
  // The use meter runs from 0 to TENANTUSE_METER_MAX and is drawn in TENANTUSE_METERNUM_MAX
  // segments.
  static constexpr int TENANTUSE_METER_MAX = 100;
  static constexpr int TENANTUSE_METERNUM_MAX = 10;

  // ---- Decorations and dishes ----

  static constexpr int OPTIONDRAW_IDX_ID = 0;
  static constexpr int OPTIONDRAW_IDX_ISDRAW = 1;
  static constexpr int OPTIONDRAW_IDX_OX = 2;
  static constexpr int OPTIONDRAW_IDX_OY = 3;
  static constexpr int OPTIONDRAW_IDX_DEPTH_LAYER = 4;
  static constexpr int OPTIONDRAW_IDX_DEPTH_ADD = 5;
  static constexpr int OPTIONDRAW_IDX_IMG = 6;
  static constexpr int OPTIONDRAW_IDX_SEB = 7;
  static constexpr int OPTIONDRAW_IDX_SEBF = 8;
  static constexpr int OPTIONDRAW_IDX_ALPHA = 9;
  static constexpr int OPTIONDRAW_IDX_DRAWOBJTYPE = 10;
  static constexpr int OPTIONDRAW_IDX_MAX = 11;
  static constexpr int COOKINFO_IDX_DATAID = 0;
  static constexpr int COOKINFO_IDX_CHARAOBJID = 1;
  static constexpr int COOKINFO_IDX_REGISTINDEX = 2;
  static constexpr int COOKINFO_IDX_MAX = 3;

  // ---- Object, lookups and save record (tenant/Record.cpp) ----

  Tenant();
  void Init();
  // Boot: takes the hub and the game state.
  static void Setting();
  void Init_param(int tenantDataId, FixedArray<int, 2> address);
  // The next free object id: one above the largest in the game state's list, 0 for none.
  static int Get_tenantObjId();
  // The smallest number not taken by a facility of that kind.
  static int Get_tenantData_commonUniqueId(int tenantDataId);
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Set_objId(int id) { paramI_[PARAMI_OBJID] = id; }
  // The first facility of the game state's list with that object id, or none.
  static Ref<Tenant> Get_tenant_fromObjId(int objId);
  Ptr<data::TenantData> Get_tenantData() const;
  void ChangeState(int state);
  bool Is_building() const { return state_ == STATE_BUILD; }
  int Get_rotate() const { return paramI_[PARAMI_ROTATE]; }
  void Set_lv(int lv) { paramI_[PARAMI_LV] = lv; }
  // Records the wrestler owning the room; none clears it.
  void Set_myRoomChara(Ptr<data::CharacterData> charaData);
  Ptr<data::CharacterData> Get_myRoomChara() const;
  void Set_presentBoxItemDataId();
  int Get_presentBoxItemDataId() const;
  bool Check_gameFlag(int mask) const { return (paramI_[PARAMI_GAMEFLAG] & mask) != 0; }
  void On_gameFlag(int mask) { paramI_[PARAMI_GAMEFLAG] |= mask; }
  void Off_gameFlag(int mask) { paramI_[PARAMI_GAMEFLAG] &= ~mask; }
  bool Is_lvUpOk() const { return Check_gameFlag(GAMEFLAG_IS_LVUP); }
  bool Is_stock0() const;
  void Set_battleThread(Ref<BattleThread> battleThread);
  bool Is_dungeon() const;
  String GetDungeonName() const;
  // Only reads, so that the auto-save may run it while the frame loop goes on.
  void Serialize(java::io::OutputStream& os) const;
  // A record that does not fit the tables, the map or its own arrays raises a DataFormatError.
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  // ---- Frame update, entering and leaving (tenant/Update.cpp, tenant/Users.cpp) ----

  void Update();
  void Update_build();
  void Update_practiceRing();
  void Update_tenantUse_cookPut();
  void Update_tenantUse_regi();
  void Update_state_normal();
  void Update_waitPlace();
  bool Set_tenantIn(const Ref<Character2>& chara);
  bool Set_tenantOut(const Ref<Character2>& chara, bool setMoveScript, bool fukidashi);
  void Remove_tenantUseChara(const Ref<Character2>& chara);
  void Update_ringRecruit(int count);
  void Update_ringWaitChara();
  // A register step's frames, shortened by the cashier's skill and by the queue.
  int Get_regiStepTime(const Ref<Character2>& chara, int step) const;
  // True when the user went to another register and the step must end.
  bool Step_regiUser(const Ref<Character2>& user);
  void Collect_regiMoney(const Ref<Character2>& cashier);
  bool Send_cashierToOtherRegi(const Ref<Character2>& cashier);
  // The balloon a leaving person shows, -1 for none.
  int Get_leaveFukidashiId(const Ref<Character2>& chara) const;
  void Set_charaUseNodeIndex(const Ref<Character2>& chara);
  void Init_tenantUse();
  void Set_usePosList();
  void Get_usePosList(Vector3D& out, int slot, int direct, int memberIndex, int memberNum);
  // Nothing calls this: no animal space walks its visitors to random points.
  Vector3D Get_animalSpaceRandomPos();
  void Init_waitPlace();
  bool Regist_waitPlace(int charaObjId);
  void Regist_waitPlace_talkPrepareOk(int charaObjId);
  int Get_waitPlace_selectType() const;
  // Nothing calls these: no facility kind of the town is a waiting place.
  Vector3D Get_waitPlace_standPos(int index) const;
  int Get_waitPlace_direct(int index) const;

  // ---- Balloons, meters and bonus effects (tenant/Balloons.cpp) ----

  // Queues a balloon unless one of that kind is queued; index -1 appends.
  void Regist_fukidashi(int kind, int index, const Array<int>& ints);
  void Update_fukidashi();
  void Update_optionDraw();
  void Update_getBonus_eff();
  // Adds picked-up items of the present box to the stock and tells the player.
  void Credit_bonusItems(int count);
  void Draw_dynamicRender_afterZSort(Graphics& g);
  void Draw_fukidashi(Graphics& g);
  void Draw_tenantUse_meter(Graphics& g, int x, int y);
  // Shared; valid until the next call.
  const FixedArray<int, 2>& Get_centerSpos();
  static void Draw_fukidasi_cpos(Graphics& g, int x, int y, const String& text, int color,
                                 int back);
  static void Draw_fukidasi_cpos_environment(Graphics& g, int x, int y, int tenantDataId);
  void Draw_tenantFukidashiEffect(Graphics& g, int x, int y, int kind, int count);
  // The plate of a rising or falling parameter holds its icon, its name and its arrow: the name
  // at the largest size down to PLATE_NAME_SMALLEST that fits the room between the other two,
  // and a name still wider widens the plate, the icon and the arrow moving out with its ends.
  static constexpr int PLATE_NAME_ROOM = 21, PLATE_NAME_SMALLEST = 8;
  struct PlateFit {
    int size = 0;
    int growLeft = 0, growRight = 0;
  };
  static PlateFit Fit_parameterPlate(Graphics& g, const String& name);
  // Draws the plate picture, by `drawAt` at its origin, widened by the two amounts.
  static void Draw_parameterPlate(Graphics& g, int x, int y, int growLeft, int growRight,
                                  const std::function<void(int, int)>& drawAt);
  void Draw_tenantFukidashiEffect_conner(Graphics& g, int x, int y, int count);

  // ---- Use sequences (tenant/UseSequences.cpp) ----

  // True when the use is over.
  bool Update_tenantUse();
  bool Update_tenantUse_myRoom();
  bool Update_tenantUse_cook();
  bool Update_tenantUse_eat();
  bool Update_tenantUse_shelf();
  bool Update_tenantUse_stock();
  bool Update_tenantUse_commonTenant();
  void Change_tenantUseState(int nextState);
  int Get_recoverRate() const;
  int Get_buyGoodsNum(const Ref<Character2>& chara);
  int Get_eva_buyGoodsNum(int eva, bool isAura);
  Vector<Array<int>> Get_eatMeal_paramUpList();
  void Update_physicalRecoverEff(int tenantUseCnt, const Ref<Character2>& guest);
  // The shared step rule: true when the last step is over; else moves on once the step's frames
  // are spent.
  bool Advance_tenantUse(int length, int stepCount);
  // The person's drawing follows the facility's step.
  void Copy_tenantUseState(Character2& chara) const;
  // The cook getting-up hour has come for a wrestler who cooks, and there is a kitchen.
  bool Is_cookCall(const Character2& chara) const;
  void Finish_myRoom(Character2& chara, bool cookCall);
  void Show_allOptionDraw(bool shown);
  void Proc_buyGoods(const Ref<Character2>& chara);
  static constexpr FixedArray<int, 3> TENANTUSE_ANIME_RECOVER{10, 40, 60};
  static constexpr FixedArray<int, 3> TENANTUSE_ANIME_RECOVER2{10, 20, 50};
  static constexpr FixedArray<int, 3> TENANTUSE_CT_METER_ANIME{10, 60, 70};
  static constexpr FixedArray<int, 2> TENANTUSE_GETPOINT_ANIME_TIME{7, 23};
  // Where a table shows its dish: by pattern (0 none, 1 two tiles, 2 four tiles), rotation and
  // tile place.
  static const FixedArray<int, 2>& Get_tableFoodOffPos(int mapchipPattern, int direct,
                                                       int mapIndex);

  // ---- Parameters, stock, level, records and bonuses (tenant/Stock.cpp, tenant/Bonus.cpp) ----

  int Get_param(int tenantParamId, bool includeBonus) const;
  int Get_paramEva(int tenantParamId, bool includeBonus) const;
  int Get_evaParam(int tenantParamId) const;
  int Get_stockNum() const { return paramI_[PARAMI_STOCK]; }
  void Set_stock(int num) { paramI_[PARAMI_STOCK] = num; }
  void Add_stock(int add);
  int Get_stockMax() const;
  int Get_stockRate() const;
  int Get_stockRate_iconNum() const;
  static int Get_stockRate_iconNum(int stockNum, int stockNumMax);
  bool Is_stockTenant() const;
  int Get_lv() const { return paramI_[PARAMI_LV]; }
  void Add_lv();
  int GetNextLvUpNum() const;
  int Get_lvUpBonusValue() const;
  void AddTenantUserNum(int num);
  void Add_record(int value) { paramI_[PARAMI_RECORD] += value; }
  void Reset_record() { paramI_[PARAMI_RECORD] = 0; }
  int Get_record() const { return paramI_[PARAMI_RECORD]; }
  void Proc_getTenantBonusItem();
  void Change_getBonus_effState(int state);
  static void Proc_getBonusItem_collectAll();
  int Get_guestSelectValue(bool isSameRate, int practicePolicy) const;
  static void Check_selectSideLine(int addressX, int addressY, bool isForceUpdate);
  void Set_selectSideLine();
  void Set_rotate(int rotate) { paramI_[PARAMI_ROTATE] = rotate; }
  void Change_ringState(int ringState);
  bool Is_ringState(int ringState) const { return paramI_[PARAMI_RING_STATE] == ringState; }
  void Add_appearAnimalPoint() { paramI_[PARAMI_APPEAR_ANIMALPOINTNUM] += 1; }
  int Get_appearAnimalPoint() const { return paramI_[PARAMI_APPEAR_ANIMALPOINTNUM]; }
  void Reset_appearAnimalPoint() { paramI_[PARAMI_APPEAR_ANIMALPOINTNUM] = 0; }
  void Add_appearWantFood() { paramI_[PARAMI_APPEAR_WANTFOODNUM] += 1; }
  int Get_appearWantFood() const { return paramI_[PARAMI_APPEAR_WANTFOODNUM]; }
  void Reset_appearWantFood() { paramI_[PARAMI_APPEAR_WANTFOODNUM] = 0; }
  void Set_tableItemData(int itemDataId, int charaNum);
  Ptr<data::ItemData> Get_tableItemData() const;
  bool Is_tableItemDrawAble(int mapchipIndex) const;
  void LogOut_tenantInfo() {}
  static void Check_debug_noDraw() {}
  void Regist_specialConnerData(const data::SpecialConnerData& specialConnerData);
  bool Is_specialConnerData(const data::SpecialConnerData& specialConnerData) const;
  void Clear_specialConnerData();
  void Clear_specialConnerData_objectArea();
  // Shared; emptied by every call. No special corner of an object area is known to the town.
  static Vector<int>& Get_check_specialConnerDataId_objectArea(int combiType);
  void Proc_setAroundTenantList();
  // Nothing calls these: no surroundings check reads the objects, and no gallery seats spectators.
  void Proc_setAroundObjList();
  void Set_cheerInfoList();

  // ---- Nodes, decorations and dishes (tenant/Nodes.cpp) ----

  void Create_node();
  // Moves a use place that lies on a neighbouring tile where another facility now stands round
  // to the nearest free side of the facility, and back once that tile is free again.
  void Settle_useSpots();
  void Proc_updatePassList();
  void Destruct_passList();
  static bool Is_practiceRingNodeEdge(int mapchipIndex, int nodeId);
  Ptr<Mapchip> Get_nearMapchip(FixedArray<int, 2> address) const;
  const FixedArray<int, 2>& Get_rightBtmAddress();
  bool Check_fenceOutOk() const { return false; }
  void Regist_optionDraw(int id, int isDraw, int ox, int oy, int depthLayer, int depthAdd,
                         int imgId, int sebId, int sebF, int alpha, int drawObjType);
  void Proc_updateOptionDraw(int id, int changeIndex, int value);
  void Draw_optionDraw(Graphics& g);
  void Set_optionDraw_afterBuild();
  void Regist_cookInfo(int dataId);
  bool Remove_charaEatCook(const Ref<Character2>& chara);
  bool Is_exsitCharaCook(int charaObjId) const;
  bool Is_receivableCook(const Ref<Character2>& chara) const;
  void Set_eatCook_charaObjId(const Ref<Character2>& chara);
  static Ref<Tenant> Set_charaEatCook(const Ref<Character2>& chara, bool& isOk);
  void Init_roleCharaList() { roleCharaList_.Clear(); }
  void Regist_roleCharaList(const Ref<Character2>& chara) { roleCharaList_.Add(chara); }
  void Set_go_useChara(Ref<Character2> chara) { go_useChara_ = std::move(chara); }
  Ref<Character2> Get_go_useChara() const { return go_useChara_; }
  void Set_name(const String& name) { paramS_[PARAMS_NAME] = name; }
  String Get_name() const { return paramS_[PARAMS_NAME]; }
  void Set_ringObj(Ref<RingObj> ringObj) { ringObj_ = std::move(ringObj); }
  Ref<RingObj> Get_ringObj() const { return ringObj_; }
  Ref<BattleThread> Get_battleThread() const { return battleThread_; }
  // Sends the users and then the queue home.
  void Dispose();
  // Drops every link to persons, match runners, neighbours and nodes, which point back at the
  // facility; the hub calls it when it lets go of the facilities at a new game or a load.
  void Release_links();

  // ---- Wrestler facility use and the use meter (tenant/Meter.cpp) ----

  bool Update_tenantUse_charaTenant();
  void Init_tenantUse_meter();
  void Init_tenantUse_charaTenant() { Init_tenantUse_meter(); }
  void Update_tenantUse_meter();
  void Animate_charaTenant(Character2& chara, int step, int count);
  void Enter_charaTenantStep(Character2& chara, int step, bool skip);
  void End_charaTenantAction(Character2& chara);
  void Reset_charaTenantDecorations();
  // The base tile's screen position plus the kind's drawing offset for the rotation.
  FixedArray<int, 2> Get_baseSpos() const;
  // Lit segments of the meter, 0..TENANTUSE_METERNUM_MAX.
  static int Get_tenantUse_meterNum(int value);

  // ---- Fields ----

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;

  int tenantObjId_ = 0;
  int tenantDataId_ = 0;
  int state_ = STATE_NORMAL;
  int stateCnt_ = 0;
  int build_townPopular = 0;
  int flag_ = 0;
  // Persons hold their facility by its tile and id, so these lists are cut by removal (Dispose)
  // and by leaving the town or loading.
  Vector<Ref<Character2>> tenantUserList_;
  Vector<Ref<Character2>> orderPlayerList_;
  // Queued balloons, each {kind, frame count, extra values...}; only the first is shown.
  Vector<Array<int>> tenantFukidashi_;
  FixedArray<int, 2> baseAddress_{};
  // Neighbour bonuses by type: price, environment, stock, upkeep.
  FixedArray<int, 4> bonusValue_{};
  FixedArray<FixedArray<int, 2>, RECORD_MAX> records_{};
  // (giving row id, giver's kind number), or (floor row id, 0).
  Vector<FixedArray<int, 2>> tenantBonusList_;
  int buildTime_ = 0;
  FixedArray<int, TSTRENBONUS_MAX> strenBonusData{};
  FixedArray<int, PARAMI_MAX> paramI_{};
  // Its tiles in the order of the kind's pattern; the map owns them.
  Array<Ptr<Mapchip>> mapchips_{};
  // Use offsets in global units by column and entry; absent until the facility is built.
  Array<FixedArray<Vector3D, USEPOS_MAX>> useGPosAry_;
  FixedArray<FixedArray<int, 4>, BONUSI_INDEX_MAX> bonusI_{};
  Vector<Array<int>> cheerInfoList_;
  FixedArray<String, PARAMS_MAX> paramS_{};
  Ref<RingObj> ringObj_;
  Ref<BattleThread> battleThread_;
  // The nodes of its use positions, ids 9 and up, standing at its base tile; their links to the
  // tile's nodes are cut by Destruct_passList when the facility is removed.
  Vector<Ref<Node>> nodeList_;
  Vector<Array<int>> optionDrawList_;
  Vector<Ref<Character2>> roleCharaList_;
  Ref<Character2> go_useChara_;
  Vector<Array<int>> cookInfoList_;
  int tenantNum_ = 0;
  FixedArray<int, 4> old_bonusValue_{};
  bool flg_bonus_ = false;
  int work_value_ = 0;
  // (object type, object id) of the persons as read, resolved by Deserialize_final.
  Vector<FixedArray<int, 2>> deserializeFinal_tenantUserParam_;
  Vector<FixedArray<int, 2>> deserializeFinal_orderPlayerParam_;
  Vector<FixedArray<int, 2>> deserializeFinal_roleCharaList_;
  FixedArray<int, 2> deserializeFinal_go_useChara_{-1, -1};
  Vector3D work_offGPos1;
  Vector3D work_offGPos2;
  Vector3D work_offGPos3;
  Vector3D work_offGPos4;
  Vector<Ref<Tenant>> work_specialConnerTenantList_;
  Vector<Ref<Tenant>> aroundTenantList_;
  Vector<Ref<Mapchip>> work_specialConnerObjList_;
  Vector<Ref<Mapchip>> aroundObjList_;
};

}  // namespace quilmar::game
