// The person and the ropes of its ring: inside, outside or passing through; the test of a ground
// position against the ropes; whether a recent step of the exchange ran to the ropes; and the rope
// points that overlap the wrestler on screen, which decide the drawing order against each rope.
#include "game/characters/Character2.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

// The state doubles as an index into the name table, and one outside the table gives an empty
// text.
String Character2::Get_ropeInfoName() const {
  const int state = Get_ropeInfo();
  if (state < 0 || state >= ROPEINFO_NAME.Length()) return String("");
  return String(ROPEINFO_NAME[state]);
}

// Ropes 3 and 1 bound x, ropes 2 and 0 bound z. A position exactly on a bound is still inside, and
// without a ring the answer is outside.
int Character2::Get_ropeInfo(const Vector3D& pos) const {
  const Ptr<RingObj> ring = Get_ringObj();
  if (!ring) return ROPEINFO_OUT;
  const FixedArray<Vector3D, RingObj::ROPE_MAX>& centre = ring->ropeCenterPos_;
  const bool inX = centre[3].GetX() <= pos.GetX() && pos.GetX() <= centre[1].GetX();
  const bool inZ = centre[2].GetZ() <= pos.GetZ() && pos.GetZ() <= centre[0].GetZ();
  return inX && inZ ? ROPEINFO_IN : ROPEINFO_OUT;
}

// Looks at one step only, priStepNum back from the current one: at step 5 with 2 it searches step
// 3, not step 4. A step before the start or past the end gives false.
bool Character2::Check_ropeType(int checkActionInfoType, int priStepNum) {
  const Ref<SynchroAction> synchro = Get_synchroAction();
  if (!synchro) return false;
  const int step = synchro->Get_actionStep() - priStepNum;
  const Vector<Ref<ActionInfoGroup>>& steps = synchro->actionInfoGroupList_;
  if (step < 0 || !steps || step >= steps.Size()) return false;
  const Ref<ActionInfoGroup> group = steps[step];
  if (!group) return false;
  for (int i = 0; group->actionInfoList_ && i < group->actionInfoList_.Size(); i++) {
    const Ref<ActionInfo> info = group->actionInfoList_[i];
    if (info && info->Get_actionType() == checkActionInfoType) return true;
  }
  return false;
}

// Rebuilds the list as pairs of rope index and point index. It is cleared before the tests, so a
// person who no longer qualifies keeps no old points.
void Character2::Collision_rope() {
  collisionRopeList_.Clear();
  if (!Is_objTypeMatchChara() && !Check_gameFlag3(GAMEFLAG3_PLACTICE_MATCHCHARA)) return;
  const Ptr<RingObj> ring = Get_ringObj();
  if (!ring) return;
  const auto& rope = ring->ropePos_;
  // The first point of each rope gives the side it stands for: ropes 0 and 2 the z limits, ropes 1
  // and 3 the x limits.
  const float zMax = rope[0][0].GetZ();
  const float xMax = rope[1][0].GetX();
  const float zMin = rope[2][0].GetZ();
  const float xMin = rope[3][0].GetX();
  const bool matchForm = udat_ && udat_->Is_matchForm();
  // The box around a rope point is larger in match form, 23 by 22 instead of 16 by 8.
  const int w = matchForm ? 23 : 16;
  const int h = matchForm ? 22 : 8;
  const bool alongZ = zMin <= pos_.GetZ() && pos_.GetZ() <= zMax;
  const bool alongX = xMin <= pos_.GetX() && pos_.GetX() <= xMax;
  for (int i = 0; i < RingObj::ROPE_MAX; i++) {
    // Ropes 1 and 3 run along z and the other two along x. A rope counts only while the person
    // stands within its length, even if the boxes overlap on screen.
    const bool along = (i == 1 || i == 3) ? alongZ : alongX;
    for (int j = 0; j < RingObj::ROPEPOINT_MAX; j++) {
      Camera::ConvertGlobalToScreen(rope[i][j], work_ropeSpos);
      const int rx = work_ropeSpos[0];
      const int ry = work_ropeSpos[1];
      // Both boxes are centred in x: the person's starts 7 left of it and is 14 wide, and a rope
      // box of width 16 starts 8 left of its point.
      const bool overlaps = GameUtil::ChRectHitRect(screen_pos_[0] - 7, screen_pos_[1] + 30, 14, 30,
                                                    rx - w / 2, ry + h, w, h, true);
      if (!overlaps || !along) continue;
      Array<int> point(2);
      point[0] = i;
      point[1] = j;
      collisionRopeList_.Add(point);
    }
  }
}

}  // namespace quilmar::game
