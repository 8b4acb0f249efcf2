/*
 * Draws a facility's icon, its kind icon and its size mark, along with two icons that depend on no
 * facility fields. The drawing methods that read the facility's fields go through `apdat_`, which
 * must be set before they run; the others fetch the application data on each call. Apart from the
 * recover image, what is drawn is one frame of a numbered animation.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

namespace {

constexpr int SEB_FACILITY_ICON = 96;
constexpr int SEB_FACILITY_SIZE = 162;
constexpr int SEB_PARAM_ICON = 144;
constexpr int IMG_RECOVER = 192;

float F(int value) { return static_cast<float>(value); }

}  // namespace

void TenantData::Draw_icon(Graphics& g, int x, int y) const {
  apdat_->resWrestlingCom_->DrawSeb(g, F(x), F(y), SEB_FACILITY_ICON, icon_);
}

void TenantData::Draw_icon_wType2(Graphics& g, int x, int y) const {
  // The "else" kind borrows the equipment frame; the other kinds use their own value as the frame
  // number.
  const int frame = wType2_ == WTYPE2_ELSE ? WTYPE2_EQUIP : wType2_;
  apdat_->resWrestlingCom_->DrawSeb(g, F(x), F(y), SEB_FACILITY_ICON, frame);
}

void TenantData::Draw_size(Graphics& g, int x, int y) const {
  // Patterns other than the three below keep -1, and nothing is drawn for them.
  int frame = -1;
  if (mapchipPattern_ == MAPCHIPPATTERN_1_1) frame = 0;
  if (mapchipPattern_ == MAPCHIPPATTERN_1_2) frame = 1;
  if (mapchipPattern_ == MAPCHIPPATTERN_2_2) frame = 2;
  if (frame >= 0) apdat_->resZorvikCom_->DrawSeb(g, F(x), F(y), SEB_FACILITY_SIZE, frame);
}

void TenantData::draw_icon_param(Graphics& g, int x, int y, int id) {
  // Ids above 2 share frame 2, so id 5 looks like id 2.
  main::AppData::GetInstance()->resDrellCom_->DrawSeb(g, F(x), F(y), SEB_PARAM_ICON,
                                                      std::min(id, 2));
}

void TenantData::draw_icon_recover(Graphics& g, int x, int y) {
  g.DrawImage(main::AppData::GetInstance()->resWrestlingCom_->GetImage(IMG_RECOVER), F(x), F(y));
}

int TenantData::Get_iconRecoverW() {
  const Ref<pivra::morla::ui::Image> image =
      main::AppData::GetInstance()->resWrestlingCom_->GetImage(IMG_RECOVER);
  // A missing image counts as width 0, so a layout can still add the result.
  return image ? image->GetWidth() : 0;
}

}  // namespace quilmar::data
