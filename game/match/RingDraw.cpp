// Posts and ropes of a ring: queued into the depth-sorted draw list, or drawn at once for the
// practice ring's menu picture.
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// The venue whose corner posts have pictures of their own.
constexpr int VENUE_OWN_POSTS = 2;
constexpr int VENUE_POST_SEB_ADD = 21;
// The box a post must meet the view with to be queued.
constexpr int POST_BOX = 40;
constexpr int DRAW_OY = 15;
// Light of the practice ring's picture when there is no ring.
constexpr int MENU_LIGHT_ID = 1;

}  // namespace

void RingObj::Draw_ringObj_insert() { Draw_ring(nullptr, 0, 0, this, 1, 1); }

void RingObj::Draw_ringObj_insert(Graphics& g, int ox, int oy, Ptr<RingObj> ringObj, int insert,
                                  int drawFront) {
  Draw_ring(&g, ox, oy, ringObj, insert, drawFront);
}

// Queuing needs no drawing context; drawing at once does.
void RingObj::Draw_ring(Ptr<Graphics> g, int ox, int oy, Ptr<RingObj> ringObj, int insert,
                        int drawFront) {
  main::AppData& hub = *main::AppData::GetInstance();
  UserData& udat = *UserData::GetInstance();
  int vx = 0;
  int vy = 0;
  int vw = 0;
  int vh = 0;
  int gameViewW = 0;
  int gameViewH = 0;
  udat.Set_formViewInfo(vx, vy, vw, vh, gameViewW, gameViewH);
  int kind = 1;
  int alpha = 255;
  int venueMapId = -1;
  if (!ringObj) {
    alpha = udat.Get_timeDayLightAlpha(MENU_LIGHT_ID);
  } else if (ringObj->Is_matchRing()) {
    kind = 0;
    const Ptr<data::OrganizationData> enemy = udat.Get_matchEntry_enemy_organizationData();
    if (enemy) venueMapId = enemy->mapId_;
  } else {
    alpha = udat.Get_timeDayLightAlpha(MENU_LIGHT_ID);
  }
  const bool practice = kind == 1;

  for (int i = 0; i < RINGOBJ_MAX; i++) {
    if (!insert && (drawFront ? i == 0 : i != 0)) continue;
    const FixedArray<int, 4>& info = RINGOBJ_DRAWINFO[kind][i];
    int seb = info[0];
    if (seb >= 1 && seb <= 3 && kind == 0 && venueMapId == VENUE_OWN_POSTS) {
      seb += VENUE_POST_SEB_ADD;
    }
    const int frame = info[1];
    if (insert) {
      Int2 cpos{};
      Int2 depthPos{};
      Camera::ConvertGlobalToCamera(ringObj->objPosAry_[i], cpos);
      Camera::ConvertGlobalToCamera_dynamicRender(ringObj->objPosAry_[i], depthPos);
      // The game view's size grows as the camera zooms out; the form view's stays that of the
      // nearest zoom.
      if (!GameUtil::ChRectHitRect(cpos[0] - POST_BOX / 2, cpos[1] - POST_BOX, POST_BOX, POST_BOX,
                                   vx, vy, gameViewW, gameViewH, false)) {
        continue;
      }
      int depth = depthPos[1] + Mapchip::DEPTH_LAYER_DATA[info[2]] + info[3];
      // A practice ring's pieces sort with its mat, which the town's tiles draw low.
      if (practice && info[2] == 0) depth += RINGROPE_PRACTICE_ADDDEPTH;
      hub.InsertGameObject(main::AppData::GOBJTYPE_IMAGEMATCHELSE_SEB, 0, depth, seb, seb, frame,
                           cpos[0], cpos[1], alpha, 100);
    } else {
      hub.resImageMatchElse_->DrawSeb(*g, static_cast<float>(spos_objPosAry[i][0] + ox),
                                      static_cast<float>(oy + DRAW_OY - spos_objPosAry[i][1]), seb,
                                      frame);
    }
  }
  if (!insert && drawFront) return;

  for (int r = 0; r < ROPE_MAX; r++) {
    const int seb = ringObj ? ringObj->Get_drawRopeSeb(r) : 13;
    for (int k = 0; k < ROPEPOINT_MAX; k++) {
      const int frame = (r == 0 || r == 2) ? k : k + 4;
      if (insert) {
        Int2 cpos{};
        Int2 depthPos{};
        Camera::ConvertGlobalToCamera(ringObj->ropePos_[r][k], cpos);
        Camera::ConvertGlobalToCamera_dynamicRender(ringObj->ropePos_[r][k], depthPos);
        int depth = RINGOBJ_ROPE_ADDDEPTH[r] + depthPos[1] + Mapchip::DEPTH_LAYER_DATA[0];
        if (practice) depth += RINGROPE_PRACTICE_ADDDEPTH;
        int x = cpos[0];
        int y = cpos[1];
        if (ringObj->Is_practiceRing()) {
          x += ringObj->ropeDrawOffPos_[r][k][0];
          y += ringObj->ropeDrawOffPos_[r][k][1];
        }
        hub.InsertGameObject(main::AppData::GOBJTYPE_IMAGEMATCHELSE_SEB, 0, depth, seb, seb, frame,
                             x, y, alpha, 100);
        ringObj->ropeDepth_[r][k] = depth;
      } else {
        hub.resImageMatchElse_->DrawSeb(*g, static_cast<float>(spos_ropePos[r][k][0] + ox),
                                        static_cast<float>(oy + DRAW_OY - spos_ropePos[r][k][1]),
                                        seb, frame);
      }
    }
  }
}

}  // namespace quilmar::game
