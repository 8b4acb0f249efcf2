/*
 * Runs the rival organizations: friendship, a roster that appears step by step, tournaments,
 * completion and the audience rating. Setting finds the player's own row, and NewGame builds the
 * state of a game in paramI_ and belongCharaInfoList_, which Serialize writes and Deserialize
 * checks. Values kept per match format lie in neighbouring slots of paramI_, reached through
 * FormatSlot. Level-ups and matches run scripts from the tables, while Proc_belongCharaFind
 * records in the roster who has been found. Several static methods look through the whole table
 * for marks or for appearances still due.
 */
#include "game/data/rivals/OrganizationData.h"

#include "Columns.h"
#include "Rows.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/language/Language.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

const FixedArray<const char*, 4> OrganizationData::MATCHFORMAT_NAME{"", "ｼﾝｸﾞﾙ", "ﾀｯｸﾞ", "6人ﾀｯｸﾞ"};
// Indexed by colour number; Get_newGameColorList offers as many colours as there are names here.
const FixedArray<const char*, 9> OrganizationData::NEWGAME_COLOR_NAME{
    "赤", "緑", "橙", "水色", "ﾋﾟﾝｸ", "青", "黒", "黄色", "白"};

Ptr<OrganizationData> OrganizationData::data_userData;
Ptr<main::AppData> OrganizationData::apdat_;
Ptr<game::UserData> OrganizationData::udat_;
FixedArray<bool, 4> OrganizationData::completeInfoAry_{};

namespace {

constexpr int SCR_DELAY = data::EventData::SCR_DELAY;
constexpr int SCR_BONUSGET_FROM_ORGANIZATION = data::EventData::SCR_BONUSGET_FROM_ORGANIZATION;
constexpr int SCR_FIND_ORGANIZATION = data::EventData::SCR_FIND_ORGANIZATION;
constexpr int SCR_FIND_ORGANIZATION_MATCHFORMAT =
    data::EventData::SCR_FIND_ORGANIZATION_MATCHFORMAT;
constexpr int TALK_NONE = -1;
constexpr int TOURNAMENT_DELAY = 100;

using Script = OrganizationData::Script;

// Clones the lines as well as the list, because Add_friendLv writes into them and would otherwise
// change the loaded table. A null script becomes an empty one.
Script CopyScript(const Script& script) {
  if (!script) return Script(0);
  Script copy(script.Length());
  for (int i = 0; i < script.Length(); i++) copy[i] = script[i].Clone();
  return copy;
}

bool IsWrestlerEntry(const Array<int>& entry) {
  return entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] ==
         OrganizationData::MATCHFORMAT_SINGLE;
}

// Whether an entry answers a format: a wrestler only the single format, a team any other.
bool MatchesFormat(const Array<int>& entry, int format) {
  // Tag and six-man entries answer for each other here. The data id still tells teams apart, since
  // both formats take their ids from tagData_.
  return IsWrestlerEntry(entry) == (format == OrganizationData::MATCHFORMAT_SINGLE);
}

void RunScript(const Script& script, const String& args, int talkIndex) {
  main::AppData::GetInstance()->ExecuteScript(script, true, args, nullptr, 0, 0, talkIndex, -1, 0,
                                              true);
}

// Needs Setting to have found the player's row, because data_userData is used without a test.
String PromotionName() { return OrganizationData::data_userData->Get_name(true); }

}  // namespace

// Relies on the three slots of a value lying side by side in the order single, tag, six-man: a
// first slot of 10 gives 10, 11 and 12. Any other format falls into the third slot.
int OrganizationData::FormatSlot(int first, int format) {
  if (format == MATCHFORMAT_SINGLE) return first;
  if (format == MATCHFORMAT_TAG) return first + 1;
  return first + 2;
}

OrganizationData::OrganizationData() {
  // These pointers are static and shared by all rows. Load and the game methods rely on them being
  // set.
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

OrganizationData::OrganizationData(const String& line) : OrganizationData() { Load(line); }

void OrganizationData::Load(const String& line) {
  namespace column = columns::organization;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  spProcType_ = cells.Int(column::BITS);
  xls_logoIndex_ = cells.Int(column::LOGO);
  charaImgId_ = cells.Int(column::OWNER);
  xls_colorIndex_ = cells.Int(column::COLOUR);
  xls_belongCharaInfoAry_ = game::GameUtil::Load_intAry2(cells.Text(column::ROSTER));
  xls_belongTagInfoAry_ = game::GameUtil::Load_intAry2(cells.Text(column::TEAMS));
  tournamentMemberAry_ = cells.IntList(column::ENTRANTS);
  tournament_name_ = cells.Text(column::TOURNAMENT);
  mapId_ = cells.Int(column::VENUE);
  stadium_name_ = cells.Text(column::STADIUM);
  stadium_capacity_ = cells.Int(column::CAPACITY);
  stadium_guestEvaMax_ = cells.IntList(column::AUDIENCE);
  execsScript_tag_ = cells.ReadScript(column::TAG_SCRIPT);
  execsScript_6tag_ = cells.ReadScript(column::SIX_SCRIPT);
  execScriptSource_tournamentVicotry1_ = cells.ReadScript(column::VICTORY);
  execScriptSource_tournamentVicotry2_ = cells.ReadScript(column::REVEAL);
  execScriptSource_tournamentVicotry1_second_ = cells.ReadScript(column::VICTORY2);
  execsScript_complete_ = cells.ReadScript(column::COMPLETE);
  lvUpBonusItemAry_ = cells.IntList(column::GIFTS);
  // Types and values pair up by index; a term without a partner in the other list counts as not
  // met.
  tournamentTermType_ = cells.IntList(column::TERM_TYPES);
  tournamentTermValue_ = cells.IntList(column::TERM_VALUES);
  flag_ = cells.Int(column::FLAG);
}

void OrganizationData::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  const auto& table = apdat_->organizationData_;
  // A replaced table takes its rows with it: the promotion's row is only ever one of this table.
  data_userData = nullptr;
  for (int i = 0; i < table.Length(); i++) {
    // When several rows carry this bit, the last one wins.
    if ((table[i]->spProcType_ & SPPROCTYPE_USERDATA) != 0) data_userData = table[i];
  }
}

void OrganizationData::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  belongCharaInfoList_ = Vector<Array<int>>();
}

void OrganizationData::NewGame() {
  // Comes first because it replaces paramI_ and the roster; the starting values below would be
  // lost otherwise.
  Init();
  state_ = STATE_UNFINDED;
  Start_foundIfInit();
  paramI_[PARAMI_FRIEND_LV] = 1;
  Init_belongCharaInfo();
  paramI_[PARAMI_LOGO_INDEX] = xls_logoIndex_;
  paramI_[PARAMI_COLOR_INDEX] = xls_colorIndex_;
  const Array<Array<int>>& roster = xls_belongCharaInfoAry_;
  // The champion starts as the data id in the last roster row and stays 0 for an empty roster.
  int champion = 0;
  if (roster.Length() > 0) {
    int row = roster.Length() - 1;
    // The last organization names the wrestler before its last; a roster of one has only that one.
    if (id_ == apdat_->organizationData_.Length() - 1 && row > 0) row--;
    if (roster[row].Length() > 0) champion = roster[row][0];
  }
  paramI_[PARAMI_CHAMPION_DATAID] = champion;
}

// Writes the state, the new mark, paramI_ with its length, then the roster with a count and a
// length for each entry. Deserialize depends on this order and on these widths.
void OrganizationData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, belongCharaInfoList_.Size());
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    StreamUtil::WriteShort(os, entry.Length());
    for (const int value : entry) StreamUtil::WriteInt(os, value);
  }
}

// Everything is read and checked first; the row changes only when the whole record is good.
void OrganizationData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  // A record with fewer values than PARAMI_MAX is accepted and the rest keep their initial value,
  // so new slots have to be added at the end. A longer record is refused.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("organization: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  const int characters = apdat_->characterData_.Length();
  // Get_championData uses this number as an index without a test, so a bad one has to be stopped
  // here.
  if (param[PARAMI_CHAMPION_DATAID] < 0 || param[PARAMI_CHAMPION_DATAID] >= characters) {
    throw IOException(String("organization: champion ") + param[PARAMI_CHAMPION_DATAID]);
  }
  const int m = StreamUtil::ReadShort(is);
  // An entry takes 2 bytes for its length and 4 for each number, so five numbers need 22 bytes. A
  // count that the rest of the stream cannot hold is refused before any entry is read.
  if (m < 0 || static_cast<int64_t>(m) * (2 + 4 * BELONGCHARAINFO_IDX_MAX) > is.Available()) {
    throw IOException(String("organization: ") + m + " roster entries");
  }
  Vector<Array<int>> roster;
  for (int e = 0; e < m; e++) {
    const int k = StreamUtil::ReadShort(is);
    if (k != BELONGCHARAINFO_IDX_MAX) throw IOException(String("organization: entry of ") + k);
    Array<int> entry(k);
    for (int& value : entry) value = StreamUtil::ReadInt(is);
    const int format = entry[BELONGCHARAINFO_IDX_MATCHFORMAT];
    const int dataId = entry[BELONGCHARAINFO_IDX_DATAID];
    // Wrestler ids are indexes into characterData_ and team ids into tagData_, so the limit
    // follows the format. An unknown format gets the team limit here but is refused in the next
    // test.
    const int limit = format == MATCHFORMAT_SINGLE ? characters : apdat_->tagData_.Length();
    if (format < MATCHFORMAT_SINGLE || format > MATCHFORMAT_6TAG || dataId < 0 || dataId >= limit) {
      throw IOException(String("organization: roster entry ") + format + "/" + dataId);
    }
    roster.AddElement(entry);
  }
  state_ = state;
  new_ = isNew;
  paramI_ = param;
  belongCharaInfoList_ = roster;
}

bool OrganizationData::Check_gameFlag(int bits) const {
  // True when at least one of the given bits is on.
  return (paramI_[PARAMI_GAMEFLAG] & bits) != 0;
}
void OrganizationData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void OrganizationData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

bool OrganizationData::Check_tournament_gameFlag(int format, int bits) const {
  return (paramI_[FormatSlot(PARAMI_GAMEFLAG_SINGLE, format)] & bits) != 0;
}
void OrganizationData::On_tournament_gameFlag(int format, int bits) {
  paramI_[FormatSlot(PARAMI_GAMEFLAG_SINGLE, format)] |= bits;
}
void OrganizationData::Off_tournament_gameFlag(int format, int bits) {
  paramI_[FormatSlot(PARAMI_GAMEFLAG_SINGLE, format)] &= ~bits;
}

void OrganizationData::ChangeState(int next) {
  // The old state decides about the new mark, so it is read before the assignment below.
  if (state_ == STATE_UNFINDED && next == STATE_FINDED) new_ = true;
  state_ = next;
  stateCnt_ = 0;
}

void OrganizationData::Add_appearIndex(int format) {
  // Counts the finds of a format. Add_appearValue uses the number as the position of the next
  // entry to announce.
  paramI_[FormatSlot(PARAMI_APPEARINDEX_SINGLE, format)]++;
}

void OrganizationData::Change_tournamentMatchState(int state, int format) {
  const int slot = FormatSlot(PARAMI_MATCH_STATE_SINGLE, format);
  // The match state only moves forward: after 2, a call with 1 changes nothing.
  if (state >= paramI_[slot]) paramI_[slot] = state;
}

int OrganizationData::Get_tournamentMatchState(int format) const {
  return paramI_[FormatSlot(PARAMI_MATCH_STATE_SINGLE, format)];
}

void OrganizationData::Change_tournament_findState(int state, int format) {
  const int slot = FormatSlot(PARAMI_FINDSTATE_SINGLE, format);
  // The new mark comes only with the step from unfound to found. Unlike the match state, the find
  // state may also go back.
  if (paramI_[slot] == TOURNAMENTSTATE_UNFINDED && state == TOURNAMENTSTATE_FINDED) {
    On_tournament_gameFlag(format, TOURNAMENT_GAMEFLAG_NEW);
  }
  paramI_[slot] = state;
}

int OrganizationData::Get_tournament_findState(int format) const {
  return paramI_[FormatSlot(PARAMI_FINDSTATE_SINGLE, format)];
}

void OrganizationData::Add_tournamentVictoryNum(int format) {
  paramI_[FormatSlot(PARAMI_VICTORYNUM_SINGLE, format)]++;
}

int OrganizationData::Get_tournamentVictoryNum(int format) const {
  return paramI_[FormatSlot(PARAMI_VICTORYNUM_SINGLE, format)];
}

void OrganizationData::Set_tournamentTrophy(int trophy, int format) {
  const int slot = FormatSlot(PARAMI_TOURNAMENT_TROPHY_S, format);
  // A lower number is the better trophy and 0 means none yet: after a 3, a 1 replaces it and a
  // later 2 is ignored.
  if (paramI_[slot] == 0 || trophy < paramI_[slot]) paramI_[slot] = trophy;
}

int OrganizationData::Get_tournamentTrophy(int format) const {
  return paramI_[FormatSlot(PARAMI_TOURNAMENT_TROPHY_S, format)];
}

void OrganizationData::Set_championData(Ptr<CharacterData> chara) {
  paramI_[PARAMI_CHAMPION_DATAID] = chara->id_;
}

Ptr<CharacterData> OrganizationData::Get_championData() const {
  return apdat_->characterData_[paramI_[PARAMI_CHAMPION_DATAID]];
}

void OrganizationData::Set_matchVoltageMax(int value) {
  // Keeps the highest value reached; Check_tournamentJoinTerm compares terms with it.
  if (value >= paramI_[PARAMI_MATCHVOLTAGE_MAX]) paramI_[PARAMI_MATCHVOLTAGE_MAX] = value;
}

bool OrganizationData::Is_tournamentTermAble() const {
  // Organization 1 asks for friendship level 3, the others for 2. Proc_tournamentJoinTerm tests
  // the same numbers on its own, so both places must change together.
  return Get_friendLv() >= (id_ == 1 ? 3 : 2);
}

// Counts found wrestlers only; teams in the same list are left out.
int OrganizationData::Get_belongCharaInfo_charaNum() const {
  int num = 0;
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (IsWrestlerEntry(entry) &&
        entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND) {
      num++;
    }
  }
  return num;
}

// Compares ids, and gives false as long as Setting has found no row for the player.
bool OrganizationData::Is_userData() const { return data_userData && data_userData->id_ == id_; }

// Friendship

int OrganizationData::Get_nextLvUpExp(int level) const {
  if (level < 1) return 0;
  // Both formulas meet without a jump: level 1 needs 80, level 14 needs 275 and level 15 needs
  // 290. From there each level adds 20 instead of 15.
  const int base = level < 15 ? 15 * level + 65 : 20 * level - 10;
  const int last = apdat_->organizationData_.Length() - 1;
  // Scales the cost by the organization's place in the table, from factor 1 at id 1 to 2 at the
  // last row: level 1 costs 80 at one end and 160 at the other.
  const float factor = GameUtil::RateConvert(static_cast<float>(id_), 1.0f,
                                             static_cast<float>(last), 1.0f, 2.0f, true);
  return ToInt(static_cast<float>(base) * factor);
}

bool OrganizationData::Add_friendPoint(int add) {
  // A loss of points stops at 0 and does not take a level away.
  paramI_[PARAMI_FRIEND_POINT] = std::max(paramI_[PARAMI_FRIEND_POINT] + add, 0);
  bool gained = false;
  for (;;) {
    const int threshold = Get_nextLvUpExp(Get_friendLv());
    // Level 0 has a threshold of 0, which would count as reached and give a level for nothing.
    if (threshold <= 0 || paramI_[PARAMI_FRIEND_POINT] < threshold) break;
    // Points above the threshold carry over, so one call can gain several levels: 100 points
    // against 80 leave 20. They are taken off before Add_friendLv, whose script then runs with the
    // reduced total.
    paramI_[PARAMI_FRIEND_POINT] -= threshold;
    Add_friendLv(1);
    gained = true;
  }
  return gained;
}

int OrganizationData::Get_friendPoint_meterRate() const {
  return Div(Get_friendPoint() * 100, Get_nextLvUpExp(Get_friendLv()));
}

void OrganizationData::Add_friendLv(int add) {
  // Sets the level first, because the script is chosen by the new level. A script of the
  // organization's own for this level is preferred; without one, the general friendship event runs
  // with a gift filled in.
  paramI_[PARAMI_FRIEND_LV] = std::max(Get_friendLv() + add, 0);
  const auto& rows = apdat_->organizationLvUpData_;
  Script script = Script(0);
  if (rows.Length() > 0) {
    const int index =
        std::clamp(Get_friendLv() - OrganizationLvUpData::FIRST_LEVEL, 0, rows.Length() - 1);
    script = CopyScript(rows[index]->Get_script(id_));
  }
  const bool victory = udat_->paramI_[game::UserData::PARAMI_MATCHINFO_ISTOURNAMENTMATCH] == 1 &&
                       udat_->paramI_[game::UserData::PARAMI_MATCHINFO_ISTOURNAMENTVICTORY] == 1;
  const auto patchDelay = [victory](Script& lines) {
    if (!victory) return;
    for (const Array<int>& line : lines) {
      // After a tournament victory, delay lines get this fixed number instead of their own. The
      // write reaches the script itself, as the lines are handles, which is why only copies are
      // passed in.
      if (line.Length() > 1 && line[0] == SCR_DELAY) line[1] = TOURNAMENT_DELAY;
    }
  };
  if (script.Length() > 0) {
    patchDelay(script);
    RunScript(script, PromotionName() + "\t" + Get_tournament_name(MATCHFORMAT_SINGLE), id_ + 100);
    // The general event below is only for levels without a script of their own.
    return;
  }
  Script fallback = CopyScript(apdat_->eventData_[rows::EVENT_FRIENDSHIP_LEVEL_UP]->execsScript_);
  for (const Array<int>& line : fallback) {
    // Only bonus lines with room for the fields written below are filled in; the others run as
    // they are.
    if (line.Length() < 4 || line[0] != SCR_BONUSGET_FROM_ORGANIZATION) continue;
    line[1] = id_;
    // A random gift from the organization's list, or the default item when the list is empty.
    line[3] = lvUpBonusItemAry_.Length() > 0
                  ? lvUpBonusItemAry_[GameUtil::Random(lvUpBonusItemAry_.Length())]
                  : LVUPBONUS_DEFAULT_ITEM;
  }
  patchDelay(fallback);
  RunScript(fallback, nullptr, id_ + 100);
}

// Roster

void OrganizationData::Init_belongCharaInfo() {
  belongCharaInfoList_ = Vector<Array<int>>();
  for (const Array<int>& row : xls_belongCharaInfoAry_) {
    // An entry is format, data id, second table number (0 when absent), find state and new mark.
    // Table order is kept, with wrestlers before teams, because the appearance methods count
    // positions within a format.
    belongCharaInfoList_.AddElement({MATCHFORMAT_SINGLE, row[0], row.Length() > 1 ? row[1] : 0,
                                     BELONGCHARAINFO_STATE_UNFIND, 0});
  }
  for (const Array<int>& row : xls_belongTagInfoAry_) {
    const Ptr<TagData> team = apdat_->tagData_[row[0]];
    // Two members make a tag team; any other size goes under the six-man format.
    const int format = team->Get_charaNum() == 2 ? MATCHFORMAT_TAG : MATCHFORMAT_6TAG;
    belongCharaInfoList_.AddElement(
        {format, row[0], row.Length() > 1 ? row[1] : 0, BELONGCHARAINFO_STATE_UNFIND, 0});
  }
}

void OrganizationData::Proc_belongCharaFind(int format, int id) {
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_DATAID] != id || !MatchesFormat(entry, format)) continue;
    // The entry is a handle on the roster's own array, so these writes change the roster.
    entry[BELONGCHARAINFO_IDX_FIND_STATE] = BELONGCHARAINFO_STATE_FIND;
    entry[BELONGCHARAINFO_IDX_NEW] = 1;
    // Moves the format on to its next entry. Call this once per find, as each match advances the
    // index.
    Add_appearIndex(format);
  }
}

void OrganizationData::Remove_newMark(int format, int id) {
  // An id of -1 stands for the tournament of the format, whose mark is a flag and not a roster
  // entry.
  if (id == -1) {
    Off_tournament_gameFlag(format, TOURNAMENT_GAMEFLAG_NEW);
    return;
  }
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_DATAID] == id && MatchesFormat(entry, format)) {
      entry[BELONGCHARAINFO_IDX_NEW] = 0;
    }
  }
}

void OrganizationData::Remove_newMarkAll() {
  // Clears the marks of entries not yet found as well, then the tournament marks of the three
  // formats.
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    belongCharaInfoList_.ElementAt(i)[BELONGCHARAINFO_IDX_NEW] = 0;
  }
  for (int format = MATCHFORMAT_SINGLE; format <= MATCHFORMAT_6TAG; format++) {
    Off_tournament_gameFlag(format, TOURNAMENT_GAMEFLAG_NEW);
  }
}

bool OrganizationData::Is_exist_belongCharaInfoNew_matchFormat(int format) const {
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    // Compares the format exactly, so tag and six-man teams are kept apart here, unlike in
    // MatchesFormat. An entry counts only when it is both found and new.
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] == format &&
        entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND &&
        entry[BELONGCHARAINFO_IDX_NEW] == 1) {
      return true;
    }
  }
  // Without a new entry, the mark of the format's tournament still counts.
  return Check_tournament_gameFlag(format, TOURNAMENT_GAMEFLAG_NEW);
}

bool OrganizationData::Is_exist_belongCharaInfoNew_chara(int format, int id) const {
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] == format &&
        entry[BELONGCHARAINFO_IDX_DATAID] == id &&
        entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND &&
        entry[BELONGCHARAINFO_IDX_NEW] == 1) {
      return true;
    }
  }
  return false;
}

bool OrganizationData::Is_exist_belongCharaInfoNew() const {
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND &&
        entry[BELONGCHARAINFO_IDX_NEW] == 1) {
      return true;
    }
  }
  return Check_tournament_gameFlag(MATCHFORMAT_SINGLE, TOURNAMENT_GAMEFLAG_NEW);
}

bool OrganizationData::Is_exist_belongCharaInfoNewAll() {
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (int i = 0; i < table.Length(); i++) {
    // Marks inside an organization that is not yet found are ignored.
    if (table[i]->state_ == STATE_FINDED && table[i]->Is_exist_belongCharaInfoNew()) return true;
  }
  return false;
}

bool OrganizationData::Is_existNew() {
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (int i = 0; i < table.Length(); i++) {
    if (table[i]->state_ == STATE_FINDED && table[i]->new_) return true;
  }
  return false;
}

void OrganizationData::Remove_newMark() {
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (int i = 0; i < table.Length(); i++) table[i]->new_ = false;
}

// Here k counts from 0 within the format only: in a roster of single, tag, single, position 1 of
// the single format is the third entry. Null when the format has fewer entries.
Array<int> OrganizationData::Get_belongCharaInfo(int format, int k) const {
  int position = 0;
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] != format) continue;
    if (position == k) return entry;
    position++;
  }
  return nullptr;
}

// Appearance of the roster

namespace {

bool IsMascotEntry(main::AppData& apdat, const Array<int>& entry) {
  // Keeps a team's id from being looked up among the characters.
  if (!IsWrestlerEntry(entry)) return false;
  return apdat.characterData_[entry[OrganizationData::BELONGCHARAINFO_IDX_DATAID]]->IsSpProc(
      CharacterData::SPPROCTYPE_MASCOT);
}

}  // namespace

namespace {

// Runs the appear script of a roster entry: a wrestler with its find event and flag, a team with
// its flag.
void RunAppear(const OrganizationData& organization, const Array<int>& entry) {
  main::AppData& apdat = *main::AppData::GetInstance();
  const int dataId = entry[OrganizationData::BELONGCHARAINFO_IDX_DATAID];
  if (IsWrestlerEntry(entry)) {
    const Ptr<CharacterData> chara = apdat.characterData_[dataId];
    apdat.ExecuteScript(chara->execsScript_appear_, true,
                        organization.Get_name(true) + "\t" + chara->Get_name(0), nullptr, 0, 0,
                        TALK_NONE, -1, 0, true);
    // Guarded so that the event for the first rival wrestler does not run again for later ones.
    if (!apdat.CheckAlreadyEvent(rows::EVENT_FIRST_RIVAL_WRESTLER)) {
      apdat.ExecEvent(rows::EVENT_FIRST_RIVAL_WRESTLER, nullptr, nullptr, 0, TALK_NONE, -1, -1);
    }
    // Remembers that the entry was announced. Check_enemyAppear uses this flag to run the script
    // again while the roster still has the entry as unfound.
    chara->On_gameFlag(CharacterData::GAMEFLAG_ENEMY_APPEAROK);
  } else {
    const Ptr<TagData> team = apdat.tagData_[dataId];
    apdat.ExecuteScript(team->execsScript_appear_, true, "", nullptr, 0, 0, TALK_NONE, -1, 0, true);
    team->On_gameFlag(TagData::GAMEFLAG_ENEMY_APPEAROK);
  }
}

}  // namespace

void OrganizationData::Add_appearValue(int format, bool win, bool firstWin) {
  // Tournament matches add nothing to the appearance value.
  if (udat_->Is_tournamentMatchEntry()) return;
  // A first win fills the value at once. Otherwise a win gives 30 and a loss 20, so three wins
  // make 90 and the fourth brings the next entry.
  int gain = firstWin ? 100 : win ? 30 : 20;
  if (!win && !firstWin && id_ == 1 && format == MATCHFORMAT_SINGLE &&
      paramI_[PARAMI_APPEARINDEX_SINGLE] == 1) {
    // A lost single match against organization 1, while one entry has been counted there, gives
    // 80. Any further match then reaches 100, since the smallest gain is 20.
    gain = 80;
  }
  const int valueSlot = FormatSlot(PARAMI_APPEARVALUE_SINGLE, format);
  paramI_[valueSlot] += gain;
  if (paramI_[valueSlot] < 100) {
    // Below 100 nobody new is due, but an entry that the index has already passed may still be
    // unfound.
    Check_appearEnemy(format);
    return;
  }
  const int index = paramI_[FormatSlot(PARAMI_APPEARINDEX_SINGLE, format)];
  int position = 0;
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    // Mascots take no position. Check_appearEnemy must skip them in the same way, or the index
    // would mean different entries in the two methods.
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] != format || IsMascotEntry(*apdat_, entry)) continue;
    if (position++ != index) continue;
    RunAppear(*this, entry);
    break;
  }
  // Starts again from 0, even when no entry was left to announce; anything above 100 is dropped.
  paramI_[valueSlot] = 0;
}

void OrganizationData::Check_appearEnemy(int format) {
  // Looks for an entry before the index that is still unfound and announces the first one, so a
  // call brings at most one appearance.
  const int index = paramI_[FormatSlot(PARAMI_APPEARINDEX_SINGLE, format)];
  int position = 0;
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] != format || IsMascotEntry(*apdat_, entry)) continue;
    // Counted before the test below, so that found entries keep their positions too.
    const int at = position++;
    if (at >= index || entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND) {
      continue;
    }
    RunAppear(*this, entry);
    return;
  }
}

void OrganizationData::Check_enemyAppear() {
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (int o = 0; o < table.Length(); o++) {
    const Ptr<OrganizationData> organization = table[o];
    // Leaves out the row with id 0 and organizations not yet found.
    if (organization->id_ == 0 || organization->state_ != STATE_FINDED) continue;
    const auto& roster = organization->belongCharaInfoList_;
    for (int i = 0; i < roster.Size(); i++) {
      const Array<int> entry = roster.ElementAt(i);
      // Only entries that were announced but not recorded as found are left after this and the
      // flag test below; their script runs again.
      if (entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND) continue;
      const int dataId = entry[BELONGCHARAINFO_IDX_DATAID];
      const bool announced =
          IsWrestlerEntry(entry)
              ? main::AppData::GetInstance()->characterData_[dataId]->Check_gameFlag(
                    CharacterData::GAMEFLAG_ENEMY_APPEAROK)
              : main::AppData::GetInstance()->tagData_[dataId]->Check_gameFlag(
                    TagData::GAMEFLAG_ENEMY_APPEAROK);
      if (announced) RunAppear(*organization, entry);
    }
  }
}

void OrganizationData::Check_tagReAppear() {
  // For each team format without a found entry, looks up the level-up row that opens the format
  // and runs its script again if friendship has already reached that level.
  for (const int format : {MATCHFORMAT_TAG, MATCHFORMAT_6TAG}) {
    bool found = false;
    for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
      const Array<int> entry = belongCharaInfoList_.ElementAt(i);
      if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] == format &&
          entry[BELONGCHARAINFO_IDX_FIND_STATE] == BELONGCHARAINFO_STATE_FIND) {
        found = true;
      }
    }
    if (found) continue;
    const auto& rows = apdat_->organizationLvUpData_;
    for (int r = 0; r < rows.Length(); r++) {
      if (!rows[r]->Has_findMatchFormat(id_, format)) continue;
      // Row ids start at FIRST_LEVEL, matching the way Add_friendLv picks its row: the row with id
      // 2 belongs to FIRST_LEVEL + 2.
      if (Get_friendLv() >= rows[r]->id_ + OrganizationLvUpData::FIRST_LEVEL) {
        RunScript(rows[r]->Get_script(id_),
                  PromotionName() + "\t" + Get_tournament_name(MATCHFORMAT_SINGLE), id_ + 100);
      }
      // Only the first row that opens the format matters, whether its level is reached or not.
      break;
    }
  }
}

// Tournament

String OrganizationData::Get_tournament_name(int format) const {
  if (format == MATCHFORMAT_SINGLE) return tournament_name_;
  if (format == MATCHFORMAT_TAG) return Language::LT("TAGﾄｰﾅﾒﾝﾄ");
  if (format == MATCHFORMAT_6TAG) return Language::LT("6TAGﾄｰﾅﾒﾝﾄ");
  return "";
}

bool OrganizationData::Check_tournamentJoinTerm(int index) const {
  // Both lists are tested, as they come from separate columns and may differ in length.
  if (index < 0 || index >= tournamentTermType_.Length() ||
      index >= tournamentTermValue_.Length()) {
    return false;
  }
  const int value = tournamentTermValue_[index];
  // The value is a character id, a team id or an amount, depending on the type. An unknown type is
  // never met.
  switch (tournamentTermType_[index]) {
    case TOURNAMENTTERM_TYPE_WIN_CHARA: return apdat_->characterData_[value]->Get_userWinNum() > 0;
    case TOURNAMENTTERM_TYPE_WIN_TAG: return apdat_->tagData_[value]->Get_userWinNum() > 0;
    case TOURNAMENTTERM_TYPE_VOLTAGEMAX: return Get_matchVoltageMax() >= value;
    default: return false;
  }
}

bool OrganizationData::Check_tournamentJoinTermAll() const {
  // Without this test an empty list would pass the loop and count as fulfilled.
  if (tournamentTermType_.Length() == 0) return false;
  for (int i = 0; i < tournamentTermType_.Length(); i++) {
    if (!Check_tournamentJoinTerm(i)) return false;
  }
  return true;
}

void OrganizationData::Proc_tournamentJoinTerm() {
  // Step 0 waits for friendship, step 1 for the terms, and step 2 is finished. With the level
  // reached, the call goes on to the terms at once, so steps 0 and 1 can both be passed in one
  // call.
  int step = Get_tournamentJoinTermStep();
  if (step != 0 && step != 1) return;
  if (step == 0) {
    if (Get_friendLv() < (id_ == 1 ? 3 : 2)) return;
    Set_tournamentJoinTermStep(1);
  }
  const String args = Get_name(true) + "\t" + PromotionName();
  if (Check_tournamentJoinTermAll()) {
    // Stored before the events and screens start, so that a call made from within them ends at the
    // step test.
    Set_tournamentJoinTermStep(2);
    udat_->Set_eventValue(id_);
    apdat_->ExecEvent(rows::EVENT_JOIN_TERMS_MET, args, nullptr, 0, id_ + 100, -1, -1);
    main::open::OpenJoinTerms(this);
    apdat_->ExecEvent(rows::EVENT_JOIN_TERMS_MET_2, args, nullptr, 0, id_ + 100, -1, -1);
    main::open::OpenReport({.id = main::open::ReportIds::REPORTID_ORGANIZATION_TOURNAMENT,
                            .organization = this,
                            .value1 = MATCHFORMAT_SINGLE});
    return;
  }
  // The event that shows the terms is wanted once only. The flag is set before it runs, for the
  // same reason as step 2 above.
  if (Check_gameFlag(GAMEFLAG_TOURNAMENTJOINTERM_STARTEVENT)) return;
  On_gameFlag(GAMEFLAG_TOURNAMENTJOINTERM_STARTEVENT);
  udat_->Set_eventValue(id_);
  apdat_->ExecEvent(rows::EVENT_JOIN_TERMS_SHOWN, args, nullptr, 0, id_ + 100, -1, -1);
}

Ptr<OrganizationData> OrganizationData::Get_appearOrganizationData(const Script& script) {
  // A null script is accepted and gives null.
  if (!script) return nullptr;
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (const Array<int>& line : script) {
    if (line.Length() < 2 || line[0] != SCR_FIND_ORGANIZATION) continue;
    // The first line that finds an organization decides: with an index outside the table the
    // search ends, and later lines are not tried.
    if (line[1] < 0 || line[1] >= table.Length()) return nullptr;
    return table[line[1]];
  }
  return nullptr;
}

Ptr<OrganizationData> OrganizationData::Get_victoryAppearOrganizationData() const {
  return Get_appearOrganizationData(execScriptSource_tournamentVicotry2_);
}

void OrganizationData::Check_nextOrganizationAppear() {
  const auto& table = main::AppData::GetInstance()->organizationData_;
  for (int o = 0; o < table.Length(); o++) {
    const Ptr<OrganizationData> organization = table[o];
    const Ptr<OrganizationData> next = organization->Get_victoryAppearOrganizationData();
    // Picks organizations whose single tournament has match state 2 while the one revealed by that
    // victory is still unfound.
    if (!next || next->state_ != STATE_UNFINDED ||
        organization->Get_tournamentMatchState(MATCHFORMAT_SINGLE) != 2) {
      continue;
    }
    bool pending = false;
    const auto& delays = main::AppData::GetInstance()->delayEvents_;
    for (int d = 0; d < delays.Size() && !pending; d++) {
      for (const Array<int>& line : delays.ElementAt(d)->exeScript_) {
        // A waiting script with any find command holds the reveal back, whichever organization it
        // names; otherwise a reveal already under way could be started twice.
        if (line.Length() > 0 && line[0] == SCR_FIND_ORGANIZATION) pending = true;
      }
    }
    if (pending) continue;
    // The name passed to the script comes from the first victory script when that one reveals an
    // organization, and from the second otherwise.
    Ptr<OrganizationData> revealed =
        Get_appearOrganizationData(organization->execScriptSource_tournamentVicotry1_);
    if (!revealed) revealed = next;
    String args = PromotionName();
    if (revealed) args += "\t" + revealed->Get_name(true);
    RunScript(organization->execScriptSource_tournamentVicotry2_, args, 0);
    Log::Info(String("OrganizationData: ") + organization->name_ + " reveals " + next->name_);
  }
}

// Completion

bool OrganizationData::Is_complete_element(int format, bool isTournament) const {
  // The tournament part ignores the format passed in and looks at the single tournament;
  // Is_complete passes MATCHFORMAT_NONE here.
  if (isTournament) return Get_tournamentMatchState(MATCHFORMAT_SINGLE) == 2;
  for (int i = 0; i < belongCharaInfoList_.Size(); i++) {
    const Array<int> entry = belongCharaInfoList_.ElementAt(i);
    // A format without entries leaves the loop untouched and counts as complete, so an
    // organization without teams can still be completed.
    if (entry[BELONGCHARAINFO_IDX_MATCHFORMAT] != format) continue;
    if (entry[BELONGCHARAINFO_IDX_FIND_STATE] != BELONGCHARAINFO_STATE_FIND) return false;
    const int dataId = entry[BELONGCHARAINFO_IDX_DATAID];
    const int state =
        format == MATCHFORMAT_SINGLE
            ? apdat_->characterData_[dataId]->paramI_[CharacterData::PARAMI_MATCH_STATE]
            : apdat_->tagData_[dataId]->Get_matchState();
    // Team states are compared with the character constant too, so both tables must use the same
    // number for a win.
    if (state != CharacterData::MATCHSTATE_WIN) return false;
  }
  return true;
}

bool OrganizationData::Is_complete() const {
  return Is_complete_element(MATCHFORMAT_NONE, true) &&
         Is_complete_element(MATCHFORMAT_SINGLE, false) &&
         Is_complete_element(MATCHFORMAT_TAG, false) &&
         Is_complete_element(MATCHFORMAT_6TAG, false);
}

// Names

String OrganizationData::Get_name(bool pic, bool isNews) const {
  String name = name_;
  // The player's row shows the name kept in the save, not the one from the table.
  if (Is_userData()) name = main::AppData::PlayNameOf(apdat_->save_);
  return pic ? Get_iconPic(isNews) + name : name;
}

String OrganizationData::Get_iconPic(bool isNews) const {
  const auto twoDigits = [](int value) {
    // Picture names use two digits: colour 3 with logo 12 gives tl03_12. The prefix is tl2_ for
    // news.
    return value < 10 ? String("0") + value : String::Of(value);
  };
  return String("<pic=") + (isNews ? "tl2_" : "tl") + twoDigits(paramI_[PARAMI_COLOR_INDEX]) + "_" +
         twoDigits(paramI_[PARAMI_LOGO_INDEX]) + ">";
}

int OrganizationData::Get_colorValue(int colourIndex, int shade) {
  const Rgb rgb = COLOR_DATA[colourIndex][shade];
  // Packs the colour as opaque ARGB: red 255, green 128 and blue 0 give 0xFFFF8000. The work is
  // done unsigned, since the alpha byte does not fit in a positive int.
  return static_cast<int>(0xFF000000u | static_cast<unsigned>(rgb.r << 16) |
                          static_cast<unsigned>(rgb.g << 8) | static_cast<unsigned>(rgb.b));
}

Vector<int> OrganizationData::Get_newGameLogoList() {
  static const Vector<int> list;
  // The list is static and reused, so without this each call would add the logos once more.
  list.RemoveAllElements();
  for (const int logo : NEWGAME_LOGO) list.AddElement(logo);
  return list;
}

Vector<int> OrganizationData::Get_newGameColorList() {
  static const Vector<int> list;
  list.RemoveAllElements();
  for (int colour = 0; colour < NEWGAME_COLOR_NAME.Length(); colour++) list.AddElement(colour);
  return list;
}

// Audience rating

int OrganizationData::Get_guestEva_fromCharaAdvertise() const {
  const int n = udat_->Get_matchEntryCharaNum();
  int sum = 0;
  for (int i = 0; i < n; i++) {
    const Ptr<CharacterData> own = udat_->Get_matchEntry_charaData(i);
    const Ptr<CharacterData> rival = udat_->Get_matchEntry_enemy_charaData(i);
    // Either side of a pairing may be empty and then adds nothing.
    if (own) sum += own->Get_popular();
    if (rival) sum += rival->Get_popular();
  }
  // Larger matches rate higher, but by less than their headcount: with everyone at 100, three a
  // side make 600 and count as 300, two a side make 400 and count as 250, and a single match
  // counts its full 200.
  if (n == 3) sum = sum * 150 / 300;
  if (n == 2) sum = sum * 125 / 200;
  // The column holds the popularity and the voltage that earn the full rating, in this order; a
  // missing number is taken as 0.
  const int popularMax = stadium_guestEvaMax_.Length() > 0 ? stadium_guestEvaMax_[0] : 0;
  const int voltageMax = stadium_guestEvaMax_.Length() > 1 ? stadium_guestEvaMax_[1] : 0;
  const int p = GameUtil::RateConvert(sum, 0, popularMax, 0, 1000, true);
  const int v = GameUtil::RateConvert(udat_->Get_matchVoltage(), 0, voltageMax, 0, 1000, true);
  // Popularity and voltage are each scaled to between 0 and 1000 and weigh the same, so 600 and
  // 300 give 450.
  return ToInt(0.5f * static_cast<float>(p) + 0.5f * static_cast<float>(v));
}

}  // namespace quilmar::data
