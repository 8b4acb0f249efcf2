/*
 * Looks up sprites, images and sounds by number in one shared pack, and draws spinners, touch
 * rings, controller guides and link buttons with them. The pack must be set in `resource` before
 * any of this is called. Spinner steps, their timing and the auto-save position are static, so
 * every caller shares and advances the same animation. Link buttons go through one helper that
 * both paints the picture and registers a touch region, so they need a current surface.
 */
#include "framework/app/canvas/Pivralib.h"

#include "framework/app/builtin/SteamInputManager.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace R::Library {
namespace {

using namespace pivra::morla::ui;
using namespace pivra::morla::surface;
using pivra::common::cfg::Config;
using pivra::morla::graph::Graph;

// Should divide 360 evenly, as the angle of a step is worked out in whole numbers: 360 / 12 = 30
// degrees.
constexpr int STEPS_PER_TURN = 12;
constexpr int LINK_TOUCH_ID = 3;
// By default both link buttons use the same touch ID, so these values are what tells them apart.
constexpr int PRIVACY_TOUCH_VALUE = 310;
constexpr int CURRENCY_TOUCH_VALUE = 561;

// Draws with the matrix in force and takes it off again even if draw throws, which a sprite lookup
// can do.
template <class Draw>
void Under(Graphics& g, const Matrix& matrix, Draw draw) {
  g.PushMatrix(matrix);
  Finally popMatrix([&] { g.PopMatrix(); });
  draw();
}

void DrawSpinner(Graphics& g, float x, float y, int step) {
  // Step 14 wraps to 2 and is drawn at 60 degrees.
  Under(g, Matrix::RotateTemporary(step % STEPS_PER_TURN * (360 / STEPS_PER_TURN)),
        [&] { Pivralib::ConnectingAnim()->Draw(g, x, y, 0); });
}

// Turns a percentage into a factor: 200 becomes 2.
float ScreenScale() { return IApplication::GetCurrentApp()->GetScaleRatio(false) / 100; }

// A button that opens one of the maker's pages. Its pressed picture is the frame after `frame`.
struct LinkButton {
  Ref<Seb> art;
  int frame;
  // Elements 2 and 3 are the width and the height.
  FixedArray<int, 4> bounds;
  int touchId, touchValue;
  String path;
};

// Answers the button's top left corner.
FixedArray<int, 2> DrawLinkButton(Graphics& g, const LinkButton& button, int x, int y, int anchor) {
  // Added on all four sides of the touch region but not to the picture: a button of 100 by 40
  // answers to touches on 120 by 60.
  constexpr int TOUCH_MARGIN = 10;
  SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
  const int width = button.bounds[2];
  const int height = button.bounds[3];
  // From here on the anchor is settled, and `at` is a top left corner.
  const FixedArray<int, 2> at = Graphics::GetAnchorPosition(x, y, width, height, anchor);
  button.art->Draw(g, at[0], at[1],
                   button.frame + (view.CheckTouch(button.touchId, button.touchValue) ? 1 : 0));

  // The path is copied into the handler, because the button passed in is a temporary that is gone
  // by the time a touch arrives.
  const auto open = [path = button.path](TouchEvent& e) {
    // The page opens on release, not on press.
    if (e.type == TouchEvent::TYPE_UP) Canvas::OpenBrowser(Canvas::PageOn("site.url", path));
  };
  // The picture is drawn relative to the origin of g, but the touch region isn't, so the origin is
  // added here.
  view.AddTouchComponent(button.touchId, at[0] + g.GetOriginX() - TOUCH_MARGIN,
                         at[1] + g.GetOriginY() - TOUCH_MARGIN, width + 2 * TOUCH_MARGIN,
                         height + 2 * TOUCH_MARGIN, button.touchValue,
                         TouchOption::Create(TouchOption::FLAG_SAME_ID)->OnTouchEvent(open));
  return at;
}

Ref<Seb> ButtonGuides(int style) {
  switch (style) {
    case Canvas::JOYSTICK_BUTTON_SWITCH: return Pivralib::ButtonsSwitch();
    case Canvas::JOYSTICK_BUTTON_PS4: return Pivralib::ButtonsPs4();
    case Canvas::JOYSTICK_BUTTON_XBOX: return Pivralib::ButtonsXbox();
    // DrawButtons takes null as a sign to draw no picture.
    default: return nullptr;
  }
}

}  // namespace

Ref<Seb> Pivralib::seb(int index) { return resource->seb[index]; }
Ref<Image> Pivralib::img(int index) { return resource->img[index]; }
Ref<SoundBase> Pivralib::sound(int index) { return resource->sound[index]; }

void Pivralib::DrawConnectingAnim(Graphics& g, bool bg) {
  SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
  DrawConnectingAnim(g, view.GetGameWidth() / 2, view.GetGameHeight() / 2, bg);
}

void Pivralib::DrawConnectingAnim(Graphics& g, int x, int y, bool bg) {
  constexpr int64_t STEP_MS = 100;
  constexpr int64_t RESTART_AFTER_MS = 10000;

  const int64_t passed = java::lang::JSystem::CurrentTimeMillis() - lastConnectingTime_;
  // Covers the very first call too: lastConnectingTime_ is then 0, and the steps since that time
  // would be far too many for the int counter.
  if (passed > RESTART_AFTER_MS) {
    lastConnectingTime_ += passed;
    connectingFrame_ = 0;
  } else {
    // Moves on by whole steps only and keeps the rest. After 250 ms the time advances by 200 and
    // the frame by 2, and the other 50 ms count towards the next step.
    lastConnectingTime_ += passed / STEP_MS * STEP_MS;
    connectingFrame_ += static_cast<int>(passed / STEP_MS);
  }
  if (bg) ConnectingBg()->Draw(g, x, y);
  DrawSpinner(g, x, y, connectingFrame_);
}

void Pivralib::SetAutoSavePosition(int x, int y) {
  autosaveX_ = x;
  autosaveY_ = y;
}

void Pivralib::DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling) {
  const float s = scaling ? ScreenScale() : 1;
  // Runs by calls and not by the clock, so two calls in one frame turn the spinner twice as fast.
  autosaveFrame_ = (autosaveFrame_ + 1) % STEPS_PER_TURN;
  Under(g, Matrix::ScaleTemporary(s, s), [&] {
    if (bg)
      g.FillRect(s * (autosaveX_ - 30), s * autosaveY_, 61, 61,
                 Graphics::GetColorOfRGB(0, 0, 0, 128));
    Under(g, Matrix::ScaleTemporary(0.5f, 0.5f),
          [&] { DrawSpinner(g, s * autosaveX_, s * (autosaveY_ + 37), autosaveFrame_); });
    AutoSave()->Draw(g, s * autosaveX_, s * autosaveY_, 0);
  });
}

void Pivralib::DrawNewText(Graphics& g, float x, float y, int frame, float scale) {
  constexpr int FRAMES = 16;
  const auto draw = [&] { NewText()->Draw(g, x, y, frame % FRAMES); };
  // At the normal size no matrix is needed, so none is pushed.
  if (scale == 1) return draw();
  Under(g, Matrix::ScaleTemporary(scale, scale), draw);
}

void Pivralib::DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame) {
  constexpr int RING = 80;
  // Gives the easing at least one frame to run over when the caller passes zero or less.
  maxFrame = std::max(maxFrame, 1);
  // Fades from 255 to 0 over maxFrame frames; once it reaches 0, nothing is drawn.
  const int alpha = Graph::Easing(255, 0, maxFrame, frame, 0);
  if (alpha <= 0) return;

  const Ref<Image> ring = img(IMG_TOUCH_EFFECT);
  // Grows from 80 to 120 at a screen scale of 1. Half the size is taken off x and y below, so the
  // ring spreads evenly around the touch.
  const float size = ScreenScale() * Graph::Easing(1.0f, 1.5f, maxFrame, frame, 0) * RING;
  g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.DrawScaledImage(ring, x - size / 2, y - size / 2, size, size, 0, 0, RING, RING);
  // Sets plain drawing again, whatever mode the caller had before. Without this, later drawing
  // would go on adding its colours.
  g.SetRenderMode(Graphics::OP_REPL, 255, 0);
}

void Pivralib::DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer,
                           bool autoKeyReverse, bool force) {
  const bool keyboardOnly =
      Config::APPLI_TYPE == Config::APPLITYPE_STEAM && !SteamInputManager::HasController();
  // With no controller on Steam, only the R guide or a forced one is drawn. For the others the
  // form isn't told of the guide either, as this returns before that step.
  if (keyboardOnly && !force && buttonFrame != Canvas::JOYSTICK_INDEX_R) return;

  const Canvas& canvas = *Canvas::GetInstance();
  // Makes the guide follow the keys now assigned to cancel and OK, so a reversed layout shows the
  // right button.
  if (autoKeyReverse && buttonFrame == Canvas::JOYSTICK_INDEX_B) {
    buttonFrame = canvas.GetJoystickKeyCancel();
  } else if (autoKeyReverse && buttonFrame == Canvas::JOYSTICK_INDEX_A) {
    buttonFrame = canvas.GetJoystickKeyOK();
  }
  if (layer == 1 && buttonFrame >= Canvas::JOYSTICK_INDEX_StickLLeft &&
      buttonFrame <= Canvas::JOYSTICK_INDEX_StickLDown) {
    // Keeps the place within the run: the second stick direction becomes the second frame from
    // JOYSTICK_INDEX_DpadN. Both runs must therefore list their directions in the same order.
    buttonFrame += Canvas::JOYSTICK_INDEX_DpadN - Canvas::JOYSTICK_INDEX_StickLLeft;
  }

  if (const Ref<Seb> guides = ButtonGuides(canvas.GetJoystickButtonType()))
    guides->Draw(g, x, y, buttonFrame, 0);
  if (const auto form = context::CurrentForm(); form && AutoCancelJoystick)
    form->SetAutoCancelJoystick(buttonFrame);
}

void Pivralib::DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor) {
  // The fourth argument is an anchor in this overload but a touch ID in the longer one, so adding
  // an argument at the end changes what the fourth one means.
  DrawPrivacyPolicy(g, x, y, LINK_TOUCH_ID, anchor);
}

void Pivralib::DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor) {
  const String path = String("priv.html?pid=") + Config::PID;
  DrawLinkButton(
      g,
      {PrivacyPolicy(), 0, PrivacyPolicy()->GetBoundingRect(), touchId, PRIVACY_TOUCH_VALUE, path},
      x, y, anchor);
}

void Pivralib::DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int anchor) {
  DrawCurrencyPolicy(g, x, y, style, LINK_TOUCH_ID, anchor);
}

void Pivralib::DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int touchId, int anchor) {
  // The button belongs to iPhone builds running in Japanese. Editor and debug builds show it as
  // well; elsewhere the call draws nothing and registers no touch region.
  const bool required =
      Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && pivra::morla::util::Language::Japanese();
  if (!required && !Config::MORLA_EDITOR && !Config::DEBUG) return;

  const String prefix = platform::Machine::Current().settings().GetString("site.settlement_prefix");
  const String path = "iphone/settlement/" + prefix + Config::PID + "_settlement.html";
  // Each style has two frames, normal and pressed: style 1 uses frames 2 and 3.
  const FixedArray<int, 4> bounds = CurrencyPolicy()->GetBoundingRect(style * 2);
  const FixedArray<int, 2> at = DrawLinkButton(
      g, {CurrencyPolicy(), style * 2, bounds, touchId, CURRENCY_TOUCH_VALUE, path}, x, y, anchor);

  // The label is separate text laid over the picture, so it has to be drawn after DrawLinkButton
  // and placed from the corner that it returns.
  const int middle = at[1] + bounds[3] / 2;
  g.PushFont(style == 0 ? 8 : 5);
  Finally popFont([&] { g.PopFont(); });
  g.SetColor(Graphics::BLACK);
  if (style == 0) {
    g.DrawString("資金決済法に基づく表示", at[0] + bounds[2] / 2, middle + 1,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  } else {
    // Other styles split the same label into two smaller lines, starting 4 from the left edge and
    // set 8 apart.
    g.DrawString("資金決済法に", at[0] + 4, middle - 3, Graphics::ANCHOR_MIDDLE);
    g.DrawString("基づく表示", at[0] + 4, middle + 5, Graphics::ANCHOR_MIDDLE);
  }
}

}  // namespace R::Library
