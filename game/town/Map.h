#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Mapchip;

// The town map; most of its state is static, and the hub keeps the one object.
class Map {
 public:
  static void CreateMap();
  static void Spread_town();
  static void Proc_updateMapchip(const String& label, bool force);
  static void Set_zooWallInfo(bool update);
  static void Init_guestRouteCache();
  // While set, the tile update returns at once.
  static inline bool is_stop_procUpdateMapchip = false;

  // The base points {x, y} of the land extensions, read from the town map.
  static inline Vector<Array<int>> extendBaseAddressList_;
  // The cell at (xi, yi), or none outside the map.
  Ptr<Mapchip> Get_mapchip(int xi, int yi);
  // The cell lies outside the practice area.
  bool Is_outZoo(int xi, int yi);

  // The number of tile columns and rows.
  static int Get_mapW() {
    NotBuilt("Map::Get_mapW");
    return 0;
  }
  static int Get_mapH() {
    NotBuilt("Map::Get_mapH");
    return 0;
  }
  static bool Is_inMap(int /*x*/, int /*y*/) {
    NotBuilt("Map::Is_inMap");
    return false;
  }
  // Whether the cell lies in the practice area.
  static bool Is_inParactice(int /*x*/, int /*y*/, bool /*includeWall*/) {
    NotBuilt("Map::Is_inParactice");
    return false;
  }
  // Resets the special route flags of every tile.
  static void Proc_fixBridgeRoute() { NotBuilt("Map::Proc_fixBridgeRoute"); }
  // The screen position of each tile, [y][x].
  static inline Array<Array<Array<int>>> MAPCHIP_SPOS;
  // Set while the map file is loaded.
  static inline bool IS_LOADMAP_PROC = false;

  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();
};

}  // namespace quilmar::game
