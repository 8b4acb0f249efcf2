/*
 * Holds the build timestamp as a string fixed at compile time.
 */
#pragma once

namespace quilmar::BuildInfos {

struct BuildInfo {
  static constexpr const char* BUILD_TIMESTAMP = "2000/01/01 00:00:00";
};

}  // namespace quilmar::BuildInfos
