/*
 * Paints the banner strip and swaps its picture as time passes. Draw drives it all: it unloads the
 * picture while the strip is hidden, starts the ad banner after a wait, and until then calls Load
 * whenever a picture is missing or has had its time. Load and Unload keep the picture and its
 * index in step. Draw registers that index with the touch area, and OnTouchEvent reads it back to
 * tell which banner was clicked.
 */
#include "game/services/GameBanner.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/ads/AdMobView.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "game/services/system/WebPage.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace quilmar::system::surface {

using java::lang::JSystem;
using pivra::common::cfg::Config;
using pivra::morla::io::Storage;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Image;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Log;
using pivra::morla::util::StringUtil;

namespace {

constexpr int BANNER_COMPONENT = 0;
// The banner is shown a little dimmed over the black strip, and whole while it is pressed.
constexpr int DIM_SOURCE = 240, DIM_DESTINATION = 15;

// The portal's page that welcomes an invited friend; none unless the installation names a portal.
String InvitationAddress() {
  return String(platform::Machine::Current().settings().GetString("portal.url")) + "/invite/";
}

}  // namespace

Ref<GameBanner> GameBanner::GetInstance() {
  if (!instance) instance = MakeRef<GameBanner>();
  return instance;
}

// The wait for the ad banner counts from construction, not from the first draw.
GameBanner::GameBanner()
    : app(IApplication::GetCurrentApp()),
      canvas(Canvas::GetInstance()),
      showBeginTime(JSystem::CurrentTimeMillis()) {}

// With a screen height of 480, a strip at y 480 is off the screen and one at 479 still counts. A
// loaded ad hides the strip too.
bool GameBanner::Visible() {
  if (y_ >= app->GetHeight()) return false;
  const auto ad = canvas->GetAdMobView();
  return !ad || !ad->IsLoad();
}

void GameBanner::Draw(Graphics& g) {
  if (const auto manager = canvas->GetSurfaceManager(); manager && manager->IsRotating()) return;
  if (!Visible()) return Unload();

  const int64_t now = JSystem::CurrentTimeMillis();
  const auto ad = canvas->GetAdMobView();
  if (ad && useAdmob && !ad->IsStart() && now - showBeginTime > ADMOB_WAIT_MILLIS) ad->Start();
  // Once the ad has started, no further house banner is loaded; the one on show stays until the ad
  // has loaded and Visible turns false.
  if (!ad || !ad->IsStart()) {
    if (!image || now - currentBeginTime > BANNER_MILLIS) Load();
  }

  g.FillRect(x_, y_, width_, height_, 0xFF000000);
  if (!image) return;
  const float height = static_cast<float>(height_);
  // Scales the picture to the strip's height and keeps its proportions: 640 x 100 in a strip 50
  // high becomes 320 wide, and in a strip 400 wide starts 40 from its left edge.
  const float width = height / image->GetHeight() * image->GetWidth();
  const float left = (width_ - width) / 2;
  if (CheckTouch(BANNER_COMPONENT)) {
    g.PushRenderMode(Graphics::OP_REPL, 255, 0);
  } else {
    g.PushRenderMode(Graphics::OP_ADD, DIM_SOURCE, DIM_DESTINATION);
  }
  g.DrawScaledImage(image, left, y_, width, height, 0, 0, image->GetWidth(), image->GetHeight());
  g.PopRenderMode();
  AddTouchComponent(BANNER_COMPONENT, static_cast<int>(left), 0, static_cast<int>(width), height_,
                    current);
}

void GameBanner::Load() {
  Ref<JarInflater> archive;
  try {
    const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, Storage::ACCESS_UIM, "banner.dat");
    if (!data) return Unload();
    archive = MakeRef<JarInflater>(data);
    // Without its invitation text the strip shows no banner at all.
    const Bytes text = archive->GetData("friend_banner.txt");
    if (!text) {
      Unload();
      return archive->Close();
    }
    friendBanner = StringUtil::GetString(text);
    // A leading byte order mark would otherwise end up in the invitation.
    if (friendBanner.Length() > 0 && friendBanner[0] == u'\uFEFF')
      friendBanner = friendBanner.Substring(1);

    Vector<int> candidates;
    for (int i = 0; i < FILENAMES.Length(); i++) {
      // With no picture on show, only the friend banner qualifies. Later any present one but the
      // current does: after 2, the candidates are 0, 1, 3, 4 and 5.
      if (i != 0 && !image) continue;
      if (i == current || !archive->Exist(FILENAMES[i])) continue;
      candidates.Add(i);
    }
    // Comes after the loop, which still needs image and current.
    Unload();
    if (candidates.IsEmpty()) return archive->Close();

    const int r = random_.NextInt();
    // NextInt may be negative; abs keeps the index at 0 or above.
    current = candidates.ElementAt(std::abs(Mod(r, candidates.Size())));
    image = Image::Load(archive->GetData(FILENAMES[current]));
    currentBeginTime = JSystem::CurrentTimeMillis();
  } catch (const Exception& error) {
    Log::Info("banner.dat", error);
    Unload();
  }
  if (archive) archive->Close();
}

void GameBanner::Unload() {
  if (image) image->Dispose();
  image = nullptr;
  current = -1;
}

void GameBanner::OnTouchEvent(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_CLICK || !e.component) return;
  if (e.component->value == 0) {
    // The invitation has nowhere to go: no mail or message app is linked in.
    const String invitation =
        friendBanner + "\n" + InvitationAddress() + "?tp=" + Config::PID + "&dl=store\n\n";
    Log::Info(invitation);
    return;
  }
  OpenWebPage(Config::URL_SITE);
}

}  // namespace quilmar::system::surface
