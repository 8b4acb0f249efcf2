/*
 * Records the owning thread and how deep it has entered; a thread that finds another owner waits
 * on the machine's clock until the last unlock clears the owner, and then tries again.
 */
#include "framework/foundation/thread/JLock.h"

#include "platform/Clock.h"
#include "platform/Machine.h"

namespace java::lang {

void JLock::lock() {
  while (!try_lock()) {
    waiting_++;
    platform::Machine::Current().clock().Wait(
        platform::Clock::FOREVER, [this] { return owner_.load() == std::thread::id(); });
    waiting_--;
  }
}

bool JLock::try_lock() {
  const std::thread::id self = std::this_thread::get_id();
  std::thread::id owner;
  // A failed exchange loads the present owner into `owner`; if that is this thread, it is
  // re-entering and just the depth grows.
  if (!owner_.compare_exchange_strong(owner, self) && owner != self) return false;
  depth_++;
  return true;
}

void JLock::unlock() {
  if (--depth_ > 0) return;
  // Cleared before `waiting_` is read, while a waiter counts itself before it looks at the owner,
  // so at least one of the two notices the other.
  owner_ = std::thread::id();
  if (waiting_ > 0) platform::Machine::Current().clock().Notify();
}

}  // namespace java::lang
