/*
 * Checks what the promotion is offered for sale at rank 2: shop items by kind, rank and stock, and
 * facility kinds by state and rank. Each test fills a hub table with rows whose ids are their
 * indexes, lets Offers build the list, and compares the ids in order. No forms are involved, so
 * the fixture needs only a hub of its own and the rank.
 */
#include <gtest/gtest.h>

#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::ItemData;
using quilmar::data::TenantData;
using quilmar::form::SubForm;
using quilmar::game::UserData;
using quilmar::main::AppData;

class OfferListsTest : public test::MachineTest {
 protected:
  OfferListsTest() {
    // A hub of its own for each test, so tables filled elsewhere cannot add rows to the offers.
    AppData::SetInstance(MakeRef<AppData>());
    hub = AppData::GetInstance();
    // The rank all rows below are judged by: 0 to 2 pass, 3 is too high.
    UserData::GetInstance()->Set_townRank(2);
  }
  ~OfferListsTest() override {
    // This static pointer leads into the hub's item table, so it is cleared before the hub is
    // given up.
    ItemData::data_pressCommentItem = nullptr;
    AppData::SetInstance(nullptr);
  }
  Ptr<AppData> hub;
};

// The offer keeps table order and takes only the asked kind, of the rank, still in stock, and
// never the press-comment item.
TEST_F(OfferListsTest, TheShopOffersWhatIsInStockAtThePromotionsRank) {
  struct Row {
    int type, rank, stock;
  } rows[] = {{ItemData::ITEMTYPE_COOK, 0, 5},  {ItemData::ITEMTYPE_COOK, 3, 5},
              {ItemData::ITEMTYPE_COOK, 2, 0},  {ItemData::ITEMTYPE_GOODS, 1, 1},
              {ItemData::ITEMTYPE_GOODS, 2, 9}, {ItemData::ITEMTYPE_COOK, 1, 2}};
  hub->itemData_ = Array<Ref<ItemData>>(6);
  for (int i = 0; i < 6; i++) {
    const auto item = MakeRef<ItemData>();
    item->id_ = i;
    item->itemType_ = rows[i].type;
    item->rank_shop_ = rows[i].rank;
    item->Set_restNum(rows[i].stock);
    hub->itemData_[i] = item;
  }
  // Row 4 has rank 2 and nine in stock and would be offered; only this pointer keeps it out.
  ItemData::data_pressCommentItem = hub->itemData_[4];
  const auto ids = [](const Vector<Ptr<ItemData>>& list) {
    std::vector<int> out;
    for (int i = 0; i < list.Size(); i++) out.push_back(list.ElementAt(i)->id_);
    return out;
  };
  Vector<Ptr<ItemData>> food;
  quilmar::game::Offers::Create_shopItemList(food, 1);
  // The argument 1 asks for food. Row 1 fails by rank and row 2 by stock, which leaves 0 and 5.
  EXPECT_EQ(ids(food), (std::vector<int>{0, 5}));
  Vector<Ptr<ItemData>> goods;
  quilmar::game::Offers::Create_shopItemList(goods, 0);
  EXPECT_EQ(ids(goods), (std::vector<int>{3}));
}

// Kinds already held, never sold or above the rank stay off; the rest come by drawing order,
// and equal orders keep the order the exchange sort leaves them in.
TEST_F(OfferListsTest, FacilityKindsOnSaleComeByTheirDrawingOrder) {
  struct Row {
    int state, sellRank, order;
  } rows[] = {
      {0, 0, 5}, {TenantData::STATE_HAVE, 0, 1}, {0, -1, 1}, {0, 3, 1}, {1, 2, 2}, {0, 1, 5},
      {0, 0, 0}};
  // Row 1 is already held, row 2 has the rank -1 of a kind never sold, and row 3 needs rank 3.
  // Rows 0, 4, 5 and 6 remain.
  hub->tenantData_ = Array<Ref<TenantData>>(7);
  for (int i = 0; i < 7; i++) {
    const auto kind = MakeRef<TenantData>();
    kind->id_ = i;
    kind->state_ = rows[i].state;
    kind->sellTownRank_ = rows[i].sellRank;
    kind->drawOrder_ = rows[i].order;
    hub->tenantData_[i] = kind;
  }
  Vector<Ptr<TenantData>> list;
  quilmar::game::Offers::Create_shopTenantList(list);
  std::vector<int> ids;
  for (int i = 0; i < list.Size(); i++) ids.push_back(list.ElementAt(i)->id_);
  // Rows 0 and 5 share order 5, yet 5 comes first. The sort starts from 0, 4, 5, 6 and swaps to 4,
  // 0, 5, 6, then 6, 0, 5, 4, then 6, 4, 5, 0. A stable sort would end in 6, 4, 0, 5 and change
  // the shown order.
  EXPECT_EQ(ids, (std::vector<int>{6, 4, 5, 0}));
}

}  // namespace
