#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameForm.h"
#include "game/screens/TitleForm.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

// A play is one game record for each slot and kind: the calendar, money and promotion name, and
// one block of bytes for each table and list of live objects.

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::RecordStore;
using pivra::morla::util::Log;
using pivra::morla::util::Property;

void AppData::NewGame(int slot, const String& /*name*/, bool isGameStart) {
  // The town draws from every prebuilt atlas, which the title leaves alone: their pictures are
  // decoded meanwhile, not in the town's first frames. The title's start has begun it already.
  pivra::morla::ui::ImageAtlasManager::GetInstance()->DecodeAhead();
  if (isGameStart) {
    currentSaveSlot_ = slot;
    sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
    SaveSystem();
    save_ = NewGameRecord();
    eventNum_ = Array<int>(eventData_ ? eventData_.Length() : 0);
    udat_->NewGame(true);
    pivra::morla::system::PivraBase::GetInstance()->NewGame(0);
    form::TitleForm::Set_newGameParam();
    if (form::TitleForm::isUse_continueGameData_) {
      udat_->Reflect_continueGameData(false);
      form::TitleForm::Set_newGameParam_afterReflectContinueData();
    }
  }
  // Cuts what the previous play left: delayed events, facilities and the map.
  delayEvents_ = Vector<Ref<game::DelayEvent>>();
  camera->Init();
  udat_->Clear_tenantList();
  game::Map::CreateMap();
  if (isGameStart) ClearFacilityBubbles();
  ClearPopupsAndEffects();
  if (isGameStart && (cfg::MyConfig::GAME_MODEOPEN || cfg::MyConfig::GAME_MODEOPEN_MAX)) {
    udat_->Proc_openGameElement(cfg::MyConfig::GAME_MODEOPEN_MAX);
    if (cfg::MyConfig::DEBUG_CHECK_NUMTENANT) AddDebugStock();
  }
  Set_qualityDraw(DRAWQUALITY_HIGH);
  canvas_->SetLinearFilterEnable(Is_qualityDraw());
}

void AppData::OnSaveGame(bool isAuto) {
  try {
    saveGame(isAuto);
  } catch (const std::bad_alloc&) {
    if (Config::DEBUG) Log::Println("------ oom save ------");
    // The one retry is a save of the same kind: an auto-save must never overwrite the manual
    // save of its slot.
    saveGame(isAuto);
  }
}

void AppData::saveGame(bool isAuto) {
  saveLine_ = 0;
  Set_saveDataVersion();
  save_->pros[SAVEP_EVENT_NUM]->ints = eventNum_;
  saveLine_ = 1;
  for (int block = 0; block < SAVEB_NUM; block++) {
    save_->bins[block] = WriteBlock(block);
    saveLine_ = 100 + block;
  }
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
  Finally close([&] {
    store->CloseRecordStore();
    RecordStore::SetListener(nullptr);
  });
  const int number = GameRecordNumber(currentSaveSlot_, isAuto);
  // The title reads a slot from its record, unless the player deleted its entry: that mark goes
  // before the new record comes, so that no crash leaves the new save hidden.
  if (IsSlotEntryHidden(number)) {
    HideSlotEntry(number, false);
    WriteSystem();
  }
  store->WriteRecord(number, save_->ToByteArray());
  saveLine_ = SAVELINE_SUMMARY;
  WriteSlotSummary(currentSaveSlot_, isAuto);
  saveLine_ = SAVELINE_SYSTEM;
  // The slot is only saved once the title can show it.
  WriteSystem();
  system::PivraService::OnGameSaved(isAuto);
  if (cfg::MyConfig::DEBUG_WORK && !isAuto) LoadGame(currentSaveSlot_, false);
}

String AppData::PlayNameOf(const Ref<Property>& record) {
  const String name = record ? record->strs[SAVES_NAME].OrEmpty() : String("");
  const String mark(jvq::panel::MainPanel::END_MARK, 1);
  if (name.IsEmpty() || name.EndsWith(mark)) return name;
  return name + mark;
}

void AppData::WriteSlotSummary(int slot, bool isAuto) {
  const int date =
      save_->ints[SAVEI_YEAR] * 10000 + save_->ints[SAVEI_MONTH] * 100 + save_->ints[SAVEI_WEEK];
  sysSave_->ints[(isAuto ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot] = date;
  sysSave_->strs[(isAuto ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot] =
      String::Of(save_->lngs[SAVEL_MONEY]);
  sysSave_->strs[(isAuto ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot] =
      udat_->Get_userOrganizationName(0, 0);
}

// A load changes nothing before its record has been read and checked: the checksum, the layout,
// the event counters and each table's and list's count. What a damaged block still hides shows
// only as it is applied; the game that was running is then put back as it stood.
void AppData::LoadGame(int slot, bool isAuto) {
  pivra::morla::ui::ImageAtlasManager::GetInstance()->DecodeAhead();
  const int number = GameRecordNumber(slot, isAuto);
  const auto failed = [&] {
    return IOException(
        String("The game record could not be read: ") + RecordStore::GetPlace(RS_SYSTEM, number),
        std::current_exception());
  };
  Ref<Property> record;
  try {
    record = ReadGameRecord(number);
  } catch (const Exception&) {
    throw failed();
  }
  const int runningSlot = currentSaveSlot_;
  const Ref<Property> running = SnapshotGame();
  try {
    ApplyGameRecord(slot, record);
    AfterLoad();
  } catch (const Exception&) {
    const IOException error = failed();
    RestoreGame(runningSlot, running);
    throw error;
  }
}

Ref<Property> AppData::ReadGameRecord(int number) {
  const Bytes bytes = RecordStore::ReadRecord(RS_SYSTEM, number);
  if (bytes.Length() == 0) throw IOException("There is no game record");
  const Ref<Property> record = NewGameRecord();
  record->Load(bytes);
  CheckGameRecord(*record);
  return record;
}

void AppData::ApplyGameRecord(int slot, const Ref<Property>& record) {
  game::Map::is_stop_procUpdateMapchip = true;
  {
    Finally resume([] { game::Map::is_stop_procUpdateMapchip = false; });
    NewGame(slot, nullptr, true);
  }
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  SaveSystem();
  save_ = record;
  TakeEventCounters();
  for (int block = 0; block < SAVEB_NUM; block++) ReadBlock(block, save_->bins[block]);
  Deserialize_final();
}

// The running game as a record in memory, as a save would write it; none when no game runs or
// when it cannot be written.
Ref<Property> AppData::SnapshotGame() {
  if (!save_) return nullptr;
  try {
    const Ref<Property> record = NewGameRecord();
    record->Load(save_->ToByteArray());
    record->pros[SAVEP_EVENT_NUM]->ints = eventNum_ ? eventNum_.Clone() : Array<int>(0);
    for (int block = 0; block < SAVEB_NUM; block++) record->bins[block] = WriteBlock(block);
    return record;
  } catch (const Exception& e) {
    Log::Info("The running game could not be kept for a failed load", e);
    return nullptr;
  }
}

void AppData::RestoreGame(int slot, const Ref<Property>& running) {
  if (!running) {
    save_ = nullptr;
    return;
  }
  try {
    ApplyGameRecord(slot, running);
    AfterLoad();
  } catch (const Exception& e) {
    save_ = nullptr;
    Log::Error("The game before the failed load could not be put back", e);
  }
}

// The stored counters over a zeroed array as long as the event table; more counters than events
// fail the load.
void AppData::TakeEventCounters() {
  eventNum_ = Array<int>(eventData_ ? eventData_.Length() : 0);
  const Array<int> stored = save_->pros[SAVEP_EVENT_NUM]->ints;
  if (!stored) return;
  if (stored.Length() > eventNum_.Length()) {
    throw IndexOutOfRangeException(String("The record counts ") + String::Of(stored.Length()) +
                                   " events, the table has " + String::Of(eventNum_.Length()));
  }
  for (int i = 0; i < stored.Length(); i++) eventNum_[i] = stored[i];
}

void AppData::Set_saveDataVersion() { save_->ints[SAVEI_SAVEDATA_VERSION] = SAVEDATA_VERSION; }

int AppData::Get_saveDataVersion() const { return save_->ints[SAVEI_SAVEDATA_VERSION]; }

void AppData::Set_qualityDraw(int value) {
  if (save_) save_->ints[SAVEI_QUALITY] = value;
  if (value == DRAWQUALITY_LOW) udat_->Change_qualityDrawLow();
}

bool AppData::Is_qualityDraw() const {
  return !save_ || save_->ints[SAVEI_QUALITY] == DRAWQUALITY_HIGH;
}

int AppData::Get_qualityDraw() const { return save_->ints[SAVEI_QUALITY]; }

}  // namespace quilmar::main
