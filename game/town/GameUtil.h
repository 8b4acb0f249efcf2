#pragma once

namespace quilmar::game {

// The game's shared toolbox: its one random source and its range maps.
class GameUtil {
 public:
  static int Random(int n);
  static int RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
};

}  // namespace quilmar::game
