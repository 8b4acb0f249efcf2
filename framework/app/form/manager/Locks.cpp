/*
 * Makes the threads that run forms and those that change them wait for each other, in three ways.
 * LockUpdate and UnlockUpdate keep a counted lock that AwaitUpdateLock sits out. WaitLateUpdate
 * holds a worker until its flag is lowered elsewhere. BeginSynchronize asks the form thread to
 * stop, and ParkWhileSynchronized is where that thread answers and stands until the request is
 * withdrawn.
 */
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"

namespace pivra::morla::form {
namespace {

using java::lang::JSystem;
using java::lang::JThread;
using ui::IApplication;

void SleepThroughInterrupts(int ms) {
  try {
    JThread::Sleep(ms);
  } catch (const ThreadInterruptedException&) {
    // The handshake has to be seen through.
  }
}

}  // namespace

void FormManagerBase::LockUpdate() {
  const std::lock_guard lock(lockUpdateLock_);
  if (!lockUpdate_.exchange(true)) lockUpdateTime_.reset();
  lockUpdateCount_++;
}

// Only the outermost unlock opens the lock: after two locks, the first unlock takes the count from
// 2 to 1 and returns 0. The last returns the milliseconds since AwaitUpdateLock began to wait, or
// 0 if nothing waited.
int64_t FormManagerBase::UnlockUpdate() {
  std::optional<int64_t> waitingSince;
  {
    const std::lock_guard lock(lockUpdateLock_);
    if (--lockUpdateCount_ > 0) return 0;
    lockUpdateCount_ = 0;
    lockUpdate_ = false;
    waitingSince = lockUpdateTime_;
  }
  JThread::Notify();
  return waitingSince ? JSystem::CurrentTimeMillis() - *waitingSince : 0;
}

void FormManagerBase::AwaitUpdateLock() {
  if (!lockUpdate_) return;
  const int64_t now = JSystem::CurrentTimeMillis();
  {
    const std::lock_guard lock(lockUpdateLock_);
    if (!lockUpdateTime_) lockUpdateTime_ = now;
  }
  JThread::WaitUntil([this] { return !lockUpdate_; });
}

bool FormManagerBase::WaitLateUpdate() {
  if (IApplication::CheckUiThread()) return true;
  const auto app = IApplication::instance_;
  waitLateUpdate_ = true;
  JThread::WaitUntil([&] { return !waitLateUpdate_ || app->IsWaiting(); });
  // A flag still raised here means the application's own waiting ended the wait, so the result is
  // false.
  return !waitLateUpdate_.exchange(false);
}

void FormManagerBase::BeginSynchronize() {
  while (synchronizing_ || requestSynchronize_.exchange(true)) SleepThroughInterrupts(1);
  while (!synchronizing_) SleepThroughInterrupts(1);
}

void FormManagerBase::ParkWhileSynchronized() {
  constexpr int NEXT_REQUEST_GRACE_MS = 10;
  while (requestSynchronize_) {
    synchronizing_ = true;
    while (requestSynchronize_) SleepThroughInterrupts(1);
    synchronizing_ = false;
    JThread::Yield();
    SleepThroughInterrupts(NEXT_REQUEST_GRACE_MS);
  }
}

}  // namespace pivra::morla::form
