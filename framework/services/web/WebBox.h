#pragma once

#include <functional>
#include <utility>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// A web page shown over the game, by one of three back ends that the flag chooses: the outside
// web-view component (`Gree`), the device's old web box (`Old`) or a browser tab (neither).
class WebBox {
 public:
  static constexpr int FLAG_OLD = 1;
  static constexpr int FLAG_GREE = 2;

  // The outside web-view component, where the platform has one.
  class Component {
   public:
    virtual ~Component() = default;
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
    virtual void SetVisibility(bool visible) = 0;
  };
  // Makes the component for a new box; unset, or answering none, where there is none, as on the
  // desktop.
  static inline std::function<Ref<Component>()> ComponentFactory;

  // Full screen unless the flag names the component or the old web box.
  explicit WebBox(int flag = 0);

  static bool IsOld(int flag) { return (flag & FLAG_OLD) != 0; }
  static bool IsGree(int flag) { return (flag & FLAG_GREE) != 0; }
  // Whether an outside web-view component shows the page.
  bool IsGree() const { return IsGree(flag_); }
  bool HasComponent() const { return static_cast<bool>(component_); }

  // Goes back in the page's history when the component can, else closes the box.
  void Back();
  // Once; later calls do nothing.
  void Dispose();
  bool IsDispose() const { return disposed_; }
  void SetVisible(bool visible);
  bool Visible() const;

  // The open boxes, by key. UI thread only.
  static inline Vector<std::pair<int, Ref<WebBox>>> WebList;

  bool Fullscreen = true;
  bool Visibility = false;
  bool disposed_ = false;

 private:
  int flag_ = 0;
  Ref<Component> component_;
};

}  // namespace pivra::morla::ui
