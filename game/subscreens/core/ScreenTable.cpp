#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"

namespace quilmar::form::subform {

// clang-format off
#define SCREEN(type, ops) extern const ScreenOps ops;
#define NOT_BUILT(type)
#include "game/subscreens/core/Screens.def"
#undef SCREEN
#undef NOT_BUILT

const ScreenOps* ScreenFor(int type) {
  switch (type) {
#define SCREEN(type, ops) case SubForm::type: return &ops;
#define NOT_BUILT(type)
#include "game/subscreens/core/Screens.def"
#undef SCREEN
#undef NOT_BUILT
    default: return nullptr;
  }
}

const char* ScreenName(int type) {
  switch (type) {
#define SCREEN(type, ops) case SubForm::type: return #type;
#define NOT_BUILT(type) case SubForm::type: return #type;
#include "game/subscreens/core/Screens.def"
#undef SCREEN
#undef NOT_BUILT
    default: return "TYPE_UNKNOWN";
  }
}
// clang-format on

}  // namespace quilmar::form::subform
