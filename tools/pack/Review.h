// What tells the people who make content how far it has come.
#pragma once

#include <iosfwd>

#include "tools/pack/Content.h"

namespace pack {

// Compiles everything, lists what is unfinished, and ends with the counts. True when all is done.
// The Japanese texts of the code are looked for in the folders beside the content folder.
bool Check(Content& content, std::ostream& out);

// Contact sheets: of every pack, or of the pictures whose "folder/name" matches a pattern.
void WritePackSheets(Content& content, const Path& folder, int zoom);
void WritePictureSheets(Content& content, const Path& folder, int zoom, const Words& patterns);

}  // namespace pack
