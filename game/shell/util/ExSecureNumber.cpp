/*
 * Stores and loads the masked number in 64 bits, and adds with wraparound.
 */
#include "game/shell/util/ExSecureNumber.h"

namespace quilmar::ext::util {

void ExSecureNumber::SetLong(int64_t value) { value_ = pivra::morla::util::SecureLong(value); }

int64_t ExSecureNumber::GetLong() const { return value_.Get(); }

String ExSecureNumber::ToString() const { return String::Of(GetLong()); }

void ExInt::Add(int value) {
  // Summing as unsigned lets an overflow wrap: 2147483647 plus 1 stores -2147483648.
  Set(static_cast<int>(static_cast<uint32_t>(value) + static_cast<uint32_t>(Get())));
}

void ExLong::Add(int64_t value) {
  Set(static_cast<int64_t>(static_cast<uint64_t>(value) + static_cast<uint64_t>(Get())));
}

}  // namespace quilmar::ext::util
