/*
 * Draws one frame of the form stack and everything laid over it. OnDraw renews the surface layout
 * and calls Paint, which draws the surfaces, the print form, the components and the overlays in
 * that order. Draw renders the forms from the bottom up through DrawStack and DrawForm, then the
 * floating components, or a loading screen while a form change runs on a worker. At the end
 * EndRepaint puts the top form back to MODE_PREUPDATE, the mode in which the frame code gives a
 * form its next turn, so updating and drawing alternate.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/component/UIComponent.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/MaterialManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Font.h"
#include "framework/services/ads/InterstitialAd.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using R::Library::Pivralib;
using surface::SurfaceManagerBase;
using ui::Canvas;
using ui::Graphics;
using ui::IApplication;
using util::Log;

// Keeps what is drawn in its scope from registering touch areas.
class TouchesOff {
 public:
  // With off false, or with no current surface, surface_ stays empty and the destructor changes
  // nothing.
  explicit TouchesOff(bool off) {
    if (off) surface_ = SurfaceManagerBase::currentSurface_;
    if (!surface_) return;
    // Remembering the earlier setting lets scopes nest: an inner one gives back what the outer one
    // chose.
    wasOn_ = surface_->registTouch_;
    surface_->SetTouchRegistEnable(false);
  }
  // A copy would restore the setting a second time, at the end of its own life.
  TouchesOff(const TouchesOff&) = delete;
  TouchesOff& operator=(const TouchesOff&) = delete;
  ~TouchesOff() {
    if (surface_) surface_->SetTouchRegistEnable(wasOn_);
  }

 private:
  Ptr<surface::SurfaceBase> surface_;
  bool wasOn_ = false;
};

void BeginFrameCounts() {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount = 0;
    Config::drawStringCount = 0;
    Config::drawShapeCount = 0;
    Config::drawImageArea = 0;
    Config::drawSourceImageArea = 0;
  }
  // Goes back to 0 instead of overflowing: 2147483646 + 1 equals the divisor, so the remainder is
  // 0. It advances even when the other counts are off.
  Config::checkCount = (Config::checkCount + 1) % std::numeric_limits<int>::max();
}

void DrawStoreBackground(Graphics& g) {
  constexpr auto REPEAT = ui::Seb::WrapModes::Repeat;
  Pivralib::SteamBg()->DrawRect(g, 0, 0, g.width_, g.height_, 0, REPEAT, REPEAT);
}

void DrawOverlays(Graphics& g, Canvas& canvas) {
  ad::InterstitialAd::DrawLoading(g);
  canvas.DrawJoystickButtons(g);
  canvas.DrawTouchEffect(g);
  if (const auto view = canvas.GetFirstSurface(); view && util::Profiler::Visible()) {
    util::Profiler::Draw(g, view->x_, view->y_, view->width_, view->height_);
  }
}

// The lowest form that can be seen, where forms say whether they fill the screen.
int FirstUncovered(const Array<Ref<FormBase>>& forms) {
  // With a full-screen form at 1 and a window that shows lower forms at 2, the result is 1. Form 0
  // is not tested, since it is the answer when no other form qualifies.
  for (int i = forms.Length() - 1; i > 0; i--) {
    if (forms[i]->IsFilledScreen() && forms[i]->IsAlive() && !forms[i]->IsShowLowerForm()) return i;
  }
  return 0;
}

bool ShowsThrough(const Array<Ref<FormBase>>& forms, int index, int end) {
  // The form at end has nothing above it, so the loop is empty and it shows.
  for (int i = index + 1; i <= end; i++) {
    if (!forms[i]->IsShowLowerForm()) return false;
  }
  return true;
}

}  // namespace

void FormManagerBase::OnDraw() {
  if (GetFormsNum() == 0) return;
  // Without this no form would ever be updated again.
  Finally end([&] { EndRepaint(); });
  // Runs before EndRepaint, as scope guards unwind in reverse order. AskToQuit holds the quit
  // question back until this flag is set, and a repaint cut short by drawskip_ sets it too.
  Finally drawn([&] { terminationPictureDrawn_ = showTerminationDialog_; });

  const auto canvas = Canvas::GetInstance();
  if (asyncRunning_) canvas->SetSoftLabel("", "", nullptr, nullptr);
  PreDraw();
  BeginFrameCounts();

  const auto surfaces = canvas->surfaceManager_;
  if (surfaces) surfaces->ClearTouchComponent();
  // Holds for one repaint, since EndRepaint clears the flag.
  if (drawskip_) return;
  if (surfaces) surfaces->DoAdjustSurfaceLayout();
  Paint();
}

void FormManagerBase::Paint() {
  const auto canvas = Canvas::GetInstance();
  const auto g = canvas->BeginPaint();
  // Without a graphics context no paint was begun, so the guard below, with its EndPaint, must not
  // be set up yet.
  if (!g) return;
  Finally endPaint([&] {
    canvas->EndPaint();
    ui::Image::UnuseExpirationImages();
    graphics::MaterialManager::GetInstance()->RemoveInvalidMaterials();
  });

  canvas->ResetJoystickButtonDraw();
  // A changed surface makes the next Draw show even the forms that others cover.
  if (std::exchange(surfaceChanged_, false)) drawall_ = true;
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) DrawStoreBackground(*g);
  ui::Joystick::UpdateOnceButtons();

  const auto surfaces = canvas->surfaceManager_;
  {
    // Closes touch registration at the end of this block, also when drawing throws, and so before
    // the components and overlays are drawn.
    Finally closeRegistration([&] {
      if (surfaces) surfaces->EndTouchRegist(*g);
    });
    if (surfaces) {
      surfaces->BeginTouchRegist(*g);
      surfaces->Draw(*g);
    }
    if (printForm_) DrawPrintForm(*g);
  }
  if (surfaces) surfaces->DrawComponents(*g);
  DrawOverlays(*g, *canvas);
}

void FormManagerBase::EndRepaint() {
  const auto top = GetTopForm();
  if (top && top->IsAlive()) top->formProcMode_ = MODE_PREUPDATE;
  drawskip_ = false;
  Drawn();
  ui::ResourceManager::CloseJarCache();
  DropFormsIfTerminated();
}

void FormManagerBase::Draw(Graphics& g) {
  // During a form change the forms belong to the worker, so the stack is left alone.
  if (asyncRunning_) return DrawChangeScreen(g);
  try {
    DrawStack(g);
    DrawFloatingComponents(g);
  } catch (const Exception& e) {
    // An exception ends the stack at the form that threw: forms above it and the floating
    // components are missing from this picture, but Paint carries on.
    Log::Info(e);
  }
  drawall_ = false;
}

void FormManagerBase::DrawStack(Graphics& g) {
  // A form may push another while it draws; that one shows from the next repaint on.
  const auto forms = GetForms();
  int start = 0;
  int end = forms.Length() - 1;
  if (Config::FRAMEWORK) {
    drawall_ = false;
    start = FirstUncovered(forms);
    // Forms above the waiting one are left out: with four forms and the second waiting, end drops
    // from 3 to 1. An index below start changes nothing.
    if (const int waiting = GetFormIndex(GetWaitForm()); waiting >= start) end = waiting;
  }

  // Read once, so each form starts with the same font whatever the one before it has set.
  const ui::Font font = g.GetFont();
  const auto surface = SurfaceManagerBase::currentSurface_;
  for (int i = start; i <= end; i++) {
    const Ref<FormBase>& form = forms[i];
    // A form that fills the screen stays in view under the windows it opens, as a main window
    // does, so that they stand over it rather than over what it covers.
    const bool shows = drawall_ || ShowsThrough(forms, i, end) ||
                       (Config::FRAMEWORK ? form->IsFilledScreen()
                                          : form->CheckMainWindow() || form->IsFilledScreen());
    if (!shows) continue;
    // While a wait runs no form registers touches. Otherwise the uppermost drawn form does, along
    // with those the surface forces.
    const bool takesTouches =
        !IsWait() && (i == end || (surface && surface->CanForceRegistTouch(form)));
    DrawForm(g, form, font, takesTouches);
  }
}

void FormManagerBase::DrawForm(Graphics& g, const Ref<FormBase>& form, const ui::Font& font,
                               bool takesTouches) {
  if (!form->IsAlive()) return;
  const TouchesOff touchesOff(!takesTouches);
  // Read once, so that begin and end match even if the setting changes while the form draws.
  const bool batched = SurfaceManagerBase::IsAutoGLRender();
  SetCurrentForm(form);
  if (batched) g.BeginGLRender(true);
  // Also runs when the form's Draw throws, so neither the current form nor an open batch is left
  // behind for the next one.
  Finally leave([&] {
    SetCurrentForm(nullptr);
    if (batched) g.EndGLRender(false);
  });
  g.SetFont(font);
  DoMethod(*form, CallMethodType::Draw, &g);
}

void FormManagerBase::DrawFloatingComponents(Graphics& g) {
  const TouchesOff touchesOff(IsWait());
  // Goes through the whole stack, so a floating component shows even if its own form is hidden.
  // Coming after the forms, it lies above their windows.
  for (const Ref<FormBase>& form : GetForms()) {
    const auto components = form->Components();
    for (int i = 0; i < components.Size(); i++) {
      const auto floating = components[i];
      if (floating->DisplayMode == component::DisplayModes::Float) floating->Draw(g);
    }
  }
}

void FormManagerBase::SetPrintForm(const Ref<FormBase>& form) {
  // The old form is finished before the new one is initialised. Passing null just removes the old
  // one.
  if (const auto old = printForm_) DoMethod(*old, CallMethodType::Finish);
  printForm_ = form;
  if (form) DoMethod(*form, CallMethodType::Init);
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
  // The surfaces drawn before this may have left an origin or a clip behind.
  g.SetOrigin(0, 0);
  g.ClearClip();
  try {
    // The local reference keeps the form alive if its own Draw replaces printForm_.
    const auto form = printForm_;
    DoMethod(*form, CallMethodType::Draw, &g);
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

// Loading screens

int64_t FormManagerBase::LoadingTime() const {
  // With no start time this is the clock itself, which still turns the spinner.
  return JSystem::CurrentTimeMillis() - asyncBeginTime_.value_or(0);
}

void FormManagerBase::DrawChangeScreen(Graphics& g) {
  // The first loading picture sets the start, and later ones measure from it.
  if (!asyncBeginTime_) asyncBeginTime_ = JSystem::CurrentTimeMillis();
  // A custom method replaces the whole default screen and gets the milliseconds elapsed so far.
  if (asyncMethod_) return asyncMethod_(g, LoadingTime());

  const auto surface = SurfaceManagerBase::currentSurface_;
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, surface->GetGameWidth(), surface->GetGameHeight());
  DrawLoadingMark(g, "Loading");
}

void FormManagerBase::DrawLoading(Graphics& g, int screenAlpha, int screenColor,
                                  const String& text) {
  if (asyncMethod_) return asyncMethod_(g, LoadingTime());

  const auto surface = SurfaceManagerBase::currentSurface_;
  g.PushOrigin(0, 0, false);
  Finally popOrigin([&] { g.PopOrigin(); });
  g.SetColor(screenColor);
  // At 0 or below just the mark is drawn, and from 255 up the fill is opaque. In between, the two
  // weights add up to 255, such as 64 and 191.
  if (screenAlpha > 0) {
    const bool translucent = screenAlpha < 255;
    if (translucent) g.PushRenderMode(Graphics::OP_ADD, screenAlpha, 255 - screenAlpha);
    g.FillRect(0, 0, surface->GetGameWidth(), surface->GetGameHeight());
    if (translucent) g.PopRenderMode();
  }
  DrawLoadingMark(g, text);
}

// A spinner above a text, in the bottom right corner.
void FormManagerBase::DrawLoadingMark(Graphics& g, const String& text) {
  constexpr int FONT_SIZE = 8;
  constexpr float SPINNER_SCALE = 0.13f;
  constexpr int STEP_MS = 100;
  constexpr int STEP_DEGREES = 30;

  const auto surface = SurfaceManagerBase::currentSurface_;
  const int right = surface->GetGameWidth() - 4;
  const int bottom = surface->GetGameHeight() - 4;
  g.PushFont(FONT_SIZE);
  Finally popFont([&] { g.PopFont(); });
  // Measured after PushFont, because the width depends on the font.
  const int textWidth = g.StringWidth(text);
  {
    // Whole steps of 100 ms make the spinner jump by 30 degrees: 1350 ms is 13 steps or 390
    // degrees, which becomes 30. A full turn takes 1200 ms.
    const auto degrees = static_cast<float>(LoadingTime() / STEP_MS * STEP_DEGREES % 360);
    g.PushMatrix(ui::Matrix::ScaleTemporary(SPINNER_SCALE, SPINNER_SCALE));
    g.PushMatrix(ui::Matrix::RotateTemporary(degrees));
    // Both matrices must be gone before the text is drawn, or it would be shrunk and turned as
    // well.
    Finally popMatrices([&] {
      g.PopMatrix();
      g.PopMatrix();
    });
    IApplication::GetResource()->DrawSeb(g, right - textWidth / 2, bottom - 16,
                                         Pivralib::CONNECTING_ANIM);
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, right - textWidth, bottom, Graphics::ANCHOR_BOTTOM);
}

}  // namespace pivra::morla::form
