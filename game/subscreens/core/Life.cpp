#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/world/PoolManager.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using pivra::morla::util::Log;
using surface::GameView;

namespace {

// The desktop is not the phone: its Escape key is no hardware back key, so a sub-screen takes it
// and clicks nothing.
constexpr bool HARDWARE_BACK_KEY = false;
// Touches stay blocked this long after a talk window opens over the town.
constexpr int64_t TOUCH_BLOCK_MS = 499;
// The window that the beside-the-window strips leave free.
constexpr int OUTWINDOW_HALF = 170;

FormManagerBase& Manager() { return *FormManagerBase::GetInstance(); }

String SoftLabelText(int index) { return AppData::softLabels_[index]; }

// The game view's size; a machine without the view is taken as the bare 240 x 240 area.
int ViewWidth() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameWidth() : 240;
}
int ViewHeight() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}

}  // namespace

SubForm::SubForm() : MyFormBase(FORMID_SUB) { game::UserData::drawAbleBtmBarCnt = 6; }

SubForm::SubForm(int type) : SubForm() {
  type_ = type;
  select_ = 0;
}

SubForm::SubForm(int type, int value1) : SubForm(type) { value1_ = value1; }

SubForm::SubForm(int type, int x, int y) : SubForm(type) {
  x_ = x;
  y_ = y;
}

void SubForm::Setting() {
  apdat_ = AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  poolManager_ = &game::PoolManager::GetInstance();
  matchManager_ = game::MatchManager::GetInstance();
}

String SubForm::ToString() const {
  return "SubForm:" + String::Of(type_) + "," + err_method + "," + String::Of(err_line);
}

bool SubForm::Init() {
  err_method = "init()";
  MyFormBase::Init();
  udat_ = game::UserData::GetInstance();
  canvas_->DecideKeyState();
  frame_ = 0;
  const auto& labels = softLabels_[type_];
  SetSoftLabel(SoftLabelText(AppData::OfferedSoftLabel(labels[0])),
               SoftLabelText(AppData::OfferedSoftLabel(labels[1])), nullptr, nullptr);
  Init_systemButton();
  if (cfg::MyConfig::DEBUG_CHECK_POPSUBFORM) {
    Pop();
    return true;
  }
  if (const auto* ops = subform::ScreenFor(type_)) {
    if (ops->init) ops->init(*this);
  } else {
    // Reported here; the first update closes it, or it would hold the stack for ever.
    Log::Error(String("No screen of type ") + String::Of(type_));
  }
  return true;
}

bool SubForm::Update() {
  err_method = "update()";
  MyFormBase::Update();
  const auto clearSelectHold = Finally([] { game::UserData::PAD_KEY_SELECT_ON = false; });
  const int times = cfg::MyConfig::DEBUG_CMD && canvas_->IsGameSkip() ? 10 : 1;
  for (int i = 0; i < times; i++) {
    frame_ = NextFrameCount(frame_);
    frame2_ = NextFrameCount(frame2_);
    _update();
  }
  return true;
}

void SubForm::_update() {
  untilActiveHide_ = false;
  if (wait_ >= 1) {
    Manager().DrawAllForms();
    wait_ -= 1;
    if (wait_ > 0) return;
  }
  if (udArrowCnt >= 1) {
    udArrowCnt -= 1;
    if (udArrowCnt == 0) Manager().DrawAllForms();
  }
  loopCounter_ = NextFrameCount(loopCounter_);
  if (apdat_ && apdat_->resCom_) {
    apdat_->resCom_->seb[7]->Frame();
    apdat_->resCom_->seb[6]->Frame();
  }
  Update_effect();
  const auto* ops = subform::ScreenFor(type_);
  if (!ops) {
    Pop();
  } else if (ops->update) {
    ops->update(*this);
  }
}

void SubForm::Draw(Graphics& g) {
  const auto finally = Finally([this, &g] {
    AppData::keepTopBarFiguresWhole_ = false;
    g.SetOrigin(0, 0);
    Touch_outWindow(g);
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    // A talk's page written out whole stays until its first moments are past: no click turns it.
    const bool pageKept =
        type_ == TYPE_TALK && now < pagesTurnFrom_ && textLay_ && textLay_->IsEnd();
    if ((touchInvalidTime_ != 0 && now - touchInvalidTime_ <= TOUCH_BLOCK_MS) || pageKept) {
      if (surface::SurfaceManager::view_) surface::SurfaceManager::view_->ClearTouchComponent();
    }
  });
  int ox = x_, oy = y_;
  const int w = ViewWidth(), h = ViewHeight();
  const bool menuOverTown = IsMenu() && Manager().GetFormsNum() > 0 &&
                            Manager().GetForm(0)->GetId() == AppData::FORMID_GAME;
  if ((w > 240 || h > 240) && !menuOverTown) {
    ox += (w - 240) / 2;
    oy += (h - 240) / 2;
  }
  g.SetOrigin(static_cast<float>(ox), static_cast<float>(oy));
  // Over the town's top bar a window keeps its figures whole; the town that shows the event
  // backdrop in its place, as on a match day, has no bar for a window to keep clear of.
  const auto bottom = Manager().GetFormsNum() > 0 ? Manager().GetForm(0) : nullptr;
  const bool townBar = bottom && bottom->GetId() == AppData::FORMID_GAME &&
                       static_cast<const GameForm&>(*bottom).state_ != GameForm::STATE_BACK;
  AppData::keepTopBarFiguresWhole_ = !IsMenu() && townBar;
  AppData::keepMoneyPlateInSight_ =
      AppData::keepTopBarFiguresWhole_ && SpendsWhatThePlateShows(type_);
  isDrawEffect_ = false;
  main::WindowFrame::Forget();
  _draw(g);
  main::WindowFrame::Finished();
  const main::WindowFrame::Area* window = main::WindowFrame::Last();
  hasShownWindow_ = window != nullptr;
  if (window) shownWindow_ = *window;
  Draw_effect(g);
}

void SubForm::_draw(Graphics& g) {
  err_method = "_draw()";
  if (untilActiveHide_ || wait_ > 0 || !IsShownNow()) return;
  if (!std::exchange(drawn_, true)) FormManager::GetInstance()->Shown(*this);
  const auto* ops = subform::ScreenFor(type_);
  if (ops && ops->draw) ops->draw(*this, g);
  if (IsMenu() && type_ != TYPE_MAIN_MENU) {
    // A touch that no other region takes presses the right soft key and closes the menu.
    GameView::AddTouch(GameView::ID_KEYDOWN, pivra::morla::ui::KeyBits::KEYID_SOFT2,
                       TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
  }
}

void SubForm::Touch_outWindow(Graphics& g) {
  if (!pad_ || pad_->mode_ == 0 || GetRightSoftLabel() != SoftLabelText(AppData::SOFT_MODORU)) {
    return;
  }
  const int w = ViewWidth(), h = ViewHeight();
  const auto strip = [] { return TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY); };
  const int soft2 = pivra::morla::ui::KeyBits::KEYID_SOFT2;
  if (w >= 241) {
    if (w >= 342) {
      const int side = w / 2 - OUTWINDOW_HALF;
      GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, side, h, soft2, strip());
      GameView::AddTouch(g, GameView::ID_KEYCLICK, w / 2 + OUTWINDOW_HALF, 0, side, h, soft2,
                         strip());
    }
  } else {
    const int top = h / 2 + OUTWINDOW_HALF;
    if (h - top >= 1)
      GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, top, 240, h - top, soft2, strip());
  }
}

bool SubForm::Finish() {
  if (apdat_ && apdat_->frmGame_) GameForm::Set_allDraw(2);
  return true;
}

bool SubForm::ProcessBackKey() {
  if (HARDWARE_BACK_KEY && cfg::MyConfig::Is_androidAppli() && type_ != TYPE_PRIMATCH_EDIT) {
    canvas_->KeyClick(pivra::morla::ui::KeyBits::KEY_SELECT);
  }
  return true;
}

bool SubForm::OnTouchEvent(pivra::morla::surface::TouchEvent& e) {
  if (e.component && e.component->id == GameView::ID_CAMERA) {
    OnTouchCamera(e.type, 0, e);
    return false;
  }
  return true;
}

bool SubForm::IsShownNow() {
  const auto top = Manager().GetTopForm();
  if (top.get() == this) return true;
  const bool subOnTop = top && top->GetId() == FORMID_SUB;
  if (IsMenu()) return !subOnTop || static_cast<SubForm&>(*top).IsMenu();
  // A screen that fills the view stays drawn under the windows it opens.
  if (IsFilledScreen()) return true;
  // A message window stands over the window that asked for it, which stays in view under it.
  const int n = Manager().GetFormsNum();
  if (subOnTop && static_cast<SubForm&>(*top).type_ == TYPE_DIALOG && n >= 2 &&
      Manager().GetForm(n - 2).get() == this) {
    return true;
  }
  // The press conference stays in view under the talks and the comment's scene that it opens.
  return type_ == TYPE_PRESS_CONFERENCE && subOnTop && n >= 2 &&
         static_cast<SubForm&>(*top).IsShowLowerForm() && OverPressConference(n - 1);
}

bool SubForm::IsShowLowerForm() { return type_ == TYPE_DIALOG || OverPressConference(-1); }

bool SubForm::OverPressConference(int index) {
  auto& manager = Manager();
  if (index < 0) index = manager.GetFormIndex(this);
  // The press conference pauses under the windows its speakers and comments open, a talk, the
  // comment's scene or a message over them, and its stage stays in view while they show.
  for (int i = index - 1; i >= 0; i--) {
    const auto form = manager.GetForm(i + 1);
    if (form->GetId() != FORMID_SUB) return false;
    const int type = static_cast<SubForm&>(*form).type_;
    if (type != TYPE_TALK && type != TYPE_CHARA_ITEM_ANIME && type != TYPE_DIALOG) return false;
    const auto below = manager.GetForm(i);
    if (below->GetId() != FORMID_SUB) return false;
    if (static_cast<SubForm&>(*below).type_ == TYPE_PRESS_CONFERENCE) return true;
  }
  return false;
}

bool SubForm::SpendsWhatThePlateShows(int type) {
  switch (type) {
    case TYPE_SHOPPING_TOP:
    case TYPE_SHOPPING_ITEMSELECT:
    case TYPE_SHOPPING_ITEMSELECT2:
    case TYPE_TRADE_TOP:
    case TYPE_TRADE_CHECK:
    case TYPE_DEVELGOODS_LIST:
    case TYPE_DEVELCOOK_LIST:
    case TYPE_SCHOOLACTIVITY_SELECT:
    case TYPE_SCHOOLACTIVITY_DECIDE:
    case TYPE_BUILD_YOKO2: return true;
    default: return false;
  }
}

bool SubForm::Is_exsitSubFormType(int type) {
  auto& manager = Manager();
  for (int i = 0; i < manager.GetFormsNum(); i++) {
    const auto form = manager.GetForm(i);
    if (form->GetId() == FORMID_SUB && static_cast<SubForm&>(*form).type_ == type) return true;
  }
  return false;
}

}  // namespace quilmar::form
