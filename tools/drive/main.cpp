// quilmar-drive: plays the game headless from a script. See Driver.h.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "game/shell/app/Registration.h"
#include "tools/drive/Driver.h"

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
  app.add_option("SCRIPT", scriptName, "The script; - reads standard input")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : drive::UNUSABLE;
  }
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
  options.play = [] { return quilmar::main::CurrentPlay(); };
  return drive::Drive(script, options, drive::FindGameRoot(), std::cout, std::cerr);
}
