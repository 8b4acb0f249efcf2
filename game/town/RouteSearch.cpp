#include "game/town/RouteSearch.h"

namespace quilmar::game {

RouteSearch::RouteSearch() = default;

Ptr<RouteSearch> RouteSearch::GetInstance() {
  if (!instance_) instance_ = MakeRef<RouteSearch>();
  return instance_;
}

}  // namespace quilmar::game
