// The audience chairs of the match venue.

#include "game/match/MatchObj.h"

#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"

namespace quilmar::game {

namespace {

// The picture box of a chair above its foot point, for the view test.
constexpr int CHAIR_BOX_W = 20;
constexpr int CHAIR_BOX_H = 30;
// The second part of a two-part chair lies this much deeper.
constexpr int CHAIR_PART2_DEPTH = 7;

}  // namespace

// Both constructors come through here, the typed one before it sets its kind, so a later call also
// drops the id, facing, flags and position.
void MatchObj::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  pos_ = Vector3D();
  address_ = Array<int>(2);
}

FixedArray<int, 2> MatchObj::Get_chairSeb(int mapId) {
  switch (mapId) {
    case 0: return {7, 8};
    case 1: return {16, 17};
    case 2: return {20, 21};
    case 3: return {18, 19};
    default: return {0, 0};
  }
}

void MatchObj::Draw_insert(pivra::morla::ui::Graphics& /*g*/, int mapId, int isStatic) {
  main::AppData& hub = *main::AppData::GetInstance();
  // Both results go into static arrays that all chairs share, so they hold only until the next
  // chair is drawn.
  Camera::ConvertGlobalToCamera(pos_, camera_pos);
  Camera::ConvertGlobalToCamera_dynamicRender(pos_, camera_pos_depth);
  int vx = 0, vy = 0, vw = 0, vh = 0, gameViewW = 0, gameViewH = 0;
  UserData::GetInstance()->Set_formViewInfo(vx, vy, vw, vh, gameViewW, gameViewH);
  // A foot point at (100, 80) tests x from 90 to 110 and y from 50 to 80. The static pass skips
  // this test.
  if (isStatic == 0 &&
      !GameUtil::ChRectHitRect(camera_pos[0] - CHAIR_BOX_W / 2, camera_pos[1] - CHAIR_BOX_H,
                               CHAIR_BOX_W, CHAIR_BOX_H, vx, vy, vw, vh, false)) {
    return;
  }
  const int depth =
      isStatic != 0 ? camera_pos[1] : camera_pos_depth[1] + Mapchip::DEPTH_LAYER_DATA[2] + 1;
  const int direct = Get_direct();
  // A facing outside 0 to 3 borrows the offset of facing 0, which keeps the index inside the
  // table.
  const auto& off = CHAIR_OFFPOS[direct >= 0 && direct < 4 ? direct : 0];
  const FixedArray<int, 2> seb = Get_chairSeb(mapId);
  const int x = camera_pos[0] + off[0];
  const int y = camera_pos[1] + off[1];
  hub.InsertGameObject(main::AppData::GOBJTYPE_IMAGEMATCHELSE_SEB, 0, depth, seb[0], seb[0], direct,
                       x, y, 255, 100);
  // Only these two facings have a second part, at the same x and y: with depth 200 it is queued at
  // 207.
  if (direct == 0 || direct == 3) {
    hub.InsertGameObject(main::AppData::GOBJTYPE_IMAGEMATCHELSE_SEB, 0, depth + CHAIR_PART2_DEPTH,
                         seb[1], seb[1], direct, x, y, 255, 100);
  }
}

}  // namespace quilmar::game
