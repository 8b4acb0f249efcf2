#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/thread/JLock.h"

namespace java::lang {
class JThread;
}

namespace pivra::morla::analytics {

// Counts page views for the maker, one request per view. The views wait in a queue that is kept
// among the preferences, so that those not yet sent survive a restart, and one sender thread
// works it from the front. It is off, and records nothing, unless the installation's settings name
// a collection address ("analytics.url").
class AnalyticsTracker {
 public:
  enum class HitType { PageView, ScreenView, Event, Transaction, Item, Social, Exception, Timing };
  static constexpr const char* HIT_TYPES[] = {"pageview", "screenview", "event",     "transaction",
                                              "item",     "social",     "exception", "timing"};
  static constexpr const char* ANALYTICS_KEY = "_AnalyticsTracker";

  // One view waiting to be sent.
  struct AnalyticsData {
    AnalyticsData() = default;
    explicit AnalyticsData(const String& url);

    String Url;
    // How many sends of it have failed.
    int Retry = 0;
    // When it was made, in milliseconds of the game's clock.
    int64_t Date = 0;
  };

  // Once, when the application is created: restores the stored queue, or at the first start
  // queues the view that tells where the game was installed from.
  static void Setup();
  // Queues a view of the path made of `p`, for the tracker `id`; `packageName` puts the
  // application's package name in front.
  static void TrackPageView(bool packageName, const String& id, const Array<String>& p);
  // Starts the sender when something waits and none runs. Safe to call often.
  static void DispatchPageView();
  static void Save();

  static String MakeClientId();
  // Every character but ASCII letters, digits and "-", "_", ".", "~" as "%XX" per UTF-8 byte.
  static String Encode(const String& url);
  // The last part of the package name.
  static String GetApplicationName();

  // For tests: the queued addresses, oldest first, and a return to the state before Setup.
  static std::vector<AnalyticsData> Queue();
  static void Reset();

 private:
  static void Run();

  static inline java::lang::JLock lock_;
  static inline std::vector<AnalyticsData> analyticsBuffer_;
  static inline Ref<java::lang::JThread> thread_;
  static inline std::atomic<bool> isSetup_ = false;
};

}  // namespace pivra::morla::analytics
