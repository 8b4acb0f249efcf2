// What the shops offer and which activities can be held, as the menus and the event scripts ask.
#include "game/state/Offers.h"

#include "framework/storage/records/Property.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"

namespace quilmar::game {

using data::ClubActivityData;
using data::ItemData;
using data::TenantData;

// Does not clear the list first, so the caller must pass an empty one unless it wants to add to
// what is there. The press comment item is left out by identity, whatever its rank or stock.
void Offers::Create_shopItemList(const Vector<Ptr<ItemData>>& list, int shoppingType) {
  const int rank = UserData::GetInstance()->Get_townRank();
  const auto& rows = main::AppData::GetInstance()->itemData_;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<ItemData> item = rows[i];
    if (!item || item == ItemData::data_pressCommentItem) continue;
    const bool food = item->itemType_ == ItemData::ITEMTYPE_COOK;
    // Both sides are yes-or-no answers, so type 1 keeps food alone and any other type keeps
    // everything but food.
    if (food != (shoppingType == 1)) continue;
    if (item->rank_shop_ > rank || item->Get_restNum() == 0) continue;
    list.AddElement(item);
  }
}

// A sellTownRank_ of -1 marks a kind that is not sold. It has to be tested by itself, because any
// rank from 0 up would pass the comparison with -1.
void Offers::Create_shopTenantList(const Vector<Ptr<TenantData>>& list) {
  const int rank = UserData::GetInstance()->Get_townRank();
  const auto& rows = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<TenantData> kind = rows[i];
    if (!kind || kind->state_ == TenantData::STATE_HAVE || kind->sellTownRank_ == -1) continue;
    if (rank >= kind->sellTownRank_) list.AddElement(kind);
  }
  // The same exchange sort as the building window's, so that equal orders keep its sequence.
  const int n = list.Size();
  // This sort is not stable: orders 2a, 2b, 1 come out as 1, 2b, 2a. It also covers entries that
  // were in the list before the call.
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list.ElementAt(j)->drawOrder_ < list.ElementAt(i)->drawOrder_) {
        const Ptr<TenantData> swap = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(swap, j);
      }
    }
  }
}

namespace {

bool InSeason(const ClubActivityData& row, int season) {
  return row.listUpType_ != ClubActivityData::LISTUPTYPE_SEASON || row.listUpTypeValue_ == season;
}

}  // namespace

// Two passes over the same table put the one-time activities ahead of the others, each group in
// table order.
void Offers::Create_clubActivityList(const Vector<Ptr<ClubActivityData>>& list) {
  list.RemoveAllElements();
  const auto hub = main::AppData::GetInstance();
  const int season = main::AppData::GetSeason(hub->save_->ints[main::AppData::SAVEI_MONTH]);
  const auto udat = UserData::GetInstance();
  const auto& rows = hub->clubActivityData_;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<ClubActivityData> row = rows[i];
    if (!row) continue;
    if (row == ClubActivityData::data_extend && udat && Map::EXTEND_RANGE) {
      // With no further range to extend to, this pass drops the row. Otherwise an extension earned
      // but not yet carried out, such as 1 done of 2, lists it without looking at its state or
      // season; with none left it falls through to the ordinary one-time test.
      if (udat->Get_extendIndex() + 1 >= Map::EXTEND_RANGE.Length()) continue;
      if (udat->Get_extend_actNum() < udat->Get_extend_getNum()) {
        list.AddElement(row);
        continue;
      }
    }
    if (row->procId_ == ClubActivityData::PROCTYPE_ONETIMEONLY &&
        !row->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT) &&
        row->state_ == ClubActivityData::STATE_FINDED && InSeason(*row, season)) {
      list.AddElement(row);
    }
  }
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<ClubActivityData> row = rows[i];
    if (!row || row->procId_ == ClubActivityData::PROCTYPE_ONETIMEONLY) continue;
    if (row->state_ == ClubActivityData::STATE_FINDED && InSeason(*row, season)) {
      list.AddElement(row);
    }
  }
}

}  // namespace quilmar::game
