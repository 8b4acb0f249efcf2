#include "platform/desktop/FreeTypeFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/Machine.h"
#include "platform/desktop/SystemAllocations.h"

namespace platform {
namespace {

template <auto Free>
struct Freer {
  void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

constexpr float BASELINE =
    0.88f;                      // below the top of the line, in sizes: where a kanji's box has it
constexpr int MAX_SIZE = 1024;  // pixels; larger glyphs are not drawn
constexpr size_t MAX_SHAPED_TEXTS = 8192;

// A GlyphId holds the glyph's index, the number of its file, and what we must fake of its style.
constexpr int FILE_SHIFT = 16;
constexpr GlyphId INDEX_MASK = 0xFFFF;
constexpr GlyphId FILE_MASK = 0x3FFF;
constexpr GlyphId FAKE_BOLD = 1u << 30;
constexpr GlyphId FAKE_ITALIC = 1u << 31;

// The same characters are written differently from region to region.
struct SystemFont {
  std::string_view name;
  const char* family;
};
constexpr SystemFont SYSTEM_FONTS[] = {
    {"Fonts/default", "Noto Sans CJK JP"},       {"Fonts/default-ko", "Noto Sans CJK KR"},
    {"Fonts/default-zh", "Noto Sans CJK TC"},    {"Fonts/default-zh-cn", "Noto Sans CJK SC"},
    {"Fonts/default-zh-sg", "Noto Sans CJK SC"}, {"Fonts/default-zh-hk", "Noto Sans CJK HK"},
};

struct FontFile {
  GlyphId number = 0;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;

  // How far a half-width voiced mark moves back over the kana before it, in font units, by the
  // pair of glyphs (kana in the upper half).
  std::unordered_map<uint32_t, int> markPulls;

  bool Has(char32_t c) const { return FT_Get_Char_Index(outlines.get(), c) != 0; }
  bool IsBold() const { return outlines->style_flags & FT_STYLE_FLAG_BOLD; }
  float Ems(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

FcConfig* LoadConfig() {
  [[maybe_unused]] const SystemAllocations caches;
  return FcInitLoadConfigAndFonts();
}

// The open font files, shared by all typefaces. Whoever uses it holds `mutex`.
class FontLibrary {
 public:
  FontLibrary() : config_(LoadConfig()) {
    FT_Library library = nullptr;
    if (!config_ || FT_Init_FreeType(&library) != 0)
      throw StartupError("the font libraries could not be started");
    freetype_.reset(library);
  }

  // The installed fonts, those most like the family first.
  Owned<FcFontSet, FcFontSetDestroy> Rank(const char* family, bool bold) const {
    Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    for (const char* name : {family, "Noto Sans", "sans-serif"})
      FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    return Owned<FcFontSet, FcFontSetDestroy>(
        FcFontSort(config_.get(), pattern.get(), FcTrue, nullptr, &result));
  }

  // Null for a file that cannot be read or has no outlines.
  FontFile* Open(const std::string& path, int index) {
    auto [known, isNew] = byPath_.try_emplace({path, index}, nullptr);
    if (!isNew) return known->second;

    FT_Face face = nullptr;
    if (FT_New_Face(freetype_.get(), path.c_str(), index, &face) != 0) return nullptr;
    auto file = std::make_unique<FontFile>();
    file->outlines.reset(face);
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;

    Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xFFFF));
    file->shaper.reset(hb_font_create(tables.get()));
    file->number = static_cast<GlyphId>(files_.size());
    return known->second = files_.emplace_back(std::move(file)).get();
  }

  GlyphBitmap Rasterize(GlyphId glyph, int size, int step) {
    const size_t number = (glyph >> FILE_SHIFT) & FILE_MASK;
    if (number >= files_.size() || size < 1 || size > MAX_SIZE || step < 0 || step >= PEN_STEPS)
      return {};
    FT_Face face = files_[number]->outlines.get();
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Glyph(face, glyph & INDEX_MASK, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
      return {};

    FT_GlyphSlot slot = face->glyph;
    if (glyph & FAKE_BOLD) FT_Outline_Embolden(&slot->outline, size * 64 / 28);
    if (glyph & FAKE_ITALIC) {
      const FT_Matrix slant{0x10000, 0x10000 / 5, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &slant);
    }
    // In 26.6 fixed point. Light hinting only moves points up and down, so this keeps its work.
    FT_Outline_Translate(&slot->outline, step * 64 / PEN_STEPS, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       slot->bitmap_left,
                       -slot->bitmap_top,
                       {}};
    for (int y = 0; y < bitmap.height; y++) {
      const uint8_t* row = source.buffer + y * source.pitch;
      bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
  }

  std::mutex mutex;

 private:
  Owned<FcConfig, FcConfigDestroy> config_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> freetype_;
  std::vector<std::unique_ptr<FontFile>> files_;
  std::map<std::pair<std::string, int>, FontFile*> byPath_;
};

// One weight of a family: which file draws which character.
class FallbackChain {
 public:
  FallbackChain(FontLibrary& library, FontFile* packaged, const char* family, bool bold)
      : library_(library), ranked_(library.Rank(family, bold)), first_(packaged) {
    if (!first_) first_ = FindInstalled(U'.');
    if (!first_) throw StartupError("no font is installed (try the package fonts-noto-cjk)");
  }

  FontFile& FileFor(char32_t c) {
    auto [known, isNew] = byCharacter_.try_emplace(c, first_);
    if (isNew && !first_->Has(c)) {
      if (FontFile* other = FindInstalled(c)) known->second = other;
    }
    return *known->second;
  }

  // In ems.
  float SpaceWidth() const {
    hb_codepoint_t stop = 0;
    hb_font_get_nominal_glyph(first_->shaper.get(), '.', &stop);
    return first_->Ems(hb_font_get_glyph_h_advance(first_->shaper.get(), stop));
  }

 private:
  FontFile* FindInstalled(char32_t c) {
    for (int i = 0; ranked_ && i < ranked_->nfont; i++) {
      FcPattern* font = ranked_->fonts[i];
      FcCharSet* characters = nullptr;
      FcChar8* path = nullptr;
      int index = 0;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, c) ||
          FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
        continue;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      if (FontFile* file = library_.Open(reinterpret_cast<const char*>(path), index)) return file;
    }
    return nullptr;
  }

  FontLibrary& library_;
  Owned<FcFontSet, FcFontSetDestroy> ranked_;
  FontFile* first_;
  std::unordered_map<char32_t, FontFile*> byCharacter_;
};

// Follows a glyph's outline in small steps along its lines and curves, and keeps the rightmost
// point it reaches at or above a height.
struct InkWalk {
  static constexpr int STEPS = 32;

  double x = 0, y = 0;
  double bottom = 0;
  double right = -(1 << 20);

  void Reach(double toX, double toY) {
    if (toY >= bottom) right = std::max(right, toX);
  }
  static InkWalk& Of(void* user) { return *static_cast<InkWalk*>(user); }

  static int MoveTo(const FT_Vector* to, void* user) {
    InkWalk& w = Of(user);
    w.x = static_cast<double>(to->x);
    w.y = static_cast<double>(to->y);
    w.Reach(w.x, w.y);
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) { return ConicTo(to, to, user); }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    InkWalk& w = Of(user);
    const double cx = static_cast<double>(control->x), cy = static_cast<double>(control->y);
    const double ex = static_cast<double>(to->x), ey = static_cast<double>(to->y);
    for (int i = 1; i <= STEPS; i++) {
      const double t = static_cast<double>(i) / STEPS, s = 1 - t;
      w.Reach(s * s * w.x + 2 * s * t * cx + t * t * ex, s * s * w.y + 2 * s * t * cy + t * t * ey);
    }
    w.x = ex;
    w.y = ey;
    return 0;
  }
  static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    InkWalk& w = Of(user);
    const double ax = static_cast<double>(c1->x), ay = static_cast<double>(c1->y);
    const double bx = static_cast<double>(c2->x), by = static_cast<double>(c2->y);
    const double ex = static_cast<double>(to->x), ey = static_cast<double>(to->y);
    for (int i = 1; i <= STEPS; i++) {
      const double t = static_cast<double>(i) / STEPS, s = 1 - t;
      w.Reach(s * s * s * w.x + 3 * s * s * t * ax + 3 * s * t * t * bx + t * t * t * ex,
              s * s * s * w.y + 3 * s * s * t * ay + 3 * s * t * t * by + t * t * t * ey);
    }
    w.x = ex;
    w.y = ey;
    return 0;
  }

  static constexpr FT_Outline_Funcs FUNCS{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
};

// A text shaped at size 1; any other size only multiplies it.
struct ShapedText {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

// Shapes one text: into lines, lines into runs of one direction, those into runs of one file and
// one script.
class TextShaper {
 public:
  TextShaper(FallbackChain& chain, FontStyle style) : chain_(chain), style_(style) {}

  ShapedText Shape(std::u16string_view text) && {
    for (size_t begin = 0; begin <= text.size(); baseline_ += Typeface::LINE_STEP) {
      const size_t end = std::min(text.find(u'\n', begin), text.size());
      pen_ = 0;
      AddLine(text.substr(begin, end - begin));
      result_.width = std::max(result_.width, pen_);
      begin = end + 1;
    }
    return std::move(result_);
  }

 private:
  struct Run {
    size_t begin;
    size_t end;
    FontFile* file;
    hb_script_t script;
  };

  void AddLine(std::u16string_view line) {
    const auto readsRightToLeft = [](char16_t c) { return c >= 0x0590 && c < 0x0900; };
    if (std::ranges::none_of(line, readsRightToLeft)) return AddDirected(line, false);

    Owned<UBiDi, ubidi_close> bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), line.data(), static_cast<int>(line.size()), UBIDI_DEFAULT_LTR,
                  nullptr, &status);
    const int count = ubidi_countRuns(bidi.get(), &status);
    for (int i = 0; i < count; i++) {
      int begin = 0, length = 0;
      const bool rightToLeft = ubidi_getVisualRun(bidi.get(), i, &begin, &length) == UBIDI_RTL;
      AddDirected(line.substr(begin, length), rightToLeft);
    }
  }

  void AddDirected(std::u16string_view text, bool rightToLeft) {
    std::vector<Run> runs = SplitIntoRuns(text);
    if (rightToLeft) std::ranges::reverse(runs);
    for (const Run& run : runs)
      AddRun(text.substr(run.begin, run.end - run.begin), run, rightToLeft);
  }

  std::vector<Run> SplitIntoRuns(std::u16string_view text) {
    std::vector<Run> runs;
    for (size_t end = 0; end < text.size();) {
      const size_t begin = end;
      UChar32 c;
      U16_NEXT(text.data(), end, text.size(), c);
      const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
      FontFile* file = &chain_.FileFor(std::max<char32_t>(c, U' '));
      if (!runs.empty()) {
        Run& last = runs.back();
        const bool isMark = script == HB_SCRIPT_INHERITED && last.file->Has(c);
        const bool sameScript = script == last.script || script == HB_SCRIPT_COMMON;
        if (isMark || (file == last.file && sameScript)) {
          last.end = end;
          continue;
        }
      }
      runs.push_back({begin, end, file, script});
    }
    return runs;
  }

  void AddRun(std::u16string_view text, const Run& run, bool rightToLeft) {
    // The typewriter shows a letter at a time, so letters must not fuse as the next one arrives.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    hb_buffer_t* buffer = buffer_.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_shape(run.file->shaper.get(), buffer, &NO_LIGATURES, 1);

    GlyphId base = run.file->number << FILE_SHIFT;
    if (style_ == FontStyle::Bold && !run.file->IsBold()) base |= FAKE_BOLD;
    if (style_ == FontStyle::Italic) base |= FAKE_ITALIC;

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; i++) {
      const char16_t c = text[glyphs[i].cluster];
      if (c == u' ') pen_ += chain_.SpaceWidth();
      if (c <= u' ') continue;
      const bool mark = IsHalfWidthMark(*run.file, glyphs[i].codepoint);
      // A mark straight after its half-width kana moves back over the kana's top right, and what
      // follows moves with it.
      if (mark && i > 0 && !rightToLeft && IsHalfWidthKana(text[glyphs[i - 1].cluster])) {
        pen_ -= run.file->Ems(MarkPull(*run.file, glyphs[i - 1].codepoint, places[i - 1].x_advance,
                                       glyphs[i].codepoint));
      }
      result_.glyphs.push_back({base | (glyphs[i].codepoint & INDEX_MASK),
                                pen_ + run.file->Ems(places[i].x_offset),
                                baseline_ - run.file->Ems(places[i].y_offset)});
      pen_ += run.file->Ems(mark ? MarkAdvance(*run.file, glyphs[i].codepoint, places[i].x_advance)
                                 : places[i].x_advance);
    }
  }

  static bool IsHalfWidthKana(char16_t c) { return c >= u'\uFF66' && c <= u'\uFF9D'; }

  // The half-width voiced and semi-voiced marks sit at the top left of a cell of their own, which
  // would leave a gap before the next kana as wide as the mark's blank half. They share their
  // kana's cluster, so they are told by their glyph.
  static bool IsHalfWidthMark(const FontFile& file, hb_codepoint_t glyph) {
    for (const hb_codepoint_t mark : {0xFF9Eu, 0xFF9Fu}) {
      hb_codepoint_t drawn = 0;
      if (hb_font_get_nominal_glyph(file.shaper.get(), mark, &drawn) && drawn == glyph) return true;
    }
    return false;
  }

  // In font units: up to the right edge of the mark's ink, never more than the font gives.
  static int MarkAdvance(const FontFile& file, hb_codepoint_t glyph, int advance) {
    hb_glyph_extents_t ink{};
    if (!hb_font_get_glyph_extents(file.shaper.get(), glyph, &ink) || ink.width <= 0)
      return advance;
    return std::clamp(ink.x_bearing + ink.width, 0, advance);
  }

  // A half-width mark stands in a cell of its own, to the right of its kana's box, so a pair such
  // as ﾋﾟ reads as two letters with a gap after them. A full-width kana carries its mark over its
  // top right: the mark moves back until its ink stands a little right of the kana's ink in the
  // mark's own rows, and over the kana's box by no more than a little, so that it keeps off the
  // strokes below it. In font units, never a move to the right.
  static int MarkPull(FontFile& file, hb_codepoint_t kana, int kanaAdvance, hb_codepoint_t mark) {
    const uint32_t key = (kana & INDEX_MASK) << FILE_SHIFT | (mark & INDEX_MASK);
    if (const auto known = file.markPulls.find(key); known != file.markPulls.end())
      return known->second;
    int pull = 0;
    hb_glyph_extents_t kanaInk{}, markInk{};
    if (hb_font_get_glyph_extents(file.shaper.get(), kana, &kanaInk) &&
        hb_font_get_glyph_extents(file.shaper.get(), mark, &markInk) && markInk.width > 0 &&
        markInk.height < 0) {
      const int unitsPerEm = static_cast<int>(file.outlines->units_per_EM);
      // Both a sixteenth of the size, about a pixel of the town's plates.
      const int gap = unitsPerEm / 16;
      const int overlap = unitsPerEm / 16;
      const int markBottom = markInk.y_bearing + markInk.height;
      const int kanaRight = kanaInk.x_bearing + kanaInk.width;
      const int inMarksRows = RightmostInkAbove(file, kana, markBottom);
      const int markLeft = std::max(inMarksRows + gap, kanaRight - overlap);
      pull = std::clamp(kanaAdvance + markInk.x_bearing - markLeft, 0, kanaAdvance / 2);
    }
    file.markPulls.emplace(key, pull);
    return pull;
  }

  // The rightmost ink of a glyph at or above the height `bottom`, in font units, or a large
  // negative number where it has none.
  static int RightmostInkAbove(FontFile& file, hb_codepoint_t glyph, int bottom) {
    InkWalk walk;
    walk.bottom = bottom;
    FT_Face face = file.outlines.get();
    // Unscaled, so in font units; the rasteriser sets its size again before each glyph it loads.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_Outline_Decompose(&face->glyph->outline, &InkWalk::FUNCS, &walk);
    }
    return static_cast<int>(std::max<double>(walk.right, -(1 << 20)));
  }

  FallbackChain& chain_;
  FontStyle style_;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
  ShapedText result_;
  float pen_ = 0;
  float baseline_ = BASELINE;
};

class FreeTypeFace final : public Typeface {
 public:
  FreeTypeFace(FontLibrary& library, std::string_view name, FontFile* packaged, const char* family)
      : library_(library),
        name_(name),
        packaged_(packaged),
        family_(family),
        regular_(library, packaged, family, false) {}

  const std::string& Name() const override { return name_; }

  float Measure(std::u16string_view text, int size, FontStyle style) override {
    std::scoped_lock lock(library_.mutex);
    return Shaped(text, style).width * std::max(size, 0);
  }

  void Shape(std::u16string_view text, int size, FontStyle style,
             std::vector<PlacedGlyph>& out) override {
    std::scoped_lock lock(library_.mutex);
    for (const PlacedGlyph& placed : Shaped(text, style).glyphs)
      out.push_back({placed.glyph, placed.x * size, placed.y * size});
  }

  GlyphBitmap Rasterize(GlyphId glyph, int size, int step) override {
    std::scoped_lock lock(library_.mutex);
    return library_.Rasterize(glyph, size, step);
  }

 private:
  struct TextHash : std::hash<std::u16string_view> {
    using is_transparent = void;
  };
  using ShapedTexts = std::unordered_map<std::u16string, ShapedText, TextHash, std::equal_to<>>;

  // Screens draw the same texts frame after frame. Starting over when full costs one slower frame.
  const ShapedText& Shaped(std::u16string_view text, FontStyle style) {
    ShapedTexts& cache = shaped_[static_cast<int>(style)];
    if (auto known = cache.find(text); known != cache.end()) return known->second;
    if (cache.size() >= MAX_SHAPED_TEXTS) cache.clear();
    return cache.emplace(text, TextShaper(Chain(style), style).Shape(text)).first->second;
  }

  FallbackChain& Chain(FontStyle style) {
    if (style != FontStyle::Bold) return regular_;
    if (!bold_) bold_ = std::make_unique<FallbackChain>(library_, packaged_, family_, true);
    return *bold_;
  }

  FontLibrary& library_;
  std::string name_;
  FontFile* packaged_;
  const char* family_;
  FallbackChain regular_;
  std::unique_ptr<FallbackChain> bold_;
  ShapedTexts shaped_[3];  // by style
};

class FreeTypeFonts final : public Fonts {
 public:
  explicit FreeTypeFonts(const std::string& resourceFolder)
      : resourceFolder_(resourceFolder), builtIn_(library_, "*", nullptr, SYSTEM_FONTS[0].family) {}

  Typeface* Load(std::string_view name) override {
    std::scoped_lock lock(library_.mutex);
    auto [known, isNew] = loaded_.try_emplace(std::string(name));
    if (isNew) {
      const auto system = std::ranges::find(SYSTEM_FONTS, name, &SystemFont::name);
      const bool isSystem = system != std::end(SYSTEM_FONTS);
      FontFile* packaged = OpenPackaged(known->first);
      if (packaged || isSystem) {
        const char* family = isSystem ? system->family : SYSTEM_FONTS[0].family;
        known->second = std::make_unique<FreeTypeFace>(library_, name, packaged, family);
      }
    }
    return known->second.get();
  }

  Typeface& BuiltIn() override { return builtIn_; }

 private:
  FontFile* OpenPackaged(const std::string& name) {
    if (resourceFolder_.empty()) return nullptr;
    for (const char* extension : {".ttf", ".otf"}) {
      if (FontFile* file = library_.Open(resourceFolder_ / (name + extension), 0)) return file;
    }
    return nullptr;
  }

  std::filesystem::path resourceFolder_;
  FontLibrary library_;
  FreeTypeFace builtIn_;
  std::map<std::string, std::unique_ptr<FreeTypeFace>> loaded_;
};

}  // namespace

std::unique_ptr<Fonts> MakeFreeTypeFonts(const std::string& resourceFolder) {
  return std::make_unique<FreeTypeFonts>(resourceFolder);
}

}  // namespace platform
