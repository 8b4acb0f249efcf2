#pragma once

#include <cstdint>
#include <functional>

#include "Rows.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"
#include "game/screens/SceneForm.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/TownClock.h"
#include "game/town/TownBuild.h"

namespace pivra::morla::surface {
class TouchEvent;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::data {
class CharacterData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::game {
class Character2;
class DelayEvent;
class PoolManager;
class Mapchip;
class UserData;
}  // namespace quilmar::game

namespace quilmar::form {

class SubForm;

// The town screen: the form on which the game is played. It shows the town through the map
// camera, runs the clock and the promotion, hosts the build mode, the chase modes and the town
// extension, and pushes the management windows.
class GameForm final : public SceneForm<GameForm>, public game::TownClock, public game::TownBuild {
 public:
  // ---- States and frame (GameForm.cpp)

  static constexpr int STATE_MAIN = 0;
  static constexpr int STATE_BUILD = 1;
  static constexpr int STATE_USER = 2;
  static constexpr int STATE_BACK = 3;
  static constexpr int STATE_CHASE_CHARA = 4;
  static constexpr int STATE_CHASE_TENANT = 5;
  static constexpr int STATE_CHASE_ADDRESS = 6;
  static constexpr int STATE_CAPTURE = 7;
  static constexpr int STATE_EXTEND = 8;
  static constexpr int STATE_CHECK_RINGROPE = 9;
  static constexpr int STATE_NUM = 10;

  // Kinds of the script queue's entries (element 0).
  static constexpr int SCR_EVENT = 0;
  static constexpr int SCR_WAIT = 1;
  static constexpr int SCR_SCENE = 2;
  static constexpr int SCR_SPECIAL = 3;
  static constexpr int SCR_SUBFORM = 4;

  // Steps of the town extension.
  static constexpr int STEP_EXTEND_00_WAIT = 0;
  static constexpr int STEP_EXTEND_01_CAMERAMOVE = 1;
  static constexpr int STEP_EXTEND_02_WAIT = 2;
  static constexpr int STEP_EXTEND_03_SMOKE = 3;
  static constexpr int STEP_EXTEND_04_WAIT = 4;
  // Frames of each extension step; step 1 ends when the camera arrives.
  static constexpr FixedArray<int, 5> EXTENDEFF_ANIME{10, -1, 20, 12, 20};

  static constexpr int EVENT_INTRODUCTION = rows::EVENT_OPENING;
  static constexpr int EVENT_MONEY_MINUS = rows::EVENT_FIRST_DEBT;
  static constexpr int EVENT_REVIEW_RECEIVE = rows::EVENT_REVIEW_REWARD;
  static constexpr int EVENT_INIT_MONEY_MINUS2 = rows::EVENT_DEBT_AGAIN;
  static constexpr int EVENT_EXTEND_START = rows::EVENT_EXTENSION_SEQUENCE;
  static constexpr int REVIEW_PRESENT_MONEY = 30000;
  // The depth of what the town draws over all its objects after their sorted list.
  static constexpr int OVERLAY_DEPTH = 3000;

  // The component of the map region.
  static constexpr int ID_CAMERA = 17;

  GameForm();
  String GetTypeName() const override { return "Game"; }
  String ToString() const override;

  // The singletons the screen works on (the state is game::TownClock::udat_); set once the hub
  // exists.
  static void Setting();
  static inline Ptr<game::PoolManager> poolManager_;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;
  // Quitting the game from here keeps the play: see Save_beforeQuit.
  bool ProcessEvent(const pivra::morla::ui::AppEvent& evt) override;

  void ChangeState(int state);
  void ChangeStep(int step);
  // One update step; the frame runs two at the fast game speed in the main state.
  void UpdateStep();
  void Update_state_main();
  void Update_state_user();
  void Update_state_back();
  void Update_state_extend();
  void Update_state_checkRingRope();
  void Push_menuForm();
  // The save screen, asked for by the town's Save key.
  void Push_saveForm();
  // Escape or Backspace with no back label showing: lets go of the person or facility the town
  // has picked, and so closes its strip, before the key may ask to end the game.
  bool ProcessBackKey() override;
  // A window has opened over the town: lets go of what the town picked and lets the cursor rest.
  void Rest_cursorUnderWindow();
  // Whether one of the game's windows stands over the town.
  bool Is_underWindow() const;
  bool IsTopFormMain();
  void Open_charaWindow(const Ref<game::Character2>& chara);

  // The script queue: each entry is its kind followed by its arguments.
  void AddCommandEvent(int evtId);
  void AddCommandWait(int wait);
  void AddCommandScene(bool on);
  void AddCommandSpecial(const Array<int>& arg);
  void AddCommandSubForm(int type);
  // The head entry, or null when the queue is empty.
  Array<int> GetFirstScript() const;
  void ClearScript();
  void Script();

  void Set_extendParam();
  void Proc_extend();
  // Where the camera flies during the town extension, as a world position.
  pivra::morla::m3d4::util3d::Vector3D extendGoal_;

  int state_ = STATE_MAIN;
  int stateCnt_ = 0;
  int step_ = 0;
  int stepCnt_ = 0;
  int frame_ = 0;
  Vector<Array<int>> script_;
  Ref<SubForm> menu_;
  // The height of the game view when menu_ was made.
  int menuHeight_ = -1;
  Ptr<SubForm> subForm_;
  int errFunc_ = -1, errLine_ = 0;
  int64_t proc_time = 0;
  bool finish_init_ = false;
  bool first_update_ = false;
  // Whether the update step running is the first of its frame (the fast speed runs two).
  bool firstStepOfFrame_ = true;
  // Whether a window stood over the town at the end of its last update.
  bool coveredSinceLastUpdate_ = false;
  // Set by a load: the first step of the loaded town looks for a match day left unopened.
  bool loaded_ = false;
  // An event of the town whose windows stand open, and which may run again: a due event counted
  // as run, or the delayed part of one, taken from the list as it ran. A quit under its windows
  // saves it as not yet run (see Save_beforeQuit). Emptied whenever the town stands alone.
  struct ShownEvent {
    int eventId = -1;
    Ref<game::DelayEvent> delay;
    Vector<Ref<pivra::morla::form::FormBase>> windows;
  };
  Vector<ShownEvent> shownEvents_;
  // The window of the last rival's return told at an hour's change, and that rival's figures as
  // they were before it: a quit while the window stands saves him so, and the continued game tells
  // his return, with its power-up, at a later hour (see Save_beforeQuit).
  struct ReturnNews {
    Ref<pivra::morla::form::FormBase> window;
    Ptr<data::CharacterData> rival;
    Array<int> param;
    Array<int> paramI;
  };
  ReturnNews returnNews_;

  // ---- Build mode (GameFormBuild.cpp)

  static constexpr int DESTRUCT_COST = 50;
  static constexpr int TENANTMOVE_COST = 50;
  static constexpr int BLINK_NONE_TIME = 40;
  static constexpr int EVENT_NONE_MONEY = rows::EVENT_SHORT_OF_MONEY;
  static constexpr int EVENT_NUMTENANT_NONE = rows::EVENT_NONE_HELD;
  // Sounds of the build mode, and the statistics counter of buildings.
  static constexpr int SE_ROTATE = 6;
  static constexpr int SE_BUILD = 9;
  static constexpr int SE_DESTRUCT = 10;
  static constexpr int STATISTICS_BUILD = 21;

  void Update_state_build();
  static void UpdateBuildableData();
  void Proc_build(FixedArray<int, 2> address, int rotate);
  bool Build_tenantAt(FixedArray<int, 2> address, int rotate, const Ptr<data::TenantData>& row,
                      int buildId);
  bool Pick_tenantToMove(FixedArray<int, 2> address, const Ptr<game::Mapchip>& cell);
  bool Move_pickedTenant(FixedArray<int, 2> address, int rotate, const Ptr<data::TenantData>& row,
                         int buildId, int mode);
  // Whether the money covers the action of `mode`; removals are paid on credit.
  bool CanPay(int mode, const data::TenantData* row) const;
  // The soft keys of the build state: "回転" on the left for a facility that rotates.
  void SetBuildSoftLabels();
  // Puts the facility about to be placed on the free ground nearest the middle of the view, where
  // it shows whole with its buttons under it; where the view holds none near its middle, on the
  // nearest free ground of the grounds, with the camera taken there. Nothing moves when no free
  // ground has room for it.
  void Place_buildGhostOnFreeGround();
  // Whether a map-chip row of the facility draws overwrite pictures, which live in the static
  // layer.
  static bool HasOverwritePictures(const data::TenantData& row);
  // The price of what is being built at a cell, in the style that says whether the money covers
  // it; it becomes the stretch's price.
  void Draw_buildPrice(Graphics& g, FixedArray<int, 2> cell, int64_t amount);
  void Draw_buildObj(Graphics& g);
  // The outline of the facility under the build cursor, round its cells on the floor.
  void Draw_buildSideLine(Graphics& g);
  // The balloons of the render that is open are left out where they meet what the build state
  // shows at the camera's cell: the facility being placed, its cells, or the cell marker.
  void Keep_balloonsOffBuild();
  void Draw_buildAroundBonusRect(Graphics& g, FixedArray<int, 2> address,
                                 const data::TenantData& tenantData, int rotate);
  static void Draw_buildSelectEffect(Graphics& g, int x, int y);
  void SetBuildBtmMessage(const String& str, int cnt);
  void Draw_createCourse_mapchipLine(Graphics& g, const Ptr<game::Mapchip>& mapchip);
  void Draw_buildButtons(Graphics& g);
  // Whether the build mode floats the turn button beside the one that places.
  bool TwoBuildButtons() const;
  // Round the buttons that float over the town in the build mode: left, top, right, bottom.
  FixedArray<int, 4> BuildButtonsBox() const;
  // The same box for buttons laid out from (x, y), which stands for the view's middle.
  FixedArray<int, 4> ButtonsBoxAt(int x, int y) const;
  // The point the build buttons are laid out from: the view's middle, moved with the facility
  // being placed where it stands aside, and kept so that the buttons stand whole in the view.
  FixedArray<int, 2> BuildButtonsOrigin() const;
  // The top of the build mode's help line, at the view's bottom left.
  int BuildHelpY() const { return VIEW_Y + VIEW_H - 22; }
  // The edge bars and the arrows round the cursor while a facility is dragged.
  void Draw_buildDragEdges(Graphics& g);
  // Names the strip under the town, and the popups over it, as panels that the town's balloons
  // keep off.
  void Cover_strips();
  // Makes the strip of a facility chosen on the map open its window when tapped.
  void Touch_facilityStrip(Graphics& g);
  void Cover_bottomPanels(Graphics& g);

  int blinkCnt_ = 0;
  FixedArray<int, 2> buildTenant_cpos{};
  FixedArray<int, 2> buildCursor_pos{};
  FixedArray<int, 2> buildCursor_address{};
  FixedArray<int, 2> buildEffectAddress{};
  // The cell of the last action carried out, whose report a second select there leaves standing.
  FixedArray<int, 2> buildReportAddress_{-1, -1};
  String buildBtmMessage_;
  int buildBtmMessageCnt_ = 0;
  bool isBuildTrack_ = false;

  // ---- Camera and chase modes (GameFormCamera.cpp)

  static constexpr int PINCH_MIN = 50;
  static constexpr int PINCH_MAX = 240;
  static constexpr int PINCH_SACLE_PADDING = 40;
  static constexpr int CURSOR_MAX = 80;

  bool OnTouchCamera(int type, int value, pivra::morla::surface::TouchEvent& e);
  bool Touch_down(pivra::morla::surface::TouchEvent& e, int sx, int sy, FixedArray<int, 2> at,
                  FixedArray<int, 2> touchUnits);
  void Pick_underTouch(int sx, int sy);
  bool Touch_drag(pivra::morla::surface::TouchEvent& e, int sx, int sy,
                  FixedArray<int, 2> touchUnits);
  bool Touch_click(int sx, int sy);
  // Whether a touched screen point lies on the facility being placed: on a cell of its footprint
  // or on its picture above them. Outside the placing modes only the camera's cell counts.
  bool Is_onBuildGhost(int sx, int sy) const;
  // Where a tap puts the cursor of the build mode: on the tapped point, less the way from the base
  // cell's middle to the footprint's, so that a facility of several cells comes to stand on it.
  static FixedArray<int, 2> Get_buildGhostTarget(int sx, int sy);
  void Set_cursorPosition(int x, int y);
  void Set_cameraPosition(int x, int y);
  // One step of a camera flight toward a screen point at the chase speed, the cursor placed on the
  // target first when asked; true on arrival, with camera and cursor on the target.
  bool FlyCameraTo(FixedArray<int, 2> target, bool cursorFirst);
  void SetScale(int scale);
  // The zoom of a pinch value: 100 to 140 all give 100.
  static int PinchToScale(int pinch);
  // One press of a zoom key or one notch of the wheel is one step of the zoom; holding the key
  // goes on as a pinch.
  static constexpr int ZOOM_KEY_STEP = 25;
  void Zoom_byStep();
  void Update_state_chaseChara();
  void Update_state_chaseTenant();

  int pinchScaleValue_ = 100;
  bool touchDragCamera_ = false;
  bool touchBuildDrag_ = false;
  // The way from the finger to the cursor when a drag of the facility being placed began, so that
  // the facility keeps its place under the finger.
  FixedArray<int, 2> buildGrab_{};
  bool buildLock_ = false;
  int buildDownX_ = 0, buildDownY_ = 0;
  int touchBuildDragFrame_ = 0;
  // The last movements of a drag, newest first, at most five.
  Vector<FixedArray<int, 2>> touchCameraPoint_;
  FixedArray<int, 2> chasePos_{};
  FixedArray<int, 2> chaseAddress_{};
  static inline FixedArray<int, 2> touch_pos{};
  static inline FixedArray<int, 2> touch_posAddress{};
  static inline FixedArray<int, 2> touch_startDragPos{};
  static inline FixedArray<int, 2> touch_startDragSPosCenter{};

  // ---- Drawing (GameFormDraw.cpp)

  // Renders the town's static layer again now and in each of the next `frames` dynamic renders;
  // the town's render target takes the request when it draws.
  static void update_staticRender(int frames);
  static void Set_allDraw(int frames) { update_staticRender(frames); }

  bool StaticRender(Graphics& g, Offscreen& offscreen);
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  void _draw(Graphics& g);
  void Draw_main(Graphics& g);
  void Draw_weekMatchMarks(Graphics& g);
  void Draw_topBar(Graphics& g);
  void Draw_topBarDate(Graphics& g, const Array<int>& ints);
  void Draw_topBarMoney(Graphics& g, const FixedArray<int, 2>& pointX,
                        const FixedArray<int, 2>& pointImg);
  void Draw_matchEntry_slideMessage(Graphics& g, int btmY);
  // Where the booked match's banner stands in the view once it has slid in, and whether the
  // window the screen on top last drew, a sub-screen's or the high score's, stands over any of it.
  struct BannerArea {
    int left, top, right, bottom;
  };
  BannerArea Get_matchEntryBannerArea();
  bool WindowOverMatchBanner(const pivra::morla::form::FormBase& top);
  // The top bar's two plates in pixels of a view `viewW` wide, each as the pictures it is drawn
  // from: the date's, then the money's with the two point plates under it. A window over any
  // picture of a plate has the whole plate wait behind it.
  static FixedArray<Vector<BannerArea>, 2> Get_topBarPlates(int viewW);
  // Whether a window over the town, as its screen last drew it, stands over the box (left, top,
  // right, bottom in pixels of the view) past its rim: the window of the screen on top, or one
  // kept in view under a message over it, other than the menu's. The town's panels that such a
  // window stands over wait behind it.
  bool WindowOverTown(int left, int top, int right, int bottom) const;
  // A window standing on a panel's rim, its outer two pixels, leaves the panel whole: the frame
  // only meets its edge.
  static constexpr int PANEL_RIM = 2;
  static bool Overlaps(const main::WindowFrame::Area& window, int left, int top, int right,
                       int bottom) {
    return window.left < right - PANEL_RIM && left + PANEL_RIM < window.right &&
           window.top < bottom - PANEL_RIM && top + PANEL_RIM < window.bottom;
  }
  // The banner is as tall as its picture's cell.
  static constexpr int MATCH_BANNER_H = 52;
  // The tournament's title over the match banner of width bannerW, given the title's width at a
  // font size: the size, from 10 down to 8 while it does not fit, and the width of its box, the
  // banner's, or wider to the right when the title does not fit even at 8, but never wider than
  // maxW; at 7 when it does not fit that at 8.
  struct TitleBox {
    int size;
    int width;
  };
  static TitleBox Get_tournamentTitleBox(int bannerW, int maxW,
                                         const std::function<int(int)>& widthAt);
  void Draw_rightTopInfo(Graphics& g, int x, int y, bool isSubWindow, int updateCnt);

  int64_t draw_time = 0;
  // What the top bar last showed; -1 forces a rebuild.
  int offYear_ = -1, offMonth_ = -1, offHour_ = -1, offSeason_ = -1;
  int64_t offMoney_ = -1;

  // ---- Clock and time of day (GameFormClock.cpp; the rules of the clock are game::TownClock)

  // Runs the hour mark crossed by a step of `addTime` units and the closing-time hold; returns
  // the units actually to advance.
  int Proc_hourUpdate(int addTime);
  // One clock step: time, end-of-month save, roll-over, time of day and turnovers.
  void Proc_progressFrame(int progressFrame);
  void UpdateTimeDay(int addTime);

  // ---- Week, month and year turnover (GameFormTurnover.cpp)

  // The monthly weight change of a member whose weight evaluation is `eva` against its base.
  static int WeightDrift(int eva, int baseEva);
  void Update_year();
  void Update_month();
  void Update_week();
  // The actions of the hour marks and of the hour change, run inside Proc_hourUpdate.
  void Proc_hourMark(int hour, int monthBefore);
  // The wrestler who offers to cook for everyone: one who has learned the Cook type, or else the
  // first in practice; none while nobody practises.
  static Ptr<game::Character2> Get_cookOfferSpeaker();
  // The rival's notice and the rivals' watch, once; true when their windows opened.
  bool Run_rivalNotices();
  // The offer to cook and the word on the cooking plan, once; true when their windows opened.
  bool Run_cookOffer();
  // Whether a type-learned banner waits or its window stands: the offer to cook, which follows up
  // on the Cook type, waits until the player has been told.
  bool Is_typeLearnedNewsWaiting() const;
  // The words of the 2:00 mark still due (`GAMEFLAG_RIVAL_NOTICES_DUE`, `GAMEFLAG_COOK_OFFER_DUE`),
  // said once nothing holds them; true when their windows opened.
  bool Say_dueHourMarkWords();
  void Proc_hourChange();
  // The match day's battle information and press conference, at the end of UpdateTimeDay.
  void Proc_matchDayHour();
  // The match day's talk and the windows that lead into the stadium, as its week begins.
  void Open_matchDay();
  // The due events, the delayed ones and the surroundings' scripts of the town's main state.
  bool Run_townEvents();
  // Keeps the event that just ran with the windows it opened over those `before`.
  void Keep_shownEvent(int eventId, const Ref<game::DelayEvent>& delay,
                       const Array<Ref<pivra::morla::form::FormBase>>& before);
  // A game continued on the day of its booked match, whose windows a quit closed before the
  // match began, opens the match day again; true when it did.
  bool Resume_matchDay();
  // The immediate auto-save at the last moment of the month; a failure is logged.
  void Save_monthEnd(int timeBefore, int timeAfter);
  // The slot's automatic save, as at a month's end, when the player quits while the town is the
  // screen, with the town's windows that a quit left undone still to come; a quit during a match
  // leaves the saves as they are.
  void Save_beforeQuit();
};

}  // namespace quilmar::form
