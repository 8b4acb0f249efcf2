#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class TenantData;
}
namespace quilmar::game {
class Tenant;
}

namespace quilmar::form {

class SubForm;

// The facility information screen: one placed facility, which pages on through every placed
// facility, or a kind that is not placed yet (from the building window or the facility shop).
struct FacilityInfo {
  static Ref<SubForm> Open(const Ref<game::Tenant>& tenant);
  static Ref<SubForm> Open(const Ptr<data::TenantData>& kind);
};

}  // namespace quilmar::form
