#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

class OrganizationData;

// The terms of one promotion rank and the rewards of climbing past it. A rank passes only when all
// four terms are met, so a row of fewer terms never passes.
class RankUpTermData : public BaseData {
 public:
  static constexpr int RANK_MIN = 0;
  static constexpr int RANK_MAX = 5;
  static constexpr int PARAMI_MAX = 0;
  static constexpr int TERM_NUM = 4;

  static constexpr int TERMTYPE_POPULAR = enums::rank_term::POPULARITY;
  static constexpr int TERMTYPE_MONTHGOODSSELL = enums::rank_term::MONTHLY_SALES;
  static constexpr int TERMTYPE_TENANTNUM = enums::rank_term::FACILITIES;
  static constexpr int TERMTYPE_TENANT = enums::rank_term::FACILITY;
  static constexpr int TERMTYPE_ACTIVITYNUM = enums::rank_term::EVENTS;
  static constexpr int TERMTYPE_CHARANUM = enums::rank_term::WRESTLERS;
  static constexpr int TERMTYPE_VOLTAGE = enums::rank_term::EXCITEMENT;
  static constexpr int TERMTYPE_LEARNTYPE = enums::rank_term::TYPES_LEARNED;
  static constexpr int TERMTYPE_TOURNAMENT = enums::rank_term::TOURNAMENT;
  static constexpr int TERMTYPE_MATCH_WINNUM = enums::rank_term::WINS;
  static constexpr int TERMTYPE_TENANTROOT_NUM = enums::rank_term::FACILITY_KINDS;
  static constexpr int TERMTYPE_MAX = 11;

  // {label, unit} per term kind; "<0>" is the facility or organization the screen puts in.
  static constexpr const char* TERM_NAME[TERMTYPE_MAX][2] = {
      {"団体人気", ""},        {"月間売上", ""},   {"設備数", ""},       {"<0>を建設", ""},
      {"ｲﾍﾞﾝﾄ開催数", "回"},   {"選手数", ""},     {"最高盛り上げ", ""}, {"ﾀｲﾌﾟ習得数", ""},
      {"<0>のﾄｰﾅﾒﾝﾄ優勝", ""}, {"試合勝利数", ""}, {"設備種類数", ""}};
  static constexpr FixedArray<int, TERMTYPE_MAX> TERMTYPE_ICON_INDEX{0, 1, 2, 2, 3, 4,
                                                                     6, 7, 5, 5, 2};
  static constexpr FixedArray<int, TERMTYPE_MAX> TERMTYPE_STR_LIMIT{83, 59, 91,  114, 91, 91,
                                                                    91, 91, 114, 91,  91};

  RankUpTermData();
  explicit RankUpTermData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void NewGame();
  void Init();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  static Ptr<RankUpTermData> Get_rankUpTerm(int townRank);
  static Ptr<RankUpTermData> Get_rankUpTerm();
  // Measures every term of the rank into rankUpTerm_value and rankUpTerm_ch.
  static bool ChRankUpTerm(int nowRank, bool isUpdateMonth);
  Ptr<OrganizationData> Get_findOrganizationData() const;
  static int Get_popularTermMax();

  String name_;
  int worldMapDataId_ = 0;
  int worldMapIndex_ = 0;
  Array<int> terms_;
  Array<int> termValues_;
  Script execsScript_;
  Script execsScript2_;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  // The last evaluation, read by the rank-up screen.
  static inline FixedArray<int, TERM_NUM> rankUpTerm_value{};
  static inline FixedArray<bool, TERM_NUM> rankUpTerm_ch{};
  static inline FixedArray<int, TERMTYPE_MAX> TERM_VALUE{};
};

}  // namespace quilmar::data
