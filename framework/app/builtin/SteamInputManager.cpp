/*
 * Draws up to three on-screen buttons for the desktop target and answers their touches. Each draw
 * method checks the platform first, then hands an icon to one shared routine that paints it and
 * registers its touch area through the caller's delegate. The touch handlers run later: a long
 * hold opens the trophy list in a debug build, and clicks open web or store pages. Whether the
 * review button still shows is kept in a preference and in a static copy of it, which the trophy
 * list can reset.
 */
#include "framework/app/builtin/SteamInputManager.h"

#include <algorithm>

#include "framework/app/builtin/FormLook.h"
#include "framework/app/builtin/TrophyManagementForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/sprites/Sprite.h"
#include "framework/storage/files/Prefbox.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using R::Library::Pivralib;
using surface::TouchEvent;
using surface::TouchOption;
using Manager = SteamInputManager;

// Touch values that no screen uses for anything else.
constexpr int GAMEPAD_VALUE = 20211130;
constexpr int KEYBOARD_VALUE = 20220329;
constexpr int REVIEW_VALUE = 20220418;

constexpr float HELP_SCALE = 0.5f;
constexpr float REVIEW_SCALE = 0.15f;
// How long a button has to be held in a debug build before the trophy list opens.
constexpr int TROPHY_HOLD_MS = 3000;

// When the current hold began, in ms. The gamepad and keyboard buttons share it, and each new
// touch overwrites it.
int64_t downButtonTime_ = 0;

// One button for the length of a draw call. The touch id comes from the caller, while the touch
// value tells the three buttons apart.
struct Icon {
  int set;
  float x, y, scale;
  int touchId, touchValue;

  Sprite FirstSprite() const { return Pivralib::seb(set)->GetSprite(0, 0); }
};

bool IsDesktop() { return Config::Platform() == common::cfg::Platforms::x86; }

// Whether the icon is pressed is read from the current surface, by the same id and value that are
// registered below. Without a surface it is drawn unpressed.
void DrawIcon(Graphics& g, const Icon& icon, const Manager::AddTouchDelegate& addTouch,
              const Ref<TouchOption>& option) {
  const auto surface = surface::SurfaceManagerBase::currentSurface_;
  const bool pressed = surface && surface->CheckTouch(icon.touchId, icon.touchValue);
  {
    const form::look::Scaled scaled(g, icon.scale * (pressed ? 1.1f : 1));
    // The highlight must not leak into what is drawn next, so the blend mode is restored when this
    // block ends.
    g.PushBlendMode();
    Finally popBlendMode([&] { g.PopBlendMode(); });
    if (pressed) g.SetBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
    Pivralib::seb(icon.set)->Draw(g, icon.x, icon.y);
  }
  const Sprite sprite = icon.FirstSprite();
  // The area follows the sprite's own offset and size but not the 1.1 enlargement, so it stays put
  // while pressed. With x 100, scale 0.5, a sprite offset of -20 and a width of 40, it starts at
  // 90 and is 20 wide.
  addTouch(g, icon.touchId, ToInt(icon.x + sprite.X() * icon.scale),
           ToInt(icon.y + sprite.Y() * icon.scale), ToInt(sprite.W() * icon.scale),
           ToInt(sprite.H() * icon.scale), icon.touchValue, option);
}

Ref<TouchOption> HelpOption(TouchOption::OnTouchEventDelegate onTouch) {
  return TouchOption::Create()->Margin(15, 15, 15, 15)->OnTouchEvent(std::move(onTouch));
}

// TYPE_ENTER starts the clock and TYPE_ON events compare against it. Outside a debug build this
// does nothing.
void OpenTrophiesOnHold(TouchEvent& e) {
  if (!Config::DEBUG) return;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (e.type == TouchEvent::TYPE_ENTER) downButtonTime_ = now;
  if (e.type != TouchEvent::TYPE_ON || now - downButtonTime_ <= TROPHY_HOLD_MS) return;
  IApplication::instance_->GetFormManager()->Push(MakeRef<form::TrophyManagementForm>());
  // Restarts the clock, so that a finger still down does not push another form at the very next
  // event.
  downButtonTime_ = now;
}

// Serves both the long hold and the click. While no help page is set, a click does nothing.
void OnKeyboardButton(TouchEvent& e) {
  OpenTrophiesOnHold(e);
  const String page = platform::Machine::Current().settings().GetString("help.url");
  // Opening it adds the language.
  if (e.type == TouchEvent::TYPE_CLICK && !page.IsEmpty())
    Canvas::OpenBrowser(page + "#controlmap");
}

// The state is set and saved before the store opens, so the button is gone from the next draw on
// and stays away after a restart.
void OnReviewButton(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_CLICK) return;
  Manager::steamThanksState_ = 1;
  io::Prefbox::SetInt(Manager::PREF_STEAM_REVIEW, 1);
  io::Prefbox::Save();
  Canvas::OpenBrowser("ms-windows-store://pdp/?productid=" + Config::MAINPRODUCT_ID);
}

// From a point on one of the icon's edges to its middle.
float ToMiddle(int anchor, int near, int far, float size) {
  // The near edge wins if both bits are set, and neither bit means the point is the middle
  // already. For a size of 30, near gives 15, far gives -15 and neither gives 0.
  return (anchor & near) != 0 ? size / 2 : (anchor & far) != 0 ? -size / 2 : 0;
}

}  // namespace

Manager::DigialButton Manager::Buttons::Up("Up"), Manager::Buttons::Down("Down"),
    Manager::Buttons::Left("Left"), Manager::Buttons::Right("Right"), Manager::Buttons::SoftL("L"),
    Manager::Buttons::SoftR("R"), Manager::Buttons::TriggerL("TriggerL"),
    Manager::Buttons::TriggerR("TriggerR"), Manager::Buttons::Start("Start"),
    Manager::Buttons::Option("Option"), Manager::Buttons::Select("A"), Manager::Buttons::Back("B"),
    Manager::Buttons::X("X"), Manager::Buttons::Y("Y");
Manager::AnalogButton Manager::Buttons::StickL("StickL"), Manager::Buttons::StickR("StickR");

// Puts the control back to rest and drops a pulse that nobody has read.
void SteamInputManager::Button::Update() {
  pulse_ = false;
  X = 0;
  Y = 0;
  State = false;
}

void SteamInputManager::Button::CreateVisibility(Image& image) {
  const auto pixels = image.GetPixels(0, 0, image.Width(), image.Height());
  // A visible pixel is coloured when its lowest channel is under 0.9: (1, 1, 0.5) counts, (0.95,
  // 0.95, 0.95) passes for white.
  const auto coloured = [](platform::Color p) {
    return p.a > 0 && std::min({p.r, p.g, p.b}) < 0.9f;
  };
  // One coloured pixel is enough to leave the image alone. This also makes a second call harmless,
  // since inverted white is dark and therefore counts as coloured.
  if (std::ranges::any_of(pixels, coloured)) return;
  for (platform::Color& p : pixels) {
    // Alpha is kept, so the outline stays as it was, and fully transparent pixels are not touched.
    if (p.a > 0) p = {1 - p.r, 1 - p.g, 1 - p.b, p.a};
  }
  image.SetPixels(0, 0, image.Width(), image.Height(), pixels);
  image.Apply();
}

// Answers the right-click picture whatever button is asked for.
Ref<Image> SteamInputManager::GetMouseButtonImage(int /*button*/) {
  return Pivralib::img(Pivralib::RightClick()->GetSprite(0, 0).TexId());
}

void SteamInputManager::DrawButton(Graphics& g, int x, int y, int id,
                                   const AddTouchDelegate& addTouch) {
  constexpr int HINT_OFFSET = 14;
  constexpr int HINT_REGISTER_ID = 24;
  if (!IsDesktop()) return;
  const form::look::ScreenOrigin origin(g);
  DrawIcon(g, {Pivralib::BUTTON_GAMEPAD, float(x), float(y), HELP_SCALE, id, GAMEPAD_VALUE},
           addTouch, HelpOption(OpenTrophiesOnHold));

  const float ratio = IApplication::instance_->GetScaleRatio();
  // Registers the hint for the ZL button up and to the left of the icon, converted by the scale
  // ratio in percent. With x 214 and a ratio of 200, the hint goes to (214 - 14) * 200 / 100 =
  // 400.
  Canvas::GetInstance()->SetJoystickButtonDraw(
      Canvas::JOYSTICK_INDEX_ZL, ToInt((x - HINT_OFFSET) * ratio / 100),
      ToInt((y - HINT_OFFSET) * ratio / 100), HINT_REGISTER_ID);
}

void SteamInputManager::DrawKeyboardButton(Graphics& g, int x, int y, int id,
                                           const AddTouchDelegate& addTouch) {
  if (!IsDesktop() || Config::IsXboxConsole()) return;
  const form::look::ScreenOrigin origin(g);
  DrawIcon(g, {Pivralib::BUTTON_KEYBOARD, float(x), float(y), HELP_SCALE, id, KEYBOARD_VALUE},
           addTouch, HelpOption(OnKeyboardButton));
}

void SteamInputManager::DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id,
                                         const AddTouchDelegate& addTouch, int button) {
  constexpr int HINT_SCALE = 67;
  if (!IsDesktop() || Config::IsXbox()) return;
  // The preference is read once and then served from the static. Setting the static back to -1
  // forces another read.
  if (steamThanksState_ == -1) steamThanksState_ = io::Prefbox::GetInt(PREF_STEAM_REVIEW, 0);
  if (steamThanksState_ == 1) return;

  const form::look::ScreenOrigin origin(g);
  Icon icon{Pivralib::BUTTON_REVIEW, float(x), float(y), scale * REVIEW_SCALE, id, REVIEW_VALUE};
  const Sprite sprite = icon.FirstSprite();
  // The caller's point may lie on an edge or corner, whereas the icon is placed by its middle. A
  // sprite 200 wide at scale 0.15 measures 30, so a left anchor moves x by 15.
  icon.x +=
      ToMiddle(anchor, Graphics::ANCHOR_LEFT, Graphics::ANCHOR_RIGHT, sprite.W() * icon.scale);
  icon.y +=
      ToMiddle(anchor, Graphics::ANCHOR_TOP, Graphics::ANCHOR_BOTTOM, sprite.H() * icon.scale);
  DrawIcon(g, icon, addTouch,
           TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
               ->Margin(5, 5, 5, 5)
               ->Button(button, 0, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, HINT_SCALE)
               ->OnTouchEvent(OnReviewButton));

  if (button == -1 || Config::FRAMEWORK) return;
  // The hint sits at the sprite's top right corner, the same corner that the touch option names.
  Joystick::ShowButton(g, static_cast<Joystick::Buttons>(button),
                       icon.x + (sprite.W() + sprite.X()) * icon.scale,
                       icon.y + sprite.Y() * icon.scale, HINT_SCALE);
}

}  // namespace pivra::morla::ui
