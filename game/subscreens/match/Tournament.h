#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class OrganizationData;
}
namespace quilmar::game {
class TournamentRound;
}

namespace quilmar::form {

// The bracket of a tournament round: as the booking shows it, or (`result`) as the round's result
// shows it, over the event wallpaper and with the winner's jingle.
struct TournamentInfo {
  static Ref<SubForm> Open(const Ptr<game::TournamentRound>& round, bool result);
};

// The terms under which an organisation lets the promotion join its tournament: as the booking
// shows them, or (`met`) cheered once they are met.
struct TournamentJoinTerm {
  static Ref<SubForm> Open(const Ptr<data::OrganizationData>& organization, bool met);
};

}  // namespace quilmar::form
