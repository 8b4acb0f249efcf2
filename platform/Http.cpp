/*
 * Percent-encodes names and values and joins them into a request body.
 */
#include "platform/Http.h"

#include <fmt/format.h>

namespace platform {
namespace {

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 character two escapes.
std::string FormEncode(const std::string& text) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url,
                              const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    // Separators are added after encoding, so an & inside a value arrives as %26 and splits
    // nothing.
    text += (text.empty() ? "" : "&") + FormEncode(name) + "=" + FormEncode(value);
  }
  return {.url = std::move(url), .body = std::vector<uint8_t>(text.begin(), text.end())};
}

}  // namespace platform
