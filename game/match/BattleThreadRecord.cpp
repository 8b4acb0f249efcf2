// The practice ring's flow inside its facility's record. The match ring's flow is never saved.
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/match/BattleThread.h"
#include "game/match/SynchroAction.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;

namespace {

using Pair = FixedArray<int, 2>;

// A count in front of a list; one above what the writer writes marks a damaged save.
int ReadCount(InputStream& is, int max, const char* what) {
  // A count below the maximum is accepted, so callers must cope with fewer entries than the
  // present layout has.
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > max) throw IOException(String("battle flow record: ") + what + " count " + n);
  return n;
}

// The largest signed 16-bit value; lists have no tighter limit of their own.
constexpr int LIST_MAX = 0x7fff;

// A missing person still takes up two ints, -1 and -1, so the reader stays in step with the
// stream.
void WritePair(OutputStream& os, const Ref<Character2>& chara) {
  StreamUtil::WriteInt(os, chara ? chara->Get_objType() : -1);
  StreamUtil::WriteInt(os, chara ? chara->Get_objId() : -1);
}

// Reads bare numbers and looks nobody up; that waits for Deserialize_final.
Pair ReadPair(InputStream& is) {
  const int type = StreamUtil::ReadInt(is);
  const int id = StreamUtil::ReadInt(is);
  return {type, id};
}

void WriteList(OutputStream& os, const Vector<Ref<Character2>>& list) {
  StreamUtil::WriteShort(os, list.Size());
  for (int i = 0; i < list.Size(); i++) WritePair(os, list[i]);
}

Vector<Pair> ReadList(InputStream& is, const char* what) {
  Vector<Pair> pairs;
  const int n = ReadCount(is, LIST_MAX, what);
  for (int i = 0; i < n; i++) pairs.Add(ReadPair(is));
  return pairs;
}

// Pairs that name no person are skipped.
Vector<Ref<Character2>> Resolve(const Vector<Pair>& pairs) {
  // Builds a new vector in the saved order. A skipped pair leaves no gap, so later persons move up
  // one place.
  Vector<Ref<Character2>> list;
  for (int i = 0; i < pairs.Size(); i++) {
    if (const Ref<Character2> chara = Character2::Get_charaObj(pairs[i][0], pairs[i][1])) {
      list.Add(chara);
    }
  }
  return list;
}

}  // namespace

// Deserialize reads the same fields in the same order, so a change here needs its counterpart
// there. The ring itself is not written: it is fetched again through the facility.
void BattleThread::Serialize(OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (int i = 0; i < paramI_.Length(); i++) StreamUtil::WriteInt(os, paramI_[i]);
  const Ref<Tenant> tenant = Get_tenant();
  // -1 stands for no facility, and Deserialize_final tests for it.
  StreamUtil::WriteInt(os, tenant ? tenant->Get_objId() : -1);
  WriteList(os, charaList_team1_);
  WriteList(os, charaList_team2_);
  StreamUtil::WriteShort(os, synchroActionList_.Size());
  // Exchanges are written whole, while persons go out as type and id, because the flow does not
  // hold the persons' own data.
  for (int i = 0; i < synchroActionList_.Size(); i++) synchroActionList_[i]->Serialize(os);
  // A grid that was never built is written as 0 rows and comes back empty, which
  // Update_environmentMap takes as nothing to do.
  StreamUtil::WriteShort(os, environmentMap_.Length());
  for (int z = 0; z < environmentMap_.Length(); z++) {
    const Array<Ref<Node>> row = environmentMap_[z];
    StreamUtil::WriteShort(os, row.Length());
    for (int x = 0; x < row.Length(); x++) row[x]->Serialize(os);
  }
  StreamUtil::WriteShort(os, 2);
  for (int t = 0; t < 2; t++) WritePair(os, update_mainChara_[t]);
  StreamUtil::WriteShort(os, 2);
  for (int t = 0; t < 2; t++) WritePair(os, update_target_[t]);
  StreamUtil::WriteShort(os, 2);
  for (int t = 0; t < 2; t++) WriteList(os, update_subCharaList_[t]);
}

// First of two loading stages. It fills the parameters, exchanges and grid, but keeps persons and
// facility as ids, so the flow must not run until Deserialize_final has resolved them.
void BattleThread::Deserialize(InputStream& is) {
  // A fresh array keeps values of an earlier state from surviving when the record holds fewer
  // parameters than PARAMI_MAX.
  paramI_ = Array<int>(PARAMI_MAX);
  const int paramNum = ReadCount(is, PARAMI_MAX, "parameter");
  for (int i = 0; i < paramNum; i++) paramI_[i] = StreamUtil::ReadInt(is);
  ringObj_ = nullptr;
  deserializeFinal_tenantObjId_ = StreamUtil::ReadInt(is);
  deserializeFinal_charaList_team1_ = ReadList(is, "team");
  deserializeFinal_charaList_team2_ = ReadList(is, "team");
  // Starts a new list instead of adding to the old one; the exchanges then go in as written, which
  // keeps them oldest first.
  synchroActionList_ = Vector<Ref<SynchroAction>>();
  const int synchroNum = ReadCount(is, LIST_MAX, "exchange");
  for (int i = 0; i < synchroNum; i++) {
    const auto synchro = MakeRef<SynchroAction>();
    synchro->Deserialize(is);
    synchroActionList_.Add(synchro);
  }
  const int rows = ReadCount(is, ENVIRONMENTMAP_H, "grid row");
  environmentMap_ = Array<Array<Ref<Node>>>(rows);
  for (int z = 0; z < rows; z++) {
    const int columns = ReadCount(is, ENVIRONMENTMAP_W, "grid column");
    environmentMap_[z] = Array<Ref<Node>>(columns);
    for (int x = 0; x < columns; x++) {
      environmentMap_[z][x] = MakeRef<Node>();
      environmentMap_[z][x]->Deserialize(is);
    }
  }
  const int mains = ReadCount(is, 2, "main");
  for (int t = 0; t < mains; t++) deserializeFinal_update_mainChara_[t] = ReadPair(is);
  const int targets = ReadCount(is, 2, "target");
  for (int t = 0; t < targets; t++) deserializeFinal_update_target_[t] = ReadPair(is);
  const int subs = ReadCount(is, 2, "partner list");
  // Clears both sides first, since the record may hold fewer than two lists and the rest must end
  // up empty.
  for (int t = 0; t < 2; t++) deserializeFinal_update_subCharaList_[t] = Vector<Pair>();
  for (int t = 0; t < subs; t++) deserializeFinal_update_subCharaList_[t] = ReadList(is, "partner");
}

// Second loading stage. The facility and the persons must already be found by their ids when it
// runs.
void BattleThread::Deserialize_final() {
  ringObj_ = nullptr;
  tenant_ = nullptr;
  if (deserializeFinal_tenantObjId_ != -1) {
    const Ref<Tenant> tenant = Tenant::Get_tenant_fromObjId(deserializeFinal_tenantObjId_);
    // An unknown facility stops the load, unlike an unknown person, who is just left out of the
    // lists.
    if (!tenant) {
      throw IOException(String("battle flow record: no facility ") + deserializeFinal_tenantObjId_);
    }
    tenant_ = tenant;
    // Must follow the facility lookup, the one source of the ring here; with no facility the ring
    // stays null.
    ringObj_ = tenant->Get_ringObj();
  }
  charaList_team1_ = Resolve(deserializeFinal_charaList_team1_);
  charaList_team2_ = Resolve(deserializeFinal_charaList_team2_);
  for (int z = 0; z < environmentMap_.Length(); z++) {
    for (int x = 0; x < environmentMap_[z].Length(); x++)
      environmentMap_[z][x]->Deserialize_final();
  }
  for (int t = 0; t < 2; t++) {
    const Pair main = deserializeFinal_update_mainChara_[t];
    const Pair target = deserializeFinal_update_target_[t];
    // A type of -1 is the mark WritePair leaves for nobody, so it becomes null without a lookup.
    update_mainChara_[t] = main[0] == -1 ? nullptr : Character2::Get_charaObj(main[0], main[1]);
    update_target_[t] = target[0] == -1 ? nullptr : Character2::Get_charaObj(target[0], target[1]);
    update_subCharaList_[t] = Resolve(deserializeFinal_update_subCharaList_[t]);
  }
  // Runs last, when the flow's own teams, active wrestlers, ring and grid are set again.
  for (int i = 0; i < synchroActionList_.Size(); i++) synchroActionList_[i]->Deserialize_final();
}

}  // namespace quilmar::game
