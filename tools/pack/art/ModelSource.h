#pragma once

#include "tools/pack/art/Gallery.h"
#include "tools/pack/art/Model.h"

namespace pack {

// The parts that the lines of a "model" block describe.
std::vector<ModelPart> BuildModel(const std::vector<Line>& lines, const Variables& variables,
                                  const std::string& folder, Gallery& gallery);

// render MODEL X Y [turn N] [tile I J] [flat]; in place of a name, "-" takes the lines under it.
Bitmap RenderModel(const Statement& statement, Pair size, const std::string& folder,
                   Gallery& gallery);

}  // namespace pack
