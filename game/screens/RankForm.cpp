// The high-score window.
#include "game/screens/RankForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "slots/common.h"
#include "slots/effect.h"
#include "slots/event.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::ui::Canvas;
using surface::GameView;

namespace {

constexpr int GREY = 0xFF737373, WHITE = 0xFFFFFFFF, LIGHT_BLUE = 0xFF87E6FF, BLACK = 0xFF000000;
constexpr int SPARKLE_PERIOD = 80;
constexpr int MOVING_FROM_TROPHY = 3;  // from this trophy level on the figures move

}  // namespace

RankForm::RankForm() : MyFormBase(AppData::FORMID_RANK) {}

bool RankForm::Init() {
  MyFormBase::Init();
  Init_rankForm();
  return true;
}

void RankForm::Init_rankForm() {
  Init_systemButton();
  page_ = 0;
  SetSoftLabel();
}

// The state is stored first because SetSoftLabel reads it back as a row index into softLabels_.
// That table has a single row, so 0 is the only valid state until a row is added.
void RankForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

void RankForm::SetSoftLabel() {
  const FixedArray<int, 2>& labels = softLabels_[state_];
  canvas_->SetSoftLabel(AppData::softLabels_[labels[0]], AppData::softLabels_[labels[1]]);
}

bool RankForm::Update_rankForm() {
  MyFormBase::Update();
  frame_++;
  frame2_++;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
    page_ = 0;
  }
  if (canvas_->CheckKeyRepeat(Canvas::KEY_SELECT) ||
      apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Pop();
  }
  return true;
}

void RankForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const int w = view_->GetGameWidth(), h = view_->GetGameHeight();
  const int ox = g.GetOriginX(), oy = g.GetOriginY();
  Finally restore([&] { g.SetOrigin(ox, oy); });
  // Everything below is laid out in a 240 x 240 area centred in the view, then lowered by 13. In a
  // 320 x 240 view the shift is 40 across and 13 down. The Finally above puts the caller's origin
  // back on return.
  g.SetOrigin(ox + (w - 240) / 2, oy + (h - 240) / 2 + 13);
  main::WindowFrame::Forget();
  apdat_->Draw_window_wrestling(g, 216, 175, LT("ハイスコア"), 21, 0);
  main::WindowFrame::Finished();
  const main::WindowFrame::Area* window = main::WindowFrame::Last();
  // When no area is reported, shownWindow_ keeps its older value, so readers must check this flag
  // first.
  hasShownWindow_ = window != nullptr;
  if (window) shownWindow_ = *window;
  // The picture comes from the resEvent_ held by apdat_, not from this form's own member of the
  // same name, which Finish disposes.
  if (apdat_->resEvent_) {
    g.DrawImage(apdat_->resEvent_->GetImage(RESEVENT_IMG_HIGH_SCORE_BACK).get(), 30, 62);
  }
  const Array<int> ints = apdat_->sysSave_->ints;
  const int trophy = ints[AppData::SYSSAVEI_TROPHY];
  if (trophy > 0 && apdat_->resCom_) {
    // Level 0 means no trophy, so level 1 draws frame 0.
    apdat_->resCom_->DrawSeb(g, 120, 137, RESCOM_SEB_TROPHIES, trophy - 1);
    for (const FixedArray<int, 3>& sparkle : APPEARGUEST_EFFECT_DATA) {
      // Each sparkle shows for nine frames of the cycle. One starting at 10 is visible from 10 to
      // 18, and c / 3 steps through images 0, 1 and 2, three frames each. The latest start, 60,
      // ends at 68, so none has to wrap past 80.
      const int c = frame_ % SPARKLE_PERIOD - sparkle[2];
      if (c < 0 || c > 8 || !apdat_->resEffect_) continue;
      // Offsets are stretched by a fifth in integer arithmetic: dx -12 becomes -14, and the extra
      // 2 puts x at 108.
      apdat_->resEffect_->DrawSeb(g, 120 + sparkle[0] + sparkle[0] / 5 + 2,
                                  137 + sparkle[1] + sparkle[1] / 5, RESEFFECT_SEB_SPARKLE, c / 3);
    }
  }
  // Despite its name this is the animation frame: a constant 0 holds the figures in one pose below
  // the threshold.
  const int still = trophy >= MOVING_FROM_TROPHY ? frame_ : 0;
  for (const FixedArray<int, 3>& figure : FIGURES) {
    SubForm::Draw_windowChara(g, figure[0], SubForm::WINDOWCHARA_SEB_TATI, figure[2], still,
                              figure[1], 137);
  }
  // The first figure once more, a pixel to the left, seen only through a 3 x 3 window.
  g.PushClip(FIGURES[0][1] - 2, 127, 3, 3);
  SubForm::Draw_windowChara(g, FIGURES[0][0], SubForm::WINDOWCHARA_SEB_TATI, FIGURES[0][2], still,
                            FIGURES[0][1] - 1, 137);
  // Without this pop, the name and score below would be clipped to the 3 x 3 window too.
  g.PopClip();
  SubForm::DrawString_colorAndFontSizeLimit(
      g, apdat_->sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME], 120, 153,
      AppData::COLOR_YELLOW_BACKRED | 0xFF000000, 10,
      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, 170, 7);
  // Each box is inset 2 pixels inside the one before, so painting from largest to smallest leaves
  // a grey and a white border.
  g.FillRect(29, 167, 182, 29, GREY);
  g.FillRect(31, 169, 178, 25, WHITE);
  g.FillRect(33, 171, 174, 21, LIGHT_BLUE);
  SubForm::DrawString_colorAndFontSizeLimit(g, LT("スコア"), 37, 181, BLACK, 11,
                                            Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, 81, 7);
  SubForm::DrawString_colorAndFontSizeLimit(
      g, LT("<0>点", Comma(apdat_->GetHighScore())), 202, 181, BLACK, 11,
      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE, 81, 7);
  // The negated offsets cancel the origin shift, so the touch area covers the whole view rather
  // than just the window.
  GameView::AddTouch(g, GameView::ID_DLGCMD, -(w - 240) / 2, -((h - 240) / 2 + 13), w, h);
}

bool RankForm::Finish() {
  MyFormBase::Finish();
  // Clearing the reference after disposal lets a repeated Finish skip this step.
  if (resEvent_) resEvent_->Dispose();
  resEvent_ = nullptr;
  return true;
}

}  // namespace quilmar::form
