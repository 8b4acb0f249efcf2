// The referee's pin count. The whole count is laid out when it starts: the phases of the hand for
// one, two and three, their speed from the match's progress and the wrestlers' HP, and whether
// and when the pinned wrestler kicks out. Each update then reads the list, and the match screen
// draws the big count numbers from it.
#include <algorithm>

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::CommentaryData;

namespace {

// The sound is this number plus the count shown just before the hand lands: 186 for one, 187 for
// two, 188 for three.
constexpr int SE_COUNT_ONE = 186;
constexpr int RESEFFECT_SEB_COUNT_FLASH = 14;
constexpr int RESEFFECT_SEB_COUNT_NUMBER = 15;

// The pinned wrestler: a main wrestler held down as the second person of a pin.
Ref<Character2> Pinned(const BattleThread& battle) {
  for (int i = 0; i < 2; i++) {
    const Ref<Character2> chara = battle.update_mainChara_[i];
    if (!chara || !chara->now_actionInfo_) continue;
    const ActionInfo& action = *chara->now_actionInfo_;
    const Ptr<data::ActionData> move = action.Get_actionData();
    if (action.Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING && move &&
        move->Is_action_holdDown() && action.Get_actionCharaIndex() == 1) {
      return chara;
    }
  }
  return nullptr;
}

// The pinning wrestler; main wrestler 0, with a log line, when none leads the current action.
Ref<Character2> Pinning(const BattleThread& battle) {
  // Any current action led by the wrestler qualifies here, not just a pin. The fallback may itself
  // be null, so callers test the result.
  for (int i = 0; i < 2; i++) {
    const Ref<Character2> chara = battle.update_mainChara_[i];
    if (chara && chara->now_actionInfo_ && chara->now_actionInfo_->Get_actionCharaIndex() == 0) {
      return chara;
    }
  }
  pivra::morla::util::Log::Print("3 count: no pinning wrestler, main wrestler 0 takes the win");
  return battle.update_mainChara_[0];
}

int Time_of(const Ptr<CommentaryData>& row) { return row ? row->commentary_time_ : 0; }

}  // namespace

// Change_refereeState calls this on entering the count, after it has zeroed the counter the list
// is read with.
void Character2::Init_refereeState_3count() {
  Init_refereeCountList();
  MatchManager::GetInstance()->Regist_commentary_fromCommentData(CommentaryData::data_3count_start1,
                                                                 "", 40, 0);
}

// Decides the whole count in advance: first the pace, then whether the pinned wrestler kicks out,
// then the list of phases with their running end times, and last the kick-out moment. The later
// methods only look up the counter in this list, so drawing, sound and ruling agree.
void Character2::Init_refereeCountList() {
  refereeCountList_.Clear();
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const int p = director->Get_progressTimeRate();
  const Ref<Character2> a = battleThread_ ? battleThread_->update_mainChara_[0] : nullptr;
  const Ref<Character2> b = battleThread_ ? battleThread_->update_mainChara_[1] : nullptr;
  const int hpSum = (a ? a->Get_matchHpRate() : 0) + (b ? b->Get_matchHpRate() : 0);
  const int progress = GameUtil::RateConvert(p, 0, 100, 0, 1000, true);
  const int worn = GameUtil::RateConvert(hpSum / 2, 100, 0, 0, 1000, true);
  // Match progress and the wrestlers' wear weigh half each, both from 0 to 1000. At half time with
  // HP rates of 60 and 40 the average is 50, both parts are 500 and so is the result.
  const float d = 0.5f * static_cast<float>(progress) + 0.5f * static_cast<float>(worn);
  const int speedRoll = GameUtil::Random(100);
  int e = static_cast<int>(d);
  // Varies the pace: a roll below 10 keeps a tenth of the value, 10 to 39 half, and the rest all
  // of it. From 500 that gives 50, 250 or 500.
  if (speedRoll < 10) {
    e = static_cast<int>(d) / 10;
  } else if (speedRoll <= 39) {
    e = static_cast<int>(d) / 2;
  }
  const Ref<Character2> pinned = battleThread_ ? Pinned(*battleThread_) : nullptr;
  // The list was cleared above and stays empty here. Its total time is then 0, so the count ends
  // on its first update without showing a number.
  if (!pinned) return;

  // HP rates of 70 and more count as full strength.
  const int f = GameUtil::RateConvert(pinned->Get_matchHpRate(), 0, 70, 0, 1000, true);
  const int h = GameUtil::RateConvert(p, 0, 100, 1000, 0, true);
  // Earlier kick-outs lower this part, from 1000 at none to 0 at five. A wrestler with no strength
  // left is treated as if he had one more behind him.
  const int l = GameUtil::RateConvert(director->Get_returnFallNum_action() + (f == 0 ? 1 : 0), 0, 5,
                                      1000, 0, true);
  // The posture evaluation has weight 0 in the kick-out evaluation.
  const int g = pinned->Get_postureTypeEva();
  // Strength counts half, earlier kick-outs and elapsed time a quarter each. Two kick-outs give
  // 600, an HP rate of 35 gives 500 and half time gives 500, so the sum is 150 + 250 + 125 = 525.
  const int o = static_cast<int>(0.25f * static_cast<float>(l) + 0.5f * static_cast<float>(f) +
                                 0.0f * static_cast<float>(g) + 0.25f * static_cast<float>(h));
  // From 700 up the kick-out is certain. Below that the chance runs between the two table values,
  // so 525 lies three quarters of the way along.
  int rate = o >= 700
                 ? 100
                 : GameUtil::RateConvert(o, 0, 700, RETURNFALL_RATE[0], RETURNFALL_RATE[1], true);
  // With no HP left the chance falls to 40 percent of itself, for example from 60 to 24.
  if (pinned->Get_matchHp() == 0) rate = rate * 40 / 100;
  bool kickOut = GameUtil::Random(100) < rate;
  if (cfg::MyConfig::DEBUG_CHECK_NO_FALL) kickOut = true;
  // Set after the switch above, so this one wins when both are on: no kick-out, and below a forced
  // near kick-out.
  if (cfg::MyConfig::DEBUG_CHECK_FALLPATTERN) kickOut = false;
  bool nearKickOut = false;
  // A near kick-out is rolled only when the fall will stand. It delays the three and needs a tenth
  // entry.
  if (!kickOut) nearKickOut = GameUtil::Random(100) < 15;
  if (cfg::MyConfig::DEBUG_CHECK_FALLPATTERN) nearKickOut = true;
  const int entries = nearKickOut ? 10 : 9;

  int total = 0;
  // Three entries make up one count: hand up, hand coming down, hand on the mat. With no added
  // time the nine running totals of a plain fall are 6, 10, 18, 24, 28, 36, 42, 46 and 74.
  for (int i = 0; i < entries; i++) {
    int j = i % 3;
    int c = i / 3;
    // The number rises with the third entry of a group, so the numbers run 0, 0, 1, 1, 1, 2, 2, 2,
    // 3.
    int shown = (i + 1) / 3;
    // The tenth entry repeats the last phase of the third count, after the near kick-out has held
    // the number at two.
    if (i == 9) {
      j = 2;
      c = 2;
      shown = 3;
    }
    const int added =
        GameUtil::RateConvert(e, 0, 1000, RETURNFALL_ADDTIME[c][0], RETURNFALL_ADDTIME[c][1], true);
    // These defaults are the middle phase, the hand coming down. It takes 4 updates whatever the
    // pace.
    int duration = 4;
    int anime = 1;
    if (j == 0) {
      duration = added + 6;
      anime = 0;
    } else if (j == 2 && c < 2) {
      duration = added + 8;
      anime = 2;
    } else if (j == 2 && kickOut) {
      // The number stays at two, so the ruling in Update_refereeState_3count, which needs a three,
      // isn't reached.
      shown = 2;
      const int wait = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, 5, 15, true);
      duration = added + 8 + wait;
      anime = 3;
    } else if (j == 2 && nearKickOut) {
      shown = 2;
      const int wait = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, 10, 20, true);
      duration = added + 8 + wait;
      anime = 3;
      // Clearing the flag lets the tenth entry fall through to the last branch and become the real
      // three.
      nearKickOut = false;
    } else if (j == 2) {
      duration = added + 28;
      anime = 2;
    }
    // Entries hold the running end time, not their own length, which lets a lookup stop at the
    // first total above the counter.
    total += duration;
    FixedArray<int, REFEREECOUNTARY_MAX> entry{};
    entry[REFEREECOUNTARY_DRAWCOUNT] = shown;
    entry[REFEREECOUNTARY_TOTALTIME] = total;
    entry[REFEREECOUNTARY_ANIMEINDEX] = anime;
    refereeCountList_.Add(entry);
  }

  // Minus one means no kick-out; it is stored below as well, so a moment left from an earlier
  // count can't apply to this one.
  int frame = -1;
  if (kickOut) {
    // The window's two ends are percentages of the count's total and shift with the evaluation.
    // With 40 as the lower end and a total of 74 the earliest moment is 29.
    const int lo = GameUtil::RateConvert(o, 0, 1000, RETURNFALL_TIMINGRATE[0][0],
                                         RETURNFALL_TIMINGRATE[1][0], true);
    const int hi = GameUtil::RateConvert(o, 0, 1000, RETURNFALL_TIMINGRATE[0][1],
                                         RETURNFALL_TIMINGRATE[1][1], true);
    const int moment = GameUtil::Random(100);
    frame = pivra::morla::graph::Graph::Easing(lo * total / 100, hi * total / 100, 100, moment, 80);
  }
  director->Set_returnFallCnt(frame);
  if (cfg::MyConfig::DEBUG_WORK) {
    using pivra::morla::util::Log;
    Log::Print(String("3 count: ") + (kickOut ? "kick-out at " : "no kick-out ") + frame + " of " +
               total);
    Log::Print(String("3 count: hp ") + f + " posture " + g + " time " + h + " kick-outs " + l +
               " evaluation " + o + " chance " + rate);
  }
}

// Returns the number of the first entry that hasn't ended yet. An end time belongs to the next
// entry: with totals of 6, 10 and 18, counter 9 still gives 0 and counter 10 gives 1. An empty or
// finished list gives 0.
int Character2::Get_referee3Count_draw() const {
  const int t = paramI_[PARAMI_REFEREE_STATECNT];
  for (int i = 0; i < refereeCountList_.Size(); i++) {
    const auto& entry = refereeCountList_[i];
    if (entry[REFEREECOUNTARY_TOTALTIME] > t) return entry[REFEREECOUNTARY_DRAWCOUNT];
  }
  return 0;
}

int Character2::Get_3countTotalTime() const {
  if (refereeCountList_.IsEmpty()) return 0;
  return refereeCountList_[refereeCountList_.Size() - 1][REFEREECOUNTARY_TOTALTIME];
}

// Watches for a broken hold, announces and rules the three, and closes the count when the list has
// run out.
void Character2::Update_refereeState_3count() {
  const int t = paramI_[PARAMI_REFEREE_STATECNT];
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  // When the hold is broken this enters BREAK and zeroes the counter. The lookups below then read
  // the first entry and find 0, so no three is ruled in the same update.
  Check_charaGrappring(true);
  if (t == Time_of(CommentaryData::data_3count_start1) + 5) {
    director->Regist_commentary_fromCommentData(CommentaryData::data_3count_start2, "", 40, 0);
  }
  const int shown = Get_referee3Count_draw();
  const int before = paramI_[PARAMI_REFEREE_3COUNT_DRAW];
  paramI_[PARAMI_REFEREE_3COUNT_DRAW_OLD] = before;
  paramI_[PARAMI_REFEREE_3COUNT_DRAW] = shown;
  // Comparing with the previous update's number makes the announcement once, although the three
  // stays up for many updates.
  if (shown == 3 && before != 3 && battleThread_) {
    const Ref<Character2> pinning = Pinning(*battleThread_);
    director->Regist_commentary_fromCommentData(CommentaryData::data_3count_finish, "", 40, 0);
    const MatchInfo* info = director->Get_matchInfo();
    const int team = pinning ? pinning->Get_teamId() : 0;
    // A team id other than 0 or 1 has no name in the table, so the text stays empty.
    const String side = info && (team == 0 || team == 1) ? info->teamName[team] : String("");
    director->Regist_commentary_fromCommentData(CommentaryData::data_3count_3win, side, 40,
                                                Time_of(CommentaryData::data_3count_finish) + 10);
  }
  // The change to RESULT keeps the ruling from running again while the three is still shown. It
  // also means that a match already in its result gets no second winner here.
  if (Get_referee3Count_draw() > 2 && director->Is_state(MatchManager::STATE_MAIN) &&
      battleThread_) {
    director->Change_state(MatchManager::STATE_RESULT);
    const Ref<Character2> finisher = Pinning(*battleThread_);
    if (finisher) {
      // Type 3 starts the search at the entry before the newest attack.
      director->Set_winTeam(finisher, finisher->Get_finishActionData(3)->id_,
                            MatchManager::MATCHRESULTTYPE_WIN_3COUNT);
      director->Proc_gameFinishGong();
      const String name = finisher->Get_name(true, false, finisher->Get_teamId());
      // Both sides are told of the win, each with a flag that says whether the winner is its own.
      director->Regist_addVoltage_spSituation(0, MatchManager::ADDVOLTAGE_ID_MATCH_WIN, name,
                                              finisher->Get_teamId() == 0,
                                              battleThread_->update_mainChara_[0]);
      director->Regist_addVoltage_spSituation(1, MatchManager::ADDVOLTAGE_ID_MATCH_WIN, name,
                                              finisher->Get_teamId() == 1,
                                              battleThread_->update_mainChara_[1]);
    }
  }
  // The three stays up until its entry ends: with no added time it is ruled at 46 and the break
  // begins at 74. The break handler goes on to the winner only from the step set here.
  if (t >= Get_3countTotalTime()) {
    Change_refereeState(REFEREE_STATE_BREAK);
    director->Change_step(MatchManager::STATERESULT_STEP_1_BREAK);
  }
}

// Gives the hand's phase for the current update and plays the count's sound at the moment the hand
// lands, which is the update in which a phase ends.
void Character2::Set_referee3CountAnimeIndex() {
  const int t = paramI_[PARAMI_REFEREE_STATECNT];
  const int n = refereeCountList_.Size();
  for (int i = 0; i < n; i++) {
    const auto& entry = refereeCountList_[i];
    const int total = entry[REFEREECOUNTARY_TOTALTIME];
    const int shown = entry[REFEREECOUNTARY_DRAWCOUNT];
    if (total == t) {
      // Covers one and two: the coming-down phase ends while the number is still 0 or 1, because
      // the new number belongs to the next entry.
      const bool hand = shown != 2 && entry[REFEREECOUNTARY_ANIMEINDEX] == 1;
      // The three sounds at the end of the last entry but one, and not when a kick-out is due.
      // With nine entries that is the hand coming down; with ten it is the near kick-out, so the
      // sound waits along with the number.
      const bool three =
          shown == 2 && i == n - 2 && MatchManager::GetInstance()->Get_returnFallCnt() < 1;
      if (hand || three) apdat_->PlaySe(SE_COUNT_ONE + shown);
    }
    // The entry that ended in this update is passed over, so the hand already takes the next phase
    // when the sound plays.
    if (total > t) {
      paramI_[PARAMI_REFEREE_3COUNT_ANIMEINDEX] = entry[REFEREECOUNTARY_ANIMEINDEX];
      return;
    }
  }
}

// Draws the big number and its flash from the referee's list. The values come from the director's
// referee, whichever character the call is made on.
void Character2::Draw_3countEff(Graphics& g) {
  const Ref<Character2> referee = MatchManager::GetInstance()->Get_referee();
  if (!referee || !referee->Is_refereeState(REFEREE_STATE_3COUNT)) return;
  const auto view = main::screens::View();
  const int width = view->GetGameWidth();
  // Never higher than 80 from the top: a height of 480 gives 135, while 320 would give 55 and is
  // raised to 80.
  const int y = std::max(view->GetGameHeight() / 2 - 105, 80);
  const int cnt = referee->paramI_[PARAMI_REFEREE_STATECNT];
  int d = 0;
  int n = 0;
  const auto& list = referee->refereeCountList_;
  // Finds the number now due and the moment its hand lands. The landing is the end of the last
  // coming-down or near-kick-out phase before it. With totals of 6, 10, 18, 24, 28 and 36, counter
  // 12 gives number 1 landing at 10, and counter 20 already gives number 2 landing at 28.
  for (int i = 0; i < list.Size(); i++) {
    const int anime = list[i][REFEREECOUNTARY_ANIMEINDEX];
    if (anime == 1 || anime == 3) {
      d = list[i][REFEREECOUNTARY_TOTALTIME];
    } else if (anime == 2 && list[i][REFEREECOUNTARY_TOTALTIME] > cnt) {
      n = list[i][REFEREECOUNTARY_DRAWCOUNT];
      break;
    }
  }
  // The number starts to grow one opening phase before the landing, so it reaches full size as the
  // hand hits the mat. Until then the result is negative and the previous number stays up, or
  // nothing before the first.
  const int c = cnt + COUNTEFF_ANIME_ONE[0] - d;
  if (c < 0) n -= 1;
  if (n <= 0) return;
  const int since = std::max(c, 0);
  // The table holds rising end times. The first one above the elapsed time gives the phase, and
  // past the last one the final phase holds.
  int phase = COUNTEFF_ANIME_ONE.Length() - 1;
  for (int i = 0; i < COUNTEFF_ANIME_ONE.Length(); i++) {
    if (COUNTEFF_ANIME_ONE[i] > since) {
      phase = i;
      break;
    }
  }
  const int s = phase > 0 ? since - COUNTEFF_ANIME_ONE[phase - 1] : since;
  const Ref<pivra::morla::ui::ResourceManager> pack = apdat_ ? apdat_->resEffect_ : nullptr;
  if (!pack) return;
  const auto seb = [&](int index) {
    return index < pack->seb.Length() ? pack->seb[index] : nullptr;
  };
  // The flash that bursts round the number at each count reaches well past it. The spectators'
  // words keep off all of it from the count's first number to its end: kept off only while it
  // shows, a balloon stood over its rays for its few frames, and one that stepped aside for each
  // burst and back would jump to and fro.
  if (const Ref<pivra::morla::ui::Seb> flash = seb(RESEFFECT_SEB_COUNT_FLASH)) {
    // Starting from zero keeps the number's anchor point inside the box, whatever the sprites'
    // offsets are.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (int frame = 0; frame < std::min(3, flash->Length()); frame++) {
      for (const auto& sprite : flash->GetSprites(frame)) {
        left = std::min(left, sprite.X());
        top = std::min(top, sprite.Y());
        right = std::max(right, sprite.X() + sprite.W());
        bottom = std::max(bottom, sprite.Y() + sprite.H());
      }
    }
    BalloonRoom::Cover(width / 2 + left, y + top, right - left, bottom - top);
  }
  // Phases 1 to 3 show the flash frames 0 to 2, so it starts when the number has finished growing.
  if (phase >= 1 && phase <= 3 && seb(RESEFFECT_SEB_COUNT_FLASH)) {
    pack->DrawSeb(g, static_cast<float>(width / 2), static_cast<float>(y),
                  RESEFFECT_SEB_COUNT_FLASH, phase - 1);
  }
  const Ref<pivra::morla::ui::Seb> number = seb(RESEFFECT_SEB_COUNT_NUMBER);
  if (!number) return;
  const int frame = std::min(std::max(n - 1, 0), 2);
  const auto first = number->GetSprite(frame, 0);
  const int w = first.W();
  const int h = first.H();
  float k = 1;
  int opacity = 255;
  // The second test keeps the previous number at rest. While the next one isn't due its phase is 0
  // too, and without the test it would be drawn at the start of the growth.
  if (phase == 0 && c >= 0) {
    k = GameUtil::RateConvert(static_cast<float>(s), 0.0f,
                              static_cast<float>(COUNTEFF_ANIME_ONE[0]), 2.5f, 1.0f, true);
    opacity = GameUtil::RateConvert(s, 0, COUNTEFF_ANIME_ONE[0], 25, 255, true);
  }
  // The number grows in about its centre: the scale applies to its size and to its offset.
  const float x =
      static_cast<float>(width / 2 + static_cast<int>(k * static_cast<float>(-(w / 4))));
  const float top = static_cast<float>(y + static_cast<int>(k * static_cast<float>(-(h / 4))));
  // The number rests at half its sprite size, which is why the offset above is a quarter. A sprite
  // 80 wide rests from -20 to 20 and at scale 2.5 spans -50 to 50, so its centre doesn't move.
  const int sw = static_cast<int>(k * static_cast<float>(w / 2));
  const int sh = static_cast<int>(k * static_cast<float>(h / 2));
  // The push and the pop below share one condition on a value that doesn't change between them,
  // which keeps the render modes paired.
  if (opacity < 255) g.PushRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
  apdat_->DrawSebScale(g, x, top, number, frame, sw, sh);
  if (opacity < 255) g.PopRenderMode();
  // The spectators' words stand beside the number, as off the word that ends the bout: its place
  // at rest, where it stands after the first moments' growth.
  BalloonRoom::Cover(width / 2 - w / 4, y - h / 4, w / 2, h / 2);
}

}  // namespace quilmar::game
