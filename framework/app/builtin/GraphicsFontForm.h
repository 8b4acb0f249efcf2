#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

// A developer's tool that turns the texts queued in GraphicsFont into pictures. It draws each in a
// colour code, takes a screenshot, and has GraphicsFontConverter make the picture from that.
class GraphicsFontForm : public LibraryFormBase {
 public:
  static constexpr const char* TEMP_FILE = "gfont_temp.png";

  GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

  String GetTypeName() const override { return "GraphicsFontForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;

 private:
  void ConvertFirstTask();

  // In logical units.
  struct {
    int x = 0, y = 0, width = 0, height = 0;
  } captureRect_;
  // Updates spent on the current task.
  int frame_ = 0;
};

}  // namespace pivra::morla::form
