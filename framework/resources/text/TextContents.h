#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

class Graphics;

// A text together with its size, colour and style, to be handed over as one argument. The
// "default" bits tell the receiver which of these were left for it to choose.
class TextContents {
 public:
  enum class Styles { Plain, Bold, Shadow };

  TextContents(const String& text = nullptr);
  TextContents(const char* text) : TextContents(String(text)) {}
  TextContents(const String& text, int color);
  TextContents(const String& text, int color, int size);
  // A `color2` of 0 keeps the style's own outline or shadow colour.
  TextContents(const String& text, int color, Styles style, int color2);
  TextContents(const String& text, int color, Styles style, int color2, int size);
  // In the current size and colour of `g`.
  TextContents(Graphics& g, const String& label);
  TextContents(Graphics& g, const String& label, Styles style, int color2 = 0);

  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  int Color() const { return color_; }
  void SetColor(int color);
  Styles Style() const;
  void SetStyle(Styles style);

  bool IsBold() const { return flag_ & Flags::Bold; }
  bool IsShadow() const { return flag_ & Flags::Shadow; }
  bool IsSizeDefault() const { return flag_ & Flags::SizeDefault; }
  bool IsColorDefault() const { return flag_ & Flags::ColorDefault; }
  bool IsStyleDefault() const { return flag_ & Flags::StyleDefault; }
  void SetIsSizeDefault(bool on) { SetFlag(Flags::SizeDefault, on); }
  void SetIsColorDefault(bool on) { SetFlag(Flags::ColorDefault, on); }
  void SetIsStyleDefault(bool on) { SetFlag(Flags::StyleDefault, on); }

  bool operator==(const String& text) const { return Text == text; }
  String ToString() const { return Text.OrEmpty(); }

  void Draw(Graphics& g, float x, float y, int anchor) const;

  String Text;       // absent draws nothing
  int Color2 = 0;    // the outline of the bold style
  int WidthMax = 0;  // when above 0, the text shrinks to this many pixels

 private:
  enum Flags { Bold = 1, Shadow = 2, SizeDefault = 4, ColorDefault = 8, StyleDefault = 16 };

  void SetFlag(int flag, bool on) { flag_ = on ? flag_ | flag : flag_ & ~flag; }

  int flag_ = 0;
  int fontSize_ = 0;
  int color_ = 0;
};

}  // namespace pivra::morla::ui
