#pragma once

#include <functional>
#include <memory>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// A compiled regular expression, safe to share between threads. "(?i)" in front ignores case.
class Pattern {
 public:
  // The whole match, then each group; a group that took no part is empty.
  using Groups = Array<String>;

  // A malformed expression is an argument error.
  explicit Pattern(const String& expression);

  // The first match anywhere in the text; absent when there is none.
  Groups Find(const String& text) const;
  // "$1" in the replacement stands for the first group.
  String Replace(const String& text, const String& replacement) const;
  String Replace(const String& text, const std::function<String(const Groups&)>& replace) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace pivra::morla::util
