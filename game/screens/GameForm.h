#pragma once

#include "framework/app/form/FormBase.h"

namespace quilmar::form {

class GameForm final : public pivra::morla::form::FormBase {
 public:
  GameForm();
  String GetTypeName() const override { return "Game"; }

  void SetScale(int percent);
  // Renders the town's static layer again for that many frames.
  void Set_allDraw(int frames);
  bool finish_init_ = false;
};

}  // namespace quilmar::form
