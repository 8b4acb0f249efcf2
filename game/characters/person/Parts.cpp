// A person's figure put together from separately animated parts: body, hands, lower body, head
// and held item, each from its own pack, placed by a per-frame offset, layered in a per-frame
// order and rotated with the figure; the head shows the face, the wrestler may wear a costume.
#include <vector>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::CharaSebSetData;
using data::CharaSebSetWData;
using data::CharaSebWData;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::Seb;
using pivra::morla::util::Log;

namespace {

using Pack = Ref<ResourceManager>;

// The face flags in the order that picks the head's sprite set 0 to 7.
constexpr FixedArray<int, 8> FACE_FLAGS{
    Character2::GAMEFLAG_FACE_NORMAL, Character2::GAMEFLAG_FACE_SMILE,
    Character2::GAMEFLAG_FACE_SILENT, Character2::GAMEFLAG_FACE_ANGRY,
    Character2::GAMEFLAG_FACE_SAD,    Character2::GAMEFLAG_FACE_SAD2,
    Character2::GAMEFLAG_FACE_DOWN,   Character2::GAMEFLAG_FACE_UP};
// The open-mouth pictures lie this many frames after the closed ones: frame 2 becomes frame 6.
constexpr int MOUTH_OPEN_FRAMES = 4;
// This bit is tested on the character's row; the sprite set has a flag of its own, and both must
// be present before the walking head is shifted.
constexpr int CHARA_SPPROC_WALK_HEAD_PYD1 = 4096;
// The wrestling item part, and the part codes that draw the part before them again.
constexpr int PART_ITEM = 5;
// One number serves as both the sprite set and the image index in the effect pack.
constexpr int SEB_SWING = 43;

// How one of the three routines places and picks its parts.
struct Scheme {
  // The arm is subtracted from each turned offset. With rotate 0, and angles in degrees, it is (0,
  // -15) for TOWN, so a part moves down by 15 and up again by the lift of 12, before baseY is
  // added.
  int radius;  // R: the rotation's arm
  int lift;    // K
  int baseY;   // Y0
  int headPivotX, headPivotY;
  int pivotX, pivotY;
};
constexpr Scheme TOWN{15, 12, 7, 10, 20, 15, 30};
constexpr Scheme WRESTLING{20, 9, 0, 15, 30, 20, 40};

// One part ready to draw: pack, sprite set, image, frame and its offset.
struct Part {
  // Parts are kept by value, so the last one drawn can be repeated later with its own offset. A
  // null pack means that there is nothing to draw.
  Ptr<ResourceManager> pack;
  int seb = 0;
  int img = 0;
  int frame = 0;
  int dx = 0;
  int dy = 0;
  // Chooses the head's pivot in place of the common one when the figure is turned.
  bool head = false;
  // The entry of the draw order that drew it, for the log.
  int entry = -1;
};

int FaceSet(int gameFlag) {
  // When several face flags are set, the first in the table wins: smile and angry together give
  // set 1. Without a face flag the result is -1 and the caller keeps the set from the animation
  // row.
  for (int i = 0; i < FACE_FLAGS.Length(); i++) {
    if ((gameFlag & FACE_FLAGS[i]) != 0) return i;
  }
  return -1;
}

bool Listed(const Array<int>& list, int value) {
  if (!list) return false;
  for (const int v : list) {
    if (v == value) return true;
  }
  return false;
}

// The entry's offset when the row has one for that frame index, turned with the figure; otherwise
// the offset stays that of the part drawn before.
void PlaceBy(const Array<Array<int>>& offsets, int index, int rotate, const Scheme& scheme, int& dx,
             int& dy) {
  // An index outside the table leaves dx and dy untouched, which is why callers keep them outside
  // their loops.
  if (!offsets || index < 0 || index >= offsets.Length()) return;
  const Array<int>& offset = offsets[index];
  if (!offset || offset.Length() < 2) return;
  const Character2::Vector3D r =
      GameUtil::GetRotateVec(static_cast<float>(offset[0]), static_cast<float>(offset[1]), rotate);
  const float armX = static_cast<float>(scheme.radius) * GameUtil::Cos(rotate - 90);
  const float armY = static_cast<float>(scheme.radius) * GameUtil::Sin(rotate - 90);
  // Vector and arm are cut to whole numbers separately before subtracting, so parts sharing an arm
  // are all moved by the same whole amount.
  dx = ToInt(r.GetX()) - ToInt(armX);
  dy = ToInt(r.GetZ()) - ToInt(armY) - scheme.lift;
}

// Where the top-left corner of a frame's picture lies from the set's drawing point: the offset of
// its first sprite that shows an image, (0, 0) when it has none.
FixedArray<int, 2> PictureCorner(const Seb& seb, int frame) {
  for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
    const pivra::morla::ui::Sprite sprite = seb.GetSprite(frame, layer);
    // Layers without an image are passed over, so that an empty first layer does not decide the
    // corner.
    if (sprite && sprite.TexId() >= 0) return {sprite.X(), sprite.Y()};
  }
  return {0, 0};
}

// Draws one part at (x, y) turned about its pivot; a missing image is logged and skipped.
void DrawPart(Character2::Graphics& g, const Part& part, int x, int y, int rotate, int pivotX,
              int pivotY, const char* name) {
  const Ptr<ResourceManager>& pack = part.pack;
  // A pack without its images or sprite sets is passed over silently; only a bad or empty image
  // entry is logged.
  if (!pack || !pack->img || !pack->seb) return;
  if (part.img < 0 || part.img >= pack->img.Length()) {
    Log::Error(String("■Character2 Draw_chara parts ") + name + " imgId = " + part.img);
    return;
  }
  if (!pack->img[part.img]) {
    Log::Error(String("res.img[imgId] == null entry = ") + part.entry + " parts = " + name +
               " imgId = " + part.img + " seb = " + part.seb + " sebF = " + part.frame);
    return;
  }
  // The sprite set is checked before its first use, which is the look-up of the picture's corner
  // below.
  if (part.seb < 0 || part.seb >= pack->seb.Length() || !pack->seb[part.seb]) return;
  main::AppData& hub = *main::AppData::GetInstance();
  const Ref<Seb>& seb = pack->seb[part.seb];
  const bool turned = rotate != 0;
  if (turned) {
    // The pivot is counted from the top-left corner of the part's picture, but a sprite set turns
    // about its drawing point: the pivot moves by where that corner lies from the point.
    const FixedArray<int, 2> corner = PictureCorner(*seb, part.frame);
    // A pivot of 15 in a picture whose corner lies at -15 gives 0, the drawing point itself.
    const float px = static_cast<float>(pivotX + corner[0]);
    const float py = static_cast<float>(pivotY + corner[1]);
    pivra::morla::ui::Matrix& matrix = main::AppData::matrix_draw;
    // The matrix is shared by all drawing and still holds the turn of an earlier part, so it is
    // reset first.
    matrix.Reset();
    // The order matters: the pivot is moved to the origin, the turn is made there, and the pivot
    // is moved back. With the steps swapped the part would swing away from the figure.
    matrix.PostTranslate(-px, -py);
    matrix.PostRotate(static_cast<float>(rotate));
    matrix.PostTranslate(px, py);
    g.PushMatrix(matrix);
  }
  hub.DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, pack->img[part.img],
              part.frame);
  // This must match the push above under the same condition, and no return may be placed between
  // the two.
  if (turned) g.PopMatrix();
}

void DrawAt(Character2::Graphics& g, const Part& part, int ox, int oy, int rotate,
            const Scheme& scheme, const char* name) {
  // The scheme's base height is added here and not in the part's offset, so a repeated part gets
  // it once per drawing.
  DrawPart(g, part, ox + part.dx, oy + scheme.baseY + part.dy, rotate,
           part.head ? scheme.headPivotX : scheme.pivotX,
           part.head ? scheme.headPivotY : scheme.pivotY, name);
}

// The ints of a part code at a frame index: code and frame value.
bool CodeAt(const Array<Array<int>>& codes, int index, int& c, int& f) {
  // On a false result c and f keep their old values, so callers set them to 0 beforehand.
  if (!codes || index < 0 || index >= codes.Length()) return false;
  const Array<int>& code = codes[index];
  if (!code || code.Length() < 2) return false;
  c = code[0];
  f = code[1];
  return true;
}

}  // namespace

// Walks the row's draw order from back to front. Each entry picks a pack and an image, its code
// gives the sprite set and frame, and the offset table gives its place; without a row or set
// nothing is drawn.
void Character2::Draw_chara_static_rotate(Graphics& g, int ox, int oy, int seb, int direct,
                                          int animeIndex, int imgBody, int imgHand, int /*imgHat*/,
                                          int imgHead, int /*weaponDataId*/, int /*itemDataId*/,
                                          int gameFlag, int charaDataId, int rotate) {
  const Ptr<data::CharaSebData> row = CharaSebSetData::Get_charaSebData(seb, direct);
  const Ptr<CharaSebSetData> set = CharaSebSetData::Get_charaSebSetData(seb);
  if (!row || !set) return;
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::CharacterData> chara = hub.characterData_[charaDataId];
  // A referee's parts come from packs of their own, and the repeat entries of the draw order do
  // not apply to them.
  const bool referee = chara->Is_referee();
  const FixedArray<Pack, 3> packs{referee ? hub.resRefereeBody_ : hub.resCharaBody_,
                                  referee ? hub.resRefereeFrontHand_ : hub.resCharaHand_,
                                  referee ? hub.resRefereeHead_ : hub.resCharaHead_};
  const FixedArray<int, 3> images{imgBody, imgHand, imgHead};
  const Array<int>& order = row->food_drawOrder_;
  int index = animeIndex;
  int dx = 0;
  int dy = 0;
  Part previous;
  bool drawn = false;
  for (int n = 0; order && n < order.Length(); n++) {
    const int e = order[n];
    if (e == -1) continue;
    // With only the face wanted, the repeat entries are skipped along with the body and hands.
    if ((gameFlag & GAMEFLAG_FACE_ONLY) != 0 && e != data::CharaSebData::PARTS_SEBID_HEAD) continue;
    if (e > data::CharaSebData::PARTS_SEBID_HEAD) {
      // No part of its own: the part before is drawn once more.
      if (referee || !drawn) continue;
      // The part kept from before brings its own offset, so it lands exactly where it was first
      // drawn, now on top of whatever came between.
      DrawAt(g, previous, ox, oy, rotate, TOWN, "AGAIN");
      continue;
    }
    const Array<Array<int>>& codes = row->sebInfo_newVer_[e];
    // An index past the end of a part's table falls back to 0 and stays 0 for the parts that
    // follow in this call.
    if (!codes || index >= codes.Length()) index = 0;
    int c = 0;
    int f = 0;
    if (!CodeAt(codes, index, c, f)) continue;
    PlaceBy(row->offset_[e], index, rotate, TOWN, dx, dy);
    Part part{packs[e], 0, images[e], 0, dx, dy, e == data::CharaSebData::PARTS_SEBID_HEAD, e};
    if (part.head) {
      part.seb = c;
      part.frame = f;
      const int face = FaceSet(gameFlag);
      // A face flag replaces only the sprite set; the frame still comes from the animation row.
      if (face != -1) part.seb = face;
      // In these sets directions 0 and 3 have fixed head frames, while 1 and 2 keep the frame from
      // the row.
      if (set->IsSpProc(CharaSebSetData::SPPROCTYPE_ONLY_2DIRECT)) {
        if (direct == 0) part.frame = 1;
        if (direct == 3) part.frame = 2;
      } else if (chara->IsSpProc(CHARA_SPPROC_WALK_HEAD_PYD1) &&
                 set->IsSpProc(CharaSebSetData::SPPROCTYPE_WALK_HEAD_PYD1)) {
        // Only this part is shifted. The running dx and dy stay as they were, so a later part that
        // has no offset of its own does not pick up the head's shift.
        part.dx += direct <= 1 ? 2 : -2;
        part.dy += 1;
      }
      // Added after the frame has been chosen, so it works on the fixed frames too: direction 0 of
      // a two-direction set ends at 1 + 4 = 5.
      if ((gameFlag & GAMEFLAG_FACE_MOUTH_OPEN) != 0) part.frame += MOUTH_OPEN_FRAMES;
    } else {
      // The tens digit of the code is the sprite set, and the units digit moves the frame on by
      // pairs. Code 23 with frame value 1 gives set 2 and frame 1 + 2 * 3 = 7.
      part.seb = Mod(c, 100) / 10;
      part.frame = f + 2 * Mod(c, 10);
    }
    DrawAt(g, part, ox, oy, rotate, TOWN, data::CharaSebData::PARTS_NAME[e]);
    previous = part;
    drawn = true;
  }
}

// Works like the town routine, with two hands, a lower body, an item and an optional costume.
// Unlike there, a part with no code at the current index is logged and left out, not drawn at
// index 0.
void Character2::Draw_chara_static_rotate_wrestling(Graphics& g, int ox, int oy, int seb,
                                                    int direct, int animeIndex, int imgBody,
                                                    int imgHand, int imgLower, int imgHead,
                                                    int itemDataId, int gameFlag,
                                                    int /*charaDataId*/, int rotate, int imgCostume,
                                                    int aniIndex) {
  const Ptr<CharaSebWData> row = CharaSebSetWData::Get_charaSebWData(seb, direct);
  const Ptr<CharaSebSetWData> set = CharaSebSetWData::Get_charaSebSetWData(seb);
  if (!row || !set) return;
  main::AppData& hub = *main::AppData::GetInstance();
  // The kind of animation decides which family of packs supplies the body, hands and lower body;
  // the head pack is common to both.
  const bool match = set->Is_matchSeb();
  const FixedArray<Pack, 5> packs{match ? hub.resCharaW2Upper_ : hub.resCharaW3Upper_,
                                  match ? hub.resCharaW2FrontHand_ : hub.resCharaW3FrontHand_,
                                  match ? hub.resCharaW2BehindHand_ : hub.resCharaW3BehindHand_,
                                  match ? hub.resCharaW2Lower_ : hub.resCharaW3Lower_,
                                  hub.resCharaWHead_};
  // Both hands use the same image number and differ only in their pack.
  const FixedArray<int, 5> images{imgBody, imgHand, imgHand, imgLower, imgHead};
  // The alternative order applies only on the animation indexes listed for it, and only when it
  // has entries; otherwise the normal order is used.
  const bool listed1 = row->drawOrder1_ && row->drawOrder1_.Length() > 0 &&
                       Listed(row->draw1_useAnimeIndexAry_, animeIndex);
  const Array<int>& order = listed1 ? row->drawOrder1_ : row->drawOrder_;
  const bool costume = imgCostume != -1 && set->IsSpProc(CharaSebSetWData::SPPROCTYPE_COSTUME);
  int bodyCode = 0;
  int bodyFrame = 0;
  // Read ahead of the loop because the costume's frame depends on the body's code, wherever the
  // body comes in the draw order. If there is no code it stays 0.
  CodeAt(row->sebInfo_newVer_[CharaSebWData::PARTS_SEBID_BODY], animeIndex, bodyCode, bodyFrame);
  int dx = 0;
  int dy = 0;
  Part previous;
  bool drawn = false;
  for (int n = 0; order && n < order.Length(); n++) {
    const int e = order[n];
    if (e == -1) continue;
    if ((gameFlag & GAMEFLAG_FACE_ONLY) != 0 && e != CharaSebWData::PARTS_SEBID_HEAD) continue;
    if (e > PART_ITEM) {
      if (drawn) DrawAt(g, previous, ox, oy, rotate, WRESTLING, "AGAIN");
      continue;
    }
    if (e == PART_ITEM) {
      // The item has an offset table of its own. An index missing from it leaves the item at the
      // place of the part before.
      PlaceBy(row->food_offset_, animeIndex, rotate, WRESTLING, dx, dy);
      Part item{nullptr, 0, 0, 0, dx, dy, false, e};
      const bool weapon = set->IsSpProc(CharaSebSetWData::SPPROCTYPE_WEAPONATTACK);
      const bool mist = set->IsSpProc(CharaSebSetWData::SPPROCTYPE_POISONMIST);
      // An id outside the item table gives a null row, which is tested before each use below.
      const Ptr<data::ItemData> itemRow =
          itemDataId >= 0 && hub.itemData_ && itemDataId < hub.itemData_.Length()
              ? Ptr<data::ItemData>(hub.itemData_[itemDataId])
              : nullptr;
      if (weapon || mist) {
        // The mist shows nothing at these two indexes. Leaving here keeps the earlier part as the
        // one to be repeated.
        if (mist && (animeIndex == 0 || animeIndex == 4)) continue;
        if (!itemRow) {
          Log::Error(String("■Character2 Draw_chara_static_rotate_wrestling() itemDataId = ") +
                     itemDataId);
          continue;
        }
        item.pack = hub.resMatchUI_;
        item.seb = itemRow->weaponImgInfo_;
        item.img = itemRow->weaponImgInfo_;
        // Each index has two frames, the second for direction 1. The mist has none for index 0, so
        // its frames start two earlier: index 1 in direction 1 is frame 3 for a weapon and 1 for
        // the mist.
        item.frame = 2 * animeIndex + (direct == 1 ? 1 : 0) - (mist ? 2 : 0);
        DrawAt(g, item, ox, oy, rotate, WRESTLING, CharaSebWData::PARTS_NAME[PART_ITEM]);
        if (weapon && aniIndex == 1) {
          // The swing is placed from the figure's origin and is not turned with it. Directions 0
          // and 1 put it on the right with frame 0, the other two on the left with frame 1.
          const bool right = direct <= 1;
          Part swing{hub.resEffect_, SEB_SWING, SEB_SWING, right ? 0 : 1, 0, 0, false, e};
          DrawPart(g, swing, right ? ox + 2 : ox - 32, oy - 31, 0, 0, 0, "SWING");
        }
      } else if (itemRow) {
        const Array<int> icon = itemRow->Get_iconParam();
        item.pack = hub.resWrestlingCom_;
        // The icon's values come in the order image, sprite set, frame.
        item.img = icon[0];
        item.seb = icon[1];
        item.frame = icon[2];
        DrawAt(g, item, ox, oy, rotate, WRESTLING, CharaSebWData::PARTS_NAME[PART_ITEM]);
      }
      previous = item;
      // Without an item row the kept part has no pack, so repeats are switched off until another
      // part has been drawn.
      drawn = item.pack != nullptr;
      continue;
    }
    int c = 0;
    int f = 0;
    if (!CodeAt(row->sebInfo_newVer_[e], animeIndex, c, f)) {
      Log::Info(String("■Character2 Draw_chara_static_rotate_wrestling() no part ") + e + " at " +
                animeIndex);
      continue;
    }
    PlaceBy(row->offset_[e], animeIndex, rotate, WRESTLING, dx, dy);
    // The hundreds of the code choose a block of images, the tens the sprite set and the units the
    // frame. Code 213 with frame value 2 means image + 200, set 1 and frame 10 * 2 + 3 = 23.
    const int group = 100 * (c / 100);
    Part part{packs[e], 0, images[e] + group, 0, dx, dy, e == CharaSebWData::PARTS_SEBID_HEAD, e};
    if (part.head) {
      part.seb = c;
      part.frame = f;
      const int face = FaceSet(gameFlag);
      if (face != -1) part.seb = face;
      // A sleeping head is moved 7 sideways and 7 down, to one side for directions 0 and 2 and to
      // the other for 1 and 3.
      if ((gameFlag & GAMEFLAG_SLEEP) != 0) {
        part.dx += direct == 0 || direct == 2 ? 7 : -7;
        part.dy += 7;
      }
      // Only frames 0 to 3 have an open-mouth partner 4 further on; a frame already past 3 is left
      // alone.
      if ((gameFlag & GAMEFLAG_FACE_MOUTH_OPEN) != 0 && part.frame <= 3) {
        part.frame += MOUTH_OPEN_FRAMES;
      }
    } else {
      part.seb = Mod(c, 100) / 10;
      part.frame = 10 * f + Mod(c, 10);
    }
    DrawAt(g, part, ox, oy, rotate, WRESTLING, CharaSebWData::PARTS_NAME[e]);
    previous = part;
    drawn = true;
    // The costume is a second picture laid over the front hand and the lower body, using the place
    // just worked out for that part.
    if (costume &&
        (e == CharaSebWData::PARTS_SEBID_HAND_FRONT || e == CharaSebWData::PARTS_SEBID_LOWER)) {
      // The layer is a copy, so the part remembered for repeats stays the plain one, and a repeat
      // draws it without the costume.
      Part layer = part;
      layer.pack = hub.resCharaW2Costume_;
      // The front hand's costume images lie 100 after those for the lower body.
      layer.img = e == CharaSebWData::PARTS_SEBID_HAND_FRONT ? imgCostume + 100 : imgCostume;
      // Animation set 0 uses the sprite set of the direction itself, and every other one uses the
      // set four further on: direction 2 gives 2 or 6.
      layer.seb = seb != 0 ? direct + 4 : direct;
      layer.frame = Mod(bodyCode, 10);
      DrawAt(g, layer, ox, oy, rotate, WRESTLING, "COSTUME");
    }
  }
}

// Draws two wrestlers in one interleaved order, so that parts of one can lie between parts of the
// other. Images, frame, turn and flags come from each one's draw_param, which must be filled in
// beforehand.
void Character2::Draw_chara_static_rotate_wrestling2(Graphics& g, Ptr<Character2> chara1, int ox1,
                                                     int oy1, Ptr<Character2> chara2, int ox2,
                                                     int oy2) {
  main::AppData& hub = *main::AppData::GetInstance();
  const FixedArray<Ptr<Character2>, 2> charas{chara1, chara2};
  FixedArray<Ptr<CharaSebWData>, 2> rows{};
  for (int w = 0; w < 2; w++) {
    const Array<int>& p = charas[w]->draw_param;
    rows[w] = CharaSebSetWData::Get_charaSebWData(p[DRAW_SEB], p[DRAW_DIRECT]);
    // Both rows are needed for a joint order, so if either is missing neither wrestler is drawn.
    if (!rows[w]) return;
  }
  const Ptr<CharaSebSetWData> set1 =
      CharaSebSetWData::Get_charaSebSetWData(chara1->draw_param[DRAW_SEB]);
  // The first wrestler's animation set chooses the packs for both figures.
  const bool match = set1 && set1->Is_matchSeb();
  const FixedArray<Pack, 5> packs{match ? hub.resCharaW2Upper_ : hub.resCharaW3Upper_,
                                  match ? hub.resCharaW2FrontHand_ : hub.resCharaW3FrontHand_,
                                  match ? hub.resCharaW2BehindHand_ : hub.resCharaW3BehindHand_,
                                  match ? hub.resCharaW2Lower_ : hub.resCharaW3Lower_,
                                  hub.resCharaWHead_};
  const CharaSebWData& row1 = *rows[0];
  // The order likewise follows the first wrestler's animation index, even for the second one's
  // parts.
  const int h = chara1->draw_param[DRAW_SEBF];
  std::vector<int> order;
  if (row1.drawOrder2_ && row1.drawOrder2_.Length() > 0) {
    // Two lists of indexes can each call up a special joint order; the first list is asked first,
    // and the plain joint order serves all other indexes.
    const Array<int>& chosen = Listed(row1.draw2_useAnimeIndexAry_, h)    ? row1.drawOrder2_2_
                               : Listed(row1.draw2_useAnimeIndexAry2_, h) ? row1.drawOrder2_3_
                                                                          : row1.drawOrder2_;
    for (int i = 0; chosen && i < chosen.Length(); i++) order.push_back(chosen[i]);
  } else {
    const bool listed1 = Listed(row1.draw1_useAnimeIndexAry_, h);
    const Array<int>& base = row1.drawOrder_;
    // Without a joint order the first wrestler's parts all come before the second's, both in the
    // first one's order. Adding 10 marks an entry as the second's.
    for (int w = 0; w < 2; w++) {
      for (int i = 0; base && i < base.Length(); i++) {
        if (listed1) {
          if (!row1.drawOrder1_ || i >= row1.drawOrder1_.Length()) continue;
          order.push_back(row1.drawOrder1_[i] + 10 * w);
        } else {
          order.push_back(base[i] + 10 * w);
        }
      }
    }
  }
  // Each wrestler has a running offset, so a part without one of its own falls back to the same
  // figure's last place and not to the opponent's.
  FixedArray<int, 2> dx{};
  FixedArray<int, 2> dy{};
  Part previous;
  bool drawn = false;
  for (const int e : order) {
    if (e < 0) continue;
    // Entry 14 is part 4 of the second wrestler, and entry 4 is the same part of the first.
    const int w = e >= 10 ? 1 : 0;
    const int p = e % 10;
    const Array<int>& param = charas[w]->draw_param;
    const int ox = w == 1 ? ox2 : ox1;
    const int oy = w == 1 ? oy2 : oy1;
    const int rotate = param[DRAW_ROTATE];
    const int index = param[DRAW_SEBF];
    const int gameFlag = param[DRAW_GAMEFLAG];
    if ((gameFlag & GAMEFLAG_FACE_ONLY) != 0 && p != CharaSebWData::PARTS_SEBID_HEAD) continue;
    if (p > PART_ITEM) {
      if (drawn) DrawAt(g, previous, ox, oy, rotate, WRESTLING, "AGAIN");
      continue;
    }
    if (p == PART_ITEM) {
      const int itemId = param[DRAW_ITEMDATAID];
      // Animation set 2 shows no item here. This check comes before the offset is worked out, so a
      // skipped item does not move the parts after it.
      if (param[DRAW_SEB] == 2 || itemId < 0 || !hub.itemData_ ||
          itemId >= hub.itemData_.Length() || !hub.itemData_[itemId]) {
        continue;
      }
      PlaceBy(rows[w]->food_offset_, index, rotate, WRESTLING, dx[w], dy[w]);
      const Array<int> icon = hub.itemData_[itemId]->Get_iconParam();
      const Part item{hub.resVessaCom_, icon[1], icon[0], icon[2], dx[w], dy[w], false, e};
      DrawAt(g, item, ox, oy, rotate, WRESTLING, CharaSebWData::PARTS_NAME[PART_ITEM]);
      previous = item;
      drawn = true;
      continue;
    }
    int c = 0;
    int f = 0;
    if (!CodeAt(rows[w]->sebInfo_newVer_[p], index, c, f)) continue;
    PlaceBy(rows[w]->offset_[p], index, rotate, WRESTLING, dx[w], dy[w]);
    const FixedArray<int, 5> images{param[DRAW_IMG_BODY], param[DRAW_IMG_HAND],
                                    param[DRAW_IMG_HAND], param[DRAW_IMG_LOWER],
                                    param[DRAW_IMG_HEAD]};
    // The code is split as in the routine for one wrestler: hundreds for the image block, tens for
    // the sprite set and units within the frame.
    Part part{packs[p], 0,     images[p] + 100 * (c / 100),          0,
              dx[w],    dy[w], p == CharaSebWData::PARTS_SEBID_HEAD, e};
    if (part.head) {
      part.seb = c;
      part.frame = f;
      const int face = FaceSet(gameFlag);
      if (face != -1) part.seb = face;
      if ((gameFlag & GAMEFLAG_FACE_MOUTH_OPEN) != 0) part.frame += MOUTH_OPEN_FRAMES;
    } else {
      part.seb = Mod(c, 100) / 10;
      part.frame = 10 * f + Mod(c, 10);
    }
    DrawAt(g, part, ox, oy, rotate, WRESTLING, CharaSebWData::PARTS_NAME[p]);
    previous = part;
    drawn = true;
  }
}

void Character2::Draw_scaled(Graphics& g, float scale, int x, int y,
                             const std::function<void()>& draw) {
  using pivra::morla::ui::Matrix;
  // A scale has to act on top of whatever placing is in force, so the method first asks whether a
  // local matrix is pushed and then chooses one of two ways to apply it.
  if (g.CheckLocalMatrix()) {
    // Under another matrix the world's cannot be set: each part is scaled where it stands.
    g.PushMatrix(Matrix::Scale(scale, scale));
    // The pop runs when the scope is left, after the drawing has finished, and also when the
    // drawing throws.
    const Finally pop([&g] { g.PopMatrix(); });
    return draw();
  }
  // With no matrix pushed the world matrix places every drawing, so the parts' places scale too.
  const Matrix world = g.GetMatrix();
  // Scaling about (x, y) keeps that point where it is, and the world matrix is joined on so that
  // the view's own placing still applies.
  g.SetMatrix(
      Matrix::Scale(scale, scale, static_cast<float>(x), static_cast<float>(y)).PostConcat(world));
  // The world matrix is put back on every way out; otherwise all later drawing would stay scaled.
  const Finally restore([&g, &world] { g.SetMatrix(world); });
  draw();
}

}  // namespace quilmar::game
