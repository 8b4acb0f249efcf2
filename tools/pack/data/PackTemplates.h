// The blank forms of a language pack: every text that a pack may translate, with the places in the
// data files where it stands.
#pragma once

#include "tools/pack/data/Database.h"
#include "tools/pack/data/Translations.h"

namespace pack {

struct PackTemplates {
  // "language_pack_template_en.txt" and "_ja.txt": the same records, with the sources of each.
  std::string english;
  std::string japanese;
};

// One record for each text of a file, shared by the places where the same text stands.
PackTemplates MakePackTemplates(const Database& database, const Symbols& symbols,
                                const Translations& texts, const Translations& softKeys);

}  // namespace pack
