// The build mode's marks: where the facility to place first stands, the cells' marks and the
// picture of what is placed at their depths among the town, the price, the bonus cells, the
// pulse of the chosen cell and the drag arrows.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/records/Property.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameFormBuildParts.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "slots/common.h"
#include "slots/common2.h"
#include "slots/extra_com1.h"
#include "slots/zorvik_com.h"

namespace quilmar::form {

using build_parts::Cell;
using data::TenantData;
using main::AppData;

namespace {

bool InGrid(int x, int y) {
  return x >= 0 && y >= 0 && x < game::Map::MAPCHIP_WNUM && y < game::Map::MAPCHIP_HNUM;
}

}  // namespace

namespace {

bool IsRemovalMode(int mode) {
  return mode >= TenantData::TBMODE_D_TENANT && mode <= TenantData::TBMODE_D_ROAD2;
}

}  // namespace

namespace {

// What the view keeps clear, in its pixels, of a facility shown where it may be placed, besides
// the panels over the town and the build buttons: the help line and the secretary's face at the
// bottom, a little at the sides. Its picture rises about this far above the top of its cells.
constexpr int GHOST_CLEAR_SIDE = 4, GHOST_CLEAR_BOTTOM = 46;
// The top bar's height, below which a picture brought into view stands.
constexpr int GHOST_CLEAR_TOP = 44;
constexpr int GHOST_PICTURE_TOP = 40;
// How far the cell marker's outline reaches beyond its cell's diamond.
constexpr int MARKER_BEYOND = 3;
// The build buttons' box, from the point under the cursor: two buttons of 37 by 25 side by side.
constexpr int BUTTONS_LEFT = -49, BUTTONS_RIGHT = 49, BUTTONS_TOP = 40, BUTTONS_BOTTOM = 65;
// How far from the view's middle, in its pixels, a place in view may lie for the view to stay:
// further off the facility would stand away from where the player was looking.
constexpr int GHOST_NEAR = 60;

}  // namespace

void GameForm::Place_buildGhostOnFreeGround() {
  if (TenantData::tenantBuildMode != TenantData::TBMODE_B_TENANT) return;
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  if (!row) return;
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, TenantData::tenantBuildRotate);
  const int n = footprint.Length();
  if (n == 0) return;
  // In screen units, whose y runs upwards; the camera's point is the middle of the view. A cell's
  // screen point is its diamond's left corner, and a step in x is (30, -15), one in y (30, 15).
  const int camX = ToInt(game::Camera::pos.x_), camY = ToInt(game::Camera::pos.y_);
  const int gameW = GetGameWidth(), gameH = GetGameHeight();
  if (gameW <= 0 || gameH <= 0 || VIEW_W <= 0 || VIEW_H <= 0) return;
  // A screen point in the view's pixels.
  const auto viewX = [&](int sx) { return VIEW_X + VIEW_W / 2 + Div((sx - camX) * VIEW_W, gameW); };
  const auto viewY = [&](int sy) { return VIEW_Y + VIEW_H / 2 - Div((sy - camY) * VIEW_H, gameH); };
  struct Spot {
    FixedArray<int, 2> base{-1, -1};
    FixedArray<int, 2> middle{};
    int64_t distance = -1;
    int top = 0, bottom = 0;  // of its picture, in screen units
  };
  Spot inView, anywhere;
  for (int y = 0; y < game::Map::MAPCHIP_HNUM; y++) {
    for (int x = 0; x < game::Map::MAPCHIP_WNUM; x++) {
      if (!Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, row.get(), false)) continue;
      FixedArray<int, 2> corner{};
      game::Camera::ConvertAddressToScreen(FixedArray<int, 2>{x, y}, corner);
      int left = INT32_MAX, right = INT32_MIN, top = INT32_MIN, bottom = INT32_MAX;
      int sumX = 0, sumY = 0;
      for (const TenantData::Offset& cell : footprint) {
        const int cx = corner[0] + 30 * (cell.x + cell.y);
        const int cy = corner[1] + 15 * (cell.y - cell.x);
        left = std::min(left, cx);
        right = std::max(right, cx + game::Camera::MAP_STEP_SW);
        top = std::max(top, cy + game::Camera::MAP_STEP_SH / 2 + GHOST_PICTURE_TOP);
        bottom = std::min(bottom, cy - game::Camera::MAP_STEP_SH / 2);
        sumX += cx + game::Camera::MAP_STEP_SW / 2;
        sumY += cy;
      }
      const FixedArray<int, 2> middle{Div(sumX, n), Div(sumY, n)};
      const int64_t dx = middle[0] - camX, dy = middle[1] - camY;
      const Spot spot{{x, y}, middle, dx * dx + dy * dy, top, bottom};
      if (anywhere.distance < 0 || spot.distance < anywhere.distance) anywhere = spot;
      const game::BalloonRoom::Box box{viewX(left), viewY(top), viewX(right), viewY(bottom)};
      // The buttons stand under the cursor, which goes to the middle of the first cell.
      const int cursorX = viewX(corner[0] + game::Camera::MAP_STEP_SW / 2);
      const int cursorY = viewY(corner[1]);
      const bool near = std::abs(cursorX - (VIEW_X + VIEW_W / 2)) <= GHOST_NEAR &&
                        std::abs(cursorY - (VIEW_Y + VIEW_H / 2)) <= GHOST_NEAR;
      const bool shown = near && box.left >= VIEW_X + GHOST_CLEAR_SIDE &&
                         box.right <= VIEW_X + VIEW_W - GHOST_CLEAR_SIDE && box.top >= VIEW_Y &&
                         box.bottom <= VIEW_Y + VIEW_H - GHOST_CLEAR_BOTTOM &&
                         cursorX + BUTTONS_LEFT >= VIEW_X + GHOST_CLEAR_SIDE &&
                         cursorX + BUTTONS_RIGHT <= VIEW_X + VIEW_W - GHOST_CLEAR_SIDE &&
                         cursorY + BUTTONS_BOTTOM <= VIEW_Y + VIEW_H - GHOST_CLEAR_BOTTOM &&
                         !game::BalloonRoom::Covered(game::BalloonRoom::SCENE_TOWN, box);
      if (shown && (inView.distance < 0 || spot.distance < inView.distance)) inView = spot;
    }
  }
  const Spot& chosen = inView.distance >= 0 ? inView : anywhere;
  if (chosen.distance < 0) return;
  game::Camera::GetInstance()->state_ = game::Camera::STATE_NORMAL;
  if (inView.distance < 0) {
    // The camera comes to stand so that the picture stands between the top bar and the buttons.
    const int wanted = (GHOST_CLEAR_TOP + VIEW_H / 2 + BUTTONS_TOP) / 2;
    const int pictureMiddle = (chosen.top + chosen.bottom) / 2;
    Set_cameraPosition(chosen.middle[0],
                       pictureMiddle - Div((VIEW_H / 2 - wanted) * gameH, VIEW_H));
  }
  FixedArray<int, 2> corner{};
  game::Camera::ConvertAddressToScreen(chosen.base, corner);
  Set_cursorPosition(corner[0] + game::Camera::MAP_STEP_SW / 2, corner[1]);
  game::Camera::ConvertScreenToAddress(game::Camera::cursor_pos, game::Camera::camera_address);
}

// ---- Drawing

namespace {

FixedArray<int, 2> CellCamera(int x, int y) {
  FixedArray<int, 2> at{};
  game::Camera::ConvertScreenToCamera(game::Map::MAPCHIP_SPOS[y][x], at);
  return at;
}

// The depth at which tile `cell` of a facility placed on (x, y) would be drawn once built, as the
// town's drawing sorts its tiles.
int PlacedCellDepth(const TenantData& row, int rotate, int x, int y, int cell) {
  const auto& chips = AppData::GetInstance()->mapchipData_;
  const Array<TenantData::Offset>& footprint =
      TenantData::SETMAPCHIP_ADDRESS(row.mapchipPattern_, rotate);
  FixedArray<int, 2> base{};
  game::Camera::ConvertScreenToCamera_dynamicRender(game::Map::MAPCHIP_SPOS[y][x], base);
  // A cell's depth moves with its place on the screen, as the pictures of the cells are laid.
  int depth = base[1] + 15 * footprint[cell].x - 15 * footprint[cell].y + 15 +
              game::Map::Get_behindRingAddDepth(x + footprint[cell].x, y + footprint[cell].y);
  const int id =
      row.mapchipDataId_ && cell < row.mapchipDataId_.Length() ? row.mapchipDataId_[cell] : -1;
  const Ptr<data::MapchipData> tile = chips && id >= 0 && id < chips.Length() ? chips[id] : nullptr;
  if (!tile) return depth + game::Mapchip::DEPTH_LAYER_DATA[game::Mapchip::DATALAYER_OBJ];
  const int layer = std::clamp(tile->layerId_, 0, game::Mapchip::DATALAYER_MAX - 1);
  depth += game::Mapchip::DEPTH_LAYER_DATA[layer] + tile->depth_;
  const auto& add = tile->addDepth_;
  if (add && rotate >= 0 && rotate < add.Length()) depth += add[rotate];
  return depth;
}

// Just under the lowest of those depths: the floor of the footprint, which every tile of the
// facility covers.
int UnderPlacedDepth(const TenantData& row, int rotate, int x, int y) {
  const int cells = TenantData::SETMAPCHIP_ADDRESS(row.mapchipPattern_, rotate).Length();
  int depth = PlacedCellDepth(row, rotate, x, y, 0);
  for (int i = 1; i < cells; i++) depth = std::min(depth, PlacedCellDepth(row, rotate, x, y, i));
  return depth - 1;
}

// Just under anything that stands on the cell: a piece of its object layer at no extra depth.
int CellFloorDepth(int x, int y) {
  FixedArray<int, 2> base{};
  game::Camera::ConvertScreenToCamera_dynamicRender(game::Map::MAPCHIP_SPOS[y][x], base);
  return base[1] + 15 + game::Mapchip::DEPTH_LAYER_DATA[game::Mapchip::DATALAYER_OBJ] - 1;
}

// Just over the piece of a facility that stands on the cell, as the town sorts that piece, or on
// the floor of a cell with none: what the piece covers, a mark there covers too, and what stands in
// front of the piece covers the mark.
int CellTopDepth(int x, int y) {
  const Ptr<game::Mapchip> cell = Cell(x, y);
  const Ptr<data::MapchipData> piece =
      cell && cell->tenant_ ? cell->Get_mapchipData(game::Mapchip::DATALAYER_OBJ) : nullptr;
  if (!piece) return CellFloorDepth(x, y);
  FixedArray<int, 2> base{};
  game::Camera::ConvertScreenToCamera_dynamicRender(game::Map::MAPCHIP_SPOS[y][x], base);
  const int rotate = cell->tenant_->Get_rotate();
  const auto& add = piece->addDepth_;
  const int turn = add && rotate >= 0 && rotate < add.Length() ? add[rotate] : 0;
  return base[1] + game::Mapchip::DEPTH_LAYER_DATA[game::Mapchip::DATALAYER_OBJ] + piece->depth_ +
         turn + 15 + game::Map::Get_behindRingAddDepth(x, y) + 1;
}

}  // namespace

void GameForm::Keep_balloonsOffBuild() {
  const FixedArray<int, 2> at = game::Camera::camera_address;
  if (!InGrid(at[0], at[1])) return;
  const int mode = TenantData::tenantBuildMode;
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  const bool placing =
      row && (mode == TenantData::TBMODE_B_TENANT || mode == TenantData::TBMODE_M_TENANT2);
  const Array<TenantData::Offset> single{TenantData::Offset{0, 0}};
  const Array<TenantData::Offset>& cells =
      placing ? TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, TenantData::tenantBuildRotate)
              : single;
  // In camera pixels, whose y runs down: a cell's point is the top left of its diamond's box, the
  // marker reaches a little beyond the diamond, and the picture of a facility rises above the top
  // of its cells.
  game::BalloonRoom::Box box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TenantData::Offset& cell : cells) {
    const int x = at[0] + cell.x, y = at[1] + cell.y;
    if (!InGrid(x, y)) continue;
    const FixedArray<int, 2> c = CellCamera(x, y);
    box.left = std::min(box.left, c[0] - MARKER_BEYOND);
    box.right = std::max(box.right, c[0] + game::Camera::MAP_STEP_SW + MARKER_BEYOND);
    box.top = std::min(box.top, c[1] - GHOST_PICTURE_TOP);
    box.bottom = std::max(box.bottom, c[1] + game::Camera::MAP_STEP_SH + MARKER_BEYOND);
  }
  if (box.left < box.right) game::BalloonRoom::Hide(box);
}

void GameForm::Draw_buildSideLine(Graphics& g) {
  // Only while the player picks a facility that stands, to remove or to move it: while placing,
  // the marks of the new one's cells keep under whatever stands in front of them.
  const int mode = data::TenantData::tenantBuildMode;
  if (mode != data::TenantData::TBMODE_D_TENANT && mode != data::TenantData::TBMODE_M_TENANT1)
    return;
  const int objId = udat_->paramI_[game::UserData::PARAMI_SIDELINE_TENANTOBJID];
  if (objId < 0 || !game::Camera::GetInstance()->Check_drawCursor2()) return;
  Ref<game::Tenant> chosen;
  for (int i = 0; i < udat_->tenantList_.Size() && !chosen; i++) {
    if (udat_->tenantList_[i]->Get_objId() == objId) chosen = udat_->tenantList_[i];
  }
  if (!chosen || !chosen->mapchips_) return;
  // Over everything in front: a small facility that a taller one in front of it hides is still
  // found by its outline on the floor.
  if (const auto mesh = g.GetMeshManager()) mesh->SetDepth(OVERLAY_DEPTH);
  // A cell's corners in camera pixels, from the top left of its diamond's box: left, top, right
  // and bottom; its edge k, toward the neighbour in direction k, runs between two of them.
  constexpr FixedArray<FixedArray<int, 2>, 4> CORNERS{{{0, 15}, {30, 0}, {60, 15}, {30, 30}}};
  constexpr FixedArray<FixedArray<int, 2>, 4> EDGES{{{1, 2}, {2, 3}, {3, 0}, {0, 1}}};
  const int dark = Graphics::GetColorOfRGB(90, 50, 0);
  const int light = Graphics::GetColorOfRGB(255, 214, 40);
  for (int i = 0; i < chosen->mapchips_.Length(); i++) {
    const Ptr<game::Mapchip> tile = chosen->mapchips_[i];
    if (!tile) continue;
    const FixedArray<int, 2> c = CellCamera(tile->address_[0], tile->address_[1]);
    for (int k = 0; k < 4; k++) {
      if (!tile->Check_sideLineFlag_animalSpace(k)) continue;
      const auto& from = CORNERS[EDGES[k][0]];
      const auto& to = CORNERS[EDGES[k][1]];
      const auto line = [&](int dy, float width, int colour) {
        g.DrawLine(static_cast<float>(c[0] + from[0]), static_cast<float>(c[1] + from[1] + dy),
                   static_cast<float>(c[0] + to[0]), static_cast<float>(c[1] + to[1] + dy), width,
                   colour);
      };
      line(1, 2.0f, dark);
      line(0, 1.0f, light);
    }
  }
}

void GameForm::Draw_buildObj(Graphics& g) {
  const auto& com = apdat_->resCom_;
  if (!com) return;
  const int mode = TenantData::tenantBuildMode;
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  const FixedArray<int, 2> at = game::Camera::camera_address;
  const bool inGrid = InGrid(at[0], at[1]);
  const int rotate = TenantData::tenantBuildRotate;
  const bool previewShown = Mod(stateCnt_, 20) < 10 || blinkCnt_ > 0;
  if (inGrid) buildTenant_cpos = CellCamera(at[0], at[1]);
  const auto marker = [&](int x, int y) {
    const FixedArray<int, 2> c = CellCamera(x, y);
    com->DrawSeb(g, static_cast<float>(c[0]), static_cast<float>(c[1]), RESCOM_SEB_CELL_MARKER, 0);
  };
  // The cells' marks and the pulse that grows out of the chosen cell over them lie on the floor
  // under what is being placed: its picture, and whatever stands in front of its cells, cover them
  // as they cover the floor, so that a place behind a facility never seems to lie on top of it.
  const auto onFloor = [&](const Array<TenantData::Offset>& footprint, int lower,
                           const auto& draw) {
    const auto mesh = g.GetMeshManager();
    const bool floor = mesh && row && !row->Is_data_practiceRing() && footprint.Length() > 0;
    if (floor) mesh->SetDepth(UnderPlacedDepth(*row, rotate, at[0], at[1]) - lower);
    draw();
    if (floor) mesh->SetDepth(OVERLAY_DEPTH);
  };
  // The same for a single cell, where no facility is being placed: the mark of the facility to
  // move and the cells of a stretch of road lie on the floor too.
  const auto onCellFloor = [&](int x, int y, int lower, const auto& draw) {
    const auto mesh = g.GetMeshManager();
    const bool floor = mesh && InGrid(x, y);
    if (floor) mesh->SetDepth(CellFloorDepth(x, y) - lower);
    draw();
    if (floor) mesh->SetDepth(OVERLAY_DEPTH);
  };
  const auto floorMarkers = [&](const Array<TenantData::Offset>& footprint) {
    onFloor(footprint, 1, [&] {
      for (int i = 0; i < footprint.Length(); i++) {
        const int x = at[0] + footprint[i].x;
        const int y = at[1] + footprint[i].y;
        if (game::Map::Is_inMap(x, y)) marker(x, y);
      }
    });
  };
  // What is being placed stands among the town as it would once built: each of its cells at the
  // depth of its tile, so that what stands in front of a cell covers it and it never seems to lie
  // over its neighbours. Only the ring keeps its drawing on top, being drawn as one piece.
  const auto preview = [&]() {
    if (!row || !previewShown) return;
    const float px = static_cast<float>(buildTenant_cpos[0]);
    const float py = static_cast<float>(buildTenant_cpos[1]);
    const auto mesh = g.GetMeshManager();
    if (row->Is_data_practiceRing() || !mesh || !inGrid) {
      data::MapchipData::Draw_mapchip(g, px, py, row->id_, rotate, frame_, false, -1);
      return;
    }
    const int cells = TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, rotate).Length();
    for (int i = 0; i < cells; i++) {
      mesh->SetDepth(PlacedCellDepth(*row, rotate, at[0], at[1], i));
      data::MapchipData::Draw_mapchipCell(g, px, py, row->id_, rotate, i, -1);
    }
    mesh->SetDepth(OVERLAY_DEPTH);
  };
  const auto price = [&](int count) {
    const int64_t amount = int64_t{count} * (row ? row->Get_buildCost() : 0);
    Draw_buildPrice(g, buildTenant_cpos, amount);
  };
  switch (mode) {
    case TenantData::TBMODE_B_TENANT:
    case TenantData::TBMODE_M_TENANT2: {
      if (!inGrid || !row) break;
      const Array<TenantData::Offset>& footprint =
          TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, rotate);
      floorMarkers(footprint);
      Draw_buildAroundBonusRect(g, at, *row, rotate);
      onFloor(footprint, 0, [&] { Draw_buildSelectEffect(g, at[0], at[1]); });
      preview();
      int arrow = (rotate + 2) % 4;
      if (row->Is_data_myRoom()) arrow = rotate;
      if (row->Check(TenantData::FLAG_BUILD_DIRECTARROW_INVERSION)) arrow = (arrow + 2) % 4;
      row->Draw_buildArrow(g, buildTenant_cpos[0], buildTenant_cpos[1], arrow);
      if (mode == TenantData::TBMODE_B_TENANT && row->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT)) {
        const int have = row->Get_haveNum();
        apdat_->Draw_multiValue2(g, buildTenant_cpos[0] + 47, buildTenant_cpos[1] + 24, have,
                                 have < 1 ? 6 : 3, AppData::NUMFRAME_TIMES, 0,
                                 AppData::NUM_ANCHOR_CENTER, 0);
      }
      break;
    }
    case TenantData::TBMODE_B_TENANT2:
    case TenantData::TBMODE_B_ROAD2: {
      if (!row) break;
      const FixedArray<int, 2> first = TenantData::firstSelectAddress;
      const bool bridge = row->IsSpProc(TenantData::SPPROCTYPE_TENANT_BRIDGE);
      int count = 0;
      const int x0 = AppData::Min(first[0], at[0]), x1 = AppData::Max(first[0], at[0]);
      const int y0 = AppData::Min(first[1], at[1]), y1 = AppData::Max(first[1], at[1]);
      for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
          const Ptr<game::Mapchip> cell = Cell(x, y);
          if (!cell) continue;
          bool ok;
          if (mode == TenantData::TBMODE_B_TENANT2) {
            const bool alongY = rotate == 0 || rotate == 2;
            if (bridge && (alongY ? x != first[0] : y != first[1])) continue;
            ok = cell->Is_buildTenantAble(row->id_, x, y);
          } else {
            ok = cell->Is_buildRoadAble(row->id_, x, y);
          }
          if (!ok) continue;
          const FixedArray<int, 2> c = CellCamera(x, y);
          onCellFloor(x, y, 1, [&] { TenantData::Draw_buildRoad(g, c[0], c[1]); });
          count++;
        }
      }
      if (inGrid) onCellFloor(at[0], at[1], 0, [&] { Draw_buildSelectEffect(g, at[0], at[1]); });
      if (mode == TenantData::TBMODE_B_TENANT2) {
        if (game::Map::Is_inMap(at[0], at[1])) {
          preview();
          price(count);
        }
        if (inGrid) row->Draw_buildArrow(g, buildTenant_cpos[0], buildTenant_cpos[1], rotate);
        if (inGrid) onCellFloor(at[0], at[1], 1, [&] { marker(at[0], at[1]); });
      } else {
        if (inGrid) price(count);
        if (inGrid) {
          onCellFloor(at[0], at[1], 1, [&] { marker(at[0], at[1]); });
          preview();
        }
      }
      break;
    }
    case TenantData::TBMODE_B_ROAD1:
      if (!inGrid) break;
      onCellFloor(at[0], at[1], 1, [&] { marker(at[0], at[1]); });
      preview();
      break;
    case TenantData::TBMODE_D_TENANT:
    case TenantData::TBMODE_D_ROAD1:
    case TenantData::TBMODE_D_ROAD2: {
      if (mode == TenantData::TBMODE_D_ROAD2) TenantData::Draw_destructArea(g, at);
      if (!inGrid || !apdat_->resZorvikCom_) break;
      // The cursor and its cross lie over what stands on the cell, the facility to remove, and
      // under what stands in front of it, as the other marks lie on their floor.
      const auto& zorvik = apdat_->resZorvikCom_;
      const auto mesh = g.GetMeshManager();
      if (mesh) mesh->SetDepth(CellTopDepth(at[0], at[1]));
      zorvik->DrawSeb(g, static_cast<float>(buildTenant_cpos[0]),
                      static_cast<float>(buildTenant_cpos[1]), RESZORVIKCOM_SEB_REMOVAL_CURSOR, 0);
      zorvik->DrawSeb(g, static_cast<float>(buildTenant_cpos[0]),
                      static_cast<float>(buildTenant_cpos[1]), RESZORVIKCOM_SEB_REMOVAL_MARK,
                      Mod(stateCnt_, 20) / 10);
      if (mesh) mesh->SetDepth(OVERLAY_DEPTH);
      break;
    }
    case TenantData::TBMODE_M_TENANT1:
      if (inGrid) onCellFloor(at[0], at[1], 1, [&] { marker(at[0], at[1]); });
      break;
    default: break;
  }
  TenantData::effect_pos = buildTenant_cpos;
  if ((mode == TenantData::TBMODE_B_ROAD1 || mode == TenantData::TBMODE_M_TENANT1) && inGrid) {
    onCellFloor(at[0], at[1], 0, [&] { Draw_buildSelectEffect(g, at[0], at[1]); });
  }
}

void GameForm::Draw_buildPrice(Graphics& g, FixedArray<int, 2> cell, int64_t amount) {
  const bool covered = apdat_->save_->lngs[AppData::SAVEL_MONEY] >= amount;
  if (const auto& drell = apdat_->resDrellCom_) {
    if (const auto& plate = drell->img[RESDRELLCOM_IMG_PRICE_PLATE]) {
      g.DrawImage(plate, static_cast<float>(cell[0] + 30 - plate->GetWidth() / 2),
                  static_cast<float>(cell[1] + 31 - plate->GetHeight() / 2));
    }
  }
  apdat_->DrawNumImageComma2(g, covered ? 3 : 6, amount, cell[0] + 30, cell[1] + 34, 0, 0,
                             AppData::NUM_ANCHOR_CENTER);
  TenantData::RD_AREACOST = static_cast<int>(amount);
}

void GameForm::Draw_buildAroundBonusRect(Graphics& g, FixedArray<int, 2> address,
                                         const TenantData& tenantData, int rotate) {
  const int id = tenantData.Get_buildArroundBonusId();
  if (id == -1 || !game::Map::Is_inParactice(address[0], address[1], false)) return;
  Vector<FixedArray<int, 2>> cells;
  Get_buildAroundBonusRect(address, tenantData, false, rotate, cells);
  if (cells.Size() == 0 || !apdat_->resDrellCom_) return;
  const auto& drell = apdat_->resDrellCom_;
  const int strength = ToInt(game::GameUtil::Get_sinRateValue(127, 255, 40, stateCnt_));
  FixedArray<int, 2> corner{cells[0][0], cells[0][1]};
  for (int i = 0; i < cells.Size(); i++) {
    const FixedArray<int, 2> c = cells[i];
    corner[0] = AppData::Min(corner[0], c[0]);
    corner[1] = AppData::Max(corner[1], c[1]);
    const FixedArray<int, 2> at = CellCamera(c[0], c[1]);
    g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, strength);
    drell->DrawSeb(g, static_cast<float>(at[0]), static_cast<float>(at[1]),
                   RESDRELLCOM_SEB_BONUS_CELL, id >= 1 && id <= 3 ? id : 0);
    g.PopBlendMode();
  }
  const FixedArray<int, 2> at = CellCamera(corner[0], corner[1]);
  TenantData::draw_icon_param(g, at[0] + 19, at[1] - 1, id);
  if (apdat_->resZorvikCom_) {
    const int bob = Mod(stateCnt_, 8) >= 4 ? 1 : 0;
    apdat_->resZorvikCom_->DrawSeb(g, static_cast<float>(at[0] + 33),
                                   static_cast<float>(at[1] + 1 - bob), RESZORVIKCOM_SEB_RISE_MARKS,
                                   2);
  }
}

void GameForm::Draw_buildSelectEffect(Graphics& g, int x, int y) {
  if (!InGrid(x, y)) return;
  const auto hub = AppData::GetInstance();
  const auto town = hub->frmGame_;
  const int counter = town ? town->frame_ : 0;
  const int f = Mod(counter + 14, 20);
  const FixedArray<int, 2> at = CellCamera(x, y);
  const float scale = 1.1f + 0.02f * static_cast<float>(f);
  const int alpha = pivra::morla::graph::Graph::Easing(128, 0, 20, f, 0);
  const bool removal = IsRemovalMode(TenantData::tenantBuildMode);
  const auto& pack = removal ? hub->resCom2_ : hub->resCom_;
  if (!pack) return;
  const int seb = removal ? RESCOM2_SEB_CELL_SELECT : RESCOM_SEB_CELL_MARKER;
  const int frame = removal ? 8 : 0;
  g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, alpha);
  g.PushMatrix(pivra::morla::ui::Matrix::Scale(scale, scale, 30, 15));
  pack->DrawSeb(g, static_cast<float>(at[0]), static_cast<float>(at[1]), seb, frame);
  g.PopMatrix();
  g.PopBlendMode();
}

void GameForm::Draw_buildDragEdges(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  const auto& com2 = apdat_->resCom2_;
  touchBuildDragFrame_++;
  if (!com2) return;
  const int tx = view->lastTouchX;
  const int ty = view->lastTouchY;
  const int left = VIEW_X, top = VIEW_Y, right = VIEW_X + VIEW_W, bottom = VIEW_Y + VIEW_H;
  const int sideBottom = bottom - 22;
  g.PushClip(static_cast<float>(left), static_cast<float>(top), static_cast<float>(VIEW_W),
             static_cast<float>(VIEW_H));
  const auto bar = com2->seb[RESCOM2_SEB_EDGE_BARS];
  // Each edge: its bar stretched along it and its arrow at its middle, frames top, right, bottom
  // and left.
  const auto edge = [&](int side, int x, int y, int w, int h, int ax, int ay) {
    if (bar) apdat_->DrawSebScale(g, static_cast<float>(x), static_cast<float>(y), bar, side, w, h);
    com2->DrawSeb(g, static_cast<float>(ax), static_cast<float>(ay), RESCOM2_SEB_EDGE_ARROWS, side);
  };
  constexpr int BAR = 8;
  if (ty < top + 24) edge(0, left, top, VIEW_W, BAR, (left + right) / 2, top);
  if (tx > right - 24) {
    edge(1, right - BAR, top, BAR, sideBottom - top, right, (top + sideBottom) / 2);
  }
  if (ty > bottom - 46) edge(2, left, bottom - BAR, VIEW_W, BAR, (left + right) / 2, bottom);
  if (tx < left + 24) edge(3, left, top, BAR, sideBottom - top, left, (top + sideBottom) / 2);
  g.PopClip();
  const FixedArray<int, 2> at = game::Camera::camera_address;
  if (!InGrid(at[0], at[1])) return;
  // These arrows are drawn over the view, after the town's picture has been scaled into it, so
  // the cell's place, in the town's pixels, is scaled as the picture was.
  const int gameW = GetGameWidth(), gameH = GetGameHeight();
  if (gameW <= 0 || gameH <= 0) return;
  const FixedArray<int, 2> c = CellCamera(at[0], at[1]);
  const auto viewX = [&](int x) { return VIEW_X + Div((x - VIEW_X) * VIEW_W, gameW); };
  const auto viewY = [&](int y) { return VIEW_Y + Div((y - VIEW_Y) * VIEW_H, gameH); };
  const int strength = touchBuildDragFrame_ <= 20
                           ? 255
                           : AppData::Clamp(255 - (touchBuildDragFrame_ - 20) * 255 / 20, 0, 255);
  if (strength == 0) return;
  const FixedArray<FixedArray<int, 2>, 4> offsets{{{90, -15}, {90, 45}, {-30, 45}, {-32, -22}}};
  g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, strength);
  for (int i = 0; i < 4; i++) {
    com2->DrawSeb(g, static_cast<float>(viewX(c[0] + offsets[i][0])),
                  static_cast<float>(viewY(c[1] + offsets[i][1])), RESCOM2_SEB_DRAG_ARROWS, i);
  }
  g.PopBlendMode();
}

void GameForm::Draw_createCourse_mapchipLine(Graphics& g, const Ptr<game::Mapchip>& mapchip) {
  Ptr<game::Mapchip> cell = mapchip;
  g.SetColor(255, 255, 0);
  while (cell && cell->from_ && cell->cost_ != game::Node::COST_UNREACHED &&
         cell->from_->cost_ != game::Node::COST_UNREACHED) {
    const FixedArray<int, 2> a = CellCamera(cell->address_[0], cell->address_[1]);
    const FixedArray<int, 2> b = CellCamera(cell->from_->address_[0], cell->from_->address_[1]);
    g.DrawLine(static_cast<float>(a[0] + 30), static_cast<float>(a[1] + 15),
               static_cast<float>(b[0] + 30), static_cast<float>(b[1] + 15), 2);
    cell = cell->from_;
  }
}

}  // namespace quilmar::form
