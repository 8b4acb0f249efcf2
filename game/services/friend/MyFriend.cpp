#include "game/services/friend/MyFriend.h"

namespace quilmar::system::friend_ {

MyFriend::MyFriend() {
  FRIEND_MAX = 5;
  PLAY_NEW_FRIEND_BONUS = 7;
  PLAY_BONUS_INTERVAL_MINUTE = 40;
  PLAY_BONUS_MAX = 20;
}

Ptr<MyFriend> MyFriend::GetInstance() {
  // Lives as long as the program.
  static const Ref<MyFriend> made = [] {
    Ref<MyFriend> service(std::shared_ptr<MyFriend>(new MyFriend()));
    instance_ = service;
    return service;
  }();
  return made;
}

}  // namespace quilmar::system::friend_
