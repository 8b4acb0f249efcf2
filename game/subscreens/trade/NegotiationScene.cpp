// The negotiation with a candidate (type 82): two of our staff try three approaches one after
// another, the candidate reacts and the feeling meter climbs; the outcome was drawn when the
// scene opened, so the scene only plays it back. At a full meter the wrestler joins (type 83).
#include "game/subscreens/trade/NegotiationScene.h"

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/town/GameUtil.h"
#include "slots/effect.h"
#include "slots/event.h"

namespace quilmar::form {

using data::CharacterData;
using data::ClubActivityData;
using data::TradeData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using matchdraw::DrawImg;
using matchdraw::DrawSeb;
using matchdraw::Hub;
using matchdraw::State;
using namespace manage;

namespace {

// Sound numbers: the first is handed to PlayBgm when the meter scene opens, the second to
// PlayJingle on the success screen's first frame.
constexpr int BGM_NEGOTIATION = 213, JINGLE_JOINED = 206;
constexpr int SE_SUCCESS = 1, SE_PARTIAL = 13, SE_FAILURE = 3, SE_GREAT = 191;
constexpr int PUPID_JOINED = 25, PUPID_CLUBACTIVITY = 17;
constexpr int BTMBAR_POPULAR = 20;
// One threshold with three uses that have to agree: the decision key may skip ahead, the result
// line turns blue, and Finish_tradeEff reports that the candidate joins.
constexpr int FEEL_FULL = 100;
// The small figures that stand over meters.
constexpr int NUMBER_ON_METER = 17;
// Tied to the factor 3 in SPALLANIME_TIME: the meter phase lasts 3 * STEP_LEN frames, so changing
// one without the other would let the step index leave the per-step arrays or end the meter early.
constexpr int STEPS = 3;
// SPARKLE_PLACES has to match the rows of SPEF_POS, since a drawn place is used there as an index.
// SPARKLE_SPREAD is the span of frames over which a step's sparkle delays are spread.
constexpr int SPARKLES_PER_STEP = 5, SPARKLE_PLACES = 4, SPARKLE_SPREAD = 25;
// The scene's phase ends: the meter from T[0] to T[1], then a wait, the result and a wait.
constexpr int T0 = NegotiationScene::SPALLANIME_TIME[NegotiationScene::SPAALLIDX_P0_WAIT],
              T1 = NegotiationScene::SPALLANIME_TIME[NegotiationScene::SPAALLIDX_P1_METER],
              T_RESULT_FROM =
                  NegotiationScene::SPALLANIME_TIME[NegotiationScene::SPAALLIDX_P2_WAIT],
              T_RESULT = NegotiationScene::SPALLANIME_TIME[NegotiationScene::SPAALLIDX_P3_SCROLL],
              T_END = NegotiationScene::SPALLANIME_TIME[NegotiationScene::SPAALLIDX_P4_WAIT];
// The length of one approach. Draw_sponsorEf3 divides the meter's frame count by it to get the
// step and takes the remainder as the frame within that step.
constexpr int STEP_LEN = UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P6_GETPOINT];
// Frames within a step: the approach flies from 20 to 50, sparkles from 50 to 75, the gain shows
// from 90.
constexpr int R_FLIGHT = UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P1_F_ST],
              R_SPARKLE = UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P2_THROW],
              R_SPARKLE_END = UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P4_EFF],
              R_GAIN = UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P5_RET];
// Equals the sum of the frame counts in TRADE_FLUSHTIME (20+2+10+2+2+2+25+2+15+2+2+2 = 86). If a
// row changes, this has to change too, or the pattern is cut short or padded with dark frames.
constexpr int FLUSH_CYCLE = 86;
constexpr int FIGURE_FLAG_GLAD = 514, FIGURE_FLAG_TURNED = 16;
constexpr int STAFF_BALLOON_RISE = 4;
// The scene picture's left edge and width.
constexpr int SCENE_LEFT = 30, SCENE_W = 180;

// Asks whether the key is down now, unlike SelectPulse, which the updates use for single
// decisions. KEY_6 counts only when DEBUG_CMD is set.
bool Held(SubForm& f) {
  return f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON ||
         (cfg::MyConfig::DEBUG_CMD && f.canvas_->CheckKeyState(KeyBits::KEY_6));
}

// Compares a prefix, so "en" also matches a code that carries a region after the language.
bool LanguageIs(const char* code) {
  return pivra::morla::util::Language::GetLanguageCode().StartsWith(code);
}

// The candidate's organization colour, -1 for one who belongs nowhere.
int ColourOf(const CharacterData& c) {
  const auto org = c.Get_belongOrganizationData(false);
  return org ? org->Get_paramValue(data::OrganizationData::PARAMI_COLOR_INDEX) : -1;
}

void DrawWrestler(Graphics& g, const CharacterData& c, int x, int y,
                  const Ptr<data::ActionData>& move, bool animate, int count, int direction,
                  int flags) {
  // Without a move nothing is drawn. The count has two meanings below: with animate it is a
  // running frame counter, without it the number of one fixed frame, and the argument not in use
  // is passed as 0.
  if (!move) return;
  State().Draw_subWindowChara_newVer(g, x, y, move, animate, animate ? 0 : count,
                                     animate ? count : 0, c.id_, direction, flags, 0, true,
                                     ColourOf(c), true, false, !animate);
}

// A member of staff with its feet at (x, y).
void DrawStaff(Graphics& g, int windowCharaId, int pose, int direct, int x, int y) {
  SubForm::Draw_windowCharaFrame(g, windowCharaId, pose, direct, 0, x, y - 4);
}

// A flat ellipse, 16 wide and 5 high, centred on the feet. It is drawn before the figure so that
// the figure stands on top of it.
void DrawShadow(Graphics& g, int x, int y) {
  g.SetColor(Graphics::GetColorOfRGB(60, 60, 80));
  g.FillArc(x - 8, y - 2, 16, 5, 0, 360);
}

}  // namespace

// ---- Rules

bool NegotiationScene::Is_flushTime(int updateCnt) {
  // Walks the rows, taking each row's length off the remainder until the remainder falls inside
  // one. Frame 33: 33-20 = 13, 13-2 = 11, 11-10 = 1, which is below 2 in the fourth row, so the
  // flash is lit. Frame 119 gives the same answer, as 119 - 86 = 33.
  int rest = Mod(updateCnt, FLUSH_CYCLE);
  for (const auto& entry : NegotiationScene::TRADE_FLUSHTIME) {
    if (rest < entry[0]) return entry[1] == 1;
    rest -= entry[0];
  }
  // The rows fill the whole cycle, so a remainder below 86 is answered inside the loop; this
  // covers a table shorter than the cycle.
  return false;
}

// Builds one list per step of {delay, variant, place} entries, which DrawSparkles reads by those
// positions. The delays come out the same in each call; only the variant and the place are random.
Array<Vector<>> NegotiationScene::CreateSponsorGetEffect() {
  Array<Vector<>> lists(STEPS);
  for (int step = 0; step < STEPS; step++) {
    Vector<> list;
    int sum = 0;
    // n runs from 6 down to 2, which makes five sparkles. Each takes a share of the frames left,
    // less one, but at least 1 so that the delays keep rising. With a spread of 25 the additions
    // are 3, 3, 3, 4 and 5, giving the delays 3, 6, 9, 13 and 18.
    for (int n = SPARKLES_PER_STEP + 1; n > 1; n--) {
      sum += std::max((SPARKLE_SPREAD - sum) / n - 1, 1);
      // The least used places, in place order; one of them at random.
      FixedArray<int, SPARKLE_PLACES> used{};
      // Counts how often each place has been taken by the sparkles already in this step's list.
      // The first four sparkles therefore fill the four places in random order, and the fifth
      // finds all of them equal and repeats one.
      for (int k = 0; k < list.Size(); k++) used[list.ElementAt(k).As<Array<int>>()[2]]++;
      int least = used[0];
      for (const int u : used) least = std::min(least, u);
      Vector<int> places;
      for (int p = 0; p < SPARKLE_PLACES; p++) {
        if (used[p] == least) places.AddElement(p);
      }
      // The list is never empty here: at least one place has the least count, because the minimum
      // was taken from these same counts.
      const int place = places.ElementAt(GameUtil::Random(places.Size()));
      const int variant = GameUtil::Random(2);
      list.AddElement(Object(Array<int>{sum, variant, place}));
    }
    lists[step] = list;
  }
  return lists;
}

// WAIT_TIME gives the landing as a percentage of the whole meter phase, not of one step. The
// product is formed before the division by 100 so that integer rounding costs less than a frame.
// The sounds, the candidate's reactions and the skip all use this frame, so they move together
// when it changes.
int NegotiationScene::Get_tradeEffStepFrame(int step) {
  return T0 + UserData::WAIT_TIME[step] * (T1 - T0) / 100 - 4;
}

int NegotiationScene::Step_tradeEffCount(int count, bool held) { return count + (held ? 3 : 1); }

// Finds the first landing still ahead. The comparison is strict, so a count already on a mark goes
// on to the following step instead of staying where it is.
int NegotiationScene::Skip_tradeEffCount(int count) {
  for (int i = 0; i < STEPS; i++) {
    // One frame before the approach lands, so that its sound still plays.
    const int mark = Get_tradeEffStepFrame(i) - 1;
    if (mark > count) return mark;
  }
  // Past the last landing the jump goes to the frame where the result line is fully open, 10
  // frames before T_END. The maximum keeps a count that is already later from being moved back.
  return std::max(count, T_RESULT);
}

// Shifts the scene count so that the meter starts at 0 at T0. Both the drawn gauge and the test
// for a full meter in Update_tradeEff go through here, so the skip opens exactly when the player
// sees 100.
int NegotiationScene::Get_tradeEffFeel(int count) {
  return UserData::GetFeelPtEf(count - T0, T1 - T0, 0);
}

// The default case covers the remaining kind, the great success that DrawCandidate tests as
// NEGOTIATE_RET_SUCCESS2.
int NegotiationScene::Get_tradeEffStepSe(int kind) {
  switch (kind) {
    case UserData::NEGOTIATE_RET_SUCCESS: return SE_SUCCESS;
    case UserData::NEGOTIATE_RET_NORMAL: return SE_PARTIAL;
    case UserData::NEGOTIATE_RET_FAIL: return SE_FAILURE;
    default: return SE_GREAT;
  }
}

// The feeling is written back on failure as well, so a later negotiation with the same candidate
// starts from the value reached: Init_tradeEff passes feelPt_ to SetNegotiateResult.
bool NegotiationScene::Finish_tradeEff(TradeData& row) {
  row.feelPt_ = UserData::NEGOTIATE_RESULT_DISPVALUE[3];
  return row.feelPt_ >= FEEL_FULL;
}

void NegotiationScene::Finish_tradeSuccess(const Ptr<TradeData>& row) {
  AppData& hub = Hub();
  UserData& state = State();
  const Ptr<CharacterData> w = row ? row->Get_playerData() : nullptr;
  // Leaves before anything is changed, so a missing row or wrestler grants nothing at all.
  if (!w) return;
  // A sixth of the fans, rounded down, but at least 10: 120 becomes 20, while 30 would give 5 and
  // becomes 10. Each call divides the stored value again, so this method must run once per
  // acquisition; the done mark in Update_tradeSuccess sees to that.
  row->getFanNum_ = std::max(row->getFanNum_ / 6, 10);
  CharacterData::Employ(w->id_);
  w->Reset_attackTypePoint();
  hub.AddPopuupMessage_icon(PUPID_JOINED, w->Get_name(0), 0, nullptr, w->id_, 0);
  hub.ExecuteScript(row->execsScript_success_, 1, nullptr, nullptr, 0);
  if (!hub.CheckAlreadyEvent(rows::EVENT_FIRST_SIGNING)) {
    hub.ExecEvent(rows::EVENT_FIRST_SIGNING, nullptr, nullptr, 0, -1, 0, 0);
  }
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, 7));
  // Counted before the welcome party is considered below, so the test for more than 1 there means
  // the second successful acquisition or a later one.
  state.paramI_[UserData::PARAMI_TRADE_SUCCESSNUM] += 1;
  w->Change_employState(1);
  // Read only after Change_employState, so that the count belongs to the state just set. A value
  // of 1 is taken as a first employment, the one case that registers the popularity effect.
  const int employed = w->paramI_[CharacterData::PARAMI_EMPLOY_NUM];
  if (employed == 1) state.Regist_effectBtmBar(BTMBAR_POPULAR, w->Get_popular());
  const auto party = ClubActivityData::data_newArrivalWelcomeParty;
  // The party opens from the second success on, and only for a wrestler who has not been employed
  // more than once; one who returns does not start it.
  if (party && state.paramI_[UserData::PARAMI_TRADE_SUCCESSNUM] > 1 && employed <= 1) {
    party->ChangeState(1);
    party->Off_gameFlag(ClubActivityData::GAMEFLAG_ACT);
    hub.AddPopuupMessage_icon(PUPID_CLUBACTIVITY, party->name_, 0, nullptr, party->id_, 0);
    ClubActivityData::Update_clubActivity_applicantList();
    party->new_ = true;
  }
  // The pending reappearance ends with the signing, and its hour counter goes back to 0 along with
  // the flag.
  if (w->Check_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING)) {
    w->Off_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
    w->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] = 0;
  }
  // Uses the same getter as the points line of the success screen, so the player is credited with
  // the figure announced there.
  state.Add_researchPoint(UserData::RESEARCHP_SATISFY, row->Get_negoSuccess_rPoint());
}

namespace {

// ---- Negotiation meter (82)

struct MeterState {
  // Set once the scene has ended or could not start; from then on Update_tradeEff does nothing,
  // even if the form is still updated after its Pop.
  bool done = false;
};

void Init_tradeEff(SubForm& f) {
  f.Local<MeterState>();
  // Without a candidate the form closes itself before valueAry and arys_ are made. The done mark
  // keeps the update away from them, and the drawing checks both, and the candidate, for null.
  if (!f.tradeData_) {
    f.Local<MeterState>().done = true;
    f.Pop();
    return;
  }
  // Fixes the outcome before the first frame. The results land in static arrays of UserData, not
  // in the form, so the drawing and End_tradeEff read whatever was set last.
  State().SetNegotiateResult(f.tradeData_->feelPt_, f.tradeData_->Get_difficultEva(),
                             SubForm::TYPE_TRADE_EF);
  Hub().PlayBgm(BGM_NEGOTIATION);
  f.arys_ = NegotiationScene::CreateSponsorGetEffect();
  f.valueAry = Array<int>(NegotiationScene::TRADE_EF_END);
}

// Both ends are included: frames 105 to 125 and 315 to 325 of the scene count. In these ranges the
// update also asks the form manager to redraw all forms.
bool InBoardSlide(int c) {
  const auto& b = NegotiationScene::SPBTMBOARD_ANIME;
  return (c >= b[2] && c <= b[3]) || (c >= b[4] && c <= b[5]);
}

void End_tradeEff(SubForm& f) {
  // Marked before anything is pushed or started, so that the outcome is handled once.
  f.Local<MeterState>().done = true;
  AppData& hub = Hub();
  if (NegotiationScene::Finish_tradeEff(*f.tradeData_)) {
    const Ref<SubForm> success = MakeRef<SubForm>(SubForm::TYPE_TRADE_SUCCESS);
    // The success screen works on the same row, which already carries the final feeling. It grants
    // the acquisition itself, when the player confirms; nothing is granted here.
    success->tradeData_ = f.tradeData_;
    hub.Push(success);
  } else {
    hub.ExecEvent(rows::EVENT_NEGOTIATION_FAILED, nullptr, nullptr, 0, -1, 0, 0);
  }
  f.Pop();
  hub.Play_bgmMain();
}

void Update_tradeEff(SubForm& f) {
  if (f.Local<MeterState>().done) return;
  // A reference into valueAry, so the step and the skip below change the very count that the
  // drawing reads.
  int& c = f.valueAry[NegotiationScene::TRADE_EF_CNT];
  c = NegotiationScene::Step_tradeEffCount(c, Held(f));
  if (InBoardSlide(c)) {
    if (const auto manager = pivra::morla::form::FormManagerBase::GetInstance()) {
      manager->DrawAllForms();
    }
  }
  for (int i = 0; i < STEPS; i++) {
    if (c == NegotiationScene::Get_tradeEffStepFrame(i)) {
      Hub().PlaySe(NegotiationScene::Get_tradeEffStepSe(UserData::NEGOTIATE_RESULT_TH[i]));
    }
  }
  // The key skips only once the displayed feeling is full. Before that, holding it merely runs the
  // scene at triple speed, and the player still sees each approach.
  if (SelectPulse(f) && NegotiationScene::Get_tradeEffFeel(c) >= FEEL_FULL) {
    c = NegotiationScene::Skip_tradeEffCount(c);
  }
  // Tested with >= because a held key moves the count by three and can step over T_END.
  if (c >= T_END) End_tradeEff(f);
}

// How the candidate takes step i: L counts from one frame before the approach lands.
void DrawCandidate(SubForm& f, Graphics& g, const CharacterData& c, int count) {
  constexpr int X = 163, Y = 132;
  for (int i = 0; i < STEPS; i++) {
    // Runs from 0 one frame before the landing. A partial success is shown for 24 frames, the
    // other outcomes for 36; outside these windows the candidate falls through to the plain walk
    // at the end.
    const int l = count - NegotiationScene::Get_tradeEffStepFrame(i) + 1;
    const int kind = UserData::NEGOTIATE_RESULT_TH[i];
    // Alternates two frames, six counts each: 1 for l from 0 to 5, 0 for l from 6 to 11, then
    // again from the start.
    const int frame = Mod(l, 12) < 6 ? 1 : 0;
    if (kind == UserData::NEGOTIATE_RET_NORMAL && l >= 0 && l <= 23) {
      return DrawWrestler(g, c, X, Y, data::ActionData::data_practice_cheer, false, frame, 2, 0);
    }
    if ((kind == UserData::NEGOTIATE_RET_SUCCESS || kind == UserData::NEGOTIATE_RET_SUCCESS2) &&
        l >= 0 && l <= 35) {
      return DrawWrestler(g, c, X, Y, data::ActionData::data_practice_cheer, false, frame, 2,
                          FIGURE_FLAG_GLAD);
    }
    if (kind == UserData::NEGOTIATE_RET_FAIL && l >= 0 && l <= 35) {
      return DrawWrestler(g, c, X, Y, data::ActionData::data_practice_walk, true, f.frame_, 1,
                          FIGURE_FLAG_TURNED);
    }
  }
  DrawWrestler(g, c, X, Y, data::ActionData::data_practice_walk, true, f.frame_, 2, 0);
}

void DrawSparkles(SubForm& f, Graphics& g, int step, int r) {
  // A failed approach has no sparkles, although its list was made like the others.
  if (UserData::NEGOTIATE_RESULT_TH[step] == UserData::NEGOTIATE_RET_FAIL) return;
  if (r < R_SPARKLE || r >= R_SPARKLE_END || !f.arys_) return;
  const Vector<>& list = f.arys_[step];
  for (int k = 0; k < list.Size(); k++) {
    const Array<int> s = list.ElementAt(k).As<Array<int>>();
    // The sparkle's own age. With the sparkle phase starting at 50 and a delay of 6, it appears at
    // frame 56 of the step, is bright from 59 to 62 and is gone at 65.
    const int t = r - R_SPARKLE - s[0];
    if (t < 0 || t >= NegotiationScene::SPEF_ONE_EFTIME[2]) continue;
    const int frame =
        t >= NegotiationScene::SPEF_ONE_EFTIME[0] && t < NegotiationScene::SPEF_ONE_EFTIME[1]
            ? (s[1] == 0 ? 1 : 2)
            : 0;
    const auto& pos = NegotiationScene::SPEF_POS[s[2]];
    DrawSeb(g, Hub().resEffect_, RESEFFECT_SEB_SPARKLE, frame, 163 + pos[0], 127 + pos[1]);
  }
}

void DrawStepGain(Graphics& g, int count) {
  // The first value is the kind of gain and the second its amount. Kind 0 draws nothing; kind 2 is
  // shown in the success style and hops by two pixels, four frames up and four down.
  const Array<int> gain = UserData::GetAddFeelPtEf(count - T0, T1 - T0);
  if (gain[0] == 0) return;
  const bool success = gain[0] == 2;
  const int rise = success && Mod(count, 8) >= 4 ? 2 : 0;
  Hub().Draw_plusValue2(g, 207, 79 - rise, gain[1], success ? 2 : 3, Graphics::ANCHOR_RIGHT, 0,
                        AppData::NUMFRAME_PLUS, 0);
}

void DrawStaffLine(SubForm& f, Graphics& g, int count) {
  const Array<int> line = UserData::GetFeelPtEfCommentParam(count - T0, STEP_LEN);
  const String text = f.LT(UserData::EF_FEELPT_COMMENT2[line[1]][line[2]]);
  // The staff stand taller than a wrestler, whose balloon height this is: theirs rises by as much
  // again, so that its tip stays clear of their hair. A long line moves in from the picture's left
  // edge, its tip still over the staff, where centred on them it stood out over the window.
  Hub().Draw_fukidashi_inside(
      g, text, 80, 127 + CharacterData::Get_fukidashiAy() - STAFF_BALLOON_RISE, AppData::COLOR_BLUE,
      LanguageIs("en") ? 11 : 12, SCENE_LEFT + 1, SCENE_LEFT + SCENE_W - 1);
}

void DrawApproachItem(Graphics& g, int step, int r) {
  constexpr int TIME = R_SPARKLE - R_FLIGHT;
  const int t = r - R_FLIGHT;
  // Moves in a straight line from the staff towards the candidate while h adds the arc. With a
  // flight of 30 frames, t = 15 gives 75 + 89*15/30 = 119. The caller stops before t reaches 30,
  // so the last position is 161.
  const int x = 75 + (164 - 75) * t / TIME;
  const int h = static_cast<int>(GameUtil::GetParabolaValue(18, TIME, t, true));
  DrawSeb(g, Hub().resEvent_, RESEVENT_SEB_TRADE_ITEMS, UserData::GetSponsorItemIndex(step), x - 9,
          109 - h);
}

void DrawBoard(SubForm& f, Graphics& g, int count, bool meter, int step, int r) {
  g.SetColor(Rgb(234, 234, 234));
  g.FillRect(10, 155, 220, 49);
  // The approach is named from the moment it flies. The name and the result below share one place
  // on the board but never overlap: the first needs the meter phase, the second starts at T1.
  if (meter && r >= R_FLIGHT) {
    Text(g, f.LT(UserData::SPONSOR_ITEM_STR[UserData::GetSponsorItemIndex(step)]), 120, 143,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 200);
  }
  if (count >= T1) {
    const int result = UserData::NEGOTIATE_RESULT_DISPVALUE[3];
    // The line is uncovered from the top by a growing clip between T_RESULT_FROM and T_RESULT, 12
    // pixels high for Japanese and 16 for the other languages.
    const int h =
        GameUtil::RateConvert(count, T_RESULT_FROM, T_RESULT, 0, LanguageIs("ja") ? 12 : 16, true);
    g.PushClip(0, 143, 240, h);
    Text(g, f.LT(UserData::GetFeelPtEfRetStr(result)), 120, 143,
         result >= FEEL_FULL ? AppData::COLOR_BLUE : AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 200);
    g.PopClip();
  }
  // The progress of the three steps.
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(31, 157, 177, 5);
  g.SetColor(Rgb(27, 29, 55));
  g.FillRect(32, 158, 176, 3);
  g.SetColor(Rgb(67, 71, 129));
  g.FillRect(32, 161, 176, 1);
  // The bar follows the frame count, not the feeling: halfway through the meter phase it is 88 of
  // 176 pixels wide, whatever the approaches achieved.
  const int filled = GameUtil::RateConvert(count, T0, T1, 0, 176, true);
  g.SetColor(Rgb(66, 176, 255));
  if (filled > 0) g.FillRect(32, 158, filled, 3);
  // Each step's outcome drops into the board once its approach has landed.
  g.PushClip(0, 166, 240, 35);
  for (int k = 0; k < STEPS; k++) {
    // Step k's icon begins to fall at the end of that step's sparkles and takes 10 frames from -35
    // to 0. The clip hides what is still above y = 166. Once down, the icon stays for the rest of
    // the scene.
    const int offset = GameUtil::RateConvert(
        count - T0 - UserData::SPANIME_ONE[NegotiationScene::SPAIDX_P4_EFF] - STEP_LEN * k, 0, 10,
        -35, 0, true);
    if (offset <= -35) continue;
    DrawSeb(g, Hub().resEvent_, RESEVENT_SEB_TRADE_STEP_ICONS, UserData::NEGOTIATE_RESULT_TH[k],
            60 + 40 * k, 166 + offset);
  }
  g.PopClip();
}

void Draw_sponsorEf3(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const int count = f.valueAry ? f.valueAry[NegotiationScene::TRADE_EF_CNT] : 0;
  // Inside these bounds the step is 0, 1 or 2 and r stays below STEP_LEN. Outside the phase both
  // are 0, and the parts that depend on a step are left out.
  const bool meter = count >= T0 && count < T1;
  const int step = meter ? (count - T0) / STEP_LEN : 0;
  const int r = meter ? (count - T0) % STEP_LEN : 0;
  hub.Draw_window_wrestling(g, 228, 176, f.LT("選手獲得交渉"), 21, 0);
  hub.Draw_box(g, 8, 140, 224, 66);
  DrawImg(g, hub.resEvent_, RESEVENT_IMG_TRADE_SCENE, 30, 56);
  // Two short raises of the arms, both begun before the item has flown far: frames 10 to 15 and 22
  // to 27 of each step.
  const bool throwing = meter && ((r >= 10 && r <= 15) || (r >= 22 && r <= 27));
  const int pose = throwing ? SubForm::WINDOWCHARA_SEB_CHEER2 : SubForm::WINDOWCHARA_SEB_TATI;
  DrawShadow(g, 61, 130);
  DrawShadow(g, 83, 130);
  DrawStaff(g, 0, pose, 1, 61, 130);
  DrawStaff(g, 1, pose, 1, 83, 130);
  const Ptr<CharacterData> c = f.tradeData_ ? f.tradeData_->Get_playerData() : nullptr;
  if (c) DrawCandidate(f, g, *c, count);
  const int feel = NegotiationScene::Get_tradeEffFeel(count);
  UserData::Draw_meter(g, 128, 83, UserData::METERID_FEELING_GAGE, Array<int>{feel});
  // The feeling in the meter's own figures, over its middle, below the café's lamp.
  hub.Draw_parsent(g, 163, 79, feel, NUMBER_ON_METER, 0, Graphics::ANCHOR_CENTER,
                   AppData::NUMFRAME_PERCENT, 0);
  if (meter) {
    DrawSparkles(f, g, step, r);
    if (r >= R_GAIN) DrawStepGain(g, count);
    if (r >= 10 && r <= 39) DrawStaffLine(f, g, count);
    if (r >= R_FLIGHT && r < R_SPARKLE) DrawApproachItem(g, step, r);
  }
  DrawBoard(f, g, count, meter, step, r);
  if (count >= T_END) {
    SubForm::Draw_btmCursor(g, 218, 192, f.frame_);
    matchdraw::TouchAnywhereSelects();
  } else {
    // Until the end a touch stands for the select key, so it can speed the scene up in the same
    // way.
    surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS,
                                surface::GameView::VALUE_KEY + KeyBits::KEYID_SELECT);
  }
}

// ---- Acquisition success (83)

void Draw_tradeEff(SubForm& f, Graphics& g) { Draw_sponsorEf3(f, g); }

struct SuccessState {
  bool done = false;
};

// The success screen keeps its state in its own block, made at the first update.
void Init_tradeSuccess(SubForm&) {}

void Update_tradeSuccess(SubForm& f) {
  SuccessState& s = f.Local<SuccessState>();
  if (s.done) return;
  if (f.frame_ == 1) Hub().PlayJingle(JINGLE_JOINED);
  if (!SelectPulse(f)) return;
  // The first press only completes the reveal by moving the frame on to 50; it takes another press
  // to grant the acquisition and close the screen.
  if (f.frame_ < NegotiationScene::TARADE_ANIME_TIME) {
    f.frame_ = NegotiationScene::TARADE_ANIME_TIME;
    return;
  }
  // Marked first: the acquisition is granted once, whatever the next frames bring.
  s.done = true;
  NegotiationScene::Finish_tradeSuccess(f.tradeData_);
  f.Pop();
}

void DrawPointsLine(SubForm& f, Graphics& g, int points) {
  AppData& hub = Hub();
  const String head = f.LT("<pic=poi1><0>を", AppData::Get_strColorTag(UserData::RESEARCHP_NAME(1),
                                                                       AppData::COLOR_TAG_BLUE));
  // English reads the points as a gain, "+30", and needs no word after the digits.
  const String tail = SubForm::En() ? String("") : String("GET!");
  // Counts the separators too, at 8 pixels a character: 1,500 has five characters and takes 40
  // pixels, which leaves 156 for the words.
  const int digits = AppData::CommaSeparate(points).Length();
  // The words shrink, down to size 7, until they fit beside the digits.
  int size = 10;
  while (size > 7 && SubForm::Get_strLen_pic(g, head + tail, size) > 196 - 8 * digits) size--;
  const int headW = SubForm::Get_strLen_pic(g, head, size);
  const int tailW = SubForm::Get_strLen(g, tail, size);
  const int total = headW + 4 + 8 * digits + 4 + tailW;
  int x = 120 - total / 2;
  SubForm::DrawString_colorAndFontSize(g, head, x, 176, AppData::COLOR_BLACK, size,
                                       Graphics::ANCHOR_LEFT);
  x += headW + 2;
  hub.DrawNumImageComma2(g, 2, points, x, 177, 0, 0, Graphics::ANCHOR_LEFT);
  x += 8 * digits + 4;
  SubForm::DrawString_colorAndFontSize(g, tail, x, 176, AppData::COLOR_BLACK, size,
                                       Graphics::ANCHOR_LEFT);
}

void Draw_tradeSuccess(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  hub.Draw_window_wrestling(g, 228, 176, f.LT("イベント"), 21, 0);
  hub.Draw_box(g, 8, 140, 224, 66);
  DrawImg(g, hub.resEvent_, RESEVENT_IMG_TRADE_SUCCESS, 30, 56);
  const Ptr<CharacterData> w = f.tradeData_ ? f.tradeData_->Get_playerData() : nullptr;
  // The greeting and the cursor wait for the same frame at which a press begins to count as the
  // confirmation.
  const bool revealed = f.frame_ >= NegotiationScene::TARADE_ANIME_TIME;
  DrawStaff(g, 0, SubForm::WINDOWCHARA_SEB_GLAD_FRONT, 1, 90, 110);
  DrawStaff(g, 1, SubForm::WINDOWCHARA_SEB_GLAD_FRONT, 1, 150, 110);
  if (w) {
    DrawWrestler(g, *w, 120, 110, data::ActionData::data_subWindow_frontCheer, true, f.frame_, 1,
                 0);
  }
  DrawImg(g, hub.resEvent_, RESEVENT_IMG_TRADE_SUCCESS_OVER, 30, 56);
  // Over the bunting, so that the greeting stays readable.
  if (w && revealed) {
    hub.Draw_fukidashi(g, f.LT("よろしく!"), 120, 110 + CharacterData::Get_fukidashiAy());
  }
  if (NegotiationScene::Is_flushTime(f.frame_)) {
    g.SetColor(255, 255, 255, 51);
    g.FillRect(30, 56, 180, 80);
  }
  // The text is uncovered downwards from y = 142, one pixel a frame up to 50. At frame 20 the clip
  // ends at 162, so the name line at 157 is coming into view while the points at 176 are still
  // hidden.
  g.PushClip(0, 142, 240, std::clamp(f.frame_, 0, NegotiationScene::TARADE_ANIME_TIME));
  if (w) {
    Text(g,
         f.LT("<0>さんを獲得しました!",
              AppData::Get_strColorTag(w->Get_name(0), AppData::COLOR_TAG_BLUE)),
         120, 157, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 200);
  }
  if (f.tradeData_) DrawPointsLine(f, g, f.tradeData_->Get_negoSuccess_rPoint());
  g.PopClip();
  if (revealed) SubForm::Draw_btmCursor(g, 218, 192, f.frame_);
  matchdraw::TouchAnywhereSelects();
}

}  // namespace

// Only builds the form and hands it to the caller, who has to push it. The outcome is not drawn
// here but in Init_tradeEff.
Ref<SubForm> NegotiationScene::Open(const Ptr<TradeData>& candidate) {
  const Ref<SubForm> meter = MakeRef<SubForm>(SubForm::TYPE_TRADE_EF);
  meter->tradeData_ = candidate;
  return meter;
}

namespace subform {

// The extern is needed: a const object at namespace scope is otherwise local to its source file
// and could not be linked from elsewhere. The entries are, in order, init, draw and update.
extern const ScreenOps kTradeEff{
    [](SubForm& f) { Init_tradeEff(f); },
    [](SubForm& f, Graphics& g) { Draw_tradeEff(f, g); },
    [](SubForm& f) { Update_tradeEff(f); },
};
extern const ScreenOps kTradeSuccess{
    [](SubForm& f) { Init_tradeSuccess(f); },
    [](SubForm& f, Graphics& g) { Draw_tradeSuccess(f, g); },
    [](SubForm& f) { Update_tradeSuccess(f); },
};

}  // namespace subform
}  // namespace quilmar::form
