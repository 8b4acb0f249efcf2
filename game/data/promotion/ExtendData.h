#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A plot next to the town map that the promotion can buy. The reference cell is the plot's right
// end and its top row: it covers x from reference x - width + 1 to reference x, and y from
// reference y to reference y + height - 1.
class ExtendData : public BaseData {
 public:
  static constexpr int FLAG_EXTEND_SCHOOLGATE = 2;
  static constexpr int FLAG_NEXT_BASKETCOURT = 4;
  static constexpr int PARAMI_ACT = 0;
  static constexpr int PARAMI_MAX = 1;
  static constexpr const char* EXTEND_PERMIT_NAME = "敷地拡張";

  ExtendData();
  explicit ExtendData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void NewGame() { Init(); }
  void Init();
  void ChangeState(int nextState);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  bool Is_finsh() const;
  void Set_actInfo();
  bool Is_extendAble() const;
  // The plot under a map cell {x, y}, or none.
  static Ptr<ExtendData> Get_extendData(const Array<int>& address);
  // The addresses of the plot's cells that lie on the map; none when the map has no base points.
  Vector<Array<int>> Get_extendAddressList() const;
  // The reference cell {x, y}, also left in extend_address; none without a base point.
  Array<int> Get_referenceAddress() const;

  String name_;
  int order_ = 0;
  int type_ = 0;
  int addressOffset_ = 0;
  Array<int> addressOffset2_;
  int extendW_ = 0;
  int extendH_ = 0;
  int cost_ = 0;
  Script termsScript_;
  Script termsScript2_;
  int extend_schoolGate_addressOy_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  static inline Array<int> extend_address{Array<int>(2)};
  static inline Vector<Array<int>> extend_addressList;
};

}  // namespace quilmar::data
