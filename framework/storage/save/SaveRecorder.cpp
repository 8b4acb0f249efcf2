/*
 * Decides when a save body runs and keeps the save lock that it runs under. A save that isn't
 * immediate just sets its flag in saveReserve_; a forced Unlock frees the lock and turns the flags
 * into immediate saves on the UI thread. SaveNow takes SaveGame_lock first, then the save lock,
 * and calls the game's hooks between the client's begin and end calls.
 */
#include "framework/storage/save/SaveRecorder.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"

namespace pivra::morla::ui {

using java::lang::JThread;

constexpr int LOCK_POLL_MILLIS = 10;

bool SaveRecorder::TryLock() {
  const Ref<JThread> self = JThread::CurrentThread();
  std::lock_guard lock(stateLock_);
  // The owner passes and goes one deeper, so two Lock() calls need two plain Unlock() calls.
  if (lockThreadCount_ > 0 && lockThread_ != self) return false;
  lockThread_ = self;
  lockThreadCount_++;
  return true;
}

void SaveRecorder::Lock() {
  while (!TryLock()) {
    try {
      JThread::Sleep(LOCK_POLL_MILLIS);
    } catch (const ThreadInterruptedException&) {
      // Going on without the lock is never an option.
    }
  }
}

void SaveRecorder::Unlock(bool forced) {
  {
    std::lock_guard lock(stateLock_);
    if (--lockThreadCount_ < 1 || forced) {
      lockThreadCount_ = 0;
      lockThread_ = nullptr;
    }
  }
  // Comes after the block that holds stateLock_, since a save takes that non-recursive mutex again
  // in TryLock().
  if (forced) RunReservedSaves();
}

void SaveRecorder::RunReservedSaves() {
  for (const bool isAuto : {false, true}) {
    // Cleared before the save, so a request made while it runs stays for the next forced unlock.
    if (!saveReserve_[isAuto].exchange(false)) continue;
    try {
      SaveGame(isAuto, true);
    } catch (const Exception& e) {
      util::Log::Info(e);
    }
  }
}

void SaveRecorder::SaveGame(bool isAuto, bool immediate) {
  IApplication::RunOnUiThread([=, this] {
    if (!immediate) {
      saveReserve_[isAuto] = true;
      return;
    }
    SaveNow(isAuto);
    // What was queued for the server has been saved with the game, so now it may go out.
    if (const auto app = IApplication::GetCurrentApp()) app->StartAsyncConnectThread();
  });
}

void SaveRecorder::SaveNow(bool isAuto) {
  std::lock_guard body(SaveGame_lock);
  Lock();
  Finally unlock([this] { Unlock(false); });
  const auto client = system::PivraBase::GetInstance();
  if (!isAuto) CancelAutoSave();
  if (client) client->OnSaveGameBegin();
  PreSaveGame();
  OnSaveGame(isAuto);
  PostSaveGame();
  if (client) client->OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
  IApplication::RunOnUiThread([this] {
    std::lock_guard body(SaveGame_lock);
    OnSaveSystem();
  });
}

}  // namespace pivra::morla::ui
