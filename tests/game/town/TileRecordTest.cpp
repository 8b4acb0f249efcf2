/*
 * Checks that a map tile and its nine route nodes sit where they should, can be made new in place,
 * and survive a trip through bytes. Record turns a tile into bytes, which serve to compare two
 * tiles and as input for a read, whole or damaged. Links between nodes wait as triples of tile x,
 * tile y and node id until Deserialize_final looks the nodes up, so the town and its facilities
 * have to stand first.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using pivra::morla::util::StreamUtil;
using quilmar::game::Mapchip;
using quilmar::game::Node;

// Equal records prove two tiles equal only in what Serialize writes; fields outside the record
// need checks of their own.
Bytes Record(const Mapchip& tile) {
  java::io::ByteArrayOutputStream out;
  tile.Serialize(out);
  return out.ToByteArray();
}

TEST(TileRecord, NodesSitAtTheirPassPoints) {
  const Mapchip tile(2, 3);
  // A tile is 100 units wide and three nodes across, so the centre of tile (2, 3) lies at 2 * 100
  // + 50 = 250 and 3 * 100 + 50 = 350, with the address 2 * 3 + 1 = 7 and 3 * 3 + 1 = 10.
  const Ref<Node> centre = tile.routeNodeAry_[4];
  EXPECT_EQ(centre->pos_, Node::Vector3D(250, 0, 350));
  EXPECT_EQ(centre->nodeAddress_, (FixedArray<int, 2>{7, 10}));
  // Node 0 lies 35 units from the centre on both axes, at the low x and the high z: column 2 * 3 +
  // 0 = 6, row 3 * 3 + 2 = 11.
  const Ref<Node> corner = tile.routeNodeAry_[0];
  EXPECT_EQ(corner->pos_, Node::Vector3D(215, 0, 385));
  EXPECT_EQ(corner->nodeAddress_, (FixedArray<int, 2>{6, 11}));
  // Ids from 9 up share the grid but may leave the tile: its own rows are 9 to 11, and id 11 lands
  // on row 8.
  EXPECT_EQ(Node(9, 2, 3).nodeAddress_, (FixedArray<int, 2>{6, 9}));
  EXPECT_EQ(Node(11, 2, 3).nodeAddress_, (FixedArray<int, 2>{8, 8}));
}

// A new game renews the tiles of the last one in place: each is then what a new tile is, searches'
// fields and links included, and keeps its node objects, which count as made.
TEST(TileRecord, ARenewedTileIsANewTileWithItsOwnNodes) {
  Mapchip tile(4, 1);
  Mapchip other(5, 1);
  // From here the tile is filled with leftovers of a played game, so that a field Renew passes
  // over shows up below.
  tile.mapchipDataId_ = {-1, 3, -1, -1, 7};
  tile.mapchipFrame_ = {0, 13, 0, 0, 2};
  tile.state_ = 3;
  tile.routeState_ = 1;
  tile.routeSp_ = {false, true, false, true};
  tile.gameFlag_ = 5;
  tile.sideLineFlag_ = 6;
  tile.bridgeFlag_ = 7;
  tile.paramI_[Mapchip::PARAMI_GUEST_FREEWALK_VALUE] = 140;
  tile.is4Ground_[2] = true;
  tile.work_flag_ = tile.done_ = tile.work_isFairWay_ = tile.work_isCheck_ = true;
  tile.is_existChara_ = true;
  tile.work_value_ = tile.cost_ = tile.addCost_ = tile.cost_h_ = tile.cost_s_ = 9;
  tile.nodeState_ = tile.work_value1_ = tile.work_value2_ = tile.belongCourseObjId_ = 2;
  tile.work_valueF_ = 1.5f;
  tile.from_ = &other;
  tile.workI_[Mapchip::WORKI_EVA_SHOT] = 4;
  tile.deserializeFinal_tenantObjId_ = 12;
  for (const auto& node : tile.routeNodeAry_) {
    node->paramI_.Fill(8);
    node->pos_.Set(1, 2, 3);
    node->passList_.AddElement(other.routeNodeAry_[0]);
    node->isPassAble_ = node->done_ = node->work_check = true;
    node->cost_ = node->addCost_ = node->workValue1_ = node->cost_h_ = node->cost_s_ = 6;
    node->nodeState_ = Node::NODESTATE_CLOSE;
    node->from_ = other.routeNodeAry_[1];
    node->work_valueF = 2.5f;
    node->deserializeFinal_passList_.AddElement({1, 2, 3});
  }
  const Array<Ref<Node>> nodes = tile.routeNodeAry_.Clone();
  const unsigned made = Node::Made();
  tile.Renew(2, 3);
  // Checked before fresh is built, because the nodes of a new tile raise the same counter.
  EXPECT_EQ(Node::Made(), made + Mapchip::NODE_NUM);

  const Mapchip fresh(2, 3);
  EXPECT_TRUE(Record(tile).SameElements(Record(fresh)));
  EXPECT_FALSE(tile.work_flag_ || tile.done_ || tile.work_isFairWay_ || tile.work_isCheck_ ||
               tile.is_existChara_ || tile.from_ || tile.tenant_);
  EXPECT_EQ(tile.work_value_ + tile.cost_ + tile.addCost_ + tile.cost_h_ + tile.cost_s_, 0);
  EXPECT_EQ(tile.nodeState_ + tile.work_value1_ + tile.work_value2_ + tile.belongCourseObjId_, 0);
  EXPECT_EQ(tile.work_valueF_, 0);
  EXPECT_TRUE(tile.workI_.SameElements(fresh.workI_));
  EXPECT_EQ(tile.is4Ground_, fresh.is4Ground_);
  EXPECT_EQ(tile.deserializeFinal_tenantObjId_, -1);
  for (int id = 0; id < Mapchip::NODE_NUM; id++) {
    const Ref<Node>& node = tile.routeNodeAry_[id];
    const Ref<Node>& made = fresh.routeNodeAry_[id];
    EXPECT_EQ(node, nodes[id]) << id;
    EXPECT_TRUE(node->paramI_.SameElements(made->paramI_)) << id;
    EXPECT_EQ(node->pos_, made->pos_) << id;
    EXPECT_EQ(node->address_, made->address_) << id;
    EXPECT_EQ(node->nodeAddress_, made->nodeAddress_) << id;
    EXPECT_TRUE(node->passList_.IsEmpty() && node->deserializeFinal_passList_.IsEmpty()) << id;
    EXPECT_FALSE(node->isPassAble_ || node->done_ || node->work_check || node->from_) << id;
    EXPECT_EQ(node->cost_ + node->addCost_ + node->workValue1_ + node->cost_h_ + node->cost_s_, 0);
    EXPECT_EQ(node->nodeState_, Node::NODESTATE_NONE) << id;
    EXPECT_EQ(node->work_valueF, 0) << id;
  }
}

TEST(TileRecord, ReadsBackWhatItWrote) {
  Mapchip tile(4, 1);
  tile.mapchipDataId_ = {-1, 3, -1, -1, 7};
  tile.mapchipFrame_ = {0, 13, 0, 0, 2};
  tile.gameFlag_ = 5;
  tile.paramI_[Mapchip::PARAMI_GUEST_FREEWALK_VALUE] = 140;
  tile.routeNodeAry_[4]->paramI_[Node::PARAMI_ADDCOST_GUEST] = 1050;
  tile.routeNodeAry_[4]->isPassAble_ = true;
  const Bytes bytes = Record(tile);
  // The record of a tile without a facility begins with -1.
  java::io::ByteArrayInputStream head(bytes);
  EXPECT_EQ(StreamUtil::ReadInt(head), -1);

  // Built at another address, so that the {4, 1} below can only come from the record.
  Mapchip copy(0, 0);
  java::io::ByteArrayInputStream in(bytes);
  copy.Deserialize(in);
  EXPECT_EQ(copy.address_, (FixedArray<int, 2>{4, 1}));
  EXPECT_EQ(copy.mapchipDataId_, tile.mapchipDataId_);
  EXPECT_EQ(copy.mapchipFrame_, tile.mapchipFrame_);
  EXPECT_EQ(copy.gameFlag_, 5);
  EXPECT_EQ(copy.paramI_[Mapchip::PARAMI_GUEST_FREEWALK_VALUE], 140);
  EXPECT_EQ(copy.routeNodeAry_[4]->paramI_[Node::PARAMI_ADDCOST_GUEST], 1050);
  EXPECT_TRUE(copy.routeNodeAry_[4]->isPassAble_);
  // The node address follows the tile that was read: 4 * 3 + 1 = 13 and 1 * 3 + 1 = 4.
  EXPECT_EQ(copy.routeNodeAry_[4]->nodeAddress_, (FixedArray<int, 2>{13, 4}));
  EXPECT_EQ(Record(copy).Length(), bytes.Length());
}

// Every user of a tile indexes nine nodes, so another count is a damaged record; so is a parameter
// count past the array.
TEST(TileRecord, DamagedCountsFailTheRead) {
  const Mapchip tile(1, 1);
  const Bytes bytes = Record(tile);
  // Offsets: 4 + 10 + 2 + 2 + 10 + 10 + 4 + 4 + 12 = 58 bytes to the parameter count, then 9 ints.
  constexpr int PARAM_COUNT = 58;
  // A count takes two bytes, high byte first, so the node count is at 58 + 2 + 36 = 96 and its low
  // byte at 97.
  constexpr int NODE_COUNT = PARAM_COUNT + 2 + 9 * 4;
  // If the layout shifts, these stop the test before it damages some other field.
  ASSERT_EQ(bytes[PARAM_COUNT + 1], 9);
  ASSERT_EQ(bytes[NODE_COUNT + 1], 9);
  // 8 and 10 miss the nine nodes by one on either side; 0xff in the high byte makes the count
  // 0xff09, which is -247 as a signed 16-bit number.
  for (const auto& [at, value] : {std::pair{NODE_COUNT + 1, 8}, std::pair{NODE_COUNT + 1, 10},
                                  std::pair{NODE_COUNT, 0xff}, std::pair{PARAM_COUNT + 1, 10}}) {
    const Bytes damaged = bytes.Clone();
    damaged[at] = static_cast<uint8_t>(value);
    Mapchip copy(0, 0);
    java::io::ByteArrayInputStream in(damaged);
    EXPECT_THROW(copy.Deserialize(in), IOException) << at << " = " << value;
  }
}

// Stored links name a tile and a node id: 0 to 8 the tile's own nodes, 9 and up a node of the
// facility standing on it.
class StoredLinksTest : public test::TownTest {
 protected:
  StoredLinksTest() { MakeTown(3, 3, 0, 0, 2, 2); }
};

TEST_F(StoredLinksTest, LinksFindTheirNodesAndTheRestAreDropped) {
  const Ref<Tenant> tenant = Build(Row(), {{1, 1}});
  const Ref<Node> own = MakeRef<Node>(9, 1, 1);
  tenant->nodeList_.Add(own);
  Node node(4, 0, 0);
  // A facility node that is gone, a negative id and a tile off the map name nothing.
  node.deserializeFinal_passList_ = Vector<FixedArray<int, 3>>{
      {1, 1, 4}, {1, 1, 9}, {1, 1, 10}, {2, 0, -1}, {5, 5, 4}, {0, 0, 3}, {2, 2, 9}};
  node.Deserialize_final();
  // Three of the seven links are found, in the order they were stored.
  ASSERT_EQ(node.passList_.Size(), 3);
  EXPECT_EQ(node.passList_[0].get(), Tile(1, 1)->routeNodeAry_[4].get());
  EXPECT_EQ(node.passList_[1].get(), own.get());
  EXPECT_EQ(node.passList_[2].get(), Tile(0, 0)->routeNodeAry_[3].get());
  tenant->nodeList_.Clear();
}

}  // namespace
