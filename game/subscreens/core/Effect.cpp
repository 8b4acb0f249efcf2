// The effect overlay: short effects that one list, shared by every sub-screen, keeps playing over
// whichever sub-screen is showing, so an effect outlives the screen that started it.
#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using game::GameUtil;
using main::AppData;

namespace {

// Sound effects of the bursts and of the rising parameter.
constexpr int SE_BURST = 0, SE_PARAM_UP = 13;
constexpr int SEB_MARK = 61;  // second shared set: the mark beside a rising icon

// Sprite effects: the slot of the effect pack and the frame at counter c; slot -1 draws nothing.
struct SpriteEffect {
  int slot;
  int frame;
};

// Divides the counter inside one loop of the animation, so Mod(c, 12) / 4 shows frames 0, 1 and 2
// for four counts each and starts again. Draw_effect calls this first, and a slot of -1 sends the
// entry on to its own switch.
SpriteEffect SpriteOf(int id, int c) {
  switch (id) {
    case SubForm::EFID_WIN_KIRAN_EFF_SE: return {6, Mod(c, 12) / 4};
    case SubForm::EFID_WIN_KIRAN2: return {3, Mod(c, 9) / 3};
    case SubForm::EFID_WIN_KIRAN3: return {1, Mod(c, 9) / 3};
    case SubForm::EFID_CHANGE_SE: return {0, Mod(c, 10) / 2};
    case SubForm::EFID_USEITEM_ATTACK: return {70, Mod(c, 6) / 2};
    case SubForm::EFID_EFFECT05: return {10, Mod(c, 9) / 3};
    case SubForm::EFID_EFF03: {
      const int m = Mod(c, 18);
      // Eighteen counts run through frames 0, 1, 2, 1, 2, 3, three counts each: m = 7 gives 2,
      // while m = 9 gives 3 - 2 = 1.
      return {12, m < 9 ? m / 3 : m / 3 - 2};
    }
    case SubForm::EFID_EFF02: return {2, Mod(c / 4, 4)};
    case SubForm::EFID_RECOVERY02: return {41, Mod(c, 12) / 4};
    default: return {-1, 0};
  }
}

Array<int> Entry(std::initializer_list<int> values) { return Array<int>(values); }

}  // namespace

// The counter in slot 1 starts at -wait, and nothing plays or shows while it is negative: a wait
// of 3 reaches count 0 on the fourth update. Slot 4 is the sound's number for the sound entries
// and the event's for EFID_EVENT.
void SubForm::Add_effectAnime(int id, int sx, int sy, int wait, int value) {
  effect_.AddElement(Entry({id, -wait, sx, sy, value}));
}

// Here slot 2 holds the duration and the coordinates start at slot 3, unlike the entries of
// Add_effectAnime. Update_effect takes the entry's end from slot 2, so the icon vanishes when its
// flight is over.
void SubForm::Add_effectAnime_iconMoveParabola(int id, int wait, int time, int x1, int y1, int x2,
                                               int y2, int h, int iconType, int iconIndex) {
  effect_.AddElement(Entry({id, -wait, time, x1, y1, x2, y2, h, iconType, iconIndex}));
}

// Slot 9 times the movement and slot 10 ends the entry, so the two lengths can differ.
void SubForm::Add_effect_iconMoveEasing(int wait, int x1, int y1, int x2, int y2, int easingValue,
                                        int iconType, int iconIndex, int moveTime, int endTime) {
  effect_.AddElement(Entry({EFID_ICON_MOVE_EASING, -wait, x1, y1, x2, y2, easingValue, iconType,
                            iconIndex, moveTime, endTime}));
}

// The height and its speed are kept in hundredths of a pixel, so that slow movement survives
// integer steps; drawing divides slot 3 by 100. The values of ary follow from slot 6 and must
// match what Draw_effect reads for the id: icon type, icon index and width for
// EFID_DRELL_PARAM_UP_SE, for example. A null ary adds none.
void SubForm::Add_effectVStop(int id, int sx, int sy, int wait, const Array<int>& ary) {
  const auto& row = EFFECT_DATA[id];
  const float dis = static_cast<float>(100 * row[ED_DIS]);
  const int speed = static_cast<int>(GameUtil::SetVStop(dis, row[ED_TIME]));
  const int accel = static_cast<int>(GameUtil::SetAStop(dis, row[ED_TIME]));
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(6 + extra);
  entry[0] = id;
  entry[1] = -wait;
  entry[2] = sx;
  entry[3] = sy * 100;
  entry[4] = speed;
  entry[5] = accel;
  for (int i = 0; i < extra; i++) entry[6 + i] = ary[i];
  effect_.AddElement(entry);
}

void SubForm::Add_effect_getHeart(int wait, int effX, int effY, int addValue) {
  effect_.AddElement(Entry({EFID_HEART_GET, -wait, 0, 4800, -800, effX, effY, addValue}));
}

void SubForm::Update_effect() {
  // Entries that an event of this call adds start with the next call.
  int count = effect_.Size();
  // Both bounds are needed: count leaves out entries appended during this call, and Size() guards
  // against an event that has shortened the list.
  for (int i = 0; i < count && i < effect_.Size();) {
    // The handle shares its elements with the list, so the writes below change the stored entry.
    const Array<int> entry = effect_.ElementAt(i);
    const int id = entry[0];
    const auto& row = EFFECT_DATA[id];
    int end = row[ED_END];
    const int c = entry[1];
    // Movement lasts for the first ED_TIME counts, then the entry rests until its end. The length
    // test keeps out short entries, which have no speed and acceleration in slots 4 and 5. With y
    // 10000, speed 500 and acceleration -50, the first step gives y 9550 and speed 450.
    if (c >= 0 && row[ED_TYPE] == EFTYPE_VSTOP && c < row[ED_TIME] && entry.Length() >= 6) {
      entry[3] -= entry[4] + entry[5];
      entry[4] += entry[5];
    }
    switch (id) {
      case EFID_WIN_KIRAN_EFF_SE:
      case EFID_CHANGE_SE:
        if (c == 1) AppData::GetInstance()->PlaySe(SE_BURST);
        break;
      case EFID_ICON_MOVE_PARABOLA: end = entry[2]; break;
      case EFID_DRELL_PARAM_UP_SE:
        if (c == 1) AppData::GetInstance()->PlaySe(SE_PARAM_UP);
        break;
      case EFID_ICON_MOVE_EASING: end = entry[10]; break;
      case EFID_DRELL_RESEARCHP_GET2:
        // Awarded while updating, not while drawing, and on a single count, so the point is added
        // once per entry.
        if (c == 1) game::UserData::GetInstance()->Add_researchPoint(0, 1);
        break;
      case EFID_SE:
      case EFID_SOUND:
        if (c == 0) AppData::GetInstance()->PlaySe(entry[4]);
        break;
      case EFID_EVENT:
        if (c == 0) AppData::GetInstance()->ExecEvent(entry[4], nullptr, nullptr, 0, -1, 0, 0);
        break;
      default: break;
    }
    entry[1] = c + 1;
    // The counter is compared after it is advanced, so an end of 30 handles counts 0 to 29 and
    // then drops the entry.
    if (entry[1] == end) {
      // The list may have changed under an event; drop this entry wherever it now stands.
      const int at = effect_.IndexOf(entry);
      if (at >= 0) effect_.RemoveElementAt(at);
      count--;
      // If the entry stood at i, its removal moved the next one there, so i must stay or that one
      // would miss this update.
      if (at != i) i++;
    } else {
      i++;
    }
  }
}

void SubForm::Draw_effect(Graphics& g) {
  // The flag means that the effects were already drawn in this pass. Draw() clears it before the
  // screen draws, so a screen may call this itself to place the effects among its own pictures,
  // and the call at the end of Draw() then does nothing.
  if (isDrawEffect_) return;
  const bool clip = Is_effectClip();
  if (clip) {
    g.PushClip(
        static_cast<float>(EFFECTCLIPPING_INFO[1]), static_cast<float>(EFFECTCLIPPING_INFO[2]),
        static_cast<float>(EFFECTCLIPPING_INFO[3]), static_cast<float>(EFFECTCLIPPING_INFO[4]));
  }
  // Runs on leaving the function, so the clip is popped as often as it was pushed and serves for
  // one drawing only.
  const auto done = Finally([&] {
    if (clip) {
      g.PopClip();
      Cancel_effectClip();
    }
    isDrawEffect_ = true;
  });
  auto& hub = *AppData::GetInstance();
  for (int i = 0; i < effect_.Size(); i++) {
    const Array<int> e = effect_.ElementAt(i);
    const int c = e[1];
    if (c < 0) continue;
    const int id = e[0];
    const auto sprite = SpriteOf(id, c);
    if (sprite.slot >= 0) {
      const auto& pack = *hub.resEffect_;
      // Slot 3 is used here as whole pixels, as Add_effectAnime stores it, not as hundredths.
      hub.DrawSeb(g, e[2], e[3], pack.seb[sprite.slot], pack.img[sprite.slot], sprite.frame);
      continue;
    }
    switch (id) {
      case EFID_ICON_MOVE_PARABOLA: {
        const int time = e[2];
        const int x = GameUtil::RateConvert(c, 0, time, e[3], e[5], true);
        // The height is the straight line from the start to the target, less the arc's value at
        // this count.
        const int y =
            e[4] + GameUtil::RateConvert(c, 0, time, 0, e[6] - e[4], true) -
            static_cast<int>(GameUtil::GetParabolaValue(static_cast<float>(e[7]), time, c, true));
        Draw_icon(g, x - 9, y - 9, e[8], e[9]);
        break;
      }
      case EFID_DRELL_PARAM_UP_SE: {
        const int w = e[8];
        const auto& pack = *hub.resZorvikCom_;
        const int mw = pack.seb[SEB_MARK]->GetSprite(2, 0).W();
        // Centres the icon and the mark as one group. With w = 16 and mw = 8, d is 11: the icon
        // starts 9 left of the point and the mark 5 right of it, overlapping the icon by two
        // pixels.
        const int d = (w + mw - 1) / 2;
        const int y = e[3] / 100 - w / 2;
        Draw_icon(g, e[2] - d + 2, y, e[6], e[7]);
        hub.DrawSeb(g, e[2] + d - mw + 2, y + 1, pack.seb[SEB_MARK], pack.img[SEB_MARK], 2);
        break;
      }
      case EFID_ICON_MOVE_EASING: {
        const int x = pivra::morla::graph::Graph::Easing(e[2], e[4], e[9], c, e[6]);
        const int y = pivra::morla::graph::Graph::Easing(e[3], e[5], e[9], c, e[6]);
        // Draw_icon passes false as the last argument for this type, so this is not the same call.
        // Other icon types draw nothing here.
        if (e[7] == ICON_ITEMDATA) hub.itemData_[e[8]]->Draw_icon(g, x, y, false, true);
        break;
      }
      case EFID_DRELL_RESEARCHP_GET2:
        game::UserData::Draw_researchPointIcon(g, e[2], e[3] / 100, e[6]);
        break;
      case EFID_SUBWINDOW_ICON:
        if (e[6] == ICON_PLAYER_STATUS) {
          data::CharacterData::Draw_paramIcon(g, e[2] - 8, e[3] / 100 - 8, e[7],
                                              Graphics::ANCHOR_LEFT, false);
        } else {
          Draw_icon(g, e[2] - 8, e[3] / 100 - 8, e[6], e[7]);
        }
        break;
      default: break;
    }
  }
}

// Holds for the next drawing of the effects only, so a screen that wants a lasting clip must set
// it again for each frame.
void SubForm::Set_effectClip(int x, int y, int w, int h) {
  EFFECTCLIPPING_INFO[0] = 1;
  EFFECTCLIPPING_INFO[1] = x;
  EFFECTCLIPPING_INFO[2] = y;
  EFFECTCLIPPING_INFO[3] = w;
  EFFECTCLIPPING_INFO[4] = h;
}

}  // namespace quilmar::form
