// What the statements of pictures and models have in common: variables, sums, loops and macros.
#pragma once

#include <functional>
#include <map>

#include "tools/pack/source/Source.h"

namespace pack {

using Variables = std::map<std::string, std::string, std::less<>>;

// A sum such as "w/2+f*3". It knows + - * / %, < > =, brackets, and sin, cos (of degrees), abs,
// floor, min and max.
double Evaluate(std::string_view sum, const Variables& variables, const Place& place);

// One statement, with its variables and {a,b,c} choices filled in.
class Statement {
 public:
  Statement(const Line& line, const Variables& variables);

  const Line& Source() const { return line_; }
  const Place& Where() const { return place_; }
  const Variables& Scope() const { return variables_; }
  const std::string& Name() const { return words_[0]; }

  // Arguments count from 1.
  size_t Count() const { return words_.size() - 1; }
  const std::string& Word(size_t index) const { return Argument(words_, index, place_); }
  double Number(size_t index) const { return Evaluate(Word(index), variables_, place_); }
  int Int(size_t index) const;
  // The position of an optional word such as "flip" at or after `from`; 0 without it.
  size_t Option(std::string_view word, size_t from) const;

 private:
  const Line& line_;
  const Variables& variables_;
  Place place_;
  Words words_;
};

// The "define NAME PARAMETER..." blocks of all art files.
using Macros = std::map<std::string, const Line*>;

// Runs "repeat", "if", "let" and macro calls itself, and hands every other statement to `run`.
void RunScript(const std::vector<Line>& lines, Variables variables, const Macros& macros,
               const std::function<void(const Statement&)>& run);

}  // namespace pack
