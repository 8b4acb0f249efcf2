#include "framework/storage/masked/Masks.h"

#include <random>

#include "framework/foundation/lang/JRandom.h"

namespace pivra::morla::util {

int MaskSource::NextInt() {
  std::lock_guard lock(mutex_);
  // Masks change no behaviour, so they take no seed from the host: a value masked earlier or
  // later must leave the game's own random draws as they were.
  if (!random_)
    random_ = MakeRef<java::util::JRandom>(static_cast<int64_t>(std::random_device{}()));
  return random_->NextInt();
}

MaskSource& SecureMasks() {
  static MaskSource masks;
  return masks;
}

}  // namespace pivra::morla::util
