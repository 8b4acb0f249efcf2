// One wrestling ring: the match ring on the venue map, or the practice ring of a training facility
// on the town map. It holds the ring's geometry in global units (100 a tile; x along columns, z
// along rows, y up), times the bounce of each rope, picks ropes and corners to run to, keeps
// wrestlers inside the ropes and queues posts and ropes for drawing.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

class Character2;
class Node;

class RingObj : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Int2 = FixedArray<int, 2>;
  template <class T, int N, int M>
  using Grid = FixedArray<FixedArray<T, M>, N>;

  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_RING_BASEADDRESS_X = 1;
  static constexpr int PARAMI_RING_BASEADDRESS_Y = 2;
  static constexpr int PARAMI_ROPE_BOUNDCNT0 = 3;
  static constexpr int PARAMI_ROPE_BOUNDCNT1 = 4;
  static constexpr int PARAMI_ROPE_BOUNDCNT2 = 5;
  static constexpr int PARAMI_ROPE_BOUNDCNT3 = 6;
  static constexpr int PARAMI_MAX = 7;
  static constexpr int GAMEFLAG_IS_MATCHRING = 1;

  static constexpr int ROPEPARAMI_GAMEFLAG = 0;
  static constexpr int ROPEPARAMI_CHARADEPTH = 1;
  static constexpr int ROPEPARAMI_MAX = 2;
  static constexpr int ROPEGAMEFLAG_CHARAHIT = 1;

  static constexpr int RINGOBJ_POLE0_W1 = 0;
  static constexpr int RINGOBJ_POLE1_R1 = 1;
  static constexpr int RINGOBJ_POLE1_R2 = 2;
  static constexpr int RINGOBJ_POLE2_B1 = 3;
  static constexpr int RINGOBJ_POLE2_B2 = 4;
  static constexpr int RINGOBJ_POLE3_W1 = 5;
  static constexpr int RINGOBJ_POLE3_W2 = 6;
  static constexpr int RINGOBJ_MAX = 7;
  static constexpr int ROPE_MAX = 4;
  static constexpr int ROPEPOINT_MAX = 4;

  static constexpr int RINGCHARA_ID_TEAM1_CHARA1 = 0;
  static constexpr int RINGCHARA_ID_TEAM1_CHARA2 = 1;
  static constexpr int RINGCHARA_ID_TEAM1_CHARA3 = 2;
  static constexpr int RINGCHARA_ID_TEAM2_CHARA1 = 3;
  static constexpr int RINGCHARA_ID_TEAM2_CHARA2 = 4;
  static constexpr int RINGCHARA_ID_TEAM2_CHARA3 = 5;
  static constexpr int RINGCHARA_ID_MAX = 6;

  static constexpr int RINGCORNER_ID_UP_LEFT = 0;
  static constexpr int RINGCORNER_ID_UP_RIGHT = 1;
  static constexpr int RINGCORNER_ID_RIGHT = 2;
  static constexpr int RINGCORNER_ID_DOWN_LEFT = 3;
  static constexpr int RINGCORNER_ID_DOWN_RIGHT = 4;
  static constexpr int RINGCORNER_ID_LEFT = 5;
  static constexpr int RINGCORNER_ID_MAX = 6;

  static constexpr int NODE_ENTRANCE = 0;
  static constexpr int NODE_RING_BTM_UP = 1;
  static constexpr int NODE_RING_BTM_LEFTUP = 2;
  static constexpr int NODE_RING_BTM_RIGHTUP = 3;
  static constexpr int NODE_RING_UP_LEFTUP = 4;
  static constexpr int NODE_RING_UP_RIGHTUP = 5;
  static constexpr int NODE_RING_UP_TEAM1_POS1 = 6;
  static constexpr int NODE_RING_UP_TEAM1_POS2 = 7;
  static constexpr int NODE_RING_UP_TEAM1_POS3 = 8;
  static constexpr int NODE_RING_UP_TEAM2_POS1 = 9;
  static constexpr int NODE_RING_UP_TEAM2_POS2 = 10;
  static constexpr int NODE_RING_UP_TEAM2_POS3 = 11;
  static constexpr int NODE_TEAM1_ENTRANCE = 12;
  static constexpr int NODE_TEAM2_ENTRANCE = 14;
  static constexpr int NODE_TEAM1_ROUTE1 = 13;
  static constexpr int NODE_TEAM2_ROUTE1 = 15;
  static constexpr int NODE_MAX = 16;

  // The ring mat's height.
  static constexpr float BASE_RING_GROUNDPOSY = 16.0f;
  static constexpr int RINGROPE_PRACTICE_ADDDEPTH = -180;
  // Frames a rope stays bent after its bounce move ends.
  static constexpr int ROPE_BOUND_TIME_RELEASE = 10;

  // Per kind (0 the match ring, 1 a practice ring) and post: sprite set, frame, depth-layer index,
  // extra depth. The near pad covers the ends of both front ropes that meet at it: without its
  // extra depth it would sort level with the first piece of the rope that starts under it, on some
  // tiles of the map a match ring stands on and on every tile for a practice ring, whose pad and
  // ropes sink together. The practice ring's left cap sorts level with the first piece of the front
  // rope tied to it, which stands nearer on the ground: a wrestler in that corner is then behind
  // both, or in front of both, never over the cap with the rope across him.
  static constexpr FixedArray<Grid<int, RINGOBJ_MAX, 4>, 2> RINGOBJ_DRAWINFO{
      Grid<int, RINGOBJ_MAX, 4>{FixedArray<int, 4>{0, 0, 0, 0},
                                {1, 0, 2, 2},
                                {1, 1, 0, 0},
                                {2, 0, 2, 2},
                                {2, 1, 0, 0},
                                {3, 0, 2, 0},
                                {3, 1, 0, 1}},
      Grid<int, RINGOBJ_MAX, 4>{FixedArray<int, 4>{9, 0, 0, 0},
                                {10, 0, 2, 2},
                                {10, 1, 0, 13},
                                {11, 0, 2, 2},
                                {11, 1, 0, 0},
                                {12, 0, 2, 0},
                                {12, 1, 0, 2}}};
  static const FixedArray<FixedArray<Vector3D, RINGOBJ_MAX>, 2> RINGOBJ_OFFPOS;
  static constexpr FixedArray<int, ROPE_MAX> RINGOBJ_ROPE_ADDDEPTH{-2, 8, 7, -2};
  // Pixel layout of a practice ring's rope points, from rope 0's first point.
  static constexpr Grid<Int2, ROPE_MAX, ROPEPOINT_MAX> ROPEDRAWPOS_BASE{
      FixedArray<Int2, 4>{Int2{0, 0}, Int2{16, 8}, Int2{32, 16}, Int2{48, 24}},
      FixedArray<Int2, 4>{Int2{0, 63}, Int2{16, 55}, Int2{32, 47}, Int2{48, 39}},
      FixedArray<Int2, 4>{Int2{-73, 39}, Int2{-57, 47}, Int2{-41, 55}, Int2{-25, 63}},
      FixedArray<Int2, 4>{Int2{-72, 24}, Int2{-56, 16}, Int2{-40, 8}, Int2{-24, 0}}};
  // Developer tuning values that a key handler of the town screen moves; no ring routine reads
  // them.
  static inline int RING_WORK_X = 0;
  static inline int RING_WORK_Z = 0;
  // Screen positions of the menu picture of a practice ring, set at boot.
  static inline FixedArray<Int2, RINGOBJ_MAX> spos_objPosAry{};
  static inline Grid<Int2, ROPE_MAX, ROPEPOINT_MAX> spos_ropePos{};
  // The shared results of the base queries.
  static inline Int2 WORK_RING_BASEADDRESS{};
  static inline Vector3D WORK_RING_BASEPOS;

  RingObj();
  ~RingObj();
  void Init();

  // A match ring on the venue's base tile, or the practice ring of a facility whose base tile is
  // baseAddress (the ring's own base tile lies two columns lower).
  static Ref<RingObj> Create_ringObj(bool isMatchForm, const Int2& baseAddress);
  void Set_ringObjData();
  void Set_miniNodeInfo();
  static void Setting();
  static void Create_subForm_ropeSpos();

  // Shared results: each call overwrites the last.
  const Int2& Get_ring_baseAddress() const;
  const Vector3D& Get_ring_basePos() const;
  bool Is_matchRing() const { return Check_gameFlag(GAMEFLAG_IS_MATCHRING); }
  bool Is_practiceRing() const { return !Is_matchRing(); }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  Vector3D& Get_centerPos() { return centerPos_; }
  Vector3D& Get_cornerPos(int cornerId, bool isTop);
  float Get_cornerTopY() const { return 17.0f; }
  int Get_nearCornerId(const Vector3D& pos) const;
  const Vector3D& Get_cornerDirectPos(int cornerDirect);
  const Vector3D& Get_changeCharaPos(int ringCharaId);
  int Get_drawRopeSeb(int direct) const;

  const Vector<int>& Get_ropeBoundAbleList(const Vector3D& targetPos, int faceDirect);
  const Vector<int>& Get_ropeBoundAbleList2(const Vector3D& targetPos, int& changeDirect);
  const Vector<int>& Get_cornerBoundAbleList(const Vector3D& targetPos, int faceDirect);
  const Vector<int>& Get_cornerBoundAbleList2(const Vector3D& targetPos, int& changeDirect);

  // Clamps pos in place into the ring square less len; returns it.
  Vector3D& Proc_updateInRingPos(Vector3D& pos, float len);
  void Proc_updateInRingPos_chara(Ptr<Character2> chara, float len);

  void Set_ropeBound(int direct);
  void Update_rope();
  void Update() { Update_rope(); }
  bool Check_ropeParam_charaHit(int /*direct*/, int /*index*/) const { return false; }
  void Set_ropeParam_charaDepth(int /*direct*/, int /*index*/, int /*charaDepth*/) {}
  void Off_ropeParam_charaHitAll() {}

  void Draw_ringObj_insert();
  // Without a ring, the menu picture of a practice ring. insert 0 draws at once; then drawFront 0
  // draws the back post, 1 the front posts and the ropes.
  static void Draw_ringObj_insert(pivra::morla::ui::Graphics& g, int ox, int oy,
                                  Ptr<RingObj> ringObj, int insert, int drawFront);
  void Draw(pivra::morla::ui::Graphics& /*g*/) {}
  void Draw_node() {}

  void Serialize(java::io::OutputStream& os) const;
  // Sizes other than the ring's own are a damaged save and throw.
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final() {}

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Grid<int, ROPE_MAX, ROPEPOINT_MAX> ropeDepth_{};
  Grid<FixedArray<int, ROPEPARAMI_MAX>, ROPE_MAX, ROPEPOINT_MAX> ropeParamI_{};
  Vector3D centerPos_;
  Vector3D baseGPos_;
  FixedArray<Vector3D, RINGOBJ_MAX> objPosAry_{};
  Grid<Vector3D, ROPE_MAX, ROPEPOINT_MAX> ropePos_{};
  FixedArray<Vector3D, ROPE_MAX> ropeCenterPos_{};
  FixedArray<Vector3D, RINGCHARA_ID_MAX> charaPosData_{};
  FixedArray<Vector3D, RINGCORNER_ID_MAX> cornerPos_{};
  FixedArray<Vector3D, RINGCORNER_ID_MAX> cornerTopPos_{};
  FixedArray<Vector3D, RINGCORNER_ID_MAX> cornerPos_front_{};
  FixedArray<int, RINGCORNER_ID_MAX> cornerUpDirect_{};
  Grid<Int2, ROPE_MAX, ROPEPOINT_MAX> ropeDrawOffPos_{};
  // Only a ring built here has these; a loaded ring has neither.
  Grid<Int2, ROPE_MAX, ROPEPOINT_MAX> ropeDrawPos_{};
  // The links between the nodes make cycles; the ring cuts them when it goes.
  Vector<Ref<Node>> nodeAry_;

 private:
  static void Draw_ring(Ptr<pivra::morla::ui::Graphics> g, int ox, int oy, Ptr<RingObj> ringObj,
                        int insert, int drawFront);
  int Kind() const { return Is_matchRing() ? 0 : 1; }
};

}  // namespace quilmar::game
