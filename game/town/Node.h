// A route node: one pass point of a tile (ids 0 to 8), of a facility's use position (9 and up) or
// a cell of a ring's match grid. Its links form the route graph that the path search walks.
#pragma once

#include <atomic>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Mapchip;

class Node : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_ID = 0;
  static constexpr int PARAMI_EVA = 1;
  static constexpr int PARAMI_GAMEFLAG = 2;
  static constexpr int PARAMI_USE_DIRECT = 3;
  static constexpr int PARAMI_USE_OBJTYPE = 4;
  static constexpr int PARAMI_ADDCOST_GUEST = 5;
  static constexpr int PARAMI_ADDCOST_CHARA = 6;
  static constexpr int PARAMI_MAX = 7;

  static constexpr int GAMEFLAG_YELLOW_ZONE = 1;

  static constexpr int NODESTATE_NONE = 0;
  static constexpr int NODESTATE_OPEN = 1;
  static constexpr int NODESTATE_CLOSE = 2;

  // The cost of a node that no search has reached.
  static constexpr int COST_UNREACHED = 2147483647;

  Node();
  Node(int id, int x, int y);

  // How many nodes have been made: the route search keeps a list of the town's nodes while this
  // stands.
  static unsigned Made() { return made_.load(std::memory_order_relaxed); }

  void Init();
  // Makes the node as a new one of id 0 at 0, 0 would be, keeping the storage of its lists; it
  // counts as made.
  void Renew();
  // Whether Renew can keep the node's lists: a node that a failed load left half read cannot.
  bool CanRenew() const {
    return paramI_ && paramI_.Length() == PARAMI_MAX && passList_ && deserializeFinal_passList_;
  }
  void Set_id(int id) { paramI_[PARAMI_ID] = id; }
  int Get_id() const { return paramI_[PARAMI_ID]; }
  // The node's cell on the town's node sub-grid, three cells a tile along each axis.
  void Set_nodeAddress();
  void Set_eva(int value) { paramI_[PARAMI_EVA] = value; }
  int Get_eva() const { return paramI_[PARAMI_EVA]; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  Ptr<Mapchip> Get_mapchip_practice() const;
  // 16 on raised ground such as a ring mat, else 0.
  float Get_addressPy_practice() const;
  String Get_nodeInfo() const;
  void Update() {}
  void Draw() {}

  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  // Turns the stored links into nodes; the tiles must already hold their loaded facilities.
  void Deserialize_final();

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Vector3D pos_;
  FixedArray<int, 2> address_{};
  // Links are one-way and make cycles: Map::ReleaseGrid cuts them when a grid is dropped (a new
  // game or a load), and a facility cuts those of its own nodes when it goes.
  Vector<Ref<Node>> passList_;
  bool isPassAble_ = false;

  // Fields of the running search.
  bool done_ = false;
  int cost_ = 0;
  // The node the search came from; the tiles own both.
  Ptr<Node> from_;
  int addCost_ = 0;
  int workValue1_ = 0;
  int cost_h_ = 0;
  int cost_s_ = 0;
  int nodeState_ = NODESTATE_NONE;
  bool work_check = false;
  float work_valueF = 0;

  // Links read by the first load phase: tile x, tile y, node id.
  Vector<FixedArray<int, 3>> deserializeFinal_passList_;
  FixedArray<int, 2> nodeAddress_{};

 private:
  static inline std::atomic<unsigned> made_{0};
};

}  // namespace quilmar::game
