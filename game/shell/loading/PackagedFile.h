#pragma once

#include <exception>
#include <utility>

#include "framework/foundation/Core.h"

namespace quilmar::ext::util {

// Runs `read`, which reads the packaged file `name`; a failure names the file, so that a
// player's report says which one is missing or damaged.
template <typename Read>
auto ReadingPackagedFile(const String& name, Read&& read) {
  try {
    return std::forward<Read>(read)();
  } catch (const Exception&) {
    throw IOException(String("The packaged file ") + name + " cannot be read",
                      std::current_exception());
  }
}

}  // namespace quilmar::ext::util
