// Backups of the player's data on the maker's backup server, by request or every few days.
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using io::Prefbox;
using java::lang::JThread;
using ui::IApplication;

constexpr int64_t SHORTEST_INTERVAL_MS = 259'200'000;  // three days
constexpr int INTERVAL_SPREAD_MS = 345'600'000;        // four days more at most
constexpr int64_t AFTER_SUCCESS_MS = 180'000;
constexpr int64_t AFTER_NOTHING_MS = 30'000;
constexpr uint8_t PACKED_MARK[] = {'Z', 'I', 'P'};

int Seconds() { return static_cast<int>(util::ClockTime::GetTime() / 1000); }

void Reserve() {
  IApplication::RunOnUiThread([] { Prefbox::SetInt(PivraBase::BACKUP_RESERVE_PREF, 1); });
}

}  // namespace

String PivraBase::BackupHost() {
  const bool development =
      Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
  return development ? SAVE_DEV() : SAVE_PUB();
}

void PivraBase::SetBackupMethod(BackupDelegate method) {
  java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
  SetBackupMethod(std::move(method), SHORTEST_INTERVAL_MS + random.NextInt() % INTERVAL_SPREAD_MS);
}

void PivraBase::SetBackupMethod(BackupDelegate method, int64_t interval) {
  backupMethod_ = std::move(method);
  autoBackupInterval_ = interval;
  if (interval <= 0) return;
  IApplication::RunOnUiThread([&] {
    if (Prefbox::HasKey(BACKUP_INTERVAL_PREF)) return;
    Prefbox::SetInt(BACKUP_INTERVAL_PREF, static_cast<int>(interval / 1000));
    Prefbox::Save();
  });
}

bool PivraBase::IsAutoBackup() {
  return IApplication::RunOnUiThread([] { return Prefbox::GetInt(BACKUP_AUTO_PREF, 1) == 1; });
}

void PivraBase::SetAutoBackup(bool on) {
  IApplication::RunOnUiThread([on] {
    Prefbox::SetInt(BACKUP_AUTO_PREF, on ? 1 : 0);
    Prefbox::Save();
  });
}

void PivraBase::BackupUploadReserve() {
  IApplication::RunOnUiThread([] {
    Prefbox::SetInt(BACKUP_RESERVE_PREF, 1);
    Prefbox::Save();
  });
}

int64_t PivraBase::GetLastBackupTime() {
  return IApplication::RunOnUiThread([] { return Prefbox::GetInt(BACKUP_LASTDATE_PREF, 0); }) *
         int64_t{1000};
}

Bytes PivraBase::Compress(const Bytes& data, bool verify) {
  if (!data || data.Length() == 0) return data;
  try {
    const Bytes packed = util::Compressor::Compress(data);
    if (!packed || packed.Length() >= data.Length()) return data;
    if (verify && !util::Compressor::Expand(packed).SameElements(data)) return data;
    Bytes marked(packed.Length() + 3);
    std::copy(std::begin(PACKED_MARK), std::end(PACKED_MARK), marked.begin());
    std::copy(packed.begin(), packed.end(), marked.begin() + 3);
    return marked;
  } catch (const Exception& e) {
    util::Log::Info("backup: " + e.Message());
    return data;
  }
}

String PivraBase::ConnectSaveServer() {
  const String host = BackupHost();
  if (host.IsEmpty()) throw IOException("no backup host is set");
  const Bytes reply = Connect(host + "cgi/server.php" + MakeQuery("pid", Config::PID) +
                              MakeQuery("userid", GetUserId()));
  return reply ? String(std::string(reply.begin(), reply.end())).Trim() : String("");
}

void PivraBase::ConnectSaveSet(const Bytes& data) {
  const Bytes packed = Compress(data, true);
  const String server = ConnectSaveServer();
  const String base = server.IsEmpty() ? BackupHost() : "https://" + server + "/";
  Connect(base + "cgi/savedata.php" + MakeQuery("mode", "set") +
              MakeQuery("pkg", IApplication::GetPackageName()) + MakeQuery("userid", GetUserId()),
          packed, false, true);
}

bool PivraBase::BackupUpload() {
  if (!backupMethod_) return false;
  Bytes data;
  try {
    data = backupMethod_();
  } catch (const Exception& e) {
    util::Log::Info("backup: " + e.Message());
    return false;
  }
  if (!data) return false;
  ConnectSaveSet(data);
  IApplication::RunOnUiThread([] {
    const int now = Seconds();
    Prefbox::SetInt(BACKUP_LASTDATE_PREF, now);
    Prefbox::DeleteKey(BACKUP_RESERVE_PREF);
    Prefbox::SetInt(BACKUP_LASTTIME_PREF, now);
    Prefbox::Save();
  });
  Save();
  return true;
}

int64_t PivraBase::BackupRetryWait(int failedBefore) {
  switch (failedBefore) {
    case 0: return 300'000;
    case 1: return 600'000;
    case 2: return 1'800'000;
    default: return 3'600'000;
  }
}

void PivraBase::UpdateBackupReserve() {
  if (backupRunning_ || !start_ || !backupMethod_) return;
  if (IsAutoBackup() && autoBackupInterval_ > 0) {
    const int interval =
        Prefbox::GetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval_ / 1000));
    const int now = Seconds();
    if (!Prefbox::HasKey(BACKUP_LASTTIME_PREF)) {
      Prefbox::SetInt(BACKUP_LASTTIME_PREF, now);
      Prefbox::Save();
    } else {
      const int64_t passed = int64_t{now} - Prefbox::GetInt(BACKUP_LASTTIME_PREF);
      if (passed < 0) {
        // The clock went back: the interval starts again.
        Prefbox::SetInt(BACKUP_LASTTIME_PREF, now);
        Prefbox::Save();
      } else if (passed > interval) {
        Prefbox::SetInt(BACKUP_RESERVE_PREF, 1);
        Prefbox::SetInt(BACKUP_LASTTIME_PREF, now);
        Prefbox::DeleteKey(BACKUP_INTERVAL_PREF);
        Prefbox::Save();
      }
    }
  }
  if (Prefbox::GetInt(BACKUP_RESERVE_PREF, 0) != 1) return;
  backupRunning_ = true;
  thBackupThread_ = JThread::StartNew([this] { RunBackup(); });
}

void PivraBase::RunBackup() {
  const Finally ended([this] { backupRunning_ = false; });
  int64_t wait = 0;
  try {
    IApplication::RunOnUiThread([] { Prefbox::DeleteKey(BACKUP_RESERVE_PREF); });
    if (BackupUpload()) {
      failedBackupCount_ = 0;
      wait = AFTER_SUCCESS_MS;
    } else {
      Reserve();
      wait = AFTER_NOTHING_MS;
    }
  } catch (const Exception& e) {
    util::Log::Info("backup: " + e.Message());
    Reserve();
    wait = BackupRetryWait(failedBackupCount_);
    failedBackupCount_++;
  }
  // While this thread waits, no other upload starts.
  try {
    JThread::Sleep(wait);
  } catch (const ThreadInterruptedException&) {
    // Interrupted: the next upload may start sooner.
  }
}

}  // namespace pivra::morla::system
