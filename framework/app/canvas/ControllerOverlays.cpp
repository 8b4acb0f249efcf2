// The screen cursor, and the button hints that fade as the player learns the buttons.
#include "framework/app/builtin/SteamInputManager.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using graph::Graph;
using R::Library::Pivralib;

// The hints swell for the last stretch of every cycle of cursor draws.
constexpr int PULSE_CYCLE = 192;
// Draws 168 to 191 are the enlarged ones, 24 out of every 192. DrawScreenCursor moves the counter,
// DrawJoystickButtons reads it.
constexpr int PULSE_FROM = 168;
constexpr int CURSOR_LAYER = 1;

bool IsSteam() { return Config::APPLI_TYPE == Config::APPLITYPE_STEAM; }

// Without a controller, only the hints that also stand for a mouse button or a key are shown.
bool ServesWithoutController(int button, const String& rightLabel) {
  // The R hint depends on its label: it stays when the label says back or menu and goes with any
  // other.
  if (button == Canvas::JOYSTICK_INDEX_R)
    return rightLabel == "戻る" || rightLabel == "メニュー" || rightLabel == "ﾒﾆｭｰ";
  return button == Canvas::JOYSTICK_INDEX_X || button == Canvas::JOYSTICK_INDEX_Y;
}

// An overlay is never worth ending the game for, nor does it leave any state behind.
template <class Draw>
void DrawOverlay(Graphics& g, const char* name, Draw draw) {
  // The state is opened outside the try and closed after it, so what the callback pushed before
  // throwing an Exception is still undone and the next overlay starts from the same state.
  g.BeginState();
  try {
    draw();
  } catch (const Exception& e) {
    util::Log::Info(name, e);
  }
  g.EndState();
  g.SetRenderMode();
}

void PushScale(Graphics& g, float scale) {
  // There is no pop here, and a scale of 1 pushes nothing, so a caller can't pop a fixed number of
  // matrices. Call it inside DrawOverlay, whose EndState closes the whole state.
  if (scale != 1) g.PushMatrix(Matrix::ScaleTemporary(scale, scale));
}

}  // namespace

void Canvas::InitScreenCursor() {
  controllerIndex_ = 0;
  screenCursorResumptionFrame_ = screenCursorDrawFrame_ = 0;
}

void Canvas::SetScreenPointer(float pointerX, float pointerY) {
  // The pointer keeps the position as given; the cursor gets the clamped one.
  screenPointer_ = {pointerX, pointerY};
  SetScreenCursor(pointerX, pointerY);
}

void Canvas::SetScreenCursor(float cursorX, float cursorY) {
  // The lower limit is applied first and the upper one last, so on a canvas narrower than twice
  // SIDE_LIMIT the right-hand limit wins.
  screenCursor_[0] = std::min<float>(std::max<float>(cursorX, SIDE_LIMIT), GetWidth() - SIDE_LIMIT);
  screenCursor_[1] =
      std::min<float>(std::max<float>(cursorY, SIDE_LIMIT), GetHeight() - SIDE_LIMIT);
}

void Canvas::JumpScreenCursor(float cursorX, float cursorY) {
  SetScreenCursor(cursorX, cursorY);
  // Starts the countdown that DrawScreenCursor runs down by one a draw while it shows the ghost.
  screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

bool Canvas::IsScreenCursorPressed() {
  const ControllerFrame frame = ReadControllerFrame();
  // An okButton of -1 means that no button confirms. Y counts as well, but only while the top form
  // maps it to KeypadEnter.
  if (frame.okButton != -1 && GetJoystickPress(frame.okButton)) return true;
  return GetJoystickPress(JOYSTICK_INDEX_Y) && frame.topForm &&
         frame.topForm->JoystickYKeycode() == KeyCode::KeypadEnter;
}

void Canvas::DrawScreenCursor(Graphics& g) {
  // Advanced before the early return below, because the button hints take their pulse from this
  // counter even when no cursor is drawn.
  screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % PULSE_CYCLE;
  // The value from before the decrement is used for drawing, so the first draw after a jump sees
  // the full SCREENCURSOR_RESUME_MAX and the last ghost is drawn at 1.
  const int resumption = screenCursorResumptionFrame_;
  if (resumption > 0) screenCursorResumptionFrame_--;
  if (!Config::JOYSTICK_ENABLE || IsJoystick()) return;

  // On Steam the canvas sits in the middle of the screen: a screen 1920 wide and a canvas 1280
  // wide move the cursor right by 320.
  const int x =
      ToInt(screenCursor_[0]) + (IsSteam() ? (context::ScreenWidth() - GetWidth()) / 2 : 0);
  const int y =
      ToInt(screenCursor_[1]) + (IsSteam() ? (context::ScreenHeight() - GetHeight()) / 2 : 0);
  const int frame = IsScreenCursorPressed() ? 1 : 0;
  DrawOverlay(g, "DrawScreenCursor", [&] {
    Pivralib::ScreenCursor()->Draw(g, x, y, frame, CURSOR_LAYER);
    if (resumption <= 0) return;
    // After a jump, a large ghost shrinks onto the cursor so that the eye finds it.
    PushScale(g, Graph::Easing(1, 12, SCREENCURSOR_RESUME_MAX, resumption, -80));
    // Strength runs on the same countdown as size, so the ghost weakens while it shrinks.
    g.SetRenderMode(Graphics::OP_ADD,
                    Graph::Easing(0, 160, SCREENCURSOR_RESUME_MAX, resumption, -80));
    Pivralib::ScreenCursor()->Draw(g, x, y, frame, CURSOR_LAYER);
  });
}

void Canvas::SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale) {
  if (!showsButtonHints_) return;
  if (IsSteam() && !SteamInputManager::HasController() &&
      !ServesWithoutController(button, GetSoftLabelR()))
    return;
  if (IsSteam() && steamOffsetEnable_) {
    x += (context::ScreenWidth() - IApplication::GetCurrentApp()->GetWidth()) / 2;
    y += (context::ScreenHeight() - IApplication::GetCurrentApp()->GetHeight()) / 2;
  }

  for (ButtonHint& hint : joystickButtonDraw_) {
    // A hint is known by button and registerID together. Setting it again moves it and shows it,
    // but keeps its life and its first scale, so a hint that has faded out stays out.
    if (hint.button != button || hint.registerID != registerID) continue;
    hint.displayed = true;
    hint.x = x;
    hint.y = y;
    return;
  }
  joystickButtonDraw_.push_back(
      {button, registerID, true, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
  // Reached only when a hint is first added, since a known one has returned above.
  if (const Ref<form::FormBase> top = context::TopForm()) top->SetAutoCancelJoystick(button);
}

void Canvas::ResetJoystickButtonDraw() {
  // Hides the hints without removing them, so each keeps its remaining life until
  // SetJoystickButtonDraw shows it again.
  for (ButtonHint& hint : joystickButtonDraw_) hint.displayed = false;
}

void Canvas::RaiseJoystickButtonDraw() {
  for (ButtonHint& hint : joystickButtonDraw_) hint.life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

void Canvas::FadeButtonHints(int button) {
  for (ButtonHint& hint : joystickButtonDraw_) {
    // A hidden hint doesn't age, and life stops at 0, where DrawJoystickButtons skips it.
    if (hint.button == button && hint.displayed && hint.life > 0) hint.life--;
  }
}

void Canvas::DrawJoystickButtons(Graphics& g) {
  if (joystickButtonDraw_.empty()) return;
  // On Steam the hints follow the app's scale: a ratio of 900 gives 900 / 100 * 240 / 1080 = 2.
  float baseScale =
      IsSteam() ? IApplication::GetCurrentApp()->GetScaleRatio() / 100 * 240 / 1080 : 1;
  if (screenCursorDrawFrame_ >= PULSE_FROM) baseScale *= 1.1f;

  for (const ButtonHint& hint : joystickButtonDraw_) {
    if (!hint.displayed || hint.life <= 0) continue;
    DrawOverlay(g, "DrawJoystickButtons", [&] {
      PushScale(g, baseScale);
      // The two scales multiply: a base of 1.1 during the pulse and a hint scale of 80 draw at
      // 0.88.
      PushScale(g, hint.scale / 100.0f);
      g.SetRenderMode(Graphics::OP_ADD,
                      Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, hint.life, 0));
      Pivralib::DrawButtons(g, hint.x, hint.y, hint.button, 0, true);
    });
  }
}

}  // namespace pivra::morla::ui
