/*
 * Wraps ICU regular expressions for the program's own String type. A Pattern compiles its
 * expression once and shares the result among copies, while each Find or Replace makes its own
 * Search to walk over the matches. The Replace that takes a string expands its group references
 * and hands the work to the one that takes a function. A bad expression throws on construction,
 * and a failure during matching throws from Next.
 */
#include "framework/language/Pattern.h"

#include <unicode/regex.h>

namespace pivra::morla::util {
namespace {

icu::UnicodeString ToIcu(const String& text) { return {text.begin(), text.Length()}; }

// One walk over the matches in a text.
class Search {
 public:
  Search(const icu::RegexPattern& pattern, const String& text)
      : text_(text), subject_(ToIcu(text)), matcher_(pattern.matcher(subject_, status_)) {}

  bool Next() {
    const bool found = U_SUCCESS(status_) && matcher_->find(status_);
    // Checked after find, so that a failed match is not mistaken for the end of the matches.
    if (U_FAILURE(status_)) throw InvalidOperationException(u_errorName(status_));
    return found;
  }
  int Start() { return matcher_->start(status_); }
  int End() { return matcher_->end(status_); }

  Pattern::Groups Groups() {
    Pattern::Groups groups(matcher_->groupCount() + 1);
    for (int i = 0; i < groups.Length(); i++) {
      const int start = matcher_->start(i, status_);
      // ICU reports -1 for a group that took no part in the match; it becomes an empty string.
      groups[i] = start < 0 ? "" : text_.Substring(start, matcher_->end(i, status_) - start);
    }
    return groups;
  }

 private:
  UErrorCode status_ = U_ZERO_ERROR;
  String text_;
  // The matcher refers to this string without copying it, so it must be declared before matcher_
  // and outlive it.
  icu::UnicodeString subject_;
  std::unique_ptr<icu::RegexMatcher> matcher_;
};

}  // namespace

struct Pattern::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

Pattern::Pattern(const String& expression) {
  UErrorCode status = U_ZERO_ERROR;
  // With this flag only a line feed ends a line, so a carriage return counts as an ordinary
  // character.
  Compiled compiled{std::unique_ptr<icu::RegexPattern>(
      icu::RegexPattern::compile(ToIcu(expression), UREGEX_UNIX_LINES, status))};
  if (U_FAILURE(status)) throw ArgumentException("Bad pattern: " + expression);
  compiled_ = std::make_shared<Compiled>(std::move(compiled));
}

Pattern::Groups Pattern::Find(const String& text) const {
  Search search(*compiled_->pattern, text);
  return search.Next() ? search.Groups() : nullptr;
}

String Pattern::Replace(const String& text, const String& replacement) const {
  return Replace(text, [&](const Groups& groups) {
    std::u16string filled;
    for (int i = 0; i < replacement.Length(); i++) {
      const bool isDollar = replacement[i] == u'$' && i + 1 < replacement.Length();
      const int group = isDollar ? replacement[i + 1] - u'0' : -1;
      // "$1" inserts group 1. A dollar sign without a digit, or with a group that the pattern
      // lacks, is copied as it stands.
      if (group >= 0 && group <= 9 && group < groups.Length()) {
        filled += groups[group].Units();
        i++;
      } else {
        filled += replacement[i];
      }
    }
    return String(std::move(filled));
  });
}

String Pattern::Replace(const String& text,
                        const std::function<String(const Groups&)>& replace) const {
  std::u16string result;
  int copied = 0;
  for (Search search(*compiled_->pattern, text); search.Next(); copied = search.End()) {
    // Adds the stretch between the previous match and this one. Replacing the digit in "a1b"
    // copies "a" here, and the final append adds "b".
    result += text.Units().substr(copied, search.Start() - copied);
    result += replace(search.Groups()).Units();
  }
  return String(result.append(text.Units().substr(copied)));
}

}  // namespace pivra::morla::util
