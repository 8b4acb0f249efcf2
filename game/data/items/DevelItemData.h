#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

class ItemData;

// What a development activity can discover: the item it makes, its kind and its gains.
class DevelItemData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_FIRST_DEVELOK = enums::devel_bits::FIRST_TRY;
  static constexpr int DEVELID_COOK = enums::devel_kind::FOOD;
  static constexpr int DEVELID_GOODS = enums::devel_kind::GOODS;
  static constexpr int DEVELID_MASK = enums::devel_kind::MASK;
  static constexpr int DEVELID_COSTUME = enums::devel_kind::COSTUME;
  static constexpr int DEVELID_MAX = 4;
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_ASEVENT_ACTNUM = 1;
  static constexpr int PARAMI_MAX = 2;

  DevelItemData();
  explicit DevelItemData(const String& src);
  void Load(const String& src);

  static void Setting();
  void NewGame();
  void Init();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  bool Check_gameFlag(int bit) const;
  void On_gameFlag(int bit);
  void Off_gameFlag(int bit);
  void Add_checkDataList(int type, const Array<int>& ary);
  void Reset_checkDataList();
  String Get_checkDataStr() const;

  Ptr<ItemData> Get_itemData() const;
  String Get_name() const;
  String Get_name(bool /*pic*/) const { return Get_name(); }
  String Get_iconPicStr() const { return ""; }
  void Draw_icon(Graphics& g, int ox, int oy) const;
  void Set_develCookParam(int& paramId, int& add) const;
  // One try of the development; true when the row became developed.
  bool Add_develCook_asEvent(int add, int termValue, bool checkFind);

  String tag_;
  int itemDataId_ = 0;
  int spProcType_ = 0;
  int develId_ = 0;
  Array<int> paramAdd_;
  String explain_;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Vector<Array<int>> checkDataList;

  // The rows of each development kind, in table order.
  static inline FixedArray<Vector<Ptr<DevelItemData>>, DEVELID_MAX> develDataAry;
};

}  // namespace quilmar::data
