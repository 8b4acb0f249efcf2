#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Time, waiting and threads. They come from one place so that a headless run
// can replace all three and repeat exactly; a thread that waits in any other
// way stalls such a run.
class Clock {
 public:
  static constexpr int64_t FOREVER = -1;

  virtual ~Clock() = default;

  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t UtcMillis() = 0;
  // Microseconds since the clock was made. Never goes back.
  virtual int64_t MonotonicMicros() = 0;

  // Blocks until `ready` is true or the time is up, and returns its last
  // answer; an empty `ready` is never true. It may be asked on any thread, so
  // it should read atomics and nothing else. Waiting for 0 microseconds gives
  // the other threads a turn.
  virtual bool Wait(int64_t micros, const std::function<bool()>& ready) = 0;
  // To be called after changing something that a `ready` reads.
  virtual void Notify() = 0;
  void Sleep(int64_t millis) { Wait(millis > 0 ? millis * 1000 : 0, nullptr); }

  // `body` must not throw.
  virtual void StartThread(std::function<void()> body) = 0;
  // Returns when every started thread has ended.
  virtual void JoinThreads() = 0;
};

}  // namespace platform
