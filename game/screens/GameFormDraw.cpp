// The town screen's picture: the map's offscreen with its static and dynamic layers, the zoom blit
// and the interface over it.

#include <algorithm>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/match/RingObj.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/RankForm.h"
#include "game/services/migration/MyMigration.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/app/FormManager.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/SubFormTypes.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "slots/common.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using main::AppData;

void GameForm::update_staticRender(int frames) {
  isUpdateStaticRender = true;
  updateStaticRenderNum = frames;
  if (const Ptr<FormManager> manager = FormManager::GetInstance()) {
    const auto top = manager->GetTopForm();
    const auto sub = dynamic_cast<const SubForm*>(top.get());
    if (sub && sub->type_ == SubFormTypes::TYPE_CAMERAMOVE) updateStaticRenderNum = 2;
  }
  // Under a window the static pass is declined, and a declined pass leaves the layer empty; the
  // request stays for the next frames drawn, behind the window or once it closes.
  const auto hub = AppData::GetInstance();
  const Ptr<GameForm> town = hub ? hub->frmGame_ : nullptr;
  if (offscreen_ && town && town->Active()) offscreen_->RenderStatics();
}

bool GameForm::StaticRender(Graphics& g, Offscreen& offscreen) {
  staticDeclined_ = (offscreen.GetImage() && !Active() && !redrawingBehind_) || !apdat_->map_;
  if (staticDeclined_) return false;
  const auto camera = game::Camera::GetInstance();
  game::Camera::staticRender_cameraPos = game::Camera::pos;
  game::Camera::pos.x_ = 0;
  game::Camera::pos.y_ = 0;
  GAME_VIEW_W = GetGameWidth();
  GAME_VIEW_H = GetGameHeight();
  camera->SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);
  apdat_->ClearZSortObjects();
  apdat_->map_->Draw_staticRender(g);
  apdat_->zsort(0);
  apdat_->DrawZSortObjects(g, 0);
  game::Camera::pos = game::Camera::staticRender_cameraPos;
  return true;
}

bool GameForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
  const bool covered = !Active();
  // The framework's own question, such as the quit question a close request asks, veils the whole
  // view and names no window; it stands still over the picture drawn in the frame before it. The
  // town's balloons wait behind it, from that picture on, rather than show cut by its box.
  const auto forms = pivra::morla::form::FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  const bool veiled =
      (forms && forms->CheckShowTerminationDialog()) ||
      (covered && top && dynamic_cast<const pivra::morla::form::DialogForm*>(top.get()) != nullptr);
  const bool unseen = game::BalloonRoom::WindowsUnseen(game::BalloonRoom::SCENE_TOWN, covered);
  const bool kept = offscreen.HoldsPicture() && !Is_staticChanged(offscreen) &&
                    !game::BalloonRoom::MissedCovers(game::BalloonRoom::SCENE_TOWN) && !unseen;
  if ((covered && kept) || !apdat_->map_) return false;
  // Behind a window the whole picture is made again, its static layer with it.
  redrawingBehind_ = covered;
  const Finally done([] { redrawingBehind_ = false; });
  if (covered && staticDeclined_) offscreen.RenderStatics();
  const auto camera = game::Camera::GetInstance();
  Begin_dynamicRender(g, offscreen);
  if (covered) game::Character2::Follow_townView();
  // The balloons keep to the part of the town that the view shows, off the panels over it: those
  // the last frame drew, and the strip and the popups under which this frame shows them, whose
  // places this frame's update may have changed, as when a strip begins to rise.
  Cover_bottomPanels(g);
  const int gameW = GetGameWidth();
  game::BalloonRoom::Open(game::BalloonRoom::SCENE_TOWN, gameW, GetGameHeight(),
                          gameW > 0 ? static_cast<float>(VIEW_W) / static_cast<float>(gameW) : 0);
  const Finally closeRoom([] { game::BalloonRoom::Close(); });
  if (unseen || veiled) game::BalloonRoom::HideEverything();
  // What is being placed always shows where it would stand: a balloon over it is left out while it
  // is there, rather than moved off its room or speaker.
  if (state_ == STATE_BUILD) Keep_balloonsOffBuild();
  apdat_->ClearZSortObjects();
  apdat_->map_->Draw_dynamicRender(g);
  udat_->Draw_dynamicRender_game(g);
  apdat_->zsort(0);
  game::Character2::Hold_floating();
  apdat_->DrawZSortObjects(g, 0);
  if (const auto mesh = g.GetMeshManager()) mesh->SetDepth(OVERLAY_DEPTH);
  game::Character2::Draw_floating(g);
  udat_->Draw_afterZSort(g);
  apdat_->Draw_effect(g);
  camera->Draw_cameraPos(g);
  if (state_ == STATE_BUILD) {
    Draw_buildObj(g);
    Draw_buildSideLine(g);
  }
  return true;
}

void GameForm::Draw(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  VIEW_W = view->GetGameWidth() - VIEW_X;
  VIEW_H = view->GetGameHeight() - VIEW_Y;
  errFunc_ = 2;
  errLine_ = 0;
  if (scale_ < SCALE_MIN1) SetScale(SCALE_MIN1);
  if (scale_ > PINCH_MAX) SetScale(PINCH_MAX);
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  // Under a window the notices do not show; they stand their time again once it is gone.
  if (Is_underWindow()) coveredSinceLastUpdate_ = true;
  try {
    _draw(g);
    system::migration::MyMigration::GetInstance()->Draw(g);
  } catch (const Exception& e) {
    pivra::morla::util::Log::Error("GameForm.Draw", e);
    throw;
  }
  errFunc_ = -1;
  draw_time = java::lang::JSystem::CurrentTimeMillis() - start;
}

void GameForm::_draw(Graphics& g) {
  if (state_ == STATE_BACK) {
    SubForm::Draw_eventBackAll(g, udat_->Get_fadeOutImgPattern());
    return;
  }
  Draw_main(g);
  if (state_ == STATE_CHECK_RINGROPE) {
    SubForm::DrawString_shadow(g, "RING_WORK_X = " + String::Of(game::RingObj::RING_WORK_X), 10, 20,
                               0xFF0000FF, 0xFFFFFFFF, 12,
                               Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    SubForm::DrawString_shadow(g, "RING_WORK_Z = " + String::Of(game::RingObj::RING_WORK_Z), 10, 35,
                               0xFF0000FF, 0xFFFFFFFF, 12,
                               Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  } else if (state_ == STATE_BUILD) {
    Draw_buildButtons(g);
  } else if (state_ == STATE_MAIN) {
    udat_->Draw_monthWindow(g);
  }
}

namespace {

// A picture drawn over the town at x, y, which its balloons keep off.
void CoverImage(const Ptr<pivra::morla::ui::Image>& image, int x, int y) {
  if (image) game::BalloonRoom::Cover(x, y, image->GetWidth(), image->GetHeight());
}

// In a view wider than tall the soft keys stand over its bottom corners.
void Cover_softKeys() {
  const auto view = surface::GameView::GetInstance();
  const int width = view->GetSideSoftWidth();
  const int height = std::max(view->GetSideSoftHeight(), view->GetSideCornerHeight());
  if (width <= 0 || height <= 0) return;
  const int bottom = view->GetGameHeight();
  game::BalloonRoom::Cover(0, bottom - height, width, height);
  game::BalloonRoom::Cover(view->GetGameWidth() - width, bottom - height, width, height);
}

}  // namespace

void GameForm::Cover_strips() {
  // A strip that rises keeps the balloons off the place where it comes to rest from its first
  // frame, so that none is drawn under it as it rises.
  const int top = std::min(udat_->Get_btmBarAy(4), udat_->Get_btmBarRestAy());
  game::BalloonRoom::Cover(0, top, surface::GameView::GetInstance()->GetGameWidth(),
                           udat_->Get_btmBarAy(1) - top);
}

void GameForm::Cover_bottomPanels(Graphics& g) {
  if (!Is_topForm()) return;
  Cover_strips();
  if (state_ == STATE_MAIN) {
    apdat_->Cover_popupMessages(g, udat_->Get_btmBarAy(4),
                                std::min(udat_->Get_btmBarAy(4), udat_->Get_btmBarRestAy()));
  }
}

void GameForm::Draw_main(Graphics& g) {
  using pivra::morla::surface::TouchOption;
  const auto view = surface::GameView::GetInstance();
  if (udat_->Check_gameFlag(game::UserData::GAMEFLAG_MAP_ALLBLACK)) {
    g.FillRect(0, 0, static_cast<float>(view->GetGameWidth()),
               static_cast<float>(view->GetGameHeight()), 0xFF000000);
    return;
  }
  udat_->Draw_weather_back(g);
  game::BalloonRoom::BeginCovers(game::BalloonRoom::SCENE_TOWN, Is_topForm(), view->GetGameWidth(),
                                 view->GetGameHeight());
  if (offscreen_ && offscreen_->GetImage()) {
    g.DrawScaledImage(offscreen_->GetImage(), VIEW_X, VIEW_Y, static_cast<float>(VIEW_W),
                      static_cast<float>(VIEW_H), VIEW_X, VIEW_Y,
                      static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight()));
  }
  udat_->Draw_weather_front(g);
  if (state_ == STATE_BUILD && touchBuildDrag_) Draw_buildDragEdges(g);
  if (state_ != STATE_EXTEND && state_ != STATE_CHECK_RINGROPE) {
    // While the finger is down on the map the region covers everything, so that a drag that
    // leaves the view goes on; otherwise it lies below every other control.
    const auto drag = TouchOption::Drag(1, 1);
    if (view->CheckTouch(surface::GameView::ID_CAMERA)) {
      drag->Flag(TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
      surface::GameView::AddTouch(g, surface::GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
                                  drag);
    } else {
      drag->Flag(TouchOption::FLAG_MIN_PRIORITY);
      surface::GameView::AddTouch(g, surface::GameView::ID_CAMERA, VIEW_X, VIEW_Y, VIEW_W, VIEW_H,
                                  0, drag);
    }
    if (state_ == STATE_MAIN) {
      // The topmost pixels of the view, and above it, open the main menu.
      surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, VIEW_X, -200, VIEW_W,
                                  VIEW_Y + 210, surface::GameView::KEYID_SOFT2,
                                  TouchOption::Create(TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    }
  }
  game::Camera::GetInstance()->Draw_cursor(g);
  Cover_softKeys();
  g.BeginGLRender(true);
  Draw_topBar(g);
  const bool popups = state_ == STATE_MAIN && Is_topForm();
  if (state_ == STATE_BUILD) {
    const bool over = udat_->Is_townPopularOverHelp(
        g, BuildHelpY(), data::TenantData::tbmode_helpMsg, BuildButtonsBox());
    // A window over the placing, as the question of who lives in a room just built, has the panel
    // wait behind it whole as well, where it stands: stepped up over a long help line or not.
    FixedArray<int, 4> panel = udat_->Get_townPopularPanelBox();
    const int rise = over ? std::max(0, udat_->Get_townPopularCorner()[1] - BuildHelpY()) : 0;
    if (!WindowOverTown(panel[0], panel[1] - rise, panel[2], panel[3] - rise)) {
      udat_->Draw_townPopular(g, false, over ? BuildHelpY() : -1, data::TenantData::tbmode_helpMsg,
                              false);
    }
  } else {
    // The gain over the panel counts on only in the main step, which runs while nothing covers
    // the town. A window standing over part of the panel has it wait behind it whole, as the top
    // bar's plates do.
    const FixedArray<int, 4> panel = udat_->Get_townPopularPanelBox();
    if (!WindowOverTown(panel[0], panel[1], panel[2], panel[3])) {
      udat_->Draw_townPopular(g, popups, -1, String(), popups);
    }
  }
  g.EndGLRender();
  data::TutorialData::Draw_tutorialAll(g);
  // The strip names what is chosen on the map, whose marker shows only while the town is on top;
  // under a window it would peek out below the frame, cut through its words. The strip of the
  // chosen person or facility, and a tip above it, stand as far as they have risen.
  if (Is_topForm()) {
    udat_->Draw_btmBarMsg(g);
    Cover_strips();
    Touch_facilityStrip(g);
  }
  if (popups) {
    apdat_->Draw_popupMessage(g, udat_->Get_btmBarAy(4),
                              std::min(udat_->Get_btmBarAy(4), udat_->Get_btmBarRestAy()));
  }
  // A window opened over the town, such as the main menu, would stand over part of the banner;
  // the banner shows only while nothing covers the town. Under the framework's quit question the
  // town stands still over the picture drawn as it comes: a banner caught sliding in or out stood
  // frozen there, cut by the view's edge. It waits behind the question and slides on after it; one
  // at rest stands whole and keeps its place.
  const auto forms = pivra::morla::form::FormManagerBase::GetInstance();
  const bool asking = forms && forms->CheckShowTerminationDialog();
  if (Is_topForm() && !(asking && udat_->Is_bonusReportSliding())) udat_->Draw_bonusReport(g);
}

// The strip that names a facility chosen on the map is its way in for a mouse: a tap on it acts
// as the select key, which opens the facility's window as a second tap on the facility does. A
// wrestler's room is given its resident there, so the rooms that someone wants lead somewhere.
void GameForm::Touch_facilityStrip(Graphics& g) {
  if (state_ != STATE_MAIN || !udat_->isDrawAbleBtmBar) return;
  const auto camera = game::Camera::GetInstance();
  if (!camera || camera->Get_cursorChara() || !camera->Get_subTenant()) return;
  // Only over the strip as it is drawn: beside it the soft keys keep their own taps.
  const int side = main::screens::View() ? main::screens::SideSoftWidth() : 0;
  const int width = VIEW_W - 2 * side - (side > 0 ? 3 : 0);
  surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, side, udat_->Get_btmBarAy(2),
                              width, game::UserData::BTMBAR_H, surface::GameView::KEYID_SELECT);
}

namespace {

constexpr int TOPBAR_NUMSEB = 0;
constexpr int NUMSEB_MONEY = 2;
constexpr int NUMSEB_POINTS = 3;
constexpr int NUMSEB_MINUS = 6;
constexpr int NUMFRAME_YEAR = 10, NUMFRAME_MONTH = 11, NUMFRAME_WEEK = 12;

}  // namespace

void GameForm::Draw_topBar(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  const int w = view->GetGameWidth();
  const auto& com = apdat_->resWrestlingCom_;
  const auto& numbers = apdat_->resComNumber2_;
  if (!com || !numbers) return;
  const Array<int> ints = apdat_->save_->ints;
  // A window that stands over part of a plate, as one taller than the room between the bar and
  // the popularity panel must, has the plate wait behind it whole: its frame through the date or
  // the money left half of each. The date's plate holds the season, the date and the week's
  // gauge; the money's plate the money and the two point counts.
  const FixedArray<int, 2> pointX{w - 105, w - 52};
  const FixedArray<int, 2> pointImg{RESWRESTLINGCOM_IMG_POINT_PLATE0,
                                    RESWRESTLINGCOM_IMG_POINT_PLATE1};
  const FixedArray<Vector<BannerArea>, 2> plates = Get_topBarPlates(w);
  const auto shown = [&](int plate) {
    for (const BannerArea& box : plates[plate]) {
      if (WindowOverTown(box.left, box.top, box.right, box.bottom)) return false;
    }
    return true;
  };
  const bool dateShown = shown(0);
  const bool moneyShown = shown(1);
  if (dateShown) Draw_topBarDate(g, ints);
  if (moneyShown) Draw_topBarMoney(g, pointX, pointImg);
  // The menu's column of tabs, and a sub-menu beside it, stand where the banner lies; the banner
  // waits behind them until the menu closes, so that no tab is half covered.
  const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
  const auto* menu = top && top->GetId() == SubForm::FORMID_SUB
                         ? dynamic_cast<const SubForm*>(top.get())
                         : nullptr;
  const bool menuOpen = menu && menu->IsMenuWatchDisp();
  // Nor does it show under a window that stands over part of it, as the building window does in
  // a view with no room between it and the money plate: its edge ran through the names.
  const bool windowOver = top && WindowOverMatchBanner(*top);
  if (!menuOpen && !windowOver) Draw_matchEntry_slideMessage(g, 0);
}

FixedArray<Vector<GameForm::BannerArea>, 2> GameForm::Get_topBarPlates(int viewW) {
  FixedArray<Vector<BannerArea>, 2> plates;
  const auto hub = AppData::GetInstance();
  const auto& com = hub ? hub->resWrestlingCom_ : nullptr;
  if (!com) return plates;
  if (const auto& left = com->img[RESWRESTLINGCOM_IMG_TOPBAR]) {
    plates[0].Add({0, 0, left->GetWidth(), left->GetHeight()});
  }
  if (const auto& right = com->img[RESWRESTLINGCOM_IMG_TOPBAR_RIGHT]) {
    plates[1].Add({viewW - right->GetWidth(), 0, viewW, right->GetHeight()});
  }
  const FixedArray<int, 2> pointX{viewW - 105, viewW - 52};
  const FixedArray<int, 2> pointImg{RESWRESTLINGCOM_IMG_POINT_PLATE0,
                                    RESWRESTLINGCOM_IMG_POINT_PLATE1};
  for (int i = 0; i < 2; i++) {
    if (const auto& plate = com->img[pointImg[i]]) {
      plates[1].Add({pointX[i], 22, pointX[i] + plate->GetWidth(), 22 + plate->GetHeight()});
    }
  }
  return plates;
}

bool GameForm::WindowOverTown(int left, int top, int right, int bottom) const {
  auto& manager = *pivra::morla::form::FormManagerBase::GetInstance();
  for (int i = manager.GetFormsNum() - 1; i >= 1; i--) {
    const auto form = manager.GetForm(i);
    // The high score stands over the town opened from its menu, its window a sub-screen's.
    if (const auto* rank = dynamic_cast<const quilmar::form::RankForm*>(form.get())) {
      if (rank->hasShownWindow_ && Overlaps(rank->shownWindow_, left, top, right, bottom)) {
        return true;
      }
      continue;
    }
    if (!form || form->GetId() != SubForm::FORMID_SUB) return false;
    auto& sub = static_cast<SubForm&>(*form);
    if (!sub.IsMenu() && sub.IsShownNow() && sub.hasShownWindow_ &&
        Overlaps(sub.shownWindow_, left, top, right, bottom)) {
      return true;
    }
  }
  return false;
}

void GameForm::Draw_topBarDate(Graphics& g, const Array<int>& ints) {
  const auto& com = apdat_->resWrestlingCom_;
  const auto& numbers = apdat_->resComNumber2_;
  g.DrawImage(com->img[RESWRESTLINGCOM_IMG_TOPBAR], 0, 0);
  CoverImage(com->img[RESWRESTLINGCOM_IMG_TOPBAR], 0, 0);
  if (apdat_->resCom_) {
    apdat_->resCom_->DrawSeb(g, 0, 0, RESCOM_SEB_TOPBAR_SEASON,
                             AppData::GetSeason(ints[AppData::SAVEI_MONTH]));
  }
  // The number sheet's unit marks are the Latin y, m and w; a Japanese game writes its own
  // characters for year, month and week in their place.
  const bool japanese = Jp();
  const auto dateNumber = [&](int value, int x, int unitFrame, int unitX, const char* unit) {
    apdat_->DrawNumImage2(g, TOPBAR_NUMSEB, value, x, 3, 1, AppData::NUM_ANCHOR_RIGHT);
    if (japanese) {
      SubForm::DrawString_colorAndFontSize(g, unit, unitX, 3, AppData::COLOR_WHITE, 9,
                                           Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    } else {
      numbers->DrawSeb(g, static_cast<float>(unitX), 3, TOPBAR_NUMSEB, unitFrame);
    }
  };
  dateNumber(ints[AppData::SAVEI_YEAR] + 1, 35, NUMFRAME_YEAR, 37, "年");
  dateNumber(ints[AppData::SAVEI_MONTH] + 1, 67, NUMFRAME_MONTH, 68, "月");
  dateNumber(ints[AppData::SAVEI_WEEK] + 1, 89, NUMFRAME_WEEK, 90, "週");
  // The week gauge: the time of the week runs down it from y 1 to 15.
  g.FillRect(106, 1, 3, 15, 0xFF000000);
  g.SetColor(39, 49, 92);
  g.FillRect(107, 2, 2, 14);
  const int markY =
      game::GameUtil::RateConvert(ints[AppData::SAVEI_TIME], 0, AppData::WEEK_VALUE, 1, 15, true);
  g.SetColor(255, 214, 51);
  g.FillRect(106, static_cast<float>(markY), 3, 1);
  g.SetColor(190, 152, 0);
  g.FillRect(106, static_cast<float>(markY + 1), 3, 1);
  Draw_weekMatchMarks(g);
}

void GameForm::Draw_topBarMoney(Graphics& g, const FixedArray<int, 2>& pointX,
                                const FixedArray<int, 2>& pointImg) {
  const int w = surface::GameView::GetInstance()->GetGameWidth();
  const auto& com = apdat_->resWrestlingCom_;
  const auto& numbers = apdat_->resComNumber2_;
  if (const auto& right = com->img[RESWRESTLINGCOM_IMG_TOPBAR_RIGHT]) {
    g.DrawImage(right, static_cast<float>(w - right->GetWidth()), 0);
    CoverImage(right, w - right->GetWidth(), 0);
  }
  const int64_t money = apdat_->save_->lngs[AppData::SAVEL_MONEY];
  if (money < 0) {
    apdat_->DrawNumImageComma2(g, NUMSEB_MINUS, -money, w - 16, 6, 0, 0, AppData::NUM_ANCHOR_RIGHT);
    // The commas stand in the free columns between figures and take no room, so the sign stands
    // one figure before the first.
    const int digits = AppData::GetFig(-money);
    numbers->DrawSeb(g, static_cast<float>(w - 16 - 8 * digits - 8), 6, NUMSEB_MINUS,
                     AppData::NUMFRAME_MINUS);
    numbers->DrawSeb(g, static_cast<float>(w - 14), 6,
                     NUMSEB_MINUS + AppData::NUMSEB_CURRENCY_OFFSET, 1);
  } else {
    apdat_->DrawNumImageComma2(g, NUMSEB_MONEY, money, w - 16, 6, 0, 0, AppData::NUM_ANCHOR_RIGHT);
    numbers->DrawSeb(g, static_cast<float>(w - 14), 6,
                     NUMSEB_MONEY + AppData::NUMSEB_CURRENCY_OFFSET, 1);
  }
  for (int i = 0; i < 2; i++) {
    g.DrawImage(com->img[pointImg[i]], static_cast<float>(pointX[i]), 22);
    CoverImage(com->img[pointImg[i]], pointX[i], 22);
    apdat_->DrawNumImage2(g, NUMSEB_POINTS, udat_->Get_researchPoint(i), pointX[i] + 46, 26, 0,
                          AppData::NUM_ANCHOR_RIGHT);
  }
}

bool GameForm::WindowOverMatchBanner(const pivra::morla::form::FormBase& top) {
  if (!udat_->Is_matchEntryState(1)) return false;
  // The high score is a screen of its own, opened from the menu, with a sub-screen's window.
  const main::WindowFrame::Area* shown = nullptr;
  if (top.GetId() == SubForm::FORMID_SUB) {
    const auto& window = static_cast<const SubForm&>(top);
    if (window.hasShownWindow_) shown = &window.shownWindow_;
  } else if (const auto* rank = dynamic_cast<const quilmar::form::RankForm*>(&top)) {
    if (rank->hasShownWindow_) shown = &rank->shownWindow_;
  }
  if (!shown) return false;
  const main::WindowFrame::Area& area = *shown;
  const BannerArea banner = Get_matchEntryBannerArea();
  return area.left < banner.right && banner.left < area.right && area.top < banner.bottom &&
         banner.top < area.bottom;
}

GameForm::BannerArea GameForm::Get_matchEntryBannerArea() {
  const int format = udat_->Get_matchEntry_enemy_matchFormat();
  const int w = format == 1 ? 89 : format == 2 ? 103 : 117;
  const int d = udat_->Is_tournamentMatchEntry() ? 37 : 33;
  return {0, d, w, d + MATCH_BANNER_H};
}

// The marks of the battle information, the press conference and the match on the week gauge, in
// the week before a booked match.
void GameForm::Draw_weekMatchMarks(Graphics& g) {
  if (!udat_->Is_matchEntryState(1)) return;
  const Array<int> ints = apdat_->save_->ints;
  const int month = ints[AppData::SAVEI_MONTH];
  const int week = ints[AppData::SAVEI_WEEK];
  const int bookedMonth = udat_->paramI_[game::UserData::PARAMI_MATCHENTRY_MONTH];
  const int bookedWeek = udat_->paramI_[game::UserData::PARAMI_MATCHENTRY_WEEK];
  const bool nextWeek = week == 3 ? bookedWeek == 0 && bookedMonth == (month + 1) % 12
                                  : bookedWeek == week + 1 && bookedMonth == month;
  if (!nextWeek) return;
  const auto& com = apdat_->resWrestlingCom_;
  const FixedArray<int, 3> sixths{1, 3, 6};
  for (int f = 0; f < 3; f++) {
    if (f == 0 && udat_->Check_gameFlag(game::UserData::GAMEFLAG_MATCH_BATTLEINFO)) continue;
    if (f == 1 && udat_->Check_gameFlag(game::UserData::GAMEFLAG_MATCH_PRESS_CONFERENCE)) continue;
    const int y = game::GameUtil::RateConvert(sixths[f], 0, 6, 1, 15, true) - 2;
    com->DrawSeb(g, 109, static_cast<float>(y), RESWRESTLINGCOM_SEB_MATCH_MARKS, f);
  }
}

void GameForm::Draw_matchEntry_slideMessage(Graphics& g, int /*btmY*/) {
  if (!udat_->Is_matchEntryState(1)) return;
  const int n = udat_->Get_matchEntryCharaNum();
  const BannerArea area = Get_matchEntryBannerArea();
  const int w = area.right - area.left;
  // The plate slides in over six of the town's frames. A window over the town stops them, and a
  // plate stopped on its way in stands cut by the screen's left edge through both names: until it
  // is all in, it waits unseen under a window and slides in once the town runs again.
  constexpr int SLIDE_FRAMES = 6;
  const int slid = udat_->paramI_[game::UserData::PARAMI_MATCHENTRY_STATECNT];
  if (slid < SLIDE_FRAMES && !Is_topForm()) return;
  const int b = game::GameUtil::RateConvert(slid, 0, SLIDE_FRAMES, -w, 0, true);
  const int c = b - 2;
  const bool tournament = udat_->Is_tournamentMatchEntry();
  const int d = area.top;
  const auto enemy = udat_->Get_matchEntry_enemy_organizationData();
  if (enemy) data::OrganizationData::Draw_scheduleBack(g, b, d, enemy->id_, w);
  // The town's balloons keep off the plate.
  game::BalloonRoom::Cover(b, d, w, MATCH_BANNER_H);
  const int voltage = udat_->Get_matchVoltage();
  const int flameX = c + w - 22 - 8 * AppData::GetFig(voltage);
  // The date keeps 2 pixels clear of the excitement's flame, which a three-digit excitement
  // moves into its room.
  const int dateLimit = std::min(66, flameX - (c + 6) - 2);
  SubForm::DrawString_colorAndFontSizeLimit(
      g,
      LT("<0>月 <1>週", String::Of(udat_->paramI_[game::UserData::PARAMI_MATCHENTRY_MONTH] + 1) +
                            "\t" +
                            String::Of(udat_->paramI_[game::UserData::PARAMI_MATCHENTRY_WEEK] + 1)),
      c + 6, d + 5, 0xFF000000, 8, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, dateLimit, 7);
  const int nameLimit = 6 * n + 60 - (n == 3 ? 2 : 0);
  udat_->Draw_matchEntry_icon(g, c + 3, d + 16, 1, 0, true);
  SubForm::DrawString_colorAndFontSizeLimit(
      g, udat_->Get_matchEntry_myTeam_name(false), c + 3 + 9 * n + 9, d + 16, 0xFFFFFFFF, 10,
      Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, nameLimit, 7);
  // The versus mark stands between the two rows, 4 lower than the middle: our mark is taller
  // than the gap and would otherwise cover the bottom of the own side's name.
  if (const auto& com = apdat_->resWrestlingCom_) {
    if (const auto& versus = com->img[RESWRESTLINGCOM_IMG_VERSUS]) {
      g.DrawImage(versus, static_cast<float>(c + 47 - versus->GetWidth() / 2),
                  static_cast<float>(d + 32 - versus->GetHeight() / 2));
    }
  }
  const int ox = c + 5 * n + 67;
  udat_->Draw_matchEntry_icon(g, ox, d + 33, 2, 1, true);
  SubForm::DrawString_colorAndFontSizeLimit(
      g, udat_->Get_matchEntry_enemy_name(false), ox - 2, d + 39, 0xFFFFFFFF, 10,
      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, nameLimit, 7);
  apdat_->DrawNumImage2(g, NUMSEB_POINTS, voltage, c + w - 3, d + 4, 0, AppData::NUM_ANCHOR_RIGHT);
  if (const auto& com = apdat_->resWrestlingCom_) {
    g.DrawImage(com->img[RESWRESTLINGCOM_IMG_VOLTAGE], static_cast<float>(flameX),
                static_cast<float>(d));
  }
  if (!tournament) return;
  const auto round = udat_->Get_nowTournamentRound();
  String title =
      enemy ? enemy->Get_tournament_name(udat_->Get_matchEntry_enemy_matchFormat()) : String("");
  if (round) title = title + " " + round->Get_roundStr();
  // A name and round longer than the banner is shrunk a little and then given a wider box, which
  // slides in with the banner, rather than running off the screen; the box keeps left of the top
  // bar's right panel.
  const auto& right = apdat_->resWrestlingCom_->img[RESWRESTLINGCOM_IMG_TOPBAR_RIGHT];
  const int maxW =
      surface::GameView::GetInstance()->GetGameWidth() - (right ? right->GetWidth() : 0) - 2;
  const TitleBox box = Get_tournamentTitleBox(
      w, maxW, [&](int size) { return SubForm::Get_strLen(g, title, size); });
  const int x = box.width > w ? Div(b * box.width, w) : b;
  g.FillRect(static_cast<float>(x), static_cast<float>(d - 14), static_cast<float>(box.width), 16,
             0xFFFFFFFF);
  g.SetColor(7, 0, 2);
  g.FillRect(static_cast<float>(x + 1), static_cast<float>(d - 13),
             static_cast<float>(box.width - 2), 14);
  SubForm::DrawString_colorAndFontSize(g, title, x + box.width / 2, d - 6,
                                       Graphics::GetColorOfRGB(255, 237, 40), box.size,
                                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

GameForm::TitleBox GameForm::Get_tournamentTitleBox(int bannerW, int maxW,
                                                    const std::function<int(int)>& widthAt) {
  constexpr int MARGIN = 4;  // of the box's inner border and a pixel each side
  for (int size = 10; size >= 8; size--) {
    if (widthAt(size) <= bannerW - MARGIN) return {size, bannerW};
  }
  maxW = std::max(maxW, bannerW);
  for (int size = 8; size >= 7; size--) {
    if (widthAt(size) <= maxW - MARGIN) return {size, std::max(bannerW, widthAt(size) + MARGIN)};
  }
  return {7, maxW};
}

void GameForm::Draw_rightTopInfo(Graphics& /*g*/, int /*x*/, int /*y*/, bool /*isSubWindow*/,
                                 int /*updateCnt*/) {}

}  // namespace quilmar::form
