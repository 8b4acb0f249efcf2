/*
 * Keeps numbered records as checksummed, enciphered bytes, either as files or as preference
 * values. A write seals the payload, applies the key and stores the result; a read applies the key
 * again and unseals, and a null from Unseal is how damage or a wrong key shows. The root storage
 * and the preference flag are static and shared by the stores, so Setup has to run before a store
 * is opened. Exports carry deciphered payloads, while backups and migrations move the stored bytes
 * unchanged.
 */
#include "framework/storage/records/RecordStore.h"

#include <charconv>
#include <optional>
#include <vector>

#include "framework/app/panel/Dialog.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/CRC64.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::io {
namespace {

using common::cfg::Config;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using native::PivraPlugin;
using util::Compressor;
using util::CRC64;
using util::Encrypter;
using util::IllegalFileException;
using util::Log;
using util::StreamUtil;

constexpr int RECORD_NAME_LENGTH = 4;
constexpr std::string_view TEST_DATA_MARK = "TEST";

// The whole text has to be a number: "0012" gives 12, while "", "12a", "-1" and a value too large
// for int give nothing.
std::optional<int> NumberIn(const String& name) {
  const std::string text = name.Utf8();
  const char* end = text.data() + text.size();
  int number = 0;
  const auto parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end || number < 0) return std::nullopt;
  return number;
}

// Cuts the folders and the last extension: "a/0012.dat" gives "0012", and a name without a dot is
// kept whole.
String StemOf(const String& path) {
  const String file = path.Substring(path.LastIndexOf(u'/') + 1);
  return file.Contains(u'.') ? file.Substring(0, file.LastIndexOf(u'.')) : file;
}

bool HasContent(const Bytes& bytes) { return bytes && bytes.Length() > 0; }

// Calls move(name, number) for every name of a record. One failure does not stop the others.
template <class Move>
void MigrateEach(const Array<String>& names, Move move) {
  for (const String& name : names) {
    const auto number = NumberIn(name);
    // Leaves foreign entries alone. "0012_backup" is no number, and "12" is too short for a store
    // digit and three record digits.
    if (!number || name.Length() < RECORD_NAME_LENGTH) continue;
    try {
      move(name, *number);
    } catch (const Exception& e) {
      // The failed entry stays at its source, because both migrations remove the source as their
      // last step.
      Log::Info(e);
    }
  }
}

}  // namespace

bool RecordStore::Setup() {
  rootStorage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, 1);
  return true;
}

void RecordStore::SetPreferenceMode(bool use) {
  // The flag is looked up on each access, so stores that are already open change over as well.
  usePreference_ = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR;
}

// Takes the root storage as it is now; a later Setup does not reach a store built before it.
RecordStore::RecordStore(int rsId) : rsId_(rsId), storage_(rootStorage_) {}

Ref<RecordStore> RecordStore::OpenRecordStore(int rsId, const String& assemblyName,
                                              const Bytes& key) {
  auto store = MakeRef<RecordStore>(rsId);
  if (!assemblyName.IsNullOrEmpty()) {
    store->storage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, 1, assemblyName);
  }
  store->encryptionKey_ = key;
  if (Config::DEBUG && rsId == SAVE_STORE) store->OfferTestData();
  return store;
}

String RecordStore::GetFileName(int rsId, int rcId) {
  // Store 0, record 12 gives "0012". PadLeft does not shorten, so rcId has to stay below 1000 for
  // the name to split back into store and record.
  if (rsId != RESOURCE_STORE || !resourceFiles_) return rsId + String::Of(rcId).PadLeft(3, u'0');
  const String name = resourceFiles_[rcId];
  return name.EndsWith(".dat") ? name : name + ".dat";
}

String RecordStore::GetPlace(int rsId, int rcId) {
  const String name = GetFileName(rsId, rcId);
  // The resource store keeps its plain name in either mode, since ReadRecord takes it from the
  // packaged resources and not from the preferences.
  return usePreference_ && rsId != RESOURCE_STORE ? PivraPlugin::GetPreferencePlace(name) : name;
}

// Where the records lie

Array<String> RecordStore::StoredNames() const {
  // These are the names of every store in the place, so a caller that wants only its own has to
  // filter them.
  return usePreference_ ? PivraPlugin::GetPreferenceKeys() : storage_->GetFiles();
}

Bytes RecordStore::ReadStored(const String& name) const {
  return usePreference_ ? PivraPlugin::GetPreference(name) : storage_->Read(name);
}

void RecordStore::WriteStored(const String& name, const Bytes& stored) {
  if (usePreference_) return PivraPlugin::PutPreference(name, stored);
  storage_->Write(name, stored);
}

void RecordStore::RemoveStored(const String& name) {
  if (usePreference_) return PivraPlugin::RemovePreference(name);
  storage_->Delete(name);
}

// Changes the bytes in place, although the parameter is const. The same call enciphers and
// deciphers: applied twice with one key it gives the first bytes back, which ReadRecord relies on.
void RecordStore::ApplyKey(const Bytes& bytes) const {
  if (encryptionKey_) return Encrypter::Encode(bytes, encryptionKey_);
  Encrypter::Encode(bytes);
}

// Records

int RecordStore::GetNumRecords() const {
  if (IsResourceStore()) return 0;
  int count = 0;
  for (const String& name : StoredNames()) {
    // Compares a single character, so the count works for store numbers 0 to 9.
    if (name.IsEmpty() || name[0] != u'0' + rsId_) continue;
    if (const auto number = NumberIn(StemOf(name))) {
      // "0012" raises the count to 13. Gaps are not noticed: records 0 and 4 alone give 5.
      count = std::max(count, *number % RECORDS_PER_STORE + 1);
    }
  }
  return count;
}

bool RecordStore::ExistRecord(int rcId) const {
  // A size of 0 counts as present, so a record just made by AddRecord(int) exists although it
  // reads as empty.
  return IsResourceStore() || GetRecordSize(rcId) >= 0;
}

int RecordStore::GetRecordSize(int rcId) const {
  if (IsResourceStore()) return 0;
  const String name = GetFileName(rsId_, rcId);
  if (!usePreference_) return storage_->GetSize(name);
  const Bytes stored = ReadStored(name);
  return stored ? stored.Length() : -1;
}

Bytes RecordStore::ReadRecord(int rcId) const {
  const String name = GetFileName(rsId_, rcId);
  // Packaged archives are returned as they are read, without key or checksum.
  if (IsResourceStore()) return Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
  const Bytes stored = ReadStored(name);
  // Must come before the unsealing: an added but unwritten record has no checksum and would
  // otherwise be reported as damaged.
  if (!HasContent(stored)) return Bytes(0);
  ApplyKey(stored);
  Bytes payload = CRC64::Unseal(stored);
  // Saves made before the installation's settings chose a record key of their own are
  // enciphered with the default one; they still read, and the next write uses the new key.
  if (!payload && !encryptionKey_ && rsId_ == SAVE_STORE) {
    // Applying the current key a second time undoes the first pass, so that the default key meets
    // the bytes as they were stored.
    ApplyKey(stored);
    Encrypter::Encode(stored, Encrypter::DefaultRecordKey());
    payload = CRC64::Unseal(stored);
  }
  // Throwing keeps a damaged record apart from a missing one, which comes back as an empty array.
  if (!payload) throw IllegalFileException();
  return payload;
}

Bytes RecordStore::ReadRecord(int rsId, int rcId) {
  return OpenRecordStore(rsId)->ReadRecord(rcId);
}

int RecordStore::AddRecord(int /*size*/) {
  if (IsResourceStore()) return -1;
  const int rcId = GetNumRecords();
  // The empty entry makes the number count at once, so the next AddRecord gets a higher one.
  WriteStored(GetFileName(rsId_, rcId), Bytes(0));
  return rcId;
}

int RecordStore::AddRecord(const Bytes& data) {
  // This is -1 for the resource store, and WriteRecord then does nothing.
  const int rcId = AddRecord(data.Length());
  WriteRecord(rcId, data);
  return rcId;
}

void RecordStore::WriteRecord(int rcId, const Bytes& data) {
  if (IsResourceStore()) return;
  // Sealing comes before the key, so the checksum is enciphered along with the payload and can
  // reveal a wrong key on reading.
  const Bytes stored = CRC64::Seal(data);
  ApplyKey(stored);
  WriteStored(GetFileName(rsId_, rcId), stored);
}

bool RecordStore::HoldsRecord(int rcId, const Bytes& data) const {
  if (IsResourceStore()) return false;
  const Bytes stored = CRC64::Seal(data);
  ApplyKey(stored);
  try {
    // Compares enciphered bytes, which avoids deciphering the stored record. A save still under
    // the default key therefore counts as not held once another key is in force.
    return stored.SameElements(ReadStored(GetFileName(rsId_, rcId)));
  } catch (const Exception& e) {
    Log::Info(e);
    return false;
  }
}

void RecordStore::WriteRecord(int rcId, const Array<Bytes>& data) {
  // The temporary keeps the bytes alive during the write, while the caller's array has let go of
  // them even if the write throws.
  WriteRecord(rcId, std::exchange(data[0], nullptr));
}

void RecordStore::WriteRecord(int rsId, int rcId, const Bytes& data) {
  OpenRecordStore(rsId)->WriteRecord(rcId, data);
}

void RecordStore::RemoveLastRecord() {
  const int count = GetNumRecords();
  // The count can drop by more than one: with records 0, 1 and 4, removing 4 takes it from 5 to 2.
  if (count > 0) RemoveStored(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
  if (IsResourceStore()) return;
  for (const String& name : StoredNames()) RemoveStored(name);
}

// The resource list

int RecordStore::CreateResource(const String& file) {
  // The new id is the old length. The first call also brings the list into being, which turns
  // store 1 into the read-only resource store.
  const int id = resourceFiles_ ? resourceFiles_.Length() : 0;
  RegistResource(id, file);
  return id;
}

void RecordStore::RegistResource(int id, const String& file) {
  if (!resourceFiles_ || id >= resourceFiles_.Length()) {
    // Grows to exactly id + 1. Registering id 5 in a list of two gives length 6, with slots 2 to 4
    // left at their default.
    const Array<String> grown(id + 1);
    if (resourceFiles_) std::copy(resourceFiles_.begin(), resourceFiles_.end(), grown.begin());
    resourceFiles_ = grown;
  }
  resourceFiles_[id] = file;
}

String RecordStore::GetResourceFile(int id) {
  return resourceFiles_ && id < resourceFiles_.Length() ? resourceFiles_[id] : nullptr;
}

// Export and import: a flag byte for "compressed", then each record's number and payload

Bytes RecordStore::ReadAllRecords(const Array<int>& exclude, bool compress) {
  const auto store = OpenRecordStore(SAVE_STORE);
  ByteArrayOutputStream body;
  for (int rcId = 0, count = store->GetNumRecords(); rcId < count; rcId++) {
    if (exclude && std::find(exclude.begin(), exclude.end(), rcId) != exclude.end()) continue;
    StreamUtil::WriteInt(body, rcId);
    // A gap in the numbers is exported as an empty payload, and a damaged record ends the export
    // with ReadRecord's exception.
    StreamUtil::Write(body, store->ReadRecord(rcId), true);
  }
  ByteArrayOutputStream result;
  // The flag stays outside the compressed block, because the import needs it before it can expand
  // the rest.
  StreamUtil::WriteBoolean(result, compress);
  StreamUtil::Write(result,
                    compress ? Compressor::Compress(body.ToByteArray()) : body.ToByteArray());
  return result.ToByteArray();
}

void RecordStore::WriteAllRecords(const Bytes& data) {
  ByteArrayInputStream whole(data);
  const bool compressed = StreamUtil::ReadBoolean(whole);
  const Bytes rest = StreamUtil::Read(whole);
  ByteArrayInputStream body(compressed ? Compressor::Expand(rest) : rest);

  // Collected in full before the store is touched, so that a bad last record cannot leave the
  // earlier ones already replaced.
  std::vector<std::pair<int, Bytes>> records;
  while (body.Available() > 0) {
    const int rcId = StreamUtil::ReadInt(body);
    const Bytes payload = StreamUtil::Read(body, true);
    // Numbers run from 0 to 999; a larger one does not fit the three digits of a name.
    if (rcId < 0 || rcId >= RECORDS_PER_STORE || !payload) throw IllegalFileException();
    records.emplace_back(rcId, payload);
  }

  const auto store = OpenRecordStore(SAVE_STORE);
  for (const auto& [rcId, payload] : records) {
    // Counted here, because during a replay the added records never appear.
    for (int count = store->GetNumRecords(); count < rcId; count++) store->AddRecord(0);
    // With two records present and rcId 4, the loop above has added 2 and 3 as empty ones, and
    // this write creates 4 itself.
    store->WriteRecord(rcId, payload);
  }
}

// Backups

bool RecordStore::IsSupportsBackup() {
  return !usePreference_ && (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ||
                             Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

String RecordStore::GetBackupFileName(int rsId, int rcId) {
  const String name = GetFileName(rsId, rcId);
  // "0012" becomes "0012_backup" and "title.dat" becomes "title_backup.dat". The suffix also keeps
  // a numbered backup from being counted or migrated as a record.
  const int end = name.Contains(u'.') ? name.LastIndexOf(u'.') : name.Length();
  return name.Substring(0, end) + "_backup" + name.Substring(end);
}

bool RecordStore::Backup(int rsId, int rcId) {
  if (!IsSupportsBackup()) return false;
  const Bytes stored = rootStorage_->Read(GetFileName(rsId, rcId));
  // An empty record is not copied, so it cannot replace an earlier good backup. The bytes stay
  // enciphered and need the same key after a restore.
  return HasContent(stored) && rootStorage_->Write(GetBackupFileName(rsId, rcId), stored);
}

bool RecordStore::ExistBackup(int rsId, int rcId) {
  return IsSupportsBackup() && rootStorage_->Exists(GetBackupFileName(rsId, rcId));
}

bool RecordStore::Restore(int rsId, int rcId) {
  if (!IsSupportsBackup()) return false;
  const String backup = GetBackupFileName(rsId, rcId);
  const Bytes stored = rootStorage_->Read(backup);
  if (!HasContent(stored) || !rootStorage_->Write(GetFileName(rsId, rcId), stored)) return false;
  // Deleted only once the write has succeeded; after a failure the backup is still there for
  // another attempt.
  rootStorage_->Delete(backup);
  return true;
}

// Migrations

void RecordStore::PreferencesToFile() {
  if (usePreference_) return;
  MigrateEach(PivraPlugin::GetPreferenceKeys(), [](const String& key, int number) {
    // 12 is store 0, record 12; 1005 is store 1, record 5.
    const int rsId = number / RECORDS_PER_STORE, rcId = number % RECORDS_PER_STORE;
    const Bytes stored = PivraPlugin::GetPreference(key);
    const bool wanted = HasContent(stored) && !RecordStore(rsId).ExistRecord(rcId);
    // Only a failed write keeps the preference. If a file already exists it wins, and the
    // preference is dropped all the same.
    if (wanted && !rootStorage_->Write(GetFileName(rsId, rcId), stored)) return;
    PivraPlugin::RemovePreference(key);
  });
}

void RecordStore::FileToPreferences() {
  if (!usePreference_) return;
  MigrateEach(rootStorage_->GetFiles(), [](const String& file, int number) {
    const int rsId = number / RECORDS_PER_STORE, rcId = number % RECORDS_PER_STORE;
    const Bytes stored = rootStorage_->Read(file);
    if (HasContent(stored) && !RecordStore(rsId).ExistRecord(rcId)) {
      // PutPreference reports no result; if it throws, the deletion below is skipped and
      // MigrateEach goes on with the next file.
      PivraPlugin::PutPreference(GetFileName(rsId, rcId), stored);
    }
    rootStorage_->Delete(file);
  });
}

// A developer build that has no saves yet offers the packaged ones, once a run.

void RecordStore::OfferTestData() const {
  if (testDataDialog_ || Config::MORLA_EDITOR || GetNumRecords() > 0) return;
  // Set before the file is looked at, so a missing or unsuitable one is not tried again in this
  // run.
  testDataDialog_ = true;
  const Bytes file = Storage::Read(Storage::MEDIA_RESOURCE, 0, "save.bin");
  if (!file || file.size() < TEST_DATA_MARK.size() ||
      !std::equal(TEST_DATA_MARK.begin(), TEST_DATA_MARK.end(), file.begin())) {
    return;
  }
  ui::Dialog dialog(ui::Dialog::DIALOG_YESNO, "確認");
  dialog.SetText("テストデータを使いますか？");
  dialog.Show([file](int button) {
    if (button == ui::Dialog::BUTTON_YES) InstallTestData(file);
  });
}

void RecordStore::InstallTestData(const Bytes& file) {
  ByteArrayInputStream stream(file);
  stream.Skip(TEST_DATA_MARK.size());
  // The names are relative to the medium, whatever the root folder is.
  Storage folder(Storage::MEDIA_RECORDSTORE, 1, Storage::GetFolder(Storage::MEDIA_RECORDSTORE));
  // Each entry is a name followed by bytes that are stored as they come, so they must already be
  // sealed and enciphered. A count of zero or less installs nothing.
  for (int count = StreamUtil::ReadInt(stream); count > 0; count--) {
    const String name = StreamUtil::ReadString(stream);
    const Bytes stored = StreamUtil::Read(stream, true);
    // Checked before either kind of write. The exception ends the installation, and entries
    // written earlier stay.
    if (!Storage::StaysInFolder(name)) throw IllegalFileException("not a record's name: " + name);
    if (usePreference_) {
      PivraPlugin::PutPreference(name, stored);
    } else {
      folder.Write(name, stored);
    }
  }
}

}  // namespace pivra::morla::io
