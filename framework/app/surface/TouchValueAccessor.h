#pragma once

namespace pivra::morla::surface {

// How touches read and move a screen's cursor, page or scroll position without knowing the screen.
// A type is a word whose low 16 bits are zero.
class TouchValueAccessor {
 public:
  virtual int GetTouchValue(int type, int index) = 0;
  virtual void SetTouchValue(int type, int value) = 0;

 protected:
  ~TouchValueAccessor() = default;
};

}  // namespace pivra::morla::surface
