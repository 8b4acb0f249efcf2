#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::analytics {

// Page views of the game, under its tracker id.
class AnalyticsTracker {
 public:
  static void TrackPageView(bool withPackageName, const Array<String>& parts);
  static void TrackPageViewId(bool withPackageName, const String& id, const Array<String>& parts);
  static void DispatchPageView() {}
  // The page path of the parts: joined with "/".
  static String PagePath(const Array<String>& parts);
};

}  // namespace quilmar::analytics
