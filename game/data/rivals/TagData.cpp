/*
 * Manages tag teams, both those loaded from the table and those the player registers, and works
 * out their teamwork. Live data sits in paramI_ and paramS_, which Init creates; NewGame then
 * copies the table's members and name into them, while registration fills them from its arguments.
 * Member ids are looked up in AppData's character table, and -1 marks an empty slot. Teamwork goes
 * from pair values to a meter rate, and from that rate to a damage bonus.
 */
#include "game/data/rivals/TagData.h"

#include "Columns.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/foundation/math/Graph.h"
#include "framework/language/Language.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using pivra::morla::graph::Graph;
using pivra::morla::util::Language;
using pivra::morla::util::StreamUtil;

Ptr<main::AppData> TagData::apdat_;
Ptr<game::UserData> TagData::udat_;

// Leaves paramI_ and paramS_ absent; Init or Deserialize must run before the methods that index
// them.
TagData::TagData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

TagData::TagData(const String& line) : TagData() { Load(line); }

void TagData::Load(const String& line) {
  namespace column = columns::team;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  xls_name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  spProcType_ = cells.Int(column::BITS);
  xls_charaDataId_ = cells.IntList(column::MEMBERS);
  execsScript_appear_ = cells.ReadScript(column::APPEAR);
  flag_ = cells.Int(column::FLAG);
}

void TagData::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

void TagData::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  paramS_ = Array<String>(PARAMS_MAX);
  paramI_[PARAMI_FRIEND_LV] = 1;
}

void TagData::NewGame() {
  // Init comes first because Set_initInfo writes into the arrays it creates.
  Init();
  state_ = STATE_UNFINDED;
  Start_foundIfInit();
  Set_initInfo();
}

void TagData::Set_initInfo() {
  int num = 0;
  for (int i = 0; i < MEMBER_MAX; i++) {
    // Slots past the end of the table's list become -1, so a list of 4, 9 is stored as 4, 9, -1
    // with a count of 2.
    const int id = xls_charaDataId_ && i < xls_charaDataId_.Length() ? xls_charaDataId_[i] : -1;
    paramI_[PARAMI_CHARADATAID_0 + i] = id;
    if (id != -1) num++;
  }
  paramI_[PARAMI_CHARA_NUM] = num;
  paramS_[PARAMS_NAME] = xls_name_ ? xls_name_ : String("");
}

void TagData::ChangeState(int next) {
  state_ = next;
  stateCnt_ = 0;
}

// Deserialize reads back in this same order: state, new mark, counted numbers, then counted texts.
void TagData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, paramS_.Length());
  for (const String& text : paramS_) StreamUtil::WriteString(os, text);
}

void TagData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  // A count above the array size is refused, since it would write past the end. Fewer values are
  // accepted and the remaining slots stay zero.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("tag team: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  const int texts = StreamUtil::ReadShort(is);
  if (texts < 0 || texts > PARAMS_MAX) throw IOException(String("tag team: ") + texts + " texts");
  Array<String> paramS(PARAMS_MAX);
  for (int i = 0; i < texts; i++) paramS[i] = StreamUtil::ReadString(is);
  // Nothing is assigned until both lists are read, so a failure midway cannot leave a half-loaded
  // team.
  state_ = state;
  new_ = isNew;
  paramI_ = param;
  paramS_ = paramS;
}

bool TagData::Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
void TagData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void TagData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

void TagData::Add_friendPoint(int add) {
  // Points stop at 0 and have no upper limit: 5 points with -8 added gives 0.
  paramI_[PARAMI_FRIEND_POINT] = std::max(paramI_[PARAMI_FRIEND_POINT] + add, 0);
}

void TagData::Add_friendLv(int add) {
  paramI_[PARAMI_FRIEND_LV] = std::max(paramI_[PARAMI_FRIEND_LV] + add, 0);
}

int TagData::Get_charaNum() const {
  // The stored count is used once paramI_ exists; before that, a table row counts the ids in its
  // own list that are not -1.
  if (paramI_) return paramI_[PARAMI_CHARA_NUM];
  int num = 0;
  for (const int id : xls_charaDataId_) {
    if (id != -1) num++;
  }
  return num;
}

// The index must lie in 0 to MEMBER_MAX - 1, because the slot after the last member holds the
// member count.
Ptr<CharacterData> TagData::Get_charaData(int index) const {
  const int id = paramI_[PARAMI_CHARADATAID_0 + index];
  if (id == -1) return nullptr;
  return apdat_->characterData_[id];
}

String TagData::Get_name() const { return paramS_[PARAMS_NAME]; }
// Only the player's own teams are named here, and their names are the player's text, marked so
// as typed names are: a name kept from the line-up's suggestion is one of the game's own texts,
// which drawing would translate after a change of language on some screens and not on others.
void TagData::Set_name(const String& name) {
  const String mark(jvq::panel::MainPanel::END_MARK, 1);
  // A name that already ends with the mark is kept as is, so saving the same name again does not
  // add a second one.
  paramS_[PARAMS_NAME] = name.IsNullOrEmpty() || name.EndsWith(mark) ? name : name + mark;
}

void TagData::Change_matchState(int matchState) {
  // The match state never moves backwards here; a lower value is ignored.
  if (matchState >= paramI_[PARAMI_MATCH_STATE]) paramI_[PARAMI_MATCH_STATE] = matchState;
}

int TagData::Get_matchEntryCost() const {
  if (Check_gameFlag(GAMEFLAG_MATCHENTRY_RECRUIT)) return 0;
  int cost = 0;
  for (int i = 0; i < Get_charaNum(); i++) {
    const Ptr<CharacterData> member = Get_charaData(i);
    if (member) cost += member->Get_matchEntryCost(false);
  }
  return cost;
}

Ptr<TagData> TagData::Get_userTagDataList(int charaDataId1, int charaDataId2, int charaDataId3) {
  // For a pair the third id must be -1. It is then searched for like the others and found in the
  // empty third slot, so 9, 4, -1 matches a team stored as 4, 9, -1 whatever the order.
  const int wanted = charaDataId3 != -1 ? 3 : 2;
  const auto& teams = game::UserData::GetInstance()->userTagDataList_;
  for (int t = 0; t < teams.Size(); t++) {
    const Ptr<TagData> team = teams.ElementAt(t);
    if (team->Get_charaNum() != wanted) continue;
    bool all = true;
    for (const int id : {charaDataId1, charaDataId2, charaDataId3}) {
      bool held = false;
      for (int i = 0; i < MEMBER_MAX; i++) {
        if (team->paramI_[PARAMI_CHARADATAID_0 + i] == id) held = true;
      }
      if (!held) all = false;
    }
    if (all) return team;
  }
  return nullptr;
}

void TagData::Regist_userTagDataList(int charaDataId1, int charaDataId2, int charaDataId3,
                                     const String& tagName) {
  // An existing team with the same members ends the call, so its name stays and tagName is
  // dropped.
  if (Get_userTagDataList(charaDataId1, charaDataId2, charaDataId3)) return;
  // Constructing the team also sets the static udat_, which the last step relies on.
  const Ref<TagData> team = MakeRef<TagData>();
  team->Init();
  team->paramI_[PARAMI_CHARADATAID_0] = charaDataId1;
  team->paramI_[PARAMI_CHARADATAID_1] = charaDataId2;
  team->paramI_[PARAMI_CHARADATAID_2] = charaDataId3;
  team->paramI_[PARAMI_CHARA_NUM] = charaDataId3 != -1 ? 3 : 2;
  // The default name is translated once, at registration, and stored as the team's text.
  team->Set_name(tagName.IsNullOrEmpty() ? Language::LT(DEFAULT_NAME) : tagName);
  udat_->userTagDataList_.AddElement(team);
}

// Each pair is asked from the earlier member's side, and a missing member makes its pairs 0. Three
// members give the average, rounded by integer division: 100, 50 and 61 make 211 / 3 = 70. The
// divisor stays 3 even when a member is missing.
int TagData::Get_teamWorkValue(int charaNum, Span<const Ptr<CharacterData>> charaDataAry) {
  const auto member = [&](int i) -> Ptr<CharacterData> {
    return i < charaDataAry.Length() ? charaDataAry[i] : nullptr;
  };
  const auto pair = [](Ptr<CharacterData> a, Ptr<CharacterData> b) {
    return a && b ? a->Get_teamWork(b->id_) : 0;
  };
  if (charaNum == 2) return pair(member(0), member(1));
  return (pair(member(0), member(1)) + pair(member(0), member(2)) + pair(member(1), member(2))) / 3;
}

int TagData::Get_teamWorkValue() const {
  const FixedArray<Ptr<CharacterData>, MEMBER_MAX> members{Get_charaData(0), Get_charaData(1),
                                                           Get_charaData(2)};
  return Get_teamWorkValue(Get_charaNum(), members);
}

int TagData::Get_teamWork_meterRate(int teamWorkValue) {
  return Graph::Easing(0, 100, TEAMWORK_METER_MAX, teamWorkValue, 40);
}

// The bonus follows the meter rate, not the raw value, so changing the meter's curve changes
// damage too.
int TagData::Get_teamWorkValue_addDamage(int teamWorkValue) {
  return GameUtil::RateConvert(Get_teamWork_meterRate(teamWorkValue), 0, 100, 0,
                               TEAMWORK_ADDDAMAGE_MAX, true);
}

int TagData::Get_teamWorkValue_addDamage() const {
  return Get_teamWorkValue_addDamage(Get_teamWorkValue());
}

}  // namespace quilmar::data
