#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A combination of facilities that, standing together, raises prices, environment or tickets.
class SpecialConnerData : public BaseData {
 public:
  static constexpr int FLAG_NOT_USE = enums::row_found::NOT_USED;

  static constexpr int COMBIINFO_IDX_TYPE = 0;
  static constexpr int COMBIINFO_IDX_DATAID = 1;
  static constexpr int COMBIINFO_IDX_MAX = 2;
  static constexpr int COMBIINFO_TYPE_NONE = -1;
  static constexpr int COMBIINFO_TYPE_TENANT = 0;
  static constexpr int COMBIINFO_TYPE_ANIMAL = 1;

  static constexpr int BONUSVALUE_IDX_PRICE = 0;
  static constexpr int BONUSVALUE_IDX_ENVIRONMENT = 1;
  static constexpr int BONUSVALUE_IDX_TICKET = 2;
  static constexpr int BONUSTYPE_PRICE = enums::corner_bonus::PRICE;
  static constexpr int BONUSTYPE_ENVIRONMENT = enums::corner_bonus::ENVIRONMENT;
  static constexpr int BONUSTYPE_TICKET = enums::corner_bonus::TICKET;
  static constexpr const char* BONUSTYPE_NAME[3] = {"価格", "環境", "入園料"};

  static constexpr int PARAMI_CHECKVALUE = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_YEARSHOP_RESTNUM = 2;
  static constexpr int PARAMI_MAX = 3;
  static constexpr int GAMEFLAG_REGIST_SNS = 1;

  SpecialConnerData();
  explicit SpecialConnerData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void NewGame();
  void Init();
  void ChangeState(int nextState);
  // Unlike most tables the state is an int32.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  bool Check_gameFlag(int flag) const;
  void On_gameFlag(int flag);
  void Off_gameFlag(int flag);
  static bool IsExistNew();
  static void RemoveNew();
  bool Is_buildAble() const;
  int Get_checkElementNum() const;
  // The elements found together: bits 1 to 16 count, higher bits do not.
  static int Get_combiOkNum(int checkValue);
  int Get_bonusType() const;
  int Get_bonusValue() const;
  int Get_bonusValue(int bonusType) const;
  Vector<Array<int>> Get_bonusList() const;
  int Get_bonus_tenantParamId() const { return 0; }
  int Get_bonus_tenantParamValue() const { return 0; }
  void Draw_icon(Graphics& /*g*/, int /*ox*/, int /*oy*/) {}
  int Draw_bonus(Graphics& g, int ox, int oy, int anchor, bool isShort);
  // Draws one bonus and returns its width; with getLenOnly it only measures.
  int Draw_bonus(Graphics& g, int ox, int oy, int anchor, int bonusType, bool getLenOnly,
                 bool isShort);

  String name_;
  // Elements {type, data id}; type -1 is an empty element.
  Array<FixedArray<int, COMBIINFO_IDX_MAX>> combiInfo_;
  Array<int> bonusValue_;
  int yearShop_needReputation_ = 0;
  Script termsScript_yearShop_;
  int yearShop_price_ = 0;
  int drawOrder_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  int value1_ = 0;

  static inline Vector<Array<int>> bonusList;
};

}  // namespace quilmar::data
