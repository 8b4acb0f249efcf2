#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/Clock.h"

namespace platform {

// A clock for runs that must repeat exactly. Its threads, and the one that made it, work one at a
// time and hand over only when they wait, in a fixed order. Time stands still while one works, and
// jumps ahead when all are waiting.
//
// Any other thread may read the time, but it waits in real time and is outside that promise.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t startUtcMillis);
  ~VirtualClock() override;

  // Moves the calendar alone, as when the player sets the computer's clock.
  void SetUtcMillis(int64_t millis) { startUtcMillis_ = millis - now_ / 1000; }

  int64_t UtcMillis() override { return startUtcMillis_ + now_ / 1000; }
  int64_t MonotonicMicros() override { return now_; }
  bool Wait(int64_t micros, const std::function<bool()>& ready) override;
  // Every hand-over asks all waiters anyway.
  void Notify() override {}
  void StartThread(std::function<void()> body) override;
  void JoinThreads() override;

 private:
  struct Member {
    std::thread::id id;
    std::thread thread;
    std::condition_variable turn;
    int64_t wakeAt = 0;
    const std::function<bool()>* ready = nullptr;
  };
  using Seat = std::list<Member>::iterator;
  using Lock = std::unique_lock<std::mutex>;

  void RunMember(Seat seat, std::function<void()> body);
  // Chooses who works next: the first to be due, looking round from `first`.
  void HandOver(Seat first, Lock& lock);
  bool WakeFirstDue(Seat first);
  void JoinEnded(Lock& lock);

  std::atomic<int64_t> startUtcMillis_;
  std::atomic<int64_t> now_ = 0;
  std::mutex mutex_;
  std::list<Member> members_;
  std::list<Member> ended_;
  Member* working_ = nullptr;
  std::atomic<int> started_ = 0;
};

}  // namespace platform
