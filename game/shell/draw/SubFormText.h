#pragma once

#include <initializer_list>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// The text helpers through which every screen draws text: a colour and a size, a shadow, an
// outline, or the largest size that fits a width; and the small labels drawn from sprite sets.
// They change the font size only between a push and a back of the form base's one saved size, and
// leave the drawing colour at the last colour they set. SubForm derives from it, so callers write
// SubForm::Get_strLen; code below the sub-screens may include this header alone.
struct SubFormText {
  using Graphics = pivra::morla::ui::Graphics;

  // The standard text size, and the size that SetFontSize saves (English only).
  static inline int fontSize = 12;

  static void DrawString_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color,
                                          int fontSize, int anchor);
  // Always laid out as rich text, so colour runs and line breaks apply.
  static void DrawString2_colorAndFontSize(Graphics& g, const String& str, int ox, int oy,
                                           int color, int fontSize, int anchor);
  // color2 one pixel below, then color1.
  static void DrawString_shadow(Graphics& g, const String& str, int ox, int oy, int color1,
                                int color2, int fontSize, int anchor);
  static void DrawString2_shadow(Graphics& g, const String& str, int ox, int oy, int color1,
                                 int color2, int fontSize, int anchor) {
    DrawString_shadow(g, str, ox, oy, color1, color2, fontSize, anchor);
  }
  // Text colour color1, outline color2.
  static void DrawStringBold_colorAndFontSize(Graphics& g, const String& str, int ox, int oy,
                                              int color1, int color2, int fontSize, int anchor);
  static void DrawStringBold_colorAndFontSizeAndWidth(Graphics& g, const String& str, int ox,
                                                      int oy, int ow, int color1, int color2,
                                                      int fontSize, int anchor);
  // Bit 0 of dropShadow draws a faint copy 2 pixels down and right first.
  static void DrawStringBold_colorAndFontSizeAndWidthAndOutline(Graphics& g, const String& str,
                                                                int ox, int oy, int ow, int color1,
                                                                int color2, int fontSize,
                                                                float outlineWidth, int anchor,
                                                                int outlineQuality, int dropShadow);
  static void SetStringBoldOutline(int outlineQuality, float outlineWidth);
  // Draws at the fitted size, moved down by half the shrink; returns the size used.
  static int DrawString_colorAndFontSizeLimit(Graphics& g, const String& str, int ox, int oy,
                                              int color, int initFontSize, int anchor, int limitLen,
                                              int limitFontSize);
  // The first size from initFontSize down to minFontSize whose width is below termLen; one
  // below the minimum when none fits; initFontSize itself when it is already below the minimum.
  static int Get_strFitLen_fontSize(Graphics& g, const String& str, int initFontSize, int termLen,
                                    int minFontSize);
  static int Get_strFitLen_fontSize_pic(Graphics& g, const String& str, int initFontSize,
                                        int termLen, int minFontSize);
  // A label and the width it must fit in.
  struct FitLabel {
    String text;
    int width;
  };
  // The size for a set of labels that stand side by side, a column of row names or the two sides
  // of a header: the smallest of their fitted sizes, so that every one fits its room and none
  // shrinks alone beside the others.
  static int Get_strFitLen_fontSizeOfAll(Graphics& g, std::initializer_list<FitLabel> labels,
                                         int initFontSize, int minFontSize);
  static int Get_strFitLen_fontSizeOfAll(Graphics& g, const Vector<String>& strs, int initFontSize,
                                         int termLen, int minFontSize);
  // Draws at a size already fitted, moved down by half its shrink from initFontSize, as
  // DrawString_colorAndFontSizeLimit places a text it has shrunk.
  static void DrawString_colorAndFittedSize(Graphics& g, const String& str, int ox, int oy,
                                            int color, int initFontSize, int fontSize, int anchor);
  // The text whole when it is narrower than width at the size, else cut after the last word (or
  // character, in languages that write words together) that leaves room for a mark of omission.
  static String Get_strCutToFit(Graphics& g, const String& str, int width, int fontSize);
  static int Get_strLen(Graphics& g, const String& str, int fontSize);
  // The width of a text whose pictograph tags count as their pictures, scaled to the size.
  static int Get_strLen_pic(Graphics& g, const String& text, int fontSize);
  // English only: remember the size and set another; ResetFontSize goes back.
  static void SetFontSize(Graphics& g, int size);
  static void ResetFontSize(Graphics& g);

  // Labels and numbers drawn from sprite sets.

  static void Draw_strLv(Graphics& g, int ox, int oy, int anchor, bool isYellow);
  static int Get_drawStrLvLen(bool isYellow);
  static void Draw_strLv_mini(Graphics& g, int ox, int oy, int sebId, int anchor);
  static int Get_drawStrLvLen_mini();
  static String Get_strLv() { return "Lv"; }
  // `scale`, a whole multiple, keeps the label's pixels square where it stands as a heading.
  static void Draw_strHp(Graphics& g, int ox, int oy, int anchor, int scale = 1);
  static int Get_drawStrHpLen();
  static void Draw_strMax(Graphics& g, int ox, int oy);
  static void Draw_strGet(Graphics& g, int ox, int oy, int cnt, int anchor);
  static int Get_strGet_len();
  static void Draw_strNewRecord(Graphics& g, int dx, int dy, int anchor);
  static void Draw_scaleNumImage(Graphics& g, int sebId, int value, int ox, int oy, int anchor);
  static void Draw_scaleNumImageMulti(Graphics& g, int sebId, int ox, int oy, int value,
                                      int signSebF, int anchor);
  static void Draw_comNumber_scaleSebFrame(Graphics& g, int ox, int oy, int imgId, int sebId,
                                           int sebF);
  static int Get_spSebId(int sebId) { return sebId; }
  static int Get_textPar_leftSpace() { return 5; }
  static int Get_textPar_rightSpace() { return 6; }
  static int Get_textYard_leftSpace() { return 3; }
  static int Get_textYard_rightSpace() { return 2; }
};

}  // namespace quilmar::form
