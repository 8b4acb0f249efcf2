/*
 * Keeps delayed posts in a list and has one worker thread forward them to the UI thread as they
 * fall due. PostAtTime wakes the worker or starts one; Run hands over what is due, sleeps until
 * the next post and ends when the list is empty.
 */
#include "framework/app/root/Handler.h"

#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"

namespace pivra::morla::ui {

using java::lang::JSystem;
using java::lang::JThread;

bool Handler::Post(Procedure start) {
  IApplication::RunOnUiThread(std::move(start), false);
  return true;
}

bool Handler::PostDelayed(Procedure start, int64_t delayMillis) {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Capping the delay keeps the sum below from overflowing when a caller passes a huge value.
  const int64_t longest = std::numeric_limits<int64_t>::max() - now;
  return PostAtTime(std::move(start), now + std::min(delayMillis, longest));
}

bool Handler::PostAtTime(Procedure start, int64_t uptimeMillis) {
  bool running = false;
  {
    const std::lock_guard lock(lock_);
    postQueue_.push_back({std::move(start), uptimeMillis});
    posted_ = true;
    // The old value tells whether a worker exists; swapping it under the lock keeps two
    // simultaneous posts from starting two.
    running = std::exchange(thread_, true);
  }
  if (running) {
    JThread::Notify();
  } else {
    JThread::StartNew([self = RefTo(this)] { self->Run(); });
  }
  return true;
}

void Handler::Run() {
  while (true) {
    for (Procedure& start : TakeDue()) Post(std::move(start));
    const auto wait = TimeToNext();
    if (!wait) return;
    JThread::WaitUntil([this] { return posted_.load(); }, *wait);
  }
}

std::vector<Handler::Procedure> Handler::TakeDue() {
  const int64_t now = JSystem::CurrentTimeMillis();
  std::vector<Procedure> due;
  const std::lock_guard lock(lock_);
  // Lowered before the scan, so a post that arrives afterwards raises it again and cuts the next
  // sleep short.
  posted_ = false;
  std::erase_if(postQueue_, [&](const PostData& post) {
    if (post.uptimeMillis <= now) due.push_back(post.start);
    return post.uptimeMillis <= now;
  });
  return due;
}

std::optional<int64_t> Handler::TimeToNext() {
  // The wall clock can be set, so it is read again at least this often.
  constexpr int64_t LONGEST_SLEEP_MS = 1000;
  const int64_t now = JSystem::CurrentTimeMillis();
  const std::lock_guard lock(lock_);
  if (postQueue_.empty()) {
    thread_ = false;
    return std::nullopt;
  }
  int64_t wait = LONGEST_SLEEP_MS;
  // An overdue post gives 0, one due in 250 ms gives 250, and one due in 5000 ms leaves 1000.
  for (const PostData& post : postQueue_)
    wait = std::min(wait, std::max(post.uptimeMillis, now) - now);
  return wait;
}

}  // namespace pivra::morla::ui
