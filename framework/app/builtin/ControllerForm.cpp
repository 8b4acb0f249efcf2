/*
 * Puts up a help window for the controller's cursor mode and animates it. Start pushes the form at
 * most once while disp stays set. From then on Update advances the frame counter and decides when
 * to leave, and Draw turns the same counter into one of two sprite poses.
 */
#include "framework/app/builtin/ControllerForm.h"

#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::form {

using R::Library::Pivralib;

void ControllerForm::Start() {
  if (std::exchange(disp, true)) return;
  ui::IApplication::instance_->GetFormManager()->Push(MakeRef<ControllerForm>());
}

bool ControllerForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel("", LABEL_BACK);
  return true;
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  frame_ = (frame_ + 1) % FRAME_MAX;
  // The guide also leaves without a key press once the canvas reports no screen cursor.
  if (!canvas_->IsScreenCursor() || IsPushSoftLabel(LABEL_BACK, ui::Canvas::KEY_SELECT)) Pop();
  return true;
}

void ControllerForm::Draw(ui::Graphics& g) {
  const look::ScreenOrigin origin(g);
  const look::Extent screen = look::ScreenExtent();
  look::DrawVeil(g, screen, look::LIGHT_VEIL);

  const auto art = Pivralib::ScreenCursor();
  const int x = ToInt(screen.width / 2) - 155;
  const int y = ToInt(screen.height / 2) - 85;
  art->Draw(g, x, y, 0, Pivralib::SCREEN_CURSOR_WINDOW);
  const String guide =
      LT("<btn=10>ボタンを押すとカーソルモードになります。<br>"
         "<btn=16,1>/<btn=29,0>でカーソルを移動して<br>"
         "<btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>"
         "もう一度、<btn=10>ボタンを押すと元に戻ります。");
  ui::TextLayout::Draw(g, guide, x + 24, y + 16, 263, 80, look::INK_COLOR, look::LINE_SPACE,
                       ui::Graphics::ANCHOR_DEFAULT, false);

  // FRAME_MAX / 2 is 12, so frames 0 to 11 give pose 0 and frames 12 to 23 give pose 1.
  const int pose = frame_ / (FRAME_MAX / 2);
  {
    // The braces end the half scale before the next sprite, which is drawn at full size.
    const look::Scaled half(g, 0.5f);
    art->Draw(g, x + 100, y + 120, pose, Pivralib::SCREEN_CURSOR_FINGER);
  }
  art->Draw(g, x + 171, y + 102, pose, Pivralib::SCREEN_CURSOR_PIVRAKUN_PS4);
  AddTouch(ID_DLGCMD);
}

}  // namespace pivra::morla::form
