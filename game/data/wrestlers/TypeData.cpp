/*
 * Loads the wrestler types and answers what a type needs, what it gives and how it is shown.
 * Setting ties the named static pointers to rows of the loaded table, and the starting-parameter
 * code later compares against some of them. Finding a type through ChangeState also lists up the
 * types that name it as a release condition, so a change to one row can set flags in others.
 * NewGame relies on this and must go through the table from its first row. The state, new mark and
 * flags are saved, while the rest comes from the table.
 */
#include "game/data/wrestlers/TypeData.h"

#include "Columns.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using pivra::morla::util::Language;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::StringUtil;

// These pointers stay null until Setting finds a row with the matching set, so code that uses them
// must allow for null.
Ptr<TypeData> TypeData::data_karate;
Ptr<TypeData> TypeData::data_boxer;
Ptr<TypeData> TypeData::data_punchKing;
Ptr<TypeData> TypeData::data_strongArm;
Ptr<TypeData> TypeData::data_judo;
Ptr<TypeData> TypeData::data_jujutu;
Ptr<TypeData> TypeData::data_gymnast;
Ptr<TypeData> TypeData::data_ninja;
Ptr<TypeData> TypeData::data_hayabusa;
Ptr<TypeData> TypeData::data_luchadore;
Ptr<TypeData> TypeData::data_sumo;
Ptr<TypeData> TypeData::data_idol;
Ptr<TypeData> TypeData::data_bodyBilder;
Ptr<TypeData> TypeData::data_robot;
Ptr<TypeData> TypeData::data_jumbo;
Ptr<TypeData> TypeData::data_superHuman;
Ptr<TypeData> TypeData::data_beast;
Ptr<TypeData> TypeData::data_kingCong;
Ptr<TypeData> TypeData::data_tiger;
Ptr<TypeData> TypeData::data_noble;
Ptr<TypeData> TypeData::data_emperor;
Ptr<TypeData> TypeData::data_superHero;
Ptr<TypeData> TypeData::data_samurai;
Ptr<TypeData> TypeData::data_yankee;
Ptr<TypeData> TypeData::data_rampage;
Ptr<TypeData> TypeData::data_pirate;
Ptr<TypeData> TypeData::data_evil;
Ptr<TypeData> TypeData::data_overLord;
Ptr<TypeData> TypeData::data_demonKing;
Ptr<TypeData> TypeData::data_spy;
Ptr<TypeData> TypeData::data_assassin;
Ptr<TypeData> TypeData::data_foulKing;
Ptr<TypeData> TypeData::data_cook;
Ptr<TypeData> TypeData::data_gamer;
Ptr<TypeData> TypeData::data_clerk;
Ptr<TypeData> TypeData::data_doctor;
Ptr<TypeData> TypeData::data_teacher;
Ptr<TypeData> TypeData::data_magician;
Ptr<TypeData> TypeData::data_piero;
Ptr<main::AppData> TypeData::apdat_;
Ptr<game::UserData> TypeData::udat_;

namespace {

// The named rows, by the set their row gives.
struct NamedType {
  int set;
  // Points at the static pointer itself, not at a row. That lets one fixed list serve both for
  // filling the pointers and for clearing them.
  Ptr<TypeData>* row;
};
// A new named type needs its static pointer and an entry here; without the entry Setting never
// fills the pointer.
const NamedType NAMED_TYPES[] = {
    {enums::type_set::KARATE, &TypeData::data_karate},
    {enums::type_set::BOXER, &TypeData::data_boxer},
    {enums::type_set::PUNCH_KING, &TypeData::data_punchKing},
    {enums::type_set::STRONG_ARM, &TypeData::data_strongArm},
    {enums::type_set::JUDO, &TypeData::data_judo},
    {enums::type_set::JUJUTSU, &TypeData::data_jujutu},
    {enums::type_set::GYMNAST, &TypeData::data_gymnast},
    {enums::type_set::NINJA, &TypeData::data_ninja},
    {enums::type_set::HAYABUSA, &TypeData::data_hayabusa},
    {enums::type_set::LUCHADOR, &TypeData::data_luchadore},
    {enums::type_set::SUMO, &TypeData::data_sumo},
    {enums::type_set::IDOL, &TypeData::data_idol},
    {enums::type_set::BODYBUILDER, &TypeData::data_bodyBilder},
    {enums::type_set::ROBOT, &TypeData::data_robot},
    {enums::type_set::JUMBO, &TypeData::data_jumbo},
    {enums::type_set::SUPERHUMAN, &TypeData::data_superHuman},
    {enums::type_set::BEAST, &TypeData::data_beast},
    {enums::type_set::KING_KONG, &TypeData::data_kingCong},
    {enums::type_set::TIGER, &TypeData::data_tiger},
    {enums::type_set::NOBLE, &TypeData::data_noble},
    {enums::type_set::EMPEROR, &TypeData::data_emperor},
    {enums::type_set::SUPERHERO, &TypeData::data_superHero},
    {enums::type_set::SAMURAI, &TypeData::data_samurai},
    {enums::type_set::DELINQUENT, &TypeData::data_yankee},
    {enums::type_set::RAMPAGE, &TypeData::data_rampage},
    {enums::type_set::PIRATE, &TypeData::data_pirate},
    {enums::type_set::EVIL, &TypeData::data_evil},
    {enums::type_set::OVERLORD, &TypeData::data_overLord},
    {enums::type_set::DEMON_KING, &TypeData::data_demonKing},
    {enums::type_set::SPY, &TypeData::data_spy},
    {enums::type_set::ASSASSIN, &TypeData::data_assassin},
    {enums::type_set::FOUL_KING, &TypeData::data_foulKing},
    {enums::type_set::COOK, &TypeData::data_cook},
    {enums::type_set::GAMER, &TypeData::data_gamer},
    {enums::type_set::CLERK, &TypeData::data_clerk},
    {enums::type_set::DOCTOR, &TypeData::data_doctor},
    {enums::type_set::TEACHER, &TypeData::data_teacher},
    {enums::type_set::MAGICIAN, &TypeData::data_magician},
    {enums::type_set::CLOWN, &TypeData::data_piero},
};

Ptr<TypeData>* NamedRow(int setDataId) {
  for (const NamedType& named : NAMED_TYPES) {
    if (named.set == setDataId) return named.row;
  }
  // Most callers' tables may hold rows without a named set; null tells Setting to pass over them.
  return nullptr;
}

// Compares ids, and a pointer that is still null matches no row.
bool Is(const Ptr<TypeData>& named, const TypeData& row) { return named && named->id_ == row.id_; }

String Blue(const String& text) { return String(main::AppData::COLOR_TAG_BLUE) + text + "</co>"; }

}  // namespace

TypeData::TypeData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

TypeData::TypeData(const String& line) : TypeData() { Load(line); }

// Reading a line also clears the flags, because Init runs at the end; a row loaded again loses its
// list-up mark until NewGame or Deserialize restores it.
void TypeData::Load(const String& line) {
  namespace column = columns::type;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  setDataId_ = cells.Int(column::SET);
  spProcType_ = cells.Int(column::BITS);
  icon_ = cells.Int(column::ICON);
  backIcon_ = cells.Int(column::BACK);
  // Each inner list is one learning condition: its kind, the parameter, attack type or skill it
  // concerns, and the least value needed.
  learnTermAry_ = game::GameUtil::Load_intAry2(cells.Text(column::TERMS));
  baseWeightEva_ = cells.Int(column::WEIGHT);
  baseWeightEva_work_ = cells.Int(column::WEIGHT2);
  starNum_ = cells.Int(column::STARS);
  glow_rate_ = cells.IntList(column::GROWTH);
  param_rate_ = cells.IntList(column::RATE);
  glow_eva_ = cells.IntList(column::GLOW);
  attackType_add_ = cells.IntList(column::ATTACK);
  tactice_off_ = cells.IntList(column::TACTICS);
  learnBonus_ = cells.IntList(column::BONUS);
  releaseListUpTerm_type_ = cells.IntList(column::RELEASES);
  releaseListUpTerm_rank_ = cells.Int(column::RANK);
  skillInfo_ = cells.IntList(column::SKILL);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
  Init();
}

void TypeData::Init() { paramI_ = Array<int>(PARAMI_MAX); }

// Must run again whenever the type table is replaced, since the named pointers refer to rows of
// the table they were filled from.
void TypeData::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  const auto& table = apdat_->typeData_;
  // A row of a replaced table names nothing any more.
  Forget_namedRows();
  for (int i = 0; i < table.Length(); i++) {
    // If two rows share a set, the later one keeps the name.
    if (Ptr<TypeData>* named = NamedRow(table[i]->setDataId_)) *named = table[i];
  }
}

void TypeData::Forget_namedRows() {
  for (const NamedType& named : NAMED_TYPES) *named.row = nullptr;
}

// A new game starts from cleared flags and marks, so nothing of the game played or loaded before
// carries over. The new game runs the rows in table order, and the first clears them all: clearing
// row by row would undo what an earlier row's release listed up in a later one.
void TypeData::NewGame() {
  const auto& table = apdat_->typeData_;
  // Compares addresses to recognise the first row. Calling NewGame on any other row alone resets
  // its state but leaves its flags and new mark.
  if (table.Length() > 0 && table[0].get() == this) {
    for (int i = 0; i < table.Length(); i++) {
      table[i]->Init();
      table[i]->new_ = false;
    }
  }
  state_ = STATE_UNFINDED;
  stateCnt_ = 0;
  if (Check(FLAG_INIT)) {
    // Goes through ChangeState so that types depending on this one are listed up too. If row 0 is
    // known from the start and row 5 names it, row 5 gets its flag now and keeps it when its own
    // turn comes.
    ChangeState(STATE_FINDED);
    new_ = false;
  }
  // A row can be listed up from the start without being found.
  if (Check(FLAG_INIT_LISTUP_OK)) On_gameFlag(GAMEFLAG_LISTUP_OK);
}

// Keeps the table order that NewGame depends on for its clearing pass.
void TypeData::NewGameAll() {
  const auto& table = main::AppData::GetInstance()->typeData_;
  for (int i = 0; i < table.Length(); i++) table[i]->NewGame();
}

void TypeData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
  // Only finding a type has effects on the flags; other states stop here, and flags already given
  // are not taken back.
  if (nextState != STATE_FINDED) return;
  On_gameFlag(GAMEFLAG_LISTUP_OK);
  const auto& table = apdat_->typeData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<TypeData> row = table[i];
    // Rows already listed up need no search, and this also skips the row itself, flagged just
    // above.
    if (row->Check_gameFlag(GAMEFLAG_LISTUP_OK)) continue;
    for (const int typeId : row->releaseListUpTerm_type_) {
      // One matching type is enough: a row that names types 3 and 8 is listed up as soon as either
      // is found.
      if (typeId == id_) {
        row->On_gameFlag(GAMEFLAG_LISTUP_OK);
        break;
      }
    }
  }
}

// Deserialize reads the same fields in the same order and widths, so the two must change together.
// The state counter is not saved.
void TypeData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void TypeData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  // Checked before the values are read, because a larger count would run past the array. The row's
  // fields change only after every read has succeeded.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("wrestler type: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  state_ = state;
  new_ = isNew;
  paramI_ = param;
}

// True if at least one of the given bits is set, not necessarily all of them.
bool TypeData::Check_gameFlag(int flag) const { return (paramI_[PARAMI_GAMEFLAG] & flag) != 0; }
void TypeData::On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }
void TypeData::Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }

int TypeData::Get_termNum() const { return learnTermAry_.Length(); }

Array<int> TypeData::Get_termAry(int termIndex) const {
  // An index outside the list gives null, which Is_termOk turns into a condition that is not met.
  if (termIndex < 0 || termIndex >= Get_termNum()) return nullptr;
  return learnTermAry_[termIndex];
}

bool TypeData::Is_termOk(int termIndex, CharacterData& charaData) const {
  const Array<int> term = Get_termAry(termIndex);
  if (!term) return false;
  // The condition reads as {kind, target, least value}, and reaching the value exactly is enough.
  // An unknown kind counts as not met, so such a type cannot be learned by mistake.
  switch (term[0]) {
    case LEARNTYPE_PARAM: return charaData.Get_param(term[1], 0) >= term[2];
    case LEARNTYPE_ATTACKLV: return charaData.Get_attackType_lv(term[1]) >= term[2];
    case LEARNTYPE_SKILL: return charaData.Get_skill_lv(term[1]) >= term[2];
    default: return false;
  }
}

int TypeData::Get_glowSebF_fromGlowRate(int paramId) const {
  return Get_glowSebF_fromParamRate_value(param_rate_[paramId]);
}

// Maps a growth percentage to a frame number in three groups: 0 to 4 above 100, 10 to 14 below it,
// and -1 for exactly 100. So 149 gives 3, 150 gives 4, 99 gives 10 and 50 gives 14. The tests run
// from high to low, and their order matters because each one relies on those before it having
// failed.
int TypeData::Get_glowSebF_fromParamRate_value(int value) {
  if (value > 149) return 4;
  if (value >= 137) return 3;
  if (value >= 125) return 2;
  if (value >= 112) return 1;
  if (value >= 101) return 0;
  if (value == 100) return -1;
  if (value >= 86) return 10;
  if (value >= 71) return 11;
  if (value >= 66) return 12;
  if (value >= 51) return 13;
  return 14;
}

String TypeData::Get_skillStr() const {
  // The first entry is the kind of skill; the parameter and damage kinds also need a target and a
  // percentage after it.
  switch (skillInfo_[0]) {
    case SKILLTYPE_PARAM_UP:
      // The tab separates the two values that fill <0> and <1>, so neither may contain a tab
      // itself.
      return Language::LT("<0>+<1>%UP",
                          Blue(Language::LT(CharacterData::PARAM_NAME[skillInfo_[1]])) + "\t" +
                              String::Of(skillInfo_[2]));
    case SKILLTYPE_ATTACKTYPEDAMAGE_UP:
      return Language::LT("<0>ﾀﾞﾒｰｼﾞ+<1>%UP",
                          Blue(Language::LT(ActionData::ATTACKTYPE_NAME[skillInfo_[1]])) + "\t" +
                              String::Of(skillInfo_[2]));
    case SKILLTYPE_FOUL: return Language::LT("反則技を使えるようになります");
    case SKILLTYPE_CRITICALHIT_UP: return Language::LT("ｸﾘﾃｨｶﾙﾋｯﾄ率UP");
    case SKILLTYPE_RECOVER_UP: return Language::LT("回復量UP");
    case SKILLTYPE_COOK_UP: return Language::LT("調理ｽﾋﾟｰﾄﾞUP");
    case SKILLTYPE_SERVICE_UP: return Language::LT("接客ｽﾋﾟｰﾄﾞUP");
    case SKILLTYPE_TAG_UP: return Language::LT("ﾀｯｸﾞ戦能力UP");
    case SKILLTYPE_INTERVIEW: return Language::LT("ｲﾝﾀﾋﾞｭｰ盛り上がりUP");
    default: return "";
  }
}

// Callers pass a value through each type in turn, so a type whose skill does not apply must return
// it unchanged. The object carries what the skill is checked against, a parameter id or a move,
// and the other kinds ignore it.
int TypeData::Get_typeSkillBonus(const SkillObject& obj, int skillType, int value) const {
  const int kind = skillInfo_[0];
  // Tested before the target and amount are read, so a row with no valid skill needs no further
  // entries.
  if (skillType != kind || kind < 0 || kind >= SKILLTYPE_MAX) return value;
  const int target = skillInfo_[1];
  const int amount = skillInfo_[2];
  switch (kind) {
    case SKILLTYPE_PARAM_UP: {
      // get_if gives null when the object holds something other than a parameter id, and the value
      // then stays as it is.
      const int* paramId = std::get_if<int>(&obj);
      // Multiplies before dividing to keep precision, and the fraction is dropped: 200 with an
      // amount of 15 gives 230, while 5 with an amount of 10 stays 5.
      return paramId && *paramId == target ? value * (100 + amount) / 100 : value;
    }
    case SKILLTYPE_ATTACKTYPEDAMAGE_UP: {
      const Ptr<ActionData>* move = std::get_if<Ptr<ActionData>>(&obj);
      // The move pointer inside the object may itself be null, hence the second test before its
      // attack type is read.
      return move && *move && (*move)->attackType_ == target ? value * (100 + amount) / 100 : value;
    }
    case SKILLTYPE_FOUL: return value;
    case SKILLTYPE_CRITICALHIT_UP:
    // The amount is added as plain points here, not as a percentage.
    case SKILLTYPE_RECOVER_UP: return value + amount;
    case SKILLTYPE_COOK_UP:
    // The value shrinks as the speed rises, as a duration does: 60 with an amount of 50 becomes
    // 6000 / 150 = 40.
    case SKILLTYPE_SERVICE_UP: return Div(value * 100, 100 + amount);
    // Tag and interview skills end up here and raise the value by a percentage.
    default: return value * (100 + amount) / 100;
  }
}

// Builds a starting value from the type's growth figures, then lifts it to the type's own learning
// conditions. With r = 130 and e = 120, evaBonus is 4, a is 3 and b is 8: an ordinary parameter
// starts at 4 + 13 + 8 = 25, and HP at 60 + 40 + 220 = 320.
int TypeData::Get_newGameChara_initParam(int paramId) const {
  const int r = glow_rate_[paramId];
  const int e = glow_eva_[paramId];
  // Rises in steps of 2 for each full 60, but only from 101 on: 100 gives 0, 101 gives 2 and 120
  // gives 4.
  const int evaBonus = e < 101 ? 0 : (e / 60) * 2;
  // Counts full tens above 100, so a rate below 110 adds nothing.
  const int a = std::max(r / 10 - 10, 0);
  constexpr FixedArray<int, 4> LOW_B{0, 2, 5, 8};
  const int b = a < 4 ? LOW_B[a] : 5 * a - 15;
  int result = 0;
  if (paramId != CharacterData::PARAMID_HP) {
    result = evaBonus + r / 10 + b;
  } else {
    int base = 220;
    // The named types replace the base of 220. Before Setting has run none of them match and the
    // general base applies.
    if (Is(data_jujutu, *this)) base = 300;
    if (Is(data_gymnast, *this)) base = 320;
    if (Is(data_yankee, *this)) base = 290;
    result = 20 * a + 10 * evaBonus + base;
  }
  for (const Array<int>& term : learnTermAry_) {
    // The length test comes first because the two entries after the kind are read next. With
    // several conditions on one parameter the highest requirement wins, so a wrestler who starts
    // with this type meets its parameter conditions.
    if (term.Length() >= 3 && term[0] == LEARNTYPE_PARAM && term[1] == paramId &&
        result < term[2]) {
      result = term[2];
    }
  }
  return result;
}

String TypeData::Get_pic() const {
  // Two picture tags in a row, the background first and the type's icon second, to be placed
  // directly in a text.
  return String("<pic=itp") + backIcon_ + "><pic=ict" + icon_ + ">";
}

String TypeData::Get_name(bool pic) const { return pic ? Get_pic() + name_ : name_; }

}  // namespace quilmar::data
