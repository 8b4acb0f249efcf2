#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::native {

// What the game asks of its native side: a start, an end, and a mail composer.
class NativeApp {
 public:
  virtual ~NativeApp() = default;
  virtual void Init(int language, bool log) = 0;
  virtual void Finish() = 0;
  virtual void LaunchMailer(const String& subject, const String& text) = 0;
};

// On the desktop there is nothing to start or end, and the mailer is a mailto address that the
// system opens, handed over as one argument.
class DesktopNativeApp final : public NativeApp {
 public:
  void Init(int /*language*/, bool /*log*/) override {}
  void Finish() override {}
  void LaunchMailer(const String& subject, const String& text) override;
  static String MailtoAddress(const String& subject, const String& text);
};

// The bridge to the native side. Finish and LaunchMailer may be called from any thread; they run
// on the UI thread, and Finish waits for it.
class AppPlugin {
 public:
  // The native classes that the calls go to.
  static constexpr const char* Config = "plugin.Config";
  static constexpr const char* Utility = "plugin.Utility";

  static void Init(int language, bool log);
  static void Finish();
  static void LaunchMailer(const String& subject, const String& text);
  // Null puts the desktop's back.
  static void Install(Ref<NativeApp> app);

 private:
  static NativeApp& App();
  static inline Ref<NativeApp> app_;
};

}  // namespace quilmar::native
