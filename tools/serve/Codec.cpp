/*
 * Converts between the forms in which requests and replies travel: percent-encoded queries,
 * Base64, XOR-scrambled text and length-prefixed binary fields. Unscramble checks a digest, then
 * decodes and applies the key; SplitQuery and ToParams turn query text into parameters. PutInt32
 * and PutString write the layout that Reader takes apart in the same order. Decoders report
 * malformed input as nullopt, except PercentDecode, which keeps a broken escape as plain text.
 */
#include "tools/serve/Codec.h"

#include <openssl/evp.h>

#include <array>

namespace serve {
namespace {

// Accepts both cases; -1 marks a character that is no hex digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// '=' gives -1 as well, so Base64Decode has to deal with padding before it calls this.
int Base64Value(char c) {
  const auto at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Needs two more characters, so the "%" in "100%" stays as it is, as does "%zz". A decoded
    // byte skips the test for '+' below: with plusIsSpace, "a+b%2Bc" becomes "a b+c".
    if (c == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(plusIsSpace && c == '+' ? ' ' : c);
  }
  return out;
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would give a negative index into
    // kHex.
    const auto u = static_cast<unsigned char>(c);
    if (c == '*' || c == '-' || c == '.' || c == '_') {
      out.push_back(c);
    } else if (c == ' ') {
      // A real '+' is escaped as "%2B", so the two stay distinct, but the reader has to decode
      // with plusIsSpace.
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 15]);
    }
  }
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(v >> shift) & 63]);
  }
  // One byte left over gives two characters and "==", two bytes give three characters and "=". "M"
  // (77) becomes "TQ==".
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

// Strict: the length has to be a multiple of 4, and line breaks or the URL alphabet are refused.
// Empty text gives empty bytes.
std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int values[4];
    int pads = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding may stand only in the last two places of the last group. It counts as zero bits,
      // and `pads` then tells how many of the three bytes are real: "TQ==" has two, so one byte
      // comes out.
      if (c == '=' && last && k >= 2) {
        values[k] = 0;
        ++pads;
        continue;
      }
      if (pads > 0) return std::nullopt;  // data after padding
      values[k] = Base64Value(c);
      if (values[k] < 0) return std::nullopt;
    }
    const unsigned v = values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3];
    out.push_back(static_cast<char>(v >> 16));
    if (pads < 2) out.push_back(static_cast<char>(v >> 8));
    if (pads < 1) out.push_back(static_cast<char>(v));
  }
  return out;
}

// Gives lower-case hex, and Unscramble compares it as text, so a digest in upper case does not
// match.
std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

// Applying the same key twice restores the input, so this serves both directions. The key starts
// over with each call, so data has to be passed whole, not in pieces.
Bytes XorKey(std::string_view bytes, const std::array<std::uint8_t, 3>& key) {
  Bytes out(bytes);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ key[i % 3]);
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> SplitQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  // After the last part, start is one past the size and the loop ends. Parts are cut before they
  // are decoded, so an escaped '&' or '=' stays inside its name or value. "a=1&&b" gives ("a",
  // "1") and ("b", "").
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view part = query.substr(start, end - start);
    if (!part.empty()) {
      const auto equals = part.find('=');
      if (equals == std::string_view::npos) {
        pairs.emplace_back(PercentDecode(part), "");
      } else {
        pairs.emplace_back(PercentDecode(part.substr(0, equals)),
                           PercentDecode(part.substr(equals + 1)));
      }
    }
    start = end + 1;
  }
  return pairs;
}

Params ToParams(const std::vector<std::pair<std::string, std::string>>& pairs) {
  Params params;
  // emplace keeps the first of several equal names; the later ones are dropped.
  for (const auto& [name, value] : pairs) params.emplace(name, value);
  return params;
}

std::optional<std::string> Unscramble(std::string_view base64, std::string_view digest,
                                      const std::array<std::uint8_t, 3>& key) {
  // The digest covers the Base64 text as received, not the decoded bytes, so it has to be checked
  // before decoding.
  if (Md5Hex(base64) != digest) return std::nullopt;
  const auto bytes = Base64Decode(base64);
  if (!bytes) return std::nullopt;
  return XorKey(*bytes, key);
}

// Returns only the text; the digest that Unscramble expects beside it is Md5Hex of this result.
std::string Scramble(std::string_view query, const std::array<std::uint8_t, 3>& key) {
  return Base64Encode(XorKey(query, key));
}

// Writes the highest byte first: 258 becomes 00 00 01 02.
void PutInt32(Bytes& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

// Length -1 means absent and 0 means empty, a difference that Reader::Block passes on through
// `absent`.
void PutString(Bytes& out, const std::optional<std::string>& value) {
  if (!value) {
    PutInt32(out, -1);
    return;
  }
  PutInt32(out, static_cast<std::int32_t>(value->size()));
  out += *value;
}

std::optional<std::int32_t> Reader::Int32() {
  // On failure the position does not move.
  if (Left() < 4) return std::nullopt;
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u = u << 8 | static_cast<unsigned char>(bytes_[at_ + k]);
  at_ += 4;
  return static_cast<std::int32_t>(u);
}

std::optional<std::string> Reader::Block(bool& absent) {
  absent = false;
  const auto length = Int32();
  if (!length) return std::nullopt;
  if (*length == -1) {
    absent = true;
    return std::string();
  }
  // Comparing with what is left, instead of adding the length to the position, cannot overflow. By
  // now the length itself has been consumed, so a caller should stop reading after a failure.
  if (*length < 0 || static_cast<std::size_t>(*length) > Left()) return std::nullopt;
  std::string out(bytes_.substr(at_, static_cast<std::size_t>(*length)));
  at_ += static_cast<std::size_t>(*length);
  return out;
}

}  // namespace serve
