#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
class Image;
class ResourceManager;
class Seb;
class SoundBase;
}  // namespace pivra::morla::ui

namespace R::Library {

// The index of the framework's own resource pack, and the small overlays that are drawn from it.
// Everything here throws while the pack is not loaded.
class Pivralib {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using Image = pivra::morla::ui::Image;
  using Seb = pivra::morla::ui::Seb;
  using SoundBase = pivra::morla::ui::SoundBase;

  // Slots of the sprite sets.
  static constexpr int BUTTON_LANGUAGE = 0;
  static constexpr int CONNECTING_BG = 1;
  static constexpr int CONNECTING_ANIM = 2;
  static constexpr int BALLOON = 3;
  static constexpr int BUTTON_CANCEL = 4;
  static constexpr int RANKING = 5;
  static constexpr int LINKED = 6;
  static constexpr int UNLINKED = 7;
  static constexpr int SAFEAREA_BG = 8;
  static constexpr int IPHONEX = 9;
  static constexpr int SCREEN_CURSOR = 10;
  static constexpr int BUTTON_MIGRATION = 11;
  static constexpr int DATA_TRANSFER = 12;
  static constexpr int BUTTONS_SWITCH = 13;
  static constexpr int WINDOW = 14;
  static constexpr int PRIVACY_POLICY = 15;
  static constexpr int CURRENCY_POLICY = 16;
  static constexpr int AUTO_SAVE = 17;
  static constexpr int PIVRAKUN = 18;
  static constexpr int BUTTONS_PS4 = 19;
  static constexpr int EMOJI = 20;
  static constexpr int NEW = 21;
  static constexpr int STEAM_BG = 22;
  static constexpr int BUTTON_GAMEPAD = 23;
  static constexpr int SPLASH = 24;
  static constexpr int BUTTON_KEYBOARD = 25;
  static constexpr int BUTTON_REVIEW = 26;
  static constexpr int RIGHT_CLICK = 27;
  static constexpr int BUTTON_STORAGE_DELETE = 28;
  static constexpr int BUTTONS_XBOX = 29;
  static constexpr int REVIEW = 30;

  // Frames of the screen cursor.
  static constexpr int SCREEN_CURSOR_WINDOW = 0;
  static constexpr int SCREEN_CURSOR_FINGER = 1;
  static constexpr int SCREEN_CURSOR_PIVRAKUN = 2;
  static constexpr int SCREEN_CURSOR_PIVRAKUN_PS4 = 3;

  static constexpr int IMG_TOUCH_EFFECT = 25;

  // Set by the root component, which also lets go of it.
  static inline Ref<pivra::morla::ui::ResourceManager> resource;
  // Whether drawing a button guide tells the current form that the guide was shown.
  static inline bool AutoCancelJoystick = true;

  // The pack's tables.
  static Ref<Seb> seb(int index);
  static Ref<Image> img(int index);
  static Ref<SoundBase> sound(int index);

  static Ref<Seb> ButtonLanguage() { return seb(BUTTON_LANGUAGE); }
  static Ref<Seb> ConnectingBg() { return seb(CONNECTING_BG); }
  static Ref<Seb> ConnectingAnim() { return seb(CONNECTING_ANIM); }
  static Ref<Seb> Balloon() { return seb(BALLOON); }
  static Ref<Seb> ButtonCancel() { return seb(BUTTON_CANCEL); }
  static Ref<Seb> Ranking() { return seb(RANKING); }
  static Ref<Seb> Linked() { return seb(LINKED); }
  static Ref<Seb> Unlinked() { return seb(UNLINKED); }
  static Ref<Seb> SafeareaBg() { return seb(SAFEAREA_BG); }
  static Ref<Seb> IPhoneX() { return seb(IPHONEX); }
  static Ref<Seb> ScreenCursor() { return seb(SCREEN_CURSOR); }
  static Ref<Seb> ButtonMigration() { return seb(BUTTON_MIGRATION); }
  static Ref<Seb> DataTransfer() { return seb(DATA_TRANSFER); }
  static Ref<Seb> ButtonsSwitch() { return seb(BUTTONS_SWITCH); }
  static Ref<Seb> Window() { return seb(WINDOW); }
  static Ref<Seb> PrivacyPolicy() { return seb(PRIVACY_POLICY); }
  static Ref<Seb> CurrencyPolicy() { return seb(CURRENCY_POLICY); }
  static Ref<Seb> AutoSave() { return seb(AUTO_SAVE); }
  static Ref<Seb> Pivrakun() { return seb(PIVRAKUN); }
  static Ref<Seb> ButtonsPs4() { return seb(BUTTONS_PS4); }
  static Ref<Seb> Emoji() { return seb(EMOJI); }
  static Ref<Seb> NewText() { return seb(NEW); }
  static Ref<Seb> SteamBg() { return seb(STEAM_BG); }
  static Ref<Seb> ButtonGamePad() { return seb(BUTTON_GAMEPAD); }
  static Ref<Seb> Splash() { return seb(SPLASH); }
  static Ref<Seb> ButtonKeyboard() { return seb(BUTTON_KEYBOARD); }
  static Ref<Seb> ButtonReview() { return seb(BUTTON_REVIEW); }
  static Ref<Seb> RightClick() { return seb(RIGHT_CLICK); }
  static Ref<Seb> ButtonStorageDelete() { return seb(BUTTON_STORAGE_DELETE); }
  static Ref<Seb> ButtonsXbox() { return seb(BUTTONS_XBOX); }
  static Ref<Seb> Review() { return seb(REVIEW); }

  // Turns ten steps a second, whatever the frame rate. Without a position: in the middle of the
  // current surface.
  static void DrawConnectingAnim(Graphics& g, bool bg = false);
  static void DrawConnectingAnim(Graphics& g, int x, int y, bool bg = false);
  static void SetAutoSavePosition(int x, int y);
  // Turns one step a call.
  static void DrawAutoSaveAnim(Graphics& g, bool bg = false, bool scaling = true);
  static void DrawNewText(Graphics& g, float x, float y, int frame = 0, float scale = 1);
  static void DrawTouchEffect(Graphics& g, float x, float y, int frame, int maxFrame);

  // One controller button guide; buttonFrame is a Canvas::JOYSTICK_INDEX_.
  static void DrawButtons(Graphics& g, int x, int y, int buttonFrame, int layer = -1,
                          bool autoKeyReverse = true, bool force = false);

  // Link buttons that register their own touch regions on the current surface.
  static void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor = 0);
  static void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor);
  static void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int anchor = 0);
  static void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int touchId, int anchor);

 private:
  static inline int64_t lastConnectingTime_ = 0;
  static inline int connectingFrame_ = 0;
  static inline int autosaveFrame_ = 0;
  static inline int autosaveX_ = 0, autosaveY_ = 0;
};

}  // namespace R::Library
