#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class TenantData;
}
namespace quilmar::game {
class Tenant;
}

namespace quilmar::form {

// The facility information screen: one placed facility, which pages on through every placed
// facility, or a kind that is not placed yet (from the building window or the facility shop).
struct FacilityInfo {
  static Ref<SubForm> Open(const Ref<game::Tenant>& tenant);
  static Ref<SubForm> Open(const Ptr<data::TenantData>& kind);
  // The rows that a kind shows, in order of their ids.
  static Vector<int> Init_tenantInfoDrawElement(const data::TenantData& kind);
  // Scroll positions: the main page and the pages of six bonuses, at least one.
  static int Get_tenantInfo_scrollNum(int bonuses);
};

}  // namespace quilmar::form
