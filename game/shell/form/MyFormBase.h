#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <variant>

#include "framework/app/form/FormBase.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::surface {
class TouchEvent;
}
namespace pivra::morla::ui {
class Canvas;
class Graphics;
class IApplication;
class TextFormat;
}  // namespace pivra::morla::ui

namespace quilmar::main {
class AppData;
}
namespace quilmar::surface {
class GamePad;
class GameView;
}  // namespace quilmar::surface

namespace quilmar::form {

class FormManager;
class SubForm;

// The base of every screen of the game. It binds the screen to the game's singletons at Init and
// adds what all screens share: money and number texts, translation shortcuts, the settings seen as
// touch values, the shared touch command and its registration, a drawn button and a centred
// window. UI thread only; the command, area and window results are shared buffers, good until the
// next call that fills them.
class MyFormBase : public pivra::morla::form::FormBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;

  // One entry of a button's object list: entry 0 is the button type, the rest its parameters.
  using ButtonObject = std::variant<int, String, bool>;
  using ButtonObjects = Array<ButtonObject>;

  // A drawn button with no look of its own: each Draw passes the object list that three callbacks
  // interpret (SystemButton.cpp).
  class Button {
   public:
    // May clear the button's active and light flags.
    using Active = std::function<void(bool& active, bool& light, const ButtonObjects& objs)>;
    // The touch rectangle {x, y, w, h}, relative to the draw position.
    using Area = std::function<Array<int>(const ButtonObjects& objs)>;
    using Render = std::function<void(Graphics& g, float x, float y, const ButtonObjects& objs)>;
    using Action = std::function<void(const ButtonObjects& objs)>;

    Button(Ptr<MyFormBase> form, std::any obj) : parent_(form), object_(std::move(obj)) {}

    void SetActive(Active active) { active_ = std::move(active); }
    void SetArea(Area area) { area_ = std::move(area); }
    void SetRender(Render render) { render_ = std::move(render); }
    void SetAction(Action action) { action_ = std::move(action); }

    Array<int> Draw(Graphics& g, float x, float y, const Array<int>& command,
                    const ButtonObjects& objs, bool touchScale);
    // A row of a scroll list, whose touches the list registers itself.
    Array<int> DrawScrollList(Graphics& g, float x, float y, const Array<int>& command,
                              const ButtonObjects& objs);
    void PushAction() {
      if (action_) action_(nullptr);
    }

    Active active_;
    Area area_;
    Render render_;
    Action action_;
    Ptr<MyFormBase> parent_;  // the owning form, which holds the button
    std::any object_;
  };

  static constexpr int WNDFLAG_LEFT_ARW = 1, WNDFLAG_RIGHT_ARW = 2, WNDFLAG_BOX = 4;
  static constexpr int WNDRET_TOP = 0, WNDRET_RIGHT = 1, WNDRET_BOTTOM = 2, WNDRET_LEFT = 3;
  static constexpr int WNDRET_BOX_TOP = 4, WNDRET_BOX_RIGHT = 5, WNDRET_BOX_BOTTOM = 6,
                       WNDRET_BOX_LEFT = 7, WNDRET_BOX_END = 8;

  static constexpr int DRAWBUTTON_BLENDMODE = 1;  // BLEND_COLOR
  static constexpr FixedArray<int, 4> DRAWBUTTON_BLENDCOLOR{255, 255, 255, 125};
  static inline const FixedArray<String, 4> BLENDMODE_NAME{"BLEND_NONE", "BLEND_COLOR",
                                                           "BLEND_LIGHT", "BLEND_GRAYSCALE"};
  static inline bool DRAWBUTTON_RENDERMODE_USE = false;
  static inline int DRAWBUTTON_RENDERMODE_OP = 0, DRAWBUTTON_RENDERMODE_SRC = 125,
                    DRAWBUTTON_RENDERMODE_DST = 125;
  static inline const FixedArray<String, 3> RENDERMODE_NAME{"OP_REPL", "OP_ADD", "OP_SUB"};
  // Left, right, top and bottom; row 1 when a command's margin flag is set.
  static constexpr FixedArray<FixedArray<int, 4>, 2> TOUCH_MARGIN{
      {{{0, 0, 0, 0}}, {{20, 20, 10, 10}}}};

  // Touch command entries.
  static constexpr int TOUCHCMD_KIND = 0, TOUCHCMD_VALUE = 1, TOUCHCMD_MARK = 2,
                       TOUCHCMD_MARGIN = 3, TOUCHCMD_PRIORITY = 4, TOUCHCMD_THROUGH = 5,
                       TOUCHCMD_EXTEND = 6, TOUCHCMD_END = 7;
  static constexpr int TOUCHKIND_PAGE = 1, TOUCHKIND_SELECT = 3, TOUCHKIND_CLICK = 4,
                       TOUCHKIND_KEYPRESS = 5, TOUCHKIND_MARKER = 11, TOUCHKIND_CLICK2 = 38;

  // The system button's types (SystemButton.cpp).
  static constexpr int SYSTEMBUTTON_BASE_BUTTON = 0;
  static constexpr int SYSTEMBUTTON_BASE_BUTTON_MINI = 1;
  static constexpr int SYSTEMBUTTON_BASE_BUTTON_H26 = 2;
  static constexpr int SYSTEMBUTTON_WRESTLINGCOM_SEB_BUTTON = 3;
  static constexpr int SYSTEMBUTTON_ZUROVO_SEB_BUTTON = 4;
  static constexpr int SYSTEMBUTTON_ZUROVO_SEB_BUTTON_MARGIN = 5;
  static constexpr int SYSTEMBUTTON_BUILD_BUTTON = 6;
  static constexpr int SYSTEMBUTTON_ANIMALSPACE_BUTTON_SCALE = 7;
  static constexpr int SYSTEMBUTTON_SUBFORM_ICONBUTTON = 8;
  static constexpr int SYSTEMBUTTON_GAMEFORM_TOURNAMENTBUTTON = 9;
  static constexpr int SYSTEMBUTTON_GAMEFORM_COMPEBUTTON = 10;
  static constexpr int SYSTEMBUTTON_BASKETCOM_SEB_BUTTON = 11;
  static constexpr int SYSTEMBUTTON_BASKETMATCH_SEB_BUTTON = 12;
  static constexpr int SYSTEMBUTTON_BASEBALL_SEB_BUTTON = 13;
  static constexpr int SYSTEMBUTTON_TITLE_SEB_BUTTON = 14;
  static constexpr int SYSTEMBUTTON_EDIT_BUTTON = 15;
  static constexpr int SYSTEMBUTTON_EDIT_BUTTON_STR = 16;
  static constexpr int SYSTEMBUTTON_MATCH_CAMERA = 17;
  static constexpr int SYSTEMBUTTON_PHOTO = 18;
  static constexpr int SYSTEMBUTTON_11_SUBFORM_BUTTON = 19;
  static constexpr int SYSTEMBUTTON_SNSICON_BUTTON = 20;
  static constexpr int SYSTEMBUTTON_BASKETMATCH_PLAYERINFO = 21;
  static constexpr int SYSTEMBUTTON_BASKETMATCH_BUTTON_L = 22;
  static constexpr int SYSTEMBUTTON_DRAWCURSORTYPE_NONE = 0;
  static constexpr int SYSTEMBUTTON_DRAWCURSORTYPE_LEFT = 1;
  static constexpr int SYSTEMBUTTON_DRAWCURSORTYPE_RIGHT = 2;
  static constexpr int SYSTEMBUTTON_SUBFORMBUTTON_04_SNSCHARA = 0;
  static constexpr int SYSTEMBUTTON_SUBFORMBUTTON_041_SNSTIMELINE = 1;

  explicit MyFormBase(int id);

  // Life cycle (MyFormBase.cpp)

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  virtual bool OnTouchEvent(pivra::morla::surface::TouchEvent& /*e*/) { return true; }

  // The screen stack

  // The top form of the manager, and the application has the focus.
  bool Active() const;
  bool Is_topForm() const;
  static bool Is_existForm(int formId);
  // A one-button message; not remembered.
  bool Push(const String& text);
  // A choice dialog, kept in dialog_.
  bool Push(const String& text, const String& cmds, int defaultSelect = 0);
  using FormBase::Push;
  bool Pop(int result);
  using FormBase::Pop;
  static bool Check(int flag, int bit) { return (flag & bit) != 0; }

  // Number and money texts (Texts.cpp)

  static String Unit(int64_t value, bool cs);
  static String Comma(int64_t value) { return Unit(value, true); }
  static String Yen(int64_t value) { return Yen(value, true); }
  static String Yen(int64_t value, bool cs);
  // In yen, with commas: not in units of ten thousand.
  static String Manyen(int64_t value) { return Yen(value, true); }
  static String Manyen(int64_t value, bool /*omit*/) { return Yen(value, true); }
  static String Manyen(int64_t value, bool omit, bool cs);
  static String YEN(const String& text, int64_t value) { return YEN(text, value, true); }
  static String YEN(const String& text, int64_t value, bool comma);
  static String UNI(const String& text, int64_t value) { return YEN(text, value, true); }
  static String UNI(const String& text, int64_t value, bool comma) {
    return YEN(text, value, comma);
  }
  static String Get_unit() { return "G"; }
  String Format(const String& value, int len) const;
  String Format(const String& value, int len, char16_t padding) const;
  String Format(int value, int len) const;
  String Format(int value, int len, char16_t padding) const;
  String Format(int64_t value, int len) const;
  String Format(int64_t value, int len, char16_t padding) const;
  static String Replace(const String& text, const String& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);

  // Language

  static String LT(const String& text);
  // The placeholders take the tab-separated pieces of arg, each translated.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t arg);
  // A word that one screen uses in another sense than the rest: the translation of
  // "text《sense》" where the tables give one, else that of the text alone. Japanese shows the
  // text as it stands.
  static String LT_sense(const String& text, const String& sense);
  static Ref<pivra::morla::ui::TextFormat> LF(const String& format);
  static bool Jp();
  static bool En();
  static bool Korea();
  static bool Zh();
  static bool Zh_CN();

  // Touch values: the high 16 bits name a setting, the low 16 bits carry the value
  // (TouchValues.cpp). Subclasses handle their own types first and pass the rest here.

  static int Tv(int type, int value) { return type | (value & 0xFFFF); }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Touch commands (Touch.cpp). Each builder overwrites the shared touchCommand and returns it.

  static Array<int> GetTouchCommand_page(int gameViewValue, bool touchFRect, bool margin,
                                         bool maxPriority, bool touchThrough, int extendValue);
  static Array<int> GetTouchCommand_select(int gameViewValue, bool touchFRect, bool margin,
                                           bool maxPriority, bool touchThrough, int extendValue);
  static Array<int> GetTouchCommand_select_keyClick(int gameViewValue, bool touchFRect, bool margin,
                                                    bool maxPriority, bool touchThrough,
                                                    int extendValue);
  static Array<int> GetTouchCommand_click(int keyID, bool margin, bool mark, bool maxPriority,
                                          bool through, int extendValue);
  static Array<int> GetTouchCommand_keyPress(int keyID, bool margin, bool mark, bool maxPriority,
                                             bool through, int extendValue);
  static Array<int> GetTouchCommand_click2(int keyID, bool margin, bool mark, bool maxPriority,
                                           bool through, int extendValue);
  // Sets touchArea_ and, with a command, registers its region on the game view.
  static Array<int> AddTouch(Graphics& g, int x, int y, int w, int h, const Array<int>& command);
  static Array<int> AddTouch(Graphics& g, const Array<int>& area, const Array<int>& command);
  Array<int> DrawButton(Graphics& g, const Array<int>& command, float x, float y,
                        const Button::Render& draw, const Button::Area& buttonArea,
                        const Button::Active& activeCheck, const ButtonObjects& objs,
                        bool touchRegist, bool touchScale);

  // Windows and fonts

  Array<int> DrawWindow(Graphics& g, int width, int height, const String& title, int sideSpace,
                        int topSpace, int bottomSpace, int barArwSpace, int flag);
  Array<int> DrawWindow2(Graphics& g, int width, int height, const String& title, int sideSpace,
                         int topSpace, int bottomSpace, int barArwSpace, int flag, int ay);
  static int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
  static int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }
  // One level only: a second push overwrites the remembered size.
  static void PushFontSize(Graphics& g, int size);
  static void BackFontSize(Graphics& g);

  // The system button (SystemButton.cpp)

  void Init_systemButton();

  // Fields

  Ptr<pivra::morla::ui::IApplication> app_;
  Ptr<pivra::morla::ui::Canvas> canvas_;
  Ptr<FormManager> formMan_;
  Ptr<surface::GameView> view_;
  Ptr<surface::GamePad> pad_;
  int update_ = 0;
  int draw_ = 0;
  // Read after the dialog has left the stack.
  Ref<SubForm> dialog_;
  int result_ = 0;
  int arwFrame_ = 0;
  Array<int> drawWindow_tmp;
  std::shared_ptr<Button> systemButton_;
  Array<int> SetSystemButtonArea_;

  static inline Ptr<main::AppData> apdat_;
  static inline int fontSize_ = 0;
  static inline Array<int> touchArea_{0, 0, 0, 0};
  static inline Array<int> touchCommand{0, 0, 0, 0, 0, 0, -1};

 private:
  static Array<int> FillTouchCommand(int kind, int value, bool flag2, bool margin, bool maxPriority,
                                     bool through, int extendValue);
};

// (n + 1) mod 2,147,483,647: the shell's frame counters wrap to 0.
constexpr int NextFrameCount(int n) {
  return static_cast<int>((static_cast<int64_t>(n) + 1) % 2147483647);
}

}  // namespace quilmar::form
