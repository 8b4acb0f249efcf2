#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The inputs and settings of a game controller. Written as Canvas::JOYSTICK_INDEX_A.
struct ControllerConstants {
  static constexpr int JOYSTICK_INDEX_A = 0;
  static constexpr int JOYSTICK_INDEX_B = 1;
  static constexpr int JOYSTICK_INDEX_X = 2;
  static constexpr int JOYSTICK_INDEX_Y = 3;
  static constexpr int JOYSTICK_INDEX_StickL = 4;
  static constexpr int JOYSTICK_INDEX_StickR = 5;
  static constexpr int JOYSTICK_INDEX_L = 6;
  static constexpr int JOYSTICK_INDEX_R = 7;
  static constexpr int JOYSTICK_INDEX_ZL = 8;
  static constexpr int JOYSTICK_INDEX_ZR = 9;
  static constexpr int JOYSTICK_INDEX_Plus = 10;
  static constexpr int JOYSTICK_INDEX_Minus = 11;
  static constexpr int JOYSTICK_INDEX_Left = 12;
  static constexpr int JOYSTICK_INDEX_Up = 13;
  static constexpr int JOYSTICK_INDEX_Right = 14;
  static constexpr int JOYSTICK_INDEX_Down = 15;
  static constexpr int JOYSTICK_INDEX_StickLLeft = 16;
  static constexpr int JOYSTICK_INDEX_StickLUp = 17;
  static constexpr int JOYSTICK_INDEX_StickLRight = 18;
  static constexpr int JOYSTICK_INDEX_StickLDown = 19;
  static constexpr int JOYSTICK_INDEX_StickRLeft = 20;
  static constexpr int JOYSTICK_INDEX_StickRUp = 21;
  static constexpr int JOYSTICK_INDEX_StickRRight = 22;
  static constexpr int JOYSTICK_INDEX_StickRDown = 23;
  static constexpr int JOYSTICK_INDEX_MAX = 24;

  // These only name frames of the button guides.
  static constexpr int JOYSTICK_INDEX_LeftSL = 24;
  static constexpr int JOYSTICK_INDEX_LeftSR = 25;
  static constexpr int JOYSTICK_INDEX_RightSL = 26;
  static constexpr int JOYSTICK_INDEX_RightSR = 27;
  static constexpr int JOYSTICK_INDEX_Dpad = 28;
  static constexpr int JOYSTICK_INDEX_Lanalog = 29;
  static constexpr int JOYSTICK_INDEX_Ranalog = 30;
  static constexpr int JOYSTICK_INDEX_Home = 31;
  static constexpr int JOYSTICK_INDEX_DpadN = 32;
  static constexpr int JOYSTICK_INDEX_DpadALL = 33;
  static constexpr int JOYSTICK_INDEX_DpadUD = 34;
  static constexpr int JOYSTICK_INDEX_DpadLR = 35;
  static constexpr int JOYSTICK_INDEX_LanalogN = 36;
  static constexpr int JOYSTICK_INDEX_LanalogALL = 37;
  static constexpr int JOYSTICK_INDEX_LanalogUD = 38;
  static constexpr int JOYSTICK_INDEX_LanalogLR = 39;
  static constexpr int JOYSTICK_INDEX_RanalogN = 40;
  static constexpr int JOYSTICK_INDEX_RanalogALL = 41;
  static constexpr int JOYSTICK_INDEX_RanalogUD = 42;
  static constexpr int JOYSTICK_INDEX_RanalogLR = 43;

  // Inputs 0 to 23 by name, for hosts that address a controller by path.
  struct ControlPath {
    const char* control;
    const char* direction = nullptr;
  };
  static const FixedArray<ControlPath, JOYSTICK_INDEX_MAX> JOYSTICK_INPUTSYSTEM_CODE;

  // From here on an axis counts as a pressed button.
  static constexpr float JOYSTICK_AXIS_ASOBI = 0.5f;

  static constexpr int CONTROLLER_TYPE_JOYSTICK = 0;
  static constexpr int CONTROLLER_TYPE_REMOTECONTROLLER = 1;
  static constexpr int CONTROLLER_TYPE_SCREENCURSOR = 2;
  static constexpr int CONTROLLER_TYPE_MAX = 3;
  static constexpr FixedArray CONTROLLER_TYPE_NAMES{"JoyStick", "RemoteController", "ScreenCusror"};
  // The types that the player can switch between.
  static constexpr FixedArray CONTROLLER_TABLE{CONTROLLER_TYPE_JOYSTICK,
                                               CONTROLLER_TYPE_SCREENCURSOR};

  // Styles of the button guides.
  static constexpr int JOYSTICK_BUTTON_OFF = 0;
  static constexpr int JOYSTICK_BUTTON_SWITCH = 1;
  static constexpr int JOYSTICK_BUTTON_PS4 = 2;
  static constexpr int JOYSTICK_BUTTON_XBOX = 3;
  static constexpr int JOYSTICK_BUTTON_MAX = 4;
  // A button hint has faded away after this many uses.
  static constexpr int JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;

  static constexpr int SIDE_LIMIT = 8;  // pixels that the screen cursor keeps from the edges
  static constexpr int SCREENCURSOR_SPEED = 16;
  static constexpr int SCREENCURSOR_HIDE_COUNT = 100;
  static constexpr int SCREENCURSOR_RESUME_MAX = 12;
};

}  // namespace pivra::morla::ui
