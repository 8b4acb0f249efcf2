/*
 * Lays an event list out by row id when the id is DATA_EVENT and returns any other list unchanged.
 */
#include "game/data/story/EventData.h"
#include "game/shell/AppData.h"
#include "game/shell/hub/AdjustById.h"

namespace quilmar::main {

Array<Ref<data::EventData>> AppData::AdjustDataList(const Array<Ref<data::EventData>>& list,
                                                    int id) {
  return id == DATA_EVENT ? AdjustById(list) : list;
}

}  // namespace quilmar::main
