#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::analytics {

// Counts page views for the maker. It is off, and records nothing, unless the installation's
// settings name a collection address ("analytics.url").
class AnalyticsTracker {
 public:
  static void Setup();
  static void TrackPageView(bool packageName, const String& id, const Array<String>& p);
  static void DispatchPageView();
};

}  // namespace pivra::morla::analytics
