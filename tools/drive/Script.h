// A script for the driver: one command a line, '#' starts a comment.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

struct Command {
  std::string file;
  int line = 0;
  std::string name;
  // The numbers and the key name, or the one text of `type`, `until`, `click` and `shot`.
  std::vector<std::string> words;
  std::vector<int> numbers;
  // `repeat` and its `end`: the place of the other one in the script.
  size_t partner = 0;

  const std::string& Text() const { return words.at(0); }
  // "script.play:12", as failures name the command.
  std::string Where() const;
};

// A script that cannot be run at all. It reads "file:line: what is wrong".
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keys that `key` knows, as the game's keypad names them.
const std::vector<std::string>& KeyNames();

std::vector<Command> ParseScript(std::istream& in, const std::string& file);

}  // namespace drive
