// The dialog (type 1) and the wait screen (type 13): the game's one way to ask or tell something
// in a window, and the invisible step that holds the stack for some frames.
#include "game/subscreens/core/Dialog.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::ui::Graphics;

namespace {

constexpr int WINDOW_W = 216, WINDOW_H = 140, WINDOW_IMG = 21;
// The buttons leave the hand that points at the first of them room inside the window's frame, a
// column of the window's face clear of the dark shade along its inner line, where its cuff read as
// lying on the frame, and the one at the second room between them.
constexpr int BUTTON_W = 72, BUTTON_PITCH = 94, BUTTON_Y = 153, BUTTON_PICTURE = 18;
constexpr int COST_AFFORDABLE_SEB = 3, COST_SHORT_SEB = 6;

}  // namespace

Ref<SubForm> SubForm::Make_dialog(const String& text, const String& buttons, int defaultSelect) {
  auto dialog = MakeRef<SubForm>();
  dialog->type_ = TYPE_DIALOG;
  dialog->InitDialog(text, buttons);
  dialog->select_ = defaultSelect;
  return dialog;
}

Ref<SubForm> SubForm::Make_dialog2(const String& text, const String& buttons, int defaultSelect,
                                   int dialogType) {
  auto dialog = Make_dialog(text, buttons, defaultSelect);
  dialog->dialogType_ = dialogType;
  return dialog;
}

Ref<SubForm> SubForm::MakeWait(int wait) {
  auto form = MakeRef<SubForm>(TYPE_WAIT);
  form->wait_ = wait;
  return form;
}

void SubForm::InitDialog(const String& text, const String& buttons) {
  x_ = y_ = 0;
  select_ = 0;
  text_ = text;
  selectButtons_ = buttons.IsNullOrEmpty()
                       ? Array<String>{LT("了解")}
                       : pivra::morla::util::StringUtil::Split(buttons, "\t", false);
}

void SubForm::Draw_type_dialog(Graphics& g) {
  auto& hub = *apdat_;
  const bool recipe = dialogType_ == Dialog::DIALOGTYPE_MAGICPOT_RECIPE;
  // Over the window that asked for it, which stays in view under it, the message stands at that
  // window's top, its title over the other's, rather than lower with the other's title cut
  // above it, and over its middle, so that a window that stepped aside keeps no frame showing
  // beside the message's. Over a window shorter than itself it keeps its own place.
  auto& manager = *pivra::morla::form::FormManagerBase::GetInstance();
  const int forms = manager.GetFormsNum();
  const auto below =
      forms >= 2 && manager.GetTopForm().get() == this ? manager.GetForm(forms - 2) : nullptr;
  if (below && below->GetId() == FORMID_SUB) {
    auto& asker = static_cast<SubForm&>(*below);
    const auto& area = asker.shownWindow_;
    if (!asker.IsMenu() && asker.hasShownWindow_ && asker.IsShownNow() &&
        area.bottom - area.top >= WINDOW_H) {
      const float ownTop = g.GetOriginY() + static_cast<float>(120 - WINDOW_H / 2);
      float dx = 0;
      if (area.right - area.left >= WINDOW_W) {
        dx = static_cast<float>(area.left + area.right) / 2 - (g.GetOriginX() + 120);
      }
      g.SetOrigin(g.GetOriginX() + dx, g.GetOriginY() + static_cast<float>(area.top) - ownTop);
      AppData::keepTopBarFiguresWhole_ = false;
    }
  }
  // A dialog asks or tells something of the moment; English heads it as a message, as "Event"
  // would name a happening the player has not seen.
  hub.Draw_window_wrestling(g, WINDOW_W, WINDOW_H,
                            recipe ? LT("ｸﾞｯｽﾞ開発") : LT_sense("イベント", "ダイアログ"),
                            WINDOW_IMG, 0);
  hub.Draw_box(g, 19, 76, 202, 71);
  if (recipe) {
    const auto& row = *magicPotRecipeData_;
    const String name = row.Get_name();
    const int size = Get_strFitLen_fontSize(g, name, 12, 150, 7);
    const int a = (Get_strLen(g, name, size) + 18) / 2;
    row.Draw_icon(g, 120 - a, 83);
    DrawString_colorAndFontSize(g, name, 120 + a, 85 + (12 - size) / 2, AppData::COLOR_BLUE, size,
                                Graphics::ANCHOR_RIGHT);
    DrawString_colorAndFontSizeLimit(g, LT("を開発します"), 120, 105, AppData::COLOR_BLACK, 12,
                                     Graphics::ANCHOR_CENTER, 180, 7);
    g.FillRect(20, 125, 200, 1, Graphics::GetColorOfRGB(199, 199, 199));
    DrawString_colorAndFontSizeLimit(g, LT("費用"), 70, 130, AppData::COLOR_BLACK, 12,
                                     Graphics::ANCHOR_LEFT, 60, 7);
    const int cost = row.Get_develCost();
    const bool affordable = udat_->CheckPay_costType_value(1, cost, false, false, 3);
    udat_->Draw_costType_value(g, 1, cost, 170, 132,
                               affordable ? COST_AFFORDABLE_SEB : COST_SHORT_SEB,
                               Graphics::ANCHOR_RIGHT);
  } else {
    if (text_) {
      pivra::morla::ui::TextLayout::Draw(g, text_, 24, 79, 192, 62, AppData::COLOR_BLACK, 8,
                                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    }
    if (type_ == TYPE_SAVE && saveState_ == 1) {
      DrawString_colorAndFontSize(g, LT("※このままお待ちください※"), 120, 121, AppData::COLOR_BLACK,
                                  8, Graphics::ANCHOR_CENTER);
    }
  }
  if (!selectButtons_ || selectButtons_.Length() == 0) return;
  if (type_ == TYPE_SAVE && saveState_ != 2) return;
  const int n = selectButtons_.Length();
  for (int i = 0; i < n; i++) {
    if (!selectButtons_[i]) continue;
    const int x = 120 - (BUTTON_PITCH * n - (BUTTON_PITCH - BUTTON_W)) / 2 + BUTTON_PITCH * i;
    const ButtonObjects objs{SYSTEMBUTTON_BASE_BUTTON, selectButtons_[i],    0,    BUTTON_W,
                             BUTTON_PICTURE,           i == select_ ? 1 : 0, type_};
    systemButton_->Draw(
        g, static_cast<float>(x), BUTTON_Y,
        GetTouchCommand_select(surface::GameView::VALUE_SELECT | i, false, false, false, false, -1),
        objs, true);
  }
}

void SubForm::Update_type_dialog() {
  const int n = selectButtons_ ? selectButtons_.Length() : 0;
  const bool pulse = canvas_->CheckKeyPulse(pivra::morla::ui::KeyBits::KEY_SELECT);
  if (canvas_->CheckKeyRepeat(pivra::morla::ui::KeyBits::KEY_RIGHT)) {
    select_ = Mod(select_ + 1, n);
  } else if (canvas_->CheckKeyRepeat(pivra::morla::ui::KeyBits::KEY_LEFT)) {
    select_ = Mod(select_ + n - 1, n);
  }
  if (n == 1 && pulse) select_ = 0;
  if (pulse) {
    result_ = select_;
    if (dialogType_ == Dialog::DIALOGTYPE_CONTINUE_DEVEL) {
      auto& manager = *FormManagerBase::GetInstance();
      // The main screen is the bottom of the stack.
      const bool onTown =
          manager.GetFormsNum() > 0 && manager.GetForm(0)->GetId() == AppData::FORMID_GAME;
      if (result_ == 1 && !onTown) {
        // Back to the town; when the town is already the main screen the dialog only closes, so
        // windows queued under it in this frame still show.
        apdat_->Push(MakeRef<SubForm>(TYPE_CHANGE_FORM, 7));
      } else if (result_ == 0) {
        Push(MakeRef<SubForm>(TYPE_MAGICPOT2_RECIPELIST));
      }
    }
    Pop();
  } else if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Pop();
  }
}

namespace subform {

extern const ScreenOps kDialog{
    [](SubForm& f) { f.Init_type_dialog(); },
    [](SubForm& f, Graphics& g) { f.Draw_type_dialog(g); },
    [](SubForm& f) { f.Update_type_dialog(); },
};

// Counts value1_ down once it passes the wait step, and pops the top form, which is itself.
extern const ScreenOps kWait{nullptr, nullptr, [](SubForm& f) {
                               const int before = f.value1_;
                               f.value1_ -= 1;
                               if (before <= 1) FormManagerBase::GetInstance()->Pop(nullptr);
                             }};

// Types that no code opens: they do nothing and never close.
extern const ScreenOps kUnused{};

// Starts the main music again once every screen queued above it has closed.
extern const ScreenOps kChangeBgmMain{nullptr, nullptr, [](SubForm& f) {
                                        SubForm::apdat_->Play_bgmMain();
                                        f.Pop();
                                      }};

// Ends the popularity-bar lock once every window queued before it has closed.
extern const ScreenOps kTpLockOff{nullptr, nullptr, [](SubForm& f) {
                                    SubForm::udat_->townPopularBarLock_ = false;
                                    f.Pop();
                                  }};

}  // namespace subform

}  // namespace quilmar::form
