// Translations that are made of other translations, so that "Gorilla 2" follows from "Gorilla 1".
#include <optional>

#include "framework/foundation/lang/JInteger.h"
#include "framework/language/LanguagePack.h"
#include "framework/language/LanguageState.h"

namespace pivra::morla::util::language {
namespace {

using java::lang::JInteger;

// Formulas that each double the one before would soon fill the memory.
constexpr int LONGEST_RESULT = 8192;

// A formula line, with the alignment tags that the loader put around it set aside.
struct Formula {
  static std::optional<Formula> Read(const String& line) {
    static const Pattern isFormula(R"(^\s*+=.*#[0-9])");
    if (!line.Contains(u'#')) return std::nullopt;
    const int begin = AlignmentTagLength(line);
    const String rest = line.Substring(begin);
    const String suffix = rest.EndsWith("</po>") ? "</po>" : "";
    const String body = rest.Substring(0, rest.Length() - suffix.Length());
    if (!isFormula.Find(body)) return std::nullopt;
    return Formula{line.Substring(0, begin), body, suffix};
  }

  String prefix;
  String body;
  String suffix;
};

Ptr<const LangPackRecord> Find(const Records& records, const String& digits) {
  const auto found = records.find(JInteger::TryParse(digits).value_or(-1));
  return found == records.end() ? nullptr : &found->second;
}

String Unwrapped(const std::u16string& token) { return Strip(String(token).Trim(), u"()'\""); }

// MID(text, start, length). The start counts from 1; negative numbers count from the end.
String Mid(const String& arguments, const Records& records) {
  static const Pattern reference("#([0-9]+)");
  const Array<String> cells = arguments.Split(u',');
  String text = cells[0].Trim();
  if (const Pattern::Groups match = reference.Find(text)) {
    const Ptr<const LangPackRecord> record = Find(records, match[1]);
    if (record && !record->To.IsEmpty()) text = record->To[0];
  }
  const int from = JInteger::ParseInt(cells[1]);
  const int start = from < 0 ? text.Length() + from : from - 1;
  if (cells.Length() < 3) return text.Substring(start);
  const int length = JInteger::ParseInt(cells[2]);
  return text.Substring(start, length < 0 ? text.Length() + length - start : length);
}

String Evaluate(const String& body, const Records& records) {
  enum class Term { None, Literal, Mid } term = Term::None;
  std::u16string token;
  String result = "";
  for (char16_t c : body) {
    const bool isLead = c == u' ' || c == u'　' || (c == u'=' && term == Term::None);
    if (token.empty() && isLead) continue;
    token += c;
    if (term == Term::None) {
      if (token == u"&") term = Term::Literal;
      if (token.size() == 3 && String(token).ToUpper() == "MID") term = Term::Mid;
      if (term != Term::None) token.clear();
    } else if (token.size() >= 2 && c == (term == Term::Literal ? u'\'' : u')')) {
      result += term == Term::Literal ? Unwrapped(token) : Mid(Unwrapped(token), records);
      if (result.Length() > LONGEST_RESULT) throw FormatException("Too long a result: " + body);
      term = Term::None;
      token.clear();
    }
  }
  return result;
}

// False while the record waits for one that is still a formula itself.
bool Resolve(LangPackRecord& record, const Records& records) {
  static const Pattern reference(R"(^\s*+=\s*+#([0-9]++)\s*$)");
  for (int i = 0; i < record.To.Size(); i++) {
    const std::optional<Formula> formula = Formula::Read(record.To[i]);
    if (!formula) continue;
    if (const Pattern::Groups match = reference.Find(formula->body)) {
      const Ptr<const LangPackRecord> target = Find(records, match[1]);
      if (!target) return true;
      if (!target->To.IsEmpty() && Formula::Read(target->To[0])) return false;
      record.To = target->To;
      return true;
    }
    record.To.Set(formula->prefix + Evaluate(formula->body, records) + formula->suffix, i);
  }
  return true;
}

}  // namespace

void ResolveFormulas(Records& records) {
  std::vector<LangPackRecord*> queue;
  for (auto& [id, record] : records) queue.push_back(&record);
  // When a whole round settles nothing, what is left refers in a circle and keeps its text.
  for (size_t waiting = 0; waiting != queue.size();) {
    waiting = queue.size();
    for (LangPackRecord* record : std::exchange(queue, {})) {
      if (!Resolve(*record, records)) queue.push_back(record);
    }
  }
}

}  // namespace pivra::morla::util::language
