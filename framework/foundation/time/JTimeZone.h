#pragma once

#include <optional>

#include "framework/foundation/Core.h"

namespace java::util {

// A named zone at its standard offset from UTC. Daylight saving never applies.
class JTimeZone {
 public:
  struct Info {
    String Id;
    String DisplayName;
    String StandardName;
    int64_t BaseUtcOffset;
  };

  // An id that the device does not know gives offset 0; an empty one is an error.
  explicit JTimeZone(const String& id);
  static JTimeZone GetDefault();
  // Nothing where the constructor would fail.
  static std::optional<JTimeZone> GetTimeZone(const String& id);

  const String& GetID() const { return id_; }
  String ToString() const { return id_; }
  // In milliseconds.
  int64_t UtcOffset() const { return utcOffset_; }
  Info GetTimeZoneInfo() const { return {id_, id_, id_, utcOffset_}; }
  // Asks the device for the offset again.
  JTimeZone Clone() const { return JTimeZone(id_); }

 private:
  String id_;
  int64_t utcOffset_ = 0;
};

}  // namespace java::util
