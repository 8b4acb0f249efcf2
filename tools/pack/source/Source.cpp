/*
 * Reads indented text into a tree of lines and supplies the cutting and parsing that its readers
 * build on. ReadOutline loads a file, ParseOutline nests its lines by indent, and Line::Split cuts
 * a line into words when a reader asks for them. Each line carries its Place, which readers hand
 * on to the parsers, so that a SourceError can name the file, line and column at fault.
 */
#include "tools/pack/source/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace pack {

std::string Place::ToString() const {
  return column.empty() ? fmt::format("{}:{}", file, line)
                        : fmt::format("{}:{}: {}", file, line, column);
}

SourceError::SourceError(const Place& place, const std::string& problem)
    : std::runtime_error(place.ToString() + ": " + problem) {}

Words Line::Split() const {
  Words words;
  for (size_t at = 0; (at = text.find_first_not_of(" \t", at)) != std::string::npos;) {
    // Tested only where a word begins, so `c#4` stays whole.
    if (text.compare(at, 2, "# ") == 0) break;
    const bool quoted = text[at] == '"';
    // `++at` steps over the opening quote. For a last word without a blank after it `end` is npos,
    // which substr takes as the rest of the text and the next search as the end of the loop.
    const size_t end = quoted ? text.find('"', ++at) : text.find_first_of(" \t", at);
    if (quoted && end == std::string::npos) throw SourceError(place, "the quotes are not closed");
    words.push_back(text.substr(at, end - at));
    at = quoted ? end + 1 : end;
  }
  return words;
}

std::vector<Line> ParseOutline(std::string_view text, const std::string& file) {
  struct Level {
    int indent;
    std::vector<Line>* lines;
  };
  std::vector<Line> top;
  // The lines that may still get children, outermost first. The entry of -1 lies below every
  // indent, so it is never popped.
  std::vector<Level> open{{-1, &top}};
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(stream, raw);) {
    // Counted before dropped lines are skipped, so that errors give the line's number in the file.
    number++;
    std::string content = Trim(raw);
    if (content.empty() || content[0] == '#') continue;
    const int indent = static_cast<int>(raw.find_first_not_of(" \t"));
    while (indent <= open.back().indent) open.pop_back();
    // Equal and deeper indents are popped before this append, so if the list moves its lines, no
    // pointer in `open` is left behind. Indents 0, 2, 4, 2 put the last line under the first.
    Line& line = open.back().lines->emplace_back(Line{{file, number}, std::move(content)});
    open.push_back({indent, &line.children});
  }
  return top;
}

std::vector<Line> ReadOutline(const Path& file) {
  return ParseOutline(ReadFile(file), file.string());
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry);
  }
  // Directory iteration has no fixed order.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Two separators give three pieces and none gives one, so the result is never empty and callers
// can read its first piece unchecked. The separator must not be empty, or the loop would never
// end.
Words Cut(std::string_view text, std::string_view separator) {
  Words pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(Trim(text.substr(0, end)));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(Trim(text));
  return pieces;
}

Words CutAtBlanks(std::string_view text) {
  Words words = Cut(text, " ");
  std::erase(words, "");
  return words;
}

std::string Join(const Words& words, std::string_view separator) {
  return fmt::format("{}", fmt::join(words, separator));
}

std::string Unquote(const std::string& text) {
  const bool quoted =
      text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1;
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool HasJapanese(std::string_view utf8) {
  for (size_t i = 0; i + 2 < utf8.size(); i++) {
    const auto byte = [&](size_t offset) { return static_cast<unsigned char>(utf8[i + offset]); };
    // Only the lead byte of a three-byte sequence passes. Continuation bytes never do, so the loop
    // can go byte by byte. E3 81 8F gives 0x304F, a kana.
    if ((byte(0) & 0xF0) != 0xE0) continue;
    const int code = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    const bool kanaOrKanji = code >= 0x3041 && code <= 0x9FFF && code != 0x30FB;
    if (kanaOrKanji || (code >= 0xFF66 && code <= 0xFF9D)) return true;
  }
  return false;
}

int ParseInt(std::string_view text, const Place& place) {
  const bool hex = text.starts_with("0x");
  // 64 bits hold values past the int range, so that the test below can refuse them: 0xFFFFFFFF is
  // an error, not -1.
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data() + (hex ? 2 : 0), end, value, hex ? 16 : 10);
  if (result.ec != std::errc() || result.ptr != end || value < INT32_MIN || value > INT32_MAX) {
    throw SourceError(place, fmt::format("'{}' is not a whole number", text));
  }
  return static_cast<int>(value);
}

double ParseNumber(std::string_view text, const Place& place) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    throw SourceError(place, fmt::format("'{}' is not a number", text));
  }
  return value;
}

// Looks at one character after an optional minus, so `3x` passes; ParseInt and ParseNumber check
// the whole text.
bool IsNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

Pair ParsePair(std::string_view text, const Place& place) {
  // A comma wins over an x, so `0x10,0x20` gives 16 and 32.
  const Words halves = Cut(text, text.find(',') == std::string_view::npos ? "x" : ",");
  if (halves.size() != 2) {
    throw SourceError(place, fmt::format("'{}' is not a pair such as 16x24 or 8,3", text));
  }
  return {ParseInt(halves[0], place), ParseInt(halves[1], place)};
}

// The reference points into `words`, which must outlive it.
const std::string& Argument(const Words& words, size_t index, const Place& place) {
  if (index >= words.size()) throw SourceError(place, "an argument is missing");
  return words[index];
}

}  // namespace pack
