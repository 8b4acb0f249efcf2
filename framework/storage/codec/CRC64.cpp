#include "framework/storage/codec/CRC64.h"

#include "framework/storage/codec/EncodeUtil.h"

namespace pivra::morla::util {
namespace {

constexpr auto CRC_TABLE = CRC64::MakeCrcTable();
constexpr int64_t ALL_ONES = 0xFFFFFFFF;

}  // namespace

int64_t CRC64::Update(int64_t crc, Span<const uint8_t> buf, int len) {
  for (const uint8_t byte : buf.Slice(0, std::max(len, 0))) {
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
