#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class ClubActivityData;
class ItemData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::game {

// What the shops offer and which activities can be held now, as the shop, the menus, the
// event scripts and the event screen ask.
struct Offers {
  // Appends the shop's offer: goods and supplies (type 0) or food (type 1) of the promotion's
  // rank that are still in stock, in table order.
  static void Create_shopItemList(const Vector<Ptr<data::ItemData>>& list, int shoppingType);
  // Appends the facility kinds on sale at the promotion's rank, by their drawing order.
  static void Create_shopTenantList(const Vector<Ptr<data::TenantData>>& list);
  // Empties the list and fills it with the activities that can be held now.
  static void Create_clubActivityList(const Vector<Ptr<data::ClubActivityData>>& list);
};

}  // namespace quilmar::game
