// The catalogue of facility kinds: one row per kind that can stand on the town map, with the kind's
// per-play state (found, held count, build popularity), the build mode that places and removes
// facilities, and the neighbour bonuses and use gains that facilities give.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class Character2;
class Tenant;
class UserData;
}  // namespace quilmar::game

namespace quilmar::data {

class CharacterData;
class ItemData;
class MapchipData;

class TenantData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  // Special-processing bits (`spProcType_`).
  static constexpr int SPPROCTYPE_BASEROAD = enums::facility_bits::BASE_ROAD;
  static constexpr int SPPROCTYPE_WAITINGPLACE = 0x2;
  static constexpr int SPPROCTYPE_NOTUSE = 0x4;
  static constexpr int SPPROCTYPE_NUMTENANT = enums::facility_bits::COUNT_HELD;
  static constexpr int SPPROCTYPE_LOADMAP_HAVENUM0 = 0x10;
  static constexpr int SPPROCTYPE_PRACTICE_RING = enums::facility_bits::PRACTICE_RING;
  static constexpr int SPPROCTYPE_MYROOM = enums::facility_bits::OWN_ROOM;
  static constexpr int SPPROCTYPE_COOKTENANT = enums::facility_bits::KITCHEN;
  static constexpr int SPPROCTYPE_GUEST_USETENANT = enums::facility_bits::GUESTS_USE;
  static constexpr int SPPROCTYPE_USE_FREEOK_GUEST = enums::facility_bits::GUESTS_CHOOSE;
  static constexpr int SPPROCTYPE_USE_FREEOK_CHARA = enums::facility_bits::WRESTLERS_CHOOSE;
  static constexpr int SPPROCTYPE_CHARA_USETENANT = enums::facility_bits::WRESTLERS_USE;
  static constexpr int SPPROCTYPE_LV_TENANT = 0x1000;
  static constexpr int SPPROCTYPE_NOT_FUKIDASHI = enums::facility_bits::NO_BALLOON;
  static constexpr int SPPROCTYPE_TENANT_TABLE = enums::facility_bits::TABLE_BALLOON;
  static constexpr int SPPROCTYPE_SKIPWAIT_UNTILACTION = 0x8000;
  static constexpr int SPPROCTYPE_USE_DISAPPEAR = 0x10000;
  static constexpr int SPPROCTYPE_IN_DISAPPEAR = enums::facility_bits::HIDDEN_INSIDE;
  static constexpr int SPPROCTYPE_TENANT_ROAD = enums::facility_bits::ROAD_LIKE;
  static constexpr int SPPROCTYPE_TENANT_RIVER = 0x80000;
  static constexpr int SPPROCTYPE_TENANT_BRIDGE = 0x100000;
  static constexpr int SPPROCTYPE_EDGE_ROAD = 0x200000;
  static constexpr int SPPROCTYPE_DRAW_DYNAMICRENDER = 0x400000;
  static constexpr int SPPROCTYPE_NOTDRAW_STATICRENDER = 0x800000;
  static constexpr int SPPROCTYPE_SOFA = 0x8000000;
  static constexpr int SPPROCTYPE_NO_USEDIRECT = 0x10000000;
  static constexpr int SPPROCTYPE_EQUIP_TREE = enums::facility_bits::TREE;
  static constexpr int SPPROCTYPE_BUILDARROW_ADJUST = 0x40000000;

  // Second bit set (`spProcType2_`); nothing acts on it.
  static constexpr int SPPROCTYPE2_ANIMALSPACE = 1;
  static constexpr int SPPROCTYPE2_TICKETPRICE_ADD = 2;
  static constexpr int SPPROCTYPE2_ROAD16MATH_FILE = 256;

  // Row flag bits (`flag_`).
  static constexpr int FLAG_INIT = enums::facility_flag::HELD;
  static constexpr int FLAG_INIT_NEW = enums::facility_flag::NEW;
  static constexpr int FLAG_BUILDABLE = enums::facility_flag::BUILDABLE;
  static constexpr int FLAG_ROTATE = enums::facility_flag::ROTATE;
  static constexpr int FLAG_ROTATE_INVERSE = enums::facility_flag::ROTATE_BACK;
  static constexpr int FLAG_BUILDANIME = enums::facility_flag::CONSTRUCTION;
  static constexpr int FLAG_NOT_INCOME = 64;
  static constexpr int FLAG_NORMAL_BUY = 128;
  static constexpr int FLAG_TENANT_INCOME = enums::facility_flag::LEVELED;
  static constexpr int FLAG_DEBUGMODE_NOTOPEN = 512;
  static constexpr int FLAG_BUILDWINDOW_BTMIINFO = 1024;
  static constexpr int FLAG_BUILD_DIRECTARROW_INVERSION = 2048;

  // Kinds of object (`type_`).
  static constexpr int TYPE_ELSE = enums::facility_type::OTHER;
  static constexpr int TYPE_DUNGEON = 1;
  static constexpr int TYPE_MAPOBJ = enums::facility_type::OBJECT;
  static constexpr int TYPE_TENANT = enums::facility_type::FACILITY;
  static constexpr int TYPE_ROAD = enums::facility_type::ROAD;
  static constexpr int TYPE_PLAIN = enums::facility_type::PLAIN;
  static constexpr int TYPE_SEA = 10;
  static constexpr int TYPE_MYHOME = 12;
  static constexpr int TYPE_RESIDENT = 13;
  static constexpr int TYPE_RIVER = 14;
  static constexpr int TYPE_BRIDGE = enums::facility_type::BRIDGE;
  static constexpr int TYPE_PORT = 16;

  // What a visitor does on arrival (`role_`).
  static constexpr int ROLE_TENANT = 1;
  static constexpr int ROLE_TABLEEAT = 2;
  static constexpr int ROLE_RETURN = 3;

  // Work kinds (`wType1_`, `wType2_`).
  static constexpr int WTYPE1_PRACTICE_RING = enums::facility_work::RING;
  static constexpr int WTYPE1_TRAINING = enums::facility_work::TRAINING;
  static constexpr int WTYPE1_ENTERTAINMENT = enums::facility_work::ENTERTAINMENT;
  static constexpr int WTYPE1_COOK_TENANT = enums::facility_work::KITCHEN;
  static constexpr int WTYPE1_COOK_DESK = enums::facility_work::COOK_DESK;
  static constexpr int WTYPE1_COOK_TABLE = enums::facility_work::EATING_TABLE;
  static constexpr int WTYPE1_REGI = enums::facility_work::REGISTER;
  static constexpr int WTYPE1_SHELF = enums::facility_work::SHELF;
  static constexpr int WTYPE1_COMMON_SALE = enums::facility_work::SHOP;
  static constexpr int WTYPE1_PLANT = enums::facility_work::PLANT;
  static constexpr int WTYPE1_EQUIP = enums::facility_work::EQUIPMENT;
  static constexpr int WTYPE1_CHARA_ROOM = enums::facility_work::ROOM;
  static constexpr int WTYPE1_ELSE = enums::facility_work::OTHER;
  static constexpr int WTYPE2_TRAINING = enums::facility_kind::TRAINING;
  static constexpr int WTYPE2_ENTERTAINMENT = enums::facility_kind::ENTERTAINMENT;
  static constexpr int WTYPE2_COOK = enums::facility_kind::COOK;
  static constexpr int WTYPE2_SALE = enums::facility_kind::SALE;
  static constexpr int WTYPE2_PLANT = enums::facility_kind::PLANT;
  static constexpr int WTYPE2_EQUIP = enums::facility_kind::EQUIPMENT;
  static constexpr int WTYPE2_RECOVER = enums::facility_kind::RECOVER;
  static constexpr int WTYPE2_ELSE = enums::facility_kind::OTHER;
  static constexpr int WTYPE2_MAX = 8;

  // How a user takes the facility (`useType_`).
  static constexpr int USETYPE_NONE = enums::facility_use::NONE;
  static constexpr int USETYPE_TENANTIN = enums::facility_use::ENTER;
  static constexpr int USETYPE_STOP = enums::facility_use::STOP;
  static constexpr int USETYPE_MOVE = enums::facility_use::MOVE;

  // Pose of a user (`use_animeType_`).
  static constexpr int USE_ANIMEYTPE_TATI = enums::facility_pose::STAND;
  static constexpr int USE_ANIMEYTPE_SIT = enums::facility_pose::SIT;
  static constexpr int USE_ANIMEYTPE_CHEER = enums::facility_pose::CHEER;
  static constexpr int USE_ANIMEYTPE_SWING_PAT = enums::facility_pose::SWING_PAT;
  static constexpr int USE_ANIMEYTPE_SWING_SHOT = enums::facility_pose::SWING_SHOT;

  static constexpr int USE_OFFPOS_MAX = 4;
  static constexpr int DIRECT_MAX = 4;

  static constexpr int COOKPATTERN_FLYPAN = 0;
  static constexpr int COOKPATTERN_HANDWORK = 1;

  // Facility parameters.
  static constexpr int TENANTPARAM_PRICE = 0;
  static constexpr int TENANTPARAM_ENVIRONMENT = 1;
  static constexpr int TENANTPARAM_STOCK = 2;
  static constexpr int TENANTPARAM_UPKEEP = 3;
  static constexpr int TENANTPARAM_MAX = 4;

  // Found state.
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_NOTHAVE = 1;
  static constexpr int STATE_HAVE = 2;

  // Per-play ints (`paramI_`).
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_HAVENUM = 1;
  static constexpr int PARAMI_BUILD_TOWNPOPULAR = 2;
  static constexpr int PARAMI_YEARSHOP_RESTNUM = 3;
  static constexpr int PARAMI_MAX = 4;
  static constexpr int HAVENUM_MAX = 99;
  static constexpr int ITEMCOMBIFLAG_MAX = 10;

  // Game flags (element `PARAMI_GAMEFLAG`).
  static constexpr int GAMEFLAG_IS_RESIDENT = 1;
  static constexpr int GAMEFLAG_IS_SHOPSEE = 2;
  static constexpr int GAMEFLAG_IS_BUILDNOW = 4;
  static constexpr int GAMEFLAG_REGIST_SNS = 8;
  static constexpr int GAMEFLAG_BUY_ONCE = 16;

  // Tile patterns.
  static constexpr int MAPCHIPPATTERN_1_1 = 0;
  static constexpr int MAPCHIPPATTERN_1_2 = 1;
  static constexpr int MAPCHIPPATTERN_1_3 = 2;
  static constexpr int MAPCHIPPATTERN_1_4 = 3;
  static constexpr int MAPCHIPPATTERN_2_2 = 4;
  static constexpr int MAPCHIPPATTERN_2_3 = 5;
  static constexpr int MAPCHIPPATTERN_2_4 = 6;
  static constexpr int MAPCHIPPATTERN_3_3 = 7;
  static constexpr int MAPCHIPPATTERN_3_4 = 8;
  static constexpr int MAPCHIPPATTERN_4_4 = 9;
  static constexpr int MAPCHIPPATTERN_MAX = 10;
  static constexpr FixedArray<int, MAPCHIPPATTERN_MAX> SETMAPCHIP_SIZE{1, 2, 3, 4,  4,
                                                                       6, 8, 9, 12, 16};

  // A tile offset (dx, dy) from a facility's base address.
  struct Offset {
    int x = 0;
    int y = 0;
    bool operator==(const Offset&) const = default;
  };
  // Each pattern's tiles at each rotation, in the pattern's tile order.
  static const Array<Offset>& SETMAPCHIP_ADDRESS(int pattern, int rotate);
  // Each pattern's tiles and their eight neighbours, built by Set_setMapchipAroundAddress.
  static Array<Array<Array<Offset>>> MAPCHIPPATTERN_AROUND_ADDRESSLIST;

  // Guest weights of a facility by practice policy group and `wType2_`.
  static constexpr FixedArray<FixedArray<int, WTYPE2_MAX>, 3> WTYPE2_PRACTICEPOLICY_RATE{{
      {100, 1, 1, 1, 1, 1, 1, 0},
      {1, 100, 1, 20, 1, 1, 20, 0},
      {1, 60, 1, 20, 1, 1, 100, 0},
  }};
  // Source texts; translate them where they are shown.
  static const FixedArray<const char*, WTYPE2_MAX> WTYPE2_NAME;
  static const FixedArray<const char*, TENANTPARAM_MAX> TENANTPARAM_NAME;

  // Build mode (modes, help lines and the entries of the build menu that are not kinds).
  static constexpr int TBMODE_B_TENANT = 0;
  static constexpr int TBMODE_B_TENANT2 = 1;
  static constexpr int TBMODE_B_ROAD1 = 2;
  static constexpr int TBMODE_B_ROAD2 = 3;
  static constexpr int TBMODE_D_TENANT = 4;
  static constexpr int TBMODE_D_ROAD1 = 5;
  static constexpr int TBMODE_D_ROAD2 = 6;
  static constexpr int TBMODE_M_TENANT1 = 7;
  static constexpr int TBMODE_M_TENANT2 = 8;
  static constexpr int TBMODE_MAX = 9;
  static const FixedArray<const char*, TBMODE_MAX> TBMODE_HELPMSGS;
  static constexpr const char* TBMODE_HELPMSG_OUTMAP = "マップ内を選択してください";
  static constexpr const char* TBMODE_HELPMSG_EXISTTENANT = "建設物があります";
  static constexpr const char* TBMODE_HELPMSG_NOTBUILD_ENTRANCE = "入口の前は建設できません";
  static constexpr const char* TBMODE_HELPMSG_SELECT_INPRACTICE = "練習場内を選択しましょう";
  static constexpr const char* TBMODE_HELPMSG_NOTSELECT = "そこは建設できません";
  static constexpr const char* TBMODE_HELPMSG_NOTDESTRUCT = "そこは撤去できません";
  static constexpr const char* TBMODE_HELPMSG_BUILD = "建設しました";
  static constexpr const char* TBMODE_HELPMSG_BUILD_ROAD = "<0>を設置しました";
  static constexpr const char* TBMODE_HELPMSG_DESTRUCT = "撤去しました";
  static constexpr const char* TBMODE_HELPMSG_D_ROAD2_2 = "<0>をどこまで撤去しますか";
  static constexpr int HELPMSG_TIME = 20;
  static constexpr int DESTRUCT_TENANTID = -10;
  static constexpr const char* DESTRUCT_NAME = "撤去";
  static constexpr int DESTRUCT_COST = 50;
  static constexpr int TENANTMOVE_TENANTID = -11;
  static constexpr const char* TENANTMOVE_NAME = "配置替え";
  static constexpr int TENANTMOVE_COST = 50;
  static constexpr int PIN_TENANTID = -12;
  static constexpr const char* PIN_NAME = "ピンの位置";
  static constexpr int PIN_COST = 100;
  static constexpr int DESTRUCT_AREA_COST = 50;

  // Neighbour bonuses.
  static constexpr int BUILDAROUNDBONUS_PRICE_UP = 0;
  static constexpr int BUILDAROUNDBONUS_ENVIRONMENT_UP = 1;
  static constexpr int BUILDAROUNDBONUS_STOCK_UP = 2;
  static constexpr int BUILDAROUNDBONUS_UPKEEP_DOWN = 3;
  static constexpr int TENANTAROUNDBONUS_ROAD_VALUE = 10;
  static constexpr int TENANTAROUNDBONUS_ROAD_TENANTPARAMID = 1;

  // Use positions (`usePosInfoAry_` rows).
  static constexpr int USEPOSINFO_OFF_GX = 0;
  static constexpr int USEPOSINFO_OFF_GZ = 1;
  static constexpr int USEPOSINFO_DIRECT = 2;
  static constexpr int USEPOSINFO_OBJTYPE = 3;
  static constexpr int USEPOSINFO_PASSOFF = 4;

  // Use-gain weights.
  static constexpr float w_charaGlowEva = 0.5f;
  static constexpr float w_tenantValue = 0.3f;
  static constexpr float w_paramNum = 0.2f;
  static constexpr float w_add_charaGlowEva = 0.7f;
  static constexpr float w_add_tenantValue = 0.3f;

  // Parts of the gain line.
  static constexpr int DRAW_GETOBJINFO_FLAG_RPOINT = 1;
  static constexpr int DRAW_GETOBJINFO_FLAG_ITEM = 2;
  static constexpr int DRAW_GETOBJINFO_FLAG_PARAMUP = 4;
  static constexpr int DRAW_GETOBJINFO_FLAG_ALL = 16777215;

  // A parameter gain of one use: parameter id and amount.
  struct ParamUp {
    int paramId = 0;
    int value = 0;
    bool operator==(const ParamUp&) const = default;
  };

  TenantData();
  explicit TenantData(const String& line);

  void Init();
  void Load(const String& line);
  static void Setting();
  void NewGame();
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  // Found state, new mark and flags
  void ChangeState(int state);
  bool IsNew() const { return new_; }
  bool Is_new() const;
  static bool Is_existNew();
  static void Remove_newMark();
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool Check_gameFlag(int bits) const;
  void On_combiInfo(int itemId);
  bool Check_combiInfo(int itemId) const;
  // Refreshes `work_isExist_` of every row from the finished facilities that stand.
  static void Proc_updateExistInfo();

  // Held count
  int Get_haveNum() const;
  void Set_haveNum(int n);
  void Add_haveNum(int n);
  int Get_continueData_haveNum() const;
  static int Get_myHomeHaveNumAll();
  static int Get_myHomeHaveRootNum(Ptr<const TenantData> excluded);

  // Costs, levels and parameters
  int Get_buildCost() const;
  int Get_buyCost() const { return buyCost_; }
  int Get_buyCostType() const { return 1; }
  int Get_maxLv() const { return xlsMaxLv_; }
  bool Is_lvUpAble() const { return Check(FLAG_TENANT_INCOME); }
  bool Is_paramAble(int tenantParamId) const;
  int Get_param(int tenantParamId, int level) const;
  int Get_evaParam(int tenantParamId, int level) const;

  // Tests and accessors
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  bool IsSpProc2(int bit) const { return (spProcType2_ & bit) != 0; }
  int Get_type() const { return type_; }
  bool Is_myHomeData() const { return type_ == TYPE_MYHOME; }
  bool Is_data_myRoom() const { return IsSpProc(SPPROCTYPE_MYROOM); }
  bool Is_data_practiceRing() const { return IsSpProc(SPPROCTYPE_PRACTICE_RING); }
  bool Is_cookTenant() const { return IsSpProc(SPPROCTYPE_COOKTENANT); }
  bool Is_guestUseTenant() const { return IsSpProc(SPPROCTYPE_GUEST_USETENANT); }
  bool Is_lvTenant() const { return IsSpProc(SPPROCTYPE_LV_TENANT); }
  bool Is_notDrawCharaTenant() const { return IsSpProc(SPPROCTYPE_IN_DISAPPEAR); }
  bool Is_data_regi() const;
  bool Is_notDrawEnvironmentParam() const;
  bool Is_data_waitingPlace() const { return false; }
  bool Is_zooBusStop() const { return false; }
  bool Is_safariData() const { return false; }
  int Get_cookPattern() const { return cookPattern_; }
  int Get_recoverRate() const { return recoverRate_; }
  int Get_defaultDispDirect() const;
  int Get_attributeViewWorldIndex() const { return -1; }
  Ptr<MapchipData> Get_buildBaseMapchipData() const;
  // The figure's offset; the result is shared and the next call overwrites it.
  static FixedArray<int, 2>& Get_drawOffsetPos(int pattern, int rotate, bool isSpos);
  FixedArray<int, 2>& Get_drawOffsetPos(int rotate, bool isSpos) const {
    return Get_drawOffsetPos(mapchipPattern_, rotate, isSpos);
  }
  void Add_checkDataList(int type, const Array<int>& ints);
  void Reset_checkDataList() { checkDataList.Clear(); }
  String Get_checkDataStr() const { return ""; }

  // Counting
  int Get_buildNum() const;

  // Names, text and icons
  String Get_name(bool pic = false) const;
  String Get_explainStr() const;
  void Draw_icon(Graphics& g, int x, int y) const;
  void Draw_icon_wType2(Graphics& g, int x, int y) const;
  void Draw_size(Graphics& g, int x, int y) const;
  static void draw_icon_param(Graphics& g, int x, int y, int id);
  static void draw_icon_recover(Graphics& g, int x, int y);
  static int Get_iconRecoverW();

  // Build mode (all static; the state is not saved).
  static Ref<game::Tenant> Build(FixedArray<int, 2> address, int tenantDataId, int rotate,
                                 bool mapRefresh, bool processBuild);
  static int Build_multiTenant(FixedArray<int, 2> address_end, int tenantDataId, bool mapRefresh,
                               bool isOutOK);
  static int Build_road(FixedArray<int, 2> address_end, int tenantDataId, bool mapRefresh,
                        bool isOutOK);
  static void Build_backGroundObj(FixedArray<int, 2> address, int tenantDataId, int rotate,
                                  bool mapRefresh, bool processBuild);
  static void Destruct_tenant(FixedArray<int, 2> address, bool effect);
  static int Destruct_road(FixedArray<int, 2> address_end, bool effect);
  static void Draw_destructArea(Graphics& g, FixedArray<int, 2> address_end);
  static void BuildRoadFirstSelect(FixedArray<int, 2> address);
  static void MoveTenantFirstSelect(FixedArray<int, 2> address);
  static void DestructRoadFirstSelect(FixedArray<int, 2> address, int layer);
  static void Set_buildTenantDataId(int id) { tenantBuildId = id; }
  static int Get_buildTenantDataId() { return tenantBuildId; }
  static Ptr<TenantData> Get_buildTenantData();
  static void ProcMoveTenant1(game::Tenant& src);
  static void ProcMoveTenant2(game::Tenant& dst);
  static void ChangeTBMode(int nextMode);
  static void SetHelpMsgInit();
  static void SetHelpMsg(const String& helpMsg);
  // The help line that tells what was just built or removed: it stands its whole time, and the
  // cursor's refusal of the place it now stands on waits until it has gone.
  static void SetReportMsg(const String& helpMsg);
  static bool Is_reportMsgShowing() { return tbmode_helpMsgReport && tbmode_helpMsgCnt > 0; }
  // The place just built, moved to or cleared, while the cursor has stayed on it and no select
  // has been made there since: the cursor's refusal of it, which is only what was just done,
  // keeps off the help line, so that "Built" is not followed by "Something already stands
  // there" unasked. {-1, -1} when there is none.
  static inline FixedArray<int, 2> tbmode_quietAddress{-1, -1};
  static void UpdateHelpMsg();
  static void Set_buildTownPopular(game::Tenant& tenant, TenantData& tenantData);
  static void UpdateTownPopular();
  static void Set_destructTownPopular(game::Tenant& /*tenant*/) {}
  static void Draw_buildRoad(Graphics& g, int ox, int oy);
  void Draw_buildArrow(Graphics& g, int ox, int oy, int direct) const;
  // Offset of the rotation arrow; (0, 0) for a direction outside 0 to 3.
  Offset Get_buildArrowOffset(int direct) const;
  static void Proc_setBuildInfo(int tenantDataId, String& name, int& cost, bool& notCheck_buildCost,
                                String& explain);
  // Resets the build-mode statics (a new run, or between tests).
  static void Reset_buildMode();

  // Neighbour bonus and use parameters
  static void Update_tenantAroundBonus(bool effect, Ptr<game::Tenant> buildTenant);
  bool Is_distribute_aroundBonus() const;
  int Get_buildArroundBonusId() const;
  int Get_buildArroundBonusValue() const;
  Vector<ParamUp> Get_use_paramUpList(CharacterData& chara, int evaEnvironment) const;
  Array<Array<int>> Get_usePosInfoAry(int direct) const;
  Array<int> Get_usePosInfoAry2(int direct, int index) const;
  int Get_usePosInfoParam(int direct, int index, int usePosInfoId) const;
  Array<int> Get_usePosInfoPassList(int direct, int index) const;
  bool Is_buildOkAndCookOk() const;
  bool Is_buildOkAndSaleOk() const;
  static void Check_cookTenant();
  static void Set_monthTenantRootBonus(int& rootNum, int& bonus);
  static int Get_rankUpTerm_tenantNum();
  int Draw_getObjInfo_top(Graphics& g, int ox, int oy, int w, int anchor, Ptr<game::Tenant> tenant,
                          int drawGetObjInfoFlag) const;
  int Draw_getObjInfo(Graphics& g, int ox, int oy, bool isDraw, Ptr<game::Tenant> tenant,
                      float moveXMulti, int drawGetObjInfoFlag) const;
  static void Set_tenantLvUpParam(game::Tenant& tenant);
  static void Set_tenantItemParam(game::Tenant& /*tenant*/, Ptr<ItemData> /*itemData*/,
                                  int /*itemNum*/) {}

  // Columns of "tenantData.txt", in cell order.
  String name_;
  int xlsEva_ = 0;
  int spProcType_ = 0;
  int spProcType2_ = 0;
  int tenantId_ = 0;
  int icon_ = 0;
  int type_ = 0;
  int role_ = 0;
  int category_ = 0;
  int wType1_ = 0;
  int wType2_ = 0;
  Array<int> mapchipDataId_{};
  int mapchipPattern_ = 0;
  int buyCost_ = 0;
  int buildCost_ = 0;
  int buildTime_ = 0;
  // Price, environment, stock and upkeep: the value at level 1, then at the maximum level.
  FixedArray<FixedArray<int, 2>, TENANTPARAM_MAX> xls_tenantParam_{};
  FixedArray<int, 2> lvUpNum_{};
  int lvUpBonus_ = 0;
  Array<int> effectAroundTenantType_{};
  int effectAroundTenantBuild_ = 0;
  Array<int> effectAroundTenantValue_{};
  String explain_;
  int sellTownRank_ = 0;
  Array<int> eventWindow_offPos_{};
  Array<int> eventWindow_offPos_shop_{};
  int eventWindow_direct_ = 0;
  int drawOrder_ = 0;
  // Scratch count of placed facilities of this kind, for numbering them in lists.
  int work_tenantNum = 0;
  int useType_ = 0;
  FixedArray<Array<Array<int>>, DIRECT_MAX> use_offPos_{};
  Array<int> use_humanDirect_{};
  int use_animeType_ = 0;
  int use_actionDataId_ = 0;
  int use_actionTime_ = 0;
  Array<ParamUp> use_paramUpAry_{};
  Array<int> meterMaxBonus_itemDataId_{};
  int meter_baseAdd_ = 0;
  Array<ParamUp> use_skillGetAry_{};
  int xlsMaxLv_ = 0;
  int getResearchPointId_ = 0;
  int recoverRate_ = 0;
  FixedArray<Array<Array<int>>, DIRECT_MAX> usePosInfoAry_{};
  int cookPattern_ = 0;
  Array<int> charaOptionDrawDataId_{};
  Array<int> str_tenantUseComment_dataId_{};
  Array<Array<int>> optionDrawParamAry_{};
  Array<Array<int>> animeDrawParamAry_{};
  Array<Array<int>> animeDrawParamAry2_{};
  Array<Array<int>> xls_addSkillAry_{};
  int buildBonus_ = 0;

  // Per-play state.
  Array<int> paramI_;
  Array<int> tenantParam_;
  Array<int> tenantParamTUseUp_;
  Array<int> itemCombiFlagAry_;
  bool work_isExist_ = false;
  int value1_ = 0;
  Vector<Array<int>> checkDataList;

  // Named rows, bound by Setting.
  static Ptr<TenantData> data_baseRoad;
  static Ptr<TenantData> data_table;
  static Ptr<TenantData> data_cookTable;
  static Ptr<TenantData> data_stove;
  static Ptr<TenantData> data_regi;
  static Ptr<TenantData> data_shelf;
  static Ptr<TenantData> data_theaterRoom;
  static Ptr<TenantData> data_proteinBar;
  static Ptr<TenantData> data_benchPress;
  static Ptr<TenantData> data_toilet;
  static Ptr<TenantData> data_showerRoom;
  static Ptr<TenantData> data_fountain;
  static Ptr<TenantData> data_massageChair;
  static Ptr<TenantData> data_washing;
  static Ptr<TenantData> data_trampoline;
  static Ptr<TenantData> data_fan;
  static Ptr<TenantData> data_balanceBall;
  static Ptr<TenantData> data_aquarium;
  static Ptr<TenantData> data_hotSpring;
  static Ptr<TenantData> data_legmachine;
  static Ptr<TenantData> data_rodeomachine;
  static Ptr<TenantData> data_pullUps;
  static Ptr<TenantData> data_pc;
  static Ptr<TenantData> data_pivra;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;

  // Build-mode state.
  static int tenantBuildMode;
  static int tenantBuildId;
  static int tenantBuildRotate;
  // Where the facility placed last is shown, for its touch effect.
  static inline FixedArray<int, 2> effect_pos{};
  static FixedArray<int, 2> firstSelectAddress;
  static int firstSelectLayer;
  static String tbmode_helpMsg;
  static int tbmode_helpMsgCnt;
  static bool tbmode_helpMsgReport;
  static int RD_AREACOST;
  // Carries a facility's values across a move; cut at the next move.
  static Ref<game::Tenant> copyMoveTenant;
  static FixedArray<int, 2> tenant_baseAddress;
  static Vector<FixedArray<int, 2>> buildRoadMapchipList;

  // Work of the level-up of a facility: price, environment and stock before, after and the rise.
  static FixedArray<FixedArray<int, 3>, 3> work_tenantItemParam;

 private:
  static void Set_setMapchipAroundAddress();
  // The rectangle between the first tile and `address_end`, row by row.
  static Vector<FixedArray<int, 2>> Get_areaAddressList(FixedArray<int, 2> address_end);
};

}  // namespace quilmar::data
