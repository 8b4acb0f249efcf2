// A person's record in the game save. References to other objects are stored as object ids and
// resolved by Deserialize_final once every block of the save has been read.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/world/HumanActionRecord.h"
#include "game/data/world/Item.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/shell/AppData.h"
#include "game/town/Group.h"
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

// Counts are written as shorts: lists that only grow keep their newest entries.
constexpr int SHORT_COUNT_MAX = 32767;
// A node id above this names one of a facility's nodes; 0 to 8 are the tile's own.
constexpr int TILE_NODE_MAX = 8;

// For arrays of a fixed size: a count above max would write past the end, so it is refused. A
// smaller count is accepted, and the callers then leave the remaining entries at their initial
// values.
int ReadCount(InputStream& is, int max) {
  const int count = StreamUtil::ReadShort(is);
  if (count < 0 || count > max) {
    throw IOException(String("a person record count of ") + count + " where " + max + " fit");
  }
  return count;
}

// For lists that grow with their data. They have no upper bound to test against, so a negative
// count is the one sign of damage that shows here.
int ReadListCount(InputStream& is) {
  const int count = StreamUtil::ReadShort(is);
  if (count < 0) throw IOException(String("a negative person record count ") + count);
  return count;
}

// The length goes out as a short, so an array of more than 32767 entries would not read back.
// ReadInts is the counterpart and must keep the same layout.
void WriteInts(OutputStream& os, const Array<int>& ints) {
  StreamUtil::WriteShort(os, ints.Length());
  for (int i = 0; i < ints.Length(); i++) StreamUtil::WriteInt(os, ints[i]);
}

Array<int> ReadInts(InputStream& is) {
  Array<int> ints(ReadListCount(is));
  for (int i = 0; i < ints.Length(); i++) ints[i] = StreamUtil::ReadInt(is);
  return ints;
}

void WriteIntLists(OutputStream& os, const Vector<Array<int>>& lists) {
  StreamUtil::WriteShort(os, lists.Size());
  for (int i = 0; i < lists.Size(); i++) WriteInts(os, lists[i]);
}

// Empties the caller's list first, so loading into a person that already holds entries replaces
// them and does not append.
void ReadIntLists(InputStream& is, const Vector<Array<int>>& lists) {
  lists.Clear();
  const int n = ReadListCount(is);
  for (int i = 0; i < n; i++) lists.Add(ReadInts(is));
}

// Both values are cut to shorts, so this suits tile addresses and screen positions within -32768
// to 32767, not wider numbers.
void WriteShortPair(OutputStream& os, const FixedArray<int, 2>& pair) {
  StreamUtil::WriteShort(os, pair[0]);
  StreamUtil::WriteShort(os, pair[1]);
}

void ReadShortPair(InputStream& is, FixedArray<int, 2>& pair) {
  pair[0] = StreamUtil::ReadShort(is);
  pair[1] = StreamUtil::ReadShort(is);
}

// The index follows the points, and ReadRoute hands it back through its reference parameter after
// the list. The two functions must change together.
void WriteRoute(OutputStream& os, const Vector<FixedArray<int, 2>>& route, int index) {
  StreamUtil::WriteShort(os, route.Size());
  for (int i = 0; i < route.Size(); i++) WriteShortPair(os, route[i]);
  StreamUtil::WriteShort(os, index);
}

Vector<FixedArray<int, 2>> ReadRoute(InputStream& is, int& index) {
  Vector<FixedArray<int, 2>> route;
  const int n = ReadListCount(is);
  for (int i = 0; i < n; i++) {
    FixedArray<int, 2> point{};
    ReadShortPair(is, point);
    route.Add(point);
  }
  index = StreamUtil::ReadShort(is);
  return route;
}

void WriteCommands(OutputStream& os, const Vector<Command>& queue) {
  StreamUtil::WriteShort(os, queue.Size());
  for (int i = 0; i < queue.Size(); i++) WriteInts(os, queue[i]);
}

// Writes -1 for a null reference, so a missing object still takes up its place in the record and
// the fields after it stay aligned.
template <class T>
int ObjIdOf(const Ref<T>& object) {
  return object ? object->Get_objId() : -1;
}

}  // namespace

// The record carries no field names, so the order and width of these writes are the format itself.
// Deserialize reads the same sequence; a field that is added, moved or widened here must change
// there at the same place, or all values behind it are misread.
void Character2::Serialize(OutputStream& os) const {
  StreamUtil::WriteInt(os, Get_objId());
  WriteCommands(os, script_);
  WriteCommands(os, script2_);
  StreamUtil::WriteVector3D(os, pos_);
  StreamUtil::WriteVector3D(os, goalPos_);
  StreamUtil::WriteVector3D(os, goalPos2_);
  StreamUtil::WriteVector3D(os, v_);
  WriteShortPair(os, address_);
  WriteShortPair(os, screen_pos_);
  WriteShortPair(os, screenShadow_pos_);
  WriteShortPair(os, old_screenShadow_pos_);
  WriteShortPair(os, old_screenShadow_pos2_);
  StreamUtil::WriteInt(os, ObjIdOf(group_));
  StreamUtil::WriteInt(os, flag_);
  WriteRoute(os, routeData_, routeIndex_);
  WriteRoute(os, save_routeData_, save_routeIndex_);
  // Written without a count, as charaImgInfo_ is further down. Changing USEPLACE_MAX or
  // CHARA_IMGINFO_MAX therefore changes the length of the record, while the counted arrays can be
  // read back from fewer entries.
  for (int i = 0; i < USEPLACE_MAX; i++) StreamUtil::WriteShort(os, usePlaceNum_[i]);
  StreamUtil::WriteInt(os, lastUseTenant_objId_);
  StreamUtil::WriteShort(os, cntUseTenant_);
  StreamUtil::WriteShort(os, useTenantInfo_.Length());
  for (int i = 0; i < useTenantInfo_.Length(); i++) {
    const Array<int>& row = useTenantInfo_[i];
    StreamUtil::WriteShort(os, row.Length());
    for (int j = 0; j < row.Length(); j++) StreamUtil::WriteShort(os, row[j]);
  }
  StreamUtil::WriteShort(os, nonGravityCnt_);
  StreamUtil::WriteInt(os, moveStopCnt_);
  WriteInts(os, paramI_);
  StreamUtil::WriteShort(os, paramF_.Length());
  for (int i = 0; i < paramF_.Length(); i++) StreamUtil::WriteFloat(os, paramF_[i]);
  StreamUtil::WriteShort(os, paramS_.Length());
  for (int i = 0; i < paramS_.Length(); i++) StreamUtil::WriteString(os, paramS_[i]);
  // A wrestler who lives in a room never ends an outing, so the list may outgrow a short.
  const int visits = goTenantList_.Size();
  // With 40000 visits, first is 7233 and the newest 32767 are written. With 32767 or fewer, first
  // is 0 and the whole list goes out.
  const int first = visits > SHORT_COUNT_MAX ? visits - SHORT_COUNT_MAX : 0;
  StreamUtil::WriteShort(os, visits - first);
  for (int i = first; i < visits; i++) StreamUtil::WriteInt(os, ObjIdOf(goTenantList_[i]));
  for (int i = 0; i < CHARA_IMGINFO_MAX; i++) StreamUtil::WriteInt(os, charaImgInfo_[i]);
  StreamUtil::WriteVector3D(os, drawPos_);
  StreamUtil::WriteInt(os, ObjIdOf(targetItem_));
  StreamUtil::WriteShort(os, humanActionRecordList_.Size());
  for (int i = 0; i < humanActionRecordList_.Size(); i++) humanActionRecordList_[i]->Serialize(os);
  WriteInts(os, poolParamI_);
  StreamUtil::WriteVector3D(os, action_movePos_);
  StreamUtil::WriteShort(os, damageSaveInfoList_.Size());
  for (int i = 0; i < damageSaveInfoList_.Size(); i++) {
    const DamageSaveInfo info = damageSaveInfoList_[i];
    // The 2 is the number of parts in an entry, the integers and the vector. Deserialize refuses
    // an entry with any other number.
    StreamUtil::WriteShort(os, 2);
    StreamUtil::WriteShort(os, DAMAGE_SAVEINFO_INTARY_MAX);
    for (int j = 0; j < DAMAGE_SAVEINFO_INTARY_MAX; j++) StreamUtil::WriteInt(os, info.ints[j]);
    StreamUtil::WriteVector3D(os, info.v);
  }
  StreamUtil::WriteShort(os, damageActionInfoList_.Size());
  for (int i = 0; i < damageActionInfoList_.Size(); i++) damageActionInfoList_[i]->Serialize(os);
  StreamUtil::WriteShort(os, planningActionInfoList_.Size());
  for (int i = 0; i < planningActionInfoList_.Size(); i++) {
    planningActionInfoList_[i]->Serialize(os);
  }
  WriteIntLists(os, collisionRopeList_);
  // A node has no object id, so it is stored as its tile address and its id on that tile.
  // Deserialize_final passes the three numbers to Find_node. The list must not hold null nodes.
  StreamUtil::WriteShort(os, nodeList_.Size());
  for (int i = 0; i < nodeList_.Size(); i++) {
    const Ref<Node> node = nodeList_[i];
    StreamUtil::WriteInt(os, node->address_[0]);
    StreamUtil::WriteInt(os, node->address_[1]);
    StreamUtil::WriteInt(os, node->Get_id());
  }
  WriteInts(os, nodeAddress_);
  WriteIntLists(os, attackDataList_);
  WriteIntLists(os, paramUpActionDataList_);
  StreamUtil::WriteInt(os, ObjIdOf(practiceRingTenant_));
  // A battle thread is named by the facility it belongs to. Without a thread, or with one that has
  // no facility, -1 is written and the person comes back without a thread.
  const Ref<Tenant> runnerTenant = battleThread_ ? battleThread_->Get_tenant() : nullptr;
  StreamUtil::WriteInt(os, runnerTenant ? runnerTenant->Get_objId() : -1);
  StreamUtil::WriteInt(os, ObjIdOf(roleTenant_));
  StreamUtil::WriteInt(os, ObjIdOf(go_useTenant_));
  StreamUtil::WriteInt(os, ObjIdOf(reserve_useTenant_));
  WriteIntLists(os, optionDrawList_);
  StreamUtil::WriteShort(os, actionLog_.Size());
  for (int i = 0; i < actionLog_.Size(); i++) StreamUtil::WriteString(os, actionLog_[i]);
  StreamUtil::WriteShort(os, cookItemDataList_.Size());
  for (int i = 0; i < cookItemDataList_.Size(); i++) {
    StreamUtil::WriteShort(os, cookItemDataList_[i]->id_);
  }
  // The marker tells the reader whether a combo follows: 1 for yes, -1 for no. It has to be
  // written in both cases, because the reader takes an integer here before it decides.
  if (comboInfoObjAry_) {
    const data::ComboInfo& combo = *comboInfoObjAry_;
    StreamUtil::WriteInt(os, 1);
    StreamUtil::WriteShort(os, COMBOINFO_MAX);
    StreamUtil::WriteInt(os, combo.id);
    StreamUtil::WriteInt(os, combo.startPosture);
    StreamUtil::WriteInt(os, combo.comboList.Size());
    for (int i = 0; i < combo.comboList.Size(); i++) WriteInts(os, combo.comboList[i]);
    StreamUtil::WriteInt(os, combo.damage);
    StreamUtil::WriteInt(os, combo.actNum);
    StreamUtil::WriteInt(os, combo.successNum);
    StreamUtil::WriteString(os, combo.name);
    StreamUtil::WriteInt(os, combo.comboIconIndex);
  } else {
    StreamUtil::WriteInt(os, -1);
  }
}

// Reads one command queue and leaves out commands too short to run. Dropping one does not stop the
// load; it sets Is_loadError, which Deserialize turns into the delete flag once the whole record
// has been read.
void Character2::ReadCommands(InputStream& is, Vector<Command>& queue) {
  queue = Vector<Command>();
  const int n = ReadListCount(is);
  for (int i = 0; i < n; i++) {
    // Read in full before it is judged, so the stream stands at the next command even when this
    // one is dropped. The test below checks for an empty command before it looks at command[0].
    const Array<int> command = ReadInts(is);
    // An empty or cut command cannot run; the person leaves the town in the next frame.
    if (command.Length() < 1 || command.Length() < Command_minLength(command[0])) {
      Is_loadError = true;
      continue;
    }
    queue.Add(command);
  }
}

// Restores the values at once but keeps references to facilities, the group, the target item and
// nodes as plain ids in the deserializeFinal_ fields, since those objects may not be loaded yet.
// The person is not ready for use until Deserialize_final has run. A damaged record throws part
// way and leaves the person half filled.
void Character2::Deserialize(InputStream& is) {
  StreamUtil::ReadInt(is);  // The object id returns with paramI_.
  ReadCommands(is, script_);
  ReadCommands(is, script2_);
  pos_ = StreamUtil::ReadVector3D(is);
  goalPos_ = StreamUtil::ReadVector3D(is);
  goalPos2_ = StreamUtil::ReadVector3D(is);
  v_ = StreamUtil::ReadVector3D(is);
  ReadShortPair(is, address_);
  ReadShortPair(is, screen_pos_);
  ReadShortPair(is, screenShadow_pos_);
  ReadShortPair(is, old_screenShadow_pos_);
  ReadShortPair(is, old_screenShadow_pos2_);
  deserializeFinal_groupId_ = StreamUtil::ReadInt(is);
  flag_ = StreamUtil::ReadInt(is);
  routeData_ = ReadRoute(is, routeIndex_);
  save_routeData_ = ReadRoute(is, save_routeIndex_);
  for (int i = 0; i < USEPLACE_MAX; i++) usePlaceNum_[i] = StreamUtil::ReadShort(is);
  lastUseTenant_objId_ = StreamUtil::ReadInt(is);
  cntUseTenant_ = StreamUtil::ReadShort(is);
  // Every user of the slots indexes both rows and all five entries, so they stay full size.
  const int rows = ReadCount(is, USEPLACE_MAX);
  useTenantInfo_ = Array<Array<int>>(USEPLACE_MAX);
  for (int i = 0; i < USEPLACE_MAX; i++) useTenantInfo_[i] = Array<int>(USETENANT_MAX);
  for (int i = 0; i < rows; i++) {
    const int n = ReadCount(is, USETENANT_MAX);
    for (int j = 0; j < n; j++) useTenantInfo_[i][j] = StreamUtil::ReadShort(is);
  }
  nonGravityCnt_ = StreamUtil::ReadShort(is);
  moveStopCnt_ = StreamUtil::ReadInt(is);
  // The array is made at full size first and then filled from the front, so code that indexes up
  // to PARAMI_MAX - 1 stays in range even when the record holds fewer values. paramF_, paramS_ and
  // poolParamI_ follow the same pattern.
  paramI_ = Array<int>(PARAMI_MAX);
  const int ints = ReadCount(is, PARAMI_MAX);
  for (int i = 0; i < ints; i++) paramI_[i] = StreamUtil::ReadInt(is);
  paramF_ = Array<float>(PARAMF_MAX);
  const int floats = ReadCount(is, PARAMF_MAX);
  for (int i = 0; i < floats; i++) paramF_[i] = StreamUtil::ReadFloat(is);
  paramS_ = Array<String>(PARAMS_MAX);
  const int strings = ReadCount(is, PARAMS_MAX);
  for (int i = 0; i < strings; i++) paramS_[i] = StreamUtil::ReadString(is);
  // The row number comes out of paramI_, so this cannot run earlier, and it must come before the
  // record is used to fetch the person's row below. With a table of 50 rows, 0 to 49 pass and 50
  // throws. Without a loaded table the test is skipped.
  if (apdat_ && apdat_->characterData_) {
    const int dataId = paramI_[PARAMI_DATAID];
    if (dataId < 0 || dataId >= apdat_->characterData_.Length()) {
      throw IOException(String("a person of wrestler row ") + dataId + " outside the table");
    }
  }
  const int action = paramI_[PARAMI_ANIME_ACTIONDATAID];
  // -1 is let through as the value for no action; other negative numbers and those at or beyond
  // the table's length throw.
  if (apdat_ && apdat_->actionData_ && action != -1 &&
      (action < 0 || action >= apdat_->actionData_.Length())) {
    throw IOException(String("a person of action row ") + action + " outside the table");
  }
  deserializeFinal_goTenantIdList_ = Vector<int>();
  const int visits = ReadListCount(is);
  for (int i = 0; i < visits; i++) deserializeFinal_goTenantIdList_.Add(StreamUtil::ReadInt(is));
  for (int i = 0; i < CHARA_IMGINFO_MAX; i++) charaImgInfo_[i] = StreamUtil::ReadInt(is);
  // Names the people whose looks are not checked against the town's sprite sets: wrestlers, match
  // wrestlers, and match guests whose row is not guest data. The test needs paramI_ and
  // charaImgInfo_, so it stands after both have been read.
  const bool wrestlingLooks = Is_objTypeChara() || Is_objTypeMatchChara() ||
                              (Is_objTypeMatchGuest() && !Get_characterData()->Is_guestData());
  if (apdat_ && apdat_->characterData_ && !wrestlingLooks) CheckTownLooks();
  drawPos_ = StreamUtil::ReadVector3D(is);
  deserializeFinal_targetItem_objId_ = StreamUtil::ReadInt(is);
  humanActionRecordList_.Clear();
  const int records = ReadListCount(is);
  for (int i = 0; i < records; i++) {
    const Ref<HumanActionRecord> record = MakeRef<HumanActionRecord>();
    record->Deserialize(is);
    humanActionRecordList_.Add(record);
  }
  poolParamI_ = Array<int>(POOLPARAMI_MAX);
  const int pool = ReadCount(is, POOLPARAMI_MAX);
  for (int i = 0; i < pool; i++) poolParamI_[i] = StreamUtil::ReadInt(is);
  action_movePos_ = StreamUtil::ReadVector3D(is);
  damageSaveInfoList_.Clear();
  const int damages = ReadListCount(is);
  for (int i = 0; i < damages; i++) {
    const int elements = StreamUtil::ReadShort(is);
    if (elements != 2) throw IOException(String("a damage entry of ") + elements + " elements");
    DamageSaveInfo info;
    const int n = ReadCount(is, DAMAGE_SAVEINFO_INTARY_MAX);
    for (int j = 0; j < n; j++) info.ints[j] = StreamUtil::ReadInt(is);
    info.v = StreamUtil::ReadVector3D(is);
    damageSaveInfoList_.Add(info);
  }
  // Both lists have the same layout, so one loop reads them. Their order in the braces must match
  // Serialize, which writes the damage list before the planning list.
  for (const Vector<Ref<ActionInfo>>* list : {&damageActionInfoList_, &planningActionInfoList_}) {
    list->Clear();
    const int n = ReadListCount(is);
    for (int i = 0; i < n; i++) {
      const Ref<ActionInfo> info = MakeRef<ActionInfo>();
      info->Deserialize(is);
      list->Add(info);
    }
  }
  ReadIntLists(is, collisionRopeList_);
  deserializeFinal_nodeList_ = Vector<FixedArray<int, 3>>();
  const int nodes = ReadListCount(is);
  for (int i = 0; i < nodes; i++) {
    // Holds x, y and node id, in the order in which Serialize writes them and Find_node takes
    // them.
    FixedArray<int, 3> triple{};
    for (int j = 0; j < 3; j++) triple[j] = StreamUtil::ReadInt(is);
    deserializeFinal_nodeList_.Add(triple);
  }
  nodeAddress_ = ReadInts(is);
  ReadIntLists(is, attackDataList_);
  ReadIntLists(is, paramUpActionDataList_);
  deserializeFinal_practiceRingTenant_objId_ = StreamUtil::ReadInt(is);
  deserializeFinal_battleThreadTenant_objId_ = StreamUtil::ReadInt(is);
  deserializeFinal_roleTenant_objId_ = StreamUtil::ReadInt(is);
  deserializeFinal_go_useTenant_objId_ = StreamUtil::ReadInt(is);
  deserializeFinal_reserve_useTenant_objId_ = StreamUtil::ReadInt(is);
  ReadIntLists(is, optionDrawList_);
  actionLog_.Clear();
  const int lines = ReadListCount(is);
  for (int i = 0; i < lines; i++) actionLog_.Add(StreamUtil::ReadString(is));
  cookItemDataList_.Clear();
  const int dishes = ReadListCount(is);
  for (int i = 0; i < dishes; i++) {
    const int itemId = StreamUtil::ReadShort(is);
    const Array<Ref<data::ItemData>>& items = apdat_->itemData_;
    // Checked before the row is used as an index, so a damaged dish id stops the load and does not
    // read outside the item table.
    if (itemId < 0 || itemId >= items.Length()) {
      throw IOException(String("a carried dish of item row ") + itemId + " outside the table");
    }
    cookItemDataList_.Add(items[itemId]);
  }
  if (StreamUtil::ReadInt(is) == 1) {
    StreamUtil::ReadShort(is);  // The element count, always 8.
    const Ref<data::ComboInfo> combo = MakeRef<data::ComboInfo>();
    combo->id = StreamUtil::ReadInt(is);
    combo->startPosture = StreamUtil::ReadInt(is);
    // The number of steps is a full integer and not a short, so ReadListCount does not fit and the
    // sign is tested here.
    const int steps = StreamUtil::ReadInt(is);
    if (steps < 0) throw IOException(String("a combo of ") + steps + " steps");
    for (int i = 0; i < steps; i++) combo->comboList.Add(ReadInts(is));
    combo->damage = StreamUtil::ReadInt(is);
    combo->actNum = StreamUtil::ReadInt(is);
    combo->successNum = StreamUtil::ReadInt(is);
    combo->name = StreamUtil::ReadString(is);
    combo->comboIconIndex = StreamUtil::ReadInt(is);
    comboInfoObjAry_ = combo;
  }
  // Acts at the very end, because flag_ is read from the record above and would overwrite a delete
  // flag set earlier. Clearing Is_loadError keeps this failure from counting against a later load.
  if (Is_loadError) {
    On_gameFlag(GAMEFLAG_OBJ_DELETE);
    Is_loadError = false;
  }
}

// A person drawn from the town's sprite sets indexes them with its set and direction, and the
// packs with its images; a record whose values lie outside them is damaged.
void Character2::CheckTownLooks() const {
  const auto& sets = apdat_->charaSebSetData_;
  const int seb = paramI_[PARAMI_SEB];
  // An empty slot in the table is refused like a number outside it, since the direction test below
  // reaches into sets[seb]. The range is tested first, so the slot is looked at for valid numbers
  // alone.
  if (sets && (seb < 0 || seb >= sets.Length() || !sets[seb])) {
    throw IOException(String("a person of sprite set ") + seb + " outside the table");
  }
  const int direct = Get_direct();
  if (sets && (direct < 0 || direct >= sets[seb]->sebDataId_.Length())) {
    throw IOException(String("a person facing ") + direct);
  }
  const bool referee = Get_characterData()->Is_referee();
  // A pack that is not loaded, or has no image list, is passed over, as there is no length to
  // compare with. With 40 images, 0 to 39 are accepted. Referees are measured against their own
  // three packs.
  const auto check = [](const auto& pack, int img, const char* part) {
    if (pack && pack->img && (img < 0 || img >= pack->img.Length())) {
      throw IOException(String("a person of ") + part + " image " + img + " outside its pack");
    }
  };
  check(referee ? apdat_->resRefereeBody_ : apdat_->resCharaBody_,
        charaImgInfo_[CHARA_IMGINFO_BODY], "body");
  check(referee ? apdat_->resRefereeFrontHand_ : apdat_->resCharaHand_,
        charaImgInfo_[CHARA_IMGINFO_HAND], "hand");
  check(referee ? apdat_->resRefereeHead_ : apdat_->resCharaHead_,
        charaImgInfo_[CHARA_IMGINFO_HEAD], "head");
}

// Turns the stored ids back into references. It must run after the other objects of the save
// exist, because each look-up searches among them. Fields are set or emptied before refilling, so
// references from before the load do not survive.
void Character2::Deserialize_final() {
  group_ = nullptr;
  if (deserializeFinal_groupId_ != -1) {
    group_ = Group::Get_group_fromObjId(deserializeFinal_groupId_);
    // A group that cannot be found is logged and left null; the load goes on without it.
    if (!group_) {
      Log::Info(String("■Character2 Deserialize_final() ★★★ group_ == null, "
                       "deserializeFinal_groupId_ = ") +
                deserializeFinal_groupId_);
    }
  }
  goTenantList_.Clear();
  for (int i = 0; i < deserializeFinal_goTenantIdList_.Size(); i++) {
    const Ref<Tenant> tenant = Tenant::Get_tenant_fromObjId(deserializeFinal_goTenantIdList_[i]);
    // Visits to facilities that no longer resolve are left out, so this list can end up shorter
    // than the saved one, with the order of the rest kept.
    if (tenant) goTenantList_.Add(tenant);
  }
  targetItem_ = Item::Get_item_fromObjId(deserializeFinal_targetItem_objId_);
  for (int i = 0; i < humanActionRecordList_.Size(); i++) {
    humanActionRecordList_[i]->Deserialize_final();
  }
  // The action records lose their actor and target in the record; they take them back here.
  for (int i = 0; i < damageActionInfoList_.Size(); i++) {
    damageActionInfoList_[i]->Deserialize_final();
  }
  for (int i = 0; i < planningActionInfoList_.Size(); i++) {
    planningActionInfoList_[i]->Deserialize_final();
  }
  practiceRingTenant_ = Tenant::Get_tenant_fromObjId(deserializeFinal_practiceRingTenant_objId_);
  battleThread_ = nullptr;
  // The thread is taken from its facility, so that facility must have its own battleThread_ set by
  // the time this runs. If the facility is not found, the person stays without a thread.
  if (deserializeFinal_battleThreadTenant_objId_ != -1) {
    const Ref<Tenant> owner =
        Tenant::Get_tenant_fromObjId(deserializeFinal_battleThreadTenant_objId_);
    if (owner) battleThread_ = owner->battleThread_;
  }
  roleTenant_ = Tenant::Get_tenant_fromObjId(deserializeFinal_roleTenant_objId_);
  go_useTenant_ = Tenant::Get_tenant_fromObjId(deserializeFinal_go_useTenant_objId_);
  reserve_useTenant_ = Tenant::Get_tenant_fromObjId(deserializeFinal_reserve_useTenant_objId_);
  nodeList_.Clear();
  for (int i = 0; i < deserializeFinal_nodeList_.Size(); i++) {
    const FixedArray<int, 3> triple = deserializeFinal_nodeList_[i];
    const Ref<Node> node = Find_node(triple[0], triple[1], triple[2]);
    if (node) nodeList_.Add(node);
  }
}

// Finds a node from its tile address and id, and returns null for a missing tile, facility or
// node, which the caller skips. Id 4 is read straight from the tile's routeNodeAry_, while id 12
// is above TILE_NODE_MAX and is searched for in the facility on that tile. The map must already be
// loaded.
Ref<Node> Character2::Find_node(int x, int y, int id) {
  const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(x, y);
  if (!mapchip) return nullptr;
  if (id > TILE_NODE_MAX) {
    const Ref<Tenant> tenant = mapchip->tenant_;
    if (!tenant) return nullptr;
    // Facility nodes are compared by id and not indexed, because an id above 8 is not a position
    // in this list.
    for (int i = 0; i < tenant->nodeList_.Size(); i++) {
      const Ref<Node> node = tenant->nodeList_[i];
      if (node->Get_id() == id) return node;
    }
    return nullptr;
  }
  // A negative id would index before the start of the array, and a tile may have no nodes of its
  // own.
  if (id < 0 || !mapchip->routeNodeAry_) return nullptr;
  return mapchip->routeNodeAry_[id];
}

}  // namespace quilmar::game
