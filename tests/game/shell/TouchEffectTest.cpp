/*
 * Moves the machine's clock by set amounts and runs the effect manager's frame after each, so that
 * motion and expiry can be checked to the millisecond. The effects belong to two bare surfaces,
 * which serve only to tell owners apart. The tests share one manager instance, so each counts on
 * finding its list empty.
 */
#include <gtest/gtest.h>

#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchEvent.h"
#include "game/shell/surface/TouchEffect.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::surface::TouchEffect;
using quilmar::surface::TouchEffectManager;

// A surface that only stands there.
class Plain : public pivra::morla::surface::SurfaceBase {
 public:
  String GetTypeName() const override { return "Plain"; }
  void OnTouchEvent(pivra::morla::surface::TouchEvent& /*e*/) override {}
  void Draw(pivra::morla::ui::Graphics& /*g*/) override {}
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}
};

class TouchEffects : public test::MachineTest {
 protected:
  // The manager outlives the fixture; this body runs while view and pad still exist, and the next
  // test counts from zero.
  ~TouchEffects() override { effects.Clear(); }
  TouchEffectManager& effects = *TouchEffectManager::GetInstance();
  Plain view, pad;
};

TEST_F(TouchEffects, AnEffectMovesAndExpiresAfterFourHundredMilliseconds) {
  const auto arrow = effects.AddEffect(&view, TouchEffect::ID_BUILDTAB, 0, 0, nullptr);
  arrow->vx_ = 10;  // units per second
  for (int step = 0; step < 7; step++) {
    Advance(50);
    effects.Frame();
  }
  // Seven steps of 50 ms make 350, so 49 more end one short of the lifetime.
  Advance(49);
  effects.Frame();
  ASSERT_EQ(effects.effects.Size(), 1);  // 399 ms
  EXPECT_NEAR(arrow->x_, 3.99, 0.001);
  EXPECT_EQ(arrow->vx_, 10);  // no acceleration, so it never stops
  Advance(1);
  effects.Frame();
  EXPECT_EQ(effects.effects.Size(), 0);
}

TEST_F(TouchEffects, AVelocityThatChangesSignStops) {
  const auto effect = effects.AddEffect(&view, TouchEffect::ID_BTMBAR, 0, 0, nullptr);
  effect->vy_ = 1;
  effect->ay_ = -100;
  // After 0.1 s the velocity would be 1 - 100 × 0.1 = -9; the change of sign sets it to zero
  // instead.
  Advance(100);
  effects.Frame();
  EXPECT_EQ(effect->vy_, 0);
}

TEST_F(TouchEffects, RemovalsPickBySurfaceKindAndKey) {
  effects.AddEffect(&view, TouchEffect::ID_BUILDTAB, 0, 0, nullptr);
  effects.AddEffect(&pad, TouchEffect::ID_BUILDTAB, 0, 0, nullptr);
  effects.AddEffect(&view, TouchEffect::ID_BTMBAR, 0, 0, nullptr);
  // All three effects have key 0, yet only the pad's goes: surface and key must both match.
  effects.RemoveComponentKey(&pad, 0);  // started without a component
  EXPECT_EQ(effects.effects.Size(), 2);
  effects.RemoveId(TouchEffect::ID_BTMBAR);
  EXPECT_EQ(effects.effects.Size(), 1);
  effects.RemoveSurface(&view);
  EXPECT_EQ(effects.effects.Size(), 0);
  // Finished effects are made again from the same objects.
  const int made = effects.effectsBuffer_.Size();
  effects.AddEffect(&view, TouchEffect::ID_BUILDTAB, 0, 0, nullptr);
  EXPECT_EQ(effects.effectsBuffer_.Size(), made);
}

}  // namespace
