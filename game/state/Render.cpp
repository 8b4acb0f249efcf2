// The render passes of the moving things, the shared display characters of the sub-windows, the
// goal rectangles and a few lookups for the person and match code.
#include <utility>

#include "framework/app/form/FormBase.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/world/Item.h"
#include "game/match/ActionData.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchObj.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

// The row that stands in for anybody: display characters start with it, and a move drawn with no
// row shows it.
constexpr int DEFAULT_FIGURE_ROW = 24;
// The plain-ground row of the tile table.
constexpr int PLAIN_GROUND_MAPCHIP_ROW = 4;
// Sets the size of the pool built in Init_drawCharaList and caps how many people of a move
// Draw_subWindowChara_newVer prepares, so it must never exceed the pool's size.
constexpr int DISPLAY_CHARA_NUM = 10;
// Move bits: the person's rotation follows the animation; the move carries an item.
constexpr int SPPROC_ROTATE_BY_COUNT = 8;
constexpr int SPPROC_ITEM_MOVE = 512;
// Selects the hand item in MoveItemId together with the mist bit below; the weapon bit is tested
// first.
constexpr int SPPROC_WEAPON = 1024;
constexpr int SPPROC_MIST = 2048;
// Move flag: drawn without the uniform colours.
constexpr int ACTIONFLAG_NO_UNIFORM = 2;
// Organization parameter: the colour index of its uniform.
constexpr int ORGANIZATION_PARAM_COLOR = 4;
// The body images 3 to 5 are the mascots; their practice forms are 7 further on.
constexpr int MASCOT_PRACTICE_OFFSET = 7;

// Turns a missing sprite set into id 0, so callers may pass null for the set.
int SebId(Ptr<data::CharaSebSetData> seb) { return seb ? seb->id_ : 0; }

// Gives a display character a row, a pose and its row's images, and prepares its draw parameters.
void PrepareFigure(Character2& chara, Ptr<data::CharacterData> row, int seb, int animeIndex,
                   int direct, int updateCnt, int gameFlag, const Array<int>& imgInfo, int rotate) {
  // A null row is stored as data id 0 rather than refused, so this helper itself needs no row.
  chara.Set_characterDataId(row ? row->id_ : 0);
  chara.Change_seb(seb);
  chara.Set_animeIndex(animeIndex);
  chara.Change_direct(direct);
  // The count and the game flag go into paramI_ and are passed again to Set_drawParam below; both
  // places must receive the same values.
  chara.paramI_[Character2::PARAMI_SEBCNT] = updateCnt;
  chara.paramI_[Character2::PARAMI_GAMEFLAG] = gameFlag;
  // Reads five images, so imgInfo needs at least five entries here, even for figures that show
  // fewer.
  chara.Set_imgInfoAll(imgInfo[0], imgInfo[1], imgInfo[2], imgInfo[3], imgInfo[4]);
  // Fills draw_param from the values just set. Anything that wants a different image, costume or
  // item has to write draw_param after this call, and PlaceInSubWindow reads its offsets from the
  // same array, so it also runs later.
  chara.Set_drawParam(imgInfo, seb, animeIndex, direct, updateCnt, gameFlag, rotate);
}

// Adds the figure's own draw offset to the requested point: ox 100 with a DRAW_OX of 3 stores 103.
// The result waits in paramI_ until Draw_subWindowChara reads it, so placing and drawing are
// separate steps.
void PlaceInSubWindow(Character2& chara, int ox, int oy) {
  chara.paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX] = ox + chara.draw_param[Character2::DRAW_OX];
  chara.paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PY] = oy + chara.draw_param[Character2::DRAW_OY];
}

// The body image of a figure in the promotion's colours: a mascot keeps its own practice form.
int UniformImage(const data::CharacterData& row, int colorIndex) {
  // Bodies 3, 4 and 5 become 10, 11 and 12, and the colour index plays no part for them.
  if (row.xls_bodyImgId_ >= 3 && row.xls_bodyImgId_ <= 5) {
    return row.xls_bodyImgId_ + MASCOT_PRACTICE_OFFSET;
  }
  // The white practice setting overrides the organization's colour and gives image 9 to anyone who
  // is not a mascot.
  if (data::OrganizationData::PRACTICEUNIFORM_WHITE) return 9;
  // Colour indexes count from 0 and body images from 1, so colour 0 gives image 1.
  return colorIndex + 1;
}

// The item a move shows in the hand: the stock weapon or mist, or the first such item the
// wrestler wears.
int MoveItemId(const data::ActionData& move, const data::CharacterData& row, int teamId) {
  // With neither bit set the result stays 0, because the stock choice is skipped and no worn item
  // can match.
  const bool weapon = move.IsSpProc(SPPROC_WEAPON);
  const bool mist = move.IsSpProc(SPPROC_MIST);
  int item = 0;
  if (weapon) {
    // Takes the third entry of the weapon list, so the list must be loaded and hold at least three
    // items.
    item = data::ItemData::data_weaponAttackItemList[2]->id_;
  } else if (mist) {
    item = data::ItemData::data_poisonMistItemList[0]->id_;
  }
  // Looks through the four equipment slots in order and stops at the first match, which replaces
  // the stock item. A wrestler with a weapon in slot 1 and another in slot 3 shows the one from
  // slot 1.
  for (int slot = 0; slot < 4; slot++) {
    const Ptr<data::ItemData> worn = row.Get_equipData(slot, teamId);
    if (!worn) continue;
    if ((weapon && worn->IsSpProc(data::ItemData::SPPROCTYPE_ATTACK_WEAPON)) ||
        (mist && worn->IsSpProc(data::ItemData::SPPROCTYPE_ATTACK_POISONMIST))) {
      item = worn->id_;
      break;
    }
  }
  return item;
}

// The sprite set and frame of a portrait, which stands in the first pose of the fighting stance.
std::pair<int, int> StancePose(int direction) {
  // Without a stance move the portrait falls back to set 0, frame 0 instead of failing.
  const Ptr<data::ActionData> stance = data::ActionData::data_stance;
  if (!stance) return {0, 0};
  UserData::Vector3D step;
  // All counts are 0, which picks the opening pose, and the movement returned in step is dropped
  // because a portrait stands still. Directions 0 and 1 pass true for the last argument, higher
  // ones false.
  const data::ActionData::DrawParam p =
      stance->Set_drawParam(0, 0, 0, 0, 0, step, nullptr, direction < 2);
  return {p.seb, p.sebF};
}

}  // namespace

// Hands over the regular people first and the guests second. The index starts again at 0 for the
// guests, so it identifies a person only within one list.
void UserData::Draw_dynamicRender_game(Graphics& g) {
  main::AppData& hub = *main::AppData::GetInstance();
  for (const auto* list : {&hub.charaList_, &hub.guestList_}) {
    for (int i = 0; i < list->Size(); i++) (*list)[i]->Draw_charaObj_insert(g, i);
  }
}

void UserData::Draw_afterZSort(Graphics& g) {
  // Sorts a copy, so the order of tenantList_ itself is left alone for the other code that walks
  // it.
  work_drawTenantList = Vector<Ref<Tenant>>();
  for (int i = 0; i < tenantList_.Size(); i++) work_drawTenantList.AddElement(tenantList_[i]);
  const auto screenY = [](const Ref<Tenant>& tenant) {
    // The table is indexed by row first: baseAddress_[1] selects the row, baseAddress_[0] the
    // column, and element 1 is the screen y.
    return Map::MAPCHIP_SPOS[tenant->baseAddress_[1]][tenant->baseAddress_[0]][1];
  };
  // The larger screen y first, by exchanges as the overlays have always been ordered.
  const Vector<Ref<Tenant>>& list = work_drawTenantList;
  // Each round brings the largest remaining y to position i. With 40, 90, 60 the first round gives
  // 90, 60, 40 and the second changes nothing.
  for (int i = 0; i < list.Size() - 1; i++) {
    for (int j = list.Size() - 1; j > i; j--) {
      // Equal heights are not exchanged with each other, yet a swap with a third tenant can still
      // reverse them: A 40, B 40, C 90 ends as C, B, A. Another sorting routine could therefore
      // change which overlay of a tie is drawn first.
      if (screenY(list[i]) < screenY(list[j])) {
        // Keeps the tenant of slot i before that slot is overwritten. The list name refers to
        // work_drawTenantList, so the exchanges change the member itself.
        const Ref<Tenant> swap = list[i];
        list.SetElementAt(list[j], i);
        list.SetElementAt(swap, j);
      }
    }
  }
  for (int i = 0; i < list.Size(); i++) list[i]->Draw_dynamicRender_afterZSort(g);
}

void UserData::Draw_dynamicRender_match(Graphics& g) {
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::OrganizationData> enemy = Get_matchEntry_enemy_organizationData();
  // With no booked opponent the match objects are drawn for map 0.
  const int mapId = enemy ? enemy->mapId_ : 0;
  // Goes through the items first, then wrestlers and guests, and the match objects last.
  for (int i = 0; i < hub.itemList_.Size(); i++) hub.itemList_[i]->Draw_item_insert(g);
  for (const auto* list : {&hub.matchCharaList_, &hub.matchGuestList_}) {
    for (int i = 0; i < list->Size(); i++) (*list)[i]->Draw_charaObj_insert(g, i);
  }
  const auto& objects = MatchManager::GetInstance()->matchObjList_;
  for (int i = 0; i < objects.Size(); i++) {
    // Slots of the match object list may be null and are passed over.
    const Ref<MatchObj> object = objects[i];
    if (object) object->Draw_insert(g, mapId, 0);
  }
}

// Builds the pool that the sub-window methods index without checking, so it has to run before any
// of them. Calling it again replaces the figures and drops whatever was prepared in them.
void UserData::Init_drawCharaList() {
  drawCharaList_ = Vector<Ref<Character2>>();
  Vector3D origin;
  // Converts the screen's top left corner once and uses the result for every figure.
  Camera::ConvertScreenToGlobal(FixedArray<int, 2>{0, 0}, origin);
  for (int i = 0; i < DISPLAY_CHARA_NUM; i++) {
    const Ref<Character2> chara = MakeRef<Character2>();
    chara->Init_param(Character2::OBJTYPE_CHARA, 0, DEFAULT_FIGURE_ROW, 0);
    chara->pos_ = origin;
    // The figures after the first get the origin added once more, so they start at twice its
    // coordinates.
    if (i > 0) chara->pos_.Add(origin);
    // The first figure starts with direction 1 and the others with 2. Draw_subWindowChara_newVer
    // keeps figure 0's current direction when it is given none, so this is what a first such draw
    // sees.
    chara->Change_direct(i == 0 ? 1 : 2);
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_AX] = 0;
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_AY] = 0;
    chara->paramI_[Character2::PARAMI_ANIME_SAVE_ROTATE] = 0;
    drawCharaList_.AddElement(chara);
  }
}

void UserData::Set_drawSubWindowCharaParam(int charaIndex, Ptr<data::CharacterData> charaData,
                                           int ox, int oy, Ptr<data::CharaSebSetData> seb,
                                           int animeIndex, int direct, int updateCnt, int gameFlag,
                                           int rotate, int teamId) {
  // Resolves the set to its id and leaves the rest to the version that takes an id.
  Set_drawSubWindowCharaParam_seb(charaIndex, charaData, ox, oy, SebId(seb), animeIndex, direct,
                                  updateCnt, gameFlag, rotate, teamId);
}

void UserData::Set_drawSubWindowCharaParam_seb(int charaIndex, Ptr<data::CharacterData> charaData,
                                               int ox, int oy, int seb, int animeIndex, int direct,
                                               int updateCnt, int gameFlag, int rotate,
                                               int teamId) {
  // charaIndex must lie within the pool, 0 to 9. charaData must not be null either, because its
  // images are fetched below before PrepareFigure can replace a missing row.
  Character2& chara = *drawCharaList_[charaIndex];
  PrepareFigure(chara, charaData, seb, animeIndex, direct, updateCnt, gameFlag,
                charaData->Get_imgInfo(teamId), rotate);
  PlaceInSubWindow(chara, ox, oy);
}

void UserData::Set_drawSubWindowCharaParam2(int charaIndex, int ox, int oy,
                                            Ptr<data::CharaSebSetData> seb, int animeIndex,
                                            int direct, int updateCnt, const Array<int>& imgInfo,
                                            int gameFlag, int rotate) {
  Character2& chara = *drawCharaList_[charaIndex];
  // Uses row 0 as the person while the images come from the caller, so the figure can wear a look
  // that belongs to no row.
  PrepareFigure(chara, Get_playerData(0), SebId(seb), animeIndex, direct, updateCnt, gameFlag,
                imgInfo, rotate);
  PlaceInSubWindow(chara, ox, oy);
}

void UserData::Draw_chara_subWindow(Graphics& g, int ox, int oy, Ptr<data::CharacterData> charaData,
                                    Ptr<data::CharaSebSetData> seb, int animeIndex, int direct,
                                    int updateCnt, int gameFlag, int rotate) {
  // Borrows the shared dispHuman_ for one drawing. Only its data id is put back at the end; the
  // pose, direction, counts and images set here stay on it.
  Push_dispHuman_charaDataId(charaData->id_);
  const Array<int> imgInfo = charaData->Get_imgInfo(0);
  // Sets the figure's state before Set_drawParam prepares the draw values, in the same order as
  // PrepareFigure.
  Set_drawParam_subFormFrame(seb, imgInfo, animeIndex, direct, updateCnt, gameFlag);
  dispHuman_->Set_drawParam(imgInfo, SebId(seb), animeIndex, direct, updateCnt, gameFlag, rotate);
  dispHuman_->Draw_chara_wrestling(g, ox, oy);
  Back_dispHuman_charaDataId();
}

// There is a single place for the saved id, so pushes cannot be nested: a second push before the
// matching Back_dispHuman_charaDataId would overwrite the first id.
void UserData::Push_dispHuman_charaDataId(int dataId) {
  dispHuman_charaDataId_ = dispHuman_->Get_dataId();
  dispHuman_->Set_characterDataId(dataId);
}

void UserData::Back_dispHuman_charaDataId() {
  dispHuman_->Set_characterDataId(dispHuman_charaDataId_);
}

// Does the state part of PrepareFigure for dispHuman_. The data id and the draw parameters are
// left to the caller, which sets the id before and the parameters after.
void UserData::Set_drawParam_subFormFrame(Ptr<data::CharaSebSetData> seb, const Array<int>& imgInfo,
                                          int animeIndex, int direct, int updateCnt, int gameFlag) {
  Character2& chara = *dispHuman_;
  chara.Change_seb(SebId(seb));
  chara.Set_animeIndex(animeIndex);
  chara.Change_direct(direct);
  chara.paramI_[Character2::PARAMI_SEBCNT] = updateCnt;
  chara.paramI_[Character2::PARAMI_GAMEFLAG] = gameFlag;
  chara.Set_imgInfoAll(imgInfo[0], imgInfo[1], imgInfo[2], imgInfo[3], imgInfo[4]);
}

void UserData::Draw_subWindowChara_newVer(Graphics& g, int ox, int oy,
                                          Ptr<data::ActionData> actionData, bool isAnime,
                                          int anime_idx, int updateCnt, int setDataId,
                                          int setDirect, int gameFlag, int teamId, bool drawShadow,
                                          int organizationColorIndex, bool drawCostume,
                                          bool drawAura, bool animeOne) {
  const data::ActionData& move = *actionData;
  // An animated move shows all its people, a still only the first. animeOne keeps the animation
  // but limits it to one figure.
  int n = isAnime ? move.Get_charaNum() : 1;
  if (animeOne) n = 1;
  n = std::min(n, DISPLAY_CHARA_NUM);
  const Ptr<data::CharacterData> row =
      Get_playerData(setDataId == -1 ? DEFAULT_FIGURE_ROW : setDataId);
  int dir0 = 0;
  for (int k = 0; k < n; k++) {
    const Ref<Character2> chara = drawCharaList_[k];
    const int maskTeam = row->Get_maskTeamId(teamId);
    // Figure 0 settles the facing for the whole move: its direction goes into dir0, which the
    // later figures use. A setDirect of -1 keeps the direction left by the previous use of that
    // figure.
    if (k == 0) {
      if (setDirect != -1) chara->Change_direct(setDirect);
      dir0 = chara->Get_direct();
    }
    const int total = move.Get_sumAnimeTime();
    // Wraps the running count into one loop of the move: with a total of 60, a count of 130 gives
    // 10. A move with no duration keeps the raw count, which avoids dividing by zero.
    const int t = total == 0 ? updateCnt : Mod(updateCnt, total);
    const int count = isAnime ? t : updateCnt;
    int dx = 0;
    int dy = 0;
    int seb = 0;
    int frame = 0;
    int direct = dir0;
    int rotate = 0;
    if (isAnime) {
      // The travel adds up across calls in the member work_movePos and starts over when the loop
      // returns to 0. The caller therefore has to advance updateCnt evenly; skipping counts loses
      // their steps, and missing 0 carries the old travel into the next loop.
      if (t == 0) work_movePos = Vector3D();
      Vector3D step;
      const data::ActionData::DrawParam p =
          move.Set_drawParam(k, count, updateCnt, step, chara, dir0 < 2);
      dx = p.ax;
      dy = p.ay;
      seb = p.seb;
      frame = p.sebF;
      direct = p.direct;
      rotate = p.rotate;
      work_movePos.x_ += step.x_;
      work_movePos.y_ += step.y_;
      // Replaces the rotation from the draw parameters by one that runs from 0 to the table's
      // value over the animation time. The entry is chosen by the caller's anime_idx, even though
      // the pose follows the count.
      if (move.IsSpProc(SPPROC_ROTATE_BY_COUNT)) {
        rotate = GameUtil::RateConvert(count, 0, move.Get_common_animeTime(anime_idx), 0,
                                       move.chara_rotate_[anime_idx][k], true);
      }
      // Written only for animated drawing; a still leaves the previous index in place.
      chara->draw_param[Character2::DRAW_ANI_INDEX] = move.Get_animeIndex(count);
    } else {
      Vector3D step;
      // For a still only the sprite set and frame are taken from the result. Offsets, travel and
      // rotation are read straight from the move's tables for anime_idx below.
      const data::ActionData::DrawParam p =
          move.Set_drawParam(k, updateCnt, updateCnt, anime_idx, 0, step, chara, dir0 < 2);
      seb = p.seb;
      frame = p.sebF;
      // Assigns the travel instead of adding to it, so drawing the same still repeatedly does not
      // make the figure drift.
      work_movePos = Vector3D(static_cast<float>(move.chara_moveX_[anime_idx][k]),
                              static_cast<float>(move.chara_moveY_[anime_idx][k]), 0);
      dx = move.chara_ox_anime_[anime_idx][k] + move.chara_ox_fix_[anime_idx][k];
      dy = move.chara_oy_anime_[anime_idx][k] + move.chara_oy_fix_[anime_idx][k];
      rotate = move.chara_rotate_[anime_idx][k];
    }
    // Travel upward is positive while screen y grows downward, hence the subtraction below: oy 100
    // with a travel of 12 gives py 88.
    const int px = ox + ToInt(work_movePos.x_);
    const int py = oy - ToInt(work_movePos.y_);
    // The shadow stays on the ground while the body rises.
    if (drawShadow) Character2::Draw_charaShadow_insert(g, px + dx, oy, 0, 0, 255);
    // Prepares the figure before the uniform, costume and item overrides, which are written over
    // its draw parameters. The count is 0 because frame already holds the chosen pose. Only figure
    // 0 uses the mask team; the partners use team 1.
    Set_drawSubWindowCharaParam_seb(k, row, px + dx, py - dy - 1, seb, frame, direct, 0, gameFlag,
                                    rotate, k == 0 ? maskTeam : 1);
    if (!move.Check(ACTIONFLAG_NO_UNIFORM)) {
      int color = organizationColorIndex;
      // -1 stands for the colour of the first organization in the table.
      if (color == -1) {
        color = main::AppData::GetInstance()->organizationData_[0]->Get_paramValue(
            ORGANIZATION_PARAM_COLOR);
      }
      // One image serves body, hand and lower part alike; the head keeps the image from the row.
      const int image = UniformImage(*row, color);
      chara->draw_param[Character2::DRAW_IMG_BODY] = image;
      chara->draw_param[Character2::DRAW_IMG_HAND] = image;
      chara->draw_param[Character2::DRAW_IMG_LOWER] = image;
    }
    // -1 means no costume. It is written on each pass, so a costume from an earlier draw cannot
    // remain on the figure.
    chara->draw_param[Character2::DRAW_IMG_COSTUME] =
        drawCostume && !row->Is_pivraChara() ? row->Get_costumeImgId(teamId) : -1;
    if (move.IsSpProc(SPPROC_ITEM_MOVE)) {
      chara->draw_param[Character2::DRAW_ITEMDATAID] = MoveItemId(move, *row, teamId);
    }
    if (k == 0 && drawAura) {
      // The aura is shifted two pixels to the right for a figure in uniform colours. It receives
      // the raw updateCnt rather than the wrapped one, so it does not restart with the move.
      const int auraX = move.Check(ACTIONFLAG_NO_UNIFORM) ? px + dx : px + dx + 2;
      Character2::Draw_aura_insert(g, auraX, py - dy - 1, updateCnt, direct, false, 0, 255);
    }
  }
  // Draws after the loop because a two-person move needs both figures ready at the same time.
  Draw_subWindowChara(g, n);
}

void UserData::Draw_chara_fromData(Graphics& g, int ox, int oy, int dataId,
                                   Ptr<data::CharaSebSetData> seb, int direct, int animeIndex,
                                   int gameFlag) {
  const Ptr<data::CharacterData> row = Get_playerData(dataId);
  // An unknown id draws nothing. The drawing goes straight to the static routine, so neither the
  // pool nor dispHuman_ changes.
  if (!row) return;
  const Array<int> img = row->Get_imgInfo(0);
  Character2::Draw_chara_static_rotate(g, ox, oy, SebId(seb), direct, animeIndex, img[0], img[1],
                                       img[2], img[3], 0, 0, gameFlag, dataId, 0);
}

// Draws what the earlier calls left in the pool and prepares nothing itself, apart from clearing
// one value at the end.
void UserData::Draw_subWindowChara(Graphics& g, int drawCharaNum) {
  const Ptr<UserData> state = GetInstance();
  const Ref<Character2> first = state->drawCharaList_[0];
  const auto px = [](const Character2& c) {
    return c.paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX];
  };
  const auto py = [](const Character2& c) {
    return c.paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PY];
  };
  // Any number above one draws exactly the first two figures as a pair, with their positions read
  // from paramI_.
  if (drawCharaNum > 1) {
    const Ref<Character2> second = state->drawCharaList_[1];
    Character2::Draw_chara_static_rotate_wrestling2(g, first, px(*first), py(*first), second,
                                                    px(*second), py(*second));
    return;
  }
  const Array<int>& d = first->draw_param;
  // Takes every look and pose value from draw_param, which is how the overrides written after the
  // preparation reach the screen.
  Character2::Draw_chara_static_rotate_wrestling(
      g, px(*first), py(*first), d[Character2::DRAW_SEB], d[Character2::DRAW_DIRECT],
      d[Character2::DRAW_SEBF], d[Character2::DRAW_IMG_BODY], d[Character2::DRAW_IMG_HAND],
      d[Character2::DRAW_IMG_LOWER], d[Character2::DRAW_IMG_HEAD], d[Character2::DRAW_ITEMDATAID],
      d[Character2::DRAW_GAMEFLAG], d[Character2::DRAW_CHARADATAID], d[Character2::DRAW_ROTATE],
      d[Character2::DRAW_IMG_COSTUME], d[Character2::DRAW_ANI_INDEX]);
  // Clears the costume once it is drawn, so that the next user of figure 0 does not inherit it.
  first->draw_param[Character2::DRAW_IMG_COSTUME] = -1;
}

void UserData::Draw_subWindowChara_newVer(Graphics& g, int x, int y, Ptr<data::ActionData> action,
                                          int animeIndex, int wrestlerId, int direction,
                                          int flags) {
  // The argument called animeIndex arrives as the running count, while the animation index is
  // fixed at 0. One figure is animated in the first organization's colour, without shadow, costume
  // or aura.
  GetInstance()->Draw_subWindowChara_newVer(g, x, y, action, true, 0, animeIndex, wrestlerId,
                                            direction, flags, 0, false, -1, false, false, true);
}

void UserData::Set_drawSubWindowCharaParam(Ptr<data::CharacterData> charaData, int x, int y,
                                           int direction, int option, int persona) {
  // Only prepares figure 0 in the stance pose; Draw_subWindowChara has to follow to show it.
  // option is passed as the game flag and persona as the team id.
  const auto [seb, frame] = StancePose(direction);
  GetInstance()->Set_drawSubWindowCharaParam_seb(0, charaData, x, y, seb, frame, direction, 0,
                                                 option, 0, persona);
}

void UserData::Draw_subWindowChara_images(Graphics& g, int x, int y, const Array<int>& images,
                                          int direction, int option) {
  const Ptr<UserData> state = GetInstance();
  const auto [seb, frame] = StancePose(direction);
  Character2& chara = *state->drawCharaList_[0];
  // Combines row 0 with the given images, as Set_drawSubWindowCharaParam2 does, but in the stance
  // pose and drawn at once.
  PrepareFigure(chara, Get_playerData(0), seb, frame, direction, 0, option, images, 0);
  PlaceInSubWindow(chara, x, y);
  Draw_subWindowChara(g, 1);
}

// Derives the four corners of each box around a centre at 0, going round the edge. A width of 40
// and a depth of 20 give (-20, 10), (20, 10), (20, -10) and (-20, -10) in x and z. It has to run
// before GetCollisionData, which reads corner 0.
void UserData::Set_collisionPos() {
  for (int i = 0; i < COLLISIONID_MAX; i++) {
    const float w = COLLISION_DATA[i][2];
    const float d = COLLISION_DATA[i][3];
    COLLISION_GPOS[i][0] = Vector3D(-w / 2, 0, d / 2);
    COLLISION_GPOS[i][1] = Vector3D(w / 2, 0, d / 2);
    COLLISION_GPOS[i][2] = Vector3D(w / 2, 0, -d / 2);
    COLLISION_GPOS[i][3] = Vector3D(-w / 2, 0, -d / 2);
  }
}

Array<int> UserData::GetCollisionData(int retIndex, int collisionId) {
  // Writes into a shared slot chosen by retIndex instead of a new array. Two results needed
  // together must use different slots, since the next call with the same index overwrites the
  // values. A 40 by 20 box yields -20, 10, 40, 20.
  const Array<int>& slot = temp_collisionData[retIndex];
  slot[0] = ToInt(COLLISION_GPOS[collisionId][0].x_);
  slot[1] = ToInt(COLLISION_GPOS[collisionId][0].z_);
  slot[2] = ToInt(COLLISION_DATA[collisionId][2]);
  slot[3] = ToInt(COLLISION_DATA[collisionId][3]);
  return slot;
}

Ref<Tenant> UserData::Get_tenantFromAddress(int ax, int ay) {
  const main::AppData& hub = *main::AppData::GetInstance();
  // Null covers three cases: no map loaded, no tile at the address, or a tile without a tenant.
  if (!hub.map_) return nullptr;
  const Ptr<Mapchip> tile = hub.map_->Get_mapchip(ax, ay);
  return tile ? tile->Get_tenant() : nullptr;
}

Ptr<data::OrganizationData> UserData::Get_matchEntry_enemy_organizationData() {
  // None before anything is booked against a loaded table.
  const auto& rows = main::AppData::GetInstance()->organizationData_;
  const int id = paramI_[PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID];
  // Rejects ids on both sides of the table, so callers have to handle null, as
  // Draw_dynamicRender_match does with its map 0.
  if (!rows || id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

Ptr<data::MapchipData> UserData::Get_plainMapchipData() {
  return main::AppData::GetInstance()->mapchipData_[PLAIN_GROUND_MAPCHIP_ROW];
}

bool UserData::Is_debugForm() {
  const Ptr<form::FormManager> forms = form::FormManager::GetInstance();
  // Asked by every person in every frame.
  return forms && forms->HoldsFormOf(main::AppData::FORMID_DEBUG);
}

void UserData::Regist_hitStopCnt(int hitStopCnt, Ptr<data::ActionData> actionData) {
  // A count of 0 leaves a running hit stop untouched and also skips the shake. Any other count
  // replaces the one in progress.
  if (hitStopCnt == 0) return;
  paramI_[PARAMI_HITSTOP_DELAYCNT] = 1;
  paramI_[PARAMI_HITSTOP_CNT] = hitStopCnt;
  // A start index of -1 marks a move without the scale effect, and such a move does not shake the
  // screen.
  if (actionData && actionData->scaleEffStartIndex_ != -1) {
    const Ptr<MatchManager> manager = MatchManager::GetInstance();
    if (manager) manager->Start_shake();
  }
}

void UserData::Set_sideLiine_courseObjId(int objId, bool /*from*/) {
  paramI_[PARAMI_SIDELINE_COURSEOBJID] = objId;
}

void UserData::Init_test_assemble_log() {
  // Discards earlier logs and gives each of the two teams an empty list; the index is the team id
  // used by Set_test_assemble_eva.
  test_assemble_evaLogList = Array<Vector<String>>(2);
  test_assemble_logList = Array<Vector<String>>(2);
  for (int i = 0; i < 2; i++) {
    test_assemble_evaLogList[i] = Vector<String>();
    test_assemble_logList[i] = Vector<String>();
  }
}

}  // namespace quilmar::game
