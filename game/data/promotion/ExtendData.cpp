/*
 * Works out which pieces of land the player can add and which map cells they cover. A piece is
 * placed by adding its own offset to one of the map's base addresses, so the map must supply those
 * before any position can be had. Get_extendData goes from a cell to the piece that covers it, and
 * Get_extendAddressList goes from a piece to its cells. Both use the same rectangle, measured from
 * its right edge and top edge.
 */
#include "game/data/promotion/ExtendData.h"

#include "Columns.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"

namespace quilmar::data {

using game::Map;

ExtendData::ExtendData() = default;

ExtendData::ExtendData(const String& src) { Load(src); }

void ExtendData::Load(const String& src) {
  namespace column = columns::extension;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  order_ = cells.Int(column::ORDER);
  type_ = cells.Int(column::KIND);
  addressOffset_ = cells.Int(column::BASE);
  addressOffset2_ = cells.IntList(column::OFFSET);
  extendW_ = cells.Int(column::WIDTH);
  extendH_ = cells.Int(column::HEIGHT);
  cost_ = cells.Int(column::COST);
  termsScript_ = cells.ReadScript(column::CONDITION);
  termsScript2_ = cells.ReadScript(column::CONDITION2);
  extend_schoolGate_addressOy_ = cells.Int(column::GATE_Y);
  flag_ = cells.Int(column::FLAG);
}

void ExtendData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void ExtendData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

void ExtendData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void ExtendData::Deserialize(InputStream& is) { paramI_ = DeserializeUsual(is, PARAMI_MAX); }

bool ExtendData::Is_finsh() const { return paramI_[PARAMI_ACT] == 1; }

void ExtendData::Set_actInfo() { paramI_[PARAMI_ACT] = 1; }

// A piece already added is refused before any condition is checked. Otherwise either of the two
// conditions is enough.
bool ExtendData::Is_extendAble() const {
  if (Is_finsh()) return false;
  return apdat().CheckTermScript(termsScript_) || apdat().CheckTermScript(termsScript2_);
}

// Returns null while the map has no base addresses. A base of {40, 12} with an offset of {-3, 5}
// gives {37, 17}. The result lives in extend_address, which the next call fills again.
Array<int> ExtendData::Get_referenceAddress() const {
  const auto bases = Map::extendBaseAddressList_;
  if (!bases || bases.Size() == 0) return nullptr;
  const Array<int> base = bases.ElementAt(addressOffset_);
  extend_address[0] = base[0] + addressOffset2_[0];
  extend_address[1] = base[1] + addressOffset2_[1];
  return extend_address;
}

// Nothing is offered until the extension event flag is set. If pieces overlap, the first available
// row in table order wins.
Ptr<ExtendData> ExtendData::Get_extendData(const Array<int>& address) {
  const auto bases = Map::extendBaseAddressList_;
  if (!bases || bases.Size() == 0) return nullptr;
  if (cfg::MyConfig::DEBUG_NOTUSE_EXTEND) return nullptr;
  if (!udat().Check_eventFlg(game::UserData::EVENTFLG_EXTEND)) return nullptr;
  const int x = address[0];
  const int y = address[1];
  for (const auto& row : apdat().extendData_) {
    if (!row->Is_extendAble()) continue;
    if (cfg::MyConfig::DEBUG_CHECK_EXTEND && apdat().map_->Is_outZoo(x, y)) continue;
    const Array<int> reference = row->Get_referenceAddress();
    // The reference is the right column and the top row, so width runs to the left and height runs
    // down. For {37, 17} with width 4 and height 3, the piece covers x 34 to 37 and y 17 to 19.
    if (x >= reference[0] - row->extendW_ + 1 && x <= reference[0] && y >= reference[1] &&
        y <= reference[1] + row->extendH_ - 1) {
      return row;
    }
  }
  return nullptr;
}

Vector<Array<int>> ExtendData::Get_extendAddressList() const {
  const Array<int> reference = Get_referenceAddress();
  if (!reference) return nullptr;
  const int right = reference[0];
  const int top = reference[1];
  // Emptied before refilling, as cells from an earlier call would otherwise stay in the list.
  extend_addressList.RemoveAllElements();
  for (int i = 0; i < extendH_; i++) {
    for (int j = 0; j < extendW_; j++) {
      const auto chip = apdat().map_->Get_mapchip(j + right - extendW_ + 1, i + top);
      // Positions without a map chip are left out, so the list can be shorter than width times
      // height.
      if (chip) extend_addressList.AddElement(Array<int>{chip->address_[0], chip->address_[1]});
    }
  }
  return extend_addressList;
}

}  // namespace quilmar::data
