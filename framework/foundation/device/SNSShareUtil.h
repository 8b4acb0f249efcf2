#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Hands a text and a link to the device's share chooser.
class SNSShareUtil {
 public:
  using OnCaptureCompleted = std::function<void()>;

  // The text is translated first.
  static void ShareText(const String& text, const String& url);
  // Discontinued: nothing is shared, and `method` runs on the UI thread two seconds later.
  static void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted method);
};

}  // namespace pivra::morla::util
