// What the source files of PivraPlugin share. Not for other callers.
#pragma once

#include <mutex>
#include <type_traits>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/native/NativePlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::form {
class LanguageSelectForm;
}

namespace pivra::morla::native::bridge {

using Config = common::cfg::Config;

// An answer that is asked for once. No lock is held while asking, so two threads may both ask.
template <class T>
class Cached {
 public:
  std::optional<T> Peek() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }

  void Set(std::optional<T> value) {
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

  template <class Worker>
  T Get(Worker worker) {
    if (std::optional<T> known = Peek()) return *known;
    const T answer = ui::IApplication::RunOnUiThread(worker, true);
    Set(answer);
    return answer;
  }

 private:
  mutable std::mutex mutex_;
  std::optional<T> value_;
};

struct ScaleRatio {
  // What the ratio holds for.
  struct Key {
    int reqWidth, reqHeight, appWidth, appHeight, frame;
    bool operator==(const Key&) const = default;
  };
  Key key;
  float ratio;
  float base;  // the requested side at that ratio, to keep it while an input panel is shown
};

// What is not Cached belongs to the UI thread.
struct State {
  Ref<NativePlugin> plugin;

  Cached<int> sdk_;
  Cached<String> release_;
  Cached<bool> isTablet_;
  Cached<int> systemBarHeight_;
  Cached<int> statusBarPosition_;
  Cached<int> appWidth_;
  Cached<int> appHeight_;
  Cached<ScaleRatio> scaleRatio_;
  Cached<String> packageName_;
  int lastCanvasWidth_ = 0;
  int lastCanvasHeight_ = 0;

  NativePlugin::InputPanel fepPanel_;
  Ref<form::LanguageSelectForm> languageDialog_;
  Array<String> langPanelResult_;
};

State& GetState();
NativePlugin& Plugin();

inline bool IsDeviceBuild() {
  return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::MORLA_EDITOR;
}

inline platform::Window& Window() { return platform::Machine::Current().window(); }

template <class Work>
auto OnUiThread(Work work) {
  return ui::IApplication::RunOnUiThread(std::move(work), true);
}

// Asks the plug-in on the UI thread; any other than a device build gets the fixed answer.
template <class Question, class Answer = std::invoke_result_t<Question, NativePlugin&>>
Answer Ask(Question question, std::type_identity_t<Answer> elsewhere) {
  if (!IsDeviceBuild()) return elsewhere;
  return OnUiThread([&]() -> Answer { return std::invoke(question, Plugin()); });
}

// Calls a method of the plug-in on the UI thread, in a device build only.
template <class Method, class... Args>
void Tell(Method method, const Args&... args) {
  if (IsDeviceBuild()) OnUiThread([&] { std::invoke(method, Plugin(), args...); });
}

}  // namespace pivra::morla::native::bridge
