/*
 * Runs the logic of one frame: resuming, initialising and finishing forms, handing out touches and
 * keys, and updating the top form. Execute repeats _execute until a turn has nothing left to
 * update, as each turn in which a form has run is followed by another. A form moves from
 * MODE_PREUPDATE through MODE_UPDATE to MODE_DRAW and then stays put until a repaint sets it back.
 * The last turn runs the reserved saves, releases the save recorder and paces the frame. Pause,
 * slow motion and waits hold the updates back at different points of the turn.
 */
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/notify/NotifyManager.h"
#include "framework/storage/save/SaveRecorderBase.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using system::PivraBase;
using ui::Canvas;
using ui::IApplication;
using util::Profiler;

constexpr int SECOND = 1000;
constexpr int FORM_CHANGE_FPS = 120;
constexpr int SLOW_MOTION_FACTOR = 20;
constexpr int HIDDEN_SLEEP_MS = 100;
constexpr int VIBRATION_MS = 50;

template <class Call>
auto Sampled(const FormBase& form, const char* suffix, Call call) {
  if (Profiler::Enabled()) {
    Profiler::ReadySample();
    Profiler::BeginSample(form.GetTypeName() + suffix);
  }
  Finally end([] { Profiler::EndSample(); });
  // Returning the call's own result lets one wrapper serve Draw, which gives nothing, and Update,
  // which gives a bool.
  return call();
}

}  // namespace

// Suspend and Draw have no answer of their own and count as accepted. The graphics pointer is
// dereferenced for Draw, so that call has to supply one.
bool FormManagerBase::DoMethod(FormBase& form, CallMethodType method, Ptr<ui::Graphics> g) {
  switch (method) {
    case CallMethodType::Init: return form.Init();
    case CallMethodType::Resume: return form.Resume();
    case CallMethodType::Finish: return form.Finish();
    case CallMethodType::Suspend: form.Suspend(); break;
    case CallMethodType::Draw: Sampled(form, ".Draw", [&] { form.Draw(*g); }); break;
    case CallMethodType::Update:
      form.updated_ = true;
      return Sampled(form, ".Update", [&] { return form.Update(); });
  }
  return true;
}

bool FormManagerBase::Execute() {
  {
    // However the frame ends, the saves reserved in it must run.
    Finally release([&] { ReleaseFrame(); });
    try {
      while (!_execute()) {
      }
    } catch (const Exception&) {
      PivraBase::GetInstance()->SetReserveSaveEnable(true);
      throw;
    }
  }

  endUpdateTime_ = JSystem::CurrentTimeMillis();
  const auto top = GetTopForm();
  // Holding the key leaves endUpdateForm_ empty, so CountUpdates does not make up for lost time.
  const bool slowed =
      Config::DEBUG_SLOW && Canvas::GetInstance()->CheckKeyState(Canvas::KEY_ASTERISK);
  endUpdateForm_ = top && top->IsAlive() && !slowed ? top : nullptr;
  return true;
}

// One turn of the frame. False means that a form has run, and another turn is to follow.
bool FormManagerBase::_execute() {
  thread_ = std::this_thread::get_id();
  // Ends the loop in Execute without EndFrame. The guard there still releases the frame.
  if (!MayRunFrame()) return true;

  BeginFrame();
  ResumeTopForm();
  ExecuteInitAndFinish();
  if (DropFormsIfTerminated() || AskToQuit()) return true;
  ExecuteInitAndFinish();

  // In slow motion 19 turns out of 20 handle just keys and touches, and the 20th goes on to the
  // checks below.
  if (slow_ && ++slowCount_ % SLOW_MOTION_FACTOR != 0) {
    Canvas::GetInstance()->DecideKeyState();
    DispatchTouches();
  } else if (pause_ || asyncRunning_) {
    PreUpdate();
    DispatchTouches();
  } else if (UpdateService() || UpdateForms()) {
    return false;
  } else if (std::exchange(frameAdvance_, false)) {
    SetPause(true);
  }
  EndFrame();
  return true;
}

bool FormManagerBase::MayRunFrame() {
  // With GUI dialogs on, an open dialog keeps frames running even when there is no form.
  if (GetFormsNum() == 0 && !(Config::GUI_DIALOG && ui::Dialog::Current())) return false;
  if (DropFormsIfTerminated()) return false;
  if (IApplication::instance_->Visibe()) return true;

  endUpdateForm_ = nullptr;
  ui::SoundPlayer::GetInstance()->Suspend();
  // Keeps a hidden application from spinning through empty frames. BeginFrame resumes the sound
  // once it is visible again.
  IApplication::Sleep(HIDDEN_SLEEP_MS);
  return false;
}

void FormManagerBase::BeginFrame() {
  ui::SoundPlayer::GetInstance()->Resume();
  const auto surfaces = Canvas::GetInstance()->surfaceManager_;
  if (surfaces && !std::exchange(surfaceInitialized_, true)) surfaces->DoAdjustSurfaceLayout();
  if (const auto notify = system::notification::ui::NotifyManager::instance_) {
    notify->UpdateValues();
  }

  AwaitUpdateLock();
  // Read after the lock has been obtained, so the stamp does not include the wait as part of the
  // frame.
  const int64_t now = JSystem::CurrentTimeMillis();
  // Several turns can fall into one millisecond, and none may repeat an earlier one's stamp.
  const bool caughtUp = now <= updateStartTime_ && updateStartTime_ - now < SECOND;
  // After a stamp of 5000, a clock at 5000 or 4500 gives 5001. A clock at 3000 is a second or more
  // behind, so it was set back and the stamp follows it to 3000.
  updateStartTime_ = caughtUp ? updateStartTime_ + 1 : now;

  if (const auto recorder = ui::SaveRecorderBase::objectInstance_) {
    recorder->Lock();
    recorderLocked_ = true;
  }
}

void FormManagerBase::EndFrame() {
  // Must come before ReleaseFrame, which unlocks the recorder.
  PivraBase::GetInstance()->RunReservedSave();
  ReleaseFrame();
  // The sleep that paces the frame happens in here, after the release, so the recorder is not held
  // during it.
  OnUpdated();
  ParkWhileSynchronized();
  DropFormsIfTerminated();
}

void FormManagerBase::ReleaseFrame() {
  serviceUpdate_ = false;
  const auto recorder = ui::SaveRecorderBase::objectInstance_;
  // EndFrame and the guard in Execute both get here in a normal frame. Clearing the flag lets the
  // first call unlock and the second pass by.
  if (std::exchange(recorderLocked_, false) && recorder) recorder->Unlock(true);
  if (waitLateUpdate_.exchange(false)) JThread::Notify();
}

void FormManagerBase::Resume() {
  // Just leaves a request. ResumeTopForm calls the form itself in a later turn, as the current
  // form.
  resume_ = true;
  const auto canvas = Canvas::GetInstance();
  if (canvas->surfaceManager_) canvas->surfaceManager_->ClearTouchComponent();
  canvas->ClearKeyBuffer();
}

void FormManagerBase::ResumeTopForm() {
  const auto top = resume_ ? GetTopForm() : nullptr;
  if (!top) return;

  SetCurrentForm(top);
  Finally leave([&] { SetCurrentForm(nullptr); });
  if (top->IsAlive() && DoMethod(*top, CallMethodType::Resume)) {
    // Cleared once the form accepts. A form that refuses or is not alive leaves the request
    // standing, and the next turn asks again.
    resume_ = false;
  } else {
    WarnRefused(*top, "Resume");
  }
}

void FormManagerBase::PreUpdate() { Canvas::GetInstance()->DecideKeyState(); }

void FormManagerBase::DispatchTouches() {
  const auto surfaces = Canvas::GetInstance()->surfaceManager_;
  if (!surfaces) return;
  surfaces->DoEvents();
  // A touch handler may have pushed or popped forms, and these changes have to take effect before
  // the turn goes on.
  if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

void FormManagerBase::DoTouchEvents() {
  const auto surfaces = Canvas::GetInstance()->surfaceManager_;
  const auto top = GetTopForm();
  // Touches wait while the top form is between its update and its repaint.
  if (surfaces && (!top || top->formProcMode_ == MODE_PREUPDATE)) surfaces->DoEvents();
  if (CheckInitOrFinish()) ExecuteInitAndFinish();
}

// True when the service client has changed the top form.
bool FormManagerBase::UpdateService() {
  // The flag limits the client to one update per frame, however many turns follow. ReleaseFrame
  // clears it.
  if (std::exchange(serviceUpdate_, true)) return false;
  const auto top = GetTopForm();
  PivraBase::GetInstance()->Update();
  // A new top form ends the turn here, so the next one can initialise it before it is updated.
  return top != GetTopForm();
}

// True when a form has had its turn.
bool FormManagerBase::UpdateForms() {
  // Starts below the top form, which keeps its own count. With a single form the loop does not
  // run.
  for (int i = GetFormsNum() - 2; i >= 0; i--) GetForm(i)->continuousUpdate_ = 0;

  const bool modalInput = UpdateInputPanel();
  if (GetFormsNum() > 0) ProcWait();
  return !modalInput && UpdateTopForm();
}

// True when the in-engine text field has this frame's input to itself.
bool FormManagerBase::UpdateInputPanel() {
  const auto inputPanel = panel::FepPanel::Current();
  if (!inputPanel) return false;
  // When the panel's Update returns true, pending form changes are carried out at once.
  if (inputPanel->Update()) ExecuteInitAndFinish();
  if (Config::GUI_INPUTPANEL) PreUpdate();
  return Config::GUI_INPUTPANEL;
}

bool FormManagerBase::UpdateTopForm() {
  if (IsWait()) return false;
  // A form change on a worker can begin in any step below. The forms are the worker's from then on.
  while (const auto form = asyncRunning_ ? nullptr : GetTopForm()) {
    if (form->formProcMode_ == MODE_PREUPDATE) {
      DispatchTouches();
      if (IsWait()) return false;
      // The touches may have closed this form or put another on top, so the loop looks again
      // instead of updating a stale one.
      if (form != GetTopForm() || !form->IsAlive()) continue;
      PreUpdate();
      form->formProcMode_ = MODE_UPDATE;
    }
    // In MODE_DRAW the form has had its updates and waits for the repaint. Returning false lets
    // the frame end.
    if (form->formProcMode_ != MODE_UPDATE) return false;

    const bool finished = RepeatUpdates(form, CountUpdates(*form));
    if (!finished) {
      form->continuousUpdate_++;
      // Asks for another turn. A form whose Update returned false is still in MODE_UPDATE and runs
      // again before it is drawn.
      return true;
    }
    // The form has popped itself. It is finished now, and the form below gets its turn without a
    // repaint in between.
    ExecuteInitAndFinish();
    if (IsWait()) return false;
  }
  return false;
}

int FormManagerBase::CountUpdates(const FormBase& form) {
  const bool continuing = endUpdateForm_ == &form;
  // Time carried over from another form must not count for this one.
  if (!continuing) frameRateBuf_ = 0;

  const int target = GetTargetFps();
  // A value of -1 means that the form has no update rate of its own and follows the frame rate.
  const int rate = form.updateFrameRate_ == -1 ? target : form.updateFrameRate_;
  const int framePeriod = Div(SECOND, target);
  const int updatePeriod = Div(SECOND, rate);
  int count = std::max(Div(rate, target), 1);
  // Rates of 0 or above 1000 have no period in whole milliseconds to keep accounts in.
  if (framePeriod < 1 || updatePeriod < 1) return count;

  if (form.updateFrameRate_ != -1) {
    const int surplus = frameRateBuf_ + framePeriod - updatePeriod;
    count += Div(surplus, updatePeriod);
    // The part that does not fill an update period is carried to the next call.
    frameRateBuf_ = Mod(surplus, updatePeriod);
  }

  const int64_t lag = JSystem::CurrentTimeMillis() - endUpdateTime_;
  if (continuing && form.frameSkip_ && lag < SECOND) {
    // Caps the catch-up at two frames. At 60 per second a lag of 500 ms counts as 33, and with an
    // update period of 16 that makes 2 updates. A lag of a second or more is not made up at all.
    const auto madeUp = static_cast<float>(std::min<int64_t>(lag, Div(2 * SECOND, target)));
    count = std::max(count, ToInt(madeUp / static_cast<float>(updatePeriod) + 0.1f));
  }
  return count;
}

// True when the form has popped itself.
bool FormManagerBase::RepeatUpdates(const Ref<FormBase>& form, int count) {
  SetCurrentForm(form);
  Finally leave([&] {
    frameSkipped_ = false;
    SetCurrentForm(nullptr);
  });

  for (int i = 0; i < count; i++) {
    frameSkipped_ = i > 0;
    // Applies to repeats: the update before has already moved the form on to MODE_DRAW.
    if (form->formProcMode_ == MODE_DRAW) form->formProcMode_ = MODE_UPDATE;
    // While an input panel is open the form is not updated but counts as done, so it still gets
    // drawn.
    const bool done = panel::FepPanel::Current() || DoMethod(*form, CallMethodType::Update);
    // The mode is tested again because Update may itself have set another, such as MODE_FINISH,
    // which must not be overwritten.
    if (done && form->formProcMode_ == MODE_UPDATE) form->formProcMode_ = MODE_DRAW;
    if (form->formProcMode_ == MODE_FINISH) return true;
    // Another form now lies on top, so the remaining repeats are dropped.
    if (form != GetTopForm()) break;
  }
  return false;
}

void FormManagerBase::OnUpdated() {
  const auto canvas = Canvas::GetInstance();
  // Clearing softlabel_ skips one refresh, since this sets it again.
  if (std::exchange(softlabel_, true)) canvas->UpdateSoftLabel();
  canvas->BackLight(true);

  const int64_t now = JSystem::CurrentTimeMillis();
  if (now - profilerTime_ >= SECOND) {
    Profiler::SecondUpdate();
    profilerTime_ = now;
  }

  if (tagFps_ >= 1) {
    if (manualFpsControl_) SleepOutFrame();
    MeasureFrame();
    if (vibeFlag_ == Vibration::Requested) {
      canvas->Vibrator(VIBRATION_MS);
      vibeFlag_ = Vibration::Started;
    }
  }
  Updated();
}

void FormManagerBase::SleepOutFrame() {
  const int period = Div(SECOND, tagFps_);
  const auto surfaces = Canvas::GetInstance()->surfaceManager_;
  const auto elapsed = [&] { return JSystem::CurrentTimeMillis() - oldTime_; };
  try {
    // At 60 frames per second the wait lasts until 16 ms after the last measurement. A clock set
    // back makes elapsed negative and ends it early.
    while (elapsed() >= 0 && elapsed() < period && !JThread::abort_) {
      if (surfaces) surfaces->CheckScreenRotation();
      JThread::Sleep(1);
    }
  } catch (const ThreadInterruptedException&) {
    // Somebody wants the next frame now.
  }
}

void FormManagerBase::MeasureFrame() {
  oldTime_ = JSystem::CurrentTimeMillis();
  if (oldTime_ - fpsTime_ < SECOND) {
    frameCount_++;
    return;
  }
  // A second in which no frame was counted reports 1, not 0.
  fps_ = std::max(std::exchange(frameCount_, 0), 1);
  fpsTime_ = oldTime_;
}

// Frame control

int FormManagerBase::GetTargetFps() const {
  // A form change overrides both the form's own rate and the general one.
  if (IsFormChanging()) return FORM_CHANGE_FPS;
  const auto top = GetTopForm();
  return top && top->frameRate_ != -1 ? top->frameRate_ : tagFps_;
}

void FormManagerBase::SetPause(bool pause) {
  pause_ = pause;
  if (pause) endUpdateForm_ = nullptr;
}

void FormManagerBase::FrameAdvance() {
  // Has an effect during a pause alone. _execute restores the pause when the frame is done.
  if (pause_.exchange(false)) frameAdvance_ = true;
}

void FormManagerBase::SetSlow(bool slow) {
  // Slow motion can be switched on in debug mode alone, but switched off in any mode.
  if (!slow || Config::DEBUG) slow_ = slow;
  slowCount_ = 0;
}

void FormManagerBase::SetWait(int frame) {
  wait_ = frame;
  // DrawStack looks this form up to leave out what lies above it.
  waitForm_ = GetCurrentForm();
}

void FormManagerBase::ProcWait() {
  // A wait of 3 counts down to 2 and 1 with an early return, and the call that reaches 0 finishes
  // it.
  if (!IsWait() || --wait_ > 0) return;
  OnWaitFinished();
  ExecuteInitAndFinish();
}

void FormManagerBase::StartVibrator(int ms) {
  vibeTime_ = ms;
  vibeFlag_ = Vibration::Requested;
}

}  // namespace pivra::morla::form
