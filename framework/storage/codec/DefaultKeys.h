#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The keys an installation uses unless its settings name others. The content
// packer includes this header too, so it depends on nothing but the standard
// library.
namespace pivra::morla::util {

using KeyWords = std::array<uint32_t, 11>;
using KeyBytes = std::array<uint8_t, 44>;

// Each word gives its four bytes, least significant first.
constexpr KeyBytes KeyFromWords(const KeyWords& words) {
  KeyBytes key{};
  for (size_t i = 0; i < key.size(); i++)
    key[i] = static_cast<uint8_t>(words[i / 4] >> (i % 4 * 8));
  return key;
}

// Enciphers saves and the packaged archives. Changing it makes every existing
// save unreadable.
inline constexpr KeyBytes DEFAULT_RECORD_KEY =
    KeyFromWords({0x7c19e4b3, 0x2ad6518f, 0xe35b97c2, 0x48f1ac6d, 0x91372ed8, 0xb68c7315,
                  0x1fe2c94a, 0xd4653ba7, 0x69ae16f4, 0x83cd5e29, 0x3e94d871});

// Enciphers payloads handed to other applications.
inline constexpr KeyBytes DEFAULT_INTENT_KEY =
    KeyFromWords({0x5d83b21e, 0xc74a69f5, 0x26e8d13b, 0x9b157cae, 0x72dc4387, 0xe9319f64,
                  0x14b7ea52, 0xa86e25c9, 0x4fc398d6, 0xd12a5773, 0x8af6bc38});

}  // namespace pivra::morla::util
