#include "game/services/migration/Migration.h"

#include "framework/services/client/PivraBase.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraService.h"

namespace quilmar::system::migration {

namespace ui {

using pivra::morla::util::SecureProperty;

Migration::Migration() : migSave_(NewRecord()) {}

Ref<SecureProperty> Migration::NewRecord() {
  Array<int> ints(MIGSAVEI_END);
  ints[MIGSAVEI_MIGRATION_VER] = 100;
  ints[MIGSAVEI_MIGRATION_STATE] = -1;
  ints[MIGSAVEI_FORCE_MIGRATION] = 0;
  return MakeRef<SecureProperty>(
      Array<Ref<SecureProperty>>(MIGSAVEP_END), ints, Array<int64_t>(MIGSAVEL_END),
      Array<String>::Filled(MIGSAVES_END, ""), Array<Bytes>(MIGSAVEB_END));
}

void Migration::Init() {}

Bytes Migration::Write() {
  migSave_->ints[MIGSAVEI_MIGRATION_VER] = MIGRATION_VER;
  const auto client = pivra::morla::system::PivraBase::GetInstance();
  if (!client->Check(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA)) {
    client->On(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  }
  return migSave_->ToByteArray();
}

void Migration::Load(const Bytes& data) {
  const Ref<SecureProperty> record = NewRecord();
  record->Load(data);
  migSave_ = record;
}

}  // namespace ui

Ptr<MyMigration> MyMigration::GetInstance() {
  // Lives as long as the program.
  static const Ref<MyMigration> made(std::shared_ptr<MyMigration>(new MyMigration()));
  return made;
}

void MyMigration::Init() {
  Migration::Init();
  CANCEL_SOFT_KEY = SOFT_LABEL_CANCEL;
}

}  // namespace quilmar::system::migration
