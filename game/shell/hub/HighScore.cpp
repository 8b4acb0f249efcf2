#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "framework/services/http/Http.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::morla::io::Http;
using pivra::morla::util::Language;

int64_t AppData::GetHighScore() const { return sysSave_->lngs[SYSSAVEL_HIGHSCORE]; }
void AppData::SetHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score; }
int64_t AppData::GetMoneyHighScore() const { return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]; }
void AppData::SetMoneyHighScore(int64_t score) { sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score; }

// What the connection layer says of the calling thread's last failed request; without one, the
// advice to check the connection.
String AppData::GetHttpErrorText() {
  if (Http::GetErrorCode() != Http::HTTP_OK) {
    const String text = Http::GetErrorText();
    if (!text.IsNullOrEmpty()) return text;
  }
  return Language::LT("通信できませんでした。<br>ネットワークを確認して下さい。");
}

Bytes AppData::CgiGetScore(const String& modes) {
  return Http::Connect(URL_CGI + CGI(CGI_GET_SCORE) + "&m=" + modes, nullptr, false);
}

}  // namespace quilmar::main
