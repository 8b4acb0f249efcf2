/*
 * Lets a loop that blocks the UI thread keep the program responsive. The loop calls Begin at the
 * head of each turn and stops when it returns false; otherwise it does its work and calls Show
 * with its painter. Both go through the one overlay, which supplies the window's events and puts
 * the picture up.
 */
#include "game/shell/app/ModalFrame.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/input/KInput.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"

namespace quilmar::main {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Overlay;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;

bool ModalFrame::Begin() {
  platform::Machine& machine = platform::Machine::Current();
  // Once the program is ending, the turn stops before it takes any window events or input.
  if (java::lang::JThread::abort_ || machine.QuitRequested()) return false;
  const platform::WindowEvents events = Overlay::Get().Pump();
  if (events.terminate) {
    machine.RequestQuit();
    return false;
  }
  if (events.closeRequested) {
    if (const auto forms = FormManagerBase::GetInstance()) {
      forms->ShowTerminationDialog();
    } else {
      // With no form manager there is no dialog to ask through, so the request ends the program.
      machine.RequestQuit();
    }
    return false;
  }
  pivra::morla::ui::KInput::Update();
  if (const auto app = IApplication::GetCurrentApp()) app->ExecuteUIMethods();
  return true;
}

void ModalFrame::Show(const std::function<void(Graphics& g)>& paint) {
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  const auto canvas = Canvas::GetInstance();
  gpu.BindTarget(nullptr);
  gpu.OweScreenClear(true);
  {
    Graphics::InitGUIGroup();
    // The guards also run when `paint` throws: the paint ends first, then the group around it.
    Finally endGroup([] { Graphics::EndGUIGroup(); });
    if (const auto g = canvas->BeginPaint()) {
      Finally end([&] { canvas->EndPaint(); });
      paint(*g);
    }
  }
  gpu.OweScreenClear(false);
  Overlay& overlay = Overlay::Get();
  overlay.NoteRepainted();
  overlay.Show();
  // A script that plays the game takes its turn here too.
  if (overlay.onModalFrame) overlay.onModalFrame();
}

}  // namespace quilmar::main
