/*
 * Defines a single facility method, which only calls NotBuilt with its name.
 */
#include "game/town/Tenant.h"

namespace quilmar::game {

void Tenant::Check_debug_noDraw() { NotBuilt("Tenant::Check_debug_noDraw"); }

}  // namespace quilmar::game
