#pragma once

// The select key as the windows read it. With the debug commands on, holding key 6 selects every
// frame, so that a tester can run through a chain of windows.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

// The select key pressed this frame, or key 6 held while the debug commands are on.
inline bool SelectPulse(SubForm& f) {
  return f.canvas_->CheckKeyPulse(pivra::morla::ui::KeyBits::KEY_SELECT) ||
         (cfg::MyConfig::DEBUG_CMD && f.canvas_->CheckKeyState(pivra::morla::ui::KeyBits::KEY_6));
}

// The same with key repeat.
inline bool SelectRepeat(SubForm& f) {
  return f.canvas_->CheckKeyRepeat(pivra::morla::ui::KeyBits::KEY_SELECT) ||
         (cfg::MyConfig::DEBUG_CMD && f.canvas_->CheckKeyState(pivra::morla::ui::KeyBits::KEY_6));
}

}  // namespace quilmar::form
