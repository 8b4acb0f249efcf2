// The match screen's picture: the venue's background, the ring scene's offscreen with its static
// and dynamic layers, the zoom blit, the speed-up region and the fast-forward label.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/BattleThread.h"
#include "game/match/MapMatch.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "slots/matchUI.h"

namespace quilmar::form {

using game::MatchManager;
using main::AppData;

namespace {

// The venues whose background differs.
constexpr int VENUE_HALL = 0;
constexpr int VENUE_OPEN_AIR = 1;
constexpr int VENUE_NIGHT = 2;
constexpr int VENUE_ARENA = 3;

// Where the open-air venue's trees stand in the scene.
constexpr FixedArray<FixedArray<int, 2>, 3> OPEN_AIR_TREES{{{68, 120}, {200, 229}, {500, 175}}};

int Rgb(int r, int g, int b) { return pivra::morla::ui::Graphics::GetColorOfRGB(r, g, b); }

Ptr<pivra::morla::ui::Image> MatchUiImage(int index) {
  const auto& pack = AppData::GetInstance()->resMatchUI_;
  return pack ? pack->GetImage(index) : nullptr;
}

// The sizes the ring's place in the view keeps to: the move plate's width and height, and the
// height of the band at the foot.
struct PlateSizes {
  int plateW = 0;
  int plateH = 0;
  int footH = 0;
};

PlateSizes Get_plateSizes() {
  const auto skill = MatchUiImage(RESMATCHUI_IMG_SKILL_BACK02);
  const auto commentary = MatchUiImage(RESMATCHUI_IMG_COMMENTATOR_TEXTBACK01);
  const auto crowd = MatchUiImage(RESMATCHUI_IMG_MORIAGARI_BACK01);
  PlateSizes sizes;
  sizes.plateW = skill ? static_cast<int>(skill->GetWidth()) : 0;
  sizes.plateH = skill ? static_cast<int>(skill->GetHeight()) : 0;
  // The commentary plate stands on the crowd's band along the foot, which is the taller of the
  // two and reaches across the whole view.
  sizes.footH = std::max(commentary ? static_cast<int>(commentary->GetHeight()) : 0,
                         crowd ? static_cast<int>(crowd->GetHeight()) : 0);
  return sizes;
}

}  // namespace

void MatchForm::Set_allDraw(int frames) {
  isUpdateStaticRender = true;
  updateStaticRenderNum = frames;
  // As the town's: not under a window, where the pass would be declined and empty the layer.
  const auto hub = main::AppData::GetInstance();
  const Ptr<MatchForm> ring = hub ? hub->frmMatch_ : nullptr;
  if (offscreen_ && ring && ring->Active()) offscreen_->RenderStatics();
}

void MatchForm::Place_scene() {
  GAME_VIEW_W = GetGameWidth();
  GAME_VIEW_H = GetGameHeight();
  const PlateSizes sizes = Get_plateSizes();
  const auto view = surface::GameView::GetInstance();
  const int viewW = view->GetGameWidth() - VIEW_X;
  const int viewH = view->GetGameHeight() - VIEW_Y;
  const int rest =
      Get_ringDrop(viewW, viewH, sizes.plateW, Get_comboTop() + 2 * sizes.plateH, sizes.footH);
  // The drop and the step aside are in view pixels; the scene is drawn at its zoom.
  sceneDrop_ = viewH > 0 ? (rest + followDrop_) * GAME_VIEW_H / viewH : 0;
  sceneRestDrop_ = viewH > 0 ? rest * GAME_VIEW_H / viewH : 0;
  sceneShift_ = viewW > 0 ? followShift_ * GAME_VIEW_W / viewW : 0;
  game::Camera::GetInstance()->SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H, sceneDrop_,
                                             sceneShift_);
}

bool MatchForm::StaticRender(Graphics& g, Offscreen& offscreen) {
  staticDeclined_ = offscreen.GetImage() && !Active() && !redrawingBehind_;
  if (staticDeclined_) return false;
  const auto saved = game::Camera::pos;
  game::Camera::pos.x_ = 0;
  game::Camera::pos.y_ = 0;
  game::Camera::pos.z_ = 0;
  Place_scene();
  apdat_->ClearZSortObjects();
  if (apdat_->mapMatch_) apdat_->mapMatch_->Draw_staticRender(g);
  udat_->Draw_staticRender_match(g);
  apdat_->zsort(0);
  apdat_->DrawZSortObjects(g, 0);
  game::Camera::pos = saved;
  return true;
}

bool MatchForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
  const bool covered = !Active();
  const bool unseen = game::BalloonRoom::WindowsUnseen(game::BalloonRoom::SCENE_RING, covered);
  if (covered && offscreen.HoldsPicture() && !Is_staticChanged(offscreen) &&
      !game::BalloonRoom::MissedCovers(game::BalloonRoom::SCENE_RING) && !unseen) {
    return false;
  }
  // Behind a window the whole picture is made again, its static layer with it.
  redrawingBehind_ = covered;
  const Finally done([] { redrawingBehind_ = false; });
  if (covered && staticDeclined_) offscreen.RenderStatics();
  Begin_dynamicRender(g, offscreen);
  // The balloons keep to the part of the ring that the view shows, off the plates over it.
  const int gameW = GetGameWidth();
  game::BalloonRoom::Open(game::BalloonRoom::SCENE_RING, gameW, GetGameHeight(),
                          gameW > 0 ? static_cast<float>(VIEW_W) / static_cast<float>(gameW) : 0);
  const Finally closeRoom([] { game::BalloonRoom::Close(); });
  if (unseen) game::BalloonRoom::HideEverything();
  apdat_->ClearZSortObjects();
  if (apdat_->mapMatch_) apdat_->mapMatch_->Draw_dynamicRender(g);
  udat_->Draw_dynamicRender_match(g);
  apdat_->zsort(0);
  game::Character2::Hold_floating();
  apdat_->DrawZSortObjects(g, 0);
  if (const auto mesh = g.GetMeshManager()) mesh->SetDepth(3000);
  apdat_->Keep_damageRoom();
  game::Character2::Draw_floating(g);
  apdat_->Draw_effect(g);
  game::Camera::GetInstance()->Draw_cameraPos(g);
  return true;
}

void MatchForm::Draw(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  VIEW_W = view->GetGameWidth() - VIEW_X;
  VIEW_H = view->GetGameHeight() - VIEW_Y;
  errFunc_ = 2;
  errLine_ = 0;
  const int clamped = AppData::Clamp(scale_, SCALE_MIN1, SCALE_DRAW_MAX);
  if (clamped != scale_) Set_scale(clamped);
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  try {
    if (state_ == STATE_BACK) {
      SubForm::Draw_eventBackAll(g, 0);
    } else {
      Draw_main(g);
    }
  } catch (const Exception& e) {
    pivra::morla::util::Log::Error("MatchForm.Draw", e);
    throw;
  }
  draw_time = java::lang::JSystem::CurrentTimeMillis() - start;
  errFunc_ = -1;
  Draw_skipLabel(g);
}

int MatchForm::Get_ringDrop(int viewW, int viewH, int plateW, int platesFoot, int commentaryH) {
  if (plateW <= 0) return 0;
  if (viewW >= 3 * plateW) {
    // Beside the plates the ring keeps the view's middle, unless its near post would stand
    // behind the band at the foot: then it rises until the post stands whole on the band, but
    // no further than the excitement meter's foot under the clock.
    const int under = viewH / 2 + RING_BELOW - (viewH - commentaryH);
    if (under <= 0) return 0;
    const int room = viewH / 2 - RING_ABOVE - METER_FOOT;
    return -std::clamp(under, 0, std::max(0, room));
  }
  // The ring, at zoom 100, runs from its far post's top RING_ABOVE pixels above the point the
  // camera looks at down to its near post's foot RING_BELOW pixels below it. It stands in the
  // middle of the room between the plates' foot and the commentary plate's top.
  const int ringMiddle =
      (platesFoot + RING_ABOVE + viewH - commentaryH - RING_BELOW) / 2 - viewH / 2;
  const int midway = (platesFoot - commentaryH) / 2;
  return std::clamp(ringMiddle, 0, std::max(0, midway));
}

int MatchForm::Get_followDrop(int viewW, int plateW, int platesFoot, int roomFoot, int rest,
                              const Vector<Body>& bodies) {
  if (plateW <= 0 || bodies.IsEmpty()) return 0;
  int least = std::numeric_limits<int>::min();
  int foot = std::numeric_limits<int>::min();
  for (const Body& body : bodies) {
    if (body.byPlates) foot = std::max(foot, body.foot);
    // The plates stand along both edges from the top of their row; in a narrow view they meet.
    const bool underPlate = body.left < VIEW_X + plateW || body.right > viewW - plateW;
    if (underPlate && body.byPlates) least = std::max(least, platesFoot - body.top);
    // The meter stands at the top middle; a wide view raised the ring's far corner up to it.
    const bool underMeter = body.left < VIEW_X + viewW / 2 + METER_RIGHT &&
                            body.right > VIEW_X + viewW / 2 - METER_LEFT;
    if (underMeter) least = std::max(least, METER_FOOT - body.top);
  }
  const int most = foot == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() / 2
                                                           : roomFoot - foot;
  if (least <= most) return std::clamp(rest, least, most);
  return std::clamp(least, 0, std::max(0, most));
}

int MatchForm::Get_followShift(int viewW, int plateW, int platesFoot, int reach,
                               const Vector<Body>& bodies) {
  if (plateW <= 0 || viewW < 3 * plateW) return 0;
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
  for (const Body& body : bodies) {
    // Only a wrestler's head above the plates' foot can be behind one.
    if (!body.byPlates || body.top >= platesFoot) continue;
    least = std::max(least, VIEW_X + plateW - body.left);
    most = std::min(most, viewW - plateW - body.right);
  }
  if (least == std::numeric_limits<int>::min() || least > most) return 0;
  const int shift = std::clamp(0, least, most);
  const int room = std::max(0, viewW / 2 - reach);
  return std::abs(shift) <= room ? shift : 0;
}

void MatchForm::Update_followDrop() {
  int aim = 0;
  int shiftAim = 0;
  const Ref<game::BattleThread> battle = matchManager_ ? matchManager_->battleThread_ : nullptr;
  // From the bell on the ring follows the wrestlers; while they walk in, the camera pans after
  // them instead, and only the excitement meter bounds the ring: the referee waits at its far
  // corner, which a wide view raises up to the meter.
  const bool bell = battle && matchManager_->Get_state() >= MatchManager::STATE_MAIN;
  if (matchManager_ && state_ == STATE_MAIN) {
    const auto view = surface::GameView::GetInstance();
    const int viewW = view->GetGameWidth() - VIEW_X;
    const int viewH = view->GetGameHeight() - VIEW_Y;
    const int zoom = scale_ > 0 ? scale_ : 100;
    Vector<Body> bodies;
    Vector<Ref<game::Character2>> people;
    if (battle) {
      for (const Ref<game::Character2>& chara : battle->update_mainChara_) {
        people.AddElement(chara);
      }
    }
    const Ref<game::Character2> referee = matchManager_->Get_referee();
    people.AddElement(referee);
    for (const Ref<game::Character2>& chara : people) {
      if (!chara) continue;
      // Where each would stand if the ring followed no one: the lowering and the step aside it
      // was drawn with are taken back in the scene's pixels, as they were put in. Taken back in
      // the view's, a pixel lost to the rounding at a zoom made the aim step to and fro.
      const int x = VIEW_X + (chara->camera_pos[0] - sceneShift_) * zoom / 100;
      const int y = VIEW_Y + (chara->camera_pos[1] - sceneDrop_ + sceneRestDrop_) * zoom / 100;
      Body body;
      body.left = x - BODY_SIDE * zoom / 100;
      body.right = x + BODY_SIDE * zoom / 100;
      body.top = y - BODY_ABOVE * zoom / 100;
      body.foot = y;
      body.byPlates = bell && chara != referee;
      bodies.AddElement(body);
    }
    const PlateSizes sizes = Get_plateSizes();
    const int platesFoot = Get_comboTop() + 2 * sizes.plateH;
    // Where the wrestlers allow, the ring rises until its near post stands whole on the band,
    // but no higher than the excitement meter's foot.
    const int drop = Get_ringDrop(viewW, viewH, sizes.plateW, platesFoot, sizes.footH);
    // The camera's point stands at the lower of the view's two middle rows.
    const int middle = viewH - viewH / 2 + drop;
    const int under = middle + RING_BELOW - (viewH - sizes.footH);
    const int room = middle - RING_ABOVE - METER_FOOT;
    // Before the bell the ring keeps its place unless it must go down for the meter.
    const int rest = bell ? -std::clamp(under, 0, std::max(0, room)) : 0;
    // Beside the plates the ring steps aside from them before it goes down, which would hide its
    // near post behind the band; where that is not enough it goes down for the rest.
    if (bell) {
      shiftAim = Get_followShift(viewW, sizes.plateW, platesFoot, RING_SIDE * zoom / 100, bodies);
    }
    Vector<Body> aside;
    for (Body body : bodies) {
      body.left += shiftAim;
      body.right += shiftAim;
      aside.AddElement(body);
    }
    aim = Get_followDrop(viewW, sizes.plateW, platesFoot, viewH - sizes.footH, rest, aside);
  }
  // A zoom towards a move's attacker moves him some tens of pixels within half a second: the ring
  // keeps pace with it rather than easing after it while the move is done behind the plates.
  const int zoomNow = scale_ > 0 ? scale_ : 100;
  int step = zoomNow != followZoom_ ? ZOOM_FOLLOW_STEP : FOLLOW_STEP;
  followZoom_ = zoomNow;
  // Before the bell the camera pans from the ring to each walk and back: while it moves, the ring
  // keeps its lowering; once it rests, the ring goes down for the meter at once, as the view
  // comes to rest, and eases back up.
  const int cameraX = static_cast<int>(game::Camera::pos.x_);
  const int cameraY = static_cast<int>(game::Camera::pos.y_);
  const bool panning =
      followCameraX_ != NO_CAMERA && (cameraX != followCameraX_ || cameraY != followCameraY_);
  followCameraX_ = cameraX;
  followCameraY_ = cameraY;
  if (!bell && panning) aim = followDrop_;
  if (!bell && aim > followDrop_) step = aim - followDrop_;
  const int next = followDrop_ + std::clamp(aim - followDrop_, -step, step);
  const int nextShift = followShift_ + std::clamp(shiftAim - followShift_, -step, step);
  if (next == followDrop_ && nextShift == followShift_) return;
  followDrop_ = next;
  followShift_ = nextShift;
  // The people were placed this frame under the scene's last place: they move with the ring at
  // once, or they would stand off it by the step for a frame. The static layer is drawn anew.
  Place_scene();
  game::Character2::Update_chara_animeDrawInfoAll();
  Set_allDraw(0);
}

String MatchForm::Get_skipLabel(bool enterState, int skipCnt) {
  if (!enterState || skipCnt < 4) return "";
  String label = LT("早送り中");
  const int dots = ((skipCnt - 3) % 20) / 5;
  for (int i = 0; i < dots; i++) label = label + ".";
  return label;
}

void MatchForm::Draw_skipLabel(Graphics& g) {
  const String label = Get_skipLabel(matchManager_->Is_speedUpStep(),
                                     matchManager_->paramI_[MatchManager::PARAMI_SKIP_CNT]);
  if (label.IsNullOrEmpty()) return;
  const auto plate = MatchUiImage(RESMATCHUI_IMG_COMMENTATOR_TEXTBACK01);
  const int plateH = plate ? static_cast<int>(plate->GetHeight()) : 0;
  const int y = surface::GameView::GetInstance()->GetGameHeight() - plateH - 9;
  SubForm::DrawStringBold_colorAndFontSize(g, label, 4, y, AppData::COLOR_WHITE,
                                           AppData::COLOR_BLUE, 12, Graphics::ANCHOR_LEFT);
}

void MatchForm::Draw_main(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  const int W = view->GetGameWidth();
  const int H = view->GetGameHeight();
  if (udat_->Check_gameFlag(game::UserData::GAMEFLAG_MAP_ALLBLACK)) {
    g.FillRect(0, 0, static_cast<float>(W), static_cast<float>(H), AppData::COLOR_BLACK);
    return;
  }
  Draw_ringBack(g);
  game::BalloonRoom::BeginCovers(game::BalloonRoom::SCENE_RING, Is_topForm(), W, H);
  if (offscreen_ && offscreen_->GetImage()) {
    g.DrawScaledImage(offscreen_->GetImage(), VIEW_X, VIEW_Y, static_cast<float>(VIEW_W),
                      static_cast<float>(VIEW_H), VIEW_X, VIEW_Y,
                      static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight()));
  }
  if (matchManager_->Is_speedUpStep()) {
    surface::GameView::AddTouch(g, surface::GameView::ID_KEYPRESS, 0, 0, W, H,
                                surface::GameView::VALUE_KEY | surface::GameView::KEYID_SELECT);
  }
  game::Camera::GetInstance()->Draw_cursor(g);
  g.BeginGLRender(true);
  Draw_matchUI(g);
  g.EndGLRender();
}

void MatchForm::Draw_ringBack(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  const int W = view->GetGameWidth();
  const int H = view->GetGameHeight();
  const Ptr<data::OrganizationData> enemy = udat_->Get_matchEntry_enemy_organizationData();
  const int venue = enemy ? enemy->mapId_ : VENUE_HALL;
  const auto back = MatchUiImage(venue == VENUE_ARENA ? RESMATCHUI_IMG_RINGBACK02
                                                      : RESMATCHUI_IMG_WRESTLING_RINGBACK01);
  const int w = back ? static_cast<int>(back->GetWidth()) : 0;
  const int h = back ? static_cast<int>(back->GetHeight()) : 0;
  if (venue == VENUE_ARENA) {
    g.FillRect(0, 0, static_cast<float>(W), static_cast<float>(H), AppData::COLOR_BLACK);
    if (!back || w <= 0 || h <= 0) return;
    const int right = W / 2 * 2 + 200;
    for (int y = 251; y > -250; y -= h) {
      for (int x = -200; x < right; x += w) {
        game::Camera::Int2 c{};
        game::Camera::ConvertScreenToCamera(x, y, c);
        if (c[0] < -W || c[0] > W || c[1] < -H || c[1] > H) continue;
        g.DrawImage(back, static_cast<float>(c[0]), static_cast<float>(c[1]));
      }
    }
    return;
  }
  const int sky = venue == VENUE_OPEN_AIR ? Rgb(32, 166, 255)
                  : venue == VENUE_NIGHT  ? Rgb(16, 37, 80)
                                          : AppData::COLOR_BLACK;
  const int y1 = H / 2 - h / 2;
  if (H / 2 >= h / 2) g.FillRect(0, 0, static_cast<float>(W), static_cast<float>(y1), sky);
  if (venue == VENUE_HALL && back && w > 0) {
    for (int x = 0; x < W; x += w) g.DrawImage(back, static_cast<float>(x), static_cast<float>(y1));
  } else {
    g.FillRect(0, static_cast<float>(y1), static_cast<float>(W), static_cast<float>(h), sky);
  }
  const int y2 = h / 2 + H / 2;
  if (y2 < H) {
    g.FillRect(0, static_cast<float>(y2), static_cast<float>(W), static_cast<float>(H - y2),
               Rgb(40, 50, 63));
  }
  if (venue == VENUE_OPEN_AIR) {
    const auto tree = MatchUiImage(RESMATCHUI_IMG_RINGBACK01);
    if (!tree) return;
    for (const auto& at : OPEN_AIR_TREES) {
      game::Camera::Int2 c{};
      game::Camera::ConvertScreenToCamera(at[0], at[1], c);
      g.DrawImage(tree, static_cast<float>(c[0]), static_cast<float>(c[1]));
    }
  }
}

}  // namespace quilmar::form
