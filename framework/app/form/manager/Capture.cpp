/*
 * Takes a series of screenshots, one per table entry, and passes the paths of the saved pictures
 * to a callback. Capture asks for storage permission, then Capture2 builds a CaptureRun, which
 * pauses the forms and records the state to go back to. Its worker thread goes through the table:
 * set the aspect ratio, let frames pass, request a capture, wait for the file, then scale and save
 * it on the UI thread. The pause, fullscreen, ad and aspect settings are put back before the
 * callback runs, and also when a shot throws.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/device/MorlaUtil.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/Texture.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using java::lang::JInteger;
using java::lang::JThread;
using native::PivraPlugin;
using ui::Canvas;
using ui::IApplication;
using ui::Image;
using util::FileAccess;

// The layout needs a few frames to settle before each step.
constexpr int SETTLE_FRAMES = 10;
constexpr int POLL_MS = 10;
constexpr int FILE_TIMEOUT_MS = 10000;
// Tries for one shot. An image that is too small uses one up, while a file that does not appear
// ends the whole run at once.
constexpr int MAX_ATTEMPTS = 5;
constexpr int SMALLEST_SCREENSHOT = 100;

// One line of a capture table. A width of 0 cuts the view out instead of scaling the screen.
struct Shot {
  // "1290:2796,_i67" gives width 1290, height 2796 and suffix "_i67". An entry with nothing before
  // the comma keeps the width of 0. Any other first part needs the colon, because both halves are
  // read.
  explicit Shot(const String& entry) {
    const auto parts = entry.Split(u',');
    if (parts.Length() > 1) suffix = parts[1].Trim();
    if (parts[0].Trim().IsEmpty()) return;
    const auto size = parts[0].Split(u':');
    width = JInteger::ParseInt(size[0].Trim());
    height = JInteger::ParseInt(size[1].Trim());
  }

  int width = 0;
  int height = 0;
  String suffix = "";
};

// The sizes that the stores ask for.
Array<String> DefaultTable() {
  const auto& window = platform::Machine::Current().window();
  if (window.Width() == 1280 && window.Height() == 720) return {"1280:720,_1280_720_switch"};
  if (window.Width() == 1920 && window.Height() == 1080) {
    return {"1920:1080,_1920_1080_androidLand"};
  }
  if (Config::LANDSCAPE_GAME) return {"2796:1290,_i67", "2732:2048,_iPro"};
  return {"1290:2796,_i67", "2048:2732,_iPro"};
}

void CutOutView(Image& image, const surface::SurfaceBase& view) {
  // The ratio is a percentage: at 50, a view 200 wide and 100 high is cut as 200 by 99 and
  // enlarged to 400 by 199.
  const float scale = IApplication::instance_->GetScaleRatio();
  image.Resize(ToInt(view.width_ * 100 / scale + 0.1f),
               ToInt(view.height_ * 100 / scale - 1 + 0.1f), view.x_, view.y_, view.width_,
               view.height_ - 1);
}

// Keeps the top of the screenshot, with black below it when it is too short for the shape.
void ScaleToShot(Ref<Image>& image, const Shot& shot) {
  const int width = image->Width();
  // The height that gives the full width the shot's shape. From a 1080 by 1920 screen, 2048:2732
  // needs about 1440 rows, so the lower 480 are dropped. 1290:2796 needs about 2340, so some 420
  // black rows are added.
  const int height = ToInt(static_cast<float>(width) * shot.height / shot.width + 0.1f);
  if (height > image->Height()) {
    const auto padded =
        Image::CreateImage(width, height, Image::Format::ARGB32, Image::Filter::Trilinear);
    padded->Clear(ui::Graphics::BLACK);
    padded->SetARGBPixels(0, 0, width, image->Height(),
                          image->GetARGBPixels(0, 0, width, image->Height()));
    // The caller holds the image by reference and disposes of whatever it ends up with, so the one
    // replaced here has to be disposed of now.
    std::exchange(image, padded)->Dispose();
  }
  image->Resize(shot.width, shot.height, 0, 0, width, height);
}

}  // namespace

// One series of screenshots. A worker paces it; all real work happens on the UI thread.
class FormManagerBase::CaptureRun {
 public:
  CaptureRun(FormManagerBase& manager, Ptr<surface::SurfaceBase> view, bool saveToTmpDirectory,
             bool fullscreen)
      : manager_(manager),
        view_(view),
        saveToTmpDirectory_(saveToTmpDirectory),
        fullscreen_(fullscreen) {
    // The default member initialisers have run by now, so wasPaused_, wasFullscreen_ and hadAds_
    // hold the state from before these changes.
    manager_.SetPause(true);
    if (Config::MORLA_EDITOR) Config::ADMOB_ENABLE = false;
    if (fullscreen_) Canvas::GetInstance()->Fullscreen(true);
    // Set before the worker starts, so a further Capture2 call already finds the run in progress.
    manager_.capturing_ = true;
  }

  void Run(const Array<String>& table, const OnCaptureCompleted& onCompleted) {
    try {
      {
        // The inner block ends before the callback and before the catch, so both meet the restored
        // state. After an exception the callback is not called, even if some pictures were saved.
        Finally restore([&] { IApplication::RunOnUiThread([&] { Restore(); }); });
        for (const String& entry : table) Take(Shot(entry));
      }
      if (onCompleted) IApplication::RunOnUiThread([&] { onCompleted(saved_.ToArray()); });
    } catch (const Exception& e) {
      PivraPlugin::ShowToast(e.ToString());
    }
  }

 private:
  void Take(const Shot& shot) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; attempt++) {
      // The counter gives each attempt its own file name, so the wait below cannot be satisfied by
      // a file from an earlier attempt.
      const String path = IApplication::instance_->GetDataPath() + "/temporary_screenshot" +
                          manager_.captureCount_++ + ".png";
      OnceSettled([&] {
        if (shot.width != 0) Canvas::GetInstance()->SetAspectRatio(shot.width, shot.height);
      });
      // The second wait lets the layout follow the new aspect ratio before the picture is taken.
      OnceSettled([&] { util::MorlaUtil::CaptureScreenshot(path); });
      if (!IApplication::Wait([&] { return FileAccess::IsFile(path); }, POLL_MS, FILE_TIMEOUT_MS)) {
        throw IOException("The screenshot was not written: " + path);
      }
      const bool done = IApplication::RunOnUiThread([&] { return Process(path, shot); });
      // Frames that passed while the picture was processed do not count towards the next wait.
      stopFrame_ = IApplication::TotalFrames();
      if (done) return;
    }
    throw IOException("The screen is too small for a screenshot.");
  }

  // Sleeps on the worker so that the UI thread can go on producing frames. After a step at frame
  // 500, the next one runs at frame 510 or later.
  void OnceSettled(const std::function<void()>& step) {
    while (IApplication::TotalFrames() - stopFrame_ < SETTLE_FRAMES) JThread::Sleep(POLL_MS);
    IApplication::RunOnUiThread(step);
    stopFrame_ = IApplication::TotalFrames();
  }

  // False when the screenshot did not come out.
  bool Process(const String& path, const Shot& shot) {
    const Bytes file = IApplication::LoadBytes(path);
    // The bytes are in memory by now, so the temporary file goes even if the image is then
    // rejected.
    FileAccess::Remove(path);
    auto image = Image::Load(file, Image::Format::ARGB32, Image::Filter::Trilinear);
    Finally release([&] { image->Dispose(); });
    // Both sides must be too small: 90 by 400 is accepted, 90 by 90 is tried again.
    if (image->Width() < SMALLEST_SCREENSHOT && image->Height() < SMALLEST_SCREENSHOT) return false;

    try {
      if (shot.width == 0) {
        CutOutView(*image, *view_);
      } else {
        ScaleToShot(image, shot);
      }
      Save(image->GetImage()->EncodeToPNG(), shot.suffix);
    } catch (const Exception& e) {
      // A failure in scaling or saving is logged and still counts as done, so the shot is not
      // repeated and its path is missing from the result.
      util::Log::Info(e);
    }
    return true;
  }

  void Save(const Bytes& png, const String& suffix) {
    // A PID of 42 gives "_gm042". The {date} mark is passed on to the plugin as it stands.
    const String name = "{date}_gm" + String::Of(Config::PID).PadLeft(3, u'0') + suffix + ".png";
    String path;
    if (saveToTmpDirectory_) {
      PivraPlugin::SaveToTmpCaptureDirectory(name, png, path);
    } else {
      PivraPlugin::SaveToSd(name, png, path);
    }
    if (path) saved_.Add(path);
  }

  void Restore() {
    const auto canvas = Canvas::GetInstance();
    manager_.capturing_ = false;
    canvas->SetAspectRatio();
    if (fullscreen_) canvas->Fullscreen(wasFullscreen_);
    Config::ADMOB_ENABLE = hadAds_;
    if (!wasPaused_) manager_.SetPause(false);
  }

  FormManagerBase& manager_;
  Ptr<surface::SurfaceBase> view_;
  bool saveToTmpDirectory_;
  bool fullscreen_;
  // These initialisers run in order of declaration, so manager_ has to stay above this one.
  bool wasPaused_ = manager_.IsPause();
  bool wasFullscreen_ = Canvas::GetInstance()->IsFullscreen();
  bool hadAds_ = Config::ADMOB_ENABLE;
  // Counting from construction makes the first step wait for the layout too.
  int stopFrame_ = IApplication::TotalFrames();
  Vector<String> saved_;
};

void FormManagerBase::Capture(Ptr<surface::SurfaceBase> view, const Array<String>& captureTables,
                              const OnCaptureCompleted& method, bool saveToTmpDirectory,
                              bool fullscreen) {
  IApplication::instance_->RequestPermission(
      IApplication::Permissions::WRITE_EXTERNAL_STORAGE, nullptr, false, [=, this](bool permitted) {
        // Without the permission nothing is captured and the callback is not called.
        if (permitted) Capture2(view, captureTables, method, saveToTmpDirectory, fullscreen);
        return false;
      });
}

void FormManagerBase::Capture2(Ptr<surface::SurfaceBase> view, const Array<String>& captureTables,
                               const OnCaptureCompleted& method, bool saveToTmpDirectory,
                               bool fullscreen) {
  // A second run would save the first one's pause as the state to go back to.
  if (capturing_) return;
  const Array<String> table = captureTables ? captureTables : DefaultTable();
  const auto run = MakeRef<CaptureRun>(*this, view, saveToTmpDirectory, fullscreen);
  // The lambda copies the reference, which keeps the run alive until the worker has finished.
  JThread::StartNew([=] { run->Run(table, method); });
}

}  // namespace pivra::morla::form
