// The match screen's life cycle, its pacing of the match engine, its states and the bottom
// buttons' situations and presses.

#include "game/screens/MatchForm.h"

#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/PoolManager.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using game::Character2;
using game::MatchManager;
using game::UserData;
using main::AppData;
using pivra::morla::ui::Canvas;

namespace {

// The soft-key labels of each state, left then right, as indexes of the hub's label texts.
constexpr FixedArray<FixedArray<int, 2>, MatchForm::STATE_NUM> softLabels_{{
    {AppData::SOFT_NONE, AppData::SOFT_CONFIG},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
}};

// Steps a frame of the developer's fast-forward keys.
constexpr int DEBUG_SKIP_KEY4 = 24;
constexpr int DEBUG_SKIP_KEY56 = 20;
// Switched on by a configuration flag, not a key, and applied as a minimum: Update raises a
// smaller step count to it.
constexpr int DEBUG_SKIP_BATTLE = 1000;

// A line of the log about the person under the map cursor.
void LogCursorPerson(const char* what, const Character2& chara) {
  // The data row can be null; the name is then logged as a dash.
  const auto row = chara.Get_characterData();
  pivra::morla::util::Log::Info(
      String("MatchForm ") + what + ": type " + String::Of(chara.Get_objType()) + ", id " +
      String::Of(chara.Get_objId()) + ", team " + String::Of(chara.Get_teamId()) + ", " +
      (row ? row->Get_name(0) : String("-")) + " at " + String::Of(chara.screen_pos_[0]) + "," +
      String::Of(chara.screen_pos_[1]));
}

// Fetched through the hub at each call, so Update works with the save that is current in that
// frame.
Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }

}  // namespace

MatchForm::MatchForm() : SceneForm(AppData::FORMID_MATCH) {}

// Has to run before Init and Update, which use these pointers without testing them.
void MatchForm::Setting() {
  apdat_ = AppData::GetInstance();
  udat_ = UserData::GetInstance();
  poolManager_ = &game::PoolManager::GetInstance();
  matchManager_ = MatchManager::GetInstance();
}

String MatchForm::ToString() const {
  // Update sets errFunc_ to 1 before its steps and to -1 after them, so a 1 seen here after an
  // exception tells that the steps were cut short.
  return "MatchForm:" + String::Of(state_) + "," + String::Of(errFunc_) + "," +
         String::Of(errLine_);
}

bool MatchForm::Init() {
  MyFormBase::Init();
  if (canvas_) canvas_->DecideKeyState();
  ChangeState(STATE_MAIN);
  scale_ = 100;
  followDrop_ = 0;
  followShift_ = 0;
  // Copies the zoom, so it must come after scale_ is reset to 100.
  followZoom_ = scale_;
  followCameraX_ = NO_CAMERA;
  followCameraY_ = NO_CAMERA;
  sceneDrop_ = 0;
  sceneRestDrop_ = 0;
  sceneShift_ = 0;
  Create_offscreen();
  Init_systemButton();
  apdat_->PlayBgm(RESSOUND_SND_BGM_INTERBAL);
  Apply_orientation();
  Set_allDraw(2);
  // Effects left in the shared list by an earlier screen would otherwise go on running, since
  // UpdateStep updates that list.
  if (apdat_->effect_.Size() > 0) apdat_->effect_.RemoveAllElements();
  // Comes last, so that the user state replaces the main state and its soft labels.
  if (cfg::MyConfig::DEBUG_CHECK_MATCHFORM_USERMODE) ChangeState(STATE_USER);
  return true;
}

bool MatchForm::Finish() {
  // The buffer is static, which is why the lambda needs no capture, and it is disposed of on the
  // UI thread. Clearing the pointer makes a second Finish skip the Dispose.
  pivra::morla::ui::IApplication::RunOnUiThread(
      [] {
        if (offscreen_) offscreen_->Dispose();
        offscreen_ = nullptr;
      },
      true);
  java::lang::JSystem::Gc();
  return true;
}

bool MatchForm::OnTouchEvent(pivra::morla::surface::TouchEvent& e) {
  if (e.component && e.component->id == surface::GameView::ID_KEYPRESS) {
    if (const auto view = surface::GameView::GetInstance()) {
      view->OnTouchKeyPress(e.type, e.component->value, e);
    }
    // False keeps GameView from passing the event to its own handler again, and is returned even
    // when there is no view to ask.
    return false;
  }
  return true;
}

// The table gives two indexes for the state, left and right, which are then looked up among the
// hub's texts. A number outside the table is still stored as the state, but the old labels stay.
void MatchForm::ChangeState(int state) {
  if (state >= 0 && state < STATE_NUM) {
    SetSoftLabel(AppData::softLabels_[softLabels_[state][0]],
                 AppData::softLabels_[softLabels_[state][1]]);
  }
  state_ = state;
  // The count starts over with each change; the redraw on entering the main state and the wait in
  // the back state rest on it.
  stateCnt_ = 0;
}

bool MatchForm::Update() {
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  frame_ = NextFrameCount(frame_);
  // Each step advances the match once, so speed setting 1 runs it at double pace with 2 steps a
  // frame. Outside the main state it is back to 1.
  FRAME_SKIP = GameInts()[AppData::SAVEI_GAME_SPEED] == 1 ? 2 : 1;
  if (state_ != STATE_MAIN) FRAME_SKIP = 1;
  // While the player can press for a fall or an escape, the match runs at single pace, which
  // leaves the full time to react. The developer's skips and the select key below can still raise
  // it.
  if (Is_buttonSituation(BTMBUTTONLID_STARTFALL) ||
      Is_buttonSituation(BTMBUTTONLID_3COUNT_ESCAPE)) {
    FRAME_SKIP = 1;
  }
  bool debugSkip = false;
  if ((cfg::MyConfig::DEBUG_CMD || cfg::MyConfig::PTW) && canvas_) {
    if (canvas_->CheckKeyState(Canvas::KEY_4)) {
      FRAME_SKIP = DEBUG_SKIP_KEY4;
      debugSkip = true;
    } else if (canvas_->CheckKeyState(Canvas::KEY_5) || canvas_->CheckKeyState(Canvas::KEY_6)) {
      FRAME_SKIP = DEBUG_SKIP_KEY56;
      debugSkip = true;
    }
  }
  if (cfg::MyConfig::DEBUG_CHECK_MATCH_BATTLESKIP && !cfg::MyConfig::DEBUG_WORK &&
      FRAME_SKIP < DEBUG_SKIP_BATTLE) {
    FRAME_SKIP = DEBUG_SKIP_BATTLE;
    debugSkip = true;
  }
  errFunc_ = 1;
  errLine_ = 0;
  if (state_ == STATE_MAIN && !cfg::MyConfig::DEBUG_CHECK_MATCHFORM_DECIDEACTION) {
    // Called once a frame, outside the step loop, so the camera does not move faster when the
    // match does.
    game::Camera::GetInstance()->Update_pos();
  }
  if (canvas_ && canvas_->CheckKeyState(Canvas::KEY_SELECT) && matchManager_->Is_speedUpStep()) {
    // Holding select turns 1 step into 4 and 2 into 6. Larger counts, such as the 24 of a
    // developer key, are above the limit and stay.
    if (FRAME_SKIP <= 3) FRAME_SKIP = FRAME_SKIP == 1 ? 4 : 6;
    matchManager_->Count_skipCnt();
  } else {
    matchManager_->Reset_skipCnt();
  }
  try {
    for (int i = 0; i < FRAME_SKIP; i++) {
      UpdateStep();
      // The developer's automatic fall: while the frame runs faster than the game speed.
      if (cfg::MyConfig::DEBUG_WORK && canvas_ &&
          FRAME_SKIP > (GameInts()[AppData::SAVEI_GAME_SPEED] == 1 ? 2 : 1) &&
          Is_buttonSituation(BTMBUTTONLID_STARTFALL)) {
        canvas_->KeyClick(Canvas::KEY_SELECT);
      }
    }
  } catch (...) {
    // The flag must not outlast this frame, so it is cleared on the way out of an exception as
    // well as after the loop.
    UserData::PAD_KEY_SELECT_ON = false;
    throw;
  }
  UserData::PAD_KEY_SELECT_ON = false;
  // Runs once after all steps, on the state the last of them left.
  Update_followDrop();
  errFunc_ = -1;
  proc_time = java::lang::JSystem::CurrentTimeMillis() - start;
  udat_->paramI_[UserData::PARAMI_MONTHUPDATE_CNT_MATCH] += 1;
  // Frames advanced by a developer's skip are counted separately, beside the total of all frames.
  if (debugSkip) udat_->paramI_[UserData::PARAMI_MONTHUPDATE_SKIPCNT_MATCH] += 1;
  return true;
}

// One step of the match; Update may call it many times in a frame. The bottom button is handled
// before the state, so a press is already flagged when the match advances in the same step.
void MatchForm::UpdateStep() {
  dialog_ = nullptr;
  subForm_ = nullptr;
  stateCnt_ = NextFrameCount(stateCnt_);
  apdat_->Update_effect();
  Update_btmButton();
  switch (state_) {
    case STATE_MAIN: Update_state_main(); break;
    case STATE_USER: Update_state_user(); break;
    case STATE_BACK: Update_state_back(); break;
    case STATE_CHASE_CHARA: Update_state_chaseChara(); break;
    default: break;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MENU)) {
    Push_menuForm();
  } else if (apdat_->IsPushSoftLabel(AppData::SOFT_CONFIG)) {
    Push_configForm();
  }
}

void MatchForm::Update_state_main() {
  if (stateCnt_ == 1) Set_allDraw(2);
  // Due events: the first that has not run and whose condition holds stops the match a step.
  for (int i = 0; i < apdat_->eventData_.Length(); i++) {
    const Ref<data::EventData> event = apdat_->eventData_[i];
    if (!event || apdat_->CheckAlreadyEvent(event->id_)) continue;
    if (!apdat_->CheckTermScript(event->termsScript_)) continue;
    apdat_->ExecEvent(event->id_, nullptr, nullptr, 0, -1, 0, 0);
    // The match does not advance and no key is read in this step. The list is searched again from
    // the start in the next one, so events that are due together run one after another.
    return;
  }
  udat_->Update_main_match();
  if (!canvas_) return;
  const bool select = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
  const bool key2 = canvas_->CheckKeyRepeat(Canvas::KEY_2);
  const bool key3 = canvas_->CheckKeyRepeat(Canvas::KEY_3);
  if (select || key2 || key3) {
    const auto camera = game::Camera::GetInstance();
    const Ref<Character2> chara = camera->cursorChara_;
    // Key 2 passes the test above but does nothing here except end the step, so the soft keys
    // below are not read.
    if (chara && (select || key3)) {
      LogCursorPerson("cursor", *chara);
      if (chara->Get_group()) {
        if (const Ref<Character2> leader = chara->Get_groupLeader()) {
          LogCursorPerson("leader", *leader);
        }
      }
      // The chase needs a person of one of these two kinds, with no touch bubble and the camera in
      // its normal state; otherwise the press just writes the log.
      if ((chara->Is_objTypeChara() || chara->Is_objTypeGuest()) &&
          !chara->Is_exist_touchFukidashi() && camera->state_ == game::Camera::STATE_NORMAL) {
        ChangeState(STATE_CHASE_CHARA);
        camera->state_ = game::Camera::STATE_CHASE;
      }
    }
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MENU)) {
    Push_menuForm();
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_CONFIG)) {
    Push_configForm();
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_SAVE)) return;
}

void MatchForm::Update_state_user() {
  // The match goes on in this state, with the user mode's own update after it.
  udat_->Update_main_match();
  game::GameTest::GetInstance().Update_userMode();
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU) ||
      (canvas_ && canvas_->CheckKeyRepeat(Canvas::KEY_1))) {
    ChangeState(STATE_MAIN);
  }
}

void MatchForm::Update_state_back() {
  // Select is ignored until the count reaches 10, so the press that led here cannot also close the
  // state.
  if (stateCnt_ > 9 && canvas_ && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    ChangeState(STATE_MAIN);
  }
}

void MatchForm::Update_state_chaseChara() {
  const auto camera = game::Camera::GetInstance();
  const Ref<Character2> chara = camera->cursorChara_;
  // The person can be gone by the time of a later step; the chase then ends with the camera where
  // it is.
  if (!chara) {
    ChangeState(STATE_MAIN);
    return;
  }
  const float tx = static_cast<float>(chara->screen_pos_[0]);
  const float ty = static_cast<float>(chara->screen_pos_[1]);
  auto& pos = game::Camera::pos;
  auto& cursor = game::Camera::cursor_pos;
  const float dx = tx - pos.x_;
  const float dy = ty - pos.y_;
  const float d = std::sqrt(dx * dx + dy * dy);
  // The stride comes from the distance, with 10 to 150 set against 5 to 26, so that a far target
  // is approached in longer strides than a near one.
  const int v = game::GameUtil::RateConvert(static_cast<int>(d), 10, 150, 5, 26, true);
  cursor.x_ = tx;
  cursor.y_ = ty;
  // Within one stride the camera lands exactly on the target, instead of passing it and swinging
  // back. With a positive stride, a distance of 0 ends up here too and never reaches the division
  // below.
  if (d < static_cast<float>(v)) {
    pos.x_ = tx;
    pos.y_ = ty;
    ChangeState(STATE_MAIN);
  } else {
    // Scales the offset to the stride's length: for an offset of 30 and 40 the distance is 50, and
    // a stride of 10 moves 6 and 8.
    const float mx = dx * static_cast<float>(v) / d;
    const float my = dy * static_cast<float>(v) / d;
    pos.x_ += mx;
    pos.y_ += my;
    cursor.x_ += mx;
    cursor.y_ += my;
  }
  if (canvas_ && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) ChangeState(STATE_MAIN);
}

// ---- Bottom buttons

Ref<Character2> MatchForm::PlayerChara() {
  const Ref<game::BattleThread> battle = matchManager_ ? matchManager_->battleThread_ : nullptr;
  // Null without a manager or a running battle, so callers have to test the result.
  return battle ? battle->update_mainChara_[0] : nullptr;
}

// More than a query: it also writes the manager's button count, a running count when the situation
// holds and 0 when it does not. With two calls in a row the count of the later one stands, unless
// that call leaves early. Update joins its calls with ||, so a fall situation keeps its count.
bool MatchForm::Is_buttonSituation(int btmButtonId) {
  // The fallback to the instance lets this be asked before Setting has stored the manager.
  const Ptr<MatchManager> director = matchManager_ ? matchManager_ : MatchManager::GetInstance();
  if (!director) return false;
  const Ref<game::BattleThread> battle = director->battleThread_;
  if (!director->Is_state(MatchManager::STATE_MAIN) || !battle) return false;
  auto& count = director->paramI_[MatchManager::PARAMI_BUTTON_CNT];
  const Ref<Character2> player = battle->update_mainChara_[0];
  switch (btmButtonId) {
    case BTMBUTTONLID_STARTFALL: {
      // A player who is down cannot go for the fall; this exit leaves the count as it was.
      if (player && player->Is_action_down()) return false;
      const Ref<Character2> target = battle->update_target_[0];
      const Ptr<data::ActionData> action = target ? target->Get_actionData() : nullptr;
      // The fall is on offer in the result phase, while the opponent's action is a down and its
      // afterglow still has at least 1 left.
      if (battle->Is_phase(game::BattleThread::PHASE_RESULT) && action &&
          action->Is_action_down() && target->paramI_[Character2::PARAMI_AFTERGLOW_TIME] >= 1) {
        count = battle->paramI_[game::BattleThread::PARAMI_PHASECNT];
        return true;
      }
      break;
    }
    case BTMBUTTONLID_3COUNT_ESCAPE:
      if (director->Get_nowRefereeState() == Character2::REFEREE_STATE_3COUNT && player &&
          player->Get_actionInfo() && player->Get_actionCharaIndex() != 0) {
        const Ref<Character2> referee = director->Get_referee();
        // Without a referee the situation still holds, but its count is 0.
        count = referee ? referee->paramI_[Character2::PARAMI_REFEREE_STATECNT] : 0;
        return true;
      }
      break;
    default: break;
  }
  count = 0;
  return false;
}

void MatchForm::Update_btmButton() {
  if (!canvas_) return;
  // Select doubles as the first bottom button, but just while one of the two situations is open.
  // The key is tested first, so without it the situations are not evaluated and the count is not
  // touched.
  if (canvas_->CheckKeyRepeat(Canvas::KEY_SELECT) &&
      (Is_buttonSituation(BTMBUTTONLID_3COUNT_ESCAPE) ||
       Is_buttonSituation(BTMBUTTONLID_STARTFALL))) {
    Proc_touchBtmButton(0);
    return;
  }
  // A pulse of either key ends the handling, and the buttons below are not looked at in this step.
  if (canvas_->CheckKeyPulse(Canvas::KEY_USER1) || canvas_->CheckKeyPulse(Canvas::KEY_7)) return;
  constexpr FixedArray<int, 5> keys{Canvas::KEY_USER2, Canvas::KEY_USER3, Canvas::KEY_USER4,
                                    Canvas::KEY_USER5, Canvas::KEY_USER6};
  // The position in the table is the button's index, USER2 being 0 and USER6 being 4. The first
  // key found wins, so two held keys give one press.
  for (int i = 0; i < keys.Length(); i++) {
    if (canvas_->CheckKeyRepeat(keys[i])) {
      Proc_touchBtmButton(i);
      return;
    }
  }
}

void MatchForm::Proc_touchBtmButton(int index) {
  const bool escape = Is_buttonSituation(BTMBUTTONLID_3COUNT_ESCAPE);
  const bool fall = Is_buttonSituation(BTMBUTTONLID_STARTFALL);
  if (escape || fall) apdat_->PlaySe(SE_BTMBUTTON);
  // Noted for a press of any button, even one that sounds nothing and sets no flag.
  matchManager_->Set_buttonTouchDownCnt();
  if (index != 0) return;
  // If both situations hold, the fall is taken and the escape is not flagged. The press is just
  // recorded as a flag on the manager and one in the user data; nothing of the move is carried out
  // here.
  if (fall) {
    matchManager_->On_gameFlag(MatchManager::GAMEFLAG_RESERVE_P1_FALL);
    udat_->On_gameFlag(UserData::GAMEFLAG_FIRSTBUTTON_FALL);
  } else if (escape) {
    matchManager_->On_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE);
    udat_->On_gameFlag(UserData::GAMEFLAG_FIRSTBUTTON_ESCAPE);
  }
}

// ---- Menu, settings and zoom

void MatchForm::Push_menuForm() {
  const int height = surface::GameView::GetInstance()->GetGameHeight();
  // The menu form is kept between openings and built anew when the view height has changed, as it
  // was made for the old height.
  if (height != old_viewH || !menu_) {
    menu_ = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
    old_viewH = height;
  }
  Push(menu_);
}

// Unlike the main menu, the settings form is made afresh at each opening.
void MatchForm::Push_configForm() { Push(MakeRef<SubForm>(SubForm::TYPE_CONFIG)); }

void MatchForm::Set_scale(int scale) {
  // Being static, this reaches the screen through the hub, and does nothing while there is no
  // match form.
  const Ptr<MatchForm> form = AppData::GetInstance()->frmMatch_;
  if (!form) return;
  const int value = AppData::Clamp(scale, SCALE_MIN1, SCALE_MAX);
  // Compared after the clamp, so asking for more zoom at SCALE_MAX changes nothing and causes no
  // redraw.
  if (value == form->scale_) return;
  form->scale_ = value;
  Set_allDraw(2);
}

int MatchForm::Get_scale() {
  const Ptr<MatchForm> form = AppData::GetInstance()->frmMatch_;
  // Without a match form the answer is 100, the same zoom Init starts with.
  return form ? form->scale_ : 100;
}

}  // namespace quilmar::form
