#include "game/match/ComboStrData.h"

#include "game/shell/AppData.h"

namespace quilmar::data {

ComboStrData::ComboStrData(const String& src) { Load(src); }

void ComboStrData::Load(const String& src) {
  const TableCells cells(src);
  id_ = cells.Int(0);
  tag_ = cells.Text(1);
  name_ = cells.Text(2);
  spProcType_ = cells.Int(3);
  workSetDataId_ = cells.Int(4);
  comment_dataId_ = cells.IntList(5);
  icon_ = cells.Int(6);
  score_ = cells.IntList(7);
  attackType_ = cells.Int(8);
  flag_ = cells.Int(9);
}

void ComboStrData::Setting() {
  // A reload binds anew, so no title of the old table stays named.
#define QUILMAR_COMBO_TITLE_CLEAR(key, name) data_##name = nullptr;
  QUILMAR_COMBO_TITLES(QUILMAR_COMBO_TITLE_CLEAR)
#undef QUILMAR_COMBO_TITLE_CLEAR
  for (const Ref<ComboStrData>& row : apdat().comboStrData_) {
    switch (row->workSetDataId_) {
#define QUILMAR_COMBO_TITLE_BIND(key, name) \
  case key: data_##name = row; break;
      QUILMAR_COMBO_TITLES(QUILMAR_COMBO_TITLE_BIND)
#undef QUILMAR_COMBO_TITLE_BIND
      default: break;
    }
  }
}

}  // namespace quilmar::data
