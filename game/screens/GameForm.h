#pragma once

#include "framework/app/form/FormBase.h"

namespace quilmar::form {

class GameForm final : public pivra::morla::form::FormBase {
 public:
  GameForm();
  String GetTypeName() const override { return "Game"; }
};

}  // namespace quilmar::form
