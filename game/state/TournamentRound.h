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
class CharacterData;
class OrganizationData;
}  // namespace quilmar::data

namespace quilmar::game {

class UserData;

// One round of a tournament: its entrants and the pairings drawn from them.
class TournamentRound : public Shareable {
 public:
  static constexpr int PARAMI_ROUND = 0;
  static constexpr int PARAMI_MATCHFORMAT = 1;
  static constexpr int PARAMI_ORGANIZATIONDATA = 2;
  static constexpr int PARAMI_GAMEFLAG = 3;
  static constexpr int PARAMI_MAX = 4;
  static constexpr int MEMBERINFO_DATAID = 0;
  static constexpr int MEMBERINFO_ISUSERDATA = 1;
  static constexpr int MEMBERINFO_MAX = 2;
  static constexpr int BATTLEINFO_DATAID_1 = 0;
  static constexpr int BATTLEINFO_DATAID_2 = 1;
  static constexpr int BATTLEINFO_ISUSER_1 = 2;
  static constexpr int BATTLEINFO_ISUSER_2 = 3;
  static constexpr int BATTLEINFO_RESULT = 4;
  static constexpr int BATTLEINFO_MAX = 5;
  static constexpr FixedArray<int, 3> BATTLE_WINRATE{5, 50, 95};

  TournamentRound() { Init(); }
  void Init();
  static void Setting();
  void Deserialize_final() {}
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  int Get_round() const { return paramI_[PARAMI_ROUND]; }
  void Set_round(int value) { paramI_[PARAMI_ROUND] = value; }
  int Get_matchFormat() const { return paramI_[PARAMI_MATCHFORMAT]; }
  void Set_matchFormat(int value) { paramI_[PARAMI_MATCHFORMAT] = value; }
  void Set_organizationDataId(int value) { paramI_[PARAMI_ORGANIZATIONDATA] = value; }
  Ptr<data::OrganizationData> Get_organizationData() const;
  void Add_memberInfo(Ptr<data::CharacterData> charaData, bool isUser);
  void Set_battleResult(int index, int winner);
  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  void Create_battleInfo();
  void Battle_roundNpc_top();
  void Battle_npc(int index);
  String Get_roundStr();
  // A bracket holds eight: the player and seven of the organization's entrants.
  static constexpr int ENTRANT_NUM = 8;
  // Whether the organization lists enough entrants for a bracket of eight.
  static bool Is_tournamentAble(Ptr<data::OrganizationData> organizationData);
  // False, with nothing changed, for an organization with fewer than seven entrants; the caller
  // then neither books nor pays.
  static bool Start_tournament(Ptr<data::OrganizationData> organizationData,
                               Ptr<data::CharacterData> charaData, int matchFormat);
  void FinishRound_tournament(bool isUserWin);
  static void Finish_tournament_auto_noneUser();
  static Ptr<data::CharacterData> Get_user_matchEnemyData(int roundIndex);

  // The winners of the pairings in order, each with its user flag, as the next round's entrants.
  void Set_memberInfo_fromWinners(TournamentRound& next) const;
  // The winner of a pairing as a wrestler row.
  Ptr<data::CharacterData> Get_winnerData(int index) const;

  Array<int> paramI_;
  Vector<Array<int>> memberInfoList_;
  Array<Array<int>> battleInfoAry_;

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;
  static inline Vector<Array<int>> work_memberInfoList;
};

}  // namespace quilmar::game
