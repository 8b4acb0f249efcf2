// quilmar-drive: plays the game headless from a script. See Driver.h.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/shell/app/Registration.h"
#include "tools/drive/Driver.h"

// Bad options, a bad --let and a script that cannot be read or parsed all return drive::UNUSABLE
// before the game is registered. From then on the status is whatever Drive returns.
int main(int argc, char** argv) {
  drive::Options options;
  std::string size = "480x600";
  std::string scriptName;

  CLI::App app("Plays Quilmar headless from a script of commands, one a line.");
  app.add_option("--seed", options.seed, "Of the game's and the monkey's random draws");
  app.add_option("--lang", options.language, "The device's language")
      ->check(CLI::IsMember({"en", "ja"}));
  app.add_option("--size", size, "Of the window, in screen pixels")
      ->check(CLI::Validator(
          [](const std::string& text) {
            int width = 0, height = 0;
            char x = 0;
            std::istringstream in(text);
            // The empty text tells CLI11 that the value is fine. Reading the last number runs to
            // the end of the text, so eof() holds for "480x600" but not for "480x600px".
            return in >> width >> x >> height && x == 'x' && width > 0 && height > 0 && in.eof()
                       ? ""
                       : "expected WIDTHxHEIGHT, such as 480x600";
          },
          "WxH"));
  app.add_option("--data-dir", options.dataFolder, "Keeps saves here, in place of a fresh folder");
  app.add_option(
      "--package-dir", options.packageFolder,
      "Reads the packed content from here, in place of share/quilmar beside the program");
  app.add_flag("--strict", options.strict,
               "Fails on stand-ins, sprite frames beyond their set and Japanese in English");
  app.add_flag("--serve", options.serve,
               "Starts quilmar-serve on 127.0.0.1 and points the game's service host at it");
  app.add_option("--service", options.serviceUrl,
                 "Plays against this service, such as http://127.0.0.1:8080/, in place of --serve");
  app.add_option("--data-from", options.dataFrom,
                 "Copies this folder into the fresh data folder before the game starts");
  std::vector<std::string> lets;
  app.add_option("--let", lets, "NAME=VALUE: a value that $NAME stands for in the script");
  app.add_option("--values-out", options.valuesOut,
                 "Writes the script's values here at the end, a NAME=VALUE a line");
  app.add_option("SCRIPT", scriptName, "The script; - reads standard input")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as an error too, and exit() gives 0 for it after printing. CLI11's own
    // codes for real mistakes are folded into one status.
    const int status = app.exit(error);
    return status == 0 ? 0 : drive::UNUSABLE;
  }
  for (const std::string& let : lets) {
    const size_t equals = let.find('=');
    // Only the first = divides, so A=b=c sets A to "b=c" and A= sets it to nothing. A name is
    // required. When a name is given twice, the later value wins.
    if (equals == std::string::npos || equals == 0) {
      std::cerr << "--let takes NAME=VALUE, not " << let << '\n';
      return drive::UNUSABLE;
    }
    options.values[let.substr(0, equals)] = let.substr(equals + 1);
  }
  if (options.serve && !options.serviceUrl.empty()) {
    std::cerr << "--serve and --service exclude each other\n";
    return drive::UNUSABLE;
  }
  // The link names the running binary itself, however it was called and whatever the working
  // directory is.
  options.program = std::filesystem::read_symlink("/proc/self/exe").string();
  if (scriptName != "-") {
    // "plays/a.txt" gives "plays", while a bare "a.txt" gives an empty folder. Standard input has
    // no folder, so the option then keeps its default.
    options.scriptFolder = std::filesystem::path(scriptName).parent_path().string();
  }
  // stoi stops at the x, so "480x600" gives 480 here and 600 from the rest below. The validator
  // has already refused numbers that do not fit an int.
  options.width = std::stoi(size);
  options.height = std::stoi(size.substr(size.find('x') + 1));

  std::vector<drive::Command> script;
  try {
    if (scriptName == "-") {
      script = drive::ParseScript(std::cin, "-");
    } else {
      std::ifstream file(scriptName);
      if (!file) throw drive::ScriptError(scriptName + ": cannot be read");
      script = drive::ParseScript(file, scriptName);
    }
  } catch (const drive::ScriptError& error) {
    std::cerr << error.what() << '\n';
    return drive::UNUSABLE;
  }
  quilmar::main::RegisterGame();
  // A function rather than a value, so that each call asks for the play that is current at that
  // moment.
  options.play = [] { return quilmar::main::CurrentPlay(); };
  return drive::Drive(script, options, drive::FindGameRoot(), std::cout, std::cerr);
}
