// The tags of rich text, and what else the files of the text layout share.
#pragma once

#include <optional>
#include <string_view>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui::markup {

constexpr int HORIZONTAL_ANCHORS = 7;
constexpr int VERTICAL_ANCHORS = 112;
// A "<" whose ">" is further away than this starts no tag.
constexpr int MAX_TAG_SPAN = 32;

// In the order of the patterns in Markup.cpp.
enum class TagKind {
  Color,
  EndColor,
  Size,
  EndSize,
  Style,
  EndStyle,
  Blink,
  EndBlink,
  Position,
  Pictograph,
  Border,
  EndBorder,
  Button,
  PageBreak,
  Particle,
  Emphasis,
  EndEmphasis,
  Ruby,
  EndRuby
};

struct Tag {
  int Number() const;  // 0 when the argument is none
  int Color() const;   // from "rrggbb" or "r,g,b"

  TagKind kind;
  String argument;
};

// `candidate` runs from a "<" to the next ">".
std::optional<Tag> ReadTag(std::u16string_view candidate);

// The form of particle 0 to 4 that follows this character.
std::u16string_view KoreanParticle(int particle, char16_t before);

// Sets every "<ff>" between two line breaks, and drops those at the two ends of the text.
String NormalizePageBreaks(const String& text);

// Whether a text drawn with this anchor has its top, not its middle or bottom, at y.
bool HangsFromTop(int anchor);

constexpr bool IsHighSurrogate(char16_t c) { return (c & 0xFC00) == 0xD800; }

// While one of these lives, strings are measured and drawn as they stand. The pieces of a layout
// are already translated, converted and sized, and a "<" in them is only a character.
class VerbatimText {
 public:
  VerbatimText();
  VerbatimText(const VerbatimText&) = delete;
  ~VerbatimText();

 private:
  bool wasMeasuredRaw_;
  bool wasTranslated_;
  bool wasConverted_;
};

}  // namespace pivra::morla::ui::markup
