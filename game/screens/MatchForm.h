#pragma once

#include "framework/app/form/FormBase.h"

namespace quilmar::form {

class MatchForm final : public pivra::morla::form::FormBase {
 public:
  MatchForm();
  String GetTypeName() const override { return "Match"; }
};

}  // namespace quilmar::form
