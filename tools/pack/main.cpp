// quilmar-pack: turns the sources in content/ into the files that the game loads.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/pack/Packer.h"
#include "tools/pack/Review.h"
#include "tools/pack/packs/Formats.h"

// Reads the options, loads the content and does one of four jobs: it writes the layout lock,
// checks the content, draws contact sheets or packs. They are tried in that order, and the first
// that was asked for is the only one done. The exit code is 0 on success, 1 when the check fails
// and 2 when a standard exception ends the job.
int main(int argc, char** argv) {
  std::string contentFolder = "content";
  std::string buildFolder = "build";
  std::string only;
  std::string sheetFolder;
  pack::Words pictures;
  int zoom = 3;
  bool check = false;
  bool lock = false;

  CLI::App options("Packs Quilmar's tables, maps, art and sound.");
  options.add_option("--content", contentFolder, "The folder of sources");
  options.add_option("--out", buildFolder, "Gets generated/ and share/quilmar/");
  options.add_option("--only", only, "Packs one kind of content")
      ->check(CLI::IsMember({"constants", "tables", "pictures", "sounds"}));
  options.add_flag("--check", check,
                   "Lists stand-ins and texts without English, and packs nothing");
  options.add_flag("--lock", lock,
                   "Writes tables/layout.lock again from the tables as they now stand");
  auto* sheets =
      options.add_option("--sheets", sheetFolder, "Writes contact sheets into this folder");
  options.add_option("--pictures", pictures, "Shows just these, such as 'title/logo*'")
      ->needs(sheets);
  options.add_option("--zoom", zoom, "Of the contact sheets")->check(CLI::Range(1, 12));
  // On bad options or --help this macro returns from main with CLI11's own exit code, so nothing
  // is loaded.
  CLI11_PARSE(options, argc, argv);

  try {
    pack::Content content(contentFolder, !lock);
    if (lock) {
      pack::WriteIfChanged(content.LayoutLock(), content.database.Layout(content.symbols));
      return 0;
    }
    if (check) return pack::Check(content, std::cout) ? 0 : 1;
    // --pictures needs --sheets, so the folder has been given here.
    if (!pictures.empty()) {
      pack::WritePictureSheets(content, sheetFolder, zoom, pictures);
    } else if (!sheetFolder.empty()) {
      pack::WritePackSheets(content, sheetFolder, zoom);
    } else {
      pack::Packer packer(content, buildFolder);
      // Without --only all four kinds are written; the check on the option lets no other word
      // through.
      if (only.empty() || only == "constants") packer.WriteConstants();
      if (only.empty() || only == "tables") packer.WriteTables();
      if (only.empty() || only == "pictures") packer.WritePictures();
      if (only.empty() || only == "sounds") packer.WriteSounds();
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
  return 0;
}
