#pragma once

#include <atomic>
#include <thread>

namespace java::lang {

// A re-entrant lock that may be held across a sleep or a call to the UI thread. It works with
// std::lock_guard, hence the names.
class JLock {
 public:
  void lock();
  bool try_lock();
  void unlock();

 private:
  std::atomic<std::thread::id> owner_;
  std::atomic<int> waiting_ = 0;
  int depth_ = 0;
};

}  // namespace java::lang
