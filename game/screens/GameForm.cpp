// The town screen's life cycle, frame, states, script queue and town extension.

#include "game/screens/GameForm.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/PoolManager.h"
#include "game/match/RingObj.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/FirstVisitors.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using game::UserData;
using main::AppData;
using pivra::morla::form::FormBase;
using pivra::morla::ui::Canvas;

namespace {

// The soft-key labels of each state, left then right, as indexes of the hub's label texts.
constexpr FixedArray<FixedArray<int, 2>, GameForm::STATE_NUM> softLabels_{{
    {AppData::SOFT_SAVE, AppData::SOFT_MENU},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
    {AppData::SOFT_NONE, AppData::SOFT_NONE},
    {AppData::SOFT_NONE, AppData::SOFT_MODORU},
}};

Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }
Array<int> SystemInts() { return AppData::GetInstance()->sysSave_->ints; }

// Keeps the first visitors' arrival, when an event just brought it, with its own windows.
void Keep_firstVisitors(Vector<GameForm::ShownEvent>& kept) {
  auto& windows = game::FirstVisitorsWindows();
  if (windows.IsEmpty()) return;
  // The arrival is kept as a delayed step of its own, whatever event brought it (the opening
  // among them, which does more than show): a quit under its windows saves it as still waiting.
  const Array<Array<int>> arrival{{data::EventData::SCR_GUESTAPPEAR_FIRSTEVENT, 0}};
  GameForm::ShownEvent shown{
      -1,
      MakeRef<game::DelayEvent>(arrival, 0, 1, -1, GameInts()[AppData::SAVEI_RIDE_TALK_CHARA],
                                String(""), Array<int>(0)),
      windows};
  kept.AddElement(shown);
  windows = Vector<Ref<FormBase>>();
}

// A window stood over the town: the month's report page it covered shows its whole time again.
// The income page stands from the end of its slide in, one still sliding in goes on; the bonus
// page stands from its start until it slides out, and one already on its way out goes.
void Renew_monthWindow(UserData& state) {
  int& count = state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT];
  const int page = state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE];
  if (page == UserData::MWSTATE_INCOME) {
    count = std::min(count, UserData::MWANIME_INCOME[0]);
  } else if (page == UserData::MWSTATE_TENANTBONUS &&
             count < UserData::MWANIME_ORGANIZATION[1] - UserData::MWANIME_ORGANIZATION[0]) {
    count = 0;
  }
}

}  // namespace

GameForm::GameForm() : SceneForm(AppData::FORMID_GAME) {}

void GameForm::Setting() {
  apdat_ = AppData::GetInstance();
  udat_ = UserData::GetInstance();
  poolManager_ = &game::PoolManager::GetInstance();
}

String GameForm::ToString() const {
  return "GameForm:" + String::Of(state_) + "," + String::Of(errFunc_) + "," + String::Of(errLine_);
}

bool GameForm::Init() {
  MyFormBase::Init();
  if (canvas_) canvas_->DecideKeyState();
  ChangeState(STATE_MAIN);
  const int stored = udat_->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM];
  scale_ = stored == 0 ? 100 : stored;
  pinchScaleValue_ = udat_->Get_cameraScalePinch();
  Create_offscreen();
  Init_systemButton();
  script_ = Vector<Array<int>>();
  apdat_->Play_bgmMain();
  Apply_orientation();
  Set_allDraw(2);
  if (apdat_->effect_.Size() > 0) apdat_->effect_.RemoveAllElements();
  udat_->Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  finish_init_ = true;
  return true;
}

bool GameForm::Finish() {
  if (offscreen_) offscreen_->Dispose();
  offscreen_ = nullptr;
  return true;
}

bool GameForm::OnTouchEvent(pivra::morla::surface::TouchEvent& e) {
  // The top bar opens the menu as the Menu key does, and so holds the town still in the same way.
  if (e.component && e.component->id == surface::GameView::ID_KEYCLICK &&
      (e.component->value == surface::GameView::KEYID_SOFT1 ||
       e.component->value == surface::GameView::KEYID_SOFT2)) {
    surface::GamePad::NoteSoftKeyTouch(e.type);
  }
  if (e.component && e.component->id == ID_CAMERA) {
    OnTouchCamera(e.type, 0, e);
    return false;
  }
  return true;
}

bool GameForm::Update() {
  if (cfg::MyConfig::ADMOB_ENABLE && SystemInts()[AppData::SYSSAVEI_SCREEN_ORIENTATION] != 1) {
    SystemInts()[AppData::SYSSAVEI_SCREEN_ORIENTATION] = 1;
  }
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  frame_ = NextFrameCount(frame_);
  // A save sent to another device holds the town until the move is complete or called off.
  if (!system::migration::MyMigration::GetInstance()->Update(*this)) return true;
  // Friends' play time and new friends turn into bonus pages while the town is played.
  if (state_ == STATE_MAIN && system::PivraService::Exists() &&
      system::PivraService::GetInstance()->IsLogin() &&
      system::friend_::MyFriend::GetInstance()->CheckRegistFriend()) {
    system::friend_::MyFriend::GetInstance()->UpdatePlayTime();
  }
  if (std::exchange(coveredSinceLastUpdate_, false)) {
    apdat_->Renew_shownPopups();
    Renew_monthWindow(*udat_);
  }
  const int steps = state_ == STATE_MAIN && GameInts()[AppData::SAVEI_GAME_SPEED] == 1 ? 2 : 1;
  errFunc_ = 1;
  errLine_ = 0;
  if (state_ == STATE_MAIN || state_ == STATE_BUILD) {
    Zoom_byStep();
    game::Camera::GetInstance()->Update_pos();
  }
  // A step that opened a window (the menu, a talk) ends the frame's steps: the town stands still
  // under a window, and a second step would put its talk over the menu the player just opened.
  const auto top = formMan_ ? formMan_->GetTopForm() : nullptr;
  for (int i = 0; i < steps; i++) {
    firstStepOfFrame_ = i == 0;
    if (udat_) udat_->monthWindowFrameStep_ = firstStepOfFrame_;
    UpdateStep();
    if (formMan_ && formMan_->GetTopForm() != top) {
      // The keys that page through the window and close it are meant for it: when it is gone the
      // town has let go of what it had picked, and its cursor rests until an arrow key or a tap,
      // so that one press too many acts on nothing.
      if (state_ == STATE_MAIN) Rest_cursorUnderWindow();
      break;
    }
  }
  if (udat_) udat_->monthWindowFrameStep_ = true;
  // A window left over the town covers its notices until the town is updated again.
  if (Is_underWindow()) coveredSinceLastUpdate_ = true;
  errFunc_ = -1;
  proc_time = java::lang::JSystem::CurrentTimeMillis() - start;
  udat_->paramI_[UserData::PARAMI_MONTHUPDATE_CNT] += 1;
  return true;
}

void GameForm::UpdateStep() {
  // A soft key clicked acts as it lets go: while a finger or the mouse holds one down, and in the
  // frame its press lands, the town stands still, so that nothing of its own (a due event, a
  // wrestler's word, an hour's mark, running short of money) opens a window under the click meant
  // for the key; what falls due comes once the town stands alone again.
  const bool softKeyPulse = canvas_->GetKeyPulse(Canvas::KEY_SOFT1 | Canvas::KEY_SOFT2);
  if (state_ == STATE_MAIN && (surface::GamePad::IsSoftKeyHeld() ||
                               (softKeyPulse && surface::GamePad::IsSoftKeyJustClicked()))) {
    if (apdat_->IsPushSoftLabel(AppData::SOFT_MENU)) {
      Push_menuForm();
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_SAVE)) {
      Push_saveForm();
    }
    return;
  }
  if (!apdat_->CheckAlreadyEvent(EVENT_INTRODUCTION)) {
    apdat_->ExecEvent(EVENT_INTRODUCTION,
                      apdat_->organizationData_[0]->Get_name() + "\t" + Talk::SECRETARY_NAME,
                      nullptr, 0, -1, 0, 0);
    Keep_firstVisitors(shownEvents_);
  }
  dialog_ = nullptr;
  subForm_ = nullptr;
  udat_->Off_gameFlag(UserData::GAMEFLAG_NOTUSE_SETTENANTROUTE);
  stateCnt_ = NextFrameCount(stateCnt_);
  stepCnt_++;
  Script();
  apdat_->Update_effect();
  const Array<int> sys = SystemInts();
  std::optional<FormManager::OpeningByItself> byItself(std::in_place);
  if (sys[AppData::SYSSAVEI_REVIEWED] == 1 && sys[AppData::SYSSAVEI_REVIEWED_GET_PREZENT] != 1) {
    sys[AppData::SYSSAVEI_REVIEWED_GET_PREZENT] = 1;
    apdat_->ExecEvent(EVENT_REVIEW_RECEIVE, Comma(REVIEW_PRESENT_MONEY) + Get_unit(), nullptr, 0,
                      -1, 0, 0);
  }
  if (apdat_->save_->lngs[AppData::SAVEL_MONEY] < 0) {
    if (!apdat_->CheckAlreadyEvent(EVENT_MONEY_MINUS)) {
      apdat_->ExecEvent(EVENT_MONEY_MINUS, nullptr, nullptr, 0, -1, 0, 0);
    } else if (!apdat_->CheckAlreadyEvent(EVENT_INIT_MONEY_MINUS2) &&
               udat_->paramI_[UserData::PARAMI_FIRSTMINUSEVENT_MONTHNUM] > 2) {
      apdat_->ExecEvent(EVENT_INIT_MONEY_MINUS2, nullptr, nullptr, 0, -1, 0, 0);
    }
  }
  byItself.reset();
  switch (state_) {
    case STATE_MAIN:
      // The notices are read, not played: they stand as long at the fast speed as at the normal
      // one, counting once a frame, however many steps the town takes in it.
      if (firstStepOfFrame_) apdat_->Update_popupMessage();
      udat_->Update_effectBtmBar();
      Update_state_main();
      break;
    case STATE_BUILD: Update_state_build(); break;
    case STATE_USER: Update_state_user(); break;
    case STATE_BACK: Update_state_back(); break;
    case STATE_CHASE_CHARA: Update_state_chaseChara(); break;
    case STATE_CHASE_TENANT:
    case STATE_CHASE_ADDRESS: Update_state_chaseTenant(); break;
    case STATE_EXTEND: Update_state_extend(); break;
    case STATE_CHECK_RINGROPE: Update_state_checkRingRope(); break;
    default: break;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MENU)) {
    Push_menuForm();
    return;
  }
  if (state_ != STATE_MAIN) return;
  // The hour's marks, the week's and the month's turn open their windows by themselves.
  const FormManager::OpeningByItself turn;
  const int progress = Proc_hourUpdate(Get_progressFrame());
  udat_->paramI_[UserData::PARAMI_MONTHCNT_OLD] = udat_->paramI_[UserData::PARAMI_MONTHCNT];
  udat_->paramI_[UserData::PARAMI_MONTHCNT] += 1;
  const Array<int> ints = GameInts();
  if (progress >= 1 && !udat_->Check_gameFlag(UserData::GAMEFLAG_START_MONTHWINDOW) &&
      ints[AppData::SAVEI_WEEK] == 3 &&
      int64_t{ints[AppData::SAVEI_TIME]} +
              int64_t{progress} * (UserData::MWANIME_ALL[UserData::MWANIME_ALL.Length() - 1] + 5) >
          AppData::WEEK_VALUE - 1) {
    udat_->Start_monthWindowData();
  }
  Proc_progressFrame(progress);
}

// The due events, the delayed ones and the surroundings' scripts; true when an event ran, which
// ends the step.
bool GameForm::Run_townEvents() {
  // What was kept goes once its windows have closed; an event that ran earlier in this step (the
  // introduction) may still have its windows open.
  const auto open = formMan_ ? formMan_->GetForms() : Array<Ref<FormBase>>();
  for (int i = shownEvents_.Size() - 1; i >= 0; i--) {
    bool showing = false;
    for (int k = 0; k < shownEvents_[i].windows.Size() && !showing; k++) {
      for (int j = 0; open && j < open.Length() && !showing; j++) {
        showing = open[j] == shownEvents_[i].windows[k];
      }
    }
    if (!showing) shownEvents_.RemoveElementAt(i);
  }
  // Due events: the first that has not run and whose condition holds.
  for (int i = 0; i < apdat_->eventData_.Length(); i++) {
    const Ref<data::EventData> event = apdat_->eventData_[i];
    if (!event || apdat_->CheckAlreadyEvent(event->id_)) continue;
    if (!apdat_->CheckTermScript(event->termsScript_)) continue;
    const auto before = formMan_ ? formMan_->GetForms() : Array<Ref<FormBase>>();
    apdat_->ExecEvent(event->id_, nullptr, nullptr, 0, -1, 0, 0);
    if (AppData::ShowsOnly(event->execsScript_, 0)) Keep_shownEvent(event->id_, nullptr, before);
    Keep_firstVisitors(shownEvents_);
    return true;
  }
  // Delayed events: each waits its count of frames; the first due one runs.
  for (int i = 0; i < apdat_->delayEvents_.Size(); i++) {
    const Ref<game::DelayEvent> delay = apdat_->delayEvents_.ElementAt(i);
    const int wait = delay->wait_;
    delay->wait_ = wait - 1;
    if (wait > 1) continue;
    apdat_->delayEvents_.RemoveElementAt(i);
    GameInts()[AppData::SAVEI_RIDE_TALK_CHARA] = delay->rideChara_;
    const auto before = formMan_ ? formMan_->GetForms() : Array<Ref<FormBase>>();
    apdat_->ExecuteScript(delay->exeScript_, 1, delay->args_, delay->argi_, delay->line_,
                          delay->talkCharaType_, delay->talkCharaIndex_, delay->talkCharaSpIndex_,
                          delay->talkCharaActionDataId_, true);
    if (AppData::ShowsOnly(delay->exeScript_, delay->line_)) Keep_shownEvent(-1, delay, before);
    Keep_firstVisitors(shownEvents_);
    return true;
  }
  for (int i = 0; i < apdat_->surroundAreaData_.Length(); i++) {
    const Ref<data::SurroundAreaData> area = apdat_->surroundAreaData_[i];
    if (!area || area->state_ == 1 || !apdat_->CheckTermScript(area->termsScript_)) continue;
    area->ChangeState(1);
    apdat_->ExecuteScript(area->execsScript_, 1, nullptr, nullptr, 0);
    break;
  }
  return false;
}

void GameForm::Keep_shownEvent(int eventId, const Ref<game::DelayEvent>& delay,
                               const Array<Ref<FormBase>>& before) {
  if (!formMan_) return;
  ShownEvent shown{eventId, delay, {}};
  for (const auto& form : formMan_->GetForms()) {
    bool old = false;
    for (int i = 0; before && i < before.Length() && !old; i++) old = before[i] == form;
    if (!old) shown.windows.AddElement(form);
  }
  if (!shown.windows.IsEmpty()) shownEvents_.AddElement(shown);
}

void GameForm::Update_state_main() {
  if (stateCnt_ == 1 || !first_update_) {
    Set_allDraw(2);
    first_update_ = true;
  }
  // The booking ends with its match, so a loaded town that still waits for today's match lost
  // its match day to a quit.
  {
    const FormManager::OpeningByItself due;
    if (std::exchange(loaded_, false) && Resume_matchDay()) return;
    // A soft key's press from the keyboard: the town's queued events wait in the frame it lands.
    if (!canvas_->GetKeyPulse(Canvas::KEY_SOFT1 | Canvas::KEY_SOFT2) && Run_townEvents()) return;
    // The words of the month's 2:00 mark that wait: the offer to cook held for a type's news comes
    // once the news is told, and words a quit left open come first thing in the continued game.
    if (Say_dueHourMarkWords()) return;
    // The town's life: its people, facilities and month's window speak up by themselves.
    udat_->Update();
  }
  const bool select = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
  const bool key3 = canvas_->CheckKeyRepeat(Canvas::KEY_3);
  if (select || canvas_->CheckKeyRepeat(Canvas::KEY_2) || key3) {
    const auto camera = game::Camera::GetInstance();
    const Ref<game::Character2> chara = camera->cursorChara_;
    if (chara && (select || key3)) {
      if (chara->Is_objTypeChara() || chara->Is_objTypeGuest()) {
        if (chara->Is_exist_touchFukidashi()) {
          chara->Touch_touchFukidashi();
        } else if (camera->state_ != game::Camera::STATE_NORMAL) {
          Open_charaWindow(chara);
        } else {
          ChangeState(STATE_CHASE_CHARA);
          camera->state_ = game::Camera::STATE_CHASE;
        }
      }
    } else if (const Ref<game::Tenant> tenant = camera->cursorTenant_) {
      const Ptr<game::Tenant> under =
          udat_->Get_tenantFromAddress(camera->camera_address[0], camera->camera_address[1]);
      if (camera->subTenant_touchOk_ || (under && under->Get_objId() == tenant->Get_objId())) {
        if (tenant->paramI_[game::Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] > 0) {
          camera->cursorCnt_ = CURSOR_MAX;
          tenant->Proc_getTenantBonusItem();
        } else if (!tenant->Is_building()) {
          Push(FacilityInfo::Open(tenant));
          return;
        }
      }
    }
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MENU)) {
    Push_menuForm();
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_SAVE)) Push_saveForm();
}

void GameForm::Update_state_user() {
  udat_->Update();
  game::GameTest::GetInstance().Update_userMode();
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU) || canvas_->CheckKeyRepeat(Canvas::KEY_1)) {
    ChangeState(STATE_MAIN);
  }
}

void GameForm::Update_state_back() {
  if (stateCnt_ > 9 && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) ChangeState(STATE_MAIN);
}

void GameForm::Open_charaWindow(const Ref<game::Character2>& chara) {
  if (!chara || !chara->Is_objTypeChara()) return;
  if (chara->Is_exist_touchFukidashi()) {
    chara->Touch_touchFukidashi();
    return;
  }
  Push(CharaInfo::Open(chara));
}

bool GameForm::Is_underWindow() const {
  const auto top = formMan_ ? formMan_->GetTopForm() : nullptr;
  return top && top.get() != this && top->GetId() == AppData::FORMID_SUB;
}

void GameForm::Rest_cursorUnderWindow() {
  const auto camera = game::Camera::GetInstance();
  if (camera->state_ != game::Camera::STATE_NORMAL) return;
  camera->cursorChara_ = nullptr;
  camera->cursorTenant_ = nullptr;
  camera->cursorCnt_ = CURSOR_MAX;
}

bool GameForm::ProcessBackKey() {
  if (SceneForm::ProcessBackKey()) return true;
  // A back key pressed as the last window over the town closed was meant for that window, before
  // the player could see the town: it asks nothing of the town, not even to quit.
  if (FormManager::GetInstance()->TownJustBackOnTop()) return true;
  if (state_ != STATE_MAIN && state_ != STATE_CHASE_CHARA) return false;
  const auto camera = game::Camera::GetInstance();
  if (!camera->cursorChara_ && !camera->cursorTenant_) return false;
  // Nothing stays picked, and the camera stops following.
  camera->cursorChara_ = nullptr;
  camera->cursorTenant_ = nullptr;
  camera->cursorCnt_ = CURSOR_MAX;
  camera->state_ = game::Camera::STATE_NORMAL;
  if (state_ == STATE_CHASE_CHARA) ChangeState(STATE_MAIN);
  return true;
}

void GameForm::Push_menuForm() {
  const int height = surface::GameView::GetInstance()->GetGameHeight();
  if (!menu_ || menuHeight_ != height) {
    menu_ = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
    menuHeight_ = height;
  }
  // The menu answers the player's Menu key, pressed or clicked: it hears his next key at once.
  FormManager::GetInstance()->TakeNextWindowAsAnswer();
  Push(menu_);
}

void GameForm::Push_saveForm() {
  FormManager::GetInstance()->TakeNextWindowAsAnswer();
  Push(MakeRef<SubForm>(SubForm::TYPE_SAVE));
}

bool GameForm::IsTopFormMain() {
  if (udat_->Is_matchForm()) return false;
  const auto top = formMan_ ? formMan_->GetTopForm() : nullptr;
  return top && top->GetId() == AppData::FORMID_GAME;
}

void GameForm::ChangeState(int state) {
  if (state >= 0 && state < STATE_NUM) {
    SetSoftLabel(AppData::softLabels_[softLabels_[state][0]],
                 AppData::softLabels_[softLabels_[state][1]]);
  }
  state_ = state;
  stateCnt_ = 0;
  step_ = 0;
  stepCnt_ = 0;
  if (state != STATE_BUILD) return;
  const int buildId = data::TenantData::tenantBuildId;
  if (buildId == data::TenantData::DESTRUCT_TENANTID) {
    SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                 AppData::softLabels_[AppData::SOFT_MODORU]);
  } else if (buildId != data::TenantData::TENANTMOVE_TENANTID) {
    const Ptr<data::TenantData> row = data::TenantData::Get_buildTenantData();
    if (row && row->Check(data::TenantData::FLAG_ROTATE)) {
      SetSoftLabel(AppData::softLabels_[AppData::SOFT_ROTATE],
                   AppData::softLabels_[AppData::SOFT_MODORU]);
    }
  }
  UpdateBuildableData();
  udat_->Init_buildEff();
  Set_allDraw(2);
  Place_buildGhostOnFreeGround();
}

void GameForm::ChangeStep(int step) {
  step_ = step;
  stepCnt_ = 0;
}

// ---- The script queue

void GameForm::AddCommandEvent(int evtId) { script_.AddElement(Array<int>{SCR_EVENT, evtId}); }
void GameForm::AddCommandWait(int wait) { script_.AddElement(Array<int>{SCR_WAIT, wait}); }
void GameForm::AddCommandScene(bool on) { script_.AddElement(Array<int>{SCR_SCENE, on ? 1 : 0}); }
void GameForm::AddCommandSpecial(const Array<int>& arg) {
  const int n = arg ? arg.Length() : 0;
  Array<int> entry(n + 1);
  entry[0] = SCR_SPECIAL;
  for (int i = 0; i < n; i++) entry[i + 1] = arg[i];
  script_.AddElement(entry);
}
void GameForm::AddCommandSubForm(int type) { script_.AddElement(Array<int>{SCR_SUBFORM, type}); }

Array<int> GameForm::GetFirstScript() const {
  return script_.Size() > 0 ? script_.ElementAt(0) : nullptr;
}

void GameForm::ClearScript() { script_.RemoveAllElements(); }

void GameForm::Script() {
  while (script_.Size() > 0) {
    const Array<int> entry = script_.ElementAt(0);
    script_.RemoveElementAt(0);
    switch (entry[0]) {
      case SCR_EVENT:
        apdat_->ExecEvent(entry[1], udat_->Get_userOrganizationName(0, 0), nullptr, 0, -1, 0, 0);
        return;
      case SCR_WAIT: Push(SubForm::MakeWait(entry[1])); return;
      case SCR_SCENE: break;
      case SCR_SPECIAL: return;
      case SCR_SUBFORM: Push(MakeRef<SubForm>(entry[1])); break;
      default: break;
    }
  }
}

// ---- The town extension

void GameForm::Update_state_extend() {
  switch (step_) {
    case STEP_EXTEND_00_WAIT:
      if (stepCnt_ >= EXTENDEFF_ANIME[STEP_EXTEND_00_WAIT]) {
        ChangeStep(STEP_EXTEND_01_CAMERAMOVE);
        Set_extendParam();
        apdat_->ExecEvent(EVENT_EXTEND_START, nullptr, nullptr, 0, -1, 0, 0);
      }
      break;
    case STEP_EXTEND_01_CAMERAMOVE: {
      FixedArray<int, 2> goal{};
      game::Camera::ConvertGlobalToScreen(extendGoal_, goal);
      if (FlyCameraTo(goal, true)) ChangeStep(STEP_EXTEND_02_WAIT);
      break;
    }
    case STEP_EXTEND_02_WAIT:
      if (stepCnt_ >= EXTENDEFF_ANIME[STEP_EXTEND_02_WAIT]) {
        ChangeStep(STEP_EXTEND_03_SMOKE);
        Proc_extend();
      }
      break;
    case STEP_EXTEND_03_SMOKE:
      if (stepCnt_ >= EXTENDEFF_ANIME[STEP_EXTEND_03_SMOKE]) ChangeStep(STEP_EXTEND_04_WAIT);
      break;
    case STEP_EXTEND_04_WAIT:
      if (stepCnt_ >= EXTENDEFF_ANIME[STEP_EXTEND_04_WAIT]) udat_->End_extend();
      break;
    default: break;
  }
  game::Character2::Update_chara_animeDrawInfoAll();
}

void GameForm::Set_extendParam() {
  const int i = udat_->Get_extendIndex();
  const auto& ranges = game::Map::EXTEND_RANGE;
  if (i < 1 || i >= ranges.Length()) return;
  const auto& now = ranges[i];
  const auto& before = ranges[i - 1];
  const int x = (now[0][0] + before[0][0]) / 2;
  const int y = (now[1][1] + before[1][1]) / 2 + 2;
  game::Camera::ConvertAddressToGlobal(x, y, extendGoal_);
  extendGoal_.SetX(extendGoal_.GetX() + 200);
  extendGoal_.SetZ(extendGoal_.GetZ() - 200);
}

void GameForm::Proc_extend() {
  const int i = udat_->Get_extendIndex();
  const auto& ranges = game::Map::EXTEND_RANGE;
  if (i >= 1 && i < ranges.Length()) {
    const auto& now = ranges[i];
    const auto& before = ranges[i - 1];
    for (int y = now[0][1]; y <= now[1][1]; y++) {
      for (int x = now[0][0]; x <= now[1][0]; x++) {
        if (!(y > before[1][1] || x < before[0][0])) continue;
        if (!apdat_->map_ || !apdat_->map_->Get_mapchip(x, y)) continue;
        const auto& spos = game::Map::MAPCHIP_SPOS[y][x];
        apdat_->AddEffectSatSmokeDestruct(0, spos[0] + 30, spos[1] - 15);
      }
    }
  }
  Set_allDraw(2);
  game::Map::Proc_updateMapchip("GameForm.Proc_extend", true);
  game::Map::Set_zooWallInfo(true);
  game::Map::Init_guestRouteCache();
  apdat_->PlaySe(10);
}

void GameForm::Update_state_checkRingRope() {
  bool acted = false;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) {
    game::RingObj::RING_WORK_X--;
    acted = true;
  }
  if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
    game::RingObj::RING_WORK_X++;
    acted = true;
  }
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
    game::RingObj::RING_WORK_Z++;
    acted = true;
  }
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    game::RingObj::RING_WORK_Z--;
    acted = true;
  }
  if (!acted) return;
  for (int i = 0; i < udat_->tenantList_.Size(); i++) {
    const Ref<game::Tenant> tenant = udat_->tenantList_.ElementAt(i);
    if (tenant->ringObj_) tenant->ringObj_->Set_ringObjData();
  }
}

}  // namespace quilmar::form
