// The ring's evaluation grid: cells near the fighting pair score high, cells around a wrestler and
// on the way between the two are no-go cells. The referee walks it to keep out of the way.
#include <cmath>

#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/RingObj.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Node.h"

namespace quilmar::game {

using pivra::morla::util::Log;

namespace {

// The outer cells' positions are pulled this far towards the ring's middle.
constexpr float BORDER_PULL = 20.0f;
// A pin-count cell must lie at least this far from the wrestler it neighbours.
constexpr float COUNT_CELL_MIN_DIS = 45.0f;

// Tests a cell worked out by offset before NodeAt is called. Addresses that come from
// Get_environmentMapAddress are clamped already and skip this test.
bool InGrid(int x, int z) {
  return x >= 0 && x < BattleThread::ENVIRONMENTMAP_W && z >= 0 &&
         z < BattleThread::ENVIRONMENTMAP_H;
}

}  // namespace

// Takes x first, but the grid is indexed row (z) first. There is no range check, so the grid must
// be built and the cell inside it.
Ref<Node> BattleThread::NodeAt(int x, int z) const { return environmentMap_[z][x]; }

// Makes new nodes on every call, so a node held from an earlier grid is no longer one of this
// flow's cells.
void BattleThread::Init_environmentMap() {
  environmentMap_ = Array<Array<Ref<Node>>>(ENVIRONMENTMAP_H);
  for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
    environmentMap_[z] = Array<Ref<Node>>(ENVIRONMENTMAP_W);
    for (int x = 0; x < ENVIRONMENTMAP_W; x++) environmentMap_[z][x] = MakeRef<Node>(0, x, z);
  }
  Vector3D base;
  if (ringObj_) Camera::ConvertAddressToGlobal(ringObj_->Get_ring_baseAddress(), base);
  environmentMap_baseGPos = base;
  for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
    for (int x = 0; x < ENVIRONMENTMAP_W; x++) {
      // Column 1 has its middle at base + 50 + 25 = 75. Column 0 is pulled from 25 to 45 and
      // column 7 from 375 to 355, so both still lie inside their own cells.
      float px = base.x_ + static_cast<float>(ENVIRONMENTMAP_CELL * x + ENVIRONMENTMAP_CELL / 2);
      float pz = base.z_ + static_cast<float>(ENVIRONMENTMAP_CELL * z + ENVIRONMENTMAP_CELL / 2);
      if (x == 0) px += BORDER_PULL;
      if (x == ENVIRONMENTMAP_W - 1) px -= BORDER_PULL;
      if (z == 0) pz += BORDER_PULL;
      if (z == ENVIRONMENTMAP_H - 1) pz -= BORDER_PULL;
      NodeAt(x, z)->pos_.Set(px, 0, pz);
    }
  }
}

Array<int> BattleThread::Get_environmentMapAddress(const Vector3D& pos,
                                                   Array<int> setAddress) const {
  // Clamps before the cast, so a position outside the ring falls into the nearest border cell.
  // Offsets of 130, -30 and 420 give 2.6, -0.6 and 8.4, and so cells 2, 0 and 7.
  const auto cell = [](float offset, int size) {
    float c = offset / static_cast<float>(ENVIRONMENTMAP_CELL);
    if (c < 0) c = 0;
    if (c > static_cast<float>(size - 1)) c = static_cast<float>(size - 1);
    return ToInt(c);
  };
  setAddress[0] = cell(pos.x_ - environmentMap_baseGPos.x_, ENVIRONMENTMAP_W);
  setAddress[1] = cell(pos.z_ - environmentMap_baseGPos.z_, ENVIRONMENTMAP_H);
  return setAddress;
}

Ref<Node> BattleThread::Get_environmentMapNode(const Vector3D& pos) const {
  const Array<int> address = Get_environmentMapAddress(pos, Array<int>(2));
  return NodeAt(address[0], address[1]);
}

// Rebuilds all scores in passes: reset, distance to the active wrestlers, the block around them,
// then the blocked lines. It reads the wrestlers' nodeAddress_, which must be current and inside
// the grid.
void BattleThread::Update_environmentMap() {
  if (environmentMap_.Length() == 0) return;
  for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
    for (int x = 0; x < ENVIRONMENTMAP_W; x++) {
      const bool border =
          x == 0 || z == 0 || x == ENVIRONMENTMAP_W - 1 || z == ENVIRONMENTMAP_H - 1;
      // The later passes multiply what is stored here, so without this reset the scores would
      // shrink from update to update. Border cells start at 50, inner ones at 100.
      NodeAt(x, z)->Set_eva(border ? ENVIRONMENTMAP_EVAMAX / 2 : ENVIRONMENTMAP_EVAMAX);
      NodeAt(x, z)->Off_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
    }
  }
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = update_mainChara_[t];
    if (!main) continue;
    for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
      for (int x = 0; x < ENVIRONMENTMAP_W; x++) {
        const Ref<Node> node = NodeAt(x, z);
        // Counts steps along the axes: from cell (2, 3) to (5, 4) is 3 + 1 = 4.
        const int d = Abs(main->nodeAddress_[0] - x) + Abs(main->nodeAddress_[1] - z);
        const float factor =
            GameUtil::RateConvert(static_cast<float>(d), 2.0f, 10.0f, 1.0f, 0.1f, true);
        // The factors of both wrestlers multiply, so a cell far from either of them loses score
        // even when it is close to the other.
        node->Set_eva(ToInt(static_cast<float>(node->Get_eva()) * factor));
      }
    }
  }
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = update_mainChara_[t];
    if (main) {
      Cal_environmentMap_multi({main->nodeAddress_[0], main->nodeAddress_[1]},
                               ENVIRONMENTMAP_DEGREE_CHARA);
    }
  }
  // Both ends belong to the line, so the wrestlers' own cells are blocked as well. The flag
  // matters besides the zero score, because the search for the best cell goes by the flag.
  const auto block = [&](const Ref<Node>& from, const Ref<Node>& to) {
    const Vector<Ref<Node>> line = Get_lineNodeList(from, to);
    for (int i = 0; i < line.Size(); i++) {
      line[i]->Set_eva(0);
      line[i]->On_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
    }
  };
  const auto cellOf = [&](const Character2& chara) {
    return NodeAt(chara.nodeAddress_[0], chara.nodeAddress_[1]);
  };
  if (update_mainChara_[0] && update_mainChara_[1]) {
    block(cellOf(*update_mainChara_[0]), cellOf(*update_mainChara_[1]));
  }
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = update_mainChara_[t];
    if (!main) continue;
    const Ref<ActionInfo> action = main->now_actionInfo_;
    // Only a wrestler moving to a set position has a path to keep clear; the action must also
    // carry that position.
    if (!action ||
        action->paramI_[ActionInfo::PARAMI_ACTION_TYPE] != ActionInfo::ACTIONTYPE_MOVE_SETPOS ||
        !action->pos_) {
      continue;
    }
    // The destination is clamped to the grid by the lookup, so a target outside the ring blocks
    // the way to the border cell nearest to it.
    block(Get_environmentMapNode(*action->Get_pos()), cellOf(*main));
  }
}

void BattleThread::Cal_environmentMap_multi(const FixedArray<int, 2>& address,
                                            const FixedArray<FixedArray<float, 5>, 5>& multiData) {
  const int n = static_cast<int>(multiData.size());
  const int h = n / 2;
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++) {
      // The table's middle lies on the address and its first row on the highest z. For address (3,
      // 4), entry [0][0] goes to column 1, row 6, and entry [4][4] to column 5, row 2.
      const int row = h + address[1] - i;
      const int column = address[0] + j - h;
      // Near the ropes part of the table falls outside. For a wrestler in cell (0, 0), 9 of the 25
      // entries are used.
      if (!InGrid(column, row)) continue;
      const Ref<Node> node = NodeAt(column, row);
      const float m = multiData[i][j];
      node->Set_eva(ToInt(m * static_cast<float>(node->Get_eva())));
      // The flag follows the factor, not the resulting score, so a cell that merely drops to a low
      // score stays open.
      if (m == 0.0f) node->On_gameFlag(Node::GAMEFLAG_YELLOW_ZONE);
    }
  }
}

// Walks greedily, one cell along one axis at a time, choosing the step whose remaining slope stays
// closer to the slope at the start. From (0, 0) to (2, 1) it gives (0, 0), (0, 1), (1, 1), (2, 1).
Vector<Ref<Node>> BattleThread::Get_lineNodeList(const Ref<Node>& miniNode1,
                                                 const Ref<Node>& miniNode2) const {
  Vector<Ref<Node>> line;
  if (!miniNode1 || !miniNode2) return line;
  const int x2 = miniNode2->address_[0];
  const int z2 = miniNode2->address_[1];
  int x = miniNode1->address_[0];
  int z = miniNode1->address_[1];
  // The + 1 keeps the divisor above zero when both cells share a column. The division is done in
  // whole numbers: 1 row and 2 columns give 2 / 3 = 0.
  const float a = static_cast<float>((Abs(z - z2) + 1) / (Abs(x - x2) + 1));
  // Each step moves one cell, so the walk is at most the two distances long.
  for (int guard = 0; guard <= ENVIRONMENTMAP_W + ENVIRONMENTMAP_H; guard++) {
    line.Add(NodeAt(x, z));
    if (x == x2 && z == z2) break;
    const int sx = x < x2 ? 1 : -1;
    const int sz = z < z2 ? 1 : -1;
    float f = 0;
    bool xCandidate = false;
    if (x != x2) {
      f = static_cast<float>((Abs(z - z2) + 1) / (Abs(x + sx - x2) + 1));
      xCandidate = true;
    }
    float hz = 0;
    if (z != z2) {
      // The z step is rated as if the x step had been taken too, as long as x still has a way to
      // go.
      const int xNext = xCandidate ? x + sx : x;
      hz = static_cast<float>((Abs(z + sz - z2) + 1) / (Abs(xNext - x2) + 1));
    }
    // A tie goes to the z step. Once the target row is reached, x must move whatever the slopes
    // say, or the walk would leave that row again.
    if (std::fabs(f - a) < std::fabs(hz - a) || z == z2) {
      x += sx;
    } else {
      z += sz;
    }
  }
  return line;
}

// Finds the top score first, then gathers all the open cells that share it. If the open cells all
// score 0 they are all candidates; null comes back when every cell is flagged.
Ref<Node> BattleThread::Get_environmentMap_highEva() const {
  int best = 0;
  for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
    for (int x = 0; x < ENVIRONMENTMAP_W; x++) {
      const Ref<Node> node = NodeAt(x, z);
      if (!node->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE) && node->Get_eva() > best) {
        best = node->Get_eva();
      }
    }
  }
  Vector<Ref<Node>> candidates;
  for (int z = 0; z < ENVIRONMENTMAP_H; z++) {
    for (int x = 0; x < ENVIRONMENTMAP_W; x++) {
      const Ref<Node> node = NodeAt(x, z);
      if (!node->Check_gameFlag(Node::GAMEFLAG_YELLOW_ZONE) && node->Get_eva() == best) {
        candidates.Add(node);
      }
    }
  }
  if (candidates.IsEmpty()) return nullptr;
  // Drawing among equals keeps the choice from always falling on the cell scanned first.
  return candidates[GameUtil::Random(candidates.Size())];
}

// Looks at the four direct neighbours of each active wrestler and picks the one nearest the
// referee. Scores and no-go flags are ignored here, since cells this close to a wrestler are
// normally flagged.
Ref<Node> BattleThread::Get_3countRefereeMiniNode(const Vector3D& refereePos) const {
  Vector<Ref<Node>> candidates;
  Vector<Ref<Node>> excluded;
  const Ref<Node> r = Get_environmentMapNode(refereePos);
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = update_mainChara_[t];
    if (!main) continue;
    const Ref<Node> c = Get_environmentMapNode(main->pos_);
    for (int d = 0; d < 4; d++) {
      const int x = c->address_[0] + GameUtil::DIRECT[d][0];
      const int z = c->address_[1] + GameUtil::DIRECT[d][1];
      if (!InGrid(x, z)) continue;
      const Ref<Node> node = NodeAt(x, z);
      if (node == r || excluded.Contains(node)) continue;
      // A wrestler off the middle of his cell crowds one neighbour: standing 10 units towards an
      // inner cell 50 away leaves 40, below 45, and that cell is dropped.
      if (GameUtil::Get_posDis_xz(node->pos_, main->pos_) < COUNT_CELL_MIN_DIS) continue;
      // The distance is parked on the shared node just for the sort below. A cell beside both
      // wrestlers may be listed twice, with the same value.
      node->work_valueF = GameUtil::Get_dis_2point(refereePos, node->pos_, false);
      candidates.Add(node);
    }
    excluded.Add(c);
  }
  // The referee's own cell was left out above, so it is returned only here, when no neighbour
  // qualifies.
  if (candidates.IsEmpty()) {
    Log::Info("no free cell beside the wrestlers for the count");
    return r;
  }
  ExchangeSort(candidates, [](const Ref<Node>& a, const Ref<Node>& b) {
    return a->work_valueF < b->work_valueF;
  });
  return candidates[0];
}

}  // namespace quilmar::game
