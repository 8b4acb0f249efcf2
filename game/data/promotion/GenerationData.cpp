/*
 * Reads a generation row from one line of table text and resets its state for a new game.
 * PARAMI_MAX is zero, so the save helpers get an empty array of numbers.
 */
#include "game/data/promotion/GenerationData.h"

#include "Columns.h"
namespace quilmar::data {

GenerationData::GenerationData() = default;

GenerationData::GenerationData(const String& src) { Load(src); }

void GenerationData::Load(const String& src) {
  namespace column = columns::generation;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  lvUpBonus_price_ = cells.Int(column::PRICE);
  lvUpBonus_natureP_ = cells.Int(column::NATURE);
  flag_ = cells.Int(column::FLAG);
}

// Clears the state and the new mark; the loaded columns and stateCnt_ keep their values.
void GenerationData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void GenerationData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

void GenerationData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void GenerationData::Deserialize(InputStream& is) { paramI_ = DeserializeUsual(is, PARAMI_MAX); }

}  // namespace quilmar::data
