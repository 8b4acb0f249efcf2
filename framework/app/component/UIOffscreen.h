#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::graphics {
class Offscreen;
}
namespace pivra::morla::ui {
class Image;
}

namespace pivra::morla::component {

class UIComponent;

// A component's render target. The target exists while this is enabled and the component is in a
// container.
class UIOffscreen {
 public:
  explicit UIOffscreen(UIComponent& com) : com_(com) {}
  UIOffscreen(const UIOffscreen&) = delete;
  UIOffscreen& operator=(const UIOffscreen&) = delete;
  ~UIOffscreen();

  // A change of any of these makes a new target.
  bool Enable() const { return enable_; }
  void SetEnable(bool enable) { Change(enable_, enable); }
  int Density() const { return density_; }
  void SetDensity(int density) { Change(density_, density); }
  int Order() const { return order_; }
  void SetOrder(int order) { Change(order_, order); }

  Ref<ui::Image> GetImage() const;
  operator Ref<graphics::Offscreen>() const { return Object; }
  void ResetOffscreen();

  Ref<graphics::Offscreen> Object;

 private:
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) ResetOffscreen();
  }
  void Release();

  UIComponent& com_;
  int order_ = 0;
  int density_ = 1;
  bool enable_ = false;
};

}  // namespace pivra::morla::component
