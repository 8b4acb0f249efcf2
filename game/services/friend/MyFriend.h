#pragma once

#include "game/services/friend/FriendData.h"

namespace quilmar::system::friend_ {

// The game's friend service; its bonuses grant nothing.
class MyFriend final : public ui::FriendData {
 public:
  static Ptr<MyFriend> GetInstance();
  void PlayBonus(int /*value*/) override {}

 private:
  MyFriend();
};

}  // namespace quilmar::system::friend_
