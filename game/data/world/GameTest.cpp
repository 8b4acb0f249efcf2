/*
 * Moves the first person of the list by the held direction keys and keeps the camera centred on
 * that person. `Update_userMode` gathers the keys into a bit mask, `Get_userModeVelocity` turns
 * the mask into a step and a facing, and the step is then added to the position. `NewGame`
 * separately empties a list on each tenant.
 */
#include "game/data/world/GameTest.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Canvas;
using pivra::morla::util::Log;

Ptr<main::AppData> GameTest::apdat_;
Ptr<UserData> GameTest::udat_;

GameTest& GameTest::GetInstance() {
  static GameTest instance;
  return instance;
}

void GameTest::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
}

void GameTest::NewGame() {
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++)
    tenants.ElementAt(i)->tenantFukidashi_.RemoveAllElements();
}

// Diagonals are tested first, and up wins over down and left over right when opposite keys are
// held. DIAGONAL keeps a slanted step about as long as a straight one: 0.7072 squared, twice, is
// about 1.
GameTest::Vector3D GameTest::Get_userModeVelocity(int keyState, int& direction) {
  const bool up = (keyState & Canvas::KEY_UP) != 0;
  const bool down = (keyState & Canvas::KEY_DOWN) != 0;
  const bool left = (keyState & Canvas::KEY_LEFT) != 0;
  const bool right = (keyState & Canvas::KEY_RIGHT) != 0;
  Vector3D v;
  if (up && left) {
    v.Set(-DIAGONAL, 0, DIAGONAL);
  } else if (up && right) {
    v.Set(DIAGONAL, 0, DIAGONAL);
  } else if (down && left) {
    v.Set(-DIAGONAL, 0, -DIAGONAL);
  } else if (down && right) {
    v.Set(DIAGONAL, 0, -DIAGONAL);
  } else if (up) {
    v.Set(0, 0, 1);
  } else if (down) {
    v.Set(0, 0, -1);
  } else if (left) {
    v.Set(-1, 0, 0);
  } else if (right) {
    v.Set(1, 0, 0);
  }
  // A diagonal faces along its vertical key, so up with left gives 0 and down with right gives 2.
  // With no key held the result is -1 and the velocity is left at its initial value.
  direction = up ? 0 : down ? 2 : left ? 3 : right ? 1 : -1;
  return v;
}

void GameTest::Update_userMode() {
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  int keys = 0;
  for (const int key : {Canvas::KEY_UP, Canvas::KEY_DOWN, Canvas::KEY_LEFT, Canvas::KEY_RIGHT}) {
    if (canvas->CheckKeyState(key)) keys |= key;
  }
  main::AppData& apdat = *main::AppData::GetInstance();
  // An empty list gets a person first, because element 0 is taken right after.
  if (apdat.charaList_.Size() == 0) Character2::Generate_chara(0, 0, 0);
  const Ref<Character2> chara = apdat.charaList_.ElementAt(0);
  // Drops the person's script on each call, before the keys' step is applied.
  chara->ClearScript();
  int direction = -1;
  work_v_ = Get_userModeVelocity(keys, direction);
  chara->v_.Set(work_v_);
  // The whole step is added per call, so the walking speed follows how often this method is
  // called.
  chara->pos_.Add(work_v_);
  if (direction >= 0) chara->Change_direct(direction);
  // Must come after the move, or the camera would trail one step behind.
  Camera::Set_centerGlobal(chara->pos_);
  Log::Info(String("■GameTest Update_userMode() ") + chara->Get_objInfo(0) +
            ", guest.pos = " + chara->pos_.x_ + ", " + chara->pos_.z_);
}

}  // namespace quilmar::game
