// The wrestling organizations of "organizationData.txt": the player's own promotion (one row) and
// the rivals that the player meets, fights and befriends, each with its per-play state: friendship,
// the roster entries found, the appearance progress, the tournament per format and the champion.
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
// These types appear below only as references or inside Ptr, so declarations are enough and the
// header stays free of their includes. Code that calls into them needs the full definitions.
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

// One object is one organization, with two kinds of data side by side: the columns read from its
// text row, and the per-play state in paramI_ and belongCharaInfoList_. Keep the two apart, since
// a new game resets play state while the columns describe the row itself.
class OrganizationData : public BaseData {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int SPPROCTYPE_USERDATA = enums::organization_bits::PLAYER;
  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  // State of the organization as a whole. The tournament state per format and the find state of a
  // roster entry use the same 0 and 1 but are stored elsewhere.
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;

  // The numbers 1 to 3 also choose a slot through FormatSlot. NONE is not a valid argument there:
  // 0 falls under "any other" and would land on the six-man slot.
  static constexpr int MATCHFORMAT_NONE = 0;
  static constexpr int MATCHFORMAT_SINGLE = 1;
  static constexpr int MATCHFORMAT_TAG = 2;
  static constexpr int MATCHFORMAT_6TAG = 3;

  // Per-play ints (`paramI_`); a per-format group holds the single, tag and six-man slots.
  static constexpr int PARAMI_GAMEFLAG = 0;
  // The PARAMI_ numbers are positions in paramI_, not values. Inserting one in the middle shifts
  // the meaning of every later slot.
  static constexpr int PARAMI_FRIEND_POINT = 1;
  static constexpr int PARAMI_FRIEND_LV = 2;
  static constexpr int PARAMI_LOGO_INDEX = 3;
  static constexpr int PARAMI_COLOR_INDEX = 4;
  // First of the per-format groups. Each group must stay three consecutive slots in the order
  // single, tag, six-man, because FormatSlot gets only the first index: first 5 with format 2
  // gives 6, the tag slot.
  static constexpr int PARAMI_APPEARVALUE_SINGLE = 5;
  static constexpr int PARAMI_APPEARVALUE_TAG = 6;
  static constexpr int PARAMI_APPEARVALUE_6TAG = 7;
  static constexpr int PARAMI_APPEARINDEX_SINGLE = 8;
  static constexpr int PARAMI_APPEARINDEX_TAG = 9;
  static constexpr int PARAMI_APPEARINDEX_6TAG = 10;
  static constexpr int PARAMI_MATCH_STATE_SINGLE = 11;
  static constexpr int PARAMI_MATCH_STATE_TAG = 12;
  static constexpr int PARAMI_MATCH_STATE_6TAG = 13;
  static constexpr int PARAMI_FINDSTATE_SINGLE = 14;
  static constexpr int PARAMI_FINDSTATE_TAG = 15;
  static constexpr int PARAMI_FINDSTATE_6TAG = 16;
  // Flag words per format, separate from the organization-wide word in PARAMI_GAMEFLAG. The
  // TOURNAMENT_GAMEFLAG_ bits belong here and the GAMEFLAG_ bits there.
  static constexpr int PARAMI_GAMEFLAG_SINGLE = 17;
  static constexpr int PARAMI_GAMEFLAG_TAG = 18;
  static constexpr int PARAMI_GAMEFLAG_6TAG = 19;
  static constexpr int PARAMI_VICTORYNUM_SINGLE = 20;
  static constexpr int PARAMI_VICTORYNUM_TAG = 21;
  static constexpr int PARAMI_VICTORYNUM_6TAG = 22;
  // An id, since paramI_ holds only ints; Set_championData and Get_championData work with
  // character pointers on the outside.
  static constexpr int PARAMI_CHAMPION_DATAID = 23;
  static constexpr int PARAMI_TOURNAMENT_TROPHY_S = 24;
  static constexpr int PARAMI_TOURNAMENT_TROPHY_T = 25;
  static constexpr int PARAMI_TOURNAMENT_TROPHY_6T = 26;
  static constexpr int PARAMI_MATCHVOLTAGE_MAX = 27;
  static constexpr int PARAMI_TOURNAMENTJOIN_TERM_STEP = 28;
  // One more than the last index, so valid slots run from 0 to 28. Raise it when a slot is added.
  static constexpr int PARAMI_MAX = 29;

  // Bit masks, not consecutive numbers: 1 and 2 can both be set, giving 3, and the next free bit
  // is 4.
  static constexpr int GAMEFLAG_COMPLETE_EVENT = 1;
  static constexpr int GAMEFLAG_TOURNAMENTJOINTERM_STARTEVENT = 2;
  // Has the same value as GAMEFLAG_COMPLETE_EVENT but lives in a different word, so it must go
  // through the tournament_gameFlag methods with a format.
  static constexpr int TOURNAMENT_GAMEFLAG_NEW = 1;
  static constexpr int TOURNAMENTSTATE_UNFINDED = 0;
  static constexpr int TOURNAMENTSTATE_FINDED = 1;
  // The better trophy has the smaller number, so a "best so far" comparison runs downward and has
  // to treat 0, which is none of the three, separately.
  static constexpr int TOURNAMENT_TROPHY_GOLD = 1;
  static constexpr int TOURNAMENT_TROPHY_SILVER = 2;
  static constexpr int TOURNAMENT_TROPHY_BRONZE = 3;

  // A roster entry (`belongCharaInfoList_`).
  static constexpr int BELONGCHARAINFO_IDX_MATCHFORMAT = 0;
  // A wrestler id or a tag-team id, depending on the match format in the same entry. The id alone
  // therefore does not identify an entry.
  static constexpr int BELONGCHARAINFO_IDX_DATAID = 1;
  static constexpr int BELONGCHARAINFO_IDX_FIND_FRIENDLV = 2;
  static constexpr int BELONGCHARAINFO_IDX_FIND_STATE = 3;
  static constexpr int BELONGCHARAINFO_IDX_NEW = 4;
  static constexpr int BELONGCHARAINFO_IDX_MAX = 5;
  static constexpr int BELONGCHARAINFO_STATE_UNFIND = 0;
  static constexpr int BELONGCHARAINFO_STATE_FIND = 1;

  // Join-term types.
  static constexpr int TOURNAMENTTERM_TYPE_WIN_CHARA = enums::join_term::BEAT_WRESTLER;
  static constexpr int TOURNAMENTTERM_TYPE_WIN_TAG = enums::join_term::BEAT_TEAM;
  static constexpr int TOURNAMENTTERM_TYPE_VOLTAGEMAX = enums::join_term::MATCH_VOLTAGE;
  static constexpr FixedArray<int, 3> TOURNAMENTTERM_STR_LIMIT{191, 191, 128};

  // Events that the organizations run.
  // The level-up bonus when an organization lists no item.
  static constexpr int LVUPBONUS_DEFAULT_ITEM = 52;

  static constexpr int ORGANIZATION_COLOR_MAX = 10;
  // The last row of COLOR_DATA, so it is a valid index and can be drawn. Its strong shade equals
  // that of row 6 (105, 105, 105); only the pale shades differ.
  static constexpr int COLOR_NONE = 9;
  struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
  };
  // The organization colours, each in three shades (0 strong, 1 and 2 pale).
  static constexpr FixedArray<FixedArray<Rgb, 3>, ORGANIZATION_COLOR_MAX> COLOR_DATA{{
      {{{237, 28, 28}, {228, 150, 150}, {242, 161, 161}}},
      {{{29, 165, 22}, {160, 207, 163}, {165, 219, 162}}},
      {{{255, 137, 22}, {241, 191, 151}, {249, 203, 158}}},
      {{{27, 236, 255}, {167, 233, 239}, {189, 250, 255}}},
      {{{255, 89, 241}, {234, 169, 228}, {248, 185, 242}}},
      {{{63, 108, 255}, {163, 177, 240}, {174, 192, 249}}},
      {{{105, 105, 105}, {131, 131, 131}, {148, 148, 148}}},
      {{{247, 238, 0}, {243, 238, 153}, {251, 248, 164}}},
      {{{247, 247, 247}, {226, 226, 226}, {234, 234, 234}}},
      {{{105, 105, 105}, {183, 183, 183}, {189, 189, 189}}},
  }};
  // Source texts; translated where shown.
  static const FixedArray<const char*, 4> MATCHFORMAT_NAME;
  // The same word, "match", in half-width katakana here and in full-width below. They are
  // different strings, so neither compares equal to the other.
  static constexpr const char* MATCH_NAME = "ﾏｯﾁ";
  static constexpr const char* MATCH_NAME2 = "マッチ";
  static constexpr const char* BELONG_NONE_NAME = "無所属";
  // Nine names against ten colours: COLOR_NONE, index 9, has no entry here.
  static const FixedArray<const char*, 9> NEWGAME_COLOR_NAME;
  static constexpr FixedArray<int, 4> NEWGAME_LOGO{8, 9, 10, 11};
  static constexpr bool PRACTICEUNIFORM_WHITE = false;

  // Sprite sets of the wrestling common pack.
  static constexpr int SEB_BADGE_FRAME = 57;
  static constexpr int SEB_BADGE_FRAME_MINI = 90;
  static constexpr int SEB_LOGO = 55;
  static constexpr int SEB_LOGO_MINI = 91;
  static constexpr int SEB_COMPLETE_STAR = 242;
  static constexpr int IMG_SCHEDULE_BACK = 74;

  OrganizationData();
  // Explicit, so that a plain String is not silently turned into an organization.
  explicit OrganizationData(const String& line);

  void Load(const String& line);
  static void Setting();
  void Init();
  void NewGame();
  // Serialize and Deserialize must agree on fields, order and widths; a change to one needs the
  // matching change in the other.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  // Accessors
  int Get_paramValue(int index) const { return paramI_[index]; }
  // A raw write with no clamping and no follow-up work. The index must lie between 0 and
  // PARAMI_MAX - 1.
  void Change_paramValue(int index, int value) { paramI_[index] = value; }
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  bool Check_tournament_gameFlag(int format, int bits) const;
  void On_tournament_gameFlag(int format, int bits);
  void Off_tournament_gameFlag(int format, int bits);
  void ChangeState(int next);
  bool Is_new() const { return new_; }
  int Get_friendPoint() const { return paramI_[PARAMI_FRIEND_POINT]; }
  int Get_friendLv() const { return paramI_[PARAMI_FRIEND_LV]; }
  // Writes the level slot only; the friend points and the roster entries stay as they are.
  void Set_friendLv(int value) { paramI_[PARAMI_FRIEND_LV] = value; }
  void Add_appearIndex(int format);
  void Change_tournamentMatchState(int state, int format);
  int Get_tournamentMatchState(int format) const;
  void Change_tournament_findState(int state, int format);
  int Get_tournament_findState(int format) const;
  void Add_tournamentVictoryNum(int format);
  int Get_tournamentVictoryNum(int format) const;
  void Set_tournamentTrophy(int trophy, int format);
  int Get_tournamentTrophy(int format) const;
  void Set_championData(Ptr<CharacterData> chara);
  Ptr<CharacterData> Get_championData() const;
  void Set_matchVoltageMax(int value);
  int Get_matchVoltageMax() const { return paramI_[PARAMI_MATCHVOLTAGE_MAX]; }
  void Set_tournamentJoinTermStep(int step) { paramI_[PARAMI_TOURNAMENTJOIN_TERM_STEP] = step; }
  int Get_tournamentJoinTermStep() const { return paramI_[PARAMI_TOURNAMENTJOIN_TERM_STEP]; }
  // Grows with the row id: id 3 costs 3000 and id 0 costs nothing. Renumbering the rows therefore
  // changes the prices.
  int Get_tournament_cost() const { return id_ * 1000; }
  bool Is_tournamentTermAble() const;
  int Get_belongCharaInfo_charaNum() const;
  bool Is_userData() const;
  void Check_reAppear() {}
  void LogOut_info() {}

  // Friendship
  bool Add_friendPoint(int add);
  void Add_friendLv(int add);
  int Get_nextLvUpExp(int level) const;
  int Get_friendPoint_meterRate() const;

  // Roster
  void Init_belongCharaInfo();
  void Proc_belongCharaFind(int format, int id);
  void Remove_newMark(int format, int id);
  void Remove_newMarkAll();
  bool Is_exist_belongCharaInfoNew_matchFormat(int format) const;
  bool Is_exist_belongCharaInfoNew_chara(int format, int id) const;
  bool Is_exist_belongCharaInfoNew() const;
  static bool Is_exist_belongCharaInfoNewAll();
  static bool Is_existNew();
  // Static overload without arguments, callable without an organization; the member overload takes
  // a format and an id to name one roster entry.
  static void Remove_newMark();
  // The k-th entry of the format, or none.
  Array<int> Get_belongCharaInfo(int format, int k) const;

  // Appearance of the roster
  void Add_appearValue(int format, bool win, bool firstWin);
  void Check_appearEnemy(int format);
  static void Check_enemyAppear();
  void Check_tagReAppear();

  // Tournament
  String Get_tournament_name(int format) const;
  bool Check_tournamentJoinTerm(int index) const;
  bool Check_tournamentJoinTermAll() const;
  void Proc_tournamentJoinTerm();
  static Ptr<OrganizationData> Get_appearOrganizationData(const Script& script);
  Ptr<OrganizationData> Get_victoryAppearOrganizationData() const;
  static void Check_nextOrganizationAppear();

  // Completion
  bool Is_complete_element(int format, bool isTournament) const;
  bool Is_complete() const;
  void Draw_completeStar(Graphics& g, int x, int y, int anchor);

  // Names, badges and figures
  String Get_name(bool pic = false, bool isNews = false) const;
  String Get_iconPic(bool isNews = false) const;
  // The arguments match the two dimensions of COLOR_DATA: colour 0 to 9, shade 0 to 2. Colour 1
  // with shade 0, for instance, is the entry (29, 165, 22).
  static int Get_colorValue(int colourIndex, int shade);
  static Vector<int> Get_newGameLogoList();
  static Vector<int> Get_newGameColorList();
  void Draw_icon(Graphics& g, int x, int y, bool isMini, bool foundCheck) const;
  static void Draw_notBelongIcon(Graphics& g, int x, int y);
  void Draw_chara(Graphics& g, int x, int y, int direction, bool withShadow, int windowCharaSet,
                  int animation) const;
  void Draw_ownerIcon(Graphics& g, int x, int y, int direction) const;
  static void Draw_scheduleBack(Graphics& g, int x, int y, int organizationId, int width);

  // Audience rating, 0 to 1000.
  int Get_guestEva_fromCharaAdvertise() const;

  // Columns of "organizationData.txt", in cell order.
  String tag_;
  String name_;
  int xlsEva_ = 0;
  int spProcType_ = 0;
  // The value from the text row. The per-play logo has its own slot, PARAMI_LOGO_INDEX, just as
  // xls_colorIndex_ has PARAMI_COLOR_INDEX.
  int xls_logoIndex_ = 0;
  int charaImgId_ = 0;
  int xls_colorIndex_ = 0;
  // Rows of (wrestler or tag-team id, friendship level at which it is found).
  Array<Array<int>> xls_belongCharaInfoAry_{};
  // A row {12, 3} means team 12, found at friendship level 3; in a roster entry these are the
  // DATAID and FIND_FRIENDLV cells.
  Array<Array<int>> xls_belongTagInfoAry_{};
  Array<int> tournamentMemberAry_{};
  String tournament_name_;
  int mapId_ = 0;
  String stadium_name_;
  int stadium_capacity_ = 0;
  Array<int> stadium_guestEvaMax_{};
  Script execsScript_tag_{};
  Script execsScript_6tag_{};
  Script execScriptSource_tournamentVicotry1_{};
  Script execScriptSource_tournamentVicotry2_{};
  Script execScriptSource_tournamentVicotry1_second_{};
  Script execsScript_complete_{};
  Array<int> lvUpBonusItemAry_{};
  Array<int> tournamentTermType_{};
  // Runs parallel to tournamentTermType_: the type at an index tells how to read the value at the
  // same index, so both arrays need the same length.
  Array<int> tournamentTermValue_{};

  // Per-play state.
  Array<int> paramI_;
  // One list for the three formats together, which is why each entry carries its format and the
  // lookups ask for it.
  Vector<Array<int>> belongCharaInfoList_;

  // Static, so there is one player organization for the whole program, reachable without searching
  // the rows.
  static Ptr<OrganizationData> data_userData;
  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
  // Shared by all organizations rather than held per object, so its contents must not be taken as
  // the lasting state of any one of them.
  static FixedArray<bool, 4> completeInfoAry_;

  // The slot of a per-format group: 1 the single, 2 the tag, any other the six-man slot.
  static int FormatSlot(int first, int format);
};

}  // namespace quilmar::data
