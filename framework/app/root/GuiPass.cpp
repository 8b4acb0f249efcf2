/*
 * Answers the host's GUI passes, which carry both input and drawing. OnGUI serves the UI queue and
 * lets TakeGuiInput sort the pass: input goes to the canvas and ends there, while a repaint goes
 * on to DrawFrame. That shows the capture during a resize, else the splash, else the game's own
 * drawing. A boot error bypasses all of this and draws its text alone.
 */
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/SplashScreen.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/sprites/Seb.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using platform::GuiEvent;
using util::Log;

void PrintDrawCallLog() {
  int total = 0;
  String lines;
  for (const auto& [name, count] : Log::EndLogDrawCall()) {
    total += count;
    lines += "\n[" + util::StringUtil::FormatString(count, 2) + "] " + name;
  }
  Log::Info(String("========== DrawCallLog ==========\ncalls [") + total + "]" + lines);
}

// From the back to the front, one line for each run of an image at one depth.
void PrintMeshLog() {
  std::vector<Log::MeshLog> records = Log::EndLogMesh();
  // The sort has to be stable: records of equal depth keep the order they were logged in, which
  // the grouping into runs below relies on.
  std::ranges::stable_sort(records, std::greater(), &Log::MeshLog::Z);
  String text = "========== Mesh ==========";
  const Log::MeshLog* last = nullptr;
  for (const Log::MeshLog& record : records) {
    if (!last || last->Image != record.Image || last->Z != record.Z) {
      text += String("\n[") + record.Z + "] " + record.Image + " ";
    }
    text += String("(") + record.X + "," + record.Y + ")";
    last = &record;
  }
  Log::Info(text);
}

void DrawCentred(const Image& image, float width, float height) {
  const auto& window = platform::Machine::Current().window();
  const float x = (window.Width() - width) / 2;
  const float y = (window.Height() - height) / 2;
  graphics::Immediate::DrawGuiTexture(*image.GetImage(), {x, y, width, height}, {0, 0, 1, 1},
                                      false);
}

}  // namespace

void IApplication::OnPreRender() { renderBeginTime_ = JSystem::CurrentTimeMillis(); }

bool IApplication::IsRendering() const { return rendering_ || graphics::Offscreen::IsRendering(); }

void IApplication::OnGUI(GuiEvent event) {
  if (bootError_) return DrawBootError();
  if (TerminateCheck(false)) return;
  UpdateResolution();
  // Passes are counted here, not frames: a wait of 2 drops the next two passes, whatever their
  // events.
  if (resolutionChangedWait_ > 0) {
    resolutionChangedWait_--;
    return;
  }
  if (changeResolution_) return;

  {
    rendering_ = true;
    Finally leave([&] { rendering_ = false; });
    if (!splash_) ExecuteUIMethods();
    // An input pass leaves here, so the render time and the logs below cover only passes that
    // drew.
    if (!TakeGuiInput(event)) return;
    DrawFrame();
  }
  if (Config::GUI_INPUTPANEL) DrawGUI();
  renderTime_ = JSystem::CurrentTimeMillis() - renderBeginTime_;

  if (Log::IsLoggingDrawCall) PrintDrawCallLog();
  if (Log::IsLoggingMesh) PrintMeshLog();
  if (Config::FAST_LOADER) PaceLoader();
}

// True when this pass is to draw.
bool IApplication::TakeGuiInput(GuiEvent event) {
  // The in-engine dialog reads the pointer as it draws, and keeps it from the forms.
  if (guiMode_ != GUI_MODE_NONE && !UpdateGUI()) return true;

  const auto canvas = Canvas::GetInstance();
  // A cancelled touch stays cancelled until no finger is down, so the rest of that gesture is not
  // taken for a new one.
  if (canvas->touchCancel_ && !canvas->IsFingerTouch()) canvas->touchCancel_ = false;
  if (event == GuiEvent::Repaint) return !termination_;
  canvas->OnInputUpdate();
  return false;
}

void IApplication::DrawFrame() {
  const util::Profiler::Controller sample("OnDraw");
  if (commonFramesUpdate_) Seb::ThisFrameRenderAnimation();
  Seb::ResetThisFrameRender();
  Graphics::InitGUIGroup();
  Finally endGroup([] { Graphics::EndGUIGroup(); });

  if (isSizing_ && sizingCapture_) {
    DrawCentred(*sizingCapture_, GetWidth(), GetHeight());
  } else if (splash_) {
    DrawSplash();
  } else {
    OnDraw();
  }
}

void IApplication::DrawSplash() {
  try {
    splash_->Draw();
  } catch (const Exception& e) {
    Log::Info(e);
    // A splash that cannot draw is disposed, so that the check below lets go of it and the program
    // goes on without it.
    splash_->Dispose();
  }
  if (splash_->IsDisposed()) splash_ = nullptr;
}

void IApplication::DrawBootError() {
  Graphics::InitGUIGroup();
  const auto canvas = Canvas::GetInstance();
  const auto g = canvas->BeginPaint();
  if (!g) return;
  Finally end([&] {
    g->PopFont();
    canvas->EndPaint();
    Graphics::EndGUIGroup();
  });
  g->FillRect(0, 0, g->width_, g->height_, Graphics::BLACK);
  // The ratio is in percent, so 200 gives a font size of 18.
  g->PushFont(ToInt(GetScaleRatio() * 9 / 100));
  g->DrawString(bootError_, 5, 80, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

// Gives the rest of the frame to a loader that keeps posting work, for as long as it does.
void IApplication::PaceLoader() {
  const auto manager = GetFormManager();
  const int budget = manager ? Div(1000, manager->GetTargetFps()) : 0;
  int64_t now = JSystem::CurrentTimeMillis();
  int64_t lastWork = now;
  // At 50 frames a second the budget is 20 ms, and the loop ends sooner once 10 ms pass without
  // work. The first condition stops it if the clock is set back behind the frame's start. Without
  // a form manager the budget is 0 and nothing runs.
  while (now >= measureCPUTime_ && now - measureCPUTime_ < budget && now - lastWork < budget / 2 &&
         !JThread::abort_) {
    // The pause gives the loader's thread time to post its next piece.
    JThread::Sleep(1);
    const bool worked = ExecuteUIMethods() > 0;
    now = JSystem::CurrentTimeMillis();
    if (worked) lastWork = now;
  }
}

}  // namespace pivra::morla::ui
