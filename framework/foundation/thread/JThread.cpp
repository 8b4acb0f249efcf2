/*
 * Runs bodies on threads of the machine's clock and lets sleeps be cut short. Start hands RunBody
 * to the clock; when the body ends, RunBody sets `ended` and notifies, which releases Join. Sleep
 * goes through WaitUntil, which watches `abort_` and the thread's own interrupt flag beside the
 * caller's condition. Whatever changes one of these flags must notify the clock afterwards, or a
 * sleeper may not look again.
 */
#include "framework/foundation/thread/JThread.h"

#include "framework/foundation/diagnostics/Log.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

namespace java::lang {

using pivra::morla::util::Log;

// Shared by all copies of a JThread, which is why Equals compares this pointer. The flags are
// atomic because other threads read them while the body runs.
struct JThread::State {
  std::function<void()> body;
  std::atomic<bool> started = false;
  std::atomic<bool> ended = false;
  std::atomic<bool> interrupted = false;
};

namespace {

// The registry of threads: each holds its own entry, so it needs no lock and no pruning.
thread_local Ref<JThread> currentThread;

platform::Clock& Clock() { return platform::Machine::Current().clock(); }

}  // namespace

JThread::JThread(Ref<JRunnable> target) : JThread([target] { target->Run(); }) {}

JThread::JThread(std::function<void()> start) : thread_(std::make_shared<State>()) {
  thread_->body = std::move(start);
}

Ref<JThread> JThread::StartNew(std::function<void()> start) {
  auto thread = MakeRef<JThread>(std::move(start));
  thread->Start();
  return thread;
}

void JThread::Start() {
  if (!thread_) return;
  // Test and set in one step: of two threads starting the same object, one gets through and the
  // other throws.
  if (thread_->started.exchange(true)) {
    throw InvalidOperationException("Thread has already been started.");
  }
  // The running thread needs a counted reference. An object that no Ref owns, such as one on the
  // stack, is copied, and the copy shares its State.
  const Ref<JThread> self = weak_from_this().expired() ? MakeRef<JThread>(*this) : RefTo(this);
  Clock().StartThread([self] {
    currentThread = self;
    self->RunBody();
    currentThread = nullptr;
  });
}

void JThread::RunBody() {
  try {
    // Taken out, so that what the body holds is let go when it ends: often this thread's owner.
    std::exchange(thread_->body, nullptr)();
  } catch (const ThreadExit&) {
    // The application is ending.
  } catch (const Exception& error) {
    Log::Error(error);
  } catch (const std::exception& error) {
    Log::Error(Exception(error.what()));
  }
  // Reached after a logged error too, and set before Notify so that a woken Join finds it true.
  thread_->ended = true;
  Notify();
}

void JThread::Interrupt() {
  if (!thread_) return;
  thread_->interrupted = true;
  Notify();
}

bool JThread::IsAlive() const { return thread_ && thread_->started && !thread_->ended; }

void JThread::Join() const {
  if (IsAlive()) Clock().Wait(platform::Clock::FOREVER, [this] { return !IsAlive(); });
}

void JThread::Sleep(int64_t millis) {
  const int count = static_cast<int>(millis);
  if (count < FOREVER) throw ArgumentOutOfRangeException("millis");
  WaitUntil(nullptr, count);
}

void JThread::Yield() { Clock().Sleep(0); }

bool JThread::WaitUntil(const std::function<bool()>& ready, int64_t millis) {
  constexpr int64_t LONGEST_MILLIS = 1'000'000'000'000;
  State& self = *CurrentThread()->thread_;
  const auto isReady = [&] { return ready && ready(); };
  // The cap keeps the product far inside 64 bits: 10^12 ms become 10^15 microseconds, some 31
  // years.
  const int64_t micros =
      millis < 0 ? platform::Clock::FOREVER : std::min(millis, LONGEST_MILLIS) * 1000;
  Clock().Wait(micros, [&] { return abort_ || self.interrupted || isReady(); });
  // Readiness goes first: if an interrupt arrives at the same moment, the call returns true and
  // the flag stays set for the next wait.
  if (isReady()) return true;
  if (abort_) throw ThreadExit();
  // Taking the flag back makes one interrupt end one wait.
  if (self.interrupted.exchange(false)) throw ThreadInterruptedException("Thread was interrupted.");
  return false;
}

void JThread::Notify() { Clock().Notify(); }

Ref<JThread> JThread::CurrentThread() {
  if (!currentThread) {
    // A thread that Start did not launch gets a wrapper without a body at its first call. Being
    // marked as started, it counts as alive and cannot be started.
    currentThread = MakeRef<JThread>(std::function<void()>());
    currentThread->thread_->started = true;
  }
  return currentThread;
}

bool JThread::IsCurrentThread(Ptr<const JThread> thread) { return CurrentThread()->Equals(thread); }

void JThread::AbortAndJoinAll() {
  abort_ = true;
  Notify();
  Clock().JoinThreads();
}

}  // namespace java::lang
