#pragma once

#include <any>
#include <cstdint>

#include "framework/foundation/Core.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/draw/SubFormWidgets.h"
#include "game/shell/form/MyFormBase.h"
#include "game/subscreens/SubFormTables.h"
#include "game/subscreens/SubFormTypes.h"

namespace pivra::morla::ui {
class Graphics;
class TextLayout;
}  // namespace pivra::morla::ui
namespace pivra::morla::surface {
class TouchEvent;
class TouchOption;
}  // namespace pivra::morla::surface
namespace quilmar::main {
class AppData;
}
namespace quilmar::data {
class ActionData;
class BattlePicData;
class BusinessActionData;
class CharacterData;
class ClubActivityData;
class DevelItemData;
class ItemData;
class MagicPotRecipeData;
class OrganizationData;
class PressCommentData;
class SkillData;
class SpecialConnerData;
class SurroundAreaData;
class TagData;
class TenantData;
class TradeData;
class TrainingData;
class CharaOptionDrawData;
class TypeData;
}  // namespace quilmar::data
namespace quilmar::game {
class Character2;
class MatchManager;
class PoolManager;
class Tenant;
class TournamentRound;
class UserData;
}  // namespace quilmar::game

namespace quilmar::form {

// A sub-screen: the one class behind every window that the game pushes over its main screens,
// chosen by type_. It holds only what the screens share; each screen lives in a file of its own
// under game/subscreens/ and is joined to its type by one line of core/Screens.def.
//
// A caller makes one (or takes a factory's), sets its arguments, pushes it and keeps the Ref; the
// sub-screen leaves its answer in result_ (-1 for none) and pops itself, and the caller reads the
// answer in its next update, after the sub-screen has left the stack.
class SubForm final : public MyFormBase,
                      public SubFormTypes,
                      public SubFormTables,
                      public SubFormText,
                      public SubFormWidgets {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using SubFormWidgets::GetBoxFooterY;
  using SubFormWidgets::GetBoxHeaderY;

  static inline const String BUTTONSTR_HAI_IIE = "はい\tいいえ";

  // ---- Construction and life cycle (core/Life.cpp)

  SubForm();
  explicit SubForm(int type);
  SubForm(int type, int value1);
  SubForm(int type, int x, int y);

  // Caches the game's singletons; the boot loader calls it once before any sub-screen exists.
  static void Setting();

  String GetTypeName() const override { return "SubForm"; }
  String ToString() const override;
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  bool ProcessBackKey() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  bool IsMenu() const { return IsMenuType(type_); }
  static bool IsMenuType(int type) { return (type >= 2 && type <= 7) || type == 16; }
  bool IsDrawWindow() const { return false; }
  // A menu over which the pad shows its clock.
  bool IsMenuWatchDisp() const;
  // Whether a sub-screen of the type stands anywhere on the form stack.
  static bool Is_exsitSubFormType(int type);
  // The region beside the window whose tap presses the right soft key.
  void Touch_outWindow(Graphics& g);
  // The drag handler of a touch-scroll list.
  void OnTouchCamera(int type, int value, pivra::morla::surface::TouchEvent& e);

  // A screen's own state that no opener sets, made on first use.
  template <class State>
  State& Local() {
    if (!local_.has_value()) local_ = State{};
    return std::any_cast<State&>(local_);
  }

  // ---- Dialogs and the wait screen (core/Dialog.cpp)

  // A dialog with an already translated text and tab-separated button labels; an empty or absent
  // label string gives the one button "了解".
  static Ref<SubForm> Make_dialog(const String& text, const String& buttons, int defaultSelect);
  static Ref<SubForm> MakeDialog(const String& text, const String& buttons, int defaultSelect) {
    return Make_dialog(text, buttons, defaultSelect);
  }
  static Ref<SubForm> Make_dialog2(const String& text, const String& buttons, int defaultSelect,
                                   int dialogType);
  // A sub-screen that holds the stack for `wait` updates and draws nothing.
  static Ref<SubForm> MakeWait(int wait);
  void InitDialog(const String& text, const String& buttons);
  void Init_type_dialog() {}
  void Draw_type_dialog(Graphics& g);
  void Update_type_dialog();

  // ---- Lists, key scrolling and touch values (core/ScrollList.cpp)

  void Update_scrollValue(const Vector<>& ary1, int disp_max);
  void Draw_scrollBar(Graphics& g, int ox, int oy, int barH, int elementMax, int drawListNum);
  void Init_scrollList();
  int Update_scroolList2(bool keyEnable);
  int Update_scroolList(int elementH, int elementSpaceH, bool forceScroll, bool keyEnable);
  void AddScrollListTouch(Graphics& g, int x, int y, int w, int h, int topY, int areaH, int index,
                          int flag, int value, int id,
                          const Ref<pivra::morla::surface::TouchOption>& opt);
  void AddScrollListTouch(Graphics& g, int x, int y, int w, int h, int topY, int areaH, int index,
                          int flag = 5, int value = 0x20000, int id = 10) {
    AddScrollListTouch(g, x, y, w, h, topY, areaH, index, flag, value, id, nullptr);
  }
  void AddScrollListTouchH(Graphics& g, int x, int y, int w, int h, int left, int areaW, int index,
                           int flag = 5, int value = 0x20000, int id = 10);
  int UpdateKeyScroll(int scrollSize, int cellH, bool isPage, int selectMax, int offY);
  int UpdateKeyScroll2(int scrollSize, int cellH, bool isPage, int selectMax, int offY,
                       bool key_left, bool key_right, bool key_up, bool key_down);
  int Get_linesNum() const;
  int GetColumnNum() const;

  // ---- Effect overlay (core/Effect.cpp): one list shared by every sub-screen

  static void Add_effectAnime(int id, int sx, int sy, int wait, int value);
  static void Add_effectAnime_iconMoveParabola(int id, int wait, int time, int x1, int y1, int x2,
                                               int y2, int h, int iconType, int iconIndex);
  static void Add_effect_iconMoveEasing(int wait, int x1, int y1, int x2, int y2, int easingValue,
                                        int iconType, int iconIndex, int moveTime, int endTime);
  void Add_effectVStop(int id, int sx, int sy, int wait, const Array<int>& ary);
  void Add_effect_getHeart(int wait, int effX, int effY, int addValue);
  static void Update_effect();
  void Draw_effect(Graphics& g);
  void Set_effectClip(int x, int y, int w, int h);
  bool Is_effectClip() const { return EFFECTCLIPPING_INFO[0] != 0; }
  void Cancel_effectClip() { EFFECTCLIPPING_INFO[0] = 0; }
  void Remove_effect() { effect_.RemoveAllElements(); }

  // ---- Animation machine and value tweens (core/Anime.cpp)

  void Init_anime(int animeType, const Array<int>& animeTime);
  int Update_anime(bool keySelect, bool isAutoProcess);
  int Proc_animeState_nextOk(int nextAnimeState);
  bool Is_anime_finish() const;
  int Get_animeState() const { return animeAry_[ANIME_STATE]; }
  int Get_animeStateCnt() const { return animeAry_[ANIME_STATECNT]; }
  int Get_animeStateTime() const { return animeAry_[ANIME_STATETIME]; }
  int Get_animeStep() const { return animeAry_[ANIME_STEP]; }
  int Get_animeStepCnt() const { return animeAry_[ANIME_STEPCNT]; }
  int Get_animeStepTime() const { return animeAry_[ANIME_STEPTIME]; }
  void Regist_anime_btmCursor(const Array<int>& drawAnimeStateList);
  void Draw_anime_btmCursor(Graphics& g, int ox, int oy);
  void Create_anime_valueAnime(int paramNum, const Array<int>& initValue);
  void Regist_anime_valueAnime(int add, int index);
  void Update_anime_valueAnime(int updateCnt, const Array<int>& updateIndexAry);

  // ---- Widgets that belong to a sub-screen (core/Widgets.cpp, core/Buttons.cpp)

  void Draw_systemButton1_select(Graphics& g, int ox, int oy, const String& str, int w,
                                 int selectValue, bool isSelect);
  void Draw_systemButton1(Graphics& g, int ox, int oy, const String& str, int w, bool isSelect);
  void Draw_systemButton1Mini_select(Graphics& g, int ox, int oy, const String& str, int w,
                                     int selectValue, bool isSelect);
  void Draw_systemButton2(Graphics& g, int ox, int oy, const String& str, int w);
  void Draw_titleBarArrow_new(Graphics& g, int windowW, int windowH, int leftOx, int rightOx);
  void Draw_titleBarArrow_new_valuePage(Graphics& g, int windowW, int windowH, int pageMax);
  void Draw_titleBarArrow(Graphics& g, int windowImgId, const String& titleStr);
  void Draw_arrowAnime(Graphics& g, int ox, int oy, int updateCnt, int anchor);
  void Draw_strLevelUp(Graphics& g, int ox, int oy, int updateCnt);
  void Draw_fireWork(Graphics& g, int ox, int oy, int updateCnt);
  // Pops one clip: the caller pushes the window's inner rectangle just before.
  void Draw_halo(Graphics& g, int ox, int oy, float scale, float rotate);
  void Draw_fukidashiYoko(Graphics& g, int ox, int oy, const String& str, int length, int fontSize,
                          int ay, bool drawCenter);
  void Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern);
  // The title-bar arrows: their positions for a frame count, and their key or page commands.
  static FixedArray<int, 4> TitleBarArrowPos(int windowW, int windowH, int updateCnt, int leftOx,
                                             int rightOx);
  static FixedArray<int, 2> TitleBarPageValues(int page, int pageMax);

  // ---- Clear points (system/ClearPoint.cpp)

  // Fills clear_point with each measure and its points.
  void Set_clearPoint();
  // Records the cleared game: high score and trophy, the cleared flags and the carry-over.
  void Proc_clearPointFinish();

  // ---- The building window (management/BuildWindow.cpp), whose cells the facility shop shares

  // Left "情報" for a kind, blank for a tool or an empty cell; right "戻る".
  static void UpdateSoftKeyBuildWIndow(SubForm& f, int tenantDataId);
  void Draw_type_build_element_newVer_yoko(Graphics& g, int ox, int oy, int baseW, int baseH,
                                           int tenantDataId, int updateCnt, int isSelect,
                                           int tenantDrawAy);

  // ---- Facility information (management/FacilityInfo.cpp)

  // The rows that a kind shows, in order of their ids.
  static Vector<int> Init_tenantInfoDrawElement(const data::TenantData& kind);
  // Scroll positions: the main page and the pages of six bonuses, at least one.
  static int Get_tenantInfo_scrollNum(int bonuses);

  // ---- Collection and combination bonus lists (management/Collection.cpp)

  static constexpr int COLLECTION_YOKO_NUM = 6, COLLECTION_DRAWTATE_NUM = 3;
  // The masks and costumes that the collection shows, in table order.
  static Vector<Ptr<data::ItemData>> Create_collectionList();
  // Every mask, in table order.
  static Vector<Ptr<data::ItemData>> Create_maskList();
  // Counted as found: found, or marked for the collection; shown (icon and name) only when marked.
  static bool Is_collectionCounted(const data::ItemData& item);
  static bool Is_collectionShown(const data::ItemData& item);
  // Grid rows in all for the given number of items: always one more than the full rows.
  static int Get_collection_tateNum(int items) { return items / COLLECTION_YOKO_NUM + 1; }
  static int Get_collection_yokoNum() { return COLLECTION_YOKO_NUM; }
  static int Get_collection_drawTateNum() { return COLLECTION_DRAWTATE_NUM; }
  // One key (up, down, left or right) over the grid of `items` items; left and right wrap in
  // their row, up and down over all rows.
  static int Step_collection(int select, int key, int items);
  // The first visible grid row that keeps the chosen cell in the three rows shown.
  static int Get_collection_scroll(int select, int scroll);
  // Every combination bonus, ordered by its drawing order with the building window's exchange sort.
  static Vector<Ptr<data::SpecialConnerData>> Create_specialConnerList();

  // ---- Promotion rank-up (management/RankUp.cpp)

  // How many of the four terms the last check found met.
  static int Get_rankUpTermMetNum();
  // The event a refused request runs: 39 with three terms met, else 38.
  static int Get_rankUpRefusalEvent(int metNum);
  // The events and reward scripts of a granted request, in order; the ceremony is pushed between
  // the first event and the rest. The rank is raised only when the ceremony closes.
  void Request_townRankUp();
  // The ceremony's phase at a frame: the first whose end is above it, else the last.
  static int Get_rankUpAnimeNew_phase(int frame);
  // The position of a ceremony figure: 3 the presenter, 1 the receiver, any other the trophy;
  // count is the cheer counter.
  static FixedArray<int, 2> Get_rankUpAnimeNew_charaPos(int windowCharaId, int phase, int count);
  // The close of the ceremony: the rank rises, new facilities are announced, the rank-up party
  // opens and the town music returns.
  static void Finish_townRankUp();

  // ---- Menus (menus/Menus.cpp)

  // 0: the main column while the main menu is on top; 1: the main and the sub-menu column;
  // 2: the sub-menu column alone (the save menu).
  void Draw_menu(Graphics& g, int menuDrawType);
  static bool Is_topSubForm(int type);
  bool Is_useYokoMenu();
  int Get_mainMenuIconH();
  int Get_menuFormOffsetY();
  int Get_mainMenuIconAy();
  int Get_mainMenuIconMa();
  int Get_mainMenuIconNum() { return 6; }
  // The count of usable items beside the item entry.
  void Draw_menuAbleValue(Graphics& g, int ox, int oy, int menuId);
  void Debug_command();

  // ---- Talk windows and their command queue (talk/Talk.cpp)

  // The talk window of talk record msgId; arg fills its places (absent or empty: none).
  static Ref<SubForm> MakeTalkForm(int msgId, const String& arg);
  // A record's text spoken by the given speaker; -1 takes the record's own special process or
  // move.
  static Ref<SubForm> MakeTalkForm(const String& record, const String& arg, int charaType,
                                   const Array<int>& charaIndex, int spProcType, int actionDataId);
  // A literal text, its pages separated by tabs, with no continuation.
  static Ref<SubForm> MakeTalkForm2(const String& text, const String& arg, int characterType,
                                    int characterIndex, int spProcType);
  struct WindowCharaAndName {
    int windowCharaId;
    String name;
  };
  static WindowCharaAndName Set_windowCharaIdAndName_fromTalkType(int talkType);
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }
  void Init_talk() {}
  void Draw_type_talk(Graphics& g);
  void Update_type_talk();
  void Add_command(const Array<int>& command);
  void Add_commandWait(int wait, bool flg_disp);
  void Add_commandAnimalNego_addEva(int eva);
  void Add_commandAnimalNego_setMsg(int msgType, int msgIndex);
  void Add_commandAnimalNego_move();
  void Add_commandAnimalNego_wait(int wait);
  void Add_commandAnimalNego_changeDirect(int direct);
  void Add_commandAnimalNego_jump(int height, int time);
  void Add_commandAnimalNego_gameFlag(int gameFlag, int isOn);
  Array<int> GetFirstScript() const;
  // Runs the queue's head while it ends; an unfinished command or an unknown opcode waits.
  int Script();
  // Each handler says whether its command has ended.
  static bool Proc_commandWait(const Array<int>& command);
  static bool Proc_commandAnimalNego_addEva(const Array<int>& command);
  static bool Proc_commandAnimalNego_setMsg(const Array<int>& command);
  static bool Proc_commandAnimalNego_move(const Array<int>& command);
  static bool Proc_commandAnimalNego_wait(const Array<int>& command);
  static bool Proc_commandAnimalNego_changeDirect(const Array<int>& command);
  static bool Proc_commandAnimalNego_jump(const Array<int>& command);
  static bool Proc_commandAnimalNego_gameFlag(const Array<int>& command);

  // ---- Event messages and news (messages/EventMessage.cpp, messages/News.cpp)

  static Ref<SubForm> MakeEvent(const String& event, const String& arg);
  // The event picture with its top edge at ay + 48.
  void Draw_type_eventMessage_anime(Graphics& g, int eventId, int updateCnt, int ay);
  void Init_type_eventWindow() {}
  void Init_type_news() {}
  // The wallpaper over the whole view, pattern 0 or the second one.
  static void Draw_eventBackAll(Graphics& g, int imagePattern);
  static void ClipRect_eventBackMini(Graphics& g, int ox, int oy);
  static void PopClip_eventBackMini(Graphics& g);
  // A null arg is the promotion's name with its newspaper logo; an empty one fills nothing.
  static Ref<SubForm> MakeNews(int id, const String& arg);

  // ---- Object-get windows (notices/GetObj.cpp)

  static Ref<SubForm> Make_getObj_event(int getObjEventType, const Array<int>& ary);
  // The prize centred on (ox, oy).
  void Draw_getObjEvent_obj(Graphics& g, int ox, int oy, int prizeType, int prizeValue1,
                            int prizeValue2);
  // Whether the prize is new to the player; asked before the window grants it.
  bool Is_getObjEvent_new(int prizeType, int prizeValue1, int prizeValue2);

  // ---- Information screens (management/InfoScreens.cpp)

  // This year's income (side 0) or expense (side 1) of a ledger category, over the current month
  // or the whole year, and income less expense over all categories.
  static int64_t Get_incomeRecord(bool year, int recordId, int side);
  static int64_t Get_incomeTotal(bool year);
  // The placed facilities of the facility list, numbered within their kind and sorted.
  static Vector<Ref<game::Tenant>> Create_infoTenantList();

  // ---- Booking, pre-match and after-match screens (match/)

  // The end of every match: the excitement carried into the next one, the town camera and music.
  static void Proc_matchEnd();
  // The team-work rating icon for a team-work meter value of 0-100.
  static void Draw_icon_teamWorkEva(Graphics& g, int ox, int oy, int teamWorkEva);
  // The audience's presents: how many spectators bring one, and from what shown excitement.
  static int Get_afterMatchPresent_charaNum(int voltage);
  static int Get_afterMatchPresent_appearVoltage(int index);

  // ---- The management screens (management/, shop/)

  // Empties the list and fills it with the recipes that can be developed now.
  static void Create_magicPot2_recipeList(Vector<Ptr<data::MagicPotRecipeData>>& list);
  // Appends the wrestlers who may be carried into the next game.
  static void Set_charaList_continueDataList(Vector<Ptr<data::CharacterData>>& list);
  // The development's progress mark under the menu's development entry.
  static void Draw_magicPotValue(Graphics& g, int ox, int oy);

  // Wrestler list (management/CharaList.cpp): the practice policies open now; a room given to a
  // wrestler, its former occupant leaving it.
  static int Get_practicePolicyNum();
  static void Give_myRoom(const Ref<game::Tenant>& room, const Ptr<data::CharacterData>& chara);

  // Item list and item use (management/ItemList.cpp). The all-at-once development input: one
  // entry per unit, used while MAGICPOT_USE_ALLINITEM is set.
  static inline Vector<Ptr<data::ItemData>> magicPotAllInItemDataList;
  static void Create_itemList(const Vector<Ptr<data::ItemData>>& list, int procType);
  void Use_item(Ptr<data::ItemData> itemData, int num, Ptr<data::CharacterData> charaData);
  void Set_magicPotAllInItemDataList(bool isAllInItem);
  static void Init_type_itemList(SubForm& f);
  static void Draw_type_itemList(SubForm& f, Graphics& g);
  static void Update_type_itemList(SubForm& f);

  // Give-item scene (management/ItemAnime.cpp).
  // The raw gain of `units` units of an item line of value v, one draw of random(f) a unit.
  static int Get_itemUseRawGain(int value, int units, int (*random)(int));
  // The HP that count units recover, formed in 64 bits and capped at the maximum.
  static int Get_itemUseRecover(int count, int recoverValue, int hpMax);
  // An item that giving everything takes: one the item list shows and counts, not equipment.
  static bool Is_itemAllInItem(const data::ItemData& item);
  // {item id, icons, count} of the parts-in queue or of everything held.
  static Vector<Array<int>> Create_ciaAllInParamList(int procType);
  static int Get_meterParam(int index, int field);
  static void Set_meterParam_baseValue(int line, int cntAnimeTime, int value, int valueMax,
                                       int add);
  static void Set_meterParam_rank(int line, int time, int value, int valueMax, int rank,
                                  int rankMax, int add);
  static void Set_meterParam_dispAdd(int index, int faId, int nowValue);
  static void Update_meterParam(int frame, int index);
  static void Set_meterParam_max(int index);
  // One step of the attack-type meter held in w (the WORKI_CIA_ fields); true on a level-up.
  static bool Step_attackTypeMeter(Array<int>& w);
  // A key on the meter: on to its next mark; the last mark pours what is left.
  static void Jump_attackTypeMeter(Array<int>& w);
  // The holding events and training menus that an item given to a wrestler reveals.
  static void Find_fromItem(Ptr<data::CharacterData> charaData, Ptr<data::ItemData> itemData,
                            bool activities, bool trainings);
  static void Find_training_fromItem(Ptr<data::CharacterData> charaData,
                                     Ptr<data::ItemData> itemData);

  // Development (shop/Devel.cpp): the all-at-once list while it is in use, else none; the
  // wrestler of the development scene; a recipe's start, paid first (false: not paid, nothing
  // started); the development scene, objAry {page, phase, counter} for the input animation.
  static Vector<Ptr<data::ItemData>> Get_magicPotAllInItemDataList();
  static Ptr<data::CharacterData> Get_magicPotCharaData();
  static bool Start_recipeDevel(const Ptr<data::MagicPotRecipeData>& recipe);
  static void Draw_magicpotItemTop(Graphics& g, int ox, int oy, int subFormType, int updateCnt,
                                   const Array<int>& objAry);

  // Wrestler information (management/CharaInfo.cpp): the town figures of a wrestler take up its
  // looks again; the name, HP and parameters of charaData_, previewing a type (the type change
  // page), an item against the one in slot value1_ (the equipment page) or the own types.
  static void Refresh_charaFigures(const Ptr<data::CharacterData>& chara);
  void Draw_charaInfo_commonTop(Graphics& g, int ox, int oy, Ptr<data::TypeData> typeData,
                                bool isCharaInfoType, Ptr<data::ItemData> itemData,
                                Ptr<data::ItemData> itemData_equip);

  // Instruction menu and rename (management/CharaDirect.cpp): one key step over the menu's two
  // columns; whether a dismissal is refused (and its event run); a finished text entry of the
  // name or short name (null: cancelled, nothing changes).
  static int Step_charaDirect(int select, int key);
  static bool Is_dismissalBlocked(const Ptr<data::CharacterData>& chara);
  static void OnFinishMethod_SetPlayerName1_charaInfo(const Ptr<data::CharacterData>& chara,
                                                      const String& text);
  static void OnFinishMethod_SetPlayerName2_charaInfo(const Ptr<data::CharacterData>& chara,
                                                      const String& text);

  // Moves page (management/Moves.cpp): the move ids of each attack type 1-4 (index type − 1)
  // that the wrestler uses, each once; one step of the points to add, within 0 … pool.
  static FixedArray<Vector<int>, 4> Create_actionPageLists(const data::CharacterData& chara);
  static int Step_actionPoint(int points, int step, int pool);

  // Equipment page (management/EquipChange.cpp): the held items that can be put on, masks,
  // then costumes, then the rest, each by id; an item put in a slot, the one there going back
  // (false, and nothing changed, when that one's held count is full).
  static Vector<Ptr<data::ItemData>> Create_equipCandidateList();
  static bool Put_equip(const Ptr<data::CharacterData>& chara, int slot,
                        const Ptr<data::ItemData>& item);
  // The item of an equipment slot taken off back into the stock; false when there is none or the
  // held count is full.
  static bool Remove_equip(const Ptr<data::CharacterData>& chara, int slot);

  // Type and skill pages (management/TypePages.cpp, management/SkillPages.cpp): one key step
  // over a grid of three columns, empty cells appended to full rows of at least three; the
  // hints of a skill, sorted by kind and value; the learning page's buttons and the skill of its
  // k-th skill term; the listed types, listing up by rank and marking learned types found; the
  // learned stamp with its echo.
  static int Step_grid(int select, int key, int size);
  static void Pad_grid(Vector<int>& cells);
  static void Set_typeLearnHint(const Ptr<data::SkillData>& skillData, Vector<Array<int>>& list);
  int Get_typeLearn_indexNum() const;
  Ptr<data::SkillData> Get_typeLearn_skillData(int skillIndex) const;
  static Vector<Ptr<data::TypeData>> Create_typeLearnList(const Ptr<data::CharacterData>& chara);
  void Draw_guestInfoEffect(Graphics& g, int x, int y, int frame);
  // The green part of a skill's experience bar.
  static int Get_skillBarWidth(int exp, int need, int width);

  // Shop rules (shop/Shop.cpp): one unit's price in its currency; how many units a purchase or
  // sale may take (a purchase never more than the stock or than the held count can take); one
  // wrapping step of a count within 1 … bound (0 when nothing can be taken).
  static int Get_shopUnitPrice(const data::ItemData& item, bool isBuy);
  static int Get_shopQuantityBound(const data::ItemData& item, int shoppingType);
  static int Step_quantity(int count, int step, int bound);
  // What the keys did in a quantity dialog this frame.
  enum class QuantityKeys { NONE, HANDLED, CONFIRMED };
  // The keys of a quantity dialog, whose `select_` is 0 on the count and 1 on the button: up and
  // down move between the two, left and right step the count, kept within 1 … bound, with a
  // sound. The select key moves from the count to the button, and on the button confirms a count
  // of at least 1.
  QuantityKeys Update_quantityKeys(int& count, int bound);
  static void SetHelpMsg(const String& helpMsg, int price, Ptr<data::ItemData> itemData);
  static void SetHelpMsgInit(bool isBuy);
  static void UpdateHelpMsg(bool isBuy);
  // Marks the goods, food and facility offers seen.
  static void Mark_shopOfferSeen();

  // ---- Holding events (training/Events.cpp)
  // The shared lists of Get_randomPlayerDataList, and the icons that the event screen lets the
  // participants win, {kind, value}: kind 9 an item (value its id), 10 an ability.
  static inline Vector<Ptr<data::CharacterData>> randomPlayerList, randomPlayerList2;
  static inline Vector<Array<int>> schoolActivity_anime_getIconObj;
  static constexpr int SA_ICONKIND_ITEM = 9, SA_ICONKIND_PARAM = 10;
  static constexpr int WORKI_SAD_POWERUPNUM = 0, WORKI_SAD_CHHER_CNT1 = 1, WORKI_SAD_CHHER_CNT6 = 6,
                       WORKI_SAD_EFFCNT = 7, WORKI_SAD_MAX = 8;
  // num members of the promotion in random order (the first argument is not used).
  static Vector<Ptr<data::CharacterData>> Get_randomPlayerDataList(int captainData_insertIndex,
                                                                   int num);
  // All members, the event's applicants first in their order, the others shuffled.
  static Vector<Ptr<data::CharacterData>> Create_schoolActivityMembers(
      const data::ClubActivityData& event);
  static int Get_schoolActivityPowerUpMax(int participants) { return std::min(participants, 6); }
  // The popularity a publicity event gives: p, then 90 % of the last step once per power-up.
  static int Get_clubActivityPopularGain(int popular, int powerUps);
  // The percentage of maximum HP that a recovery event gives every member.
  static int Get_clubActivityRecoverRate(int recover, int powerUps) {
    return recover + 2 * powerUps;
  }
  // Pays for and holds the event with the first powerUps participants powered up; false, with
  // nothing changed but the shortage event, when it cannot be paid. popularGain: publicity.
  static bool Hold_clubActivity(const Ptr<data::ClubActivityData>& event,
                                const Vector<Ptr<data::CharacterData>>& participants, int powerUps,
                                int& popularGain);
  // {item id, count} of the won item icons, in first-won order.
  static Vector<Array<int>> Collect_schoolActivityItems(const Vector<Array<int>>& icons);
  // The participants with ability gains, each gain list {parameter, gain} sorted by parameter.
  static Vector<Ptr<data::CharacterData>> Collect_schoolActivityGainers(
      const Vector<Ptr<data::CharacterData>>& participants);
  // Grants the results once: items, ability gains and the event's skill experience.
  static void Write_schoolActivityResults(const data::ClubActivityData& event,
                                          const Vector<Array<int>>& items,
                                          const Vector<Ptr<data::CharacterData>>& gainers,
                                          const Vector<Ptr<data::CharacterData>>& participants,
                                          int powerUps);
  // The decision's frame, which the event screen shares: the stage, the staff, the first six
  // participants (ary1_) and the event's box.
  static void Draw_schoolActivity_decide(SubForm& f, Graphics& g);

  // ---- Event animation (training/EventAnime.cpp)
  // Frames of one loop of an outcome state: the sum of its steps.
  static int Get_schoolActivityAnime_loopTime(int pState);
  // The participants (ary1_), their rows, the auras and the first outcome states.
  void Init_schoolActivity_anime();
  // A participant's next outcome state: drawn in the main action or at an aura's start, else a
  // wait.
  void Set_schoolActivityAnime_nextPState(int participant, bool setAuraStart, bool isAura);
  // The frames on which a participant may bring out icons.
  bool Is_schoolActivityAnime_effFrame(int participant) const;
  // One step of the event; skip is the select or back key of this frame. True once the event
  // has finished and opened its results.
  bool Step_schoolActivity_anime(bool skip);
  void Finish_schoolActivity_anime();
  // The participants on the stage of the decision's frame, in the poses of the event's phase.
  static void Draw_schoolActivity_animeFigures(SubForm& f, Graphics& g);

  // ---- Special training top and choice (training/TrainingTop.cpp)
  // The opened training menus by their order (exchange sort).
  static Vector<Ptr<data::TrainingData>> Create_trainingSelectList();
  // A remembered menu that this game has not opened gives way to the first opened one.
  static void Check_trainingSelect();
  // Drops wrestlers who left from the slots, then fills empty slots with the first free members.
  static void Fill_trainingSlots();
  // One cursor key on the top: the slots in a row, the menu box, then the run button.
  static int Step_trainingTop(int select, int page, int key);
  // Pays for a run of the chosen menu; false, with nothing paid, when no slot is filled, the
  // menu is not open or the cost cannot be paid (its shortage event runs).
  static bool Start_training(bool assist);
  // The strength sprite's frame for a menu's effect, -1 for none; the attack-type arrow's size.
  static int Get_trainingStrengthFrame(int effect);
  static int Get_trainingArrowSize(int baseExp, int lv);
  void Update_trainingBgm(bool ch_frame1, bool isCancel);
  // ---- Special training run (training/TrainingRun.cpp)
  // One parameter's gain for a wrestler of growth rating glowEva from a menu at level lv, with
  // its draws: the aura's factor, then the spread of the result.
  static int Get_trainingParamGain(const data::TrainingData& menu, int lv, int glowEva, int p,
                                   bool aura);
  // The HP a rest menu gives back to a wrestler whose maximum HP is hpMax.
  static int Get_trainingRecover(const data::TrainingData& menu, int hpMax, bool aura);
  // Every result of the run of the chosen menu for the wrestlers in the slots, drawn at once into
  // the run tables; returns the run's work ints. assist: the paid aura for every slot.
  static Array<int> Init_trainingRunResults(bool assist);
  // The run's frame counter after one frame: its skips, the rows' bounce counters, and the fast
  // forward while the select key is held.
  static int Next_trainingRunCnt(int cnt, const Array<int>& work, bool rest, bool fast);
  // Writes the results into the wrestlers and the menu.
  static void Finish_trainingRun(const Array<int>& work);
  // A parameter icon, a sign and a number on one line: anchor 2 centres it on dx2, 4 ends it
  // there, else it starts there.
  static void Draw_playerStatus_upParam(Graphics& g, int dx2, int dy, int seb, int value,
                                        int paramId, int anchor);
  // A training overlay by its first picture, at the offset listed first for the direction.
  static void Draw_charaOptionDraw(Graphics& g, int ox, int oy,
                                   const data::CharaOptionDrawData& data, int direct, int depthAdd,
                                   int animeIndex);
  static void Draw_paramUpArrow(Graphics& g, int ox, int oy, int arrowNum);
  static void Set_subWindow_charaJump(int time);
  static void Set_subWindow_charaJump(int frame, int wait, int jamp_dis, int jamp_time);
  void SetWinCharaTraining(int time, int tMode);

  // ---- Wrestler acquisition: candidates and details (trade/Candidates.cpp)
  // The offered candidates who are not yet members, by order, highest first (exchange sort);
  // rows of members lose their new mark.
  static Vector<Ptr<data::TradeData>> Create_tradeCandidateList();
  // The candidates the list shows: those not marked as friends.
  static Vector<Ptr<data::TradeData>> Create_tradeShownList(
      const Vector<Ptr<data::TradeData>>& candidates);
  // Pays for one negotiation; false, with nothing paid, on a full roster (its event runs) or
  // when the money does not suffice.
  static bool Start_tradeNegotiation(const Ptr<data::TradeData>& row);

  // ---- Negotiation meter and acquisition success (trade/NegotiationScene.cpp)
  // Whether the success picture's flash is lit at a frame count (an 86-frame pattern).
  static bool Is_flushTime(int updateCnt);
  // Five sparkles a step, every one of the four places taken once and one of them twice.
  static Array<Vector<>> CreateSponsorGetEffect();
  // The scene frame of step i's sound (the approach lands), and the frame a skip jumps to.
  static int Get_tradeEffStepFrame(int step);
  // One frame of the scene: three while the decision key is held.
  static int Step_tradeEffCount(int count, bool held);
  // Where the decision key takes a scene whose meter is full: the next step, else the result.
  static int Skip_tradeEffCount(int count);
  // The meter's feeling shown at a scene frame.
  static int Get_tradeEffFeel(int count);
  // The sound of a step's outcome: success, partial, failure, great success.
  static int Get_tradeEffStepSe(int kind);
  // The end of the scene: the candidate keeps the feeling reached; true when it joins.
  static bool Finish_tradeEff(data::TradeData& row);
  // The candidate joins: fans, employment, popups, scripts, points and the welcome party.
  static void Finish_tradeSuccess(const Ptr<data::TradeData>& row);

  // ---- Shared state

  static inline Ptr<game::UserData> udat_;
  static inline Ptr<game::PoolManager> poolManager_;
  static inline Ptr<game::MatchManager> matchManager_;
  // The effect overlay: entries [id, counter, ...], the counter starting at minus the wait.
  static inline Vector<Array<int>> effect_;

  // ---- Per-instance state

  // Life cycle and drawing.
  int type_ = 0;
  String err_method = "";
  int err_line = 0;
  bool untilActiveHide_ = true;
  int wait_ = 0;  // frames in which the sub-screen neither updates nor draws
  int frame_ = 0;
  int frame2_ = 0;
  int loopCounter_ = 0;
  int x_ = 0, y_ = 0;
  int udArrowCnt = 200;           // counts down to one full repaint
  int64_t touchInvalidTime_ = 0;  // ms from which touches are ignored for 500 ms
  bool isDrawEffect_ = false;
  FixedArray<int, 5> EFFECTCLIPPING_INFO{};  // on, x, y, w, h

  // Selection, paging and lists.
  int select_ = 0;
  int select2_ = 0;
  int selectOld_ = 0;
  int scrollValue_ = 0;
  int page_ = 0;
  int page2_ = 0;
  int pagesNum_ = 0;
  int touchScroll_ = 0;  // 0 at the top, negative once the content moved up
  float touchScroll_speed_ = 0;
  float touchScroll_decimal_ = 0;
  float touchDrag_distance_ = 0;
  bool listTouchComponentEnable_ = true;
  bool isLast_ = false;
  int elementNum_ = 0;
  int elementView_w_ = 0, elementView_h_ = 0;
  int elementView_max_ = 0;
  int drawAreaW_ = -1, drawAreaH_ = -1, listAreaH_ = -1, areaW_ = -1;
  int touchScrollMin_ = 0;
  int touchDragStartY_ = 0, touchDragLastY_ = 0;
  // The drag of a touch list (OnTouchCamera): the box width of a horizontal list, the gap between
  // elements, the glide after a release, and the recent moves, newest first.
  int listBoxWidth_ = 0;
  int elementSpaceH_ = 0;
  int slideDirection_ = 0;
  bool isSliding_ = false;
  bool autoSliding_ = false;
  int64_t lastTouchTime_ = -1;
  bool touchDragCamera_ = false;
  bool touchBuildDrag_ = false;
  static inline FixedArray<int, 2> touch_startDragPos{};
  static inline FixedArray<int, 2> touch_startDragSPosCenter{};

  // Arguments set by the caller before the push.
  int value1_ = 0, value2_ = 0, value3_ = 0;
  int procType_ = 0, procType2_ = 0;
  int spProcType_ = 0;
  int reportId_ = 0;
  int dialogType_ = 0;
  int dialogId_ = -1;
  // A person and a facility may leave their lists while the window is open.
  Ref<game::Character2> chara_;
  Ref<game::Tenant> tenant_;
  Ptr<data::CharacterData> charaData_;
  Ptr<data::CharacterData> charaData2_;
  Ptr<data::TenantData> tenantData_;
  // A person's info window opened from the town offers to chase the person.
  bool charaInfoChase = false;
  Ptr<data::BusinessActionData> businessActionData_;
  Ptr<data::SurroundAreaData> surroundAreaData_;
  Ptr<data::SpecialConnerData> specialConnerData_;
  Ptr<data::BattlePicData> battlePicData_;
  Ptr<data::OrganizationData> organizationData_;
  Ptr<data::TagData> tagData_;
  Ptr<data::PressCommentData> pressCommentData_;
  Ptr<data::TypeData> typeData_;
  Ptr<data::SkillData> skillData_;
  Ptr<data::TrainingData> trainingData_;
  Ptr<data::TradeData> tradeData_;
  Ptr<data::ActionData> actionData_;
  Ptr<data::ClubActivityData> clubActivityData_;
  Ptr<data::DevelItemData> develItemData_;
  Ptr<data::MagicPotRecipeData> magicPotRecipeData_;
  Ptr<data::ItemData> itemData_;
  Ptr<game::TournamentRound> tournamentRound_;

  // Answers and children. The form base's dialog_ holds the child dialog.
  int result_ = -1;
  Ref<SubForm> subForm_;
  int saveState_ = 0;

  // Text and talk state.
  String text_;
  Array<String> textAry_;
  int textIdx_ = 0;
  Ref<pivra::morla::ui::TextLayout> textLay_;
  String str_, name_;
  Array<String> selectButtons_;
  String talkArg_;
  int nextIndex_ = 0;
  int humanCharaType_ = 0;
  Array<int> humanCharaIndex_;
  int humanCharaSpIndex_ = 0;
  int humanCharaActionDataId_ = 0;
  Array<int> eventIds_;
  Array<String> eventTexts_;

  // Work storage, each screen its own way; absent differs from empty.
  Vector<> ary1_ = nullptr, ary2_ = nullptr, ary3_ = nullptr, ary4_ = nullptr;
  Array<Vector<>> arys_, arysAll_;
  Array<int> workI_, workI2_;
  Array<Array<int>> workAry_;
  Array<float> workAryF_;
  Vector<Ref<game::Character2>> workCharaList_ = nullptr;
  Array<int> valueAry;
  Array<String> workS_;
  Array<Object> objAry_;
  Array<Vector<int>> buildList_;
  Array<Array<int>> menus_, subMenus_;
  Vector<Array<int>> script_ = nullptr;
  int insertScriptIndex_ = 0;
  int training_cnt = 0;
  Array<int> anime_;
  Array<int> animeAry_{ANIME_MAX};
  Array<int> animeTime_;
  Array<Array<int>> animeValueAry_;
  Vector<int> animeBtmCursorStateList_ = nullptr;
  int64_t clearPoint_highScore_disp = 0, clearPoint_score = 0, clearPoint_highScore = 0;
  FixedArray<FixedArray<int64_t, 2>, 5> clear_point{};

  // Tables that every constructor builds.
  FixedArray<FixedArray<int, 3>, 5> PRIMATCH_ENTERSTUDIUM_POSDATA{
      {{{0, 4, 1}}, {{84, 4, 4}}, {{108, 4, 4}}, {{191, 4, 2}}, {{96, -15, 4}}}};
  FixedArray<FixedArray<int, 2>, 5> CI_SOFT_LABELID{
      {{{0, 2}}, {{10, 2}}, {{10, 2}}, {{10, 2}}, {{0, 2}}}};
  // The cumulative phase ends of the value motion.
  FixedArray<int, 5> VALUE_ANIME{5, 17, 27, 47, 52};
  Vector<Array<int>> touchCameraPoint_;

 private:
  void _update();
  void _draw(Graphics& g);

  std::any local_;
};

}  // namespace quilmar::form
