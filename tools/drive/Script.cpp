/*
 * Turns the text of a script into a list of commands, and stops at the first line that breaks the
 * rules with an error naming its file and line. Each line is trimmed, split into a name and the
 * rest, and the rest is checked by the kind of argument that the table gives for that name. A
 * repeat and its end are linked by their places in the list, so a runner can jump between them.
 * Nothing is run here.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <map>
#include <optional>

namespace drive {
namespace {

// What may follow a command's name. TEXT takes the whole rest of the line as one word, so a
// command with several parts, such as `served`, splits that text itself when it runs.
enum class Arguments { NONE, TEXT, KEY, NUMBERS, REPEAT };

struct Grammar {
  Arguments arguments;
  int count = 0;  // of numbers
};

const std::map<std::string, Grammar> COMMANDS{
    {"wait", {Arguments::NUMBERS, 1}},  {"key", {Arguments::KEY}},
    {"hold", {Arguments::KEY}},         {"tap", {Arguments::NUMBERS, 2}},
    {"drag", {Arguments::NUMBERS, 4}},  {"type", {Arguments::TEXT}},
    {"until", {Arguments::TEXT}},       {"click", {Arguments::TEXT}},
    {"texts", {Arguments::NONE}},       {"state", {Arguments::NONE}},
    {"shot", {Arguments::TEXT}},        {"monkey", {Arguments::NUMBERS, 1}},
    {"read", {Arguments::NUMBERS, 1}},  {"autoplay", {Arguments::NUMBERS, 1}},
    {"repeat", {Arguments::REPEAT}},    {"end", {Arguments::NONE}},
    {"served", {Arguments::TEXT}},      {"remember", {Arguments::TEXT}},
    {"keep", {Arguments::TEXT}},        {"same", {Arguments::TEXT}},
    {"game", {Arguments::TEXT}},        {"fault", {Arguments::TEXT}},
    {"news", {Arguments::TEXT}},        {"absent", {Arguments::TEXT}},
    {"resize", {Arguments::NUMBERS, 2}}};

// Also drops a carriage return, so lines ending in CRLF parse alike. Blank text returns early, as
// substr would throw on npos.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  for (size_t at = 0; (at = text.find_first_not_of(" \t", at)) != std::string::npos;) {
    // At the last word `end` is npos: substr then takes all that is left, and the next search from
    // npos ends the loop.
    const size_t end = text.find_first_of(" \t", at);
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// A text may be quoted, to keep its outer blanks or to be empty.
std::string Unquote(const std::string& text) {
  // The size check keeps a lone quote as it stands, since one character would count as both front
  // and back.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

std::string Command::Where() const { return fmt::format("{}:{}", file, line); }

const std::vector<std::string>& KeyNames() {
  static const std::vector<std::string> names{
      "select", "up", "down", "left", "right", "soft1", "soft2", "back", "0",     "1", "2",
      "3",      "4",  "5",    "6",    "7",     "8",     "9",     "plus", "minus", "l", "escape"};
  return names;
}

std::vector<Command> ParseScript(std::istream& in, const std::string& file) {
  std::vector<Command> commands;
  // The `repeat` whose `end` is still to come.
  std::optional<size_t> open;
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so that Where() gives the line as an editor shows it.
    number++;
    const std::string text = Trim(raw);
    if (text.empty() || text[0] == '#') continue;
    Command command{file, number};
    const size_t blank = text.find_first_of(" \t");
    command.name = text.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : Trim(text.substr(blank));
    // Only builds the error; the caller throws it.
    const auto fail = [&](const std::string& problem) {
      return ScriptError(fmt::format("{}: {}", command.Where(), problem));
    };

    const auto grammar = COMMANDS.find(command.name);
    if (grammar == COMMANDS.end())
      throw fail(fmt::format("there is no command '{}'", command.name));
    switch (grammar->second.arguments) {
      case Arguments::NONE:
        if (!rest.empty()) throw fail(command.name + " takes nothing");
        break;
      case Arguments::TEXT:
        // Tested before the quotes come off: `type ""` gives an empty text, while a bare `type` is
        // refused.
        if (rest.empty()) throw fail(command.name + " needs a text");
        command.words.push_back(Unquote(rest));
        break;
      case Arguments::KEY:
        if (!std::ranges::count(KeyNames(), rest)) {
          throw fail(
              fmt::format("there is no key '{}'; keys are {}", rest, fmt::join(KeyNames(), " ")));
        }
        command.words.push_back(rest);
        break;
      case Arguments::REPEAT: {
        // repeat N until TEXT
        const std::vector<std::string> words = SplitAtBlanks(rest);
        int rounds = 0;
        // The end pointer refuses "3x". A number too large for an int leaves `rounds` at 0, which
        // is refused as well.
        const bool counted =
            words.size() >= 3 &&
            std::from_chars(words[0].data(), words[0].data() + words[0].size(), rounds).ptr ==
                words[0].data() + words[0].size() &&
            rounds > 0 && words[1] == "until";
        if (!counted) throw fail("repeat takes a number of rounds, 'until' and a text");
        if (open) throw fail("a repeat cannot stand inside another");
        // The word before it is all digits, so the first "until" is the keyword: "3 until Day 2"
        // finds it at 2 and takes the text from 7, "Day 2" once trimmed.
        const size_t textAt = rest.find("until") + 5;
        command.words.push_back(Unquote(Trim(rest.substr(textAt))));
        command.numbers.push_back(rounds);
        // The place this command gets when it is pushed below.
        open = commands.size();
        break;
      }
      case Arguments::NUMBERS:
        command.words = SplitAtBlanks(rest);
        if (std::ssize(command.words) != grammar->second.count) {
          throw fail(fmt::format("{} takes {} numbers", command.name, grammar->second.count));
        }
        for (const std::string& word : command.words) {
          int value = 0;
          const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
          // Refuses overflow, trailing characters such as "5s", and negatives.
          if (result.ec != std::errc() || result.ptr != word.data() + word.size() || value < 0) {
            throw fail(fmt::format("'{}' is not a number of 0 or more", word));
          }
          command.numbers.push_back(value);
        }
        break;
    }
    if (command.name == "end") {
      if (!open) throw fail("end has no repeat before it");
      // With the repeat at place 1 and its end about to be pushed at place 3, the end gets partner
      // 1 and the repeat partner 3.
      command.partner = *open;
      commands[*open].partner = commands.size();
      open.reset();
    }
    commands.push_back(std::move(command));
  }
  if (open) {
    throw ScriptError(fmt::format("{}: this repeat has no end", commands[*open].Where()));
  }
  return commands;
}

}  // namespace drive
