#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace java::lang {
class JRuntime;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::form {

namespace ui = pivra::morla::ui;

// A one-line bar of diagnostics across the top: frame rate, free memory and the drawing counters.
// The form manager draws it after all other forms once a build hands it over.
class PrintForm final : public MyFormBase {
 public:
  PrintForm();

  String GetTypeName() const override { return "PrintForm"; }
  bool Init() override;
  bool Update() override { return true; }
  bool Resume() override { return true; }
  bool Finish() override { return true; }
  bool CheckMainWindow() override { return false; }
  void Draw(Graphics& g) override;
  void DrawNum(ui::Graphics& g, int value, int x, int y, int w);

  Ptr<main::AppData> apdat_;
  Ptr<java::lang::JRuntime> runtime_;
  int loop_ = 0;

 private:
  void DrawCounter(ui::Graphics& g, int& x, int color, int width, int value, int dotX);
};

}  // namespace quilmar::form
