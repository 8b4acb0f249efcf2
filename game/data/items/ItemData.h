/*
 * Describes one row of the item catalogue together with its count, stock and flags in the current
 * play. Columns of the row sit in plain fields, while the changing numbers share the small paramI_
 * array, addressed by the PARAMI_ indices. Inline queries classify a row either by its single
 * kind, itemType_, or by the bit set spProcType_. Adding and removing items both run through
 * Add_haveNum. The static members belong to the catalogue as a whole: references to special rows,
 * lists of magic, weapon and mist items, and the record of items handed out in a scene.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// The names alone suffice because this header mentions these types just inside Ptr in method
// declarations. Code that dereferences such a pointer has to include the full header itself.
class CharacterData;
class DevelItemData;
class OrganizationData;
class PressCommentData;

// An item of the catalogue with the promotion's stock of it: food, goods, skill items, and the
// masks, costumes, weapons and mists that wrestlers wear.
class ItemData : public BaseData {
 public:
  // Kinds exclude one another: itemType_ holds a single one and is compared with ==, never masked.
  static constexpr int ITEMTYPE_COOK = enums::item_kind::FOOD;
  static constexpr int ITEMTYPE_BASE = enums::item_kind::BASE;
  static constexpr int ITEMTYPE_SKILL = enums::item_kind::SKILL;
  static constexpr int ITEMTYPE_ELSE = enums::item_kind::OTHER;
  static constexpr int ITEMTYPE_GOODS = enums::item_kind::GOODS;

  // Masks for spProcType_, where one row may carry several. They alias the shared enum values,
  // sometimes under another name: the animal point cost is TRAINING_POINTS there, and the
  // PIVRAMASK bit is MASCOT_MASK.
  static constexpr int SPPROCTYPE_FARM_OBJ = enums::item_bits::FARM_OBJ;
  static constexpr int SPPROCTYPE_FARM_INIT = enums::item_bits::FARM_INIT;
  static constexpr int SPPROCTYPE_COSTTYPE_DIAMONDPOINT = enums::item_bits::DIAMOND_COST;
  static constexpr int SPPROCTYPE_PRESENT = enums::item_bits::PRESENT;
  static constexpr int SPPROCTYPE_FARM_DEFAULT = enums::item_bits::FARM_DEFAULT;
  static constexpr int SPPROCTYPE_EXCHANGE_MONEY = enums::item_bits::EXCHANGE;
  static constexpr int SPPROCTYPE_TRAMPOLINE = enums::item_bits::TRAMPOLINE;
  static constexpr int SPPROCTYPE_COSTTYPE_ANIMALPOINT = enums::item_bits::TRAINING_POINTS;
  static constexpr int SPPROCTYPE_PRESSCOMMENT_ITEM = enums::item_bits::PRESS_COMMENT;
  static constexpr int SPPROCTYPE_MASK_ITEM = enums::item_bits::MASK;
  static constexpr int SPPROCTYPE_FANLETTER = enums::item_bits::FAN_LETTER;
  static constexpr int SPPROCTYPE_COSTUME_ITEM = enums::item_bits::COSTUME;
  static constexpr int SPPROCTYPE_ATTACK_WEAPON = enums::item_bits::WEAPON;
  static constexpr int SPPROCTYPE_ATTACK_POISONMIST = enums::item_bits::POISON_MIST;
  static constexpr int SPPROCTYPE_BASE_GOODS = enums::item_bits::BASE_GOODS;
  static constexpr int SPPROCTYPE_MIC = enums::item_bits::MIC;
  static constexpr int SPPROCTYPE_VICTORY_TROPHY = enums::item_bits::TROPHY;
  static constexpr int SPPROCTYPE_DRESS = enums::item_bits::DRESS;
  static constexpr int SPPROCTYPE_TRAINING_MAGIC = enums::item_bits::TRAINING_MAGIC;
  static constexpr int SPPROCTYPE_NOT_COLLECTION = enums::item_bits::NOT_COLLECTED;
  static constexpr int SPPROCTYPE_PIVRAMASK = enums::item_bits::MASCOT_MASK;

  // Slot numbers in paramI_, not bits. PARAMI_MAX is the slot count that sizes the array, so it
  // has to grow with each slot added.
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_HAVE_NUM = 1;
  static constexpr int PARAMI_REST_NUM = 2;
  static constexpr int PARAMI_YEARSHOP_RESTNUM = 3;
  static constexpr int PARAMI_GETINFO = 4;
  static constexpr int PARAMI_MAX = 5;

  // Powers of two, so several flags fit in one int: shop seen and goods developed together are 2 |
  // 8 = 10. A new flag needs the next free power, 128.
  static constexpr int GAMEFLAG_QUESTNEW = 1;
  static constexpr int GAMEFLAG_SHOP_SEE = 2;
  static constexpr int GAMEFLAG_FARM_FIND = 4;
  static constexpr int GAMEFLAG_GOODS_DEVELOK = 8;
  static constexpr int GAMEFLAG_MAGICPOT_CREATE = 16;
  static constexpr int GAMEFLAG_COLLECTION_OK = 32;
  static constexpr int GAMEFLAG_PRESS_ENEMYATTACK = 64;

  static constexpr int HAVE_NUM_MAX = 999;
  // Positions within a pair of charaUseItemDataList: the item id comes first, its count second.
  static constexpr int CHARAUSEITEM_INDEX_DATAID = 0;
  static constexpr int CHARAUSEITEM_INDEX_NUM = 1;
  // Positions within an entry of Get_explainInfoList. The last constant is the number of
  // positions, not a position itself.
  static constexpr int ITEM_EXPLAININFO_IDX_PARAMID = 0;
  static constexpr int ITEM_EXPLAININFO_IDX_VALUE = 1;
  static constexpr int ITEM_EXPLAININFO_IDX_PLUSNUM = 2;
  static constexpr int ITEM_EXPLAININFO_IDX_MAX = 3;
  // The event that the completed mask and costume collection starts.

  ItemData();
  // Being explicit, it keeps a String from turning into an item silently where an ItemData is
  // expected.
  explicit ItemData(const String& src);
  void Load(const String& src);

  static void Setting();
  void NewGame();
  void Init();
  void ChangeState(int state);
  // The two methods form a pair: fields have to be read back in the order and width in which they
  // were written, so a change to one needs the same change in the other.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  // True when at least one of the given bits is set, not when all are. With a mask of two bits, a
  // row carrying either one passes.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  bool Check_gameFlag(int bit) const;
  // Takes a GAMEFLAG_ mask, not a bit number. MagicPotRecipeData::NewGame passes
  // GAMEFLAG_GOODS_DEVELOK, which is 8, for the goods of an initial recipe.
  void On_gameFlag(int bit);
  void Off_gameFlag(int bit);
  void Add_checkDataList(int type, const Array<int>& ary);
  void Reset_checkDataList();
  String Get_checkDataStr() const { return ""; }

  int Get_haveNum() const;
  void Set_haveNum(int value);
  int Get_restNum() const;
  void Set_restNum(int value);
  void Add_haveNum(int add);
  void AddItem() { Add_haveNum(1); }
  void AddItem(int num) { Add_haveNum(num); }
  // Expects a positive number to take away: Sub_item(3) becomes Add_haveNum(-3). Sharing that
  // method keeps one place in charge of changes in both directions.
  void Sub_item(int num) { Add_haveNum(-num); }
  void Add_restNum(int add);
  int Get_buyCostType() const;
  int Get_price(bool isBuy, int costType) const;
  int Get_tenantItemUpPlusNum(int /*tenantParamId*/) const { return 0; }

  bool Is_maskItem() const { return IsSpProc(SPPROCTYPE_MASK_ITEM); }
  bool Is_costumeItem() const { return IsSpProc(SPPROCTYPE_COSTUME_ITEM); }
  // One call covers both kinds because IsSpProc tests for any overlap with the mask.
  bool Is_weaponAttackOrPoisonMistData() const {
    return IsSpProc(SPPROCTYPE_ATTACK_WEAPON | SPPROCTYPE_ATTACK_POISONMIST);
  }
  bool Is_equipItem() const;
  // Goods are told by the kind column, unlike masks, costumes and weapons, which are told by bits.
  bool Is_goodsData() const { return itemType_ == ITEMTYPE_GOODS; }
  // The default of 0 means the item recovers nothing, and a negative value counts as no recovery
  // too.
  bool Is_recoverItem() const { return recoverValue_ > 0; }
  Array<int> Get_addAttackTypeAry() const;

  static bool Is_existHaveItem();
  static bool Is_existCookItem();
  static int Get_useAbleNum();
  static bool Is_collectionAllOk();

  String Get_name() const;
  String Get_name(bool pic) const;
  // {image index, sprite index, frame}.
  Array<int> Get_iconParam() const;
  void Set_workIconAry(int value1, int value2, int value3);
  String Get_iconPicStr() const;
  Ptr<PressCommentData> Get_pressCommentData() const;
  Ptr<DevelItemData> Get_develItemData() const;

  void Draw_icon(Graphics& g, int ox, int oy, bool drawBack, bool maskClip) const;
  static void Draw_notEquipIcon(Graphics& g, int ox, int oy);
  void Draw_itemExplain(Graphics& g, int ox, int oy) const;
  // Effect entries {parameter id, value, plus marks}.
  Vector<Array<int>> Get_explainInfoList(Ptr<CharacterData> charaData) const;
  int Get_develNewVer_add() const;

  // The items handed to wrestlers during an item scene, given back if it is cancelled.
  static void Add_charaUseItemDataList(Ptr<ItemData> itemData, int addNum);
  static bool IsExist_charaUseItemDataList(Ptr<ItemData> itemData);
  static void Back_charaUseItemDataList();
  static void Init_charaUseItemDataList();
  static Vector<Array<int>> Get_charaUseItemDataList() { return charaUseItemDataList; }

  // The bonus item after a match, or none when no weight is left.
  static Ptr<ItemData> Get_matchBonusItem(int eva, Ptr<OrganizationData> organizationData);

  String tag_;
  String xls_name_;
  int xlsEva_ = 0;
  int xlsVolume_ = 0;
  // A union of SPPROCTYPE_ bits, read through IsSpProc. Comparing it with == would miss rows that
  // carry a second bit.
  int spProcType_ = 0;
  int itemType_ = 0;
  int itemValue_ = 0;
  Array<int> matchBonus_;
  Array<int> xls_iconParam_;
  int rank_shop_ = 0;
  Array<int> xls_setCharaParam_;
  Array<int> useCharaParam_;
  int recoverValue_ = 0;
  Array<Array<int>> xls_addAttackTypeAry_;
  Array<Array<int>> xls_addSkillAry_;
  Array<Array<int>> xls_equipSkillAry_;
  int init_haveNum_ = 0;
  int init_restNum_ = 0;
  int price_money_ = 0;
  int price_animalPoint_ = 0;
  int stockMax_ = 0;
  int older_ = 0;
  Array<int> xls_mpotValueRate_;
  Array<int> mpotValue_;
  Array<int> xls_paramAddRate_;
  Array<int> paramAdd_;
  int priceAdd_ = 0;
  int stockAdd_ = 0;
  int equipItemDropRate_ = 0;
  int weaponImgInfo_ = 0;
  // A work mark of the shop's restocking: 1 for a member's friendship bonus item.
  int value1_ = 0;
  String explain_;
  // Every row has its slots from construction: a new game walks all rows from inside NewGame.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Set once a new game or a load has given the row its per-play state.
  bool paramReady_ = false;
  int pressCommentDataId_ = 0;
  Vector<Array<int>> checkDataList;

  // One set for the whole program, not one per item. The inline keyword lets the header define
  // these statics without a separate definition in a source file.
  static inline Ptr<ItemData> data_farmObjDefault;
  static inline Ptr<ItemData> data_trampoline;
  static inline Ptr<ItemData> data_pressCommentItem;
  static inline Ptr<ItemData> data_fanletter;
  static inline Ptr<ItemData> data_baseGoods;
  static inline Ptr<ItemData> data_mic;
  static inline Ptr<ItemData> data_victoryTrophy;
  static inline Ptr<ItemData> data_dress;
  static inline Vector<Ptr<ItemData>> data_magicItemList;
  static inline Vector<Ptr<ItemData>> data_weaponAttackItemList;
  static inline Vector<Ptr<ItemData>> data_poisonMistItemList;
  // Pairs {item id, count}.
  static inline Vector<Array<int>> charaUseItemDataList;
  // Shared by every row, so values left here for one item can be replaced while another is
  // handled. Its three slots match the three values that Set_workIconAry takes.
  static inline Array<int> work_iconAry{Array<int>(3)};
  static inline Array<int> work_develAddAry{Array<int>(4)};
};

}  // namespace quilmar::data
