/*
 * Gives each screen its shared life cycle and its link to the form stack. Init fetches the
 * singletons and surfaces, Update and Draw advance separate frame counters, and Finish removes the
 * view from the touch effects as Init does. Dialogs go up through Push, and a form closes through
 * Pop with a result left in result_.
 */
#include "game/shell/form/MyFormBase.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;

// Four slots, x, y, w and h, which the system button's area callback overwrites in place.
MyFormBase::MyFormBase(int id) : FormBase(id), SetSystemButtonArea_(4) {}

bool MyFormBase::Init() {
  app_ = IApplication::GetCurrentApp();
  apdat_ = main::AppData::GetInstance();
  canvas_ = Canvas::GetInstance();
  formMan_ = FormManager::GetInstance();
  view_ = surface::SurfaceManager::view_;
  pad_ = surface::SurfaceManager::gpad_;
  // Stays -1 until Pop(int) stores a result.
  result_ = -1;
  canvas_->DecideKeyState();
  surface::TouchEffectManager::GetInstance()->RemoveSurface(
      Ptr<pivra::morla::surface::SurfaceBase>(view_));
  return true;
}

bool MyFormBase::Update() {
  // From 2,147,483,646 the next count is 0, so the int never overflows.
  update_ = NextFrameCount(update_);
  return true;
}

void MyFormBase::Draw(Graphics& /*g*/) { draw_ = NextFrameCount(draw_); }

bool MyFormBase::Finish() {
  surface::TouchEffectManager::GetInstance()->RemoveSurface(
      Ptr<pivra::morla::surface::SurfaceBase>(view_));
  return true;
}

bool MyFormBase::Active() const {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  const auto app = IApplication::GetCurrentApp();
  // Compares the object itself, whereas Is_topForm accepts another form with the same id.
  return manager && manager->GetTopForm().get() == this && app && app->Focus();
}

bool MyFormBase::Is_topForm() const {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  const auto top = manager ? manager->GetTopForm() : nullptr;
  return top && top->GetId() == GetId();
}

bool MyFormBase::Is_existForm(int formId) {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  if (!manager) return false;
  for (int i = 0; i < manager->GetFormsNum(); i++) {
    if (manager->GetForm(i)->GetId() == formId) return true;
  }
  return false;
}

bool MyFormBase::Push(const String& text) {
  const auto dialog = SubForm::Make_dialog(text, "", 0);
  return dialog && Push(dialog);
}

bool MyFormBase::Push(const String& text, const String& cmds, int defaultSelect) {
  // Replaces the previous dialog even when none is made, leaving dialog_ null and returning false.
  dialog_ = SubForm::Make_dialog(text, cmds, defaultSelect);
  return dialog_ && Push(dialog_);
}

bool MyFormBase::Pop(int result) {
  // Stored first, so the result is already in place while the form is being popped.
  result_ = result;
  return FormBase::Pop();
}

}  // namespace quilmar::form
