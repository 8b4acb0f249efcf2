#pragma once

#include <map>
#include <optional>

#include "framework/services/native/NativePlugin.h"

namespace pivra::morla::host {
class Prompt;
}

namespace pivra::morla::native {

// The current machine standing in for a phone: the window is its screen, our own prompts are its
// dialogs, and its preference store is the folder "records", one file a key.
class DesktopPlugin : public NativePlugin {
 public:
  void SetParam(const String& key, const String& value) override { params_[key] = value; }
  String GetParam(const String& key) override;

  // A recent system: on an old one the framework makes room for a status bar.
  int GetSDK() override { return 30; }
  String GetRelease() override { return "11.0"; }
  String GetModel() override;
  // An ending of "ja" or "en" would choose the language.
  String GetPackageName() override { return "org.quilmar.wrestling"; }
  int GetAppWidth() override;
  int GetAppHeight() override;
  float GetScaleRatio(int width, int height, int extraWidth, int extraHeight) override;
  Array<int> GetBatteryInfo() override;
  void SetClockTime(int64_t time, int precision) override;
  int64_t GetClockTime() override;

  int ShowDialog(int type, const String& title, const String& msg, const String& buttons,
                 int focus) override;
  String ImeOnBlock(const String& text, int displayMode, int inputMode) override;
  PanelResult ShowInputPanel(const InputPanel& panel) override;
  void StartInputPanel(const InputPanel& panel) override;
  bool IsInputPanelFinish() override;
  PanelResult GetInputPanelResult() override;
  void StartLanguagePanel(const Array<String>& languages, int index,
                          const String& customPackLocation, int mode) override;
  bool IsLanguagePanelFinish() override;
  Array<String> GetLanguagePanelResult() override;
  void ShowToast(const String& text, int duration) override;

  void PutPreference(const String& key, const Bytes& data) override;
  bool ExistPreference(const String& key) override;
  Bytes GetPreference(const String& key) override;
  String GetPreferencePlace(const String& key) override;
  void RemovePreference(const String& key) override;
  Array<String> GetPreferenceKeys() override;

  // Into the folder "screenshots".
  bool SaveToSd(const String& name, const Bytes& data) override;
  bool FileExists(const String& path) override;
  Bytes ReadFile(const String& path) override;

  Bytes MakeFontTexture(const String& text, int color, int size) override;
  Bytes MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                            int outlineQuality) override;
  Bytes GetFontTextureSize(const String& text, int size) override;

  void SetNotificationFilter(int filterLevel) override { notificationFilter_ = filterLevel; }
  int GetNotificationFilter() override { return notificationFilter_; }
  String GetLaunchArguments() override;

  // No other application of the maker's is installed, no intent starts the game, there is no record
  // database, no install-bonus flow and no game service to sign in to: the defaults say so. A
  // custom tab is a page of the system browser, which takes web and mail links only.
  bool CreateCustomTab() override { return true; }
  void LaunchCustomTab(const String& url) override;
  // Whether the system browser may be given the link: web pages and mail, nothing that would run.
  static bool IsBrowserLink(const String& url);

 protected:
  // Every question passes here just before it is shown. One that gets its answer here is not shown.
  virtual void OnPrompt(host::Prompt& /*prompt*/) {}

 private:
  void Ask(const Ref<host::Prompt>& prompt, bool blocking);

  std::map<String, String> params_;
  // What to add to the machine's steady clock, once a time has been set.
  std::optional<int64_t> clockOffset_;
  Ref<host::Prompt> inputPanel_;
  Ref<host::Prompt> languagePanel_;
  int notificationFilter_ = 0;
};

}  // namespace pivra::morla::native
