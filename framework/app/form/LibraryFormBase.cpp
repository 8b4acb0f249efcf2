/*
 * Turns touches on registered areas into selections and key clicks for the form on top of the
 * stack. Init hooks the form into the game view and Finish unhooks it, both on the UI thread. In
 * between, forms register areas through AddTouch, the hook brings events to OnTouchEvent, and Set
 * splits an area's packed value and hands it to the top form, where this class's SetTouchValue
 * stores a selection or clicks a key. Init must come before the touch and key helpers, which use
 * the manager and canvas it looks up.
 */
#include "framework/app/form/LibraryFormBase.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"

namespace pivra::morla::form {
namespace {

using surface::SurfaceManagerBase;
using surface::TouchEvent;
using surface::TouchValueAccessor;
using ui::Canvas;
using ui::IApplication;

// Wraps to 0 one step early, from 2147483646, so the addition cannot overflow.
int Next(int counter) { return (counter + 1) % std::numeric_limits<int>::max(); }

Ptr<surface::SurfaceBase> FindGameView(const Canvas& canvas) {
  if (!canvas.surfaceManager_) return nullptr;
  for (const auto& surface : canvas.surfaceManager_->GetSurfaceList()) {
    if (surface->GetTypeName().Contains("GameView")) return surface;
  }
  return nullptr;
}

}  // namespace

bool LibraryFormBase::Init() {
  app_ = IApplication::instance_;
  canvas_ = Canvas::GetInstance();
  update_ = 0;
  draw_ = 0;
  formManager_ = FormManagerBase::instance_;
  // A form change may run this on a worker, and the input belongs to the UI thread.
  IApplication::RunOnUiThread([&] {
    canvas_->DecideKeyState();
    // When no game view is found, a view from an earlier Init is kept.
    if (const auto view = FindGameView(*canvas_)) view_ = view;
    if (view_)
      view_->RegistTouchEventHook(*this, [this](TouchEvent& e) { return OnTouchEvent(e); });
  });
  return true;
}

bool LibraryFormBase::Update() {
  update_ = Next(update_);
  return true;
}

void LibraryFormBase::Draw(ui::Graphics& /*g*/) { draw_ = Next(draw_); }

bool LibraryFormBase::Finish() {
  // The hook calls back through a bare this, so it must be gone before the form is destroyed. A
  // subclass that overrides Finish therefore has to call this one.
  if (view_) IApplication::RunOnUiThread([&] { view_->UnregistTouchEventHook(*this); });
  return true;
}

// Touches

int LibraryFormBase::GetTouchValue(int type, int /*index*/) {
  return TypeOf(type) == VALUE_SELECT ? select_ : 0;
}

void LibraryFormBase::SetTouchValue(int type, int value) {
  // The type is masked first, so a full touch value such as 0x20003 is accepted as well as
  // VALUE_SELECT itself.
  if (TypeOf(type) == VALUE_SELECT) select_ = value;
  if (TypeOf(type) == VALUE_KEY) Canvas::GetInstance()->KeyClick(Bit(value));
}

bool LibraryFormBase::OnTouchEvent(TouchEvent& e) {
  if (!e.component) return true;
  switch (e.component->id) {
    case ID_ARROW: OnTouchArrow(e.type, e.component->value, e); return false;
    case ID_DLGCMD: OnTouchDlgCmd(e.type, e.component->value, e); return false;
    default: return true;
  }
}

void LibraryFormBase::OnTouchArrow(int type, int v, const TouchEvent& e) {
  if (type == TouchEvent::TYPE_CLICK) Set(v, e.component);
}

void LibraryFormBase::OnTouchDlgCmd(int type, int v, const TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, e.component);
  // Follows Set, so the selection is in place before the key is clicked. Entering an area moves
  // the selection without a click.
  if (type == TouchEvent::TYPE_UP) canvas_->KeyClick(GetKey(e.component, Canvas::KEY_SELECT));
}

// The Set and Get overloads without an accessor dereference the answer at once, so they need a
// form on the stack.
Ref<FormBase> LibraryFormBase::GetTouchValueAccessor() const { return formManager_->GetTopForm(); }

void LibraryFormBase::Set(TouchValueAccessor& va, int type, int value, Area c) {
  // A type with an empty upper half skips the main value, but the area's extra values are still
  // written.
  if (TypeOf(type) != 0) va.SetTouchValue(TypeOf(type), value);
  if (!c || !c->option || !c->option->extendValues) return;
  for (const int extra : c->option->extendValues) va.SetTouchValue(TypeOf(extra), NumberOf(extra));
}

void LibraryFormBase::Set(TouchValueAccessor& va, int value, Area c) {
  // For example, 0x20003 splits into VALUE_SELECT and 3, and 0x2FFFF into VALUE_SELECT and -1,
  // because the lower half is signed.
  Set(va, TypeOf(value), NumberOf(value), c);
}

void LibraryFormBase::Set(int type, int value, Area c) const {
  Set(*GetTouchValueAccessor(), type, value, c);
}

void LibraryFormBase::Set(int value, Area c) const { Set(*GetTouchValueAccessor(), value, c); }

int LibraryFormBase::Get(TouchValueAccessor& va, int type) {
  return va.GetTouchValue(TypeOf(type), 0);
}

int LibraryFormBase::Get(int type) const { return Get(*GetTouchValueAccessor(), type); }

int LibraryFormBase::GetKey(Area c, int defaultKey) {
  const bool hasKeys = c && c->option && c->option->keys && c->option->keys.Length() > 0;
  // Further keys of the area are ignored; the default serves an area without an option or with an
  // empty key list.
  return hasKeys ? c->option->keys[0] : defaultKey;
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, int value, Option option) {
  const auto manager = IApplication::instance_->GetFormManager();
  const auto surface = SurfaceManagerBase::currentSurface_;
  // While a lower form is being drawn, the current form differs from the top one, and its areas
  // are dropped silently. The same happens when there is no current surface.
  if (surface && manager->GetCurrentForm() == manager->GetTopForm()) {
    surface->AddTouchComponent(id, x, y, w, h, value, option);
  }
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, Option option) {
  // A value of 0 has no type, so a touch on such an area makes Set write just the option's extra
  // values.
  AddTouch(id, x, y, w, h, 0, option);
}

void LibraryFormBase::AddTouch(ui::Graphics& g, int id, int x, int y, int w, int h, int value,
                               Option option) {
  AddTouch(id, x + g.GetOriginX(), y + g.GetOriginY(), w, h, value, option);
}

void LibraryFormBase::AddTouch(ui::Graphics& g, int id, int x, int y, int w, int h, Option option) {
  AddTouch(g, id, x, y, w, h, 0, option);
}

void LibraryFormBase::AddTouch(int id, Option option) {
  const auto app = IApplication::instance_;
  const float scale = app->GetScaleRatio();
  // The ratio works as a percentage: a width of 480 at a ratio of 200 gives an area 240 wide.
  AddTouch(id, 0, 0, ToInt(app->GetWidth() * 100 / scale), ToInt(app->GetHeight() * 100 / scale),
           option);
}

// Keys

bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int key) const {
  constexpr FixedArray SOFT_KEYS{Canvas::KEY_SOFT1, Canvas::KEY_SOFT2, Canvas::KEY_SOFT3};
  // A hit here returns before the soft keys are asked, which leaves their pulses unused.
  if (canvas_->CheckKeyPulse(key)) return true;
  for (int i = 0; i < SOFT_KEYS.Length(); i++) {
    // The label first: asking about a pulse uses it up.
    if (canvas_->GetSoftLabel(i) == softlabel && canvas_->CheckKeyPulse(SOFT_KEYS[i])) return true;
  }
  return false;
}

bool LibraryFormBase::IsPushBack() const { return IsPushSoftLabel(LABEL_BACK); }

bool LibraryFormBase::StepOnKey(int key, int& index, int step, int count) const {
  if (!canvas_->CheckKeyRepeat(key)) return false;
  // Adding the count before the second Mod keeps a negative step in range: index 0, step -1 and
  // count 5 give 4. With no entries the index stays as it is, yet the key press is still reported.
  if (count > 0) index = Mod(Mod(index + step, count) + count, count);
  return true;
}

// Texts

String LibraryFormBase::LT(const String& text) { return util::Language::TranslateText(text, true); }

String LibraryFormBase::LT(const String& text, const String& args) {
  // The text is translated before the arguments go in, so the lookup does not depend on their
  // values.
  return Replace(LT(text), args);
}

String LibraryFormBase::Replace(const String& text, const String& args) {
  return util::StringUtil::Replace(text, args);
}

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return util::StringUtil::Replace(text, oldStr, newStr);
}

}  // namespace pivra::morla::form
