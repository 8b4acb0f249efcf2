#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/BitUtil.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::RecordStore;
using pivra::morla::util::BitUtil;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::Property;

namespace {

template <class Defaults>
auto ArrayOf(const Defaults& defaults) {
  using Element = std::remove_cvref_t<decltype(defaults[0])>;
  if constexpr (std::is_same_v<Element, const char*>) {
    Array<String> values(defaults.Length());
    for (int i = 0; i < defaults.Length(); i++) values[i] = defaults[i];
    return values;
  } else {
    Array<Element> values(defaults.Length());
    for (int i = 0; i < defaults.Length(); i++) values[i] = defaults[i];
    return values;
  }
}

Array<Bytes> EmptyArrays(int count) {
  Array<Bytes> arrays(count);
  for (Bytes& bytes : arrays) bytes = Bytes(0);
  return arrays;
}

// The sub-record of the event counters has an absent int section, so that a load takes every
// stored counter whatever the number of events.
Array<Ref<Property>> EventCounterRecord() {
  Array<Ref<Property>> pros(AppData::SAVEP_NUM);
  pros[AppData::SAVEP_EVENT_NUM] = MakeRef<Property>(
      Array<Ref<Property>>(0), nullptr, Array<int64_t>(0), Array<String>(0), Array<Bytes>(0));
  return pros;
}

}  // namespace

const Array<Ref<Property>> AppData::defSysSaveP_(0);
const Array<Bytes> AppData::defSysSaveB_ = EmptyArrays(SYSSAVEB_NUM);
const Array<Ref<Property>> AppData::defSaveP_ = EventCounterRecord();
const Array<Bytes> AppData::defSaveB_ = EmptyArrays(SAVEB_NUM);

// Copies of the defaults, nested records and byte arrays included.
Ref<Property> AppData::NewSystemRecord() {
  return MakeRef<Property>(defSysSaveP_, ArrayOf(defSysSaveI_), ArrayOf(defSysSaveL_),
                           ArrayOf(defSysSaveS_), defSysSaveB_);
}

Ref<Property> AppData::NewGameRecord() {
  return MakeRef<Property>(defSaveP_, ArrayOf(defSaveI_), ArrayOf(defSaveL_), ArrayOf(defSaveS_),
                           defSaveB_);
}

void AppData::InitSystemSaveData() {
  sysSave_ = NewSystemRecord();
  sysSave_->ints[SYSSAVEI_CURRENCY] = Language::Japanese() ? 0 : 1;
  if (Config::MUTE_SE && platform_ && platform_.StartsWith("ap")) {
    sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
  }
}

bool AppData::LoadSystem() {
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
  Finally close([&] { store->CloseRecordStore(); });
  if (store->GetNumRecords() == 0) return false;
  bool healed = false;
  try {
    const Bytes bytes = store->ReadRecord(RSSYS_SYSSAVE);
    if (bytes.Length() == 0) throw IOException("The system record is empty or missing");
    InitSystemSaveData();
    sysSave_->Load(bytes);
  } catch (const Exception& e) {
    // The saves beside a record that cannot be read still play: what the record shares with
    // them is read from them below, what it holds alone starts again from the defaults.
    InitSystemSaveData();
    healed = true;
    Log::Error(String("The system record could not be read and starts again: its settings, high "
                      "scores and error log are back to their defaults, the slots are read from "
                      "the saves: ") +
                   RecordStore::GetPlace(RS_SYSTEM, RSSYS_SYSSAVE),
               e);
  }
  if (ReadSlotSummaries(*store) || healed) SaveSystem();
  return true;
}

// Each game record on the disk, read for the title: a save written just before a crash, whose
// summary never reached the system record, shows with its own date and money, and a record that
// has gone leaves an empty slot. A record that cannot be read keeps its summary, and an entry the
// player deleted stays deleted while its record is the one deleted.
bool AppData::ReadSlotSummaries(const RecordStore& store) {
  bool changed = false;
  for (int number = RSSYS_SAVE1; number <= RSSYS_AUTO2; number++) {
    Ref<Property> record;
    try {
      const Bytes bytes = store.ReadRecord(number);
      if (bytes.Length() > 0) {
        record = NewGameRecord();
        record->Load(bytes);
      }
    } catch (const Exception& e) {
      Log::Info(String("A game record could not be read for the title: ") +
                    RecordStore::GetPlace(RS_SYSTEM, number),
                e);
      continue;
    }
    changed = TakeSlotSummary(number, record) || changed;
  }
  return changed;
}

bool AppData::TakeSlotSummary(int number, const Ref<Property>& record) {
  const int slot = (number - RSSYS_SAVE1) % 2;
  const bool isAuto = number >= RSSYS_AUTO1;
  int& date = sysSave_->ints[(isAuto ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot];
  String& money = sysSave_->strs[(isAuto ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot];
  String& name = sysSave_->strs[(isAuto ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot];
  const int hiddenBit = 1 << number;
  int& hidden = sysSave_->ints[SYSSAVEI_RESERVED];
  if (!record) {
    const bool changed = date != -1 || (hidden & hiddenBit) != 0;
    date = -1;
    hidden &= ~hiddenBit;
    return changed;
  }
  // A deleted entry has no date; one that shows a date again was saved or brought back since.
  if ((hidden & hiddenBit) != 0) {
    if (date == -1) return false;
    hidden &= ~hiddenBit;
  }
  const int storedDate =
      record->ints[SAVEI_YEAR] * 10000 + record->ints[SAVEI_MONTH] * 100 + record->ints[SAVEI_WEEK];
  const String storedMoney = String::Of(record->lngs[SAVEL_MONEY]);
  const String storedName = PlayNameOf(record);
  if (date == storedDate && money == storedMoney && name.OrEmpty() == storedName) return false;
  date = storedDate;
  money = storedMoney;
  name = storedName;
  return true;
}

void AppData::HideSlotEntry(int number, bool hide) {
  int& hidden = sysSave_->ints[SYSSAVEI_RESERVED];
  hidden = hide ? hidden | (1 << number) : hidden & ~(1 << number);
}

bool AppData::IsSlotEntryHidden(int number) const {
  return (sysSave_->ints[SYSSAVEI_RESERVED] & (1 << number)) != 0;
}

void AppData::WriteSystem() {
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
  Finally close([&] { store->CloseRecordStore(); });
  system::PivraService::PutServiceRecord(*sysSave_);
  const Bytes record = sysSave_->ToByteArray();
  // A start or a load of a play writes the record twice, mostly as it already stands: a synced
  // write of the bytes that are on the disk already is spared.
  if (store->HoldsRecord(RSSYS_SYSSAVE, record)) return;
  store->WriteRecord(RSSYS_SYSSAVE, record);
}

void AppData::SaveSystem() {
  try {
    WriteSystem();
  } catch (const Exception& e) {
    Log::Error(String("The system record was not written: ") +
                   RecordStore::GetPlace(RS_SYSTEM, RSSYS_SYSSAVE),
               e);
  }
}

void AppData::OnSaveSystem() {
  try {
    SaveSystem();
  } catch (const std::bad_alloc&) {
    if (Config::DEBUG) Log::Println("------ oom saveSystem ------");
  }
}

void AppData::AppendErrorLog(const String& entry, int limit) {
  String log = sysSave_->strs[SYSSAVES_ERROR] + entry;
  if (log.Length() > limit) log = log.Substring(log.Length() - limit);
  // A cut between the two halves of a surrogate pair would leave half a character.
  if (log.Length() > 0 && log[0] >= 0xDC00 && log[0] <= 0xDFFF) log = log.Substring(1);
  sysSave_->strs[SYSSAVES_ERROR] = log;
}

bool AppData::Is_openHighSpeed() const { return sysSave_->ints[SYSSAVEI_OPEN_HIGHSPEED] == 1; }
void AppData::Set_openHighSpeed(bool ok) { sysSave_->ints[SYSSAVEI_OPEN_HIGHSPEED] = ok ? 1 : 0; }
bool AppData::Is_ending() const { return sysSave_->ints[SYSSAVEI_ENDING] == 1; }
void AppData::Set_ending(bool ok) { sysSave_->ints[SYSSAVEI_ENDING] = ok ? 1 : 0; }

namespace {

// The int and the bit that record a wrestler as seen.
std::pair<int, int> FindBit(int charaDataId) {
  if (charaDataId < 0 || charaDataId >= AppData::FIND_CHARA_MAX) {
    throw IndexOutOfRangeException(String("No seen bit for wrestler ") + String::Of(charaDataId));
  }
  return {AppData::SYSSAVEI_CHARAFINDFLAG00 + charaDataId / 32,
          static_cast<int>(1u << (charaDataId % 32))};
}

}  // namespace

void AppData::Find_chara(int charaDataId) {
  const auto [index, bit] = FindBit(charaDataId);
  sysSave_->ints[index] = BitUtil::On(sysSave_->ints[index], bit);
}

bool AppData::Is_findChara(int charaDataId) const {
  const auto [index, bit] = FindBit(charaDataId);
  return BitUtil::Check(sysSave_->ints[index], bit);
}

int AppData::Get_maskColorIndex() const { return sysSave_->ints[SYSSAVEI_MASK_COLORINDEX]; }
void AppData::Set_maskColorIndex(int value) { sysSave_->ints[SYSSAVEI_MASK_COLORINDEX] = value; }

bool AppData::Check_sysSaveGameFlag(int flag) const {
  return BitUtil::Check(sysSave_->ints[SYSSAVEI_GAMEFLAG], flag);
}
void AppData::On_sysSaveGameFlag(int flag) {
  sysSave_->ints[SYSSAVEI_GAMEFLAG] = BitUtil::On(sysSave_->ints[SYSSAVEI_GAMEFLAG], flag);
}
void AppData::Off_sysSaveGameFlag(int flag) {
  sysSave_->ints[SYSSAVEI_GAMEFLAG] = BitUtil::Off(sysSave_->ints[SYSSAVEI_GAMEFLAG], flag);
}

}  // namespace quilmar::main
