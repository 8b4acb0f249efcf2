/*
 * Builds and drives the offscreen target behind a scrolling, zoomable scene. Create_offscreen
 * gives the target callbacks into the concrete screen's own StaticRender and DynamicRender, and
 * GetLayoutMethod supplies its size. Begin_dynamicRender then places the static layer by the
 * camera and uses up pending requests to render it again. The target and those requests are static
 * members of the template, so each instantiation has its own and one screen's request leaves the
 * other's alone.
 */
#include "game/screens/SceneForm.h"

#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/Camera.h"

namespace quilmar::form {

using main::AppData;

template <class Form>
bool SceneForm<Form>::ProcessBackKey() {
  const auto pad = surface::GamePad::GetInstance();
  // Without system save data the key is left unhandled, since the new mode could not be recorded
  // beside the pad's change.
  if (pad && pad->GetMode() == surface::GamePad::MODE_FULL && apdat_->sysSave_) {
    apdat_->sysSave_->ints[AppData::SYSSAVEI_PADMODE] = 1;
    pad->SetMode(surface::GamePad::MODE_PLAIN);
    return true;
  }
  return false;
}

template <class Form>
int SceneForm<Form>::GetTouchValue(int type, int index) {
  // The upper 16 bits name the kind of value, so 0xE0003 also reads the page; the base class gets
  // the type with its low bits cleared.
  if ((type & 0xFFFF0000) == VALUE_PAGE) return page_;
  return MyFormBase::GetTouchValue(type & 0xFFFF0000, index);
}

template <class Form>
void SceneForm<Form>::SetTouchValue(int type, int value) {
  if ((type & 0xFFFF0000) == VALUE_PAGE) {
    // The page is stored as given, with no range check.
    page_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & 0xFFFF0000, value);
}

template <class Form>
void SceneForm<Form>::GetLayoutMethod(int& width, int& height, int& format, int& filterMode) {
  const auto view = surface::GameView::GetInstance();
  // At the smallest zoom, 50, a 240 wide view shows 480 scene pixels, and the extra one makes the
  // target 481.
  width = view->GetGameWidth() * 100 / SCALE_MIN1 + 1;
  height = view->GetGameHeight() * 100 / SCALE_MIN1 + 1;
  format = 5;
  filterMode = 0;
}

template <class Form>
int SceneForm<Form>::GetGameWidth() const {
  // A zoom of 0 yields an empty extent instead of a division by zero; otherwise a 240 wide view at
  // 200 percent shows 120.
  if (scale_ == 0) return 0;
  return (surface::GameView::GetInstance()->GetGameWidth() - VIEW_X) * 100 / scale_;
}

template <class Form>
int SceneForm<Form>::GetGameHeight() const {
  if (scale_ == 0) return 0;
  return (surface::GameView::GetInstance()->GetGameHeight() - VIEW_Y) * 100 / scale_;
}

template <class Form>
void SceneForm<Form>::Create_offscreen() {
  // The cast holds only while Form is the class that derives from this SceneForm<Form>.
  Form* const form = static_cast<Form*>(this);
  pivra::morla::ui::IApplication::RunOnUiThread(
      [form] {
        // A screen set up again before it finished, as the town is when a save is loaded before
        // the screen opens, lets go of its old target: left alive, that one went on composing the
        // scene every frame and took the first look at the covers of a window just opened, so the
        // target shown kept the picture from before the window named them.
        if (offscreen_) offscreen_->Dispose();
        offscreen_ = Offscreen::CreateOffscreen(
            [form](Graphics& g, Offscreen& o) { return form->DynamicRender(g, o); },
            [form](Graphics& g, Offscreen& o) { return form->StaticRender(g, o); },
            [](int& w, int& h, int& format, int& filter) { GetLayoutMethod(w, h, format, filter); },
            0, 1, form);
      },
      true);
}

template <class Form>
void SceneForm<Form>::Apply_orientation() {
  if (const auto app = pivra::morla::ui::IApplication::GetCurrentApp()) {
    app->SetOrientation(
        cfg::MyConfig::ADMOB_ENABLE
            ? 0
            : AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_SCREEN_ORIENTATION]);
  }
}

template <class Form>
bool SceneForm<Form>::Is_staticChanged(const Offscreen& offscreen) {
  return isUpdateStaticRender || offscreen.IsEmpty();
}

template <class Form>
void SceneForm<Form>::Begin_dynamicRender(Graphics& g, Offscreen& offscreen) {
  offscreen.Clear(255, 0, 255, 0);
  g.SetClipEnable(false);
  offscreen.SetStaticsTransform(static_cast<float>(-ToInt(game::Camera::pos.x_)),
                                static_cast<float>(ToInt(game::Camera::pos.y_)), 0, 1, 1);
  g.SetDepthScale(1024.0f / AppData::ZSCALE);
  if (isUpdateStaticRender) {
    // With a count of 2, this render and the next both draw the static layer, and the second drops
    // the flag. A raised flag with a count of 0 still gets one render. Both are settled before
    // RenderStatics, so a request made during that call is kept.
    const int left = updateStaticRenderNum;
    updateStaticRenderNum = left - 1;
    if (left <= 1) isUpdateStaticRender = false;
    offscreen.RenderStatics();
  }
}

// The template's bodies are visible only here, so a further screen type needs its own line to
// link.
template class SceneForm<GameForm>;
template class SceneForm<MatchForm>;

}  // namespace quilmar::form
