#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::type {
class Size;
class SizeF;
}  // namespace pivra::morla::type

namespace pivra::morla::ui {
class Bundle;
class Image;
}  // namespace pivra::morla::ui

namespace pivra::morla::native {

class NativePlugin;
struct Intent;

// The framework's one door to the device. A device build (APPLI_TYPE 2, outside the editor) asks
// the NativePlugin; other targets get fixed answers. Any thread may call: the work runs on the UI
// thread while the caller waits, and its errors reach the caller.
class PivraPlugin {
 public:
  static constexpr int INPUT_IDOK = 1;
  static constexpr int INPUT_IDCANCEL = 2;
  static constexpr int SAFEAREA_LEFT = 0;
  static constexpr int SAFEAREA_TOP = 1;
  static constexpr int SAFEAREA_RIGHT = 2;
  static constexpr int SAFEAREA_BOTTOM = 3;
  static constexpr int SAFEAREA_MAX = 4;
  static constexpr FixedArray<const char*, 7> REGION_NAMES{"jp", "us", "eu", "asia",
                                                           "hk", "ko", "tw"};

  // ---- Start-up and shut-down

  // Chooses the plug-in and forgets every cached answer. Without one a DesktopPlugin serves.
  static void Install(Ref<NativePlugin> plugin);
  static void Init(int language, bool log);
  static void Finish();
  static void SetParam(const String& key, const String& value);
  static String GetParam(const String& key);
  static void LogAndroidOnly(const String& text);

  // ---- Device and screen

  static int GetSDK();
  static String GetRelease();
  // Only the digits and dots of the release.
  static String GetReleaseNumber();
  static bool IsTablet();
  static int GetSystemBarHeight();
  static int GetStatusBarHeight();
  static int GetStatusBarPosition();
  // The digits of the engine's version, run together.
  static int GetMorlaVarsion();
  static void Fullscreen(bool enable);
  static bool IsFullscreen();
  // The screen's size, which stands still while an input panel is shown.
  static int GetWidth();
  static int GetHeight();
  // The part of the screen that the game may use.
  static int GetAppWidth();
  static int GetAppHeight();
  // Swaps the cached size when the screen has turned.
  static void UpdateAppSize();
  static void ResetAppSize();
  static void ResetResolution();
  static type::Size GetSteamScreenSize();
  // The percentage at which width x height fits the usable area.
  static float GetScaleRatio(int width, int height);
  static String GetPackageName();
  static float Get_iOSVersionF() { return 0; }
  static String Get_iOSVersionS() { return "Unknown"; }

  static String GetModel();
  static bool IsOwner();
  static int64_t GetSerialNumberForUser();
  static bool IsDeviceSoundStopOnResume();
  static bool IsBezelless();
  // Insets by SAFEAREA_ index, in units of three pixels; absent unless the screen is bezel-less.
  static Array<int> GetSafeArea(bool asymmetrical = false);
  // An Alignment value; 0 unless the screen is bezel-less.
  static int GetSensorHousing();
  static bool SupportsDepth24();
  static bool IsWeakDrawDevice(const Array<String>& /*devices*/ = nullptr) { return false; }

  // The side of the sensor housing in the editor's landscape preview; it starts at the left.
  static inline std::atomic<int> sensorHousingAlignment_ = 1;

  // ---- Dialogs and text entry

  // Blocks. `buttons` is a comma-separated list or absent; types and answers are those of Dialog.
  // `focus` is the index of the button that has the focus first.
  static int ShowDialog(int type, const String& title, const String& msg, const String& buttons,
                        int focus = 0);
  static String ImeOnBlock(const String& text, int displayMode, int inputMode);
  // A panel result has two items: the first is absent after a cancel, the second is the text.
  static Array<String> ShowFepPanel(const String& title, const String& text, int mode,
                                    const String& positive, const String& negative, int maxLength);
  static void StartFepPanel(const String& title, const String& text, int mode,
                            const String& positive, const String& negative, int maxLength);
  static bool IsFepPanelFinish();
  static Array<String> GetFepPanelResult();
  static void startInputPanel(const String& /*title*/, const String& /*text*/, int /*maxLength*/) {}
  static bool isEndInputPanel() { return true; }
  static String getResultInputPanel() { return nullptr; }
  static void ShowToast(const String& text, int duration = 0);

  static void StartLanguagePanel(const Array<String>& languages, int index,
                                 const String& customPackLocation, int mode);
  static void _startLanguagePanel(const Array<String>& languages, int index,
                                  const String& customPackLocation, int mode);
  static bool IsLanguagePanelFinish();
  static Array<String> GetLanguagePanelResult();
  static Array<String> GetLanguageCode(bool /*reCheck*/ = false) { return {"ja", "JP"}; }

  // ---- The preference store, which holds the save records. Keys lie under ROOT_FOLDER.

  // Durable when it returns. A failure throws and leaves the old value.
  static void PutPreference(const String& key, const Bytes& data);
  // Absent for an unknown key.
  static Bytes GetPreference(const String& key);
  static void RemovePreference(const String& key);
  static Array<String> GetPreferenceKeys();
  // Where the preference is kept: its file, where the platform keeps them in files.
  static String GetPreferencePlace(const String& key);

  // ---- Files

  // A name without a dot is an extension, and "{date}" stands for now. `save` gets the name used.
  static bool SaveToSd(const String& file, const Bytes& data);
  static bool SaveToSd(const String& file, const Bytes& data, String& save);
  static bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& save);
  static void DeleteTmpCaptureDirectory();
  static bool FileExists(const String& path);
  // Absent for a missing file.
  static Bytes ReadFile(const String& path);
  static bool ExistsSaveDirectory(const String& dirName);
  // Replaces `dst`, unless `src` is missing.
  static void CopyDirectory(const String& src, const String& dst);
  static bool CopySaveDirectory(const String& /*src*/, const String& /*dst*/) { return false; }

  // ---- Device services

  // True when the plug-in keeps the clock from now on.
  static bool SetClockTime(int64_t time, int precision);
  static int64_t GetClockTime();
  // The status (2 while charging) and the level in percent.
  static Array<int> GetBatteryInfo();
  // Off and on times in turn, in milliseconds.
  static void Vibrator(const Array<int64_t>& pattern);
  static void StartAdvertisingId();
  // 0 or 1 once the id has been fetched.
  static int CheckAdvertisingId();
  static String GetAdvertisingId();
  static bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket);
  static String GetLaunchArguments();
  static void ShowDetailsSettings();
  static void ShowShareChooser(const String& text, const String& url, const String& imagePath);
  // One value of the install referrer, or all of it for an absent key.
  static String GetInstallReferrer(const String& key);

  // ---- Other applications

  static bool IsInstalledApplication(const String& packageName);
  // Absent where the device does not tell.
  static String InstalledApplicationList();
  // Runs the device's install-bonus flow and waits for it: the response code as text, a message,
  // and the bonus data or absent. Without a flow the response is -2.
  static Array<String> LaunchBonusFlow(const String& data, int requestCode);
  // The companion app's chat (type 0) or ranking (1) screen, or its guide page in the browser when
  // the app cannot show it. `number` is not used.
  static void LaunchLobi(const String& data, int type, int64_t number);
  // None off the device.
  static Ref<Intent> CreateLobiIntent(const String& data, int type, int64_t number);
  static bool ClosePivraClub();
  static void jumpStore(int /*ID*/) {}
  static void JumpStore(const String& /*appID*/) {}
  static void jumpStoreLumbrel() {}
  static void jumpNotificationSettings() {}
  static bool CheckNotification() { return true; }

  // ---- The intent that started the application

  static bool HasIntent();
  // Absent without an intent.
  static String GetIntentAction();
  static String GetIntentPackage();
  static String GetIntentScheme();
  static Ref<ui::Bundle> GetIntentExtras();
  static void setEmptyIntent();
  // `extras` holds [key, value] pairs and may be absent.
  static void SetResult(int resultCode, const Array<Array<String>>& extras);
  // The text form of the pairs that SetResult hands over.
  static String ResultExtrasText(const Array<Array<String>>& extras);
  static void Share(const String& text, const String& url, const String& textureUrl);

  // ---- The plug-in's record database. Values are int32_t, String, Bytes or none.

  using RecordValue = std::variant<std::monostate, int32_t, String, Bytes>;
  using Records = std::vector<std::pair<String, RecordValue>>;
  using Row = std::map<String, RecordValue>;
  // The block form of one record, entries in their order.
  static Bytes PackRecords(const Records& records);
  // The rows of a select answer, in order; a later entry of a row replaces one of the same key.
  static Array<Row> ReadSelectAnswer(const Bytes& answer);
  static void InsertSQL(const String& table, const Records& records);
  static void UpdateSQL(const String& table, const Records& records, const String& where,
                        const Array<String>& whereArgs);
  static void DeleteSQL(const String& table, const String& where, const Array<String>& whereArgs);
  // Whether a select of the column that `where` tests answers anything, even no rows.
  static bool ExistsSQL(const String& table, const String& where);
  // Absent when the database gives no answer.
  static Array<Row> SelectSQL(const String& table, const String& get, const String& where);

  // ---- The companion app's account and the data kept under it on the maker's server

  static bool IsInstalledPivraClub();
  // Absent without the companion app or its account.
  static String GetAccount();
  // Absent without an account, or when the server keeps nothing. From a worker thread: both wait
  // for the network.
  static Bytes GetCloudData();
  static void SetCloudData(const Bytes& data);

  // ---- Text as pictures. An image is null when the native side gives none.

  static Ref<ui::Image> MakeFontTexture(const String& text, int color, int size);
  static Ref<ui::Image> MakeFontTextureBold(const String& text, int color, int size,
                                            int outlineWidth, int ourlineQuality);
  // From width, height and ARGB pixels, top row first, all big-endian.
  static Ref<ui::Image> MakeFontTexture(const Bytes& data);
  static type::SizeF GetFontTextureSize(const String& text, int size);

  // ---- Notifications and permissions

  static void SendNotification(int64_t delay, const String& text, const String& option);
  static void CancelNotifications(bool notify, bool ararm);
  static void ClearNotifications(bool notify, bool ararm) { CancelNotifications(notify, ararm); }
  static String GetGCMRegistrationId();
  static void SetGCMRegistrationId(const String& regId);
  static bool CheckPlayServices();
  static Array<String> GetNotificationData();
  static Array<String> GetNotificationDataDirect();
  static void RemoveNotificationData();
  static void SetNotificationFilter(int filterLevel);
  static int GetNotificationFilter();
  static void SetNotificationBackground(bool enable);
  static void StartNotificationEnableDialog() {}
  static void QuestionDialog_PushNotify() {}

  static void RequestPermission(const String& permissionName, bool changeReboot);
  static void RequestPermission2(const String& permissionName);
  static bool HasPermission(const String& permissionName);
  static bool CheckPermissionConfirmAfter(const String& permissionName);
  static void LaunchSetting();

  // ---- Features that only other targets have

  static bool IsPB() { return false; }
  static bool IsTapjoyRestriction() { return false; }
  static void BackupCreate() {}
  static bool BackupExists() { return false; }
  static bool BackupRestore() { return false; }
  static void TrophyInitialise() {}
  static void TrophyTerminate() {}
  static void TrophyUnlock(int /*trophyId*/) {}
  static bool TrophyIsUnlock(int /*trophyId*/) { return false; }
  static int GetRegionIndex() { return 0; }
  static String GetRegionName() { return REGION_NAMES[0]; }
  static void iCloudLoadStart(const String& /*key*/) {}
  static int iCloudLoadingCount() { return 0; }
  static void iCloudLoadEnded() {}
  static void iCloudSave(const String& /*key*/, const Bytes& /*dat*/) {}
  static void iCloudSaveAsset(const String& /*key*/, const String& /*url*/) {}
  static bool iCloudCheckUpdateSync() { return false; }
  static void StartArcadeSplash(int /*type*/, int /*color1*/, int /*color2*/, bool /*skipEnable*/) {
  }
  static bool IsEndArcadeSplash() { return true; }
  static void AuthenticateNativeUser() {}
  static bool IsAuthenticateNativeUser() { return false; }
  static String GetAuthenticateNativeUserName() { return nullptr; }
  static String GetAuthenticateNativeUserImage() { return nullptr; }
  static void ShowScores() {}
  static void SendScore(const String& /*scoreID*/, int64_t /*score*/) {}
  static void StartRankingLoad(const String& /*scoreIDs*/) {}
  static int IsEndRankingLoad() { return -1; }
  static String GetResultRankingLoad() { return ""; }
  static void AchievementShow() {}
  static void AchievementLoad() {}
  static void AchievementSend(const String& /*key*/, int /*progress*/) {}
  // Asks the platform's game service; the outcome is logged when it comes.
  static void AchievementResetAll();
  static int64_t GetServerResponseTime() { return 0; }
};

}  // namespace pivra::morla::native
