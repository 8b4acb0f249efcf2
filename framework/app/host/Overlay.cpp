/*
 * Draws prompts and toasts over the game's last picture and steers input between prompt and game.
 * In a frame, Pump takes events and updates the top prompt, the game may then repaint and report
 * it through NoteRepainted, and Show draws what lies on top. covered_ and picture_ link these
 * steps: they let Show put the game's picture back when the game has not redrawn it. RunModal
 * repeats Pump and Show by itself until its prompt is answered or the program is to end.
 */
#include "framework/app/host/Overlay.h"

#include "framework/app/host/Palette.h"
#include "framework/app/host/Prompt.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"

namespace pivra::morla::host {
namespace {

constexpr int64_t MODAL_FRAME_MILLIS = 25;
constexpr size_t MOST_TOASTS = 4;
constexpr uint32_t BLACK = 0xFF000000;

platform::Machine& Machine() { return platform::Machine::Current(); }

}  // namespace

Overlay& Overlay::Get() {
  static Overlay overlay;
  return overlay;
}

void Overlay::Reset() { Get() = Overlay(); }

void Overlay::Open(const Ref<Prompt>& prompt) {
  // The press that led to the question must not answer it, nor stay held for the game.
  Machine().input().Reset();
  promptInput_ = platform::Input();
  // The fresh input has seen no mouse event, so it is told where the pointer already is.
  promptInput_.PostMouseMove(Machine().input().MouseX(), Machine().input().MouseY());
  prompts_.push_back(prompt);
}

void Overlay::RunModal(const Ref<Prompt>& prompt) {
  // This may be the middle of a composition or of a repaint.
  platform::Gpu& gpu = Machine().gpu();
  const std::shared_ptr<platform::GpuTexture> target = gpu.BoundTarget();
  // A clear still owed to the screen would wipe the picture that the prompt is to lie on.
  gpu.OweScreenClear(false);
  blocking_++;
  // The loop can also end by termination, with the prompt still open. Cancelling comes first
  // because DropAnswered removes only answered prompts.
  Finally restore([&] {
    blocking_--;
    prompt->Cancel();
    DropAnswered();
    gpu.BindTarget(target);
  });

  Open(prompt);
  while (!Pump().terminate && !prompt->IsAnswered()) {
    Show();
    if (onModalFrame) onModalFrame();
    Machine().clock().Sleep(MODAL_FRAME_MILLIS);
  }
}

Ref<Prompt> Overlay::Top() const {
  for (auto prompt = prompts_.rbegin(); prompt != prompts_.rend(); ++prompt) {
    if (!(*prompt)->IsAnswered()) return *prompt;
  }
  return nullptr;
}

void Overlay::DropAnswered() {
  if (std::erase_if(prompts_, [](const Ref<Prompt>& prompt) { return prompt->IsAnswered(); })) {
    Machine().window().StopTextInput();
    promptInput_.Reset();
  }
}

void Overlay::ShowToast(const String& text, int millis) {
  // With four toasts queued, a fifth is dropped, not kept for later.
  if (text.IsNullOrEmpty() || toasts_.size() >= MOST_TOASTS) return;
  toasts_.push_back({text, millis});
}

platform::WindowEvents Overlay::Pump() {
  platform::Window& window = Machine().window();
  platform::Gpu& gpu = Machine().gpu();
  platform::Input& input = Machine().input();

  platform::WindowEvents events = window.Pump(input);
  events.terminate = terminate_ |= events.terminate;
  if (window.Width() != gpu.ScreenWidth() || window.Height() != gpu.ScreenHeight()) {
    // Has to come before the resize, as it captures the screen at its old size.
    KeepPicture();
    gpu.ResizeScreen(window.Width(), window.Height());
  }

  const int64_t now = Machine().clock().MonotonicMicros();
  const float seconds = static_cast<float>(now - std::exchange(lastPumpMicros_, now)) / 1e6f;
  if (const Ref<Prompt> prompt = Top()) {
    input.DivertTo(promptInput_);
    promptInput_.BeginFrame(seconds);
    prompt->Update(promptInput_);
  }
  DropAnswered();
  // The game sees no frame while it is blocked, so what is left for it has to wait.
  if (!IsBlocking()) input.BeginFrame(seconds);
  return events;
}

void Overlay::Show() {
  const Ref<Prompt> prompt = Top();
  const bool covers = prompt || !toasts_.empty();
  if (covered_ || covers) {
    Painter painter;
    // Wipes the overlay drawn last time, which would otherwise show through or remain. Once
    // nothing covers the game any more, this is also what brings its bare picture back.
    if (covered_) RestorePicture(painter);
    if (covers) KeepPicture();
    covered_ = covers;
    if (prompt) prompt->Draw(painter);
    if (!toasts_.empty()) DrawToast(painter);
  }
  if (!covered_) picture_ = nullptr;
  Machine().window().Show(Machine().gpu());
}

void Overlay::KeepPicture() {
  platform::Gpu& gpu = Machine().gpu();
  // When the buffer is already covered, it holds prompts or toasts, and capturing it would lose
  // the game's picture.
  if (std::exchange(covered_, true)) return;
  if (!gpu.IsRasterising()) {
    picture_ = nullptr;
    return;
  }
  const platform::Bitmap screen = gpu.CaptureScreen();
  if (!picture_ || picture_->width != screen.width || picture_->height != screen.height) {
    picture_ = gpu.CreateTexture(screen.width, screen.height);
  }
  gpu.WriteTexture(*picture_, {0, 0, screen.width, screen.height}, screen.pixels);
}

void Overlay::RestorePicture(Painter& painter) {
  const Area screen = painter.Screen();
  painter.Fill(screen, BLACK);
  if (!picture_) return;
  // After a resize the picture keeps its shape.
  const int width = std::min(screen.width, Div(screen.height * picture_->width, picture_->height));
  // A 640x480 picture on a 1280x720 screen gets width 960, the lesser of 1280 and 720 * 640 / 480,
  // and height 720, with a black bar of 160 on either side.
  const int height = Div(width * picture_->height, picture_->width);
  painter.Picture(*picture_,
                  {(screen.width - width) / 2, (screen.height - height) / 2, width, height});
}

void Overlay::DrawToast(Painter& painter) {
  Toast& toast = toasts_.front();
  const Area screen = painter.Screen();
  // All measures grow in whole steps with the shorter side: 1280x720 gives a unit of 3, so text of
  // size 27 wrapped at 600. Below 240 the unit stays 1.
  const int unit = std::max(std::min(screen.width, screen.height) / 240, 1);
  const int size = 9 * unit;
  const int lineHeight = 12 * unit;
  const int padding = 6 * unit;
  const std::vector<String> lines = Painter::Wrap(toast.text, size, 200 * unit);
  int width = 0;
  for (const String& line : lines) {
    width = std::max(width, ToInt(Painter::WidthOf(line.Units(), size)) + 1);
  }
  const int height = static_cast<int>(lines.size()) * lineHeight;
  Area text{(screen.width - width) / 2, screen.height - 32 * unit - height, width, height};
  painter.FillRounded(text.Inset(-padding), unit, palette::TOAST);
  for (const String& line : lines) {
    painter.CenteredText(line, text.Top(lineHeight), size, palette::LIGHT_TEXT);
    text.y += lineHeight;
  }

  const int64_t now = Machine().clock().MonotonicMicros() / 1000;
  // Time counts from the first drawing, so a toast loses none while it queues behind others.
  if (toast.shownAt < 0) toast.shownAt = now;
  // Comes last, since toast refers to the element removed here. The next toast appears with the
  // next Show.
  if (now - toast.shownAt >= toast.millis) toasts_.pop_front();
}

}  // namespace pivra::morla::host
