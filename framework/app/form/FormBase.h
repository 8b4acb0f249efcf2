#pragma once

#include <atomic>

#include "framework/app/component/IComponentContainer.h"
#include "framework/app/surface/TouchValueAccessor.h"
#include "framework/foundation/Core.h"
#include "platform/KeyCode.h"

namespace pivra::morla::ui {
struct AppEvent;
class Graphics;
}  // namespace pivra::morla::ui

namespace pivra::morla::form {

class FormManagerBase;

// The base of every screen. Make forms with MakeRef: the manager's stack shares them.
//
// A pushed form gets Init, then Update in every frame that it is on top and Draw in every repaint
// that it shows in, and Finish once it has been popped. A hook that answers false is called again.
class FormBase : public Shareable,
                 public surface::TouchValueAccessor,
                 public component::IComponentContainer {
 public:
  static constexpr int FORMID_CONTROLLER = 200;
  static constexpr int FORMID_LANGUAGESELECT = 201;
  static constexpr int FORMID_GAMEOVER = 202;
  static constexpr int FORMID_DIALOG = 203;
  static constexpr int FORMID_SPLASH = 204;
  static constexpr int FORMID_TROPHY = 205;
  static constexpr int FORMID_SOCIAL = 206;
  static constexpr int FORMID_TROPHY_MANAGER = 207;
  static constexpr int FORMID_GRAPHICS_FONT = 208;
  static constexpr int FORMID_ACCOUNT_DELETE = 209;
  static constexpr int FORMID_REVIEW = 210;

  static constexpr int MODE_INIT = 0;       // Pushed; Init is still to come.
  static constexpr int MODE_PREUPDATE = 1;  // Ready for a frame's input.
  static constexpr int MODE_UPDATE = 2;     // Being updated.
  static constexpr int MODE_DRAW = 3;       // Updated, and waiting for the repaint.
  static constexpr int MODE_FINISH = 4;     // Popped; Finish is still to come.

  static constexpr int JOYIDX_A = 0;
  static constexpr int JOYIDX_B = 1;
  static constexpr int JOYIDX_X = 2;
  static constexpr int JOYIDX_Y = 3;
  static constexpr int JOYIDX_END = 4;

  explicit FormBase(int id) : id_(id) {}
  ~FormBase() override;

  // The short name of the class. Every form overrides it, because parts of it steer the framework:
  // a "Title" form offers the support shortcut, and replays skip a "Boot" form.
  virtual String GetTypeName() const { return "FormBase"; }
  virtual String ToString() const { return GetTypeName(); }

  virtual bool Init() { return true; }
  virtual void Draw(ui::Graphics& /*g*/) {}
  virtual bool Update() { return true; }
  virtual bool Resume() { return true; }
  virtual void Suspend() {}
  virtual bool Finish() { return true; }
  virtual void RefreshSoftLabel() {}

  // Surfaces go through the Do pair; a form overrides the other.
  virtual int DoGetTouchValue(int type, int index) { return GetTouchValue(type, index); }
  virtual void DoSetTouchValue(int type, int value) { SetTouchValue(type, value); }
  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

  // True keeps the event, or the key, from the forms below.
  virtual bool ProcessEvent(const ui::AppEvent& /*evt*/) { return false; }
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }

  virtual bool CheckMainWindow();
  virtual bool IsFilledScreen() { return CheckMainWindow(); }
  virtual bool IsShowLowerForm() { return false; }
  bool IsSubFormEx() const;

  int GetId() const { return id_; }
  int GetProcessMode() const { return formProcMode_; }
  void SetProcessMode(int mode) { formProcMode_ = mode; }
  // Initialised and not yet popped.
  bool IsAlive() const { return formProcMode_ >= MODE_PREUPDATE && formProcMode_ <= MODE_DRAW; }
  bool CheckUsable() const { return formManager_ && formProcMode_ != MODE_FINISH; }

  // Puts a form directly above this one.
  bool Push(const Ref<FormBase>& form);
  bool Pop();

  // Has no effect before the form is pushed or after it is popped.
  void SetSoftLabel(const String& left, const String& right, const String& soft3 = nullptr,
                    const String& soft4 = nullptr);
  String GetLeftSoftLabel() const { return leftSoftLabel_; }
  String GetRightSoftLabel() const { return rightSoftLabel_; }
  String GetSoftLabel3() const { return softLabel3_; }
  String GetSoftLabel4() const { return softLabel4_; }

  // An `updateFrameRate` of -1 takes `frameRate`.
  void SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip);
  void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }

  // The keys that the controller's face buttons stand for while this form is on top.
  platform::KeyCode JoystickAKeycode() const { return GetJoystickKeycode(JOYIDX_A); }
  platform::KeyCode JoystickBKeycode() const { return GetJoystickKeycode(JOYIDX_B); }
  platform::KeyCode JoystickXKeycode() const { return GetJoystickKeycode(JOYIDX_X); }
  platform::KeyCode JoystickYKeycode() const { return GetJoystickKeycode(JOYIDX_Y); }
  void SetJoystickAKeycode(platform::KeyCode key) { SetJoystickKeycode(JOYIDX_A, key); }
  void SetJoystickBKeycode(platform::KeyCode key) { SetJoystickKeycode(JOYIDX_B, key); }
  void SetJoystickXKeycode(platform::KeyCode key) { SetJoystickKeycode(JOYIDX_X, key); }
  void SetJoystickYKeycode(platform::KeyCode key) { SetJoystickKeycode(JOYIDX_Y, key); }
  // Takes the default key from a face button for a few frames, while a guide shows another use.
  void SetAutoCancelJoystick(int button);

  void UpdateComponents();
  void DrawComponents(ui::Graphics& g);
  void DrawComponents(ui::Graphics& g, int layer) { DrawComponents(g, layer, layer); }
  void DrawComponents(ui::Graphics& g, int beginLayer, int lastLayer);

  int id_;
  String leftSoftLabel_ = "";
  String rightSoftLabel_ = "";
  String softLabel3_;
  String softLabel4_;
  // Atomic, because a form change on a worker sets it.
  std::atomic<int> formProcMode_ = MODE_INIT;
  Ptr<FormManagerBase> formManager_;
  // Frames in a row in which this was the updated form.
  int continuousUpdate_ = 0;
  // Frames and updates a second; -1 for the manager's rate, and for one update a frame.
  int frameRate_ = -1;
  int updateFrameRate_ = -1;
  // A slow frame is made up for by extra updates.
  bool frameSkip_ = false;
  bool updated_ = false;

 protected:
  // For the form editor's "SubFormEx" and what derives from it.
  virtual bool IsEditorForm() const { return GetTypeName() == "SubFormEx"; }

  void Attach(const Ref<component::UIComponent>& component, component::DisplayModes mode,
              int layer) override;
  // The form's own components, then the floating ones of the other forms.
  Vector<Ref<component::UIComponent>> Reachable() const override;

 private:
  static constexpr FixedArray<platform::KeyCode, JOYIDX_END> joystickKeycodeBase_{
      platform::KeyCode::KeypadEnter, platform::KeyCode::Backspace, platform::KeyCode::M,
      platform::KeyCode::KeypadEnter};

  platform::KeyCode GetJoystickKeycode(int index) const;
  void SetJoystickKeycode(int index, platform::KeyCode key);

  FixedArray<platform::KeyCode, JOYIDX_END> joystickKeycode_ = joystickKeycodeBase_;
  FixedArray<int, JOYIDX_END> joystickCancelFrame_;
  FixedArray<bool, JOYIDX_END> joystickAssigned_;
};

}  // namespace pivra::morla::form
