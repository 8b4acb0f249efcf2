#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

enum class AppEventType { Hidden, Sleep, Browser, Exit, Resume };

// Something that happened to the application as a whole, on its way to the forms.
struct AppEvent {
  explicit AppEvent(AppEventType type, const Array<Object>& args = nullptr)
      : Type(type), Args(args ? args : Array<Object>(0)) {}

  AppEventType Type;
  Array<Object> Args;
};

}  // namespace pivra::morla::ui
