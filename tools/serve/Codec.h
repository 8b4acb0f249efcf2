// The service's reading of what a game sends: percent-decoding, Base64, the query scramble, the
// digests and the stream forms of batch bodies and split replies. Written for the service alone,
// so that a mistake in the game's encoder cannot hide behind the same mistake here.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace serve {

using Bytes = std::string;  // raw bytes; may hold zeros
using Params = std::map<std::string, std::string>;

// Percent-decoding; "+" becomes a space when `plusIsSpace`. A "%" not followed by two hex digits
// stays as it is.
std::string PercentDecode(std::string_view text, bool plusIsSpace = true);
std::string PercentEncode(std::string_view text);  // every byte but A-Z a-z 0-9 * - . _

std::string Base64Encode(std::string_view bytes);
// Standard alphabet with padding; none when the text is not well-formed Base64.
std::optional<Bytes> Base64Decode(std::string_view text);

std::string Md5Hex(std::string_view bytes);  // 32 lower-case hex digits

// Byte i exclusive-ored with key byte i mod 3; the same call undoes it.
Bytes XorKey(std::string_view bytes, const std::array<std::uint8_t, 3>& key);

// "a=1&b=2" into pairs, each name and value percent-decoded; the first occurrence of a name wins.
// A part without "=" gives the name with an empty value.
std::vector<std::pair<std::string, std::string>> SplitQuery(std::string_view query);
Params ToParams(const std::vector<std::pair<std::string, std::string>>& pairs);

// The scrambled query of a request, as the "_1" value (already percent-decoded once) and the "_2"
// digest; none when "_2" does not match or the text does not unscramble.
std::optional<std::string> Unscramble(std::string_view base64, std::string_view digest,
                                      const std::array<std::uint8_t, 3>& key);
// The inverse, for tests and tools: the "_1" value before its percent-encoding.
std::string Scramble(std::string_view query, const std::array<std::uint8_t, 3>& key);

void PutInt32(Bytes& out, std::int32_t value);                        // big-endian
void PutString(Bytes& out, const std::optional<std::string>& value);  // length or -1, then bytes

// Reads big-endian fields from a peer's bytes; every length is checked against what is left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::optional<std::int32_t> Int32();
  // A length-prefixed block; `absent` is set for length -1. None when short or negative.
  std::optional<std::string> Block(bool& absent);
  std::size_t Left() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace serve
