#include "game/services/system/PivraService.h"

#include <algorithm>
#include <mutex>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/lineup/MyLineup.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace quilmar::system {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::form::FormBase;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

constexpr int PAGE_POLL_MS = 10;
constexpr int AFTER_LINEUP_MS = 500;
constexpr int BOOT_POLL_MS = 5;
// The score server's modes: the final score and the money.
constexpr int SCORE_MODE_MONEY = 1;
// The other-games list starts from the second start of the client on.
constexpr int LINEUP_FROM_START = 2;

void Pause(int ms) {
  try {
    java::lang::JThread::Sleep(ms);
  } catch (const Exception&) {
    // Woken early: an interruption only shortens the pause.
  }
}

// Pushes the page over the game's forms and waits on this worker until it has closed.
void PushAndWait(const Ref<FormBase>& page) {
  form::FormManager::GetInstance()->Push(page);
  while (page->CheckUsable()) Pause(PAGE_POLL_MS);
}

}  // namespace

PivraService::PivraService() {
  apdat_ = main::AppData::GetInstance();
  friend_ = friend_::MyFriend::GetInstance();
  lineup_ = lineup::MyLineup::GetInstance();
  migration_ = migration::MyMigration::GetInstance();
}

Ptr<PivraService> PivraService::GetInstance() {
  static std::mutex making;
  const std::lock_guard lock(making);
  if (!hub_) {
    hub_ = Ref<PivraService>(std::shared_ptr<PivraService>(new PivraService()));
    instance_ = hub_;
  }
  return hub_;
}

void PivraService::BeginAtBoot() {
  using pivra::morla::system::ServiceHosts;
  if (!ServiceHosts::IsServiceSet()) return;
  GetInstance();
  const Ref<PivraService> hub = hub_;
  const int level =
      platform::Machine::Current().settings().GetInt(ServiceHosts::NETWORK_LEVEL, NETLEVEL_LOW);
  try {
    hub->Init(cfg::MyConfig::APPLI_VERSION, ServiceHosts::Get(ServiceHosts::SERVICE_DEV),
              ServiceHosts::Get(ServiceHosts::SERVICE),
              apdat_->sysSave_->bins[main::AppData::SYSSAVEB_SERVICE], level);
  } catch (const Exception& e) {
    // A record that does not read leaves the client as far as it came; the game plays offline.
    Log::Info("The service record could not be read", e);
    return;
  }
  bootStarted_ = false;
  bootStart_ = java::lang::JThread::StartNew([hub] {
    try {
      hub->Start();
    } catch (const Exception& e) {
      // The next start runs the failed step again; until then the game plays without it.
      Log::Info("The service did not start", e);
    }
    bootStarted_ = true;
  });
}

void PivraService::EndAtBoot(const std::function<void(int percent)>& progress) {
  const Ref<java::lang::JThread> worker = bootStart_;
  const Ref<PivraService> hub = hub_;
  if (!worker || !hub) return;
  while (!bootStarted_) {
    progress(hub->GetStartProgress());
    Pause(BOOT_POLL_MS);
  }
  worker->Join();
  bootStart_ = nullptr;
  progress(hub->GetStartProgress());
  if (!hub->IsStart() || !hub->IsLogin()) return;
  // The clock follows the service's, and the saves are backed up from the first start on.
  pivra::morla::util::ClockTime::UpdateServerTime();
  hub->SetBackupMethod(BackupData);
  if (hub->GetLastBackupTime() == 0) hub->BackupUploadReserve();
}

Bytes PivraService::BackupData() {
  java::io::ByteArrayOutputStream out;
  for (int record = 0; record < main::AppData::RSSYS_NUM; record++) {
    Bytes bytes;
    try {
      bytes = pivra::morla::io::RecordStore::ReadRecord(main::AppData::RS_SYSTEM, record);
    } catch (const Exception& e) {
      // A slot that cannot be read is backed up as none.
      Log::Info(e);
    }
    StreamUtil::Write(out, bytes, true);
  }
  return out.ToByteArray();
}

void PivraService::OnGameSaved(bool /*isAuto*/) {
  const Ref<PivraService> hub = hub_;
  if (!hub || !hub->IsStart() || !hub->IsLogin()) return;
  const auto& lngs = apdat_->sysSave_->lngs;
  // The money of the play just saved counts as well: the high score follows it only as it grows.
  int64_t money = lngs[main::AppData::SYSSAVEL_MONEY_HIGHSCORE];
  if (apdat_->save_)
    money = std::max(money, static_cast<int64_t>(apdat_->save_->lngs[main::AppData::SAVEL_MONEY]));
  if (money <= lngs[main::AppData::SYSSAVEL_MONEY_NET_HIGHSCORE]) return;
  const String name = apdat_->sysSave_->strs[main::AppData::SYSSAVES_MONEY_HIGHSCORE_NAME];
  java::lang::JThread::StartNew([hub, money, name] {
    try {
      ConnectRegistScore(String::Of(SCORE_MODE_MONEY), String::Of(money), name, "");
      pivra::morla::ui::IApplication::RunOnUiThread(
          [money] {
            if (const auto apdat = main::AppData::GetInstance()) {
              apdat->sysSave_->lngs[main::AppData::SYSSAVEL_MONEY_NET_HIGHSCORE] = money;
            }
          },
          false);
    } catch (const Exception& e) {
      // The next save tries again.
      Log::Info("The high score was not sent", e);
    }
  });
}

void PivraService::PutServiceRecord(pivra::morla::util::Property& sysSave) {
  const Ref<PivraService> hub = hub_;
  if (!hub || !hub->IsInit()) return;
  sysSave.bins[main::AppData::SYSSAVEB_SERVICE] = hub->Write();
}

void PivraService::OnInit() {
  lineup_->Init();
  migration_->Init();
  // Every record written from now on carries the migration block, the first one included.
  On(FLAG_MIGRATION_SYSTEM_SAVE_DATA);
}

void PivraService::OnStart() {
  if (!PassVersionGate()) return;
  RegisterNickname();
  RefreshFriends();
  if (startCount_ >= LINEUP_FROM_START) lineup_->LineupManager::Start(1);
  ShowLineup();
}

bool PivraService::PassVersionGate() {
  if (appliVersion_ >= GetLatestVersion()) return true;
  PushAndWait(form::SubForm::Make_dialog(PivraText::LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います"), "", 0));
  const String package = pivra::morla::ui::IApplication::GetPackageName();
  pivra::morla::ui::Canvas::OpenBrowser(
      "market://details?id=" + package +
      "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" + package +
      "_lite%26utm_campaign%3Dbanner");
  form::FormManager::GetInstance()->RemoveAllForms();
  return false;
}

void PivraService::RegisterNickname() {
  if (!CheckUserId() || friend_->CheckRegistFriend()) return;
  if (const Ref<FormBase> page = friend_->GetCurrentForm(nullptr)) PushAndWait(page);
  friend_->UpdateRandomFriend();
}

void PivraService::RefreshFriends() {
  if (!friend_->CheckRegistFriend()) return;
  try {
    friend_->CgiRegistFriend(friend_->GetFriendName(),
                             friend_->GetMinute(friend_::MyFriend::FRISAVEI_MINUTE_MY));
    friend_->RefreshFriendList();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(e);
  }
  if (friend_->GetFriendList().Size() < friend_->FRIEND_MAX) friend_->UpdateRandomFriend();
}

void PivraService::ShowLineup() {
  if (!lineup_->CheckShowableLineup()) return;
  PushAndWait(lineup::MyLineup::CreateForm(0));
  Pause(AFTER_LINEUP_MS);
}

void PivraService::OnLoad(java::io::InputStream& stream) {
  if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA)) migration_->Load(StreamUtil::Read(stream, true));
  friend_->Load(StreamUtil::Read(stream, true));
  lineup_->Load(StreamUtil::Read(stream, true));
  On(FLAG_MIGRATION_SYSTEM_SAVE_DATA);
}

void PivraService::OnWrite(java::io::OutputStream& stream) {
  StreamUtil::Write(stream, migration_->Write(), true);
  StreamUtil::Write(stream, friend_->Write(), true);
  StreamUtil::Write(stream, lineup_->Write(), true);
}

void PivraService::OnNewGame(int /*take*/) {
  friend_->alreadyCheckPlayTimeBonus_ = false;
  friend_->alreadyCheckNewFriendBonus_ = false;
}

void PivraService::OnLoadGame(java::io::InputStream& stream) {
  // The friend game block holds nothing. A game saved while no service host was set ends after
  // the flags, without it, and loads the same.
  if (stream.Available() > 0) StreamUtil::Read(stream, true);
  friend_->alreadyCheckPlayTimeBonus_ = false;
  friend_->alreadyCheckNewFriendBonus_ = false;
}

void PivraService::OnWriteGame(java::io::OutputStream& stream) {
  StreamUtil::Write(stream, friend_->WriteGame(), true);
}

void PivraService::Save() { apdat_->SaveSystem(); }

void PivraService::SaveAll() {
  if (apdat_->save_) {
    apdat_->SaveGame(true, true);
    apdat_->SaveGame(false, true);
  }
  apdat_->SaveSystem();
}

}  // namespace quilmar::system
