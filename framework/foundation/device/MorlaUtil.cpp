/*
 * Compares requested versions with the engine's own, remembering each answer by the text asked,
 * and hands picture work on to the texture, the graphics device and the PNG encoder.
 */
#include "framework/foundation/device/MorlaUtil.h"

#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/image/Texture.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/Machine.h"

namespace pivra::morla::util {
namespace {

// "2021.3.11f1" gives 2021, 3, 11.
std::vector<int> NumbersOf(const String& version) {
  const String text = version.Trim();
  // When no other character follows the digits and dots, find_first_not_of gives npos and substr
  // takes the whole text.
  const String digits(text.Units().substr(0, text.Units().find_first_not_of(u"0123456789.")));
  std::vector<int> numbers;
  for (const String& part : digits.Split(u'.')) {
    numbers.push_back(java::lang::JInteger::ParseInt(part));
  }
  return numbers;
}

}  // namespace

bool MorlaUtil::CheckMorlaVersion(const String& version) {
  const auto known = checkMorlaVersionCache_.find(version);
  if (known != checkMorlaVersionCache_.end()) return known->second;

  const std::vector<int> engine = NumbersOf(VERSION);
  std::vector<int> wanted = NumbersOf(version);
  // Vectors compare number by number, and with an equal start the longer one is greater. Cutting
  // the wanted version to the engine's length makes 2021.3.11.5 count as 2021.3.11, which holds. A
  // shorter one needs no cut: 2021.3 holds, while 2021.4 fails at the second number.
  wanted.resize(std::min(wanted.size(), engine.size()));
  return checkMorlaVersionCache_[version] = engine >= wanted;
}

void MorlaUtil::CaptureScreenshot(const String& path) {
  Log::Info("ScreenCapture");
  FileAccess::Write(path.StartsWith("/") ? path : FileAccess::DataFolder() + "/" + path,
                    platform::EncodePng(platform::Machine::Current().gpu().CaptureScreen()));
}

Bytes MorlaUtil::EncodeToPNG(const graphics::Texture& texture) { return texture.EncodeToPNG(); }

bool MorlaUtil::LoadImage(graphics::Texture& texture, const Bytes& data) {
  return texture.LoadImage(data);
}

bool MorlaUtil::Resize(graphics::Texture& texture, int width, int height) {
  return texture.Resize(width, height);
}

}  // namespace pivra::morla::util
