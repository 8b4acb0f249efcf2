#pragma once

#include "framework/foundation/Core.h"

// The framework's own kinds of error.
namespace pivra::morla::util {

// An error that comes with a text for the player.
class PivraException : public Exception {
 public:
  explicit PivraException(const String& displayMessage) : displayMessage_(displayMessage) {}
  PivraException(const String& message, const String& displayMessage,
                 const std::exception_ptr& inner = nullptr)
      : Exception(message, inner), displayMessage_(displayMessage) {}

  const char* TypeName() const override { return "PivraException"; }
  const String& DisplayMessage() const { return displayMessage_; }

 private:
  String displayMessage_;
};

// The device refuses something that the game needs.
class NotPermitException : public PivraException {
 public:
  // Any other value stands for all the application's permissions.
  enum class PermissionType { Storage = 0 };

  NotPermitException(PermissionType type, const String& message, const String& displayMessage,
                     const std::exception_ptr& inner)
      : PivraException(message, displayMessage, inner), type_(type) {}
  // Tells the player which permission to grant.
  NotPermitException(PermissionType type, const String& message,
                     const std::exception_ptr& inner = nullptr);

  const char* TypeName() const override { return "NotPermitException"; }
  String ToString() const override {
    return InnerException() ? InnerText() : PivraException::ToString();
  }
  PermissionType Type() const { return type_; }

 private:
  PermissionType type_;
};

// A damaged or foreign file.
DECLARE_ERROR(IllegalFileException, IOException);
DECLARE_ERROR(SignInException, IOException);

}  // namespace pivra::morla::util
