/*
 * Writes lists of texts, nested up to three deep, into one string and reads them back, expecting
 * the same content. The texts contain the very characters used as separators, quotes and escapes,
 * so a list comes back right only if the writer protects them. Both sides are turned into plain
 * vectors before they are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/native/util/StringUtil.h"

namespace {

using pivra::morla::native::util::StringUtil;

// Texts that hold every separator and escape, and nothing at all.
const char* const AWKWARD[] = {"plain", "a,b", "x&y", "at@home", "back\\slash", "\"quoted\"", ""};

// Plain values, to compare by content; "(absent)" stands for an absent text.
std::vector<std::string> Plain(const Array<String>& texts) {
  std::vector<std::string> plain;
  // An absent text gets a mark of its own, so it cannot pass for an empty one.
  for (const String& text : texts) plain.push_back(text ? text.Utf8() : "(absent)");
  return plain;
}
// Peels off one level of nesting per call. At Array<String> the ordinary function above is
// preferred to the template, which ends the recursion.
template <class Nested>
auto Plain(const Array<Nested>& lists) {
  std::vector<decltype(Plain(std::declval<Nested>()))> plain;
  for (const Nested& list : lists) plain.push_back(Plain(list));
  return plain;
}

TEST(StringUtilTest, ListsReadBackAsTheyWereWritten) {
  const Array<String> one{AWKWARD[0], AWKWARD[1], AWKWARD[2], AWKWARD[3],
                          AWKWARD[4], AWKWARD[5], AWKWARD[6]};
  EXPECT_EQ(Plain(StringUtil::GetStrArray(StringUtil::GetString(one))), Plain(one));

  const Array<Array<String>> two{{AWKWARD[0], AWKWARD[1]}, {AWKWARD[2]}, {AWKWARD[3], AWKWARD[4]}};
  EXPECT_EQ(Plain(StringUtil::GetStrArray2(StringUtil::GetString(two))), Plain(two));

  // The inner lists differ in length, so an entry that slipped into a neighbouring list would be
  // noticed.
  const Array<Array<Array<String>>> three{{{AWKWARD[0]}, {AWKWARD[1], AWKWARD[2]}},
                                          {{AWKWARD[3], AWKWARD[5]}, {AWKWARD[4]}}};
  EXPECT_EQ(Plain(StringUtil::GetStrArray3(StringUtil::GetString(three))), Plain(three));
  // The separators nest with "," innermost, then "&", then "@".
  EXPECT_EQ(StringUtil::GetString(Array<Array<Array<String>>>{{{"a", "b"}, {"c"}}, {{"d"}}}),
            "\"a\",\"b\"&\"c\"@\"d\"");
}

}  // namespace
