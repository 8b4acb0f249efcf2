#pragma once

#include "tools/pack/source/Symbols.h"

namespace pack {

struct CompiledMap {
  std::string file;
  std::string text;
};

// Turns a "map" block, with its legend, grids and rectangles, into a .gamemap file.
CompiledMap CompileMap(const Line& block, const Symbols& symbols);

}  // namespace pack
