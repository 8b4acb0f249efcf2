/*
 * Tells real time, lets threads sleep until a condition holds, and runs bodies on real threads.
 * Wait and Notify share one mutex and condition variable, while the list of workers has a lock of
 * its own. Workers that have finished are dropped at the next StartThread, the rest by
 * JoinThreads, at the latest in the destructor.
 */
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

class SystemClock final : public Clock {
 public:
  ~SystemClock() override { JoinThreads(); }

  int64_t UtcMillis() override {
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  int64_t MonotonicMicros() override {
    return duration_cast<microseconds>(steady_clock::now() - origin_).count();
  }

  // A negative time waits without limit, so an empty `ready` then sleeps for good. Zero yields
  // once and asks without the lock.
  bool Wait(int64_t micros, const std::function<bool()>& ready) override {
    const auto isReady = [&] { return ready && ready(); };
    if (micros == 0) {
      std::this_thread::yield();
      return isReady();
    }
    std::unique_lock lock(mutex_);
    if (micros > 0) return changed_.wait_for(lock, microseconds(micros), isReady);
    changed_.wait(lock, isReady);
    return true;
  }

  void Notify() override {
    // With the lock, no waiter is between asking and falling asleep.
    const std::lock_guard lock(mutex_);
    changed_.notify_all();
  }

  void StartThread(std::function<void()> body) override {
    const std::lock_guard lock(workersMutex_);
    workers_.remove_if([](const Worker& worker) { return worker.ended.load(); });
    Worker& worker = workers_.emplace_back();
    worker.thread = std::jthread([&worker, body = std::move(body)]() mutable {
      // The body is destroyed before `ended` is set, so what it captured is gone once the worker
      // counts as finished.
      std::exchange(body, nullptr)();
      worker.ended = true;
    });
  }

  void JoinThreads() override {
    // A thread may start another while it is being waited for.
    for (std::list<Worker> leaving;; leaving.clear()) {
      const std::lock_guard lock(workersMutex_);
      if (workers_.empty()) return;
      // Clearing `leaving` joins its threads after this pass has let go of the lock, so their
      // bodies can still call StartThread.
      leaving.swap(workers_);
    }
  }

 private:
  struct Worker {
    // Declared before the thread, so that it is destroyed after the join: the thread writes to it
    // last.
    std::atomic<bool> ended = false;
    std::jthread thread;
  };

  const steady_clock::time_point origin_ = steady_clock::now();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::mutex workersMutex_;
  std::list<Worker> workers_;
};

}  // namespace

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace platform
