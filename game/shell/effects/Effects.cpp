/*
 * Keeps the list of short-lived effects shown over the scene, such as rising figures, smoke and
 * hits. Each effect is one int array in effect_, whose cells after kind, counter, x and y depend
 * on the kind. The adding methods append an entry whose counter is minus its wait; Update_effect
 * counts it up, moves it and drops it at the end of its life, and Draw_effect shows it from
 * counter 0 on. SetEffectData has to run before AddEffectVStop, which copies the speeds it works
 * out. Keep_damageRoom and Draw_effect use the same drop, so the room kept matches the figure
 * drawn.
 */
#include <optional>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "slots/effect.h"
#include "slots/wrestling_com.h"

namespace quilmar::main {

using game::GameUtil;

namespace {

// Column numbers in a row of EFFECT_DATA. Column 1, read by its bare number in SetEffectData, is
// the distance of the rise in pixels.
constexpr int MOTION = 0, MOVE_TIME = 2, LIFETIME = 3;

// The kinds whose EFP_Y is in hundredths of a pixel, as AddEffectVStop stores it. A kind added
// that way but not listed here would be drawn a hundred times too far down. EFF_GETMONEY stays out
// because its y is in whole pixels and its rise is worked out while drawing.
bool Moving(int kind) {
  return kind == AppDataToolkit::EFF_GET_ICON || kind == AppDataToolkit::EFF_PARAM_UP ||
         kind == AppDataToolkit::EFF_DAMAGE ||
         kind == AppDataToolkit::EFF_BASEBALL_GET_RESEARCHPOINT;
}

// How many of the thresholds a counter has reached, at most `most`.
int Reached(Span<const int> thresholds, int c, int most) {
  // The count serves as a frame number: with thresholds 2, 4 and 6, a counter of 5 gives frame 2.
  // The cap holds it to the last frame the caller wants.
  int n = 0;
  for (int t : thresholds) n += c >= t ? 1 : 0;
  return std::min(n, most);
}

// The box of a damage figure of `figures` digits of `set` centred on (x, y), as Draw_effect draws
// it; a comma adds no width. None when the set is not there.
std::optional<game::BalloonRoom::Box> DamageBox(int set, int figures, int x, int y) {
  const auto& pack = AppData::GetInstance()->resComNumber2_;
  if (!pack || set < 0 || set >= pack->seb.Length() || !pack->seb[set]) return std::nullopt;
  const auto digit = pack->seb[set]->GetSprite(0, 0);
  // The right edge is the left edge plus the full width, so an odd width loses no pixel in the
  // halving: three digits 7 wide give 21, from x - 10 to x + 11.
  const int width = figures * digit.W();
  return game::BalloonRoom::Box{x - width / 2, y + digit.Y(), x - width / 2 + width,
                                y + digit.Y() + digit.H()};
}

// Where a damage figure's rise ends, in hundredths of the scene's y, as Update_effect moves it;
// one waiting to appear rises the whole way.
int DamageRiseEnd(const Array<int>& e, int moveTime) {
  // The steps already taken are in the entry's y and speed, so the result stays the same all
  // through the rise, and so does the drop based on it.
  int end = e[AppDataToolkit::EFP_Y];
  int speed = e[AppDataToolkit::EFP_SPEED];
  // Starts at the counter the next update will reach, because Update_effect counts before it
  // moves. With a move time of 10, a counter of 4 leaves steps 5 to 9, and a counter of -3 leaves
  // all ten.
  for (int c = std::max(e[AppDataToolkit::EFP_COUNTER] + 1, 0); c < moveTime; c++) {
    speed += e[AppDataToolkit::EFP_ACCEL];
    end -= speed;
  }
  return end;
}

// How far down a damage figure is drawn all through its rise so that it comes to rest below the
// panels over the scene, such as the plates of the match, rather than half hidden behind them.
int DamageDrop(const Array<int>& e, int moveTime) {
  FixedArray<int, 2> last{};
  game::Camera::GetInstance()->ConvertScreenToCamera(e[AppDataToolkit::EFP_X],
                                                     DamageRiseEnd(e, moveTime) / 100, last);
  const auto box =
      DamageBox(e[AppDataToolkit::EFP_EXTRA],
                AppDataToolkit::GetFig(e[AppDataToolkit::EFP_EXTRA + 1]), last[0], last[1]);
  // The drop is how far BelowPanels shifts the top of the resting box. With no digit set to
  // measure, the figure stays where it is.
  return box ? game::BalloonRoom::BelowPanels(*box).top - box->top : 0;
}

}  // namespace

void AppDataToolkit::SetEffectData() {
  for (int kind = 0; kind < EFF_MAX; kind++) {
    const auto& row = EFFECT_DATA[kind];
    // Only kinds that rise and slow to a stop get a start speed and an acceleration, both in
    // hundredths of a pixel per frame; a distance of 16 becomes 1600.
    if (row[MOTION] != EFTYPE_VSTOP) continue;
    const float distance = static_cast<float>(row[1] * 100);
    effectV0_[kind] = static_cast<int>(GameUtil::SetVStop(distance, row[MOVE_TIME]));
    effectA_[kind] = static_cast<int>(GameUtil::SetAStop(distance, row[MOVE_TIME]));
  }
}

void AppDataToolkit::AddEffectMoneyUp(int x, int y, int64_t amount, int wait) {
  // In thousandths of a pixel: from 16 to 26 pixels above the point in six frames.
  const float distance = static_cast<float>((EFF_GETMONEY_DIS_Y[1] - EFF_GETMONEY_DIS_Y[0]) * 1000);
  const int speed = static_cast<int>(GameUtil::SetVStop(distance, EFF_GETMONEY_TIME[0]));
  const int accel = static_cast<int>(GameUtil::SetAStop(distance, EFF_GETMONEY_TIME[0]));
  // This entry has its own layout: the amount follows y, then speed and acceleration in cells 5
  // and 6, where Draw_effect reads them by number.
  effect_.AddElement(Array<int>{EFF_GETMONEY, -wait, x, y, static_cast<int>(amount), speed, accel});
}

void AppDataToolkit::AddEffectSatSmokeDestruct(int wait, int x, int y) {
  // A wait of 5 starts the counter at -5, so five updates pass before it reaches 0 and the smoke
  // is first drawn.
  effect_.AddElement(Array<int>{EFF_SATSMOKE_DEST, -wait, x, y});
}

void AppDataToolkit::Add_effectDropItem(int wait, int x, int y) {
  effect_.AddElement(Array<int>{EFF_DROPITEM, -wait, x, y});
}

void AppDataToolkit::AddEffectVStop(int kind, int x, int y, int wait, Span<const int> extra) {
  Array<int> entry(EFP_EXTRA + extra.Length());
  entry[EFP_KIND] = kind;
  entry[EFP_COUNTER] = -wait;
  entry[EFP_X] = x;
  // Hundredths let a slow rise move by less than a pixel per frame. Readers of this entry have to
  // divide by 100 before converting to camera coordinates.
  entry[EFP_Y] = y * 100;
  entry[EFP_SPEED] = effectV0_[kind];
  entry[EFP_ACCEL] = effectA_[kind];
  // What the extra cells mean is up to the kind: a damage figure holds its digit set and then its
  // value, a parameter change its icon and then the change.
  for (int i = 0; i < extra.Length(); i++) entry[EFP_EXTRA + i] = extra[i];
  effect_.AddElement(entry);
}

// Here y stays in whole pixels. The value is for kinds that need one, such as EFF_SOUND, which
// takes it as the sound to play.
void AppDataToolkit::Add_effectAnime(int kind, int wait, int x, int y, int value) {
  effect_.AddElement(Array<int>{kind, -wait, x, y, value});
}

void AppDataToolkit::Remove_effect(int kind) {
  // Walks backwards so that a removal shifts only entries already looked at. A kind of -1 empties
  // the list.
  for (int i = effect_.Size() - 1; i >= 0; i--) {
    if (kind == -1 || effect_.ElementAt(i)[EFP_KIND] == kind) effect_.RemoveElementAt(i);
  }
}

int AppDataToolkit::EffectLifetime(int kind) const {
  switch (kind) {
    case EFF_GETMONEY: return EFF_GETMONEY_TIME[1];
    // The last threshold of the table is also the age at which the effect ends, so changing it
    // changes both the frames and the lifetime.
    case EFF_SATSMOKE_DEST: return EFF_SATSMOKEDEST_TIME[EFF_SATSMOKEDEST_TIME.Length() - 1];
    case EFF_DROPITEM: return EFF_DROPITEM_TIME[EFF_DROPITEM_TIME.Length() - 1];
    default: return EFFECT_DATA[kind][LIFETIME];
  }
}

void AppDataToolkit::Update_effect() {
  for (int i = 0; i < effect_.Size(); i++) {
    // The copy shares its cells with the entry in the list, so the writes below change the stored
    // effect.
    const Array<int> e = effect_.ElementAt(i);
    const int kind = e[EFP_KIND];
    const int c = ++e[EFP_COUNTER];
    const auto& row = EFFECT_DATA[kind];
    if (row[MOTION] == EFTYPE_VSTOP && c >= 0 && c < row[MOVE_TIME] && e.Length() >= 6) {
      // Speed changes before y does, and DamageRiseEnd repeats this order to foretell the end.
      // From y 10000 with speed 500 and acceleration -50, two steps give 9550 and then 9150.
      e[EFP_SPEED] += e[EFP_ACCEL];
      e[EFP_Y] -= e[EFP_SPEED];
    }
    // Tested for one exact count so that the sound plays once, and before the removal below so
    // that a lifetime of 1 still lets it play.
    if (kind == EFF_SOUND && c == 1) Hub().PlaySe(e[EFP_VALUE]);
    if (c >= EffectLifetime(kind)) {
      effect_.RemoveElementAt(i);
      // The next entry has moved into this place, so the index steps back to keep it from missing
      // its update.
      i--;
    }
  }
}

void AppDataToolkit::Keep_damageRoom() {
  if (!game::BalloonRoom::IsOpen()) return;
  const auto camera = game::Camera::GetInstance();
  const auto& row = EFFECT_DATA[EFF_DAMAGE];
  for (int i = 0; i < effect_.Size(); i++) {
    const Array<int> e = effect_.ElementAt(i);
    // The counter is not tested, so a figure still waiting to appear gets its room ahead of time.
    if (e[EFP_KIND] != EFF_DAMAGE || e.Length() < EFP_EXTRA + 2) continue;
    const int set = e[EFP_EXTRA], value = e[EFP_EXTRA + 1];
    FixedArray<int, 2> at{};
    FixedArray<int, 2> last{};
    camera->ConvertScreenToCamera(e[EFP_X], e[EFP_Y] / 100, at);
    camera->ConvertScreenToCamera(e[EFP_X], DamageRiseEnd(e, row[MOVE_TIME]) / 100, last);
    // From where it stands now to where its rise ends, as Draw_effect draws it.
    const auto now = DamageBox(set, GetFig(value), at[0], at[1]);
    const auto then = DamageBox(set, GetFig(value), at[0], last[1]);
    if (!now || !then) continue;
    const int drop = DamageDrop(e, row[MOVE_TIME]);
    // One box spans the whole rise. If it stands at 100 to 110 now and ends at 70 to 80, a drop of
    // 5 keeps 75 to 115.
    game::BalloonRoom::Keep({now->left, std::min(now->top, then->top) + drop, now->right,
                             std::max(now->bottom, then->bottom) + drop});
  }
}

void AppDataToolkit::Draw_effect(Graphics& g) {
  AppData& hub = Hub();
  int vx = 0, vy = 0, vw = 0, vh = 0, gw = 0, gh = 0;
  game::UserData::GetInstance()->Set_formViewInfo(vx, vy, vw, vh, gw, gh);
  auto visible = [&](int x, int y, int w, int h) {
    return GameUtil::ChRectHitRect(vx, vy, gw, gh, x, y, w, h, false);
  };
  const auto camera = game::Camera::GetInstance();
  const auto& effects = *hub.resEffect_;
  const auto& wrestling = *hub.resWrestlingCom_;
  auto sprite = [&g, this](const pivra::morla::ui::ResourceManager& pack, int set, int x, int y,
                           int frame) { DrawSeb(g, x, y, pack.seb[set], pack.img[set], frame); };
  for (int i = 0; i < effect_.Size(); i++) {
    const Array<int> e = effect_.ElementAt(i);
    const int kind = e[EFP_KIND];
    const int c = e[EFP_COUNTER];
    if (c < 0) continue;
    // ef_cpos is overwritten for each effect, so the position is copied out of it at once.
    camera->ConvertScreenToCamera(e[EFP_X], Moving(kind) ? e[EFP_Y] / 100 : e[EFP_Y], ef_cpos);
    const int cx = ef_cpos[0], cy = ef_cpos[1];
    switch (kind) {
      case EFF_GETMONEY: {
        // The sum of all steps so far in closed form, with acceleration applied before each move:
        // at c = 2 it is twice the speed plus three times the acceleration. Past the move time the
        // exact end distance is used, which hides any rounding.
        const int offset = c < EFF_GETMONEY_TIME[0]
                               ? EFF_GETMONEY_DIS_Y[0] + (c * e[5] + c * (c + 1) * e[6] / 2) / 1000
                               : EFF_GETMONEY_DIS_Y[1];
        const int n = GetFig(e[EFP_VALUE]);
        // Coin and amount take 8 pixels a digit plus 27, centred and then moved 30 to the right.
        // Three digits are 51 wide and run from cx + 5 to cx + 56.
        const int m = cx - (8 * n + 27) / 2 + 30;
        // As the other rising figures, one that meets a panel is left out rather than cut by it:
        // the coin and the amount with its separators.
        const int right = m + 8 * n + 27;
        if (game::BalloonRoom::UnderPanel({m, cy + offset - 5, right, cy + offset + 13})) {
          break;
        }
        sprite(wrestling, RESWRESTLINGCOM_SEB_ICON_MONEY02, m, cy + offset - 3, c < 5 ? c : 0);
        Draw_money2(g, right, cy + offset + 1, e[EFP_VALUE], 2, NUM_ANCHOR_RIGHT, 0);
        break;
      }
      case EFF_SATSMOKE_DEST:
        if (visible(cx - 25, cy - 18, 50, 36)) {
          sprite(effects, RESEFFECT_SEB_SATSMOKE00, cx, cy, Reached(EFF_SATSMOKEDEST_TIME, c, 4));
        }
        break;
      case EFF_DROPITEM:
        if (visible(cx - 11, cy - 28, 22, 28)) {
          sprite(effects, RESEFFECT_SEB_DROPITEM, cx, cy, Reached(EFF_DROPITEM_TIME, c, 2));
        }
        break;
      case EFF_GET_ICON:
        if (game::BalloonRoom::UnderPanel({cx - 8, cy - 8, cx + 8, cy + 8})) break;
        form::SubForm::Draw_icon(g, cx - 8, cy - 8, e[EFP_EXTRA], e[EFP_EXTRA + 1]);
        break;
      case EFF_PARAM_UP: {
        const int change = e[EFP_EXTRA + 1];
        const int half = (8 * GetFig(change) + 27) / 2;
        if (game::BalloonRoom::UnderPanel({cx - half, cy - 8, cx + half, cy + 8})) break;
        data::CharacterData::Draw_paramIcon(g, cx - half, cy - 8, e[EFP_EXTRA], 1, false);
        if (change < 1) {
          Draw_minusValue2(g, cx + half, cy - 5, Abs(change), 6, NUM_ANCHOR_RIGHT, 0,
                           NUMFRAME_MINUS, 0);
        } else {
          Draw_plusValue2(g, cx + half, cy - 5, change, 3, NUM_ANCHOR_RIGHT, 0, NUMFRAME_PLUS, 0);
        }
        break;
      }
      case EFF_DAMAGE: {
        const int set = e[EFP_EXTRA], value = e[EFP_EXTRA + 1];
        // Unlike the other rising figures, this one is moved clear of the panels rather than left
        // out.
        const int y = cy + DamageDrop(e, EFFECT_DATA[EFF_DAMAGE][MOVE_TIME]);
        if (set >= 15 && set <= 17) {
          DrawNumImage2(g, set, value, cx, y, 0, NUM_ANCHOR_CENTER);
        } else {
          DrawNumImageComma2(g, set, value, cx, y, 0, 0, NUM_ANCHOR_CENTER);
        }
        break;
      }
      case EFF_ATTACK01:
      case EFF_ATTACK02:
      case EFF_ATTACK03:
        if (visible(cx - 20, cy - 20, 40, 40)) {
          const int set = kind == EFF_ATTACK01   ? RESEFFECT_SEB_EFFECT_ATTACK01
                          : kind == EFF_ATTACK02 ? RESEFFECT_SEB_EFFECT_ATTACK02
                                                 : RESEFFECT_SEB_EFFECT_ATTACK03;
          // Each frame lasts three counts, and the last one is held: EFF_ATTACK01 stays on frame 2
          // from count 6, the other two on frame 3 from count 9.
          sprite(effects, set, cx, cy, std::min(c / 3, kind == EFF_ATTACK01 ? 2 : 3));
        }
        break;
      case EFF_THROW01_BEHIND:
      case EFF_THROW01_FRONT:
        if (visible(cx - 25, cy - 15, 50, 30)) {
          sprite(effects,
                 kind == EFF_THROW01_BEHIND ? RESEFFECT_SEB_EFFECT_THROW01_BEHIND
                                            : RESEFFECT_SEB_EFFECT_THROW01_FRONT,
                 cx, cy, std::min(c / 4, 1));
        }
        break;
      case EFF_BASEBALL_GET_RESEARCHPOINT:
        sprite(wrestling,
               e[EFP_EXTRA] != 0 ? RESWRESTLINGCOM_SEB_ICONPOINT_ANIME02
                                 : RESWRESTLINGCOM_SEB_ICONPOINT_ANIME01,
               cx - 8, cy - 8, c < 8 ? c : 0);
        break;
      case EFF_IMPACT01:
        if (visible(cx - 20, cy - 40, 40, 40)) {
          // Two counts a frame, held at frame 2 from count 4 on. The box tested above lies wholly
          // over the point, as the impact stands on it.
          sprite(effects, RESEFFECT_SEB_EFFECT_IMPACT01, cx, cy, c / 2 - 2 < 0 ? c / 2 : 2);
        }
        break;
      default: break;
    }
  }
}

}  // namespace quilmar::main
