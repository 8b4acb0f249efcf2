#include "framework/storage/masked/Masks.h"

#include "framework/foundation/lang/JRandom.h"

namespace pivra::morla::util {

int MaskSource::NextInt() {
  std::lock_guard lock(mutex_);
  if (!random_) random_ = MakeRef<java::util::JRandom>();
  return random_->NextInt();
}

MaskSource& SecureMasks() {
  static MaskSource masks;
  return masks;
}

}  // namespace pivra::morla::util
