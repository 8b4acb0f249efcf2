#pragma once

#include <any>
#include <exception>
#include <functional>
#include <mutex>

#include "framework/foundation/Core.h"

namespace quilmar::ext::util {

// A throttle around a pool of worker threads: it limits how many run at once, keeps the pending
// work items and collects the errors they raise. Items may be queued from any thread.
class ThreadPool {
 public:
  using WaitCallback = std::function<void(const std::any& state)>;

  struct WorkItem {
    WaitCallback callback;
    std::any state;
  };

  // Queues one work item; false when the pool takes no more work (it is shutting down).
  static bool QueueThread(WaitCallback callback, std::any state);
  // Every item runs through here on a worker.
  static void CallBack(const Ref<WorkItem>& item);
  static int GetWorkCount();
  // The same count without the queue lock, for a wake-up test, which may only read atomics.
  static int GetWorkCountNow();
  // Raises the first recorded error once nothing is pending.
  static bool IsWork();
  // Forgets the errors of earlier loads.
  static void ClearErrors();

  static void SetThreadCount(int n);
  static void SetThreadMin() { SetThreadCount(1); }
  // As many workers as the machine has processors.
  static void SetThreadMax();

  // Waits for the running workers to finish and ends them; queued items that have not started are
  // dropped. Called at quit, after anything that waits on the UI thread has been released.
  static void Shutdown();

  static inline int threadMax_ = 0;
};

}  // namespace quilmar::ext::util
