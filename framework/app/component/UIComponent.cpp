/*
 * Runs a component's updates, drawing and offscreen picture. Update and Draw go down the tree,
 * each component's own hooks before its children, and Current names the one at work. The first
 * visible Draw opens the way for unforced updates and for the picture. Refresh only records what
 * is out of date; DynamicRender later acts on that record and clears it once it has drawn.
 */
#include "framework/app/component/UIComponent.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::component {

using surface::SurfaceManagerBase;
using ui::Graphics;

void UIComponent::SetVisible(bool visible) {
  visible_ = visible;
  VisibleChanged();
}

void UIComponent::SetPosition(const type::PointF& position) {
  position_ = position;
  PositionChanged();
}

void UIComponent::SetSize(const type::SizeF& size) {
  size_ = size;
  SizeChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
  SetPosition(type::PointF(x, y));
  SetSize(type::SizeF(width, height));
}

bool UIComponent::IsOnTopForm() const {
  const auto manager = form::FormManagerBase::instance_;
  return manager && Form == manager->GetTopForm();
}

void UIComponent::Update(bool forceUpdate) {
  const auto self = RefTo(this);  // A hook may dispose of it.
  const auto ownKeypad = GetKeypad();
  if (ownKeypad) ownKeypad->DecideKeyState();
  OnPreUpdate();
  if (PreUpdate) PreUpdate(*this);
  // The keypad and the pre-update hooks have run even for a disabled or hidden component. Its
  // children are not reached from here, and forcing applies to this component alone.
  if (!forceUpdate && !(Enable && visible_ && drawCall_ > 0)) return;

  {
    const auto canvas = ui::Canvas::GetInstance();
    // An update can start inside another component's draw, so the outer Current and keypad are put
    // back afterwards.
    Finally restore([&, outer = Current, outerKeypad = canvas->currentKeypad_] {
      Current = outer;
      canvas->currentKeypad_ = outerKeypad;
    });
    Current = this;
    if (ownKeypad) canvas->currentKeypad_ = ownKeypad;
    OnUpdate();
  }
  // The size is read anew each time and the child is held by a reference, as an update may change
  // the list.
  for (int i = 0; i < components_.Size(); i++) {
    const auto child = components_[i];
    if (child->DisplayMode != DisplayModes::Float) child->Update();
  }
}

void UIComponent::Draw(Graphics& g) {
  const auto self = RefTo(this);
  const bool absolute = !Origin;
  if (absolute) g.PushOrigin(0, 0, false);
  Finally restore([&, outer = Current, font = g.GetFont(), enable = Enable] {
    if (absolute) g.PopOrigin();
    g.SetFont(font);
    Enable = enable;
    Current = outer;
  });
  Current = this;

  g.SetFont(ui::Font());
  OnPreDraw(g, SurfaceManagerBase::currentSurface_);
  if (PreDraw) PreDraw(*this, g, SurfaceManagerBase::currentSurface_);
  // Without a parent, a component also needs the top form to be enabled. The result lasts for this
  // draw only; restore brings back the old value.
  if (DisplayMode != DisplayModes::Float)
    Enable = Parent ? Parent->Enable : Enable && IsOnTopForm();

  const bool translucent = Alpha != 255;
  // The two weights add up to 255: an Alpha of 128 gives 128 and 127.
  if (translucent) g.PushRenderMode(Graphics::OP_ADD, Alpha, 255 - Alpha);
  Finally popRenderMode([&] {
    if (translucent) g.PopRenderMode();
  });
  DrawSelfAndChildren(g);
}

void UIComponent::DrawSelfAndChildren(Graphics& g) {
  if (!visible_) return;
  const float x = position_.X, y = position_.Y, width = size_.Width, height = size_.Height;
  // Sets the same place again, which runs PositionChanged and SizeChanged on each visible draw.
  // OnDraw still gets the values read above, even if a hook moves the component.
  SetPosition(x, y, width, height);

  // The count must rise before Update, which otherwise stops short of OnUpdate; thus the first
  // update comes before the first OnDraw. The limit keeps the count from overflowing.
  if (drawCall_ < std::numeric_limits<int>::max() && ++drawCall_ == 1) {
    Update();
    if (Offscreen.Object) Offscreen.Object->Render();
  }
  // A fully transparent component skips its own drawing and its children, but it has been counted,
  // so its updates go on.
  if (Alpha < 1) return;

  {
    // A disabled component registers no touch areas.
    const auto muted = Enable ? nullptr : SurfaceManagerBase::currentSurface_;
    // Remembers the old state, so a surface that was already closed to touch areas stays closed
    // afterwards.
    const bool wasOpen = muted && std::exchange(muted->registTouch_, false);
    Finally reopen([&] {
      if (muted) muted->registTouch_ = wasOpen;
    });
    OnDraw(g, x, y, width, height);
  }
  for (int i = 0; i < components_.Size(); i++) {
    const auto child = components_[i];
    if (child->DisplayMode == DisplayModes::Form) child->Draw(g);
  }
}

surface::TouchValue UIComponent::DoGetTouchValue(int type, int index) {
  // Even a disabled component may read its own values while it is being drawn or updated.
  return Enable || Current == this ? GetTouchValue(type, index) : surface::TouchValue(0);
}

bool UIComponent::DoSetTouchValue(int type, int value) {
  return (Enable || Current == this) && SetTouchValue(type, value);
}

// The offscreen

void UIComponent::Refresh(bool dynamicOnly) {
  // A waiting Full is never lowered to DynamicOnly, while a waiting DynamicOnly can rise to Full.
  if (RefreshLock || refresh_ == Redraw::Full) return;
  refresh_ = dynamicOnly ? Redraw::DynamicOnly : Redraw::Full;
}

bool UIComponent::Blur() const { return Offscreen.Object && Offscreen.Object->GetBlur(); }

void UIComponent::SetBlur(bool blur) {
  if (!Offscreen.Object) return;
  if (!blur && Blur()) forceRender_ = true;  // Only a new picture is sharp again.
  Offscreen.Object->SetBlur(blur);
}

int UIComponent::BlurCount() const {
  constexpr int DEFAULT_BLUR_COUNT = 2;
  return Offscreen.Object ? Offscreen.Object->BlurCount() : DEFAULT_BLUR_COUNT;
}

void UIComponent::SetBlurCount(int count) {
  if (Offscreen.Object) Offscreen.Object->SetBlurCount(count);
}

void UIComponent::OffscreenLayout(int& width, int& height, int& format, int& filterMode) {
  width = ToInt(size_.Width);
  height = ToInt(size_.Height);
  format = ui::Image::Format::ARGB32;
  filterMode = ui::Image::Filter::Point;
  OnOffscreenLayout(width, height, format, filterMode);
}

bool UIComponent::StaticRender(Graphics& g, graphics::Offscreen& offscreen) {
  OnStaticRender(g, offscreen);
  return true;
}

bool UIComponent::DynamicRender(Graphics& g, graphics::Offscreen& offscreen) {
  // Runs before the tests below, so a Refresh made in this hook counts in the same pass.
  OnPreDynamicRender(g, offscreen);
  // A covered component keeps its last picture.
  const bool stale = refresh_ != Redraw::None || offscreen.IsEmpty() || IsOnTopForm();
  const bool due = Form && drawCall_ > 0 && RenderEnable && stale;
  // The exchange stands first, so a forced request is used up either way; it draws even without a
  // form.
  if (!std::exchange(forceRender_, false) && !due) return false;

  g.GLClear(true, true, true, BackColor);
  if (refresh_ == Redraw::Full) offscreen.RenderStatics();
  OnDynamicRender(g, offscreen);
  refresh_ = Redraw::None;
  return true;
}

}  // namespace pivra::morla::component
