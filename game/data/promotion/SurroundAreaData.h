#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

class CharacterData;

// An area round the town from which guests come by bus, with nice bonuses as its approval grows.
class SurroundAreaData : public BaseData {
 public:
  static constexpr int SPFLAG_NOTDRAW_UNFIND = 1;

  static constexpr int PARAMI_NICEBONUS_NUM = 0;
  static constexpr int PARAMI_BUS_NUM = 1;
  static constexpr int PARAMI_EVENT_CHARA1 = 2;
  static constexpr int PARAMI_EVENT_CHARA2 = 3;
  static constexpr int PARAMI_EVENT_CHARA3 = 4;
  static constexpr int PARAMI_MAX = 5;
  static constexpr int NICEBONUS_BUS_STARTNUM = 2;

  SurroundAreaData();
  explicit SurroundAreaData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void NewGame();
  void Init();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  // The three guests shown in the area's window: the found ones first, then the area's first.
  void Set_window3Chara();
  int Get_findNum() const;
  int Get_sumNicePoint() const { return 0; }
  int Get_niceBonusTermValue() const;
  int Get_niceBonusTermValue(int niceBonusNum) const;
  bool Proc_updateAddNicePoint(bool eventOk);
  int Get_nicePointMeterRate() const;
  void Regist_busNum();
  // The bus fare to this area, rounded down to hundreds.
  int Get_busSearviecCost() const;
  bool IsSpProc(int /*bit*/) const { return false; }
  bool Is_spProcType(int spFlag) const { return (spProcType_ & spFlag) != 0; }
  static bool Is_existNewMark();
  static void Remove_newMark();
  String Get_name(bool pic) const;
  void Proc_achiveEvent() {}
  void Draw_icon(Graphics& /*g*/, int /*ox*/, int /*oy*/) {}

  String name_;
  int spProcType_ = 0;
  int icon_ = 0;
  int backImgId_ = 0;
  Array<int> belongGuestDatas_;
  Array<int> findAppearGuestDatas_;
  Array<int> niceBonusTermValues_;
  Script busBonus_execsScript_;
  Script termsScript_;
  Script execsScript_;
  String explain_;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  static inline Vector<Ptr<CharacterData>> work_windowCharaList;
};

}  // namespace quilmar::data
