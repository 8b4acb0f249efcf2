// One facility use of a person, kept in the person's record (at most nine).
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class PoolManager;
class Tenant;
class UserData;

class HumanActionRecord {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  static constexpr int PARAMI_ACTION_ID = 0;
  static constexpr int PARAMI_ROADTENANT_DATAID = 1;
  static constexpr int PARAMI_FLAG = 2;
  static constexpr int PARAMI_TENANT_OBJID = 3;
  static constexpr int PARAMI_ANIMALOBJDATA_OBJID1 = 4;
  static constexpr int PARAMI_ANIMALOBJDATA_OBJID2 = 5;
  static constexpr int PARAMI_OBJECTAREA_OBJID = 6;
  static constexpr int PARAMI_MAX = 7;
  static constexpr int RECORD_MAX = 9;

  HumanActionRecord() { Init(); }

  void Init();
  static void Setting();
  static HumanActionRecord Create_test(int actionId);
  // Appends a record to a person's list, dropping the oldest beyond RECORD_MAX.
  static void Add_record(const Vector<Ref<HumanActionRecord>>& list, Ref<HumanActionRecord> record);
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);
  void Deserialize_final();

  FixedArray<int, PARAMI_MAX> paramI_{};
  // Cut at the next load or new game.
  Ref<Tenant> tenant_;
  // The facility's stored object id until Deserialize_final resolves it; -1 none.
  int tenantObjId_ = -1;

  static Ptr<main::AppData> apdat_;
  static Ptr<UserData> udat_;
  static Ptr<PoolManager> pool_;
};

}  // namespace quilmar::game
