#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The positions in a sprite's record, and the texture ids that mean no image.
struct SpriteFields {
  static constexpr int SP_FRAME_NO = 0;
  static constexpr int SP_TEX_ID = 1;
  static constexpr int SP_U = 2;
  static constexpr int SP_V = 3;
  static constexpr int SP_W = 4;
  static constexpr int SP_H = 5;
  static constexpr int SP_TRANS_X = 6;
  static constexpr int SP_TRANS_Y = 7;
  static constexpr int SP_REVERS_U = 8;
  static constexpr int SP_REVERS_V = 9;
  static constexpr int SP_BLEND = 10;
  static constexpr int SP_COLOR = 11;
  static constexpr int SP_END = 12;

  static constexpr int TEXID_NONE = -1;
  static constexpr int TEXID_FRECT = -2;
  static constexpr int TEXID_RECT = -3;
  static constexpr int TEXID_LINE = -4;
  // Never drawn: these two give the depth of the layers that follow.
  static constexpr int TEXID_HIDELINE = -8;
  static constexpr int TEXID_HIDERECT = -9;

  static constexpr int SPBLEND_NONE = 0;
  static constexpr int SPBLEND_ALPHA = 1;
  static constexpr int SPBLEND_ADD = 2;
  static constexpr int SPBLEND_SUB = 3;
};

// What one layer of a sprite set shows at one frame: a part of an image or a coloured shape, and
// where. It is empty where the layer has nothing at that frame, and reading an empty one throws.
class Sprite : public SpriteFields {
 public:
  using Record = FixedArray<int, SP_END>;

  Sprite() = default;
  Sprite(std::nullptr_t) {}
  Sprite(const Record& record) : value_(record), present_(true) {}

  explicit operator bool() const { return present_; }
  bool IsEmpty() const { return !present_; }
  bool operator==(const Sprite& other) const {
    return present_ == other.present_ && value_ == other.value_;
  }

  int& operator[](int field) {
    if (!present_) checks::ThrowNull();
    return value_[field];
  }
  int operator[](int field) const {
    if (!present_) checks::ThrowNull();
    return value_[field];
  }

  int FrameNo() const { return (*this)[SP_FRAME_NO]; }
  int TexId() const { return (*this)[SP_TEX_ID]; }
  int U() const { return (*this)[SP_U]; }
  int V() const { return (*this)[SP_V]; }
  int W() const { return (*this)[SP_W]; }
  int H() const { return (*this)[SP_H]; }
  int X() const { return (*this)[SP_TRANS_X]; }
  int Y() const { return (*this)[SP_TRANS_Y]; }
  int TransX() const { return X(); }
  int TransY() const { return Y(); }
  int ReverseU() const { return (*this)[SP_REVERS_U]; }
  int ReverseV() const { return (*this)[SP_REVERS_V]; }
  int Blend() const { return (*this)[SP_BLEND]; }
  int Color() const { return (*this)[SP_COLOR]; }

  // An image, a rectangle or a line: something that is seen.
  bool IsDrawn() const {
    return present_ && (TexId() >= 0 || (TexId() >= TEXID_LINE && TexId() <= TEXID_FRECT));
  }

 private:
  Record value_;
  bool present_ = false;
};

}  // namespace pivra::morla::ui
