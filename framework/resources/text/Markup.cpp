/*
 * Decodes the tags of rich text and holds string helpers that go with them. ReadTag looks the tag
 * up in the pattern table and returns its kind and raw argument, which Tag turns into a number or
 * colour on request. The Remove functions do not use ReadTag: they share one scanner, and each
 * hands it its own test. VerbatimText switches font and language settings for as long as it lives.
 */
#include "framework/resources/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {

using java::lang::JInteger;
using util::Language;
using Text = std::u16string_view;

namespace markup {
namespace {

// The index of a pattern is the value of its TagKind, so the two lists must change together.
constexpr Text TAG[] = {u"<co=>", u"</co>", u"<si=>",  u"</si>",   u"<st=>",  u"</st>",  u"<bl=>",
                        u"</bl>", u"<po=>", u"<pic=>", u"<bo=>",   u"</bo>",  u"<btn=>", u"<ff>",
                        u"<kr=>", u"<em>",  u"</em>",  u"<ruby=>", u"</ruby>"};

// The text must be hexadecimal to its last character. "255,0,0" stops at the comma and gives 0, as
// does a number too large for 32 bits, because from_chars then leaves value alone.
uint32_t HexOrZero(const String& text) {
  const std::string digits = text.Trim().Utf8();
  const char* end = digits.data() + digits.size();
  uint32_t value = 0;
  return std::from_chars(digits.data(), end, value, 16).ptr == end ? value : 0;
}

bool HasFinalConsonant(char16_t c) {
  constexpr char16_t FIRST_SYLLABLE = 0xAC00, LAST_SYLLABLE = 0xD7A3;
  constexpr int FINALS = 28;  // the first of them is "none"
  // Hangul syllables come in runs of 28 that differ only in the final consonant: 가 has remainder
  // 0, so none, and 각 has remainder 1. Characters outside both this range and the digits below
  // count as ending in a consonant.
  if (c >= FIRST_SYLLABLE && c <= LAST_SYLLABLE) return (c - FIRST_SYLLABLE) % FINALS != 0;
  return Text(u"2459").find(c) == Text::npos;  // the digits whose reading ends in a vowel
}

}  // namespace

int Tag::Number() const {
  return argument.IsEmpty() ? 0 : JInteger::TryParse(argument).value_or(0);
}

int Tag::Color() const {
  if (const uint32_t rgb = HexOrZero(argument))
    return Graphics::BLACK | static_cast<int>(rgb & 0xFFFFFF);
  // A 0 above means either black or no hexadecimal number; without a comma both end as BLACK.
  // Parts missing from a list count as 0.
  if (!argument.Contains(u',')) return Graphics::BLACK;
  const Array<String> parts = util::StringUtil::Split(argument, ",");
  const auto part = [&](int i) { return i < parts.Length() ? JInteger::ParseInt(parts[i]) : 0; };
  return Graphics::GetColorOfRGB(part(0), part(1), part(2));
}

std::optional<Tag> ReadTag(Text candidate) {
  const size_t equals = candidate.find(u'=');
  const bool hasArgument = equals != Text::npos;
  for (int i = 0; i < std::ssize(TAG); i++) {
    // The name is compared together with its "=", so the start of a longer name does not match.
    if (hasArgument ? !TAG[i].starts_with(candidate.substr(0, equals + 1)) : TAG[i] != candidate)
      continue;
    // The 2 stands for the "=" and the closing ">": "<co=ff0000>" has 11 characters and its "=" at
    // 3, which leaves 6.
    const Text argument =
        hasArgument ? candidate.substr(equals + 1, candidate.size() - equals - 2) : u"";
    return Tag{static_cast<TagKind>(i), String(argument)};
  }
  return std::nullopt;
}

Text KoreanParticle(int particle, char16_t before) {
  constexpr Text FORMS[][2] = {
      {u"는", u"은"}, {u"가", u"이"}, {u"를", u"을"}, {u"로", u"으로"}, {u"와", u"과"}};
  if (particle < 0 || particle >= std::ssize(FORMS)) return {};
  return FORMS[particle][HasFinalConsonant(before)];
}

String NormalizePageBreaks(const String& text) {
  if (!text.Contains(u'<') || !text.ToLower().Contains("<ff>")) return text;
  String joined;
  for (const String& page : text.Replace("<FF>", "<ff>").Split("<ff>")) {
    // Breaks at the ends or in a row leave empty pages; skipping these drops the surplus breaks.
    if (page.IsEmpty()) continue;
    if (joined) {
      const String before = joined.ToLower(), after = page.ToLower();
      // A line break that is already there is not doubled: "a\n<ff>b" becomes "a\n<ff><br>b".
      if (!before.EndsWith("<br>") && !before.EndsWith("\n")) joined += "<br>";
      joined += "<ff>";
      if (!after.StartsWith("<br>") && !after.StartsWith("\n")) joined += "<br>";
    }
    joined += page;
  }
  return joined.OrEmpty();
}

bool HangsFromTop(int anchor) {
  return (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0;
}

// The flags are saved before the body changes them, so a nested instance puts back what the outer
// one had set.
VerbatimText::VerbatimText()
    : wasMeasuredRaw_(Font::LT_DISABLE_TEXTLAYOUT),
      wasTranslated_(Language::InternalTranslateEnable()),
      wasConverted_(Language::UnicodeToChanakyaEnable()) {
  Graphics::PushAutoTextLayout(false);
  Font::PushLocalizeSetting(false);
  Font::LT_DISABLE_TEXTLAYOUT = true;
  Language::SetInternalTranslateEnable(false);
  Language::SetUnicodeToChanakyaEnable(false);
}

VerbatimText::~VerbatimText() {
  Language::SetUnicodeToChanakyaEnable(wasConverted_);
  Language::SetInternalTranslateEnable(wasTranslated_);
  Font::LT_DISABLE_TEXTLAYOUT = wasMeasuredRaw_;
  Font::PopLocalizeSetting();
  Graphics::PopAutoTextLayout();
}

}  // namespace markup

namespace {

// Whether the argument is made of ASCII letters, digits and the given signs, and is not empty.
bool IsArgument(Text argument, Text signs) {
  // The range test comes first because std::isalnum is undefined for most values beyond a byte.
  return !argument.empty() && std::ranges::all_of(argument, [&](char16_t c) {
    return (c < 0x80 && std::isalnum(c)) || signs.find(c) != Text::npos;
  });
}

// `isRemoved` is asked about what stands between each "<" and the next ">".
String RemoveTags(const String& text, bool (*isRemoved)(Text inside)) {
  if (!text || !text.Contains(u'<')) return text;
  const Text units = text.Units();
  std::u16string kept;
  for (size_t i = 0; i < units.size(); i++) {
    const size_t close = units[i] == u'<' ? units.find(u'>', i) : Text::npos;
    // A "<" that starts no removed tag is kept as text and the scan resumes right after it, so
    // without its colour tag "a<b<co=1>c" becomes "a<bc".
    if (close != Text::npos && isRemoved(units.substr(i + 1, close - i - 1))) {
      i = close;
    } else {
      kept += units[i];
    }
  }
  return String(std::move(kept));
}

}  // namespace

String TextLayout::RemoveTag(const String& text) {
  return RemoveTags(text, [](Text inside) {
    constexpr Text NAMES[] = {u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"};
    if (inside.starts_with(u'/')) inside.remove_prefix(1);
    const size_t equals = inside.find(u'=');
    // The whole name has to match, and an argument, if there is an "=", must not be empty.
    return std::ranges::count(NAMES, inside.substr(0, equals)) > 0 &&
           (equals == Text::npos || IsArgument(inside.substr(equals + 1), u"-+,"));
  });
}

String TextLayout::RemovePositionTag(const String& text) {
  return RemoveTags(text, [](Text inside) {
    return inside == u"/po" || (inside.starts_with(u"po=") && IsArgument(inside.substr(3), u""));
  });
}

// The comma lets "<co=255,0,0>" go as well as "<co=ff0000>".
String TextLayout::RemoveColorTag(const String& text) {
  return RemoveTags(text, [](Text inside) {
    return inside == u"/co" || (inside.starts_with(u"co=") && IsArgument(inside.substr(3), u","));
  });
}

}  // namespace pivra::morla::ui
