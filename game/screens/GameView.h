#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/Core.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::form {
class FormBase;
class FormManagerBase;
}  // namespace pivra::morla::form
namespace pivra::morla::ui {
class Canvas;
class IApplication;
class Image;
class Seb;
}  // namespace pivra::morla::ui
namespace pivra::morla::util {
class JarInflater;
}
namespace quilmar::surface {
class TouchEffect;
class TouchEffectManager;
}  // namespace quilmar::surface

namespace quilmar::surface {

// The main surface: every form draws into it, and registers there, while it draws, the touch
// regions of its buttons, rows and arrows for that one frame. On the next frame the touches on
// them come back to OnTouchEvent, which turns each into a touch value written into the top form
// or into a key press (GameViewTouch.cpp), so screens react to touches and keys alike.
//
// Coordinates are game units: screen pixels × 100 / scale ratio.
class GameView : public pivra::morla::surface::SurfaceBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using TouchComponent = pivra::morla::surface::TouchComponent;
  using TouchEvent = pivra::morla::surface::TouchEvent;
  using TouchOption = pivra::morla::surface::TouchOption;
  using Component = Ref<TouchComponent>;
  using Option = Ref<TouchOption>;
  using FormBase = pivra::morla::form::FormBase;

  // Touch kinds: a region's id. The kind picks its margins, its rules and its handler.
  static constexpr int ID_TITLEMENU = 0, ID_DLGPAGE = 1, ID_DLGCMD = 2, ID_DLGSEL = 3,
                       ID_KEYCLICK = 4, ID_KEYPRESS = 5, ID_KEYDOWN = 6, ID_KEYUP = 7,
                       ID_MAINMENU = 8, ID_SUBMENU = 9, ID_LIST = 10, ID_SLIST = 11,
                       ID_VSCROLLBAR = 12, ID_VSCROLLBTN = 13, ID_VSCROLLBAR2 = 14,
                       ID_VSCROLLBAR3 = 15, ID_UNMARKER = 16, ID_CAMERA = 17, ID_ARROW = 18,
                       ID_TRACKBAR = 19, ID_PLUS = 20, ID_MINUS = 21, ID_OVER = 22,
                       ID_ARROW_UD = 23, ID_RECT = 24, ID_RECT_NOTSELECT = 25, ID_SLIST_2LINE = 26,
                       ID_VSCROLLBAR_2LINE = 27, ID_VSCROLLBTN_2LINE = 28, ID_SLIST_3LINE = 29,
                       ID_VSCROLLBAR_3LINE = 30, ID_VSCROLLBTN_3LINE = 31, ID_SLIST_4LINE = 32,
                       ID_VSCROLLBAR_4LINE = 33, ID_VSCROLLBTN_4LINE = 34, ID_SLIST_6LINE = 35,
                       ID_VSCROLLBAR_6LINE = 36, ID_VSCROLLBTN_6LINE = 37, ID_KEYCLICK2 = 38,
                       ID_SCROLLBG = 39;
  static constexpr int ID_NUM = 40;

  // Touch-value types: the high 16 bits of a touch value.
  static constexpr int VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000,
                       VALUE_SCROLL = 0x40000, VALUE_BUILDCATEGORY = 0x50000,
                       VALUE_QUALITY = 0x60000, VALUE_GAMESPEED = 0x70000,
                       VALUE_BGM_VOLUME = 0x80000, VALUE_SE_VOLUME = 0x90000,
                       VALUE_CURRENCY = 0xA0000, VALUE_ORIENTATION = 0xB0000,
                       VALUE_UDARROWCNT = 0xC0000, VALUE_PIVRAAD = 0xD0000, VALUE_PAGE = 0xE0000,
                       VALUE_SELECT2 = 0xF0000, VALUE_AUTOEQUIP = 0x100000,
                       VALUE_USERGENDER = 0x110000, VALUE_MINIGAME_SELECT = 0x120000,
                       VALUE_TOUCHSCROLL = 0x130000, VALUE_CONFIG_MASK = 0x140000;

  // Key ids: the key bit is 1 << id (ids above 31 wrap).
  static constexpr int KEYID_0 = 0, KEYID_1 = 1, KEYID_2 = 2, KEYID_3 = 3, KEYID_4 = 4, KEYID_5 = 5,
                       KEYID_6 = 6, KEYID_7 = 7, KEYID_8 = 8, KEYID_9 = 9, KEYID_ASTERISK = 10,
                       KEYID_POUND = 11, KEYID_LEFT = 16, KEYID_UP = 17, KEYID_RIGHT = 18,
                       KEYID_DOWN = 19, KEYID_SELECT = 20, KEYID_SOFT1 = 21, KEYID_SOFT2 = 22,
                       KEYID_SOFT3 = 23, KEYID_SOFT4 = 24, KEYID_USER1 = 25, KEYID_USER2 = 26,
                       KEYID_USER3 = 27, KEYID_USER4 = 28, KEYID_USER5 = 29, KEYID_USER6 = 30,
                       KEYID_USER7 = 31, KEYID_USER8 = 32, KEYID_USER9 = 33;
  static constexpr int SELECT_KEY = 1 << KEYID_SELECT;

  // Pieces of "buttoneffect.png": image, drawing offset x, y, source u, v, w, h in nominal pixels.
  static constexpr int T_IMG = 0, T_X = 1, T_Y = 2, T_U = 3, T_V = 4, T_W = 5, T_H = 6;
  static constexpr int TEX_LEFT_ARW = 0, TEX_RIGHT_ARW = 1, TEX_LEFT_ARW_L = 2, TEX_RIGHT_ARW_L = 3,
                       TEX_MINUS = 4, TEX_PLUS = 5, TEX_MINUS_L = 6, TEX_PLUS_L = 7,
                       TEX_MARKER_LEFT = 8, TEX_MARKER_CENTER = 9, TEX_MARKER_RIGHT = 10,
                       TEX_TRACK_BAR = 11, TEX_UP_ARW = 12, TEX_DOWN_ARW = 13, TEX_UP_ARW_L = 14,
                       TEX_DOWN_ARW_L = 15;
  static constexpr FixedArray<FixedArray<int, 7>, 16> TEXTURES{{
      {{0, -5, -8, 0, 57, 15, 20}},
      {{0, -4, -8, 15, 57, 15, 20}},
      {{0, -9, -12, 31, 57, 20, 26}},
      {{0, -6, -12, 52, 57, 20, 26}},
      {{0, -11, -11, 1, 85, 22, 21}},
      {{0, -11, -11, 24, 85, 22, 21}},
      {{0, -14, -14, 47, 85, 28, 28}},
      {{0, -14, -14, 76, 85, 28, 28}},
      {{0, 0, 0, 70, 1, 7, 26}},
      {{0, 0, 0, 78, 1, 8, 26}},
      {{0, 0, 0, 87, 1, 7, 26}},
      {{0, -2, -13, 73, 57, 9, 23}},
      {{0, -9, -7, 0, 3, 18, 14}},
      {{0, -9, 15, 0, 18, 18, 14}},
      {{0, -12, -10, 22, 0, 25, 17}},
      {{0, -12, 15, 22, 21, 25, 17}},
  }};
  static inline const FixedArray<const char*, 2> FILENAMES{"buttoneffect.png", "notes.png"};
  static constexpr FixedArray<int, 2> IMAGE_WIDTH{128, 63};

  // Per kind: margins left, right, top, bottom; whether regions of the kind split their overlaps;
  // whether the region is clipped to the view.
  static constexpr int TPARAM_LEFT = 0, TPARAM_RIGHT = 1, TPARAM_TOP = 2, TPARAM_BOTTOM = 3,
                       TPARAM_COLLISION = 4, TPARAM_SCREEN = 5;
  static constexpr FixedArray<FixedArray<int, 6>, ID_NUM> TOUCHPARAMS{{
      {{10, 10, 10, 10, 1, 1}}, {{120, 120, 120, 20, 1, 1}}, {{31, 31, 18, 18, 1, 1}},
      {{16, 16, 8, 8, 1, 1}},   {{0, 0, 0, 0, 0, 1}},        {{0, 0, 0, 0, 1, 1}},
      {{0, 0, 0, 0, 1, 1}},     {{0, 0, 0, 0, 1, 1}},        {{40, 40, 10, 10, 1, 1}},
      {{40, 40, 10, 10, 1, 1}}, {{240, 240, 10, 10, 1, 1}},  {{80, -10, 3, 3, 1, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 0}},        {{20, 40, 0, 0, 0, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 1}},        {{0, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 0, 1, 1}},     {{0, 0, 0, 0, 0, 0}},        {{0, 0, 0, 0, 1, 1}},
      {{0, 0, 0, 0, 1, 1}},     {{0, 0, 0, 0, 1, 1}},        {{0, 0, 0, 0, 1, 1}},
      {{0, 0, 0, 0, 1, 1}},     {{0, 0, 0, 0, 1, 1}},        {{0, 0, 0, 0, 1, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 0}},        {{0, 0, 0, 0, 1, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 0}},        {{0, 0, 0, 0, 1, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 0}},        {{0, 0, 0, 0, 1, 1}},
      {{20, 40, 0, 0, 0, 1}},   {{0, 0, 0, 0, 0, 0}},        {{0, 0, 0, 0, 0, 1}},
      {{0, 0, 0, 0, 1, 1}},
  }};

  // Why a marker was cleared; the reason changes nothing.
  struct CLEARMAKER_ID {
    static constexpr int _addTouch = 0, OnKeyDown = 1, OnTouchScrollList_repeat = 2,
                         OnTouchUnMarker1 = 3, OnTouchUnMarker2 = 4, OnTouchUnMarker3 = 5,
                         RotateClear = 6;
  };

  GameView();
  ~GameView() override;
  static Ref<GameView> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }
  String GetTypeName() const override { return "GameView"; }

  void Load(pivra::morla::util::JarInflater& jar);
  int GetGameHeight() override;
  int GetSideSoftWidth();
  int GetSideSoftHeight();
  // The height over the bottom right corner that the pad's clock and battery may take, in view
  // units: 0 unless the pad overlaps the view.
  int GetSideCornerHeight();
  bool IsGameSurface() override { return true; }
  void RotateClear() override;
  void OnKeyDown(int key) override;
  using SurfaceBase::OnKeyDown;
  void EndTouchRegist(Graphics& g) override;
  void Draw(Graphics& g) override;
  // Offers the event to the top form, then runs its kind's handler (GameViewTouch.cpp).
  void OnTouchEvent(TouchEvent& e) override;

  // Registration. Each answers the registered region, or null when nothing was registered (a
  // lower form, registration closed). Forms without a Graphics register over the whole view.
  static Component AddTouch(int id) { return AddTouch(id, 0, nullptr); }
  static Component AddTouch(int id, int value) { return AddTouch(id, value, nullptr); }
  static Component AddTouch(int id, const Option& opt) { return AddTouch(id, 0, opt); }
  static Component AddTouch(int id, int value, const Option& opt);
  static Component AddTouch(int id, int value, int ox, int oy, int w, int h, const Option& opt);
  static Component AddTouch(Graphics& g, int id, int x, int y, int w, int h) {
    return AddTouch(g, id, x, y, w, h, 0, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value) {
    return AddTouch(g, id, x, y, w, h, value, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value,
                            const Option& opt);
  static Component AddTouch(Graphics& g, int id, const Ref<pivra::morla::ui::Image>& img, int x,
                            int y, int u, int v, int w, int h) {
    return AddTouch(g, id, img, x, y, u, v, w, h, 0, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, const Ref<pivra::morla::ui::Image>& img, int x,
                            int y, int u, int v, int w, int h, int value) {
    return AddTouch(g, id, img, x, y, u, v, w, h, value, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, const Ref<pivra::morla::ui::Image>& img, int x,
                            int y, int u, int v, int w, int h, int value, const Option& opt);
  static Component AddTouch(Graphics& g, int id, int x, int y, pivra::morla::ui::Seb& seb,
                            int frame) {
    return AddTouch(g, id, x, y, seb, frame, 0, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, int x, int y, pivra::morla::ui::Seb& seb,
                            int frame, int value) {
    return AddTouch(g, id, x, y, seb, frame, value, nullptr);
  }
  static Component AddTouch(Graphics& g, int id, int x, int y, pivra::morla::ui::Seb& seb,
                            int frame, int value, const Option& opt);

  // Touch values of the top form, or of the given one (va).
  static int Get(int type);
  static int Get(FormBase& va, int type);
  static void Set(FormBase& va, int type, int value, const TouchComponent* c);
  static void Set(int value, const TouchComponent* c);
  static void Set(FormBase& va, int value, const TouchComponent* c);
  static void Set(int type, int value, const TouchComponent* c);
  static int Join(int type, int v);
  static Ptr<FormBase> GetTouchValueAccessor();

  // The marker: a FLAG_MARKER region takes one tap to be marked and a second to confirm.
  static bool CheckMarker(int id, int value);
  static bool CheckMarker(int64_t key);
  static void ClearMarker(int logId);

  // Pieces and helpers. The rectangle and the scroll knob are shared results.
  static const FixedArray<float, 4>& GetImageRect(int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static const FixedArray<int, 2>& DrawVerticalScroll(Graphics& g, int ox, int oy, int w, int h,
                                                      int touchScroll, int listAreaH, int drawAreaH,
                                                      bool touch, int type);
  void AddDelayPaintBuffer(Graphics& g, const Array<int>& paint);
  // A painting put off until after the markers, to stand over the one round its region, at the
  // scale and origin of the moment it was asked for.
  void AddDelayPaint(Graphics& g, std::function<void(Graphics&)> paint);
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
  }
  Ptr<TouchEffect> AddEffect(int id, float x, float y, int imgId, const TouchComponent* c);

  // Kind handlers, each with the event type, the region's value and the event (GameViewTouch.cpp).
  void OnTouchTitleMenu(int type, int v, TouchEvent& e);
  void OnTouchDlgPage2(int type, int v, TouchEvent& e);
  void OnTouchDlgPage(int type, int v, TouchEvent& e);
  void OnTouchDlgPage_arrow(int type, int v, TouchEvent& e);
  void OnTouchDlgCmd(int type, int v, TouchEvent& e);
  void OnTouchDlgSel(int type, int v, TouchEvent& e);
  void OnTouchKeyClick(int type, int v, TouchEvent& e);
  void OnTouchKeyClick2(int type, int v, TouchEvent& e);
  void OnTouchKeyPress(int type, int v, TouchEvent& e);
  void OnTouchKeyDown(int type, int v, TouchEvent& e);
  void OnTouchKeyUp(int type, int v, TouchEvent& e);
  void OnTouchMainMenu(int type, int v, TouchEvent& e);
  void OnTouchSubMenu(int type, int v, TouchEvent& e);
  void OnTouchList(int type, int v, TouchEvent& e);
  void OnTouchScrollList(int type, int v, TouchEvent& e);
  void OnTouchVScrollBar(int type, int v, TouchEvent& e);
  void OnTouchVScrollButton(int type, int v, TouchEvent& e);
  void OnTouchVScrollButton_2line(int type, int v, TouchEvent& e);
  void OnTouchVScrollButton_3line(int type, int v, TouchEvent& e);
  void OnTouchVScrollButton_4line(int type, int v, TouchEvent& e);
  void OnTouchVScrollButton_6line(int type, int v, TouchEvent& e);
  void OnTouchUnMarker(int type, int v, TouchEvent& e);
  void OnTouchCamera(int type, int v, TouchEvent& e);
  void OnTouchTrackBar(int type, int v, TouchEvent& e);
  void OnTouchOver(int type, int v, TouchEvent& e);
  void OnTouchRect(int type, int v, TouchEvent& e);
  void onTouchRectNotSelect(int type, int v, TouchEvent& e);
  // The first bound key of the region's option, else defaultKey.
  static int GetKey(const TouchComponent& c, int defaultKey);

  // The window stack, the canvas and the application are read anew where they are needed: the
  // view outlives a stack or a canvas that a restart lets go.
  Ptr<TouchEffectManager> effMan_;
  pivra::morla::ui::Font font_;
  int64_t markComponentKey_ = -1;
  int markComponentFrame_ = 0;
  // The marker region a touch went down on, whether its value was already the chosen one then,
  // and the frames since a marker region last acted (see Confirm).
  int64_t pressKey_ = -1;
  bool pressChosen_ = false;
  int framesSinceMarkerAct_ = MARKER_ACT_PAUSE;
  // Rows of a list registered after a scroll bar that asked for it reach 120 further right.
  bool addScrollMargin_ = false;
  // Paintings put off to the end of registration: [kind, x, y, w, h, scale × 100].
  Vector<Array<int>> delayPaintBuffer_;
  struct DelayedPaint {
    float scale, ox, oy;
    std::function<void(Graphics&)> paint;
  };
  std::vector<DelayedPaint> delayedPaints_;
  int loopFrame_ = 0;
  FixedArray<int, 2> drawVerticalScroll_tmp{};
  // One slot per file name; null where the archive has none.
  Array<Ref<pivra::morla::ui::Image>> images_;

  static inline FixedArray<float, 4> GetImageRect_result{};

 private:
  Component _addTouch(Graphics* g, int id, int x, int y, int w, int h, int value, Option opt);
  Component RegisterRegion(Graphics* g, int id, int x, int y, int w, int h, int value, Option& opt,
                           int ox, int oy);
  void DrawKindDecorations(Graphics& g, int id, int& x, int& y, int& w, int& h, int value,
                           Option& opt);
  void DrawScrollBar(Graphics& g, int id, int& x, int& y, int& w, int& h, int value, Option& opt);
  void DrawTrackBar(Graphics& g, int& x, int& y, int& w, int& h, int value, const Option& opt);
  void DrawOptionDecorations(Graphics& g, int id, int x, int y, int w, int h, int value,
                             const Option& opt, int ox, int oy);
  void SplitOverlaps(TouchComponent& n);
  bool HasRegion(int id) const;
  void AddEdgeScrollButtons();
  void KeepGridCellsClearOfTheirBar();
  void PaintDelayed(Graphics& g);
  void PaintMarker(Graphics& g, const Array<int>& entry);
  void Confirm(int type, int v, TouchEvent& e);
  static bool IsChosen(int v);
  // A row that came up under a double click's second click after its neighbour acted is marked,
  // not acted on: about half a second.
  static constexpr int MARKER_ACT_PAUSE = 30;
  void ScrollButton(int n, int v, TouchEvent& e);

  static inline Ref<GameView> instance_;
};

}  // namespace quilmar::surface
