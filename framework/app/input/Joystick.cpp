/*
 * Draws the guides of controller buttons and asks the canvas whether those buttons are pressed.
 * Guides that show only once are kept as records in a shared list, which is read from the
 * preferences on first use. ShowOnceButton adds a record, ties it to the current form and stamps
 * it with the frame of each drawing. UpdateOnceButtons later compares that stamp with the frame
 * count, hides the guides whose form was left and stores the list again.
 */
#include "framework/app/input/Joystick.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using java::lang::JInteger;
using Buttons = Joystick::Buttons;
using common::cfg::Platforms;

constexpr int GUIDE_SIZE_PERCENT = 34;  // of the artwork
constexpr float TRIGGER_GUIDE_GAP = 12;

platform::Preferences& Store() { return platform::Machine::Current().preferences(); }

// The two numberings differ, so a cast will not do: Buttons::L is 6, while Keys::L is a marker
// plus bit 4. None ends in the exception, so callers test for it first.
Keys KeyOf(Buttons button) {
  switch (button) {
    case Buttons::A: return Keys::A;
    case Buttons::B: return Keys::B;
    case Buttons::X: return Keys::X;
    case Buttons::Y: return Keys::Y;
    case Buttons::L: return Keys::L;
    case Buttons::R: return Keys::R;
    case Buttons::ZL: return Keys::ZL;
    case Buttons::ZR: return Keys::ZR;
    default:
      throw KeyNotFoundException(String("No key for controller button ") +
                                 static_cast<int>(button));
  }
}

// True once the form is dead, or once it is on top, not waiting, and has not drawn the guide in
// the current frame: drawn at count 100, the guide is left at 101. A form covered by another keeps
// its guide. The caller must make sure that form_ is set. The form manager cannot be null where it
// is used, since TopForm() has just returned this form.
bool HasBeenLeft(const Joystick::OnceButton& once) {
  if (!once.form_->IsAlive()) return true;
  return once.form_->CheckMainWindow() && once.form_ == context::TopForm() &&
         !context::FormManager()->IsWait() &&
         IApplication::TotalFrames() - once.lastDrawFrame_ >= 1;
}

// Going through GetOnceButtons loads the list, which ShowOnceButton relies on when it adds to it.
Ref<Joystick::OnceButton> FindOnceButton(Buttons button, const String& key) {
  for (const Ref<Joystick::OnceButton>& once : Joystick::GetOnceButtons()) {
    if (once->key_ == key && once->button_ == static_cast<int>(button)) return once;
  }
  return nullptr;
}

}  // namespace

// Null means not loaded yet, which differs from loaded and empty.
Vector<Ref<Joystick::OnceButton>> Joystick::onceButtons_ = nullptr;

// Button 0 with the key Title_ok, still visible, becomes "0,Title_ok,1". The form and the frame
// are not stored, so a loaded record has no form until its guide is drawn again.
String Joystick::OnceButton::Pack() const {
  return String::Of(button_) + "," + key_ + (visible_ ? ",1" : ",0");
}

void Joystick::OnceButton::Unpack(const String& text) {
  const Array<String> fields = text.Split(u',');
  button_ = JInteger::ParseInt(fields[0]);
  key_ = fields[1];
  visible_ = JInteger::ParseInt(fields[2]) == 1;
}

// The first case that applies decides: the editor, then the controller setting, then the device in
// use. While that device is unknown, only the platforms in needsController show guides.
bool Joystick::IsShown() {
  const Platforms target = Config::Platform();
  const bool needsController =
      target == Platforms::NSwitch || target == Platforms::PS4 || target == Platforms::x86;
  if (Config::MORLA_EDITOR) return needsController || util::Language::IsJoystickEmulation();
  if (Config::JOYSTICK_ENABLE) return target != Platforms::Android && target != Platforms::iOS;

  const Canvas::InputDevices device = Canvas::GetInstance()->GetCurrentInputDevice();
  return device == Canvas::InputDevices::Joystick ||
         (device == Canvas::InputDevices::Unknown && needsController);
}

void Joystick::ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  // Whole percent, rounded down: a ratio of 100 gives 34, and 50 gives 17.
  const int percent = scaleRatio * GUIDE_SIZE_PERCENT / 100;
  if (percent != 100) g.PushMatrix(Matrix::ScaleTemporary(percent / 100.0f, percent / 100.0f));
  // Tests the same percentage as the push, so that the matrix stack stays balanced.
  Finally popMatrix([&] {
    if (percent != 100) g.PopMatrix();
  });
  R::Library::Pivralib::DrawButtons(g, ToInt(x), ToInt(y), static_cast<int>(button), 0, true);
}

void Joystick::ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID,
                              int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  Canvas& canvas = *Canvas::GetInstance();
  // The point is in screen pixels already.
  canvas.SetSteamOffsetEnable(false);
  // The scale is a percentage: at 200, with an origin of 10 and an x of 40, the guide lands at
  // pixel 100.
  canvas.SetJoystickButtonDraw(
      static_cast<int>(button), ToInt(g.GetScale() * (g.GetOriginFX() + x) / 100),
      ToInt(g.GetScale() * (g.GetOriginFY() + y) / 100), registerID, scaleRatio);
  canvas.SetSteamOffsetEnable(true);
}

void Joystick::ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key,
                              int scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  const Ref<form::FormBase> form = context::CurrentForm();
  // The form's type name keeps equal keys on different screens apart: "ok" on TitleForm becomes
  // "TitleForm_ok".
  const String fullKey = (form ? form->GetTypeName() : "") + "_" + key;

  Ref<OnceButton> once = FindOnceButton(button, fullKey);
  if (!once) {
    once = MakeRef<OnceButton>(OnceButton{static_cast<int>(button), fullKey, true});
    onceButtons_.Add(once);
    SaveOnceButtons();
  }
  if (!once->visible_) return;
  // The first form to show the guide keeps it until UpdateOnceButtons lets go of it.
  if (!once->form_) once->form_ = form;
  ShowButton(g, button, x, y, scaleRatio);
  once->lastDrawFrame_ = IApplication::TotalFrames();
}

// Both guides share the key, and their records differ by button. With x at 100 and a width of 200
// they stand at 88 and 312.
void Joystick::ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key,
                                  int scaleRatio) {
  ShowOnceButton(g, Buttons::ZL, x - TRIGGER_GUIDE_GAP, y, key, scaleRatio);
  ShowOnceButton(g, Buttons::ZR, x + width + TRIGGER_GUIDE_GAP, y, key, scaleRatio);
}

Vector<Ref<Joystick::OnceButton>> Joystick::GetOnceButtons() {
  if (onceButtons_) return onceButtons_;
  onceButtons_ = Vector<Ref<OnceButton>>();
  for (const String& record : String(Store().GetString(ONCEBUTTON_PREF_KEY)).Trim().Split(u'\n')) {
    if (record.IsEmpty()) continue;
    try {
      const Ref<OnceButton> once = MakeRef<OnceButton>();
      once->Unpack(record);
      onceButtons_.Add(once);
    } catch (const Exception& e) {
      // At worst its guide is shown once more.
      util::Log::Info("Skipped the button guide record " + record, e);
    }
  }
  return onceButtons_;
}

void Joystick::SaveOnceButtons() {
  // With nothing loaded there is nothing to write, and the stored records must not be replaced by
  // an empty list.
  if (!onceButtons_) return;
  Array<String> records(onceButtons_.Size());
  for (int i = 0; i < records.Length(); i++) records[i] = onceButtons_[i]->Pack();
  Store().SetString(ONCEBUTTON_PREF_KEY, String::Join("\n", records).Utf8());
  Store().Save();
}

void Joystick::UpdateOnceButtons() {
  for (const Ref<OnceButton>& once : GetOnceButtons()) {
    // A guide not drawn since loading has no form, so it cannot count as left and stays visible.
    if (!once->visible_ || !once->form_ || !HasBeenLeft(*once)) continue;
    once->visible_ = false;
    once->form_ = nullptr;
    SaveOnceButtons();
  }
}

void Joystick::ResetOnceButtons() {
  Store().DeleteKey(ONCEBUTTON_PREF_KEY);
  Store().Save();
  // The loaded list must go too, or the next save would bring the old records back.
  if (onceButtons_) onceButtons_.Clear();
}

// None is ruled out before KeyOf, which would throw for it.
bool Joystick::CheckKeyPulse(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyPulse(KeyOf(button));
}

bool Joystick::CheckKeyState(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyState(KeyOf(button));
}

bool Joystick::CheckKeyRepeat(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyRepeat(KeyOf(button));
}

}  // namespace pivra::morla::ui
