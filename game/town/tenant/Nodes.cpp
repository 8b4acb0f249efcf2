// The facility's own route nodes, its decorations and the persons it sends away when removed.
#include <algorithm>

#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/BattleThread.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;

namespace {

// Facility nodes follow the nine nodes of a tile.
constexpr int FACILITY_NODE_ID0 = 9;
// Decoration sprites are drawn with the facility's picture kind.
constexpr int DRAWOBJTYPE_TENANT = 26;
constexpr int DRAWOBJTYPE_ITEM = 0;
// The layer numbers are indexes into Mapchip::DEPTH_LAYER_DATA, from which Draw_optionDraw takes
// the layer's share of the drawing depth.
constexpr int LAYER_OBJ = 2;
constexpr int LAYER_GROUND2 = 3;
// The common item sprite used for dishes and plates, shown with its empty-plate frame.
constexpr int IMG_ITEM = 46;
constexpr int SEBF_PLATE = 5;
constexpr int ALPHA_OPAQUE = 255;

}  // namespace

// Builds one node for each use place that the data row lists for the present rotation, then links
// them to the base tile. Clearing the list leaves the links that tile nodes hold to the old nodes,
// so a rebuild calls for Destruct_passList first.
void Tenant::Create_node() {
  nodeList_.Clear();
  const Array<Array<int>> positions = Get_tenantData()->Get_usePosInfoAry(Get_rotate());
  const int count = positions ? positions.Length() : 0;
  for (int i = 0; i < count; i++) {
    const Array<int> position = positions[i];
    // The node's id follows from its place in the table: use place 0 gets id 9, use place 2 gets
    // id 11. The same index later finds its links, so the order of nodeList_ must stay that of the
    // table.
    const Ref<Node> node = MakeRef<Node>(FACILITY_NODE_ID0 + i, baseAddress_[0], baseAddress_[1]);
    Vector3D base;
    Camera::ConvertAddressToGlobal(baseAddress_[0], baseAddress_[1], base);
    // The table's offsets count from the base tile's corner, so they are added to its global
    // position; the height is the tile's own.
    node->pos_ =
        Vector3D(base.x_ + static_cast<float>(position[TenantData::USEPOSINFO_OFF_GX]), base.y_,
                 base.z_ + static_cast<float>(position[TenantData::USEPOSINFO_OFF_GZ]));
    node->paramI_[Node::PARAMI_USE_DIRECT] = position[TenantData::USEPOSINFO_DIRECT];
    node->paramI_[Node::PARAMI_USE_OBJTYPE] = position[TenantData::USEPOSINFO_OBJTYPE];
    nodeList_.Add(node);
  }
  Proc_updatePassList();
}

namespace {

// A use place, as an offset from the base tile's corner, with the way its user faces and the base
// tile's nodes it joins.
struct UseSpot {
  int gx = 0;
  int gz = 0;
  int direct = 0;
  // Node numbers 0 to 8 of the base tile, used as indexes into its routeNodeAry_.
  Vector<int> links;
};

// The spot turned a quarter round the tile's middle `turns` times, as the rotations of the kinds'
// tables turn it: the user faces the next way and joins the node turned with him.
UseSpot Turned(const UseSpot& spot, int turns) {
  UseSpot turned{spot.gx, spot.gz, spot.direct, {}};
  for (int i = 0; i < spot.links.Size(); i++) {
    // One quarter turn takes node 1 to (1 % 3) * 3 + (2 - 1 / 3) = 5, the next takes 5 to 7, then
    // 7 to 3 and 3 back to 1. Node 4 in the middle stays where it is.
    int n = spot.links[i];
    // The tile's nodes stand in three rows of three; a quarter turn takes a column to a row.
    for (int t = 0; t < turns; t++) n = (n % 3) * 3 + (2 - n / 3);
    turned.links.Add(n);
  }
  for (int t = 0; t < turns; t++) {
    // Both distances from the middle are taken before either coordinate changes, since each new
    // coordinate needs the other's old value. A spot at (50, 110) goes to (110, 50), then to (50,
    // -10), then to (-10, 50).
    const int dx = turned.gx - 50;
    const int dz = turned.gz - 50;
    turned.gx = 50 + dz;
    turned.gz = 50 - dx;
    turned.direct = (turned.direct + 1) % 4;
  }
  return turned;
}

}  // namespace

// Moves the use places of a one-tile facility away from tiles held by another facility. It works
// on the nodes made by Create_node and starts from the table's places at each call, so a place
// that was moved earlier goes back once its own side is free again.
void Tenant::Settle_useSpots() {
  const Ptr<TenantData> row = Get_tenantData();
  // The turns go round the middle of a single tile, so kinds of any other pattern keep the places
  // from their table.
  if (!row || row->mapchipPattern_ != TenantData::MAPCHIPPATTERN_1_1) return;
  const Array<Array<int>> positions = row->Get_usePosInfoAry(Get_rotate());
  // The smaller of the two lengths keeps the index valid for the table and for nodeList_ alike.
  const int count = positions ? std::min(positions.Length(), nodeList_.Size()) : 0;
  const auto map = main::AppData::GetInstance()->map_;
  if (count == 0 || !map) return;
  Vector3D base;
  Camera::ConvertAddressToGlobal(baseAddress_[0], baseAddress_[1], base);
  const auto at = [&base](const UseSpot& spot) {
    return Vector3D(base.x_ + static_cast<float>(spot.gx), base.y_,
                    base.z_ + static_cast<float>(spot.gz));
  };
  // Only another facility takes a place: the fence, plants and paths leave their users as the
  // town was laid out.
  const auto taken = [&](const UseSpot& spot) {
    // The spot is turned back into a tile address. A spot inside the base tile counts as free, and
    // so does one on another tile of this facility; one with no tile under it counts as taken.
    FixedArray<int, 2> address{};
    Camera::ConvertGlobalToAddress(at(spot), address);
    if (address == baseAddress_) return false;
    const Ptr<Mapchip> tile = map->Get_mapchip(address[0], address[1]);
    return !tile || (tile->tenant_ && tile->tenant_.get() != this);
  };
  // The table's places are gathered before a single one is moved, because the test against the
  // other users needs all of them.
  Vector<UseSpot> nominal;
  for (int i = 0; i < count; i++) {
    UseSpot spot{positions[i][TenantData::USEPOSINFO_OFF_GX],
                 positions[i][TenantData::USEPOSINFO_OFF_GZ],
                 positions[i][TenantData::USEPOSINFO_DIRECT],
                 {}};
    const Array<int> links = row->Get_usePosInfoPassList(Get_rotate(), i);
    for (const int link : links) spot.links.Add(link);
    nominal.Add(spot);
  }
  // Another user's own place is no free side.
  const auto others = [&](const UseSpot& spot, int self) {
    // Users whose table place equals this one's are left out of the comparison, so two who share a
    // place do not block each other and can move to the same side.
    for (int j = 0; j < count; j++) {
      const UseSpot& other = nominal[j];
      const bool shared = other.gx == nominal[self].gx && other.gz == nominal[self].gz;
      if (!shared && other.gx == spot.gx && other.gz == spot.gz) return true;
    }
    return false;
  };
  Ptr<Mapchip> baseTile;
  for (const Ptr<Mapchip>& tile : mapchips_) {
    if (tile->address_ == baseAddress_) baseTile = tile;
  }
  for (int i = 0; i < count; i++) {
    // If the table's place is taken and none of the three turned sides is free, this value stands
    // and the user keeps the table's place.
    UseSpot chosen = nominal[i];
    if (taken(chosen)) {
      // The sides beside it first, the far side last.
      for (const int turns : {1, 3, 2}) {
        // Each try turns the table's spot anew, so the turns 1, 3 and 2 do not add up. Facing and
        // links turn with the position.
        const UseSpot side = Turned(nominal[i], turns);
        if (taken(side) || others(side, i)) continue;
        chosen = side;
        break;
      }
    }
    const Ref<Node> node = nodeList_[i];
    node->pos_ = at(chosen);
    node->paramI_[Node::PARAMI_USE_DIRECT] = chosen.direct;
    // Position and facing are set by now; without a base tile there are no tile nodes to link to,
    // so the old links stay.
    if (!baseTile) continue;
    // The links are compared in order with the wanted ones, so a node that is already joined
    // rightly is left alone and the neighbours' lists are not reshuffled.
    bool same = node->passList_.Size() == chosen.links.Size();
    for (int k = 0; same && k < chosen.links.Size(); k++) {
      same = node->passList_[k] == baseTile->routeNodeAry_[chosen.links[k]];
    }
    if (same) continue;
    // Links are held on both ends. The neighbours' entries must go first, because passList_ is
    // what tells who the neighbours are; the inner loop runs backwards so that a removal does not
    // shift entries still to be looked at.
    for (int k = 0; k < node->passList_.Size(); k++) {
      const Ref<Node> other = node->passList_[k];
      for (int j = other->passList_.Size() - 1; j >= 0; j--) {
        if (other->passList_[j] == node) other->passList_.RemoveElementAt(j);
      }
    }
    node->passList_.Clear();
    // The new links are entered on both ends again, as in Proc_updatePassList.
    for (int k = 0; k < chosen.links.Size(); k++) {
      const Ref<Node> tileNode = baseTile->routeNodeAry_[chosen.links[k]];
      node->passList_.Add(tileNode);
      tileNode->passList_.Add(node);
    }
  }
}

// Links each facility node with its tile nodes in both directions. Nothing checks for links
// already there, so a second run without Destruct_passList in between would enter them twice.
void Tenant::Proc_updatePassList() {
  // The base tile is the one at the base address, which is not the first of a 2 x 2 or 3 x 3 kind.
  Ptr<Mapchip> base;
  for (const Ptr<Mapchip>& tile : mapchips_) {
    if (tile->address_[0] == baseAddress_[0] && tile->address_[1] == baseAddress_[1]) base = tile;
  }
  if (!base) return;
  for (int i = 0; i < nodeList_.Size(); i++) {
    const Ref<Node> node = nodeList_[i];
    // The index of the node in nodeList_ is also the index of its use place in the table, and the
    // rotation must be the one the nodes were built with.
    const Array<int> links = Get_tenantData()->Get_usePosInfoPassList(Get_rotate(), i);
    for (const int link : links) {
      const Ref<Node> tileNode = base->routeNodeAry_[link];
      node->passList_.Add(tileNode);
      tileNode->passList_.Add(node);
    }
  }
}

// Undoes Proc_updatePassList: takes the nodes out of their neighbours' lists, then drops them.
// Without the first step, routes over the tile could still lead to nodes of a facility that is
// gone.
void Tenant::Destruct_passList() {
  if (nodeList_.IsEmpty()) return;
  // Whoever links to a facility node is one of the linked nodes' neighbours.
  for (int i = 0; i < nodeList_.Size(); i++) {
    const Ref<Node> node = nodeList_[i];
    for (int k = 0; k < node->passList_.Size(); k++) {
      const Ref<Node> other = node->passList_[k];
      for (int j = other->passList_.Size() - 1; j >= 0; j--) {
        if (other->passList_[j] == node) other->passList_.RemoveElementAt(j);
      }
    }
    node->passList_.Clear();
  }
  nodeList_.Clear();
}

// Tells whether a node lies on the outer edge of the three by three tiles. Each tile has a mask in
// which bit n stands for node n.
bool Tenant::Is_practiceRingNodeEdge(int mapchipIndex, int nodeId) {
  static constexpr FixedArray<int, 9> EDGE_NODES{
      0b001001111,  // tile 0: nodes 0, 1, 2, 3, 6
      0b001001001,  // tile 1: nodes 0, 3, 6
      0b111001001,  // tile 2: nodes 0, 3, 6, 7, 8
      0b000000111,  // tile 3: nodes 0, 1, 2
      0,            // tile 4: none
      0b111000000,  // tile 5: nodes 6, 7, 8
      0b100100111,  // tile 6: nodes 0, 1, 2, 5, 8
      0b100100100,  // tile 7: nodes 2, 5, 8
      0b111100100,  // tile 8: nodes 2, 5, 6, 7, 8
  };
  if (mapchipIndex < 0 || mapchipIndex >= EDGE_NODES.Length() || nodeId < 0 || nodeId > 8) {
    return false;
  }
  // The shift binds tighter than the mask. For tile 1, node 3 shifts 0b001001001 down to 0b001001,
  // whose lowest bit is 1, so the answer is true; node 4 leaves 0b000100 and gives false.
  return (EDGE_NODES[mapchipIndex] >> nodeId & 1) != 0;
}

// Enters a decoration and drops earlier records of the same id, so an id stands in the list once.
// The new record goes to the end, which means that a record's position in the list need not equal
// its id.
void Tenant::Regist_optionDraw(int id, int isDraw, int ox, int oy, int depthLayer, int depthAdd,
                               int imgId, int sebId, int sebF, int alpha, int drawObjType) {
  for (int i = optionDrawList_.Size() - 1; i >= 0; i--) {
    if (optionDrawList_[i][OPTIONDRAW_IDX_ID] == id) optionDrawList_.RemoveElementAt(i);
  }
  optionDrawList_.Add(
      Array<int>{id, isDraw, ox, oy, depthLayer, depthAdd, imgId, sebId, sebF, alpha, drawObjType});
}

// Sets one slot, chosen by an OPTIONDRAW_IDX value, in the record with this id. An id that is not
// registered changes nothing.
void Tenant::Proc_updateOptionDraw(int id, int changeIndex, int value) {
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    const Array<int> record = optionDrawList_[i];
    if (record[OPTIONDRAW_IDX_ID] == id) record[changeIndex] = value;
  }
}

// Registers the decorations that belong to the facility's kind and rotation. Many start with
// isDraw 0 and stay unseen until that slot is set, as Regist_cookInfo does for a plate.
void Tenant::Set_optionDraw_afterBuild() {
  const Ptr<TenantData> row = Get_tenantData();
  const int r = Get_rotate();
  const bool frontFacing = r == 0 || r == 3;
  if (row == TenantData::data_table) {
    Regist_optionDraw(0, 1, 0, 0, LAYER_OBJ, r == 1 || r == 2 ? -8 : 0, 501, 501, r, ALPHA_OPAQUE,
                      DRAWOBJTYPE_TENANT);
    const int chairImg = frontFacing ? 502 : 501;
    // The second part is shown in rotations 0 and 3, in front of the table at depth 7. In
    // rotations 1 and 2 its record exists but is hidden.
    Regist_optionDraw(1, frontFacing ? 1 : 0, 0, 0, LAYER_OBJ, frontFacing ? 7 : -8, chairImg,
                      chairImg, r, ALPHA_OPAQUE, DRAWOBJTYPE_TENANT);
    static constexpr FixedArray<FixedArray<int, 2>, 4> DISH_OFFSET{
        {{29, -10}, {27, -4}, {19, -5}, {15, -10}}};
    const FixedArray<int, 2> dish = r >= 0 && r < 4 ? DISH_OFFSET[r] : FixedArray<int, 2>{30, 0};
    Regist_optionDraw(2, 0, dish[0], dish[1], LAYER_OBJ, 1, IMG_ITEM, IMG_ITEM, SEBF_PLATE,
                      ALPHA_OPAQUE, DRAWOBJTYPE_ITEM);
  }
  if (row == TenantData::data_cookTable) {
    // Per rotation: first plate's offset (x, y) and the x step between plates.
    static constexpr FixedArray<FixedArray<int, 3>, 4> PLATE_OFFSET{
        {{11, -14, 10}, {33, -14, -10}, {11, -13, 10}, {33, -14, -10}}};
    const FixedArray<int, 3> plate =
        r >= 0 && r < 4 ? PLATE_OFFSET[r] : FixedArray<int, 3>{0, 0, 10};
    for (int id = 0; id < 3; id++) {
      // With rotation 1 the plates stand at (33, -14), (23, -9) and (13, -4), and their depths 1,
      // 2 and 3 draw the lower ones in front. Regist_cookInfo looks for plates in the first three
      // list positions, so these records have to lead the list.
      Regist_optionDraw(id, 0, plate[0] + id * plate[2], plate[1] + 5 * id, LAYER_OBJ, id + 1,
                        IMG_ITEM, IMG_ITEM, SEBF_PLATE, ALPHA_OPAQUE, DRAWOBJTYPE_ITEM);
    }
  }
  const Ptr<data::MapchipData> base = row->Get_buildBaseMapchipData();
  if (base) {
    const auto overwrite = [&](const Array<int>& img, int id, int layer, int depthAdd) {
      // A missing or short pair, or a first number of -1, means the tile row has no such picture,
      // and nothing is registered.
      if (!img || img.Length() < 2 || img[0] == -1) return;
      Regist_optionDraw(id, 0, 0, 0, layer, depthAdd, img[0], img[1], r, ALPHA_OPAQUE,
                        DRAWOBJTYPE_TENANT);
    };
    // These two use the fixed ids 0 and 1 and so replace records entered above under the same ids.
    overwrite(base->mapchipOverWriteImgId_optionDraw_, 0, LAYER_OBJ, 1);
    overwrite(base->mapchipOverWriteImgId_optionDraw_ground_, 1, LAYER_GROUND2, 30);
  }
  const Array<Array<int>> params = row->optionDrawParamAry_;
  if (!params) return;
  // The further decorations are numbered from the present length of the list: with three plates in
  // it they get the ids 3, 4 and so on.
  const int first = optionDrawList_.Size();
  const bool shown = row == TenantData::data_proteinBar || row == TenantData::data_pc;
  for (int i = 0; i < params.Length(); i++) {
    const Array<int> p = params[i];
    int depthAdd = p[3];
    if (row == TenantData::data_pc) depthAdd += r == 1 || r == 2 ? -2 : 2;
    // Each picture has its frames in groups of four, one per rotation, and p[2] picks the group:
    // rotation 2 in group 1 gives frame 2 + 4 * 1 = 6.
    Regist_optionDraw(first + i, shown ? 1 : 0, 0, 0, LAYER_OBJ, depthAdd, p[0], p[1], r + 4 * p[2],
                      ALPHA_OPAQUE, DRAWOBJTYPE_TENANT);
  }
}

void Tenant::Regist_cookInfo(int dataId) {
  if (dataId == -1) return;
  // The first free plate of the three takes the dish; a fourth dish waits without one.
  int plate = -1;
  // The plate is remembered by its position in optionDrawList_, not by its id, so records must not
  // be removed or moved while dishes refer to them.
  for (int position = 0; position < 3 && position < optionDrawList_.Size() && plate == -1;
       position++) {
    if (optionDrawList_[position][OPTIONDRAW_IDX_ISDRAW] == 0) plate = position;
  }
  if (plate != -1) {
    const Array<int> icon = main::AppData::GetInstance()->itemData_[dataId]->Get_iconParam();
    const Array<int> record = optionDrawList_[plate];
    record[OPTIONDRAW_IDX_ISDRAW] = 1;
    record[OPTIONDRAW_IDX_IMG] = icon[0];
    record[OPTIONDRAW_IDX_SEB] = icon[1];
    record[OPTIONDRAW_IDX_SEBF] = icon[2];
  }
  // The -1 in the middle marks a dish that nobody has claimed yet; Set_eatCook_charaObjId later
  // writes the eater's id there.
  cookInfoList_.Add(Array<int>{dataId, -1, plate});
}

bool Tenant::Is_exsitCharaCook(int charaObjId) const {
  for (int i = 0; i < cookInfoList_.Size(); i++) {
    if (cookInfoList_[i][COOKINFO_IDX_CHARAOBJID] == charaObjId) return true;
  }
  return false;
}

void Tenant::Draw_optionDraw(Graphics& /*g*/) {
  if (optionDrawList_.IsEmpty()) return;
  // The table is indexed by row first, so the address's y comes before its x.
  const FixedArray<int, 2> spos = Map::MAPCHIP_SPOS[baseAddress_[1]][baseAddress_[0]];
  Camera::Int2 cpos{};
  Camera::Int2 dpos{};
  Camera::ConvertScreenToCamera(spos, cpos);
  Camera::ConvertScreenToCamera_dynamicRender(spos, dpos);
  const main::screens::SceneArea town = main::screens::TownArea();
  // When the facility's tile lies outside the town's area, no decoration is handed on for drawing.
  if (!GameUtil::ChRectHitRect(cpos[0], cpos[1] - 1, 60, 30, town.x, town.y, town.gameW, town.gameH,
                               false)) {
    return;
  }
  const Ptr<data::MapchipData> base = Get_tenantData()->Get_buildBaseMapchipData();
  const Array<int> addDepth = base ? base->addDepth_ : nullptr;
  const int rotate = Get_rotate();
  const int depth = (base ? base->depth_ : 0) +
                    (addDepth && rotate >= 0 && rotate < addDepth.Length() ? addDepth[rotate] : 0);
  main::AppData& hub = *main::AppData::GetInstance();
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    const Array<int> r = optionDrawList_[i];
    if (r[OPTIONDRAW_IDX_ISDRAW] == 0) continue;
    // The depth adds up the tile row's share for this rotation, the record's own, the screen
    // height from the dynamic camera and the layer's. The position comes from the other
    // conversion, cpos, so the two must not be mixed up.
    hub.InsertGameObject(r[OPTIONDRAW_IDX_DRAWOBJTYPE], 0,
                         depth + r[OPTIONDRAW_IDX_DEPTH_ADD] + dpos[1] +
                             Mapchip::DEPTH_LAYER_DATA[r[OPTIONDRAW_IDX_DEPTH_LAYER]] + 15,
                         r[OPTIONDRAW_IDX_IMG], r[OPTIONDRAW_IDX_SEB], r[OPTIONDRAW_IDX_SEBF],
                         cpos[0] + r[OPTIONDRAW_IDX_OX], cpos[1] + r[OPTIONDRAW_IDX_OY],
                         r[OPTIONDRAW_IDX_ALPHA], 100);
  }
}

bool Tenant::Remove_charaEatCook(const Ref<Character2>& chara) {
  const int objId = chara->Get_objId();
  for (int i = cookInfoList_.Size() - 1; i >= 0; i--) {
    if (i >= cookInfoList_.Size()) continue;
    const Array<int> info = cookInfoList_[i];
    if (info[COOKINFO_IDX_CHARAOBJID] != objId) continue;
    const int plate = info[COOKINFO_IDX_REGISTINDEX];
    // A dish without a plate was not on show, so there is no picture to hide.
    if (plate != -1) {
      optionDrawList_[plate][OPTIONDRAW_IDX_ISDRAW] = 0;
      // The freed plate shows the first dish still waiting without one.
      for (int k = 0; k < cookInfoList_.Size(); k++) {
        const Array<int> waiting = cookInfoList_[k];
        if (k == plate || waiting[COOKINFO_IDX_REGISTINDEX] != -1) continue;
        const Array<int> icon =
            main::AppData::GetInstance()->itemData_[waiting[COOKINFO_IDX_DATAID]]->Get_iconParam();
        const Array<int> record = optionDrawList_[plate];
        record[OPTIONDRAW_IDX_ISDRAW] = 1;
        record[OPTIONDRAW_IDX_IMG] = icon[0];
        record[OPTIONDRAW_IDX_SEB] = icon[1];
        record[OPTIONDRAW_IDX_SEBF] = icon[2];
        waiting[COOKINFO_IDX_REGISTINDEX] = plate;
        break;
      }
    }
    chara->Set_haveItemDataId(info[COOKINFO_IDX_DATAID]);
    cookInfoList_.RemoveElementAt(i);
  }
  return false;
}

// With a null person this asks for an unclaimed dish alone; with a person, a dish already claimed
// by that person counts as well.
bool Tenant::Is_receivableCook(const Ref<Character2>& chara) const {
  for (int i = 0; i < cookInfoList_.Size(); i++) {
    const int owner = cookInfoList_[i][COOKINFO_IDX_CHARAOBJID];
    if (owner == -1 || (chara && owner == chara->Get_objId())) return true;
  }
  return false;
}

void Tenant::Set_eatCook_charaObjId(const Ref<Character2>& chara) {
  // A person holds one claim at a table, so a repeated call leaves the first claim in place.
  if (Is_exsitCharaCook(chara->Get_objId())) return;
  int free = 0;
  for (int i = 0; i < cookInfoList_.Size(); i++) {
    if (cookInfoList_[i][COOKINFO_IDX_CHARAOBJID] == -1) free++;
  }
  if (free == 0) return;
  // Chooses evenly by counting over the unclaimed dishes. With owners 5, -1, -1 there are two; a
  // pick of 1 passes over the second dish and takes the third.
  int pick = GameUtil::Random(free);
  for (int i = 0; i < cookInfoList_.Size(); i++) {
    if (cookInfoList_[i][COOKINFO_IDX_CHARAOBJID] != -1) continue;
    if (pick-- == 0) {
      cookInfoList_[i][COOKINFO_IDX_CHARAOBJID] = chara->Get_objId();
      return;
    }
  }
}

// Finds the person a dish, first at the table stood at, then at the first other table with an
// unclaimed one. True in isOk means eating can begin here; false with a table returned means the
// person was sent there. When nullptr is returned isOk is left as it was, so the caller looks at
// the result first.
Ref<Tenant> Tenant::Set_charaEatCook(const Ref<Character2>& chara, bool& isOk) {
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<Mapchip> tile = hub.map_->Get_mapchip(chara->address_[0], chara->address_[1]);
  const Ref<Tenant> here = tile ? tile->Get_tenant() : nullptr;
  if (here && here->Get_tenantData() == TenantData::data_cookTable) {
    if (!here->Is_exsitCharaCook(chara->Get_objId())) here->Set_eatCook_charaObjId(chara);
    // Asked again because the claim above fails when each dish already has an eater; the search
    // then goes on.
    if (here->Is_exsitCharaCook(chara->Get_objId())) {
      isOk = true;
      return here;
    }
  }
  const Vector<Ref<Tenant>>& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ref<Tenant> table = tenants[i];
    if (table == here || table->Get_tenantData() != TenantData::data_cookTable ||
        !table->Is_receivableCook(nullptr)) {
      continue;
    }
    // The dish is claimed before the walk begins, so another person cannot take it on the way.
    table->Set_eatCook_charaObjId(chara);
    isOk = false;
    // The old script is cleared before the new command is added; the other way round the command
    // would be cleared too.
    chara->ClearScript();
    chara->Add_commandGoTenant(Character2::GOTYPE_FREE);
    chara->reserve_useTenant_ = table;
    return table;
  }
  return nullptr;
}

void Tenant::Dispose() {
  // Going home takes the person out of these lists, so each round reads the list again.
  for (int i = tenantUserList_.Size() - 1; i >= 0;
       i = std::min(i - 1, tenantUserList_.Size() - 1)) {
    // Suppose four users and i = 3: if this call takes two out of the list, the next index is
    // min(2, 1) = 1, which still exists.
    tenantUserList_[i]->GoHome();
  }
  for (int i = orderPlayerList_.Size() - 1; i >= 0;
       i = std::min(i - 1, orderPlayerList_.Size() - 1)) {
    orderPlayerList_[i]->GoHome();
  }
}

// Drops the references to persons, ring, runner, nodes and neighbours, which partly point back
// here. The nodes' own link lists are emptied but the tile nodes' entries stay, so this does not
// stand in for Destruct_passList.
void Tenant::Release_links() {
  tenantUserList_.Clear();
  orderPlayerList_.Clear();
  roleCharaList_.Clear();
  go_useChara_ = nullptr;
  ringObj_ = nullptr;
  if (battleThread_) battleThread_->Release_links();
  battleThread_ = nullptr;
  for (int i = 0; i < nodeList_.Size(); i++) {
    nodeList_[i]->passList_.RemoveAllElements();
    nodeList_[i]->from_ = nullptr;
  }
  nodeList_.Clear();
  work_specialConnerTenantList_.Clear();
  aroundTenantList_.Clear();
  work_specialConnerObjList_.Clear();
  aroundObjList_.Clear();
}

// Distance is counted in steps along x plus steps along y. The first of equally near tiles wins,
// and the result is null for a facility without tiles.
Ptr<Mapchip> Tenant::Get_nearMapchip(FixedArray<int, 2> address) const {
  Ptr<Mapchip> nearest;
  int best = 0;
  for (const Ptr<Mapchip>& tile : mapchips_) {
    const int distance =
        std::abs(tile->address_[0] - address[0]) + std::abs(tile->address_[1] - address[1]);
    if (!nearest || distance < best) {
      nearest = tile;
      best = distance;
    }
  }
  return nearest;
}

// Takes the largest x and the smallest y, so tiles from (4, 6) to (5, 7) give (5, 6). The result
// refers to one static value shared by all facilities; copy it before the next call.
const FixedArray<int, 2>& Tenant::Get_rightBtmAddress() {
  static FixedArray<int, 2> corner;
  corner = baseAddress_;
  for (const Ptr<Mapchip>& tile : mapchips_) {
    corner[0] = std::max(corner[0], tile->address_[0]);
    corner[1] = std::min(corner[1], tile->address_[1]);
  }
  return corner;
}

}  // namespace quilmar::game
