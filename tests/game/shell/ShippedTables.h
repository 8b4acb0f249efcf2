// A hub of its own with fresh records and every table the game ships, loaded and bound as the
// loader leaves them, for tests of the town and the match that do not boot the whole game.
#pragma once

#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/Tables.h"

namespace test {

enum class Events { Loaded, Left };

// Makes the hub current and returns the packed tables for anything else a test reads from them.
inline Ref<pivra::morla::util::JarInflater> LoadShippedTables(Events events = Events::Loaded) {
  using quilmar::main::AppData;
  namespace boot = quilmar::form::boot;
  AppData::SetInstance(MakeRef<AppData>());
  const Ptr<AppData> hub = AppData::GetInstance();
  AppData::OpenStores();
  hub->sysSave_ = AppData::NewSystemRecord();
  hub->save_ = AppData::NewGameRecord();
  hub->Set_saveDataVersion();
  const auto tables = MakeRef<pivra::morla::util::JarInflater>(
      pivra::morla::io::RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
  boot::LoadAllTables(*tables, *hub, [] {});
  if (events == Events::Loaded) {
    hub->eventData_ = boot::AdjustEventRows(boot::LoadEventRows(*tables));
  }
  boot::BindAllTables();
  return tables;
}

}  // namespace test
