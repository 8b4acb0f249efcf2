#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Hands work to the UI thread, now or later. Any thread may post; a worker keeps the time while
// delayed posts are waiting.
class Handler : public Shareable {
 public:
  using Procedure = std::function<void()>;

  bool Post(Procedure start);
  // `uptimeMillis` is a time of JSystem::CurrentTimeMillis.
  bool PostAtTime(Procedure start, int64_t uptimeMillis);
  bool PostDelayed(Procedure start, int64_t delayMillis);

 private:
  struct PostData {
    Procedure start;
    int64_t uptimeMillis = 0;
  };

  void Run();
  std::vector<Procedure> TakeDue();
  // Nothing when the queue is empty, and then the worker counts as ended.
  std::optional<int64_t> TimeToNext();

  std::mutex lock_;
  std::vector<PostData> postQueue_;
  // Whether the worker runs. It shares the lock with the queue, so that no post is missed.
  bool thread_ = false;
  std::atomic<bool> posted_ = false;
};

}  // namespace pivra::morla::ui
