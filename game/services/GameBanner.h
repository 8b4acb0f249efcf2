#pragma once

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/lang/JRandom.h"

namespace pivra::morla::ui {
class Canvas;
class IApplication;
class Image;
}  // namespace pivra::morla::ui

namespace quilmar::system::surface {

// The strip of house banners under the game: one banner at a time from "banner.dat", another
// every 20 seconds, until the platform's ad banner has loaded in its place.
class GameBanner : public pivra::morla::surface::SurfaceBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using TouchEvent = pivra::morla::surface::TouchEvent;

  static inline const FixedArray<const char*, 6> FILENAMES{
      "friend_banner_00.png", "site_banner_00.png", "site_banner_01.png",
      "site_banner_02.png",   "site_banner_03.png", "site_banner_04.png"};
  // How long a banner stays, and how long the strip waits before it starts the ad banner.
  static constexpr int64_t BANNER_MILLIS = 20000;
  static constexpr int64_t ADMOB_WAIT_MILLIS = 9999;

  static Ref<GameBanner> GetInstance();
  static void ReleaseInstance() { instance = nullptr; }
  GameBanner();

  String GetTypeName() const override { return "GameBanner"; }
  void OnTouchEvent(TouchEvent& e) override;
  void Draw(Graphics& g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}

  bool Visible();
  // Shows another banner: the friend banner first, then any other present one.
  void Load();
  void Unload();

  Ptr<pivra::morla::ui::IApplication> app;
  Ptr<pivra::morla::ui::Canvas> canvas;
  int current = -1;  // index into FILENAMES of the banner on show
  int64_t currentBeginTime = 0;
  int64_t showBeginTime = 0;
  java::util::JRandom random_;
  bool useAdmob = true;
  // The invitation text of "friend_banner.txt".
  String friendBanner;

  static inline Ref<GameBanner> instance;
  static inline Ref<pivra::morla::ui::Image> image;
};

}  // namespace quilmar::system::surface
