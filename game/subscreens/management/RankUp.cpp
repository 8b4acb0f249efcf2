// The promotion's rank-up: the conditions with the request button (type 92), the same as a
// notice (93) and the award ceremony (94), which raises the rank when it is closed.
#include "game/subscreens/management/RankUp.h"

#include <cstdlib>

#include "Rows.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/TenantData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/town/GameUtil.h"
#include "slots/common.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::ClubActivityData;
using data::RankUpTermData;
using data::TenantData;
using game::UserData;
using main::AppData;
using namespace matchdraw;

namespace {

// The music starts on the ceremony's first frame and the jingle follows later, both from the
// ceremony's update. Finish_townRankUp puts the main music back.
constexpr int BGM_RANKUP = 104, JINGLE_RANKUP = 52;
constexpr int PUPID_NEW_TENANT = 5, PUPID_CLUBACTIVITY = 17;
// Selections below this index are condition rows and this one is the button under them. The cursor
// wraps over SELECT_BUTTON + 1 places, so the button has to stay the last index.
constexpr int SELECT_BUTTON = 4;
// The room between the English heading and the rank mark after it.
constexpr int RANK_AFTER_HEADING = 4;
// These ids choose the picture in Draw_windowChara, and the presenter's and receiver's ids also
// choose a place in Get_rankUpAnimeNew_charaPos.
constexpr int WINDOWCHARA_PRESENTER = 3, WINDOWCHARA_RECEIVER = 1, WINDOWCHARA_BACK = 2;
// Not a window character: the value matches neither id that Get_rankUpAnimeNew_charaPos tests for,
// which leads it to the trophy's own path.
constexpr int TROPHY = -1;
constexpr int SCENE_X = 30, SCENE_Y = 58;
// The ceremony's last line: the space after the words before the star, and the star with the
// rank's figure after it.
constexpr int RANK_WORD_GAP = 4, RANK_MARK_W = 21;

void Event(int id) { Hub().ExecEvent(id, nullptr, nullptr, 0, -1, 0, 0); }

}  // namespace

// ---- Rules

int RankUp::Get_rankUpTermMetNum() {
  // Counts the shared flags as they stand and evaluates no condition itself, so the result is only
  // as fresh as the last time the flags were set.
  int met = 0;
  for (const bool ok : RankUpTermData::rankUpTerm_ch) met += ok ? 1 : 0;
  return met;
}

int RankUp::Get_rankUpRefusalEvent(int metNum) {
  // Only a count exactly one short of the full number gets the "almost" event; every other count
  // gets the plain refusal.
  return metNum == RankUpTermData::TERM_NUM - 1 ? rows::EVENT_RANK_UP_ALMOST
                                                : rows::EVENT_RANK_UP_REFUSED;
}

void SubForm::Request_townRankUp() {
  // The caller has already checked the conditions. Nothing here raises the rank: the ceremony does
  // that when it closes, through Finish_townRankUp.
  AppData& hub = Hub();
  UserData& state = State();
  // value2_ is set by OpenRequest and tells the weekly opening (1) from the menu (0).
  Event(value2_ == 1 ? rows::EVENT_RANK_UP_ASK_WEEKLY : rows::EVENT_RANK_UP_ASK_MENU);
  hub.Push(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN_ANIME_NEW));
  // This is the rank before the promotion, and everything below counts from it. A rank of 4
  // therefore means the step to 5, the last one, because the conditions screen turns away ranks
  // above 4.
  const int rank = state.Get_townRank();
  Event(rows::EVENT_RANK_UP_GRANTED);
  Event(rank == 4 ? rows::EVENT_RANK_UP_LAST : rows::EVENT_RANK_UP_NEXT);
  const String name = state.Get_userOrganizationName(true, false);
  const String next = String::Of(rank + 1);
  // Without a row for this rank both scripts are skipped, but the reward event below still runs.
  if (const Ptr<RankUpTermData> row = RankUpTermData::Get_rankUpTerm(rank)) {
    // The script's arguments travel as one tab-separated string: the organization's name, then the
    // new rank. At rank 2 the second field is "3".
    if (row->execsScript_) hub.ExecuteScript(row->execsScript_, 0, name + "\t" + next, nullptr, 0);
    const auto found = row->Get_findOrganizationData();
    if (row->execsScript2_) {
      // Three fields here, with the found organization in the middle. When none is found an empty
      // string holds its place, so the new rank stays the third field.
      hub.ExecuteScript(row->execsScript2_, 0,
                        name + "\t" + (found ? found->Get_name(true) : String("")) + "\t" + next,
                        nullptr, 0);
    }
  }
  // The reward events are addressed by offset from the old rank, so their ids must be consecutive:
  // rank 0 gives EVENT_RANK_REWARD_1 itself and rank 4 the id four after it.
  if (rank <= 4) Event(rows::EVENT_RANK_REWARD_1 + rank);
}

int RankUp::Get_rankUpAnimeNew_phase(int frame) {
  // Each table entry is the first frame after its phase, so a frame equal to entry i already
  // belongs to a later phase. The search takes the first larger entry and relies on the table
  // rising. Frames past the last entry fall through to the waiting phase.
  for (int i = 0; i < RankUp::TOWNRANKUP_NEW_ANIME1.Length(); i++) {
    if (RankUp::TOWNRANKUP_NEW_ANIME1[i] > frame) return i;
  }
  return RankUp::TOWNRANKUP_NEW_ANIME_IDX_07_WAIT;
}

FixedArray<int, 2> RankUp::Get_rankUpAnimeNew_charaPos(int windowCharaId, int phase, int count) {
  // The two people have fixed places whatever the phase; the receiver's jump is added by the
  // drawing code. Any other id gets the trophy's place, which depends on the phase and, after
  // phase 5, on count.
  if (windowCharaId == WINDOWCHARA_PRESENTER) return RankUp::WORK_RANKUPANIMENEW_CHARAPOSDATA[0];
  if (windowCharaId == WINDOWCHARA_RECEIVER) return RankUp::WORK_RANKUPANIMENEW_CHARAPOSDATA[1];
  switch (phase) {
    // The trophy travels to the right as it is handed over: x is 95, 98 and 111 in the first three
    // phases, then rests at 113.
    case 0: return {95, 111};
    case 1: return {98, 112};
    case 2: return {111, 112};
    case 3:
    case 4:
    case 5: return {113, 112};
    default: break;
  }
  // Entry 1 of the jump table is the length of the whole cycle and entry 0 the part spent in the
  // air. When count reaches the cycle length, c is 0 again and the next jump starts.
  const int c = Mod(count, RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[1]);
  if (c < RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[0]) {
    // The receiver's lift in the ceremony's drawing uses the same height, duration and counter.
    // Change both together, or the trophy and the receiver come apart in the air.
    const int h = static_cast<int>(game::GameUtil::GetParabolaValue(
        RankUp::TOWNRANKUPANIMENEW_JUMP_HEIGHT, RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[0], c, true));
    // Screen y grows downwards, so the height is subtracted.
    return {110, 102 - h};
  }
  return {113, 112};
}

void RankUp::Finish_townRankUp() {
  AppData& hub = Hub();
  UserData& state = State();
  // The rank goes up first because the tenant search below compares against the new rank.
  state.Add_townRank(1);
  const int rank = state.Get_townRank();
  const auto& kinds = hub.tenantData_;
  // A missing tenant table ends the loop at once, and empty entries are passed over.
  for (int i = 0; kinds && i < kinds.Length(); i++) {
    const Ptr<TenantData> kind = kinds[i];
    // Looks for a kind sold from exactly the new rank that is still unfound and does not carry the
    // shop-seen flag.
    if (kind && kind->sellTownRank_ == rank && kind->state_ == data::BaseData::STATE_UNFINDED &&
        !kind->Check_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE)) {
      hub.AddPopupMessage(PUPID_NEW_TENANT, "");
      // One message is enough, however many kinds the new rank opens.
      break;
    }
  }
  // The club activity part runs only when the party entry exists; the music below is restored
  // either way.
  if (const auto party = ClubActivityData::data_rankupParty) {
    party->ChangeState(1);
    party->Off_gameFlag(1);
    hub.AddPopuupMessage_icon(PUPID_CLUBACTIVITY, party->name_, 0, nullptr, party->id_, 0);
    ClubActivityData::Update_clubActivity_applicantList();
    party->new_ = true;
  }
  hub.Play_bgmMain();
}

namespace {

// ---- Conditions (92, 93)

void Init_type_town_rankUp(SubForm& f) {
  const int rank = State().Get_townRank();
  // Above rank 4 there is no further promotion, so the screen reports that and closes before any
  // conditions are evaluated.
  if (rank > 4) {
    Event(rows::EVENT_RANK_UP_TOP);
    f.Pop();
    return;
  }
  // The conditions are checked once, on opening. The update and drawing code only read the
  // results, so the marks, the button's label and the request's outcome all rest on this call.
  RankUpTermData::ChRankUpTerm(rank, true);
  f.select_ = SELECT_BUTTON;
}

bool AllMet() {
  // The debug switch counts as every condition met. The button's label and the request both ask
  // this function, so they agree.
  return RankUp::Get_rankUpTermMetNum() == RankUpTermData::TERM_NUM ||
         cfg::MyConfig::DEBUG_RANKUP_OK;
}

void Update_type_town_rankUp(SubForm& f) {
  const bool request = f.type_ == SubForm::TYPE_AS_RANKUP_TOWN;
  if (request) {
    if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
      // Adding 4 modulo 5 is one step up with wrap-around: from row 0 to the button, from row 3 to
      // row 2.
      f.select_ = (f.select_ + SELECT_BUTTON) % (SELECT_BUTTON + 1);
    } else if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      f.select_ = (f.select_ + 1) % (SELECT_BUTTON + 1);
    }
  } else {
    // The notice has no row selection. The cursor is put back on the button at each update, which
    // makes a press close the window.
    f.select_ = SELECT_BUTTON;
  }
  if (SelectPulse(f)) {
    if (f.select_ < SELECT_BUTTON) {
      const auto row = RankUpTermData::Get_rankUpTerm(State().Get_townRank());
      // The term type is added to the first explanation event, so those events must be numbered in
      // the order of the types. A row missing from the data shows nothing.
      if (row && f.select_ < row->terms_.Length())
        Event(rows::EVENT_TERM_POPULARITY + row->terms_[f.select_]);
      return;
    }
    if (!request) {
      f.Pop();
      return;
    }
    // A refusal leaves the screen open with its selection unchanged.
    if (!AllMet()) {
      Event(RankUp::Get_rankUpRefusalEvent(RankUp::Get_rankUpTermMetNum()));
      return;
    }
    f.Request_townRankUp();
    f.Pop();
    return;
  }
  // Only the request screen listens for the back key; the notice closes through its button.
  if (request && Back()) f.Pop();
}

String TermText(SubForm& f, int type, int value) {
  AppData& hub = Hub();
  String arg;
  // For tenants and tournaments the value is an index into the matching table, and the name found
  // there fills the text. An index out of range, or an empty entry, leaves the argument empty.
  if (type == RankUpTermData::TERMTYPE_TENANT && hub.tenantData_ && value >= 0 &&
      value < hub.tenantData_.Length() && hub.tenantData_[value]) {
    arg = hub.tenantData_[value]->Get_name();
  } else if (type == RankUpTermData::TERMTYPE_TOURNAMENT && hub.organizationData_ && value >= 0 &&
             value < hub.organizationData_.Length() && hub.organizationData_[value]) {
    arg = hub.organizationData_[value]->Get_name(false);
  }
  return f.LT(RankUpTermData::TERM_NAME[type][0], arg);
}

void DrawTermIcon(Graphics& g, int type, int x, int y) {
  AppData& hub = Hub();
  const int icon = RankUpTermData::TERMTYPE_ICON_INDEX[type];
  // Popularity borrows the badge of organization 0. If that is not loaded, the icon sheet is used
  // as for the other types.
  if (type == RankUpTermData::TERMTYPE_POPULAR && hub.organizationData_ &&
      hub.organizationData_.Length() > 0 && hub.organizationData_[0]) {
    // The small badge, the size of the other terms' icons.
    hub.organizationData_[0]->Draw_icon(g, x, y, true, false);
    return;
  }
  DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_RANKUP_TERM_ICONS, icon, x, y);
}

// The rank's stars, centred on x.
void DrawStars(Graphics& g, int x, int y, int rank) {
  for (int i = 0; i < RankUpTermData::RANK_MAX; i++) {
    // Stars stand 13 apart. With five of them the first would be at x - 26 and the last at x + 26.
    const int sx = x - 13 * (RankUpTermData::RANK_MAX - 1) / 2 + 13 * i;
    // Picture 0 is an earned star and picture 1 one still to come.
    DrawSeb(g, Hub().resCom_, RESCOM_SEB_RANKUP_STAR, i < rank ? 0 : 1, sx, y);
  }
}

void Draw_type_town_rankUp(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const int rank = state.Get_townRank();
  hub.Draw_window_wrestling(g, 240, 189, f.LT("団体ランクアップ条件"), 21, 0);
  hub.Draw_box(g, 5, 82, 230, 94);
  if (const auto back = Img(hub.resEvent_, RESEVENT_IMG_RANKUP_BACK01)) {
    g.DrawImage(back, 120 - back->GetWidth() / 2, 66 - back->GetHeight() / 2);
  }
  Text(g, state.Get_userOrganizationName(false, false), 120, 50, Rgb(255, 224, 12), 10,
       Graphics::ANCHOR_CENTER, 200);
  DrawStars(g, 120, 65, rank);
  // The rank mark, the next rank and the heading, centred together on x 120. English says the
  // heading first ("Terms to reach" the next rank), where Japanese names the rank before it.
  const String heading = f.LT("のランクアップ条件");
  const int textW = g.StringWidth(heading);
  const bool headingFirst = SubForm::En();
  // The star takes 14 and the figure 10. A 96 wide heading makes 120 in all, so left is 60, the
  // figure starts at 74 and the heading at 84. In English the gap makes it 124: the heading starts
  // at 58 and the rank mark at 158.
  const int left = 120 - (14 + 10 + textW + (headingFirst ? RANK_AFTER_HEADING : 0)) / 2;
  const int rankX = headingFirst ? left + textW + RANK_AFTER_HEADING : left;
  DrawSeb(g, hub.resCom_, RESCOM_SEB_RANKUP_STAR, 0, rankX + 6, 94);
  hub.DrawNumImage2(g, 0, rank + 1, rankX + 14, 89, 0, AppData::NUM_ANCHOR_LEFT);
  Text(g, heading, headingFirst ? left : left + 24, 88, AppData::COLOR_BLACK, 12,
       Graphics::ANCHOR_LEFT, 180);
  // A screen that closed at its set-up at the top rank draws no terms.
  const auto row = rank < RankUpTermData::RANK_MAX ? RankUpTermData::Get_rankUpTerm(rank) : nullptr;
  const bool request = f.type_ == SubForm::TYPE_AS_RANKUP_TOWN;
  for (int i = 0; row && i < RankUpTermData::TERM_NUM && i < row->terms_.Length(); i++) {
    const int y = 105 + 17 * i;
    // The type indexes the name, icon and width tables below, so it is clamped to their range
    // first.
    const int type = std::clamp(row->terms_[i], 0, RankUpTermData::TERMTYPE_MAX - 1);
    const int need = row->termValues_[i];
    const bool met = RankUpTermData::rankUpTerm_ch[i];
    const bool chosen = f.select_ == i;
    g.SetColor(Rgb(219, 219, 219));
    g.FillRect(9, y, 138, 16);
    g.SetColor(chosen ? AppData::COLOR_SELECTRECT : AppData::COLOR_WHITE);
    g.FillRect(147, y, 66, 15);
    g.SetColor(Rgb(115, 115, 115));
    g.DrawRect(147, y, 66, 15);
    // Rows take touches only on the request screen, since the notice keeps its selection on the
    // button.
    if (request) {
      surface::GameView::AddTouch(g, surface::GameView::ID_SLIST, 9, y, 205, 16, 0x20000 | i,
                                  pivra::morla::surface::TouchOption::Create(
                                      pivra::morla::surface::TouchOption::FLAG_MARKER));
    }
    DrawTermIcon(g, type, 9, y);
    Text(g, TermText(f, type, need), 30, y + 2, AppData::COLOR_BLUE, 12, Graphics::ANCHOR_LEFT,
         RankUpTermData::TERMTYPE_STR_LIMIT[type]);
    // These two kinds are either done or not, so the box holds a word. The others show the needed
    // amount beside the text and the current one in the box, with sales drawn as money.
    if (type == RankUpTermData::TERMTYPE_TENANT || type == RankUpTermData::TERMTYPE_TOURNAMENT) {
      Text(g, f.LT(met ? "済" : "未"), 182, y + 2, Rgb(137, 87, 53), 12, Graphics::ANCHOR_CENTER,
           60);
    } else if (type == RankUpTermData::TERMTYPE_MONTHGOODSSELL) {
      hub.Draw_money2(g, 145, y + 3, need, 2, AppData::NUM_ANCHOR_RIGHT, 0);
      hub.Draw_money2(g, 182, y + 3, RankUpTermData::rankUpTerm_value[i], 3,
                      AppData::NUM_ANCHOR_CENTER, 0);
    } else {
      hub.DrawNumImage2(g, 2, need, 145, y + 3, 0, AppData::NUM_ANCHOR_RIGHT);
      hub.DrawNumImage2(g, 3, RankUpTermData::rankUpTerm_value[i], 182, y + 3, 0,
                        AppData::NUM_ANCHOR_CENTER);
    }
    DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_RANKUP_TERM_MARKS, met ? 1 : 0, 218,
            y + 1);
    if (chosen) SubForm::Draw_cursor(g, 9, y + 9, f.frame2_);
  }
  String button = f.LT("了解");
  // The request button changes its wording once all conditions are met; the notice keeps a plain
  // acknowledgement.
  if (request) button = f.LT(AllMet() ? "ランクアップする!" : "申請する");
  f.Draw_systemButton1_select(g, 120, 180, button, 86, SELECT_BUTTON, f.select_ == SELECT_BUTTON);
}

// ---- Award ceremony (94)

struct CeremonyState {
  // Set on closing, so that a further update cannot raise the rank a second time.
  bool closed = false;
  Vector<Ptr<CharacterData>> figures;
};

void Init_type_town_rankUpAnimeNew(SubForm& f) {
  // The first member three times at the front: the two side places and the receiver's double.
  Vector<Ptr<CharacterData>> figures;
  const auto& members = State().memberPlayerDataList_;
  if (!members.IsEmpty()) {
    for (int i = 0; i < 3; i++) figures.Add(members[0]);
    for (int i = 0; i < members.Size(); i++) figures.Add(members[i]);
  }
  f.ary1_ = figures;
  // One slot, the counter of the cheering part: the update advances it, and the drawing takes the
  // confetti, jumps and text reveal from it.
  f.workI_ = Array<int>(1);
  f.Local<CeremonyState>() = CeremonyState{false, figures};
}

void Update_type_town_rankUpAnimeNew(SubForm& f) {
  AppData& hub = Hub();
  CeremonyState& s = f.Local<CeremonyState>();
  if (s.closed) return;
  if (f.frame_ == 1) hub.PlayBgm(BGM_RANKUP);
  const int phase = RankUp::Get_rankUpAnimeNew_phase(f.frame_);
  // Entry 5 is the first frame after phase 5, so the jingle sounds one frame after that. The
  // equality test makes it play on that frame alone.
  if (f.frame_ == RankUp::TOWNRANKUP_NEW_ANIME1[5] + 1) hub.PlayJingle(JINGLE_RANKUP);
  if (phase >= RankUp::TOWNRANKUP_NEW_ANIME_IDX_06_JUMPCHEER) {
    f.workI_[RankUp::WORKI_TOWNRANKUPANIMENEW_CONFETTI_CNT] += 1;
  }
  // Until entry 7 is reached SelectPulse is not even called, so the ceremony cannot be skipped.
  // The blinking cursor appears from the same frame.
  if (f.frame_ >= RankUp::TOWNRANKUP_NEW_ANIME1[7] && SelectPulse(f)) {
    s.closed = true;
    RankUp::Finish_townRankUp();
    f.Pop();
  }
}

// A speaker figure of the cast standing with its feet at (x, y): its picture is 40 x 56 from the
// top left.
// A figure's place is where it stands: the middle of its feet, over its shadow, as a window
// character is drawn.
void DrawStanding(Graphics& g, int windowCharaId, int pose, int direct, int cnt, int x, int y) {
  SubForm::Draw_windowChara(g, windowCharaId, pose, direct, cnt, x, y);
}

void DrawShadow(Graphics& g, int x, int y) {
  g.SetColor(Graphics::GetColorOfRGB(60, 60, 80));
  g.FillArc(x - 8, y - 2, 16, 5, 0, 360);
}

void Draw_type_town_rankUpAnimeNew(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const int phase = RankUp::Get_rankUpAnimeNew_phase(f.frame_);
  // Without the work array the counter reads as 0.
  const int cnt = f.workI_ ? f.workI_[RankUp::WORKI_TOWNRANKUPANIMENEW_CONFETTI_CNT] : 0;
  const bool cheer = phase >= RankUp::TOWNRANKUP_NEW_ANIME_IDX_06_JUMPCHEER;
  TouchAnywhereSelects();
  hub.Draw_window_wrestling(g, 224, 174, f.LT("ランクアップ"), 21, 0);
  hub.Draw_box(g, 13, 143, 214, 59);
  DrawImg(g, hub.resEvent_, RESEVENT_IMG_RANKUP_SCENE, SCENE_X, SCENE_Y);
  // The stars, the new one from its own phase on, growing and shrinking through that phase.
  const int rank = state.Get_townRank();
  // The stored rank is still the old one while the ceremony runs, so the new star is the one at
  // index rank and is added here by hand.
  const int shown = phase >= RankUp::TOWNRANKUP_NEW_ANIME_IDX_04_STARANIME ? rank + 1 : rank;
  for (int i = 0; i < shown && i < RankUpTermData::RANK_MAX; i++) {
    const int x = 70 + 13 * i + 6, y = 72 + 6;
    const bool growing = i == rank && phase == RankUp::TOWNRANKUP_NEW_ANIME_IDX_04_STARANIME;
    // The scaled drawing reaches into the resource directly, so the star must be known to be
    // loaded; otherwise the plain drawing is used.
    if (growing && HasSeb(hub.resCom_, RESCOM_SEB_RANKUP_STAR)) {
      // Entry 3 is the first frame of the star's phase, so t starts at 0. The size goes from 12 at
      // t = 0 to 24 at t = 5 and back to 12 at t = 10.
      const int t = f.frame_ - RankUp::TOWNRANKUP_NEW_ANIME1[3];
      const float scale = 1.0F + static_cast<float>(5 - std::abs(t - 5)) / 5.0F;
      const int size = static_cast<int>(12 * scale);
      hub.DrawSebScale(g, static_cast<float>(x), static_cast<float>(y),
                       hub.resCom_->seb[RESCOM_SEB_RANKUP_STAR], 0, size, size);
    } else {
      DrawSeb(g, hub.resCom_, RESCOM_SEB_RANKUP_STAR, 0, x, y);
    }
  }
  if (cheer) {
    // The confetti's offset runs from -80 to 0 over 50 counts and then stays: at count 25 it is
    // -40.
    const int fall = std::min(cnt, 50);
    SubForm::Draw_confetti(g, SCENE_X, SCENE_Y, 180, 80, f.frame_, -80 + 80 * fall / 50, true);
  }
  // The back figures: a cheering member of staff in the middle, the first member at both sides.
  const auto& back = RankUp::RANKUPANIMENEW_BACKCHARA_POS;
  DrawStanding(g, WINDOWCHARA_BACK,
               cheer ? SubForm::WINDOWCHARA_SEB_CHEER : SubForm::WINDOWCHARA_SEB_TATI, 1, f.frame_,
               SCENE_X + back[1][0], SCENE_Y + back[1][1]);
  // With no member wrestler the side places stay empty.
  const auto& figures = f.Local<CeremonyState>().figures;
  if (!figures.IsEmpty()) {
    const Ptr<CharacterData> first = figures[0];
    const auto pose = cheer ? data::ActionData::data_cheer : data::ActionData::data_stance;
    // Adding the counter to the frame makes the side figures move faster once the cheering starts.
    Figure(g, SCENE_X + back[0][0], SCENE_Y + back[0][1], pose, first, 1, f.frame_ + cnt, 0);
    Figure(g, SCENE_X + back[2][0], SCENE_Y + back[2][1], pose, first, 2, f.frame_ + cnt, 0);
  }
  // This layer goes over the back figures but under the presenter, receiver and trophy, so its
  // place in the drawing order matters.
  DrawImg(g, hub.resEvent_, RESEVENT_IMG_RANKUP_SCENE_OVER, SCENE_X, SCENE_Y);
  // The presenter and the receiver, each with its shadow, then the trophy.
  const auto presenter = RankUp::Get_rankUpAnimeNew_charaPos(WINDOWCHARA_PRESENTER, phase, cnt);
  DrawShadow(g, presenter[0], presenter[1]);
  int pose = SubForm::WINDOWCHARA_SEB_TATI;
  if (phase == 1) pose = SubForm::WINDOWCHARA_SEB_PASS;
  if (cheer) pose = SubForm::WINDOWCHARA_SEB_APPLAUSE;
  DrawStanding(g, WINDOWCHARA_PRESENTER, pose, 1, f.frame_, presenter[0], presenter[1]);
  if (phase == 1) hub.Draw_fukidashi(g, f.LT("おめでとう!"), presenter[0], presenter[1] - 70);
  const auto receiver = RankUp::Get_rankUpAnimeNew_charaPos(WINDOWCHARA_RECEIVER, phase, cnt);
  // The shadow is drawn without the lift, so it stays on the ground while the receiver jumps.
  DrawShadow(g, receiver[0], receiver[1]);
  int lift = 0;
  pose = SubForm::WINDOWCHARA_SEB_TATI;
  if (phase == 2) pose = SubForm::WINDOWCHARA_SEB_GOOD;
  if (cheer) {
    pose = SubForm::WINDOWCHARA_SEB_GLAD_FRONT;
    // The same cycle as the trophy's in Get_rankUpAnimeNew_charaPos, so both leave the ground and
    // land on the same counts.
    const int c = Mod(cnt, RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[1]);
    if (c < RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[0]) {
      lift = static_cast<int>(
          game::GameUtil::GetParabolaValue(RankUp::TOWNRANKUPANIMENEW_JUMP_HEIGHT,
                                           RankUp::TOWNRANKUPANIMENEW_JUMP_ANIME[0], c, true));
    }
  }
  DrawStanding(g, WINDOWCHARA_RECEIVER, pose, 2, f.frame_, receiver[0], receiver[1] - lift);
  if (cheer) hub.Draw_fukidashi(g, f.LT("やったー!"), receiver[0], receiver[1] - 70);
  const auto trophy = RankUp::Get_rankUpAnimeNew_charaPos(TROPHY, phase, cnt);
  DrawSeb(g, hub.resEvent_, RESEVENT_SEB_RANKUP_TROPHY, 0, trophy[0], trophy[1] + 3);
  // The message in the box.
  if (!cheer) {
    Text(g, f.LT("ランクアップの表彰式"), 120, 165, AppData::COLOR_BLACK, 12,
         Graphics::ANCHOR_CENTER, 200);
  } else {
    // The text is uncovered from the top: the clip is 12 high at count 10 and reaches its full 48
    // at count 40, so the first line appears before the second. The matching PopClip must stay at
    // the end of this branch.
    const int reveal = 48 * std::min(cnt, 40) / 40;
    g.PushClip(13, 147, 214, reveal);
    Text(
        g,
        f.LT("<0>のランクが", AppData::Get_strColorTag(state.Get_userOrganizationName(false, false),
                                                       AppData::COLOR_TAG_BLUE)),
        120, 153, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER, 200);
    const String lang = pivra::morla::util::Language::GetLanguageCode();
    const bool japanese = lang.StartsWith("ja");
    const bool korean = lang.StartsWith("ko");
    const bool chinese = lang.StartsWith("zh");
    // Word order decides what surrounds the star. Japanese and Korean put all the words after it,
    // Chinese all before it, and other languages have a part on each side.
    const String head = japanese || korean ? String("") : f.LT("になりました！2");
    String tail = f.LT(korean ? "になりました！2" : "になりました！");
    if (chinese) tail = "";
    // Measured at the size they are drawn at: the words before the star keep a space from it,
    // and those after the rank follow its figure as the rest of their sentence.
    const int headW = head.IsEmpty() ? 0 : SubForm::Get_strLen(g, head, 12) + RANK_WORD_GAP;
    const int tailW = tail.IsEmpty() ? 0 : SubForm::Get_strLen(g, tail, 12);
    // The cap keeps a long line from starting left of x 45. With headW 40 and tailW 50 the total
    // is 111: the head starts at 65, the star is at 111, its figure at 119 and the tail at 126.
    const int total = std::min(headW + RANK_MARK_W + tailW, 150);
    int x = 120 - total / 2;
    if (!head.IsEmpty()) Text(g, head, x, 176, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 60);
    x += headW;
    DrawSeb(g, hub.resCom_, RESCOM_SEB_RANKUP_STAR, 0, x + 6, 182);
    // The new rank is the stored one plus one until the ceremony closes; the limit keeps the
    // figure from passing the top rank.
    hub.DrawNumImage2(g, 17, std::min(rank + 1, RankUpTermData::RANK_MAX), x + 14, 177, 0,
                      AppData::NUM_ANCHOR_LEFT);
    x += RANK_MARK_W;
    if (!tail.IsEmpty())
      Text(g, tail, x, 176, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 100);
    g.PopClip();
  }
  // The cursor shows for 6 of every 10 frames, once a press can close the ceremony.
  if (f.frame_ >= RankUp::TOWNRANKUP_NEW_ANIME1[7] && Mod(f.frame_, 10) < 6) {
    SubForm::Draw_btmCursor(g, 213, 190, f.frame_);
  }
}

}  // namespace

Ref<SubForm> RankUp::OpenRequest(bool weekly) {
  // The window is only built here; showing it is left to the caller. The flag is read later by
  // Request_townRankUp, to choose its opening event.
  const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_AS_RANKUP_TOWN);
  window->value2_ = weekly ? 1 : 0;
  return window;
}

namespace subform {
// A const at namespace scope is private to its source file unless declared extern, which these
// tables need to be linked from elsewhere. The order is set-up, drawing, update, and the functions
// tell request from notice by type_.
extern const ScreenOps kRankUpTown{Init_type_town_rankUp, Draw_type_town_rankUp,
                                   Update_type_town_rankUp};
extern const ScreenOps kRankUpTownAnimeNew{
    Init_type_town_rankUpAnimeNew, Draw_type_town_rankUpAnimeNew, Update_type_town_rankUpAnimeNew};
}  // namespace subform

}  // namespace quilmar::form
