/*
 * Keeps the server's time either in the native plugin or, if that does not take it, in a counter
 * that a thread advances by the device's clock. GetTime returns the device's time until SetTime
 * has run, then the counter if there is one, else the plugin's time. UpdateServerTime asks the
 * server on another thread, with growing pauses between tries. One mutex guards the counter and
 * both flags, and is not held during sleeps or requests.
 */
#include "framework/foundation/time/ClockTime.h"

#include <algorithm>
#include <mutex>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"

using java::lang::JSystem;
using java::lang::JThread;
using pivra::morla::native::PivraPlugin;
using pivra::morla::system::PivraBase;

namespace pivra::morla::util {
namespace {

constexpr int64_t LONGEST_TICK_MS = 1000;
constexpr FixedArray RETRY_SECONDS{5, 15, 30, 60};

struct ClockTimeCounter {
  int64_t now_ = 0;
  int64_t lastUpdateTime_ = 0;  // The device's clock when now_ was last right.
  int precision_ = 0;
};

std::mutex mutex;  // Guards all below, the counter's fields too.
bool isSetTime_ = false;
Ref<ClockTimeCounter> counter_;  // Its thread runs for as long as it is this one.
bool serverTimeUpdating_ = false;

void Count(const Ref<ClockTimeCounter>& counter) {
  std::unique_lock lock(mutex);
  // Destroy clears `counter_`, and a later SetTime may install another; either way this thread
  // sees that its counter is no longer current and ends.
  while (counter == counter_) {
    const int64_t deviceTime = JSystem::CurrentTimeMillis();
    // A pause of 200 ms adds 200. A device clock put back an hour adds 0, and one put forward an
    // hour adds 1000.
    counter->now_ += std::clamp<int64_t>(deviceTime - counter->lastUpdateTime_, 0, LONGEST_TICK_MS);
    counter->lastUpdateTime_ = deviceTime;
    // Copied under the lock, as SetTime may rewrite it. The lock is then let go for the sleep, so
    // that GetTime is not held up.
    const int pause = counter->precision_;
    lock.unlock();
    JThread::Sleep(pause);
    lock.lock();
  }
}

// False when it is worth trying again.
bool AskServer() {
  const auto client = PivraBase::GetInstance();
  const auto connection = client->ReadyConnection();
  try {
    client->ConnectTime();
    return true;
  } catch (const Exception& error) {
    // A 404 ends the asking, since the service is not there; any other Exception leads to another
    // try.
    const bool noSuchService = error.Message().Contains("404");
    if (noSuchService) {
      Log::Info("time.php : " + error.Message());
    } else {
      Log::Info(error);
    }
    return noSuchService;
  }
}

void FetchServerTime() {
  // Runs also when Sleep throws on an interrupt or at termination; otherwise the flag would stay
  // true and block later updates.
  const Finally done([] {
    const std::lock_guard lock(mutex);
    serverTimeUpdating_ = false;
  });
  // The pauses are 5, 15, 30 and 60 seconds, and then 60 again for as long as it fails.
  for (int wait = 0; !AskServer(); wait = std::min(wait + 1, RETRY_SECONDS.Length() - 1)) {
    JThread::Sleep(RETRY_SECONDS[wait] * 1000);
  }
}

}  // namespace

void ClockTime::SetTime(int64_t time, int precision) {
  const bool keptNatively = PivraPlugin::SetClockTime(time, precision);
  Ref<ClockTimeCounter> fresh;
  {
    const std::lock_guard lock(mutex);
    isSetTime_ = true;
    if (keptNatively) return;
    // An existing counter is overwritten in place and its thread carries on from the new time, so
    // a thread is started just for a fresh one.
    if (!counter_) counter_ = fresh = MakeRef<ClockTimeCounter>();
    *counter_ = {time, JSystem::CurrentTimeMillis(), precision};
  }
  if (fresh) JThread::StartNew([fresh] { Count(fresh); });
}

int64_t ClockTime::GetTime() {
  {
    const std::lock_guard lock(mutex);
    if (!isSetTime_) return JSystem::CurrentTimeMillis();
    if (counter_) return counter_->now_;
  }
  return PivraPlugin::GetClockTime();
}

void ClockTime::Destroy() {
  const std::lock_guard lock(mutex);
  counter_ = nullptr;
}

void ClockTime::UpdateServerTime() {
  {
    const std::lock_guard lock(mutex);
    // Testing and setting under one lock keeps a second call from starting another fetch while one
    // is running.
    if (!counter_ || std::exchange(serverTimeUpdating_, true)) return;
  }
  JThread::StartNew(FetchServerTime);
}

}  // namespace pivra::morla::util
