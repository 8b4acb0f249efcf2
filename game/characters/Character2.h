#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::game {

// A person in the town or the ring.
class Character2 {
 public:
  static void Update_chara_animeDrawInfoAll();

  // A person of the user's promotion (object type 0).
  bool Is_objTypeChara() const {
    NotBuilt("Character2::Is_objTypeChara");
    return false;
  }
  Ptr<data::CharacterData> Get_characterData() const {
    NotBuilt("Character2::Get_characterData");
    return nullptr;
  }
  int Get_teamId() const {
    NotBuilt("Character2::Get_teamId");
    return 0;
  }
  // Bit 1024: the person leaves the map and is disposed.
  void On_gameFlag(int /*bits*/) { NotBuilt("Character2::On_gameFlag"); }
  // Drops the person's registrations at facilities, rings and waiting places.
  void Clear_regist() { NotBuilt("Character2::Clear_regist"); }
  // Copies the row's image set of the side into the person's image ids.
  void Proc_updateImgInfo(int /*teamId*/) { NotBuilt("Character2::Proc_updateImgInfo"); }
};

}  // namespace quilmar::game
