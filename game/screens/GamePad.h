#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::ui {
class Canvas;
class IApplication;
class Image;
}  // namespace pivra::morla::ui
namespace pivra::morla::util {
class JarInflater;
}

namespace quilmar::surface {

class TouchEffectManager;

// The virtual pad: the part of the window around the game view. It shows the soft keys whose
// labels the current form sets, in the full mode a drawn phone pad with direction and select keys,
// a clock and a battery gauge, and the version. Its buttons press keys on the canvas, so every
// screen plays with the pad as with keys. Layout units are those of a 320-unit-wide screen.
class GamePad : public pivra::morla::surface::SurfaceBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using TouchEvent = pivra::morla::surface::TouchEvent;

  static constexpr int MODE_FULL = 0, MODE_PLAIN = 1, MODE_OVERLAP = 2;
  // Pad heights in percent-scaled units.
  static constexpr int SIZE_FULL = 160, SIZE_PLAIN = 90, SIZE_PLAIN_MIN = 40;
  // The side soft-key box.
  static constexpr int SOFT_W = 82, SOFT_H = 46;
  // In the overlapping layout the clock and the battery stand over the right soft key while a
  // menu is open; their top is this far above the bottom.
  static constexpr int CORNER_TOP = 59;
  static constexpr int VERSION = 127;

  // Pieces of the pad's images: image, drawing offset x, y, source u, v, w, h in nominal pixels.
  static constexpr int T_IMG = 0, T_X = 1, T_Y = 2, T_U = 3, T_V = 4, T_W = 5, T_H = 6;
  static constexpr int TEX_BG_SHOW = 0, TEX_BG_HIDE1 = 1, TEX_BG_HIDE2_TOP = 2,
                       TEX_BG_HIDE2_BOTTOM = 3, TEX_BUTTON = 4, TEX_BUTTON_L = 5, TEX_BUTTON_H = 6,
                       TEX_SBUTTON = 7, TEX_SBUTTON_L = 8, TEX_SBUTTON_H = 9, TEX_UP_L = 10,
                       TEX_DOWN_L = 11, TEX_LEFT_L = 12, TEX_RIGHT_L = 13, TEX_SELECT_L = 14,
                       TEX_PIVRA1 = 15, TEX_PIVRA2 = 16, TEX_COPYLIGHT = 17, TEX_COPYLIGHT_EN = 18,
                       TEX_PAD_ON = 19, TEX_PAD_OFF = 20, TEX_SOFT1_FRAME = 21,
                       TEX_SOFT2_FRAME = 22, TEX_AM = 23, TEX_PM = 24, TEX_0 = 25, TEX_9 = 34,
                       TEX_COLON = 35, TEX_BATTERY0 = 36, TEX_BATTERY13 = 49,
                       TEX_BATTERY_CHARGE = 50;
  static constexpr int TEX_NUM = 51;

  // Pad buttons: the region ids of this surface.
  static constexpr int ID_SOFT1 = 0, ID_SOFT2 = 1, ID_SOFT3 = 2, ID_SOFT4 = 3, ID_SOFTM = 4,
                       ID_WEB = 5, ID_UP = 6, ID_DOWN = 7, ID_LEFT = 8, ID_RIGHT = 9,
                       ID_SELECT = 10, ID_DEBUG = 11, ID_SKIP = 12, ID_DIALOG = 13, ID_HITTEST = 14,
                       ID_SLOW = 15, ID_OPTION = 16, ID_LAYOUT = 17, ID_PAUSE = 18, ID_CAPTCHA = 19,
                       ID_HIDE = 20, ID_PAD_ON = 21, ID_PAD_OFF = 22, ID_PROFILER = 23;
  static constexpr int ID_NUM = 24;
  // Per button: touch margins left, right, top, bottom; the normal, pressed and disabled piece.
  static constexpr int C_L = 0, C_R = 1, C_T = 2, C_B = 3, C_TEX = 4, C_TEX_ON = 5, C_TEX_HIDE = 6;

  static inline const FixedArray<const char*, 3> FILENAMES{"keypad01.png", "keypad02.png",
                                                           "battery.png"};
  static inline FixedArray<int, 3> IMAGE_WIDTH{512, 512, 128};
  static inline const FixedArray<const char*, 3> WEB_NAMES{"ｻｲﾄ", "site", "web"};
  static inline bool versionVisible_ = true;

  GamePad();
  ~GamePad() override;
  static Ref<GamePad> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }
  // Whether a soft key is pressed by a finger or the mouse and not yet let go. A hold whose
  // cycles stopped coming, as when the window lost the release, counts no longer.
  static bool IsSoftKeyHeld();
  // Whether a finger or the mouse is down on a soft key or a region that stands for one, as the
  // devices have it now.
  static bool IsPressOnSoftKey();
  // Whether a soft key was clicked by a finger or the mouse a moment ago: its press is landing.
  static bool IsSoftKeyJustClicked();
  // Follows a touch event of a region that clicks a soft key as it lets go: the pad's own, or one
  // of a screen that stands for a soft key (the town's top bar opens the menu as Menu does).
  static void NoteSoftKeyTouch(int type);
  // Keeps the spots where a press stands for the soft key menuKey, and for the soft key saveKey
  // (KEY_SOFT1 or KEY_SOFT2; -1 for none), as they are now: the pad's and the screen's that stand
  // for it (the town's top bar).
  static void KeepSpotsOfSoftKey(int menuKey, int saveKey = -1);
  // Whether the kept spots of the menu key, or of the save key, held the point (the devices'
  // pixels, y upwards).
  static bool WasSpotOfKeptSoftKey(float x, float y, bool save = false);
  String GetTypeName() const override { return "GamePad"; }

  void Load(pivra::morla::util::JarInflater& jar);
  void OnTouchEvent(TouchEvent& evt) override;
  void Draw(Graphics& g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  int GetLayoutMode() const { return layoutMode_; }
  void SetLayoutMode(int mode);
  void SetOptionPage(int page) { optionPage_ = page; }
  int GetOptionPage() const { return optionPage_; }

  void AddTouch(Graphics* g, int x, int y, int id) { AddTouch(g, x, y, id, 0, true); }
  void AddTouch(Graphics* g, int x, int y, int id, int value) {
    AddTouch(g, x, y, id, value, true);
  }
  void AddTouch(Graphics* g, int x, int y, int id, int value, bool enable);
  bool DrawSoftLabel(Graphics* g, int x, int y, int id, int value, bool enable);
  void DrawImage(Graphics& g, float x, float y, int imgId);
  void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  void DrawSoftLabelImage(Graphics& g, float x, float y, int imgId);
  static bool IsSoftLabelID(int id) { return id == 0 || id == 1 || id == 2 || id == 3 || id == 5; }
  float GetSideViewRatio();
  bool IsSmallSideView() { return GetSideViewRatio() > 0; }
  int GetSideSize();
  int GetSideHeightSize();
  const FixedArray<float, 3>& GetDivisionArea(int left, int right, int padding, int index, int max);

  void DrawWatch(Graphics& g, int x, int y);
  void DrawBattery(Graphics& g, int x, int y);
  // "ver 1.27" for the version 127.
  static String VersionText();
  void DrawVersion(Graphics& g, int softX, int softY, bool bold, int anchor);

  // A clock piece at its offset from the clock's drawing point.
  struct WatchPiece {
    int texture, dx, dy;
  };
  // The clock always shows the hour of the day, 0 to 23, without a leading zero.
  static Vector<WatchPiece> GetWatchPieces(int hour, int minute);
  // The gauge's piece: the charging one only while charging, else a step of 0 to 13; -1, none,
  // for a machine without a battery.
  static int GetBatteryTexture(int level, bool charging, bool present = true);

  // Pieces, with the small-button widths of debug builds.
  static FixedArray<int, 7> Texture(int imgId);
  // The key bit that a button presses.
  static int KeyBitOf(int id);

  Ptr<pivra::morla::ui::IApplication> app_;
  Ptr<pivra::morla::ui::Canvas> canvas_;
  Ptr<TouchEffectManager> effMan_;
  pivra::morla::ui::Font font_;
  bool visibleTouchRange_ = false;
  int64_t webTouchBegin_ = 0;
  int64_t padTouchBegin_ = 0;
  // A finger or the mouse is down on a soft key, which acts as it lets go: the time of the last
  // touch of the cycles that hold it, 0 when none does.
  int64_t softKeyHeldAt_ = 0;
  int64_t softKeyClickedAt_ = 0;
  // The kept spots of the menu key, then of the save key.
  std::array<std::vector<Ref<pivra::morla::surface::TouchComponent>>, 2> keptSpotsOnPad_,
      keptSpotsOnView_;
  bool hideDebugButton_ = false;
  int optionPage_ = 0;
  int optionPageMax_ = 2;
  int layoutMode_ = 0;
  bool hide_ = false;
  int mode_ = MODE_PLAIN;
  FixedArray<float, 3> getEvenlyDivisionArea_tmp_{};
  Array<Ref<pivra::morla::ui::Image>> images_;
  FixedArray<FixedArray<int, 7>, ID_NUM> components_;

 private:
  void DrawFull(Graphics& g, int c, bool room, bool web);
  void DrawPlain(Graphics& g, int w, int c, bool room, bool web);
  void DrawOverlap(Graphics& g, int w, int h, bool web);
  void DrawSoftKeys(Graphics& g, int y0, int x2, bool web, int creditX, int creditY);
  void DrawLabel(Graphics& g, int id, int x, int y);
  void Register(int id, int x, int y, int value);
  // The touch region of a soft key drawn at the side of the view at scale s, its plate at (e, d).
  void RegisterSideLabel(int id, int e, int d, float s, int value);
  String LabelOf(int id);
  // The key of the keyboard that presses the soft key, named on its plate once the player uses
  // the keyboard; none otherwise.
  String KeyNameOf(int id);
  int TopFormId();
  // The top of the strip under the view, in the pad's units.
  int StripTop();
  static bool IsTalkOnTop();
  void AddClickEffect(const pivra::morla::surface::TouchComponent& c);

  // The clock reads the calendar again only when the minute it shows is over.
  int64_t watchMinuteStart_ = -1;
  int watchHour_ = 0, watchMinute_ = 0;

  static inline Ref<GamePad> instance_;
};

}  // namespace quilmar::surface
