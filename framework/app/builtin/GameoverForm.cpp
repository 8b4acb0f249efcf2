/*
 * Shows a fixed restart notice in the middle of the screen; the form adds no state of its own and
 * handles no input here.
 */
#include "framework/app/builtin/GameoverForm.h"

#include "framework/app/builtin/FormLook.h"

namespace pivra::morla::form {

bool GameoverForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", "");
  return true;
}

void GameoverForm::Draw(ui::Graphics& g) {
  constexpr int WIDTH = 200;
  constexpr int HEIGHT = 110;
  constexpr int TITLE_H = 21;

  const look::ScreenOrigin origin(g);
  const look::Extent screen = look::ScreenExtent();
  const int x = ToInt(screen.width / 2) - WIDTH / 2;
  const int y = ToInt(screen.height / 2) - HEIGHT / 2;
  look::DrawVeil(g, screen, look::DARK_VEIL);
  look::DrawWindow(g, x, y, WIDTH, HEIGHT);
  look::DrawTitle(g, LT("メッセージ"), screen.width / 2, y);
  // The box starts below the title bar, so the text is centred in the remaining 89 units.
  look::DrawCentred(g, LT("ゲームを再起動して下さい。"), x, y + TITLE_H, WIDTH, HEIGHT - TITLE_H,
                    look::TEXT_COLOR);
}

}  // namespace pivra::morla::form
