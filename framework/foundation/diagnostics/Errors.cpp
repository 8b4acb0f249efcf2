/*
 * Composes the player's text for a refused permission from translated advice and the error's own
 * message.
 */
#include "framework/foundation/diagnostics/Errors.h"

#include "framework/language/Language.h"

namespace pivra::morla::util {
namespace {

const char* Advice(NotPermitException::PermissionType type) {
  if (type == NotPermitException::PermissionType::Storage) {
    return "権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。";
  }
  return "アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";
}

}  // namespace

// Delegates to the constructor that takes both texts: message stays the exception's own text, and
// only the display text carries the advice.
NotPermitException::NotPermitException(PermissionType type, const String& message,
                                       const std::exception_ptr& inner)
    : NotPermitException(type, message, Language::LT(Advice(type)) + "<br>" + message, inner) {}

}  // namespace pivra::morla::util
