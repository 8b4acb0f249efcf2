/*
 * Collects draw requests as integer records, sorts them by depth and draws them in that order. A
 * pass runs ClearZSortObjects, then InsertDrawObject for each item, then zsort, then
 * DrawZSortObjects, which hands each record to the type switch in DrawZSortObject. The records and
 * their count live in gameObjects_ and gameObjectSize_; clearing resets just the count, so the
 * records are reused. Clearing and inserting work on list 0, while sorting and drawing take a list
 * number.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/Map.h"

namespace quilmar::main {

using pivra::morla::ui::ResourceManager;

namespace {

// The sort key: the depth, and among equal depths the place in the pass.
int64_t Key(const Array<Array<int>>& a, int i) {
  // The depth fills the upper half, so the order decides only between equal depths. Depth 5 with
  // order 2 comes before depth 5 with order 3, and depth -1 comes before depth 0 whatever the
  // orders. Multiplying instead of shifting keeps negative depths well defined.
  const Array<int>& record = a[i];
  return static_cast<int64_t>(record[AppDataToolkit::GOBJP_DEPTH]) * (int64_t{1} << 32) +
         record[AppDataToolkit::GOBJP_ORDER];
}

// Whether a type draws with the record's opacity.
bool AppliesAlpha(int type) {
  // The listed types ignore the record's opacity, and so does any type from
  // GOBJTYPE_DEBUG_DRAW_CHARA upwards.
  switch (type) {
    case AppDataToolkit::GOBJTYPE_ZUROVO_IMG:
    case AppDataToolkit::GOBJTYPE_BALL_YARDNUM:
    case AppDataToolkit::GOBJTYPE_PLAYER_USERMODE:
    case AppDataToolkit::GOBJTYPE_MAPCHIP_LIGHT:
    case AppDataToolkit::GOBJTYPE_MAPCHIP_COLOR:
    case AppDataToolkit::GOBJTYPE_GATE_SEB:
    case AppDataToolkit::GOBJTYPE_DEBUG_NUMBER:
    case AppDataToolkit::GOBJTYPE_DEBUG_FILLRECT:
    case AppDataToolkit::GOBJTYPE_DEBUG_DRAWLINE: return false;
    default: return type < AppDataToolkit::GOBJTYPE_DEBUG_DRAW_CHARA;
  }
}

}  // namespace

void AppDataToolkit::ClearZSortObjects() { gameObjectSize_[0] = 0; }

// The meaning of id, img and seb depends on the type. GOBJTYPE_MAPCHIP_COLOR takes its colour from
// id, GOBJTYPE_DEBUG_FILLRECT its side from seb and its colour from img, and
// GOBJTYPE_DEBUG_DRAWLINE its end point from img and seb. The switch in DrawZSortObject must agree
// with what callers store here.
void AppDataToolkit::InsertDrawObject(int type, int id, int depth, int img, int seb, int frame,
                                      int x, int y, int alpha, int scale) {
  Array<Array<int>>& list = gameObjects_[0];
  const int count = gameObjectSize_[0];
  if (count == list.Length()) {
    // A longer list that keeps the records it had.
    Array<Array<int>> longer(list.Length() + GOBJ_GROWTH);
    for (int i = 0; i < longer.Length(); i++) {
      longer[i] = i < list.Length() ? list[i] : Array<int>(GOBJ_RECORD_INTS);
    }
    list = longer;
  }
  // Taken after the growth step, which replaces the list. A reused slot can hold any old record,
  // since sorting moves them, so every field that sorting and drawing read is written anew.
  const Array<int>& record = list[count];
  record[GOBJP_TYPE] = type;
  record[GOBJP_ID] = id;
  record[GOBJP_DEPTH] = depth;
  record[GOBJP_IMG] = img;
  record[GOBJP_SEB] = seb;
  record[GOBJP_FRAME] = frame;
  record[GOBJP_X] = x;
  record[GOBJP_Y] = y;
  record[GOBJP_ALPHA] = alpha;
  record[GOBJP_SCALE] = scale;
  // Keeps equal depths in insertion order, which the quicksort alone would not do.
  record[GOBJP_ORDER] = count;
  gameObjectSize_[0] = count + 1;
}

// Gives the index of the larger of the first two different keys, or -1 when all are equal. Taking
// the larger one means at least one key lies below the pivot, so partition leaves neither side
// empty.
int AppDataToolkit::pivot(const Array<Array<int>>& a, int i, int j) {
  const int64_t first = Key(a, i);
  for (int k = i + 1; k <= j; k++) {
    if (Key(a, k) != first) return first < Key(a, k) ? k : i;
  }
  return -1;
}

// Moves keys below x to the front and gives the index of the first key not below it. Keys 4, 4, 9,
// 1 with x = 9 become 4, 4, 1, 9, and the result is 3. The result lies in i + 1 to j only if x
// comes from pivot.
int AppDataToolkit::partition(const Array<Array<int>>& a, int i, int j, int64_t x) {
  int k = i, e = j;
  do {
    while (k <= j && Key(a, k) < x) k++;
    while (e >= i && Key(a, e) >= x) e--;
    if (e < k) break;
    std::swap(a[k], a[e]);
    k++;
    e--;
  } while (k <= e);
  return k;
}

// Both ends are inclusive, and i must not be past j. The left part is sorted by recursion and the
// right part by going round the loop, which ends when one record remains.
void AppDataToolkit::quickSort(const Array<Array<int>>& a, int i, int j) {
  while (i != j) {
    const int p = pivot(a, i, j);
    if (p == -1) return;  // the range is uniform
    const int k = partition(a, i, j, Key(a, p));
    quickSort(a, i, k - 1);
    i = k;
  }
}

void AppDataToolkit::zsort(int zlist) {
  // An empty list has no last index to pass as the inclusive end.
  if (gameObjectSize_[zlist] == 0) return;
  quickSort(gameObjects_[zlist], 0, gameObjectSize_[zlist] - 1);
}

void AppDataToolkit::DrawZSortObjects(Graphics& g, int zlist) {
  const Array<Array<int>>& list = gameObjects_[zlist];
  game::Character2::Clear_placedFukidashi();
  for (int i = 0; i < gameObjectSize_[zlist]; i++) {
    const Array<int>& record = list[i];
    g.GetMeshManager()->SetDepth(record[GOBJP_DEPTH], false);
    const int alpha = record[GOBJP_ALPHA];
    const bool faded = alpha != 255 && AppliesAlpha(record[GOBJP_TYPE]);
    // The mode outlives the record, so it is put back to 255 afterwards; otherwise the next opaque
    // record would be drawn faded too.
    if (faded) g.SetRenderMode(Graphics::OP_REPL, alpha, 0);
    DrawZSortObject(g, record);
    if (faded) g.SetRenderMode(Graphics::OP_REPL, 255, 0);
  }
}

// The whole list is drawn whatever bits are passed.
void AppDataToolkit::DrawZSortObjects(Graphics& g, int zlist, int /*typeBits*/) {
  DrawZSortObjects(g, zlist);
}

// Draws list 0 to g; the offscreen argument has no effect.
void AppDataToolkit::DrawZSortObjects(Graphics& g,
                                      pivra::morla::graphics::Offscreen& /*offscreen*/) {
  DrawZSortObjects(g, 0);
}

void AppDataToolkit::DrawZSortObject(Graphics& g, const Array<int>& r) {
  AppData& hub = Hub();
  const int type = r[GOBJP_TYPE], id = r[GOBJP_ID], img = r[GOBJP_IMG], seb = r[GOBJP_SEB],
            frame = r[GOBJP_FRAME];
  const float x = static_cast<float>(r[GOBJP_X]), y = static_cast<float>(r[GOBJP_Y]);
  // Draws from the one image that the record names, whereas frameOf passes the pack's whole image
  // table and leaves the record's img unused.
  auto sebOf = [&](const ResourceManager& pack) {
    DrawSeb(g, x, y, pack.seb[seb], pack.img[img], frame);
  };
  auto frameOf = [&](const ResourceManager& pack) {
    pack.seb[seb]->DrawFrame(g, x, y, pack.img, frame, -1);
  };
  switch (type) {
    case GOBJTYPE_WRESTLINGCOM_SEB: return sebOf(*hub.resWrestlingCom_);
    case GOBJTYPE_ZUROVO_IMG: return g.DrawImage(hub.resVessaCom_->img[img], x, y);
    case GOBJTYPE_ZUROVO_SEB: return sebOf(*hub.resVessaCom_);
    case GOBJTYPE_DRELLCOM_SEB: return sebOf(*hub.resDrellCom_);
    case GOBJTYPE_DRELLCOM_IMG: return g.DrawImage(hub.resDrellCom_->img[img], x, y);
    case GOBJTYPE_CHARA:
      return hub.charaList_.ElementAt(id)->Draw_chara_wrestling(g, r[GOBJP_X], r[GOBJP_Y]);
    case GOBJTYPE_GUEST: return hub.guestList_.ElementAt(id)->Draw_chara(g, r[GOBJP_X], r[GOBJP_Y]);
    case GOBJTYPE_MATCHCHARA: {
      const auto chara = hub.matchCharaList_.ElementAt(id);
      // A referee is drawn with the plain routine, the other match characters with the wrestling
      // one.
      if (chara->Is_objTypeReferee()) return chara->Draw_chara(g, r[GOBJP_X], r[GOBJP_Y]);
      return chara->Draw_chara_wrestling(g, r[GOBJP_X], r[GOBJP_Y]);
    }
    case GOBJTYPE_MATCHGUEST:
      return hub.matchGuestList_.ElementAt(id)->Draw_chara(g, r[GOBJP_X], r[GOBJP_Y]);
    case GOBJTYPE_MATCHGUEST2:
      return hub.matchGuestList_.ElementAt(id)->Draw_chara_wrestling(g, r[GOBJP_X], r[GOBJP_Y]);
    case GOBJTYPE_MAPCHIP:
      return game::Map::Draw_raisedEdge(g, id, x, y, [&] { frameOf(*hub.resMapChip_); });
    case GOBJTYPE_MAPCHIP_MATCH: return frameOf(*hub.resMapChipMatch_);
    case GOBJTYPE_MAPCHIP_LIGHT:
      // This type is excluded in AppliesAlpha, so the caller will not reset the mode for it and
      // the case must do so before returning.
      g.SetRenderMode(Graphics::OP_ADD, 170, 255);
      frameOf(*hub.resImageElse_);
      return g.SetRenderMode(Graphics::OP_REPL, 255, 0);
    case GOBJTYPE_MAPCHIP_DRAW:
      return data::MapchipData::Draw_mapchip(g, x, y, img, seb, 0, false, frame);
    case GOBJTYPE_ZORVIKCOM_SEB: return sebOf(*hub.resZorvikCom_);
    case GOBJTYPE_ZORVIKCOM_IMG: return g.DrawImage(hub.resZorvikCom_->img[img], x, y);
    case GOBJTYPE_COM_SEB: return sebOf(*hub.resCom_);
    case GOBJTYPE_COM_IMG: return g.DrawImage(hub.resCom_->img[img], x, y);
    case GOBJTYPE_COM2: return sebOf(*hub.resCom2_);
    case GOBJTYPE_EFFECT_SEB: return sebOf(*hub.resEffect_);
    case GOBJTYPE_EFFECT_SEB_SCALE: {
      // The scale is a percentage, so 150 becomes 1.5. matrix_draw is shared between calls and
      // needs the Reset, or the scales of successive effects would multiply.
      const float scale = r[GOBJP_SCALE] / 100.0f;
      matrix_draw.Reset();
      matrix_draw.PostScale(scale, scale, 0, 0);
      g.PushMatrix(matrix_draw);
      sebOf(*hub.resEffect_);
      return g.PopMatrix();
    }
    case GOBJTYPE_MAPCHIP_COLOR:
      // Two triangles sharing the vertical line from (x, y) to (x, y + 15) form a diamond 30 wide.
      g.FillTriangle(x, y, x - 15, y + 7, x, y + 15, id);
      return g.FillTriangle(x, y, x, y + 15, x + 15, y + 7, id);
    case GOBJTYPE_VEHICLE:
      return game::Character2::Draw_vehicle(g, r[GOBJP_X], r[GOBJP_Y], id, seb, frame, img);
    case GOBJTYPE_IMAGEELSE_SEB: return frameOf(*hub.resImageElse_);
    case GOBJTYPE_IMAGEMATCHELSE_SEB: {
      frameOf(*hub.resImageMatchElse_);
      if (!cfg::MyConfig::DEBUG_CHECK_RING_ROPE) return;
      const int red = Graphics::GetColorOfRGB(255, 0, 0);
      if (seb >= 4 && seb <= 6) g.DrawRect(x - 11, y - 22, 23, 22, red);
      if (seb >= 13 && seb <= 15) g.DrawRect(x - 8, y - 22, 16, 22, red);
      return;
    }
    case GOBJTYPE_DRELLCOM_IMG_HALF: return DrawImage_halfSize(g, x, y, hub.resDrellCom_->img[img]);
    case GOBJTYPE_DEBUG_NUMBER:
      return g.DrawString(String::Of(img), x, y, Graphics::ANCHOR_CENTER, seb);
    // The square is centred on the point with a whole-number half: side 5 starts 2 to the left and
    // 2 above.
    case GOBJTYPE_DEBUG_FILLRECT: return g.FillRect(x - seb / 2, y - seb / 2, seb, seb, img);
    case GOBJTYPE_DEBUG_DRAWLINE:
      return g.DrawLine(x, y, img, seb, 0.5f, Graphics::GetColorOfRGB(255, 0, 0));
    default:
      // Depth markers and the kinds without a drawing of their own.
      return;
  }
}

}  // namespace quilmar::main
