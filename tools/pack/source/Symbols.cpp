/*
 * Keeps named integers grouped by scope and turns texts that mix names and numbers into one
 * integer. Define fills the scopes and must run before any text that uses its names is resolved;
 * Resolve cuts a text at '+' and adds up what ResolveTerm finds through Find. FillNumbers works on
 * its own, without the symbol store.
 */
#include "tools/pack/source/Symbols.h"

#include <fmt/format.h>

#include <set>

namespace pack {

void Symbols::Define(const std::string& scope, const std::string& name, Symbol symbol) {
  if (const Symbol* earlier = Find(scope, name)) {
    throw SourceError(symbol.place, fmt::format("'{}' is already defined at {}", name,
                                                earlier->place.ToString()));
  }
  // Resolve gives '.' and '+' a meaning of their own, and ResolveTerm tries a term as a number
  // before it looks up a name, so such names could never be found again.
  if (name.empty() || IsNumber(name) || name.find_first_of(" .+*;,") != std::string::npos) {
    throw SourceError(symbol.place, fmt::format("'{}' cannot be a name", name));
  }
  scopes_[scope][name] = std::move(symbol);
}

const Symbols::Symbol* Symbols::Find(const std::string& scope, const std::string& name) const {
  const auto names = scopes_.find(scope);
  if (names == scopes_.end()) return nullptr;
  const auto found = names->second.find(name);
  return found == names->second.end() ? nullptr : &found->second;
}

const std::map<std::string, Symbols::Symbol>* Symbols::Names(const std::string& scope) const {
  const auto names = scopes_.find(scope);
  return names == scopes_.end() ? nullptr : &names->second;
}

int Symbols::Resolve(const std::string& text, const std::string& scope, const Place& place) const {
  int sum = 0;
  for (const std::string& term : Cut(text, "+")) sum += ResolveTerm(term, scope, place);
  return sum;
}

int Symbols::ResolveTerm(const std::string& term, const std::string& scope,
                         const Place& place) const {
  if (IsNumber(term) || term.empty()) return ParseInt(term, place);
  if (const size_t dot = term.find('.'); dot != std::string::npos) {
    // The part before the first dot replaces the caller's scope: "item.sword+2" adds 2 to the
    // value of "sword" in "item".
    return ResolveTerm(term.substr(dot + 1), term.substr(0, dot), place);
  }
  if (const Symbol* symbol = Find(scope, term)) return symbol->value;
  // Comes after the lookup, so a scope that defines its own "none" takes precedence over -1.
  if (term == "none") return -1;
  if (scope.empty() || scope == "-") return ParseInt(term, place);
  if (!scopes_.contains(scope)) {
    throw SourceError(place, fmt::format("there is no table, pack or enum called '{}'", scope));
  }
  throw SourceError(place, fmt::format("'{}' is not in {}", term, scope));
}

// With fixed {empty, 5, empty} and first 5 the result is {6, 5, 7}: 5 is skipped because a later
// entry holds it. Fixed numbers are passed on unchanged, even when they repeat.
std::vector<int> FillNumbers(const std::vector<std::optional<int>>& fixed, int first) {
  const std::set<std::optional<int>> taken(fixed.begin(), fixed.end());
  std::vector<int> numbers;
  for (const std::optional<int>& number : fixed) {
    while (!number && taken.contains(first)) first++;
    numbers.push_back(number ? *number : first++);
  }
  return numbers;
}

}  // namespace pack
