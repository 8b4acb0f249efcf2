/*
 * Defines a management action as fixed columns plus an array of changing numbers. The action moves
 * through numbered stages, and the array holds the current stage, its counters, the stock and
 * details kept from an earlier report. Change_actState is the way to enter a stage because it also
 * clears the counters. The static pointers are shared by all actions and get their values from
 * Setting.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A management move of the promotion that runs over game hours: prepared, held, then waited out.
class BusinessActionData : public BaseData {
 public:
  static constexpr int FLAG_NOT_USE = 2;
  static constexpr int SPPROCTYPE_NUMACTION = 1;

  // The kinds are aliases of the shared enums, and type_ is compared with them after being read
  // straight from the table, so the table's numbers and the enums have to agree.
  static constexpr int TYPE_ELSE = enums::business_kind::OTHER;
  static constexpr int TYPE_EXTEND = enums::business_kind::EXTEND;
  static constexpr int TYPE_INVEST = enums::business_kind::INVEST;
  static constexpr int TYPE_BUS = enums::business_kind::BUS;
  static constexpr int TYPE_ADVERTISE = enums::business_kind::ADVERTISE;
  static constexpr int TYPE_ANIMALREPORT = enums::business_kind::REPORT;
  static constexpr int TYPE_DEVEL_GOODS = enums::business_kind::DEVEL_GOODS;
  static constexpr int TYPE_DEVEL_FOOD = enums::business_kind::DEVEL_FOOD;

  // FINISH lies far from the other stages, so the stage number cannot serve as an index into a
  // short table, nor can the next stage be had by adding one throughout.
  static constexpr int ACTSTATE_NONE = 0;
  static constexpr int ACTSTATE_PRIPARE = 1;
  static constexpr int ACTSTATE_HOLD = 2;
  static constexpr int ACTSTATE_WAIT = 3;
  static constexpr int ACTSTATE_FINISH = 99;

  // Positions in paramI_. The array is saved as a whole, so renumbering a slot would give values
  // in existing saves another meaning.
  static constexpr int PARAMI_ACTSTATE = 0;
  static constexpr int PARAMI_ACTSTATECNT = 1;
  static constexpr int PARAMI_MINUTECNT = 2;
  static constexpr int PARAMI_DATAID = 3;
  static constexpr int PARAMI_HAVENUM = 4;
  static constexpr int PARAMI_OLD_ANIMALREPORT_DATAID = 5;
  static constexpr int PARAMI_OLD_ANIMALREPORT_OBJID1 = 6;
  static constexpr int PARAMI_OLD_ANIMALREPORT_OBJID2 = 7;
  static constexpr int PARAMI_OLD_ANIMALREPORT_OBJID3 = 8;
  static constexpr int PARAMI_OLD_ANIMALREPORT_RANK = 9;
  static constexpr int PARAMI_OLD_ANIMALREPORT_SUMDECRERESEARCHPOINT = 10;
  static constexpr int PARAMI_OLD_ANIMALREPORT_ANIMALPOINT = 11;
  static constexpr int PARAMI_OLD_ANIMALREPORT_OBJID = 12;
  // One more than the highest slot, here 12; Init and the member initialiser both size the array
  // with it.
  static constexpr int PARAMI_MAX = 13;

  static constexpr int ACTABLE_NUMMAX = 3;
  static constexpr int ANIMALREPORT_MINCOST = 30;
  static constexpr int ANIMALREPORT_COSTRATE = 10;

  BusinessActionData();
  explicit BusinessActionData(const String& src);
  void Load(const String& src);

  static void Setting();
  void NewGame();
  void Init();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  // True when at least one of the given bits is set in spProcType_.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  void Change_actState(int actState);
  bool Is_actState(int actState) const;
  void Add_haveNum(int add);
  int Get_haveNum() const;
  bool IsNew() const { return new_; }
  static void RemoveNew();
  static bool Is_existNewMark();

  // -1 when the action has no price now (the report, or a bus service to no found area).
  int Get_cost() const;
  // The report is priced in training points and every other kind in money.
  int Get_costType() const;
  bool CheckPay_costType_value(bool actEvent, bool pay) const;
  String Get_name(bool pic) const;
  // Gives exactly the same text as Get_name.
  String Get_name2(bool pic) const { return Get_name(pic); }
  bool Is_animalReportData() const;
  void Proc_startBusinessAction(const Array<int>& /*valueAry*/) {}
  void Draw_icon(Graphics& /*g*/, int /*ox*/, int /*oy*/) {}

  String name_;
  int spProcType_ = 0;
  int icon_ = 0;
  int type_ = 0;
  int typeIndex_ = 0;
  int value_ = 0;
  int cost_ = 0;
  int pripareHour_ = 0;
  int holdHour_ = 0;
  int waitHour_ = 0;
  Script execsScript_;
  int extendDataId_ = 0;
  int tenantDataId_ = 0;
  int animalDataId_ = 0;
  int snsGoodNum_ = 0;
  String explain_;
  // Sized at construction, so the stage and stock can be read before Init has run; Init then
  // replaces it with a fresh array.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  static inline Ptr<BusinessActionData> data_busService;
  static inline Ptr<BusinessActionData> data_animalReport;
};

}  // namespace quilmar::data
