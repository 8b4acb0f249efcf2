// A tag team of two or three wrestlers: the rival teams of "tagData.txt" and the player's own
// teams, made at booking and kept by the game state. Also the teamwork of any two or three.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

class CharacterData;

// Table columns are filled by Load, while everything that changes in play lives in paramI_ and
// paramS_, so those two arrays, the state and the new mark make up the saved data.
class TagData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;

  // These indexes are also positions in the save data. Reordering them would make existing saves
  // load into the wrong slots, so new ones belong at the end, just before PARAMI_MAX.
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_FRIEND_POINT = 1;
  static constexpr int PARAMI_FRIEND_LV = 2;
  static constexpr int PARAMI_USER_WINNUM = 3;
  static constexpr int PARAMI_USER_LOSENUM = 4;
  static constexpr int PARAMI_MATCH_STATE = 5;
  // The three member slots must stay consecutive, because loops reach them as PARAMI_CHARADATAID_0
  // + i.
  static constexpr int PARAMI_CHARADATAID_0 = 6;
  static constexpr int PARAMI_CHARADATAID_1 = 7;
  static constexpr int PARAMI_CHARADATAID_2 = 8;
  static constexpr int PARAMI_CHARA_NUM = 9;
  static constexpr int PARAMI_USER_WINNUM_ONEMATCH = 10;
  // Also the largest count that Deserialize accepts; lowering it makes saves with more values fail
  // to load.
  static constexpr int PARAMI_MAX = 11;
  static constexpr int PARAMS_NAME = 0;
  static constexpr int PARAMS_MAX = 1;
  static constexpr int MEMBER_MAX = 3;

  // Bits within PARAMI_GAMEFLAG, so each needs its own power of two; both set together give 3.
  // While this one is set, Get_matchEntryCost returns 0.
  static constexpr int GAMEFLAG_MATCHENTRY_RECRUIT = 1;
  static constexpr int GAMEFLAG_ENEMY_APPEAROK = 2;

  static constexpr int ICON_ADDX = 7;
  static constexpr int TEAMWORK_METER_MAX = 500;
  static constexpr int TEAMWORK_ADDDAMAGE_MAX = 30;
  static constexpr const char* DEFAULT_NAME = "ﾀｯｸﾞﾁｰﾑ";

  TagData();
  explicit TagData(const String& line);

  void Load(const String& line);
  static void Setting();
  void Init();
  void NewGame();
  // Needs Init first. It overwrites the member slots, their count and the name with the table's
  // values.
  void Set_initInfo();
  void ChangeState(int next);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  void Add_friendPoint(int add);
  void Add_friendLv(int add);
  int Get_friendPoint() const { return paramI_[PARAMI_FRIEND_POINT]; }
  int Get_friendLv() const { return paramI_[PARAMI_FRIEND_LV]; }
  // Stores the value as given, while Add_friendLv keeps its result at 0 or above.
  void Set_friendLv(int value) { paramI_[PARAMI_FRIEND_LV] = value; }
  int Get_belongMemberNum() const { return 5; }
  int Get_charaNum() const;
  // Both format tests rest on the member count alone, so a team that has only been through Init,
  // with a count of 0, fits neither.
  bool Is_matchFormat_tag() const { return Get_charaNum() == 2; }
  bool Is_matchFormat_6tag() const { return Get_charaNum() == 3; }
  Ptr<CharacterData> Get_charaData(int index) const;
  String Get_name() const;
  void Set_name(const String& name);

  // Record against the player's promotion.
  void Add_userWinNum() { paramI_[PARAMI_USER_WINNUM]++; }
  void Add_userLoseNum() { paramI_[PARAMI_USER_LOSENUM]++; }
  // Counted apart from PARAMI_USER_WINNUM; raising one leaves the other unchanged.
  void Add_userWinNum_oneMatch() { paramI_[PARAMI_USER_WINNUM_ONEMATCH]++; }
  int Get_userWinNum() const { return paramI_[PARAMI_USER_WINNUM]; }
  int Get_userLoseNum() const { return paramI_[PARAMI_USER_LOSENUM]; }
  int Get_userWinNum_oneMatch() const { return paramI_[PARAMI_USER_WINNUM_ONEMATCH]; }
  void Change_matchState(int matchState);
  int Get_matchState() const { return paramI_[PARAMI_MATCH_STATE]; }
  int Get_matchEntryCost() const;

  void Draw_faceIcon(Graphics& g, int ox, int oy, int direct, int teamId, bool isLeftDraw,
                     int iconMa, bool isFaceOnly) const;
  void Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int teamId) const;
  void Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                           bool drawParamName, bool drawParam, int seb, int anchor) const;

  // The player's own teams.
  static Ptr<TagData> Get_userTagDataList(int charaDataId1, int charaDataId2, int charaDataId3);
  // Does nothing if the same members are already registered, in whatever order they are given.
  static void Regist_userTagDataList(int charaDataId1, int charaDataId2, int charaDataId3,
                                     const String& tagName);

  // Teamwork.
  static int Get_teamWorkValue(int charaNum, Span<const Ptr<CharacterData>> charaDataAry);
  // Uses the team's own members, whereas the static form takes characters that need not be a
  // registered team.
  int Get_teamWorkValue() const;
  static int Get_teamWork_meterRate(int teamWorkValue);
  static int Get_teamWorkValue_addDamage(int teamWorkValue);
  int Get_teamWorkValue_addDamage() const;

  // Columns of "tagData.txt", in cell order.
  String xls_name_;
  int xlsEva_ = 0;
  int spProcType_ = 0;
  // May be shorter than MEMBER_MAX or contain -1; either way the slot counts as empty.
  Array<int> xls_charaDataId_{};
  Script execsScript_appear_{};

  // State of every team; absent for a table row until its first new game or load.
  Array<int> paramI_;
  Array<String> paramS_;

  // Shared by all teams and set again by each constructor call and by Setting.
  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
