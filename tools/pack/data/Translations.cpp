/*
 * Reads the list of translations, packs it as a two-column text, and finds the Japanese string
 * literals in C++ code. Read keeps the first English for a text and notes a different one as a
 * conflict; Compile then writes the entries in the order of the map. ScanCode works through a file
 * in one pass, keeping count of lines and of where the statement began.
 */
#include "tools/pack/data/Translations.h"

namespace pack {
namespace {

// Marks a text that no player sees, such as a key or a developer's label.
constexpr std::string_view NEVER_SHOWN = "-";

void ScanCode(const Path& file, std::vector<Literal>& literals) {
  const std::string code = ReadFile(file);
  int line = 1;
  size_t statement = 0;
  size_t lastLiteralEnd = 0;
  std::vector<Literal> found;
  for (size_t at = 0; at < code.size(); at++) {
    // Stops on the line feed itself, so that the line is still counted below; a comment that ends
    // the file stops on its last character.
    if (code.compare(at, 2, "//") == 0) at = std::min(code.find('\n', at), code.size() - 1);
    // A quote as a character literal must not open a string.
    if (code.compare(at, 3, "'\"'") == 0) at += 2;
    if (code[at] == '\n') line++;
    if (code[at] == ';' || code[at] == '{') statement = at;
    if (code[at] != '"') continue;

    const size_t start = at++;
    while (at < code.size() && code[at] != '"') at += code[at] == '\\' ? 2 : 1;
    if (code.substr(statement, start - statement).find("Log::") != std::string::npos) continue;
    const std::string text = code.substr(start + 1, at - start - 1);
    // Adjacent literals are one string to C++, so "a" "b" is kept as "ab", at the place of the
    // first.
    const bool continued = !found.empty() && code.find_first_not_of(" \n", lastLiteralEnd) == start;
    if (continued) {
      found.back().text += text;
    } else {
      found.push_back({{file.string(), line}, text});
    }
    lastLiteralEnd = at + 1;
  }
  for (Literal& literal : found) {
    if (HasJapanese(literal.text)) literals.push_back(std::move(literal));
  }
}

}  // namespace

void Translations::Read(const std::vector<Line>& file) {
  for (const Line& line : file) {
    const Words cells = Cut(line.text, "|");
    if (cells.size() != 2 || cells[0].empty() || cells[1].empty()) {
      throw SourceError(line.place.In("en"), "expected 'Japanese | English'");
    }
    if (line.text.find('\t') != std::string::npos) {
      throw SourceError(line.place.In("ja"), "write a tab as ¥t");
    }
    const auto [entry, added] = english_.emplace(Unquote(cells[0]), Unquote(cells[1]));
    if (!added && entry->second != Unquote(cells[1])) {
      conflicts_.push_back(line.place.ToString() + ": already translated as " + entry->second);
    }
  }
}

std::string Translations::Compile() const {
  Words lines;
  for (const auto& [japanese, english] : english_) {
    // Has still finds such a text, though the game's table leaves it out.
    if (english != NEVER_SHOWN) lines.push_back(japanese + "\t" + english);
  }
  return Join(lines, "\n");
}

std::vector<Literal> FindJapaneseLiterals(const Path& folder) {
  std::vector<Literal> literals;
  for (const char* extension : {".h", ".cpp"}) {
    for (const Path& file : FindFiles(folder, extension)) ScanCode(file, literals);
  }
  return literals;
}

}  // namespace pack
