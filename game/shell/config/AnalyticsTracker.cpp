/*
 * Turns the parts of a page name into one slash-separated path and hands it to the framework's
 * tracker, under the configured id or one given by the caller.
 */
#include "game/shell/config/AnalyticsTracker.h"

#include "framework/services/analytics/AnalyticsTracker.h"
#include "game/shell/config/MyConfig.h"

namespace quilmar::analytics {

void AnalyticsTracker::TrackPageView(bool withPackageName, const Array<String>& parts) {
  TrackPageViewId(withPackageName, cfg::MyConfig::TRACKER_ID, parts);
}

void AnalyticsTracker::TrackPageViewId(bool withPackageName, const String& id,
                                       const Array<String>& parts) {
  pivra::morla::analytics::AnalyticsTracker::TrackPageView(withPackageName, id,
                                                           Array<String>{PagePath(parts)});
}

String AnalyticsTracker::PagePath(const Array<String>& parts) {
  String path = "";
  // Only later parts get a slash before them: "shop" and "item" give "shop/item", and no parts
  // give an empty path.
  for (int i = 0; i < parts.Length(); i++) path = i == 0 ? parts[i] : path + "/" + parts[i];
  return path;
}

}  // namespace quilmar::analytics
