// Advances the town's business actions as in-game time passes, and keeps the time bars and the
// bus-service values; saved as block 16 of the game record.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Canvas;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::data {
class BusinessActionData;
class SurroundAreaData;
}  // namespace quilmar::data

namespace quilmar::game {

class UserData;

class PoolManager {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  static constexpr int PARAMI_SNS_JUMPCNT = 1;
  static constexpr int PARAMI_BUSSTOP_ADDRESS_X = 2;
  static constexpr int PARAMI_BUSSTOP_ADDRESS_Y = 3;
  static constexpr int PARAMI_TODAY_BUSNUMBER = 4;
  static constexpr int PARAMI_MAX = 5;
  static constexpr int SNSJUMP_TIME = 4;

  static constexpr int TIMEBAR_IDX_DATATYPE = 0;
  static constexpr int TIMEBAR_IDX_DATAID = 1;
  static constexpr int TIMEBAR_IDX_TIME_SEC = 2;
  static constexpr int TIMEBAR_IDX_TIME_GOAL = 3;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_ACTSTATE = 4;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_ACTSTATECNT = 5;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_MINUTECNT = 6;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_DATAID = 7;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_OBJID1 = 8;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_OBJID2 = 9;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_OBJID3 = 10;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_RANK = 11;
  static constexpr int TIMEBAR_IDX_ANIMALREPORT_OBJID = 12;
  static constexpr int TIMEBAR_IDX_MAX = 13;
  static constexpr int TIMEBAR_TYPE_BUSINESSACTION = 0;
  static constexpr int TIMEBAR_TYPE_CONTEST = 1;
  static constexpr int TIMEBAR_TYPE_STOREPOPULARUP = 2;
  static constexpr int TIMEBAR_TYPE_ANIMALREPORT = 3;

  // Action states of a business-action row and the kinds of row.
  static constexpr int ACTSTATE_NONE = 0;
  static constexpr int ACTSTATE_PRIPARE = 1;
  static constexpr int ACTSTATE_HOLD = 2;
  static constexpr int ACTSTATE_WAIT = 3;
  static constexpr int ACTSTATE_FINISH = 99;
  static constexpr int TYPE_ELSE = 0;
  static constexpr int TYPE_EXTEND = 1;
  static constexpr int TYPE_INVEST = 2;
  static constexpr int TYPE_BUS = 4;
  static constexpr int TYPE_ADVERTISE = 5;
  static constexpr int TYPE_ANIMALREPORT = 6;
  static constexpr int TYPE_DEVEL_GOODS = 7;
  static constexpr int TYPE_DEVEL_FOOD = 8;
  // The town-popularity source of an advertisement.
  static constexpr int TPPID_ADVERTISE = 13;

  static PoolManager& GetInstance();
  // The pool outlives any hub, and the forms keep it: a new hub gets it emptied and bound to it.
  static void Rebind(bool toNewHub);
  void Init();
  void NewGame() { Init(); }

  void Update_businessAction(int progressMinute);
  void Proc_removeTimeBarElement(int dataType, int dataId);
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);
  void Set_busStopAddress(int ax, int ay);
  void Set_snsJumpCnt() { paramI_[PARAMI_SNS_JUMPCNT] = SNSJUMP_TIME; }
  void Appear_bus(data::SurroundAreaData& area);

  Array<int> paramI_;
  Vector<Array<int>> timeBarList_;

  Ptr<main::AppData> apdat_;
  Ptr<UserData> udat_;
  Ptr<pivra::morla::ui::Canvas> canvas_;

 private:
  PoolManager() = default;
  // The one pool once it is made; it is never freed.
  static inline PoolManager* instance_ = nullptr;
  // One phase of a business action.
  void Update_actState(data::BusinessActionData& row, int progressMinute);
};

}  // namespace quilmar::game
