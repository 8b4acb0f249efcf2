#include "framework/app/host/Host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/host/Prompt.h"
#include "framework/app/panel/FepPanel.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/device/DisplayMetrics.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/image/Texture.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopMachine.h"

namespace pivra::morla::host {

using graphics::Offscreen;
using java::lang::JThread;
using native::PivraPlugin;
using ui::IApplication;

namespace {

constexpr int DEFAULT_FRAME_RATE = 60;

template <class Call>
void Guarded(Call call) {
  try {
    call();
  } catch (const Exception& error) {
    util::Log::Error(error);
  } catch (const std::exception& error) {
    util::Log::Error(Exception(error.what()));
  } catch (const ThreadExit&) {
    // The UI thread slept while the application was ending.
  }
}

// The packs the game loaded go with it, and their pictures out of the atlases: a pack stays
// loaded, and its pictures alive, until it is disposed, and a game started after this one in the
// same process loads its own.
void ReleasePacks() {
  const std::vector<Ptr<ui::ResourceManager>> packs = ui::ResourceManager::All();
  std::for_each(packs.rbegin(), packs.rend(), [](const auto& pack) { pack->Dispose(); });
}

}  // namespace

int Host::RunOnDesktop(const RootFactory& makeRoot, const platform::DesktopOptions& options) {
  try {
    const platform::DesktopMachine machine(options);
    Host(makeRoot).Run();
    return EXIT_SUCCESS;
  } catch (const platform::StartupError& error) {
    std::fprintf(stderr, "%s: %s\n", options.window.title.c_str(), error.what());
    // Started from the desktop, the player sees no terminal.
    platform::ShowErrorWindow(options.window.title, error.what());
    return EXIT_FAILURE;
  }
}

Host::Host(const RootFactory& makeRoot, Ref<native::NativePlugin> plugin)
    : machine_(platform::Machine::Current()),
      width_(machine_.window().FullWidth()),
      height_(machine_.window().FullHeight()) {
  platform::Settings::SetReporter([](const std::string& text) { util::Log::Error(String(text)); });
  PivraPlugin::Install(std::move(plugin));
  ui::ApplicationManager::SetMainObject(static_cast<ui::MainObject*>(this));
  AddRoot(makeRoot);
  frameDueMicros_ = machine_.clock().MonotonicMicros();
}

void Host::AddRoot(const RootFactory& type) {
  rootType_ = type;
  root_ = type();
  Guarded([&] { root_->Awake(); });
  // After an error at creation the player has been told, and the root has ended itself.
  if (!root_->IsTermination()) Guarded([&] { root_->Start(); });
}

void Host::DestroyRoot() {
  Guarded([&] { root_->OnDestroy(); });
  replacedRoots_.Add(root_);
}

void Host::Run() {
  while (Step()) {
  }
}

bool Host::Step() {
  if (!running_) return false;
  const int64_t frameStart = machine_.clock().MonotonicMicros();
  replacedRoots_.Clear();
  Guarded([&] { TakeWindowEvents(); });
  if (!machine_.QuitRequested()) {
    Guarded([&] { FollowSize(); });
    FollowFocus();
    Guarded([&] { Root()->Update(); });
    Guarded([&] { Root()->LateUpdate(); });
    Compose();
    Repaint();
    Guarded([&] { Overlay::Get().Show(); });
  }
  lastFrameMicros_ = machine_.clock().MonotonicMicros() - frameStart;
  if (machine_.QuitRequested()) {
    Quit();
  } else {
    SleepUntilNextFrame();
  }
  return running_;
}

platform::Bitmap Host::StepAndCapture() {
  platform::Gpu& gpu = machine_.gpu();
  const bool before = gpu.IsRasterising();
  gpu.SetRasterising(true);
  Finally restore([&] { gpu.SetRasterising(before); });
  Step();
  return gpu.CaptureScreen();
}

void Host::TakeWindowEvents() {
  const platform::WindowEvents events = Overlay::Get().Pump();
  if (events.terminate) {
    // An end the desktop asks for, by a signal, asks no question; but the forms hear of it while
    // they stand, as they do after the question's "Yes", so the game is kept as it is then.
    Guarded([] { form::FormManagerBase::ProcessEvent(ui::AppEventType::Exit); });
    machine_.RequestQuit();
  } else if (events.closeRequested) {
    AskToQuit();
  }
}

void Host::AskToQuit() {
  const Ptr<form::FormManagerBase> forms = Root()->GetFormManager();
  if (!forms) return machine_.RequestQuit();
  machine_.window().Raise();
  forms->ShowTerminationDialog();
}

void Host::FollowSize() {
  const platform::Window& window = machine_.window();
  // Sizes stand still while an input panel is shown, so a resize waits for it to close.
  if (panel::FepPanel::Current()) return;
  if (window.FullWidth() == width_ && window.FullHeight() == height_) return;
  width_ = window.FullWidth();
  height_ = window.FullHeight();
  PivraPlugin::ResetAppSize();
  util::DisplayMetrics::Update();
  const auto surfaces = ui::Canvas::GetInstance()->GetSurfaceManager();
  if (surfaces) surfaces->DoAdjustSurfaceLayout();
}

void Host::FollowFocus() {
  // Forms stand still without the focus, and it is they who ask the quit question.
  const Ptr<form::FormManagerBase> forms = Root()->GetFormManager();
  const bool asking = forms && forms->CheckShowTerminationDialog();
  const bool paused = machine_.window().IsMinimized() && !asking;
  const bool focused = (machine_.window().HasFocus() && !paused) || asking;

  if (focused_ && !focused) Guarded([&] { Root()->OnApplicationFocus(false); });
  if (paused_ != paused) Guarded([&] { Root()->OnApplicationPause(paused); });
  if (!focused_ && focused) Guarded([&] { Root()->OnApplicationFocus(true); });
  focused_ = focused;
  paused_ = paused;
}

void Host::Compose() {
  Guarded(Offscreen::LateUpdateAll);
  Guarded(Offscreen::RenderAll);
}

void Host::Repaint() {
  platform::Gpu& gpu = machine_.gpu();
  Guarded([&] { Root()->OnPreRender(); });
  gpu.BindTarget(nullptr);
  FollowBlocks(gpu);
  gpu.OweScreenClear(true);
  const int64_t drawsBefore = gpu.ScreenDraws();

  std::vector<platform::GuiEvent> passes = machine_.input().PointerEvents();
  passes.push_back(platform::GuiEvent::Repaint);
  for (const platform::GuiEvent pass : passes) Guarded([&] { Root()->OnGUI(pass); });

  gpu.OweScreenClear(false);
  if (gpu.ScreenDraws() != drawsBefore) Overlay::Get().NoteRepainted();
  Guarded(graphics::Texture::LetIdleCopiesGo);
}

void Host::FollowBlocks(platform::Gpu& gpu) {
  // The game's art is drawn at a whole number of pixels a game pixel, from the view's corner.
  int side = 1, x = 0, y = 0;
  if (const auto view = ui::Canvas::GetInstance()->GetFirstSurface()) {
    const float scale = view->GetScaleRatio() / 100;
    if (scale >= 2 && scale == std::floor(scale)) side = static_cast<int>(scale);
    x = view->GetX();
    y = gpu.ScreenHeight() - view->GetY();
  }
  gpu.SetScreenBlocks(side, x, y);
}

void Host::SleepUntilNextFrame() {
  platform::Clock& clock = machine_.clock();
  const int rate = machine_.TargetFrameRate() > 0 ? machine_.TargetFrameRate() : DEFAULT_FRAME_RATE;
  // After a slow frame the next one starts at once, and no more is made up than that.
  frameDueMicros_ = std::max(frameDueMicros_ + 1'000'000 / rate, clock.MonotonicMicros());

  for (int64_t left; (left = frameDueMicros_ - clock.MonotonicMicros()) > 0;) {
    if (!clock.Wait(left, [&] { return machine_.uiWorkQueued.load(); })) continue;
    machine_.uiWorkQueued = false;
    Guarded([&] { Root()->ExecuteUIMethods(); });
    // On a virtual clock this lets time pass even for a worker that never stops asking.
    JThread::Yield();
  }
}

void Host::Quit() {
  if (!std::exchange(running_, false)) return;
  Guarded([&] { Root()->Terminate(); });
  // Before the root lets go of what the workers use, and again for any that it starts at quit.
  JThread::AbortAndJoinAll();
  Guarded([&] { Root()->OnApplicationQuit(); });
  JThread::AbortAndJoinAll();
  Guarded([&] { machine_.preferences().Save(); });
  Guarded(ReleasePacks);

  panel::FepPanel::ClearCurrent();
  Overlay::Reset();
  Guarded(Offscreen::DisposeAll);
  Guarded([] { ui::SoundPlayer::GetInstance()->Dispose(); });
  Guarded(ui::Canvas::Shutdown);
  PivraPlugin::Install(nullptr);
  ui::ApplicationManager::SetMainObject(nullptr);
  replacedRoots_.Clear();
  root_ = nullptr;
  JThread::abort_ = false;
}

}  // namespace pivra::morla::host
