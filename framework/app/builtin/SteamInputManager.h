#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::surface {
class TouchOption;
}

namespace pivra::morla::ui {

class Graphics;
class Image;

// The desktop store target's three on-screen buttons: gamepad settings, keyboard help and review.
// The store's own controller layer is not linked in, so it never reports a controller.
class SteamInputManager {
 public:
  static constexpr const char* PREF_STEAM_REVIEW = "@STEAM_THANKS";

  using AddTouchDelegate = std::function<void(Graphics& g, int id, int x, int y, int width,
                                              int height, int value, Ref<surface::TouchOption>)>;

  // One control of the store's controller.
  class Button {
   public:
    explicit Button(const String& name = nullptr) : Name(name) {}
    virtual ~Button() = default;

    // Reading the pulse clears it.
    bool Pulse() { return std::exchange(pulse_, false); }
    virtual void Update();
    virtual Ref<Image> GetImage() const { return nullptr; }
    explicit operator bool() const { return State; }
    // Inverts an all-white icon, so that it shows on a light window.
    static void CreateVisibility(Image& image);

    String Name;
    float X = 0;
    float Y = 0;
    bool State = false;

   protected:
    bool pulse_ = false;
    Ref<Image> image_;
    String file_;
  };

  class DigialButton : public Button {
   public:
    using Button::Button;
    bool Check() const { return false; }
    Ref<Image> GetImage() const override { return image_; }
  };

  class AnalogButton : public Button {
   public:
    using Button::Button;
    bool Check() const { return false; }
    Ref<Image> GetImage() const override { return image_; }
  };

  struct Buttons {
    static DigialButton Up, Down, Left, Right, SoftL, SoftR, TriggerL, TriggerR;
    static DigialButton Start, Option, Select, Back, X, Y;
    static AnalogButton StickL, StickR;
  };

  static void Update() {}
  static void ShowBindingPanel() {}
  static void Vibrator(int /*ms*/) {}
  static void StartVibration() {}
  static void StopVibration() {}
  static void Dipose() {}
  static bool HasController() { return false; }
  static bool IsSteamDeck() { return false; }
  static Ref<Image> GetDPadImage() { return nullptr; }
  static Ref<Image> GetMouseButtonImage(int button);

  // In screen coordinates. They draw nothing on other targets.
  static void DrawButton(Graphics& g, int x, int y, int id, const AddTouchDelegate& addTouch);
  static void DrawKeyboardButton(Graphics& g, int x, int y, int id,
                                 const AddTouchDelegate& addTouch);
  // Gone for good once it has been clicked. `button` is a controller button, or -1.
  static void DrawReviewButton(Graphics& g, int x, int y, float scale, int anchor, int id,
                               const AddTouchDelegate& addTouch, int button = -1);
  static void DrawReviewButton(Graphics& g, int x, int y, int anchor, int id,
                               const AddTouchDelegate& addTouch, int button = -1) {
    DrawReviewButton(g, x, y, 1.0f, anchor, id, addTouch, button);
  }

  // 1 once the player has reviewed; -1 until the preference is read.
  static inline int steamThanksState_ = -1;
};

}  // namespace pivra::morla::ui
