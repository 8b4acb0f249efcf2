// The ring-side handlers that are still to come.
#include "game/characters/Character2.h"

namespace quilmar::game {

// Gives a set of action handlers, the referee and guest updates, the stamina rate and the
// three-count drawing bodies that do nothing but call NotBuilt with their own qualified name. They
// touch no character state here and raise no step flags, and none depends on another having run
// first.
void Character2::Set_actionInfo() { NotBuilt("Character2::Set_actionInfo"); }

void Character2::Update_actionInfo_wait() { NotBuilt("Character2::Update_actionInfo_wait"); }

void Character2::Update_actionInfo_waitAction() {
  // The name is a plain string literal, so renaming a method means changing its text by hand as
  // well.
  NotBuilt("Character2::Update_actionInfo_waitAction");
}

void Character2::Update_actionInfo_damage() { NotBuilt("Character2::Update_actionInfo_damage"); }

void Character2::Update_actionInfo_move() { NotBuilt("Character2::Update_actionInfo_move"); }

void Character2::Update_actionInfo_cornerUp() {
  NotBuilt("Character2::Update_actionInfo_cornerUp");
}

void Character2::Update_actionInfo_moveAttack() {
  NotBuilt("Character2::Update_actionInfo_moveAttack");
}

void Character2::Update_actionInfo_attack() { NotBuilt("Character2::Update_actionInfo_attack"); }

void Character2::Update_actionInfo_jumpAttack() {
  NotBuilt("Character2::Update_actionInfo_jumpAttack");
}

void Character2::Update_actionInfo_anime() { NotBuilt("Character2::Update_actionInfo_anime"); }

// The string repeats the method's spelling exactly, so a search for the reported text leads here.
void Character2::Update_actionInfo_grappring() {
  NotBuilt("Character2::Update_actionInfo_grappring");
}

void Character2::Update_actionInfo_guard() { NotBuilt("Character2::Update_actionInfo_guard"); }

// Spelled differently from the cornerUp and prepare_cornerAttack handlers, in the method and the
// string alike; a search for "corner" will not find it.
void Character2::Update_actionInfo_cournerAttack() {
  NotBuilt("Character2::Update_actionInfo_cournerAttack");
}

void Character2::Update_actionInfo_walk_targetAround() {
  NotBuilt("Character2::Update_actionInfo_walk_targetAround");
}

void Character2::Update_actionInfo_assemble() {
  NotBuilt("Character2::Update_actionInfo_assemble");
}

void Character2::Update_actionInfo_ringAround_move() {
  NotBuilt("Character2::Update_actionInfo_ringAround_move");
}

void Character2::Update_actionInfo_ringAround_spMove() {
  NotBuilt("Character2::Update_actionInfo_ringAround_spMove");
}

void Character2::Update_actionInfo_prepare_cornerAttack() {
  NotBuilt("Character2::Update_actionInfo_prepare_cornerAttack");
}

void Character2::Update_actionInfo_prepare_rope() {
  NotBuilt("Character2::Update_actionInfo_prepare_rope");
}

void Character2::Update_actionInfo_prepare_ropeTarget() {
  NotBuilt("Character2::Update_actionInfo_prepare_ropeTarget");
}

void Character2::Update_actionInfo_prepare_cornerTarget() {
  NotBuilt("Character2::Update_actionInfo_prepare_cornerTarget");
}

void Character2::Update_actionInfo_changeClothes() {
  NotBuilt("Character2::Update_actionInfo_changeClothes");
}

void Character2::Update_actionInfo_changeCostume() {
  NotBuilt("Character2::Update_actionInfo_changeCostume");
}

void Character2::Update_actionInfo_performance() {
  NotBuilt("Character2::Update_actionInfo_performance");
}

// Unlike the handlers above, this one and the guest update are not named after an action info.
void Character2::Update_referee() { NotBuilt("Character2::Update_referee"); }

void Character2::Update_matchGuestAction() { NotBuilt("Character2::Update_matchGuestAction"); }

// ---- Read and drawn by the match screen ----

int Character2::Get_staminaRate() const {
  NotBuilt("Character2::Get_staminaRate");
  // The int signature requires a value. If NotBuilt returns, the caller gets 0, which cannot be
  // told apart from a real rate of zero.
  return 0;
}

// The parameter name is commented out because the body does not use it, which avoids an unused
// parameter warning.
void Character2::Draw_3countEff(Graphics& /*g*/) { NotBuilt("Character2::Draw_3countEff"); }

}  // namespace quilmar::game
