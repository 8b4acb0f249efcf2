// The outline that every content source is written in: a line, and the lines indented under it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

using Path = std::filesystem::path;
using Words = std::vector<std::string>;

// Where something was written.
struct Place {
  std::string file;
  int line = 0;
  // The table column, or the statement, that is being read.
  std::string column;

  Place In(std::string name) const { return {file, line, std::move(name)}; }
  std::string ToString() const;
};

// A mistake in a source. It reads "file:line: column: what is wrong".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& problem);
};

struct Line {
  Place place;
  std::string text;
  std::vector<Line> children;

  // The text cut at blanks. "Quoted words" keep their blanks, and " # " starts a comment.
  Words Split() const;
};

// Blank lines and lines that start with '#' are dropped.
std::vector<Line> ParseOutline(std::string_view text, const std::string& file);
std::vector<Line> ReadOutline(const Path& file);

// All files with that extension below a folder, in the order of their paths.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);
std::string ReadFile(const Path& file);

std::string Trim(std::string_view text);
// The trimmed pieces between the separators, empty ones too.
Words Cut(std::string_view text, std::string_view separator);
Words CutAtBlanks(std::string_view text);
std::string Join(const Words& words, std::string_view separator);
std::string Unquote(const std::string& text);
std::string Upper(std::string text);
std::string Lower(std::string text);
bool HasJapanese(std::string_view utf8);

int ParseInt(std::string_view text, const Place& place);
double ParseNumber(std::string_view text, const Place& place);
bool IsNumber(std::string_view text);

struct Pair {
  int x = 0;
  int y = 0;
  bool operator==(const Pair&) const = default;
};
// "16x24" or "8,-3".
Pair ParsePair(std::string_view text, const Place& place);

// Word `index` of a statement, which must be there.
const std::string& Argument(const Words& words, size_t index, const Place& place);

}  // namespace pack
