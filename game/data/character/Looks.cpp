// Equipment, personas, image sets and the small drawings of a wrestler.
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "slots/wrestling_com.h"

using pivra::morla::ui::Graphics;
using quilmar::game::UserData;

namespace quilmar::data {

namespace {

constexpr int SEB_PARAMICON = RESWRESTLINGCOM_SEB_PARAMETER_ICONS;
constexpr int SEB_PARAMICON_MINI = RESWRESTLINGCOM_SEB_PARAMETER_ICONS_SMALL;
constexpr int SEB_POPULAR = RESWRESTLINGCOM_SEB_POPULARITY_ICON;
constexpr int IMG_HPICON = RESWRESTLINGCOM_IMG_HP_ICON;
constexpr int IMG_HPICON_MINI = RESWRESTLINGCOM_IMG_HP_ICON_SMALL;
constexpr int IMG_HPLABEL = RESWRESTLINGCOM_IMG_HP_LABEL;
constexpr int DRAWOPTION_FACEONLY = 256;

// The two teams keep separate runs of equipment slots in paramI_. Team 0 reads its own run, and
// every other team id reads the enemy run.
int EquipSlot(int index, int teamId) {
  return (teamId == 0 ? CharacterData::PARAMI_EQUIP_0 : CharacterData::PARAMI_EQUIP_ENEMY_0) +
         checks::Index(index, CharacterData::EQUIP_NUM);
}

// Tells how far left of the anchor point a drawing starts; callers subtract it from x. Bit 2
// centres and bit 4 aligns right, so a width of 16 gives 8 or 16. Bit 2 wins when both are set,
// and other values leave x alone.
int AnchorShift(int anchor, int width) {
  if ((anchor & 2) != 0) return width / 2;
  if ((anchor & 4) != 0) return width;
  return 0;
}

}  // namespace

// Stores the item, with -1 for an empty slot, and refreshes the move lists when a weapon or poison
// mist item comes or goes. It does not touch the face image, so a change of mask shows only after
// Update_equipMask.
void CharacterData::Set_equip(int index, int itemDataId, int teamId) {
  const int slot = EquipSlot(index, teamId);
  const auto& items = apdat().itemData_;
  // The old id must be read before the slot is overwritten, since taking off a weapon changes the
  // moves as much as putting one on.
  const int oldId = paramI_[slot];
  paramI_[slot] = itemDataId;
  const bool oldAttack = oldId != -1 && items[oldId]->Is_weaponAttackOrPoisonMistData();
  const bool newAttack = itemDataId != -1 && items[itemDataId]->Is_weaponAttackOrPoisonMistData();
  // This has to follow the store, because the rebuild reads the slots again to find the moves that
  // items grant.
  if (oldAttack || newAttack) Proc_updateUseActionInfoList();
}

Ptr<ItemData> CharacterData::Get_equipData(int index, int teamId) const {
  const int id = paramI_[EquipSlot(index, teamId)];
  return id == -1 ? nullptr : Ptr<ItemData>(apdat().itemData_[id]);
}

// Chooses the face image for one team: the mask's when one is worn and may be shown, otherwise the
// bare face. The first suitable mask in slot order wins.
void CharacterData::Update_equipMask(int teamId) {
  Init_imgInfoSets();
  Ptr<ItemData> mask;
  for (int slot = 0; slot < EQUIP_NUM && !mask; slot++) {
    const Ptr<ItemData> item = Get_equipData(slot, teamId);
    if (!item || !item->Is_maskItem()) continue;
    // Such a character accepts only a mask marked SPPROCTYPE_PIVRAMASK; another mask is passed
    // over and the search goes on to the next slot.
    if (Is_pivraChara() && !item->IsSpProc(ItemData::SPPROCTYPE_PIVRAMASK)) continue;
    mask = item;
  }
  int face = Get_faceImgId();
  // The setting that hides masks works for team 0 alone. Team 1 shows its masks whatever the
  // setting says, and so does a mask marked SPPROCTYPE_PIVRAMASK.
  if (mask && (teamId == 1 || udat().paramI_[UserData::PARAMI_CONFIG_NOTDRAWMASK] == 0 ||
               mask->IsSpProc(ItemData::SPPROCTYPE_PIVRAMASK))) {
    face = mask->Get_iconParam()[0];
  }
  imgInfo_[teamId][IMGINFO_FACE] = face;
}

// Applies a changed mask setting at once. The members' image sets are worked out first and the
// figures are told to update afterwards. Only team 0 is visited, because Update_equipMask ignores
// the setting for team 1.
void CharacterData::Change_config_maskDrawOnOff() {
  main::AppData& hub = apdat();
  const auto members = udat().memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) members.ElementAt(i)->Update_equipMask(0);
  const auto characters = hub.charaList_;
  for (int i = 0; i < characters.Size(); i++) {
    if (characters.ElementAt(i)->Is_objTypeChara()) characters.ElementAt(i)->Proc_updateImgInfo(0);
  }
  // Outside a match there are no wrestlers or ringside figures to refresh, so the match lists are
  // left alone.
  if (!udat().Is_matchForm()) return;
  const auto wrestlers = hub.matchCharaList_;
  for (int i = 0; i < wrestlers.Size(); i++) {
    if (wrestlers.ElementAt(i)->Get_teamId() == 0) wrestlers.ElementAt(i)->Proc_updateImgInfo(0);
  }
  const auto guests = hub.matchGuestList_;
  for (int i = 0; i < guests.Size(); i++) {
    const auto guest = guests.ElementAt(i);
    const auto row = guest->Get_characterData();
    // A ringside figure may have no row at all, which is tested first; townsfolk are skipped.
    if (row && !row->Is_guestData()) guest->Proc_updateImgInfo(0);
  }
}

// The first costume in slot order decides, and its itemValue_ serves as the image id. A result of
// -1 means that no costume is worn.
int CharacterData::Get_costumeImgId(int teamId) const {
  for (int slot = 0; slot < EQUIP_NUM; slot++) {
    const Ptr<ItemData> item = Get_equipData(slot, teamId);
    if (item && item->Is_costumeItem()) return item->itemValue_;
  }
  return -1;
}

// Gives 1 only for a member who stands in team 1; in every other case the drawing uses set 0.
int CharacterData::Get_maskTeamId(int teamId) const {
  if (teamId != 1) return 0;
  return Is_member() ? 1 : 0;
}

// Makes the two image sets, one for each team, on first need. Existing sets are kept, so the
// methods that read or write them can call this freely without losing a mask set earlier.
void CharacterData::Init_imgInfoSets() {
  if (imgInfo_) return;
  imgInfo_ = Array<Array<int>>(2);
  // Only a row that no new game has reset and no save has filled lacks its sets, such as the
  // companion at the title's ringside: it shows the body and face its table gives it.
  const auto& faces = apdat().faceImgData_;
  // The table may not be loaded or the row may lie outside it; the face then falls back to image
  // 0.
  const bool known = faces && xls_faceImgDataId_ >= 0 && xls_faceImgDataId_ < faces.Length();
  const int face = known ? faces[xls_faceImgDataId_]->img_ : 0;
  for (auto& set : imgInfo_) {
    set = Array<int>(IMGINFO_NUM);
    for (int i = 0; i < 3; i++) set[i] = xls_bodyImgId_;
    set[IMGINFO_FACE] = face;
  }
}

// Puts both sets back to the body and the bare face. This also drops the face of a worn mask, so
// Update_equipMask has to run afterwards for the mask to show.
void CharacterData::Init_imgInfo() {
  Init_imgInfoSets();
  for (const Array<int>& set : imgInfo_) {
    for (int i = 0; i < 3; i++) set[i] = Get_bodyImgId();
    set[IMGINFO_FACE] = Get_faceImgId();
  }
}

Array<int> CharacterData::Get_imgInfo(int teamId) {
  Init_imgInfoSets();
  return imgInfo_[teamId];
}

void CharacterData::Set_imgInfoIndex(int index, int imgId, int teamId) {
  Init_imgInfoSets();
  imgInfo_[teamId][index] = imgId;
}

// Uses the face row kept in paramI_, not xls_faceImgDataId_, which serves only as the starting
// face in Init_imgInfoSets.
int CharacterData::Get_faceImgId() const {
  return apdat().faceImgData_[paramI_[PARAMI_SAVE_XLS_FACEIMG]]->img_;
}

namespace {

// A figure's feet stand this far below the top of its face icon's square, so that the head, which
// rides high on the body, fills the square. A standing wrestler's head sits lower on the neck than
// a townsman's, between the shoulders: his feet stand higher by that much.
constexpr int FACE_ICON_FEET = 35;
constexpr int WRESTLER_HEAD_SINK = 4;

// Our heads are drawn in three-quarter view, two pixels toward the side they face of the figure's
// foot point (direction 1 faces right, 2 left); the icon moves them back, so that the head stands
// in the middle of its square rather than cut at one side or spilling past the other. A head drawn
// alone stands lower on its foot point than on a body: raised this much, its chin stays inside the
// square.
constexpr int FACE_ONLY_RAISE = 1;
constexpr int GUEST_HEAD_RAISE = 2;

int FaceIconHeadShift(int direct) {
  if (direct == 1) return -2;
  if (direct == 2) return 2;
  return 0;
}

}  // namespace

// Draws a 16 by 16 icon from a whole figure: the feet are placed well below the square and the
// clip leaves only the head in view. With the face alone there is no body to hide, so no clip is
// set.
void CharacterData::Draw_faceIcon2(Graphics& g, int ox, int oy, int direct, int teamId,
                                   int drawType, int drawTypeIndex, bool isFaceOnly) {
  main::AppData& hub = apdat();
  if (drawType == DRAWFACEICON_MATCHBACK) {
    g.DrawRect(ox, oy, 15, 15, main::AppData::COLOR_BLACK);
    hub.resMatchUI_->DrawSeb(g, ox + 1, oy + 1, 0, drawTypeIndex);
  } else if (drawType != DRAWFACEICON_NORMAL_NOTBACK) {
    g.FillRect(ox, oy, 16, 16, Graphics::GetColorOfRGB(208, 241, 255));
    g.DrawRect(ox, oy, 15, 15, Graphics::GetColorOfRGB(156, 156, 156));
  }
  // The result is not needed; the call makes sure that the image sets exist before the figure is
  // drawn.
  Get_imgInfo(teamId);
  const bool faceOnly = isFaceOnly || DRAWFACEICON_TEST_FACEONLY;
  // The 14 by 14 area keeps the figure off the one-pixel frame. The PopClip at the end hangs on
  // the same condition, and the two must stay matched.
  if (!faceOnly) g.ClipRect(ox + 1, oy + 1, 14, 14, true);
  if (Is_guestData()) {
    // The townsfolk's walking figures carry their heads lower and nearer the middle than the
    // wrestlers' bodies do.
    const int x = ox + 8 + FaceIconHeadShift(direct) / 2;
    // An adult's feet come to 35 - 2 + 1 = 34 below the top of the square and a child's to 31.
    int y = oy + FACE_ICON_FEET - GUEST_HEAD_RAISE + (Is_child() ? -2 : 1);
    int option = 0;
    if (faceOnly) {
      option = DRAWOPTION_FACEONLY;
      y -= FACE_ONLY_RAISE;
    }
    UserData::Draw_chara_fromData(g, x, y, id_, CharaSebSetData::data_walk, direct, 0, option);
  } else {
    // The place and options are handed over first, because the draw call after it receives
    // neither. The feet stand 31 below the top, or 30 for the face alone.
    UserData::Set_drawSubWindowCharaParam(
        this, ox + 8 + FaceIconHeadShift(direct),
        oy + FACE_ICON_FEET - WRESTLER_HEAD_SINK - (faceOnly ? FACE_ONLY_RAISE : 0), direct,
        faceOnly ? DRAWOPTION_FACEONLY : 0, Get_maskTeamId(teamId));
    UserData::Draw_subWindowChara(g, 0);
  }
  if (!faceOnly) g.PopClip();
}

// Draws a head from a face row without needing a character. It has no background and no body, so
// it draws nothing unless the face alone is asked for.
void CharacterData::Draw_faceIcon3(Graphics& g, int ox, int oy, int direct,
                                   Ptr<FaceImgData> faceImgData, bool isFaceOnly) {
  if (!isFaceOnly && !DRAWFACEICON_TEST_FACEONLY) return;
  Array<int> images(IMGINFO_NUM);
  images[IMGINFO_FACE] = faceImgData->img_;
  // The head alone stands as high in its square as a wrestler's face icon stands it.
  UserData::Draw_subWindowChara_images(g, ox + 8,
                                       oy + FACE_ICON_FEET - WRESTLER_HEAD_SINK - FACE_ONLY_RAISE,
                                       images, direct, DRAWOPTION_FACEONLY);
}

// HP has images of its own, whose real width is measured for the anchor. The other parameters
// share a sheet indexed by paramId, with fixed widths of 16, or 7 for the small icons.
void CharacterData::Draw_paramIcon(Graphics& g, int ox, int oy, int paramId, int anchor,
                                   bool isMiniIcon) {
  main::AppData& hub = apdat();
  const auto& pack = hub.resWrestlingCom_;
  int width = isMiniIcon ? 7 : 16;
  if (paramId == PARAMID_HP) width = pack->img[isMiniIcon ? IMG_HPICON_MINI : IMG_HPICON]->Width();
  const int x = ox - AnchorShift(anchor, width);
  if (paramId == PARAMID_HP) {
    g.DrawImage(pack->img[isMiniIcon ? IMG_HPICON_MINI : IMG_HPICON], x, isMiniIcon ? oy - 1 : oy);
    return;
  }
  pack->DrawSeb(g, x, oy, isMiniIcon ? SEB_PARAMICON_MINI : SEB_PARAMICON, paramId);
}

// Draws the icon with the name to its right; HP has no name text, so only its icon appears. A name
// 20 pixels wide makes 16 + 2 + 20 = 38 in all, and centring moves the start left by 19.
void CharacterData::Draw_paramIconStr(Graphics& g, int ox, int oy, int paramId, int anchor,
                                      int fontColor) {
  const auto& pack = apdat().resWrestlingCom_;
  const String name = paramId == PARAMID_HP ? String() : form::MyFormBase::LT(PARAM_NAME[paramId]);
  const int iconW = paramId == PARAMID_HP ? pack->img[IMG_HPICON]->Width() : 16;
  const int nameW = name ? form::SubFormText::Get_strLen(g, name, 10) + 2 : 0;
  const int x = ox - AnchorShift(anchor, iconW + nameW);
  // The anchor is already worked into x, so 1 is passed, which AnchorShift leaves without a shift.
  Draw_paramIcon(g, x, oy - 4, paramId, 1, false);
  if (name) {
    form::SubFormText::DrawString_colorAndFontSize(
        g, name, x + iconW + 2, oy, fontColor == -1 ? main::AppData::COLOR_BLACK : fontColor, 10,
        1);
  }
}

void CharacterData::Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                                        bool drawParamName, bool drawParam, int seb, int anchor,
                                        bool isMiniIcon) const {
  Draw_paramIconValue(g, ox, oy, paramId, drawIcon, drawParamName, drawParam, seb, anchor,
                      Get_param(paramId, 0), isMiniIcon);
}

// Lays out icon, name and number as one block so that the anchor applies to the whole. With all
// three, a name 20 wide and three digits take 38 + 3 + 24 = 65 pixels; the icon and the number
// alone take 18 + 24 = 42.
void CharacterData::Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                                        bool drawParamName, bool drawParam, int seb, int anchor,
                                        int value, bool isMiniIcon) {
  main::AppData& hub = apdat();
  const String name = form::MyFormBase::LT(PARAM_NAME[checks::Index(paramId, PARAMID_MAX)]);
  int a = drawParamName ? form::SubFormText::Get_strLen(g, name, 10) : 0;
  const int b = drawParam ? main::AppData::GetFig(value) * 8 : 0;
  int gap = 0;
  if (drawIcon && !drawParamName) {
    // Without a name the gap before the number is counted into the icon's width, so gap stays 0.
    a = 16 + (drawParam ? 2 : 0);
  } else if (drawIcon) {
    a += 18;
    gap = drawParam ? 3 : 0;
  } else {
    gap = drawParamName && drawParam ? 3 : 0;
  }
  const int total = b + a + gap;
  const int x = ox - AnchorShift(anchor, total);
  if (drawIcon) {
    if (isMiniIcon) {
      // The small icon keeps the full icon's column and is moved in by 3, so the name starts at
      // the same place with either size.
      hub.resWrestlingCom_->DrawSeb(g, x + 3, oy - 1, SEB_PARAMICON_MINI, paramId);
    } else {
      hub.resWrestlingCom_->DrawSeb(g, x, oy - 4, SEB_PARAMICON, paramId);
    }
  }
  if (drawParamName) {
    form::SubFormText::DrawString_colorAndFontSize(g, name, drawIcon ? x + 18 : x, oy,
                                                   main::AppData::COLOR_BLACK, 10, 1);
  }
  // The number is placed from the block's right end, not from the end of the name.
  if (drawParam) hub.DrawNumImageComma2(g, seb, value, x + total, oy, 0, 0, 4);
}

void CharacterData::Draw_icon_popular(Graphics& g, int ox, int oy) {
  apdat().resWrestlingCom_->DrawSeb(g, ox, oy, SEB_POPULAR, 0);
}

// Label, number and bar stand in one row. Each digit counts 8 pixels, so the bar moves right as
// the number grows longer.
void CharacterData::Draw_hpMeter(Graphics& g, int ox, int oy, int anchor, int teamId) const {
  main::AppData& hub = apdat();
  const int labelW = form::SubFormText::Get_drawStrHpLen();
  const int hp = Get_gameHp(teamId);
  const int digits = main::AppData::GetFig(hp);
  const int x = ox - AnchorShift(anchor, 8 * digits + labelW + 35);
  // The label's small letters stand on the figures' line: they end on the label's row 6 and the
  // figures on their plate's row 8.
  g.DrawImage(hub.resWrestlingCom_->img[IMG_HPLABEL], x, oy + 2);
  hub.DrawNumImage2(g, 3, hp, x + labelW + 2, oy, 0, 1);
  const Array<int> fill{Get_gameHpRate(teamId)};
  UserData::Draw_meter(g, x + 8 * digits + labelW + 4, oy + 2, 34, fill);
}

void CharacterData::Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int teamId) const {
  Draw_hpMeter2(g, ox, oy, anchor, Get_gameHp(teamId), Get_gameHpMax());
}

// Puts the number above a bar 28 wide. The shifts of 20 and 10 are fixed, so the bar stays in
// place when the number of digits changes. Here bit 4 is tested before bit 2.
void CharacterData::Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int hp, int hpMax) {
  main::AppData& hub = apdat();
  int x = ox;
  if ((anchor & 4) != 0) {
    x -= 20;
  } else if ((anchor & 2) != 0) {
    x -= 10;
  }
  hub.DrawNumImage2(g, 17, hp, x + 10, oy, main::AppData::GetFig(hp) > 4 ? -1 : 0, 2);
  // The bar takes a percentage: 30 of 120 fills 25.
  const Array<int> fill{Div(hp * 100, hpMax)};
  UserData::Draw_meter(g, x, oy + 8, 28, fill);
}

}  // namespace quilmar::data
