// The big word in the middle of the match screen, the camera's shake during a hit stop and the
// zoom towards the attacker of a move with a scale effect.
#include "framework/app/surface/SurfaceBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

namespace {

// Missing user data counts as being outside a match, so neither effect starts without it.
bool InMatch() {
  const Ptr<UserData> udat = UserData::GetInstance();
  return udat && udat->Is_matchForm();
}

// The shake's offset in its n-th frame: two frames left, two frames right.
constexpr float SHAKE_OFFSET = 2.0f;

float DistanceSquared(float ax, float ay, float bx, float by) {
  const float dx = ax - bx;
  const float dy = ay - by;
  return dx * dx + dy * dy;
}

}  // namespace

// ---- Logo ----

void MatchManager::Draw_matchLogo(Graphics& g) {
  const int imageId = paramI_[PARAMI_LOGO_IMGID];
  main::AppData& hub = *main::AppData::GetInstance();
  if (imageId < 0 || !hub.resMatchUI_) return;
  const Ptr<pivra::morla::ui::Image> image = hub.resMatchUI_->GetImage(imageId);
  if (!image) return;
  const auto view = main::screens::View();
  const int w = image->GetWidth();
  const int h = image->GetHeight();
  // Never higher than the foot of the excitement meter, which the match screen draws over it
  // at the top centre (y 36, 12 pixels tall).
  constexpr int TOP = 48;
  // The image is drawn at half size, so h / 4 is half its drawn height and its middle lies 87
  // pixels above the screen's. With a game height of 480 and h at 160, y is 240 - 40 - 87 = 113;
  // with a height of 240 it would be -7, and TOP takes over.
  const int y = view->GetGameHeight() / 2 - h / 4 - 87;
  const int left = view->GetGameWidth() / 2 - w / 4;
  const int top = y > TOP ? y : TOP;
  g.DrawScaledImage(image, static_cast<float>(left), static_cast<float>(top),
                    static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f, 0.0f,
                    static_cast<float>(w), static_cast<float>(h));
  // The winner's words under the word that ends the bout stand beside it, as off the plates.
  BalloonRoom::Cover(left, top, w / 2, h / 2);
}

// ---- Shake ----

void MatchManager::Start_shake() {
  if (!cfg::MyConfig::DEBUG_CHECK_HITEFFECT || !InMatch()) return;
  // Has to be stored before the first offset is applied: every later offset is measured from it,
  // and Finish_shake returns to it.
  shakeSaveCameraPos.Set(Camera::pos);
  shakeCnt = 0;
  isStartShake = true;
}

void MatchManager::Update_shake() {
  if (!cfg::MyConfig::DEBUG_CHECK_HITEFFECT || !isStartShake) return;
  const int n = ++shakeCnt;
  // The count is raised before use, so the first frame is n = 1: it goes left, 2 and 3 go right, 4
  // and 5 left again.
  const float offset = Mod(n, 4) < 2 ? -SHAKE_OFFSET : SHAKE_OFFSET;
  shakeAddPos.Set(offset, 0.0f, 0.0f);
  // Adding to the saved x, not the present one, keeps the offsets from piling up.
  Camera::pos.SetX(shakeSaveCameraPos.GetX() + offset);
}

void MatchManager::Finish_shake() {
  if (!cfg::MyConfig::DEBUG_CHECK_HITEFFECT || !isStartShake) return;
  Camera::pos.Set(shakeSaveCameraPos);
  isStartShake = false;
}

// ---- Zoom ----

void MatchManager::Start_scaleEff() {
  if (!cfg::MyConfig::DEBUG_CHECK_HITEFFECT || !InMatch() || !battleThread_) return;
  scaleEffState_ = SCALEEFFSTATE_SCALE;
  scaleEffStateCnt_ = 0;
  Ref<Character2> focus;
  // The first fighter whose action has character index 0 is the one zoomed to; if both qualify,
  // the first side's wins.
  for (int t = 0; t < 2 && !focus; t++) {
    const Ref<Character2> main = battleThread_->update_mainChara_[t];
    if (!main) continue;
    const Ref<ActionInfo> info = main->Get_actionInfo();
    if (info && info->Get_actionCharaIndex() == 0) focus = main;
  }
  scaleEff_startSpos.Set(Camera::saveInitSPos);
  if (focus) {
    // The position is copied once, so the goal stays put even if the fighter moves during the
    // zoom.
    scaleEff_goalSpos.Set(static_cast<float>(focus->screen_pos_[0]),
                          static_cast<float>(focus->screen_pos_[1] + 15), 0.0f);
  } else {
    // With nobody to zoom to, start and goal are the same point and only the scale changes.
    scaleEff_goalSpos.Set(scaleEff_startSpos);
  }
  Add_matchGuestVoltage(10);
}

void MatchManager::Update_scaleEff() {
  if (!cfg::MyConfig::DEBUG_CHECK_HITEFFECT || scaleEffState_ == SCALEEFFSTATE_PREPARE) return;
  int s = main::screens::RingZoom();
  const int n = ++scaleEffStateCnt_;
  const int scaleMax = main::screens::RingZoomMax();
  const bool zoomIn = scaleEffState_ == SCALEEFFSTATE_SCALE;
  const Vector3D& from = zoomIn ? scaleEff_startSpos : scaleEff_goalSpos;
  const Vector3D& to = zoomIn ? scaleEff_goalSpos : scaleEff_startSpos;
  if (zoomIn) {
    const int z = GameUtil::RateConvert(n, 0, SCALEFF_EFFTIME, SCALEFF_BASEVALUE, scaleMax, true);
    // The larger value wins, so a ring already zoomed to 150 stays there while z is still 120; on
    // the way out the smaller one wins for the same reason.
    s = s > z ? s : z;
  } else {
    const int z = GameUtil::RateConvert(n, 0, SCALEFF_EFFTIME, scaleMax, SCALEFF_BASEVALUE, true);
    s = s < z ? s : z;
  }
  const float t = static_cast<float>(n);
  const float end = static_cast<float>(SCALEFF_EFFTIME);
  const int px =
      static_cast<int>(GameUtil::RateConvert(t, 0.0f, end, from.GetX(), to.GetX(), true));
  const int py =
      static_cast<int>(GameUtil::RateConvert(t, 0.0f, end, from.GetY(), to.GetY(), true));
  const float fx = static_cast<float>(px);
  const float fy = static_cast<float>(py);
  // The camera moves only if that brings it nearer to the target: with the target at x 100 and the
  // camera at 90, a computed 40 is ignored. Comparing squares gives the same answer as comparing
  // distances.
  if (DistanceSquared(fx, fy, to.GetX(), to.GetY()) <
      DistanceSquared(Camera::pos.GetX(), Camera::pos.GetY(), to.GetX(), to.GetY())) {
    Camera::pos.Set(fx, fy, 0.0f);
  }
  main::screens::SetRingZoom(s);
}

// Begins the way back rather than ending the effect: in the NORMAL state Update_scaleEff runs from
// goal to start, and the zeroed count gives that way its full time.
void MatchManager::Finish_scaleEff() {
  if (scaleEffState_ == SCALEEFFSTATE_PREPARE) return;
  scaleEffState_ = SCALEEFFSTATE_NORMAL;
  scaleEffStateCnt_ = 0;
}

}  // namespace quilmar::game
