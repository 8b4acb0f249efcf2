/*
 * Reports on the content without packaging it. Check compiles everything for both languages, then
 * gathers slots without a source, texts without English and double translations, and prints them
 * with a summary. The two sheet writers lay pictures out for viewing instead: one sheet per pack,
 * or a single sheet of the pictures picked by patterns. Packs come from DrawPacks, as they do for
 * the packer.
 */
#include "tools/pack/Review.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <ostream>

#include "tools/pack/Packer.h"
#include "tools/pack/data/MapSource.h"
#include "tools/pack/packs/ContactSheet.h"

namespace pack {
namespace {

Words FindStandIns(Content& content) {
  Words findings;
  for (const SlotList& list : content.packs) {
    for (const Slot& slot : list.slots) {
      // Sounds are looked up in the songbook, all other kinds in the gallery. A slot without an
      // image has nothing to stand in for and is passed over.
      const bool made = list.kind == SlotList::Kind::SOUNDS
                            ? content.songbook.Has(slot.SourceName())
                            : content.gallery.Find(slot.source) != nullptr;
      if (slot.hasImage && !made)
        findings.push_back(slot.place.ToString() + ": stand-in for " + slot.source);
    }
  }
  return findings;
}

Words FindUntranslated(const Content& content) {
  // The source folders are siblings of the content folder. For a relative "content" the parent is
  // empty, so they are looked for in the working directory.
  const Path project = content.folder.parent_path();
  // The framework brings the English for the texts that it knows.
  std::set<std::string> known;
  for (const Literal& literal : FindJapaneseLiterals(project / "framework/language"))
    known.insert(literal.text);

  Words findings = content.database.Untranslated();
  for (const Literal& literal : FindJapaneseLiterals(project / "game")) {
    if (content.texts.Has(literal.text) || content.softKeys.Has(literal.text)) continue;
    // The set also collects what has been reported, so a text that occurs three times in the game
    // is listed once, at the first place found.
    if (!known.insert(literal.text).second) continue;
    findings.push_back(literal.place.ToString() + ": no English for " + literal.text);
  }
  return findings;
}

}  // namespace

bool Check(Content& content, std::ostream& out) {
  for (const auto& [name, table] : content.database.Tables()) {
    // The results are dropped. What matters is that an exception from any compile leaves Check
    // before a finding is printed.
    table.Compile(content.symbols, Language::JAPANESE);
    table.Compile(content.symbols, Language::ENGLISH);
  }
  for (const Line& block : content.maps) CompileMap(block, content.symbols);
  for (const PicturePack& pack : DrawPacks(content)) pack.ToArchive();

  const Words standIns = FindStandIns(content);
  const Words untranslated = FindUntranslated(content);
  const Words& conflicts = content.texts.Conflicts();
  for (const Words* findings : {&standIns, &untranslated, &conflicts}) {
    for (const std::string& finding : *findings) out << finding << '\n';
  }
  out << fmt::format("{} stand-ins, {} texts without English, {} translated twice\n",
                     standIns.size(), untranslated.size(), conflicts.size());
  return standIns.empty() && untranslated.empty() && conflicts.empty();
}

void WritePackSheets(Content& content, const Path& folder, int zoom) {
  for (const PicturePack& pack : DrawPacks(content)) {
    ContactSheet contactSheet(content.gallery, zoom);
    for (const auto& [index, sheet] : pack.Sheets()) {
      contactSheet.Add(fmt::format("{} {}", index, Path(sheet.file).stem().string()), sheet);
    }
    contactSheet.Write(folder, pack.List().name);
  }
}

void WritePictureSheets(Content& content, const Path& folder, int zoom, const Words& patterns) {
  ContactSheet contactSheet(content.gallery, zoom);
  for (const std::string& pattern : patterns) {
    bool found = false;
    for (const std::string& name : content.gallery.Names()) {
      // Without flags, * matches a slash as well, so "fig*" finds "figure/NAME".
      if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
      // "figure/NAME" is labelled "NAME". Without a slash, find gives npos, npos + 1 wraps to 0
      // and the whole name stays. A picture that matches two patterns is added twice.
      contactSheet.Add(name.substr(name.find('/') + 1), Sheet::LayOut(*content.gallery.Find(name)));
      found = true;
    }
    // Thrown before the sheet is written, so one pattern without a match means no output at all.
    if (!found) throw std::runtime_error(fmt::format("no picture matches '{}'", pattern));
  }
  contactSheet.Write(folder, "pictures");
}

}  // namespace pack
