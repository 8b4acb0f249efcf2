#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

// Asks the player to restart the game, on consoles, where it may not end itself. It never closes.
class GameoverForm : public LibraryFormBase {
 public:
  static constexpr int FRAME_MAX = 24;

  GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

  String GetTypeName() const override { return "GameoverForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
};

}  // namespace pivra::morla::form
