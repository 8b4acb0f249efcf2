/*
 * Includes Screens.def twice under different SCREEN macros, first declaring each screen's
 * operations, then making the switch cases that return their addresses by type.
 */
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"

namespace quilmar::form::subform {

// clang-format off
#define SCREEN(type, ops) extern const ScreenOps ops;
#include "game/subscreens/core/Screens.def"
#undef SCREEN

const ScreenOps* ScreenFor(int type) {
  switch (type) {
#define SCREEN(type, ops) case SubForm::type: return &ops;
#include "game/subscreens/core/Screens.def"
#undef SCREEN
    default: return nullptr;
  }
}
// clang-format on

}  // namespace quilmar::form::subform
