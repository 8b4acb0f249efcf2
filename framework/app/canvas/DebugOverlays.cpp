// Lines of text over the game that show what the devices and the forms report.
#include <fmt/format.h>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/Font.h"
#include "platform/Input.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;

constexpr int MARGIN = 8;
constexpr int TOP = 112;
constexpr int LINE_GAP = 2;
// Black at about half opacity, 128 of 255, so the game still shows through behind the text.
constexpr int SHADE = Graphics::GetColorOfRGB(0, 0, 0, 128);

// Pairs the label on screen with the index that GetJoystickAxis or GetJoystickButton is asked for.
struct ShownInput {
  const char* name;
  int index;
};
// One entry covers both directions of an axis, asked for by its left or up index.
constexpr ShownInput SHOWN_AXES[] = {{"L-Stick-LR", Canvas::JOYSTICK_INDEX_StickLLeft},
                                     {"L-Stick-UD", Canvas::JOYSTICK_INDEX_StickLUp},
                                     {"R-Stick-LR", Canvas::JOYSTICK_INDEX_StickRLeft},
                                     {"R-Stick-UD", Canvas::JOYSTICK_INDEX_StickRUp}};
constexpr ShownInput SHOWN_BUTTONS[] = {
    {"Button A", Canvas::JOYSTICK_INDEX_A},        {"Button B", Canvas::JOYSTICK_INDEX_B},
    {"Button X", Canvas::JOYSTICK_INDEX_X},        {"Button Y", Canvas::JOYSTICK_INDEX_Y},
    {"Button L", Canvas::JOYSTICK_INDEX_L},        {"Button R", Canvas::JOYSTICK_INDEX_R},
    {"Button ZL", Canvas::JOYSTICK_INDEX_ZL},      {"Button ZR", Canvas::JOYSTICK_INDEX_ZR},
    {"Button +", Canvas::JOYSTICK_INDEX_Plus},     {"Button -", Canvas::JOYSTICK_INDEX_Minus},
    {"D-Pad Left", Canvas::JOYSTICK_INDEX_Left},   {"D-Pad Up", Canvas::JOYSTICK_INDEX_Up},
    {"D-Pad Right", Canvas::JOYSTICK_INDEX_Right}, {"D-Pad Down", Canvas::JOYSTICK_INDEX_Down}};

void DrawLines(Canvas& canvas, Graphics& g, const Vector<String>& lines, int x, int y, int fontSize,
               int anchor) {
  // The pop below stands after the catch, so the font stack is level again even when a line fails
  // to draw. The lines after the failing one are left out.
  g.PushFont(fontSize);
  try {
    for (int i = 0; i < lines.Size(); i++) {
      // Each line starts fontSize + LINE_GAP below the one before: at size 36 from y 112, the
      // third line is at 112 + 2 * 38 = 188.
      canvas.DrawStringBG(g, lines[i], x, y + i * (fontSize + LINE_GAP), fontSize, Graphics::WHITE,
                          SHADE, anchor);
    }
  } catch (const Exception& e) {
    util::Log::Info("Debug overlay", e);
  }
  g.PopFont();
}

}  // namespace

void Canvas::DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize,
                          int textColor, int bgColor, int anchor) {
  // The width is measured with the font now set on g, while fontSize gives only the height of the
  // box. The caller has to push a font of that size first, as DrawLines does, or box and text
  // won't match.
  const int width = g.GetFont().StringWidth(text);
  // With a right anchor x is the text's right edge, so the box starts one width further left: x
  // 500 and width 120 fill from 380.
  g.FillRect(anchor & Graphics::ANCHOR_RIGHT ? x - width : x, y + 1, width, fontSize, bgColor);
  g.DrawString(text, x, y, anchor, textColor);
}

void Canvas::DrawDebugInfo(Graphics& g, int dx, int dy) {
  constexpr int FONT_SIZE = 36;
  if (!Config::DEBUG) return;

  Vector<String> lines{
      String("Screen(") + context::ScreenWidth() + "," + context::ScreenHeight() + ")",
      "Keyboard[" + context::Devices().TypedText() + "]",
      String("hasJoystick_[") + hasJoystick_ + "]"};
  if (Config::JOYSTICK_ENABLE) {
    for (const auto& [name, index] : SHOWN_AXES)
      lines.Add(fmt::format("{}[{:.2f}]", name, GetJoystickAxis(index)));
    for (const auto& [name, index] : SHOWN_BUTTONS)
      lines.Add(String(name) + (GetJoystickButton(index) ? "[o]" : "[x]"));
  }
  // A dx or dy of -1 asks for the default place, which on a canvas 1280 wide is a right edge at
  // 1272. The anchor is to the right in either case, so a given dx is also a right edge.
  DrawLines(*this, g, lines, dx == -1 ? GetWidth() - MARGIN : dx, dy == -1 ? TOP : dy, FONT_SIZE,
            Graphics::ANCHOR_RIGHT);
}

void Canvas::DrawDebugForm(Graphics& g) {
  if (!Config::DEBUG || !context::FormManager()) return;
  Vector<String> lines;
  // One line for each form, in the order of GetForms.
  for (const Ref<form::FormBase>& form : context::FormManager()->GetForms()) {
    lines.Add(form->ToString() + "    SoftKey(" + form->GetLeftSoftLabel() + "," +
              form->GetRightSoftLabel() + ")");
  }
  // Text size follows the app's scale: a ratio of 150 gives 150 * 12 / 100 = 18.
  const int fontSize = ToInt(IApplication::GetCurrentApp()->GetScaleRatio() * 12 / 100);
  DrawLines(*this, g, lines, MARGIN, TOP, fontSize, Graphics::ANCHOR_LEFT);
}

}  // namespace pivra::morla::ui
