/*
 * Draws an organization's badge, its owner and its schedule strip, plus the row of stars for
 * completed match formats. Badge, strip and star art come from the shared wrestling pack, with
 * frames or source cells picked by the colour and logo indexes in paramI_. The owner's figure goes
 * through SubFormWidgets, using charaImgId_ plus a fixed offset. Clip and flip mode changed on the
 * Graphics are put back before returning, since later drawing shares that object.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormWidgets.h"

namespace quilmar::data {

namespace {

constexpr int OWNER_FIGURE_OFFSET = 100;
// Where an owner's figure stands from his icon's corner, to bring his face into the square.
constexpr int OWNER_ICON_FIGURE_X = 6, OWNER_ICON_FIGURE_Y = 40;
constexpr int SCHEDULE_CELL_W = 120;
constexpr int SCHEDULE_CELL_H = 52;
constexpr int ANCHOR_CENTER = 2;
constexpr int ANCHOR_RIGHT = 4;

float F(int value) { return static_cast<float>(value); }

}  // namespace

// With foundCheck set, an organization not yet found loses its logo; its large frame also falls
// back to COLOR_NONE, while the mini frame keeps the organization's colour.
void OrganizationData::Draw_icon(Graphics& g, int x, int y, bool isMini, bool foundCheck) const {
  const bool shown = state_ == STATE_FINDED || !foundCheck;
  const auto& pack = apdat_->resWrestlingCom_;
  const int frame = shown || isMini ? paramI_[PARAMI_COLOR_INDEX] : COLOR_NONE;
  pack->DrawSeb(g, F(x), F(y), isMini ? SEB_BADGE_FRAME_MINI : SEB_BADGE_FRAME, frame);
  if (shown) {
    pack->DrawSeb(g, F(x), F(y), isMini ? SEB_LOGO_MINI : SEB_LOGO, paramI_[PARAMI_LOGO_INDEX]);
  }
}

void OrganizationData::Draw_notBelongIcon(Graphics& g, int x, int y) {
  main::AppData::GetInstance()->resWrestlingCom_->DrawSeb(g, F(x), F(y), SEB_BADGE_FRAME_MINI,
                                                          COLOR_NONE);
}

void OrganizationData::Draw_chara(Graphics& g, int x, int y, int direction, bool withShadow,
                                  int windowCharaSet, int animation) const {
  if (withShadow) game::Character2::Draw_charaShadow_insert(g, x, y, 0, 0, 255);
  form::SubFormWidgets::Draw_windowCharaFrame(g, charaImgId_ + OWNER_FIGURE_OFFSET, windowCharaSet,
                                              direction, animation, direction == 1 ? x + 1 : x, y);
}

void OrganizationData::Draw_ownerIcon(Graphics& g, int x, int y, int /*direction*/) const {
  g.SetColor(208, 241, 255);
  g.FillRect(F(x), F(y), 16, 16);
  g.SetColor(156, 156, 156);
  g.DrawRect(F(x), F(y), 15, 15);
  g.PushClip(F(x + 1), F(y + 1), 15, 14);
  // Every owner is painted on the same speaker's head, so one place serves them all: the square
  // shows his face from his hair down to below the eyes.
  form::SubFormWidgets::Draw_windowCharaFrame(g, charaImgId_ + OWNER_FIGURE_OFFSET, 0, 1, 0,
                                              x + OWNER_ICON_FIGURE_X, y + OWNER_ICON_FIGURE_Y);
  g.PopClip();
}

void OrganizationData::Draw_scheduleBack(Graphics& g, int x, int y, int organizationId, int width) {
  main::AppData& apdat = *main::AppData::GetInstance();
  // The strips lie in a sheet two columns wide, so colour 3 reads column 1, row 1: source x 3 +
  // 120 = 123, y 52. organizationId must be a valid index, as nothing checks it here.
  const int c = apdat.organizationData_[organizationId]->paramI_[PARAMI_COLOR_INDEX];
  const int before = g.flipmode_;
  g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  g.DrawImage(apdat.resWrestlingCom_->GetImage(IMG_SCHEDULE_BACK), F(x), F(y),
              F(3 + SCHEDULE_CELL_W * (c % 2)), F(SCHEDULE_CELL_H * (c / 2)), F(width),
              F(SCHEDULE_CELL_H));
  g.SetFlipMode(before);
}

// Refreshes completeInfoAry_ on each call: slot 0 holds the result for MATCHFORMAT_NONE, the
// others one format each. With no slot complete, not even empty stars are drawn.
void OrganizationData::Draw_completeStar(Graphics& g, int x, int y, int anchor) {
  completeInfoAry_[0] = Is_complete_element(MATCHFORMAT_NONE, true);
  for (int format = MATCHFORMAT_SINGLE; format <= MATCHFORMAT_6TAG; format++) {
    completeInfoAry_[format] = Is_complete_element(format, false);
  }
  if (!completeInfoAry_[0] && !completeInfoAry_[1] && !completeInfoAry_[2] &&
      !completeInfoAry_[3]) {
    return;
  }
  // The anchor is a bit mask, and centre wins if both bits are set. Right-anchored at x 100, the
  // stars start at 75, 81, 87 and 93.
  if ((anchor & ANCHOR_CENTER) != 0) {
    x -= 12;
  } else if ((anchor & ANCHOR_RIGHT) != 0) {
    x -= 25;
  }
  const auto& pack = apdat_->resWrestlingCom_;
  for (int i = 0; i < 4; i++) {
    pack->DrawSeb(g, F(x + 6 * i), F(y), SEB_COMPLETE_STAR, 0);
    // Frame 1 is laid over the frame 0 star already drawn in that place.
    if (completeInfoAry_[i]) pack->DrawSeb(g, F(x + 6 * i), F(y), SEB_COMPLETE_STAR, 1);
  }
}

}  // namespace quilmar::data
