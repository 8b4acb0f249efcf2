// The build mode's buttons, soft keys and help line.

#include <algorithm>
#include <limits>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "slots/extra_com1.h"

namespace quilmar::form {

using data::TenantData;
using main::AppData;

namespace {

bool Rotatable() {
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  return row && row->Check(TenantData::FLAG_ROTATE);
}

}  // namespace

void GameForm::SetBuildSoftLabels() {
  SetSoftLabel(AppData::softLabels_[Rotatable() ? AppData::SOFT_ROTATE : AppData::SOFT_NONE],
               AppData::softLabels_[AppData::SOFT_MODORU]);
}

void GameForm::Draw_buildButtons(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  const int w = view->GetGameWidth();
  const int h = view->GetGameHeight();
  const auto button = [&](int x, int y, int keyId, int param) {
    const ButtonObjects objs{SYSTEMBUTTON_BUILD_BUTTON, param};
    if (systemButton_) {
      systemButton_->Draw(g, static_cast<float>(x), static_cast<float>(y),
                          GetTouchCommand_click(keyId, false, false, false, false, -1), objs,
                          false);
    }
  };
  // A talk or window over the placing, as the question of who lives in a room just built, takes
  // the clicks: the Turn and OK buttons wait until it is gone rather than stand darkened under
  // it, half out from under its frame.
  const FixedArray<int, 2> at = BuildButtonsOrigin();
  if (!Is_underWindow() && TwoBuildButtons()) {
    button(at[0] - 49, at[1] + 40, surface::GameView::KEYID_SOFT1, 0);
    button(at[0] + 12, at[1] + 40, surface::GameView::KEYID_SELECT, 1);
  } else if (!Is_underWindow()) {
    button(at[0] - 18, at[1] + 40, surface::GameView::KEYID_SELECT, 1);
  }
  // A long line runs under the popularity panel, which steps up over it; where it would then
  // stand under a button it stays, and the line stops short of it instead.
  int reach = std::numeric_limits<int>::max();
  if (!udat_->Is_townPopularOverHelp(g, BuildHelpY(), TenantData::tbmode_helpMsg,
                                     BuildButtonsBox()) &&
      w <= h) {
    reach = udat_->Get_townPopularCorner()[0] - 84 - 2;
  }
  const int side = view->GetSideSoftWidth();
  const int right = std::min(
      apdat_->Get_helpMessageRight(g, -1, TenantData::tbmode_helpMsg, BuildHelpY()), reach);
  constexpr int HELP_HEIGHT = 24, HEAD_WIDTH = 28, HEAD_RISE = 16;
  // A window standing over part of the line or its speaker, as the question of who lives in a
  // room just built does in an upright view, has them wait behind it whole, as the panels do:
  // its frame cut the speaker's head off above the line. They wait under any window over the
  // placing too, as the buttons do: a talk there has the secretary say her words in it, and she
  // would stand twice.
  if (!Is_underWindow() &&
      !WindowOverTown(side, BuildHelpY() - HEAD_RISE, right, BuildHelpY() + HELP_HEIGHT)) {
    apdat_->Draw_helpMessage(g, -1, TenantData::tbmode_helpMsg, BuildHelpY(), nullptr, reach);
  }
  // A room's balloon under the buttons or the help line, or the head of its speaker above the
  // line, is left out of the picture rather than shown in pieces around them.
  const int ox = static_cast<int>(g.GetOriginX()), oy = static_cast<int>(g.GetOriginY());
  if (!Is_underWindow()) {
    const FixedArray<int, 4> buttons = BuildButtonsBox();
    game::BalloonRoom::CoverWindow(ox + buttons[0], oy + buttons[1], buttons[2] - buttons[0],
                                   buttons[3] - buttons[1]);
  }
  game::BalloonRoom::CoverWindow(ox + side, oy + BuildHelpY(), right - side, HELP_HEIGHT);
  game::BalloonRoom::CoverWindow(ox + side, oy + BuildHelpY() - HEAD_RISE, HEAD_WIDTH, HEAD_RISE);
}

bool GameForm::TwoBuildButtons() const {
  const int mode = TenantData::tenantBuildMode;
  return mode != TenantData::TBMODE_D_TENANT && mode != TenantData::TBMODE_D_ROAD1 && Rotatable() &&
         mode != TenantData::TBMODE_M_TENANT1;
}

FixedArray<int, 4> GameForm::BuildButtonsBox() const {
  const FixedArray<int, 2> at = BuildButtonsOrigin();
  return ButtonsBoxAt(at[0], at[1]);
}

FixedArray<int, 4> GameForm::ButtonsBoxAt(int x, int y) const {
  const auto& drell = apdat_->resDrellCom_;
  if (!drell || !drell->seb[RESDRELLCOM_SEB_BUILD_BUTTON]) return {0, 0, 0, 0};
  const FixedArray<int, 4> b = drell->seb[RESDRELLCOM_SEB_BUILD_BUTTON]->GetBoundingRect();
  const int left = TwoBuildButtons() ? x - 49 : x - 18;
  const int right = TwoBuildButtons() ? x + 12 : x - 18;
  return {left + b[0], y + 40 + b[1], right + b[0] + b[2], y + 40 + b[1] + b[3]};
}

FixedArray<int, 2> GameForm::BuildButtonsOrigin() const {
  const auto view = surface::GameView::GetInstance();
  const int w = view->GetGameWidth();
  const int h = view->GetGameHeight();
  // The buttons stand under the facility being placed: in the middle of the view while it stands
  // there, and moved with it where it stands aside, as where the town's edge stops the camera
  // short of it, or where the finger has carried it, which in a wide view can be half the width
  // of the view away.
  const int gameW = GetGameWidth(), gameH = GetGameHeight();
  if (gameW <= 0 || gameH <= 0 || VIEW_W <= 0 || VIEW_H <= 0) return {w / 2, h / 2};
  const int dx = Div(ToInt(game::Camera::cursor_pos.x_ - game::Camera::pos.x_) * VIEW_W, gameW);
  const int dy = -Div(ToInt(game::Camera::cursor_pos.y_ - game::Camera::pos.y_) * VIEW_H, gameH);
  int x = w / 2 + dx, y = h / 2 + dy;
  // Kept whole inside the view, above the help line and off the popularity panel; where there is
  // no room below the facility they stand above its picture.
  constexpr int SIDE = 4, TOP_BAR = 44, PICTURE_RISE = 40, CELL_HALF = 15;
  FixedArray<int, 4> box = ButtonsBoxAt(x, y);
  if (box[2] <= box[0]) return {x, y};
  if (box[0] < VIEW_X + SIDE) x += VIEW_X + SIDE - box[0];
  if (box[2] > VIEW_X + VIEW_W - SIDE) x -= box[2] - (VIEW_X + VIEW_W - SIDE);
  box = ButtonsBoxAt(x, y);
  // The popularity panel at the view's foot is drawn over the town after them.
  const FixedArray<int, 4> panel = udat_ ? udat_->Get_townPopularPanelBox() : FixedArray<int, 4>{};
  const bool onPanel =
      box[0] < panel[2] && panel[0] < box[2] && box[1] < panel[3] && panel[1] < box[3];
  if (box[3] > BuildHelpY() || onPanel) {
    // In the town's units, from the cursor's cell: its top half, the back cells of a larger
    // facility above it, and the picture over them.
    int up = 0;
    if (const Ptr<TenantData> row = TenantData::Get_buildTenantData()) {
      for (const TenantData::Offset& cell :
           TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, TenantData::tenantBuildRotate)) {
        up = std::max(up, 15 * (cell.y - cell.x));
      }
    }
    const int rise = Div((CELL_HALF + up + PICTURE_RISE) * VIEW_H, gameH);
    const int cursorY = y;
    y = cursorY - rise - 2 - (box[3] - cursorY);
  }
  box = ButtonsBoxAt(x, y);
  if (box[1] < VIEW_Y + TOP_BAR) y += VIEW_Y + TOP_BAR - box[1];
  return {x, y};
}

}  // namespace quilmar::form
