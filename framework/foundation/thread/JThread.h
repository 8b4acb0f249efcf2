#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/foundation/Core.h"
#include "framework/foundation/thread/JRunnable.h"

namespace java::lang {

// A thread on the machine's clock. It runs on when its JThread is dropped; the host ends and joins
// all threads at quit. An error that leaves the body is logged.
//
// Wait only through this class, and hold no std::mutex while waiting (JLock is for that): a
// headless run lets one thread work at a time, and switches threads here.
class JThread : public Shareable {
 public:
  static constexpr int NORM_PRIORITY = 0;
  static constexpr int MAX_PRIORITY = 1;
  static constexpr int MIN_PRIORITY = 2;
  static constexpr int64_t FOREVER = -1;

  // Set when the application terminates: from then on every sleep or wait ends in ThreadExit.
  static inline std::atomic<bool> abort_ = false;

  // Wraps no thread.
  JThread() = default;
  explicit JThread(Ref<JRunnable> target);
  explicit JThread(std::function<void()> start);

  // Makes a thread and starts it.
  static Ref<JThread> StartNew(std::function<void()> start);

  void Start();
  // The thread's current or next sleep or wait ends in ThreadInterruptedException.
  void Interrupt();
  // Started and not yet ended.
  bool IsAlive() const;
  void Join() const;

  // Only remembered: Linux lets no ordinary program raise a priority again.
  int GetPriority() const { return priority_; }
  void SetPriority(int newPriority) { priority_ = newPriority; }

  static void Sleep(int64_t millis);
  // Gives the other threads a turn, and never aborts.
  static void Yield();
  // Sleeps until `ready` is true or the time is up, and says which. `ready` may be asked on any
  // thread, so it reads only atomics; whoever changes one of them calls Notify.
  static bool WaitUntil(const std::function<bool()>& ready, int64_t millis = FOREVER);
  static void Notify();

  // Always the same object for one thread: for a started JThread, that JThread.
  static Ref<JThread> CurrentThread();
  static bool IsCurrentThread(Ptr<const JThread> thread);

  // Sets `abort_`, wakes every sleeper and waits for all threads to end.
  static void AbortAndJoinAll();

  // Whether both wrap the same thread.
  bool Equals(Ptr<const JThread> other) const { return other && thread_ == other->thread_; }
  bool operator==(const JThread& other) const { return Equals(&other); }
  int GetHashCode() const { return static_cast<int>(std::hash<const void*>()(this)); }

 private:
  struct State;

  void RunBody();

  std::shared_ptr<State> thread_;
  int priority_ = NORM_PRIORITY;
};

}  // namespace java::lang
