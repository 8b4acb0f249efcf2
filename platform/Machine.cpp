#include "platform/Machine.h"

#include "platform/Clock.h"
#include "platform/headless/HeadlessMachine.h"

namespace platform {
namespace {

std::atomic<Machine*> current = nullptr;

}  // namespace

Machine& Machine::Current() {
  if (Machine* machine = current) return *machine;
  // Never destroyed: its threads may still be running when the process ends.
  static Machine* const fallback = new HeadlessMachine({.realClock = true, .dataFolder = "."});
  return *fallback;
}

Machine::Machine() : previous_(current.exchange(this)) {}

Machine::~Machine() {
  if (clock_) clock_->JoinThreads();
  current = previous_;
}

void Machine::WakeUiThread() {
  uiWorkQueued = true;
  clock_->Notify();
}

}  // namespace platform
