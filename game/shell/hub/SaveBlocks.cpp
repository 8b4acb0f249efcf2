/*
 * Turns the live game into the numbered blocks of its save record and back, and brings the game
 * into a playable state after a load. WriteBlock and ReadBlock mirror each other: both offer the
 * block to VisitTableBlock first and handle lists and single objects in a switch. CheckGameRecord
 * looks at the counts in a record without changing the game. Once the blocks are read,
 * Deserialize_final resolves links between the loaded objects, and AfterLoad then refreshes the
 * map, defaults and town screen.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/DataInputStream.h"
#include "framework/foundation/io/DataOutputStream.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/AsEventData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/promotion/GenerationData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/Item.h"
#include "game/data/world/PoolManager.h"
#include "game/data/world/PresentObj.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

// The 35 blocks of the game record, each written into a stream of its own: objects write their
// own record, lists an int count and each element, tables an int16 row count and each row.

namespace quilmar::main {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using pivra::morla::system::PivraBase;
using pivra::morla::util::Log;
using pivra::morla::util::Property;
using pivra::morla::util::StreamUtil;

namespace {

// The kind decides two things here: blocks other than Object have their size logged, and List
// blocks have their leading count checked before a load.
enum class Kind { Object, List, Table };

// Indexed by block number, so the order must follow the SAVEB_ constants. Table entries must also
// agree with VisitTableBlock, which is what really routes a table; a block wrongly marked List
// would have its first four bytes checked as an element count.
constexpr FixedArray<Kind, AppData::SAVEB_NUM> BLOCK_KINDS{
    Kind::Object, Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Object, Kind::List,  Kind::List,   Kind::List,
    Kind::List,   Kind::List,  Kind::Object, Kind::List,   Kind::List,  Kind::Object, Kind::List,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table,  Kind::Object};

// Names for the log only, in the same order as the kinds: entry 11 is "charaList" and its kind is
// List. They are not written to the record, so changing one does not affect saved games.
constexpr FixedArray<const char*, AppData::SAVEB_NUM> BLOCK_NAMES{"map",
                                                                  "businessActionData",
                                                                  "characterData",
                                                                  "extendData",
                                                                  "generationData",
                                                                  "itemData",
                                                                  "rankUpTermData",
                                                                  "surroundAreaData",
                                                                  "tenantData",
                                                                  "tutorialData",
                                                                  "camera",
                                                                  "charaList",
                                                                  "guestList",
                                                                  "delayEvents",
                                                                  "groupList",
                                                                  "itemList",
                                                                  "poolManager",
                                                                  "presentObjList",
                                                                  "tenantList",
                                                                  "userData",
                                                                  "zooVehicleList",
                                                                  "specialConnerData",
                                                                  "organizationData",
                                                                  "organizationLvUpData",
                                                                  "tagData",
                                                                  "trainingData",
                                                                  "tradeData",
                                                                  "asEventData",
                                                                  "clubActivityData",
                                                                  "develItemData",
                                                                  "typeData",
                                                                  "faceImgData",
                                                                  "magicPotRecipeData",
                                                                  "popularBonusData",
                                                                  "service"};

// A table that is none writes an empty block, and reads nothing from one.
template <class Row>
void WriteTable(java::io::OutputStream& os, const data::Table<Row>& rows) {
  if (rows) data::SerializeTable(os, rows);
}

template <class Row>
void ReadTable(java::io::InputStream& is, const data::Table<Row>& rows) {
  if (rows) data::DeserializeTable(is, rows);
}

// A list: an int32 count, then each element's record in list order.
template <class Element>
void WriteList(java::io::OutputStream& os, const Vector<Ref<Element>>& list) {
  // Every slot is dereferenced in the loop, so a list must hold no empty slots when it is saved.
  StreamUtil::WriteInt(os, list.Size());
  for (int i = 0; i < list.Size(); i++) list[i]->Serialize(os);
}

// The list is emptied, then refilled with new elements, each reading its own record; a count
// beyond the bytes left is a damaged record.
template <class Element>
void ReadList(java::io::InputStream& is, const Vector<Ref<Element>>& list) {
  // Emptied before the count is read, so a damaged count leaves an empty list and not the old
  // elements.
  list.RemoveAllElements();
  const int count = StreamUtil::ReadInt(is);
  // Each element is taken to need at least one byte. With 10 bytes left after the count, 10
  // elements may pass and 11 are refused, which stops a damaged count from creating a huge number
  // of objects. An element type that writes nothing would break this rule.
  if (count < 0 || count > is.Available()) {
    throw IOException(String("A list of ") + String::Of(count) + " elements");
  }
  for (int i = 0; i < count; i++) {
    const auto element = MakeRef<Element>();
    element->Deserialize(is);
    // An element joins the list only after its whole record was read. If a later one throws, the
    // earlier ones remain, and the caller has to deal with the partial list.
    list.Add(element);
  }
}

}  // namespace

// The tables of the record by block number, read or written by the rows' own records.
template <class Visit>
bool AppData::VisitTableBlock(int block, Visit&& visit) {
  // The tables have different row types, so the visitor must be generic. The result says whether
  // the block is a table at all, not whether the table exists: a missing table still gives true,
  // and the visitor has to test for it. A new table block needs a case here and an entry in both
  // arrays above.
  switch (block) {
    case SAVEB_BUSINESSACTIONDATA: visit(businessActionData_); return true;
    case SAVEB_CHARADATA: visit(characterData_); return true;
    case SAVEB_EXTENDDATA: visit(extendData_); return true;
    case SAVEB_GENERATIONDATA: visit(generationData_); return true;
    case SAVEB_ITEMDATA: visit(itemData_); return true;
    case SAVEB_RANKUPTERMDATA: visit(rankUpTermData_); return true;
    case SAVEB_SURROUNDAREADATA: visit(surroundAreaData_); return true;
    case SAVEB_TENANTDATA: visit(tenantData_); return true;
    case SAVEB_TUTORIALDATA: visit(tutorialData_); return true;
    case SAVEB_SPECIALCONNERDATA: visit(specialConnerData_); return true;
    case SAVEB_ORGANIZATIONDATA: visit(organizationData_); return true;
    case SAVEB_ORGANIZATIONLVUPDATA: visit(organizationLvUpData_); return true;
    case SAVEB_TAGDATA: visit(tagData_); return true;
    case SAVEB_TRAININGDATA: visit(trainingData_); return true;
    case SAVEB_TRADEDATA: visit(tradeData_); return true;
    case SAVEB_ASEVENTDATA: visit(asEventData_); return true;
    case SAVEB_CLUBACTIVITYDATA: visit(clubActivityData_); return true;
    case SAVEB_DEVELITEMDATA: visit(develItemData_); return true;
    case SAVEB_TYPEDATA: visit(typeData_); return true;
    case SAVEB_FACEIMGDATA: visit(faceImgData_); return true;
    case SAVEB_MATGICPOTRECIPEDATA: visit(magicPotRecipeData_); return true;
    case SAVEB_POPULARBONUSDATA: visit(popularBonusData_); return true;
    default: return false;
  }
}

Bytes AppData::WriteBlock(int block) {
  ByteArrayOutputStream stream;
  Finally close([&] { stream.Close(); });
  // A table block is written right here by the visitor; for other blocks this writes nothing and
  // gives false.
  const bool table = VisitTableBlock(block, [&](const auto& rows) { WriteTable(stream, rows); });
  // Tables become -1 and leave the switch at once, so default is reached only by a number that is
  // neither a table nor listed here.
  switch (table ? -1 : block) {
    case -1: break;
    case SAVEB_MAP: map_->Serialize(stream); break;
    case SAVEB_CAMERA: camera->Serialize(stream); break;
    case SAVEB_USERDATA: udat_->Serialize(stream); break;
    case SAVEB_CHARA: WriteList(stream, charaList_); break;
    case SAVEB_GUEST: WriteList(stream, guestList_); break;
    case SAVEB_GROUP: WriteList(stream, groupList_); break;
    case SAVEB_TENANT: WriteList(stream, udat_->tenantList_); break;
    case SAVEB_VEHICLE: WriteList(stream, zooVehicleList_); break;
    case SAVEB_DELAY_EVENTS: WriteList(stream, delayEvents_); break;
    case SAVEB_ITEM: WriteList(stream, itemList_); break;
    case SAVEB_PRESENTOBJ: WriteList(stream, presentObjList_); break;
    case SAVEB_POOLMANAGER: game::PoolManager::GetInstance().Serialize(stream); break;
    case SAVEB_SERVICE:
      // The service makes its own bytes, which are passed on without being interpreted.
      StreamUtil::Write(stream, PivraBase::GetInstance()->WriteGame(), false);
      break;
    default: throw IOException(String("No block ") + String::Of(block) + " to write");
  }
  // An unknown block has thrown by now, so the lookup by number stays inside the array.
  if (BLOCK_KINDS[block] != Kind::Object) {
    Log::Info(String(BLOCK_NAMES[block]) + " " + String::Of(stream.Size()) + " bytes");
  }
  // The bytes are taken before the guard closes the stream, as the return value is made before
  // locals are destroyed.
  return stream.ToByteArray();
}

// Reads into what already exists: the map, camera and user data must have been made, and the
// tables loaded, before this is called. Table rows are updated in place, whereas lists get new
// elements. Links between objects are not ready until Deserialize_final has run.
void AppData::ReadBlock(int block, const Bytes& bytes) {
  ByteArrayInputStream stream(bytes);
  Finally close([&] { stream.Close(); });
  const bool table = VisitTableBlock(block, [&](const auto& rows) { ReadTable(stream, rows); });
  switch (table ? -1 : block) {
    case -1: break;
    case SAVEB_MAP: map_->Deserialize(stream); break;
    case SAVEB_CAMERA: camera->Deserialize(stream); break;
    case SAVEB_USERDATA: udat_->Deserialize(stream); break;
    // The persons in town are the one list with a forgiving reader; a damaged record in another
    // list throws out of this call.
    case SAVEB_CHARA: ReadPersons(stream); break;
    case SAVEB_GUEST: ReadList(stream, guestList_); break;
    case SAVEB_GROUP: ReadList(stream, groupList_); break;
    case SAVEB_TENANT:
      // The new game's own facilities give way to the saved ones, their links cut first.
      udat_->Clear_tenantList();
      ReadList(stream, udat_->tenantList_);
      break;
    case SAVEB_VEHICLE: ReadList(stream, zooVehicleList_); break;
    case SAVEB_DELAY_EVENTS: ReadList(stream, delayEvents_); break;
    case SAVEB_ITEM: ReadList(stream, itemList_); break;
    case SAVEB_PRESENTOBJ: ReadList(stream, presentObjList_); break;
    case SAVEB_POOLMANAGER: game::PoolManager::GetInstance().Deserialize(stream); break;
    // The service gets the whole block as bytes, not the stream, matching how it was written.
    case SAVEB_SERVICE: PivraBase::GetInstance()->LoadGame(bytes); break;
    default: throw IOException(String("No block ") + String::Of(block) + " to read");
  }
}

// The counts that the blocks begin with, against what the game has room for.
void AppData::CheckGameRecord(const Property& record) {
  // Fewer counters than events are accepted, more are not: with 50 events in the table, a record
  // with 40 passes and one with 51 throws.
  const Array<int> counters = record.pros[SAVEP_EVENT_NUM]->ints;
  // Without an event table the room is 0, so a record with even one counter is refused.
  const int events = eventData_ ? eventData_.Length() : 0;
  if (counters && counters.Length() > events) {
    throw IndexOutOfRangeException(String("The record counts ") + String::Of(counters.Length()) +
                                   " events, the table has " + String::Of(events));
  }
  for (int block = 0; block < SAVEB_NUM; block++) {
    const Bytes bytes = record.bins[block];
    // An empty block is valid, since a table that did not exist at saving time writes one; reading
    // a count from it would fail.
    if (!bytes || bytes.Length() == 0) continue;
    ByteArrayInputStream stream(bytes);
    // The visitor reads only the row count and hands over the table's length to hold it against.
    // No row is touched, so the running game stays as it was.
    const bool table = VisitTableBlock(block, [&](const auto& rows) {
      if (rows) data::table::ReadCount(stream, rows.Length());
    });
    // Object blocks are skipped because they do not begin with a count known here.
    if (table || BLOCK_KINDS[block] != Kind::List) continue;
    const int count = StreamUtil::ReadInt(stream);
    // The same bound as in ReadList, applied before any live list is emptied. It holds for the
    // persons in town too: a bad count throws here, although ReadPersons would forgive it.
    if (count < 0 || count > stream.Available()) {
      throw IOException(String("A list of ") + String::Of(count) + " elements in block " +
                        String::Of(block));
    }
  }
}

// A person that cannot be read empties the town's list, and the load goes on without them.
void AppData::ReadPersons(java::io::InputStream& is) {
  try {
    ReadList(is, charaList_);
  } catch (const Exception& e) {
    // ReadList may have added some persons before it failed, so these go as well and the town is
    // never left with part of its people. Each block has a stream of its own, so stopping midway
    // does not disturb the blocks after it.
    charaList_.RemoveAllElements();
    Log::Error("The persons in town could not be read", e);
  }
}

// The second step of a load, to be run once all blocks are read, because an object may refer to
// one from a later block. Delayed events have no such step here.
void AppData::Deserialize_final() {
  // Tiles know their loaded facilities before any person or node resolves a facility node.
  game::Map::Link_loadedTenants();
  // The character rows come before the persons in town and the guests.
  for (const auto& chara : characterData_) chara->Deserialize_final();
  for (int i = 0; i < charaList_.Size(); i++) charaList_[i]->Deserialize_final();
  for (int i = 0; i < guestList_.Size(); i++) guestList_[i]->Deserialize_final();
  for (int i = 0; i < groupList_.Size(); i++) groupList_[i]->Deserialize_final();
  for (int i = 0; i < itemList_.Size(); i++) itemList_[i]->Deserialize_final();
  for (int i = 0; i < presentObjList_.Size(); i++) presentObjList_[i]->Deserialize_final();
  const auto& tenants = udat_->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) tenants[i]->Deserialize_final();
  // The user data follows its own facilities, and the map comes last, when the objects above have
  // finished theirs.
  udat_->Deserialize_final();
  for (int i = 0; i < zooVehicleList_.Size(); i++) zooVehicleList_[i]->Deserialize_final();
  map_->Deserialize_final();
}

// The last step of a load, after Deserialize_final. It needs the tables, the user data, the canvas
// and the town screen to be in place.
void AppData::AfterLoad() {
  // The mask colour comes from parameter 4 of the first organization row, so that table must not
  // be empty.
  Set_maskColorIndex(organizationData_[0]->Get_paramValue(4));
  game::Map::Spread_town();
  game::Map::Proc_updateMapchip("LoadGame", true);
  game::Map::Set_zooWallInfo(false);
  game::Map::Init_guestRouteCache();
  game::Tenant::Check_debug_noDraw();
  data::TenantData::Check_cookTenant();
  game::Group::Proc_checkDeleteGroupAll(true);
  data::OrganizationData::Check_nextOrganizationAppear();
  // A scale of 0 counts as not set and becomes 120; a value that was saved stays as it is.
  if (udat_->Get_cameraScalePinch() == 0) udat_->Set_cameraScalePinch(120);
  Play_bgmMain();
  // The same rule for the town screen's scale, with 100 as the default. It has to come before
  // SetScale below, which would otherwise be given 0.
  if (udat_->Get_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM) == 0) {
    udat_->Set_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM, 100);
  }
  const Ptr<form::GameForm> town = frmGame_;
  // The town screen may not have been set up yet when a game is loaded. It is initialised first,
  // and only then marked as loaded and scaled.
  if (!town->finish_init_) town->Init();
  town->loaded_ = true;
  town->SetScale(udat_->Get_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM));
  town->Set_allDraw(2);
  canvas_->SetLinearFilterEnable(Is_qualityDraw());
  Log::Info("LoadGame complete");
}

// Works by starting GameTest afresh, so whatever else its NewGame resets goes along with the
// bubbles.
void AppData::ClearFacilityBubbles() { game::GameTest::GetInstance().NewGame(); }

void AppData::ClearPopupsAndEffects() {
  // Both fields get a new default value of their own declared type, so these lines still hold if
  // that type changes.
  popupMessages_ = decltype(popupMessages_)();
  effect_ = decltype(effect_)();
}

// A check of the facility counts: the facilities of special process 8 come twice more in stock.
void AppData::AddDebugStock() {
  constexpr int SPPROC_STOCK_CHECK = 8;
  constexpr int EXTRA_STOCK = 2;
  for (const auto& row : tenantData_) {
    // The amount is added to what the row already has, so 3 becomes 5, and a second call makes it
    // 7. Call it once per game.
    if (row->IsSpProc(SPPROC_STOCK_CHECK)) row->Add_haveNum(EXTRA_STOCK);
  }
}

}  // namespace quilmar::main
