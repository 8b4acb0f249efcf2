/*
 * Feeds an Input from SDL events. Translate sends each event it knows to a helper or straight on
 * as a post, with pointer positions brought to the drawn size and y turned to count from the
 * bottom. Between events the object remembers only which controllers are open and which place each
 * finger holds.
 */
#include "platform/desktop/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A resting stick is never quite at 0, and any other value counts as controller input.
constexpr float DEAD_ZONE = 0.2f;

KeyCode Nth(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }

// Keys that KeyOf cannot map by range. Keypad 0 is here because SDL numbers it after keypad 9; an
// unlisted key gives None.
KeyCode NamedKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_LGUI: return KeyCode::LeftMeta;
    case SDLK_RGUI: return KeyCode::RightMeta;
    default: return KeyCode::None;
  }
}

// Digits, and letters of a layout without Latin ones, go by their place on the keyboard.
KeyCode KeyOf(const SDL_Keysym& key) {
  const SDL_Scancode place = key.scancode;
  // SDL's scancodes run from 1 to 9 and then 0, so 0 stands apart; the 5 key becomes Alpha1 + 4.
  if (place == SDL_SCANCODE_0) return KeyCode::Alpha0;
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) {
    return Nth(KeyCode::Alpha1, place - SDL_SCANCODE_1);
  }
  // Up to SDLK_DELETE (127) SDL's key codes are characters and are cast as they are, so KeyCode
  // must use the same values there. This comes before the letters by place, so that A on an AZERTY
  // keyboard stays A although it sits at SDL_SCANCODE_Q. A Cyrillic letter lies above 127 and
  // falls through to its place.
  if (key.sym > 0 && key.sym <= SDLK_DELETE) return static_cast<KeyCode>(key.sym);
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    return Nth(KeyCode::A, place - SDL_SCANCODE_A);
  }
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9) {
    return Nth(KeyCode::Keypad1, key.sym - SDLK_KP_1);
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return Nth(KeyCode::F1, key.sym - SDLK_F1);
  return NamedKey(key.sym);
}

void TranslateKey(const SDL_KeyboardEvent& event, Input& input) {
  const KeyCode key = KeyOf(event.keysym);
  const bool down = event.state == SDL_PRESSED;
  if (!event.repeat) input.PostKey(key, down);
  if (!down || key == KeyCode::None) return;

  const bool control = event.keysym.mod & KMOD_CTRL;
  const bool shift = event.keysym.mod & KMOD_SHIFT;
  // A held key repeats for editing, but must not answer one dialog after another.
  const bool answers = key == KeyCode::Return || key == KeyCode::KeypadEnter ||
                       key == KeyCode::Space || key == KeyCode::Escape;
  if (event.repeat && answers) return;
  input.PostKeystroke({.key = key, .control = control, .shift = shift});

  // The input method is off outside text fields, so that it swallows none of the game's keys.
  if (!SDL_IsTextInputActive() && !control && key >= KeyCode::Space && key < KeyCode::Delete) {
    // While text input is on, characters arrive as SDL_TEXTINPUT, and posting them here too would
    // double them. The code is that of the key without shift: shift and A give "a".
    input.PostKeystroke({.text = std::string(1, static_cast<char>(key))});
  }
}

void PostMousePosition(int x, int y, const SdlInput::Area& area, Input& input) {
  const auto scaled = [](int value, int drawn, int window) {
    return std::floor(static_cast<float>(value * drawn) / static_cast<float>(window));
  };
  // SDL counts y from the top, Input from the bottom: with a window height of 450 drawn at 900, y
  // = 0 gives 900 and y = 449 gives 2.
  input.PostMouseMove(scaled(x, area.width, area.windowWidth),
                      static_cast<float>(area.height) - scaled(y, area.height, area.windowHeight));
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, const SdlInput::Area& area,
                          Input& input) {
  const bool down = event.state == SDL_PRESSED;
  // The move goes first so that the press counts at the place of the click.
  PostMousePosition(event.x, event.y, area, input);
  if (event.button == SDL_BUTTON_LEFT) input.PostMouseButton(0, down);
  if (event.button == SDL_BUTTON_RIGHT) input.PostMouseButton(1, down);
  if (event.button == SDL_BUTTON_MIDDLE) input.PostMouseButton(2, down);
}

void TranslateControllerAxis(const SDL_ControllerAxisEvent& event, Input& input) {
  // Our first axes stand in SDL's order.
  if (event.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
  // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without the
  // limit.
  const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  // A raw 6000 comes to 0.18 and is posted as 0, which is also how a released stick returns to
  // rest; 7000 passes as 0.21, not stretched from the edge of the zone.
  input.PostAxis(static_cast<Axis>(event.axis), std::abs(value) < DEAD_ZONE ? 0 : value);
}

// In the order of the JoystickButton key codes.
constexpr SDL_GameControllerButton BUTTONS[] = {SDL_CONTROLLER_BUTTON_A,
                                                SDL_CONTROLLER_BUTTON_B,
                                                SDL_CONTROLLER_BUTTON_X,
                                                SDL_CONTROLLER_BUTTON_Y,
                                                SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                SDL_CONTROLLER_BUTTON_BACK,
                                                SDL_CONTROLLER_BUTTON_START,
                                                SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                SDL_CONTROLLER_BUTTON_RIGHTSTICK};
constexpr int BUTTON_COUNT = static_cast<int>(std::size(BUTTONS));

}  // namespace

// controllersStarted_ is true only if controllers were asked for and SDL could start them; the
// destructor stops the subsystem only then.
SdlInput::SdlInput(bool controllers)
    : controllersStarted_(controllers && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  // Each pointer comes by one road, or every click would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#if SDL_VERSION_ATLEAST(2, 0, 22)
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
#endif
  // SDL may turn text input on by itself when video starts, and TranslateKey makes characters only
  // while it is off.
  SDL_StopTextInput();
}

SdlInput::~SdlInput() {
  for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Translate(const SDL_Event& event, const Area& area, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key, input);
    case SDL_TEXTINPUT: return input.PostKeystroke({.text = event.text.text});
    case SDL_TEXTEDITING: return input.PostComposition(event.edit.text);
#if SDL_VERSION_ATLEAST(2, 0, 22)
    case SDL_TEXTEDITING_EXT:
      input.PostComposition(event.editExt.text);
      // The text of this event belongs to whoever receives it, so it is freed once posted, and the
      // same event must not be translated twice.
      return SDL_free(event.editExt.text);
#endif
    case SDL_MOUSEMOTION: return PostMousePosition(event.motion.x, event.motion.y, area, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button, area, input);
    case SDL_MOUSEWHEEL: return input.PostWheel(static_cast<float>(event.wheel.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, area, input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return TranslateControllerButton(event.cbutton, input);
    case SDL_CONTROLLERAXISMOTION: return TranslateControllerAxis(event.caxis, input);
    // In an added event `which` is a device index, in a removed one an instance id.
    case SDL_CONTROLLERDEVICEADDED: return Connect(event.cdevice.which, input);
    case SDL_CONTROLLERDEVICEREMOVED: return Disconnect(event.cdevice.which, input);
    default: return;
  }
}

void SdlInput::TranslateFinger(const SDL_TouchFingerEvent& event, const Area& area, Input& input) {
  // A touchpad's fingers already move the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device != SDL_TOUCH_DEVICE_DIRECT && device != SDL_TOUCH_DEVICE_INVALID) return;

  auto place = std::find(fingers_.begin(), fingers_.end(), event.fingerId);
  if (place == fingers_.end()) {
    // A move or lift of a finger that holds no place is dropped.
    if (event.type != SDL_FINGERDOWN) return;
    // The lowest free place is taken again: with fingers at 0 and 1, lifting the first lets the
    // next one become 0 while the other stays 1.
    place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (place == fingers_.end()) place = fingers_.emplace(place);
    *place = event.fingerId;
  }
  TouchPhase phase = TouchPhase::Moved;
  if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
  if (event.type == SDL_FINGERUP) phase = TouchPhase::Ended;
  input.PostTouch(static_cast<int>(place - fingers_.begin()), phase,
                  event.x * static_cast<float>(area.width),
                  (1 - event.y) * static_cast<float>(area.height));
  // Freed only after the post, which needs the place; the vector keeps its length, so the other
  // fingers' ids do not shift.
  if (phase == TouchPhase::Ended) place->reset();
}

void SdlInput::TranslateControllerButton(const SDL_ControllerButtonEvent& event, Input& input) {
  const bool down = event.state == SDL_PRESSED;
  const float push = down ? 1 : 0;
  switch (event.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return input.PostAxis(Axis::DpadX, -push);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return input.PostAxis(Axis::DpadX, push);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return input.PostAxis(Axis::DpadY, -push);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return input.PostAxis(Axis::DpadY, push);
    default: break;
  }
  // The index in BUTTONS is the key's number: X, third in the list, becomes JoystickButton0 + 2. A
  // button not listed posts nothing.
  for (int i = 0; i < BUTTON_COUNT; i++) {
    if (BUTTONS[i] == event.button) input.PostKey(Nth(KeyCode::JoystickButton0, i), down);
  }
}

void SdlInput::Connect(int deviceIndex, Input& input) {
  // A device index can change as devices come and go; the instance id does not, and removal events
  // carry it, so it is the map's key.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (controllers_.contains(id)) return;
  if (SDL_GameController* opened = SDL_GameControllerOpen(deviceIndex)) controllers_[id] = opened;
  input.SetHasController(!controllers_.empty());
}

void SdlInput::Disconnect(SDL_JoystickID id, Input& input) {
  // Takes the entry out of the map, so the check for remaining controllers below no longer counts
  // it; an id that is not in the map gives an empty node.
  const auto gone = controllers_.extract(id);
  if (!gone) return;
  SDL_GameControllerClose(gone.mapped());
  // Whatever was held is let go, or a button down at the moment of unplugging could stay down.
  for (int i = 0; i < BUTTON_COUNT; i++) input.PostKey(Nth(KeyCode::JoystickButton0, i), false);
  for (int i = 0; i < AXIS_COUNT; i++) input.PostAxis(static_cast<Axis>(i), 0);
  input.SetHasController(!controllers_.empty());
}

}  // namespace platform
