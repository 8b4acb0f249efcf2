/*
 * Declares a pot recipe: its table columns, the element term that reveals it, and the item it
 * yields. Instances hold one row each, while the static lists group all rows by element, so that a
 * recipe can be placed between its neighbours.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

class ItemData;

// A recipe of the development pot, known once the promotion's knowledge of one element suffices.
class MagicPotRecipeData : public BaseData {
 public:
  static constexpr int FLAG_LISTUPOK = enums::recipe_flag::LISTED;
  static constexpr int FLAG_ISGAMEDATA = enums::recipe_flag::GAME_DATA;
  static constexpr int PROCTYPE_EXCHANGEPOINT = 0;
  static constexpr int TYPE_ITEM = enums::recipe_kind::ITEM;
  static constexpr int TYPE_WEAPON = enums::recipe_kind::WEAPON;
  static constexpr int TYPE_ARMOUR = enums::recipe_kind::ARMOUR;
  static constexpr int TYPE_ACCESSORY = enums::recipe_kind::ACCESSORY;
  static constexpr int TYPE_TENANT = enums::recipe_kind::FACILITY;
  static constexpr int MAGICPOTPARAM_COSTUPLV = 5;
  // Sizes mpotParam_ and the recipe lists, and the loader names one column per element. A change
  // has to reach all three.
  static constexpr int ELEMENT_MAX = 4;

  MagicPotRecipeData();
  explicit MagicPotRecipeData(const String& src);
  void Load(const String& src);

  static void Setting();
  void NewGame();
  void Init();
  void ChangeState(int state);
  // State and the new mark only.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  Ptr<ItemData> Get_itemData() const;
  String Get_name() const;
  void Draw_icon(Graphics& g, int ox, int oy) const;
  // The id is used as an index unchecked, so it has to be 0 to 3.
  int Get_magicPotParam(int id) const { return mpotParam_[id]; }
  int Get_develCost() const { return develCost_; }
  int Get_mpotKnowLedgeTermIndex() const;
  int Get_mpotKnowLedgeTermValue() const;
  int Get_mpotKnowLedge_meterRate() const;
  void Set_drawInfo(int& icon_mode, int& icon_index, String& objName, int& haveNum) const;
  void Set_createInfo(bool& /*chCreate*/, String& /*chCreateName*/) const {}
  static void Draw_elementIcon(Graphics& g, int ox, int oy, int index);
  static bool Is_existNewMark();
  static void Remove_newMark();

  String name_;
  int procType_ = 0;
  int objType_ = 0;
  int objDataId_ = 0;
  int xlsEva_ = 0;
  // One threshold per element. The first value above zero decides the recipe's element, and later
  // positive values are ignored in that choice.
  Array<int> mpotKnowLedge_termAry_;
  Array<int> xls_paramRate_;
  FixedArray<int, ELEMENT_MAX> mpotParam_{};
  int develWeekNum_ = 0;
  int develCost_ = 0;

  // Recipes by the element of their knowledge term, by term value.
  static inline FixedArray<Vector<Ptr<MagicPotRecipeData>>, ELEMENT_MAX> magicPotRecipeDataList;
};

}  // namespace quilmar::data
