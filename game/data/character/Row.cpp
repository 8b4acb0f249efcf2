// The wrestler row: its columns, its life and its record in the game save.
#include "Columns.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

using pivra::morla::util::StreamUtil;

namespace quilmar::data {

namespace {

// The save versions from which the record holds the feed list and the match move lists.
constexpr int SAVEVERSION_SNSLIST = 113;
// Records from older saves end after the teamwork values, so Deserialize rebuilds the move lists
// for them instead of reading on.
constexpr int SAVEVERSION_MATCHLIST = 120;

void WriteCount(OutputStream& os, int count) { StreamUtil::WriteShort(os, count); }

// A count below max is accepted, and the caller decides what the missing tail holds. With max 5, a
// stored 3 passes, while 6 or -1 throws before any element is read.
int ReadCount(InputStream& is, int max) {
  const int count = StreamUtil::ReadShort(is);
  if (count < 0 || count > max) {
    throw IOException(String("a record count of ") + count + " where " + max + " fit");
  }
  return count;
}

// A count that the record stores for a list without a fixed size.
int ReadListCount(InputStream& is) {
  const int count = StreamUtil::ReadShort(is);
  if (count < 0) throw IOException(String("a negative record count ") + count);
  return count;
}

// The order and width of each field must match ReadCombo exactly, since the record carries no
// field names and one extra or missing value shifts everything behind it.
void WriteCombo(OutputStream& os, const ComboInfo& combo) {
  StreamUtil::WriteShort(os, CharacterData::COMBOINFOIDX_MAX);
  StreamUtil::WriteInt(os, combo.id);
  StreamUtil::WriteInt(os, combo.startPosture);
  // The number of steps is an int, although the length of each step is a short; ReadCombo makes
  // the same distinction.
  StreamUtil::WriteInt(os, combo.comboList.Size());
  for (int i = 0; i < combo.comboList.Size(); i++) {
    const Array<int> step = combo.comboList.ElementAt(i);
    StreamUtil::WriteShort(os, step.Length());
    for (const int value : step) StreamUtil::WriteInt(os, value);
  }
  StreamUtil::WriteInt(os, combo.damage);
  StreamUtil::WriteInt(os, combo.actNum);
  StreamUtil::WriteInt(os, combo.successNum);
  StreamUtil::WriteString(os, combo.name);
  StreamUtil::WriteInt(os, combo.comboIconIndex);
}

Ref<ComboInfo> ReadCombo(InputStream& is) {
  // The leading short is read only to move past it; its value is not compared with
  // COMBOINFOIDX_MAX.
  StreamUtil::ReadShort(is);
  auto combo = MakeRef<ComboInfo>();
  combo->id = StreamUtil::ReadInt(is);
  combo->startPosture = StreamUtil::ReadInt(is);
  const int steps = StreamUtil::ReadInt(is);
  // This count is an int, so ReadListCount cannot read it and the check for a negative value is
  // repeated here.
  if (steps < 0) throw IOException(String("a negative combo length ") + steps);
  for (int i = 0; i < steps; i++) {
    const int n = ReadListCount(is);
    // Each step gets its own array, because the steps of one combo may differ in length.
    Array<int> step(n);
    for (int j = 0; j < n; j++) step[j] = StreamUtil::ReadInt(is);
    combo->comboList.AddElement(step);
  }
  combo->damage = StreamUtil::ReadInt(is);
  combo->actNum = StreamUtil::ReadInt(is);
  combo->successNum = StreamUtil::ReadInt(is);
  combo->name = StreamUtil::ReadString(is);
  combo->comboIconIndex = StreamUtil::ReadInt(is);
  return combo;
}

// Fixed-size entries: a fresh array of `size` receives the stored values.
void WriteEntries(OutputStream& os, const Array<Array<int>>& entries) {
  WriteCount(os, entries.Length());
  for (const Array<int>& entry : entries) {
    StreamUtil::WriteShort(os, entry.Length());
    for (const int value : entry) StreamUtil::WriteInt(os, value);
  }
}

// A stored entry may be shorter than size but not longer. With size 3 and two stored values 5 and
// 6 the result is {5, 6, 0}, so callers can index up to size without checking.
Array<int> ReadEntry(InputStream& is, int size) {
  const int n = ReadCount(is, size);
  Array<int> entry(size);
  for (int i = 0; i < n; i++) entry[i] = StreamUtil::ReadInt(is);
  return entry;
}

void WriteList(OutputStream& os, const Vector<Array<int>>& list) {
  WriteCount(os, list.Size());
  for (int i = 0; i < list.Size(); i++) {
    const Array<int> entry = list.ElementAt(i);
    StreamUtil::WriteShort(os, entry.Length());
    for (const int value : entry) StreamUtil::WriteInt(os, value);
  }
}

// The old content goes first, so reading twice does not append. The const reference still allows
// this, as const covers the handle and not the elements behind it.
void ReadList(InputStream& is, const Vector<Array<int>>& list, int size) {
  list.RemoveAllElements();
  const int count = ReadListCount(is);
  for (int i = 0; i < count; i++) list.AddElement(ReadEntry(is, size));
}

// Reads n values into an existing array; a longer record fails.
void ReadInto(InputStream& is, const Array<int>& values) {
  // A shorter record leaves the tail of the array as it was, so the caller must have given the
  // array its full length and starting values beforehand.
  const int n = ReadCount(is, values.Length());
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
}

// The length goes ahead of the values, which lets ReadInto accept a record written when the array
// was shorter.
void WriteValues(OutputStream& os, const Array<int>& values) {
  StreamUtil::WriteShort(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

}  // namespace

CharacterData::CharacterData() = default;

// Load has to run first, because Init copies the face image id that Load has just read into
// paramI_.
CharacterData::CharacterData(const String& src) {
  Load(src);
  Init();
}

// Fills only what the table defines. The xls_ fields are starting values that NewGame copies into
// the changing state, so loading a row again does not by itself alter a running game.
void CharacterData::Load(const String& src) {
  namespace column = columns::character;
  const TableCells cells(src);
  // Checked before any column is read, so a short row fails as a whole and leaves the object's
  // fields untouched.
  if (cells.Count() < CELL_NUM) {
    throw FormatException(String("a person row of fewer than ") + CELL_NUM + " cells");
  }
  id_ = cells.Int(column::ID);
  xls_name_ = cells.Text(column::NAME);
  xls_shortName_ = cells.Text(column::SHORT);
  xls_mask_name_ = cells.Text(column::MASK_NAME);
  xls_mask_shortName_ = cells.Text(column::MASK_SHORT);
  xlsEva_ = cells.Int(column::EVA);
  organization_dataId_ = cells.Int(column::ORG_ID);
  organization_index_ = cells.Int(column::ORG_INDEX);
  spProcType_ = cells.Int(column::BITS);
  xls_gender_ = cells.Int(column::GENDER);
  xls_generation_ = cells.Int(column::AGE);
  xls_faceImgDataId_ = cells.Int(column::FACE);
  xls_bodyImgId_ = cells.Int(column::BODY);
  xls_initParam_ = cells.IntList(column::PARAMS);
  xls_initAttackTypeLv_ = cells.IntList(column::ATTACK);
  actionSetDataId_ = cells.Int(column::MOVE_SET);
  actionSetDataId_addAry_ = cells.IntTable(column::MOVES);
  xls_initTypeAry_ = cells.IntTable(column::TYPES);
  xls_initSkillAry_ = cells.IntTable(column::SKILLS);
  xls_initItemAry_ = cells.IntList(column::ITEMS);
  xls_initItemAry_mask_ = cells.IntList(column::MASK_ITEMS);
  xls_initSalary_ = cells.Int(column::SALARY);
  xls_initPopular_ = cells.Int(column::POPULAR);
  drawFaceOnly_faceOffset_ = cells.IntList(column::FACE_OFFSET);
  execsScript_press_ = cells.ReadScript(column::PRESS);
  commentAfterFukidashi_dataId_ = cells.IntList(column::ANSWERS);
  spEff_ = cells.IntList(column::PRESS_EFF);
  itemUse_name_ = cells.Text(column::ITEM_USE);
  itemUse_iconParam_ = cells.IntList(column::ITEM_ICON);
  execsScript_appear_ = cells.ReadScript(column::APPEAR);
  npcTacticsAry_ = cells.IntList(column::TACTICS);
  cpuTacticsAry_ = cells.IntList(column::CPU_TACTICS);
  customerAppearFlag_ = cells.Int(column::VISITS);
  const Array<int> branches = cells.IntList(column::BRANCHES);
  // The 22 values are the sum of the four row lengths below: 8 + 8 + 3 + 3. Values beyond them are
  // ignored.
  if (branches.Length() < 22) throw FormatException("a move set of fewer than 22 counts");
  constexpr int ROW_LENGTH[4] = {8, 8, 3, 3};
  // The index next runs on across the rows and is not reset: row 0 takes values 0 to 7, row 1
  // takes 8 to 15, row 2 takes 16 to 18 and row 3 takes 19 to 21.
  for (int r = 0, next = 0; r < 4; r++) {
    setActionAry_[r] = Array<int>(ROW_LENGTH[r]);
    for (int b = 0; b < ROW_LENGTH[r]; b++) setActionAry_[r][b] = branches[next++];
  }
  favorItemDataId_ = cells.Int(column::FAVORITE);
  xls_friendPoint_ = cells.Int(column::FRIEND);
  flag_ = cells.Int(column::FLAG);
}

// Puts the changing state back to its blank form with new arrays and lists. It leaves state_ and
// new_ alone; NewGame and Deserialize set those. Deserialize also relies on the arrays sized here,
// as it fills some of them in place.
void CharacterData::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  // New arrays start at zero, so the entries that need another starting value are set one by one.
  paramI_[PARAMI_LV] = 1;
  paramI_[PARAMI_SNS_REGISTID] = -1;
  paramI_[PARAMI_FAVOR_ANIMAL_OBJID] = -1;
  paramI_[PARAMI_SAVE_XLS_FACEIMG] = xls_faceImgDataId_;
  paramS_ = Array<String>(PARAMS_MAX);
  snsNicePointDelayList_ = Vector<Array<int>>();
  myRoom_ = nullptr;
  param_ = Array<int>(PARAMID_MAX);
  actionInfoList_ = Vector<Array<int>>();
  for (auto& group : useActionInfoList_) group = Vector<Array<int>>();
  // These three tables stay null here; Deserialize replaces them with tables sized to the current
  // data.
  typeDataInfoList_ = nullptr;
  skillInfoList_ = nullptr;
  attackTypeInfoList_ = nullptr;
  trainingCategoryActNum_ = Array<int>(TRAINING_CATEGORY_MAX);
  comboInfoList_ = Vector<Ref<ComboInfo>>();
  comboInfoList_favor2_.Fill(nullptr);
  // The loader has made the table at its full length before building the first row.
  teamworkAry_ = Array<int>(apdat().characterData_.Length());
  for (auto& list : work_actionDataList) list = Vector<Ptr<ActionData>>();
}

// Collects the shared references by one pass over the table, so it must run after the rows are
// loaded and again after each reload. If several rows carry the referee bit, the last one wins.
void CharacterData::Setting() {
  data_guestList = Vector<Ptr<CharacterData>>();
  // Cleared first: after a reload it would still name a row of the table it replaced.
  data_guest_firstChild = nullptr;
  data_referee = nullptr;
  for (const auto& row : apdat().characterData_) {
    if (row->IsSpProc(SPPROCTYPE_REFEREE)) data_referee = row;
    if (row->IsSpProc(SPPROCTYPE_MATCH_GUEST)) {
      data_guestList.AddElement(row);
      // The test for an empty pointer comes first and keeps the earliest matching row, in contrast
      // to the referee, where a later row replaces an earlier one.
      if (!data_guest_firstChild && row->Check(FLAG_INIT) && row->Is_child()) {
        data_guest_firstChild = row;
      }
    }
  }
}

// Builds the starting state from the xls_ columns. Init must come first, since it would wipe
// whatever the later steps write.
void CharacterData::NewGame() {
  Init();
  // Set directly, so that the ChangeState call below sees the step from unfound to found and
  // registers the wrestler through Find_chara.
  state_ = STATE_UNFINDED;
  if (Check(FLAG_INIT)) {
    ChangeState(STATE_FINDED);
    // ChangeState has just raised the mark; a wrestler who is there from the start should not show
    // as a new one.
    new_ = false;
  }
  paramS_[PARAMS_NAME] = xls_name_;
  paramS_[PARAMS_SHORTNAME] = xls_shortName_;
  paramI_[PARAMI_GENDER] = xls_gender_;
  paramI_[PARAMI_BODYIMGID] = xls_bodyImgId_;
  paramI_[PARAMI_SAVE_XLS_FACEIMG] = xls_faceImgDataId_;
  // Bounded on both sides: surplus table values are dropped, and parameters without a value stay
  // at the 0 that Init gave them.
  for (int i = 0; i < xls_initParam_.Length() && i < PARAMID_MAX; i++) {
    param_[i] = xls_initParam_[i];
  }
  Init_actionInfo();
  Init_typeData();
  Init_skillInfo();
  Init_attackInfo();
  paramI_[PARAMI_POPULAR] = xls_initPopular_;
  const FixedArray<Array<int>, 2> initItems{xls_initItemAry_, xls_initItemAry_mask_};
  for (int side = 0; side < 2; side++) {
    const int first = side == 0 ? PARAMI_EQUIP_0 : PARAMI_EQUIP_ENEMY_0;
    // The slots are set to -1 before the listed items go on, so a slot without an item is not left
    // at 0, which is a possible row id.
    for (int slot = 0; slot < EQUIP_NUM; slot++) paramI_[first + slot] = -1;
    for (int slot = 0; slot < initItems[side].Length() && slot < EQUIP_NUM; slot++) {
      Set_equip(slot, initItems[side][slot], side);
    }
  }
  Init_imgInfo();
  Update_equipMask(0);
  Update_equipMask(1);
  Set_belongOrganizationDataStart();
  paramI_[PARAMI_GAME_HP1] = Get_gameHpMax();
  paramI_[PARAMI_GAME_HP2] = Get_gameHpMax();
  // The four tactics go to consecutive indices from PARAMI_TACTICS_BLOW, so those constants must
  // stay adjacent and in the order of the column.
  for (int k = 0; k < 4 && k < npcTacticsAry_.Length(); k++) {
    paramI_[PARAMI_TACTICS_BLOW + k] = npcTacticsAry_[k];
  }
  Proc_updateTypeTacticeOff();
  paramI_[PARAMI_FINISH_ACTION1] = -1;
  paramI_[PARAMI_FINISH_ACTION2] = -1;
  Proc_updateMatchActionDataList();
  paramI_[PARAMI_FRIEND_POINT] = xls_friendPoint_;
  paramI_[PARAMI_FRIEND_BONUS_INDEX] = 0;
}

// Looks for the organization whose member list names this row and stores it as both the starting
// and the current one. -2 means "not found yet" and stays apart from -1, the stored value for no
// organization.
void CharacterData::Set_belongOrganizationDataStart() {
  int organization = -2;
  for (const auto& row : apdat().organizationData_) {
    for (const Array<int>& member : row->xls_belongCharaInfoAry_) {
      if (member.Length() > 0 && member[0] == id_) {
        organization = row->id_;
        // This leaves only the member loop; the check after it ends the outer loop, so the first
        // organization in table order wins.
        break;
      }
    }
    if (organization != -2) break;
  }
  if (organization == -2) {
    const auto user = OrganizationData::data_userData;
    // A row that no list names joins the player's organization if it carries FLAG_INIT and that
    // organization is known; otherwise it gets -1.
    organization = Check(FLAG_INIT) && user ? user->id_ : -1;
  }
  paramI_[PARAMI_BELONGORGANIZATION_START] = organization;
  paramI_[PARAMI_BELONGORGANIZATION_NOW] = organization;
}

// Only the step from unfound to found raises new_ and calls Find_chara, so setting the found state
// again has no side effects. Find_chara runs while state_ still holds the old value.
void CharacterData::ChangeState(int state) {
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) {
    new_ = true;
    apdat().Find_chara(id_);
  }
  state_ = state;
}

// Writes the record in the order in which Deserialize reads it. A field added here needs the same
// place there, and a version check if older saves lack it.
void CharacterData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  WriteValues(os, paramI_);
  WriteCount(os, paramS_.Length());
  for (const String& text : paramS_) StreamUtil::WriteString(os, text);
  Init_imgInfoSets();
  WriteEntries(os, imgInfo_);
  WriteList(os, snsNicePointDelayList_);
  // The room is saved as its object id, with -1 for none, because a pointer means nothing in the
  // next session.
  StreamUtil::WriteInt(os, myRoom_ ? myRoom_->Get_objId() : -1);
  WriteValues(os, param_);
  WriteList(os, actionInfoList_);
  // The number of groups is stored too, so a record with fewer groups than the current constant
  // can still be read.
  WriteCount(os, USEACTION_GROUP_MAX);
  for (const auto& group : useActionInfoList_) WriteList(os, group);
  WriteEntries(os, typeDataInfoList_);
  WriteEntries(os, skillInfoList_);
  WriteEntries(os, attackTypeInfoList_);
  WriteValues(os, trainingCategoryActNum_);
  WriteCount(os, comboInfoList_.Size());
  for (int i = 0; i < comboInfoList_.Size(); i++) WriteCombo(os, *comboInfoList_.ElementAt(i));
  WriteCount(os, COMBO_FAVOR_MAX);
  for (const Ref<ComboInfo>& favourite : comboInfoList_favor2_) {
    // An empty favourite slot is written as a lone 0, which keeps the position of the slots after
    // it.
    StreamUtil::WriteInt(os, favourite ? 1 : 0);
    if (favourite) WriteCombo(os, *favourite);
  }
  WriteValues(os, teamworkAry_);
  WriteCount(os, MATCH_ACTIONLIST_MAX);
  // Moves are written as row ids, which Deserialize looks up in the current action table.
  for (const auto& list : work_actionDataList) {
    WriteCount(os, list.Size());
    for (int i = 0; i < list.Size(); i++) StreamUtil::WriteInt(os, list.ElementAt(i)->id_);
  }
}

// Expects a row that has been through Init, since ReadInto writes into existing arrays. Fields
// that came with later versions are read only when the save is new enough; the others are read
// unconditionally.
void CharacterData::Deserialize(InputStream& is) {
  main::AppData& hub = apdat();
  const int version = hub.Get_saveDataVersion();
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
  paramI_ = ReadInts(is, PARAMI_MAX);
  // A record with fewer texts leaves the remaining ones empty, since the array is made at full
  // length first.
  const int names = ReadCount(is, PARAMS_MAX);
  paramS_ = Array<String>(PARAMS_MAX);
  for (int i = 0; i < names; i++) paramS_[i] = StreamUtil::ReadString(is);
  const int sets = ReadCount(is, 2);
  imgInfo_ = Array<Array<int>>(sets);
  for (int i = 0; i < sets; i++) imgInfo_[i] = ReadEntry(is, IMGINFO_NUM);
  // Only a new game changes a body, and only the player's own wrestler's: every other row wears
  // the body its table gives it, which is also how a record from before a body was renumbered
  // dresses the companions in their own clothes again.
  if (id_ != 0 && paramI_[PARAMI_BODYIMGID] != xls_bodyImgId_) {
    paramI_[PARAMI_BODYIMGID] = xls_bodyImgId_;
    for (const Array<int>& set : imgInfo_) {
      for (int i = 0; i < 3 && i < set.Length(); i++) set[i] = xls_bodyImgId_;
    }
  }
  // Emptied outside the version check, so that a list from an earlier state does not survive when
  // an older save is read.
  snsNicePointDelayList_.RemoveAllElements();
  if (version >= SAVEVERSION_SNSLIST) ReadList(is, snsNicePointDelayList_, 2);
  // Only the id is kept for now; Deserialize_final turns it into a pointer.
  deserializeFinal_myRoom_objId_ = StreamUtil::ReadInt(is);
  param_ = ReadInts(is, PARAMID_MAX);
  ReadList(is, actionInfoList_, 3);
  const int groups = ReadCount(is, USEACTION_GROUP_MAX);
  for (int g = 0; g < groups; g++) {
    const Vector<Array<int>> group;
    const int size = ReadListCount(is);
    for (int i = 0; i < size; i++) {
      // Entries in these groups have no fixed length, so each is read with its own stored count
      // rather than through ReadList.
      const int n = ReadListCount(is);
      Array<int> entry(n);
      for (int j = 0; j < n; j++) entry[j] = StreamUtil::ReadInt(is);
      group.AddElement(entry);
    }
    useActionInfoList_[g] = group;
  }
  // One entry per row of the current tables; entries the record lacks are {0, 0}.
  const auto readTable = [&](int rows, int size) {
    const Array<Array<int>> table(rows);
    // More stored entries than rows throws. With 10 rows and 8 stored entries, entries 0 to 7 come
    // from the record and 8 and 9 are zeroed, so rows appended to a table need no new save
    // version.
    const int count = ReadCount(is, rows);
    for (int i = 0; i < count; i++) table[i] = ReadEntry(is, size);
    for (int i = count; i < rows; i++) table[i] = Array<int>(size);
    return table;
  };
  typeDataInfoList_ = readTable(hub.typeData_.Length(), 2);
  skillInfoList_ = readTable(hub.skillData_.Length(), 2);
  attackTypeInfoList_ = readTable(ATTACKTYPE_MAX, 3);
  ReadInto(is, trainingCategoryActNum_);
  comboInfoList_.RemoveAllElements();
  const int combos = ReadListCount(is);
  for (int i = 0; i < combos; i++) comboInfoList_.AddElement(ReadCombo(is));
  const int slots = ReadCount(is, COMBO_FAVOR_MAX);
  // Slots that the record leaves out or marks with 0 must end up null, so all are cleared before
  // the stored ones are put back.
  comboInfoList_favor2_.Fill(nullptr);
  for (int i = 0; i < slots; i++) {
    if (StreamUtil::ReadInt(is) != 0) comboInfoList_favor2_[i] = ReadCombo(is);
  }
  ReadInto(is, teamworkAry_);
  if (version >= SAVEVERSION_MATCHLIST) {
    const int lists = ReadCount(is, MATCH_ACTIONLIST_MAX);
    for (int l = 0; l < lists; l++) {
      const Vector<Ptr<ActionData>> list;
      const int size = ReadListCount(is);
      for (int i = 0; i < size; i++) list.AddElement(hub.actionData_[StreamUtil::ReadInt(is)]);
      work_actionDataList[l] = list;
    }
  } else {
    // Runs last, when the rest of the record is in place, and is the same call that NewGame uses.
    Proc_updateMatchActionDataList();
  }
}

// The second half of loading. It must wait until tenants can be found by their object id, which is
// why Deserialize only remembers the number.
void CharacterData::Deserialize_final() {
  myRoom_ = deserializeFinal_myRoom_objId_ == -1
                ? nullptr
                : game::Tenant::Get_tenant_fromObjId(deserializeFinal_myRoom_objId_);
}

// Team 1 gets the mask name from the table. Otherwise the name held in the save is used, unless
// the translation check asks for the table text.
String CharacterData::Get_name(int maskTeamId) const {
  if (maskTeamId == 1) return xls_mask_name_;
  if (cfg::MyConfig::DEBUG_CHECK_TRANSLATION) return xls_name_;
  return paramS_[PARAMS_NAME];
}

String CharacterData::Get_shortName(int maskTeamId) const {
  if (maskTeamId == 1) return xls_mask_shortName_;
  if (cfg::MyConfig::DEBUG_CHECK_TRANSLATION) return xls_shortName_;
  return paramS_[PARAMS_SHORTNAME];
}

// A stored value above 99 stands for "take it from the face image". The first call replaces it
// with the gender of that image's row, so later calls and later saves see the resolved value.
int CharacterData::Get_gender() {
  if (paramI_[PARAMI_GENDER] > 99) {
    paramI_[PARAMI_GENDER] = apdat().faceImgData_[paramI_[PARAMI_SAVE_XLS_FACEIMG]]->gender_;
  }
  return paramI_[PARAMI_GENDER];
}

// Compares ids rather than addresses, and is false while no referee row is set.
bool CharacterData::Is_referee() const { return data_referee && data_referee->id_ == id_; }

// Compares addresses, so a separate object with the same id does not count as a member.
bool CharacterData::Is_member() const {
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) {
    if (members.ElementAt(i).get() == this) return true;
  }
  return false;
}

bool CharacterData::Is_existNew() {
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) {
    if (members.ElementAt(i)->new_) return true;
  }
  return false;
}

// Clears the mark that Is_existNew looks for, on members only; rows outside the team keep theirs.
void CharacterData::Remove_new() {
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) members.ElementAt(i)->new_ = false;
}

// -1 gives null, so callers must expect a wrestler without an organization; another value selects
// a row of the organization table.
Ptr<OrganizationData> CharacterData::Get_belongOrganizationData(bool isStart) const {
  const int id = paramI_[isStart ? PARAMI_BELONGORGANIZATION_START : PARAMI_BELONGORGANIZATION_NOW];
  return id == -1 ? nullptr : Ptr<OrganizationData>(apdat().organizationData_[id]);
}

// Packs the type and its values into one entry: type 3 with {7, 8} becomes {3, 7, 8}, and a null
// array gives just {3}.
void CharacterData::Add_checkDataList(int type, const Array<int>& ary) {
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(1 + extra);
  entry[0] = type;
  for (int i = 0; i < extra; i++) entry[1 + i] = ary[i];
  checkDataList.AddElement(entry);
}

void CharacterData::Reset_checkDataList() { checkDataList.RemoveAllElements(); }

}  // namespace quilmar::data
