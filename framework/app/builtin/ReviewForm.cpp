/*
 * Shows a box over the game that asks for a store review, and takes it from an optional fade
 * through to the answer. While fadeFrame_ counts, Update and Draw deal with nothing but the fade.
 * After that the first confirmation opens the review page and sets result_, upon which Draw swaps
 * in the thanks texts and widens the touch area; the next one closes the form. Answer records the
 * choice and moves ReviewManager to its finished state.
 */
#include "framework/app/builtin/ReviewForm.h"

#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/manager/ReviewManager.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::form {
namespace {

using R::Library::Pivralib;
using ui::Canvas;
using ui::Graphics;

constexpr int BOX_W = 200;
constexpr int BOX_H = 130;
constexpr int BOX_IMAGE = 34;
constexpr int MASCOT_LAYER = 12;
constexpr int BALLOON_LAYER = 14;
constexpr int POINTER_LAYER = 15;
constexpr int FADE_FRAMES = 10;
constexpr int INPUT_GUARD_MS = 100;

// The sheet is three pieces wide: three rows of the frame, and the title bar below them.
void DrawBox(Graphics& g, int x, int y) {
  constexpr int PIECE = 16;
  constexpr int TITLE_H = 20;
  const auto sheet = Pivralib::img(BOX_IMAGE);
  // The side pieces keep their 16 units and the middle one is stretched to 200 - 32 = 168. In the
  // same way the middle row grows to 130 - 32 = 98 in height.
  const auto drawRow = [&](int top, int height, int row, int sourceHeight) {
    const FixedArray lefts{x, x + PIECE, x + BOX_W - PIECE};
    const FixedArray widths{PIECE, BOX_W - 2 * PIECE, PIECE};
    for (int column = 0; column < lefts.Length(); column++) {
      g.DrawScaledImage(sheet, lefts[column], top, widths[column], height, column * PIECE,
                        row * PIECE, PIECE, sourceHeight);
    }
  };
  drawRow(y, PIECE, 0, PIECE);
  drawRow(y + PIECE, BOX_H - 2 * PIECE, 1, PIECE);
  drawRow(y + BOX_H - PIECE, PIECE, 2, PIECE);
  // Comes last because it covers the top edge drawn first. In the sheet it starts at 3 * 16 = 48.
  drawRow(y, TITLE_H, 3, TITLE_H);
}

}  // namespace

// Unlike the default constructor, this one shows the balloon and knows the size of the view, in
// whose middle Draw places the box.
ReviewForm::ReviewForm(int viewW, int viewH, int touchDlgCmd)
    : LibraryFormBase(FORMID_REVIEW),
      viewW_(viewW),
      viewH_(viewH),
      touchDlgCmd_(touchDlgCmd),
      fukidashiVisible_(true) {}

void ReviewForm::SetFukidashiOffset(int x, int y) {
  fukidashiOffsetX_ = x;
  fukidashiOffsetY_ = y;
}

void ReviewForm::SetFukidashiColor(int r, int g, int b, int a) {
  fukidashiColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

void ReviewForm::SetTitleColor(int r, int g, int b, int a) {
  titleColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

void ReviewForm::SetSelectColor(int r, int g, int b, int a) {
  selectColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

void ReviewForm::SetWriteColor(int r, int g, int b, int a) {
  writeColor_ = Graphics::GetColorOfRGB(r, g, b, a);
}

bool ReviewForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  result_ = RESLUT_NONE;
  // fadeFrame_ is not reset here, since the caller sets it before the push. During a fade the back
  // label waits for UpdateFade.
  SetSoftLabel("", IsFading() ? "" : LABEL_BACK);
  return true;
}

bool ReviewForm::Update() {
  LibraryFormBase::Update();
  if (IsFading()) {
    UpdateFade();
    return true;
  }

  // The slowest animation in DrawContents repeats after 20 frames, the same as FRAME_MAX, so
  // nothing jumps at the wrap.
  frame_ = (frame_ + 1) % FRAME_MAX;
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (IsReviewed()) return Pop();
    Canvas::OpenBrowser(common::cfg::Config::URL_REVIEW);
    Answer(RESLUT_REVIEW);
  } else if (IsPushBack()) {
    Answer(RESLUT_CANCEL);
    Pop();
  }
  return true;
}

void ReviewForm::UpdateFade() {
  // Started from 0, the fade ends on the 20th call; the -1 then makes IsFading false.
  if (++fadeFrame_ < FRAME_MAX) return;
  fadeFrame_ = -1;
  // The player may still be tapping away at the game.
  canvas_->SetInputGuard(INPUT_GUARD_MS);
  SetSoftLabel("", LABEL_BACK);
}

void ReviewForm::Answer(int result) {
  result_ = result;
  ui::ReviewManager::ChangeState(ui::ReviewManager::STATE_FINISH);
}

void ReviewForm::Draw(Graphics& g) {
  const look::ScreenOrigin origin(g);
  // The easing is laid out for the 10 frames of FADE_FRAMES, while the box appears only after
  // UpdateFade has counted to 20.
  const int veil = IsFading()
                       ? graph::Graph::Easing(0, look::LIGHT_VEIL, FADE_FRAMES, fadeFrame_, 0)
                       : look::LIGHT_VEIL;
  look::DrawVeil(g, look::ScreenExtent(), veil);
  if (IsFading()) return;

  const int cx = viewW_ / 2;
  const int cy = viewH_ / 2;
  DrawBox(g, cx - BOX_W / 2, cy - BOX_H / 2);
  DrawContents(g, cx, cy);
  // After a review a tap anywhere in the view closes the form. Before it, the tap has to hit the
  // box or the 16 units below.
  if (IsReviewed()) {
    AddTouch(touchDlgCmd_, 0, 0, viewW_, viewH_, VALUE_SELECT);
  } else {
    AddTouch(touchDlgCmd_, cx - BOX_W / 2, cy - BOX_H / 2, BOX_W, BOX_H + 16, VALUE_SELECT);
  }
}

void ReviewForm::DrawContents(Graphics& g, int cx, int cy) {
  const auto art = Pivralib::Review();
  g.DrawString(titleMessage_, cx, cy - 61, Graphics::ANCHOR_CENTER, titleColor_);
  // Alternates between layers 12 and 13, ten frames each. The pointer at the end shifts by one
  // unit every five.
  art->Draw(g, cx - 90, cy - 43, 0, MASCOT_LAYER + frame_ / 10 % 2);

  if (fukidashiVisible_) {
    // Balloon and text share this origin, so the caller's offset moves them together.
    const int x = cx + fukidashiOffsetX_;
    const int y = cy + fukidashiOffsetY_;
    art->Draw(g, x - 90, y - 34, 0, BALLOON_LAYER);
    look::DrawCentred(g, IsReviewed() ? thanksMessage_ : fukidashiMessage_, x - 84, y - 30, 168, 14,
                      fukidashiColor_);
  }

  g.FillRect(cx - 60, cy + 43, 120, 16, selectColor_);
  look::DrawCentred(g, IsReviewed() ? endMessage_ : writeMessage_, cx - 60, cy + 43, 120, 16,
                    writeColor_);
  art->Draw(g, cx - 74 + frame_ / 5 % 2, cy + 46, 0, POINTER_LAYER);
}

}  // namespace pivra::morla::form
