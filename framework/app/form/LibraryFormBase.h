#pragma once

#include "framework/app/form/FormBase.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Canvas;
class IApplication;
}  // namespace pivra::morla::ui
namespace pivra::morla::surface {
class SurfaceBase;
class TouchComponent;
class TouchEvent;
class TouchOption;
}  // namespace pivra::morla::surface

namespace pivra::morla::form {

// The base of the framework's own forms: counters, a selection, and touch areas that turn into
// selections and key clicks. A subclass calls Init, Update and Finish from its own.
class LibraryFormBase : public FormBase {
 public:
  // Ids of touch areas.
  static constexpr int ID_DLGCMD = 2;
  static constexpr int ID_ARROW = 18;
  static constexpr int ID_SWITCH = 31;

  // A touch value has one of these types in its upper half and a signed number in its lower.
  static constexpr int VALUE_KEY = 0x10000;  // The number is that of a key bit.
  static constexpr int VALUE_SELECT = 0x20000;
  static constexpr int VALUE_SELMENU = 0x30000;
  static constexpr int VALUE_BOOL = 0x50000;

  explicit LibraryFormBase(int id) : FormBase(id) {}

  String GetTypeName() const override { return "LibraryFormBase"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // False when the event is used up.
  virtual bool OnTouchEvent(surface::TouchEvent& e);
  void OnTouchArrow(int type, int v, const surface::TouchEvent& e);
  void OnTouchDlgCmd(int type, int v, const surface::TouchEvent& e);

  static constexpr int TypeOf(int touchValue) { return touchValue & ~0xFFFF; }
  static constexpr int NumberOf(int touchValue) { return static_cast<int16_t>(touchValue); }
  static constexpr int Tv(int type, int value) { return type | (value & 0xFFFF); }
  // As Tv, but the type may also be given as its upper half alone.
  static constexpr int Join(int type, int v) {
    return Tv(type == NumberOf(type) ? type << 16 : TypeOf(type), v);
  }

  // Set also writes the extra values of the area `c`. The default accessor is the top form.
  using Area = Ptr<const surface::TouchComponent>;
  Ref<FormBase> GetTouchValueAccessor() const;
  static void Set(surface::TouchValueAccessor& va, int type, int value, Area c);
  static void Set(surface::TouchValueAccessor& va, int value, Area c);
  void Set(int type, int value, Area c) const;
  void Set(int value, Area c) const;
  static int Get(surface::TouchValueAccessor& va, int type);
  int Get(int type) const;
  static int GetKey(Area c, int defaultKey);

  // Only the top form's areas are registered. With `g` they are relative to its origin; without
  // a rectangle the area is the whole screen.
  using Option = const Ref<surface::TouchOption>&;
  static void AddTouch(int id, int x, int y, int w, int h, int value, Option option = nullptr);
  static void AddTouch(int id, int x, int y, int w, int h, Option option = nullptr);
  static void AddTouch(ui::Graphics& g, int id, int x, int y, int w, int h, int value,
                       Option option = nullptr);
  static void AddTouch(ui::Graphics& g, int id, int x, int y, int w, int h,
                       Option option = nullptr);
  static void AddTouch(int id, Option option = nullptr);

  // Whether `key`, or the soft key that shows this label, was pressed in this frame.
  bool IsPushSoftLabel(const String& softlabel, int key = -1) const;

  static String LT(const String& text);
  static String LT(const String& text, const String& args);
  static String LT(const String& text, int64_t arg) { return LT(text, String::Of(arg)); }
  static String Replace(const String& text, const String& args);
  static String Replace(const String& text, const String& oldStr, const String& newStr);

  int select_ = 0;

 protected:
  static constexpr const char* LABEL_BACK = "戻る";

  bool IsPushBack() const;
  // Moves an index by `step` among `count` entries while the key repeats, wrapping at both ends.
  bool StepOnKey(int key, int& index, int step, int count) const;

  Ptr<ui::IApplication> app_;
  Ptr<ui::Canvas> canvas_;
  // The game's view, which carries this form's touch hook.
  Ptr<surface::SurfaceBase> view_;
  int update_ = 0;
  int draw_ = 0;
};

}  // namespace pivra::morla::form
