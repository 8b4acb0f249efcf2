/*
 * Turns table text into nested integer arrays, building the three-level form by cutting the text
 * into blocks and handing each one to the two-level parser.
 */
#include "framework/foundation/text/StringUtil.h"
#include "game/data/BaseData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

Array<Array<int>> GameUtil::Load_intAry2(const String& text) {
  return data::TableCells::ParseIntTable(text);
}

Array<Array<Array<int>>> GameUtil::Load_intAry3(const String& text) {
  // The blocks are split at '#', so "A#B" gives two tables.
  const Array<String> blocks = pivra::morla::util::StringUtil::Split(text, "#", true, false, false);
  Array<Array<Array<int>>> scripts(blocks.Length());
  for (int i = 0; i < blocks.Length(); i++) scripts[i] = Load_intAry2(blocks[i]);
  return scripts;
}

}  // namespace quilmar::game
