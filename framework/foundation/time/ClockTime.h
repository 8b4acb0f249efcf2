#pragma once

#include <cstdint>

namespace pivra::morla::util {

// The server's time, in milliseconds since 1970 UTC; the device's until the server has told it.
// It is kept by the native clock where there is one, and otherwise counted here in such a way
// that changing the device's clock moves it by a second at most.
class ClockTime {
 public:
  // `precision` is the pause between two counts, in milliseconds.
  static void SetTime(int64_t time, int precision);
  static int64_t GetTime();
  // Stops the counting.
  static void Destroy();
  // While the time is counted here, asks the server for it again until there is an answer.
  static void UpdateServerTime();
};

}  // namespace pivra::morla::util
