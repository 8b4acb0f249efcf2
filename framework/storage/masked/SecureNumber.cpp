/*
 * Each write stores the value XORed with a fresh mask; the cell's lock keeps a reader on another
 * handle from pairing an old mask with a new word.
 */
#include "framework/storage/masked/SecureNumber.h"

namespace pivra::morla::util {

const SecureNumber& SecureNumber::SetLong(int64_t value) const {
  std::lock_guard lock(cell_->lock);
  cell_->bitmask_ = SecureMasks().NextMask();
  cell_->value_ = value ^ cell_->bitmask_;
  return *this;
}

int64_t SecureNumber::GetLong() const {
  std::lock_guard lock(cell_->lock);
  return cell_->value_ ^ cell_->bitmask_;
}

int64_t SecureNumber::Generate(int64_t value) const {
  std::lock_guard lock(cell_->lock);
  return value ^ cell_->bitmask_;
}

}  // namespace pivra::morla::util
