#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::game {

// A facility placed on the town map.
class Tenant {
 public:
  int Get_objId() const {
    NotBuilt("Tenant::Get_objId");
    return -1;
  }
  Ptr<data::TenantData> Get_tenantData() const {
    NotBuilt("Tenant::Get_tenantData");
    return nullptr;
  }
  // Records the person owning the room; none clears it.
  void Set_myRoomChara(Ptr<data::CharacterData> /*charaData*/) {
    NotBuilt("Tenant::Set_myRoomChara");
  }
  // The facility of the game state's list with that object id, or none.
  static void Check_debug_noDraw();
  static Ref<Tenant> Get_tenant_fromObjId(int /*objId*/) {
    NotBuilt("Tenant::Get_tenant_fromObjId");
    return nullptr;
  }
};

}  // namespace quilmar::game
