#pragma once

// The desktop store's client library, which this build does not link.
class SteamManager {
 public:
  static bool Initialized() { return false; }
};
