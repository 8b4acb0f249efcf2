/*
 * Runs the update half of every frame and keeps the lists of work that hang on it. Update looks at
 * the window and the controller first, then steps the program, and LateUpdate advances the
 * coroutines and serves the UI queue once more. RunFrame is a chain of early exits: a shortcut, a
 * quit under way or a paused editor ends the frame before totalFrames_, the queues and OnUpdate
 * move on. The long presses share one start time, beginJoystickTime_, so it has to be cleared
 * whenever none of their buttons is down.
 */
#include <algorithm>

#include "framework/app/builtin/SteamInputManager.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/KInput.h"
#include "framework/app/manager/Trophy.h"
#include "framework/app/manager/XboxManager.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/resources/text/Balloon.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using native::PivraPlugin;
using platform::KeyCode;
using platform::Machine;
using util::Profiler;

constexpr int BOOT_ERROR_MS = 3000;
constexpr int SUPPORT_HOLD_MS = 4000;
constexpr int DEBUG_HOLD_MS = 400;
constexpr int METRICS_INTERVAL_MS = 1000;
// The status bar comes and goes only this early.
constexpr int SETTLING_FRAMES = 20;
constexpr int BALLOON_TEMPLATE_FRAME = 5;

// A plain function travels as the target pointer and is cast back here. Adding and removing both
// pair it with CallPlain, so the same function compares equal and can be found again.
void CallPlain(void* method) { reinterpret_cast<IApplication::UpdatedHandler>(method)(); }

bool IsButtonDown(int index) { return Canvas::GetInstance()->GetJoystickButton(index); }

}  // namespace

void IApplication::Update() {
  if (bootError_) return WaitOutBootError();

  Profiler::FrameUpdate();
  {
    const Profiler::Controller sample("Update");
    if (!RunFrame()) return;
  }
  if (!TerminateCheck(false)) TakeSizingCapture();
}

void IApplication::WaitOutBootError() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // The time runs from the first update after the failure, so the error stays readable for the
  // full 3000 ms. Once a quit is counting down, the forced end is not asked for again.
  if (!bootErrorBeginTime_) bootErrorBeginTime_ = now;
  if (!CountDownToQuit() && now - *bootErrorBeginTime_ > BOOT_ERROR_MS) TerminateCheck(true);
}

void IApplication::StepAbsentPlatforms() {
  XboxManager::Update();
  util::Trophy::Update();
  if (Config::USE_STEAM) SteamInputManager::Update();
}

// False when the frame ended before the update proper.
bool IApplication::RunFrame() {
  TrackPortraitSize();
  StepAbsentPlatforms();
  Canvas::GetInstance()->Update();
  KInput::Update();
  if (!splash_ && CheckControllerShortcuts()) return false;

  // PaceLoader measures the frame's time budget from this moment.
  measureCPUTime_ = JSystem::CurrentTimeMillis();
  TrackScreenHeight();
  if (!splash_) FetchAdvertisingId();
  if (CountDownToQuit() || TerminateCheck(false)) return false;

  if (Config::DEBUG && Config::Platform() == common::cfg::Platforms::Android &&
      KInput::GetKeyDown(KeyCode::Q)) {
    util::Language::SetTranslateEnable(!util::Language::TranslateEnable());
  }
  if (Config::MORLA_EDITOR && isPause_) return false;

  UpdateProper();
  return true;
}

void IApplication::UpdateProper() {
  Image::asyncImageTime_ = 0;
  UpdateResolution();
  totalFrames_++;
  commonFramesUpdate_ = true;
  const int64_t start = JSystem::CurrentTimeMillis();
  {
    update_ = true;
    Finally leave([&] { update_ = false; });

    // The time is stored only on a refresh, so when a panel has held the refresh back for over a
    // second, the first update after it closes catches up at once.
    if (start - lastUpdateDisplayMetrics_ > METRICS_INTERVAL_MS && !panel::FepPanel::Current()) {
      util::DisplayMetrics::Update();
      lastUpdateDisplayMetrics_ = start;
    }
    if (!splash_) {
      // The template is drawn from the framework's pack, which may have failed to load.
      if (totalFrames_ >= BALLOON_TEMPLATE_FRAME && GetResource() && !Balloon::HasTemplate()) {
        Balloon::MakeTemplate();
      }
      SoundPlayer::GetInstance()->UpdateJingle();
      // Posted work runs before OnUpdate, so the game sees its effects in the same frame. The
      // subscribers come after both, and are called during the splash as well.
      ExecuteUIMethods();
      ExecuteUpdateMethods();
      OnUpdate();
    }
    RaiseUpdated();
  }
  updateTime_ = JSystem::CurrentTimeMillis() - start;
}

void IApplication::LateUpdate() {
  if (bootError_) return;
  try {
    StepCoroutines();
    // A coroutine step or a queued method may close the last form, so the end is checked after
    // each of them before anything else touches the forms.
    if (TerminateCheck(false)) return;
    UpdateResolution();
    if (!splash_) ExecuteUIMethods();
    if (TerminateCheck(false)) return;

    const auto manager = GetFormManager();
    if (Config::MORLA_EDITOR && manager && KInput::GetKeyDown(KeyCode::KeypadPlus)) {
      manager->FrameAdvance();
    }
  } catch (const Exception& e) {
    util::Log::Info(e.ToString());
    throw;
  }
}

// Watching the device

void IApplication::TrackPortraitSize() {
  const auto& window = Machine::Current().window();
  if (window.Width() >= window.Height()) {
    updatePortraitSize_ = false;
    return;
  }
  if (Canvas::GetInstance()->IsFullscreen()) return;
  // The stored height follows the window until the first landscape or square frame, which stops
  // the tracking. If a later portrait window is taller, say 2400 against a stored 2320, the status
  // bar no longer takes its share.
  if (updatePortraitSize_) {
    portraitSize_ = window.Height();
  } else if (portraitSize_ && window.Height() > *portraitSize_) {
    IsIllegalHiddenStatusBar = true;
  }
}

void IApplication::TrackScreenHeight() {
  const int height = Machine::Current().window().Height();
  // The first call only records the height, so the initial 0 never counts as a change.
  if (lastScreenHeight_ == 0) lastScreenHeight_ = height;
  if (height == lastScreenHeight_ || totalFrames_ >= SETTLING_FRAMES) return;
  TouchOffset = true;
  lastScreenHeight_ = height;
}

void IApplication::FetchAdvertisingId() {
  if (!updateAdvertisingId_) return;
  const int state = PivraPlugin::CheckAdvertisingId();
  // Any other state leaves the flag set, and the next frame asks again.
  if (state != 0 && state != 1) return;
  advertisingId_ = PivraPlugin::GetAdvertisingId();
  updateAdvertisingId_ = false;
}

// True while a deferred quit is under way.
bool IApplication::CountDownToQuit() {
  if (delayQuitFrames_ == 0) return false;
  // From 3, two calls bring the count down to 1 and the third asks the host to quit. It then stays
  // at 1, not 0, so later frames are still held back until the host ends the run.
  if (delayQuitFrames_ == 1) {
    Machine::Current().RequestQuit();
  } else {
    delayQuitFrames_--;
  }
  return true;
}

void IApplication::TakeSizingCapture() {
  if (!captureStart_) return;
  const String path = dataPath_ + "/screenshot.png";
  // The capture may reach the disk some frames after it was asked for, so each frame looks again.
  // The file is removed even if the resizing is over by then; otherwise the next capture could
  // pick up the old picture.
  if (!util::FileAccess::IsFile(path)) return;
  if (isSizing_) sizingCapture_ = Image::Load(LoadBytes(path));
  util::FileAccess::Remove(path);
  captureStart_ = false;
}

// Long presses on the controller

// True when the support screen was opened.
bool IApplication::CheckControllerShortcuts() {
  const auto manager = GetFormManager();
  const auto top = manager ? manager->GetTopForm() : nullptr;
  const bool onTitle = top && top->GetTypeName().Contains("Title");

  // The title's left key reads "Site", or nothing where the settings give no site to open.
  const String left = Canvas::GetInstance()->GetSoftLabelL();
  bool held = onTitle && (left == "ｻｲﾄ" || left.IsNullOrEmpty()) &&
              (IsButtonDown(Canvas::JOYSTICK_INDEX_L) || IsButtonDown(Canvas::JOYSTICK_INDEX_ZL));
  if (held && HeldFor(SUPPORT_HOLD_MS)) {
    beginJoystickTime_.reset();
    if (const auto support = CreateSupportForm()) manager->Push(support);
    return true;
  }
  // A debug button counts as held too, or the reset below would restart its time in every frame.
  if (top && Config::DEBUG) held |= CheckDebugShortcuts(!onTitle && manager->GetFormsNum() == 1);
  if (!held) beginJoystickTime_.reset();
  return false;
}

bool IApplication::CheckDebugShortcuts(bool aloneInGame) {
  const auto canvas = Canvas::GetInstance();
  const bool zl = aloneInGame && canvas->assignedKeyCodeZL_ == KeyCode::None &&
                  IsButtonDown(Canvas::JOYSTICK_INDEX_ZL);
  // Clearing the start time makes a button that stays down wait another full 400 ms before the
  // next click.
  if (zl && HeldFor(DEBUG_HOLD_MS)) {
    canvas->KeyClick(Canvas::KEY_0);
    beginJoystickTime_.reset();
    canvas->SetInputGuardJoystick();
  }
  if (canvas->assignedKeyCodeZR_ != KeyCode::None) return zl;

  const bool zr = IsButtonDown(Canvas::JOYSTICK_INDEX_ZR);
  if (zr && HeldFor(DEBUG_HOLD_MS)) canvas->joystickSkip_ = true;
  // The exchange yields true only in the first frame after the release, so the guard is stamped
  // once and not in every frame without the button.
  if (!zr && std::exchange(canvas->joystickSkip_, false)) {
    canvas->inputGuardJoystickAppFrame_ = totalFrames_;
  }
  return zl || zr;
}

bool IApplication::HeldFor(int64_t ms) {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (!beginJoystickTime_) beginJoystickTime_ = now;
  // The comparison is strict: for 400 ms, a press first seen at 1000 passes at 1401.
  return now - *beginJoystickTime_ > ms;
}

// Work that others hang on the frame

void IApplication::AddUpdatedEvent(UpdatedHandler method) {
  AddUpdatedEvent(reinterpret_cast<void*>(method), CallPlain);
}

void IApplication::RemoveUpdatedEvent(UpdatedHandler method) {
  RemoveUpdatedEvent(reinterpret_cast<void*>(method), CallPlain);
}

void IApplication::AddUpdatedEvent(void* target, void (*method)(void*)) {
  const std::lock_guard lock(lockUpdated_);
  const Subscriber subscriber{target, method};
  if (std::ranges::find(Updated, subscriber) == Updated.end()) Updated.push_back(subscriber);
}

void IApplication::RemoveUpdatedEvent(void* target, void (*method)(void*)) {
  const std::lock_guard lock(lockUpdated_);
  std::erase(Updated, Subscriber{target, method});
}

void IApplication::RaiseUpdated() {
  std::unique_lock lock(lockUpdated_);
  // The list is copied under the lock and called without it, so a subscriber can add or remove
  // subscriptions without blocking on the mutex. One that is removed during the round is still
  // called in it, so its target has to live until the round ends; one that is added waits for the
  // next frame.
  const std::vector<Subscriber> subscribers = Updated;
  lock.unlock();
  for (const Subscriber& subscriber : subscribers) subscriber.method(subscriber.target);
}

void IApplication::StartCoroutine(const Ref<Routine>& routine) {
  // A routine that ends in its first step is never stored. Capturing by reference holds because
  // this call waits for the method to finish.
  RunOnUiThread([&] {
    if (routine->MoveNext()) routines_.Add(routine);
  });
}

void IApplication::StepCoroutines() {
  for (const Ref<Routine>& routine : routines_.ToArray()) {
    // This stays false when MoveNext throws, so a failing routine is dropped like a finished one.
    // The error then leaves the loop, and the routines after it wait for the next frame.
    bool goesOn = false;
    Finally dropIfEnded([&] {
      if (!goesOn) routines_.RemoveElement(routine);
    });
    goesOn = routine->MoveNext();
  }
}

}  // namespace pivra::morla::ui
