/*
 * Loads a whole content folder in one constructor, with tables first and figures last. Tables and
 * slot lists share one set of symbols, and the database is linked against it only after all of
 * them have been read.
 */
#include "tools/pack/Content.h"

#include "tools/pack/art/Figure.h"

namespace pack {

Content::Content(const Path& contentFolder, bool checkLayout) : folder(contentFolder) {
  if (!is_directory(folder)) throw std::runtime_error(folder.string() + ": no such folder");
  for (const Path& file : FindFiles(folder, ".table")) database.Read(ReadOutline(file), symbols);
  for (const Path& file : FindFiles(folder / "packs", ".slots")) {
    packs.push_back(SlotList::Read(ReadOutline(file), file.stem().string(), symbols));
  }
  for (const Path& file : FindFiles(folder / "maps", ".map")) {
    for (Line& block : ReadOutline(file)) maps.push_back(std::move(block));
  }
  for (const Path& file : FindFiles(folder / "translations", ".texts")) {
    (file.stem() == "softkeys" ? softKeys : texts).Read(ReadOutline(file));
  }
  for (const Path& file : FindFiles(folder / "sound", ".score")) songbook.Read(ReadOutline(file));
  // Pictures from the folder go in before the figures, which are merely offered here and drawn on
  // demand.
  gallery.ReadFolder(folder / "art");
  for (const Path& file : FindFiles(folder / "figure", ".figure")) {
    for (const Line& block : ReadOutline(file)) ReadFigure(block, gallery);
  }
  database.Link(symbols);
  // A folder without a lock file still loads, with nothing to compare against.
  if (checkLayout && exists(LayoutLock())) database.CheckLayout(ReadOutline(LayoutLock()), symbols);
}

Path Content::LayoutLock() const { return folder / "tables/layout.lock"; }

}  // namespace pack
