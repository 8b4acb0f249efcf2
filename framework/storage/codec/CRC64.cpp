#include "framework/storage/codec/CRC64.h"

#include <bit>
#include <cstring>

#include "framework/storage/codec/EncodeUtil.h"

namespace pivra::morla::util {
namespace {

constexpr auto CRC_TABLE = CRC64::MakeCrcTable();
constexpr int64_t ALL_ONES = 0xFFFFFFFF;

// A step of the table above is the step of the common CRC-32 over the complemented byte. The common
// table, extended to eight bytes at once, so that a save of a megabyte is checked eight bytes a
// step: LANES[k][n] is the value of byte n followed by k zero bytes.
constexpr FixedArray<FixedArray<uint32_t, 256>, 8> MakeLanes() {
  FixedArray<FixedArray<uint32_t, 256>, 8> lanes{};
  for (int n = 0; n < 256; n++) {
    lanes[0][n] = static_cast<uint32_t>(CRC_TABLE[n] ^ CRC_TABLE[0]);
  }
  for (int k = 1; k < 8; k++) {
    for (int n = 0; n < 256; n++) {
      const uint32_t before = lanes[k - 1][n];
      lanes[k][n] = (before >> 8) ^ lanes[0][before & 0xFF];
    }
  }
  return lanes;
}

constexpr auto LANES = MakeLanes();

uint32_t UpdateByEights(uint32_t crc, const uint8_t* bytes, size_t words) {
  for (size_t i = 0; i < words; i++, bytes += 8) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    word = ~word;
    const uint32_t low = static_cast<uint32_t>(word) ^ crc;
    const uint32_t high = static_cast<uint32_t>(word >> 32);
    crc = LANES[7][low & 0xFF] ^ LANES[6][(low >> 8) & 0xFF] ^ LANES[5][(low >> 16) & 0xFF] ^
          LANES[4][low >> 24] ^ LANES[3][high & 0xFF] ^ LANES[2][(high >> 8) & 0xFF] ^
          LANES[1][(high >> 16) & 0xFF] ^ LANES[0][high >> 24];
  }
  return crc;
}

}  // namespace

int64_t CRC64::Update(int64_t crc, Span<const uint8_t> buf, int len) {
  const auto bytes = buf.Slice(0, std::max(len, 0));
  int done = 0;
  // Eight at once only while the value keeps to its 32 bits, as it does from ALL_ONES on.
  if (crc >= 0 && crc <= ALL_ONES) {
    const int words = bytes.Length() / 8;
    crc = UpdateByEights(static_cast<uint32_t>(crc), bytes.data(), static_cast<size_t>(words));
    done = 8 * words;
  }
  for (const uint8_t byte : bytes.Slice(done, bytes.Length() - done)) {
    crc = CRC_TABLE[static_cast<uint8_t>(crc ^ byte)] ^ (crc >> 8);
  }
  return crc;
}

int64_t CRC64::GetValue(Span<const uint8_t> buf) {
  return Update(ALL_ONES, buf, buf.Length()) ^ ALL_ONES;
}

Bytes CRC64::Seal(Span<const uint8_t> data) {
  const Bytes sealed(SIZE + data.Length());
  EncodeUtil::LongToByteAry(GetValue(data), sealed, true);
  std::copy(data.begin(), data.end(), sealed.begin() + SIZE);
  return sealed;
}

Bytes CRC64::Unseal(Span<const uint8_t> sealed) {
  if (sealed.Length() < SIZE) return nullptr;
  const auto data = sealed.Slice(SIZE, sealed.Length() - SIZE);
  return EncodeUtil::ByteAryToLong(sealed, true) == GetValue(data) ? Bytes::CopyOf(data) : nullptr;
}

}  // namespace pivra::morla::util
