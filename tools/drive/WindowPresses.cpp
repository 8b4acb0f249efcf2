/*
 * Looks up a window's press count, dropping those of destroyed windows first.
 */
#include "tools/drive/WindowPresses.h"

#include <algorithm>

namespace drive {

// The reference lasts only until the next call, which may move the entries.
int& WindowPresses::Of(const Window& window) {
  std::erase_if(counts_, [](const auto& entry) { return entry.first.expired(); });
  for (auto& [known, count] : counts_) {
    if (known.lock() == window) return count;
  }
  return counts_.emplace_back(window, 0).second;
}

}  // namespace drive
