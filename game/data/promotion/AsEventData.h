/*
 * Describes one promotional act as a mix of fixed data and running state. The plain fields hold
 * what a table row says about the act, such as its price, effect and starting attribute rows. The
 * integer slots and the element list hold what changes during a game, and they are reached through
 * the flag methods and the attribute methods. Two shared pointers give direct access to particular
 * acts without a search.
 */
#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

class CharacterData;

// A promotional act with a price, an effect and attribute points whose temporary part fades
// month by month.
class AsEventData : public BaseData {
 public:
  // These values are single bits, so a flag word can hold several at once; a new one has to be
  // another unused power of two.
  static constexpr int FLAG_ONCE = 2;
  static constexpr int FLAG_ACTASEVENT = 4;
  static constexpr int FLAG_AUTOSETDATA = 8;
  static constexpr int SPPROCTYPE_MOVING_REFLESH = 1;
  static constexpr int EFTYPE_PARAM = 1;
  static constexpr int EFTYPE_REPUTAION = 2;
  static constexpr int EFTYPE_EXTEND = 3;

  // Slot positions in paramI_. PARAMI_MAX is also the length the array is created with, so a new
  // slot needs a higher maximum as well.
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_ACTNUM = 1;
  static constexpr int PARAMI_MAX = 2;
  static constexpr int GAMEFLAG_ACT = 1;

  // Positions inside one entry of elementList_. The rows of attributeParam_ are shorter, with
  // three values, and must not be read with these indexes.
  static constexpr int ELEMENTINDEX_00_ATTRIBUTEID = 0;
  static constexpr int ELEMENTINDEX_01_FIXVALUE = 1;
  static constexpr int ELEMENTINDEX_02_TEMPVALUE = 2;
  static constexpr int ELEMENTINDEX_03_UPMONTHNUM = 3;
  static constexpr int ELEMENTINDEX_MAX = 4;

  static constexpr int ATTRIBUTE_FIXRATE = 0;
  static constexpr float ATTRIBUTE_TEMPVALUE_MONTHRATE = 0.85f;
  static constexpr int ATTRIBUTE_UPMONTHNUM = 8;
  static constexpr int ATTRIBUTE_UPMONTHNUM2 = 4;

  AsEventData();
  explicit AsEventData(const String& src);
  void Load(const String& src);

  static void Setting();
  void Init();
  void NewGame();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  void Add_attributeParam();
  void Update_attributeParamMonth();
  bool Check_gameFlag(int bit) const;
  void On_gameFlag(int bit);
  void Off_gameFlag(int bit);
  // With several bits in the argument, one match is enough; an argument of 0 gives false.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  String Get_name(bool pic) const;
  String Get_iconPicStr() const;
  int Get_cost() const { return price_; }
  void Draw_icon(Graphics& g, int x, int y) const;
  void Add_checkDataList(int type, const Array<int>& ary);
  void Reset_checkDataList();
  String Get_checkDataStr() const;
  void Set_asEventParam(Ptr<CharacterData> /*chara*/) {}

  String tag_;
  String name_;
  int xlsEva_ = 0;
  int xls_appearImage_value_ = 0;
  int xls_appearImage_worldMap_ = 0;
  int xls_appearImage_tenantDataId_ = 0;
  int townRank_ = 0;
  int spProcType_ = 0;
  int icon_ = 0;
  int iconBig_ = 0;
  int type_ = 0;
  int efType_ = 0;
  int efDetail_ = 0;
  int efValue_ = 0;
  int price_ = 0;
  String explain_;
  String explain2_;
  // Rows {attribute id, amount, third value}.
  Array<Array<int>> attributeParam_;
  int drawOrder_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Elements {attribute id, fixed value, temporary value, months until it fades}.
  Vector<Array<int>> elementList_;
  Vector<Array<int>> checkDataList;

  static inline Ptr<AsEventData> data_extend1;
  static inline Ptr<AsEventData> data_buildPort;
};

}  // namespace quilmar::data
