/*
 * Keeps the values of one facility use and saves them with a link to the facility. The link is
 * stored as an object id: `Deserialize` reads the id and `Deserialize_final` turns it into an
 * object, so the second call must wait until the tenants can be looked up.
 */
#include "game/data/world/HumanActionRecord.h"

#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/world/PoolManager.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> HumanActionRecord::apdat_;
Ptr<UserData> HumanActionRecord::udat_;
Ptr<PoolManager> HumanActionRecord::pool_;

void HumanActionRecord::Init() {
  paramI_.Fill(0);
  tenant_ = nullptr;
  tenantObjId_ = -1;
}

void HumanActionRecord::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  pool_ = &PoolManager::GetInstance();
}

HumanActionRecord HumanActionRecord::Create_test(int actionId) {
  HumanActionRecord record;
  record.paramI_[PARAMI_ACTION_ID] = actionId;
  record.paramI_[PARAMI_ROADTENANT_DATAID] = 2;
  record.paramI_[PARAMI_FLAG] = 0;
  return record;
}

void HumanActionRecord::Add_record(const Vector<Ref<HumanActionRecord>>& list,
                                   Ref<HumanActionRecord> record) {
  // The new record goes in before the trimming, so a full list of nine grows to ten and then loses
  // its first, oldest entry.
  list.AddElement(record);
  while (list.Size() > RECORD_MAX) list.RemoveElementAt(0);
}

void HumanActionRecord::Serialize(OutputStream& os) const {
  StreamUtil::WriteShort(os, PARAMI_MAX);
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  // The id comes from `tenant_`, not `tenantObjId_`, so a loaded record saved before
  // `Deserialize_final` would write -1.
  StreamUtil::WriteInt(os, tenant_ ? tenant_->Get_objId() : -1);
}

void HumanActionRecord::Deserialize(InputStream& is) {
  const int n = StreamUtil::ReadShort(is);
  // Fewer values than PARAMI_MAX are accepted: with 5 stored, the last two stay 0. More are
  // refused, as they would not fit the array.
  if (n < 0 || n > PARAMI_MAX || static_cast<int64_t>(n) * 4 > is.Available()) {
    throw IOException(String("action record: ") + n + " values");
  }
  FixedArray<int, PARAMI_MAX> param{};
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  const int tenantObjId = StreamUtil::ReadInt(is);
  paramI_ = param;
  tenantObjId_ = tenantObjId;
  // Clears a link from before the load, so that it cannot be mistaken for the loaded one.
  tenant_ = nullptr;
}

void HumanActionRecord::Deserialize_final() {
  tenant_ = tenantObjId_ == -1 ? nullptr : Tenant::Get_tenant_fromObjId(tenantObjId_);
}

}  // namespace quilmar::game
