#pragma once

#include <exception>
#include <utility>

// Runs an action when its scope is left, also by an error:
//
//   g.PushClip(area);
//   Finally popClip([&] { g.PopClip(); });
template <class Action>
class [[nodiscard]] Finally {
 public:
  explicit Finally(Action action) : action_(std::move(action)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

  ~Finally() noexcept(false) {
    if (std::uncaught_exceptions() == errorsInFlight_) {
      action_();
      return;
    }
    try {
      action_();
    } catch (...) {
      // Two errors cannot travel together, and the one already on its way is the cause.
    }
  }

 private:
  Action action_;
  int errorsInFlight_ = std::uncaught_exceptions();
};
