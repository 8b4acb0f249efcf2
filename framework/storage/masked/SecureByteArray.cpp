/*
 * Holds bytes XORed with a mask, and works on plain copies of them. Set draws a new mask and
 * replaces the cell's contents; Get unmasks into a new array, so changing its result leaves the
 * stored bytes alone.
 */
#include "framework/storage/masked/SecureByteArray.h"

#include "framework/storage/masked/Masks.h"

namespace pivra::morla::util {

SecureByteArray::SecureByteArray(const Bytes& ary) {
  if (!ary) return;
  cell_ = MakeRef<Cell>();
  Set(ary);
}

// The cell gets its mask and an array of the right length first, because Generate needs both.
const SecureByteArray& SecureByteArray::Set(const Bytes& ary) const {
  *cell_ = {SecureMasks().NextMask(), Bytes(ary.Length())};
  Generate(ary, cell_->value_);
  return *this;
}

Bytes SecureByteArray::Get() const {
  const Bytes plain(Length());
  Generate(cell_->value_, plain);
  return plain;
}

void SecureByteArray::Generate(Span<const uint8_t> from, Span<uint8_t> to) const {
  for (int i = 0; i < from.Length(); i++) to[i] = Generate(from[i]);
}

void SecureByteArray::Arraycopy(const SecureByteArray& srcArray, int srcIndex,
                                const SecureByteArray& dstArray, int dstIndex, int length) {
  // Separate copies make overlapping ranges work: within {1, 2, 3}, copying two bytes from 0 to 1
  // gives {1, 1, 2}.
  const Bytes source = srcArray.Get(), target = dstArray.Get();
  std::ranges::copy(Span<const uint8_t>(source).Slice(srcIndex, length),
                    Span<uint8_t>(target).Slice(dstIndex, length).begin());
  dstArray.Set(target);
}

}  // namespace pivra::morla::util
