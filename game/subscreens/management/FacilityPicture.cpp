/*
 * Measures a facility kind's picture and uses the measured box to choose how it is placed. Draw
 * gets the box from Reach, then draws at the given point, shifts that point, or scales the picture
 * about it. The measuring and the drawing share DrawAt, so the box matches what appears.
 */
#include "game/subscreens/management/FacilityPicture.h"

#include <algorithm>
#include <map>
#include <utility>

#include "framework/graphics/geometry/Matrix.h"
#include "game/data/town/MapchipData.h"
#include "game/state/Reach.h"

namespace quilmar::form::facility_picture {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Matrix;

namespace {

void DrawAt(Graphics& g, int tenantDataId, int direct, int updateCnt, float x, float y) {
  data::MapchipData::Draw_mapchip(g, x, y, tenantDataId, direct, updateCnt, false, -1);
}

}  // namespace

FixedArray<int, 4> Reach(Graphics& g, int tenantDataId, int direct) {
  // Kept for the life of the program. The box is taken at update count 0 and serves later frames
  // too, so an animated picture does not shift about.
  static std::map<std::pair<int, int>, FixedArray<int, 4>> known;
  const auto key = std::pair(tenantDataId, direct);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  return known[key] = game::DrawnReach(g, 0, 0, [&] { DrawAt(g, tenantDataId, direct, 0, 0, 0); });
}

void Draw(Graphics& g, int tenantDataId, int direct, int updateCnt, int x, int y, const Box& whole,
          const Box& room) {
  const FixedArray<int, 4> reach = Reach(g, tenantDataId, direct);
  const int w = reach[2] - reach[0], h = reach[3] - reach[1];
  // An empty picture would divide by zero in the scale below.
  if (w <= 0 || h <= 0 || room.w <= 0 || room.h <= 0) {
    DrawAt(g, tenantDataId, direct, updateCnt, static_cast<float>(x), static_cast<float>(y));
    return;
  }
  // Fitting also keeps the clamp's lower bound under its upper one. For a cell at x 21, 80 wide,
  // and a reach of -30 to 30, x stays within 51 to 71.
  if (w <= whole.w && h <= whole.h) {
    // A picture that the cell can hold is only moved in as far as it reaches past an edge.
    x = std::clamp(x, whole.x - reach[0], whole.x + whole.w - reach[2]);
    y = std::clamp(y, whole.y - reach[1], whole.y + whole.h - reach[3]);
    DrawAt(g, tenantDataId, direct, updateCnt, static_cast<float>(x), static_cast<float>(y));
    return;
  }
  // The smaller ratio wins: 152 by 98 in a room of 76 by 98 gives 0.5. The 1 prevents enlarging.
  const float scale = std::min({1.0f, static_cast<float>(room.w) / static_cast<float>(w),
                                static_cast<float>(room.h) / static_cast<float>(h)});
  // The point the picture is drawn from, such that its box, scaled about that point, stands in the
  // middle of the room.
  const float px = static_cast<float>(room.x) + (static_cast<float>(room.w) - w * scale) / 2 -
                   static_cast<float>(reach[0]) * scale;
  const float py = static_cast<float>(room.y) + (static_cast<float>(room.h) - h * scale) / 2 -
                   static_cast<float>(reach[1]) * scale;
  g.PushMatrix(Matrix::Scale(scale, scale));
  g.BeginLocalCoordination(px, py);
  const Finally pop([&g] {
    g.EndLocalCoordination();
    g.PopMatrix();
  });
  DrawAt(g, tenantDataId, direct, updateCnt, 0, 0);
}

}  // namespace quilmar::form::facility_picture
