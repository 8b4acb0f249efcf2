/*
 * Gives each key of a phone one bit of an int, so that a keypad can hold its whole state in a
 * single number and test several keys at once. Controller inputs are coded in the same int as a
 * marker bit plus a low bit, and so reuse the bits of the digit keys. The enum Keys repeats the
 * values as a type, and a cast to int gives the mask back.
 */
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The keys of a phone, as bit numbers (ids) and as bits. Written as Canvas::KEY_SELECT.
struct KeyBits {
  static constexpr int KEYID_0 = 0;
  static constexpr int KEYID_1 = 1;
  static constexpr int KEYID_2 = 2;
  static constexpr int KEYID_3 = 3;
  static constexpr int KEYID_4 = 4;
  static constexpr int KEYID_5 = 5;
  static constexpr int KEYID_6 = 6;
  static constexpr int KEYID_7 = 7;
  static constexpr int KEYID_8 = 8;
  static constexpr int KEYID_9 = 9;
  static constexpr int KEYID_ASTERISK = 10;
  static constexpr int KEYID_POUND = 11;
  // These two are markers and not keys: they say that the low bits number controller inputs. Bits
  // 14 and 15 have no id.
  static constexpr int KEYID_GAMEPAD1 = 12;
  static constexpr int KEYID_GAMEPAD2 = 13;
  static constexpr int KEYID_LEFT = 16;
  static constexpr int KEYID_UP = 17;
  static constexpr int KEYID_RIGHT = 18;
  static constexpr int KEYID_DOWN = 19;
  static constexpr int KEYID_SELECT = 20;
  static constexpr int KEYID_SOFT1 = 21;
  static constexpr int KEYID_SOFT2 = 22;
  static constexpr int KEYID_SOFT3 = 23;
  static constexpr int KEYID_SOFT4 = 24;
  static constexpr int KEYID_USER1 = 25;
  static constexpr int KEYID_USER2 = 26;
  static constexpr int KEYID_USER3 = 27;
  static constexpr int KEYID_USER4 = 28;
  static constexpr int KEYID_USER5 = 29;
  static constexpr int KEYID_USER6 = 30;
  // The highest bit of a 32-bit int, so KEY_B_BACK is negative. Test a mask against 0 with !=, as
  // Keypad does, and not with >.
  static constexpr int KEYID_B_BACK = 31;

  // Each mask is a single bit, KEY_3 being 8, so masks can be joined: KEY_LEFT | KEY_RIGHT asks a
  // keypad whether either is down.
  static constexpr int KEY_0 = Bit(KEYID_0);
  static constexpr int KEY_1 = Bit(KEYID_1);
  static constexpr int KEY_2 = Bit(KEYID_2);
  static constexpr int KEY_3 = Bit(KEYID_3);
  static constexpr int KEY_4 = Bit(KEYID_4);
  static constexpr int KEY_5 = Bit(KEYID_5);
  static constexpr int KEY_6 = Bit(KEYID_6);
  static constexpr int KEY_7 = Bit(KEYID_7);
  static constexpr int KEY_8 = Bit(KEYID_8);
  static constexpr int KEY_9 = Bit(KEYID_9);
  static constexpr int KEY_ASTERISK = Bit(KEYID_ASTERISK);
  static constexpr int KEY_POUND = Bit(KEYID_POUND);
  static constexpr int KEY_GAMEPAD1 = Bit(KEYID_GAMEPAD1);
  static constexpr int KEY_GAMEPAD2 = Bit(KEYID_GAMEPAD2);
  static constexpr int KEY_LEFT = Bit(KEYID_LEFT);
  static constexpr int KEY_UP = Bit(KEYID_UP);
  static constexpr int KEY_RIGHT = Bit(KEYID_RIGHT);
  static constexpr int KEY_DOWN = Bit(KEYID_DOWN);
  static constexpr int KEY_SELECT = Bit(KEYID_SELECT);
  static constexpr int KEY_SOFT1 = Bit(KEYID_SOFT1);
  static constexpr int KEY_SOFT2 = Bit(KEYID_SOFT2);
  static constexpr int KEY_SOFT3 = Bit(KEYID_SOFT3);
  static constexpr int KEY_SOFT4 = Bit(KEYID_SOFT4);
  static constexpr int KEY_USER1 = Bit(KEYID_USER1);
  static constexpr int KEY_USER2 = Bit(KEYID_USER2);
  static constexpr int KEY_USER3 = Bit(KEYID_USER3);
  static constexpr int KEY_USER4 = Bit(KEYID_USER4);
  static constexpr int KEY_USER5 = Bit(KEYID_USER5);
  static constexpr int KEY_USER6 = Bit(KEYID_USER6);
  static constexpr int KEY_B_BACK = Bit(KEYID_B_BACK);

  // Not a set of bits: a keypad asked for its pulse says whether the back key was pressed.
  static constexpr int KEY_BACK = 0x8001;

  // Controller inputs never enter a keypad; the queries look them up on the controller.
  static constexpr int KEY_GAMEPAD = KEY_GAMEPAD1 | KEY_GAMEPAD2;
  // KEY_A is 0x1001 and shares its low bit with KEY_0. A query must look for the marker first, or
  // a held 0 would pass for the A button. The bits do not follow the JOYSTICK_INDEX_ numbers: L is
  // bit 4 here but input 6 there.
  static constexpr int KEY_A = KEY_GAMEPAD1 | Bit(0);
  static constexpr int KEY_B = KEY_GAMEPAD1 | Bit(1);
  static constexpr int KEY_X = KEY_GAMEPAD1 | Bit(2);
  static constexpr int KEY_Y = KEY_GAMEPAD1 | Bit(3);
  static constexpr int KEY_L = KEY_GAMEPAD1 | Bit(4);
  static constexpr int KEY_R = KEY_GAMEPAD1 | Bit(5);
  static constexpr int KEY_ZL = KEY_GAMEPAD1 | Bit(6);
  static constexpr int KEY_ZR = KEY_GAMEPAD1 | Bit(7);
  static constexpr int KEY_PLUS = KEY_GAMEPAD1 | Bit(8);
  static constexpr int KEY_MINUS = KEY_GAMEPAD1 | Bit(9);
  // The second group starts again at bit 0, so KEY_LSTICK_LEFT is 0x2001. Do not join keys of both
  // groups: 0x3001 no longer tells which marker the low bit belongs to. The order here is left,
  // right, up, down, while the JOYSTICK_INDEX_ numbers go left, up, right, down, so adding an
  // offset does not convert one to the other.
  static constexpr int KEY_LSTICK_LEFT = KEY_GAMEPAD2 | Bit(0);
  static constexpr int KEY_LSTICK_RIGHT = KEY_GAMEPAD2 | Bit(1);
  static constexpr int KEY_LSTICK_UP = KEY_GAMEPAD2 | Bit(2);
  static constexpr int KEY_LSTICK_DOWN = KEY_GAMEPAD2 | Bit(3);
  static constexpr int KEY_RSTICK_LEFT = KEY_GAMEPAD2 | Bit(4);
  static constexpr int KEY_RSTICK_RIGHT = KEY_GAMEPAD2 | Bit(5);
  static constexpr int KEY_RSTICK_UP = KEY_GAMEPAD2 | Bit(6);
  static constexpr int KEY_RSTICK_DOWN = KEY_GAMEPAD2 | Bit(7);
};

// The same keys, for callers that want a type.
enum class Keys : int {
  // As a mask, -1 has every bit set and would match any held key, so rule it out before a query. A
  // test for negative values is not enough, since BBack is negative too.
  None = -1,
  // The values are masks, not digits: Num0 is 1 and Num3 is 8.
  Num0 = KeyBits::KEY_0,
  Num1 = KeyBits::KEY_1,
  Num2 = KeyBits::KEY_2,
  Num3 = KeyBits::KEY_3,
  Num4 = KeyBits::KEY_4,
  Num5 = KeyBits::KEY_5,
  Num6 = KeyBits::KEY_6,
  Num7 = KeyBits::KEY_7,
  Num8 = KeyBits::KEY_8,
  Num9 = KeyBits::KEY_9,
  Asterisk = KeyBits::KEY_ASTERISK,
  Pound = KeyBits::KEY_POUND,
  Left = KeyBits::KEY_LEFT,
  Up = KeyBits::KEY_UP,
  Right = KeyBits::KEY_RIGHT,
  Down = KeyBits::KEY_DOWN,
  Select = KeyBits::KEY_SELECT,
  Soft1 = KeyBits::KEY_SOFT1,
  Soft2 = KeyBits::KEY_SOFT2,
  Soft3 = KeyBits::KEY_SOFT3,
  Soft4 = KeyBits::KEY_SOFT4,
  User1 = KeyBits::KEY_USER1,
  User2 = KeyBits::KEY_USER2,
  User3 = KeyBits::KEY_USER3,
  User4 = KeyBits::KEY_USER4,
  User5 = KeyBits::KEY_USER5,
  User6 = KeyBits::KEY_USER6,
  BBack = KeyBits::KEY_B_BACK,
  // Compare this one as a whole, since its low bit is also that of Num0.
  Back = KeyBits::KEY_BACK,
  A = KeyBits::KEY_A,
  B = KeyBits::KEY_B,
  X = KeyBits::KEY_X,
  Y = KeyBits::KEY_Y,
  L = KeyBits::KEY_L,
  R = KeyBits::KEY_R,
  ZL = KeyBits::KEY_ZL,
  ZR = KeyBits::KEY_ZR,
  Plus = KeyBits::KEY_PLUS,
  Minus = KeyBits::KEY_MINUS,
  LStickLeft = KeyBits::KEY_LSTICK_LEFT,
  LStickRight = KeyBits::KEY_LSTICK_RIGHT,
  LStickUp = KeyBits::KEY_LSTICK_UP,
  LStickDown = KeyBits::KEY_LSTICK_DOWN,
  RStickLeft = KeyBits::KEY_RSTICK_LEFT,
  RStickRight = KeyBits::KEY_RSTICK_RIGHT,
  RStickUp = KeyBits::KEY_RSTICK_UP,
  RStickDown = KeyBits::KEY_RSTICK_DOWN,
};

}  // namespace pivra::morla::ui
