/*
 * Tries the browser first and pushes a dialog only when that fails; the result is false even when
 * there is no form manager to show the message.
 */
#include "game/services/system/WebPage.h"

#include "framework/app/canvas/Canvas.h"
#include "game/services/system/PivraText.h"
#include "game/shell/app/FormManager.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system {

bool OpenWebPage(const String& url) {
  if (pivra::morla::ui::Canvas::OpenBrowser(url)) return true;
  if (const auto forms = quilmar::form::FormManager::GetInstance()) {
    forms->Push(quilmar::form::SubForm::MakeDialog(
        PivraText::LT("ページを開けませんでした。\nブラウザが使えるか確認して下さい"), "", 0));
  }
  return false;
}

}  // namespace quilmar::system
