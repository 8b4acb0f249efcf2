#pragma once

#include "framework/foundation/Core.h"
#include "framework/storage/records/SecureProperty.h"

namespace quilmar::system::migration::ui {

// Moving the saves to another device. Its record is the first block of the service record: the
// state of the last migration and the data code of the last upload.
class Migration {
 public:
  static constexpr int MIGSAVEP_END = 0;
  static constexpr int MIGSAVEI_MIGRATION_VER = 0;
  static constexpr int MIGSAVEI_MIGRATION_STATE = 1;
  static constexpr int MIGSAVEI_FORCE_MIGRATION = 2;
  static constexpr int MIGSAVEI_END = 3;
  static constexpr int MIGSAVEL_END = 0;
  static constexpr int MIGSAVES_MIGRATION_CODE = 0;
  static constexpr int MIGSAVES_END = 1;
  static constexpr int MIGSAVEB_END = 0;
  // What every Write stores as the record's version.
  static constexpr int MIGRATION_VER = 127;
  static constexpr int DLGID_MIG_CANCEL = 900;

  Migration();
  virtual ~Migration() = default;

  virtual void Init();
  // The record's bytes; marks the service record as carrying them.
  virtual Bytes Write();
  // Over a fresh record of the defaults.
  virtual void Load(const Bytes& data);

  int GetState() const { return migSave_->ints[MIGSAVEI_MIGRATION_STATE]; }
  String GetCode() const { return migSave_->strs[MIGSAVES_MIGRATION_CODE]; }

  // Index of the cancel label among the game's soft-key labels.
  int CANCEL_SOFT_KEY = 2;

 protected:
  static Ref<pivra::morla::util::SecureProperty> NewRecord();

  Ref<pivra::morla::util::SecureProperty> migSave_;
};

}  // namespace quilmar::system::migration::ui
