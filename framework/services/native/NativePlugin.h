#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace pivra::morla::native {

// Work that a plug-in does in the background.
class NativeTask {
 public:
  virtual ~NativeTask() = default;
  virtual bool IsRunning() = 0;
  virtual String GetResult() = 0;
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
  virtual bool LaunchApplication(const String& /*pkg*/, const String& /*args*/) { return false; }
  virtual void ShowShareChooser(const String& /*text*/, const String& /*imagePath*/) {}
  virtual String GetInstallReferrer() { return nullptr; }
  // Closes the maker's companion app when it is open; true when it was.
  virtual bool ClosePivraClub() { return false; }
  virtual void StartAdvertisingId() {}
  virtual int CheckAdvertisingId() { return 0; }
  virtual String GetAdvertisingId() { return ""; }
};

}  // namespace pivra::morla::native
