#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/Input.h"

namespace platform {

// Turns SDL's keyboard, mouse, finger and controller events into posts to an Input.
class SdlInput {
 public:
  // The size that is drawn, and the size in which SDL gives mouse positions.
  struct Area {
    int width, height;
    int windowWidth, windowHeight;
  };

  explicit SdlInput(bool controllers);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  void Translate(const SDL_Event& event, const Area& area, Input& input);

 private:
  void TranslateFinger(const SDL_TouchFingerEvent& event, const Area& area, Input& input);
  void TranslateControllerButton(const SDL_ControllerButtonEvent& event, Input& input);
  void Connect(int deviceIndex, Input& input);
  void Disconnect(SDL_JoystickID id, Input& input);

  bool controllersStarted_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  // The game wants small finger ids: a finger's id is its place here, and a free place is empty.
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace platform
