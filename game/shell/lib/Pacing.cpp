/*
 * Counts drawn frames in windows of about a second and turns the average of the last five counts
 * into a list of updates per drawn frame. CheckFpsBoost rebuilds the list when a window closes,
 * and GetFpsSkipNum walks round it.
 */
#include "framework/foundation/thread/JSystem.h"
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

namespace {

// The skip list of an average frame rate: how many updates each drawn frame runs.
Array<int> SkipListFor(int aveFps) {
  if (aveFps <= 5) return Array<int>{4};
  if (aveFps <= 8) return Array<int>{3};
  if (aveFps <= 12) return Array<int>{2};
  Lib::frameSkipCount_ = 0;
  if (aveFps >= 18) return Array<int>{1};
  Array<int> list = Array<int>::Filled(aveFps, 1);
  // At 14 frames, 3 of the 14 entries become 2, so 14 draws run 17 updates; the shuffle below
  // scatters them.
  for (int i = 0; i < (20 - aveFps) / 2; i++) list[i] = 2;
  for (int i = 0; i < list.Length(); i++) Lib::ArrayChange(list, i, Lib::Random(list.Length()));
  return list;
}

}  // namespace

void Lib::InitFpsBoost() {
  nextTime_ = 0;
  fpsCount_ = 0;
  skipFps_ = 0;
  fpsAveFocus_ = 0;
  aveFps_ = 0;
  skipCount_ = 0;
  frameSkip_ = false;
  fpsAve_ = {};
}

bool Lib::CheckFpsBoost() {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (now <= nextTime_) {
    fpsCount_++;
    return frameSkip_;
  }
  nextTime_ = now + 1000;
  skipFps_ = fpsCount_;
  // The frame that closes a window is the first of the next.
  fpsCount_ = 1;
  fpsAve_[fpsAveFocus_] = skipFps_;
  fpsAveFocus_ = (fpsAveFocus_ + 1) % fpsAve_.Length();
  int sum = 0, count = 0;
  // Slots still at 0 have no measurement yet and would drag the average down.
  for (int fps : fpsAve_) {
    if (fps > 0) sum += fps, count++;
  }
  if (count == 0) {
    frameSkip_ = false;
    return frameSkip_;
  }
  aveFps_ = (1 + sum) / count;
  frameSkip_ = aveFps_ < 15;
  frameSkipList_ = SkipListFor(aveFps_);
  return frameSkip_;
}

int Lib::GetFpsSkipNum() {
  frameSkipCount_ = Mod(frameSkipCount_ + 1, frameSkipList_.Length());
  return frameSkipList_[frameSkipCount_];
}

}  // namespace quilmar::ext::util
