#pragma once

#include <any>
#include <cstdint>

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {
class SurfaceBase;
class TouchComponent;
}  // namespace pivra::morla::surface
namespace pivra::morla::ui {
class Graphics;
class Image;
}  // namespace pivra::morla::ui
namespace quilmar::game {
class Character2;
}

namespace quilmar::surface {

// One short feedback animation where the player touched: a flashing, growing button picture, an
// enlarged fading copy of a touched person, or of a facility just built. It runs for 400 ms.
class TouchEffect {
 public:
  using SurfaceBase = pivra::morla::surface::SurfaceBase;

  static constexpr int ID_BUTTON = 0, ID_BUILDTAB = 1, ID_HUMAN = 2, ID_MAPCHIP = 3, ID_BTMBAR = 4;
  static constexpr int LIFETIME_MS = 399;

  // The argument of ID_BUTTON: the picture, and its drawn width and height with its source x, y,
  // width and height.
  struct ButtonPicture {
    Ref<pivra::morla::ui::Image> image;
    FixedArray<float, 6> size{};
  };

  void Init(Ptr<SurfaceBase> surface, int id, float x, float y,
            Ptr<pivra::morla::surface::TouchComponent> component, std::any arg = {});
  // True once expired.
  bool Frame();
  void Draw(pivra::morla::ui::Graphics& g);

  Ptr<SurfaceBase> surface_;
  float x_ = 0, y_ = 0;
  float vx_ = 0, vy_ = 0;  // units per second
  float ax_ = 0, ay_ = 0;  // units per second squared
  int64_t time_ = 0;
  int64_t key_ = 0;
  int id_ = 0;
  // ButtonPicture, Ref<game::Character2> (held for the effect's 400 ms), or Array<int>.
  std::any arg_;
  int64_t lastFrameTime_ = 0;
  bool running_ = false;
  FixedArray<int, 2> work_pos{};

 private:
  void DrawButton(pivra::morla::ui::Graphics& g, int step, float scale);
  void DrawHuman(pivra::morla::ui::Graphics& g, int step, float scale);
  void DrawMapchip(pivra::morla::ui::Graphics& g, int step, float scale);
};

// The running touch effects, drawn over all surfaces in the order they were started.
class TouchEffectManager {
 public:
  using SurfaceBase = pivra::morla::surface::SurfaceBase;

  static Ptr<TouchEffectManager> GetInstance();

  Ptr<TouchEffect> AddEffect(Ptr<SurfaceBase> surface, int id, float x, float y,
                             Ptr<pivra::morla::surface::TouchComponent> component,
                             std::any arg = {});
  void Add(Ptr<TouchEffect> effect);
  void RemoveEffect(int index);
  void RemoveEffect(Ptr<TouchEffect> effect);
  void RemoveSurface(Ptr<SurfaceBase> surface);
  void RemoveId(int id);
  void RemoveComponentId(Ptr<SurfaceBase> surface, int componentId);
  void RemoveComponentKey(Ptr<SurfaceBase> surface, int64_t key);
  void Clear();
  // An effect that fails to draw is logged, and the next one is drawn.
  void Draw(pivra::morla::ui::Graphics& g);
  // Removes the expired effects, from the last to the first.
  void Frame();

  Vector<Ptr<TouchEffect>> effects;
  // Every effect ever made; one that is not running is used again.
  Vector<Ref<TouchEffect>> effectsBuffer_;

 private:
  template <class Test>
  void RemoveWhere(Test test);
};

}  // namespace quilmar::surface
