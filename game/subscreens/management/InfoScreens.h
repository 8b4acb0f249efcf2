#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace quilmar::game {
class Tenant;
}  // namespace quilmar::game

namespace quilmar::form {

// The information screens: the ledger of income and expense, and the list of placed facilities.
struct InfoScreens {
  // This year's income (side 0) or expense (side 1) of a ledger category, over the current month
  // or the whole year, and income less expense over all categories.
  static int64_t Get_incomeRecord(bool year, int recordId, int side);
  static int64_t Get_incomeTotal(bool year);
  // The placed facilities of the facility list, numbered within their kind and sorted.
  static Vector<Ref<game::Tenant>> Create_infoTenantList();
  // A facility's row in that list: its resident's room, or its kind's name with its number
  // within the kind from the second on.
  static String Get_tenantRowName(const game::Tenant& tenant);
};

}  // namespace quilmar::form
