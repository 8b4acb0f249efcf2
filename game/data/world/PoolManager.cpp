/*
 * Steps business actions through ACTSTATE_PRIPARE, HOLD and WAIT by comparing their accumulated
 * minutes with their hour limits, and applies an action's effect when it leaves PRIPARE. A single
 * process-wide object holds the time bars and a small value array; GetInstance makes it on first
 * use, and Rebind either cuts it off from the hub or resets it for a new one. Vehicle reads the
 * bus stop address stored here to place its buses, and uses the number Appear_bus gives a bus to
 * find the one ahead of it.
 */
#include "game/data/world/PoolManager.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/world/Vehicle.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using data::BusinessActionData;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

PoolManager& PoolManager::GetInstance() {
  static PoolManager* const instance = [] {
    auto* created = new PoolManager();
    created->Init();
    // Set only after Init has filled the pool, so Rebind does nothing while there is no finished
    // pool.
    instance_ = created;
    return created;
  }();
  return *instance;
}

void PoolManager::Rebind(bool toNewHub) {
  if (!instance_) return;
  if (toNewHub) {
    instance_->Init();
  } else {
    // Only the pointers are dropped; the time bars and values stay until the next Init.
    // Update_businessAction and Appear_bus go through apdat_, so neither may run before the pool
    // is bound again.
    instance_->apdat_ = nullptr;
    instance_->udat_ = nullptr;
  }
}

void PoolManager::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
  timeBarList_ = Vector<Array<int>>();
}

void PoolManager::Update_businessAction(int progressMinute) {
  // Goes from last to first because a removal shifts the later bars down, and a forward loop would
  // then skip one.
  for (int i = timeBarList_.Size() - 1; i >= 0; i--) {
    const Array<int> bar = timeBarList_.ElementAt(i);
    if (bar[TIMEBAR_IDX_DATATYPE] != TIMEBAR_TYPE_STOREPOPULARUP) continue;
    bar[TIMEBAR_IDX_TIME_SEC] += progressMinute;
    // A bar at 50 with goal 60 reaches 60 on a step of 10 and is removed in the same call.
    if (bar[TIMEBAR_IDX_TIME_SEC] >= bar[TIMEBAR_IDX_TIME_GOAL]) timeBarList_.RemoveElementAt(i);
  }
  const auto& rows = apdat_->businessActionData_;
  // Without a row of the report kind no row is the report row.
  const Ptr<BusinessActionData> report = BusinessActionData::data_animalReport;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<BusinessActionData> row = rows[i];
    const int state = row->paramI_[BusinessActionData::PARAMI_ACTSTATE];
    if (state == ACTSTATE_NONE || state == ACTSTATE_FINISH) continue;
    if (report && row.get() == report.get()) continue;
    row->paramI_[BusinessActionData::PARAMI_ACTSTATECNT]++;
    // Added before the phase check, so this step's time already counts in it. Each row is checked
    // once per call, so even a very long step takes it through one phase at most.
    row->paramI_[BusinessActionData::PARAMI_MINUTECNT] += progressMinute;
    Update_actState(*row, progressMinute);
  }
}

void PoolManager::Update_actState(BusinessActionData& row, int /*progressMinute*/) {
  const int minutes = row.paramI_[BusinessActionData::PARAMI_MINUTECNT];
  switch (row.paramI_[BusinessActionData::PARAMI_ACTSTATE]) {
    case ACTSTATE_PRIPARE:
      // The limit is in hours and the counter in minutes: a pripareHour_ of 2 gives 120, so 119
      // still waits and 120 goes on.
      if (minutes < row.pripareHour_ * 60) return;
      // The script runs for every type; the branches below then add what is special to
      // advertisements, buses and extensions. The move to HOLD at the end keeps this from running
      // again on the next update.
      apdat_->ExecuteScript(row.execsScript_, 1, row.Get_name2(true), nullptr, 0, 0, -1, -1, 0,
                            true);
      if (row.type_ == TYPE_ADVERTISE) {
        udat_->Add_townPopularPoint_regist(row.value_, true, TPPID_ADVERTISE);
      } else if (row.type_ == TYPE_BUS) {
        apdat_->surroundAreaData_[row.paramI_[BusinessActionData::PARAMI_DATAID]]->Regist_busNum();
      } else if (row.type_ == TYPE_EXTEND) {
        udat_->Proc_extend(udat_->Get_extendIndex() + 1);
      }
      row.Change_actState(ACTSTATE_HOLD);
      return;
    case ACTSTATE_HOLD:
      if (minutes < row.holdHour_ * 60) return;
      if (row.type_ == TYPE_EXTEND || row.type_ == TYPE_INVEST) {
        // Update_businessAction passes over FINISH rows, so these actions stop here, while those
        // sent to WAIT go back to NONE once waitHour_ has passed.
        row.Change_actState(ACTSTATE_FINISH);
      } else if (row.type_ == TYPE_BUS || row.type_ == TYPE_ADVERTISE ||
                 row.type_ == TYPE_DEVEL_GOODS || row.type_ == TYPE_DEVEL_FOOD) {
        row.Change_actState(ACTSTATE_WAIT);
      }
      Proc_removeTimeBarElement(TIMEBAR_TYPE_BUSINESSACTION, row.id_);
      return;
    case ACTSTATE_WAIT:
      if (minutes >= row.waitHour_ * 60) row.Change_actState(ACTSTATE_NONE);
      return;
    default: return;
  }
}

void PoolManager::Proc_removeTimeBarElement(int dataType, int dataId) {
  if (dataType != TIMEBAR_TYPE_BUSINESSACTION) return;
  // The loop does not stop at the first match, so duplicate bars for one action all go.
  for (int i = timeBarList_.Size() - 1; i >= 0; i--) {
    const Array<int> bar = timeBarList_.ElementAt(i);
    if (bar[TIMEBAR_IDX_DATATYPE] == TIMEBAR_TYPE_BUSINESSACTION &&
        bar[TIMEBAR_IDX_DATAID] == dataId) {
      timeBarList_.RemoveElementAt(i);
    }
  }
}

void PoolManager::Serialize(OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, timeBarList_.Size());
  for (int i = 0; i < timeBarList_.Size(); i++) {
    const Array<int> bar = timeBarList_.ElementAt(i);
    StreamUtil::WriteShort(os, bar.Length());
    for (const int value : bar) StreamUtil::WriteInt(os, value);
  }
}

// The record is read whole before anything changes; a count out of range fails the load.
void PoolManager::Deserialize(InputStream& is) {
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("business pool: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  const int bars = StreamUtil::ReadShort(is);
  // Each bar takes at least the two bytes of its length, so 10 bytes left can hold no more than 5
  // bars. Checking this first avoids looping on an impossible count.
  if (bars < 0 || static_cast<int64_t>(bars) * 2 > is.Available()) {
    throw IOException(String("business pool: ") + bars + " time bars");
  }
  Vector<Array<int>> list;
  for (int b = 0; b < bars; b++) {
    const int length = StreamUtil::ReadShort(is);
    if (length < 0 || length > TIMEBAR_IDX_MAX) {
      throw IOException(String("business pool: a time bar of ") + length);
    }
    // Sized to the full TIMEBAR_IDX_MAX even when the saved bar is shorter, so every TIMEBAR_IDX
    // slot can be indexed afterwards.
    Array<int> bar(TIMEBAR_IDX_MAX);
    for (int i = 0; i < length; i++) bar[i] = StreamUtil::ReadInt(is);
    list.AddElement(bar);
  }
  paramI_ = param;
  timeBarList_ = list;
}

void PoolManager::Set_busStopAddress(int ax, int ay) {
  paramI_[PARAMI_BUSSTOP_ADDRESS_X] = ax;
  paramI_[PARAMI_BUSSTOP_ADDRESS_Y] = ay;
}

void PoolManager::Appear_bus(data::SurroundAreaData& area) {
  // The bus takes the old value: after Init the first gets 0 and the counter becomes 1.
  // Vehicle::Get_frontVehicle relies on consecutive numbers.
  const int number = paramI_[PARAMI_TODAY_BUSNUMBER]++;
  const Ref<Vehicle> bus = MakeRef<Vehicle>();
  bus->pos_.Set(Vehicle::Get_vehiclePlacePos(Vehicle::VEHICLEPLACEID_ENTRANCE1));
  bus->paramI_[Vehicle::PARAMI_VEHICLETYPE] = 0;
  bus->paramI_[Vehicle::PARAMI_IMGID] = 0;
  bus->paramI_[Vehicle::PARAMI_DIRECT] = 0;
  bus->paramI_[Vehicle::PARAMI_TODAY_BUSNUMBER] = number;
  // Vehicle::Update uses this id as an index into surroundAreaData_ when the bus leaves the map.
  bus->paramI_[Vehicle::PARAMI_SURROUNDAREADATAID] = area.id_;
  bus->Change_state(Vehicle::STATE_00_MOVE_GO_BUSSTOP);
  apdat_->vehicleList_.AddElement(bus);
  Log::Info(String("■PoolManager Appear_bus() todayBusNumber = ") + number +
            ", surroundAreaData = " + area.Get_name(false));
}

}  // namespace quilmar::game
