/*
 * Keeps a route node's place, costs and one-way links, and carries them through a save and a
 * two-phase load. A link is saved as tile address plus node id; Deserialize collects these
 * triples, and Deserialize_final turns them into nodes once the tiles and facilities stand. The
 * sub-grid cell is derived, not saved, so Set_nodeAddress has to follow a change of id or address.
 * Making or renewing a node raises a shared count by which the route search notices that its
 * remembered nodes are out of date.
 */
#include "game/town/Node.h"

#include "framework/storage/stream/StreamUtil.h"
#include "game/data/town/MapchipData.h"
#include "game/shell/AppData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

namespace {

// Null while no map exists, which the callers test before they use the tile.
Ptr<Mapchip> TownTile(int x, int y) {
  // Read in place: a load looks up a tile for each of some thirty thousand links.
  const auto& map = main::AppData::GetInstance()->map_;
  return map ? map->Get_mapchip(x, y) : nullptr;
}

}  // namespace

// The members start as Init leaves them.
Node::Node() { made_.fetch_add(1, std::memory_order_relaxed); }

Node::Node(int id, int x, int y) {
  made_.fetch_add(1, std::memory_order_relaxed);
  Set_id(id);
  address_ = {x, y};
  Set_nodeAddress();
}

void Node::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  pos_ = Vector3D();
  address_ = {};
  passList_ = Vector<Ref<Node>>();
}

void Node::Renew() {
  // The object stays where it was in memory, so only the raised count tells the route search that
  // its list no longer fits.
  made_.fetch_add(1, std::memory_order_relaxed);
  paramI_.Fill(0);
  pos_ = Vector3D();
  address_ = {};
  passList_.RemoveAllElements();
  isPassAble_ = false;
  done_ = false;
  cost_ = 0;
  from_ = nullptr;
  addCost_ = 0;
  workValue1_ = 0;
  cost_h_ = 0;
  cost_s_ = 0;
  nodeState_ = NODESTATE_NONE;
  work_check = false;
  work_valueF = 0;
  deserializeFinal_passList_.RemoveAllElements();
  nodeAddress_ = {};
  Set_nodeAddress();
}

void Node::Set_nodeAddress() {
  const int id = Get_id();
  // Columns follow the id, rows run against it: at tile 2, 5 id 0 gives 6, 17 and id 7 gives 7,
  // 15. From id 11 on the row part is negative, so id 11 gives 8, 14 there.
  nodeAddress_ = {3 * address_[0] + id % 3, 3 * address_[1] + (8 - id) / 3};
}

Ptr<Mapchip> Node::Get_mapchip_practice() const { return TownTile(address_[0], address_[1]); }

float Node::Get_addressPy_practice() const {
  const Ptr<Mapchip> tile = Get_mapchip_practice();
  if (!tile) return 0;
  // The first layer that holds a piece decides alone; no tile or no piece counts as flat.
  const Ptr<data::MapchipData> row = tile->Get_mapchipData(-1);
  return row && row->groundAy_ > 0 ? 16.0f : 0.0f;
}

String Node::Get_nodeInfo() const {
  return String("address = ") + address_[0] + ", " + address_[1] + ", id = " + Get_id();
}

void Node::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteVector3D(os, pos_);
  StreamUtil::WriteShort(os, 2);
  StreamUtil::WriteInt(os, address_[0]);
  StreamUtil::WriteInt(os, address_[1]);
  StreamUtil::WriteShort(os, passList_.Size());
  for (int i = 0; i < passList_.Size(); i++) {
    const Ref<Node> link = passList_[i];
    // A link off the map is stored under tile 0, 0 with its own id, which keeps three shorts per
    // link for Deserialize.
    const bool inMap = Map::Is_inMap(link->address_[0], link->address_[1]);
    StreamUtil::WriteShort(os, inMap ? link->address_[0] : 0);
    StreamUtil::WriteShort(os, inMap ? link->address_[1] : 0);
    StreamUtil::WriteShort(os, link->Get_id());
  }
  StreamUtil::WriteBoolean(os, isPassAble_);
}

void Node::Deserialize(java::io::InputStream& is) {
  const int count = StreamUtil::ReadShort(is);
  // Checked before anything is stored. A shorter record is accepted: with 5 values, slots 5 and 6,
  // the added costs, stay 0.
  if (count < 0 || count > PARAMI_MAX) throw IOException("node record: parameter count");
  // A map holds thousands of nodes: the parameters and links are read into the node's own lists.
  if (paramI_ && paramI_.Length() == PARAMI_MAX) {
    paramI_.Fill(0);
  } else {
    paramI_ = Array<int>(PARAMI_MAX);
  }
  for (int i = 0; i < count; i++) paramI_[i] = StreamUtil::ReadInt(is);
  pos_ = StreamUtil::ReadVector3D(is);
  StreamUtil::ReadShort(is);  // the address count; the address is always two ints
  const int x = StreamUtil::ReadInt(is);
  const int y = StreamUtil::ReadInt(is);
  address_ = {x, y};
  const int links = StreamUtil::ReadShort(is);
  if (deserializeFinal_passList_) {
    deserializeFinal_passList_.RemoveAllElements();
  } else {
    deserializeFinal_passList_ = Vector<FixedArray<int, 3>>();
  }
  if (links > 0) deserializeFinal_passList_.EnsureCapacity(links);
  for (int i = 0; i < links; i++) {
    const int lx = StreamUtil::ReadShort(is);
    const int ly = StreamUtil::ReadShort(is);
    const int id = StreamUtil::ReadShort(is);
    deserializeFinal_passList_.AddElement({lx, ly, id});
  }
  isPassAble_ = StreamUtil::ReadBoolean(is);
  Set_nodeAddress();
}

void Node::Deserialize_final() {
  passList_.RemoveAllElements();
  passList_.EnsureCapacity(deserializeFinal_passList_.Size());
  for (int i = 0; i < deserializeFinal_passList_.Size(); i++) {
    const FixedArray<int, 3> link = deserializeFinal_passList_[i];
    // A negative id names no node: such a link is dropped.
    if (link[2] < 0) continue;
    const Ptr<Mapchip> tile = TownTile(link[0], link[1]);
    if (!tile) continue;
    Ref<Node> node;
    // Ids 0 to 8 index the tile's own nodes; id 10 on tile 4, 7 is looked up among the nodes of
    // the facility there. A link that finds no node is dropped.
    if (link[2] < Mapchip::NODE_NUM) {
      node = tile->routeNodeAry_[link[2]];
    } else if (tile->tenant_) {
      const auto& nodes = tile->tenant_->nodeList_;
      for (int k = 0; k < nodes.Size() && !node; k++) {
        if (nodes[k]->Get_id() == link[2]) node = nodes[k];
      }
    }
    if (node) passList_.AddElement(node);
  }
}

}  // namespace quilmar::game
