// The acquisition offers of "tradePlayer.txt": each row is the chance to win one wrestler over by
// negotiation, with the wrestler's feeling toward joining and the difficulty word.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

class CharacterData;

class TradeData : public BaseData {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int FLAG_CONTINUEDATA = 2;
  static constexpr int FLAG_FRIEND = 4;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;
  static constexpr int STATE_MEMBER = 2;
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_NEGO_NUM = 1;
  static constexpr int PARAMI_MAX = 2;
  static constexpr int SCR_CHARA = 22;
  static constexpr int MENUOPENID_04_TRADE = 4;
  static constexpr int DIFFICULT_STR_MAX = 7;
  static const FixedArray<const char*, DIFFICULT_STR_MAX> TRADE_DIFFICULT_STR;

  TradeData();
  explicit TradeData(const String& line);

  // An offer whose success script names no wrestler is an error of the table.
  void Load(const String& line);
  void Init();
  void NewGame();
  void ChangeState(int state);
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  Ptr<CharacterData> Get_playerData() const;
  bool IsPlayerInMember() const;
  // The wrestler that the success script's `SCR_CHARA` line names, or none.
  Ptr<CharacterData> Get_tradeCharaData() const;
  // The wrestler id of that line, or -1.
  int Get_tradeCharaDataId() const;
  int Get_difficult() const { return init_difficult_; }
  int GetCost() const { return init_cost_; }
  bool IsDispTradeDismissal() const { return true; }
  int Get_difficultEva() const;
  String GetDifficultStr() const;
  // The index into TRADE_DIFFICULT_STR for a promotion evaluation and an offer difficulty.
  static int Get_difficultIndex(int organizationEva, int difficultEva);
  int Get_negoSuccess_rPoint() const;
  bool IsNew() const { return new_; }
  static void RemoveNew();
  static bool Is_existNewMark();

  // Columns of "tradePlayer.txt", in cell order.
  int init_difficult_ = 0;
  int init_feelPt_ = 0;
  int init_getFanNum_ = 0;
  int playerDataId_ = 0;
  Script termsScript_appear_{};
  Script execsScript_appear_{};
  Script execsScript_success_{};
  int init_cost_ = 0;
  int tradeGroup_ = 0;
  int init_costCoin_ = 0;
  int order_ = 0;

  // Per-play state.
  int difficult_ = 0;
  int feelPt_ = 0;
  int getFanNum_ = 0;
  int cost_ = 0;
  int costCoin_ = 0;
  Array<int> paramI_;
  bool isFriendDataUpdate_ = false;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
