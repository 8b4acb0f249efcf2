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

// The error of the last failed request is not kept by the connection layer yet, so the fixed
// advice stands for every failure.
String AppData::GetHttpErrorText() {
  return Language::LT("通信を許可し電波状況<br>を確認して下さい");
}

Bytes AppData::CgiGetScore(const String& modes) {
  return Http::Connect(URL_CGI + CGI(CGI_GET_SCORE) + "&m=" + modes, nullptr, false);
}

}  // namespace quilmar::main
