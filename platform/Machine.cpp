#include "platform/Machine.h"

#include "platform/Clock.h"
#include "platform/headless/HeadlessMachine.h"

namespace platform {
namespace {

std::atomic<Machine*> current = nullptr;
// A machine is current from its base's construction on. While the fallback is still being built,
// other threads wait for it rather than use it half made.
std::atomic<bool> buildingFallback = false;

}  // namespace

Machine& Machine::Current() {
  if (Machine* machine = current; machine && !buildingFallback) return *machine;
  // Never destroyed: its threads may still be running when the process ends.
  static Machine* const fallback = [] {
    buildingFallback = true;
    Machine* const machine = new HeadlessMachine({.realClock = true, .dataFolder = "."});
    buildingFallback = false;
    return machine;
  }();
  if (Machine* machine = current) return *machine;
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
