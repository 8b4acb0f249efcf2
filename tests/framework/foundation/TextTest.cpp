/*
 * Checks the conversions between bytes and text: Shift_JIS decoding, URL encoding and decoding,
 * and the guess between UTF-8 and Shift_JIS. Shift_JIS bytes that cannot be decoded become U+0000
 * instead of raising an error, while a malformed URL escape throws. The guess tries UTF-8 first
 * and falls back on Shift_JIS for bytes that are not valid UTF-8.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/foundation/text/URLEncoder.h"

using java::lang::JString;
using java::net::URLDecoder;
using java::net::URLEncoder;
using pivra::morla::util::StringUtil;

namespace {

String Sjis(std::initializer_list<uint8_t> bytes) {
  const Bytes b(bytes);
  return JString::GetSJIS(b, 0, b.Length());
}

TEST(JString, DecodesEveryRowOfTheShiftJisTable) {
  // Half-width characters such as 0xB1 take one byte, the others a lead and a trail. Each byte
  // that fits neither form gives one U+0000, so three bad bytes give three.
  const struct {
    std::initializer_list<uint8_t> bytes;
    std::u16string text;
  } cases[] = {
      {{0x41, 0xB1}, u"Aｱ"},
      {{0x82, 0xA0}, u"あ"},
      {{0x81, 0x5F}, u"＼"},
      {{0x87, 0x40}, u"①"},
      {{0xED, 0x40}, u"纊"},  // the NEC rows chosen by IBM
      {{0xEE, 0xEF}, u"ⅰ"},
      {{0xFA, 0x40}, u"ⅰ"},
      {{0xFC, 0x4B}, u"黑"},
      {{0x80, 0xA0, 0xFD}, std::u16string(3, u'\0')},
      {{0x41, 0x82}, std::u16string{u'A', u'\0'}},  // a lead byte without its trail
  };
  for (const auto& c : cases) EXPECT_EQ(Sjis(c.bytes), String(c.text)) << String(c.text);
  const Bytes cut{0x82, 0xA0, 0x82, 0xA2};
  // The range holds A0 and 82. A0 is no character by itself, and the trail of 82 lies outside the
  // range: it must not be read, although the array goes on.
  EXPECT_EQ(JString::GetSJIS(cut, 1, 2), String(std::u16string{u'\0', u'\0'}));
}

TEST(URLEncoder, KeepsOnlyFiveCharactersReadable) {
  // Letters and digits are escaped too, so "a" is %61. The characters - _ . * stay as they are and
  // a space becomes a plus.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"a b", "%61+%62"}, {"A-Z_0.9*", "%41-%5A_%30.%39*"},
      {"~", "%7E"},       {"あ", "%E3%81%82"},
      {"", ""},           {"🏆", "%F0%9F%8F%86"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(URLEncoder::Encode(c.text), c.encoded);
    EXPECT_EQ(URLDecoder::Decode(c.encoded), c.text);
  }
  EXPECT_EQ(URLDecoder::Decode("%E3%81%82+x"), "あ x");
  // The two places after the percent sign are parsed as a number that may start with a space, so "
  // A" is 10, a line feed.
  EXPECT_EQ(URLDecoder::Decode("% A"), "\n");
  EXPECT_EQ(URLDecoder::Decode("🏆"), "🏆");
  // Here a digit is missing; in the next check both are present but are not hexadecimal. The two
  // faults throw different types.
  EXPECT_THROW(URLDecoder::Decode("%4"), ArgumentOutOfRangeException);
  EXPECT_THROW(URLDecoder::Decode("%zz"), FormatException);
}

TEST(StringUtil, ValidUtf8IsNeverTakenForShiftJis) {
  const struct {
    Bytes bytes;
    const char* code;
  } cases[] = {
      {{0xEF, 0xBF, 0xBD}, "UTF-8"},  // U+FFFD itself
      {{0xEF, 0xBB, 0xBF}, "UTF-8"},  // only a byte-order mark
      {{0xE3, 0x81, 0x82}, "UTF-8"}, {Bytes(0), "UTF-8"},
      {{0x82, 0xA0}, "Shift_JIS"},   {{0xE3, 0x81}, "Shift_JIS"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtil::GetCode(c.bytes), c.code);
  EXPECT_EQ(StringUtil::GetString(Bytes{0xEF, 0xBF, 0xBD}), "\uFFFD");
  EXPECT_EQ(StringUtil::GetString(Bytes{0x82, 0xA0}), "あ");
}

}  // namespace
