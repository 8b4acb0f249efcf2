#pragma once

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {
class SubForm;
}

namespace quilmar::form::subform {

// What one screen type runs at each step of the sub-screen's life cycle; a null step does nothing.
// Each screen file defines one of these and core/Screens.def joins it to its type.
struct ScreenOps {
  void (*init)(SubForm& f) = nullptr;
  void (*draw)(SubForm& f, pivra::morla::ui::Graphics& g) = nullptr;
  void (*update)(SubForm& f) = nullptr;
};

// The operations of a type; null while the type's screen is not written yet.
const ScreenOps* ScreenFor(int type);

}  // namespace quilmar::form::subform
