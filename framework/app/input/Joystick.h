#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::form {
class FormBase;
}

namespace pivra::morla::ui {

class Graphics;

// Controller buttons as screens use them: their guides, and whether they are pressed.
class Joystick {
 public:
  // The values are Canvas::JOYSTICK_INDEX_ numbers.
  enum class Buttons { None = -1, A = 0, B = 1, X = 2, Y = 3, L = 6, R = 7, ZL = 8, ZR = 9 };

  // A guide that is shown only until the player has left the screen that showed it.
  struct OnceButton {
    String Pack() const;
    // A malformed record is an error.
    void Unpack(const String& text);

    int button_ = 0;
    String key_;  // holds neither a comma nor a line feed
    bool visible_ = false;
    Ref<form::FormBase> form_;  // let go of when the guide is hidden
    int lastDrawFrame_ = 0;
  };

  static constexpr const char* ONCEBUTTON_PREF_KEY = "@ONCE_BUTTONS2";

  static inline bool AutoDisplayAssign = false;

  static bool IsShown();
  // scaleRatio is a percentage.
  static void ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio = 100);
  // A guide that fades each time its button is used.
  static void ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID = -1,
                             int scaleRatio = 100);
  static void ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key,
                             int scaleRatio = 100);
  static void ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key,
                                 int scaleRatio = 100);

  static Vector<Ref<OnceButton>> GetOnceButtons();
  static void SaveOnceButtons();
  static void UpdateOnceButtons();
  static void ResetOnceButtons();
  // Drops the loaded list and the forms it holds; the stored one stays.
  static void UnloadOnceButtons() { onceButtons_ = nullptr; }

  static bool CheckKeyPulse(Buttons button);
  static bool CheckKeyState(Buttons button);
  static bool CheckKeyRepeat(Buttons button);

 private:
  static Vector<Ref<OnceButton>> onceButtons_;  // absent until first used
};

}  // namespace pivra::morla::ui
