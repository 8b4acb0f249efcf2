/*
 * Describes an activity for wrestlers, with its table columns, its saved slots and the people
 * drawn to take part. Update_clubActivity_applicantList collects the current offers and hands them
 * to Draw_applicantList, which can also be given a chosen list directly. Bonuses are drawn
 * separately through Get_bonusInfo, whose result lies in a buffer shared by all activities. The
 * new mark links the two sides of the class: it is shown to the player and also decides how the
 * draw treats an activity.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A forward declaration is enough here because the header holds people only through Ptr.
class CharacterData;

// An activity the promotion holds for its wrestlers, with the applicants drawn for it this month.
class ClubActivityData : public BaseData {
 public:
  static constexpr int STATE_FINISH = 2;

  // Bits tested against spProcType_ by IsSpProc. They are taken from the shared enums so that the
  // code and the table column use the same numbers.
  static constexpr int SPPROCTYPE_DEVEL_COOK = enums::activity_bits::DEVEL_FOOD;
  static constexpr int SPPROCTYPE_DEVEL_GOODS = enums::activity_bits::DEVEL_GOODS;
  static constexpr int SPPROCTYPE_DEVEL_MASK = enums::activity_bits::DEVEL_MASK;
  static constexpr int SPPROCTYPE_DEVEL_COSTUME = enums::activity_bits::DEVEL_COSTUME;
  static constexpr int SPPROCTYPE_NEWARRIVALWELCOMEPARTY = enums::activity_bits::WELCOME_PARTY;
  static constexpr int SPPROCTYPE_EXTEND = enums::activity_bits::EXTENSION;
  static constexpr int SPPROCTYPE_VICTORYPARTY = enums::activity_bits::VICTORY_PARTY;
  static constexpr int SPPROCTYPE_RANKUPPARTY = enums::activity_bits::RANK_PARTY;

  static constexpr int LISTUPTYPE_YEAR = enums::activity_listing::ALL_YEAR;
  static constexpr int LISTUPTYPE_SEASON = enums::activity_listing::SEASON;
  static constexpr int PROCTYPE_NORMAL = enums::activity_proc::NORMAL;
  static constexpr int PROCTYPE_ONETIMEONLY = enums::activity_proc::ONCE;
  static constexpr int TYPE_RECOVER = enums::activity_kind::RECOVER;
  static constexpr int TYPE_EXERCISE = enums::activity_kind::EXERCISE;
  static constexpr int TYPE_SKILL = enums::activity_kind::SKILL;
  static constexpr int TYPE_ORGANIZATIONPOPULAR = enums::activity_kind::POPULARITY;

  // Positions in paramI_, which is saved in this order. The season count and the last month held
  // feed the applicant draw; the flag slot packs the GAMEFLAG bits below.
  static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 0;
  static constexpr int PARAMI_ADD_ASSISTVALUE = 1;
  static constexpr int PARAMI_SEASON_ACTNUM = 2;
  static constexpr int PARAMI_LASTACT_MONTHNUM = 3;
  static constexpr int PARAMI_GAMEFLAG = 4;
  static constexpr int PARAMI_MAX = 5;
  static constexpr int GAMEFLAG_ACT = 1;
  static constexpr int GAMEFLAG_ONCE = 2;

  // The first two are positions in the pair returned by Get_bonusInfo, and the next two are the
  // possible contents of its type position.
  static constexpr int BONUSITEM_IDX_TYPE = 0;
  static constexpr int BONUSITEM_IDX_DATAID = 1;
  static constexpr int BONUSITEM_TYPE_PARAMUP = 0;
  static constexpr int BONUSITEM_TYPE_ITEM = 1;

  ClubActivityData();
  explicit ClubActivityData(const String& src);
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
  String Get_checkDataStr() const { return ""; }

  // Each power-up adds a flat 20 to the base cost: a cost of 100 with three power-ups gives 160.
  int Get_cost(int powerUpNum) const { return cost_ + 20 * powerUpNum; }
  bool Is_type(int type) const { return type_ == type; }
  int Get_type() const { return type_; }
  int Get_iconIndex() const { return icon2_; }
  int Get_develId() const;
  int Get_paramUpId() const;
  void Set_develItemInfo(int& develNum, int& itemNum) const;
  // A weighted bonus {is item, value}, in the shared BONUSITE_ARY.
  FixedArray<int, 2>& Get_bonusInfo(bool isBonusTypeItem) const;
  static bool IsExistNew();
  // The differently named mark methods here all end in IsExistNew or RemoveNew, so a change to
  // either one reaches every name.
  static bool Is_existNewMark() { return IsExistNew(); }
  static void RemoveNew();
  static void RemoveNewMark() { RemoveNew(); }
  static void Remove_newMark() { RemoveNew(); }
  bool IsNew() const { return new_; }
  String Get_iconPicStr() const;
  String Get_name(bool pic) const;
  void Draw_icon(Graphics& g, int ox, int oy) const;

  // Draws the applicants of every offered activity anew.
  static void Update_clubActivity_applicantList();
  // The draw over the given offered activities, in their order (they are shuffled in place).
  static void Draw_applicantList(const Vector<Ptr<ClubActivityData>>& offered);

  String name_;
  int xlsEva_ = 0;
  int spProcType_ = 0;
  int findFromTenantDataId_ = 0;
  int findFromTypeDataId_ = 0;
  int findFromItemDataId_ = 0;
  int listUpType_ = 0;
  int listUpTypeValue_ = 0;
  int procId_ = 0;
  int type_ = 0;
  int recover_ = 0;
  int organizationPopular_ = 0;
  int icon2_ = 0;
  int lv_ = 0;
  int bonus_type_ = 0;
  int bonus_iconAppearMulti_ = 0;
  int bonus_megaphoneRate_ = 0;
  // Three lists each: [0] one stored value, [1] the values, [2] their weights.
  FixedArray<Array<int>, 3> bonus_paramUp_;
  Array<int> bonus_recover_;
  // Laid out like bonus_paramUp_, which lets Get_bonusInfo run the same draw over either of them.
  FixedArray<Array<int>, 3> bonus_item_;
  int costType_ = 0;
  int cost_ = 0;
  String explain_;
  String fukidashi_decide_;
  String finishComment_;
  int backImgType_ = 0;
  Array<Array<int>> xls_addSkillAry_;
  Array<Array<int>> develItemDataAry_;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Holds the result of the latest draw or load. An activity left out of the offered list keeps
  // its earlier applicants, since the draw clears only those it handles.
  Vector<Ptr<CharacterData>> applicantList_;
  Vector<Array<int>> checkDataList;

  // These are null until Setting has found a row with the matching bit, and stay null if there is
  // none.
  static inline Ptr<ClubActivityData> data_newArrivalWelcomeParty;
  static inline Ptr<ClubActivityData> data_extend;
  static inline Ptr<ClubActivityData> data_victoryParty;
  static inline Ptr<ClubActivityData> data_rankupParty;
  // Each call of Get_bonusInfo overwrites this pair, on whichever activity it is made. Copy the
  // values before drawing again if both results are needed.
  static inline FixedArray<int, 2> BONUSITE_ARY{};
};

}  // namespace quilmar::data
