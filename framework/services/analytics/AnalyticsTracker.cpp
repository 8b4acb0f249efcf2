#include "framework/services/analytics/AnalyticsTracker.h"

#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::analytics {
namespace {

bool HasCollector() {
  return !platform::Machine::Current().settings().GetString("analytics.url").empty();
}

}  // namespace

void AnalyticsTracker::Setup() {
  if (HasCollector()) NotBuilt("AnalyticsTracker::Setup");
}

void AnalyticsTracker::TrackPageView(bool /*packageName*/, const String& /*id*/,
                                     const Array<String>& /*p*/) {
  if (HasCollector()) NotBuilt("AnalyticsTracker::TrackPageView");
}

void AnalyticsTracker::DispatchPageView() {
  if (HasCollector()) NotBuilt("AnalyticsTracker::DispatchPageView");
}

}  // namespace pivra::morla::analytics
