#pragma once

#include <functional>

#include "framework/app/component/IComponentContainer.h"
#include "framework/app/component/UIOffscreen.h"
#include "framework/app/input/Keypad.h"
#include "framework/app/surface/TouchValue.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/Point.h"
#include "framework/foundation/geometry/Size.h"

namespace pivra::morla::form {
class FormBase;
}
namespace pivra::morla::surface {
class SurfaceBase;
class TouchEvent;
}  // namespace pivra::morla::surface
namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::component {

// A lasting element of a screen, in a tree under a form. A subclass fills in the On hooks. Make
// components with MakeRef; they belong to the UI thread.
class UIComponent : public Shareable, public IComponentContainer {
 public:
  using DisplayModes = component::DisplayModes;
  // With Modal, the component's own keypad takes the keys.
  enum class KeyInputModes { Disable, Modeless, Modal };

  using PreUpdateDelegate = std::function<void(UIComponent& c)>;
  using PreDrawDelegate =
      std::function<void(UIComponent& c, ui::Graphics& g, Ptr<surface::SurfaceBase> surface)>;

  explicit UIComponent(const String& name) : Name(name) {}
  ~UIComponent() override;

  virtual String GetTypeName() const { return "UIComponent"; }

  // The tree (Tree.cpp)

  // Leaves its containers. Unless the component is kept, it and its children end here.
  virtual void Dispose();
  bool Keep() const { return keep_; }
  void SetKeep(bool keep);
  static void RemoveKeepComponents();

  // For the containers.
  void InvokeAddComponent(IComponentContainer& parent);
  void InvokeRemoveComponent(IComponentContainer& parent);
  void ForgetContainer(IComponentContainer& parent);
  void SetForm(Ptr<form::FormBase> form);
  // Shows the component among the editor's scene objects.
  static void AddComponentHierarchy(UIComponent& component);

  // Place and look

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const type::PointF& Position() const { return position_; }
  void SetPosition(const type::PointF& position);
  const type::SizeF& Size() const { return size_; }
  void SetSize(const type::SizeF& size);
  void SetPosition(float x, float y, float width, float height);

  // Running

  // Unless forced, OnUpdate runs only once the component is enabled, visible and has been drawn.
  void Update(bool forceUpdate = false);
  void Draw(ui::Graphics& g);
  // Null unless the component is modal.
  Ptr<ui::Keypad> GetKeypad() { return KeyInputMode == KeyInputModes::Modal ? &keypad_ : nullptr; }

  // What the surfaces call for the touch areas that this component registered.
  bool DoTouchEvent(surface::TouchEvent& e) { return !Enable || OnTouchEvent(e); }
  surface::TouchValue DoGetTouchValue(int type, int index);
  bool DoSetTouchValue(int type, int value);

  // The offscreen

  void Refresh(bool dynamicOnly = false);
  bool Blur() const;
  void SetBlur(bool blur);
  int BlurCount() const;
  void SetBlurCount(int count);
  void OffscreenLayout(int& width, int& height, int& format, int& filterMode);
  bool StaticRender(ui::Graphics& g, graphics::Offscreen& offscreen);
  bool DynamicRender(ui::Graphics& g, graphics::Offscreen& offscreen);

  // The component that is being drawn or updated.
  static inline Ptr<UIComponent> Current;
  // While set, requests to Refresh are lost.
  static inline bool RefreshLock = false;

  String Name;
  // A container clears these two, and its entry below, when it goes first.
  Ptr<form::FormBase> Form;
  Ptr<UIComponent> Parent;
  Vector<Ptr<IComponentContainer>> ParentContainers;

  // Takes touches and updates.
  bool Enable = false;
  bool IsDispose = false;
  bool RenderEnable = true;
  // False draws in absolute coordinates.
  bool Origin = true;
  int Layer = 0;
  int DefaultLayer = 0;
  DisplayModes DisplayMode = DisplayModes::Form;
  DisplayModes DefaultDisplayMode = DisplayModes::Form;
  KeyInputModes KeyInputMode = KeyInputModes::Disable;
  int BackColor = 0;  // The offscreen is cleared to it.
  int ForeColor = 0;
  int Alpha = 255;
  UIOffscreen Offscreen{*this};
  PreUpdateDelegate PreUpdate;
  PreDrawDelegate PreDraw;
  // For the owner's own use.
  Object Tag;
  Object Option;

 protected:
  virtual void PositionChanged() {}
  virtual void SizeChanged() {}
  virtual void VisibleChanged() {}
  virtual void OnDispose() {}
  virtual void OnPreDraw(ui::Graphics& /*g*/, Ptr<surface::SurfaceBase> /*surface*/) {}
  virtual void OnDraw(ui::Graphics& /*g*/, float /*x*/, float /*y*/, float /*width*/,
                      float /*height*/) {}
  virtual void OnPreUpdate() {}
  virtual void OnUpdate() {}
  // False when the event is used up.
  virtual bool OnTouchEvent(surface::TouchEvent& /*e*/) { return true; }
  virtual surface::TouchValue GetTouchValue(int /*type*/, int /*index*/) { return 0; }
  virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
  virtual void OnOffscreenLayout(int& /*width*/, int& /*height*/, int& /*format*/,
                                 int& /*filterMode*/) {}
  virtual void OnStaticRender(ui::Graphics& /*g*/, graphics::Offscreen& /*offscreen*/) {}
  virtual void OnPreDynamicRender(ui::Graphics& /*g*/, graphics::Offscreen& /*offscreen*/) {}
  virtual void OnDynamicRender(ui::Graphics& /*g*/, graphics::Offscreen& /*offscreen*/) {}
  virtual void OnAddComponent(IComponentContainer& /*parent*/) {}
  virtual void OnRemoveComponent(IComponentContainer& /*parent*/) {}

  void Attach(const Ref<UIComponent>& component, DisplayModes mode, int layer) override;

 private:
  enum class Redraw { None, Full, DynamicOnly };

  void Detach();
  bool IsOnTopForm() const;
  void DrawSelfAndChildren(ui::Graphics& g);

  static inline Vector<Ref<UIComponent>> keepComponents_;

  type::PointF position_;
  type::SizeF size_;
  int drawCall_ = 0;
  Redraw refresh_ = Redraw::None;
  bool forceRender_ = false;
  bool visible_ = true;
  bool keep_ = false;
  ui::Keypad keypad_{Ptr<UIComponent>(this)};
};

}  // namespace pivra::morla::component
