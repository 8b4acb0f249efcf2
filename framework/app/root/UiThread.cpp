/*
 * Lets any thread hand work to the UI thread, and keeps that work moving while the UI thread
 * itself waits. Post queues a task under lockUITask_ and wakes the UI thread, ExecuteUIMethods
 * runs the queue, and AwaitTask brings the result or the exception back to a poster that waits.
 * Wait and SleepServing run the same queue from inside their loops, as a worker may need the UI
 * thread before it can finish. Work for the update phase has a queue of its own.
 */
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {

using java::lang::JSystem;
using java::lang::JThread;
using system::PivraBase;
using util::Log;

namespace {

void AdjustSurfaceLayout() {
  const auto canvas = Canvas::GetInstance(false);
  if (canvas && canvas->surfaceManager_) canvas->surfaceManager_->DoAdjustSurfaceLayout();
}

}  // namespace

// The queue, the poster and the UI thread share one task. The error must be stored before
// `finished` is set, because the waiting thread reads it as soon as it sees the flag.
struct IApplication::MethodTask {
  Procedure method;
  bool awaited = false;
  std::exception_ptr error;
  // Setting it hands the outcome over to the thread that waits.
  std::atomic<bool> finished = false;
};

// Without an application, or before its UI thread is recorded, every thread counts as the UI
// thread.
bool IApplication::CheckUiThread() {
  const auto app = instance_;
  if (!app) return true;
  const std::thread::id uiThread = app->uiThread_;
  // A default id belongs to no thread, so the UI thread is not recorded yet. The message asks
  // whether a static in MyConfig is initialised by a function call.
  if (uiThread == std::thread::id()) {
    Log::Info(
        "アプリケーションの初期化が完了していません。"
        "MyConfigでstatic変数の初期値に関数を指定してませんか？");
    return true;
  }
  return uiThread == std::this_thread::get_id();
}

void IApplication::ReportUiError(const Exception& e) { Log::Info("RunOnUiThread:", e); }

// Needs a live instance_. AwaitTask does not run the queue, so `wait` is for callers on other
// threads.
void IApplication::Post(Procedure method, bool wait) {
  const auto app = instance_;
  const auto task = MakeRef<MethodTask>();
  task->method = std::move(method);
  task->awaited = wait;
  {
    const std::lock_guard lock(app->lockUITask_);
    app->uiMethodTasks_.push_back(task);
  }
  // The wake comes after the push, so the woken thread finds the task, and after the lock is
  // released, so it does not have to wait for it.
  platform::Machine::Current().WakeUiThread();
  if (wait) app->AwaitTask(task);
}

void IApplication::AwaitTask(const Ref<MethodTask>& task) {
  // The task refers to the caller's stack. If the wait is cut short, it is withdrawn or, when it
  // has begun, seen to its end.
  Finally settle([&] {
    if (task->finished) return;
    {
      const std::lock_guard lock(lockUITask_);
      // The lock settles the race with TakeUiTask. A task that is still queued is removed and will
      // never run; one that is gone has been taken, and the caller's stack must stay until it
      // finishes.
      if (std::erase(uiMethodTasks_, task) > 0) return;
    }
    while (!task->finished) JThread::Yield();
  });
  JThread::WaitUntil([&finished = task->finished] { return finished.load(); });
  if (task->error) std::rethrow_exception(task->error);
}

// Takes one task and releases the lock before it runs, so a method can itself Post.
Ref<IApplication::MethodTask> IApplication::TakeUiTask() {
  const std::lock_guard lock(lockUITask_);
  if (uiMethodTasks_.empty()) return nullptr;
  const auto task = uiMethodTasks_.front();
  uiMethodTasks_.pop_front();
  return task;
}

// Runs until the queue is empty, including tasks that are added meanwhile, and returns how many
// ended without an exception.
int IApplication::ExecuteUIMethods() {
  int succeeded = 0;
  while (const auto task = TakeUiTask()) {
    // Runs at the end of each round, after the catch blocks have stored the error, and also when
    // one of them throws.
    Finally handOver([&] {
      task->finished = true;
      if (task->awaited) JThread::Notify();
    });
    try {
      task->method();
      succeeded++;
    } catch (const Exception& e) {
      task->error = std::current_exception();
      if (!task->awaited) Log::Info("ExecuteUIMethods:", e);
    } catch (...) {
      // An awaited task passes its error to the waiter. Otherwise an Exception is only logged,
      // while anything else leaves this loop, with the remaining tasks still queued.
      task->error = std::current_exception();
      if (!task->awaited) throw;
    }
  }
  return succeeded;
}

// Returns true when the method ran at once, and false when it was queued for ExecuteUpdateMethods.
bool IApplication::RunOnUpdate(Procedure method) {
  if (instance_ && !instance_->update_) {
    instance_->updateMethodTasks_.push_back(std::move(method));
    return false;
  }
  method();
  return true;
}

int IApplication::ExecuteUpdateMethods() {
  int succeeded = 0;
  for (; !updateMethodTasks_.empty(); succeeded++) {
    const Procedure method = std::move(updateMethodTasks_.front());
    // Removed before it runs, so a method that throws is not run again, and one that queues
    // another does not disturb its own entry.
    updateMethodTasks_.pop_front();
    try {
      method();
    } catch (const Exception& e) {
      Log::Info("ExecuteUpdateMethods:" + e.ToString());
      throw;
    }
  }
  return succeeded;
}

bool IApplication::Wait(const WaitMethod& wait, int64_t interval, int64_t timeout) {
  const Ptr<IApplication> server = CheckUiThread() ? instance_ : nullptr;
  const int64_t start = JSystem::CurrentTimeMillis();
  // Waits can nest, since a task run below may call Wait. Each puts back the flag as it found it,
  // so an inner one does not end the outer one's waiting state.
  Finally done([&, wasWaiting = server && server->isWaiting_] {
    if (server) server->isWaiting_ = wasWaiting;
  });

  while (!wait()) {
    // A timeout below 1 means no limit. The condition is tested first, so it wins even when the
    // time is already up.
    if (timeout >= 1 && JSystem::CurrentTimeMillis() - start > timeout) return false;
    if (server) {
      // Only the change from not waiting to waiting is announced, not each round.
      if (!server->isWaiting_.exchange(true)) JThread::Notify();
      server->ExecuteUIMethods();
      AdjustSurfaceLayout();
    }
    // Never a bare spin: whatever is waited for needs its turn, and time has to pass.
    JThread::Sleep(std::max<int64_t>(interval, 1));
  }
  return true;
}

void IApplication::Sleep(int ms) {
  constexpr int64_t LAYOUT_INTERVAL_MS = 50;
  const bool onUiThread = CheckUiThread();
  const int64_t start = JSystem::CurrentTimeMillis();
  const auto elapsed = [&] { return JSystem::CurrentTimeMillis() - start; };

  do {
    try {
      if (onUiThread) AdjustSurfaceLayout();
    } catch (const Exception& e) {
      Log::Info(e);
    }
    // A worker ends in the sleep; the UI thread has its frame to finish.
    if (onUiThread && JThread::abort_) return;
    // Sleeps in slices so that the layout keeps being adjusted: 120 ms become about 50, 50 and 20.
    // The loop also ends if the clock is set back and the elapsed time turns negative.
    JThread::Sleep(std::clamp<int64_t>(ms - elapsed(), 0, LAYOUT_INTERVAL_MS));
  } while (elapsed() >= 0 && elapsed() < ms);
}

void IApplication::SleepServing(int ms) {
  const Ptr<IApplication> server = CheckUiThread() ? instance_ : nullptr;
  if (!server) return JThread::Sleep(ms);
  platform::Machine& machine = platform::Machine::Current();
  platform::Clock& clock = machine.clock();
  // Widened before the multiplication, since an int of microseconds would overflow after about 35
  // minutes.
  const int64_t due = clock.MonotonicMicros() + int64_t{ms} * 1000;
  for (int64_t left; (left = due - clock.MonotonicMicros()) > 0;) {
    if (JThread::abort_) return;
    if (!clock.Wait(left, [&] { return machine.uiWorkQueued.load(); })) continue;
    // Cleared before the queue is run. A request that comes in meanwhile sets it again and is
    // served in the next round; clearing it afterwards would lose that request.
    machine.uiWorkQueued = false;
    server->ExecuteUIMethods();
    // On a virtual clock this lets time pass even for a worker that never stops asking.
    JThread::Yield();
  }
}

void IApplication::StartAsyncConnectThread() {
  const auto client = PivraBase::GetInstance();
  if (!client->IsLogin() || client->GetAsyncConnectNum() <= 0) return;
  // The exchange lets one worker in at a time. It comes after the tests above, which would
  // otherwise return with the flag still set.
  if (ExecuteAsyncConnectThread_.exchange(true)) return;
  JThread::StartNew([this] { ExecuteAsyncConnects(); });
}

void IApplication::ExecuteAsyncConnects() {
  const auto client = PivraBase::GetInstance();
  {
    // Declared before the connection, so the connection is released first and the flag falls after
    // it. The flag is down before Save, so a new worker need not wait for the saving.
    Finally ended([&] { ExecuteAsyncConnectThread_ = false; });
    const auto connection = client->ReadyConnection();
    try {
      PivraBase::ExecuteAsyncConnects();
    } catch (const Exception& e) {
      Log::Info(e);
    }
  }
  RunOnUiThread([&] { client->Save(); });
}

}  // namespace pivra::morla::ui
