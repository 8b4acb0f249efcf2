#pragma once

#include <any>
#include <cstdint>

#include "framework/foundation/Core.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/draw/SubFormWidgets.h"
#include "game/shell/draw/WindowFrame.h"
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
  // The match day's screens before the bout cover the whole view with the arena's backdrop: the
  // windows the locker room opens stand over it, not over the town under it.
  bool IsFilledScreen() override {
    return type_ == TYPE_PRIMATCH_ENTER_STUDIUM || type_ == TYPE_PRIMATCH_BATTLEPIC ||
           type_ == TYPE_PRIMATCH_EDIT;
  }
  // A message window is drawn over the window that asked for it, which shows under it; so are
  // the talks and the comment's scene over the press conference.
  bool IsShowLowerForm() override;
  // Whether the forms from `index` down (this one's place for -1) are talks, comment scenes or
  // messages standing over the press conference.
  bool OverPressConference(int index);
  bool ProcessBackKey() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  bool IsMenu() const { return IsMenuType(type_); }
  // Whether the sub-screen is drawn this frame under the forms stacked over it.
  bool IsShownNow();
  static bool IsMenuType(int type) { return (type >= 2 && type <= 7) || type == 16; }
  bool IsDrawWindow() const { return false; }
  // Whether the screen is where money or points are spent, so that the town's plate that shows
  // what the player holds stays in sight beside it: the shop and its lists, the scouting pages,
  // the development lists, the held events and the Build window. Buy facilities shows the points
  // held in its own window.
  static bool SpendsWhatThePlateShows(int type);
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
  // elementMax is the index of the list's last row: a list of as many rows as are visible fills
  // the bar with its knob, and a list one row longer drags by one.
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

  // A fontSize above 0 is a size already shared by a set of buttons (see
  // Get_strFitLen_fontSizeOfAll, with the room w - 10); else the label is fitted alone.
  void Draw_systemButton1_select(Graphics& g, int ox, int oy, const String& str, int w,
                                 int selectValue, bool isSelect, int fontSize = 0);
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

  // ---- Screens' own drawing and steps that work on the sub-screen itself. Each screen's other
  // rules, constants and openers stand in the header beside its file.

  // The building window (management/BuildWindow.cpp), whose cells the facility shop shares.
  void Draw_type_build_element_newVer_yoko(Graphics& g, int ox, int oy, int baseW, int baseH,
                                           int tenantDataId, int updateCnt, int isSelect,
                                           int tenantDrawAy);

  // Promotion rank-up (management/RankUp.cpp): the events and reward scripts of a granted
  // request, in order; the ceremony is pushed between the first event and the rest. The rank is
  // raised only when the ceremony closes.
  void Request_townRankUp();

  // Menus (menus/Menus.cpp). 0: the main column while the main menu is on top; 1: the main and
  // the sub-menu column; 2: the sub-menu column alone (the save menu).
  void Draw_menu(Graphics& g, int menuDrawType);
  bool Is_useYokoMenu();
  int Get_mainMenuIconH();
  int Get_menuFormOffsetY();
  int Get_mainMenuIconAy();
  int Get_mainMenuIconMa();
  int Get_mainMenuIconNum() { return 6; }
  // The count of usable items beside the item entry.
  void Draw_menuAbleValue(Graphics& g, int ox, int oy, int menuId);
  void Debug_command();

  // Talk windows and their command queue (talk/Talk.cpp).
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

  // Event messages and news (messages/EventMessage.cpp, messages/News.cpp): the event picture
  // with its top edge at ay + 48; the wallpaper over the whole view, pattern 0 or the second
  // one, which the main screens draw too.
  void Draw_type_eventMessage_anime(Graphics& g, int eventId, int updateCnt, int ay);
  void Init_type_eventWindow() {}
  void Init_type_news() {}
  static void Draw_eventBackAll(Graphics& g, int imagePattern);

  // Object-get windows (notices/GetObj.cpp): the prize centred on (ox, oy); whether the prize is
  // new to the player, asked before the window grants it.
  void Draw_getObjEvent_obj(Graphics& g, int ox, int oy, int prizeType, int prizeValue1,
                            int prizeValue2);
  bool Is_getObjEvent_new(int prizeType, int prizeValue1, int prizeValue2);

  // The item list (management/ItemList.cpp): num units of the item, at most those held, given
  // to the wrestler in the give-item scene; the development's input of everything at once set
  // on (its list filled up to the goal) or off.
  void Use_item(Ptr<data::ItemData> itemData, int num, Ptr<data::CharacterData> charaData);
  void Set_magicPotAllInItemDataList(bool isAllInItem);

  // Wrestler information (management/CharaInfo.cpp): the name, HP and parameters of
  // charaData_, previewing a type (the type change page), an item against the one in slot
  // value1_ (the equipment page) or the own types.
  void Draw_charaInfo_commonTop(Graphics& g, int ox, int oy, Ptr<data::TypeData> typeData,
                                bool isCharaInfoType, Ptr<data::ItemData> itemData,
                                Ptr<data::ItemData> itemData_equip);

  // Type and skill pages (management/TypePages.cpp): the learning page's buttons and the skill
  // of its k-th skill term; the learned stamp with its echo.
  int Get_typeLearn_indexNum() const;
  Ptr<data::SkillData> Get_typeLearn_skillData(int skillIndex) const;
  void Draw_guestInfoEffect(Graphics& g, int x, int y, int frame);

  // The shop's quantity dialog (shop/Shop.cpp): what the keys did this frame. Its `select_` is
  // 0 on the count and 1 on the button: up and down move between the two, left and right step
  // the count, kept within 1 … bound, with a sound. The select key moves from the count to the
  // button, and on the button confirms a count of at least 1.
  enum class QuantityKeys { NONE, HANDLED, CONFIRMED };
  QuantityKeys Update_quantityKeys(int& count, int bound);

  // The holding event's animation (training/EventAnime.cpp): the participants (ary1_), their
  // rows, the auras and the first outcome states; a participant's next outcome state, drawn in
  // the main action or at an aura's start, else a wait; the frames on which a participant may
  // bring out icons; one step of the event, skip being the select or back key of this frame,
  // true once the event has finished and opened its results.
  void Init_schoolActivity_anime();
  void Set_schoolActivityAnime_nextPState(int participant, bool setAuraStart, bool isAura);
  bool Is_schoolActivityAnime_effFrame(int participant) const;
  bool Step_schoolActivity_anime(bool skip);
  void Finish_schoolActivity_anime();

  // Special training (training/TrainingTop.cpp, training/TrainingRun.cpp).
  void Update_trainingBgm(bool ch_frame1, bool isCancel);
  void SetWinCharaTraining(int time, int tMode);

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
  // The window this screen drew last, in pixels of the view; none when it drew no window.
  main::WindowFrame::Area shownWindow_{0, 0, 0, 0, main::WindowFrame::STANDARD_FRAME};
  bool hasShownWindow_ = false;
  bool drawn_ = false;
  // Before this time (ms) no click turns a talk's page: one that the game opened by itself lets
  // its first page be seen, though a click may write it out whole at once. Keys answer it.
  int64_t pagesTurnFrom_ = 0;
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

  // The cumulative phase ends of the value motion.
  FixedArray<int, 5> VALUE_ANIME{5, 17, 27, 47, 52};
  Vector<Array<int>> touchCameraPoint_;

 private:
  void _update();
  void _draw(Graphics& g);

  std::any local_;
};

}  // namespace quilmar::form
