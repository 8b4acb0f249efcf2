/*
 * Keeps the stack of forms, with the bottom at index 0, and carries a form from its push to its
 * removal. Push, Pop and ChangeCurrentForm set formProcMode_ and the order of the stack, through
 * ChangeStack; the Init and Finish hooks run later, when ExecuteInitAndFinish walks the stack on
 * the calling thread or on a worker. stackLock_ covers single reads and writes and is not held
 * while a hook runs, so a hook may change the stack itself.
 */
#include "framework/app/builtin/DialogForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::form {
namespace {

using java::lang::JThread;
using system::PivraBase;
using ui::Canvas;
using ui::IApplication;

void OfferLabelsOf(const FormBase& form) {
  Canvas::GetInstance()->SetSoftLabel(form.leftSoftLabel_, form.rightSoftLabel_, form.softLabel3_,
                                      form.softLabel4_);
}

// Input meant for the screen as it was must not reach the screen as it is now.
void DropPendingInput() {
  IApplication::RunOnUiThread([] {
    const auto canvas = Canvas::GetInstance();
    if (const auto surfaces = canvas->surfaceManager_) {
      for (const auto& surface : surfaces->GetSurfaceList()) {
        if (surface->IsGameSurface()) surface->ClearTouchComponent();
      }
    }
    canvas->ClearKeyBuffer();
  });
}

}  // namespace

FormManagerBase::FormManagerBase() { instance_ = this; }

FormManagerBase::~FormManagerBase() {
  if (instance_ == this) instance_ = nullptr;
}

// Reading

Ref<FormBase> FormManagerBase::GetForm(int index) const {
  const std::lock_guard lock(stackLock_);
  return formStack_[index];
}

// Null past the end, which the walks in _executeInitAndFinish rely on when a hook has shortened
// the stack.
Ref<FormBase> FormManagerBase::FindForm(int index) const {
  const std::lock_guard lock(stackLock_);
  return index < formStack_.Size() ? formStack_[index] : nullptr;
}

int FormManagerBase::GetFormIndex(Ptr<FormBase> form) const {
  const std::lock_guard lock(stackLock_);
  return formStack_.IndexOf(form);
}

int FormManagerBase::GetFormsNum() const {
  const std::lock_guard lock(stackLock_);
  return formStack_.Size();
}

Ref<FormBase> FormManagerBase::GetTopForm() const {
  const std::lock_guard lock(stackLock_);
  return formStack_.LastElement();
}

Ref<FormBase> FormManagerBase::GetDownForm() const { return FindForm(0); }

// A form is current only while its stack hook runs or when one was set by SetCurrentForm;
// otherwise the top form stands in.
Ref<FormBase> FormManagerBase::GetCurrentForm() const {
  const std::lock_guard lock(stackLock_);
  return currentForm_ ? currentForm_ : formStack_.LastElement();
}

Array<Ref<FormBase>> FormManagerBase::GetForms() const {
  const std::lock_guard lock(stackLock_);
  return formStack_.ToArray();
}

bool FormManagerBase::HoldsFormOf(int id) const {
  const std::lock_guard lock(stackLock_);
  for (int i = 0; i < formStack_.Size(); i++) {
    const Ref<FormBase>& form = formStack_.Peek(i);
    if (form && form->GetId() == id) return true;
  }
  return false;
}

void FormManagerBase::SetCurrentForm(Ref<FormBase> form) {
  // Swapped, so that a form whose last owner this was dies outside the lock.
  const std::lock_guard lock(stackLock_);
  std::swap(currentForm_, form);
}

// Changing

void FormManagerBase::ChangeStack(const std::function<void()>& change) {
  IApplication::RunOnUiThread([&] {
    const std::thread::id formThread = thread_;
    // An unset thread_ means there is nobody to park, and a form thread that is this very thread
    // would wait for itself forever.
    const bool foreign =
        formThread != std::thread::id() && formThread != std::this_thread::get_id();
    if (foreign) BeginSynchronize();
    // Runs even when the change throws; otherwise the form thread would stay parked.
    Finally release([&] {
      if (foreign) EndSynchronize();
    });
    change();
  });
}

bool FormManagerBase::TakeOut(const Ref<FormBase>& form) {
  const std::lock_guard lock(stackLock_);
  return formStack_.RemoveElement(form);
}

void FormManagerBase::PutAt(const Ref<FormBase>& form, int index) {
  const std::lock_guard lock(stackLock_);
  formStack_.InsertElementAt(form, index);
}

bool FormManagerBase::Push(Ptr<FormBase> position, Ref<FormBase> form, bool before) {
  if (!termination_) ChangeStack([&] { Insert(position, form, before); });
  return true;
}

void FormManagerBase::Insert(Ptr<FormBase> position, const Ref<FormBase>& form, bool before) {
  // Only a form that was not stacked starts at MODE_INIT. One that was is merely moved, and keeps
  // its mode, so Init does not run again.
  if (!TakeOut(form)) form->formProcMode_ = MODE_INIT;

  // Looked up after the removal, because that shifts the indices. To put A after C in [A, B, C],
  // the stack is first [B, C], the anchor is 1, and A goes in at 2; the old index of C would lead
  // to 3, past the end.
  const int anchor = position && position->IsAlive() ? GetFormIndex(position) : -1;
  if (anchor >= 0) {
    PutAt(form, before ? anchor : anchor + 1);
  } else {
    PutAt(form, before ? 0 : GetFormsNum());
  }

  drawall_ = true;
  if (GetFormsNum() == 1 || GetDownForm()->formProcMode_ == MODE_FINISH) {
    Canvas::GetInstance()->SetSoftLabel("", "", nullptr, nullptr);
  }
  OfferLabelsOf(*GetTopForm());
  form->formManager_ = this;
}

bool FormManagerBase::Pop(Ptr<FormBase> form) {
  // Pop only marks the form, or the top one for null. It stays in the stack until
  // _executeInitAndFinish has run its Finish hook.
  ChangeStack([&] {
    const auto forms = GetForms();
    if (forms.Length() == 0) return;
    (form ? *form : *GetTopForm()).formProcMode_ = MODE_FINISH;
    drawall_ = true;
    if (forms.Length() == 1) return;

    for (int i = forms.Length() - 1; i >= 0; i--) {
      FormBase& uncovered = *forms[i];
      // Forms already on their way out are passed over. In [A, B, C] with B and C finishing, A
      // gets the soft labels, and goes back from MODE_DRAW to MODE_PREUPDATE.
      if (uncovered.formProcMode_ == MODE_FINISH) continue;
      OfferLabelsOf(uncovered);
      if (uncovered.formProcMode_ == MODE_DRAW) uncovered.formProcMode_ = MODE_PREUPDATE;
      break;
    }
  });
  return true;
}

bool FormManagerBase::ChangeCurrentForm(Ref<FormBase> form, bool async) {
  if (!termination_) ChangeStack([&] { ReplaceScreen(form, async); });
  return true;
}

// The other forms are marked to finish, not removed, so the old screen is still stacked until the
// next walk. The async flag waits for that walk too, where ExecuteInitAndFinish takes it up.
void FormManagerBase::ReplaceScreen(const Ref<FormBase>& form, bool async) {
  if (!form->GetTypeName().Contains("Boot")) ui::ActionReplay::Start(*form);
  asyncChange_ = async;

  // Both answers are needed from before the stack changes: after Insert or PutAt the form would be
  // stacked and on top in any case.
  const bool wasCurrent = form == GetCurrentForm();
  const bool wasStacked = GetFormIndex(form) >= 0;
  for (const Ref<FormBase>& other : GetForms()) {
    if (other != form) other->formProcMode_ = MODE_FINISH;
  }

  if (!wasStacked || wasCurrent) {
    Insert(nullptr, form, false);
  } else {
    TakeOut(form);
    PutAt(form, GetFormsNum());
    form->RefreshSoftLabel();
    OfferLabelsOf(*form);
  }
  RestoreGameState(form);
}

// The first time a screen is shown, the game state of that moment is noted for it; when the screen
// comes back, the noted state is set again. The note is not updated in between.
void FormManagerBase::RestoreGameState(const Ref<FormBase>& form) {
  const auto service = PivraBase::GetInstance();
  for (const auto& [screen, playing] : formIsGame_) {
    if (screen.Lock() == form) return service->SetGameState(playing);
  }
  formIsGame_.emplace_back(form, service->IsGamePlaying());
}

void FormManagerBase::MoveToTop(Ref<FormBase> form) {
  if (TakeOut(form)) PutAt(form, GetFormsNum());
  ShowLabelsLater();
}

void FormManagerBase::MoveToDown(Ref<FormBase> form) {
  if (TakeOut(form)) PutAt(form, 0);
  ShowLabelsLater();
}

void FormManagerBase::ShowLabelsLater() {
  if (const auto top = GetTopForm()) OfferLabelsOf(*top);
  drawall_ = true;
  softlabel_ = false;
}

bool FormManagerBase::RemoveAllForms() {
  for (const Ref<FormBase>& form : GetForms()) {
    if (!form.As<DialogForm>()) form->formProcMode_ = MODE_FINISH;
  }
  return true;
}

void FormManagerBase::RemoveAllDialogs() {
  const auto forms = GetForms();
  // Goes from the top down and stops at the first main window. Index 0 is spared whatever it is:
  // in [M, D, E] with two dialogs over M, E and D are popped.
  for (int i = forms.Length() - 1; i >= 1 && !forms[i]->CheckMainWindow(); i--) Pop(forms[i]);
}

bool FormManagerBase::DropFormsIfTerminated() {
  if (!IApplication::instance_->IsTermination()) return false;
  StopAsyncThread();
  const auto dropped = GetForms();  // They die after the lock is gone.
  const std::lock_guard lock(stackLock_);
  formStack_.RemoveAllElements();
  return true;
}

// Initialising and finishing

bool FormManagerBase::CheckInitOrFinish() const {
  const std::lock_guard lock(stackLock_);
  for (const Ref<FormBase>& form : formStack_) {
    if (!form->IsAlive()) return true;
  }
  return false;
}

void FormManagerBase::ExecuteInitAndFinish() {
  if (asyncRunning_) return;
  // An error from the worker comes out here, on the thread that calls this, and only once, since
  // the exchange leaves null behind.
  if (const auto error = ExchangeAsyncException(nullptr)) std::rethrow_exception(error);
  if (!asyncChange_) return _executeInitAndFinish();

  // Raised before the thread starts. Raised afterwards, it could overwrite the worker's own reset,
  // and no later call would get past the first check.
  asyncRunning_ = true;
  asyncChange_ = false;
  asyncBeginTime_.reset();
  asyncThread_ = JThread::StartNew([this] {
    // Stands outside the try, so the flag falls only after an error has been stored. Whoever sees
    // the worker ended also finds its error.
    Finally ended([&] { asyncRunning_ = false; });
    try {
      _executeInitAndFinish();
    } catch (const Exception&) {
      ExchangeAsyncException(std::current_exception());
    }
  });
}

std::exception_ptr FormManagerBase::ExchangeAsyncException(std::exception_ptr error) {
  const std::lock_guard lock(stackLock_);
  return std::exchange(asyncException_, std::move(error));
}

void FormManagerBase::StopAsyncThread() {
  if (asyncRunning_.exchange(false)) asyncThread_->Interrupt();
  asyncThread_ = nullptr;
}

// The hooks may push and pop, so both walks look at the stack afresh for each index.
void FormManagerBase::_executeInitAndFinish() {
  // Finish hooks run from the top down, and before any Init, so old forms have had their turn to
  // let go when new ones start.
  for (int i = GetFormsNum() - 1; i >= 0; i--) {
    const auto form = FindForm(i);
    if (!form || form->formProcMode_ != MODE_FINISH) continue;
    // A refused form keeps its mode and stays stacked, so the next walk asks it again.
    if (!RunStackHook(form, CallMethodType::Finish)) {
      WarnRefused(*form, "Finish");
    } else if (form->formProcMode_ == MODE_FINISH) {
      ChangeStack([&] { TakeOut(form); });
    }
  }
  // Goes from the bottom up until an index has no form, so forms that an Init hook pushes on top
  // are initialised in this same walk.
  for (int i = 0; const auto form = FindForm(i); i++) {
    if (form->formProcMode_ != MODE_INIT) continue;
    if (!RunStackHook(form, CallMethodType::Init)) {
      WarnRefused(*form, "Init");
    } else if (form->formProcMode_ == MODE_INIT) {
      // Reached only if the hook left the mode alone. A form that pops itself in Init is at
      // MODE_FINISH by now, and must keep that.
      form->formProcMode_ = MODE_PREUPDATE;
    }
  }
}

bool FormManagerBase::RunStackHook(const Ref<FormBase>& form, CallMethodType method) {
  SetCurrentForm(form);
  // Also runs when the hook throws, so no form is left as the current one.
  Finally leave([&] {
    SetCurrentForm(nullptr);
    DropPendingInput();
  });
  return DoMethod(*form, method);
}

void FormManagerBase::WarnRefused(const FormBase& form, const char* hook) {
  // One toast until the flag is lowered elsewhere; a form that refuses on each walk would
  // otherwise raise one each time.
  if (warning_.exchange(true)) return;
  native::PivraPlugin::ShowToast(form.GetTypeName() + " の " + hook +
                                 "() で false が返されました。");
}

}  // namespace pivra::morla::form
