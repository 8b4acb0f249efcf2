// The state of one play that lives neither in a table row, a facility nor a person: the point
// currencies, the ledger, popularity, time of day and weather, roles and staff tasks, visitor
// appearance, match booking, tournaments, goods development and the developer logs. It also owns
// the list of placed facilities.
//
// The sources lie in game/state/, one file for each topic below. The parameter slots are in
// UserDataParams.h and the other constants in UserDataConstants.h.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"
#include "game/state/UserDataConstants.h"
#include "game/state/UserDataParams.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Canvas;
class Graphics;
}  // namespace pivra::morla::ui
namespace quilmar::form {
class FormManager;
}
namespace quilmar::main {
class AppData;
}
namespace quilmar::data {
class ActionData;
class CharaSebSetData;
class CharacterData;
class ClubActivityData;
class DevelItemData;
class ItemData;
class MagicPotRecipeData;
class MapchipData;
class OrganizationData;
class TagData;
}  // namespace quilmar::data

namespace quilmar::game {

class Character2;
class Group;
class MatchManager;
class Tenant;
class TournamentRound;

class UserData : public UserDataParams, public UserDataConstants {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Graphics = pivra::morla::ui::Graphics;

  // ---- Core (Core.cpp)

  // Made on the first call, by the hub's initialisation on the UI thread.
  static Ptr<UserData> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }
  UserData();
  void Init();
  void Init_common();
  void Init_monthWindowData();
  void Init_ticketPrice();
  void Init_matchLog();
  void NewGame(bool isGameStart);
  // The binding at boot, on the loader thread once the tables are loaded.
  void Setting();
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits);
  bool Is_matchForm();
  void Set_appearCnt_chara(int value);
  int Get_cameraScalePinch();
  void Set_cameraScalePinch(int value);
  void Set_eventValue(int value) { paramI_[PARAMI_EVENT_VALUE] = value; }
  int Get_eventValue() const { return paramI_[PARAMI_EVENT_VALUE]; }
  // Any slot of the integer table, checked.
  int Get_paramValue(int index);
  void Set_paramValue(int index, int value);
  void Check_procTime(const String& /*tag*/, int /*init*/) {}
  // Empties the list of facilities.
  void Clear_tenantList();

  // ---- Frame update (Update.cpp)

  void Update();
  void Update_main_game();
  void Update_main_match();
  void Update_hitStopCnt();
  void Update_allState() {}

  // ---- Save record (Record.cpp)

  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  // ---- Weather and time of day (Weather.cpp)

  void Init_weather();
  void Change_weather(int weatherId);
  int Get_weatherId() const { return paramI_[PARAMI_WEATHER_ID]; }
  void Proc_changeWeather_month() {}
  void Draw_weather_back(Graphics& g);
  void Draw_weather_front(Graphics& g);
  int Get_timeDayLightAlpha(int lightId);
  int Get_timeDay_lightAlphaId(int ax, int ay);
  int Get_timeDay_lightAlphaId(const Character2& chara);

  // ---- Visitor appearance (Appearance.cpp)

  void Update_appear_manage();
  void Update_appearCnt_chara();
  int Get_appearCnt_chara() const { return paramI_[PARAMI_APPEARCNT_CHARA]; }
  int Get_charaAppearEva();
  int Get_charaAppearEva_save() const { return paramI_[PARAMI_APPEAR_EVA]; }
  bool Is_debug_apeearEvaMax() const { return paramI_[PARAMI_DEBUG_APPEAR_EVAMAX] == 1; }
  int Get_charaAppearAbleNum(int appearEva);
  int Get_charaAppearNum();
  int Get_charaAppearRate(int appearEva);
  Vector<Ptr<data::CharacterData>> Get_notAppear_charaDataList();
  Ref<Group> Proc_charaAppear(int objType, int guestNum, bool isFirstGuest, bool isPassenger,
                              Array<int> appearAddress,
                              const Vector<Ptr<data::CharacterData>>& appearAbleCharaDataList);
  void SetInitPosData(const Array<int>& appearAddress, Character2& chara);
  Ptr<data::CharacterData> Get_guestData();
  Ptr<data::CharacterData> Get_passengerData();
  void Create_guestDataList();
  void Create_passengerDataList();
  void Proc_guestAppearFirstEvent();
  Vector<Ptr<data::CharacterData>> Get_randomCharacterDataList();
  void Reset_randomCharacterDataList() { randomCharaDataList = nullptr; }

  // ---- Roles and staff tasks (Staff.cpp)

  void Init_roleCharaDataList();
  void Count_roleChara();
  void Manage_clerkTask(bool forceUpdate);
  void Proc_task_add();
  void Proc_task_confirm();
  void Proc_task_distribute();
  bool Is_exist_cookTenant() const;
  void Set_charaRoleDay_cook();

  // ---- Facility counts and practice-ring recruiting (Counts.cpp)

  void Count_tenantNum();
  void Proc_updatePracticeRingRecruit();

  // ---- Render passes, display characters and selection (Render.cpp, Display.cpp)

  void Draw_dynamicRender_game(Graphics& g);
  void Draw_afterZSort(Graphics& g);
  void Draw_dynamicRender_match(Graphics& g);
  void Draw_staticRender_match(Graphics& /*g*/) {}
  void Init_drawCharaList();
  void Set_drawSubWindowCharaParam(int charaIndex, Ptr<data::CharacterData> charaData, int ox,
                                   int oy, Ptr<data::CharaSebSetData> seb, int animeIndex,
                                   int direct, int updateCnt, int gameFlag, int rotate, int teamId);
  // The same with a sprite set given by its id, as the moves give it.
  void Set_drawSubWindowCharaParam_seb(int charaIndex, Ptr<data::CharacterData> charaData, int ox,
                                       int oy, int seb, int animeIndex, int direct, int updateCnt,
                                       int gameFlag, int rotate, int teamId);
  void Set_drawSubWindowCharaParam2(int charaIndex, int ox, int oy, Ptr<data::CharaSebSetData> seb,
                                    int animeIndex, int direct, int updateCnt,
                                    const Array<int>& imgInfo, int gameFlag, int rotate);
  void Draw_chara_subWindow(Graphics& g, int ox, int oy, Ptr<data::CharacterData> charaData,
                            Ptr<data::CharaSebSetData> seb, int animeIndex, int direct,
                            int updateCnt, int gameFlag, int rotate);
  void Push_dispHuman_charaDataId(int dataId);
  void Back_dispHuman_charaDataId();
  void Set_drawParam_subFormFrame(Ptr<data::CharaSebSetData> seb, const Array<int>& imgInfo,
                                  int animeIndex, int direct, int updateCnt, int gameFlag);
  // A move animation of up to ten persons in a sub-window.
  void Draw_subWindowChara_newVer(Graphics& g, int ox, int oy, Ptr<data::ActionData> actionData,
                                  bool isAnime, int anime_idx, int updateCnt, int setDataId,
                                  int setDirect, int gameFlag, int teamId, bool drawShadow,
                                  int organizationColorIndex, bool drawCostume, bool drawAura,
                                  bool animeOne);
  // The box that the visible pixels of a move fill, over one whole loop of it, drawn as the call
  // above draws it animated at (ox, oy) with no shadow, costume or aura: {left, top, right, bottom}
  // from (ox, oy). Measured once for each move, wrestler, direction and count of persons, by
  // drawing the loop where nothing shows; the empty box {0, 0, 0, 0} for a move that shows nothing.
  FixedArray<int, 4> Get_subWindowCharaReach(Graphics& g, int ox, int oy,
                                             Ptr<data::ActionData> actionData, int setDataId,
                                             int setDirect, bool animeOne);
  static void Draw_chara_fromData(Graphics& g, int ox, int oy, int dataId,
                                  Ptr<data::CharaSebSetData> seb, int direct, int animeIndex,
                                  int gameFlag = 0);
  static void Draw_subWindowChara(Graphics& g, int drawCharaNum);
  // The shorter forms that the rows, the title and the touch effect use.
  static void Draw_subWindowChara_newVer(Graphics& g, int x, int y, Ptr<data::ActionData> action,
                                         int animeIndex, int wrestlerId, int direction, int flags);
  static void Set_drawSubWindowCharaParam(Ptr<data::CharacterData> charaData, int x, int y,
                                          int direction, int option, int persona);
  // The sub-window drawing of an image set of five entries.
  static void Draw_subWindowChara_images(Graphics& g, int x, int y, const Array<int>& images,
                                         int direction, int option);
  void Set_collisionPos();
  Array<int> GetCollisionData(int retIndex, int collisionId);
  Ref<Tenant> Get_tenantFromAddress(int ax, int ay);
  Ptr<data::OrganizationData> Get_matchEntry_enemy_organizationData();
  Ptr<data::MapchipData> Get_plainMapchipData();
  bool Is_gameForm() const { return !Check_gameFlag(GAMEFLAG_IS_MATCHFORM); }
  bool Is_debugForm();
  void Regist_hitStopCnt(int hitStopCnt, Ptr<data::ActionData> actionData);
  // `from` names the caller and changes nothing.
  void Set_sideLiine_courseObjId(int objId, bool from);
  void Init_test_assemble_log();
  void Check_objectRelease() {}

  // ---- Town extension and build effects (Extension.cpp)

  int Get_extendIndex();
  void Set_extendIndex(int extendIndex);
  // Extending to a step that exists updates the map and starts the town's extension state.
  void Proc_extend(int extendIndex);
  void End_extend();
  void Add_extend_getNum() { paramI_[PARAMI_EXTEND_GETNUM]++; }
  int Get_extend_getNum() const { return paramI_[PARAMI_EXTEND_GETNUM]; }
  void Add_extend_actNum() { paramI_[PARAMI_EXTEND_ACTNUM]++; }
  int Get_extend_actNum() const { return paramI_[PARAMI_EXTEND_ACTNUM]; }
  void Proc_updateExtendMapchip() {}
  void Init_buildEff();
  void Update_buildEff();

  // ---- Money ledger and shop items (Ledger.cpp)

  void RecordAddMoney(int64_t add, int recordId);
  void RecordSubMoney(int64_t sub, int recordId);
  void RecordReset();
  int64_t Get_yearSales(bool isUpdateMonth);
  int64_t Get_monthSales();
  bool CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId);
  void Buy_item(Ptr<data::ItemData> itemData, const Vector<Ptr<data::ItemData>>& itemList, int num);
  void Sell_item(Ptr<data::ItemData> itemData, const Vector<Ptr<data::ItemData>>& itemList,
                 int num);
  void Present_item(Ptr<data::ItemData> itemData, int itemNum,
                    const Vector<Ptr<data::ItemData>>& itemList);
  void Stock_shopItem(bool popup);
  void Count_testLogParam(int testLogId, int add);
  void Add_userStoreSaleInfo(int popular, int monthSale);
  int Get_saleValue_fromUserStoreSaleInfo(int popular);
  int Get_clubHouseAllParam(int tenantParamId);

  // ---- Status bar and meters (StatusBar.cpp)

  void Set_btmBarDrawInfo(bool isDrawAble);
  int Get_btmBarAy(int type);
  // Where the top of the strip and of a tip above it comes to rest, as type 4 gives it once a
  // rising strip has risen.
  int Get_btmBarRestAy();
  // The form view and the game view of the match screen while a match is shown, else of the town.
  void Set_formViewInfo(int& x, int& y, int& w, int& h, int& gameViewW, int& gameViewH);
  void Draw_btmBarMsg(Graphics& g);
  // The pieces of the info bar: its picture, and what it shows of a person or a facility.
  static void Draw_btmBarBack(Graphics& g, int side, int top, int width);
  static void Draw_btmBarChara(Graphics& g, Character2& chara, int x0, int y0, int width);
  static void Draw_btmBarTenant(Graphics& g, Tenant& tenant, int x0, int y0, int width);
  static void Draw_meter(Graphics& g, int ox, int oy, int meterId, const Array<int>& meterValues);
  static String LT(const String& text, const String& arg);
  static void Draw_coinIcon(Graphics& g, int ox, int oy);
  void Init_mrGetItem();
  void Update_mrGetItem();
  void Draw_mrGetItem(Graphics& /*g*/) {}
  void Regist_btmBarMsg(int mode, int charaDataId);
  void Update_btmBarMsg();

  // ---- New marks and menu unlocking (Menus.cpp)

  bool Is_menuOpenFlag(int menuOpenId, bool checkNew);
  void On_menuOpenFlag(int menuOpenId, bool checkNew);
  void Off_menuOpenFlag(int menuOpenId, bool checkNew);
  // Opens a menu entry once and marks it new.
  void Open_menu(int menuId, bool drawNew, bool drawPopUp);
  void Open_allMenu();
  void On_eventFlg(int bits) { paramI_[PARAMI_EVENTACTFLAG] |= bits; }
  void Off_eventFlg(int bits) { paramI_[PARAMI_EVENTACTFLAG] &= ~bits; }
  bool Check_eventFlg(int bits) const { return (paramI_[PARAMI_EVENTACTFLAG] & bits) != 0; }
  int Get_townRank() const { return paramI_[PARAMI_TOWN_RANK]; }
  int GetGameStartWeekNum();
  int Get_townExtendIndex() const { return townExtendIndex_; }
  void Set_townExtendIndex(int value) { townExtendIndex_ = value; }
  void RefreshNewItem();
  void RefreshNewTenantData();
  void SetIsExistBuildNew();
  bool IsExistBuildNew();
  bool IsExistCharaNew();
  bool Is_existItemNew();
  // Some item of the kind (cooking goods when isBuyCook) is in stock, on sale and not yet seen.
  bool IsExist_shopSeeItem(bool isBuyCook, int costType);
  bool IsExist_shopSeeTenant();
  void Proc_openGameElement(int openGameType);
  int GetUpParamEva(int nowRank, int nextRank, int jobType, int objType);
  int GetUpParamEva_Item(int combi, int itemScore);

  // ---- Point currencies (Points.cpp)

  int Get_researchPoint(int researchId) const { return researchPoint_[researchId]; }
  void Set_researchPoint(int researchId, int value) { researchPoint_[researchId] = value; }
  void Add_researchPoint(int researchId, int add);
  void Sub_researchPoint(int researchId, int sub);
  bool Check_payResearchPoint(int researchId, int cost) const;
  // The name of a point currency, translated on first use.
  static String RESEARCHP_NAME(int researchPointId);
  static String RESEARCHP_NAME_BIG(int researchPointId);
  // The icon of a research-point kind.
  static void Draw_researchPointIcon(Graphics& g, int ox, int oy, int researchId);
  void Draw_researchPoint(Graphics& g, int ox, int oy, int value, int researchId, int numberStyle,
                          int digitSpacing, int anchor, int unused);
  // A cost of a kind in number sprite set `seb`, with its currency mark.
  void Draw_costType_value(Graphics& g, int costType, int value, int x, int y, int seb, int anchor);
  // The width Draw_costType_value gives the cost: its icon or currency mark and its digits.
  static int Get_costType_valueWidth(int costType, int value, int seb);
  void Draw_pointAndCheckPay(Graphics& g, int ox, int oy, int costType, int cost, int anchor);

  // ---- Town popularity (Popularity.cpp)

  int Get_townPopularPoint() const { return townPopuarPoint_; }
  int Get_drawTownPopularPoint() const { return townPopuarPoint_; }
  void Set_townPopularPoint(int value) { townPopuarPoint_ = value; }
  void Add_townPopularPoint(int add);
  void Add_townPopularPointNow(int add, bool effect);
  void Regist_effectBtmBar(int wait, int add);
  void Update_effectBtmBar();
  // Queues a popularity gain with the start wait of its source.
  void Add_townPopularPoint_regist(int add, bool effect, int fromId);
  void Update_addTPP();
  void StockTownPopularPoint(int add) { storePopuarPointStock_ += add; }
  void Check_townPopularBonus();
  void Set_popularBonusOverMax(int& itemId, int& count);
  int Get_townPopularMeterRate(int value);
  void Change_popularBonusEffState(int state);
  void Update_popularBonusEff();
  int Get_popularBonusEffMax();
  String Get_userOrganizationName(bool pic, bool isNews);
  // The popularity panel's reference corner (its right edge, and 37 below its top) in view units.
  FixedArray<int, 2> Get_townPopularCorner();
  // Where the panel stands when the view is wider than tall: fixed over the right soft key, where
  // the notices keep off it (left, top, right, bottom in view units). In a tall view the panel
  // steps over the notices instead, and the box is empty.
  FixedArray<int, 4> Get_townPopularFixedBox();
  // Where the panel stands with no notice or help line under it, in either shape of view.
  FixedArray<int, 4> Get_townPopularPanelBox();
  // The figures of the panel where it stands with no notice under it, each as left, top, right,
  // bottom in view units: the promotion's badge, the label, the number on its dark inset and the
  // meter.
  FixedArray<FixedArray<int, 4>, 4> Get_townPopularFigures();
  // With popupsShown, in a tall view the panel steps over popups that reach under it.
  // `helpTop` is the top of a help line at the view's bottom left, as in the build mode (-1: none).
  // A gain over the panel shows only with `gainRuns`, while the town's main step counts it on: a
  // gain stopped under a window, or in the build mode, waits unseen instead of standing there.
  void Draw_townPopular(Graphics& g, bool popupsShown = false, int helpTop = -1,
                        const String& helpText = String(), bool gainRuns = true);
  // Whether the panel of a tall view steps up over the help line at `helpTop`: when the line runs
  // under it, unless standing over the line would put it under `keepOff` (left, top, right,
  // bottom), the buttons that float over the town; then it keeps its place, short of which the
  // line stops.
  bool Is_townPopularOverHelp(Graphics& g, int helpTop, const String& helpText,
                              const FixedArray<int, 4>& keepOff);
  // Runs the town-popularity event of kind row[1] with value row[2].
  void Proc_townPopularEvent(const Array<int>& row);

  // ---- Month report, ticket price and reputation (MonthReport.cpp)

  void Start_monthWindowData();
  void Update_monthWindow();
  // False on the town's second step of a frame at the fast speed: the report is read, not
  // played, so its pages count frames, as long at either speed.
  bool monthWindowFrameStep_ = true;
  void Draw_monthWindow(Graphics& g);
  void ChangeMWState(int state);
  int Get_monthSellTop() const { return paramI_[PARAMI_MONTHWINDOW_SELLTOP]; }
  void Set_monthSellTop(int value) { paramI_[PARAMI_MONTHWINDOW_SELLTOP] = value; }
  void Add_month_getFriendPointNum(int add) { paramI_[PARAMI_MONTH_FRIENDPOINT_NUM] += add; }
  void Reset_month_getFriendPointNum() { paramI_[PARAMI_MONTH_FRIENDPOINT_NUM] = 0; }
  int Get_month_getFriendPointNum() const { return paramI_[PARAMI_MONTH_FRIENDPOINT_NUM]; }
  void Add_ticketPrice(int add) { paramI_[PARAMI_TICKET_PRICE] += add; }
  int Get_ticketPrice();
  void Update_ticketPrice_spConner();
  int Get_reputation() const { return paramI_[PARAMI_ZOO_REPUTATION]; }
  void Set_reputation(int value) { paramI_[PARAMI_ZOO_REPUTATION] = value; }
  int Get_reputationRank() const { return paramI_[PARAMI_ZOO_REPUTATION_RANK]; }
  void Set_reputationRank(int value) { paramI_[PARAMI_ZOO_REPUTATION_RANK] = value; }

  // ---- Match booking (Booking.cpp)

  void Set_matchEntry_charaDataId(int index, Ptr<data::CharacterData> charaData);
  int Get_matchEntry_charaDataId(int index);
  Ptr<data::CharacterData> Get_matchEntry_charaData(int index);
  bool Is_matchCharaNumOk(int matchFormat);
  Ptr<data::TagData> Get_matchEntry_tagData(int matchFormat);
  void Regist_matchEntry(Ptr<data::OrganizationData> organizationData, int matchFormat,
                         Ptr<data::CharacterData> charaData, Ptr<data::TagData> tagData,
                         bool isTournamentMatch);
  void Change_matchEntryState(int state);
  bool Is_matchEntryState(int state);
  bool Is_tournamentMatchEntry();
  bool Is_equalMatchEntry(Ptr<data::OrganizationData> organizationData, int matchFormat,
                          Ptr<data::CharacterData> charaData, Ptr<data::TagData> tagData);
  void Set_matchEntry_matchDay(int toMatch_weekNum);
  bool Is_matchDay(int addWeek);
  bool Is_matchConference();
  bool Is_matchBattleInfo();
  int Get_matchEntry_enemy_matchFormat();
  int Get_matchEntryCharaNum();
  Ptr<data::CharacterData> Get_matchEntry_enemy_charaData();
  Ptr<data::TagData> Get_matchEntry_enemy_tagData();
  Ptr<data::CharacterData> Get_matchEntry_enemy_charaData(int index);
  Ptr<data::CharacterData> Get_matchEntry_enemy_leaderCharaData();
  int Get_matchEntry_enemy_eva();
  Vector<Ptr<data::CharacterData>> Get_matchJoinCharaDataList(bool isMyTeam);
  String Get_matchEntry_myTeam_name(bool isSingleOrganaizationName);
  String Get_matchEntry_enemy_name(bool isSingleOrganaizationName);
  void Draw_matchEntry_icon(Graphics& g, int ox, int oy, int direct, int teamId, bool isLeftDraw);
  int Get_trainingCharaDataId(int index);
  void Set_trainingCharaDataId(int index, int id);
  Ptr<data::CharacterData> Get_trainingCharaData(int index);
  // The person row of an id, or none outside the table.
  static Ptr<data::CharacterData> Get_playerData(int id);
  void Set_fadeOutImgPattern(int pattern) { paramI_[PARAMI_FADEOUTIMG_PATTERN] = pattern; }
  int Get_fadeOutImgPattern() const { return paramI_[PARAMI_FADEOUTIMG_PATTERN]; }
  void Reset_fadeOutImgPattern() { paramI_[PARAMI_FADEOUTIMG_PATTERN] = 0; }

  // ---- Match voltage, titles, match log and drops (MatchRecord.cpp)

  void Add_matchVoltage(int add);
  void Set_matchVoltage(int value) { paramI_[PARAMI_MATCH_VOLTAGE] = value; }
  int Get_matchVoltage() const { return paramI_[PARAMI_MATCH_VOLTAGE]; }
  void MultiRate_matchVoltage(int multiRate);
  void Draw_icon_voltage(Graphics& g, int ox, int oy, int voltage, int updateCnt, bool isMatch);
  // The current tournament round, or none.
  Ptr<TournamentRound> Get_nowTournamentRound();
  String Get_matchTitle1(bool isFlagCheck_tournamentMatch);
  String Get_matchTitle2() { return ""; }
  void Add_matchLog();
  void Set_matchDropItemDataList();
  Vector<Ptr<data::ItemData>> Get_matchDropItemDataList() { return matchDropItemDataList; }
  void Change_qualityDrawLow();

  // ---- Negotiation and sponsors (Negotiation.cpp)

  int Get_organizationPopular() const { return townPopuarPoint_; }
  int Get_organizationPopularEva() const { return townPopuarPoint_ * 50 / 100; }
  void SetNegotiateResult(int init_value, int difficultEva, int subFormType);
  void SetSponsorItemIndex();
  static int GetSponsorItemIndex(int index) { return SPONSOR_ITEMID[index]; }
  static int GetFeelPtEf(int frame, int time, int form);
  static Array<int> GetAddFeelPtEf(int frame, int time);
  static Array<int> GetFeelPtEfCommentParam(int frame, int time);
  static String GetFeelPtEfRetStr(int retFeelPt);

  // ---- Goods development (Development.cpp)

  void Set_develParamIndex(int develId, int& paramIIndex_lv, int& paramIIndex_exp);
  int Get_devel_lv(int develId);
  int Get_devel_exp(int develId);
  static int Get_devel_nextLvUpExp(int nowLv);
  int Get_develLvMax(int develId);
  bool Is_devel_lvMax(int develId);
  int Get_devel_exp_meterRate(int develId);
  // Whether a level was reached.
  bool Add_devel_exp(int develId, int add);
  void Add_devel_lv(int develId, int add);
  Vector<Ptr<data::DevelItemData>> Get_develItemList_cook(int develId);
  int Get_develItemNum(int develId);
  Vector<Ptr<data::ItemData>> Get_goodsItemDataList();
  void Change_develState(int state);
  int Get_develState() const { return paramI_[PARAMI_DEVEL_STATE]; }
  bool Is_develState(int state) const { return paramI_[PARAMI_DEVEL_STATE] == state; }
  void Start_devel(Ptr<data::MagicPotRecipeData> magicPotRecipeData, int goalSecond);
  Ptr<data::MagicPotRecipeData> Get_develRecipeData();
  int Get_develSecondRate();
  int Get_develSecondRate(int value);
  int Add_develSecond(int value);
  static void Set_magicPotParam(Ptr<data::ItemData> itemData, int itemNum,
                                const Vector<Ptr<data::ItemData>>& itemDataList);
  int Get_magicPotParam(int index);
  void SubMagicPotPoint(Ptr<data::MagicPotRecipeData> mpotRecipe);
  bool ChPayMagicPotPoint(Ptr<data::MagicPotRecipeData> mpotRecipe);
  int Is_openMPotDevelWindow();
  void Draw_magicPot(Graphics& g, int ox, int oy, int mpLv, int updateFrame, int speed,
                     bool isAnime);
  void Draw_develMPot(Graphics& g, int ox, int oy, int updateCnt);

  // ---- Carry-over record (CarryOver.cpp)

  void Add_continueGameNum() { paramI_[PARAMI_CONTINUEGAMENUM]++; }
  int Get_continueGameNum() const { return paramI_[PARAMI_CONTINUEGAMENUM]; }
  void Set_continueGameNum(int value) { paramI_[PARAMI_CONTINUEGAMENUM] = value; }
  static int Get_continueGameData_saveVersion() { return CONTINUEGAMEDATA_SAVEVERSION; }
  void Set_continueGameData();
  void Reflect_continueGameData(bool isTitleForm);

  // ---- Bonus reports, promotion events and developer logs (Reports.cpp)

  void Regist_bonusReport(int type, int dataId, const Array<int>& paramsAry);
  void Update_bonusReport();
  void Draw_bonusReport(Graphics& g);
  // Whether the banner of the head report is sliding in or out, its rest not yet or no longer
  // reached.
  bool Is_bonusReportSliding() const;
  bool Is_exist_bonusReportType(int type);
  void Add_asEventNum(int add) { paramI_[PARAMI_ASEVENTNUM] += add; }
  void Set_asEventNum(int value) { paramI_[PARAMI_ASEVENTNUM] = value; }
  int Get_asEventNum() const { return paramI_[PARAMI_ASEVENTNUM]; }
  bool Is_summerVacation();
  void Regist_actClubActivityDataList(Ptr<data::ClubActivityData> clubActivityData);
  void Clear_actClubActivityDataList();
  int Get_popular_clubActivity() const { return paramI_[PARAMI_POPULAR_CLUBACTIVITY]; }
  void Add_popular_clubActivity(int add);
  void Set_townRank(int value) { paramI_[PARAMI_TOWN_RANK] = value; }
  void Add_townRank(int add);
  bool Is_popularBonusEffState_bonus() const {
    return paramI_[PARAMI_POPULARBONUS_EFFSTATE] == POPULARBONUS_EFFSTATE_BONUS;
  }
  bool Is_existNoUserTable();
  bool Is_review();
  bool Is_review_getPrezent();
  void Update_testLogMonth();
  void Set_testLogParam(int testLogId, int value);
  Ptr<data::CharacterData> Get_topWinCharaData();
  static String LogOut_test_group(Ptr<Group> group, const String& groupName);
  static String LogOut_test_groupAndMember(Ptr<Group> group, const String& groupName);
  static String LogOut_test_chara(Ptr<Character2> chara);
  void Add_testLogAttribute() {}
  void LogOut_test_assemble(bool /*isWin*/, int /*teamId*/) {}
  void Update_testValue();
  void Update_testChara();
  void Add_test_assemble_matchNum(bool isWin, int teamId);
  void Set_test_assemble_eva(int teamId, const String& eva);

  // ---- Tournament rounds (Tournament.cpp)

  int Get_tournamentRound() const { return paramI_[PARAMI_TOURNAMENT_ROUND]; }
  void Reset_tournamentRound() { paramI_[PARAMI_TOURNAMENT_ROUND] = 0; }
  void Add_tournamentRound() { paramI_[PARAMI_TOURNAMENT_ROUND]++; }
  Ptr<TournamentRound> Get_nextTournamentRound();
  void Check_tournamentEnemy();
  void Set_openTournamentWinInfo(bool isWin) {
    paramI_[PARAMI_OPENTOURNAMENT_WININFO] = isWin ? 1 : 0;
  }
  bool Is_openTournamentWin() const { return paramI_[PARAMI_OPENTOURNAMENT_WININFO] == 1; }
  static Ptr<data::CharacterData> Get_createPlayerData();

  // ---- Links (filled by Init_common)

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<MatchManager> matchManager_;
  Ptr<pivra::morla::ui::Canvas> canvas_;
  Ptr<form::FormManager> formMan_;
  // The figure with which windows draw one wrestler at a time; made by Setting.
  static inline Ref<Character2> dispHuman_;
  static inline int dispHuman_charaDataId_ = 0;

  // ---- Saved state, in the order of the record

  FixedArray<int, RESEARCHP_MAX> researchPoint_{10, 20};
  // Popularity held back until an event command adds it to the popularity point.
  int storePopuarPointStock_ = 0;
  int storePopuarMaxRecord_ = 0;
  int storePopuarMaxRecord_old_ = 0;
  // The placed facilities in placement order; saved as a block of their own.
  Vector<Ref<Tenant>> tenantList_;
  int townRank_ = 0;
  int townExtendIndex_ = 0;
  // [this year, last year][month][money category][income, expense]
  FixedArray<FixedArray<FixedArray<FixedArray<int, 2>, RECORD_ID_MAX>, 12>, 2> records_{};
  // Delayed popularity: [frames left, amount, with animation].
  Vector<Array<int>> addTPPList_;
  FixedArray<FixedArray<FixedArray<int, 2>, 7>, 2> tpClear_{};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Array<String> paramS_{Array<String>(PARAMS_MAX)};
  Vector<Array<int>> timeEventList_;
  String testLog_{""};
  FixedArray<int, TESTLOG_MAX> testLogParam_{};
  String testLogMatch_{""};
  Vector<Array<int>> effBtmBarList_;
  Vector<Array<int>> slideMsgList_;
  Vector<Array<int>> endMonthIncomeRecordList_;
  Vector<Array<int>> endMonthCustomerNumRecordList_;
  Array<int> customerNumRecord_{Array<int>(12)};
  Vector<Array<int>> clubHouseAttributeList_;
  Vector<Array<int>> timeBarList_;
  Vector<Array<int>> userStoreSaleInfoList_;
  Vector<Array<int>> buildEffList_;
  Vector<Array<int>> weatherLogList_;
  // Visitors in the ticket queue; cut at a new game or a load.
  Vector<Ref<Character2>> ticketGuestOrderList_;
  Array<Array<int>> timeDay_{Array<Array<int>>(TIMEDAY_MAX)};
  int townPopuarPoint_ = 10;
  int townPopuarPointStock_ = 0;
  int townPopuarMaxRecord_ = 0;
  int townPopuarMaxRecord_old_ = 0;
  FixedArray<int, MRGETITEM_MAX> mrGetItemParam_{};
  FixedArray<int, MONTHWINDOW_MAX> monthWindowData_{};
  FixedArray<int, MONTHWINDOW_MAX> monthDispDataHigh_{};
  FixedArray<bool, MONTHWINDOW_MAX> monthDispDataHighFlg_{};
  Array<Vector<Ptr<data::CharacterData>>> roleCharaDataList_;
  // The persons of each role; rebuilt every town frame, cut at a new game or a load.
  Array<Vector<Ref<Character2>>> roleCharaList_;
  // The player's own tag teams, in the order they were made.
  Vector<Ref<data::TagData>> userTagDataList_;
  // The promotion's wrestlers in joining order.
  Vector<Ptr<data::CharacterData>> memberPlayerDataList_;
  Vector<Ptr<data::ClubActivityData>> actClubActiivtyDataList_;
  // Queued bonus reports of ten ints: {kind, 0, person id, six parameters, 0}.
  Vector<Array<int>> bonusReportList_;
  // The rounds of the current tournament; a new game or a new tournament replaces them.
  Vector<Ref<TournamentRound>> tournamentRoundList_;
  // Development knowledge: slot k + 1 holds element k.
  Array<int> mpotParam_{Array<int>(MPOTP_MAX)};

  // ---- Unsaved state

  // Set when a popularity bonus is reached, until the windows queued before it have closed.
  bool townPopularBarLock_ = false;
  int frame_ = 0;
  // (object type, object id) pairs read by Deserialize for Deserialize_final.
  Array<Array<int>> deserializeFinal_ticketGuestOrder_ary_;
  Array<Array<Array<int>>> deserializeFinal_roleCharaList_;
  FixedArray<int, 2> appearWorkAry_{};
  Vector<Ptr<data::CharacterData>> work_appearAbleCharaDataList;
  int dispHumanDirect = 0;
  // Month-watch tables of an older report; never made.
  Array<int> monthWatchP_{nullptr};
  Array<Array<int>> monthWatchAnimalP_{nullptr};
  Vector<Object> monthWatchFeatureDataPList_{nullptr};
  FixedArray<Array<int>, 10> temp_collisionData{};
  Vector<Array<int>> btmBarMsgList_;
  bool isDrawAbleBtmBar = false;
  // Frames of the bottom bar's slide-in so far; a new sub-screen sets it to 6, shown at once.
  static inline int drawAbleBtmBarCnt = 0;
  // Raised by the pad each frame while its select button is held; screens hurry on it.
  static inline bool PAD_KEY_SELECT_ON = false;
  // The shuffled list of every person row that has appeared; none until asked for.
  Vector<Ptr<data::CharacterData>> randomCharaDataList{nullptr};
  Array<String> TESTLOG_NAME;
  int64_t check_time_save = -1;
  Vector<Ref<Object>> work_presentObjList_{nullptr};
  Vector<Array<int>> mrGetItemList_{nullptr};
  // The ten display figures of move animations and portraits.
  Vector<Ref<Character2>> drawCharaList_;
  Vector<int> clerkTaskList_cook_;
  Vector<Ref<Tenant>> clerkTaskList_regi_;
  Vector<Ref<Tenant>> clerkTaskList_stock_;
  Vector<Ref<Tenant>> work_task_tenantList;
  Vector<Ref<Character2>> work_task_charaList;
  Vector<Ref<Character2>> work_task_charaProList;
  int test_assemble_winNum = 0;
  int test_assemble_loseNum = 0;
  Array<Vector<String>> test_assemble_evaLogList;
  Array<Vector<String>> test_assemble_logList;
  Vector<Ptr<data::CharacterData>> passengerDataList;
  Vector<Ptr<data::CharacterData>> guestDataList;

  // ---- Class-level work data

  static inline Vector3D work_movePos;
  std::map<std::tuple<int, int, int, bool>, FixedArray<int, 4>> subWindowCharaReach_;
  static inline Vector<Ref<Tenant>> work_drawTenantList;
  static inline FixedArray<FixedArray<Vector3D, 4>, COLLISIONID_MAX> COLLISION_GPOS{};
  static inline FixedArray<bool, 6> isBuildNew{};
  static inline FixedArray<int, 3> SPONSOR_ITEMID{};
  static inline FixedArray<int, 3> NEGOTIATE_RESULT_TH{};
  static inline FixedArray<int, 3> NEGOTIATE_RESULT_VALUE{};
  static inline FixedArray<int, 4> NEGOTIATE_RESULT_DISPVALUE{};
  static inline FixedArray<FixedArray<int, 2>, 3> EF_COMMENT_SETTING{};
  // The answers of GetAddFeelPtEf and GetFeelPtEfCommentParam, refilled by each call.
  static inline Array<int> EF_VALUE{Array<int>(2)};
  static inline Array<int> EF_COMMENT{Array<int>(3)};
  static inline Vector<Ptr<data::CharacterData>> work_matchJoinCharaDataList;
  static inline Vector<Ptr<data::ItemData>> matchDropItemDataList;
  static inline Vector<Ptr<data::DevelItemData>> work_develItemList;
  static inline Vector<Ptr<data::ItemData>> work_goodsList;
  static inline FixedArray<FixedArray<int, 5>, 4> mpParam{};
  // The balloon of the last throw into the development machine and its style, 0 to 2.
  static inline String MPOT_FUKIDASHI{""};
  static inline int MPOT_FUKIDASHI_SEB = 0;
  static inline int TEST_VALUE2 = 0;
  static inline bool TEST_PHOTO_MODE = false;

 private:
  static inline Ref<UserData> instance_;
};

}  // namespace quilmar::game
