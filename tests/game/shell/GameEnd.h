// What a start of the game leaves in the process after its end: its hub, which a test may still
// read, its window stack, and the surfaces and the canvas that went with its window. A fixture
// that starts the game lets them go once its test is over, so that a later start in the same
// process sets itself up as in a new one.
#pragma once

#include "game/match/WrestlingMain.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/surface/SurfaceManager.h"

namespace test {

inline void ForgetTheEndedGame() {
  quilmar::surface::SurfaceManager::Release();
  quilmar::form::FormManager::ReleaseInstance();
  quilmar::game::WrestlingMain::ReleaseInstance();
  quilmar::main::AppData::canvas_ = nullptr;
  quilmar::main::AppData::SetInstance(nullptr);
  quilmar::system::PivraService::ReleaseInstance();
}

}  // namespace test
