// The match day before the bell: the stadium entry (type 42), the battle picture (43), the
// locker room (44), and in the week before, the match-day card (107).
#include "game/subscreens/match/PreMatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/match/BattlePicData.h"
#include "game/match/MatchManager.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/match/BookingConfirm.h"
#include "game/subscreens/match/LineUp.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using data::OrganizationData;
using data::TagData;
using game::GameUtil;
using game::MatchManager;
using game::UserData;
using main::AppData;
using namespace matchdraw;
namespace rules = matchrules;

namespace {

// Index into charaFukidashiData_ of the row that serves all walkers: its comment ids give the
// words, dispRate_ the chance of speaking and dispTime_ how long the words stand.
constexpr int STADIUM_BALLOON_ROW = 37;
// Counted in passes of StadiumPass, not in drawn frames, so at high speed the fade is over in a
// quarter of the updates.
constexpr int PRIMATCH_ENTERSTUDIUM_FADEOUT_TIME = 10;
constexpr int JINGLE_BATTLEPIC = 147, BGM_LOCKER = 133;

// ---- Stadium entry (42)

struct Walker {
  // Offsets within the entry picture, in pixels: Draw puts the figure at 24 + x and 159 + z.
  float x = 0, z = 0;
  // The POSDATA row last reached. Column 2 of that row names the row to walk to next, so the route
  // is a chain followed through the table.
  int point = 0;
  // How many visitors this one figure stands for in the counter. The shares of all the figures add
  // up to the visitor total.
  int share = 0;
  // Passes left until the figure steps in, counted from the start of the guest stage rather than
  // from the figure before it. Above 0 it is neither moved nor drawn.
  int appear = 0;
  int state = 0;  // 0 walking, 1 arrived and fading, 2 gone
  int fade = 0;
  // Passes spent walking. It times the balloon and stops rising once the figure has arrived, so
  // words still up at that point may stay through the fade.
  int walked = 0;
  // Index into the balloon row's comment ids, not a text id itself; -1 for a figure that says
  // nothing.
  int balloon = -1;
  // Index into StadiumState::guests, or -1 when nobody could attend. Such a figure still walks and
  // still counts its share, but no body is drawn for it.
  int look = -1;
  int direction = 1;
};
// The part of the entry screen's state that does not fit in integers, kept per form through
// f.Local. The counters live in workI_ beside it, and the two are filled together in the init
// function.
struct StadiumState {
  std::vector<Walker> walkers;
  Vector<Ptr<CharacterData>> guests;
  Ptr<OrganizationData> org;
  int fontSize = 10;
  // Set once the count's font size has been measured. Measuring needs a Graphics, so it waits for
  // the first draw instead of being done in the init function.
  bool fontFitted = false;
};
// Slots of workI_. GOAL is what the figures have brought so far and NOW the number on screen,
// which runs after GOAL; MAX is the final total, known from the start.
constexpr int WORKI_PRIMATCH_ENTERSTUDIUM_CHARANUM = 0,
              WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW = 1,
              WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL = 2,
              WORKI_PRIMATCH_ENTERSTUDIUM_CAPACITY = 3,
              WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_MAX = 4,
              WORKI_PRIMATCH_ENTERSTUDIUM_HIGHSPEED = 5;
// Rows of POSDATA. Figures start at LEFT or RIGHT and finish when the next row of their chain is
// ENTRANCE.
constexpr int PRIMATCH_ENTERSTUDIUM_POSIDX_LEFT = 0, PRIMATCH_ENTERSTUDIUM_POSIDX_LEFT2 = 1,
              PRIMATCH_ENTERSTUDIUM_POSIDX_RIGHT2 = 2, PRIMATCH_ENTERSTUDIUM_POSIDX_RIGHT = 3,
              PRIMATCH_ENTERSTUDIUM_POSIDX_ENTRANCE = 4;
constexpr int ANIME_PRIMATCH_ENTERSTUDIUM_IDX_0_WAIT = 0,
              ANIME_PRIMATCH_ENTERSTUDIUM_IDX_1_GUEST = 1,
              ANIME_PRIMATCH_ENTERSTUDIUM_IDX_3_WAIT = 2;

// Null when the table is absent or too short to hold the row. Both callers test for this, and the
// entry then runs without any balloons.
Ptr<data::CharaFukidashiData> StadiumBalloons() {
  const auto& rows = Hub().charaFukidashiData_;
  return rows && STADIUM_BALLOON_ROW < rows.Length()
             ? Ptr<data::CharaFukidashiData>(rows[STADIUM_BALLOON_ROW])
             : nullptr;
}

// Settles the whole entry in advance: the visitor total, each figure's side, look, delay, words
// and share. The passes that follow draw no random numbers, so speeding them up cannot change the
// outcome.
void Init_type_priMatch_enterStudium(SubForm& f) {
  StadiumState& s = f.Local<StadiumState>();
  UserData& state = State();
  s.org = state.Get_matchEntry_enemy_organizationData();
  s.guests = rules::AttendingGuests(s.org);
  f.Init_anime(SubForm::ANIMETYPE_TIMEINDIVIDUAL,
               Array<int>::CopyOf(PreMatch::ANIME_PRIMATCH_ENTERSTUDIUM));
  const int eva = s.org ? s.org->Get_guestEva_fromCharaAdvertise() : 0;
  const int n = rules::StadiumFigureCount(eva);
  const int capacity = s.org ? s.org->stadium_capacity_ : 0;
  const int visitors = rules::StadiumVisitors(eva, capacity);
  f.workI_ = Array<int>(6);
  f.workI_[WORKI_PRIMATCH_ENTERSTUDIUM_CHARANUM] = n;
  f.workI_[WORKI_PRIMATCH_ENTERSTUDIUM_CAPACITY] = capacity;
  f.workI_[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_MAX] = visitors;
  // The total and the evaluation behind it are also stored in the user data here, before a single
  // figure has walked, so they do not depend on how the animation runs.
  state.paramI_[UserData::PARAMI_MATCH_GUESTNUM] = visitors;
  state.paramI_[UserData::PARAMI_MATCH_GUESTNUM_EVA] = eva;
  const auto balloons = StadiumBalloons();
  const int comments =
      balloons && balloons->comment_dataId_ ? balloons->comment_dataId_.Length() : 0;
  const int rate = balloons ? balloons->dispRate_ : 0;
  GameUtil::Start_randTable();
  Vector<int> weights;
  int appear = 0;
  bool anyBalloon = false;
  // The draws per figure come in a fixed order: side, look when there are guests, balloon roll,
  // balloon words. Adding, dropping or moving one shifts every later draw and changes the crowd
  // that a given random sequence yields.
  for (int k = 0; k < n; k++) {
    Walker w;
    const int side = GameUtil::Random(2);
    w.point = side == 1 ? PRIMATCH_ENTERSTUDIUM_POSIDX_RIGHT : PRIMATCH_ENTERSTUDIUM_POSIDX_LEFT;
    w.x = static_cast<float>(PreMatch::PRIMATCH_ENTERSTUDIUM_POSDATA[w.point][0]);
    w.z = static_cast<float>(PreMatch::PRIMATCH_ENTERSTUDIUM_POSDATA[w.point][1]);
    if (!s.guests.IsEmpty()) w.look = GameUtil::Random(s.guests.Size());
    w.direction = side == 1 ? 2 : 1;
    // The delays accumulate: a figure's entry time is that of the one before plus its own gap, and
    // the first enters after 1. The gap is converted from the range 0 to 60 percent of n (0 to 12
    // for 20 figures) onto 14 down to 7, so the crowd thickens.
    appear += k == 0 ? 1 : GameUtil::RateConvert(k, 0, n * 60 / 100, 14, 7, true);
    w.appear = appear;
    weights.Add(rules::StadiumWeight(k, n, visitors));
    // Until one figure has words the chance is raised by 500 in 1000, so that an entry is seldom
    // silent. With a rate of 200 the figures roll against 700 until the first hit and against 200
    // from then on.
    const int chance = anyBalloon ? rate : rate + 500;
    // The roll stands before the test of comments so that it is drawn even when there are no words
    // to give, which keeps the number of draws up to this point the same.
    if (GameUtil::Random(1000) < chance && comments > 0) {
      w.balloon = GameUtil::Random(comments);
      anyBalloon = true;
    }
    s.walkers.push_back(w);
  }
  GameUtil::End_randTable();
  // The shares need every weight at once, since they must add up to the visitors exactly; hence
  // the second loop over the finished walkers.
  const Vector<int> shares = rules::StadiumShares(weights, visitors);
  for (int k = 0; k < n; k++) s.walkers[k].share = shares[k];
}

// One step of the entry: the counter moves toward its goal, each figure waits, walks or fades, and
// the animation goes on when both are done. The update function runs it once or four times, so
// anything timed in here must count passes.
void StadiumPass(SubForm& f) {
  StadiumState& s = f.Local<StadiumState>();
  auto& w = f.workI_;
  f.Update_anime(false, true);
  if (w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW] < w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL]) {
    const int gap =
        w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL] - w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW];
    // A far goal is approached quickly and a near one by ones: a gap of 100 adds 100 / 15 + 1 = 7,
    // a gap of 16 adds 2, a gap of 15 or less adds 1.
    w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW] += gap < 16 ? 1 : gap / 15 + 1;
    w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW] = std::min(
        w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW], w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL]);
  }
  // During the opening wait the figures stand still and their delays do not run down.
  if (f.Get_animeState() == ANIME_PRIMATCH_ENTERSTUDIUM_IDX_0_WAIT) return;
  // A figure that vanishes in this pass still clears the flag, so the end is noticed one pass
  // later at the earliest.
  bool allGone = true;
  for (Walker& p : s.walkers) {
    if (p.state == 2) continue;
    allGone = false;
    if (p.state == 1) {
      // The last visitor of a share is counted when the figure has faded out, so the goal is
      // complete only after everyone is inside.
      if (++p.fade >= PRIMATCH_ENTERSTUDIUM_FADEOUT_TIME) {
        p.state = 2;
        w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL] += 1;
      }
      continue;
    }
    if (p.appear > 0) {
      // On entering, a figure brings its share less one; the missing one follows after its fade. A
      // share of 5 gives 4 now and 1 then. A share of 0 gives -1 and then 1, and the shown number
      // does not drop meanwhile because it moves upward only.
      if (p.appear-- == 1) w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL] += p.share - 1;
      continue;
    }
    const int target = PreMatch::PRIMATCH_ENTERSTUDIUM_POSDATA[p.point][2];
    const float tx = static_cast<float>(PreMatch::PRIMATCH_ENTERSTUDIUM_POSDATA[target][0]);
    const float tz = static_cast<float>(PreMatch::PRIMATCH_ENTERSTUDIUM_POSDATA[target][1]);
    const float d = std::sqrt((tx - p.x) * (tx - p.x) + (tz - p.z) * (tz - p.z));
    // Standing exactly on the target leaves no direction to walk in, and the division would fail.
    // Otherwise the figure moves 2 pixels along the straight line, whatever the slope.
    if (d > 0) {
      p.x += 2 * (tx - p.x) / d;
      p.z += 2 * (tz - p.z) / d;
    }
    const float left = std::sqrt((tx - p.x) * (tx - p.x) + (tz - p.z) * (tz - p.z));
    // Being nearer than one step counts as arrival. Asking for an exact hit would leave the figure
    // stepping back and forth across the point. The position is not snapped, so the next leg
    // starts from where the figure stands.
    if (left < 2) {
      if (target == PRIMATCH_ENTERSTUDIUM_POSIDX_ENTRANCE) {
        p.state = 1;
      } else {
        p.point = target;
      }
    }
    p.walked++;
  }
  // All three conditions are needed: the figures may be gone while the number is still climbing,
  // and outside the guest stage this must not push the animation on. With no figures at all the
  // flag stays true and both counters are 0, so the stage ends at once.
  if (allGone && f.Get_animeState() == ANIME_PRIMATCH_ENTERSTUDIUM_IDX_1_GUEST &&
      w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW] == w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_GOAL])
    f.Proc_animeState_nextOk(-1);
}

void Update_type_priMatch_enterStudium(SubForm& f) {
  const bool held = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON;
  // From frame 30 on, holding select switches to high speed for the rest of the entry: nothing
  // here clears the slot when the key is let go.
  if (held && f.frame_ > 29) f.workI_[WORKI_PRIMATCH_ENTERSTUDIUM_HIGHSPEED] = 1;
  const int passes = f.workI_[WORKI_PRIMATCH_ENTERSTUDIUM_HIGHSPEED] ? 4 : 1;
  for (int i = 0; i < passes; i++) {
    // The frame counter goes along with the extra passes, so that the walking poses, which are
    // taken from it, keep step with the faster movement.
    if (i > 0) f.frame_++;
    StadiumPass(f);
  }
  // Tested after the passes, so a press can close the screen in the same update in which the
  // animation finishes. Before that a press does not leave the screen.
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT) && f.Is_anime_finish()) f.Pop();
}

void Draw_type_priMatch_enterStudium(SubForm& f, Graphics& g) {
  StadiumState& s = f.Local<StadiumState>();
  AppData& hub = Hub();
  const auto& w = f.workI_;
  SubForm::Draw_eventBackAll(g, 0);
  hub.Draw_window_wrestling(g, 210, 143, f.LT("開場"), 21, 0);
  hub.Draw_box_white(g, 17, 69, 206, 121);
  if (s.org) {
    s.org->Draw_icon(g, 29, 71, true, false);
    Text(g, s.org->stadium_name_, 47, 74, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 70);
  }
  const int voltage = State().Get_matchVoltage();
  const String digits = SubForm::Comma(voltage);
  hub.Draw_multiValue2(g, 210, 74, voltage, 3, -1, 0, Graphics::ANCHOR_RIGHT, 0);
  // The icon stands left of the right-aligned number, at 8 pixels per character, commas included:
  // "1,234" has 5, so it lands at 210 - 40 - 24 = 146.
  DrawImg(g, hub.resWrestlingCom_, 197, 210 - 8 * digits.Length() - 24, 71);
  const int mapId = s.org ? s.org->mapId_ : 0;
  DrawImg(g, hub.resEvent_, 236 + mapId, 30, 88);
  DrawImg(g, hub.resEvent_,
          240 + (s.org ? s.org->Get_paramValue(OrganizationData::PARAMI_COLOR_INDEX) : 0), 30, 88);
  // One rectangle both clips the figures and bounds the balloons. Were the two to differ, a
  // balloon judged whole could still be cut off.
  constexpr rules::BalloonBox PICTURE{31, 89, 31 + 178, 89 + 78};
  g.ClipRect(PICTURE.left, PICTURE.top, PICTURE.right - PICTURE.left, PICTURE.bottom - PICTURE.top,
             true);
  const auto balloons = StadiumBalloons();
  // The balloons shown this frame.
  Vector<rules::BalloonBox> shown;
  constexpr int BALLOON_H = 23, BALLOON_PAD = 16, BALLOON_FONT = 8;
  // Walkers are drawn in list order, so a later one paints over an earlier one, and on a clash of
  // balloons the earlier walker speaks.
  for (const Walker& p : s.walkers) {
    if (p.appear > 0 || p.state == 2) continue;
    const int x = 24 + static_cast<int>(p.x), y = 159 + static_cast<int>(p.z);
    const Ptr<CharacterData> look =
        p.look >= 0 && p.look < s.guests.Size() ? s.guests[p.look] : nullptr;
    // The fade stops well short of nothing: at fade 9, the last value before the figure is gone,
    // alpha is 255 - 128 * 9 / 10 = 140. The figure then disappears in one go.
    const int alpha = p.state == 1 ? 255 - 128 * p.fade / PRIMATCH_ENTERSTUDIUM_FADEOUT_TIME : 255;
    g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
    if (look) {
      // Four walking poses of 4 frames each, repeated every 16 frames.
      UserData::Draw_chara_fromData(g, x, y, look->id_, nullptr, p.direction, f.frame_ % 16 / 4);
    }
    g.SetRenderMode();
    // The words wait until the figure has walked 10 passes and stand through pass dispTime_ + 10,
    // both ends included: a dispTime_ of 60 means passes 10 to 70. The time runs on while a
    // balloon is held back, so one that stays blocked may not be seen.
    if (balloons && p.balloon >= 0 && p.walked >= 10 && p.walked <= balloons->dispTime_ + 10) {
      const int id = balloons->comment_dataId_[p.balloon];
      const auto& texts = hub.fukidashiAllData_;
      if (texts && id >= 0 && id < texts.Length() && texts[id]) {
        // A child's balloon hangs 2 pixels lower than an adult's. A figure without a look takes
        // the adult height.
        const int top = y - (look && look->Is_child() ? 49 : 51);
        const int half = (SubForm::Get_strLen(g, texts[id]->name_, BALLOON_FONT) + BALLOON_PAD) / 2;
        const rules::BalloonBox box{x - half, top, x + half, top + BALLOON_H};
        if (rules::StadiumBalloonClear(shown, box, PICTURE)) {
          // Added at once, since the next walkers of this same frame are tested against it.
          shown.Add(box);
          hub.Draw_fukidashi(g, texts[id]->name_, x, top, AppData::COLOR_BLACK, BALLOON_FONT);
        }
      }
    }
  }
  g.PopClip();
  const String head = f.LT("来場者") + "  ";
  const auto count = [&](int n) {
    return head + f.LT("<0>/<1>人", SubForm::Comma(n) + "\t" +
                                        SubForm::Comma(w[WORKI_PRIMATCH_ENTERSTUDIUM_CAPACITY]));
  };
  // The size is fitted to the final total and then kept. Fitted to the running count, the line
  // would shrink in mid-entry as the number gained digits.
  if (!s.fontFitted) {
    s.fontSize = SubForm::Get_strFitLen_fontSize(
        g, count(w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_MAX]), 10, 164, 7);
    s.fontFitted = true;
  }
  SubForm::DrawString_colorAndFontSize(g, count(w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_NOW]), 120,
                                       90, mapId == 2 ? AppData::COLOR_WHITE : Rgb(0, 6, 255),
                                       s.fontSize, Graphics::ANCHOR_CENTER);
  // Taken from the final total and not from the running count, so her pose and comment stand
  // unchanged from the first frame. 4,500 visitors for 6,000 seats give 75: the cheering pose with
  // the middle comment.
  const int rate = Div(w[WORKI_PRIMATCH_ENTERSTUDIUM_GUESTNUM_MAX] * 100,
                       w[WORKI_PRIMATCH_ENTERSTUDIUM_CAPACITY]);
  // The secretary shows her face beside her comment, in the box between the picture and the
  // box's foot: standing whole, she stood across the window's lower frame. Her shoulders stop two
  // pixels above the box's foot and her hair two right of its edge, so that neither runs into the
  // window's frame, which the box meets there.
  constexpr int BOX_FOOT = 69 + 121, FACE_MARGIN = 2;
  // The strip left for her runs from 168 to 188, 20 pixels high. PushClip has to be matched by the
  // PopClip below, or everything drawn later would be cut to this strip.
  g.PushClip(17, PICTURE.bottom + 1, 30, BOX_FOOT - FACE_MARGIN - PICTURE.bottom - 1);
  SubForm::Draw_windowCharaFrame(
      g, 0, rate >= 60 ? SubForm::WINDOWCHARA_SEB_CHEER : SubForm::WINDOWCHARA_SEB_TATI, 1, 0,
      31 + FACE_MARGIN, PICTURE.bottom + 41);
  g.PopClip();
  const String comment = rate >= 90   ? f.LT("たくさんのお客さんで満杯です！")
                         : rate >= 60 ? f.LT("お客さんの入りは好調です！")
                                      : f.LT("お客さんの入りはまずまずのようです！");
  Text(g, comment, 47, 176, Rgb(80, 80, 80), 8, Graphics::ANCHOR_LEFT, 170);
  if (f.Is_anime_finish()) {
    SubForm::Draw_btmCursor(g, 212, 180, f.frame_);
    TouchAnywhereSelects();
  } else {
    // While the entry runs, a touch stands for the select key, which the update function reads as
    // the hold that speeds things up.
    surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS, KeyBits::KEYID_SELECT, nullptr);
  }
}

// ---- Battle picture (43)

constexpr int WORKI_PRIMATCH_BATTLEPIC_DATAID = 0;

// The size of the player's side, and at least 1 even without a match or with an empty list,
// because the battle picture divides by it.
int TeamSize() {
  const game::MatchInfo* info = MatchManager::GetInstance()->Get_matchInfo();
  return info ? std::max(info->charaList[0].Size(), 1) : 1;
}

void Init_type_priMatch_battlePic(SubForm& f) {
  State().Init_drawCharaList();
  f.workI_ = Array<int>(2);
  // The picture is looked up for both sides together, so two sides of 2 ask for one with 4
  // figures. It may be null; the card is then drawn without figures and names.
  f.battlePicData_ = data::BattlePicData::Get_drawBattlePicData(2 * TeamSize());
  f.workI_[WORKI_PRIMATCH_BATTLEPIC_DATAID] = f.battlePicData_ ? f.battlePicData_->id_ : -1;
}

// The card waits for a press from its tenth frame on; earlier presses are not taken.
constexpr int BATTLEPIC_PRESS_FROM = 10;
// The foot of the card's board in a wide view, a few pixels under the next-page mark.
constexpr int BATTLEPIC_BOARD_FOOT = 222;

void Update_type_priMatch_battlePic(SubForm& f) {
  // Started on one frame alone, so that the music does not begin again on each update while the
  // card stands.
  if (f.frame_ == 1) {
    Hub().PlayJingle(JINGLE_BATTLEPIC);
    Hub().PlayBgm(BGM_LOCKER);
  }
  if (f.frame_ >= BATTLEPIC_PRESS_FROM && f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) f.Pop();
}

void Draw_type_priMatch_battlePic(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  SubForm::Draw_eventBackAll(g, 0);
  // From the ribbon's top past the foot of the lower side plate, round the next-page mark.
  DrawCardBoard(g, 31, BATTLEPIC_BOARD_FOOT);
  DrawImg(g, hub.resWrestlingCom_, 13, 0, 33);
  Text(g, State().Get_matchTitle1(false), 120, 39, Rgb(255, 239, 60), 10, Graphics::ANCHOR_CENTER,
       200);
  DrawImg(g, hub.resWrestlingCom_, 14, -1, 55);
  const auto pic = f.battlePicData_;
  const game::MatchInfo* info = MatchManager::GetInstance()->Get_matchInfo();
  const int size = TeamSize();
  // Figures are numbered with the player's side first: for a size of 2, index 1 is the player's
  // second wrestler and index 3 the opponent's second. The index must stay below 2 * size, as
  // there are two lists. A side with too few members gives null.
  const auto member = [&](int index) -> Ptr<CharacterData> {
    if (!info) return nullptr;
    const auto& list = info->charaList[index / size];
    const int m = index % size;
    return m < list.Size() ? list[m] : nullptr;
  };
  if (pic && info) {
    g.ClipRect(0, 55, 240, 150, true);
    for (int p = 0; p < 2 * size && p < pic->num_; p++) {
      // p counts in painting order and fi is the figure it stands for, which indexes the picture's
      // arrays and the teams. Later figures cover earlier ones, so using p for both would mix up
      // the wrestlers and their places.
      const int fi = pic->Get_drawIndex(p);
      if (fi < 0 || fi >= pic->num_) continue;
      const auto& moves = hub.actionData_;
      const int moveId = pic->actionDataId_[fi];
      const Ptr<ActionData> move = moves && moveId >= 0 && moveId < moves.Length()
                                       ? Ptr<ActionData>(moves[moveId])
                                       : nullptr;
      // The data holds percent: 150 draws at one and a half times the size.
      const float scale = static_cast<float>(pic->scale_[fi]) / 100.0F;
      const int x = 120 + pic->offsetX_[fi], y = 189 + pic->offsetY_[fi];
      game::Character2::Draw_scaled(g, scale, x, y, [&] {
        Figure(g, x, y, move, member(fi), fi / size == 0 ? 1 : 2, pic->animeIndex_[fi], fi / size);
      });
    }
    g.PopClip();
  }
  // Drawn after the figures so that it lies over them, centred on (120, 130) whatever the image's
  // size.
  if (const auto emblem = Img(hub.resWrestlingCom_, 16)) {
    g.DrawImage(emblem, static_cast<float>(120 - emblem->GetWidth() / 2),
                static_cast<float>(130 - emblem->GetHeight() / 2));
  }
  if (pic && info) {
    // The names stand side by side under the emblem: they share the size that the longest needs.
    Vector<String> names;
    // Here fi runs in figure order, not painting order. A missing wrestler adds an empty name, so
    // that names[fi] still matches nameOffsetX_[fi] below.
    for (int fi = 0; fi < 2 * size && fi < pic->num_; fi++) {
      const auto c = member(fi);
      names.Add(c ? c->Get_name(c->Get_maskTeamId(fi / size)) : String(""));
    }
    const int fs = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 8, 50, 7);
    for (int fi = 0; fi < names.Size(); fi++) {
      if (!member(fi)) continue;
      SubForm::DrawString_shadow(g, names[fi], 120 + pic->nameOffsetX_[fi],
                                 189 + pic->nameOffsetY_[fi], AppData::COLOR_WHITE,
                                 AppData::COLOR_BLACK, fs, Graphics::ANCHOR_CENTER);
    }
  }
  DrawImg(g, hub.resWrestlingCom_, 11, 0, 56);
  Text(g, State().Get_matchEntry_myTeam_name(true), 5, 61, Rgb(169, 169, 169), 10,
       Graphics::ANCHOR_LEFT, 144);
  if (const auto plate = Img(hub.resWrestlingCom_, 12)) {
    g.DrawImage(plate, static_cast<float>(240 - plate->GetWidth()), 188);
  }
  Text(g, State().Get_matchEntry_enemy_name(true), 235, 193, Rgb(169, 169, 169), 10,
       Graphics::ANCHOR_RIGHT, 144);
  // Once a press goes on, the page says so as the other pages that wait for one do: the next-page
  // mark, under the opponent's plate at the card's right.
  if (f.frame_ >= BATTLEPIC_PRESS_FROM) {
    // The mark's own count starts from 0 at the frame it appears, not from wherever the card's
    // counter happens to be.
    SubForm::Draw_btmCursor(g, 226, BATTLEPIC_BOARD_FOOT - 14, f.frame_ - BATTLEPIC_PRESS_FROM);
  }
  TouchAnywhereSelects();
}

// ---- Locker room (44)

constexpr int WORKI_PRIMATCH_EDIT_PAGE = 0;
const int INK =
    Graphics::GetColorOfRGB(27, 21, 38);  // the palette's darkest, of the digits' plates

// The player's side of the coming match, or an empty list when there is none; the locker room's
// loops and size tests then simply do nothing for it.
Vector<Ptr<CharacterData>> PlayerTeam() {
  const game::MatchInfo* info = MatchManager::GetInstance()->Get_matchInfo();
  return info ? info->charaList[0] : Vector<Ptr<CharacterData>>();
}

// True as soon as one member has a combo or a favourite one. Update and Draw both ask this, so
// that a greyed button and a skipped entry always agree.
bool ComboAvailable() {
  for (const auto& c : PlayerTeam()) {
    if (c && (!c->comboInfoList_.IsEmpty() || c->Is_existComboFavor())) return true;
  }
  return false;
}

void Init_type_priMatch_edit(SubForm& f) {
  f.select_ = PreMatch::PRIMATCH_EDIT_SELECTID_START;
  f.page_ = 0;
  f.workI_ = Array<int>(1);
  State().Init_drawCharaList();
}

// Skill experience of the equipment, once per match start.
void GrantEquipmentSkills(const Vector<Ptr<CharacterData>>& team) {
  for (const auto& c : team) {
    if (!c) continue;
    for (int slot = 0; slot < 4; slot++) {
      const auto item = c->Get_equipData(slot, 0);
      if (!item) continue;
      if (item->xls_equipSkillAry_) {
        // Each entry is a pair of skill id and experience; entries too short to hold both are
        // passed over.
        for (const auto& pair : item->xls_equipSkillAry_) {
          if (pair && pair.Length() >= 2) c->Add_skill_exp(pair[0], pair[1]);
        }
      }
      // A mask gives 2 points to the masked skill on top of whatever its own pairs have granted.
      if (item->Is_maskItem() && data::SkillData::data_maskMan) {
        c->Add_skill_exp(data::SkillData::data_maskMan->id_, 2);
      }
    }
  }
}

void Update_type_priMatch_edit(SubForm& f) {
  AppData& hub = Hub();
  const auto team = PlayerTeam();
  if (f.frame_ == 1) {
    hub.PlayBgm(BGM_LOCKER);
    if (!hub.CheckAlreadyEvent(rows::EVENT_LOCKER_ROOM_VISIT))
      hub.ExecEvent(rows::EVENT_LOCKER_ROOM_VISIT, nullptr, nullptr, 0, -1, 0, 0);
  }
  const bool combo = ComboAvailable();
  auto& canvas = *f.canvas_;
  // The cursor wraps over four entries and steps past the combo when it is unavailable. Up from 3
  // gives (3 + 3) mod 4 = 2 and goes on to 1; down from 1 gives 2 and goes on to 3. The fixed 1
  // and 3 rely on the combo being entry 2.
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) {
    f.select_ = Mod(f.select_ + 3, 4);
    if (f.select_ == PreMatch::PRIMATCH_EDIT_SELECTID_COMBO && !combo) f.select_ = 1;
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ = Mod(f.select_ + 1, 4);
    if (f.select_ == PreMatch::PRIMATCH_EDIT_SELECTID_COMBO && !combo) f.select_ = 3;
  }
  if (canvas.CheckKeyRepeat(KeyBits::KEY_SELECT)) {
    // With two or more wrestlers each entry opens the list to choose from first; a lone wrestler
    // goes straight to the editor.
    const bool many = team.Size() >= 2;
    const auto first = team.IsEmpty() ? nullptr : team[0];
    Ref<SubForm> next;
    switch (f.select_) {
      case PreMatch::PRIMATCH_EDIT_SELECTID_EQUIP:
        next = many ? CharaList::Open(CharaList::PROCTYPE_CHARALIST_EDIT_EQUIP)
                    : CharaInfo::Open(first, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
        break;
      case PreMatch::PRIMATCH_EDIT_SELECTID_TACTICS:
        next = many ? CharaList::Open(CharaList::PROCTYPE_CHARALIST_EDIT_TACTICS)
                    : TacticsEdit::Open(first, true);
        break;
      case PreMatch::PRIMATCH_EDIT_SELECTID_COMBO:
        // Leaves next null, so the press opens nothing.
        if (!combo) break;
        next = many ? CharaList::Open(CharaList::PROCTYPE_CHARALIST_EDIT_COMBO)
                    : MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2);
        break;
      // Starting the match. The skill experience is granted on this branch alone, the one that
      // leaves the room; granting it where an editor opens or closes would pay it again on every
      // visit.
      default: {
        hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, 2));
        GrantEquipmentSkills(team);
        f.Pop();
        return;
      }
    }
    if (next) {
      // The combo screen is made without a wrestler, so a lone one is handed over here. The lists
      // for larger teams are left to make their own choice.
      if (!many) next->charaData_ = first;
      f.Push(next);
    }
    return;
  }
  // Switches the panel between the figures with HP and the equipment icons.
  if (hub.IsPushSoftLabel(AppData::SOFT_CHANGE)) f.workI_[WORKI_PRIMATCH_EDIT_PAGE] ^= 1;
}

void Draw_type_priMatch_edit(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto team = PlayerTeam();
  const int s = team.Size();
  SubForm::Draw_eventBackAll(g, 0);
  // Under a window it opens, the room leaves only its backdrop, so that the window's frame does not
  // stand on the room's; under the secretary's words the room itself stays in view.
  const auto top = pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm();
  // The cast gives null when the top form is not a SubForm, or when there is none; that counts as
  // covered too, and the room is left out.
  const auto* over = dynamic_cast<const SubForm*>(top.get());
  if (over != &f && !(over && over->type_ == SubForm::TYPE_TALK)) return;
  hub.Draw_window_wrestling(g, 216, 208, f.LT("控室"), 21, 0);
  hub.Draw_box(g, 19, 106, 202, 76, Rgb(203, 202, 209), AppData::COLOR_WHITE);
  if (const auto strip = Img(hub.resEvent_, 135)) {
    // Cuts 180 pixels out of the middle of the strip: an image 240 wide is read from column (240 -
    // 180) / 2 = 30.
    g.DrawImage(strip, 30, 57, static_cast<float>((strip->GetWidth() - 180) / 2), 0, 180,
                static_cast<float>(strip->GetHeight()));
  }
  g.SetColor(Rgb(238, 235, 230));
  g.FillRect(30, 41, 180, 17);
  g.SetColor(Rgb(152, 151, 157));
  g.DrawRect(30, 41, 179, 59);
  // Keeps the team centred on 120: one stands at 120, two at 85 and 155, three at 60, 120 and 180.
  const int spacing = s == 2 ? 70 : 60;
  const int first = 120 - spacing * (s - 1) / 2;
  for (int i = 0; i < s; i++) {
    const auto& c = team[i];
    if (!c) continue;
    const int x = first + spacing * i;
    if (f.workI_[WORKI_PRIMATCH_EDIT_PAGE] == 0) {
      Figure(g, x, 91, ActionData::data_move, c, 1, f.frame_, 0);
      // The HP label of the other screens, which reads on the dark lockers and bench, stands
      // before the figures' plate, centred on x + 4, a gap apart as on every other screen, and
      // over the figure's front hand. Its outlined letters take the label's columns 1 to 9 and
      // its rows 1 to 7; they stand on an ink plate of their own, which reaches on over the gap
      // to the figures' plate, so that no leg of the figure, dark or a white boot, shows through
      // the label's letters or between the label and the figures.
      const int digits = AppData::GetFig(c->Get_gameHp(0));
      // The width of the figures' plate, from which the label's place is worked out: 4 digits take
      // 20, 5 digits 4 * 5 + 1 = 21. For 4 digits the plate starts at x - 6, the label at x - 18,
      // and the ink ends exactly at x - 6.
      const int plate = digits > 4 ? 4 * digits + 1 : 5 * digits;
      constexpr int GAP = 2;
      const int labelLeft = x + 4 - plate / 2 - GAP - 10;
      g.SetColor(INK);
      g.FillRect(labelLeft + 1, 85, 9 + GAP, 7);
      SubForm::Draw_strHp(g, labelLeft, 84, Graphics::ANCHOR_LEFT);
      c->Draw_hpMeter2(g, x + 4, 85, Graphics::ANCHOR_CENTER, 0);
    } else {
      if (s <= 2) c->Draw_faceIcon2(g, x - 8, 63, 1, 0, 1, 0, false);
      for (int slot = 0; slot < 4; slot++) {
        // Four slots 16 apart need 64 pixels, but three wrestlers stand only 60 apart. The outer
        // rows therefore move 2 pixels outward and the middle one 2 pixels down.
        const int ex = x - 32 + 16 * slot + (s == 3 ? (i - 1) * 2 : 0);
        const int ey = 81 + (s == 3 ? (i % 2) * 2 : 0);
        if (const auto item = c->Get_equipData(slot, 0)) {
          item->Draw_icon(g, ex, ey, false, false);
        } else {
          data::ItemData::Draw_notEquipIcon(g, ex, ey);
        }
      }
    }
  }
  if (s == 1 && team[0]) {
    Text(g, team[0]->Get_name(0), 120, 47, AppData::COLOR_BLUE, 8, Graphics::ANCHOR_CENTER, 100);
  }
  if (s >= 2) {
    // The team is looked up by its members' ids, with -1 in every place that has no wrestler. When
    // no tag data comes back, the name and teamwork line is left out.
    const auto tag =
        TagData::Get_userTagDataList(team[0] ? team[0]->id_ : -1, team[1] ? team[1]->id_ : -1,
                                     s >= 3 && team[2] ? team[2]->id_ : -1);
    if (tag) {
      Text(g, tag->Get_name(), 35, 45, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 65);
      Text(g, f.LT("ﾁｰﾑﾜｰｸ"), 145, 45, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 40);
      const int rate = TagData::Get_teamWork_meterRate(tag->Get_teamWorkValue());
      LineUp::Draw_icon_teamWorkEva(g, 146, 44, rate);
      UserData::Draw_meter(g, 159, 45, 25, Array<int>{rate});
    }
  }
  const bool combo = ComboAvailable();
  for (int i = 0; i < 3; i++) {
    const int y = 109 + 24 * i;
    if (i == PreMatch::PRIMATCH_EDIT_SELECTID_COMBO && !combo) {
      // Dims the unavailable combo button. The mode is reset after each button, or the ones that
      // follow would be dimmed as well.
      g.SetRenderMode(Graphics::OP_ADD, 110, 145);
    }
    f.Draw_systemButton1_select(g, 120, y, f.LT(PreMatch::PRIMATCH_EDIT_SELECT_NAME[i]), 160, i,
                                f.select_ == i);
    g.SetRenderMode();
    if (i == PreMatch::PRIMATCH_EDIT_SELECTID_COMBO && combo &&
        !State().Check_gameFlag(UserData::GAMEFLAG_SEE_EDIT_FAVORCOMBO)) {
      // The mark ends over the button's left end, as a system button carries it: past the right
      // end it would hang over the panel's edge.
      SubForm::Draw_newMark(g, 120 - 160 / 2 + 20, y - 4, f.frame_, Graphics::ANCHOR_RIGHT);
    }
  }
  f.Draw_systemButton1_select(g, 120, 188, f.LT("試合開始!"), 117,
                              PreMatch::PRIMATCH_EDIT_SELECTID_START,
                              f.select_ == PreMatch::PRIMATCH_EDIT_SELECTID_START);
}

// ---- Match-day card (107)

constexpr int WORKI_MEC_ORGANIZATIONDATA1 = 3, WORKI_MEC_ORGANIZATIONDATA2 = 4,
              WORKI_MEC_POINT1 = 5, WORKI_MEC_POINT2 = 6;
// The five rows of the card, from top to bottom. The header counts HP in CompareSides as well, so
// the score can hold a point that no row shows.
constexpr FixedArray<int, 5> CARD_PARAMS{
    CharacterData::PARAMID_STAMINA, CharacterData::PARAMID_POWER, CharacterData::PARAMID_AGILITY,
    CharacterData::PARAMID_TECHNIQUE, CharacterData::PARAMID_CHARM};

// Gathers both sides once. The lists, badges and score are stored on the form, while the two names
// go into BookingConfirm's shared strings; the draw function passes no names to DrawHeaderNames.
void Init_type_battleInfo(SubForm& f) {
  UserData& state = State();
  const int n = state.Get_matchEntryCharaNum();
  const int format = state.Get_matchEntry_enemy_matchFormat();
  Vector<Ptr<CharacterData>> mine, theirs;
  if (format == OrganizationData::MATCHFORMAT_SINGLE) {
    const auto c = state.Get_matchEntry_charaData(0);
    mine.Add(c);
    BookingConfirm::matchEntryConfirm_str1 = c ? c->Get_name(0) : String("");
  } else if (const auto tag = state.Get_matchEntry_tagData(format)) {
    // Bounded by both the number entered for the match and the tag's own size, so a tag with more
    // members than the format takes is cut short.
    for (int i = 0; i < n && i < tag->Get_charaNum(); i++) mine.Add(tag->Get_charaData(i));
    BookingConfirm::matchEntryConfirm_str1 = tag->Get_name();
  }
  if (const auto tag = state.Get_matchEntry_enemy_tagData()) {
    for (int i = 0; i < n && i < tag->Get_charaNum(); i++) theirs.Add(tag->Get_charaData(i));
    BookingConfirm::matchEntryConfirm_str2 = tag->Get_name();
  } else if (const auto c = state.Get_matchEntry_enemy_charaData()) {
    theirs.Add(c);
    BookingConfirm::matchEntryConfirm_str2 = c->Get_name(c->Get_maskTeamId(1));
  }
  // arys_ keeps the lists without their element type. The draw function gets them back with
  // As<Ptr<CharacterData>>, which has to name the same type as here.
  f.arys_ = Array<Vector<>>(2);
  f.arys_[0] = mine;
  f.arys_[1] = theirs;
  f.workI_ = Array<int>(7);
  // The badges are taken from each side's first member, the player's with argument false and the
  // opponent's with true. An id of -1 means no organization and draws the badge for that.
  const auto now = !mine.IsEmpty() && mine[0] ? mine[0]->Get_belongOrganizationData(false)
                                              : Ptr<OrganizationData>();
  const auto start = !theirs.IsEmpty() && theirs[0] ? theirs[0]->Get_belongOrganizationData(true)
                                                    : Ptr<OrganizationData>();
  f.workI_[WORKI_MEC_ORGANIZATIONDATA1] = now ? now->id_ : -1;
  f.workI_[WORKI_MEC_ORGANIZATIONDATA2] = start ? start->id_ : -1;
  const rules::Comparison c = rules::CompareSides(mine, theirs, true);
  f.workI_[WORKI_MEC_POINT1] = c.point1;
  f.workI_[WORKI_MEC_POINT2] = c.point2;
}

void Update_type_battleInfo(SubForm& f) {
  AppData& hub = Hub();
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) || Back()) {
    // Presses in the first four frames are swallowed, so that the press that opened the card
    // cannot close it unseen.
    if (f.frame_ <= 4) return;
    // The closing event follows from the score fixed at the start, given as the player's points
    // and then the opponent's; swapping the two would turn the verdict round.
    hub.ExecEvent(rules::BattleInfoEvent({f.workI_[WORKI_MEC_POINT1], f.workI_[WORKI_MEC_POINT2]}),
                  nullptr, nullptr, 0, -1, 0, 0);
    State().On_gameFlag(UserData::GAMEFLAG_MATCH_BATTLEINFO);
    f.Pop();
  } else if (hub.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
    f.page_ ^= 1;
  }
}

// A missing member counts as 0, so sides of unequal size can still be compared.
int SideTotal(const Vector<Ptr<CharacterData>>& side, int param) {
  int total = 0;
  for (const auto& c : side) total += c ? c->Get_param(param, 0) : 0;
  return total;
}

void DrawBadgeOf(Graphics& g, int id, int x, int y) {
  const auto& rows = Hub().organizationData_;
  if (id >= 0 && rows && id < rows.Length() && rows[id]) {
    rows[id]->Draw_icon(g, x, y, true, false);
  } else {
    OrganizationData::Draw_notBelongIcon(g, x, y);
  }
}

void Draw_type_battleInfo(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto mine = f.arys_[0].As<Ptr<CharacterData>>();
  const auto theirs = f.arys_[1].As<Ptr<CharacterData>>();
  hub.Draw_window_wrestling(g, 240, 236, f.LT("試合情報"), 21, 0);
  hub.Draw_box(g, 6, 110, 228, 89);
  DrawImg(g, hub.resEvent_, 154, 30, 26);
  g.SetColor(0, 0, 0, 127);
  g.FillRect(31, 27, 178, 16);
  DrawBadgeOf(g, f.workI_[WORKI_MEC_ORGANIZATIONDATA1], 31, 27);
  DrawBadgeOf(g, f.workI_[WORKI_MEC_ORGANIZATIONDATA2], 193, 27);
  BookingConfirm::DrawHeaderNames(g, 29);
  for (int side = 0; side < 2; side++) {
    const auto& list = side == 0 ? mine : theirs;
    for (int i = 0; i < list.Size(); i++) {
      const auto& c = list[i];
      if (!c) continue;
      // Each side spreads outward from the middle, its first member innermost: 100, 76, 52 for the
      // player and 140, 164, 188 for the opponent.
      const int x = side == 0 ? 100 - 24 * i : 140 + 24 * i;
      Figure(g, x, 96, ActionData::data_stance, c, side == 0 ? 1 : 2, f.frame_, side);
      if (f.page_ == 0) {
        c->Draw_hpMeter2(g, x, 91, Graphics::ANCHOR_CENTER, side);
      } else {
        // The black weight stands on a paper label of its own, since the ring's apron and the
        // floor behind it are dark.
        const String weight =
            String::Of(c->Get_paramDraw(CharacterData::PARAMID_WEIGHT) / 10) + "kg";
        // The paper fits the words, which are held to 30 pixels, with 1 to spare on each side; the
        // black one behind is 1 larger all round. Words 20 wide give a paper of 22 by 9 on a black
        // of 24 by 11.
        const int w = std::min(SubForm::Get_strLen(g, weight, 8), 30) + 2;
        g.SetColor(AppData::COLOR_BLACK);
        g.FillRect(static_cast<float>(x - w / 2 - 1), 96, static_cast<float>(w + 2), 11);
        g.SetColor(Rgb(241, 241, 241));
        g.FillRect(static_cast<float>(x - w / 2), 97, static_cast<float>(w), 9);
        Text(g, weight, x, 97, AppData::COLOR_BLACK, 8, Graphics::ANCHOR_CENTER, 30);
      }
    }
  }
  hub.Draw_fukidashi(g, f.LT("勝負だ!"), 140, 42, AppData::COLOR_BLACK, 10);
  // One total of five digits on either side, such as 10000, narrows the digits and shifts the
  // columns in all the rows. Decided row by row, the figures would no longer line up.
  bool wide = false;
  for (const int p : CARD_PARAMS) {
    wide = wide || SideTotal(mine, p) >= 10000 || SideTotal(theirs, p) >= 10000;
  }
  // The figures and marks stand in the middle of what the names leave of the 224-pixel rows,
  // not under the picture's middle: there they left the rows' last third empty and the names
  // squeezed into 30 pixels. The five names share one size, the one that the longest needs in
  // the room left of a four-digit total.
  constexpr int SHIFT = 25, NAME_ROOM = 54;
  Vector<String> names;
  for (const int p : CARD_PARAMS) names.Add(f.LT(CharacterData::PARAM_NAME[p]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, NAME_ROOM, 7);
  for (int r = 0; r < 5; r++) {
    const int y = 115 + 17 * r;
    if (r % 2 == 0) {
      g.SetColor(Rgb(241, 241, 241));
      g.FillRect(8, static_cast<float>(112 + 17 * r), 224, 17);
    }
    const int p = CARD_PARAMS[r];
    const int a = SideTotal(mine, p), b = SideTotal(theirs, p);
    CharacterData::Draw_paramIcon(g, 11, y - 3, p, Graphics::ANCHOR_LEFT, false);
    SubForm::DrawString_colorAndFittedSize(g, names[r], 30, y + 1, AppData::COLOR_BLACK, 10,
                                           nameSize, Graphics::ANCHOR_LEFT);
    hub.Draw_multiValue2(g, SHIFT + (wide ? 96 : 99), y + 1, a, 3, -1, wide ? -1 : 0,
                         Graphics::ANCHOR_RIGHT, 0);
    // marks[0] belongs to the player and marks[1] to the opponent, each drawn beside its own
    // total.
    const auto marks = rules::ParamRowMarks(a, b);
    SubForm::Draw_resultMark(g, SHIFT + 106, y, marks[0]);
    Text(g, "-", SHIFT + 121, y + 1, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 10);
    SubForm::Draw_resultMark(g, SHIFT + 126, y, marks[1]);
    hub.Draw_multiValue2(g, SHIFT + (wide ? 143 : 147), y + 1, b, 3, -1, wide ? -1 : 0,
                         Graphics::ANCHOR_LEFT, 0);
  }
  f.Draw_systemButton1_select(g, 120, 203, f.LT("了解"), 60, 0, f.select_ == 0);
}

}  // namespace

namespace subform {
// Each table lists init, draw, update, in that order. The functions have no linkage outside this
// unit and are reached through these tables; the extern is needed because a const at namespace
// scope would otherwise stay local too.
extern const ScreenOps kPriMatchEnterStudium{Init_type_priMatch_enterStudium,
                                             Draw_type_priMatch_enterStudium,
                                             Update_type_priMatch_enterStudium};
extern const ScreenOps kPriMatchBattlePic{
    Init_type_priMatch_battlePic, Draw_type_priMatch_battlePic, Update_type_priMatch_battlePic};
extern const ScreenOps kPriMatchEdit{Init_type_priMatch_edit, Draw_type_priMatch_edit,
                                     Update_type_priMatch_edit};
extern const ScreenOps kBattleInfo{Init_type_battleInfo, Draw_type_battleInfo,
                                   Update_type_battleInfo};
}  // namespace subform

}  // namespace quilmar::form
