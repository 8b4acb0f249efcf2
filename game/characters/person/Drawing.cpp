// Drawing a person: the draw parameters of a frame, the depth among the map's pieces and the ring
// ropes, the entries in the depth-sorted list, and the figure with its meters and balloons when
// the list calls back.
#include <algorithm>
#include <optional>
#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/characters/person/GainColumns.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using main::AppData;

namespace {

// The figure's box for the visibility test, from its base point.
constexpr int FIGURE_W = 14;
constexpr int FIGURE_H = 30;
// Extra depth of a figure drawn inside a facility.
constexpr int HIDDEN_ADDDEPTH = 20;
// A follower whose leader hides this close hides too.
constexpr float HIDE_WITH_LEADER_DIS = 100.0f;
// Depth of a figure standing on a ring on the town screen, against the ring's own pieces.
constexpr int TOWN_RING_ADDDEPTH = -180;
// Added in Get_drawDepth for a person whose height lies below the floor of a practice ring. The
// town-ring offset applies to the same person, so the two together come to 150 - 180 = -30.
constexpr int UNDER_RING_ADDDEPTH = 150;
// Sprite sets and images.
constexpr int SEB_SHADOW = 5;
constexpr int SEB_CURSOR_GROUND = 54;
constexpr int SEB_CURSOR_HEAD = 55;
constexpr int SEB_AURA = 34;
constexpr int SEB_THROWDOWN_BACK = 19;
constexpr int SEB_THROWDOWN_FRONT = 20;
// The values are the running ends of the two frames, counted from the start of the effect: frame 0
// covers ticks 0 to 3 and frame 1 covers ticks 4 to 7.
constexpr FixedArray<int, 2> THROWDOWN_EFF_ANIME{4, 8};
// Meter styles of the game state.
constexpr int METER_PHYSICAL = 23;
constexpr int METER_COOK = 24;
// Skill kind that shortens the cooking time.
constexpr int SKILLKIND_COOK = 5;
// An equipped type of this kind lets Weapon_itemDataId draw on the whole weapon or mist list when
// no suitable item is equipped.
constexpr int SKILLKIND_FOUL = 2;
// Item kinds drawn by weapon and poison-mist sets.
constexpr int ITEM_SPPROC_WEAPON = 4096;
constexpr int ITEM_SPPROC_MIST = 8192;
// Training wear: the three mascot bodies have their own.
constexpr int TRAININGWEAR_MASCOT_ADD = 7;
constexpr int TRAININGWEAR_WHITE = 9;

// A missing tile or a missing data row gives 0. The caller takes a height above 0 as standing on a
// ring, so both cases count as plain ground.
int GroundAyOf(const Ptr<Mapchip>& tile, bool isMatch) {
  if (!tile) return 0;
  if (isMatch) {
    const Ptr<data::MapchipMatchData> row = tile->Get_mapchipMatchData(-1);
    return row ? row->groundAy_ : 0;
  }
  const Ptr<data::MapchipData> row = tile->Get_mapchipData(-1);
  return row ? row->groundAy_ : 0;
}

// The grid is indexed by y first and x second. Each row is checked against its own length, and an
// address outside the grid gives null rather than an error.
Ptr<Mapchip> TileOf(const Array<Array<Ref<Mapchip>>>& grid, int x, int y) {
  if (!grid || y < 0 || y >= grid.Length()) return nullptr;
  const Array<Ref<Mapchip>>& row = grid[y];
  if (!row || x < 0 || x >= row.Length()) return nullptr;
  return row[x];
}

}  // namespace

// Puts the person and what belongs to him into the depth-sorted list, without drawing the figure
// itself. The entry for the figure holds only kind, index, place and alpha. Draw_chara and
// Draw_chara_wrestling read the rest from draw_param when the list calls back, so draw_param must
// keep these values until then.
void Character2::Draw_charaObj_insert(Graphics& g, int index) {
  if (Check_gameFlag(GAMEFLAG_NOTDISP) || !Is_drawAble_checkGroupLeader()) return;
  const bool isMatch = udat_->Is_matchForm();
  const auto& grid = isMatch ? apdat_->mapchipMatch_ : apdat_->mapchip_;
  const int groundAy = GroundAyOf(TileOf(grid, address_[0], address_[1]), isMatch);
  const bool isOnRing = groundAy > 0;
  const int px = paramI_[PARAMI_ANIME_DRAW_PX_BASE];
  const int py = paramI_[PARAMI_ANIME_DRAW_PY_BASE];
  int viewX = 0;
  int viewY = 0;
  int viewW = 0;
  int viewH = 0;
  int gameW = 0;
  int gameH = 0;
  udat_->Set_formViewInfo(viewX, viewY, viewW, viewH, gameW, gameH);
  // The base point is the middle of the feet, so the box runs from 7 pixels left of it and 30
  // above it. A person outside the view returns here and keeps the depth and synchro position of
  // an earlier frame.
  if (!GameUtil::ChRectHitRect(px - FIGURE_W / 2, py - FIGURE_H, FIGURE_W, FIGURE_H, viewX, viewY,
                               gameW, gameH, false)) {
    return;
  }
  const bool hidden =
      Check_gameFlag3(GAMEFLAG3_NOTDISP_CHARAONLY) || Check_gameFlag3(GAMEFLAG3_NOTDISP_TENANT);
  // The rope limits are applied to the bare depth, before the facility and air-action offsets are
  // added. Those offsets can therefore carry the figure past a rope on purpose of the values set
  // for them.
  const int depth = Proc_updateRopeDepth(Get_drawDepth(groundAy, isOnRing, isMatch));
  const int charaDepth = paramI_[PARAMI_USETENANT_ADDDEPTH] + depth +
                         (hidden ? HIDDEN_ADDDEPTH : 0) + paramI_[PARAMI_AIRACTION_ADDDEPTH];
  // An audience member whose data row is not a guest row. He is posed and drawn like a wrestler,
  // though the object type is still that of a match guest.
  const bool audienceWrestler = Is_objTypeMatchGuest() && !Get_characterData()->Is_guestData();
  // One of the two fillers has to run before the lines below, since the alpha and the offsets of
  // the shadow, figure and aura are read back from draw_param.
  if (Is_objTypeChara() || Is_objTypeMatchChara() || audienceWrestler) {
    Set_drawParam_wrestling();
  } else {
    Set_drawParam();
  }
  const int alpha = draw_param[DRAW_ALPHA];
  const int shadowX = paramI_[PARAMI_ANIME_DRAW_SHADOW_PX_BASE];
  const int shadowY = paramI_[PARAMI_ANIME_DRAW_SHADOW_PY_BASE];
  const Ptr<data::ActionData> pool = data::ActionData::data_practice_pool;
  const bool inPool = pool && paramI_[PARAMI_ANIME_ACTIONDATAID] == pool->id_;
  // Around the figure the depths run from back to front: shadow at -5, ground cursor at -4, aura
  // at -3, the figure itself at 0. Nothing is cast while the figure is hidden or doing the pool
  // practice.
  if (!hidden && !inPool) {
    Draw_charaShadow_insert(g, draw_param[DRAW_OX] + shadowX, shadowY, 1, charaDepth - 5, alpha);
  }
  const bool chosen =
      udat_->Is_gameForm() && apdat_->camera && Is_equalObj(apdat_->camera->Get_cursorChara());
  if (chosen) {
    apdat_->InsertGameObject(AppData::GOBJTYPE_ZORVIKCOM_SEB, 0, charaDepth - 4, SEB_CURSOR_GROUND,
                             SEB_CURSOR_GROUND, 0, shadowX, shadowY, 255, 100);
  }
  const int figureX = px + draw_param[DRAW_OX];
  const int figureY = py + draw_param[DRAW_OY];
  // The aura has two frames of five ticks each: a state count of 17 gives 17 mod 10 = 7, and 7 / 5
  // = frame 1.
  if (Check_gameFlag(GAMEFLAG_AURA) || cfg::MyConfig::DEBUG_CHECK_AURA) {
    apdat_->InsertGameObject(AppData::GOBJTYPE_EFFECT_SEB, index, charaDepth - 3, SEB_AURA,
                             SEB_AURA, Mod(paramI_[PARAMI_STATECNT], 10) / 5, figureX, figureY + 2,
                             255, 100);
  }
  // The kind decides which drawing routine the list calls back. The later tests override the
  // earlier ones, so the match guest test has to stay last.
  int kind = AppData::GOBJTYPE_GUEST;
  if (Is_objTypeChara()) kind = AppData::GOBJTYPE_CHARA;
  if (Is_objTypeMatchChara() || Is_objTypeReferee()) kind = AppData::GOBJTYPE_MATCHCHARA;
  if (Is_objTypeMatchGuest()) {
    kind = audienceWrestler ? AppData::GOBJTYPE_MATCHGUEST2 : AppData::GOBJTYPE_MATCHGUEST;
  }
  apdat_->InsertGameObject(kind, index, charaDepth, 0, 0, 0, figureX, figureY, alpha, 100);
  Draw_throwDownEff(g, 0, 0, charaDepth);
  Draw_optionDraw(g, figureX, figureY, charaDepth);
  // The air-action offset is taken out again, so the stored depth is that of the person without
  // the move in the air.
  paramI_[PARAMI_DEPTH] = charaDepth - paramI_[PARAMI_AIRACTION_ADDDEPTH];
  // When this person is the target of a hold drawn as one picture, the actor reads this position
  // in Draw_wrestlingParts.
  paramI_[PARAMI_DRAW_SYNCHRO_PX] = figureX;
  paramI_[PARAMI_DRAW_SYNCHRO_PY] = figureY;
}

// Without the anime flag the count is held at 0, so the set stays on the frame for count 0. During
// a referee's three count the frame index comes straight from its own parameter and the count is
// not used to find it.
void Character2::Set_drawParam() {
  const int seb = paramI_[PARAMI_SEB];
  const int cnt = Check_gameFlag(GAMEFLAG_ANIME) ? paramI_[PARAMI_SEBCNT] : 0;
  const int frame = Check_gameFlag2(GAMEFLAG2_REFEREE_3COUNT_ANIMEINDEX)
                        ? paramI_[PARAMI_REFEREE_3COUNT_ANIMEINDEX]
                        : Get_animeIndex(seb, cnt);
  Set_drawParam(charaImgInfo_, seb, frame, Get_direct(), cnt, paramI_[PARAMI_GAMEFLAG], 0);
}

// Fills draw_param for the plain figure. DRAW_ANI_INDEX and DRAW_IMG_COSTUME are left as they
// were, and Draw_chara passes neither of them on.
void Character2::Set_drawParam(const Array<int>& imgInfo, int seb, int sebF, int direct,
                               int updateCnt, int gameFlag, int rotate) {
  draw_param[DRAW_OX] = paramI_[PARAMI_ANIME_DRAW_AX];
  draw_param[DRAW_OY] = paramI_[PARAMI_ANIME_DRAW_AY];
  draw_param[DRAW_SEB] = seb;
  draw_param[DRAW_SEBF] = sebF;
  draw_param[DRAW_DIRECT] = direct;
  draw_param[DRAW_CHARADATAID] = Get_dataId();
  draw_param[DRAW_GAMEFLAG] = gameFlag;
  draw_param[DRAW_IMG_BODY] = imgInfo[CHARA_IMGINFO_BODY];
  draw_param[DRAW_IMG_HAND] = imgInfo[CHARA_IMGINFO_HAND];
  draw_param[DRAW_IMG_LOWER] = imgInfo[CHARA_IMGINFO_LOWER];
  draw_param[DRAW_IMG_HEAD] = imgInfo[CHARA_IMGINFO_HEAD];
  draw_param[DRAW_IMG_HEAD2] = imgInfo[CHARA_IMGINFO_HEAD2];
  draw_param[DRAW_ITEMDATAID] = Get_haveItemDataId();
  draw_param[DRAW_UPDATECNT] = updateCnt;
  draw_param[DRAW_ROTATE] = rotate;
  draw_param[DRAW_ALPHA] = Light_alpha();
}

// Daylight dims people on the game screen only; on other screens the figure is fully opaque at
// 255.
int Character2::Light_alpha() const {
  if (!udat_->Is_gameForm()) return 255;
  return udat_->Get_timeDayLightAlpha(udat_->Get_timeDay_lightAlphaId(*this));
}

// Takes set, frame, direction and rotation from the PARAMI_ANIME_DRAW values, where Set_drawParam
// works the frame out from a count. The vertical offset is complemented here, so a stored 5 gives
// -6 and a stored 0 gives -1, while Set_drawParam uses the stored value unchanged.
void Character2::Set_drawParam_wrestling() {
  draw_param[DRAW_OX] = paramI_[PARAMI_ANIME_DRAW_AX];
  // The bitwise complement, one more than the negation: the wrestling figures stand a pixel lower.
  draw_param[DRAW_OY] = ~paramI_[PARAMI_ANIME_DRAW_AY];
  const int seb = paramI_[PARAMI_ANIME_DRAW_SEB];
  draw_param[DRAW_SEB] = seb;
  draw_param[DRAW_SEBF] = paramI_[PARAMI_ANIME_DRAW_SEBF];
  draw_param[DRAW_DIRECT] = paramI_[PARAMI_ANIME_DRAW_DIRECT];
  draw_param[DRAW_ROTATE] = paramI_[PARAMI_ANIME_DRAW_ROTATE];
  draw_param[DRAW_ANI_INDEX] = paramI_[PARAMI_ANIME_DRAW_ANI_INDEX];
  draw_param[DRAW_GAMEFLAG] = paramI_[PARAMI_GAMEFLAG];
  draw_param[DRAW_CHARADATAID] = Get_dataId();
  draw_param[DRAW_IMG_BODY] = charaImgInfo_[CHARA_IMGINFO_BODY];
  draw_param[DRAW_IMG_HAND] = charaImgInfo_[CHARA_IMGINFO_HAND];
  draw_param[DRAW_IMG_LOWER] = charaImgInfo_[CHARA_IMGINFO_LOWER];
  draw_param[DRAW_IMG_HEAD] = charaImgInfo_[CHARA_IMGINFO_HEAD];
  draw_param[DRAW_IMG_HEAD2] = charaImgInfo_[CHARA_IMGINFO_HEAD2];
  draw_param[DRAW_ITEMDATAID] = Get_haveItemDataId();
  draw_param[DRAW_UPDATECNT] = Check_gameFlag(GAMEFLAG_ANIME) ? paramI_[PARAMI_SEBCNT] : 0;
  draw_param[DRAW_ALPHA] = Light_alpha();
  const Ptr<data::CharacterData> row = Get_characterData();
  const Ptr<data::CharaSebSetWData> set = data::CharaSebSetWData::Get_charaSebSetWData(seb);
  // Outside match animations the training wear replaces body, hands and lower part, while the head
  // images stay the person's own. Bodies 3 to 5 map to wear 10 to 12. Any other body gets the
  // white wear if that switch is on, or else the wear chosen by the first organization's
  // parameter, plus one.
  if (!set->Is_matchSeb()) {
    int wear = 0;
    if (row->xls_bodyImgId_ >= 3 && row->xls_bodyImgId_ <= 5) {
      wear = row->xls_bodyImgId_ + TRAININGWEAR_MASCOT_ADD;
    } else if (data::OrganizationData::PRACTICEUNIFORM_WHITE) {
      wear = TRAININGWEAR_WHITE;
    } else {
      wear = apdat_->organizationData_[0]->Get_paramValue(4) + 1;
    }
    draw_param[DRAW_IMG_BODY] = wear;
    draw_param[DRAW_IMG_HAND] = wear;
    draw_param[DRAW_IMG_LOWER] = wear;
  }
  // -1 stands for no costume. It is written on each call so that a costume from an earlier frame
  // does not remain once the flag is cleared.
  draw_param[DRAW_IMG_COSTUME] = -1;
  if (Check_gameFlag3(GAMEFLAG3_COSTUME) && !row->Is_pivraChara()) {
    draw_param[DRAW_IMG_COSTUME] = row->Get_costumeImgId(Get_teamId());
  }
  const bool weapon = set->IsSpProc(data::CharaSebSetWData::SPPROCTYPE_WEAPONATTACK);
  const bool mist = set->IsSpProc(data::CharaSebSetWData::SPPROCTYPE_POISONMIST);
  // During a weapon or mist attack the item in the hand is the one being used, not the one
  // carried, so the value set above is replaced. If a set had both marks, mist would win.
  if (weapon || mist) draw_param[DRAW_ITEMDATAID] = Weapon_itemDataId(*row, mist);
}

// Looks for the item in three steps: equipped items of the wanted kind, then the whole list of
// that kind if a foul type is equipped, then the item used last. Each pick is stored in the data
// row, which is what makes the last step possible.
int Character2::Weapon_itemDataId(data::CharacterData& row, bool isPoisonMist) const {
  const int kind = isPoisonMist ? ITEM_SPPROC_MIST : ITEM_SPPROC_WEAPON;
  Vector<Ptr<data::ItemData>> candidates;
  for (int slot = 0; slot < 4; slot++) {
    const Ptr<data::ItemData> item = row.Get_equipData(slot, 0);
    if (item && item->IsSpProc(kind)) candidates.Add(item);
  }
  if (candidates.IsEmpty()) {
    const Vector<Ptr<data::ItemData>>& all = isPoisonMist
                                                 ? data::ItemData::data_poisonMistItemList
                                                 : data::ItemData::data_weaponAttackItemList;
    for (int slot = 0; slot < 3; slot++) {
      const Ptr<data::TypeData> type = row.Get_equipTypeData(slot);
      if (!type || type->skillInfo_[0] != SKILLKIND_FOUL) continue;
      // Two foul types add the list twice. This leaves duplicates among the candidates but adds no
      // new item.
      for (int i = 0; all && i < all.Size(); i++) candidates.Add(all[i]);
    }
  }
  // Leaving here also keeps an empty list away from the modulo below.
  if (candidates.IsEmpty()) return row.Get_lastUseDataId(isPoisonMist);
  // The start count picks the item, so it stays the same while that count and the candidates do.
  // With three candidates, a count of 7 picks index 1, and a count of 8 picks index 2.
  const int id = candidates[Mod(paramI_[PARAMI_STARTANIME_CNT], candidates.Size())]->id_;
  row.Set_lastUseDataId(id, isPoisonMist);
  return id;
}

// The last arguments do not go where their names suggest: imgHat is stored as the lower-body image
// and weaponDataId as the second head image. Both fillers of draw_param read them back under those
// slots.
void Character2::Set_imgInfoAll(int imgBody, int imgHand, int imgHat, int imgHead,
                                int weaponDataId) {
  charaImgInfo_[CHARA_IMGINFO_BODY] = imgBody;
  charaImgInfo_[CHARA_IMGINFO_HAND] = imgHand;
  charaImgInfo_[CHARA_IMGINFO_LOWER] = imgHat;
  charaImgInfo_[CHARA_IMGINFO_HEAD] = imgHead;
  charaImgInfo_[CHARA_IMGINFO_HEAD2] = weaponDataId;
}

// Projects the point on the ground below the person rather than his own position, so a jump does
// not change the projected part of the depth. Also refreshes camera_shadow_pos, so the call
// matters even to code that does not need the result.
int Character2::Get_drawDepth(int groundAy, bool isOnRing, bool isMatchForm) {
  const Vector3D ground(pos_.GetX(), static_cast<float>(groundAy), pos_.GetZ());
  FixedArray<int, 2> depthPoint{};
  Camera::ConvertGlobalToCamera(ground, camera_shadow_pos);
  Camera::ConvertGlobalToCamera_dynamicRender(ground, depthPoint);
  // The town tile under the person, read in the match as well; a venue address outside the town
  // grid has none and adds nothing.
  const Ptr<Mapchip> townTile = TileOf(apdat_->mapchip_, address_[0], address_[1]);
  const float y = pos_.GetY();
  int base = Mapchip::DEPTH_LAYER_DATA[Mapchip::DATALAYER_OBJ];
  // Only a person at or above the ring floor moves to the ring layer. One standing lower keeps the
  // ordinary object layer even though the tile belongs to a ring.
  if (isOnRing && static_cast<float>(groundAy) <= y) {
    base = Mapchip::DEPTH_LAYER_DATA[Mapchip::DATALAYER_RINGOBJ];
    const Ptr<data::MapchipData> row = townTile ? townTile->Get_mapchipData(-1) : nullptr;
    if (row) base += row->onMapchipAddDepth_;
  }
  // With the 5 added below, a match guest ends 3 above the plain value, while a referee ends 5
  // above it.
  if (Is_objTypeMatchGuest()) base -= 2;
  // The person is between the ground and the floor of a practice ring in town. The tile, its
  // tenant and the tenant's kind are tested in that order because each depends on the one before.
  if (!isMatchForm && y >= 0 && y < static_cast<float>(groundAy) && townTile && townTile->tenant_ &&
      townTile->tenant_->Get_tenantData()->Is_data_practiceRing()) {
    base += UNDER_RING_ADDDEPTH;
  }
  int depth = base + depthPoint[1];
  if (Is_objTypeReferee() || Is_objTypeMatchGuest()) depth += 5;
  if (isOnRing && !isMatchForm) depth += TOWN_RING_ADDDEPTH;
  return depth + 1;
}

// Keeps a wrestler touching the ropes on the right side of them in the drawing order. The depth
// comes back unchanged for people outside a match or match practice, without rope contact, without
// a battle thread or without a ring.
int Character2::Proc_updateRopeDepth(int depth) {
  if (!Is_objTypeMatchChara() && !Check_gameFlag3(GAMEFLAG3_PLACTICE_MATCHCHARA)) return depth;
  if (collisionRopeList_.IsEmpty() || !battleThread_) return depth;
  const Ptr<RingObj> ring = Get_ringObj();
  if (!ring) return depth;
  int nearest = -1;
  int nearestDis = 0;
  // Finds the contact whose rope lies nearest in depth. On a tie the earlier contact stays, as the
  // comparison is strict.
  for (int i = 0; i < collisionRopeList_.Size(); i++) {
    const Array<int> contact = collisionRopeList_[i];
    const int dis = Abs(ring->ropeDepth_[contact[0]][contact[1]] - depth);
    if (nearest == -1 || dis < nearestDis) {
      nearest = i;
      nearestDis = dis;
    }
  }
  // The side is copied before the removal, because the index in nearest may be out of date
  // afterwards.
  const int side = collisionRopeList_[nearest][0];
  // Contacts with other sides are dropped from the person's own list, so the change outlasts this
  // call. Going backwards keeps the indexes still to be visited valid. At least the nearest
  // contact remains.
  for (int i = collisionRopeList_.Size() - 1; i >= 0; i--) {
    if (collisionRopeList_[i][0] != side) collisionRopeList_.RemoveElementAt(i);
  }
  // The widest limits leave the depth as it is when the person is marked neither inside nor
  // outside the ropes.
  int lo = -2147483647;
  int hi = 2147483647;
  for (int i = 0; i < collisionRopeList_.Size(); i++) {
    const Array<int> contact = collisionRopeList_[i];
    const int rope = ring->ropeDepth_[contact[0]][contact[1]];
    // Sides 1 and 2 are the near ones. Someone inside the ring must be drawn behind them and
    // someone outside in front; for the other sides it is the reverse.
    const bool front = contact[0] == 1 || contact[0] == 2;
    if (Is_ropeInfo(ROPEINFO_IN)) {
      if (front) {
        // The tightest rope decides: inside, with near ropes at 200 and 210, the limit is 196. All
        // remaining contacts share one side, so only one of lo and hi is ever narrowed and the two
        // cannot cross.
        hi = hi < rope - 4 ? hi : rope - 4;
      } else {
        lo = lo > rope + 4 ? lo : rope + 4;
      }
    } else if (Is_ropeInfo(ROPEINFO_OUT)) {
      if (front) {
        lo = lo > rope + 4 ? lo : rope + 4;
      } else {
        hi = hi < rope - 8 ? hi : rope - 8;
      }
    }
  }
  return AppData::Clamp(depth, lo, hi);
}

// Stores the bare projected depth of the shadow position, with none of the layer, ring or rope
// adjustments that Draw_charaObj_insert works in.
void Character2::Set_drawDepth() {
  FixedArray<int, 2> depthPoint{};
  Camera::ConvertGlobalToCamera_dynamicRender(shadowPos_, depthPoint);
  paramI_[PARAMI_DEPTH] = depthPoint[1];
}

void Character2::Set_drawLength(int& w, int& h) {
  w = FIGURE_W;
  h = FIGURE_H;
}

// Hides a follower only if the leader is hidden, the follow script is the current first one and
// the two are less than 100 apart on the ground. Height is ignored, and at exactly 100 the
// follower is drawn.
bool Character2::Is_drawAble_checkGroupLeader() const {
  const Ref<Character2> leader = Get_groupLeader();
  if (!leader || !leader->Check_gameFlag(GAMEFLAG_NOTDISP)) return true;
  if (!Is_existScriptFirst(SCR_FOLLOW)) return true;
  const float dx = leader->pos_.GetX() - pos_.GetX();
  const float dz = leader->pos_.GetZ() - pos_.GetZ();
  return dx * dx + dz * dz >= HIDE_WITH_LEADER_DIS * HIDE_WITH_LEADER_DIS;
}

// With insert nonzero the shadow joins the depth-sorted list; with 0 it is drawn at once, and
// depth and alpha have no effect. Either way it sits one pixel above the given point.
void Character2::Draw_charaShadow_insert(Graphics& g, int ox, int oy, int insert, int depth,
                                         int alpha) {
  AppData& hub = *AppData::GetInstance();
  if (insert != 0) {
    hub.InsertGameObject(AppData::GOBJTYPE_DRELLCOM_SEB, 0, depth, SEB_SHADOW, SEB_SHADOW, 0, ox,
                         oy - 1, alpha, 100);
    return;
  }
  Draw_packSprite(g, hub.resDrellCom_, SEB_SHADOW, SEB_SHADOW, 0, ox, oy - 1);
}

// Draws at once, outside the depth list. A pack that is not loaded, an id out of range or an empty
// slot draws nothing.
void Character2::Draw_packSprite(Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& pack,
                                 int sebId, int imgId, int frame, int x, int y) {
  if (!pack || !pack->seb || !pack->img) return;
  if (sebId < 0 || sebId >= pack->seb.Length() || imgId < 0 || imgId >= pack->img.Length()) return;
  if (!pack->seb[sebId] || !pack->img[imgId]) return;
  AppData::GetInstance()->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), pack->seb[sebId],
                                  pack->img[imgId], frame);
}

void Character2::Draw_throwDownEff(Graphics& /*g*/, int addX, int addY, int depth) {
  const int c = paramI_[PARAMI_THROWDOWN_EFF_CNT];
  if (c <= 0) return;
  int frame = THROWDOWN_EFF_ANIME.Length() - 1;
  for (int i = 0; i < THROWDOWN_EFF_ANIME.Length(); i++) {
    // The parameter is read as ticks remaining, so 8 - c is the time gone by. Counts of 8 to 5
    // give frame 0 and 4 to 1 give frame 1; a count above 8 also gives frame 0.
    if (THROWDOWN_EFF_ANIME[THROWDOWN_EFF_ANIME.Length() - 1] - c < THROWDOWN_EFF_ANIME[i]) {
      frame = i;
      break;
    }
  }
  FixedArray<int, 2> point{};
  Camera::ConvertScreenToCamera(paramI_[PARAMI_THROWDOWN_EFF_SPOSX],
                                paramI_[PARAMI_THROWDOWN_EFF_SPOSY], point);
  const int x = point[0] + addX;
  const int y = point[1] + 4 + addY;
  // The effect is split into a back and a front half, placed 5 behind and 5 in front of the person
  // so that it encloses him.
  apdat_->InsertGameObject(AppData::GOBJTYPE_EFFECT_SEB, 0, depth - 5, SEB_THROWDOWN_BACK,
                           SEB_THROWDOWN_BACK, frame, x, y, 255, 100);
  apdat_->InsertGameObject(AppData::GOBJTYPE_EFFECT_SEB, 0, depth + 5, SEB_THROWDOWN_FRONT,
                           SEB_THROWDOWN_FRONT, frame, x, y, 255, 100);
}

// Entries switched off stay in the list and are skipped. Offsets and depth are relative to the
// figure, but the alpha is the entry's own, so daylight does not reach it.
void Character2::Draw_optionDraw(Graphics& /*g*/, int ox, int oy, int charaDepth) {
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    const Array<int> entry = optionDrawList_[i];
    if (entry[OPTIONDRAW_IDX_ISDRAW] == 0) continue;
    apdat_->InsertGameObject(AppData::GOBJTYPE_IMAGEELSE_SEB, 0,
                             charaDepth + entry[OPTIONDRAW_IDX_DEPTH_ADD],
                             entry[OPTIONDRAW_IDX_IMG], entry[OPTIONDRAW_IDX_SEB],
                             entry[OPTIONDRAW_IDX_SEBF], ox + entry[OPTIONDRAW_IDX_OX],
                             oy + entry[OPTIONDRAW_IDX_OY], entry[OPTIONDRAW_IDX_ALPHA], 100);
  }
}

void Character2::Draw_cursorHead(Graphics& g, int x, int y) {
  const int f = Mod(udat_->frame_, 20);
  // The frames run 0, 1, 2, 1 for five ticks each, so the cursor swings back instead of jumping.
  // At tick 17 the frame is 1.
  const int frame = f < 15 ? f / 5 : 1;
  Draw_packSprite(g, apdat_->resZorvikCom_, SEB_CURSOR_HEAD, SEB_CURSOR_HEAD, frame, x, y - 32);
}

bool Character2::Is_cursorChara() const {
  return udat_->Is_gameForm() && apdat_->camera && Is_equalObj(apdat_->camera->Get_cursorChara());
}

void Character2::Draw_physicalMeter(Graphics& g, int x, int y) {
  const int max = Get_characterData()->Get_gameHpMax();
  // The goal is a whole percentage of the maximum, rounded down: 50 of 60 gives 83. A maximum of 0
  // gives 0 and avoids the division.
  const int goal = max == 0 ? 0 : paramI_[PARAMI_PHYSICAL_EFF_GOAL] * 100 / max;
  UserData::Draw_meter(g, x, y, METER_PHYSICAL, Array<int>{Get_physicalRate(), 2, goal});
}

// A recovery whose second value is below zero is not yet showing. It counts only if shownOnly is
// false.
bool Character2::Has_recoverEffect(bool shownOnly) const {
  for (int i = 0; i < effect_.Size(); i++) {
    const Array<int> effect = effect_[i];
    if (effect[0] == EFF_RECOVER_PHYSICAL && (!shownOnly || effect[1] >= 0)) return true;
  }
  return false;
}

namespace {

// What floats over a person, waiting while a depth-sorted list is drawn.
struct Floating {
  Ref<Character2> person;
  int x = 0;
  int y = 0;
  bool wrestling = false;
};
// While this is true, the two figure routines queue a Floating entry instead of drawing meters and
// balloons. Hold_floating sets it and Draw_floating clears it.
bool holdFloating = false;
// The height of a gain: the parameter's icon, which the figures beside it do not pass.
constexpr int GAIN_HEIGHT = 16;
std::vector<Floating>& HeldFloating() {
  static std::vector<Floating> held;
  return held;
}

// The gains moved aside in the frame being drawn.
struct GainShifted {
  // A plain address, used only for comparison. Draw_floating empties the list when it ends, so no
  // entry outlives the frame's list of people.
  const Character2* person = nullptr;
  int shift = 0;
};
std::vector<GainShifted>& GainShifts() {
  static std::vector<GainShifted> shifts;
  return shifts;
}
// The room kept between two columns of gains.
constexpr int GAIN_GAP = 2;

}  // namespace

// Gives 0 for a person whose gains were not moved, and for everybody outside Draw_floating. Unlike
// the list it reads, it is visible to other source files.
int GainShift(const Character2& person) {
  for (const GainShifted& s : GainShifts()) {
    if (s.person == &person) return s.shift;
  }
  return 0;
}

namespace {

// The room that the rising gains of a person drawn at (ox, oy) take over their whole rise, as
// Draw_effect lays each out: the icon from ox - w, the signed change ending at ox + w.
std::optional<BalloonRoom::Box> GainBox(const Array<int>& effect, int ox, int oy) {
  if (effect[0] != Character2::EFF_PARAM_UP || effect[1] < 0 || effect.Length() < 8) {
    return std::nullopt;
  }
  // Half the width of the row, growing by 4 pixels a digit: with two digits it is (16 + 27) / 2 =
  // 21, so the box runs from ox - 21 to ox + 21.
  const int w = (8 * AppData::GetFig(effect[7]) + 27) / 2;
  // The effect's height is held in hundredths of a pixel. With oy at 100 and a stored -4900, the
  // top is 100 - 49 - 8 = 43 and the bottom 59.
  const int y = oy + effect[3] / 100 - 8;
  const FixedArray<int, Character2::ED_END + 1>& data =
      Character2::EFFECT_DATA[Character2::EFF_PARAM_UP];
  // While the gain is still rising, the box reaches up over the full distance; after that only the
  // place where it rests is kept.
  const int rise = effect[1] < data[Character2::ED_TIME] ? data[Character2::ED_DIS] : 0;
  return BalloonRoom::Box{ox - w, y - rise, ox + w, y + GAIN_HEIGHT};
}

// Joins the boxes of all gains now showing into one, so that they move aside together. No value
// means that the person has none.
std::optional<BalloonRoom::Box> GainColumn(const Character2& person, int ox, int oy) {
  std::optional<BalloonRoom::Box> column;
  for (int i = 0; i < person.effect_.Size(); i++) {
    const auto box = GainBox(person.effect_[i], ox, oy);
    if (!box) continue;
    if (!column) {
      column = box;
      continue;
    }
    column = BalloonRoom::Box{std::min(column->left, box->left), std::min(column->top, box->top),
                              std::max(column->right, box->right),
                              std::max(column->bottom, box->bottom)};
  }
  return column;
}

// Moves the columns of gains that would meet one drawn before them aside, away from it.
void ShiftGainColumns(const std::vector<Floating>& held) {
  // Earlier people keep their place and later ones give way, so the order of the held list decides
  // who moves.
  GainShifts().clear();
  std::vector<BalloonRoom::Box> columns;
  for (const Floating& f : held) {
    const auto column = GainColumn(*f.person, f.x, f.y);
    if (!column) continue;
    int shift = 0, side = 0;
    // The direction never changes after the first meeting, so a column once passed is not met
    // again. With n columns placed, n moves and one last test are enough.
    for (size_t pass = 0; pass <= columns.size(); pass++) {
      const BalloonRoom::Box at = column->Moved(shift, 0);
      const auto in = std::find_if(columns.begin(), columns.end(),
                                   [&](const BalloonRoom::Box& c) { return c.Overlaps(at); });
      if (in == columns.end()) break;
      // Compares twice the person's x with the sum of the edges, which avoids halving; equal
      // centres go right. With a column at 100 to 140 and this one at 110 to 150 around 130, the
      // shift is 140 + 2 - 110 = 32, giving 142 to 182.
      if (side == 0) side = 2 * f.x >= in->left + in->right ? 1 : -1;
      shift += side > 0 ? in->right + GAIN_GAP - at.left : in->left - GAIN_GAP - at.right;
    }
    // A column that did not move is recorded too, since those after it must avoid it as well.
    columns.push_back(column->Moved(shift, 0));
    if (shift != 0) GainShifts().push_back({&*f.person, shift});
  }
}

}  // namespace

// To be called before the depth-sorted list is drawn, with Draw_floating after it. Entries left
// from an earlier list are thrown away.
void Character2::Hold_floating() {
  HeldFloating().clear();
  holdFloating = true;
}

namespace {

// The rising gains of a person drawn at (ox, oy) keep their room, over the whole of their rise:
// the balloons placed after this, his own and those of everybody drawn later or in front of him,
// stand beside or above them rather than over them.
void KeepGainsClear(const Character2& person, int ox, int oy) {
  // Each gain keeps its own box here rather than the joined column. The caller has already added
  // the sideways shift to ox.
  for (int i = 0; i < person.effect_.Size(); i++) {
    if (const auto box = GainBox(person.effect_[i], ox, oy)) BalloonRoom::Keep(*box);
  }
}

// A wrestler's HP meter keeps its room as his gains do: the balloon of another, placed before the
// meter is drawn, would otherwise stand over it. As Draw_physicalMeter lays it out, centred: the
// label beside the bar, rising 6 pixels over it. The top 3 of those stay free for his own balloon,
// which stands on them while his grip meter shows under it.
void KeepMeterClear(int x, int y) {
  const auto& pack = AppData::GetInstance()->resWrestlingCom_;
  const Ptr<pivra::morla::ui::Image> label = pack ? pack->GetImage(120) : nullptr;
  // The bar takes 22 pixels and the label its own width plus a gap of 2. Without the label image
  // only the bar counts.
  const int width = (label ? label->GetWidth() + 2 : 0) + 22;
  // The 4 here and the 37 below repeat the offsets that Draw_floatingOver gives to
  // Draw_physicalMeter for a wrestler, and must change with them. With a label 18 wide and x at
  // 100, the room runs from 75 to 117.
  const int left = x - 4 - width / 2;
  const int bar = y - 37;
  const int bottom = std::max(bar + 4, label ? bar - 6 + label->GetHeight() : 0);
  BalloonRoom::Keep({left, bar - 3, left + width, bottom});
}

}  // namespace

// Draws what was held back, after all figures. The shifts come first because the kept room depends
// on them, and all room is kept before the first balloon looks for a place.
void Character2::Draw_floating(Graphics& g) {
  holdFloating = false;
  // Taken out first: a person's drawing never holds again, but the list must not change under it.
  std::vector<Floating> held;
  held.swap(HeldFloating());
  ShiftGainColumns(held);
  // Runs on every way out of the function, so GainShift returns to 0 for drawing done later.
  const Finally unshift([] { GainShifts().clear(); });
  for (const Floating& f : held) {
    KeepGainsClear(*f.person, f.x + GainShift(*f.person), f.y);
    const Character2& person = *f.person;
    if (f.wrestling &&
        (person.Has_recoverEffect(true) || person.Check_gameFlag(GAMEFLAG_DRAW_PHYSICALBAR))) {
      KeepMeterClear(f.x, f.y);
    }
  }
  // Two rounds over everybody: first meters and balloons, then the effects, so one person's
  // balloon cannot cover the gains of another.
  for (const Floating& f : held) f.person->Draw_floatingOver(g, f.x, f.y, f.wrestling, true, false);
  for (const Floating& f : held) f.person->Draw_floatingOver(g, f.x, f.y, f.wrestling, false, true);
}

// The figure is drawn at once, in its place in the depth order, while what floats over it waits if
// a hold is on. The head cursor gives way to a touch balloon.
void Character2::Draw_chara(Graphics& g, int x, int y) {
  const bool touchBalloon = Is_exist_touchFukidashi();
  if (Is_cursorChara() && !touchBalloon) Draw_cursorHead(g, x, y);
  Draw_chara_static_rotate(
      g, x, y, draw_param[DRAW_SEB], draw_param[DRAW_DIRECT], draw_param[DRAW_SEBF],
      draw_param[DRAW_IMG_BODY], draw_param[DRAW_IMG_HAND], 0, draw_param[DRAW_IMG_HEAD], 0, 0,
      draw_param[DRAW_GAMEFLAG], draw_param[DRAW_CHARADATAID], draw_param[DRAW_ROTATE]);
  if (holdFloating) {
    HeldFloating().push_back({RefTo(this), x, y, false});
  } else {
    Draw_floatingOver(g, x, y, false);
  }
  // Remembers where the person was last drawn.
  effect_pos[0] = x;
  effect_pos[1] = y;
}

void Character2::Draw_chara_wrestling(Graphics& g, int x, int y) {
  const bool hidden =
      Check_gameFlag3(GAMEFLAG3_NOTDISP_CHARAONLY) || Check_gameFlag3(GAMEFLAG3_NOTDISP_TENANT);
  const bool touchBalloon = Is_exist_touchFukidashi();
  if (Is_cursorChara() && !touchBalloon) Draw_cursorHead(g, x, y);
  // Being hidden leaves out only the body. The cursor, meters, balloons and effects are still
  // handled, as the list entry exists for hidden people too.
  if (!hidden) Draw_wrestlingParts(g, x, y);
  if (holdFloating) {
    HeldFloating().push_back({RefTo(this), x, y, true});
  } else {
    Draw_floatingOver(g, x, y, true);
  }
  effect_pos[0] = x;
  effect_pos[1] = y;
}

// The flag under selects meters, balloons and states, and over selects the effects. Draw_floating
// asks for them in separate rounds; with both set, the effects come last and lie on top.
void Character2::Draw_floatingOver(Graphics& g, int x, int y, bool wrestling, bool under,
                                   bool over) {
  const bool touchBalloon = Is_exist_touchFukidashi();
  if (!under) {
    if (over) Draw_effect(g, x, y, -49);
    return;
  }
  if (!wrestling) {
    // A recovery that is still waiting already brings up the meter here, while a wrestler's meter
    // below appears only once the recovery shows.
    if (Has_recoverEffect(false) || Check_gameFlag(GAMEFLAG_DRAW_PHYSICALBAR)) {
      Draw_physicalMeter(g, x, y - 45);
    }
    if (touchBalloon) Draw_touchFukidashi(g, x + draw_param[DRAW_OX], y + draw_param[DRAW_OY]);
    if (over) Draw_effect(g, x, y, -49);
    return;
  }
  if (Has_recoverEffect(true) || Check_gameFlag(GAMEFLAG_DRAW_PHYSICALBAR)) {
    Draw_physicalMeter(g, x - 4, y - 37);
  }
  // The cooking time so far is turned into 0 to 100 against this person's own cooking time, so the
  // meter fills sooner for a cook with a time bonus.
  if (Is_role(ROLEID_COOK) && Is_roleStep(ROLESTEP_COOK_ACTION_COOK) &&
      paramI_[PARAMI_SAVE_TENANTUSESTATE] == 1) {
    const int v = GameUtil::RateConvert(paramI_[PARAMI_SAVE_TENANTUSESTATECNT], 0,
                                        Get_animeTime_cook(), 0, 100, true);
    UserData::Draw_meter(g, x - 23, y - 43, METER_COOK, Array<int>{v});
  }
  Draw_assembleState(g, x, y);
  if (touchBalloon) Draw_touchFukidashi(g, x + draw_param[DRAW_OX], y + draw_param[DRAW_OY]);
  if (Check_gameFlag(GAMEFLAG_SLEEP) &&
      game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_CHARA_SLEEP)) {
    const int direct = draw_param[DRAW_DIRECT];
    const int sx = direct == 1 || direct == 3 ? x - 10 : x - 16;
    Draw_sleepEff(g, sx, y - 1, direct, paramI_[PARAMI_SLEEP_CNT]);
  }
  if (over) Draw_effect(g, x, y, -49);
}

// Both people must carry matching flags for the joint picture. If only one of them does, each is
// drawn alone, so neither disappears.
void Character2::Draw_wrestlingParts(Graphics& g, int x, int y) {
  // A hold drawn as one picture: the actor draws both, the other none.
  const Ref<Character2> target = now_actionInfo_ ? now_actionInfo_->Get_chara_target() : nullptr;
  if (target) {
    const bool meActs = Check_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_ACTER) &&
                        target->Check_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_NOTDRAW);
    const bool targetActs = target->Check_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_ACTER) &&
                            Check_gameFlag2(GAMEFLAG2_DRAW_SYNCHRO_NOTDRAW);
    if (meActs) {
      // The target's position comes from its last Draw_charaObj_insert, not from the point passed
      // in for the actor.
      Draw_chara_static_rotate_wrestling2(g, this, x, y, target,
                                          target->paramI_[PARAMI_DRAW_SYNCHRO_PX],
                                          target->paramI_[PARAMI_DRAW_SYNCHRO_PY]);
      return;
    }
    if (targetActs) return;
  }
  Draw_chara_static_rotate_wrestling(
      g, x, y, draw_param[DRAW_SEB], draw_param[DRAW_DIRECT], draw_param[DRAW_SEBF],
      draw_param[DRAW_IMG_BODY], draw_param[DRAW_IMG_HAND], draw_param[DRAW_IMG_LOWER],
      draw_param[DRAW_IMG_HEAD], draw_param[DRAW_ITEMDATAID], draw_param[DRAW_GAMEFLAG],
      draw_param[DRAW_CHARADATAID], draw_param[DRAW_ROTATE], draw_param[DRAW_IMG_COSTUME],
      draw_param[DRAW_ANI_INDEX]);
}

// A simpler way into the list for the audience: the projected depth alone, full alpha, and no
// shadow, cursor or visibility test.
void Character2::Draw_matchGuest_staticRender(Graphics& /*g*/, int index) {
  FixedArray<int, 2> depthPoint{};
  Camera::ConvertGlobalToCamera_dynamicRender(pos_, depthPoint);
  apdat_->InsertGameObject(AppData::GOBJTYPE_MATCHGUEST, index, depthPoint[1], 0, 0, 0,
                           screen_pos_[0], screen_pos_[1], 255, 100);
}

// Multiplies before dividing to keep the percentage in whole numbers. The result is not limited to
// 100.
int Character2::Get_physicalRate() const {
  const int max = Get_characterData()->Get_gameHpMax();
  return max == 0 ? 0 : paramI_[PARAMI_PHYSICAL_NOW] * 100 / max;
}

int Character2::Get_matchHpMax() const { return Get_characterData()->Get_param(0, 0); }

// Returns null for id -1. The practice walk changes to its carrying form while an item is held, so
// the action returned can differ from the stored id. Other ids index the action table directly and
// must lie within it.
Ptr<data::ActionData> Character2::Get_actionData() const {
  const int id = paramI_[PARAMI_ANIME_ACTIONDATAID];
  if (id == -1) return nullptr;
  const Ptr<data::ActionData> walk = data::ActionData::data_practice_walk;
  if (walk && id == walk->id_ && Get_haveItemDataId() != -1) {
    return data::ActionData::data_practice_walkHave;
  }
  return apdat_->actionData_[id];
}

int Character2::Get_animeTime_cook() const {
  int time = Tenant::TENANTUSE_COOK_ANIME[1];
  const Ptr<data::CharacterData> row = Get_characterData();
  for (int slot = 0; slot < 3; slot++) {
    const Ptr<data::TypeData> type = row->Get_equipTypeData(slot);
    if (type) {
      // Each slot's result is the starting value for the next, so the bonuses of several types
      // build on one another.
      time = type->Get_typeSkillBonus(data::TypeData::SkillObject(), SKILLKIND_COOK, time);
    }
  }
  return time;
}

}  // namespace quilmar::game
