/*
 * Allocates the records of the single z-sort list up front and gives toolkit methods the AppData
 * they belong to.
 */
#include "game/shell/AppData.h"

namespace quilmar::main {

AppDataToolkit::AppDataToolkit() {
  gameObjects_ = Array<Array<Array<int>>>(1);
  gameObjects_[0] = Array<Array<int>>(GOBJ_INITIAL_RECORDS);
  for (auto& record : gameObjects_[0]) record = Array<int>(GOBJ_RECORD_INTS);
  gameObjectSize_ = Array<int>(1);
}

// The cast holds only while the toolkit is the base part of an AppData.
AppData& AppDataToolkit::Hub() { return static_cast<AppData&>(*this); }

}  // namespace quilmar::main
