// How the service client starts: the host is chosen and the record loaded once, then a list of
// named steps runs on a worker, each weighted for the progress a loading screen shows.
#include <algorithm>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
#include "framework/services/analytics/AnalyticsTracker.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using io::Prefbox;
using ui::Dialog;
using ui::IApplication;
using util::Log;

constexpr int PROGRESS_SYSTEM = 0;
constexpr int PROGRESS_GAME = 1;
constexpr int PROGRESS_FULL = 100;
constexpr int LOGIN_TASKS = 2;
constexpr int START_COUNT_MAX = 2147483647;
constexpr int NETWORK_RETRY_MS = 500;

constexpr const char* PROCESS_LOGIN = "login";
constexpr const char* PROCESS_APPLIST = "applist";
constexpr const char* PROCESS_START = "start";
constexpr const char* PROCESS_END = "end";

bool IsDebug() {
  return Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
}

void Trace(int step) {
  native::PivraPlugin::LogAndroidOnly("[PivraBase.Start] " + String::Of(step));
}

int Answer(int type, const String& text) {
  Dialog dialog(type, "ﾒｯｾｰｼﾞ");
  dialog.SetText(text);
  return dialog.ShowSelection();
}

void EndApplication() {
  if (const auto app = IApplication::instance_) {
    try {
      if (const auto forms = app->GetFormManager()) forms->RemoveAllForms();
    } catch (const Exception& e) {
      Log::Info(e);
    }
    app->Terminate();
  }
}

// Numbers and dots only, as an address is written.
bool IsNumericHost(const String& url) {
  String host = url.OrEmpty();
  const int scheme = host.IndexOf("://");
  if (scheme >= 0) host = host.Substring(scheme + 3);
  const int end = host.IndexOf(u'/');
  if (end >= 0) host = host.Substring(0, end);
  const int port = host.IndexOf(u':');
  if (port >= 0) host = host.Substring(0, port);
  if (host.IsEmpty()) return false;
  for (int i = 0; i < host.Length(); i++) {
    const char16_t c = host[i];
    if (c != u'.' && (c < u'0' || c > u'9')) return false;
  }
  return true;
}

// On the UI thread: true once the device has a network, or when the player gives up asking.
bool NetworkCheck() {
  try {
    for (int round = 0;; round++) {
      if (PivraBase::CheckNetwork()) return true;
      if (round > 0) java::lang::JThread::Sleep(NETWORK_RETRY_MS);
      const bool japanese = util::Language::Japanese();
      Dialog dialog(Config::GUI_DIALOG ? Dialog::DIALOG_ERROR : Dialog::DIALOG_YESNO,
                    japanese ? "接続確認" : "Connection");
      dialog.SetText(japanese
                         ? "ネットワークが検出されませんでした。\n電波が無いか、通信が許可されて"
                           "いない可能性があります。"
                         : "Network was not detected. \nOr radio waves do not, there is a "
                           "possibility that the communication is not permitted.");
      if (Config::GUI_DIALOG) {
        dialog.ShowSelection();
        return false;
      }
      dialog.SetButtons(String(japanese ? "再接続,中止" : "Retry,Cancel").Split(','));
      if (dialog.ShowSelection() != Dialog::BUTTON_YES) return false;
    }
  } catch (const Exception& e) {
    Log::Info(e);
    return true;
  }
}

}  // namespace

void PivraBase::AddStartProcess(const String& name, int taskCount, int weight) {
  processList_.Add(MakeRef<StartProcess>(name, taskCount, weight));
}

void PivraBase::Init(int version, const String& developHost, const String& publicHost,
                     const Bytes& saved, int networkLevel) {
  if (init_) return;
  const bool reset =
      IApplication::RunOnUiThread([] { return Prefbox::GetInt(PREF_RESET, 0); }) == 1;
  pubHost_ = publicHost;
  Finish();

  appliVersion_ = version;
  networkLevel_ = networkLevel;
  developHost_ = developHost;
  publicHost_ = publicHost;
  accountType_ = -1;
  {
    const std::lock_guard lock(countersLock_);
    accessCounter_.clear();
    userCounter_.clear();
  }
  prgStart_[PROGRESS_SYSTEM] = 0;
  processNow_ = 0;
  processList_ = Vector<Ref<StartProcess>>();
  AddStartProcess(PROCESS_LOGIN, LOGIN_TASKS, LOGIN_TASKS);
  AddStartProcess(PROCESS_APPLIST);
  AddStartProcess(PROCESS_START);
  const int baseProcesses = processList_.Size();
  OnInit();
  if (processList_.Size() > baseProcesses) processProgressOn_ = true;
  AddStartProcess(PROCESS_END);

  LoadAppList();
  if (!reset) Load(saved);

  const bool debug = IsDebug();
  COMMON_SERVER = debug ? COM_DEV() : COM_PUB();
  if (accountType_ == 0) COMMON_SERVER = COM_DEV();
  if (accountType_ == 1) COMMON_SERVER = COM_PUB();
  String host = debug ? developHost : publicHost;
  if (accountType_ == 0) host = developHost;
  if (accountType_ == 1) host = publicHost;

  if (!OfflineMode() && accountType_ == 0 && !debug) {
    Answer(Dialog::DIALOG_INFO, "開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
  } else if (!OfflineMode() && accountType_ == 1 && debug && Config::GUI_DIALOG) {
    Answer(Dialog::DIALOG_INFO, "本番サーバーのユーザーIDです。\n本番サーバーへ接続します。");
  } else if (!OfflineMode() && accountType_ == 1 && debug) {
    while (true) {
      const int choice = Answer(Dialog::DIALOG_YESNOCANCEL,
                                "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
      if (choice == Dialog::BUTTON_CANCEL) {
        EndApplication();
        init_ = true;
        return;
      }
      if (choice == Dialog::BUTTON_YES &&
          Answer(Dialog::DIALOG_YESNO, "本番サーバーへ接続します。") == Dialog::BUTTON_YES) {
        break;
      }
      if (choice == Dialog::BUTTON_NO &&
          Answer(Dialog::DIALOG_YESNO, "開発サーバーへ接続します。") == Dialog::BUTTON_YES) {
        accountType_ = 0;
        COMMON_SERVER = COM_DEV();
        host = developHost;
        break;
      }
    }
  }
  SetHost(host);

  if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, "first_boot");
  AccessCounter(ACCESSCOUNT_COMMON, "boot");
  if (startCount_ != START_COUNT_MAX) startCount_++;

  init_ = true;
  Save();
  if (reset) {
    IApplication::RunOnUiThread([] {
      Prefbox::DeleteKey(PREF_RESET);
      Prefbox::Save();
    });
  }
}

void PivraBase::Start() {
  Trace(1);
  if (!init_) throw InvalidOperationException("PivraServiceが初期化されていません");
  if (start_) return;
  Trace(2);
  prgStart_[PROGRESS_SYSTEM] = 0;
  prgStart_[PROGRESS_GAME] = 0;

  if (!OfflineMode()) {
    if (networkLevel_ > NETLEVEL_LOW && !IApplication::RunOnUiThread(NetworkCheck)) {
      EndApplication();
      return;
    }
    Trace(3);
    const String publicHost = pubHost_;
    const String provider = ServiceHosts::Get(ServiceHosts::HOSTING_DOMAIN);
    const bool provided =
        !provider.IsEmpty() && ServiceHosts::HostName(publicHost).EndsWith(provider);
    if (Config::DEBUG && (IsNumericHost(publicHost) || provided)) {
      native::PivraPlugin::ShowToast(
          "『" + publicHost +
          "』は海外でブロックされる可能性があります。\n別の名前でドメインを"
          "登録しましょう。");
    }
  }

  Trace(4);
  for (; processNow_ < processList_.Size(); ++processNow_) {
    const Ref<StartProcess> process = processList_[processNow_];
    if (process->Name == PROCESS_LOGIN) {
      const bool retry =
          networkLevel_ >= NETLEVEL_HIGH || (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork());
      ConnectLogin(false, retry);
      SetSystemStartProgress(50);
    } else if (process->Name == PROCESS_APPLIST) {
      Trace(5);
      UpdateAppList();
      SetSystemStartProgress(PROGRESS_FULL);
    } else if (process->Name == PROCESS_START) {
      Trace(6);
      OnStart();
    } else if (process->Name == PROCESS_END) {
      Trace(7);
      SetOnStartProgress(PROGRESS_FULL);
      start_ = true;
      analytics::AnalyticsTracker::DispatchPageView();
    } else {
      OnStart(process->Name);
    }
  }
}

int PivraBase::GetStartProgress() {
  if (!processProgressOn_) return (prgStart_[PROGRESS_SYSTEM] + prgStart_[PROGRESS_GAME]) / 2;
  const int now = processNow_;
  int whole = 0;
  int done = 0;
  for (int i = 0; i < processList_.Size(); i++) {
    const Ref<StartProcess>& process = processList_[i];
    whole += process->Weight;
    if (i < now) done += process->Weight;
    if (i == now && process->TaskCount != 0) {
      done += process->Weight * process->TaskIndex / process->TaskCount;
    }
  }
  return whole == 0 ? 0 : done * 100 / whole;
}

void PivraBase::SetOnStartProgress(int progress) {
  const int capped = std::min(progress, PROGRESS_FULL);
  int now = prgStart_[PROGRESS_GAME];
  while (now < capped && !prgStart_[PROGRESS_GAME].compare_exchange_weak(now, capped)) {
  }
}

void PivraBase::SetSystemStartProgress(int progress) {
  const int capped = std::min(progress, PROGRESS_FULL);
  int now = prgStart_[PROGRESS_SYSTEM];
  while (now < capped && !prgStart_[PROGRESS_SYSTEM].compare_exchange_weak(now, capped)) {
  }
}

Ptr<PivraBase::StartProcess> PivraBase::CurrentStartProcess(const String& name) {
  const int now = processNow_;
  if (now < 0 || now >= processList_.Size()) return nullptr;
  const Ref<StartProcess>& process = processList_[now];
  return process->Name == name ? Ptr<StartProcess>(process) : nullptr;
}

void PivraBase::Reset() {
  IApplication::RunOnUiThread([] {
    Prefbox::SetInt(PREF_RESET, 1);
    Prefbox::Save();
  });
}

void PivraBase::Restart(const String& userId) {
  const bool wasInit = init_;
  ExecuteAsyncConnects();
  Reset();
  if (!wasInit) return;
  init_ = false;
  start_ = false;
  login_ = false;
  userId_ = userId;
  friendId_ = "";
  netUserId_ = "";
  flag_ = 0;
  IApplication::RunOnUiThread(
      [this] { Init(appliVersion_, developHost_, publicHost_, nullptr, networkLevel_); });
  const auto app = IApplication::instance_;
  if (app && app->IsTermination()) return;
  Start();
  Save();
}

int PivraBase::GetUserIdInt() const {
  return userId_ ? java::lang::JInteger::ParseInt(userId_) : -1;
}

int PivraBase::GetFriendIdInt() const {
  return friendId_ ? java::lang::JInteger::ParseInt(friendId_) : -1;
}

int PivraBase::GetNetUserIdInt() const {
  return netUserId_.IsNullOrEmpty() ? -1 : java::lang::JInteger::ParseInt(netUserId_);
}

}  // namespace pivra::morla::system
