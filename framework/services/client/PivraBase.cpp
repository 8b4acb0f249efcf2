#include "framework/services/client/PivraBase.h"

#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/notify/NotifyManager.h"

namespace pivra::morla::system {
namespace {

class PivraDummy final : public PivraBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

}  // namespace

PivraBase::~PivraBase() {
  if (instance_ == this) instance_ = nullptr;
}

Ptr<PivraBase> PivraBase::GetInstance() {
  static PivraDummy dummy_;
  return instance_ ? instance_ : &dummy_;
}

void PivraBase::SetGameState(bool playing) {
  const bool entered = !isPlaying_.exchange(playing) && playing;
  const auto notify = notification::ui::NotifyManager::instance_;
  if (entered && notify) notify->DoCancel();
}

void PivraBase::SetReserveSave(bool all) {
  int none = RESERVE_NONE;
  if (all) {
    reserveSave = RESERVE_SAVE_ALL;
  } else {
    reserveSave.compare_exchange_strong(none, RESERVE_SAVE);
  }
}

void PivraBase::RunReservedSave() {
  if (!reserveSaveEnable) return;
  const int level = reserveSave.exchange(RESERVE_NONE);
  if (level == RESERVE_SAVE_ALL) SaveAll();
  if (level == RESERVE_SAVE) Save();
}

Array<appli::GameAppli> PivraBase::GetAppList(bool /*languageOnly*/, bool /*releaseOnly*/) {
  // The list comes from the service.
  if (login_) NotBuilt("PivraBase::GetAppList");
  return Array<appli::GameAppli>(0);
}

void PivraBase::ConnectTime() {
  constexpr int PRECISION_MS = 10;
  if (login_) NotBuilt("PivraBase::ConnectTime");
  util::ClockTime::SetTime(java::lang::JSystem::CurrentTimeMillis(), PRECISION_MS);
}

int PivraBase::GetAsyncConnectNum() const {
  if (login_) NotBuilt("PivraBase::GetAsyncConnectNum");
  return 0;
}

void PivraBase::ExecuteAsyncConnects() {
  if (GetInstance()->login_) NotBuilt("PivraBase::ExecuteAsyncConnects");
}

}  // namespace pivra::morla::system
