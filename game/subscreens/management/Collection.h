#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class SpecialConnerData;
}  // namespace quilmar::data

namespace quilmar::form {

// The collection of masks and costumes, and the list of combination bonuses.
struct Collection {
  static constexpr int COLLECTION_YOKO_NUM = 6, COLLECTION_DRAWTATE_NUM = 3;
  // The masks and costumes that the collection shows, in table order.
  static Vector<Ptr<data::ItemData>> Create_collectionList();
  // Every mask, in table order.
  static Vector<Ptr<data::ItemData>> Create_maskList();
  // Counted as found: found, or marked for the collection; shown (icon and name) only when marked.
  static bool Is_collectionCounted(const data::ItemData& item);
  static bool Is_collectionShown(const data::ItemData& item);
  // Grid rows in all for the given number of items: always one more than the full rows.
  static int Get_collection_tateNum(int items) { return items / COLLECTION_YOKO_NUM + 1; }
  static int Get_collection_yokoNum() { return COLLECTION_YOKO_NUM; }
  static int Get_collection_drawTateNum() { return COLLECTION_DRAWTATE_NUM; }
  // One key (up, down, left or right) over the grid of `items` items; left and right wrap in
  // their row, up and down over all rows.
  static int Step_collection(int select, int key, int items);
  // The first visible grid row that keeps the chosen cell in the three rows shown.
  static int Get_collection_scroll(int select, int scroll);
  // Every combination bonus, ordered by its drawing order with the building window's exchange sort.
  static Vector<Ptr<data::SpecialConnerData>> Create_specialConnerList();
};

}  // namespace quilmar::form
