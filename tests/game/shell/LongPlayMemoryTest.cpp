// Memory over a long play: whatever the game holds beyond its town does not grow with the years.
//
// The same town is measured twice: loaded from its save after the first span of play, and loaded
// from that save again after four spans more. What the town itself has grown by then is thrown
// away by the second load; what is left over is what the years have piled up besides.
//
// A span is QUILMAR_MEMORY_MONTHS game months, one here; twelve give the five game years of
// docs/testing.md.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "game/shell/AppData.h"
#include "tests/game/shell/TownPlay.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime, whose allocator stands in for the C library's.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes in use on the heap.
int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

class LongPlayMemoryTest : public test::TownPlayTest {
 protected:
  // Game months of play, every window read through.
  void PlayMonths(int months) {
    const int end = MonthCount() + months;
    for (int frame = 0; frame < months * 8000 && MonthCount() < end; frame += 100) Play(100);
    ASSERT_GE(MonthCount(), end) << "the game stood still";
  }
  int MonthCount() const {
    return hub->save_->ints[AppData::SAVEI_YEAR] * 12 + hub->save_->ints[AppData::SAVEI_MONTH];
  }
  // The heap with the saved town of slot 1 loaded, and a few frames played.
  int64_t LoadedHeap() {
    hub->LoadGame(1, false);
    Settle();
    Play(100);
    return HeapInUse();
  }
};

TEST_F(LongPlayMemoryTest, FiveSpansHoldNoMoreThanOneBesidesTheTown) {
  const char* setting = std::getenv("QUILMAR_MEMORY_MONTHS");
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator keeps freed memory aside for a while, and plays slowly.
  if (!setting) GTEST_SKIP() << "set QUILMAR_MEMORY_MONTHS to measure under the sanitizers";
#endif
  const int span = setting && *setting ? std::atoi(setting) : 1;
  StartGame();
  Settle();
  PlayMonths(span);
  hub->currentSaveSlot_ = 1;
  hub->OnSaveGame(false);
  hub->currentSaveSlot_ = 0;
  const int64_t first = LoadedHeap();
  // On from there, and then the same town again.
  PlayMonths(4 * span);
  const int64_t later = LoadedHeap();
  std::cout << "heap in use with the town of month " << span << ": " << first / 1024
            << " KiB at first, " << later / 1024 << " KiB after " << 5 * span << " months\n";
  EXPECT_LE(later, first + first / 10);
  TakeLoggedErrors();
}

}  // namespace
