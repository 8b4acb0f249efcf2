/*
 * Plays the short effects that answer a touch: a growing, fading copy of a button picture, a
 * person or a building is added over the screen. TouchEffectManager keeps two lists, the effects
 * now playing and a buffer of effect objects that are used again once they have ended. AddEffect
 * takes an idle object or makes one, and Init starts it. SurfaceManager then calls Draw and Frame
 * in turn: the first paints from the time elapsed, the second moves the effects and takes out
 * those whose time is up. running_ must agree with membership in the playing list, or an object
 * still on show could be handed out again.
 */
#include "game/shell/surface/TouchEffect.h"

#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/image/Image.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::surface {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Matrix;

namespace {

int64_t Now() { return java::lang::JSystem::CurrentTimeMillis(); }

// Milliseconds since `since`, from the low 32 bits of both clocks.
int Elapsed(int64_t since) {
  // The unsigned subtraction stays right when the low 32 bits wrap: from 0xFFFFFFF0 to 0x00000010
  // is 32 ms. The result is good for spans below 2^31 ms, about 24 days.
  return static_cast<int>(static_cast<uint32_t>(Now()) - static_cast<uint32_t>(since));
}

// Zero counts as positive: from -5 to 0 is a change, from 5 to 0 is not.
bool SignChanged(float before, float after) { return (before >= 0) != (after >= 0); }

// The town zoom in percent; 100 while there is no town screen.
int TownScale() {
  const auto hub = main::AppData::GetInstance();
  return hub->frmGame_ ? hub->frmGame_->scale_ : 100;
}

// Keeps the drawing state that the enlarged copies change, and gives it back also when the
// drawing fails.
class Enlarged {
 public:
  Enlarged(Graphics& g, const TouchEffect::SurfaceBase& surface, float scale, float factor,
           float pivotX, float pivotY, int alpha)
      : g_(g), matrix_(g.GetMatrix()), filter_(g.IsLinearFilter()) {
    const float sx = static_cast<float>(surface.GetX());
    const float sy = static_cast<float>(surface.GetY());
    const float zoom = TownScale() / 100.0f;
    Matrix m;
    // The steps apply to a point in this order, and the pivot is in screen pixels before the town
    // zoom. With scale 2, a surface at (10, 20), the pivot at (20, 30) and zoom 0.5, the point (5,
    // 5) goes to (20, 30), stays there under any factor, and lands on (15, 25) before the last
    // shift. That shift is zero at a zoom of 100.
    m.PostScale(scale, scale, 0, 0);
    m.PostTranslate(sx, sy);
    m.PostScale(factor, factor, pivotX, pivotY);
    m.PostScale(zoom, zoom, sx, sy);
    m.PostTranslate(0, scale * (1 - zoom) * form::GameForm::VIEW_Y);
    g.SetMatrix(m);
    // The two weights add up to 255, so alpha must lie within 0 to 255; the callers pass 1 to 128.
    g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
    g.LinearFilter(true);
  }
  // As a destructor this also runs when a drawing throws. TouchEffectManager::Draw goes on with
  // the next effect, which would otherwise inherit the enlarged matrix.
  ~Enlarged() {
    g_.SetRenderMode();
    g_.LinearFilter(filter_);
    g_.SetMatrix(matrix_);
  }
  Enlarged(const Enlarged&) = delete;
  Enlarged& operator=(const Enlarged&) = delete;

 private:
  Graphics& g_;
  Matrix matrix_;
  bool filter_;
};

}  // namespace

// Sets every value afresh because the object may have played before. Speed and acceleration start
// at zero, so a caller that wants movement sets them on the effect that AddEffect returns.
void TouchEffect::Init(Ptr<SurfaceBase> surface, int id, float x, float y,
                       Ptr<pivra::morla::surface::TouchComponent> component, std::any arg) {
  surface_ = surface;
  id_ = id;
  x_ = x;
  y_ = y;
  arg_ = std::move(arg);
  time_ = lastFrameTime_ = Now();
  key_ = component ? component->GetKey() : 0;
  vx_ = vy_ = ax_ = ay_ = 0;
  running_ = true;
}

// True means that the effect is over; the manager uses this directly as its removal test.
bool TouchEffect::Frame() {
  if (Elapsed(time_) > LIFETIME_MS) return true;
  const int64_t now = Now();
  const float dt = static_cast<float>(now - lastFrameTime_) / 1000.0f;
  const float vx = vx_, vy = vy_;
  // The position moves by the speed from before this frame's acceleration.
  x_ += vx * dt;
  y_ += vy * dt;
  vx_ += ax_ * dt;
  vy_ += ay_ * dt;
  // A braking effect stops instead of turning back: speed 10 with acceleration -100 over 0.2 s
  // would become -10 and is set to 0, after a move of 2.
  if (SignChanged(vx, vx_)) vx_ = 0;
  if (SignChanged(vy, vy_)) vy_ = 0;
  lastFrameTime_ = now;
  return false;
}

void TouchEffect::Draw(Graphics& g) {
  // The ratio is in percent, so 200 gives 2. A step lasts 50 ms: 240 ms after the start, step is
  // 4.
  const float scale = surface_->GetScaleRatio() / 100;
  const int step = Elapsed(time_) / 50;
  switch (id_) {
    case ID_BUTTON: DrawButton(g, step, scale); return;
    case ID_HUMAN: DrawHuman(g, step, scale); return;
    case ID_MAPCHIP: DrawMapchip(g, step, scale); return;
    default: return;
  }
}

void TouchEffect::DrawButton(Graphics& g, int step, float scale) {
  // Fades to 16 at step 8 and is negative at step 9, so nothing is drawn from 450 ms on.
  const int src = 160 - 18 * step;
  if (src <= 0) return;
  // arg_ must hold the type that belongs to id_, as any_cast throws for another one. The same
  // holds in the two methods below.
  const auto& picture = std::any_cast<const ButtonPicture&>(arg_);
  const auto& s = picture.size;
  g.SetRenderMode(Graphics::OP_ADD, src, 95 + 18 * step);
  // The picture grows by 2.5 units a step and moves back by half of that, so its centre stays in
  // place: at step 4 and scale 2 it is 20 pixels larger and starts 10 pixels further left and up.
  const float d = scale * 2.5f * step;
  g.DrawScaledImage(picture.image, scale * x_ + surface_->GetX() - d / 2,
                    scale * y_ + surface_->GetY() - d / 2, d + scale * s[0], d + scale * s[1],
                    static_cast<int>(s[2] + 0.5f), static_cast<int>(s[3] + 0.5f),
                    static_cast<int>(s[4] + 0.5f), static_cast<int>(s[5] + 0.5f));
  g.SetRenderMode();
}

void TouchEffect::DrawHuman(Graphics& g, int step, float scale) {
  const auto& person = std::any_cast<const Ref<game::Character2>&>(arg_);
  // Read at each drawing, so the effect follows the person's effect_pos; x_ and y_ play no part.
  work_pos = person->effect_pos;
  const int alpha = 128 - 15 * step;
  if (alpha <= 0) return;
  const float px = static_cast<float>(work_pos[0]);
  const float py = static_cast<float>(work_pos[1]);
  // Starts at twice the size and reaches 4.4 times at step 8, the last one with a positive alpha.
  // The pivot lies 12 units above the person's position.
  const Enlarged enlarged(g, *surface_, scale, 0.3f * step + 2,
                          surface_->GetX() + static_cast<int>(scale * px),
                          surface_->GetY() + static_cast<int>(scale * (py - 12)), alpha);
  if (person->Is_objTypeChara()) {
    game::UserData::Draw_subWindowChara_newVer(
        g, work_pos[0], work_pos[1], person->Get_actionData(), person->Get_animeIndex(),
        person->Get_characterData()->id_, person->Get_direct(), 0);
  } else {
    game::UserData::Draw_chara_fromData(g, work_pos[0], work_pos[1], person->Get_dataId(),
                                        person->Get_seb(), person->Get_direct(), 0);
  }
}

void TouchEffect::DrawMapchip(Graphics& g, int step, float scale) {
  // The array needs at least three elements, as the third selects what is drawn.
  const auto& built = std::any_cast<const Array<int>&>(arg_);
  const int alpha = 128 - 15 * step;
  if (alpha <= 0) return;
  // The position and the rotation are shared static data, so a change to them also shows in an
  // effect that is already playing.
  const auto& pos = data::TenantData::effect_pos;
  const Enlarged enlarged(g, *surface_, scale, 0.05f * step + 1,
                          static_cast<int>(scale * (pos[0] + 30)) + surface_->GetX(),
                          surface_->GetY() + static_cast<int>(scale * (pos[1] + 15)), alpha);
  data::MapchipData::Draw_mapchip(g, pos[0], pos[1], built[2], data::TenantData::tenantBuildRotate,
                                  0, false, -1);
}

Ptr<TouchEffectManager> TouchEffectManager::GetInstance() {
  static TouchEffectManager instance;
  return &instance;
}

Ptr<TouchEffect> TouchEffectManager::AddEffect(Ptr<SurfaceBase> surface, int id, float x, float y,
                                               Ptr<pivra::morla::surface::TouchComponent> component,
                                               std::any arg) {
  Ptr<TouchEffect> effect;
  // The buffer grows only when all its objects are playing. The pointer returned is good for this
  // one effect: after its end the same object may serve another.
  for (int i = 0; i < effectsBuffer_.Size() && !effect; i++) {
    if (!effectsBuffer_.ElementAt(i)->running_) effect = effectsBuffer_.ElementAt(i);
  }
  if (!effect) {
    const auto made = MakeRef<TouchEffect>();
    effectsBuffer_.AddElement(made);
    effect = made;
  }
  effect->Init(surface, id, x, y, component, std::move(arg));
  effects.AddElement(effect);
  return effect;
}

// Skips Init, so the effect must already have its surface and start time: Draw uses the surface,
// and Frame ends an effect whose start lies too far back.
void TouchEffectManager::Add(Ptr<TouchEffect> effect) {
  effect->running_ = true;
  effects.AddElement(effect);
}

void TouchEffectManager::RemoveEffect(int index) {
  // Makes the object free for AddEffect, so the flag and the list entry go together.
  effects.ElementAt(index)->running_ = false;
  effects.RemoveElementAt(index);
}

void TouchEffectManager::RemoveEffect(Ptr<TouchEffect> effect) {
  RemoveWhere([&](const TouchEffect& e) { return &e == effect.get(); });
}

// Runs from the end because a removal moves the later entries down: taking b out of a, b, c puts c
// in its place, and c has been tested already. Each effect is thus tested exactly once, which
// Frame depends on, as its test also moves the effect.
template <class Test>
void TouchEffectManager::RemoveWhere(Test test) {
  for (int i = effects.Size() - 1; i >= 0; i--) {
    if (test(*effects.ElementAt(i))) RemoveEffect(i);
  }
}

// Needed before a surface goes away, since a playing effect still asks it for position and scale.
void TouchEffectManager::RemoveSurface(Ptr<SurfaceBase> surface) {
  RemoveWhere([&](const TouchEffect& e) { return e.surface_ == surface; });
}

void TouchEffectManager::RemoveId(int id) {
  RemoveWhere([&](const TouchEffect& e) { return e.id_ == id; });
}

void TouchEffectManager::RemoveComponentId(Ptr<SurfaceBase> surface, int componentId) {
  RemoveWhere([&](const TouchEffect& e) {
    return e.surface_ == surface &&
           pivra::morla::surface::TouchComponent::GetId(e.key_) == componentId;
  });
}

// Matches the whole key, where RemoveComponentId compares only the id within it. Effects started
// without a component have key 0.
void TouchEffectManager::RemoveComponentKey(Ptr<SurfaceBase> surface, int64_t key) {
  RemoveWhere([&](const TouchEffect& e) { return e.surface_ == surface && e.key_ == key; });
}

void TouchEffectManager::Clear() {
  RemoveWhere([](const TouchEffect&) { return true; });
}

void TouchEffectManager::Draw(Graphics& g) {
  for (int i = 0; i < effects.Size(); i++) {
    // Caught for each effect, so one that fails does not keep the others from being drawn. It
    // stays in the list until its time is up.
    try {
      effects.ElementAt(i)->Draw(g);
    } catch (const Exception& error) {
      if (pivra::common::cfg::Config::PRINT) pivra::morla::util::Log::Info(error);
    }
  }
}

void TouchEffectManager::Frame() {
  RemoveWhere([](TouchEffect& e) { return e.Frame(); });
}

}  // namespace quilmar::surface
