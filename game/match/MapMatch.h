// The venue of the match screen: its tile grid (the hub's venue grid), the ring standing on it,
// and the passes that queue its tiles and the ring into the match screen's depth-sorted list.
// A venue is loaded anew at every change to the match screen and never saved.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class MatchManager;
class Mapchip;
class RingObj;
class UserData;

class MapMatch {
 public:
  using Int2 = FixedArray<int, 2>;
  using Rect = FixedArray<Int2, 2>;
  using Graphics = pivra::morla::ui::Graphics;

  static constexpr int PARAMI_MAX = 0;
  // A tile's size in screen pixels.
  static constexpr int STEP_W = 60;
  static constexpr int STEP_H = 30;
  static constexpr int EXTEND_DRAWAREA_W = 2;
  static constexpr int EXTEND_DRAWAREA_H = 2;
  // The lines of the venue file.
  static constexpr int SAVE_LINEINDEX_LAYER_TENANT = 1;
  static constexpr int SAVE_LINEINDEX_LAYER_ROAD = 2;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND3 = 3;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND2 = 4;
  static constexpr int SAVE_LINEINDEX_LAYER_GROUND1 = 5;
  static constexpr int SAVE_LINEINDEX_APPEAR = 6;
  static constexpr int SAVE_LINEINDEX_CONNER = 8;
  static constexpr int SAVE_LINEINDEX_EXTEND_START = 10;
  static constexpr int SAVE_LINEINDEX_GAMESTARTRANGE = 12;
  static constexpr int SAVE_LINEINDEX_PORT = 14;

  // The archive entry of a venue: "match0" and the venue map id.
  static String Get_mapFileName(int mapId);
  // Loads the venue of the booked opponent organisation and makes it the hub's venue map. A
  // venue file that is missing, or whose tile layers cannot be read, throws, as errors of the
  // record store and the archive do; an error in its later lines is only logged.
  static void CreateMap();
  // Drops the hub's venue grid, whose tiles' route nodes point at each other: when the next venue
  // is loaded, and when the match's leftovers are let go.
  static void ReleaseGrid();

  MapMatch() = default;
  void Init();
  // Reads a venue file; throws on an error in the tile layers (see CreateMap).
  void LoadMap(const Bytes& source);
  // One frame of the venue: the ring's ropes age.
  void Update();
  // The match screen's static pass (the venue's tiles) and dynamic pass (the ring's posts and
  // ropes); `g` is not used.
  void Draw_staticRender(Graphics& g);
  void Draw_dynamicRender(Graphics& g);

  // Inside the grid as it stands (row 0's width, the number of rows).
  bool InMap(const Int2& address) const { return InMap(address[0], address[1]); }
  bool InMap(int xi, int yi) const;
  // Inside the loaded venue's size.
  static bool Is_inMap(int xi, int yi);
  // The tile, or none outside the venue.
  Ptr<Mapchip> Get_mapchip(int xi, int yi) const;

  void Set_ringObj(Ref<RingObj> ringObj) { ringObj_ = std::move(ringObj); }
  Ref<RingObj> Get_ringObj() const { return ringObj_; }

  Array<int> paramI_{Array<int>(0)};
  // Every tile of the appear rectangles, and as many (0, 0) pairs.
  Vector<Int2> appearPoint_;
  Vector<Int2> appearPoint2_;
  // The ring of the match being shown.
  Ref<RingObj> ringObj_;
  Int2 camera_pos{};
  Int2 camera_pos_depth{};

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<MatchManager> matchManager_;
  static inline int MAPCHIP_WNUM = 0;
  static inline int MAPCHIP_HNUM = 0;
  // The screen position of each tile, [row][column].
  static inline Array<Array<Int2>> MAPCHIP_SPOS;
  static inline Array<Rect> EXTENDSTART_ADDRESS{Array<Rect>(0)};
  static inline Array<Rect> EXTEND_RANGE{Array<Rect>(0)};
  static inline Array<Rect> PORT_ADDRESS{Array<Rect>(0)};
};

}  // namespace quilmar::game
