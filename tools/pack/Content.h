#pragma once

#include "tools/pack/art/Gallery.h"
#include "tools/pack/data/Database.h"
#include "tools/pack/data/Translations.h"
#include "tools/pack/packs/SlotList.h"
#include "tools/pack/sound/Songbook.h"

namespace pack {

// Everything below the content folder, read and linked. Nothing is drawn or played yet.
struct Content {
  // Unless told otherwise, it also holds the tables to the layout of tables/layout.lock.
  explicit Content(const Path& contentFolder, bool checkLayout = true);
  Content(const Content&) = delete;

  Path LayoutLock() const;

  Path folder;
  Symbols symbols;
  Database database;
  std::vector<SlotList> packs;
  std::vector<Line> maps;
  Translations texts;
  Translations softKeys;
  Gallery gallery;
  Songbook songbook;
};

}  // namespace pack
