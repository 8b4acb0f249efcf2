/*
 * Runs a group of threads one at a time on a simulated clock. A member gives up its turn in Wait,
 * which notes a deadline and a condition and calls HandOver. That picks the next member that is
 * due, and moves now_ forward only when none is. mutex_ guards the member lists and working_, but
 * the working thread runs its own code without it. Threads that have ended are parked in ended_
 * and joined by a later StartThread or JoinThreads.
 */
#include "platform/headless/VirtualClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int64_t NEVER = std::numeric_limits<int64_t>::max();
// Giving up a turn takes time, or a loop that yields until a deadline would never end.
constexpr int64_t YIELD_MICROS = 100;
// When every member waits without a limit, only an outside thread can help. This is its chance.
constexpr int DEADLOCK_MILLIS = 20'000;

bool WaitInRealTime(int64_t micros, const std::function<bool()>& ready) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
  while (!(ready && ready())) {
    if (micros >= 0 && std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(200us);
  }
  return true;
}

}  // namespace

VirtualClock::VirtualClock(int64_t startUtcMillis) : startUtcMillis_(startUtcMillis) {
  working_ = &members_.emplace_back();
  working_->id = std::this_thread::get_id();
}

VirtualClock::~VirtualClock() { JoinThreads(); }

bool VirtualClock::Wait(int64_t micros, const std::function<bool()>& ready) {
  // With micros 0 the caller wants to yield, so it goes through the hand-over even if its
  // condition already holds.
  if (micros != 0 && ready && ready()) return true;
  Lock lock(mutex_);
  const Seat seat = std::ranges::find(members_, std::this_thread::get_id(), &Member::id);
  if (seat == members_.end()) {
    lock.unlock();
    return WaitInRealTime(micros, ready);
  }
  // A yield at 5000 is due at 5100. A negative limit becomes NEVER, so that only the condition can
  // end the wait.
  seat->wakeAt = micros < 0 ? NEVER : now_ + (micros == 0 ? YIELD_MICROS : micros);
  seat->ready = ready ? &ready : nullptr;
  // The search starts behind the caller, so it is itself asked last.
  HandOver(std::next(seat), lock);
  seat->turn.wait(lock, [&] { return working_ == &*seat; });
  seat->ready = nullptr;
  return ready && ready();
}

void VirtualClock::StartThread(std::function<void()> body) {
  Lock lock(mutex_);
  JoinEnded(lock);
  const Seat seat = members_.emplace(members_.end());
  // The new thread stops at mutex_ until this function returns, so its id is set before it can
  // work.
  seat->thread = std::thread(&VirtualClock::RunMember, this, seat, std::move(body));
  seat->id = seat->thread.get_id();
  started_++;
}

void VirtualClock::JoinThreads() {
  Wait(FOREVER, [this] { return started_ == 0; });
  Lock lock(mutex_);
  JoinEnded(lock);
}

void VirtualClock::RunMember(Seat seat, std::function<void()> body) {
  Lock lock(mutex_);
  seat->turn.wait(lock, [&] { return working_ == &*seat; });
  lock.unlock();
  // Destroys the body and what it captured while this thread still has the turn.
  std::exchange(body, nullptr)();
  lock.lock();
  const Seat next = std::next(seat);
  // Out of the round, but not yet to be joined: the hand-over may let go of the lock.
  std::list<Member> leaving;
  leaving.splice(leaving.end(), members_, seat);
  // Lowered before the hand-over, which may ask the condition in JoinThreads.
  started_--;
  HandOver(next, lock);
  ended_.splice(ended_.end(), leaving);
}

void VirtualClock::HandOver(Seat first, Lock& lock) {
  working_ = nullptr;
  for (int stalledMillis = 0; !WakeFirstDue(first);) {
    const int64_t next = std::ranges::min_element(members_, {}, &Member::wakeAt)->wakeAt;
    if (next != NEVER) {
      now_ = next;
      continue;
    }
    if (++stalledMillis > DEADLOCK_MILLIS) {
      std::fputs("deadlock: every thread is waiting for another\n", stderr);
      std::abort();
    }
    lock.unlock();
    std::this_thread::sleep_for(1ms);
    lock.lock();
  }
}

bool VirtualClock::WakeFirstDue(Seat first) {
  Seat seat = first;
  for (size_t left = members_.size(); left > 0; left--, ++seat) {
    if (seat == members_.end()) seat = members_.begin();
    // Conditions run here on another thread with mutex_ held, so they must not call Wait or
    // StartThread.
    if (seat->wakeAt <= now_ || (seat->ready && (*seat->ready)())) {
      working_ = &*seat;
      seat->turn.notify_one();
      return true;
    }
  }
  return false;
}

void VirtualClock::JoinEnded(Lock& lock) {
  std::list<Member> ended;
  ended.swap(ended_);
  lock.unlock();
  for (Member& member : ended) member.thread.join();
  lock.lock();
}

}  // namespace platform
