// The facility object: creation, look-ups, small accessors and its record in the game save.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/match/BattleThread.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

namespace {

// The oldest save version that carries the facility's name.
constexpr int SAVEVERSION_TENANT_NAME = 112;

// A count in front of a list; a negative or oversized one marks a damaged record.
int ReadCount(InputStream& is, int max, const char* what) {
  // The count is checked before a list is built from it, so a damaged record ends in an exception
  // and not in a long run of wrong reads.
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > max) throw IOException(String("facility record: ") + what + " count " + n);
  return n;
}

// Counts are shorts; a list that long cannot be written back.
constexpr int LIST_MAX = 0x7fff;

// A person is saved as type and id, since a reference means nothing in a file. ReadPairs and the
// reading of go_useChara_ expect this order.
void WritePair(OutputStream& os, const Ref<Character2>& chara) {
  StreamUtil::WriteInt(os, chara->Get_objType());
  StreamUtil::WriteInt(os, chara->Get_objId());
}

void WritePeople(OutputStream& os, const Vector<Ref<Character2>>& people) {
  StreamUtil::WriteShort(os, people.Size());
  for (int i = 0; i < people.Size(); i++) WritePair(os, people[i]);
}

// Gives back bare pairs and does not look the persons up; ResolvePeople does that later from
// Deserialize_final.
Vector<FixedArray<int, 2>> ReadPairs(InputStream& is, const char* what) {
  const int n = ReadCount(is, LIST_MAX, what);
  Vector<FixedArray<int, 2>> pairs;
  for (int i = 0; i < n; i++) {
    const int type = StreamUtil::ReadInt(is);
    const int id = StreamUtil::ReadInt(is);
    pairs.Add(FixedArray<int, 2>{type, id});
  }
  return pairs;
}

void WriteIntRows(OutputStream& os, const Vector<Array<int>>& rows) {
  StreamUtil::WriteShort(os, rows.Size());
  for (int i = 0; i < rows.Size(); i++) {
    const Array<int> row = rows[i];
    // A null row is written with length 0 and therefore comes back as an empty row, not as null.
    const int m = row ? row.Length() : 0;
    StreamUtil::WriteShort(os, m);
    for (int j = 0; j < m; j++) StreamUtil::WriteInt(os, row[j]);
  }
}

// Reads what WriteIntRows wrote. Rows may differ in length; with minLength 0 empty ones pass too,
// while a caller that uses fixed slots gives the number it needs.
Vector<Array<int>> ReadIntRows(InputStream& is, const char* what, int minLength = 0) {
  const int n = ReadCount(is, LIST_MAX, what);
  Vector<Array<int>> rows;
  for (int i = 0; i < n; i++) {
    const int m = ReadCount(is, LIST_MAX, what);
    // Readers index these rows by fixed slots, so a short one would fail far from the load.
    if (m < minLength) throw IOException(String("facility record: short ") + what + " entry");
    const Array<int> row(m);
    for (int j = 0; j < m; j++) row[j] = StreamUtil::ReadInt(is);
    rows.Add(row);
  }
  return rows;
}

// Resolves stored (type, id) pairs; a person that is gone is left out and noted.
Vector<Ref<Character2>> ResolvePeople(const Tenant& tenant, const Vector<FixedArray<int, 2>>& pairs,
                                      const char* list) {
  // The order of the pairs is kept, but the list can come out shorter than the stored one, so
  // positions in it are not stable over a save.
  Vector<Ref<Character2>> people;
  for (int i = 0; i < pairs.Size(); i++) {
    const FixedArray<int, 2> pair = pairs[i];
    const Ref<Character2> chara = Character2::Get_charaObj(pair[0], pair[1]);
    if (chara) {
      people.Add(chara);
    } else {
      Log::Info(String("facility ") + tenant.Get_objId() + " (" + tenant.tenantDataId_ + ") " +
                list + ": no person of type " + pair[0] + " id " + pair[1]);
    }
  }
  return people;
}

}  // namespace

Tenant::Tenant() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  Init();
}

void Tenant::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
}

// Puts the object back to an empty facility of row 0. Lists and arrays become empty rather than
// null, so loops over them need no test.
void Tenant::Init() {
  tenantObjId_ = 0;
  tenantDataId_ = 0;
  state_ = 0;
  stateCnt_ = 0;
  build_townPopular = 0;
  flag_ = 0;
  tenantUserList_ = Vector<Ref<Character2>>();
  orderPlayerList_ = Vector<Ref<Character2>>();
  tenantFukidashi_ = Vector<Array<int>>();
  baseAddress_ = {};
  bonusValue_ = {};
  records_ = {};
  tenantBonusList_ = Vector<FixedArray<int, 2>>();
  buildTime_ = 0;
  strenBonusData = {};
  paramI_ = {};
  mapchips_ = Array<Ptr<Mapchip>>(0);
  bonusI_ = {};
  cheerInfoList_ = Vector<Array<int>>();
  paramS_ = {};
  ringObj_ = nullptr;
  battleThread_ = nullptr;
  nodeList_ = Vector<Ref<Node>>();
  optionDrawList_ = Vector<Array<int>>();
  roleCharaList_ = Vector<Ref<Character2>>();
  go_useChara_ = nullptr;
  cookInfoList_ = Vector<Array<int>>();
  tenantNum_ = 0;
  old_bonusValue_ = {};
  flg_bonus_ = false;
  work_value_ = 0;
  Set_lv(TENANTLV_MIN);
  // Has to follow the clearing of paramI_: it writes -1 for nobody, whereas the cleared 0 would be
  // read as the character with id 0.
  Set_myRoomChara(nullptr);
}

// Makes an empty object into a facility of the given kind at the given tile. The row id is set
// first because Get_tenantData, used further down, looks the row up by it.
void Tenant::Init_param(int tenantDataId, FixedArray<int, 2> address) {
  tenantDataId_ = tenantDataId;
  baseAddress_ = address;
  // Both numbers are worked out from the facilities in UserData's list at this moment, so they
  // depend on when the facility is entered there.
  paramI_[PARAMI_OBJID] = Get_tenantObjId();
  tenantObjId_ = Get_tenantData_commonUniqueId(tenantDataId);
  state_ = STATE_NORMAL;
  tenantUserList_.Clear();
  tenantFukidashi_.Clear();
  Init_waitPlace();
  if (Get_tenantData()->Is_data_practiceRing()) {
    // The runner gets a reference to this facility, and the ring is made at the same base address;
    // a practice ring keeps both, other kinds leave them null.
    battleThread_ = BattleThread::Generate_battleThread(1, RefTo(this));
    ringObj_ = RingObj::Create_ringObj(0, address);
    // A ring whose runner could not be made stands idle.
    if (battleThread_) {
      battleThread_->Change_phase(0);
      battleThread_->Init_info(ringObj_);
    }
  }
  // Draws from the row's item list, so it too depends on the row id set at the top.
  Set_presentBoxItemDataId();
}

// One more than the largest number in use: 0, 3 and 7 give 8, so gaps are not filled. The first
// facility gets 0.
int Tenant::Get_tenantObjId() {
  const Vector<Ref<Tenant>> tenants = UserData::GetInstance()->tenantList_;
  if (tenants.IsEmpty()) return 0;
  int largest = tenants[0]->Get_objId();
  for (int i = 1; i < tenants.Size(); i++) largest = std::max(largest, tenants[i]->Get_objId());
  return largest + 1;
}

// The smallest number that no facility of the same row has, so gaps are filled here: if 0, 1 and 3
// are taken the answer is 2. The loop ends because the list is finite.
int Tenant::Get_tenantData_commonUniqueId(int tenantDataId) {
  const Vector<Ref<Tenant>> tenants = UserData::GetInstance()->tenantList_;
  for (int candidate = 0;; candidate++) {
    bool taken = false;
    for (int i = 0; i < tenants.Size() && !taken; i++) {
      taken = tenants[i]->tenantDataId_ == tenantDataId && tenants[i]->Get_objId() == candidate;
    }
    if (!taken) return candidate;
  }
}

// Returns the first match in list order, or null when the number is unknown.
Ref<Tenant> Tenant::Get_tenant_fromObjId(int objId) {
  const Vector<Ref<Tenant>> tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    if (tenants[i]->Get_objId() == objId) return tenants[i];
  }
  return nullptr;
}

// The row is looked up at each call and the id is not checked here; Deserialize refuses an id
// without a row for that reason.
Ptr<data::TenantData> Tenant::Get_tenantData() const {
  return main::AppData::GetInstance()->tenantData_[tenantDataId_];
}

// The counter starts anew with each state, also when the same state is set again. Entering
// STATE_BUILD reloads the full building time from the row.
void Tenant::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
  if (state == STATE_BUILD) buildTime_ = Get_tenantData()->buildTime_;
}

// Stores the id and not the row, so the choice is saved along with the other values of paramI_; -1
// stands for nobody.
void Tenant::Set_myRoomChara(Ptr<data::CharacterData> charaData) {
  paramI_[PARAMI_MYROOM_CHARADATAID] = charaData ? charaData->id_ : -1;
}

Ptr<data::CharacterData> Tenant::Get_myRoomChara() const {
  const int id = paramI_[PARAMI_MYROOM_CHARADATAID];
  if (id == -1) return nullptr;
  return main::AppData::GetInstance()->characterData_[id];
}

// Picks one item of the row's list at random and keeps it in paramI_, so it stays the same over a
// save. A row without a list leaves the slot as it is.
void Tenant::Set_presentBoxItemDataId() {
  const Array<int> items = Get_tenantData()->meterMaxBonus_itemDataId_;
  if (!items || items.Length() == 0) return;
  paramI_[PARAMI_PRESENTBOX_ITEMDATAID] = items[GameUtil::Random(items.Length())];
}

int Tenant::Get_presentBoxItemDataId() const {
  const Array<int> items = Get_tenantData()->meterMaxBonus_itemDataId_;
  // The slot of a row without items may hold a plain 0, which would look like item 0, so the list
  // is asked first and -1 returned.
  if (!items || items.Length() == 0) return -1;
  return paramI_[PARAMI_PRESENTBOX_ITEMDATAID];
}

// A facility that keeps no stock does not count as sold out, whatever its number says.
bool Tenant::Is_stock0() const { return Is_stockTenant() && Get_stockNum() == 0; }

// The runner given must not be null, as it is used at once to start from phase 0.
void Tenant::Set_battleThread(Ref<BattleThread> battleThread) {
  battleThread_ = std::move(battleThread);
  battleThread_->Change_phase(0);
}

bool Tenant::Is_dungeon() const { return Get_tenantData()->type_ == 1; }
String Tenant::GetDungeonName() const { return Get_tenantData()->Get_name(); }

// The order and width of these writes are the save format. Deserialize reads them one by one in
// the same order, so a change here needs the same change there and a way to read older records.
void Tenant::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, tenantObjId_);
  StreamUtil::WriteShort(os, tenantDataId_);
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteInt(os, stateCnt_);
  StreamUtil::WriteShort(os, build_townPopular);
  StreamUtil::WriteInt(os, flag_);
  WritePeople(os, tenantUserList_);
  WritePeople(os, orderPlayerList_);
  WriteIntRows(os, tenantFukidashi_);
  StreamUtil::WriteShort(os, baseAddress_[0]);
  StreamUtil::WriteShort(os, baseAddress_[1]);
  // These arrays are written without a count, so their length is itself part of the format;
  // lengthening one would shift whatever follows it.
  for (const int value : bonusValue_) StreamUtil::WriteInt(os, value);
  for (const FixedArray<int, 2>& record : records_) {
    StreamUtil::WriteInt(os, record[0]);
    StreamUtil::WriteInt(os, record[1]);
  }
  StreamUtil::WriteShort(os, tenantBonusList_.Size());
  for (int i = 0; i < tenantBonusList_.Size(); i++) {
    StreamUtil::WriteInt(os, tenantBonusList_[i][0]);
    StreamUtil::WriteInt(os, tenantBonusList_[i][1]);
  }
  StreamUtil::WriteInt(os, buildTime_);
  for (const int value : strenBonusData) StreamUtil::WriteInt(os, value);
  // The count goes in front so that a record with fewer values can still be read after PARAMI_MAX
  // has grown.
  StreamUtil::WriteShort(os, PARAMI_MAX);
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, mapchips_.Length());
  // Tiles belong to the map, so their addresses alone are stored and Deserialize finds the tiles
  // again.
  for (const Ptr<Mapchip>& tile : mapchips_) {
    StreamUtil::WriteShort(os, tile->address_[0]);
    StreamUtil::WriteShort(os, tile->address_[1]);
  }
  // A facility not yet given its use positions writes them as zero points.
  StreamUtil::WriteShort(os, USEPOS_MAX);
  for (int column = 0; column < USEPOS_MAX; column++) {
    StreamUtil::WriteShort(os, USEPOS_MAX);
    for (int entry = 0; entry < USEPOS_MAX; entry++) {
      const Vector3D pos = useGPosAry_ ? useGPosAry_[column][entry] : Vector3D();
      StreamUtil::WriteFloat(os, pos.x_);
      StreamUtil::WriteFloat(os, pos.y_);
      StreamUtil::WriteFloat(os, pos.z_);
    }
  }
  StreamUtil::WriteShort(os, BONUSI_INDEX_MAX);
  for (const FixedArray<int, 4>& row : bonusI_) {
    StreamUtil::WriteShort(os, row.Length());
    for (const int value : row) StreamUtil::WriteInt(os, value);
  }
  WriteIntRows(os, cheerInfoList_);
  StreamUtil::WriteShort(os, PARAMS_MAX);
  for (const String& text : paramS_) StreamUtil::WriteString(os, text);
  // A 1 or 0 tells the reader whether the ring's own data follows; the runner below is handled
  // alike.
  StreamUtil::WriteInt(os, ringObj_ ? 1 : 0);
  if (ringObj_) ringObj_->Serialize(os);
  StreamUtil::WriteInt(os, battleThread_ ? 1 : 0);
  if (battleThread_) battleThread_->Serialize(os);
  StreamUtil::WriteShort(os, nodeList_.Size());
  for (int i = 0; i < nodeList_.Size(); i++) nodeList_[i]->Serialize(os);
  WriteIntRows(os, optionDrawList_);
  WritePeople(os, roleCharaList_);
  if (go_useChara_) {
    WritePair(os, go_useChara_);
  } else {
    // Two -1 take the place of the missing pair, so the record keeps its layout; Deserialize_final
    // turns them back into null.
    StreamUtil::WriteInt(os, -1);
    StreamUtil::WriteInt(os, -1);
  }
  WriteIntRows(os, cookInfoList_);
}

// Reads the record in the order Serialize wrote it and throws on values that cannot be right.
// Persons are kept as pairs and resolved by Deserialize_final, so the facility is not complete
// until that has run. An exception leaves it half filled.
void Tenant::Deserialize(InputStream& is) {
  main::AppData& hub = *main::AppData::GetInstance();
  tenantObjId_ = StreamUtil::ReadInt(is);
  tenantDataId_ = StreamUtil::ReadShort(is);
  // Checked before the rest is read, since later look-ups through Get_tenantData index the table
  // with this id.
  if (tenantDataId_ < 0 || tenantDataId_ >= hub.tenantData_.Length() ||
      !hub.tenantData_[tenantDataId_]) {
    throw IOException(String("facility record: no facility row ") + tenantDataId_);
  }
  state_ = StreamUtil::ReadShort(is);
  stateCnt_ = StreamUtil::ReadInt(is);
  build_townPopular = StreamUtil::ReadShort(is);
  flag_ = StreamUtil::ReadInt(is);
  // Held in a field of its own until the persons can be looked up; the queue, the staff and
  // go_useChara_ are treated the same way.
  deserializeFinal_tenantUserParam_ = ReadPairs(is, "users");
  deserializeFinal_orderPlayerParam_ = ReadPairs(is, "queue");
  // The balloon kind indexes the balloon tables.
  tenantFukidashi_ = ReadIntRows(is, "balloon", 2);
  for (int i = 0; i < tenantFukidashi_.Size(); i++) {
    const int kind = tenantFukidashi_[i][0];
    if (kind < 0 || kind >= TF_END_TIME.Length()) {
      throw IOException(String("facility record: balloon kind ") + kind);
    }
  }
  baseAddress_[0] = StreamUtil::ReadShort(is);
  baseAddress_[1] = StreamUtil::ReadShort(is);
  // The base tile places the facility on the map's screen positions, once the map has them.
  const auto& screen = Map::MAPCHIP_SPOS;
  const int baseX = baseAddress_[0];
  const int baseY = baseAddress_[1];
  // The row is tested before its length is asked for, so a bad y does not reach into the table.
  // While the table is still empty the test is left out.
  if (screen && screen.Length() > 0 &&
      (baseY < 0 || baseY >= screen.Length() || baseX < 0 || baseX >= screen[baseY].Length())) {
    throw IOException(String("facility record: base tile at ") + baseX + ", " + baseY);
  }
  for (int& value : bonusValue_) value = StreamUtil::ReadInt(is);
  for (FixedArray<int, 2>& record : records_) {
    record[0] = StreamUtil::ReadInt(is);
    record[1] = StreamUtil::ReadInt(is);
  }
  const int bonusNum = ReadCount(is, LIST_MAX, "bonus");
  tenantBonusList_ = Vector<FixedArray<int, 2>>();
  for (int i = 0; i < bonusNum; i++) {
    const int dataId = StreamUtil::ReadInt(is);
    const int objId = StreamUtil::ReadInt(is);
    tenantBonusList_.Add(FixedArray<int, 2>{dataId, objId});
  }
  buildTime_ = StreamUtil::ReadInt(is);
  for (int& value : strenBonusData) value = StreamUtil::ReadInt(is);
  // Cleared first, so that values missing from a shorter record are 0 and not left over from
  // before.
  paramI_ = {};
  const int paramNum = ReadCount(is, PARAMI_MAX, "parameter");
  for (int i = 0; i < paramNum; i++) paramI_[i] = StreamUtil::ReadInt(is);
  const int tileNum = ReadCount(is, LIST_MAX, "tile");
  mapchips_ = Array<Ptr<Mapchip>>(tileNum);
  for (int i = 0; i < tileNum; i++) {
    const int x = StreamUtil::ReadShort(is);
    const int y = StreamUtil::ReadShort(is);
    // The map must have its tiles by now, since each address is exchanged for the tile itself. One
    // that is not found stops the load, which keeps mapchips_ free of null entries.
    const Ptr<Mapchip> tile = hub.map_->Get_mapchip(x, y);
    if (!tile) throw IOException(String("facility record: no tile at ") + x + ", " + y);
    mapchips_[i] = tile;
  }
  const int posRows = ReadCount(is, USEPOS_MAX, "use position");
  // Made in full size whatever the record holds; places that were not stored keep their default
  // value.
  useGPosAry_ = Array<FixedArray<Vector3D, USEPOS_MAX>>(USEPOS_MAX);
  for (int column = 0; column < posRows; column++) {
    const int entries = ReadCount(is, USEPOS_MAX, "use position");
    for (int entry = 0; entry < entries; entry++) {
      const float x = StreamUtil::ReadFloat(is);
      const float y = StreamUtil::ReadFloat(is);
      const float z = StreamUtil::ReadFloat(is);
      useGPosAry_[column][entry] = Vector3D(x, y, z);
    }
  }
  bonusI_ = {};
  const int bonusRows = ReadCount(is, BONUSI_INDEX_MAX, "level bonus");
  for (int row = 0; row < bonusRows; row++) {
    // A row of bonusI_ has four slots, so a larger count is refused before it can write past the
    // end.
    const int values = ReadCount(is, 4, "level bonus");
    for (int i = 0; i < values; i++) bonusI_[row][i] = StreamUtil::ReadInt(is);
  }
  cheerInfoList_ = ReadIntRows(is, "cheer");
  paramS_ = {};
  // Records older than this version have no names at this point. Reading a count there would
  // swallow the start of the ring's data and shift the rest.
  if (hub.Get_saveDataVersion() >= SAVEVERSION_TENANT_NAME) {
    const int names = ReadCount(is, PARAMS_MAX, "name");
    for (int i = 0; i < names; i++) paramS_[i] = StreamUtil::ReadString(is);
  }
  ringObj_ = nullptr;
  if (StreamUtil::ReadInt(is) == 1) {
    ringObj_ = MakeRef<RingObj>();
    ringObj_->Deserialize(is);
  }
  battleThread_ = nullptr;
  if (StreamUtil::ReadInt(is) == 1) {
    battleThread_ = MakeRef<BattleThread>();
    battleThread_->Deserialize(is);
  }
  // The nodes are read back whole and not rebuilt by Create_node; their own Deserialize_final
  // follows in the second step.
  nodeList_.Clear();
  const int nodeNum = ReadCount(is, LIST_MAX, "node");
  for (int i = 0; i < nodeNum; i++) {
    const Ref<Node> node = MakeRef<Node>();
    node->Deserialize(is);
    nodeList_.Add(node);
  }
  // Draw_optionDraw reads the slots of a record without asking its length, so each one must have
  // them all.
  optionDrawList_ = ReadIntRows(is, "decoration", OPTIONDRAW_IDX_MAX);
  deserializeFinal_roleCharaList_ = ReadPairs(is, "staff");
  // Type first, then id, as WritePair puts them; a pair of -1 means nobody.
  deserializeFinal_go_useChara_[0] = StreamUtil::ReadInt(is);
  deserializeFinal_go_useChara_[1] = StreamUtil::ReadInt(is);
  cookInfoList_ = ReadIntRows(is, "dish", COOKINFO_IDX_MAX);
}

// The second step of loading, which turns the stored pairs into persons. It has to wait until the
// persons themselves are loaded, because those that Get_charaObj does not find are dropped from
// the lists.
void Tenant::Deserialize_final() {
  tenantUserList_ = ResolvePeople(*this, deserializeFinal_tenantUserParam_, "ch1");
  orderPlayerList_ = ResolvePeople(*this, deserializeFinal_orderPlayerParam_, "ch2");
  const FixedArray<int, 2> goUse = deserializeFinal_go_useChara_;
  // Both numbers must be -1 to mean nobody, so the look-up is skipped for exactly the pair
  // Serialize writes in that case.
  const bool none = goUse == FixedArray<int, 2>{-1, -1};
  go_useChara_ = none ? nullptr : Character2::Get_charaObj(goUse[0], goUse[1]);
  for (int i = 0; i < nodeList_.Size(); i++) nodeList_[i]->Deserialize_final();
  roleCharaList_ = ResolvePeople(*this, deserializeFinal_roleCharaList_, "ch3");
  // The runner finishes last, when this facility's people and nodes are in place.
  if (battleThread_) battleThread_->Deserialize_final();
}

}  // namespace quilmar::game
