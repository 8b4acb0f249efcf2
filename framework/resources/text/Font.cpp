/*
 * Sizes and measures text, and keeps the typefaces and label styles that fonts share. A font holds
 * an index into the style table, and UpdateGUIFont moves that index on once GetDefaultGUIFont has
 * seen the language change. StringWidthF translates the text on the UI thread, then sends it to
 * TextLayout if it holds markup or else to MeasurePlain, which measures at the size AsDrawn gives
 * and converts the result back to logical pixels. MeasuringScale sets the scale for this, one
 * value per thread.
 */
#include "framework/resources/text/Font.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/geometry/Size.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/TextFormat.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using platform::Typeface;
using util::Language;

constexpr int SMALLEST_LOCALIZED_SIZE = 6;

// UI thread only.
struct Typefaces {
  Ptr<Typeface> defaultGUIFont_;
  String defaultGUIFontLanguage_;            // the code that defaultGUIFont_ was chosen for
  std::unordered_set<Typeface*> superseded;  // the defaults of earlier languages
  // A deque leaves its elements in place when it grows at the end, so pointers from GetGUIStyle
  // stay valid.
  std::deque<GUIStyle> guiStyleTable_;       // only grows: fonts hold indices into it
};

Typefaces& Shared() {
  static Typefaces shared;
  return shared;
}

bool localizeSettingLock_ = false;
// 0 while no MeasuringScale has set a ratio on this thread; the screen's then applies.
thread_local float measuringRatio_ = 0;
std::vector<bool> localizeSettingStack_;

Ptr<Typeface> LoadFontFor(const String& languageCode) {
  const String base = "Fonts/default";
  // For pt-BR the names tried are Fonts/default-pt-br, Fonts/default-pt and Fonts/default, and the
  // first that loads wins.
  const Array<String> pieces = languageCode.ToLower().Trim().Split(u'-');
  std::vector<String> names;
  if (pieces.Length() >= 2) names.push_back(base + "-" + pieces[0] + "-" + pieces[1]);
  names.push_back(base + "-" + pieces[0]);
  if (Language::Japanese()) names.push_back(base + "-ja");
  names.push_back(base);

  for (const String& name : names) {
    if (Typeface* font = platform::Machine::Current().fonts().Load(name.Utf8())) return font;
  }
  return nullptr;
}

String Translated(const String& text) {
  return Font::LT_DISABLE_TEXTLAYOUT ? text : Language::TranslateText(text, true);
}

}  // namespace

Font::Font() { Init(); }

Font::Font(const Font& font) { Set(font); }

void Font::Init() {
  guiStyleId_ = IApplication::RunOnUiThread([] { return GetGUIStyleId(GetDefaultGUIFont()); });
  face_ = FACE_PROPORTIONAL;
  SetSize(SIZE_SMALL, true);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
  useFontTexture_ = font.useFontTexture_;
  // A disposed font has no style, so a copy made here lands on the current default and can measure
  // again.
  guiStyleId_ = IApplication::RunOnUiThread([&] { return GetGUIStyleId(font.UpdateGUIFont()); });
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

bool Font::Equals(const Font& font) const {
  return face_ == font.face_ && size_ == font.size_ && style_ == font.style_;
}

void Font::SetSize(int size, bool usePreset) {
  size_ = size;
  usePreset_ = usePreset;
  // Preset 1 at a scale of 75 percent gives 24 * 75 / 100 = 18; fractions are dropped.
  usedSize_ = guiFontSize_ = GetPixelSize() * fontScale_ / 100;
}

int Font::GetPixelSize() const {
  const bool isPreset = usePreset_ && size_ >= 0 && size_ < HEIGHT.Length();
  return isPreset ? HEIGHT[size_] : size_;
}

void Font::SetStyle(int style) {
  guiFontStyle_ = STYLE[style];
  style_ = style;
}

void Font::AdjustFontSize(float scaleRatio) {
  UpdateFontScale();
  scale_ = scaleRatio / 100;
  guiFontSize_ = usedSize_;
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  // Starts again from the requested size, so rounding does not pile up over several changes of
  // scale.
  SetSize(size_, usePreset_);
}

int Font::GetFontTextureScale() { return Config::MORLA_EDITOR ? 75 : 100; }

int Font::StringWidth(Ptr<const TextFormat> lf, const String& text) const {
  // The small addend keeps a width of 23.995, meant as 24, from being cut to 23.
  return ToInt(StringWidthF(lf, text) + 0.01f);
}

float Font::StringWidthF(Ptr<const TextFormat> lf, const String& text) const {
  if (!text || guiStyleId_ == -1) return 0;
  // The caller's scale, whichever thread measures.
  const float ratio = MeasuringRatio();
  return IApplication::RunOnUiThread([&] {
    const String shown = Translated(text);
    // Looks at the translation, since that is the text to be drawn and its tags may differ from
    // the original's.
    const bool hasMarkup = Graphics::PeekAutoTextLayout() && shown.Contains(u'<');
    if (!hasMarkup) return MeasurePlain(lf, shown, ratio);
    // The ratio is kept per thread, so the caller's has to be set on this one before the layout
    // measures.
    const MeasuringScale scale(ratio);
    return StringWidthF2(lf, shown);
  });
}

int Font::StringWidth2(Ptr<const TextFormat> lf, const String& text) const {
  return ToInt(StringWidthF2(lf, text) + 0.01f);
}

float Font::StringWidthF2(Ptr<const TextFormat> lf, const String& text) const {
  if (!text || guiStyleId_ == -1) return 0;
  return IApplication::RunOnUiThread([&] { return TextLayout::StringWidthF(lf, *this, text); });
}

Font Font::AsDrawn(Ptr<const TextFormat> lf) const {
  // The public copy constructor would work the size out again at the current global scale.
  Font drawn(*this, Exactly());
  if (lf && lf->GetFont() != TextFormat::KEEP) {
    // A size named by the format rules out the localize scale. In Japanese it is ignored and the
    // font stays as it is.
    if (!Language::Japanese() && lf->GetFont() != size_) drawn.SetSize(lf->GetFont(), true);
  } else if (IsNeedLocalizeScale()) {
    drawn.SetSize(GetLocalizeScale(), true);
  }
  return drawn;
}

// Labels are drawn at a whole number of window pixels, so that is the size to measure at.
float Font::MeasurePlain(Ptr<const TextFormat> lf, const String& text, float ratio) const {
  // Size 9 at a ratio of 150 is 13.5 window pixels, measured as 13; the width times 100 / 150 is
  // logical again.
  const int size = ToInt(ratio * AsDrawn(lf).guiFontSize_ / 100 + 0.001f);
  const String glyphs = Language::UnicodeToChanakya(text);
  if (useFontTexture_) {
    const int textureSize = size * GetFontTextureScale() / 100;
    return native::PivraPlugin::GetFontTextureSize(glyphs, textureSize).Width * 100 / ratio;
  }
  const Ptr<Typeface> own = UpdateGUIFont();
  Typeface& typeface = own ? *own : platform::Machine::Current().fonts().BuiltIn();
  return typeface.Measure(glyphs.Units(), size, guiFontStyle_) * 100 / ratio;
}

float Font::ScreenScaleRatio() {
  // Without an application or a positive ratio, 100 makes a logical pixel one window pixel and
  // spares MeasurePlain a division by 0.
  const float ratio = IApplication::instance_ ? IApplication::instance_->GetScaleRatio(false) : 0;
  return ratio > 0 ? ratio : 100;
}

Font::MeasuringScale::MeasuringScale(float ratio) : outer_(measuringRatio_) {
  // Any other ratio leaves the outer one in force.
  if (ratio > 0 && std::isfinite(ratio)) measuringRatio_ = ratio;
}

Font::MeasuringScale::~MeasuringScale() { measuringRatio_ = outer_; }

float Font::MeasuringRatio() { return measuringRatio_ > 0 ? measuringRatio_ : ScreenScaleRatio(); }

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
  IApplication::RunOnUiThread([&] {
    g.PushFont(*this);
    Finally popFont([&] { g.PopFont(); });
    g.DrawString(text, x, y);
  });
}

Ptr<Typeface> Font::UpdateGUIFont() const {
  if (FONT_CANCEL) return nullptr;
  return IApplication::RunOnUiThread([&] {
    // Comes first because it may load a new default and thereby add this font's typeface to the
    // superseded ones.
    const Ptr<Typeface> current = GetDefaultGUIFont();
    const Ptr<GUIStyle> style = GetGUIStyle();
    if (!style) return current;
    if (!Shared().superseded.contains(style->font.get())) return style->font;
    guiStyleId_ = GetGUIStyleId(current);
    return current;
  });
}

Ptr<GUIStyle> Font::GetGUIStyle(int id) {
  auto& styles = Shared().guiStyleTable_;
  return id >= 0 && id < std::ssize(styles) ? &styles[id] : nullptr;
}

Ptr<GUIStyle> Font::GetGUIStyle(Ptr<Typeface> font) { return GetGUIStyle(GetGUIStyleId(font)); }

int Font::GetGUIStyleId(Ptr<Typeface> font) {
  auto& styles = Shared().guiStyleTable_;
  for (int id = 0; id < std::ssize(styles); id++) {
    if (styles[id].font == font) return id;
  }
  styles.push_back({.font = font});
  return static_cast<int>(styles.size()) - 1;
}

Ptr<Typeface> Font::GetDefaultGUIFont() {
  return IApplication::RunOnUiThread([] {
    Typefaces& shared = Shared();
    const String code = Language::GetLanguageCode();
    if (shared.defaultGUIFontLanguage_ != code) {
      if (shared.defaultGUIFontLanguage_) shared.superseded.insert(shared.defaultGUIFont_.get());
      shared.defaultGUIFont_ = LoadFontFor(code);
      shared.defaultGUIFontLanguage_ = code;
      // Two languages may load the same typeface; left in the set, the current default would count
      // as outdated in UpdateGUIFont.
      shared.superseded.erase(shared.defaultGUIFont_.get());
      TextLayout::ClearCache();
    }
    return shared.defaultGUIFont_;
  });
}

String Font::GetFontKey(Ptr<Typeface> font) { return font ? String(font->Name()) : String("*"); }

bool Font::IsNeedLocalizeScale() const {
  // The latest pushed setting overrides the configured one, and the lock below overrides both.
  const bool wanted = localizeSettingStack_.empty() ? Config::LOCALIZE_FONT_SCALE
                                                    : bool(localizeSettingStack_.back());
  return wanted && !localizeSettingLock_ && !Language::Japanese() &&
         usedSize_ >= SMALLEST_LOCALIZED_SIZE;
}

int Font::GetLocalizeScale() const {
  const String code = Language::GetLanguageCode().ToLower();
  const bool isAsian = Config::ASIA_FONT_SCALE && (code.StartsWith("ko") || code.StartsWith("zh"));
  // Size 12 becomes 10, since 0.83 * 12 + 0.1 = 10.06. Up to 9 at most one pixel is lost: 9 would
  // give 7 and becomes 8.
  const int size = ToInt((isAsian ? 0.98f : 0.83f) * usedSize_ + 0.1f);
  return usedSize_ <= 9 ? std::max(size, usedSize_ - 1) : size;
}

// A flag, not a count: one unlock ends any number of locks.
void Font::LockLocalizeSetting() { localizeSettingLock_ = true; }

void Font::UnlockLocalizeSetting() { localizeSettingLock_ = false; }

void Font::PushLocalizeSetting(bool scale) { localizeSettingStack_.push_back(scale); }

void Font::PopLocalizeSetting() {
  if (!localizeSettingStack_.empty()) localizeSettingStack_.pop_back();
}

void Font::ClearLocalizeSettings() { localizeSettingStack_.clear(); }

}  // namespace pivra::morla::ui
