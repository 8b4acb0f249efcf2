#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {
class TournamentRound;
}

namespace quilmar::form {

class SubForm;

// The bracket of a tournament round: as the booking shows it, or (`result`) as the round's result
// shows it, over the event wallpaper and with the winner's jingle.
struct TournamentInfo {
  static Ref<SubForm> Open(const Ptr<game::TournamentRound>& round, bool result);
};

}  // namespace quilmar::form
