/*
 * Draw is called once a frame: it turns the clock into the time since the first frame, paints the
 * picture for that moment and, at END_AT, disposes the splash and reports the end through
 * OnFinishedMethod. Start saves the machine's frame rate before it sets its own, and Dispose puts
 * the saved one back, so a started splash has to be disposed, by Draw or by its holder. The size
 * of the picture decides whether it fills the screen or fades over a plain ground.
 */
#include "framework/app/root/SplashScreen.h"

#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/sprites/Sprite.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {
namespace {

using graph::Graph;
using R::Library::Pivralib;

constexpr int FRAME_RATE = 60;
// These times are milliseconds since the first Draw. The picture fades in from 300 to 800 and out
// from 2000 to 2500, which leaves the plain ground alone until 3000.
constexpr int FADE_IN_AT = 300;
constexpr int FADE_OUT_AT = 2000;
constexpr int FADE_MS = 500;
constexpr int END_AT = 3000;
// A picture of exactly this size fills the screen, and does not fade.
constexpr int FULL_W = 1920;
constexpr int FULL_H = 1080;

struct Stage {
  int screenW, screenH;
  int canvasW, canvasH;

  // The centre of a canvas that sits centred on the screen. With a screen 1366 wide and a canvas
  // of 1280 this is 43 + 640 = 683.
  int CenterX() const { return (screenW - canvasW) / 2 + canvasW / 2; }
  int CenterY() const { return (screenH - canvasH) / 2 + canvasH / 2; }
};

void DrawFullScreen(Graphics& g, Ptr<Image> image, const Stage& stage) {
  // The smaller ratio keeps the whole picture inside the canvas. A 960x720 canvas gives min(0.5,
  // 0.67), so the picture becomes 960x540.
  const float scale = std::min(static_cast<float>(stage.canvasW) / FULL_W,
                               static_cast<float>(stage.canvasH) / FULL_H);
  const int w = ToInt(scale * FULL_W);
  const int h = ToInt(scale * FULL_H);
  const int x = stage.CenterX() - w / 2;
  const int y = stage.CenterY() - h / 2;
  const int below = stage.screenH - y - h;
  const int beyond = stage.screenW - x - w;

  // The picture's outermost pixels are stretched over whatever it leaves free.
  if (y > 0) g.DrawScaledImage(image, x, 0, w, y + 1, 0, 0, FULL_W, 1);
  // The strip starts on the picture's own last row and so overlaps it by a pixel. The picture is
  // drawn last and covers the overlap.
  if (below > 0) g.DrawScaledImage(image, x, y + h - 1, w, below + 1, 0, FULL_H - 1, FULL_W, 1);
  if (x > 0) g.DrawScaledImage(image, 0, y, x, h, 0, 0, 1, FULL_H);
  if (beyond > 0) g.DrawScaledImage(image, x + w - 1, y, beyond + 1, h, FULL_W - 1, 0, 1, FULL_H);
  g.DrawScaledImage(image, x, y, w, h, 0, 0, FULL_W, FULL_H);
}

void DrawFading(Graphics& g, Ptr<Image> image, const Stage& stage, int time) {
  // The ground takes the colour of the picture's first pixel, so a picture with a plain border
  // fades without a visible edge.
  g.FillRect(0, 0, stage.screenW, stage.screenH, image->GetARGBPixel(0, 0));
  const int w = stage.canvasW / 2;
  const int h = Div(w * image->Height(), image->Width());
  // Each fade counts from its own start, so the time passed is negative before 300 and beyond
  // FADE_MS between the fades. Easing has to hold its end values there.
  const int alpha = time < FADE_OUT_AT ? Graph::Easing(0, 255, FADE_MS, time - FADE_IN_AT, 0)
                                       : Graph::Easing(255, 0, FADE_MS, time - FADE_OUT_AT, 0);
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.DrawScaledImage(image, stage.CenterX() - stage.canvasW / 4, stage.CenterY() - h / 2, w, h, 0, 0,
                    image->Width(), image->Height());
  g.PopRenderMode();
}

void Paint(int time) {
  const auto canvas = Canvas::GetInstance();
  const auto g = canvas->BeginPaint();
  // Without a Graphics there was no paint to end, so this test comes before the EndPaint guard.
  // Draw still counts the time, and the splash ends on schedule.
  if (!g) return;
  Finally endPaint([&] { canvas->EndPaint(); });

  const auto& window = platform::Machine::Current().window();
  const Stage stage{window.Width(), window.Height(), canvas->GetWidth(), canvas->GetHeight()};
  const auto image = Pivralib::img(Pivralib::Splash()->GetSprite(0, 0).TexId());
  image->CheckUse();
  if (image->Width() == FULL_W && image->Height() == FULL_H) {
    DrawFullScreen(*g, image, stage);
  } else {
    DrawFading(*g, image, stage, time);
  }
}

}  // namespace

Ref<SplashScreen> SplashScreen::Start() {
  auto& machine = platform::Machine::Current();
  const auto splash = MakeRef<SplashScreen>();
  // Read this before the next line overwrites it, or Dispose would restore the splash's own rate.
  splash->bkTargetFrameRate_ = machine.TargetFrameRate();
  machine.SetTargetFrameRate(FRAME_RATE);
  return splash;
}

int64_t SplashScreen::Elapsed() {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  // Time starts with the first call, so loading before the first frame is not counted. A clock
  // that was set back starts the count again instead of giving a negative time.
  if (!beginTime_ || now < *beginTime_) beginTime_ = now;
  return now - *beginTime_;
}

void SplashScreen::Draw() {
  // Capped while still 64 bits wide, so a long pause cannot overflow the int.
  const int time = static_cast<int>(std::min<int64_t>(Elapsed(), END_AT));
  Paint(time);
  if (time < END_AT || isDisposed_) return;
  // Disposing comes first, so the callback finds the old frame rate restored, and a Draw from
  // within it cannot report the end twice.
  Dispose();
  if (OnFinishedMethod) OnFinishedMethod();
}

void SplashScreen::Dispose() {
  // A second call does nothing, so it cannot undo a frame rate that was set after the first.
  if (std::exchange(isDisposed_, true)) return;
  platform::Machine::Current().SetTargetFrameRate(bkTargetFrameRate_);
}

}  // namespace pivra::morla::ui
