/*
 * Hands items and presents to the application's list of draw objects, each with a shadow below it.
 * Both methods skip hidden objects, then ask `Place` for the screen point, shadow point, depth and
 * light, and stop if the object is out of view. Nothing is painted directly, which is why the
 * graphics argument goes unused.
 */
#include "game/data/items/ItemData.h"
#include "game/data/world/PresentObj.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"

namespace quilmar::game {

namespace {

constexpr int DRAWTYPE_COMMON = 2;
constexpr int DRAWTYPE_SHADOW = 3;
constexpr int DRAWTYPE_PRESENT = 18;
constexpr int IMG_SHADOW = 5;
constexpr int IMG_PRESENT = 422;
constexpr int SCALE_FULL = 100;
constexpr int BOX = 16;

// `camera` is the screen point of the object at its real height, while `shadow` and `depth` belong
// to the ground point under it.
struct Placing {
  FixedArray<int, 2> camera{};
  FixedArray<int, 2> shadow{};
  int depth = 0;
  int alpha = 255;
};

// Where an object at pos is drawn; none when its 16 x 16 box lies outside the view.
std::optional<Placing> Place(const Camera::Vector3D& pos, const FixedArray<int, 2>& address) {
  Placing placing;
  Camera::ConvertGlobalToCamera(pos, placing.camera);
  int vx = 0, vy = 0, vw = 0, vh = 0, gw = 0, gh = 0;
  UserData::GetInstance()->Set_formViewInfo(vx, vy, vw, vh, gw, gh);
  // The box stands on the screen point and is centred on it: a point of {100, 80} tests x 92 to
  // 108 and y 64 to 80.
  if (!GameUtil::ChRectHitRect(placing.camera[0] - BOX / 2, placing.camera[1] - BOX, BOX, BOX, vx,
                               vy, vw, vh, false)) {
    return std::nullopt;
  }
  // With the height set to 0, an object in mid-jump keeps its shadow on the ground, and its depth
  // does not change as it rises.
  const Camera::Vector3D ground(pos.x_, 0, pos.z_);
  Camera::ConvertGlobalToCamera(ground, placing.shadow);
  FixedArray<int, 2> depthPoint{};
  Camera::ConvertGlobalToCamera_dynamicRender(ground, depthPoint);
  placing.depth = depthPoint[1];
  // Things in the practice area keep full light by day.
  const bool inside = Map::Is_inParactice(address[0], address[1], false);
  placing.alpha = UserData::GetInstance()->Get_timeDayLightAlpha(inside ? 1 : 0);
  return placing;
}

}  // namespace

void Item::Draw_item_insert(Graphics& /*g*/) {
  if (Check_gameFlag(GAMEFLAG_NOTDISP)) return;
  const std::optional<Placing> placing = Place(pos_, address_);
  if (!placing) return;
  main::AppData& apdat = *main::AppData::GetInstance();
  // The shadow is entered at four below the depth and the icon at one above, so a depth of 200
  // gives 196 and 201, and the two never share a value.
  apdat.InsertDrawObject(DRAWTYPE_SHADOW, 0, placing->depth - 4, IMG_SHADOW, IMG_SHADOW, 0,
                         placing->shadow[0], placing->shadow[1] - 1, placing->alpha, SCALE_FULL);
  // The first three values are read without a length check, so the icon data must hold at least
  // three.
  const Array<int> icon = Get_itemData()->Get_iconParam();
  // Shifted by half a box to the left and a full box up, matching the box that `Place` tested
  // against the view.
  apdat.InsertDrawObject(DRAWTYPE_COMMON, 0, placing->depth + 1, icon[0], icon[1], icon[2],
                         placing->camera[0] - BOX / 2, placing->camera[1] - BOX, placing->alpha,
                         SCALE_FULL);
}

void PresentObj::Draw_presentObj_insert(Graphics& /*g*/) {
  if (Check_gameFlag(GAMEFLAG_NOTDISP)) return;
  const std::optional<Placing> placing = Place(pos_, address_);
  if (!placing) return;
  main::AppData& apdat = *main::AppData::GetInstance();
  apdat.InsertDrawObject(DRAWTYPE_SHADOW, 0, placing->depth - 4, IMG_SHADOW, IMG_SHADOW, 0,
                         placing->shadow[0], placing->shadow[1] - 1, placing->alpha, SCALE_FULL);
  // Unlike the item's icon, the present is passed at the unshifted screen point, and its frame
  // comes from the present's own parameter.
  apdat.InsertDrawObject(DRAWTYPE_PRESENT, 0, placing->depth + 1, IMG_PRESENT, IMG_PRESENT,
                         paramI_[PARAMI_TRESURE_SEBF], placing->camera[0], placing->camera[1],
                         placing->alpha, SCALE_FULL);
}

}  // namespace quilmar::game
