#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A computer on mains power alone has no battery; then the other two say nothing.
struct Battery {
  bool present = true;
  bool charging = true;
  int percent = 100;
};

// Facts about the computer and its user. Safe on any thread.
class Device {
 public:
  virtual ~Device() = default;

  // Such as "en", "US" and "Europe/Paris"; empty when unknown.
  virtual std::string Language() = 0;
  virtual std::string Country() = 0;
  virtual std::string TimeZoneId() = 0;
  virtual std::string Model() = 0;
  virtual std::string Name() = 0;
  virtual int ProcessorCount() = 0;
  virtual int64_t FreeMemory() = 0;
  virtual int64_t TotalMemory() = 0;
  virtual Battery GetBattery() = 0;

  // A seed for a random generator that was given none. A headless run repeats
  // the same series.
  virtual int64_t NextSeed() = 0;
};

}  // namespace platform
