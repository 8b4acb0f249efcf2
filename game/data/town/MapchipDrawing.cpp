/*
 * Paints the tiles of one facility in a slanted grid, for a facility given by its table id and a
 * rotation instead of one standing on the map. The whole-facility method walks the cells of the
 * rotated pattern and hands them to the single-cell method, which stacks the ground, chair, shelf
 * or piece, and overlay sprites. Later sprites cover earlier ones, so the order of calls is part
 * of the picture.
 */
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

namespace {

// A sprite of the miscellaneous pack from an image and sprite pair; an empty pair draws nothing.
void DrawPair(main::AppData& apdat, Graphics& g, float x, float y, const Array<int>& pair,
              int frame) {
  // A list that is not empty must hold at least two ints, since the sprite set is the second.
  if (pair.Length() == 0) return;
  apdat.resImageElse_->DrawSeb(g, x, y, pair[1], frame);
}

}  // namespace

void MapchipData::Draw_mapchipCell(Graphics& g, float ox, float oy, int tenantDataId, int rotate,
                                   int cell, int value1) {
  main::AppData& apdat = *main::AppData::GetInstance();
  const Ptr<TenantData> facility = apdat.tenantData_[tenantDataId];
  const Array<TenantData::Offset>& cells =
      TenantData::SETMAPCHIP_ADDRESS(facility->mapchipPattern_, rotate);
  // A cell outside the pattern draws nothing, so callers may pass a number too large for a smaller
  // facility.
  if (cell < 0 || cell >= cells.Length()) return;
  const int frame = facility->Check(TenantData::FLAG_ROTATE) ? rotate : 0;
  // The tile list runs parallel to the pattern's cells: cell 2 takes the third tile id.
  Ptr<MapchipData> row = apdat.mapchipData_[facility->mapchipDataId_[cell]];
  if (row->drawInsteadMapchipDataId_ != -1) {
    row = apdat.mapchipData_[row->drawInsteadMapchipDataId_];
  }
  const float dx = static_cast<float>(cells[cell].x);
  const float dy = static_cast<float>(cells[cell].y);
  // One step along the cell's x moves 30 right and 15 down, one along its y 30 right and 15 up.
  // Cell (1, 1) thus lands at (ox + 60, oy).
  const float x = ox + 30 * dx + 30 * dy;
  const float y = oy + 15 * dx - 15 * dy;
  // A chair row whose sprite set the pack lacks is drawn without its chair.
  const auto& sets = apdat.resImageElse_->seb;
  const int chairSet = row->workValue_;
  const bool chair = row->IsSpProc(SPPROCTYPE_SUBWINDOW_DRAWCHAIR) && chairSet >= 0 &&
                     chairSet < sets.Length() && sets[chairSet];
  DrawPair(apdat, g, x, y, row->mapchipGroundImgId_, frame);
  DrawPair(apdat, g, x, y, row->mapchipOverWriteImgId_groundUp_, frame);
  // For rotations 1 and 2 the chair lies behind the piece, so it is painted first; 0 and 3 paint
  // it last.
  if (chair && (rotate == 1 || rotate == 2))
    apdat.resImageElse_->DrawSeb(g, x, y, row->workValue_, frame);
  if (row->IsSpProc(SPPROCTYPE_SHELF)) {
    for (int tier = 0; tier < SHELF_TIER_MAX; tier++) {
      // Four frames per tier, one per rotation: rotation 2 on tier 1 is frame 6.
      apdat.resImageElse_->DrawSeb(g, x, y, SHELF_TIER_SEB, rotate + 4 * tier);
      // With value1 = 2, tiers 0 and 1 get goods and tier 2 stays bare.
      if (value1 == -1 || tier < value1) {
        const Offset goods = SHELFGOODS_OFFSET[rotate][tier];
        apdat.resImageElse_->DrawSeb(g, x + static_cast<float>(goods.x),
                                     y + static_cast<float>(goods.y), SHELF_GOODS_SEB,
                                     rotate + 4 * tier);
      }
    }
  } else {
    apdat.resMapChip_->DrawSeb(g, x, y, row->seb_, frame);
  }
  DrawPair(apdat, g, x, y, row->mapchipOverWriteImgId_, frame);
  if (chair && (rotate == 0 || rotate == 3)) {
    apdat.resImageElse_->DrawSeb(g, x, y, row->workValue_, frame);
  }
}

void MapchipData::Draw_mapchip(Graphics& g, float ox, float oy, int tenantDataId, int rotate,
                               int /*updateCnt*/, bool /*isBuild_mainWindow*/, int value1) {
  main::AppData& apdat = *main::AppData::GetInstance();
  const Ptr<TenantData> facility = apdat.tenantData_[tenantDataId];
  const Array<TenantData::Offset>& cells =
      TenantData::SETMAPCHIP_ADDRESS(facility->mapchipPattern_, rotate);
  for (int i = 0; i < cells.Length(); i++)
    Draw_mapchipCell(g, ox, oy, tenantDataId, rotate, i, value1);
  if (facility->Is_data_practiceRing()) {
    // No ring object: the standard ring's picture, drawn at once, back part then front part.
    const int x = static_cast<int>(ox);
    const int y = static_cast<int>(oy);
    game::RingObj::Draw_ringObj_insert(g, x, y, nullptr, 0, 0);
    game::RingObj::Draw_ringObj_insert(g, x, y, nullptr, 0, 1);
  }
}

}  // namespace quilmar::data
