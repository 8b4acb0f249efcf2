#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The bytes of a packaged archive of stored entries, as JarInflater reads it: a spare int, the
// data size and the count; the names, offsets, sizes and flags; then the data, each entry its
// length and its bytes.
inline std::string StoredArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
  const auto int32 = [](int32_t v) {
    std::string bytes;
    for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<char>((v >> s) & 255));
    return bytes;
  };
  std::string out;
  const auto put = [&](int32_t v) { out += int32(v); };
  std::string data;
  std::vector<int> offsets;
  for (const auto& e : entries) {
    offsets.push_back(static_cast<int>(data.size()));
    data += int32(static_cast<int32_t>(e.second.size())) + e.second;
  }
  put(0);
  put(static_cast<int32_t>(data.size()));
  put(static_cast<int32_t>(entries.size()));
  for (const auto& e : entries) {
    put(static_cast<int32_t>(e.first.size()));
    out += e.first;
  }
  for (const int offset : offsets) put(offset);
  for (const auto& e : entries) put(static_cast<int32_t>(e.second.size()));
  for (size_t i = 0; i < entries.size(); i++) out.push_back(0);
  return out + data;
}

}  // namespace test
