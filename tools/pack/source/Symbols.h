#pragma once

#include <map>
#include <optional>

#include "tools/pack/source/Source.h"

namespace pack {

// The names that stand for numbers. A scope is a table (its row keys), a pack (its slot names) or
// an enumeration.
class Symbols {
 public:
  struct Symbol {
    int value = 0;
    // For a script command: the scope of each argument, "-" for a plain number.
    Words arguments;
    Place place;
  };

  void AddScope(const std::string& scope) { scopes_[scope]; }
  void Define(const std::string& scope, const std::string& name, Symbol symbol);
  const Symbol* Find(const std::string& scope, const std::string& name) const;
  // The names of a scope; null for a scope that does not exist.
  const std::map<std::string, Symbol>* Names(const std::string& scope) const;

  // A number, a name in `scope`, "scope.name", "none" (-1), or several of these joined by '+'.
  int Resolve(const std::string& text, const std::string& scope, const Place& place) const;

 private:
  int ResolveTerm(const std::string& term, const std::string& scope, const Place& place) const;

  std::map<std::string, std::map<std::string, Symbol>> scopes_;
};

// Hands out the numbers that a source did not fix: the lowest free ones from `first` on.
std::vector<int> FillNumbers(const std::vector<std::optional<int>>& fixed, int first);

}  // namespace pack
