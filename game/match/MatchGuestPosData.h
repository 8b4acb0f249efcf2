#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A block of audience seats in the match venue. Positions are global units, 100 to a tile, from
// the ring's base position.
class MatchGuestPosData : public BaseData {
 public:
  MatchGuestPosData() { Init(); }
  explicit MatchGuestPosData(const String& src);
  void Init();
  void Load(const String& src);
  // Refills the list of blocks that the seating walks, in table order.
  static void Setting();

  // Seat-block editing at `editIndex_`; every block is then numbered by its place in the list.
  static void Add_data();
  static void Delete_data();

  String tag_;
  String name_;
  // Kept, but the seating takes every block whatever its venue.
  int mapId_ = 0;
  // {x, z} of the first seat.
  Array<int> offPos_{Array<int>(2)};
  // Seats along x and along z.
  Array<int> num_{Array<int>(2)};
  // Spacing along x and along z.
  Array<int> ma_{Array<int>(2)};
  // Seats added and x shift per further row (facings 0 and 2).
  Array<int> addSeatX_{Array<int>(2)};
  // Seats added and z shift per further column (facings 1 and 3).
  Array<int> addSeatZ_{Array<int>(2)};
  // 0 and 1 seat side 0, 2 and 3 side 1.
  int direct_ = 0;

  static inline Vector<Ref<MatchGuestPosData>> matchGuestPosDataList;
  static inline int editIndex_ = 0;
  static inline int editCameraX_ = 0;
  static inline int editCameraY_ = 0;

 private:
  static void Renumber();
};

}  // namespace quilmar::data
