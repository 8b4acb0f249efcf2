#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using namespace quilmar::data;
using pivra::morla::util::JarInflater;
using pivra::morla::util::StringUtil;

// The highest promotion rank; the shop offers an item from its rank on.
constexpr int TOP_RANK = 4;

// The item, development and recipe tables as the build packs them.
class ItemCatalogueTest : public test::RowsTest {
 protected:
  ItemCatalogueTest() {
    using pivra::morla::io::RecordStore;
    quilmar::main::AppData::OpenStores();
    JarInflater jar(RecordStore::ReadRecord(quilmar::main::AppData::RS_RESOURCE,
                                            quilmar::main::AppData::RSRES_XLS));
    Load(jar, hub.itemData_, "item.txt");
    Load(jar, hub.develItemData_, "develItemData.txt");
    Load(jar, hub.magicPotRecipeData_, "magicPot.txt");
    ItemData::Setting();
    DevelItemData::Setting();
    MagicPotRecipeData::Setting();
  }

  template <class Row>
  static void Load(JarInflater& jar, Table<Row>& field, const char* entry) {
    const Array<String> rows = StringUtil::LoadStringArray(jar, entry);
    ASSERT_TRUE(rows) << entry;
    LoadTable(rows, field, entry);
  }

  static std::string Name(const ItemData& item) { return item.tag_.Utf8(); }

  bool MadeByRecipe(const ItemData& item) const {
    for (const auto& recipe : hub.magicPotRecipeData_) {
      if (recipe->objType_ == 0 && recipe->objDataId_ == item.id_) return true;
    }
    return false;
  }

  // Development of goods and masks hands over the item itself; dishes and costumes only
  // become known.
  static bool HandedOverByDevelopment(const ItemData& item) {
    const Ptr<DevelItemData> devel = item.Get_develItemData();
    return devel && (devel->develId_ == 1 || devel->develId_ == 2);
  }

  static bool InTheShop(const ItemData& item) {
    if (item.rank_shop_ < 0 || item.rank_shop_ > TOP_RANK) return false;
    if (item.Is_maskItem() || item.Is_costumeItem()) {
      return item.init_restNum_ > 0 || (item.stockMax_ > 0 && item.equipItemDropRate_ > 0);
    }
    return item.init_restNum_ > 0 || item.stockMax_ > 0;
  }

  bool Obtainable(const ItemData& item) const {
    return item.init_haveNum_ > 0 || InTheShop(item) || item.matchBonus_[0] > 0 ||
           MadeByRecipe(item) || HandedOverByDevelopment(item) ||
           &item == ItemData::data_victoryTrophy.get();
  }

  static bool GivesSomething(const ItemData& item) {
    if (item.recoverValue_ > 0 || item.Get_addAttackTypeAry()) return true;
    for (int i = 0; i < item.useCharaParam_.Length(); i++) {
      if (item.useCharaParam_[i] != 0) return true;
    }
    return false;
  }

  // Given to a wrestler, worn, put on the goods shelf, carried in the chores, or sold.
  static bool Useful(const ItemData& item) {
    const bool given = item.itemType_ != ItemData::ITEMTYPE_ELSE && GivesSomething(item);
    const bool shelved = item.Is_goodsData() && item.priceAdd_ > 0;
    const bool carried = item.IsSpProc(ItemData::SPPROCTYPE_TRAINING_MAGIC);
    return given || item.Is_equipItem() || shelved || carried || item.Get_price(false, 2) > 0;
  }

  int Count(bool (ItemData::*kind)() const) const {
    int n = 0;
    for (const auto& item : hub.itemData_) n += ((*item).*kind)() ? 1 : 0;
    return n;
  }
};

TEST_F(ItemCatalogueTest, TheCatalogueIsLargeAndFillsWhatTheMatchDrawsFrom) {
  EXPECT_GE(hub.itemData_.Length(), 80);
  EXPECT_GE(Count(&ItemData::Is_maskItem), 8);
  EXPECT_GE(Count(&ItemData::Is_costumeItem), 6);
  EXPECT_GE(Count(&ItemData::Is_goodsData), 8);
  // A weapon move without a worn weapon shows the third weapon of the list.
  EXPECT_GE(ItemData::data_weaponAttackItemList.Size(), 3);
  EXPECT_GE(ItemData::data_poisonMistItemList.Size(), 1);
  EXPECT_GE(ItemData::data_magicItemList.Size(), 1);
  for (int kind = 0; kind < DevelItemData::DEVELID_MAX; kind++) {
    EXPECT_GE(DevelItemData::develDataAry[kind].Size(), 2) << kind;
  }
}

TEST_F(ItemCatalogueTest, EveryItemCanBeHadAndHasAUse) {
  for (const auto& row : hub.itemData_) {
    const ItemData& item = *row;
    // The press conference's pseudo item stands for its comments.
    if (&item == ItemData::data_pressCommentItem.get()) continue;
    EXPECT_TRUE(Obtainable(item)) << Name(item);
    EXPECT_TRUE(Useful(item)) << Name(item);
    EXPECT_GT(item.xls_name_.Length(), 0) << Name(item);
    if (item.Is_maskItem() || item.Is_costumeItem()) {
      EXPECT_GT(item.explain_.Length(), 0) << Name(item);
      // Wearables show something for their place in the match.
      bool adds = false;
      for (int i = 0; i < item.paramAdd_.Length(); i++) adds = adds || item.paramAdd_[i] != 0;
      EXPECT_TRUE(adds) << Name(item);
    }
    if (item.Is_costumeItem()) {
      EXPECT_GE(item.itemValue_, 0) << Name(item);
    }
    ASSERT_EQ(item.mpotValue_.Length(), 4) << Name(item);
  }
}

TEST_F(ItemCatalogueTest, RecipesAndDevelopmentsMakeItemsOfTheirKind) {
  const auto& items = hub.itemData_;
  for (const auto& recipe : hub.magicPotRecipeData_) {
    const std::string name = recipe->name_.Utf8();
    ASSERT_EQ(recipe->objType_, 0) << name;
    ASSERT_GE(recipe->objDataId_, 0) << name;
    ASSERT_LT(recipe->objDataId_, items.Length()) << name;
    EXPECT_GT(recipe->Get_mpotKnowLedgeTermValue(), 0) << name;
    EXPECT_GT(recipe->develWeekNum_, 0) << name;
    EXPECT_GT(recipe->Get_develCost(), 0) << name;
    for (int e = 0; e < 4; e++) EXPECT_GE(recipe->Get_magicPotParam(e), 0) << name;
  }
  // The kind of a development decides which club finds it and what it hands over.
  for (const auto& devel : hub.develItemData_) {
    ASSERT_GE(devel->itemDataId_, 0);
    ASSERT_LT(devel->itemDataId_, items.Length());
    const ItemData& item = *devel->Get_itemData();
    switch (devel->develId_) {
      case 0: EXPECT_EQ(item.itemType_, ItemData::ITEMTYPE_COOK) << Name(item); break;
      case 1: EXPECT_TRUE(item.Is_goodsData()) << Name(item); break;
      case 2: EXPECT_TRUE(item.Is_maskItem()) << Name(item); break;
      case 3: EXPECT_TRUE(item.Is_costumeItem()) << Name(item); break;
      default: ADD_FAILURE() << Name(item) << " kind " << devel->develId_;
    }
  }
  // Some recipes are known from the start, so the machine has work before any news of more.
  int known = 0;
  for (const auto& recipe : hub.magicPotRecipeData_) {
    recipe->NewGame();
    known += recipe->state_;
  }
  EXPECT_GE(known, 3);
}

}  // namespace
