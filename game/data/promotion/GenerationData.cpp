#include "game/data/promotion/GenerationData.h"

namespace quilmar::data {

GenerationData::GenerationData() = default;

GenerationData::GenerationData(const String& src) { Load(src); }

void GenerationData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  name_ = cells.Text(1);
  spProcType_ = cells.Int(2);
  lvUpBonus_price_ = cells.Int(3);
  lvUpBonus_natureP_ = cells.Int(4);
  flag_ = cells.Int(5);
}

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
