// The install bonus's pages and their worker.
#include "game/services/install/InstallForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/client/PivraClub.h"
#include "framework/services/web/WebBox.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/services/account/LoginForm.h"
#include "game/services/install/MyInstall.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

using java::lang::JThread;
using main::AppData;
using pivra::common::cfg::Config;
using pivra::morla::system::PivraClub;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::WebBox;
using pivra::morla::util::Log;
using quilmar::form::SubForm;
using quilmar::surface::GameView;

namespace {

// The pages are laid out for a view of this size and centred in a larger one.
constexpr int PAGE_SIZE = 240;
// The web page's share of the game view, in percent.
constexpr int WEB_WIDTH_PERCENT = 95, WEB_HEIGHT_PERCENT = 80;
constexpr int LOADING_ALPHA = 128;
constexpr int LOADING_COLOR = static_cast<int>(0xFF000000u);
constexpr int LOADING_SLEEP_MS = 50;

// Counts up and restarts at 1 after the largest int, since adding to that would overflow.
int Next(int n) { return n == INT32_MAX ? 1 : n + 1; }

}  // namespace

// The page starts hidden; the first UpdatePage clears untilActiveHide, so nothing is drawn before
// the form has been updated once.
InstallForm::InstallForm(int type) : MyFormBase(FORMID_INSTALL), type(type) {
  dialogId = -1;
  result_ = -1;
  untilActiveHide = true;
}

InstallForm::~InstallForm() = default;

Ref<InstallForm> InstallForm::CreateWeb(const String& url, const String& postData) {
  auto form = MakeRef<InstallForm>(TYPE_WEB);
  form->url = url;
  if (postData) form->postData = pivra::morla::util::SecureString(postData);
  return form;
}

// arg is the one-time code that the page's worker later hands to ConnectBonus.
Ref<InstallForm> InstallForm::MakeInstallBootWait(const String& arg) {
  auto form = MakeRef<InstallForm>(TYPE_BOOT_WAIT);
  form->arg = arg;
  return form;
}

// The other types start their steps afresh, but the waiting page keeps processStep, so a repeated
// Init does not start its worker again.
bool InstallForm::Init() {
  MyFormBase::Init();
  if (type == TYPE_BOOT_WAIT) {
    close_ = false;
  } else {
    processStep = 0;
  }
  return true;
}

bool InstallForm::Finish() {
  // A worker still running holds the form until it ends, and lets go of its thread itself.
  if (web) web->Dispose();
  web = nullptr;
  return MyFormBase::Finish();
}

// Everything the worker reads or changes is set before Start. If threadState became THSTATE_RUN
// afterwards, it could overwrite the end already stored by a quick worker, and the page would wait
// for good.
void InstallForm::ThreadStart(int kind) {
  threadType = kind;
  error_ = nullptr;
  threadFrame = 0;
  threadState = THSTATE_RUN;
  // The worker lets go of `th` when it ends, perhaps before Start returns here.
  const auto worker = MakeRef<JThread>([self = RefTo(this)] { self->Run(); });
  th = worker;
  worker->Start();
}

// Runs on the worker's thread and leaves pushing and popping of forms to TakeWorkerEnd. An
// exception becomes an error text and the failed state.
void InstallForm::Run() {
  int end = THSTATE_DONE;
  try {
    const auto manager = install::MyInstall::GetInstance();
    if (threadType == THREAD_ONE_TIME_CODE) {
      const String code = manager->ConnectOneTimeCode(install::MyInstall::GetUserObjectId());
      // An empty code counts as a failure, so no page address is built from it.
      if (code.IsEmpty()) throw IOException("no one-time code");
      arg = code;
      url = install::ui::InstallManager::InstallListUrl(code);
    } else {
      manager->ConnectBonus(arg, install::MyInstall::GetUserObjectId());
    }
  } catch (const std::exception& e) {
    error_ = MessageOf(e);
    end = THSTATE_FAILED;
  }
  // threadState is stored last because UpdatePage acts on it: by then arg, url, error_ and th
  // already have their final values.
  th = nullptr;
  threadState = end;
}

bool InstallForm::Update() {
  MyFormBase::Update();
  const bool result = UpdatePage();
  // Set after UpdatePage, so the labels match a worker that was started or finished in this same
  // update.
  SetTypeSoftLabels();
  if (apdat_ && apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) Pop();
  return result;
}

// Both labels are blank from the start of a worker until its end has been taken. Otherwise the
// first two columns of configData name them for the type.
void InstallForm::SetTypeSoftLabels() {
  if (threadState != THSTATE_NONE) {
    SetSoftLabel("", "");
    return;
  }
  SetSoftLabel(AppData::softLabels_[configData[type][0]],
               AppData::softLabels_[configData[type][1]]);
}

bool InstallForm::UpdatePage() {
  untilActiveHide = false;
  // Read once, so that a worker ending in the middle of this method cannot be seen in two states.
  // Its end is then handled in the next update.
  const int state = threadState;
  if (state == THSTATE_FAILED || state == THSTATE_DONE) {
    TakeWorkerEnd();
    return true;
  }
  // The page's own steps stand still while the worker runs; only the frame count for the loading
  // display goes on.
  if (state == THSTATE_RUN) {
    threadFrame++;
    return true;
  }
  const int held =
      canvas_->CheckKeyState(Canvas::KEY_UP) + canvas_->CheckKeyState(Canvas::KEY_DOWN) +
      canvas_->CheckKeyState(Canvas::KEY_LEFT) + canvas_->CheckKeyState(Canvas::KEY_RIGHT);
  if (held > 1) canvas_->ClearKeyBuffer();
  loopCounter = Next(loopCounter);
  switch (type) {
    case TYPE_INSTALL_BONUS: UpdateInstallBonus(); break;
    case TYPE_NO_INSTALL: UpdateNoInstall(); break;
    case TYPE_BOOT_WAIT: UpdateBootWait(); break;
    case TYPE_WEB: UpdateWeb(); break;
    default: break;
  }
  return true;
}

void InstallForm::TakeWorkerEnd() {
  // Takes the end and resets the state in one step, so each end is handled once and the labels
  // return.
  const int state = threadState.exchange(THSTATE_NONE);
  if (state == THSTATE_FAILED) {
    if (Config::PRINT) Log::Println(error_.OrEmpty());
    Pop();
    return;
  }
  if (threadType == THREAD_BONUS) {
    PivraService::GetInstance()->SaveAll();
    Pop();
    return;
  }
  // The web page goes on top; the bonus-wait page, below it, comes up when the web page closes.
  Push(CreateWeb(url, nullptr));
  // arg now holds the code fetched by Run, and the waiting page claims the bonus with it.
  if (install::MyInstall::GetInstance()->EnableTodayBonus()) Push(MakeInstallBootWait(arg));
  Pop();
}

// Saves in one update and checks the login in the next. Step 2 does nothing here, because
// UpdatePage notices the worker's end before it calls this method.
void InstallForm::UpdateInstallBonus() {
  switch (processStep) {
    case 0:
      PivraService::GetInstance()->SaveAll();
      processStep = 1;
      break;
    case 1:
      if (!LoginForm::IsLogined()) {
        // The account's login page, in the browser; the page asks again when it is opened anew.
        const auto login = MakeRef<LoginForm>(-1);
        if (const auto application = IApplication::GetCurrentApp()) {
          application->StartCoroutine(login->OpenLoginPage());
        }
        Pop();
        return;
      }
      ThreadStart(THREAD_ONE_TIME_CODE);
      processStep = 2;
      break;
    default: break;
  }
}

void InstallForm::UpdateNoInstall() {
  switch (processStep) {
    case 0: processStep = 1; break;
    case 1:
      // The step moves on before the dialog is pushed, so the form closes itself at its next
      // update whether or not the browser opened.
      processStep = 2;
      if (!Canvas::OpenBrowser(PivraClub::SITE_URL())) {
        Push(SubForm::Make_dialog(PivraText::LT("通信に失敗しました"), "", 0));
      }
      break;
    case 2: Pop(); break;
    default: break;
  }
}

// Starts the bonus worker once. A set close_ is looked at first and ends the page without starting
// it.
void InstallForm::UpdateBootWait() {
  frame = Next(frame);
  if (close_) {
    Pop();
    return;
  }
  if (processStep == 0) {
    ThreadStart(THREAD_BONUS);
    processStep = 1;
  }
}

void InstallForm::UpdateWeb() {
  switch (processStep) {
    case 0: processStep = 1; break;
    case 1: {
      web = MakeRef<WebBox>(&InstallForm::OnWebViewClosed, 0);
      web->LoadUrl(url);
      const auto view = GameView::GetInstance();
      const int w = view->GetGameWidth(), h = view->GetGameHeight();
      // Takes the percentages of the view and centres the result: 240 by 240 gives a width of 228
      // and a height of 192, placed at 6, 24.
      web->SetViewRect(view, (w - w * WEB_WIDTH_PERCENT / 100) / 2,
                       (h - h * WEB_HEIGHT_PERCENT / 100) / 2, w * WEB_WIDTH_PERCENT / 100,
                       h * WEB_HEIGHT_PERCENT / 100);
      processStep = 2;
      break;
    }
    case 2:
      if (web) web->Dispose();
      web = nullptr;
      Pop();
      break;
    default: break;
  }
}

// Returns the offset of the page: a view of 320 by 240 gives 40 across and 0 down. The third
// column of configData is added to the vertical part only over the town.
FixedArray<int, 2> InstallForm::PageOrigin(int type, int w, int h, bool overTown) {
  int ox = 0, oy = overTown ? configData[type][2] : 0;
  if (w > PAGE_SIZE || h > PAGE_SIZE) {
    ox += (w - PAGE_SIZE) / 2;
    oy += (h - PAGE_SIZE) / 2;
  }
  return {ox, oy};
}

// The page shows when it is the top form. With forms above it, all of them must be sub-screens and
// the topmost must have a type_ equal to this page's type.
bool InstallForm::IsPageShown() const {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  if (!manager) return false;
  const auto forms = manager->GetForms();
  int index = -1;
  for (int i = 0; i < forms.Length(); i++) {
    if (forms[i].get() == this) index = i;
  }
  if (index < 0) return false;
  if (index == forms.Length() - 1) return true;
  for (int i = index + 1; i < forms.Length(); i++) {
    if (forms[i]->GetId() != AppData::FORMID_SUB) return false;
  }
  // Only sub-screens carry that id.
  return static_cast<const SubForm*>(forms[forms.Length() - 1].get())->type_ == type;
}

void InstallForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const auto view = GameView::GetInstance();
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  // Over the town means that the lowest form in the stack is the game's own.
  const bool overTown = apdat_ && manager && manager->GetFormsNum() > 0 &&
                        manager->GetForm(0).get() == apdat_->frmGame_.get();
  const auto origin = PageOrigin(type, view->GetGameWidth(), view->GetGameHeight(), overTown);
  g.SetOrigin(static_cast<float>(x + origin[0]), static_cast<float>(y + origin[1]));
  // Resets the origin even if DrawPage throws, so later drawing is not shifted.
  Finally resetOrigin([&] { g.SetOrigin(0, 0); });
  DrawPage(g);
}

void InstallForm::DrawPage(Graphics& g) {
  if (untilActiveHide || !IsPageShown()) return;
  switch (type) {
    case TYPE_INSTALL_BONUS: DrawInstallBonus(g); break;
    case TYPE_NO_INSTALL: DrawNoInstall(g); break;
    case TYPE_BOOT_WAIT: DrawBootWait(g); break;
    case TYPE_WEB: DrawWeb(g); break;
    default: break;
  }
  if (!Active() || threadState == THSTATE_NONE) return;
  if (threadFrame == 1 && formMan_) formMan_->DrawAllForms();
  // In the first frames of a job the drawing thread pauses for 50 ms, which gives the worker time
  // to run.
  if (threadFrame <= 1) {
    JThread::Yield();
    JThread::Sleep(LOADING_SLEEP_MS);
  }
  // Comes after the page, so the loading display lies over it.
  if (formMan_) formMan_->DrawLoading(g, LOADING_ALPHA, LOADING_COLOR, "Loading");
}

}  // namespace quilmar::system::form
