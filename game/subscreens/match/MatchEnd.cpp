// The end of the after-match chain: the championship of a won tournament (type 53), the
// friendship, visitors and fight money of the opponent organization (54), the tournament round's
// end (55) and the end of every match (56).
#include "game/subscreens/match/MatchEnd.h"

#include <algorithm>
#include <vector>

#include "Rows.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/MatchManager.h"
#include "game/shell/Openers.h"
#include "game/state/TournamentRound.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::CharacterData;
using data::OrganizationData;
using game::GameUtil;
using game::MatchManager;
using game::UserData;
using main::AppData;
using namespace matchdraw;

namespace {

constexpr int PUPID_GET_ITEM = 8;
constexpr int PUPID_CLUBACTIVITY = 17;
constexpr int SE_LEVEL = 0;
constexpr int JINGLE_GLAD = 16;

// ---- Championship (53)

constexpr int WORKI_AMV_EFFCNT = 0;
// The cup's picture, and where the champion's raised fist stands from his feet in the victory pose
// at three times size.
constexpr int CUP_W = 24, CUP_H = 30;
// Offsets from the champion's feet in screen pixels, y upwards being negative. They hold for the
// 3x scale at which the figure is drawn, so a change of that scale or of the victory pose needs
// new values here.
constexpr int CUP_FIST_X = -16, CUP_FIST_Y = -91;

// A sparkle around the title plate: its age and its point from the bottom centre of the view.
struct Sparkle {
  // Age in updates. A sparkle is added at age 0 but is aged in the same update, so it is drawn at
  // ages 1 to 8 and erased on reaching 9.
  int age = 0;
  int x = 0;
  int y = 0;
};
// Shared by every championship screen, made on first use.
struct Sparkles {
  std::vector<Sparkle> list;
  // Relative chances of the four places a sparkle can appear: 0 the plate's left edge, 1 and 2 the
  // left and right halves of its lower edge, 3 its right edge. Start_amv_effect shifts them after
  // each sparkle.
  FixedArray<int, 4> weights{5, 5, 5, 5};
  // The title plate's width, the height from its bottom edge to the view's bottom, its height.
  int w1 = MatchEnd::AMV_EFF_OFF_W1, h1 = MatchEnd::AMV_EFF_OFF_H1, h2 = MatchEnd::AMV_EFF_OFF_H2;
};
Sparkles& TheSparkles() {
  static Sparkles s;
  return s;
}

// Puts a draw of Random(100), on a scale of 0 to 99, onto the range from..to. Both ends may be
// negative, as they are for heights measured up from the view's bottom.
int RandomBetween(int from, int to) {
  return GameUtil::RateConvert(GameUtil::Random(100), 0, 99, from, to, false);
}

// Adds a sparkle and makes its place less likely next time, so that sparkles wander round the
// plate. From weights 5, 5, 5, 5 a sparkle at place 0 leaves 1, 4, 8, 8. The places form a row,
// not a ring: 0 and 3 are not neighbours. Whichever place is chosen, at least one other lies two
// or more away and gains 3, so the weights can never all fall to zero.
void Start_amv_effect(int place, int x, int y) {
  Sparkles& s = TheSparkles();
  for (int i = 0; i < 4; i++) {
    if (i == place) {
      s.weights[i] = s.weights[i] * 30 / 100;
    } else if (i == place - 1 || i == place + 1) {
      s.weights[i] = s.weights[i] * 80 / 100;
    } else {
      s.weights[i] += 3;
    }
  }
  s.list.push_back(Sparkle{0, x, y});
}

// Expects a count that rises by one per update, since a new sparkle is due whenever it divides by
// 12. As a sparkle is gone after 9 updates, one has vanished before the next appears.
void Update_amv_effect(int count) {
  Sparkles& s = TheSparkles();
  if (count % 12 == 0) {
    const int place = GameUtil::GetAryRateIndex2(Span<const int>(s.weights.data(), 4));
    int x = 0, y = 0;
    // Points are relative to the bottom centre of the view, so y is negative. With a view 240 high
    // and a plate 40 high whose top is at 40, h1 is 160 and h2 is 40: the side places take y from
    // -200 to -160, the lower edge takes -160.
    switch (place) {
      case 0: x = -s.w1 / 2, y = RandomBetween(-(s.h1 + s.h2), -s.h1); break;
      case 1: x = RandomBetween(-s.w1 / 2, 0), y = -s.h1; break;
      case 2: x = RandomBetween(0, s.w1 / 2), y = -s.h1; break;
      default: x = s.w1 / 2, y = RandomBetween(-(s.h1 + s.h2), -s.h1); break;
    }
    Start_amv_effect(place, x, y);
  }
  for (Sparkle& p : s.list) p.age++;
  // Erased after the ageing loop, so the draw code never meets an age of 9 or more.
  std::erase_if(s.list, [](const Sparkle& p) { return p.age >= 9; });
}

// The base must be the bottom centre of the view, the point from which the sparkles' positions are
// measured.
void Draw_amv_effect(Graphics& g, int baseX, int baseY) {
  for (const Sparkle& p : TheSparkles().list) {
    int frame = p.age % 9 / MatchEnd::AMV_ANIMEONETIME;
    // The third step of a sparkle's life goes back to the first frame, so it closes as it opened.
    if (frame == 2) frame = 0;
    DrawSeb(g, Hub().resEvent_, 207, frame, baseX + p.x, baseY + p.y);
  }
}

// Allocates the single work counter, which starts the sparkles and sizes the halo. It must exist
// before the first update or draw reaches the effect phase.
void Init_type_afterMatch_victory(SubForm& f) {
  f.workI_ = Array<int>(1);
  f.Init_anime(SubForm::ANIMETYPE_TIMESUM, Array<int>::CopyOf(MatchEnd::ANIME_AMV));
  State().Init_drawCharaList();
}

// Plays the championship through, then gives out its rewards in one go on the select key. A press
// before the animation has finished is ignored, and since the same update that pays also pops the
// screen, the rewards are given once.
void Update_type_afterMatch_victory(SubForm& f) {
  AppData& hub = Hub();
  if (f.frame_ == 1) hub.PlayJingle(JINGLE_GLAD);
  f.Update_anime(false, true);
  if (f.Get_animeState() >= MatchEnd::ANIME_AMV_ID_3_EFF) {
    // Counts updates of the effect phase alone, not of the whole screen. It is raised before use,
    // so the first sparkle comes at 12 and the halo starts from a count of 1.
    f.workI_[WORKI_AMV_EFFCNT]++;
    Update_amv_effect(f.workI_[WORKI_AMV_EFFCNT]);
  }
  if (!f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) || !f.Is_anime_finish()) return;
  const Ptr<OrganizationData> host = f.organizationData_;
  const Ptr<CharacterData> champion = f.charaData_;
  // Without a host there is no cup to record: the screen closes and none of the rewards below are
  // given.
  if (!host) {
    f.Pop();
    return;
  }
  UserData& state = State();
  const int format = f.value1_;
  const String promotion = state.Get_userOrganizationName(true, false);
  // This reads the number of earlier wins in the same format, so it has to come before
  // Add_tournamentVictoryNum below. Were the win counted first, even a first victory would run the
  // script for a repeated one.
  if (host->Get_tournamentVictoryNum(format) > 0) {
    hub.ExecuteScript(host->execScriptSource_tournamentVicotry1_second_, 0,
                      champion ? champion->Get_name(0) : String(""), nullptr, 0, 0, host->id_ + 100,
                      0, -1, false);
  } else {
    hub.ExecuteScript(host->execScriptSource_tournamentVicotry1_, 0,
                      promotion + "\t" + host->Get_name(true), nullptr, 0, 0, host->id_ + 100, 0,
                      -1, false);
    String arg = promotion;
    // The tab separates script arguments. When this victory brings no further organization into
    // play, the script gets the promotion's name alone.
    if (const auto next = host->Get_victoryAppearOrganizationData()) {
      arg = arg + "\t" + next->Get_name(true);
    }
    hub.ExecuteScript(host->execScriptSource_tournamentVicotry2_, 0, arg, nullptr, 0, 0, 0, 0, -1,
                      false);
  }
  host->Add_tournamentVictoryNum(format);
  host->Set_championData(champion);
  if (champion) champion->paramI_[CharacterData::PARAMI_TOURNAMENT_VICTORYNUM]++;
  if (const auto trophy = data::ItemData::data_victoryTrophy) {
    hub.AddPopuupMessage_icon(PUPID_GET_ITEM, trophy->Get_name(), 0, nullptr, trophy->id_, 0);
    trophy->AddItem(1);
  }
  // The event is tied to the first victory in any tournament, whereas the scripts above depend on
  // the wins against this host in this format.
  if (!hub.CheckAlreadyEvent(rows::EVENT_FIRST_TOURNAMENT_VICTORY)) {
    hub.ExecEvent(rows::EVENT_FIRST_TOURNAMENT_VICTORY,
                  promotion + "\t" + host->Get_tournament_name(format), nullptr, 0, -1, 0, 0);
  }
  if (const auto party = data::ClubActivityData::data_victoryParty) {
    party->ChangeState(1);
    party->Off_gameFlag(data::ClubActivityData::GAMEFLAG_ACT);
    hub.AddPopuupMessage_icon(PUPID_CLUBACTIVITY, party->name_, 0, nullptr, party->id_, 0);
    data::ClubActivityData::Update_clubActivity_applicantList();
    party->new_ = true;
  }
  if (champion) champion->paramI_[CharacterData::PARAMI_VICTORY_WEEK] = 10;
  f.Pop();
}

// Paints from back to front: floor, spotlights, title plate with sparkles, halo, champion, cup and
// last the black fade. It also measures the title plate for the sparkles, so Update_amv_effect
// depends on values stored here.
void Draw_type_afterMatch_victory(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const Ptr<OrganizationData> host = f.organizationData_;
  // The championship fills the whole view, not the 240 x 240 area.
  g.SetOrigin(0, 0);
  const int w = ViewW(), h = ViewH();
  const int colour = host ? host->Get_paramValue(OrganizationData::PARAMI_COLOR_INDEX) : 0;
  g.SetColor(OrganizationData::Get_colorValue(colour, 0));
  g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  // One column per 40 pixels, with the two floor pictures taking turns: in a view 240 wide, 200
  // stands at x 0, 80 and 160, and 201 at 40, 120 and 200. The last column may run past the right
  // edge so that no gap is left there.
  for (int x = 0; x < w; x += 40) {
    DrawSeb(g, hub.resEvent_, 208, f.frame_ / 4, x, h - 80);
    DrawImg(g, hub.resEvent_, x % 80 == 0 ? 200 : 201, x, h - 40);
  }
  // Two spotlights, the right one mirrored.
  if (const auto spot = Img(hub.resEvent_, 202)) {
    const float sw = static_cast<float>(spot->GetWidth());
    const float sh = static_cast<float>(spot->GetHeight());
    g.DrawScaledImage(spot, 0, 0, 2 * sw, 2 * sh, 0, 0, sw, sh);
    g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
    g.DrawScaledImage(spot, static_cast<float>(w) - 2 * sw, 0, 2 * sw, 2 * sh, 0, 0, sw, sh);
    g.SetFlipMode(Graphics::FLIP_NONE);
  }
  const int phase = f.Get_animeState();
  const int count = f.Get_animeStateCnt();
  Sparkles& s = TheSparkles();
  if (phase >= MatchEnd::ANIME_AMV_ID_1_STR) {
    const auto plate = Img(hub.resEvent_, 203);
    // When the picture is missing, a size of 160 x 40 stands in, so the title text and the
    // sparkles still have a place.
    const int pw = plate ? plate->GetWidth() : 160;
    const int ph = plate ? plate->GetHeight() : 40;
    const int top = std::max(22, h / 6);
    // The plate drops 32 pixels into place between counts 30 and 50, being 16 above its rest at
    // 40. Count 30 is also where the black fade reaches zero.
    const int slide = phase == MatchEnd::ANIME_AMV_ID_1_STR
                          ? GameUtil::RateConvert(count - 30, 0, 20, -32, 0, true)
                          : 0;
    if (plate)
      g.DrawImage(plate, static_cast<float>((w - pw) / 2), static_cast<float>(top + slide));
    // Stored for the next update's sparkles. The height uses the plate's resting place without the
    // slide, because sparkles start in a later phase, when the plate no longer moves.
    s.w1 = pw;
    s.h1 = h - (top + ph);
    s.h2 = ph;
    if (host) {
      Text(g, f.LT("<0>  ﾁｬﾝﾋﾟｵﾝ", host->Get_tournament_name(f.value1_)), w / 2,
           top + slide + ph / 2 - 6, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 193);
    }
    Draw_amv_effect(g, w / 2, h);
  }
  const Ptr<data::ActionData> pose = phase >= MatchEnd::ANIME_AMV_ID_2_TROPHY
                                         ? data::ActionData::data_victory
                                         : data::ActionData::data_move;
  if (phase >= MatchEnd::ANIME_AMV_ID_3_EFF) {
    // The halo grows with the effect counter, from 0.24 at count 1 to its full 1.5 at count 10,
    // and then keeps that size.
    const float scale =
        std::min(1.5F, 0.1F + 0.14F * static_cast<float>(f.workI_[WORKI_AMV_EFFCNT]));
    // The halo takes off the clip that its caller gives it.
    g.ClipRect(0, 0, static_cast<float>(w), static_cast<float>(h), true);
    f.Draw_halo(g, w / 2, h - 129, scale, static_cast<float>(2 * f.frame_));
  }
  // The victory pose stands 5 pixels further right. The cup is placed from the same figureX, so
  // the two move together.
  const int figureX = w / 2 + (phase >= MatchEnd::ANIME_AMV_ID_2_TROPHY ? 5 : 0);
  // The scaling is centred on the champion's feet, so the same point must be given to Draw_scaled
  // and to Figure. With different points the figure would drift away from the floor.
  game::Character2::Draw_scaled(g, 3, figureX, h - 37, [&] {
    Figure(g, figureX, h - 37, pose, f.charaData_, 1, f.frame_, 0);
  });
  // The cup stands in the champion's raised fist, its foot resting 2 px into it; it comes down
  // into the fist from twice its size while the trophy phase lasts.
  const auto cup = Img(hub.resEvent_, 249);
  if (cup && phase >= MatchEnd::ANIME_AMV_ID_2_TROPHY) {
    // ANIME_AMV holds running end times, so the difference of two neighbours is the length of the
    // trophy phase, and subtracting the earlier one turns the count into time within that phase.
    const int length = MatchEnd::ANIME_AMV[2] - MatchEnd::ANIME_AMV[1];
    const int zoom = phase == MatchEnd::ANIME_AMV_ID_2_TROPHY
                         ? pivra::morla::graph::Graph::Easing(200, 100, length,
                                                              count - MatchEnd::ANIME_AMV[1], 50)
                         : 100;
    const int cw = CUP_W * zoom / 100;
    const int ch = CUP_H * zoom / 100;
    // The cup is held by the middle of its foot, so it shrinks towards the fist and not towards
    // its corner. In a 240 x 240 view figureX is 125 and the foot is at 109, 114: at zoom 200 the
    // cup is 48 x 60 with its corner at 85, 54, at zoom 100 it is 24 x 30 with its corner at 97,
    // 84.
    const int footX = figureX + CUP_FIST_X;
    const int footY = h - 37 + CUP_FIST_Y + 2;
    g.DrawScaledImage(cup, static_cast<float>(footX - cw / 2), static_cast<float>(footY - ch),
                      static_cast<float>(cw), static_cast<float>(ch), 0, 0,
                      static_cast<float>(CUP_W), static_cast<float>(CUP_H));
  }
  // Drawn after everything else so that it covers the whole scene. The black thins from 255 at
  // count 0 through 128 at count 15 to 0 at count 30.
  if (phase == MatchEnd::ANIME_AMV_ID_0_FADEOUT) {
    g.SetColor(0, 0, 0, std::clamp(255 - 255 * count / 30, 0, 255));
    g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  }
  TouchAnywhereSelects();
}

// ---- Organization friendship, visitors and fight money (54)

constexpr int WORKI_AGO_INIT_LV = 0, WORKI_AGO_INIT_POINT = 1, WORKI_AGO_DRAW_LV = 2,
              WORKI_AGO_DRAW_POINT = 3, WORKI_AGO_DRAW_RATE = 4, WORKI_AGO_ADD = 5,
              WORKI_AGO_ADD_REST = 6, WORKI_AGO_FIGHTMONEY = 7, WORKI_AGO_FIGHTMONEY_SPEEDUP = 8,
              WORKI_AGO_EFFLV = 9, WORKI_AGO_METERANIME_SPEEDUP = 10,
              WORKI_AGO_FUKIDASHIINDEX1 = 11, WORKI_AGO_FUKIDASHIINDEX2 = 12,
              WORKI_AGO_ADD_FRIENDPOINT = 13, WORKI_AGO_MAX = 14;
// Running end times for the fight money page: phase 0 ends at 10, and phase 1, in which the money
// counts up, lasts from 10 to 60.
constexpr FixedArray<int, 4> ANIME_AGO_P2{10, 60, 72, 82};
constexpr FixedArray<int, 2> ANIME_AGO_P3{58, 68};
// The friendship meter's length: from the level to the window's right edge.
constexpr int FRIEND_METER_W = 70;
// How much higher than a wrestler's the host's balloon stands: its top then meets the excitement
// plate's rim at y 70.
constexpr int HOST_BALLOON_RISE = 4;
// Phases of the friendship page: from ADD on, the "+n" figure is shown; during METER the points
// flow into the meter; from LAST on, whatever is left is added at once.
constexpr int AGO_PHASE_ADD = 3, AGO_PHASE_METER = 5, AGO_PHASE_LAST = 6;

// What the organization screen keeps between its updates and draws: both sides' wrestlers and the
// excitement, copied from the match at the start, a flag that the host's "+n" has been started,
// and the money figure as counted so far.
struct AgoState {
  Vector<Ptr<CharacterData>> mine, theirs;
  int voltage = 0;
  bool armed = false;
  int moneyShown = 0;
  int effectFrame = 0;
};

// Works out every gain once and stores it in workI_. The pages then only show these amounts, and
// they are credited when the last page is left, so what is shown and what is paid cannot differ.
void Init_type_afterMatch_organization(SubForm& f) {
  AgoState& s = f.Local<AgoState>();
  MatchManager& match = *MatchManager::GetInstance();
  const game::MatchInfo* info = match.Get_matchInfo();
  // Without match info both lists stay empty and the excitement stays 0; the loops over wrestlers
  // below then do nothing.
  if (info) {
    s.mine = info->charaList[0];
    s.theirs = info->charaList[1];
    s.voltage = info->finishVoltage;
  }
  UserData& state = State();
  const Ptr<OrganizationData> host = f.organizationData_;
  const int elapsed = matchrules::ElapsedPercent(match.Get_gameTime(), match.Get_matchTime());
  f.Init_anime(SubForm::ANIMETYPE_TIMESUM, Array<int>::CopyOf(MatchEnd::ANIME_AGO));
  // Entry 0 is the host organization and entry k + 1 is opponent k. The later pages count on this
  // shift by one.
  Array<int> init(s.theirs.Size() + 1);
  init[0] = host ? host->Get_friendPoint() : 0;
  for (int k = 0; k < s.theirs.Size(); k++) {
    init[k + 1] = s.theirs[k] ? s.theirs[k]->Get_friendPoint() : 0;
  }
  f.Create_anime_valueAnime(init.Length(), init);
  f.workI_ = Array<int>(WORKI_AGO_MAX);
  auto& w = f.workI_;
  w[WORKI_AGO_INIT_LV] = w[WORKI_AGO_EFFLV] = host ? host->Get_friendLv() : 0;
  w[WORKI_AGO_INIT_POINT] = host ? host->Get_friendPoint() : 0;
  // ADD keeps the full gain for display and payment, while ADD_REST runs down to 0 as the meter
  // fills.
  w[WORKI_AGO_ADD] = w[WORKI_AGO_ADD_REST] = matchrules::FriendshipGain(s.voltage, elapsed);
  const int winTeam = state.paramI_[UserData::PARAMI_MATCHINFO_WINTEAMID];
  // Side 1 is the opponents, as in charaList. Any other value counts as not lost.
  const bool lost = winTeam == 1;
  const bool tournament = state.paramI_[UserData::PARAMI_MATCHINFO_ISTOURNAMENTMATCH] == 1;
  const bool wonFinal = state.paramI_[UserData::PARAMI_MATCHINFO_ISTOURNAMENTVICTORY] == 1;
  w[WORKI_AGO_FIGHTMONEY] =
      matchrules::FightMoney(s.voltage, state.paramI_[UserData::PARAMI_MATCH_GUESTNUM_EVA],
                             host ? host->id_ : 0, lost, wonFinal);
  const int group = matchrules::CommentGroup(tournament, wonFinal, lost, elapsed, s.voltage,
                                             MatchManager::Get_voltageDrawMax(true));
  w[WORKI_AGO_FUKIDASHIINDEX1] = group;
  // Drawn once here and stored, so that the host's balloon keeps the same line in every frame and
  // on every page.
  w[WORKI_AGO_FUKIDASHIINDEX2] = GameUtil::Random(MatchEnd::AGO_COMMENT_DATA[group].Length());
  w[WORKI_AGO_ADD_FRIENDPOINT] = matchrules::OpponentFriendGain(s.voltage, s.theirs.Size());
  // The opponents' gains are registered right away, since their entries are not advanced before
  // page 2. The host's is registered later, by StepFriendship. Both need the entries made by
  // Create_anime_valueAnime above.
  for (int k = 0; k < s.theirs.Size(); k++) {
    f.Regist_anime_valueAnime(w[WORKI_AGO_ADD_FRIENDPOINT], k + 1);
  }
  w[WORKI_AGO_DRAW_LV] = w[WORKI_AGO_INIT_LV];
  w[WORKI_AGO_DRAW_POINT] = w[WORKI_AGO_INIT_POINT];
  if (host) {
    const auto shown =
        matchrules::ShowFriendship(*host, w[WORKI_AGO_INIT_LV], w[WORKI_AGO_DRAW_POINT]);
    w[WORKI_AGO_DRAW_RATE] = shown.rate;
  }
}

// One step of the friendship page; true once the page is left.
bool StepFriendship(SubForm& f, bool key, bool pressed) {
  auto& w = f.workI_;
  AgoState& s = f.Local<AgoState>();
  f.Update_anime(key, true);
  const int phase = f.Get_animeState();
  // The flag makes this happen once, and testing for "at least" this phase still catches it if the
  // animation has moved past ADD itself.
  if (phase >= AGO_PHASE_ADD && !s.armed) {
    s.armed = true;
    f.Regist_anime_valueAnime(w[WORKI_AGO_ADD], 0);
  }
  int add = 0;
  if (phase == AGO_PHASE_METER && !f.Is_anime_finish()) {
    const int t = f.Get_animeStepTime();
    const int fr = f.Get_animeStepCnt() - 1;
    // The step is the difference between two running totals, so rounding cannot pile up. Seven
    // points over 20 steps still come to seven, where 7 / 20 would add 0 every time.
    add = GameUtil::RateConvert(fr + 1, 0, t, 0, w[WORKI_AGO_ADD], true) -
          GameUtil::RateConvert(fr, 0, t, 0, w[WORKI_AGO_ADD], true);
  } else if (phase >= AGO_PHASE_LAST || f.Is_anime_finish()) {
    // Past the meter phase, or when the animation has been ended early, the remainder goes in at
    // once, so the meter cannot stop short of the full gain.
    add = w[WORKI_AGO_ADD_REST];
  }
  // Keeps a step from taking more than is left, so the points shown do not pass the starting
  // points plus ADD.
  add = std::clamp(add, 0, w[WORKI_AGO_ADD_REST]);
  w[WORKI_AGO_ADD_REST] -= add;
  // This sum stands only when there is no host; with one, the result of ShowFriendship replaces it
  // just below.
  w[WORKI_AGO_DRAW_POINT] += add;
  if (f.organizationData_) {
    // Level, points and rate are worked out afresh from the starting level and the total gained so
    // far, not from the last shown values, which start again from a level's own points.
    const auto shown = matchrules::ShowFriendship(
        *f.organizationData_, w[WORKI_AGO_INIT_LV],
        w[WORKI_AGO_INIT_POINT] + w[WORKI_AGO_ADD] - w[WORKI_AGO_ADD_REST]);
    w[WORKI_AGO_DRAW_LV] = shown.level;
    w[WORKI_AGO_DRAW_POINT] = shown.points;
    w[WORKI_AGO_DRAW_RATE] = shown.rate;
    // One effect for each level gained. EFFLV remembers the levels already celebrated, so a step
    // that gains two levels adds two effects and later steps add none for them.
    while (w[WORKI_AGO_EFFLV] < shown.level) {
      w[WORKI_AGO_EFFLV]++;
      SubForm::Add_effectAnime(SE_LEVEL, 133, 180, 0, 0);
    }
  }
  if (pressed && f.Is_anime_finish()) {
    f.page_ = 1;
    f.frame_ = 0;
    f.Init_anime(SubForm::ANIMETYPE_TIMESUM, Array<int>::CopyOf(ANIME_AGO_P2));
    // Tells the caller to stop stepping: the animation now belongs to the fight money page and
    // must not be advanced by this page's rules.
    return true;
  }
  return false;
}

// Runs the three pages in turn: friendship, visitors and money, then the opponents' friendship. A
// select press speeds up the running counters and leaves a page only once its animation has
// finished.
void Update_type_afterMatch_organization(SubForm& f) {
  auto& w = f.workI_;
  AgoState& s = f.Local<AgoState>();
  const bool pressed = f.canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT);
  if (f.page_ == 0) {
    const int phase = f.Get_animeState();
    // The speed-up stays on after a single press, so the key need not be held: the rest of the
    // meter phase runs three steps per update.
    if (phase == AGO_PHASE_METER && pressed) w[WORKI_AGO_METERANIME_SPEEDUP] = 1;
    const int steps = phase == AGO_PHASE_METER && w[WORKI_AGO_METERANIME_SPEEDUP] ? 3 : 1;
    for (int i = 0; i < steps; i++) {
      // During the meter phase a press means "faster", so it is not handed on to the animation. In
      // the other phases it is.
      const bool key = pressed && phase != AGO_PHASE_METER;
      // The press counts for the first of the three steps alone. If a later step ends the
      // animation, the same press does not also turn the page.
      if (StepFriendship(f, key, pressed && i == 0)) break;
    }
    return;
  }
  if (f.page_ == 1) {
    const int phase = f.Get_animeState();
    if (phase == 1 && pressed) w[WORKI_AGO_FIGHTMONEY_SPEEDUP] = 1;
    const int steps = phase == 1 && w[WORKI_AGO_FIGHTMONEY_SPEEDUP] ? 3 : 1;
    for (int i = 0; i < steps; i++) {
      f.Update_anime(false, true);
      // Tested inside the loop because it waits for one exact step; with three steps per update, a
      // test after the loop could miss it.
      if (f.Get_animeState() == 2 && f.Get_animeStepCnt() == 2) {
        SubForm::Add_effectAnime(SE_LEVEL, 144, 169, 0, 0);
      }
    }
    const int p = f.Get_animeState();
    // The phase is read again after the loop, which may have moved it on. The figure is 0 before
    // the counting phase, the full sum after it and a share between: for 3000, half of the phase's
    // steps show 1500.
    s.moneyShown = p < 1   ? 0
                   : p > 1 ? w[WORKI_AGO_FIGHTMONEY]
                           : GameUtil::RateConvert(f.Get_animeStepCnt(), 0, f.Get_animeStepTime(),
                                                   0, w[WORKI_AGO_FIGHTMONEY], true);
    if (pressed && f.Is_anime_finish()) {
      f.page_ = 2;
      f.Init_anime(SubForm::ANIMETYPE_TIMESUM, Array<int>::CopyOf(ANIME_AGO_P3));
    }
    return;
  }
  if (f.page_ == 2) {
    f.Update_anime(false, true);
    if (f.Get_animeState() == 0 || f.Is_anime_finish()) {
      for (int k = 0; k < s.theirs.Size(); k++) {
        // The gains start 6 steps into the phase. Once the animation has finished, 999 stands far
        // past its end, which brings the figures to their final values. Entry 0, the host, is left
        // out.
        f.Update_anime_valueAnime(f.Is_anime_finish() ? 999 : f.Get_animeStepCnt() - 6,
                                  Array<int>{k + 1});
      }
    }
    // All three gains are credited here, on leaving the last page. Leaving the screen by another
    // way before this point would lose them.
    if (pressed && f.Is_anime_finish()) {
      if (f.organizationData_) f.organizationData_->Add_friendPoint(w[WORKI_AGO_ADD]);
      Hub().Add_money(w[WORKI_AGO_FIGHTMONEY], 0);
      for (const auto& c : s.theirs) {
        if (c) c->Add_friendPoint(w[WORKI_AGO_ADD_FRIENDPOINT], true);
      }
      // Page 3 has no branch of its own, so a further update would fall through to the plain Pop
      // below and not pay a second time.
      f.page_ = 3;
      f.Pop();
    }
    return;
  }
  f.Pop();
}

// The friendship pages' handshake, six pixels inside the box under the ring, whose border is at
// 19, as the host's icon stands.
constexpr int HANDSHAKE_X = 25;

// The upper half, with the excitement, the host and both sides, is common to all pages; the box
// below it changes with page_. It reads the amounts stored by the init and update and changes none
// of them.
void Draw_type_afterMatch_organization(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  AgoState& s = f.Local<AgoState>();
  const auto& w = f.workI_;
  const Ptr<OrganizationData> host = f.organizationData_;
  SubForm::Draw_eventBackAll(g, 0);
  // The visitors and fight money page is the promotion's pay, not friendship: it has its own title.
  const String title = f.page_ == 1 ? f.LT("ファイトマネー") : f.LT("団体友好度UP");
  hub.Draw_window_wrestling(g, 216, 183, title, 21, 0);
  DrawImg(g, hub.resEvent_, 133, 30, 54);
  DrawImg(g, hub.resWrestlingCom_, 128, 31, 55);
  // Smaller than the meter's size 10, whose letters would fill the paper strip (y 57 to 67) from
  // edge to edge: these stand in its middle with a pixel of paper above and below.
  Text(g, f.LT("盛り上がり"), 70, 58, AppData::COLOR_BLUE, 8, Graphics::ANCHOR_CENTER, 60);
  // The meter takes a percentage of the greatest drawable excitement, held to 0..100, while the
  // figure beside it shows the raw value.
  UserData::Draw_meter(
      g, 104, 54, UserData::METERID_VOLTAGE2,
      Array<int>{std::clamp(Div(s.voltage * 100, MatchManager::Get_voltageDrawMax(true)), 0, 100)});
  // The figures stand in the paper strip of our picture, whose top is its blue rim at y 54 to 56.
  hub.Draw_multiValue2(g, 205, 58, s.voltage, 3, -1, 0, Graphics::ANCHOR_RIGHT, 0);
  const int group = w[WORKI_AGO_FUKIDASHIINDEX1];
  // Each comment group has two faces for the host: one for the friendship page, one for the pages
  // after it.
  const int face = MatchEnd::AGO_COMMENT_SEB[group][f.page_ == 0 ? 0 : 1];
  const bool showComment = f.page_ > 0 || f.Get_animeState() >= 1;
  if (host) {
    SubForm::Draw_windowChara(g, host->charaImgId_ + 100,
                              showComment ? face : SubForm::WINDOWCHARA_SEB_WALK, 1, f.frame_, 140,
                              127);
  }
  // The wrestlers cheer from the money page on, except when the host is crying.
  const bool cheer = f.page_ > 0 && face != SubForm::WINDOWCHARA_SEB_CRY;
  const Ptr<data::ActionData> pose =
      cheer ? data::ActionData::data_cheer : data::ActionData::data_move;
  for (int k = 0; k < s.theirs.Size(); k++)
    Figure(g, 160 + 18 * k, 127, pose, s.theirs[k], 2, f.frame_, 1);
  // The player's side stands in a row going left by 18 pixels, and starts further right the more
  // there are: one stands at 93, two at 98 and 80, three at 102, 84 and 66.
  const int firstX = s.mine.Size() <= 1 ? 93 : s.mine.Size() == 2 ? 98 : 102;
  for (int k = 0; k < s.mine.Size(); k++)
    Figure(g, firstX - 18 * k, 127, pose, s.mine[k], 1, f.frame_, 0);
  if (showComment) {
    const auto& comments = MatchEnd::AGO_COMMENT_DATA[group];
    const int index = std::clamp(w[WORKI_AGO_FUKIDASHIINDEX2], 0, comments.Length() - 1);
    // The host's figure stands taller than a wrestler's, so his balloon rises above the height of
    // a wrestler's, its tip clear of his hair, as high as the excitement plate leaves room for.
    hub.Draw_fukidashi(g, f.LT(comments[index]), 140,
                       127 + CharacterData::Get_fukidashiAy() - HOST_BALLOON_RISE,
                       AppData::COLOR_BLUE, 10);
  }
  hub.Draw_box(g, 19, 138, 206, 67);
  if (f.page_ == 0) {
    if (host) host->Draw_ownerIcon(g, 26, 142, 1);
    Text(g, f.LT("<0>と仲良くなりました!", host ? host->Get_name() : String("")), 46, 145,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 170);
    // The handshake stands under the host's icon, clear of the box's border, and is 24 pixels
    // wide: its words start clear of it.
    SubForm::Draw_shakeHand(g, HANDSHAKE_X, 166);
    Text(g, f.LT("友好度"), HANDSHAKE_X + 26, 169, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT,
         50);
    Text(g, "Lv" + String::Of(w[WORKI_AGO_DRAW_LV]), 103, 169, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_LEFT, 40);
    UserData::Draw_meter(g, 140, 171, UserData::METERID_ORGANIZE_FRIEND,
                         Array<int>{w[WORKI_AGO_DRAW_RATE], FRIEND_METER_W});
    if (f.Get_animeState() >= AGO_PHASE_ADD) {
      const int hop = f.animeValueAry_ ? f.animeValueAry_[0][SubForm::ANIME_VALUE_ADD_AY] : 0;
      Text(g, "+" + String::Of(w[WORKI_AGO_ADD]), 140, 185 + hop, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_LEFT, 60);
    }
  } else if (f.page_ == 1) {
    Text(g, f.LT("観客数"), 30, 148, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 60);
    // The leading tab makes the first argument empty, so the number of visitors lands in <1>.
    Text(g,
         f.LT("<0> <1>人", "\t" + SubForm::Comma(State().paramI_[UserData::PARAMI_MATCH_GUESTNUM])),
         212, 148, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 120);
    Text(g, f.LT("ﾌｧｲﾄﾏﾈｰを"), 30, 168, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 80);
    hub.Draw_money2(g, 212, 168, s.moneyShown, 2, Graphics::ANCHOR_RIGHT, 0);
    if (f.Get_animeState() >= 2) {
      Text(g, f.LT("いただきました!"), 120, 187, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
           180);
    }
  } else {
    SubForm::Draw_shakeHand(g, HANDSHAKE_X, 142);
    // A bout too short or too flat to bring the opponents any friendship does not say it went up.
    const bool rose = w[WORKI_AGO_ADD_FRIENDPOINT] > 0;
    Text(g, f.LT(rose ? "<0>が上昇しました!" : "<0>は変わりませんでした", f.LT("友好度")),
         HANDSHAKE_X + 26, 145, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 170);
    // The opponents' names share one size, the one that the longest needs.
    Vector<String> names;
    // A missing opponent still adds an empty name, which keeps names[k] in step with theirs[k].
    for (int k = 0; k < s.theirs.Size(); k++) {
      names.Add(s.theirs[k] ? s.theirs[k]->Get_name(s.theirs[k]->Get_maskTeamId(1)) : String(""));
    }
    const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 80, 7);
    for (int k = 0; k < s.theirs.Size(); k++) {
      const auto& c = s.theirs[k];
      // The row's y comes from k, so a missing opponent leaves a blank row and the others stay
      // where they are: 162, 176 and 190 for three.
      if (!c) continue;
      const int y = 162 + 14 * k;
      c->Draw_faceIcon2(g, 30, y - 2, 1, 1, 1, 0, false);
      SubForm::DrawString_colorAndFittedSize(g, names[k], 50, y, AppData::COLOR_BLACK, 10, nameSize,
                                             Graphics::ANCHOR_LEFT);
      const auto& rec = f.animeValueAry_[k + 1];
      Text(g, String::Of(rec[SubForm::ANIME_VALUE_NOW]), 170, y, AppData::COLOR_BLACK, 10,
           Graphics::ANCHOR_RIGHT, 40);
      Text(g, "+" + String::Of(w[WORKI_AGO_ADD_FRIENDPOINT]), 176,
           y + rec[SubForm::ANIME_VALUE_ADD_AY], AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
           40);
    }
  }
  // The cursor appears on the same condition that lets a press turn the page.
  if (f.Is_anime_finish()) SubForm::Draw_btmCursor(g, 208, 192, f.frame_);
  TouchAnywhereSelects();
}

// ---- Tournament match end (55) and match end (56)

void Init_type_afterMatch_matchEnd_tournament(SubForm& /*f*/) {}
void Init_type_afterMatch_matchEnd(SubForm& /*f*/) {}

// Reports the round's result once, then closes. page_ is set to 1 before the Pop, so another
// update could not finish the round again. A value1_ of 0 is passed on as true, and value2_ must
// be 1 for the round to be touched.
void Update_type_afterMatch_matchEnd_tournament(SubForm& f) {
  if (f.page_ != 1) {
    if (f.value2_ == 1) {
      if (const auto round = State().Get_nowTournamentRound()) {
        round->FinishRound_tournament(f.value1_ == 0);
      }
    }
    f.page_ = 1;
  }
  f.Pop();
}

void Update_type_afterMatch_matchEnd(SubForm& f) {
  MatchEnd::Proc_matchEnd();
  f.Pop();
}

}  // namespace

// Uses the cached singletons directly, without the fallback of Hub() and State(), so the
// sub-screens must have cached them before this is called.
void MatchEnd::Proc_matchEnd() {
  AppData& hub = *SubForm::apdat_;
  MatchManager& match = *MatchManager::GetInstance();
  if (cfg::MyConfig::DEBUG_CHECK_MATCH_ALL) match.Init();
  hub.ExecEvent(rows::EVENT_MATCH_END, nullptr, nullptr, 0, -1, 0, 0);
  const game::MatchInfo* info = match.Get_matchInfo();
  UserData& state = *SubForm::udat_;
  // A tenth of the bout's excitement is kept, cut to a whole number: 87 gives 8, and anything
  // under 10 gives 0. Without match info it is 0.
  state.Set_matchVoltage((info ? info->finishVoltage : 0) * 10 / 100);
  // Has to follow Set_matchVoltage, which would otherwise overwrite the adjusted value. The save
  // and its integers may be absent, in which case no adjustment is made.
  if (hub.save_ && hub.save_->ints && hub.save_->ints[AppData::SAVEI_WEEK] == 0) {
    state.MultiRate_matchVoltage(80);
  }
  if (const auto camera = game::Camera::GetInstance()) camera->Back_cameraPos();
  hub.Play_bgmMain();
}

namespace subform {
// The order is init, draw, update. A namespace-level const is private to its file by default, so
// extern is what lets other files link to these tables.
extern const ScreenOps kAfterMatchVictory{
    Init_type_afterMatch_victory, Draw_type_afterMatch_victory, Update_type_afterMatch_victory};
extern const ScreenOps kAfterMatchOrganization{Init_type_afterMatch_organization,
                                               Draw_type_afterMatch_organization,
                                               Update_type_afterMatch_organization};
// No draw function: this screen and the next do their work in their first update and pop
// themselves.
extern const ScreenOps kAfterMatchEndTournament{Init_type_afterMatch_matchEnd_tournament, nullptr,
                                                Update_type_afterMatch_matchEnd_tournament};
extern const ScreenOps kAfterMatchEnd{Init_type_afterMatch_matchEnd, nullptr,
                                      Update_type_afterMatch_matchEnd};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

// value1_ carries the tournament's format, by which the screen picks the title and counts the
// wins. The organization may be null; the screen then closes without rewards.
void OpenTournamentVictory(Ptr<data::OrganizationData> organization, Ptr<data::CharacterData> first,
                           int roundFormat) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_AFTERMATCH_VICTORY);
  window->organizationData_ = organization;
  window->charaData_ = first;
  window->value1_ = roundFormat;
  AppData::GetInstance()->Push(window);
}

// Lines up the after-match screens between two backdrop changes. The order of the calls is the
// order of the chain, with the tournament's end ahead of the general match end, and the change of
// form last.
void OpenAfterMatch(int result, bool tournament, Ptr<data::OrganizationData> organization) {
  using form::SubForm;
  AppData& hub = *AppData::GetInstance();
  OpenBackdrawChange(0);
  const auto results = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_MATCHRESULT);
  results->value1_ = tournament ? 1 : 0;
  hub.Push(results);
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_PRESENT));
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_GLOW));
  const auto page = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
  page->organizationData_ = organization;
  hub.Push(page);
  if (tournament) {
    const auto end = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_MATCHEND_TOURNAMENT);
    end->value1_ = result;
    // Set for the tournament's end screen to finish the round; with any other value it would just
    // close.
    end->value2_ = 1;
    hub.Push(end);
  }
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_MATCHEND));
  pivra::morla::util::Log::Info("after-match chain: back to the town");
  OpenBackdrawChange(1);
  pivra::morla::util::Log::Info("after-match chain: change of form");
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, 7));
}

}  // namespace quilmar::main::open
