/*
 * Installs the game's own notification manager as the framework's shared instance on first use,
 * and discards the values it receives.
 */
#include "game/services/MyNotify.h"

namespace quilmar::system::notification {

Ptr<MyNotify> MyNotify::GetInstance() {
  if (!own_) {
    own_ = MakeRef<MyNotify>();
    instance_ = own_;
  }
  return own_;
}

void MyNotify::OnReceiveValue() {
  // Removing from the highest index down keeps the lower indexes valid.
  for (int i = GetValuesNum() - 1; i >= 0; i--) RemoveValues(Array<int>({i}));
}

}  // namespace quilmar::system::notification
