/*
 * Defines the one table that names controller inputs 0 to 23 by path: a control and, for inputs
 * that are one way of a pad or stick, a direction on it.
 */
#include "framework/app/input/ControllerConstants.h"

namespace pivra::morla::ui {

// The position is the input's number, so the order must follow the JOYSTICK_INDEX_ constants:
// entry 8 is leftTrigger for ZL, entry 13 is dpad and up for Up. Swapping two lines would make a
// host read the wrong input without any error. The first twelve entries leave direction null, so
// test it before use. The numbers from 24 up that name guide frames have no entry here.
const FixedArray<ControllerConstants::ControlPath, ControllerConstants::JOYSTICK_INDEX_MAX>
    ControllerConstants::JOYSTICK_INPUTSYSTEM_CODE{{{"aButton"},
                                                    {"bButton"},
                                                    {"xButton"},
                                                    {"yButton"},
                                                    {"leftStickButton"},
                                                    {"rightStickButton"},
                                                    {"leftShoulder"},
                                                    {"rightShoulder"},
                                                    {"leftTrigger"},
                                                    {"rightTrigger"},
                                                    {"startButton"},
                                                    {"selectButton"},
                                                    {"dpad", "left"},
                                                    {"dpad", "up"},
                                                    {"dpad", "right"},
                                                    {"dpad", "down"},
                                                    {"leftStick", "left"},
                                                    {"leftStick", "up"},
                                                    {"leftStick", "right"},
                                                    {"leftStick", "down"},
                                                    {"rightStick", "left"},
                                                    {"rightStick", "up"},
                                                    {"rightStick", "right"},
                                                    {"rightStick", "down"}}};

}  // namespace pivra::morla::ui
