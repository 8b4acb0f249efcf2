/*
 * Holds one person's table columns beside the changing state of the current play, and declares the
 * operations on both. The columns give fixed or starting data, while the play state sits in
 * paramI_, paramS_, param_ and the info lists. Some paramI_ slots are reached by adding an index
 * or a side to the first slot of a run, so the slot numbering is part of the logic. The inline
 * accessors index these arrays without a check, so the lists must be built and the ids valid
 * before a call. The referee, the guests and several work lists are static and therefore shared by
 * all persons.
 */
#pragma once

#include "Columns.h"
#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::game {
// A forward declaration is enough here because the header mentions the class only inside Ref. A
// source that uses the room's members has to include the full definition itself.
class Tenant;
}

namespace quilmar::data {

// These classes appear below only as the target of Ptr, so their names suffice and their headers
// stay out of every file that includes this one.
class ActionData;
class FaceImgData;
class ItemData;
class OrganizationData;
class SkillData;
class SurroundAreaData;
class TradeData;
class TypeData;

// A combo a wrestler performed. One record is shared by the match character, the combo list and a
// favourite slot; a load makes separate copies.
struct ComboInfo {
  // The COMBOINFOIDX constants number these fields in the order they are declared, from 0 for the
  // id to 7 for the icon index. Adding or moving a field means keeping those numbers in step.
  int id = 0;
  int startPosture = 0;
  // Steps {move id, 1 for the air-from-corner kind}.
  Vector<Array<int>> comboList;
  int damage = 0;
  int actNum = 0;
  int successNum = 0;
  String name;
  int comboIconIndex = 0;
};

// One person of the person table (the promotion's wrestlers, rivals, the referee and the match
// guests) and that person's whole career in the current play. Side 0 is the person as the user's
// promotion sees it, side 1 the person in the opposing corner.
//
// The sources are split by topic: Row (columns, life, save record), Levels, Moves, Combos,
// Employment, Growth (types, skills, attack types) and Looks (equipment, images, drawing).
class CharacterData : public BaseData {
 public:
  static constexpr int CELL_NUM = columns::character::COUNT;
  static constexpr int FLAG_TITLE_DRAWOK = enums::person_flag::ON_TITLE;

  // Bits of the spProcType_ column, read through IsSpProc. They come from the person's table row,
  // unlike the game flags, which change during play in slot 0 of paramI_.
  static constexpr int SPPROCTYPE_OFFSETHEADSP_FAIRY = enums::person_bits::FAIRY_HEAD;
  static constexpr int SPPROCTYPE_OFFSETHEADSP_PIG = enums::person_bits::PIG_HEAD;
  static constexpr int SPPROCTYPE_COMPE_RIVAL = enums::person_bits::RIVAL;
  static constexpr int SPPROCTYPE_CLUBPOS_PIVRA = enums::person_bits::MASCOT_SPOT;
  static constexpr int SPPROCTYPE_REFEREE = enums::person_bits::REFEREE;
  static constexpr int SPPROCTYPE_MATCH_GUEST = enums::person_bits::GUEST;
  static constexpr int SPPROCTYPE_WALK_HEAD_PYD1 = enums::person_bits::WALK_HEAD;
  static constexpr int SPPROCTYPE_CHILD_HEAD_PX1 = enums::person_bits::CHILD_HEAD;
  static constexpr int SPPROCTYPE_MASCOT = enums::person_bits::MASCOT;

  static constexpr int GENDER_MAN = enums::person_gender::MAN;
  static constexpr int GENDER_WOMAN = enums::person_gender::WOMAN;
  static constexpr int GENERATION_ADULT = enums::person_age::ADULT;
  static constexpr int GENERATION_CHILD = enums::person_age::CHILD;

  // paramI_ slots.
  static constexpr int PARAMI_GAMEFLAG = 0;
  // Each constant is a position in paramI_. Several runs must stay adjacent and in order, because
  // accessors add an index to the first one: the hit points at 14 and 15, the types at 18 to 20,
  // and the finishing moves at 42 and 43.
  static constexpr int PARAMI_EXP = 1;
  static constexpr int PARAMI_LV = 2;
  static constexpr int PARAMI_STOCKEXP = 3;
  static constexpr int PARAMI_STOCKEXPCNT = 4;
  static constexpr int PARAMI_SNS_REGISTID = 5;
  static constexpr int PARAMI_FAVOR_ANIMAL_OBJID = 6;
  static constexpr int PARAMI_ZOO_FRIEND_POINT = 7;
  static constexpr int PARAMI_USER_WINNUM = 8;
  static constexpr int PARAMI_USER_LOSENUM = 9;
  static constexpr int PARAMI_MATCH_STATE = 10;
  static constexpr int PARAMI_POPULAR = 11;
  static constexpr int PARAMI_BELONGORGANIZATION_START = 12;
  static constexpr int PARAMI_BELONGORGANIZATION_NOW = 13;
  static constexpr int PARAMI_GAME_HP1 = 14;
  static constexpr int PARAMI_GAME_HP2 = 15;
  // The power-up values are not laid out like the hit points: one pair is at 16 and 17 and the
  // other at 58 and 59. Adding a side to a slot number would not lead from one pair to the other,
  // so the team has to be turned into a slot by a choice.
  static constexpr int PARAMI_ENEMY_POWERUPVALUE = 16;
  static constexpr int PARAMI_ENEMY_POWERUPVALUE_SAVE = 17;
  static constexpr int PARAMI_CHARATYPE_0 = 18;
  static constexpr int PARAMI_CHARATYPE_1 = 19;
  static constexpr int PARAMI_CHARATYPE_2 = 20;
  static constexpr int PARAMI_EQUIP_0 = 21;
  static constexpr int PARAMI_EQUIP_1 = 22;
  static constexpr int PARAMI_EQUIP_2 = 23;
  static constexpr int PARAMI_EQUIP_3 = 24;
  // The second equipment set starts EQUIP_NUM slots after the first: 21 + 4 = 25. The same piece
  // is therefore always four slots apart, as with 23 and 27.
  static constexpr int PARAMI_EQUIP_ENEMY_0 = 25;
  static constexpr int PARAMI_EQUIP_ENEMY_1 = 26;
  static constexpr int PARAMI_EQUIP_ENEMY_2 = 27;
  static constexpr int PARAMI_EQUIP_ENEMY_3 = 28;
  static constexpr int PARAMI_DISMISSALDAY = 29;
  static constexpr int PARAMI_WINNUM = 30;
  static constexpr int PARAMI_LOSENUM = 31;
  static constexpr int PARAMI_TACTICS_BLOW = 32;
  static constexpr int PARAMI_TACTICS_THROW = 33;
  static constexpr int PARAMI_TACTICS_SUBMISSION = 34;
  static constexpr int PARAMI_TACTICS_AIR = 35;
  // The OFF slots repeat the order blow, throw, submission, air four places later, so throw is at
  // 33 and its OFF partner at 37. WORK_TYPETACTICEOFF_ARY has four entries as well.
  static constexpr int PARAMI_TACTICS_OFF_BLOW = 36;
  static constexpr int PARAMI_TACTICS_OFF_THROW = 37;
  static constexpr int PARAMI_TACTICS_OFF_SUBMISSION = 38;
  static constexpr int PARAMI_TACTICS_OFF_AIR = 39;
  static constexpr int PARAMI_REAPPEAR_HOURCNT = 40;
  static constexpr int PARAMI_ITEMUSENUM_MONTH = 41;
  static constexpr int PARAMI_FINISH_ACTION1 = 42;
  static constexpr int PARAMI_FINISH_ACTION2 = 43;
  static constexpr int PARAMI_PRACTICE_POLICY = 44;
  static constexpr int PARAMI_GENDER = 45;
  static constexpr int PARAMI_BODYIMGID = 46;
  static constexpr int PARAMI_SAVE_XLS_FACEIMG = 47;
  static constexpr int PARAMI_TOURNAMENT_VICTORYNUM = 48;
  static constexpr int PARAMI_USER_WINNUM_ONEMATCH = 49;
  static constexpr int PARAMI_EMPLOY_STATE = 50;
  static constexpr int PARAMI_EMPLOY_WEEKCNT = 51;
  static constexpr int PARAMI_EMPLOY_NUM = 52;
  static constexpr int PARAMI_VICTORY_WEEK = 53;
  static constexpr int PARAMI_FRIEND_POINT = 54;
  static constexpr int PARAMI_FRIEND_BONUS_INDEX = 55;
  static constexpr int PARAMI_LASTUSE_DATAID_WEAPONATTACK = 56;
  static constexpr int PARAMI_LASTUSE_DATAID_POISONMIST = 57;
  static constexpr int PARAMI_USER_POWERUPVALUE = 58;
  static constexpr int PARAMI_USER_POWERUPVALUE_SAVE = 59;
  // One more than the highest slot, and the size paramI_ is created with. A slot added at 60 needs
  // this raised to 61, or it would lie past the end of the array.
  static constexpr int PARAMI_MAX = 60;

  static constexpr int PARAMS_NAME = 0;
  static constexpr int PARAMS_SHORTNAME = 1;
  static constexpr int PARAMS_MAX = 2;

  // Game flags in slot 0.
  static constexpr int GAMEFLAG_PARAM_GETBONUS = 1;
  // Each flag is a single bit, doubling from 1 up to 524288, which is bit 19. A new flag must take
  // an unused power of two, the next being 1048576, since a sum of existing values would switch
  // several flags at once.
  static constexpr int GAMEFLAG_REGIST_MEMBER_BRONZE = 2;
  static constexpr int GAMEFLAG_REGIST_MEMBER_SILVER = 4;
  static constexpr int GAMEFLAG_REGIST_MEMBER_GOLD = 8;
  static constexpr int GAMEFLAG_REQUEST_ADD = 16;
  static constexpr int GAMEFLAG_REQUEST_CLEAR = 32;
  static constexpr int GAMEFLAG_REQUEST_FINISH = 64;
  static constexpr int GAMEFLAG_REQUEST_BONUSGET1 = 128;
  static constexpr int GAMEFLAG_REQUEST_BONUSGET2 = 256;
  static constexpr int GAMEFLAG_REQUEST_BONUSGET3 = 512;
  static constexpr int GAMEFLAG_REQUEST_LESSON = 1024;
  static constexpr int GAMEFLAG_FIND_ONCE = 2048;
  static constexpr int GAMEFLAG_BEFRIEND_EVENT = 4096;
  static constexpr int GAMEFLAG_LVUP_GUESTBONUS = 8192;
  static constexpr int GAMEFLAG_MATCHENTRY_RECRUIT = 16384;
  static constexpr int GAMEFLAG_REAPPEAR_TRAINING = 32768;
  static constexpr int GAMEFLAG_WELCOMEPARY_ACT = 65536;
  static constexpr int GAMEFLAG_ENEMY_APPEAROK = 131072;
  static constexpr int GAMEFLAG_MATCHENTER_FIRSTVOICE = 262144;
  static constexpr int GAMEFLAG_CONTINUEDATA_STARTEMPLOY = 524288;

  static constexpr int MATCHSTATE_INIT = 0;
  static constexpr int MATCHSTATE_NOT_WIN = 1;
  static constexpr int MATCHSTATE_WIN = 2;
  static constexpr int EMPLOYSTATE_NORMAL = 0;
  static constexpr int EMPLOYSTATE_EMPLOY = 1;

  // Parameters.
  static constexpr int PARAMID_HP = enums::parameter::HP;
  // The ids come from the shared enum and index param_, PARAM_NAME and PARAM_MINMAX_DATA, while
  // the count PARAMID_MAX is a literal 7. A new parameter needs the count raised and a row added
  // to both tables.
  static constexpr int PARAMID_STAMINA = enums::parameter::STAMINA;
  static constexpr int PARAMID_WEIGHT = enums::parameter::WEIGHT;
  static constexpr int PARAMID_POWER = enums::parameter::POWER;
  static constexpr int PARAMID_AGILITY = enums::parameter::AGILITY;
  static constexpr int PARAMID_TECHNIQUE = enums::parameter::TECHNIQUE;
  static constexpr int PARAMID_CHARM = enums::parameter::CHARM;
  static constexpr int PARAMID_MAX = 7;
  static constexpr FixedArray<const char*, 2> GENDER_STR{"男性", "女性"};
  static constexpr const char* PARAM_NAME[PARAMID_MAX] = {"HP",     "ｽﾀﾐﾅ",  "体重", "ﾊﾟﾜｰ",
                                                          "敏捷性", "ﾃｸﾆｯｸ", "魅力"};
  // {minimum, (unused), maximum} per parameter.
  static constexpr int PARAM_MINMAX_DATA[PARAMID_MAX][3] = {
      {50, 9999, 99999}, {0, 1000, 99999}, {0, 1000, 1000}, {0, 1000, 99999},
      {0, 1000, 99999},  {0, 1000, 99999}, {0, 1000, 99999}};
  // Rows {evaluation, value}, ascending.
  static constexpr int PARAMEVA_DATA[10][2] = {
      {100, 100},  {200, 300},  {300, 600},   {400, 1100},  {500, 2100},
      {600, 4100}, {700, 9100}, {800, 19100}, {900, 39100}, {1000, 99999}};
  // The evaluation steps are those of the table above, but each row up to 900 asks for 400 more:
  // evaluation 500 stands at 2500 here and at 2100 there. Both tables end at 1000 for 99999, which
  // is also the maximum in the first row of PARAM_MINMAX_DATA.
  static constexpr int PARAMEVA_DATA_HP[10][2] = {
      {100, 500},  {200, 700},  {300, 1000},  {400, 1500},  {500, 2500},
      {600, 4500}, {700, 9500}, {800, 19500}, {900, 39500}, {1000, 99999}};
  // These thresholds are on the evaluation scale, not on raw parameter values, which is why they
  // end at 1000 like the evaluation tables. A raw value of 300 is first an evaluation of 200 in
  // PARAMEVA_DATA, and 200 then falls between 120 and 240.
  static constexpr FixedArray<int, 8> PARAMRANK_DATA{0, 40, 120, 240, 400, 600, 825, 1000};
  // Both ends match the table above but the steps between them differ, so an evaluation of 45 has
  // passed the second threshold there (40) and not here (50).
  static constexpr FixedArray<int, 8> PARAMRANK_DATA_HP{0, 50, 110, 220, 380, 590, 850, 1000};
  // Rows {weight value, male figure, female figure}.
  static constexpr int PARAMDRAW_WEIGHT_DATA[11][3] = {
      {0, 60, 48},      {200, 70, 56},    {400, 80, 64},    {600, 90, 72},
      {800, 105, 84},   {1000, 125, 100}, {1200, 150, 120}, {1400, 180, 144},
      {1600, 210, 168}, {1800, 240, 192}, {2000, 270, 216}};
  // Levels run from 1 to 9999. Is_lvMax tests for equality with the upper bound, so a level that
  // went past it would no longer count as the maximum.
  static constexpr int LV_MIN = 1;
  static constexpr int LV_MAX = 9999;
  static constexpr int STOCKEXP_CNTANIME = 20;

  // Moves.
  static constexpr int ACTIONINFOIDX_DATAID = 0;
  static constexpr int ACTIONINFOIDX_POINT = 1;
  static constexpr int ACTIONINFOIDX_FLAG = 2;
  // The flags share one number in slot 2 of a move's entry, so they combine: a move that is both
  // found and new has 1 + 2 = 3. Clearing the new mark must leave the found bit in place.
  static constexpr int ACTIONINFO_FLAG_FIND = 1;
  static constexpr int ACTIONINFO_FLAG_NEW = 2;
  static constexpr int ACTIONINFO_FLAG_AIRABLE_REPORT = 4;
  // Sizes the array of use groups, so a group index runs from 0 to 4. The lists inside it can have
  // any length.
  static constexpr int USEACTION_GROUP_MAX = 5;
  static constexpr int MATCH_ACTIONLIST_MAX = 10;

  // Combos and match records.
  static constexpr int COMBOINFOIDX_ID = 0;
  // Set_comboInfo and Add_comboInfo take one of these numbers to pick the field. They carry an
  // int, so the step list (2) and the name (6) cannot be passed through them and have to be
  // changed on the record itself.
  static constexpr int COMBOINFOIDX_STARTPOSTURE = 1;
  static constexpr int COMBOINFOIDX_COMBOLIST = 2;
  static constexpr int COMBOINFOIDX_DAMAGE = 3;
  static constexpr int COMBOINFOIDX_ACTNUM = 4;
  static constexpr int COMBOINFOIDX_SUCCESSNUM = 5;
  static constexpr int COMBOINFOIDX_NAME = 6;
  static constexpr int COMBOINFOIDX_COMBOICONINDEX = 7;
  static constexpr int COMBOINFOIDX_MAX = 8;
  static constexpr int COMBO_FAVOR_MAX = 5;
  static constexpr int COMBO_LIST_MAX = 50;
  // Positions in a row of matchAttackTypeAry: the number of uses first, then the experience.
  static constexpr int MAP_IDX_NUM = 0;
  static constexpr int MAP_IDX_ADDEXP = 1;

  // Employment and friendship.
  static constexpr int PRACTICEPOLICY_FREE = 0;
  // A policy number is also the position of its texts in the two tables below, which follow the
  // same order: 4 is 回復優先 in the names and its explanation is the fifth entry.
  static constexpr int PRACTICEPOLICY_RING = 1;
  static constexpr int PRACTICEPOLICY_TRAINING = 2;
  static constexpr int PRACTICEPOLICY_HOBBY = 3;
  static constexpr int PRACTICEPOLICY_RECOVER = 4;
  static constexpr int PRACTICEPOLICY_COOK = 5;
  static constexpr int PRACTICEPOLICY_CLERK = 6;
  static constexpr int PRACTICEPOLICY_MAX = 7;
  static constexpr const char* PRACTICEPOLICY_NAME[PRACTICEPOLICY_MAX] = {
      "おまかせ", "ｽﾊﾟｰﾘﾝｸﾞ", "ﾄﾚｰﾆﾝｸﾞ", "趣味娯楽", "回復優先", "料理", "販売"};
  // Sized by PRACTICEPOLICY_MAX, as the names are. If the count is raised without adding a text to
  // both tables, the program still compiles and the last entry is a null pointer.
  static constexpr const char* PRACTICEPOLICY_EXPLAIN[PRACTICEPOLICY_MAX] = {
      "行動を選手に任せます",
      "練習ﾘﾝｸﾞでのｽﾊﾟｰﾘﾝｸﾞを優先します",
      "ﾄﾚｰﾆﾝｸﾞを優先します",
      "趣味や娯楽の設備の利用を優先します",
      "体力回復の設備の利用を優先します",
      "料理の作成を優先します",
      "商品の補充やレジを優先します"};
  static constexpr FixedArray<int, 3> FRIENDBONUSINFO_VALUE{20, 30, 40};
  static constexpr int SNSNICEPOINTDELAY_TIME = 60;
  static constexpr int SNSNICEPOINTDELAY_IDX_CNT = 0;
  static constexpr int SNSNICEPOINTDELAY_IDX_ADD = 1;
  // The short names that a new game gives the male and the female starting wrestler; a rename
  // replaces only these.
  static constexpr const char* DEFAULT_SHORTNAME_MAN = "ﾘｭｳ";
  static constexpr const char* DEFAULT_SHORTNAME_WOMAN = "ﾐｻｷ";
  static constexpr int SHORTNAME_WIDTH = 8;
  // The events that friendship raises.

  // Types, skills and attack types.
  static constexpr int TYPEDATAINFOIDX_EXP = 0;
  static constexpr int TYPEDATAINFOIDX_FLAG = 1;
  // Bits, as with the moves, but kept in slot 1 of a type's entry and not in slot 2.
  static constexpr int TYPEINFO_FLAG_FIND = 1;
  static constexpr int TYPEINFO_FLAG_NEW = 2;
  static constexpr int EQUIP_TYPENUM = 3;
  // The layout differs from that of the types: a skill row begins with the level and has the
  // experience second, while a type row begins with the experience. Using one set of index
  // constants on the other list compiles and reads the wrong number.
  static constexpr int SKILLINFOIDX_LV = 0;
  static constexpr int SKILLINFOIDX_EXP = 1;
  static constexpr int SKILLLV_MAX = 99;
  static constexpr int ATTACKINFOIDX_LV = 0;
  static constexpr int ATTACKINFOIDX_EXP = 1;
  static constexpr int ATTACKINFOIDX_POINT = 2;
  // Attack types are numbered 0 to 4 in lists of this size. setActionAry_ has only four rows, for
  // types 1 to 4, so the row for a type is the type minus 1 and type 0 has none.
  static constexpr int ATTACKTYPE_MAX = 5;
  static constexpr int ATTACKLV_MAX = 99;
  static constexpr int ATTACKTYPE_LVUP_DISTRIBUTE_POINT = 3;
  // Sizes trainingCategoryActNum_, so the index given to Add_trainingCategory must be from 0 to 9.
  static constexpr int TRAINING_CATEGORY_MAX = 10;
  // Rows 0 to 2 (the starters) keep their start attack-type points for the player to spend.
  static constexpr int STARTER_NUM = 3;

  // Equipment and drawing.
  static constexpr int EQUIP_NUM = 4;
  static constexpr int DRAWFACEICON_NORMAL = 1;
  static constexpr int DRAWFACEICON_NORMAL_NOTBACK = 2;
  static constexpr int DRAWFACEICON_MATCHBACK = 3;
  // Each side has five image entries: 0 to 2 for the body, 3 for the face, and 4 left to a screen.
  // IMGINFO_FACE must remain 3 as long as the body takes the first three.
  static constexpr int IMGINFO_NUM = 5;
  static constexpr int IMGINFO_FACE = 3;
  // Unlike the constants around it this can be changed while the program runs, and there is one
  // value for the whole program, not one per person.
  static inline bool DRAWFACEICON_TEST_FACEONLY = false;

  // Row: columns, life and the save record.

  CharacterData();
  // Explicit, so a String is not silently turned into a person where a CharacterData is expected.
  explicit CharacterData(const String& src);
  void Load(const String& src);
  void Init();
  static void Setting();
  void NewGame();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  void Deserialize_final();

  // Writes the play's name and leaves the column xls_name_ as the table gave it. The mask names
  // are separate columns, which is why Get_name takes a team.
  void Set_name(const String& text) { paramS_[PARAMS_NAME] = text; }
  void Set_shortName(const String& text) { paramS_[PARAMS_SHORTNAME] = text; }
  String Get_name(int maskTeamId) const;
  String Get_shortName(int maskTeamId) const;
  void Set_gender(int gender) { paramI_[PARAMI_GENDER] = gender; }
  void Set_bodyImgId(int id) { paramI_[PARAMI_BODYIMGID] = id; }
  // Not const, so it cannot be called from the const methods or through a const person. The static
  // Get_paramDraw avoids the matter by taking the gender as an argument.
  int Get_gender();
  // Stores the base value as given, without the weight's damping or the bounds of
  // PARAM_MINMAX_DATA. Set_param(2, 1500) keeps 1500 although the third row allows at most 1000,
  // so a caller must pass a value already in range. Use Add_param for a gain during play.
  void Set_param(int paramId, int value) { param_[paramId] = value; }
  void Set_popular(int value) { paramI_[PARAMI_POPULAR] = value; }
  void Set_friendPoint(int value) { paramI_[PARAMI_FRIEND_POINT] = value; }
  void Set_friendBonusIndex(int value) { paramI_[PARAMI_FRIEND_BONUS_INDEX] = value; }
  // True when at least one of the given bits is set. With flags 5 (1 + 4), a check for 12 (4 + 8)
  // succeeds through the 4 alone; a caller that needs both bits has to ask twice.
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  // Clears the given bits and keeps the rest: flags 13 with 4 switched off become 9. Clearing a
  // bit that is not set changes nothing.
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  bool Is_guestData() const { return IsSpProc(SPPROCTYPE_MATCH_GUEST); }
  // Reads the column directly. The generation has no slot in paramI_, so unlike the gender and the
  // body image it does not change during play through a setter.
  bool Is_child() const { return xls_generation_ == GENERATION_CHILD; }
  bool Is_referee() const;
  // Tests the body image of the table row, 3 to 5 inclusive, and not the current one in paramI_.
  // Set_bodyImgId therefore changes how the person looks but not this answer.
  bool Is_pivraChara() const { return xls_bodyImgId_ >= 3 && xls_bodyImgId_ <= 5; }
  bool Is_new() const { return new_; }
  static bool Is_existNew();
  static void Remove_new();
  // Changes the present organization and leaves the starting one in slot 12 alone.
  // Get_belongOrganizationData picks between the two by its argument.
  void Change_belongOrganizationDataNow(int id) { paramI_[PARAMI_BELONGORGANIZATION_NOW] = id; }
  Ptr<OrganizationData> Get_belongOrganizationData(bool isStart) const;
  void Set_belongOrganizationDataStart();
  void Add_checkDataList(int type, const Array<int>& ary);
  void Reset_checkDataList();
  String Get_checkDataStr() const { return ""; }
  bool Is_existAreaCharaData() const { return false; }
  // A member of the user's promotion.
  bool Is_member() const;

  // Levels, experience and parameters.

  int Get_lv() const { return paramI_[PARAMI_LV]; }
  int Get_exp() const { return paramI_[PARAMI_EXP]; }
  bool Is_lvMax() const { return Get_lv() == LV_MAX; }
  bool LvUp();
  void SetLv(int /*lv*/) {}
  static int Get_nextLvUpExp(int lv);
  bool Add_exp(int add, bool addLvUpPopUp);
  void Stock_exp(int wait, int exp);
  void Update_stockExp(Ptr<CharacterData> /*chara*/) {}
  void Proc_event_lvUpBonus(int /*eventIndex*/) {}
  // The shorter form works for the person as they are; the longer one takes three types as
  // arguments, one for each of the EQUIP_TYPENUM places. Both are const, so a set of types can be
  // tried out without equipping it. The base value itself is in param_.
  int Get_param(int id, int work_add) const;
  int Get_param(int id, int t1, int t2, int t3, int work_add) const;
  int Get_paramRateSum(int id) const;
  int Get_paramRateSum(int id, int t1, int t2, int t3) const;
  void Add_param(int id, int add, const String& fromStr);
  // The change Add_param would make to the base value: the weight's damping applied, the clamp not.
  int Get_paramAddDamped(int id, int add) const;
  // What Add_param(id, add) would change the shown figure by (the weight in tenths of a kilogram):
  // after the damping, the bounds and the types' rates, which a screen announcing the change must
  // tell rather than the raw amount.
  int Get_paramAddShown(int id, int add);
  int Get_paramEva(int id) const;
  // Needs no person, only the parameter id and a value, because HP and the other parameters have
  // different tables. 2500 is exactly evaluation 500 in the HP table, but lies between 500 and 600
  // in the other.
  static int Get_paramEva(int id, int value);
  int Get_paramEva(int id, int t1, int t2, int t3) const;
  int Get_paramRank(int id) const;
  // The second argument is an evaluation and not a parameter value. Both are plain ints, so the
  // compiler cannot catch a raw value passed here by mistake.
  static int Get_paramRank(int id, int eva);
  int Get_paramRank(int id, int t1, int t2, int t3) const;
  int Get_paramDraw(int id);
  // The gender matters for the weight, whose table has one figure for a man and one for a woman:
  // value 600 stands beside 90 and 72. That table runs to 2000, past the base maximum of 1000.
  static int Get_paramDraw(int id, int value, int gender);
  int Get_paramDraw(int id, int t1, int t2, int t3);
  static int Get_weightMax();
  static int Get_weightMax_fromEva(int eva);
  int Get_baseWeightEva() const;
  int Get_paramGlowEva(int id) const;
  int Get_battleEva() const;
  static int Get_itemUseUpWeight(int value);
  int Get_newGameParam(int id, int points, Ptr<TypeData> typeData, bool inclueTypeBonus) const;
  void PowerUp_reAppear();
  // Worked out at each call and not stored. When the HP parameter changes, the maximum moves at
  // once, while the current hit points in slots 14 and 15 keep their value until they are set.
  int Get_gameHpMax() const { return Get_param(PARAMID_HP, 0); }
  // The side must be 0 or 1, giving slot 14 or 15. A 2 would read slot 16, which holds a power-up
  // value, without any error.
  int Get_gameHp(int side) const { return paramI_[PARAMI_GAME_HP1 + side]; }
  void Set_gameHp(int side, int hp);
  void Add_gameHp(int side, int add);
  int Get_gameHpRate(int side) const;

  // Moves, move points and damage.

  void Init_actionInfo();
  void Proc_updateUseActionInfoList();
  void Proc_updateMatchActionDataList();
  void Find_actionInfo(int moveId);
  void Find_actionInfoAll();
  bool Is_learnAction(Ptr<ActionData> move) const;
  bool Is_learnAction_new(Ptr<ActionData> move) const;
  void Remove_learnAction_new();
  int Get_actionInfoPoint(int moveId) const;
  bool Add_actionInfoPoint(int moveId, int add, bool isEvent);
  void Check_learnAction(int attackType);
  void Reset_attackTypePoint();
  int Get_damageValue(Ptr<ActionData> move, bool rand, int work_addPoint, bool isRopeBonus,
                      bool isCornerBonus, bool isCritical) const;
  static int Get_counterActionDataId(const Vector<Ptr<ActionData>>& moves);
  // Takes index 0 or 1, for slots 42 and 43; index 2 would overwrite the practice policy in slot
  // 44. The move's id is stored, and Get_finishActionData turns it back into a move.
  void Set_finishActionData(int index, int moveId) {
    paramI_[PARAMI_FINISH_ACTION1 + index] = moveId;
  }
  Ptr<ActionData> Get_finishActionData(int index) const;
  void Set_lastUseDataId(int dataId, bool isPoisonMist);
  int Get_lastUseDataId(bool isPoisonMist) const;

  // Combos, teamwork and match records.

  void Regist_comboInfoList(const Ref<ComboInfo>& comboInfoObjAry);
  int Get_comboInfoId() const;
  // Hands out the shared record, not a separate copy, so a change made through the result also
  // shows in the combo list and in a favourite slot that holds the same record.
  Ref<ComboInfo> Get_comboInfo(int comboInfoId) const;
  String Get_comboInfo_name(int comboInfoId) const;
  void Set_comboInfo(int comboInfoId, int comboInfoIdx, int value);
  void Add_comboInfo(int comboInfoId, int comboInfoIdx, int add);
  int Get_baseComboDamage_fromObjAry(const ComboInfo& objectAry) const;
  Vector<Ref<ComboInfo>> Get_comboFavorList() const;
  bool Is_existComboFavor() const;
  // Changes only this person's number for the given id. The other person keeps an own array, so
  // teamwork that should grow on both sides needs a call on each of them. The id is used directly
  // as the index.
  void Add_teamWork(int dataId, int add) { teamworkAry_[dataId] += add; }
  int Get_teamWork(int dataId) const { return teamworkAry_[dataId]; }
  static void Add_teamWorkAll_clubActivity(int add);
  static void Add_teamWorkAll_event(int add, const Array<int>& dataIdAry);
  void Init_matchAttackType();
  // The uses gather in matchAttackTypeAry, which covers one match. Init_matchAttackType has to
  // come before the first count of a match, and the counts must still be there when
  // Set_matchAttackTypeExp is called.
  void Add_matchAttackTypeNum(Ptr<ActionData> actionData);
  void Set_matchAttackTypeExp();
  void Add_userWinNum();
  int Get_userWinNum() const { return paramI_[PARAMI_USER_WINNUM]; }
  // Counts in slot 49 and leaves the total in slot 8 alone. Add_userWinNum is a separate call.
  void Add_userWinNum_oneMatch() { paramI_[PARAMI_USER_WINNUM_ONEMATCH]++; }
  int Get_userWinNum_oneMatch() const { return paramI_[PARAMI_USER_WINNUM_ONEMATCH]; }
  void Add_userLoseNum() { paramI_[PARAMI_USER_LOSENUM]++; }
  int Get_userLoseNum() const { return paramI_[PARAMI_USER_LOSENUM]; }
  void Change_matchState(int matchState);
  static int Get_matchStateIconSebF(int matchState);
  void Add_popular(int add, int addWait);
  int Get_popular() const { return paramI_[PARAMI_POPULAR]; }
  void Set_enemyPowerUpValue(int teamId, int value);
  int Get_enemyPowerUpValue(int teamId) const;
  void Set_enemyPowerUpValue_save(int teamId, int value);
  int Get_enemyPowerUpValue_save(int teamId) const;
  int Get_powerUpValue(int teamId, int value) const;
  int Get_matchEntryCost(bool checkRecruit) const;

  // Employment, rooms, friendship and the social feed.

  static void Employ(int playerDataId);
  static void Dismissal(int playerDataId);
  void Change_employState(int employState);
  int Get_salary() const;
  int Get_ticketPrice() const;
  // Sets the reference on the person's side only and does not touch the room. An empty reference
  // leaves the person without a room.
  void Set_myRoom(const Ref<game::Tenant>& tenant) { myRoom_ = tenant; }
  Ref<game::Tenant> Get_myRoom() const { return myRoom_; }
  bool Is_myRoomTenant(const Ref<game::Tenant>& tenant) const;
  static Vector<Ptr<CharacterData>> Get_noneRoomCharaDataList();
  static bool Is_exist_noneRoomChara();
  static bool Is_existNoneMyRoom();
  static void Check_myRoomAll() {}
  void Change_practicePolicy(int p) { paramI_[PARAMI_PRACTICE_POLICY] = p; }
  int Get_practicePolicy() const { return paramI_[PARAMI_PRACTICE_POLICY]; }
  bool Is_practicePolicy(int p) const { return Get_practicePolicy() == p; }
  void Add_friendPoint(int add, bool eventOk);
  int Get_friendPoint() const { return paramI_[PARAMI_FRIEND_POINT]; }
  int Get_friendBonusIndex() const { return paramI_[PARAMI_FRIEND_BONUS_INDEX]; }
  // Adds without an upper limit, so whoever uses the index must check it against the number of
  // bonuses that exist.
  void Add_friendBonusIndex(int add) { paramI_[PARAMI_FRIEND_BONUS_INDEX] += add; }
  // Despite the name nothing is set on a person: the method is static and returns its two results
  // through the caller's variables.
  static void Set_friendBonusInfo(int& bonusType, int& bonusValue);
  Ptr<ItemData> Get_friendBonusItemData() const;
  Ptr<TradeData> Get_tradeData() const;
  void Add_itemUseNumMonth(int add);
  void Reset_itemUseNumMonth() { paramI_[PARAMI_ITEMUSENUM_MONTH] = 0; }
  Ptr<ItemData> Get_cookItemData() const;
  // A found match guest at random; none when no guest is found.
  static Ptr<CharacterData> Get_appearAbleGuestData();
  void Add_nicePoint(int add);
  void Update_snsNicePointDelay();
  Ptr<SurroundAreaData> Get_surroundAreaData() const;
  int Get_surroundAreaIndex() const;
  void Regist_snsRegistId();
  int Get_snsRegistId() const { return paramI_[PARAMI_SNS_REGISTID]; }
  // The short name is the caller's own string, passed by reference so that it can be replaced. The
  // method is static and has no person to write to, so Set_shortName is still needed to store the
  // result.
  static void Set_shortName_fromChangeName(const String& name, String& shortName);

  // Types, skills and attack types.

  void Init_typeData();
  void Set_equipTypeData(int index, int typeDataId);
  void Set_equipTypeData_autoEquip(Ptr<TypeData> typeData);
  Ptr<TypeData> Get_equipTypeData(int index) const;
  // The index goes from 0 to 2, for slots 18 to 20. Index 3 would return slot 21, the first piece
  // of equipment, as if it were a type id.
  int Get_equipTypeDataId(int index) const { return paramI_[PARAMI_CHARATYPE_0 + index]; }
  void Find_typeData(int id);
  void UnFind_typeData(int id);
  void Find_typeDataAll();
  bool Is_learnTypeData(Ptr<TypeData> type) const;
  bool Is_learnTypeNew(Ptr<TypeData> type) const;
  bool Is_learnTypeNewExist() const;
  void Remove_learnTypeNew(Ptr<TypeData> type);
  void Remove_learnTypeNewAll();
  int Get_typeLearnNum() const;
  void Check_learnTypeDataAll();
  void Proc_updateTypeTacticeOff();
  void Init_skillInfo();
  // Needs skillInfoList_ to be filled first, since the id picks a row directly. The same holds for
  // the other short skill and attack-type accessors.
  int Get_skill_lv(int id) const { return skillInfoList_[id][SKILLINFOIDX_LV]; }
  // Replaces the level only: the experience in the same row stays and SKILLLV_MAX is not applied.
  // A level above 99 would make Is_skill_lvMax false, because that is a test for equality.
  void Set_skillLv(int id, int value) { skillInfoList_[id][SKILLINFOIDX_LV] = value; }
  int Get_skill_exp(int id) const { return skillInfoList_[id][SKILLINFOIDX_EXP]; }
  bool Is_skill_lvMax(int id) const { return Get_skill_lv(id) == SKILLLV_MAX; }
  void LvUp_skill(int id);
  static int Get_skill_nextLvUpExp(int skillDataId, int nowLv);
  bool Add_skill_exp(int id, int exp);
  int Get_skill_expSum_test(int id) const;
  // Pairs {skill id, level × 10000 + exp}, highest first.
  Vector<Array<int>> Get_learnSkillRanking() const;
  void Init_attackInfo();
  int Get_attackType_lv(int type) const { return attackTypeInfoList_[type][ATTACKINFOIDX_LV]; }
  void Set_attackType_lv(int type, int value) {
    attackTypeInfoList_[type][ATTACKINFOIDX_LV] = value;
  }
  int Get_attackType_exp(int type) const { return attackTypeInfoList_[type][ATTACKINFOIDX_EXP]; }
  bool Is_attackType_lvMax(int type) const { return Get_attackType_lv(type) == ATTACKLV_MAX; }
  int Get_attackType_point(int type) const;
  void Add_attackType_point(int type, int add);
  static int Get_attackType_nextLvUpExp(int attackType, int nowLv);
  bool Add_attackType_exp(int type, int exp, bool isConfirm);
  void LvUp_attackType(int type, bool isConfirm);
  // Const, so a caller can ask whether the gain would raise the level without giving any
  // experience; Add_attackType_exp is the call that changes the person.
  bool Is_addExpLvUp(int type, int addExp) const;
  int Get_attackType_rate(int type) const;
  static int Get_attackType_sumExp(int attackType, int lv, int exp);
  // The counterpart of Get_attackType_sumExp: one total goes in, and the level and the rest within
  // that level come out through the references. Two states can be compared or added as totals and
  // then split again. The attack type is needed because the cost of a level is asked per type.
  static void Set_attackType_lvExp_fromSumExp(int attackType, int sumExp, int& lv, int& exp);
  int Get_equipType_attackTypeExpBonus(int type) const;
  void Add_trainingCategory(int categoryIndex, int add) {
    trainingCategoryActNum_[categoryIndex] += add;
  }

  // Equipment, personas, images and drawing.

  void Set_equip(int index, int itemDataId, int teamId);
  Ptr<ItemData> Get_equipData(int index, int teamId) const;
  void Update_equipMask(int teamId);
  static void Change_config_maskDrawOnOff();
  int Get_costumeImgId(int teamId) const;
  int Get_maskTeamId(int teamId) const;
  void Init_imgInfo();
  Array<int> Get_imgInfo(int teamId);
  void Set_imgInfoIndex(int index, int imgId, int teamId);
  // The current body image, which Set_bodyImgId can change. The table's own value stays in
  // xls_bodyImgId_.
  int Get_bodyImgId() const { return paramI_[PARAMI_BODYIMGID]; }
  int Get_faceImgId() const;
  void Draw_faceIcon2(Graphics& g, int ox, int oy, int direct, int teamId, int drawType,
                      int drawTypeIndex, bool isFaceOnly);
  static void Draw_faceIcon3(Graphics& g, int ox, int oy, int direct, Ptr<FaceImgData> faceImgData,
                             bool isFaceOnly);
  static int Get_fukidashiAy() { return -52; }
  static void Draw_paramIcon(Graphics& g, int ox, int oy, int paramId, int anchor, bool isMiniIcon);
  static void Draw_paramIconStr(Graphics& g, int ox, int oy, int paramId, int anchor,
                                int fontColor);
  void Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                           bool drawParamName, bool drawParam, int seb, int anchor,
                           bool isMiniIcon) const;
  // Static and given the value, so a screen can draw a figure that no person holds, such as a
  // preview. The const member above has no value argument and draws for the person it is called
  // on.
  static void Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                                  bool drawParamName, bool drawParam, int seb, int anchor,
                                  int value, bool isMiniIcon);
  static void Draw_icon_popular(Graphics& g, int ox, int oy);
  void Draw_hpMeter(Graphics& g, int ox, int oy, int anchor, int teamId) const;
  void Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int teamId) const;
  // Takes the hit points and the maximum as numbers, for a meter whose figures do not come from a
  // person's slots.
  static void Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int hp, int hpMax);

  // Columns.
  String xls_name_;
  // Part of the table row, along with the other fields of this block. Where a column has a
  // counterpart in the play state, such as the names, the gender or the body image, the setters
  // write to the counterpart and leave the column unchanged.
  String xls_shortName_;
  String xls_mask_name_;
  String xls_mask_shortName_;
  int xlsEva_ = 0;
  int organization_dataId_ = 0;
  int organization_index_ = 0;
  // A sum of SPPROCTYPE bits, so one person can have several of them; test it with IsSpProc and
  // not by comparing the whole number.
  int spProcType_ = 0;
  int xls_gender_ = 0;
  int xls_generation_ = 0;
  int xls_faceImgDataId_ = 0;
  int xls_bodyImgId_ = 0;
  Array<int> xls_initParam_;
  Array<int> xls_initAttackTypeLv_;
  int actionSetDataId_ = 0;
  Array<Array<int>> actionSetDataId_addAry_;
  Array<Array<int>> xls_initTypeAry_;
  Array<Array<int>> xls_initSkillAry_;
  Array<int> xls_initItemAry_;
  Array<int> xls_initItemAry_mask_;
  int xls_initSalary_ = 0;
  int xls_initPopular_ = 0;
  Array<int> drawFaceOnly_faceOffset_;
  Script execsScript_press_;
  Array<int> commentAfterFukidashi_dataId_;
  Array<int> spEff_;
  String itemUse_name_;
  Array<int> itemUse_iconParam_;
  Script execsScript_appear_;
  Array<int> npcTacticsAry_;
  Array<int> cpuTacticsAry_;
  int customerAppearFlag_ = 0;
  // Four rows of 8, 8, 3 and 3 branch counts, one row per attack type 1 to 4.
  FixedArray<Array<int>, 4> setActionAry_;
  int favorItemDataId_ = 0;
  int xls_friendPoint_ = 0;

  // Per-play state.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Array<String> paramS_{Array<String>(PARAMS_MAX)};
  // Base values, indexed by PARAMID. They are not what a screen shows: Get_param gives the value
  // to play with and Get_paramDraw the figure to display.
  Array<int> param_{Array<int>(PARAMID_MAX)};
  // Two sets of five: body images 0 to 2, the face, a screen's own entry.
  Array<Array<int>> imgInfo_;
  Vector<Array<int>> snsNicePointDelayList_;
  // The own room, until the facility is torn down or the person leaves.
  Ref<game::Tenant> myRoom_;
  // {move id, point, flags} for every attacking move.
  Vector<Array<int>> actionInfoList_;
  // {move id, point} per use group.
  FixedArray<Vector<Array<int>>, USEACTION_GROUP_MAX> useActionInfoList_;
  // Ten lists in a fixed array, rebuilt by Proc_updateMatchActionDataList. The entries point to
  // moves and do not hold a person's points for them.
  FixedArray<Vector<Ptr<ActionData>>, MATCH_ACTIONLIST_MAX> work_actionDataList;
  // {exp, flags} per type row, {level, exp} per skill row, {level, exp, points} per attack type;
  // none until a new game builds them.
  Array<Array<int>> typeDataInfoList_;
  Array<Array<int>> skillInfoList_;
  Array<Array<int>> attackTypeInfoList_;
  Array<int> trainingCategoryActNum_{Array<int>(TRAINING_CATEGORY_MAX)};
  Vector<Ref<ComboInfo>> comboInfoList_;
  // Five fixed places, so one can be without a record while a later one is filled. Code that walks
  // the array has to test each entry, or use Get_comboFavorList.
  FixedArray<Ref<ComboInfo>, COMBO_FAVOR_MAX> comboInfoList_favor2_;
  // Indexed by another person's id. It is declared without a size, unlike trainingCategoryActNum_,
  // so it has to be created before Add_teamWork or Get_teamWork is called.
  Array<int> teamworkAry_;
  // Per match: {uses, exp} per attack type.
  FixedArray<FixedArray<int, 2>, ATTACKTYPE_MAX> matchAttackTypeAry{};
  Vector<Array<int>> checkDataList;
  // The room's object id as a plain number, kept beside the reference myRoom_. It starts at -1, so
  // 0 is not mistaken for the absence of a room.
  int deserializeFinal_myRoom_objId_ = -1;

  // Scratch of other operations, never saved.
  int workI_ = 0;
  // These buffers belong to whichever operation is running on the person. Their content should not
  // be relied on after another operation has used them.
  Array<int> workAry_;
  int workValue_ = 0;
  Array<int> asEventOldParam_;
  Vector<Object> workList_;
  Array<int> work_imgInfo_;
  Vector<Array<int>> work_learnSkillDataList;
  Vector<Ref<ComboInfo>> comboFavorList;

  static inline Ptr<CharacterData> data_referee;
  static inline Vector<Ptr<CharacterData>> data_guestList;
  static inline Ptr<CharacterData> data_guest_firstChild;
  // One flag for the whole program: it does not tell which person learned the move.
  static inline bool occur_learnActionEvent = false;
  // The static work lists are shared by all persons, so filling one for a second person replaces
  // what the first left there. Use or copy the content before starting another operation that
  // needs the same list.
  static inline Vector<Ptr<ActionData>> workCounterActionDataList;
  static inline Vector<Ptr<CharacterData>> work_noneRoomCharaDataList;
  static inline Vector<Ptr<CharacterData>> appearAbleGuestList;
  static inline FixedArray<int, 4> WORK_TYPETACTICEOFF_ARY{};

 private:
  // Private, so the two sets of five entries in imgInfo_ are built from within the class;
  // Init_imgInfo is the public way in.
  void Init_imgInfoSets();
};

}  // namespace quilmar::data
