#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "framework/foundation/Core.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace platform {
class GpuTexture;
}

namespace pivra::morla::host {

class Painter;
class Prompt;

// What lies between the game and the window: prompts and toasts, drawn over the game's last frame.
// While a prompt is open it gets all input, and the game none. UI thread only.
class Overlay {
 public:
  static Overlay& Get();
  // Closes and forgets everything, at the end of a run.
  static void Reset();

  // Returns once the prompt is answered. The game stands still meanwhile.
  void RunModal(const Ref<Prompt>& prompt);
  // Shows the prompt until it is answered, while frames go on.
  void Open(const Ref<Prompt>& prompt);
  // The prompt that takes the input; null when none is open.
  Ref<Prompt> Top() const;
  bool IsBlocking() const { return blocking_ > 0; }
  // Toasts are shown one after another.
  void ShowToast(const String& text, int millis);

  // Called after each frame of RunModal: a script's turn while the host's Step cannot return.
  std::function<void()> onModalFrame;

  // The start of a frame: takes the window's events and hands out the input. A request to
  // terminate is reported from then on.
  platform::WindowEvents Pump();
  // The game has drawn a new picture on the screen buffer.
  void NoteRepainted() { covered_ = false; }
  // The end of a frame: draws over the game's picture and shows the result.
  void Show();

 private:
  struct Toast {
    String text;
    int millis;
    int64_t shownAt = -1;
  };

  void KeepPicture();
  void RestorePicture(Painter& painter);
  void DrawToast(Painter& painter);
  void DropAnswered();

  std::vector<Ref<Prompt>> prompts_;
  std::deque<Toast> toasts_;
  platform::Input promptInput_;
  int blocking_ = 0;
  bool terminate_ = false;
  int64_t lastPumpMicros_ = 0;
  // Whether the screen buffer holds something other than the game's last picture, which is then
  // kept here.
  bool covered_ = false;
  std::shared_ptr<platform::GpuTexture> picture_;
};

}  // namespace pivra::morla::host
