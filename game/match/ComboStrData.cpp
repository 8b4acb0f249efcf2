/*
 * Reads rows of the combination title table and binds the named static titles to them. Load fills
 * one object from the cells of a row, and Setting then walks the loaded table, so it has to run
 * after the rows are in AppData.
 */
#include "game/match/ComboStrData.h"

#include "Columns.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

ComboStrData::ComboStrData(const String& src) { Load(src); }

void ComboStrData::Load(const String& src) {
  namespace column = columns::combo_title;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::TAG);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  workSetDataId_ = cells.Int(column::ROLE);
  comment_dataId_ = cells.IntList(column::TEXTS);
  icon_ = cells.Int(column::ICON);
  score_ = cells.IntList(column::SCORE);
  attackType_ = cells.Int(column::TYPE);
  flag_ = cells.Int(column::FLAG);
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
      // The list expands to one case per role; when several rows share a role, the last one stays
      // bound.
      QUILMAR_COMBO_TITLES(QUILMAR_COMBO_TITLE_BIND)
#undef QUILMAR_COMBO_TITLE_BIND
      default: break;
    }
  }
}

}  // namespace quilmar::data
