// The ring's geometry, its queries, the rope bounce and the push back inside the ropes.
#include "game/match/RingObj.h"

#include <cmath>

#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"

namespace quilmar::game {

using Vector3D = RingObj::Vector3D;

// Offsets from baseGPos_, match ring first and practice ring second. The second row is already at
// practice size, so Set_ringObjData must not pull these points towards the base as it does the
// corners.
const FixedArray<FixedArray<Vector3D, RingObj::RINGOBJ_MAX>, 2> RingObj::RINGOBJ_OFFPOS{
    FixedArray<Vector3D, RINGOBJ_MAX>{Vector3D(-36.66f, 0, 436.66f), Vector3D(11.6f, 0, 11.6f),
                                      Vector3D(25.01f, 16, 38.27f), Vector3D(388.4f, 0, 388.4f),
                                      Vector3D(361.73f, 16, 374.99f), Vector3D(386.67f, 0, 13.33f),
                                      Vector3D(386.67f, 20, 13.33f)},
    FixedArray<Vector3D, RINGOBJ_MAX>{Vector3D(-33.33f, 0, 333.33f), Vector3D(13.27f, 0, 6.61f),
                                      Vector3D(26.68f, 16, 33.28f), Vector3D(295.06f, 0, 288.4f),
                                      Vector3D(268.39f, 16, 274.99f), Vector3D(286.67f, 0, 13.33f),
                                      Vector3D(286.67f, 20, 13.33f)}};

namespace {

// A shift on the ground plane only. The height comes from whatever it is added to, such as a
// rope's anchor post, or from a constant.
struct Offset {
  float x;
  float z;
};

// The post each rope hangs from, and its points' offsets from that post, by kind.
constexpr FixedArray<int, RingObj::ROPE_MAX> ROPE_ANCHOR_POST{0, 6, 2, 2};
// Ropes 0 and 2 run along x, at the high and low z sides; ropes 1 and 3 run along z, at the high
// and low x sides. The rope queries below rely on this numbering.
constexpr FixedArray<FixedArray<FixedArray<Offset, 4>, RingObj::ROPE_MAX>, 2> ROPE_OFFSET{
    FixedArray<FixedArray<Offset, 4>, RingObj::ROPE_MAX>{
        FixedArray<Offset, 4>{Offset{60.01f, -6.66f}, Offset{136.67f, -3.34f},
                              Offset{215.0f, -5.01f}, Offset{289.99f, -3.34f}},
        FixedArray<Offset, 4>{Offset{-4.33f, 55.0f}, Offset{-1.0f, 128.32f},
                              Offset{-2.67f, 206.65f}, Offset{-5.99f, 286.65f}},
        FixedArray<Offset, 4>{Offset{60.01f, -6.66f}, Offset{138.34f, -8.33f},
                              Offset{216.67f, -10.0f}, Offset{291.66f, -8.33f}},
        FixedArray<Offset, 4>{Offset{-1.66f, 51.66f}, Offset{0.01f, 126.65f},
                              Offset{-1.66f, 204.98f}, Offset{0.0f, 279.98f}}},
    FixedArray<FixedArray<Offset, 4>, RingObj::ROPE_MAX>{
        FixedArray<Offset, 4>{Offset{35.01f, 6.66f}, Offset{88.34f, 6.65f}, Offset{141.66f, 6.65f},
                              Offset{194.99f, 6.64f}},
        FixedArray<Offset, 4>{Offset{-3.32f, 45.66f}, Offset{-3.33f, 98.99f},
                              Offset{-3.33f, 152.31f}, Offset{-3.34f, 205.64f}},
        FixedArray<Offset, 4>{Offset{42.0f, -2.66f}, Offset{95.33f, -2.67f},
                              Offset{148.65f, -2.67f}, Offset{201.98f, -2.68f}},
        FixedArray<Offset, 4>{Offset{-9.98f, 50.66f}, Offset{-9.99f, 103.99f},
                              Offset{-9.99f, 157.31f}, Offset{-10.0f, 210.64f}}}};
// Rope centres sit this far from the mean of their rope's points.
constexpr FixedArray<Offset, RingObj::ROPE_MAX> ROPE_CENTER_OFFSET{Offset{62, -61}, Offset{-15, 20},
                                                                   Offset{-5, 7}, Offset{11, -6}};
// Start positions by ring slot, from the centre.
constexpr FixedArray<Offset, RingObj::RINGCHARA_ID_MAX> CHARAPOS_OFFSET{
    Offset{-50, -50}, Offset{-185, -110}, Offset{-185, -70},
    Offset{50, 50},   Offset{110, 185},   Offset{70, 185}};
// Corner floor and top points from the centre, and the facing that climbs each corner.
constexpr FixedArray<Offset, RingObj::RINGCORNER_ID_MAX> CORNER_FLOOR_OFFSET{
    Offset{-171.66f, 141.68f}, Offset{-140.01f, 173.33f}, Offset{153.34f, 153.34f},
    Offset{130.0f, -163.34f},  Offset{163.34f, -130.0f},  Offset{-153.34f, -153.34f}};
constexpr FixedArray<Offset, RingObj::RINGCORNER_ID_MAX> CORNER_TOP_OFFSET{
    Offset{-150.0f, 156.68f},  Offset{-155.01f, 151.67f}, Offset{161.67f, 161.67f},
    Offset{178.32f, -168.33f}, Offset{168.33f, -178.32f}, Offset{-161.67f, -161.67f}};
constexpr FixedArray<int, RingObj::RINGCORNER_ID_MAX> CORNER_UP_DIRECT{1, 2, 1, 1, 2, 2};
constexpr float CORNER_FLOOR_Y = 16;
constexpr float CORNER_TOP_Y = 33;
// A corner's front point stays this far inside the ring square.
constexpr float CORNER_FRONT_INSET = 5;
// A waiting partner steps this far in front of its start position.
constexpr float CHANGECHARA_STEP = 45;
// Rope choice: a rope this near the wrestler is left out while others qualify.
constexpr float ROPE_NEAR_DIS = 200;

struct NodeInfo {
  float x;
  float y;
  float z;
  // Only the first linkNum entries count. The rest are zero, which is also a real node's index, so
  // a zero cannot mark the end.
  FixedArray<int, 4> links;
  int linkNum;
};
// Offsets from baseGPos_, the same for both kinds of ring. Each link is listed at both of its
// ends, so a new one needs two entries. Nodes 4 to 11 are at height 16 and form two groups that
// meet only through the ground nodes: the way from 4 to 5 is 4, 2, 1, 3, 5.
constexpr FixedArray<NodeInfo, RingObj::NODE_MAX> NODE_INFO{
    NodeInfo{-250, 0, 650, {1}, 1},         NodeInfo{-50, 0, 450, {0, 2, 3}, 3},
    NodeInfo{-50, 0, 200, {1, 4, 13}, 3},   NodeInfo{200, 0, 450, {1, 5, 15}, 3},
    NodeInfo{50, 16, 200, {2, 6, 7, 8}, 4}, NodeInfo{200, 16, 350, {3, 9, 10, 11}, 4},
    NodeInfo{150, 16, 150, {4}, 1},         NodeInfo{135, 16, 85, {4}, 1},
    NodeInfo{85, 16, 135, {4}, 1},          NodeInfo{250, 16, 250, {5}, 1},
    NodeInfo{315, 16, 265, {5}, 1},         NodeInfo{265, 16, 315, {5}, 1},
    NodeInfo{-400, 0, -400, {13}, 1},       NodeInfo{-50, 0, -50, {2, 12}, 2},
    NodeInfo{800, 0, 800, {15}, 1},         NodeInfo{450, 0, 450, {3, 14}, 2}};

// Shared results of the queries.
Vector3D work_changeCharaPos;
// Only x and z are ever written here, so callers get no height from it.
Vector3D work_cornerDirectPos;
// All four rope and corner list queries clear and refill this one list and return a reference to
// it. A caller that needs a result after the next query must copy it.
Vector<int> work_ropeBoundAbleList;

// Three quarters of the way from the base corner: a practice ring is the match ring's shape,
// smaller.
void PullToBase(Vector3D& p, const Vector3D& base) {
  // Y is left alone, so heights stay those of the match ring. A point 200 from the base ends up
  // 150 from it; a second pull would make that 112.5, so each point may be pulled once only.
  p.SetX(base.GetX() + (p.GetX() - base.GetX()) * 3 * 0.25f);
  p.SetZ(base.GetZ() + (p.GetZ() - base.GetZ()) * 3 * 0.25f);
}

float Clamp(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

// No position is computed here. Create_ringObj sets the base address first and then calls
// Set_ringObjData for the geometry.
RingObj::RingObj() { Init(); }

// Neighbouring nodes list each other, so the links are cut before the array goes and no node is
// left referring to another.
RingObj::~RingObj() {
  for (int i = 0; nodeAry_ && i < nodeAry_.Size(); i++) nodeAry_[i]->passList_.Clear();
}

void RingObj::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  ropeDepth_ = {};
  ropeParamI_ = {};
  nodeAry_ = Vector<Ref<Node>>();
}

// The match flag and the base address must both be set before Set_ringObjData, which picks its
// tables by kind and measures everything from that address. A match ring finds its address in the
// venue's tiles and ignores baseAddress.
Ref<RingObj> RingObj::Create_ringObj(bool isMatchForm, const Int2& baseAddress) {
  const Ref<RingObj> ring = MakeRef<RingObj>();
  if (isMatchForm) {
    ring->On_gameFlag(GAMEFLAG_IS_MATCHRING);
    const auto& grid = main::AppData::GetInstance()->mapchipMatch_;
    for (int y = 0; grid && y < grid.Length(); y++) {
      for (int x = 0; grid[y] && x < grid[y].Length(); x++) {
        const Ref<Mapchip> tile = grid[y][x];
        // A tile without any layer has no venue row to ask.
        if (!tile || tile->Get_existDataLayer() == -1) continue;
        const Ptr<data::MapchipMatchData> row = tile->Get_mapchipMatchData(-1);
        // The scan does not stop at a hit, so with several marked tiles the last one in row order
        // gives the base. With none, the address stays as Init left it.
        if (row && row->IsSpProc(data::MapchipMatchData::SPPROCTYPE_RING_LEFTBTM)) {
          ring->paramI_[PARAMI_RING_BASEADDRESS_X] = x;
          ring->paramI_[PARAMI_RING_BASEADDRESS_Y] = y;
        }
      }
    }
  } else {
    // The given column is two tiles to the right of the base. {12, 30} gives base tile (10, 30),
    // so baseGPos_ is (1000, 0, 3000), and the centre is (1200, 0, 3200) until the practice pull
    // brings it to (1150, 0, 3150).
    ring->paramI_[PARAMI_RING_BASEADDRESS_X] = baseAddress[0] - 2;
    ring->paramI_[PARAMI_RING_BASEADDRESS_Y] = baseAddress[1];
  }
  ring->Set_ringObjData();
  return ring;
}

// Derives every position from the base address. Posts and ropes have a table for each kind, while
// start positions, corners and the centre are worked out at match size and then pulled in for a
// practice ring. The steps build on each other, so their order matters.
void RingObj::Set_ringObjData() {
  const int kind = Kind();
  const bool practice = kind == 1;
  const float column = static_cast<float>(paramI_[PARAMI_RING_BASEADDRESS_X]);
  const float row = static_cast<float>(paramI_[PARAMI_RING_BASEADDRESS_Y]);
  baseGPos_ = Vector3D(100 * column, 0, 100 * row);
  centerPos_ = Vector3D(100 * (column + 2), 0, 100 * (row + 2));

  for (int i = 0; i < RINGOBJ_MAX; i++) objPosAry_[i] = baseGPos_ + RINGOBJ_OFFPOS[kind][i];

  for (int r = 0; r < ROPE_MAX; r++) {
    // The anchor's height carries over to the whole rope, since the offsets add none: 0 for rope
    // 0, 20 for rope 1 and 16 for ropes 2 and 3. In a match ring the first point of rope 1 is
    // (386.67 - 4.33, 20, 13.33 + 55), or (382.34, 20, 68.33) from the base.
    const Vector3D post = baseGPos_ + RINGOBJ_OFFPOS[kind][ROPE_ANCHOR_POST[r]];
    for (int k = 0; k < ROPEPOINT_MAX; k++) {
      const Offset o = ROPE_OFFSET[kind][r][k];
      ropePos_[r][k] = post + Vector3D(o.x, 0, o.z);
    }
  }
  for (int r = 0; r < ROPE_MAX; r++) {
    for (int k = 0; k < ROPEPOINT_MAX; k++)
      Camera::ConvertGlobalToCamera(ropePos_[r][k], ropeDrawPos_[r][k]);
  }
  for (int r = 0; r < ROPE_MAX; r++) {
    for (int k = 0; k < ROPEPOINT_MAX; k++) {
      for (int a = 0; a < 2; a++) {
        // Added to a point's own camera position, this cancels that position and leaves
        // ROPEDRAWPOS_BASE measured from the first point of rope 0. With that first point at x
        // 300, this point at x 340 and a base of 42, the offset is 2. Draw_ring applies it to
        // practice rings only.
        ropeDrawOffPos_[r][k][a] =
            ROPEDRAWPOS_BASE[r][k][a] + ropeDrawPos_[0][0][a] - ropeDrawPos_[r][k][a];
      }
    }
  }

  for (int r = 0; r < ROPE_MAX; r++) {
    float sx = 0;
    float sz = 0;
    for (int k = 0; k < ROPEPOINT_MAX; k++) {
      sx += ropePos_[r][k].GetX();
      sz += ropePos_[r][k].GetZ();
    }
    // For rope 0 of a match ring the points average (138.76, 432.07) from the base, and the offset
    // moves that to (200.76, 371.07): midway along the side and inside the ring. The same offsets
    // serve both kinds.
    ropeCenterPos_[r] = Vector3D(sx / ROPEPOINT_MAX + ROPE_CENTER_OFFSET[r].x, 0,
                                 sz / ROPEPOINT_MAX + ROPE_CENTER_OFFSET[r].z);
  }

  for (int s = 0; s < RINGCHARA_ID_MAX; s++) {
    // Uses the centre before it is pulled. Slot 0 lies 200 - 50 = 150 from the base on each axis,
    // which a practice ring turns into 112.5.
    charaPosData_[s] = Vector3D(centerPos_.GetX() + CHARAPOS_OFFSET[s].x, BASE_RING_GROUNDPOSY,
                                centerPos_.GetZ() + CHARAPOS_OFFSET[s].z);
    if (practice) PullToBase(charaPosData_[s], baseGPos_);
  }

  for (int c = 0; c < RINGCORNER_ID_MAX; c++) {
    cornerPos_[c] = Vector3D(centerPos_.GetX() + CORNER_FLOOR_OFFSET[c].x, CORNER_FLOOR_Y,
                             centerPos_.GetZ() + CORNER_FLOOR_OFFSET[c].z);
    cornerTopPos_[c] = Vector3D(centerPos_.GetX() + CORNER_TOP_OFFSET[c].x, CORNER_TOP_Y,
                                centerPos_.GetZ() + CORNER_TOP_OFFSET[c].z);
    cornerUpDirect_[c] = CORNER_UP_DIRECT[c];
  }
  // Every front is clamped against the unpulled square first; only then is a practice ring
  // pulled, so that no front is pulled twice.
  const Vector3D low = cornerPos_[RINGCORNER_ID_LEFT];
  const Vector3D high = cornerPos_[RINGCORNER_ID_RIGHT];
  for (int c = 0; c < RINGCORNER_ID_MAX; c++) {
    // The front starts from the top point and is brought inside the floor square. With the
    // square's sides 153.34 from the centre, corner 0's top at (-150, 156.68) becomes (-148.34,
    // 148.34).
    Vector3D front = cornerTopPos_[c];
    front.SetX(
        Clamp(front.GetX(), low.GetX() + CORNER_FRONT_INSET, high.GetX() - CORNER_FRONT_INSET));
    front.SetZ(
        Clamp(front.GetZ(), low.GetZ() + CORNER_FRONT_INSET, high.GetZ() - CORNER_FRONT_INSET));
    cornerPos_front_[c] = front;
  }
  if (practice) {
    for (int c = 0; c < RINGCORNER_ID_MAX; c++) {
      PullToBase(cornerPos_[c], baseGPos_);
      PullToBase(cornerTopPos_[c], baseGPos_);
      PullToBase(cornerPos_front_[c], baseGPos_);
    }
    // The centre is pulled last because the start positions and corners above are measured from it
    // at full size. Pulling it earlier would shrink them twice.
    PullToBase(centerPos_, baseGPos_);
  }
  Set_miniNodeInfo();
}

// Can be called again on a built ring: the old nodes are unlinked before they are replaced.
void RingObj::Set_miniNodeInfo() {
  for (int i = 0; i < nodeAry_.Size(); i++) nodeAry_[i]->passList_.Clear();
  nodeAry_ = Vector<Ref<Node>>();
  for (int i = 0; i < NODE_MAX; i++) {
    const Ref<Node> node = MakeRef<Node>(i, 0, 0);
    node->pos_ = baseGPos_ + Vector3D(NODE_INFO[i].x, NODE_INFO[i].y, NODE_INFO[i].z);
    nodeAry_.Add(node);
  }
  // Linking waits until all the nodes exist, because links point forward as well as back; node 0
  // already needs node 1.
  for (int i = 0; i < NODE_MAX; i++) {
    for (int j = 0; j < NODE_INFO[i].linkNum; j++) {
      nodeAry_[i]->passList_.Add(nodeAry_[NODE_INFO[i].links[j]]);
    }
  }
}

void RingObj::Setting() { Create_subForm_ropeSpos(); }

// Fills the screen tables that Draw_ring reads when it draws at once, so this has to run before
// such a drawing. A temporary practice ring at address {0, 0} supplies the geometry, and
// Draw_ring's ox and oy then place the picture.
void RingObj::Create_subForm_ropeSpos() {
  const Ref<RingObj> ring = Create_ringObj(false, Int2{0, 0});
  for (int i = 0; i < RINGOBJ_MAX; i++) {
    Camera::ConvertGlobalToScreen(ring->objPosAry_[i], spos_objPosAry[i]);
    // These one-unit shifts, and the rope shift below, touch only the menu picture's tables, not
    // the positions of rings in play.
    if (i == RINGOBJ_POLE1_R1 || i == RINGOBJ_POLE1_R2) spos_objPosAry[i][0] -= 1;
    if (i == RINGOBJ_POLE3_W1 || i == RINGOBJ_POLE3_W2) spos_objPosAry[i][0] += 1;
  }
  for (int r = 0; r < ROPE_MAX; r++) {
    for (int k = 0; k < ROPEPOINT_MAX; k++) {
      Vector3D p = ring->ropePos_[r][k];
      if ((r == 2 || r == 3) && k <= 1) p.Add(-1.67f, 0, -1.67f);
      Camera::ConvertGlobalToScreen(p, spos_ropePos[r][k]);
    }
  }
}

// Returns a reference to a work value that the next call rewrites, so copy it to keep it.
const RingObj::Int2& RingObj::Get_ring_baseAddress() const {
  WORK_RING_BASEADDRESS = {paramI_[PARAMI_RING_BASEADDRESS_X], paramI_[PARAMI_RING_BASEADDRESS_Y]};
  return WORK_RING_BASEADDRESS;
}

const Vector3D& RingObj::Get_ring_basePos() const {
  Vector3D corner;
  Camera::ConvertAddressToGlobal(paramI_[PARAMI_RING_BASEADDRESS_X],
                                 paramI_[PARAMI_RING_BASEADDRESS_Y], corner);
  WORK_RING_BASEPOS.SetX(corner.GetX());
  WORK_RING_BASEPOS.SetZ(corner.GetZ());
  return WORK_RING_BASEPOS;
}

// The reference leads straight into the stored corners. Writing through it to a floor corner can
// also move the limits that Proc_updateInRingPos clamps to.
Vector3D& RingObj::Get_cornerPos(int cornerId, bool isTop) {
  return isTop ? cornerTopPos_[cornerId] : cornerPos_[cornerId];
}

// Compares squared distances on the ground to the floor points, which gives the same order as true
// distances without a root. On a tie the lower id wins.
int RingObj::Get_nearCornerId(const Vector3D& pos) const {
  int nearest = 0;
  float best = 0;
  for (int c = 0; c < RINGCORNER_ID_MAX; c++) {
    const float dx = cornerPos_[c].GetX() - pos.GetX();
    const float dz = cornerPos_[c].GetZ() - pos.GetZ();
    const float d = dx * dx + dz * dz;
    if (c == 0 || d < best) {
      nearest = c;
      best = d;
    }
  }
  return nearest;
}

// Maps four directions onto six corner ids. Ids 0 and 1 share one corner of the ring and ids 3 and
// 4 the opposite one, so those pairs are averaged. Any other direction returns the result of the
// last valid call.
const Vector3D& RingObj::Get_cornerDirectPos(int cornerDirect) {
  const auto mean = [this](int a, int b) {
    return Vector3D((cornerPos_front_[a].GetX() + cornerPos_front_[b].GetX()) / 2, 0,
                    (cornerPos_front_[a].GetZ() + cornerPos_front_[b].GetZ()) / 2);
  };
  Vector3D p;
  switch (cornerDirect) {
    case 0: p = mean(0, 1); break;
    case 1: p = cornerPos_front_[2]; break;
    case 2: p = mean(3, 4); break;
    case 3: p = cornerPos_front_[5]; break;
    default: return work_cornerDirectPos;
  }
  work_cornerDirectPos.SetX(p.GetX());
  work_cornerDirectPos.SetZ(p.GetZ());
  return work_cornerDirectPos;
}

// Works on a copy, so the stored start position stays put. Team 1 steps along +x and team 2 along
// -z: in a match ring slot 1 goes from x -185 to -140 from the centre, and slot 4 from z 185 to
// 140. The step is not scaled for a practice ring.
const Vector3D& RingObj::Get_changeCharaPos(int ringCharaId) {
  work_changeCharaPos = charaPosData_[ringCharaId];
  if (ringCharaId <= RINGCHARA_ID_TEAM1_CHARA3) {
    work_changeCharaPos.SetX(work_changeCharaPos.GetX() + CHANGECHARA_STEP);
  } else {
    work_changeCharaPos.SetZ(work_changeCharaPos.GetZ() - CHANGECHARA_STEP);
  }
  return work_changeCharaPos;
}

// Picks the rope's picture from its remaining bounce count. On a match ring, rope 0 at count 12
// gives 4 + 2 = 6, from 9 down to 1 it gives 5, and at 0 the still picture 4. Rope 2 gives 5 first
// and then 6.
int RingObj::Get_drawRopeSeb(int direct) const {
  const int n = paramI_[PARAMI_ROPE_BOUNDCNT0 + direct];
  const int still = Is_matchRing() ? 4 : 13;
  if (n <= 0) return still;
  const bool firstPair = direct == 0 || direct == 1;
  const bool late = n <= 9;
  // The bent pictures follow the still one; ropes 2 and 3 take them the other way round.
  return still + ((firstPair == late) ? 1 : 2);
}

// With faceDirect -1, a rope qualifies when the target is more than a quarter of the ring's width
// from its side, about 76.7 in a match ring. Nobody can be that near two opposite sides at once,
// so a built ring always yields a rope. Otherwise facing 1 offers ropes 0 and 1, and any other
// facing ropes 2 and 3.
const Vector<int>& RingObj::Get_ropeBoundAbleList(const Vector3D& targetPos, int faceDirect) {
  work_ropeBoundAbleList.Clear();
  const float qx = std::abs(cornerPos_[2].GetX() - cornerPos_[5].GetX()) / 4;
  const float qz = std::abs(cornerPos_[2].GetZ() - cornerPos_[5].GetZ()) / 4;
  // The second pass matters only for a given facing: when both candidates are too near, it drops
  // the distance test and takes both, so the list is not empty.
  for (int pass = 0; pass < 2 && work_ropeBoundAbleList.IsEmpty(); pass++) {
    for (int r = 0; r < ROPE_MAX; r++) {
      bool ok;
      if (faceDirect == -1) {
        switch (r) {
          case 0: ok = std::abs(cornerPos_[2].GetZ() - targetPos.GetZ()) > qz; break;
          case 1: ok = std::abs(cornerPos_[2].GetX() - targetPos.GetX()) > qx; break;
          case 2: ok = std::abs(cornerPos_[5].GetZ() - targetPos.GetZ()) > qz; break;
          default: ok = std::abs(cornerPos_[5].GetX() - targetPos.GetX()) > qx; break;
        }
      } else {
        const bool candidate = faceDirect == 1 ? r <= 1 : r >= 2;
        ok = candidate &&
             (pass == 1 || GameUtil::Get_posDis_xz(ropeCenterPos_[r], targetPos) >= ROPE_NEAR_DIS);
      }
      if (ok) work_ropeBoundAbleList.Add(r);
    }
  }
  return work_ropeBoundAbleList;
}

// Ignores the present facing, takes the one farthest rope and reports the facing that goes with
// it. The 1 and 2 set here match the rope pairs in Get_ropeBoundAbleList, so the two must change
// together.
const Vector<int>& RingObj::Get_ropeBoundAbleList2(const Vector3D& targetPos, int& changeDirect) {
  work_ropeBoundAbleList.Clear();
  int farthest = 0;
  float best = 0;
  for (int r = 0; r < ROPE_MAX; r++) {
    const float d = GameUtil::Get_posDis_xz(ropeCenterPos_[r], targetPos);
    if (r == 0 || d > best) {
      farthest = r;
      best = d;
    }
  }
  work_ropeBoundAbleList.Add(farthest);
  changeDirect = farthest <= 1 ? 1 : 2;
  return work_ropeBoundAbleList;
}

const Vector<int>& RingObj::Get_cornerBoundAbleList(const Vector3D& /*targetPos*/, int faceDirect) {
  work_ropeBoundAbleList.Clear();
  // Facing 1 goes with the high x and high z sides, so the corner at the low end of both,
  // direction 3, is dropped and 0, 1, 2 remain. Any other facing drops direction 1 and leaves 0,
  // 2, 3.
  const int leftOut = faceDirect == 1 ? 3 : 1;
  for (int d = 0; d < 4; d++) {
    if (d != leftOut) work_ropeBoundAbleList.Add(d);
  }
  return work_ropeBoundAbleList;
}

const Vector<int>& RingObj::Get_cornerBoundAbleList2(const Vector3D& targetPos, int& changeDirect) {
  work_ropeBoundAbleList.Clear();
  int farthest = 0;
  float best = 0;
  Vector3D farthestPos;
  for (int d = 0; d < 4; d++) {
    // Has to be a copy: Get_cornerDirectPos returns the shared work value, which the next turn of
    // the loop overwrites.
    const Vector3D p = Get_cornerDirectPos(d);
    const float dis = GameUtil::Get_posDis_xz(p, targetPos);
    if (d == 0 || dis > best) {
      farthest = d;
      best = dis;
      farthestPos = p;
    }
  }
  work_ropeBoundAbleList.Add(farthest);
  const int direct = GameUtil::Get_moveDirect(targetPos, farthestPos);
  changeDirect = direct == 0 || direct == 1 ? 1 : 2;
  return work_ropeBoundAbleList;
}

// Changes the caller's position in place and returns it; y is kept. In a match ring with len 10, a
// point 170 from the centre on x comes back to 143.34. Len must stay below half the square's
// width, or the two limits cross.
Vector3D& RingObj::Proc_updateInRingPos(Vector3D& pos, float len) {
  const Vector3D& low = cornerPos_[RINGCORNER_ID_LEFT];
  const Vector3D& high = cornerPos_[RINGCORNER_ID_RIGHT];
  pos.SetX(Clamp(pos.GetX(), low.GetX() + len, high.GetX() - len));
  pos.SetZ(Clamp(pos.GetZ(), low.GetZ() + len, high.GetZ() - len));
  return pos;
}

// Pushes a wrestler back inside the ropes, but only one who is in the ring and has rope checking
// on. During a synchro action, partners whose boxes touch are moved by the same amount, so the
// group keeps its spacing.
void RingObj::Proc_updateInRingPos_chara(Ptr<Character2> chara, float len) {
  if (cfg::MyConfig::DEBUG_CHECK_RING) return;
  if (chara->Get_ropeInfo() != Character2::ROPEINFO_IN) return;
  if (!chara->Check_gameFlag2(Character2::GAMEFLAG2_CHECK_ROPEHIT)) return;
  if (chara->Is_objTypeMatchGuest()) return;
  const Vector3D& low = cornerPos_[RINGCORNER_ID_LEFT];
  const Vector3D& high = cornerPos_[RINGCORNER_ID_RIGHT];
  const Vector3D& pos = chara->pos_;
  // The push is the exact distance back to the limit, and 0 when inside. With the limit at -143.34
  // and the wrestler at -160, dx is 16.66.
  float dx = 0;
  if (pos.GetX() < low.GetX() + len) dx = low.GetX() + len - pos.GetX();
  if (pos.GetX() > high.GetX() - len) dx = high.GetX() - len - pos.GetX();
  float dz = 0;
  if (pos.GetZ() < low.GetZ() + len) dz = low.GetZ() + len - pos.GetZ();
  if (pos.GetZ() > high.GetZ() - len) dz = high.GetZ() - len - pos.GetZ();
  const Ref<SynchroAction> synchro = chara->Get_synchroAction();
  if (!synchro) {
    chara->pos_.Add(dx, 0, dz);
    return;
  }
  int w = 0;
  int h = 0;
  Character2::Set_drawLength(w, h);
  // The box is centred on the wrestler's x and starts h higher, as screen y grows upwards here;
  // Draw_ring subtracts it for the same reason.
  const auto box = [w, h](const Character2& c, FixedArray<int, 2>& at) {
    Camera::ConvertGlobalToScreen(c.pos_, at);
    at[0] -= w / 2;
    at[1] += h;
  };
  FixedArray<int, 2> own{};
  // Measured before anyone moves, so every partner is tested against the position before the push,
  // whatever the order of the lists.
  box(*chara, own);
  for (const Vector<Ref<Character2>>* side :
       {&synchro->charaList_team1_, &synchro->charaList_team2_}) {
    for (int i = 0; *side && i < side->Size(); i++) {
      const Ref<Character2> member = (*side)[i];
      if (member->Get_ropeInfo() != Character2::ROPEINFO_IN) continue;
      if (!member->Check_gameFlag2(Character2::GAMEFLAG2_CHECK_ROPEHIT)) continue;
      // The wrestler's own push happens here, when the loop reaches it in its team's list, and
      // needs no box test.
      if (member.get() == chara.get()) {
        chara->pos_.Add(dx, 0, dz);
        continue;
      }
      FixedArray<int, 2> other{};
      box(*member, other);
      if (GameUtil::ChRectHitRect(own[0], own[1], w, h, other[0], other[1], w, h, true)) {
        member->pos_.Add(dx, 0, dz);
      }
    }
  }
}

// Starts the count that Get_drawRopeSeb reads. A new bounce on a rope still moving restarts the
// count instead of adding to it. The length comes from data_ropeBound, so that action data has to
// be loaded first.
void RingObj::Set_ropeBound(int direct) {
  paramI_[PARAMI_ROPE_BOUNDCNT0 + direct] =
      data::ActionData::data_ropeBound->Get_sumAnimeTime() + ROPE_BOUND_TIME_RELEASE;
}

// Each call takes one from every running count, so it sets the pace of the bounce. Counts stop at
// 0, which means a still rope.
void RingObj::Update_rope() {
  for (int r = 0; r < ROPE_MAX; r++) {
    if (paramI_[PARAMI_ROPE_BOUNDCNT0 + r] > 0) paramI_[PARAMI_ROPE_BOUNDCNT0 + r] -= 1;
  }
}

}  // namespace quilmar::game
