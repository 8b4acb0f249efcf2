#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Work that goes on over several frames, one step a frame; see IApplication::StartCoroutine.
class Routine {
 public:
  // The step answers whether another one is to follow.
  explicit Routine(std::function<bool()> step) : step_(std::move(step)) {}

  // Runs one step; false once the routine has ended.
  bool MoveNext() {
    if (!ended_ && !step_()) ended_ = true;
    return !ended_;
  }
  void Reset() { throw NotSupportedException("not supported"); }
  void Dispose() { ended_ = true; }

 private:
  std::function<bool()> step_;
  bool ended_ = false;
};

}  // namespace pivra::morla::ui
