/*
 * Runs the statement lines of art scripts. Run goes through the lines in order, makes a Statement
 * of each, carries out let, if, repeat and macro calls itself and passes the rest to the callback.
 * Numbers are worked out by Sum, a recursive descent parser that Statement and Choose reach
 * through Evaluate. Variables are text in a map copied for each nested block, so a block sees the
 * outer values but cannot change them.
 */
#include "tools/pack/art/Script.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr int MAX_MACRO_DEPTH = 40;

// Each method eats its part from the front of rest_, from the loosest binding, Comparison, through
// Terms and Factors to Atom. Spaces are not skipped. The text, variables and place are only
// referred to, so they must outlive the object.
class Sum {
 public:
  Sum(std::string_view text, const Variables& variables, const Place& place)
      : whole_(text), rest_(text), variables_(variables), place_(place) {}

  double Value() {
    const double value = Comparison();
    // Text left over fails, as in "1<2<3" where only one comparison is read, and so does an
    // infinite result such as that of "1/0".
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  [[noreturn]] void Fail() const {
    throw SourceError(place_, fmt::format("cannot work out '{}'", whole_));
  }

  bool Take(char symbol) {
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view TakeWhile(std::string_view symbols) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_not_of(symbols));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  double Comparison() {
    const double left = Terms();
    if (Take('<')) return left < Terms();
    if (Take('>')) return left > Terms();
    if (Take('=')) return left == Terms();
    return left;
  }

  double Terms() {
    for (double value = Factors();;) {
      if (Take('+')) {
        value += Factors();
      } else if (Take('-')) {
        value -= Factors();
      } else {
        return value;
      }
    }
  }

  double Factors() {
    for (double value = Atom();;) {
      if (Take('*')) {
        value *= Atom();
      } else if (Take('/')) {
        value /= Atom();
      } else if (Take('%')) {
        value = std::fmod(value, Atom());
      } else {
        return value;
      }
    }
  }

  double Atom() {
    if (Take('-')) return -Atom();
    if (Take('(')) return Closed(Comparison());
    if (const auto digits = TakeWhile("0123456789."); !digits.empty())
      return ParseNumber(digits, place_);
    const std::string_view name = TakeWhile("abcdefghijklmnopqrstuvwxyz_0123456789");
    if (Take('(')) return Closed(Call(name));
    const auto variable = variables_.find(name);
    if (variable == variables_.end()) Fail();
    return ParseNumber(variable->second, place_);
  }

  double Call(std::string_view function) {
    const double value = Comparison();
    if (function == "sin") return std::sin(value * std::numbers::pi / 180);
    if (function == "cos") return std::cos(value * std::numbers::pi / 180);
    if (function == "abs") return std::abs(value);
    if (function == "floor") return std::floor(value);
    if (function == "min" && Take(',')) return std::min(value, Comparison());
    if (function == "max" && Take(',')) return std::max(value, Comparison());
    Fail();
  }

  double Closed(double value) {
    if (!Take(')')) Fail();
    return value;
  }

  std::string_view whole_;
  std::string_view rest_;
  const Variables& variables_;
  const Place& place_;
};

// "{a,b,c}" is the choice for the current frame, and "{a,b,c}@i" that for the variable i.
std::string Choose(std::string word, const Variables& variables, const Place& place) {
  // Replaces one choice per pass, from the left. In "{4,5,6}@i" end moves from 6 past "@i" to 9,
  // and with i=4 the index is 4 % 3 = 1, so the word becomes "5".
  for (size_t open; (open = word.find('{')) != std::string::npos;) {
    size_t end = word.find('}', open);
    if (end == std::string::npos) throw SourceError(place, "the braces are not closed");
    const Words choices = Cut(word.substr(open + 1, end - open - 1), ",");
    std::string selector = "f";
    if (word.compare(++end, 1, "@") == 0) {
      const size_t nameEnd = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", end + 1);
      selector = word.substr(end + 1, nameEnd - end - 1);
      end += selector.size() + 1;
    }
    const auto choice = static_cast<size_t>(std::abs(Evaluate(selector, variables, place)));
    word.replace(open, end - open, choices[choice % choices.size()]);
  }
  return word;
}

// A value to keep in a variable: a sum is worked out at once, anything else stays a word.
std::string ValueOf(const Statement& statement, size_t index) {
  const std::string& word = statement.Word(index);
  if (word.find_first_of("+-*/%(<>=") == std::string::npos) return word;
  try {
    // Fixed notation, as Sum reads no exponents: "w/2" with w=5 is kept as "2.500000".
    return fmt::format("{:f}", statement.Number(index));
  } catch (const SourceError&) {
    // An operator sign alone does not make a sum: "red2/128" ends up here unless red2 is a
    // variable.
    return word;
  }
}

void Run(const std::vector<Line>& lines, Variables variables, const Macros& macros,
         const std::function<void(const Statement&)>& run, int depth) {
  for (const Line& line : lines) {
    const Statement statement(line, variables);
    // Only macro calls raise the depth, so 40 nested calls pass and the 41st stops here at its
    // first line.
    if (depth > MAX_MACRO_DEPTH) throw SourceError(statement.Where(), "the macro calls itself");
    if (statement.Name() == "let") {
      // The name comes from the raw line, as the statement may already hold the variable's old
      // value in its place. The right side is worked out first, so "let n n+1" counts up.
      variables[line.Split().at(1)] = ValueOf(statement, 2);
    } else if (statement.Name() == "if") {
      if (statement.Number(1) != 0) Run(line.children, variables, macros, run, depth);
    } else if (statement.Name() == "repeat") {
      const int count = statement.Int(2);
      Variables inner = variables;
      for (int i = 0; i < count; i++) {
        inner[line.Split()[1]] = std::to_string(i);
        // Run copies inner, so a let in the body is forgotten before the next pass.
        Run(line.children, inner, macros, run, depth);
      }
    } else if (const auto macro = macros.find(statement.Name()); macro != macros.end()) {
      const Words head = macro->second->Split();
      Variables inner = variables;
      // The head is "define NAME PARAMETER...", so the parameter at head[2] takes argument 1.
      // Arguments are worked out with the caller's variables.
      for (size_t i = 2; i < head.size(); i++) inner[head[i]] = ValueOf(statement, i - 1);
      Run(macro->second->children, inner, macros, run, depth + 1);
    } else {
      run(statement);
    }
  }
}

}  // namespace

double Evaluate(std::string_view sum, const Variables& variables, const Place& place) {
  return Sum(sum, variables, place).Value();
}

Statement::Statement(const Line& line, const Variables& variables)
    : line_(line), variables_(variables), words_(line.Split()) {
  place_ = line.place.In(words_[0]);
  for (size_t i = 1; i < words_.size(); i++) {
    words_[i] = Choose(words_[i], variables, place_);
    // A variable also stands on either side of a colon or an equals sign: "icon:n", "red=trim".
    const char* joint = words_[i].find(':') != std::string::npos ? ":" : "=";
    // Only a whole part is replaced: with n=3 "icon:n" becomes "icon:3", while "n+1" stays for
    // Number to work out.
    Words parts = Cut(words_[i], joint);
    bool changed = false;
    for (std::string& part : parts) {
      const auto variable = variables.find(part);
      if (variable == variables.end()) continue;
      part = variable->second;
      changed = true;
    }
    // A word that stands in quotes anywhere on the line keeps its text even if it is also the name
    // of a variable.
    const bool quoted = line.text.find('"' + words_[i] + '"') != std::string::npos;
    if (changed && !quoted) words_[i] = Join(parts, joint);
  }
}

int Statement::Int(size_t index) const {
  // The small addition lifts a sum that rounding left at 2.9999999 to 3. Floor takes -0.5 to -1.
  return static_cast<int>(std::floor(Number(index) + 1e-6));
}

size_t Statement::Option(std::string_view word, size_t from) const {
  for (size_t i = from; i < words_.size(); i++) {
    if (words_[i] == word) return i;
  }
  return 0;
}

void RunScript(const std::vector<Line>& lines, Variables variables, const Macros& macros,
               const std::function<void(const Statement&)>& run) {
  Run(lines, std::move(variables), macros, run, 0);
}

}  // namespace pack
