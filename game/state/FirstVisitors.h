// The windows that the first visitors' arrival opened: their talks and the new visitors' window,
// which makes them known only as it closes. The town keeps them, so that a quit under them leaves
// the arrival to come again.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::form {
class FormBase;
}

namespace quilmar::game {

// Filled as the arrival opens its windows; the town takes them (and empties it) once the event
// that brought the arrival has run.
Vector<Ref<pivra::morla::form::FormBase>>& FirstVisitorsWindows();

}  // namespace quilmar::game
