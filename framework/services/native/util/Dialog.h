#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace platform {
class ChildProcess;
}

namespace pivra::morla::native::util {

// The editor's dialogs, which are a program of their own in the working folder.
class Dialog {
 public:
  using OnClosed = std::function<void()>;

  // The program started last, while it runs. UI thread only.
  static inline Ref<platform::ChildProcess> LastProcess;

  // The first argument is the kind: "dialog", "input", "ime", "lang" or "web"; absent ones are left
  // out. The answer is absent outside the editor, without a reply, and for "web", which is not
  // waited for.
  static Array<String> ShowMorlaDialog(const Array<String>& args) {
    return ShowMorlaDialog(nullptr, args);
  }
  static Array<String> ShowMorlaDialog(const OnClosed& onClosed, const Array<String>& args);
};

}  // namespace pivra::morla::native::util
