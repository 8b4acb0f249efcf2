#pragma once

#include "framework/foundation/Core.h"
#include "platform/Fonts.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::ui {

class Graphics;
class TextFormat;

// A text style as the label renderer takes it. All fonts on one typeface share one of these.
struct GUIStyle {
  Ptr<platform::Typeface> font;  // null stands for the platform's built-in font
  int fontSize = 0;              // window pixels
  platform::FontStyle fontStyle = platform::FontStyle::Normal;
  platform::Color textColor = platform::Color::Black();
};

// A size and a style in logical pixels, on the typeface of the current language. A small value.
// Whatever touches the shared typefaces runs on the UI thread; other threads wait for it there.
class Font {
 public:
  static constexpr int SIZE_SMALL = 0;
  static constexpr int SIZE_MEDIUM = 1;
  static constexpr int SIZE_LARGE = 2;
  static constexpr int STYLE_PLAIN = 0;
  static constexpr int STYLE_BOLD = 1;
  static constexpr int STYLE_ITALIC = 2;
  static constexpr int FACE_SYSTEM = 0;
  static constexpr int FACE_MONOSPACE = 1;
  static constexpr int FACE_PROPORTIONAL = 2;

  // By preset size.
  static constexpr FixedArray HEIGHT{12, 24, 30};
  static constexpr FixedArray WIDTH{6, 12, 15};
  static constexpr FixedArray STYLE{platform::FontStyle::Normal, platform::FontStyle::Bold,
                                    platform::FontStyle::Italic};

  Font();
  // The same size and style at today's global scale, as Set gives. Assignment copies exactly.
  Font(const Font& font);
  Font(Font&&) noexcept = default;
  Font& operator=(const Font&) = default;

  void Init();
  void Set(const Font& font);
  void Copy(const Font& font) { *this = font; }
  // A disposed font measures everything as 0.
  void Dispose() { guiStyleId_ = -1; }
  bool Equals(const Font& font) const;

  // Size and style

  // With `usePreset`, sizes 0 to 2 name the presets; any other size is in pixels.
  void SetSize(int size, bool usePreset = true);
  void SetStyle(int style);
  void SetFace(int face) { face_ = face; }
  void AdjustFontSize(float scaleRatio);
  void UpdateFontScale();
  int GetSize() const { return size_; }
  // The requested size in pixels: a preset looked up, the global scale not yet applied.
  int GetPixelSize() const;
  int GetStyle() const { return style_; }
  int GetFace() const { return face_; }
  int GetHeight() const { return usedSize_; }
  float GetWidth() const { return usedSize_ * 0.5f; }
  float GetOffset() const { return requestFontOffset_ * usedSize_ / 12; }
  platform::FontStyle GetFontStyle() const { return STYLE[style_]; }

  static void SetScale(int percent) { requestFontScale_ = percent; }
  static void SetOffset(float offset) { requestFontOffset_ = offset; }
  static int GetFontTextureScale();

  // Measuring, in logical pixels, of the text as it would be drawn: translated, and laid out when
  // it holds markup.

  int StringWidth(const String& text) const { return StringWidth(nullptr, text); }
  int StringWidth(Ptr<const TextFormat> lf, const String& text) const;
  float StringWidthF(const String& text) const { return StringWidthF(nullptr, text); }
  float StringWidthF(Ptr<const TextFormat> lf, const String& text) const;
  // Always through the text layout.
  int StringWidth2(Ptr<const TextFormat> lf, const String& text) const;
  float StringWidthF2(Ptr<const TextFormat> lf, const String& text) const;
  float StringWidthF2(const String& text) const { return StringWidthF(nullptr, text); }

  // This font in the size that a text format, or else the localize scale, has it drawn at.
  Font AsDrawn(Ptr<const TextFormat> lf) const;
  // Window pixels per 100 logical ones.
  static float ScreenScaleRatio();

  // A text is drawn at a whole number of window pixels for the scale of the context that draws
  // it, which is not always the screen's: a view of whole multiples in a window between two, a
  // zoomed picture, a pulsing button. While one of these lives, this thread measures at that
  // scale, so that a text placed by its width ends where it was meant to. A ratio of 0 or less
  // leaves the screen's.
  class MeasuringScale {
   public:
    explicit MeasuringScale(float ratio);
    ~MeasuringScale();
    MeasuringScale(const MeasuringScale&) = delete;
    MeasuringScale& operator=(const MeasuringScale&) = delete;

   private:
    float outer_;
  };
  // Window pixels per 100 logical ones at which this thread measures now.
  static float MeasuringRatio();

  void Draw(Graphics& g, const String& text, float x, float y) const;

  // Typefaces. Null stands for the platform's built-in font.

  Ptr<platform::Typeface> GetFont() const { return UpdateGUIFont(); }
  // Moves this font to the current language's typeface if it is still on an earlier one.
  Ptr<platform::Typeface> UpdateGUIFont() const;
  Ptr<GUIStyle> GetGUIStyle() const { return GetGUIStyle(guiStyleId_); }
  static Ptr<GUIStyle> GetGUIStyle(int id);
  static Ptr<GUIStyle> GetGUIStyle(Ptr<platform::Typeface> font);
  static int GetGUIStyleId(Ptr<platform::Typeface> font);
  static Ptr<platform::Typeface> GetDefaultGUIFont();
  static String GetFontKey(Ptr<platform::Typeface> font);

  // The localize scale: translations run longer than the Japanese, so they are drawn smaller.

  bool IsNeedLocalizeScale() const;
  int GetLocalizeScale() const;  // the smaller size
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings();

  int size_ = SIZE_SMALL;  // as given to SetSize
  int style_ = STYLE_PLAIN;
  int face_ = FACE_PROPORTIONAL;
  int usedSize_ = 0;  // logical pixels, with the global scale applied
  bool usePreset_ = true;
  mutable int guiStyleId_ = -1;
  platform::FontStyle guiFontStyle_ = platform::FontStyle::Normal;
  int guiFontSize_ = 0;
  platform::Color guiTextColor_;
  float scale_ = 1;
  int fontScale_ = requestFontScale_;
  bool useFontTexture_ = false;

  static inline int requestFontScale_ = 100;  // percent; a language pack may lower it
  static inline float requestFontOffset_ = 0;
  // Set while the layout measures pieces of a text that it has already translated.
  static inline bool LT_DISABLE_TEXTLAYOUT = false;
  // Set to draw with the built-in font whatever the language.
  static inline bool FONT_CANCEL = false;

 private:
  struct Exactly {};
  Font(const Font& font, Exactly) { *this = font; }

  float MeasurePlain(Ptr<const TextFormat> lf, const String& text, float ratio) const;
};

}  // namespace pivra::morla::ui
