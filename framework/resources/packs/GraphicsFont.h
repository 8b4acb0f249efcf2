#pragma once

#include <unordered_map>

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::ui {
class Graphics;
class Image;
}  // namespace pivra::morla::ui

namespace pivra::morla::util {

// Decorated texts as pictures made in advance, one for each language, at twice the logical
// resolution.
class GraphicsFont {
 public:
  using Color = platform::Color;

  // How one text looks. Making a description translates the text and cuts the extension off the
  // file name.
  struct Data {
    Data();
    Data(const String& file, const String& text, int fontSize, int wideSize,
         const Array<Color>& fontColors, const Array<int>& fontColorEasing, Color shadowColor,
         const Array<Color>& outlineColors);
    // Colours as ARGB.
    Data(const String& file, const String& text, int fontSize, int wideSize,
         const Array<int>& fontColors, const Array<int>& fontColorEasing, int shadowColor,
         const Array<int>& outlineColors);
    // Colours as "r,g,b" or "r,g,b,a", separated by "|".
    Data(const String& file, const String& text, int fontSize, int wideSize,
         const String& fontColors, const String& fontColorEasing, const String& shadowColor,
         const String& outlineColors);

    // Stored beside the picture, to tell when the description has changed. The same in every run.
    int GetHashCode() const;

    String File;
    String Text = "";
    int FontSize = 12;
    int WideSize = 0;                            // thickening of the strokes, in pixels
    Array<Color> FontColors = {Color::Black()};  // more than one make a vertical gradient
    Array<int> FontColorEasing;
    Array<Color> OutlineColors = Array<Color>(0);
    Color ShadowColor;  // alpha 0 for none
    Ref<ui::Image> image_;
    String langCode_;
    int hashCode_ = 0;  // as read from the file
  };

  // False when the current language has no such picture. `widthMax` is -1 for no limit.
  static bool Draw(ui::Graphics& g, const String& file, float x, float y, int widthMax = -1,
                   int anchor = 17);
  // In the editor, has the picture made unless an up-to-date one exists.
  static void Create(const Ref<Data>& data, bool enforce = false);
  static String GetFolder();

  // The descriptions that wait for GraphicsFontForm, oldest first.
  static inline Vector<Ref<Data>> taskList_;

 private:
  static Ref<Data> Find(const String& file, int hash);
  static void Forget(const String& file);

  static inline std::unordered_map<String, Ref<Data>> renderData_;
};

}  // namespace pivra::morla::util
