// The effects a person shows above itself, and its speech balloons.
#include <vector>

#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/Balloon.h"
#include "game/characters/Character2.h"
#include "game/characters/person/GainColumns.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/FukidashiData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

// Per effect id: type, rise distance in pixels, rise or animation time, life in advances.
const FixedArray<FixedArray<int, Character2::ED_END + 1>, Character2::EFF_MAX>
    Character2::EFFECT_DATA{FixedArray<int, 4>{0, 0, 0, 20},   FixedArray<int, 4>{0, 0, 0, 0},
                            FixedArray<int, 4>{0, 0, 0, 0},    FixedArray<int, 4>{0, 0, 0, 40},
                            FixedArray<int, 4>{0, 0, 0, 28},   FixedArray<int, 4>{1, 24, 10, 20},
                            FixedArray<int, 4>{1, 20, 10, 28}, FixedArray<int, 4>{1, 20, 10, 28},
                            FixedArray<int, 4>{1, 15, 10, 68}, FixedArray<int, 4>{2, 0, 20, 20},
                            FixedArray<int, 4>{2, 0, 36, 36},  FixedArray<int, 4>{2, 0, 30, 30},
                            FixedArray<int, 4>{2, 0, 16, 16},  FixedArray<int, 4>{2, 0, 59, 59},
                            FixedArray<int, 4>{2, 0, 59, 59},  FixedArray<int, 4>{2, 0, 8, 8},
                            FixedArray<int, 4>{2, 0, 1, 1},    FixedArray<int, 4>{2, 0, 60, 60},
                            FixedArray<int, 4>{1, 20, 10, 28}, FixedArray<int, 4>{2, 0, 12, 12}};

using main::AppData;
using pivra::morla::ui::Balloon;

namespace {

// The research-point rise: from 35 to 47 pixels up in the first 12 / 2 advances, in thousandths;
// it lives 28.
constexpr FixedArray<int, 2> EFF_GOLF_RESEARCHPGET_Y2{35, 47};
constexpr FixedArray<int, 2> EFF_GOLF_RESEARCHPGET_TIME2{12, 28};
constexpr int RESEARCHP_Y_START = EFF_GOLF_RESEARCHPGET_Y2[0];
constexpr int RESEARCHP_Y_END = EFF_GOLF_RESEARCHPGET_Y2[1];
constexpr int RESEARCHP_TIME = EFF_GOLF_RESEARCHPGET_TIME2[0];
// The facility's recovery steps; the shown value moves between the first two counts.
constexpr FixedArray<int, 3> TENANTUSE_ANIME_RECOVER2{10, 20, 50};
constexpr int RECOVER_EFF_START = TENANTUSE_ANIME_RECOVER2[0];
constexpr int RECOVER_EFF_END = TENANTUSE_ANIME_RECOVER2[1];
// The sleep mark: cumulative times, frames and offsets.
constexpr FixedArray<int, 8> MYHOME_TIME{3, 6, 9, 12, 18, 21, 24, 27};
constexpr FixedArray<int, 8> MYHOME_FRAME{-1, 0, 1, 2, 3, 2, 1, 0};
constexpr FixedArray<FixedArray<int, 2>, 8> MYHOME_OFF{
    {{0, 0}, {0, 0}, {0, -1}, {1, -2}, {2, -3}, {1, -2}, {0, -1}, {0, 0}}};
constexpr int SEB_SLEEP_SIDE = 22;
constexpr int SEB_SLEEP_FRONT = 21;
constexpr int SEB_SPARKLE = 2;
constexpr int SEB_RECOVERY = 41;
constexpr int SEB_TOUCH_ITEM = 422;
constexpr int IMG_BALLOON_WHITE = 215;
constexpr int IMG_BALLOON_TAIL = 216;
constexpr int IMG_BALLOON_YELLOW = 240;
constexpr int BALLOON_FONT_SIZE = 10;
constexpr int METER_ASSEMBLE = 36;
constexpr int COLOR_FUKIDASHI_RED = pivra::morla::ui::Graphics::GetColorOfRGB(255, 56, 56);
constexpr int COLOR_FUKIDASHI_YELLOW = pivra::morla::ui::Graphics::GetColorOfRGB(197, 0, 23);

int ResearchPointV0() {
  return ToInt(GameUtil::SetVStop(static_cast<float>((RESEARCHP_Y_END - RESEARCHP_Y_START) * 1000),
                                  RESEARCHP_TIME / 2));
}

int ResearchPointA() {
  return ToInt(GameUtil::SetAStop(static_cast<float>((RESEARCHP_Y_END - RESEARCHP_Y_START) * 1000),
                                  RESEARCHP_TIME / 2));
}

// The shared balloon of the persons, made on first use: no text of its own and no frame, its body
// drawn by the callback.
Balloon& balloon_() {
  static Balloon tmpBalloon_("", AppData::COLOR_FUKIDASHI1);
  static bool ready = false;
  if (!ready) {
    tmpBalloon_.SetFontSize(BALLOON_FONT_SIZE);
    tmpBalloon_.SetSeb(nullptr);
    ready = true;
  }
  return tmpBalloon_;
}

void DrawFrom(Character2::Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& pack, int id,
              int frame, int x, int y) {
  if (!pack || !pack->seb || !pack->img || id >= pack->seb.Length() || id >= pack->img.Length() ||
      !pack->seb[id] || !pack->img[id]) {
    return;
  }
  AppData::GetInstance()->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), pack->seb[id],
                                  pack->img[id], frame);
}

Ptr<pivra::morla::ui::Image> ImageOf(const Ref<pivra::morla::ui::ResourceManager>& pack, int id) {
  if (!pack || !pack->img || id >= pack->img.Length()) return nullptr;
  return pack->img[id];
}

// Heights of the two balloon bodies, the white one's with its tail, and the room left between
// balloons that rise clear of each other.
constexpr int BALLOON_HEIGHT_WHITE = 22;
constexpr int BALLOON_HEIGHT_YELLOW = 25;
constexpr int BALLOON_GAP = 1;
// A speaker's face over his feet, which the balloons of others keep clear of.
constexpr int FACE_HALF_WIDTH = 7, FACE_TOP = 30, FACE_BOTTOM = 14;

struct PlacedBalloon {
  int left, top, right, bottom;
};

std::vector<PlacedBalloon>& PlacedBalloons() {
  static std::vector<PlacedBalloon> placed;
  return placed;
}

// Where a balloon's body stands relative to what it hangs from: its tail (or none) points down at
// its speaker from above him, or up at his feet from below.
enum class Tail { NONE, DOWN, UP };

// The height of the white body, and the part of it over which the tail's picture is drawn.
constexpr int BODY_HEIGHT_WHITE = 18;
constexpr int TAIL_OVERLAP = 3;
// How far below a speaker's feet the tail of a balloon under him ends.
constexpr int BELOW_FEET = 1;

// The balloon's body: a plate as wide as the text and the text on it. `speakerX` is the speaker's
// x relative to the body's middle, where the tail points; a white balloon that rose clear of
// another has no tail, which would point into the balloon below rather than at its speaker.
void DrawBalloonBody(Character2::Graphics& g, float top, float centre, const String& text,
                     int color, int type, Tail tail, int speakerX) {
  AppData& hub = *AppData::GetInstance();
  const int x = ToInt(centre);
  const int y = ToInt(top) - 22 + (tail == Tail::UP ? BALLOON_HEIGHT_WHITE - BODY_HEIGHT_WHITE : 0);
  const int w = form::SubFormText::Get_strLen(g, text, BALLOON_FONT_SIZE);
  // The plates are drawn at once rather than in a fill bracket, so that the pieces join the draw of
  // the balloon before (its tail comes from the same picture) instead of making one of their own.
  if (type == Character2::FUKIDASHI_TYPE_YELLOW) {
    const Ptr<pivra::morla::ui::Image> plate = ImageOf(hub.resWrestlingCom_, IMG_BALLOON_YELLOW);
    if (plate) {
      const int iw = plate->GetWidth();
      hub.Draw_extendImg_yoko(g, plate, x - (w + 30) / 2, ToInt(top) - 22, w + 30, 25,
                              {0, 0, 6, 25}, {6, 0, iw - 12, 25}, {iw - 6, 0, 6, 25}, false);
    }
    form::SubFormText::DrawString_colorAndFontSize(g, text, x, ToInt(top) - 15,
                                                   COLOR_FUKIDASHI_YELLOW, BALLOON_FONT_SIZE + 1,
                                                   Character2::Graphics::ANCHOR_CENTER);
    return;
  }
  const Ptr<pivra::morla::ui::Image> plate = ImageOf(hub.resZorvikCom_, IMG_BALLOON_WHITE);
  const int left = x - (w + 14) / 2;
  if (plate) {
    hub.Draw_extendImg_yoko(g, plate, left, y, w + 14, 18, {0, 0, 8, 18}, {8, 0, 36, 18},
                            {44, 0, 8, 18}, false);
  }
  form::SubFormText::DrawString_colorAndFontSize(g, text, x, y + 4, color, BALLOON_FONT_SIZE,
                                                 Character2::Graphics::ANCHOR_CENTER);
  if (tail == Tail::NONE) return;
  const Ptr<pivra::morla::ui::Image> tailImage = ImageOf(hub.resZorvikCom_, IMG_BALLOON_TAIL);
  if (!tailImage) return;
  const int tw = tailImage->GetWidth();
  const int tx = game::BalloonRoom::TailX({left, y, left + w + 14, y + BODY_HEIGHT_WHITE},
                                          x + speakerX - 3, tw);
  if (tail == Tail::DOWN) {
    g.DrawImage(tailImage, static_cast<float>(tx),
                static_cast<float>(y + BODY_HEIGHT_WHITE - TAIL_OVERLAP));
    return;
  }
  // Under its speaker the tail is the same picture upside down, on the body's top edge.
  g.SetFlipMode(Character2::Graphics::FLIP_VERTICAL);
  g.DrawImage(tailImage, static_cast<float>(tx),
              static_cast<float>(y + TAIL_OVERLAP - tailImage->GetHeight()));
  g.SetFlipMode(Character2::Graphics::FLIP_NONE);
}

}  // namespace

void Character2::AddEffectCharaFukidashi(int wait, int fukidashiTime, int charaFukidashiId,
                                         int charaFukidashiIndex, int fukidashiType,
                                         const String& strArg) {
  effect_.InsertElementAt(Array<int>{EFF_CHARAFUKIDASHI, -wait, fukidashiTime, charaFukidashiId,
                                     charaFukidashiIndex, fukidashiType},
                          0);
  paramS_[PARAMS_FUKIDASHI_ARG] = strArg;
}

void Character2::AddEffectCharaFukidashi2(int wait, int fukidashiTime, const String& str) {
  effect_.InsertElementAt(Array<int>{EFF_CHARAFUKIDASHI_STR, -wait, fukidashiTime}, 0);
  paramS_[PARAMS_FUKIDASHI_STR] = str;
}

void Character2::AddEffectSatSmoke(int effId, int wait, int sx, int sy) {
  effect_.Add(Array<int>{effId, -wait, sx, sy});
}

void Character2::AddEffectVStop(int id, int addCx, int addCy, int wait, Span<const int> ary) {
  Array<int> effect(6 + ary.Length());
  effect[0] = id;
  effect[1] = -wait;
  effect[2] = addCx;
  effect[3] = addCy * 100;
  effect[4] = effectV0_[id];
  effect[5] = effectA_[id];
  for (int i = 0; i < ary.Length(); i++) effect[6 + i] = ary[i];
  effect_.Add(effect);
}

void Character2::Add_effect_getResearchPoint(int researchPointId, int wait) {
  if (researchPointId == -1) return;
  effect_.Add(Array<int>{EFF_GOLF_RESEARCHP_GET, -wait, researchPointId, ResearchPointV0(),
                         ResearchPointA()});
}

void Character2::Update_effect() {
  for (int i = 0; i < effect_.Size();) {
    const Array<int> effect = effect_[i];
    const int kind = effect[0];
    effect[1]++;
    const int count = effect[1];
    const FixedArray<int, ED_END + 1>& row = EFFECT_DATA[kind];
    if (row[ED_TYPE] == EFTYPE_VSTOP && count >= 0 && count < row[ED_TIME] && effect.Length() > 5) {
      effect[4] += effect[5];
      effect[3] -= effect[4];
    }
    Advance_effect(effect);
    if (count >= Effect_life(effect)) {
      effect_.RemoveElementAt(i);
    } else {
      i++;
    }
  }
  Update_throwDownEff();
}

void Character2::Advance_effect(const Array<int>& effect) {
  const int count = effect[1];
  switch (effect[0]) {
    case EFF_GETMONEY:
      if (count == 1) apdat_->Add_money(effect[4], effect[7]);
      break;
    case EFF_GOLF_RESEARCHP_GET:
      if (count == 1) udat_->Add_researchPoint(effect[2], 1);
      break;
    case EFF_GOLF_RESEARCHP_GET2:
      if (count == 1) udat_->Add_researchPoint(effect[6], 1);
      break;
    case EFF_SE:
      if (count == 1) apdat_->PlaySe(effect[2]);
      break;
    case EFF_RECOVER_PHYSICAL: {
      // Nothing moves during the start wait: the start and goal are those of this recovery only
      // once its count reaches 1.
      if (count < 1) break;
      const Ptr<data::CharacterData> row = Get_characterData();
      if (count == 1) Add_physical(row->Get_gameHpMax() * effect[2] / 100, true);
      const int value = GameUtil::RateConvert(count, RECOVER_EFF_START, RECOVER_EFF_END,
                                              paramI_[PARAMI_PHYSICAL_EFF_START],
                                              paramI_[PARAMI_PHYSICAL_EFF_GOAL], true);
      paramI_[PARAMI_PHYSICAL_NOW] = value;
      if (row->Get_gameHp(0) < value) row->Set_gameHp(0, value);
      break;
    }
    default: break;
  }
}

void Character2::Update_throwDownEff() {
  if (paramI_[PARAMI_THROWDOWN_EFF_CNT] > 0) paramI_[PARAMI_THROWDOWN_EFF_CNT]--;
}

void Character2::RemoveEffect(int effId) {
  for (int i = effect_.Size() - 1; i >= 0; i--) {
    if (effect_[i][0] == effId) effect_.RemoveElementAt(i);
  }
}

void Character2::Remove_charaFukidashi(int charaFukidashiId) {
  for (int i = effect_.Size() - 1; i >= 0; i--) {
    if (effect_[i][0] == EFF_CHARAFUKIDASHI && effect_[i][3] == charaFukidashiId) {
      effect_.RemoveElementAt(i);
    }
  }
}

void Character2::RemoveAllEffect() {
  for (int i = effect_.Size() - 1; i >= 0; i--) effect_.RemoveElementAt(i);
}

void Character2::Add_physical(int add, bool isAnime) {
  const Ptr<data::CharacterData> row = Get_characterData();
  const int max = row->Get_gameHpMax();
  const int cur = row->Get_gameHp(0);
  const int value = AppData::Clamp(cur + add, 0, max);
  if (isAnime) {
    paramI_[PARAMI_PHYSICAL_EFF_START] = cur;
    paramI_[PARAMI_PHYSICAL_EFF_GOAL] = value;
  } else {
    paramI_[PARAMI_PHYSICAL_NOW] = value;
  }
}

void Character2::Draw_effect(Graphics& g, int ox, int oy, int /*fukidashiAy*/) {
  Draw_addExp(g, ox, oy);
  for (int i = 0; i < effect_.Size(); i++) {
    const Array<int> effect = effect_[i];
    const int count = effect[1];
    if (count < 0) continue;
    switch (effect[0]) {
      case EFF_CHARAFUKIDASHI:
        if (Is_exist_touchFukidashi()) break;
        Draw_charaFukidasi_cpos(g, ox, Is_draw_assembleStateMeter() ? oy - 62 : oy - 52, effect[3],
                                effect[4], effect.Length() < 6 ? 0 : effect[5], oy);
        break;
      case EFF_CHARAFUKIDASHI_STR:
        if (Is_exist_touchFukidashi()) break;
        Draw_charaFukidasi_cpos(g, ox, oy - 52, paramS_[PARAMS_FUKIDASHI_STR],
                                AppData::COLOR_FUKIDASHI1, FUKIDASHI_TYPE_NORMAL, oy);
        break;
      case EFF_GOLF_RESEARCHP_GET: {
        const int rise = RESEARCHP_TIME * 75 / 100;
        const int height =
            count < rise ? RESEARCHP_Y_START +
                               (count * effect[3] + count * (count + 1) * effect[4] / 2) / 1000
                         : (RESEARCHP_Y_START + RESEARCHP_Y_END) / 2;
        UserData::Draw_researchPointIcon(g, ox - 8, oy - height, effect[2]);
        break;
      }
      case EFF_PARAM_UP: {
        if (!Is_effectShown(effect)) break;
        const int paramId = effect[6];
        const int value = effect[7];
        const int w = (8 * AppData::GetFig(value) + 27) / 2;
        // Beside the gains of one next to him, where they would meet.
        const int gx = ox + GainShift(*this);
        const int y = oy + effect[3] / 100 - 8;
        // A gain that meets a panel over the town, as of a wrestler standing behind the fixture
        // plate, is left out: shown in pieces, its figures would read as the panel's own.
        if (BalloonRoom::UnderPanel({gx - w, y, gx + w, y + 16})) break;
        // The full icon, whose 16 pixels the width above counts: the small one floated apart
        // from its figures.
        data::CharacterData::Draw_paramIcon(g, gx - w, y, paramId, Graphics::ANCHOR_LEFT, false);
        if (value >= 1) {
          apdat_->Draw_plusValue2(g, gx + w, y + 3, value, 3, 4, 0, 11, 0);
        } else {
          apdat_->Draw_minusValue2(g, gx + w, y + 3, -value, 6, 4, 0, 12, 0);
        }
        break;
      }
      case EFF_EFF02:
        DrawFrom(g, apdat_->resEffect_, SEB_SPARKLE, Mod(count / 4, 4), ox, oy + 4);
        break;
      case EFF_RECOVERY02:
        DrawFrom(g, apdat_->resEffect_, SEB_RECOVERY, Mod(count, 12) / 4, ox, oy);
        break;
      default: break;
    }
  }
}

int Character2::Effect_life(const Array<int>& effect) {
  const int kind = effect[0];
  if (kind == EFF_CHARAFUKIDASHI || kind == EFF_CHARAFUKIDASHI_STR) return effect[2];
  // A later gain of a row shows for as long as the first, from its own turn on.
  const int turn = kind == EFF_PARAM_UP && effect.Length() >= 9 ? effect[8] : 0;
  return EFFECT_DATA[kind][ED_END] + turn;
}

bool Character2::Is_effectShown(const Array<int>& effect) {
  if (effect[1] < 0) return false;
  // A later icon of a row of gains waits unseen while it rises with the first.
  return effect[0] != EFF_PARAM_UP || effect.Length() < 9 || effect[1] >= effect[8];
}

bool Character2::Is_exist_touchFukidashi() const {
  const int state = paramI_[PARAMI_TOUCNFUKIDASHI_STATE];
  if (state == TOUCHFUKIDASHI_STATE_DRAW_FRIENDPOINT) return true;
  if (game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_CHARA_SLEEP)) return false;
  return state != TOUCHFUKIDASHI_STATE_NONE && state != TOUCHFUKIDASHI_STATE_WAIT;
}

void Character2::Draw_touchFukidashi(Graphics& g, int ox, int oy) {
  const int state = paramI_[PARAMI_TOUCNFUKIDASHI_STATE];
  if (state == TOUCHFUKIDASHI_STATE_DRAW_GUESTITEM) {
    DrawFrom(g, apdat_->resCom_, SEB_TOUCH_ITEM, 0, ox + 1, oy - 32);
  } else if (state == TOUCHFUKIDASHI_STATE_DRAW_FRIENDPOINT &&
             Check_gameFlag(GAMEFLAG_TOUCHFUKIDASHI_FRIEND_DOUBLE)) {
    apdat_->Draw_multiValue2(g, ox + 6, oy - 12, 2, 17, main::AppData::NUMFRAME_PLAIN_TIMES, 0, 1,
                             1);
  }
}

void Character2::Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, int fukidashiId,
                                         int fukidashiIndex, int fukidashiType,
                                         std::optional<int> footY) {
  const Ptr<data::CharaFukidashiData> row = apdat_->charaFukidashiData_[fukidashiId];
  const Ptr<data::FukidashiAllData> line =
      apdat_->fukidashiAllData_[row->comment_dataId_[fukidashiIndex]];
  const String text = pivra::morla::util::StringUtil::Replace(
      pivra::morla::util::Language::LT(line->name_).Trim(), paramS_[PARAMS_FUKIDASHI_ARG]);
  const int color = row->Check(1) ? COLOR_FUKIDASHI_RED : AppData::COLOR_FUKIDASHI1;
  Draw_charaFukidasi_cpos(g, dx, dy, text, color, fukidashiType, footY);
}

void Character2::Clear_placedFukidashi() { PlacedBalloons().clear(); }

namespace {

// The top at which a balloon's body clears those already drawn, rising above each in its way.
int RiseClear(int left, int top, int width, int height) {
  const int right = left + width;
  // Each rise ends above the balloon it cleared, so the search ends once none is in the way.
  for (bool moved = true; moved;) {
    moved = false;
    for (const PlacedBalloon& other : PlacedBalloons()) {
      if (left < other.right && other.left < right && top < other.bottom &&
          other.top < top + height) {
        top = other.top - BALLOON_GAP - height;
        moved = true;
      }
    }
  }
  return top;
}

}  // namespace

int Character2::Place_fukidashi(int left, int top, int width, int height) {
  top = RiseClear(left, top, width, height);
  PlacedBalloons().push_back({left, top, left + width, top + height});
  return top;
}

void Character2::Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, const String& str,
                                         int textColor, int fukidashiType,
                                         std::optional<int> footY) {
  const bool yellow = fukidashiType == FUKIDASHI_TYPE_YELLOW;
  const int width = form::SubFormText::Get_strLen(g, str, BALLOON_FONT_SIZE) + (yellow ? 30 : 14);
  const int height = yellow ? BALLOON_HEIGHT_YELLOW : BALLOON_HEIGHT_WHITE;
  // Over the balloons already in its way; a rise that ends under the top bar or past the view's
  // top is not taken, and the balloon finds its place from over its speaker's head instead, rather
  // than being pushed back down over him.
  int top = RiseClear(dx - width / 2, dy, width, height);
  if (top != dy &&
      !BalloonRoom::Whole({dx - width / 2, top, dx - width / 2 + width, top + height})) {
    top = dy;
  }
  const int drop = footY ? *footY + BELOW_FEET - top : 0;
  const BalloonRoom::Placed placed =
      BalloonRoom::Place({dx - width / 2, top, dx - width / 2 + width, top + height}, drop);
  if (placed.hidden) return;
  PlacedBalloons().push_back(
      {placed.box.left, placed.box.top, placed.box.right, placed.box.bottom});
  // The speaker's face stays in sight where the balloon of one in front of him, drawn later, can
  // rise clear of it, so that it neither hides whose balloon this is nor reads as his.
  if (footY) {
    const BalloonRoom::Box face{dx - FACE_HALF_WIDTH, *footY - FACE_TOP, dx + FACE_HALF_WIDTH,
                                *footY - FACE_BOTTOM};
    PlacedBalloons().push_back({face.left, face.top, face.right, face.bottom});
  }
  const Tail tail = yellow || (top != dy && !placed.below) ? Tail::NONE
                    : placed.below                         ? Tail::UP
                                                           : Tail::DOWN;
  const int centre = placed.box.left + width / 2;
  const int speakerX = dx - centre;
  Balloon& balloon = balloon_();
  balloon.SetText("");
  balloon.SetTextColor(AppData::COLOR_FUKIDASHI1);
  balloon.SetSpace(0, 0, 0, 0,
                   [str, textColor, fukidashiType, tail, speakerX](
                       Graphics& gg, float y, const pivra::morla::graphics::RectangleF& left,
                       const pivra::morla::graphics::RectangleF& right) {
                     const float middle = static_cast<float>(ToInt((left.left + right.right) / 2));
                     DrawBalloonBody(gg, y, middle, str, textColor, fukidashiType, tail, speakerX);
                   });
  balloon.Draw(g, static_cast<float>(centre + 1), static_cast<float>(placed.box.top + 20));
}

void Character2::Draw_sleepEff(Graphics& g, int ox, int oy, int direct, int updateCnt) {
  const int t = Mod(updateCnt, MYHOME_TIME[MYHOME_TIME.Length() - 1]);
  int i = 0;
  for (int k = 0; k < MYHOME_TIME.Length(); k++) {
    if (t < MYHOME_TIME[k]) {
      i = k;
      break;
    }
  }
  const int frame = MYHOME_FRAME[i];
  if (frame == -1) return;
  const int id = direct == 1 || direct == 3 ? SEB_SLEEP_SIDE : SEB_SLEEP_FRONT;
  DrawFrom(g, AppData::GetInstance()->resEffect_, id, frame, ox + MYHOME_OFF[i][0] + 3,
           oy + MYHOME_OFF[i][1] - 28);
}

bool Character2::Is_draw_assembleStateMeter() {
  if (paramI_[PARAMI_ASSEMBLE_STATE] == ASSEMBLESTATE_NONE) return false;
  if (udat_->Is_matchForm() && !MatchManager::GetInstance()->Is_state(3)) return false;
  return Get_enemy_target() != nullptr;
}

void Character2::Draw_assembleState(Graphics& g, int ox, int oy) {
  if (!Is_draw_assembleStateMeter()) return;
  const Ref<Character2> enemy = Get_enemy_target();
  const int v = GameUtil::RateConvert(Get_assembleStateValue(), 0, 1000, 0, 100, true);
  const int p = paramI_[PARAMI_ASSEMBLE_PARAMID];
  if (screen_pos_[0] < enemy->screen_pos_[0]) {
    UserData::Draw_meter(g, ox - 14, oy - 39, METER_ASSEMBLE, Array<int>{v, p, 0});
    data::CharacterData::Draw_paramIcon(g, ox + 7, oy - 40, p, 1, true);
  } else {
    data::CharacterData::Draw_paramIcon(g, ox - 15, oy - 40, p, 1, true);
    UserData::Draw_meter(g, ox - 6, oy - 39, METER_ASSEMBLE, Array<int>{v, p, 1});
  }
}

void Character2::PlaySe_inDisp(int soundId) const {
  if (Is_inDisp()) apdat_->PlaySe(soundId);
}

}  // namespace quilmar::game
