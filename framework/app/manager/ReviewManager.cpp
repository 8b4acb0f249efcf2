/*
 * Runs the review prompt as a small state machine whose state and frame count are saved on each
 * change. Start leaves STATE_NONE, Update counts up to the wait and then opens the form, and Reset
 * makes a new round possible. The entry points load the saved values on first use.
 */
#include "framework/app/manager/ReviewManager.h"

#include "framework/app/builtin/ReviewForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/storage/files/Prefbox.h"

namespace pivra::morla::ui {

using form::ReviewForm;
using io::Prefbox;

void ReviewManager::Initialize() {
  state_ = Prefbox::GetInt(PREF_STATE);
  frame_ = Prefbox::GetInt(PREF_FRAME);
  initialized_ = true;
}

void ReviewManager::Start(int wait) {
  if (!initialized_) Initialize();
  if (state_ != STATE_NONE) return;
  wait_ = wait;
  ChangeState(STATE_START);
  if (wait != AT_ONCE) return;
  Show();
  ChangeState(STATE_FINISH);
}

bool ReviewManager::Update() {
  if (!initialized_) Initialize();
  // A wait of 3 is met on the third call, a wait of 0 or 1 on the first. The counting itself is
  // not saved.
  if (state_ == STATE_START && ++frame_ >= wait_) ChangeState(STATE_SHOW);
  if (state_ != STATE_SHOW || shown_) return false;
  Show();
  return true;
}

void ReviewManager::ChangeState(int state, int frame) {
  state_ = state;
  frame_ = frame;
  Save();
}

void ReviewManager::Show() {
  surface::SurfaceBase& view = *Canvas::GetInstance()->GetFirstSurface();
  const auto form =
      MakeRef<ReviewForm>(view.GetGameWidth(), view.GetGameHeight(), ReviewForm::ID_DLGCMD);
  // Only a counted wait overrides the form's fade frame; AT_ONCE keeps the form's own.
  if (wait_ >= 0) form->fadeFrame_ = 0;
  shown_ = true;
  form::FormManagerBase::GetInstance()->Push(form);
}

void ReviewManager::Reset() {
  if (!initialized_) Initialize();
  shown_ = false;
  ChangeState(STATE_NONE);
}

void ReviewManager::Save() {
  Prefbox::SetInt(PREF_STATE, state_);
  Prefbox::SetInt(PREF_FRAME, frame_);
  Prefbox::Save();
}

}  // namespace pivra::morla::ui
