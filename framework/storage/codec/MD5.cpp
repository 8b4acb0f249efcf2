/*
 * Hashes a span with OpenSSL in one call and returns the digest as text, or raises an error when
 * that call fails.
 */
#include "framework/storage/codec/MD5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace pivra::morla::util {

String MD5::GetValue(Span<const uint8_t> buf) {
  FixedArray<uint8_t, 16> digest;
  if (!EVP_Digest(buf.data(), buf.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw NotSupportedException("this system does not allow MD5");
  }
  // Padding keeps leading zeros: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.end(), ""));
}

}  // namespace pivra::morla::util
