#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

class Storage;

class RecordStoreListener {
 public:
  virtual ~RecordStoreListener() = default;
  virtual void OnWriteRecordError() = 0;
};

// Numbered stores of numbered records, each checksummed and enciphered. Store 0 holds the saves,
// as files in the record folder or as values of the bridge's preference store. Once the resource
// list is set, store 1 is the packaged archives, and read-only.
class RecordStore {
 public:
  static constexpr int CRC_SIZE = 8;

  // Opens the record folder under the current root folder; call it again when that changes.
  static bool Setup();
  static bool CreateRecordStore() { return Setup(); }
  // Granted only to an Android configuration outside the editor.
  static void SetPreferenceMode(bool use);

  // A plug-in assembly has a folder of its own. Without a key, Encrypter's current one serves.
  static Ref<RecordStore> OpenRecordStore(int rsId, const String& assemblyName = nullptr,
                                          const Bytes& key = nullptr);
  explicit RecordStore(int rsId);
  void CloseRecordStore() {}
  void Dispose() {}

  // One more than the highest record number.
  int GetNumRecords() const;
  bool ExistRecord(int rcId) const;
  // The stored size, checksum included; -1 when absent.
  int GetRecordSize(int rcId) const;

  // Empty for a missing record; an IllegalFileException for a damaged one or another key.
  Bytes ReadRecord(int rcId) const;
  static Bytes ReadRecord(int rsId, int rcId);

  // Both return the new record's number. The first adds an empty record, whatever the size.
  int AddRecord(int size);
  int AddRecord(const Bytes& data);
  void WriteRecord(int rcId, const Bytes& data);
  // Writes element 0 and clears it, so that a large save is not held longer than needed.
  void WriteRecord(int rcId, const Array<Bytes>& data);
  static void WriteRecord(int rsId, int rcId, const Bytes& data);
  // Whether the store already holds exactly what WriteRecord(rcId, data) would store; a record
  // that cannot be read is not held.
  bool HoldsRecord(int rcId, const Bytes& data) const;
  void RemoveLastRecord();
  // Empties the whole record folder, other stores and backups included.
  void RemoveAllRecord();

  static String GetFileName(int rsId, int rcId);
  // Where a record is kept, for messages: its file where the records are files, else its name.
  static String GetPlace(int rsId, int rcId);

  // The packaged archives of store 1, by record number.
  static void SetResourceFiles(const Array<String>& files) { resourceFiles_ = files; }
  static int CreateResource(const String& file);
  static void RegistResource(int id, const String& file);
  static String GetResourceFile(int id);

  // Store 0 as one block, deciphered, for moving to another device. An import that cannot be
  // read to its end writes nothing.
  static Bytes ReadAllRecords(const Array<int>& exclude, bool compress);
  static void WriteAllRecords(const Bytes& data);

  static bool IsSupportsBackup();
  static String GetBackupFileName(int rsId, int rcId);
  static bool Backup(int rsId, int rcId);
  static bool ExistBackup(int rsId, int rcId);
  static bool Restore(int rsId, int rcId);

  // Bring over the records that were saved in the other mode.
  static void PreferencesToFile();
  static void FileToPreferences();

  static void SetListener(Ptr<RecordStoreListener> listener) { listener_ = listener; }

  static int GetSizeAvailable() { return GetCapacity(); }
  static int GetCapacity() { return 1 << 20; }
  static int GetSize() { return 0; }
  static int GetRecordInfoSize() { return 33; }
  static int GetDataWriteSize(int size) { return size + 9; }

  static inline Array<String> resourceFiles_;
  static inline Ptr<RecordStoreListener> listener_;

 private:
  static constexpr int SAVE_STORE = 0;
  static constexpr int RESOURCE_STORE = 1;
  // A record's name is the store's number and three digits.
  static constexpr int RECORDS_PER_STORE = 1000;

  bool IsResourceStore() const { return rsId_ == RESOURCE_STORE && resourceFiles_; }
  Array<String> StoredNames() const;
  Bytes ReadStored(const String& name) const;
  void WriteStored(const String& name, const Bytes& stored);
  void RemoveStored(const String& name);
  void ApplyKey(const Bytes& bytes) const;

  void OfferTestData() const;
  static void InstallTestData(const Bytes& file);

  static inline Ref<Storage> rootStorage_;
  static inline bool usePreference_ = false;
  static inline bool testDataDialog_ = false;

  int rsId_;
  Ref<Storage> storage_;
  Bytes encryptionKey_;
};

}  // namespace pivra::morla::io
