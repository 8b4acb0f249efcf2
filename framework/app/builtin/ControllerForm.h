#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

// Explains the controller's cursor mode.
class ControllerForm : public LibraryFormBase {
 public:
  static constexpr int FRAME_MAX = 24;

  ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

  // Shows the guide, once in a run.
  static void Start();

  String GetTypeName() const override { return "ControllerForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;

  static inline bool disp = false;

 private:
  int frame_ = 0;
};

}  // namespace pivra::morla::form
