/*
 * Keeps what a screen carries, namely its soft labels, frame rates, face-button keys and
 * components, and passes stack changes on to the manager. Soft labels reach the canvas only while
 * the form has a manager and is not finished. Components enter through Attach, are updated from
 * the end of the list and drawn from its start. Both passes leave out floating components, but
 * Reachable also lists those of the other forms.
 */
#include "framework/app/form/FormBase.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"

namespace pivra::morla::form {

using common::cfg::Config;
using component::DisplayModes;
using component::UIComponent;
using ui::IApplication;

FormBase::~FormBase() {
  // A kept component outlives its form.
  for (const Ref<UIComponent>& component : components_) component->ForgetContainer(*this);
}

bool FormBase::CheckMainWindow() { return !Config::FRAMEWORK; }

bool FormBase::IsSubFormEx() const { return Config::USE_FORMEDITOR && IsEditorForm(); }

bool FormBase::Push(const Ref<FormBase>& form) {
  if (formManager_) formManager_->Push(this, form, false);
  return true;
}

bool FormBase::Pop() {
  if (formManager_) formManager_->Pop(this);
  return true;
}

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3,
                            const String& soft4) {
  IApplication::RunOnUiThread([&] {
    // Tested inside the task, so the mode is judged on the UI thread just before the labels
    // change. The task borrows the arguments by reference and so must have run before this method
    // returns.
    if (!CheckUsable()) return;
    leftSoftLabel_ = left;
    rightSoftLabel_ = right;
    softLabel3_ = soft3;
    softLabel4_ = soft4;
    ui::Canvas::GetInstance()->SetSoftLabel(left, right, soft3, soft4);
  });
}

void FormBase::SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip) {
  frameRate_ = frameRate;
  updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
  frameSkip_ = frameSkip;
}

platform::KeyCode FormBase::GetJoystickKeycode(int index) const {
  constexpr int CANCEL_FRAMES = 5;
  // A cancel noted at frame 100 hides the default key in frames 100 to 104, and frame 105 brings
  // it back. A key set through SetJoystickKeycode is exempt.
  const bool cancelled = ui::Joystick::AutoDisplayAssign && !joystickAssigned_[index] &&
                         IApplication::TotalFrames() - joystickCancelFrame_[index] < CANCEL_FRAMES;
  return cancelled ? platform::KeyCode::None : joystickKeycode_[index];
}

void FormBase::SetJoystickKeycode(int index, platform::KeyCode key) {
  joystickKeycode_[index] = key;
  joystickAssigned_[index] = true;
}

void FormBase::SetAutoCancelJoystick(int button) {
  if (!ui::Joystick::AutoDisplayAssign || button < 0 || button >= JOYIDX_END) return;
  if (!joystickAssigned_[button]) joystickCancelFrame_[button] = IApplication::TotalFrames();
}

void FormBase::UpdateComponents() {
  // Runs backwards, so a component that removes itself shifts only entries already visited.
  for (int i = components_.Size() - 1; i >= 0; i--) {
    if (i >= components_.Size()) continue;  // An update has removed several.
    // The copied reference keeps the component alive if its own update takes it off the list.
    const auto component = components_[i];
    if (component->DisplayMode != DisplayModes::Float) component->Update();
  }
}

void FormBase::DrawComponents(ui::Graphics& g) {
  DrawComponents(g, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void FormBase::DrawComponents(ui::Graphics& g, int beginLayer, int lastLayer) {
  for (int i = 0; i < components_.Size(); i++) {
    const auto component = components_[i];
    // Both bounds are included. Layers filter but do not sort: within one call, list order decides
    // what is drawn over what.
    const bool inRange = component->Layer >= beginLayer && component->Layer <= lastLayer;
    if (inRange && component->DisplayMode == DisplayModes::Form) component->Draw(g);
  }
}

void FormBase::Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) {
  component->DisplayMode = mode;
  component->Layer = layer;
  components_.Add(component);
  component->SetForm(this);
  UIComponent::AddComponentHierarchy(*component);
  // Comes last, so the hook meets a component that is already listed and tied to its form.
  component->InvokeAddComponent(*this);
}

Vector<Ref<UIComponent>> FormBase::Reachable() const {
  const auto reachable = Vector<Ref<UIComponent>>::CopyOf(components_);
  if (!FormManagerBase::instance_) return reachable;
  for (const Ref<FormBase>& form : FormManagerBase::instance_->GetForms()) {
    // This form's floating components are already in the copy and would be listed twice.
    if (form == this) continue;
    for (const Ref<UIComponent>& component : form->Components()) {
      if (component->DisplayMode == DisplayModes::Float) reachable.Add(component);
    }
  }
  return reachable;
}

}  // namespace pivra::morla::form
