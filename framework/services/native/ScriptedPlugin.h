#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "framework/services/native/DesktopPlugin.h"

namespace pivra::morla::native {

// The desktop's plug-in with a script for a player. It answers questions from its queues and keeps
// a record of what was asked; everything else, the preference store included, is the real thing.
class ScriptedPlugin : public DesktopPlugin {
 public:
  struct Question {
    String title;
    String message;  // of a dialog
    String text;     // what a text panel started with
    std::vector<String> buttons;
  };

  // A dialog takes the next answer. Without one it is declined, unless `showDialogs` is set: then
  // it is shown and waits for input, which Overlay::onModalFrame can give.
  std::deque<int> dialogAnswers;
  bool showDialogs = false;
  // A text panel takes the next text, and an absent one cancels it. Without one the panel is shown,
  // and the script may answer through Overlay::Top.
  std::deque<String> textAnswers;

  std::vector<Question> dialogs;
  std::vector<Question> textPanels;
  std::vector<String> toasts;
  std::vector<String> sharedTexts;

  // Other applications and the record database, as a script sets them up.
  std::set<String> installedApplications;
  std::map<String, Bytes> selectAnswers;  // by table; a missing table answers none
  int intentActivities = 0;               // how many activities answer any intent
  std::vector<Intent> startedActivities;
  std::vector<String> resultExtras;

  void ShowToast(const String& text, int duration) override;
  bool IsInstalledApplication(const String& packageName) override {
    return installedApplications.contains(packageName);
  }
  Bytes SelectSQL(const String& table, const String& get, const String& where) override;
  int QueryIntentActivities(const Intent& /*intent*/) override { return intentActivities; }
  void StartActivity(const Intent& intent) override { startedActivities.push_back(intent); }
  void SetResult(int /*resultCode*/, const String& extras) override {
    resultExtras.push_back(extras);
  }
  void ShowShareChooser(const String& text, const String& imagePath) override;

 protected:
  void OnPrompt(host::Prompt& prompt) override;
};

}  // namespace pivra::morla::native
