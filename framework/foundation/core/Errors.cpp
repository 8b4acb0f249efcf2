/*
 * Builds error texts, following the chain of inner errors through ToString and InnerText, which
 * call each other.
 */
#include "framework/foundation/core/Errors.h"

#include <utility>

// An absent message becomes empty, and its UTF-8 form is kept because what() returns a pointer
// into it.
Exception::Exception(const String& message, std::exception_ptr inner)
    : message_(message.OrEmpty()), what_(message_.Utf8()), inner_(std::move(inner)) {}

String Exception::ToString() const {
  String text = TypeName();
  if (!message_.IsEmpty()) text += ": " + message_;
  if (const String inner = InnerText()) text += " ---> " + inner;
  return text;
}

String MessageOf(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) return own->Message().OrEmpty();
  return String(error.what());
}

String Exception::InnerText() const {
  if (!inner_) return nullptr;
  try {
    // An exception_ptr can be examined only by throwing it again.
    std::rethrow_exception(inner_);
  } catch (const Exception& error) {
    return error.ToString();
  } catch (const std::exception& error) {
    return error.what();
  }
}
