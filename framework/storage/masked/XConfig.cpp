/*
 * Both objects are built on first use, so masked globals elsewhere can initialise in any order.
 */
#include "framework/storage/masked/XConfig.h"

namespace pivra::morla::secure {

util::MaskSource& XConfig::Masks() {
  static util::MaskSource masks;
  return masks;
}

std::mutex& XConfig::NumberLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace pivra::morla::secure
