// A held event played out (type 86): the participants perform, each drawing moods one after
// another (fever, good, normal, bad), and item and ability icons pop out of them as they go. The
// icons won are the results that the results screen (87) shows and grants.
#include "game/subscreens/training/EventAnime.h"

#include "Rows.h"
#include "framework/foundation/math/Graph.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/training/Events.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::ClubActivityData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using matchdraw::DrawImg;
using matchdraw::Hub;
using matchdraw::State;
using namespace manage;

namespace {

// Runs the event as a small state machine: Update_schoolActivity_anime calls
// Step_schoolActivity_anime, and each step counts up the current phase in anime_, ages the
// participants' moods in workAry_ and moves on once the phase's length is reached.
// Init_schoolActivity_anime has to come first, since it allocates those arrays and empties the
// shared icon list. Drawing reads the same arrays and writes back where each figure stands, which
// is where the icons start. Icons gather in HoldingEvent::schoolActivity_anime_getIconObj and
// ability gains in the participants' workList_; Finish_schoolActivity_anime then opens the results
// screen, which reads both.
constexpr int BGM_EVENT = 199, JINGLE_DONE = 206, SE_AURA = 36;
constexpr int SE_ITEM = 1, SE_ABILITY = 6;
// Only the first six participants are drawn, light up by themselves or win items; those after them
// still gain abilities.
constexpr int SHOWN_MAX = 6;
constexpr int NATURAL_AURA_CHANCE = 30;
constexpr int APPLICANT_ICON_RATE = 130;
// Percent of the meter phase that may pass without an item before one is forced: step 120 of 200.
constexpr int FORCED_ICON_PERCENT = 60;
constexpr int ICON_RISE = 28;
// What one step counts for in phase 8, so its length of 15 is passed in three steps: 6, 12, 18.
constexpr int PHASE8_STEP = 6;
constexpr int FIGURE_Y = 119;
constexpr int STAGE_TOP = 49;

// Short names for the indices into anime_ (P, C) and, below, into a participant's row of workAry_.
constexpr int P = EventAnime::ANIME_SA_IDX_PHASE, C = EventAnime::ANIME_SA_IDX_CNT;
constexpr int PSTATE = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_PSTATE,
              PSTATECNT = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_PSTATECNT,
              ENDTIME = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_ENDTIME,
              DX = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_DX,
              DY = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_DY,
              BOOST = EventAnime::WORKI_SCHOOLACTIVITYANIME_IDX_APPLICANTBOOST;
constexpr int FEVER = EventAnime::SCHOOLACTIVITYANIME_PSTATE_00_FEVER,
              WAIT = EventAnime::SCHOOLACTIVITYANIME_PSTATE_04_WAIT;

// The limit of 31 keeps the shift inside a signed int; a participant with a higher index never has
// a bit.
bool Bit(int bits, int i) { return i < 31 && (bits & (1 << i)) != 0; }

// Keeps every entry of ary1_ in place, so that index i here is also row i of workAry_ and bit i of
// the aura sets.
Vector<Ptr<CharacterData>> Members(const SubForm& f) {
  Vector<Ptr<CharacterData>> out;
  for (int i = 0; f.ary1_ && i < f.ary1_.Size(); i++) {
    out.AddElement(f.ary1_.ElementAt(i).As<Ptr<CharacterData>>());
  }
  return out;
}

// Holds only until Finish_schoolActivity_anime empties the applicant list, so it may be asked
// during the event but not after it.
bool IsApplicant(const SubForm& f, const Ptr<CharacterData>& c) {
  return f.clubActivityData_ && c && f.clubActivityData_->applicantList_.Contains(c);
}

// An ability gain added to the participant's entry for that parameter.
void AddGain(CharacterData& c, int param, int amount) {
  // One entry for each parameter: gains of 2 and 1 for the same parameter end as a single {param,
  // 3}. The sum is written into the array taken out and is not put back, so this counts on that
  // array sharing its elements with the one in the list.
  for (int k = 0; k < c.workList_.Size(); k++) {
    Array<int> gain = c.workList_.ElementAt(k).As<Array<int>>();
    if (gain[0] == param) {
      gain[1] += amount;
      return;
    }
  }
  c.workList_.AddElement(Object(Array<int>{param, amount}));
}

}  // namespace

// ---- Rules

int EventAnime::Get_schoolActivityAnime_loopTime(int pState) {
  // With the table as it stands: fever 12 + 10 = 22 frames, good 8, normal 12, bad 20, wait 10.
  int total = 0;
  const auto& steps = EventAnime::SCHOOLACTIVITYANIME_PSTATE_ANIME[pState];
  for (int k = 0; k < steps.Length(); k++)
    total += steps[k][EventAnime::SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_00_TIME];
  return total;
}

// Gives a participant its next mood and how long it lasts. In the meter phase, or when
// setAuraStart forces a fever, the mood is a real one with icons to win; in the other phases it is
// the wait. isAura raises the odds of fever at every draw, while the BOOST mark does so only until
// the first fever.
void SubForm::Set_schoolActivityAnime_nextPState(int participant, bool setAuraStart, bool isAura) {
  Array<int>& w = workAry_[participant];
  const int phase = anime_[P];
  if (phase == EventAnime::ANIME_SA_01_METERANIME || setAuraStart) {
    FixedArray<int, 5> weights{};
    int sum = 0;
    for (int s = 0; s < 5; s++) {
      weights[s] = EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA
          [s][EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_00_SELECTRATE];
      // The weights 5, 22, 55, 18, 0 sum to 100. The boost makes fever 55 of 150, so its odds go
      // from 5 to about 37 percent. An aura and the mark together still add the boost once.
      if (s == FEVER && (isAura || w[BOOST] == 1)) {
        weights[s] += EventAnime::SCHOOLACTIVITYANIME_PSTATE_FEVER_APPLICANTBOOST;
      }
      sum += weights[s];
    }
    // A weighted draw: r loses each weight that it does not fall under. Boosted, r = 60 passes
    // fever (55), leaves 5, and 5 is under 22, which gives good. The wait has weight 0 and so is
    // not drawn here.
    int r = GameUtil::Random(sum);
    int state = FEVER;
    if (!setAuraStart) {
      for (int s = 0; s < 5; s++) {
        if (weights[s] > r) {
          state = s;
          break;
        }
        r -= weights[s];
      }
    }
    // The mark is used up by the fever it brought, forced ones included.
    if (state == FEVER) w[BOOST] = 0;
    const auto& data = EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA[state];
    const int loops = GameUtil::RateConvert(
        GameUtil::Random(100), 0, 99,
        data[EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_01_ANIMENUM_MIN],
        data[EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_02_ANIMENUM_MAX], true);
    w[PSTATE] = state;
    // Always whole loops, so a mood ends at the end of its movement: a fever of 3 to 9 loops lasts
    // 66 to 198 steps.
    w[ENDTIME] = EventAnime::Get_schoolActivityAnime_loopTime(state) * loops;
  } else {
    w[PSTATE] = WAIT;
    // Before the meter phase the wait gets a random length from 6 steps up, so the participants do
    // not all start at the same moment. After it, −1 marks a wait without end, which
    // Step_schoolActivity_anime leaves alone.
    w[ENDTIME] = phase <= EventAnime::ANIME_SA_002_AURAWAIT ? 5 + 1 + GameUtil::Random(30) : -1;
  }
  w[PSTATECNT] = 0;
}

// True once in each loop of the mood, when the count stands at 1 in it: 1, 23, 45 in a fever.
// Step_schoolActivity_anime raises the count before asking, so a mood of three loops gets exactly
// three chances at icons.
bool SubForm::Is_schoolActivityAnime_effFrame(int participant) const {
  const Array<int>& w = workAry_[participant];
  return Mod(w[PSTATECNT], EventAnime::Get_schoolActivityAnime_loopTime(w[PSTATE])) == 1;
}

// Sets up the phase, the counters and one row for each participant. The code counts on fresh
// arrays holding zeros: phase 0, no item won, no mark.
void SubForm::Init_schoolActivity_anime() {
  anime_ = Array<int>(EventAnime::ANIME_SA_MAX);
  workI_ = Array<int>(EventAnime::WORKI_SA_MAX);
  // The list is static and outlives this screen, because the results screen reads it later.
  // Without this the icons of the last event would be granted again.
  HoldingEvent::schoolActivity_anime_getIconObj.RemoveAllElements();
  const Vector<Ptr<CharacterData>> members = Members(*this);
  const int n = members.Size();
  workAry_ = Array<Array<int>>(n);
  for (int i = 0; i < n; i++) {
    workAry_[i] = Array<int>(EventAnime::WORKI_SCHOOLACTIVITYANIME_MAX);
    // Needs the row allocated just above and phase 0, in which it picks the opening wait.
    Set_schoolActivityAnime_nextPState(i, false, false);
    // The gains are kept on the character itself, so those left from an earlier event have to go
    // before new ones are summed.
    members.ElementAt(i)->workList_ = Vector<Object>();
    if (IsApplicant(*this, members.ElementAt(i))) workAry_[i][BOOST] = 1;
  }
  workI_[EventAnime::WORKI_SA_DEVELID] = -1;
  // value1_ carries the bought auras as bits: two power-ups give 3, participants 0 and 1. They are
  // lit from the start, while natural ones join the AURA set only after the first wait.
  workI_[EventAnime::WORKI_SA_AURAFLAG_POWERUP] = value1_;
  workI_[EventAnime::WORKI_SA_AURAFLAG_AURA] = value1_;
  workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL] = 0;
  const int m = std::min(n, SHOWN_MAX);
  for (int i = 0; i < m; i++) {
    // Natural auras are for applicants on the stage who have no bought one.
    if (Bit(value1_, i) || !IsApplicant(*this, members.ElementAt(i))) continue;
    if (GameUtil::Random(100) < NATURAL_AURA_CHANCE)
      workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL] |= 1 << i;
  }
  if (workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL] != 0) {
    // Picks one of the three shouts now, so that the line stays the same through all frames of the
    // aura phase.
    workI_[EventAnime::WORKI_SA_AURA_FUKIDASHIINDEX] = GameUtil::Random(3);
  }
  // Auras, bought or natural, start the main action in fever.
  for (int i = 0; i < m; i++) {
    if (!Bit(value1_ | workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL], i)) continue;
    workAry_[i][BOOST] = 1;
    // The forced fever is given in phase 0, but mood counts stand still until the meter phase.
    // None of it is lost to the opening, and its first chance at icons comes on the first step of
    // the meter.
    Set_schoolActivityAnime_nextPState(i, true, true);
  }
}

namespace {

// The icons a participant brings out on one of its icon frames.
void BringOutIcons(SubForm& f, int i, const Ptr<CharacterData>& c) {
  // The chance is in thousandths. A good mood of 225 with a multiplier of 100 gives 225; for an
  // applicant 225 * 130 / 100 = 292, the fraction being dropped.
  const ClubActivityData& event = *f.clubActivityData_;
  Array<int>& w = f.workAry_[i];
  const auto& data = EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA[w[PSTATE]];
  int chance = data[EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_03_ICONEFF_RATE] *
               event.bonus_iconAppearMulti_ / 100;
  if (IsApplicant(f, c)) chance = chance * APPLICANT_ICON_RATE / 100;
  const int len = EventAnime::ANIME_SA_MAIN[EventAnime::ANIME_SA_01_METERANIME];
  // Looks after an event without luck: from step 120 on, if no item icon has come out yet,
  // participant 0 passes the chance below on its next icon frame, and every icon of that batch is
  // an item. The flag is taken once, before the loop, so the first item does not turn it off for
  // the rest.
  const bool forced = i == 0 && f.anime_[C] >= len * FORCED_ICON_PERCENT / 100 &&
                      f.workI_[EventAnime::WORKI_SA_GETITEM_NUM] == 0;
  const int r = GameUtil::Random(1000);
  if (!forced && r >= chance) return;
  const int n = GameUtil::RateConvert(
      GameUtil::Random(100), 0, 99,
      data[EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_04_ICONEFF_NUM_MIN],
      data[EventAnime::SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_05_ICONEFF_NUM_MAX], true);
  int wait = 0;
  for (int k = 0; k < n; k++) {
    // The rate is the percentage of ability icons: at 30, rolls of 0 to 29 give an ability and the
    // others an item.
    const bool item = GameUtil::Random(100) >= event.bonus_megaphoneRate_ || forced;
    int value = 0, amount = 1;
    if (item) {
      value = event.Get_bonusInfo(true)[1];
    } else {
      value = event.Get_bonusInfo(false)[1];
      // An ability gain lies between 1 and 3, eased over a roll of 100; items come one at a time.
      amount = pivra::morla::graph::Graph::Easing(1, 3, 99, GameUtil::Random(100), 20);
    }
    const int kind = item ? HoldingEvent::SA_ICONKIND_ITEM : HoldingEvent::SA_ICONKIND_PARAM;
    // Those beyond the sixth stand off the stage: they can still grow, but win no items.
    if (i >= SHOWN_MAX && item) continue;
    if (i < SHOWN_MAX) {
      // The start point is the one stored by the last drawing of this participant, 28 pixels above
      // its feet. The growing wait lets the icons of one batch pop out one after another, each
      // with its sound.
      f.Add_effectVStop(SubForm::EFID_SUBWINDOW_ICON, w[DX], w[DY] - ICON_RISE, wait,
                        Array<int>{kind, value, amount});
      SubForm::Add_effectAnime(SubForm::EFID_SOUND, 0, 0, wait, item ? SE_ITEM : SE_ABILITY);
      wait += 2 + GameUtil::Random(4);
      if (item) f.workI_[EventAnime::WORKI_SA_GETITEM_NUM]++;
    }
    // Both kinds are recorded, but without the amount: items are later counted by their entries,
    // and abilities are read from workList_ instead.
    HoldingEvent::schoolActivity_anime_getIconObj.AddElement(Array<int>{kind, value});
    if (!item) AddGain(*c, value, amount);
  }
}

// Leaving the first wait: natural auras light up, or the event goes straight to work.
int AfterFirstWait(SubForm& f, int m) {
  int& aura = f.workI_[EventAnime::WORKI_SA_AURAFLAG_AURA];
  const int natural = f.workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL];
  for (int i = 0; i < m; i++) {
    // From here on the natural auras count as lit, for the drawing as well as for the odds of
    // fever.
    if (Bit(natural, i)) aura |= 1 << i;
  }
  // Without natural auras, phases 1 and 2 have nothing to show and are passed over; bought auras
  // do not bring them up.
  if (natural == 0 || m == 0) return EventAnime::ANIME_SA_01_METERANIME;
  Hub().PlaySe(SE_AURA);
  return EventAnime::ANIME_SA_001_AURA;
}

}  // namespace

// Advances everything by one step and returns true only in the step that opened the results; the
// caller must not step again after that. The moods are aged before the phase may change, so all of
// one step belongs to the same phase.
bool SubForm::Step_schoolActivity_anime(bool skip) {
  const Vector<Ptr<CharacterData>> members = Members(*this);
  const int m = std::min(members.Size(), SHOWN_MAX);
  // Counted first, so the first step of a phase sees 1, on which the jingle below relies to play
  // once.
  anime_[C]++;
  const int phase = anime_[P];
  const int len = EventAnime::ANIME_SA_MAIN[phase];
  for (int i = 0; i < members.Size(); i++) {
    Array<int>& w = workAry_[i];
    const bool aura = Bit(workI_[EventAnime::WORKI_SA_AURAFLAG_AURA], i);
    // Before the meter phase the counts stay at 0 and no mood can run out.
    if (phase >= EventAnime::ANIME_SA_01_METERANIME) w[PSTATECNT]++;
    if (phase == EventAnime::ANIME_SA_01_METERANIME && Is_schoolActivityAnime_effFrame(i)) {
      BringOutIcons(*this, i, members.ElementAt(i));
    }
    if (w[ENDTIME] != -1 && w[PSTATECNT] >= w[ENDTIME]) {
      // A mood still running when the meter ends is played to its end; the next one is then the
      // endless wait.
      Set_schoolActivityAnime_nextPState(i, false, aura);
    }
  }
  if (phase == EventAnime::ANIME_SA_02_WAIT && anime_[C] == 1) {
    Hub().PlayJingle(JINGLE_DONE);
    Add_effectAnime(EFID_WIN_KIRAN_EFF_SE, 120, 170, 0, 0);
  }
  if (phase >= EventAnime::ANIME_SA_001_AURA) workI_[EventAnime::WORKI_SA_AURA_CHEERCNT]++;
  if (phase >= EventAnime::ANIME_SA_03_EFFADD_WAIT) workI_[EventAnime::WORKI_SA_CHEER_CNT]++;
  // With the increase above, the count goes up by 6 a step.
  if (phase == EventAnime::ANIME_SA_03_EFFADD_WAIT) anime_[C] += PHASE8_STEP - 1;
  const bool last = phase == EventAnime::ANIME_SA_05_WAIT;
  // A press jumps to the end of most phases. The meter, whose icons are the winnings, and phase 7,
  // which starts the jingle, run in full; the last phase takes a press only after its 12 steps.
  if (skip && phase != EventAnime::ANIME_SA_01_METERANIME &&
      phase != EventAnime::ANIME_SA_02_WAIT && !last && anime_[C] < len) {
    anime_[C] = len;
  }
  if (anime_[C] < len) return false;
  if (last) {
    if (!skip) return false;
    Finish_schoolActivity_anime();
    return true;
  }
  // Stays after the finish banner until a press. The lines above have already filled the count by
  // then, so a press in this phase moves on at once.
  if (phase == EventAnime::ANIME_SA_017_WAIT && !skip) return false;
  int next = phase + 1;
  if (phase == EventAnime::ANIME_SA_00_WAIT) next = AfterFirstWait(*this, m);
  // Goes from phase 10 straight to 12, so phase 11 is not entered.
  if (phase == EventAnime::ANIME_SA_04_CNTANIME) next = EventAnime::ANIME_SA_05_WAIT;
  anime_[P] = next;
  anime_[C] = 0;
  return false;
}

// Empties the applicant list only now, because moods, icon chances and the applicant test needed
// it up to the last step.
void SubForm::Finish_schoolActivity_anime() {
  AppData& hub = Hub();
  const Ptr<ClubActivityData> event = clubActivityData_;
  event->applicantList_.RemoveAllElements();
  // Development items of the event: each found one narrows the chance for the rest.
  int found = 0;
  const auto& devel = event->develItemDataAry_;
  for (int k = 0; devel && k < devel.Length(); k++) {
    const Array<int>& entry = devel[k];
    if (!entry || entry.Length() < 2) continue;
    const auto& rows = hub.develItemData_;
    if (entry[0] < 0 || !rows || entry[0] >= rows.Length() || !rows[entry[0]]) continue;
    // The last argument stays true while no more items than power-ups have been found: with one
    // power-up it turns false once two are found.
    if (rows[entry[0]]->Add_develCook_asEvent(1, entry[1], found <= value2_)) found++;
  }
  hub.Push(HoldingEvent::OpenAfter(event, ary1_, value2_));
  if (event == ClubActivityData::data_extend) {
    hub.Push(MakeRef<SubForm>(TYPE_CHANGE_FORM, 7));
    hub.ExecEvent(rows::EVENT_EXTENSION_HELD, nullptr, nullptr, 0, -1, 0, 0);
  }
  Pop();
}

namespace {

// Set when the screen has closed itself; without it a further update could step on and open the
// results a second time.
struct AnimeState {
  bool done = false;
};

void Init_schoolActivity_anime(SubForm& f) {
  f.Local<AnimeState>();
  // Without an event anime_ and the rows are never allocated, so the update has to be stopped
  // here, before it reads them.
  if (!f.clubActivityData_) {
    f.Local<AnimeState>().done = true;
    f.Pop();
    return;
  }
  f.Init_schoolActivity_anime();
}

void Update_schoolActivity_anime(SubForm& f) {
  AnimeState& s = f.Local<AnimeState>();
  if (s.done) return;
  if (f.frame_ == 1) Hub().PlayBgm(BGM_EVENT);
  const bool held = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON;
  const bool skip = SelectPulse(f) || f.canvas_->CheckKeyPulse(KeyBits::KEY_SOFT2);
  // Holding select triples the speed of the meter phase only: its 200 steps then take 67 frames.
  // The moods and chances are stepped in full, so the speed does not change what can be won.
  const int steps = f.anime_[P] == EventAnime::ANIME_SA_01_METERANIME && held ? 3 : 1;
  for (int i = 0; i < steps; i++) {
    // The results are opened once; the steps left in this frame are dropped.
    if (f.Step_schoolActivity_anime(skip)) {
      s.done = true;
      return;
    }
  }
}

// One participant on the stage, in the pose of the phase; the drawing keeps where it stands.
void DrawParticipant(SubForm& f, Graphics& g, int i, const Ptr<CharacterData>& c, int x) {
  Array<int>& w = f.workAry_[i];
  // Stored for the icons and the shout. DY stays at the ground line even while a fever jump lifts
  // the drawn figure.
  w[DX] = x;
  w[DY] = FIGURE_Y;
  const int phase = f.anime_[P];
  const bool aura = Bit(f.workI_[EventAnime::WORKI_SA_AURAFLAG_AURA], i);
  const bool natural = Bit(f.workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL], i);
  Ptr<data::ActionData> move = data::ActionData::data_move;
  bool animate = true;
  int count = f.frame_;
  int y = FIGURE_Y;
  if (phase >= EventAnime::ANIME_SA_001_AURA && phase <= EventAnime::ANIME_SA_002_AURAWAIT &&
      natural) {
    // In the aura phases only those with a natural aura cheer; the rest keep the ordinary
    // movement.
    move = data::ActionData::data_cheer;
    count = f.workI_[EventAnime::WORKI_SA_AURA_CHEERCNT];
  } else if (phase == EventAnime::ANIME_SA_01_METERANIME) {
    // The step of the mood's loop that the counter is in.
    const auto& steps = EventAnime::SCHOOLACTIVITYANIME_PSTATE_ANIME[w[PSTATE]];
    // A fever count of 35 is 13 in its loop of 22; the first step takes 12, which leaves t = 1 in
    // step 1. The last step is never subtracted, so k stays inside the table.
    int t = Mod(w[PSTATECNT], EventAnime::Get_schoolActivityAnime_loopTime(w[PSTATE]));
    int k = 0;
    while (k < steps.Length() - 1 && t >= steps[k][0]) t -= steps[k++][0];
    move = data::ActionData::data_cheer;
    // The pose now comes from the table, so count is a fixed frame of the movement and not a
    // running counter.
    animate = false;
    count = steps[k][EventAnime::SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_02_ANIME];
    // The jump fills the first step of the fever loop: up to 12 pixels over 12 frames.
    if (w[PSTATE] == FEVER && k == 0) {
      y -= static_cast<int>(GameUtil::GetParabolaValue(
          EventAnime::SCHOOLACTIVITYANIME_PSTATE_FEVER_JUMPHEIGHT, steps[0][0], t, true));
    }
  } else if (phase > EventAnime::ANIME_SA_01_METERANIME &&
             phase < EventAnime::ANIME_SA_03_EFFADD_WAIT) {
    move = data::ActionData::data_stance;
  } else if (phase >= EventAnime::ANIME_SA_03_EFFADD_WAIT) {
    move = data::ActionData::data_cheer;
    count = f.workI_[EventAnime::WORKI_SA_CHEER_CNT];
  }
  if (!move) return;
  // The count goes in one of two places, as a fixed frame or as the running count, and the other
  // one gets 0.
  State().Draw_subWindowChara_newVer(g, x, y, move, animate, animate ? 0 : count,
                                     animate ? count : 0, c->id_, 1, 0, 0, true, -1, true, aura,
                                     !animate);
}

void DrawBoxText(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const ClubActivityData& event = *f.clubActivityData_;
  const int phase = f.anime_[P];
  if (phase <= EventAnime::ANIME_SA_017_WAIT) {
    Text(g, f.LT("<0>を実行中", event.Get_name(true)), 120, 156, AppData::COLOR_BLACK, 11,
         Graphics::ANCHOR_CENTER, 196);
    const int len = EventAnime::ANIME_SA_MAIN[EventAnime::ANIME_SA_01_METERANIME];
    // The meter is empty before its phase, full after it, and in between follows the count: step
    // 50 of 200 shows 25.
    int progress = phase > EventAnime::ANIME_SA_01_METERANIME ? 100 : 0;
    if (phase == EventAnime::ANIME_SA_01_METERANIME)
      progress = std::min(f.anime_[C] * 100 / len, 100);
    UserData::Draw_meter(g, 32, 176, UserData::METERTYPE_SCHOOLACTIVITY, Array<int>{progress, 176});
    if (phase >= EventAnime::ANIME_SA_016_FINISHSTR) {
      // The banner slides down 14 pixels into place; the clip starts at its final top edge, so it
      // seems to come out from behind that line.
      const int slide = phase == EventAnime::ANIME_SA_016_FINISHSTR
                            ? GameUtil::RateConvert(f.anime_[C], 0,
                                                    EventAnime::ANIME_SA_MAIN[phase], -14, 0, true)
                            : 0;
      g.PushClip(0, 171, 240, 20);
      DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_FINISH_BANNER, 50, 171 + slide);
      g.PopClip();
    }
    return;
  }
  if (event.Is_type(ClubActivityData::TYPE_RECOVER)) {
    Text(g, f.LT("みんなのHPが少し回復しました！"), 120, 164, AppData::COLOR_BLACK, 11,
         Graphics::ANCHOR_CENTER, 196);
  } else if (event.Is_type(ClubActivityData::TYPE_ORGANIZATIONPOPULAR)) {
    const String line =
        f.LT("団体人気が<0>ｱｯﾌﾟしました！",
             AppData::Get_strColorTag(String::Of(f.value3_), AppData::COLOR_TAG_BLUE));
    // Measured without the colour tag, whose characters are not drawn. The 18 pixels are room for
    // the icon, and the line with it is centred on 120: a text of 120 starts at 51 with the icon
    // and at 69 with the words.
    const int w = SubForm::Get_strLen(g, AppData::Get_removeColorTagStr(line), 11);
    const int left = 120 - std::min(w + 18, 214) / 2;
    if (const auto own = data::OrganizationData::data_userData)
      own->Draw_icon(g, left, 162, true, false);
    Text(g, line, left + 18, 164, AppData::COLOR_BLACK, 11, Graphics::ANCHOR_LEFT, 196);
  } else {
    Text(g, f.LT("チームの友好が深まりました!"), 120, 164, AppData::COLOR_BLACK, 11,
         Graphics::ANCHOR_CENTER, 196);
  }
}

}  // namespace

void EventAnime::Draw_schoolActivity_animeFigures(SubForm& f, Graphics& g) {
  const Vector<Ptr<CharacterData>> members = Members(f);
  const int m = std::min(SHOWN_MAX, members.Size());
  for (int i = 0; i < m; i++) {
    // The row is centred on x 148 with 18 pixels between figures: three stand at 130, 148 and 166.
    // The decision screen uses the same sum, so nobody shifts when the event starts.
    DrawParticipant(f, g, i, members.ElementAt(i), 148 - 9 * (m - 1) + 18 * i);
  }
  // The first natural aura shouts while the auras light up.
  if (f.anime_[P] != EventAnime::ANIME_SA_001_AURA) return;
  for (int i = 0; i < m; i++) {
    if (!Bit(f.workI_[EventAnime::WORKI_SA_AURAFLAG_NORMAL], i)) continue;
    const String shout = f.LT(
        EventAnime::SA_AURANORMAL_FUKIDASHI[f.workI_[EventAnime::WORKI_SA_AURA_FUKIDASHIINDEX]]);
    // Uses the DX that DrawParticipant has just stored, so the figures must be drawn first.
    Hub().Draw_fukidashi(g, shout, f.workAry_[i][DX], 65);
    break;
  }
}

namespace {

void Draw_schoolActivity_anime(SubForm& f, Graphics& g) {
  // Also covers a screen that closed itself in its setup, where there is nothing to draw.
  if (!f.anime_ || !f.clubActivityData_) return;
  // Draws the window, the stage, the figures and the empty box; the text has to follow, or the box
  // would cover it.
  HoldingEvent::Draw_schoolActivity_decide(f, g);
  DrawBoxText(f, g);
  const int phase = f.anime_[P];
  const bool waiting =
      phase == EventAnime::ANIME_SA_017_WAIT || phase == EventAnime::ANIME_SA_05_WAIT;
  // The cursor appears only when the screen really waits for a press, which is once the phase's
  // length has passed.
  if (waiting && f.anime_[C] >= EventAnime::ANIME_SA_MAIN[phase]) {
    SubForm::Draw_btmCursor(g, 210, 200, f.frame_);
  }
  if (phase == EventAnime::ANIME_SA_01_METERANIME) {
    // A touch stands for the select key here, which speeds up the meter while held.
    surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS,
                                surface::GameView::VALUE_KEY + KeyBits::KEYID_SELECT);
  } else {
    matchdraw::TouchAnywhereSelects();
  }
}

}  // namespace

bool EventAnime::Is_schoolActivityAnime_staffCheer(const SubForm& f) {
  // The type is tested first because the decision screen draws through the same code and has no
  // phase to read.
  return f.type_ == SubForm::TYPE_SCHOOLACTIVITY_ANIME && f.anime_ &&
         f.anime_[ANIME_SA_IDX_PHASE] >= ANIME_SA_03_EFFADD_WAIT;
}

namespace subform {

// The setup, drawing and update of the screen, in that order. The extern is needed because a const
// at namespace scope is otherwise visible in this source file alone.
extern const ScreenOps kSchoolActivityAnime{
    [](SubForm& f) { Init_schoolActivity_anime(f); },
    [](SubForm& f, Graphics& g) { Draw_schoolActivity_anime(f, g); },
    [](SubForm& f) { Update_schoolActivity_anime(f); },
};

}  // namespace subform
}  // namespace quilmar::form
