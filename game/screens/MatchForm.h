#pragma once

#include <cstdint>
#include <limits>

#include "framework/foundation/Core.h"
#include "game/screens/SceneForm.h"

namespace pivra::morla::surface {
class TouchEvent;
}
namespace quilmar::data {
class CharacterData;
}
namespace quilmar::game {
class Character2;
class MatchManager;
class PoolManager;
class UserData;
}  // namespace quilmar::game

namespace quilmar::form {

class SubForm;

// The match screen: the full screen on which a booked match is watched. While it is the current
// form it paces the match engine, one or more steps a frame, routes the player's keys and taps to
// the bottom buttons, and draws the ring scene through an offscreen target with the match's
// interface over it. One instance lives for the whole run and serves every match.
class MatchForm final : public SceneForm<MatchForm> {
 public:
  // ---- States, pacing and control (MatchForm.cpp)

  // The normal view.
  static constexpr int STATE_MAIN = 0;
  // A developer's free mode.
  static constexpr int STATE_USER = 1;
  // The ring frozen behind the after-match windows.
  static constexpr int STATE_BACK = 2;
  // The camera flies to the person under the cursor.
  static constexpr int STATE_CHASE_CHARA = 3;
  static constexpr int STATE_CHASE_ADDRESS = 4;
  static constexpr int STATE_CAPTURE = 5;
  static constexpr int STATE_NUM = 6;

  // The bottom buttons.
  static constexpr int BTMBUTTONLID_3COUNT_ESCAPE = 0;
  static constexpr int BTMBUTTONLID_STARTFALL = 1;
  static constexpr int BTMBUTTONLID_SPECIAL_ACTION = 2;
  // The touch value of the buttons' click regions, and the sound of a press.
  static constexpr int BTMBUTTON_TOUCHVALUE = 26;
  static constexpr int SE_BTMBUTTON = 181;
  // Background music while a match is on.
  static constexpr int RESSOUND_SND_BGM_INTERBAL = 133;

  // What Draw lets through before Set_scale clamps again.
  static constexpr int SCALE_DRAW_MAX = 240;

  // The entrance's animation marks; the side's voltage comes at the first.
  static constexpr FixedArray<int, 2> ENTERINFO_ANIME{10, 60};
  static constexpr int ENTERINFO_ANIME_ID_0_WAIT = 0;

  MatchForm();
  String GetTypeName() const override { return "Match"; }
  String ToString() const override;
  // Takes the singletons the screen works with, once at boot.
  static void Setting();

  static inline Ptr<game::UserData> udat_;
  static inline Ptr<game::PoolManager> poolManager_;
  static inline Ptr<game::MatchManager> matchManager_;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;

  // Sets the soft keys of the state, the state, and restarts its count.
  void ChangeState(int state);
  // One update step; a frame runs FRAME_SKIP of them.
  void UpdateStep();
  void Update_state_main();
  void Update_state_user();
  void Update_state_back();
  void Update_state_chaseChara();
  // Presses a bottom button from the keys of this step.
  void Update_btmButton();
  void Proc_touchBtmButton(int index);
  void Push_menuForm();
  void Push_configForm();

  // Whether the bottom button is offered now; stores how long its situation has lasted in the
  // engine's button count, so it is no pure query.
  static bool Is_buttonSituation(int btmButtonId);
  static int Get_scaleMax() { return SCALE_MAX; }
  // The zoom of the ring scene on the screen's one instance. Set_scale clamps to 50..200; a new
  // value asks for two static re-renders.
  static void Set_scale(int scale);
  static int Get_scale();
  int state_ = STATE_MAIN;
  int stateCnt_ = 0;
  int frame_ = 0;
  Ref<SubForm> menu_;
  Ptr<SubForm> subForm_;
  int errFunc_ = -1, errLine_ = 0;
  int64_t proc_time = 0;

  // Update steps of the current frame.
  static inline int FRAME_SKIP = 1;
  // The game-view height when the cached menu was made.
  static inline int old_viewH = -1;

  // ---- Scene and frame drawing (MatchFormDraw.cpp)

  // Asks the match screen to render its static layer again now and in each of the next `frames`
  // dynamic renders; the ring's render target takes the request when it draws.
  static void Set_allDraw(int frames);

  // Sets where the scene is drawn: the ring's place in the view, lowered and stepped aside as it
  // follows the people in it.
  void Place_scene();
  bool StaticRender(Graphics& g, Offscreen& offscreen);
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  void Draw_main(Graphics& g);
  void Draw_ringBack(Graphics& g);
  void Draw_skipLabel(Graphics& g);
  // The fast-forward label of a sped-up entrance, or empty while there is none.
  static String Get_skipLabel(bool enterState, int skipCnt);
  // How far below the view's middle the ring scene's middle stands, in view pixels. In a view
  // narrower than three move plates the two sides' plates meet over the ring: the ring goes down
  // into the middle of the room between their foot and the commentary plate at the view's foot,
  // so that its far post stands below the plates and its near half above the commentary plate
  // rather than under it, and never further than midway between the two. A wider view keeps its
  // middle where the ring stands whole above the band at the foot, and otherwise raises the ring
  // (a drop below 0) as far as the band asks and the excitement meter allows.
  static int Get_ringDrop(int viewW, int viewH, int plateW, int platesFoot, int commentaryH);
  // How far the ring's picture reaches above and below the point the bout's camera looks at, at
  // zoom 100: the far post's top and the near post's foot.
  static constexpr int RING_ABOVE = 40, RING_BELOW = 105;
  // The foot of the excitement meter under the clock, at the top middle of the view, and how far
  // it reaches to the left of the view's middle and, with the gain that hops beside it, to the
  // right.
  static constexpr int METER_FOOT = 48, METER_LEFT = 27, METER_RIGHT = 57;
  // A wrestler's reach, at zoom 100, from the point he stands on: up to his head and to either
  // side.
  static constexpr int BODY_ABOVE = 32, BODY_SIDE = 12;
  // Where a wrestler stands in the view, in view pixels, as the ring would show him unlowered.
  // The referee is one too, whom only the excitement meter keeps off: the move plates show only
  // while a wrestler does a move.
  struct Body {
    int left = 0;
    int right = 0;
    int top = 0;
    int foot = 0;
    bool byPlates = true;
  };
  // How far the ring goes down from its place, in view pixels (up below 0), so that every
  // wrestler under a move plate's columns stands below the plates' foot, everyone under the
  // excitement meter's columns below the meter's foot, and every wrestler's feet above the band
  // at the view's foot, `roomFoot`. Between those bounds it keeps as near as it can to `rest`,
  // where the ring stands whole above the band. Where the bounds cross, it goes down for the
  // plates and the meter only as far as the feet allow, and never up.
  static int Get_followDrop(int viewW, int plateW, int platesFoot, int roomFoot, int rest,
                            const Vector<Body>& bodies);
  // How far the ring steps to the right of its place, in view pixels (to the left below 0), so
  // that the wrestlers whose heads reach above the plates' foot stand between the move plates
  // along the edges of a wide view, rather than behind one: as little as clears them, never so
  // far that the ring's side leaves the view, and not at all where they stand wider apart than
  // the room between the plates. A narrow view's plates meet over the ring, and it keeps its place.
  static int Get_followShift(int viewW, int plateW, int platesFoot, int reach,
                             const Vector<Body>& bodies);
  // How far the ring's picture reaches to either side of the point the bout's camera looks at, at
  // zoom 100: the skirt below the side corners.
  static constexpr int RING_SIDE = 120;
  // Eases the ring's lowering and its step aside towards what the two wrestlers in it ask, a few
  // pixels a frame; faster while the ring's zoom moves, which lifts the wrestlers under the plates
  // within a few frames.
  void Update_followDrop();
  // The ring's lowering now, in view pixels, added to its place in the view.
  int followDrop_ = 0;
  // The ring's step to the right now, in view pixels.
  int followShift_ = 0;
  static constexpr int FOLLOW_STEP = 3, ZOOM_FOLLOW_STEP = 12;
  // The zoom the ring's lowering was last eased at.
  int followZoom_ = 100;
  // Where the camera looked when the ring's lowering was last eased, in scene pixels; NO_CAMERA
  // before the first time.
  static constexpr int NO_CAMERA = std::numeric_limits<int>::min();
  int followCameraX_ = NO_CAMERA, followCameraY_ = NO_CAMERA;
  // The scene pixels by which the static layer was last drawn lower and to the right: the
  // lowering and the step aside in all, and the lowering the ring would have without following
  // the wrestlers. The wrestlers' places were reckoned with these, which round the view's pixels
  // down to the scene's at a zoom.
  int sceneDrop_ = 0, sceneRestDrop_ = 0, sceneShift_ = 0;

  int64_t draw_time = 0;

  // ---- Interface drawing (MatchFormInterface.cpp)

  static constexpr int BTMBUTTON_EFFECTIDX_TIME = 0;
  static constexpr int BTMBUTTON_EFFECTIDX_SCALE_START = 1;
  static constexpr int BTMBUTTON_EFFECTIDX_SCALE_END = 2;
  static constexpr int BTMBUTTON_EFFECTIDX_ALPHA_START = 3;
  static constexpr int BTMBUTTON_EFFECTIDX_ALPHA_END = 4;
  static constexpr int BTMBUTTON_EFFECTIDX_SEBF = 5;
  // The idle glow of a bottom button: three phases.
  static constexpr FixedArray<FixedArray<int, 6>, 3> BTMBUTTON_EFFECT{{
      {6, 150, 80, 51, 255, 0},
      {3, 100, 100, 255, 51, 1},
      {4, 100, 100, 255, 255, -1},
  }};
  // The glow at a count of the screen's state: scale, alpha and sprite frame (-1 none).
  static FixedArray<int, 3> Get_btmButtonEffect(int stateCnt);

  void Draw_matchUI(Graphics& g);
  void Draw_nameplates(Graphics& g, int teamId);
  void Draw_combo(Graphics& g, int teamId);
  // The top of the move plates: lower in a six-man match, under three name plates a side.
  static int Get_comboTop();
  void Draw_admission(Graphics& g, int teamId);
  // The introduction panel's top and row pitch for `rows` rows over a commentary plate of
  // `plateH` pixels at the foot of a view `viewH` high.
  static FixedArray<int, 2> Get_admissionLayout(int viewH, int rows, int plateH);
  // The weight at the end of an introduction row, from the plate's end inwards: the right ends
  // of "kg", of the figures and of the parameter's name, in pixels from the row's X, for a "kg"
  // and figures that many pixels wide.
  struct AdmissionWeight {
    int kgRight = 0;
    int figuresRight = 0;
    int labelRight = 0;
  };
  static AdmissionWeight Get_admissionWeightLayout(int kgWidth, int figuresWidth);
  void Draw_time(Graphics& g);
  // A developer's view of the ring's phase beside the clock.
  void Draw_phaseInfo(Graphics& g);
  void Draw_voltage(Graphics& g);
  void Draw_btmButtons(Graphics& g);
  // The ring's balloons keep off an offered bottom button at (x, y) and its pointing hints.
  void Cover_btmButton(int x, int y, int buttonIndex) const;
  // One large bottom button of the match screen.
  static void Draw_btmButtonL(Graphics& g, int ox, int oy, int buttonIndex);

  // The rows of the introduction panel.
  static inline Vector<Ptr<data::CharacterData>> work_matchUI_charaDataList;

 private:
  // The wrestler that team 0 has in play.
  static Ref<game::Character2> PlayerChara();
};

}  // namespace quilmar::form
