#pragma once

#include <cstdint>
#include <map>

#include "framework/foundation/Core.h"

namespace pivra::morla::graphics {
class Texture;
}

namespace pivra::morla::util {

// The engine's version, and the picture services that differ between versions. UI thread only.
class MorlaUtil {
 public:
  static constexpr const char* VERSION = "2021.3.11f1";

  // Whether the engine is at least that version. Parts that only one of the two has do not count.
  static bool CheckMorlaVersion(const String& version);

  // The last frame drawn, as a PNG file. A relative path lies in the data folder.
  static void CaptureScreenshot(const String& path);
  static Bytes EncodeToPNG(const graphics::Texture& texture);
  static bool LoadImage(graphics::Texture& texture, const Bytes& data);
  static bool Resize(graphics::Texture& texture, int width, int height);

  static int64_t GetLurroHeapSize() { return 0; }
  static int64_t GetLurroUsedSize() { return 0; }

 private:
  static inline std::map<String, bool> checkMorlaVersionCache_;  // answers by the version asked
};

}  // namespace pivra::morla::util
