#include "game/shell/loading/ThreadPool.h"

#include <atomic>
#include <deque>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JLock.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Device.h"
#include "platform/Machine.h"

namespace quilmar::ext::util {

using java::lang::JThread;
using pivra::morla::util::Log;

namespace {

// The workers and the queue. The queue lock guards the containers; the counters are
// atomics, because the workers' wake-up tests may only read atomics.
struct Pool {
  java::lang::JLock queueLock_;
  std::deque<Ref<ThreadPool::WorkItem>> queued;  // handed over, not yet started
  Vector<Ref<ThreadPool::WorkItem>> list_;       // pending: queued or running
  std::vector<std::exception_ptr> exception_;    // in the order caught
  std::vector<Ref<JThread>> workers;
  std::atomic<int> waiting = 0;  // the size of `queued`
  std::atomic<int> pending = 0;  // the size of `list`
  std::atomic<int> busy = 0;
  std::atomic<int> maxThreads = 1;
  std::atomic<bool> shutdown = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

void RunWorker();

// Makes workers up to the limit while work waits; workers that a quit ended are replaced.
void HireWorkers(Pool& pool) {
  std::erase_if(pool.workers, [](const Ref<JThread>& worker) { return !worker->IsAlive(); });
  while (static_cast<int>(pool.workers.size()) < pool.maxThreads && pool.waiting > 0) {
    pool.workers.push_back(JThread::StartNew(RunWorker));
  }
}

bool MayStart(const Pool& pool) {
  return pool.shutdown || (pool.waiting > 0 && pool.busy < pool.maxThreads);
}

void RunWorker() {
  Pool& pool = ThePool();
  while (true) {
    JThread::WaitUntil([&pool] { return MayStart(pool); });
    Ref<ThreadPool::WorkItem> item;
    {
      std::lock_guard guard(pool.queueLock_);
      if (pool.shutdown) return;
      if (pool.queued.empty() || pool.busy >= pool.maxThreads) continue;
      item = pool.queued.front();
      pool.queued.pop_front();
      pool.waiting = static_cast<int>(pool.queued.size());
      pool.busy++;
    }
    // Counted off however the item ends: a worker that a quit ends midway would otherwise hold
    // its place for the rest of the process, and the pool of a later start would never begin.
    const Finally done([&pool] {
      pool.busy--;
      JThread::Notify();
    });
    ThreadPool::CallBack(item);
  }
}

}  // namespace

bool ThreadPool::QueueThread(WaitCallback callback, std::any state) {
  Pool& pool = ThePool();
  if (pool.shutdown) return false;
  const auto item = MakeRef<WorkItem>(WorkItem{std::move(callback), std::move(state)});
  {
    std::lock_guard guard(pool.queueLock_);
    pool.list_.AddElement(item);
    pool.pending = pool.list_.Size();
    pool.queued.push_back(item);
    pool.waiting = static_cast<int>(pool.queued.size());
    HireWorkers(pool);
  }
  JThread::Notify();
  return true;
}

void ThreadPool::CallBack(const Ref<WorkItem>& item) {
  Pool& pool = ThePool();
  // Removed whatever happens, the thread's own end at quit included.
  const Finally remove([&] {
    std::lock_guard guard(pool.queueLock_);
    pool.list_.RemoveElement(item);
    pool.pending = pool.list_.Size();
  });
  try {
    item->callback(item->state);
  } catch (const Exception& error) {
    {
      std::lock_guard guard(pool.queueLock_);
      pool.exception_.push_back(std::current_exception());
    }
    Log::Info(error);
  } catch (const std::exception& error) {
    {
      std::lock_guard guard(pool.queueLock_);
      pool.exception_.push_back(std::current_exception());
    }
    Log::Info(String(error.what()));
  }
}

// Read by wake-up tests, which must not wait for the queue lock: a test runs under the clock's own
// lock, and the lock's wait would take that again.
int ThreadPool::GetWorkCount() { return ThePool().pending; }

int ThreadPool::GetWorkCountNow() { return ThePool().pending; }

bool ThreadPool::IsWork() {
  Pool& pool = ThePool();
  std::exception_ptr first;
  {
    std::lock_guard guard(pool.queueLock_);
    if (!pool.list_.IsEmpty()) return true;
    if (pool.exception_.empty()) return false;
    first = pool.exception_.front();
  }
  std::rethrow_exception(first);
}

void ThreadPool::ClearErrors() {
  Pool& pool = ThePool();
  std::lock_guard guard(pool.queueLock_);
  pool.exception_.clear();
}

void ThreadPool::SetThreadCount(int n) {
  Pool& pool = ThePool();
  {
    std::lock_guard guard(pool.queueLock_);
    pool.maxThreads = std::max(n, 1);
    HireWorkers(pool);
  }
  JThread::Notify();
}

void ThreadPool::SetThreadMax() {
  if (threadMax_ == 0) {
    pivra::morla::ui::IApplication::RunOnUiThread([] {
      const int count = platform::Machine::Current().device().ProcessorCount();
      const String text = "processorCount = " + String::Of(count);
      Log::Println(text);
      if (pivra::common::cfg::Config::DEBUG) pivra::morla::native::PivraPlugin::ShowToast(text);
      threadMax_ = count > 0 ? count : 1;
      return 0;
    });
  }
  SetThreadCount(threadMax_);
}

void ThreadPool::Shutdown() {
  Pool& pool = ThePool();
  std::vector<Ref<JThread>> workers;
  {
    std::lock_guard guard(pool.queueLock_);
    pool.shutdown = true;
    pool.queued.clear();
    pool.waiting = 0;
    workers.swap(pool.workers);
  }
  JThread::Notify();
  for (const auto& worker : workers) {
    if (!JThread::IsCurrentThread(worker)) worker->Join();
  }
}

}  // namespace quilmar::ext::util
