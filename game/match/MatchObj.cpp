// The audience chairs of the match venue.
#include "game/match/MatchObj.h"

#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"

namespace quilmar::game {

namespace {

// The chair's box around its foot, for the view test.
constexpr int CHAIR_W = 20;
constexpr int CHAIR_H = 30;
// The two sprite sets of a chair in each venue; a venue beyond these has none of its own.
constexpr FixedArray<FixedArray<int, 2>, 4> CHAIR_SEB{
    FixedArray<int, 2>{7, 8}, FixedArray<int, 2>{16, 17}, FixedArray<int, 2>{20, 21},
    FixedArray<int, 2>{18, 19}};
// The second part of a chair seen from the front or the back lies over the first.
constexpr int CHAIR_SECOND_ADDDEPTH = 7;

}  // namespace

void MatchObj::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
  pos_ = Vector3D();
  address_ = Array<int>(2);
}

void MatchObj::Draw_insert(pivra::morla::ui::Graphics& /*g*/, int mapId, int isStatic) {
  Camera::ConvertGlobalToCamera(pos_, camera_pos);
  Camera::ConvertGlobalToCamera_dynamicRender(pos_, camera_pos_depth);
  int viewX = 0;
  int viewY = 0;
  int viewW = 0;
  int viewH = 0;
  int gameW = 0;
  int gameH = 0;
  udat_->Set_formViewInfo(viewX, viewY, viewW, viewH, gameW, gameH);
  if (!isStatic && !GameUtil::ChRectHitRect(camera_pos[0] - CHAIR_W / 2, camera_pos[1] - CHAIR_H,
                                            CHAIR_W, CHAIR_H, viewX, viewY, viewW, viewH, false)) {
    return;
  }
  const int depth =
      isStatic ? camera_pos[1] : camera_pos_depth[1] + Mapchip::DEPTH_LAYER_DATA[2] + 1;
  const int direct = Get_direct() & 3;
  const FixedArray<int, 2> seb =
      mapId >= 0 && mapId < CHAIR_SEB.Length() ? CHAIR_SEB[mapId] : FixedArray<int, 2>{0, 0};
  const int x = camera_pos[0] + CHAIR_OFFPOS[direct][0];
  const int y = camera_pos[1] + CHAIR_OFFPOS[direct][1];
  const int parts = direct == 1 || direct == 2 ? 1 : 2;
  for (int i = 0; i < parts; i++) {
    apdat_->InsertGameObject(main::AppData::GOBJTYPE_IMAGEMATCHELSE_SEB, 0,
                             depth + i * CHAIR_SECOND_ADDDEPTH, seb[i], seb[i], direct, x, y, 255,
                             100);
  }
}

}  // namespace quilmar::game
