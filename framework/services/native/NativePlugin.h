#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

// Work that a plug-in does in the background.
class NativeTask {
 public:
  virtual ~NativeTask() = default;
  virtual bool IsRunning() = 0;
  virtual String GetResult() = 0;
};

// What starts another application's screen: an action, the activity that should answer it, and
// the extras it carries.
struct Intent {
  static constexpr const char* ACTION_MAIN = "android.intent.action.MAIN";
  static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;
  static constexpr int FLAG_ACTIVITY_CLEAR_TASK = 0x00008000;

  String action;
  String package;    // of the activity
  String className;  // of the activity
  int flags = 0;
  std::map<String, int> intExtras;
  std::map<String, String> textExtras;
};

// The device's side of PivraPlugin, called only on the UI thread. Sizes are in device pixels. What
// a device may well lack has a body here that does nothing.
class NativePlugin {
 public:
  struct InputPanel {
    String title;
    String text;
    int mode = 0;  // a TextBox input mode
    String positive;
    String negative;
    int maxLength = 0;
  };
  // The first is absent after a cancel; the second is the text.
  using PanelResult = Array<String>;

  virtual ~NativePlugin() = default;

  virtual void Init(int /*language*/, bool /*log*/) {}
  virtual void SetClockReceiverEnable(bool /*enable*/) {}
  virtual void Finish() {}
  virtual void SetParam(const String& key, const String& value) = 0;
  virtual String GetParam(const String& key) = 0;

  // Device and screen
  virtual int GetSDK() = 0;
  virtual String GetRelease() = 0;
  virtual String GetModel() = 0;
  virtual String GetPackageName() = 0;
  virtual bool IsTablet() { return false; }
  virtual int GetSystemBarHeight() { return 0; }
  virtual int GetStatusBarHeight() { return 0; }
  virtual int GetStatusBarPosition() { return 0; }
  virtual void Fullscreen(bool /*enable*/) {}
  virtual int GetAppWidth() = 0;
  virtual int GetAppHeight() = 0;
  // The percentage at which width x height fits the usable area, grown by the two extras.
  virtual float GetScaleRatio(int width, int height, int extraWidth, int extraHeight) = 0;
  virtual bool SupportsDepth24() { return true; }
  virtual int64_t GetSerialNumberForUser() { return 0; }
  virtual Array<int> GetBatteryInfo() = 0;
  virtual void Vibrator(const Array<int64_t>& /*pattern*/) {}
  virtual void SetClockTime(int64_t time, int precision) = 0;
  virtual int64_t GetClockTime() = 0;

  // Dialogs and text entry. The first three block.
  // `focus` is the index of the button that has the focus first.
  virtual int ShowDialog(int type, const String& title, const String& msg, const String& buttons,
                         int focus) = 0;
  virtual String ImeOnBlock(const String& text, int displayMode, int inputMode) = 0;
  virtual PanelResult ShowInputPanel(const InputPanel& panel) = 0;
  virtual void StartInputPanel(const InputPanel& panel) = 0;
  virtual bool IsInputPanelFinish() = 0;
  virtual PanelResult GetInputPanelResult() = 0;
  virtual void StartLanguagePanel(const Array<String>& languages, int index,
                                  const String& customPackLocation, int mode) = 0;
  virtual bool IsLanguagePanelFinish() = 0;
  virtual Array<String> GetLanguagePanelResult() = 0;
  // A duration of 0 is short, any other long.
  virtual void ShowToast(const String& text, int duration) = 0;

  // The preference store. A write is durable when it returns, or throws and changes nothing.
  virtual void PutPreference(const String& key, const Bytes& data) = 0;
  virtual bool ExistPreference(const String& key) = 0;
  virtual Bytes GetPreference(const String& key) = 0;
  virtual void RemovePreference(const String& key) = 0;
  virtual Array<String> GetPreferenceKeys() = 0;
  // Where a preference is kept, for a message that a person acts on; the key itself by default.
  virtual String GetPreferencePlace(const String& key) { return key; }

  // Files
  virtual bool SaveToSd(const String& name, const Bytes& data) = 0;
  virtual bool FileExists(const String& path) = 0;
  virtual Bytes ReadFile(const String& path) = 0;

  // Text as pictures, in the block form of PivraPlugin::MakeFontTexture; a size is two floats.
  virtual Bytes MakeFontTexture(const String& text, int color, int size) = 0;
  virtual Bytes MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                                    int outlineQuality) = 0;
  virtual Bytes GetFontTextureSize(const String& text, int size) = 0;

  // Notifications and permissions
  virtual void SendNotification(int64_t /*fireTime*/, const String& /*text*/,
                                const String& /*option*/) {}
  virtual void CancelNotifications(bool /*notify*/, bool /*alarm*/) {}
  virtual String GetGCMRegistrationId() { return nullptr; }
  virtual void SetGCMRegistrationId(const String& /*regId*/) {}
  virtual bool CheckPlayServices() { return false; }
  virtual Array<String> GetNotificationData() { return nullptr; }
  virtual void RemoveNotificationData() {}
  virtual void SetNotificationFilter(int /*filterLevel*/) {}
  virtual int GetNotificationFilter() { return 0; }
  virtual void SetNotificationBackground(bool /*enable*/) {}
  virtual void RequestPermission(const String& /*name*/) {}
  virtual bool HasPermission(const String& /*name*/) { return true; }
  virtual bool CheckPermissionConfirmAfter(const String& /*name*/) { return false; }
  virtual void LaunchSetting() {}
  virtual void ShowDetailsSettings() {}

  // Other applications
  virtual String GetLaunchArguments() = 0;
  virtual bool IsInstalledApplication(const String& /*packageName*/) { return false; }
  // The installed packages, as the plug-in lists them; absent where it keeps them to itself.
  virtual String InstalledApplicationList() { return nullptr; }
  // The install-bonus flow; its result is a StringUtil list of the response code, a message and
  // the bonus data. None where there is no flow to run.
  virtual Ref<NativeTask> LaunchBonusFlowAsync(const String& /*data*/, int /*requestCode*/) {
    return nullptr;
  }
  // How many activities answer the intent, and starting the first of them.
  virtual int QueryIntentActivities(const Intent& /*intent*/) { return 0; }
  virtual void StartActivity(const Intent& /*intent*/) {}
  // Closes the companion app's activity; false when none was open.
  virtual bool ClosePivraClub() { return false; }
  virtual bool LaunchApplication(const String& /*pkg*/, const String& /*args*/) { return false; }
  virtual void ShowShareChooser(const String& /*text*/, const String& /*imagePath*/) {}
  virtual String GetInstallReferrer() { return nullptr; }

  // The intent that started the application, and the result handed back to its starter.
  virtual bool HasIntent() { return false; }
  virtual String GetIntentAction() { return nullptr; }
  virtual String GetIntentPackage() { return nullptr; }
  virtual String GetIntentScheme() { return nullptr; }
  // In the text form of ui::Bundle.
  virtual String GetIntentExtras() { return nullptr; }
  virtual void SetEmptyIntent() {}
  virtual void SetResult(int /*resultCode*/, const String& /*extras*/) {}

  // The plug-in's record database, shared with the maker's other applications. Records travel in
  // the block form of PivraPlugin::PackRecords; a select answers length-prefixed rows of such
  // blocks, or none where there is no such table or no database at all.
  virtual void InsertSQL(const String& /*table*/, const Bytes& /*records*/) {}
  virtual void UpdateSQL(const String& /*table*/, const Bytes& /*records*/, const String& /*where*/,
                         const Array<String>& /*whereArgs*/) {}
  virtual void DeleteSQL(const String& /*table*/, const String& /*where*/,
                         const Array<String>& /*whereArgs*/) {}
  virtual Bytes SelectSQL(const String& /*table*/, const String& /*get*/, const String& /*where*/) {
    return nullptr;
  }

  // The platform's game service. `done` hears whether the reset went through, perhaps later.
  virtual void AchievementResetAll(const std::function<void(bool)>& done) { done(false); }

  // Web pages. A custom tab is the system browser's page over the game; the old web box is a view
  // of the plug-in's own, placed in screen pixels.
  virtual bool CreateCustomTab() { return false; }
  virtual void LaunchCustomTab(const String& /*url*/) {}
  virtual void ReleaseCustomTab() {}
  virtual bool CreateWebBox() { return false; }
  virtual void SetWebBoxRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
  virtual void LoadWebBoxUrl(const String& /*url*/) {}
  virtual bool IsWebBoxVisible() { return false; }
  virtual void SetWebBoxVisible(bool /*visible*/) {}
  virtual void DisposeWebBox() {}
  virtual void StartAdvertisingId() {}
  virtual int CheckAdvertisingId() { return 0; }
  virtual String GetAdvertisingId() { return ""; }
};

}  // namespace pivra::morla::native
