#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

// A developer's list of the trophies, in which each can be unlocked and locked again.
class TrophyManagementForm : public LibraryFormBase {
 public:
  static constexpr int STEP = 11;

  TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

  String GetTypeName() const override { return "TrophyManagementForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;

  // Shows a message for a second.
  void Log(const String& text);

 private:
  // The entries that follow the trophies.
  enum Command { ALL_UNLOCK, ALL_RESET, THANKS_RESET, COMMAND_COUNT };

  void Toggle(const String& id);
  void RunCommand(int command);
  // Answers the y below the lowest row.
  int DrawTrophies(ui::Graphics& g, int screenWidth);
  void DrawRow(ui::Graphics& g, int index, const String& text, int x, int y, int width, int height);

  Vector<String> trophyList_;
  String log_;
  int logTime_ = 0;
};

}  // namespace pivra::morla::form
