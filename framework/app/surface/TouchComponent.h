#pragma once

#include <limits>

#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::component {
class UIComponent;
}

namespace pivra::morla::surface {

class SurfaceBase;

// A rectangle that takes touches, in its surface's game units. Screens register theirs anew in
// every frame they draw, so a region is recognised from frame to frame only by its key.
class TouchComponent {
 public:
  static constexpr int NOT_PAINTED = std::numeric_limits<int>::max();

  TouchComponent() = default;
  // A locked copy outside the pool, with its own copy of the option.
  TouchComponent(const TouchComponent& other);
  TouchComponent& operator=(const TouchComponent&) = delete;

  static constexpr int64_t GetKey(int id, int value) {
    return static_cast<int64_t>(id) << 32 | static_cast<uint32_t>(value);
  }
  static constexpr int GetId(int64_t key) { return static_cast<int>(key >> 32); }
  static constexpr int GetValue(int64_t key) { return static_cast<int>(key); }

  // Lowest first; equal priorities keep their order.
  static void SortByPriority(const Vector<Ref<TouchComponent>>& components);

  void Init();
  void SetPaint(int px, int py);
  void SetPaint(int px, int py, int frame);
  int64_t GetKey() const { return GetKey(id, value); }
  bool Check(int bit) const { return option && option->Check(bit); }
  // Higher priorities are offered a touch first.
  int GetPriority() const;

  Ptr<SurfaceBase> surface_;
  int id = -1;
  int x = 0, y = 0, width = 0, height = 0;
  int value = 0;  // by convention a touch-value type in the high half and an index in the low
  Ref<TouchOption> option;
  int paintX = NOT_PAINTED, paintY = NOT_PAINTED;
  int paintFrame = 0;
  bool isLock = false;  // taken from the surface's pool
  int hasCount = 0;     // offscreen images that hold it
  // The component that registered it. Weak: its offscreen images may hold this region.
  Weak<component::UIComponent> component;
};

}  // namespace pivra::morla::surface
