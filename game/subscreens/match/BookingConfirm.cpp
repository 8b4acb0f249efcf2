// Match booking: the booking confirmation (type 61), which compares the two sides.
#include "game/subscreens/match/BookingConfirm.h"

#include <algorithm>

#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/MatchRules.h"

namespace quilmar::form {

// The booking screens' names, from BookingCommon.h.
using namespace matchdraw;
using namespace booking;
namespace rules = matchrules;

namespace {

constexpr int WORKI_MEC_STR_INDEX = 2, WORKI_MEC_ORGANIZATIONDATA1 = 3,
              WORKI_MEC_ORGANIZATIONDATA2 = 4, WORKI_MEC_POINT1 = 5, WORKI_MEC_POINT2 = 6,
              WORKI_MEC_MAX = 7;

// ---- Booking confirmation (61)

Vector<Ptr<CharacterData>> PlayerSide(int format) {
  Vector<Ptr<CharacterData>> side;
  for (int i = 0; i < format; i++) side.Add(State().Get_matchEntry_charaData(i));
  return side;
}

void Init_type_matchEntryConfirm(SubForm& f) {
  f.workI_ = Array<int>(WORKI_MEC_MAX);
  f.arys_ = Array<Vector<>>(2);
  f.arys_[0] = Vector<Ptr<CharacterData>>();
  f.arys_[1] = Vector<Ptr<CharacterData>>();
  f.result_ = -1;
  if (f.value1_ == MATCHENTRY_TOURNAMENTID) return;
  const int format = FormatOf(f);
  const auto mine = PlayerSide(format);
  const auto theirs = OpponentSide(f, format);
  f.arys_[0] = mine;
  f.arys_[1] = theirs;
  const auto first = mine.IsEmpty() ? nullptr : mine[0];
  const auto now = first ? first->Get_belongOrganizationData(false) : Ptr<OrganizationData>();
  f.workI_[WORKI_MEC_ORGANIZATIONDATA1] = now ? now->id_ : -1;
  const auto rival = theirs.IsEmpty() ? nullptr : theirs[0];
  const auto start = rival ? rival->Get_belongOrganizationData(true) : Ptr<OrganizationData>();
  f.workI_[WORKI_MEC_ORGANIZATIONDATA2] = start ? start->id_ : -1;
  if (format == OrganizationData::MATCHFORMAT_SINGLE) {
    BookingConfirm::matchEntryConfirm_str1 = first ? first->Get_name(0) : String("");
    BookingConfirm::matchEntryConfirm_str2 =
        rival ? rival->Get_name(rival->Get_maskTeamId(1)) : String("");
  } else {
    // The registered team's name, when the slots form one, is the name the match uses.
    const auto team = LineUpTeam(format);
    BookingConfirm::matchEntryConfirm_str1 = team ? team->Get_name() : f.str_;
    BookingConfirm::matchEntryConfirm_str2 = f.tagData_ ? f.tagData_->Get_name() : String("");
  }
  const rules::Comparison c = rules::CompareSides(mine, theirs, false);
  f.workI_[WORKI_MEC_POINT1] = c.point1;
  f.workI_[WORKI_MEC_POINT2] = c.point2;
  UserData& state = State();
  f.workI_[WORKI_MEC_STR_INDEX] = rules::RatingIndex(c.point1, state.Get_continueGameNum(),
                                                     state.paramI_[UserData::PARAMI_MATCH_NUM]);
}

void Update_type_matchEntryConfirm(SubForm& f) {
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) f.select_ = Mod(f.select_ + 1, 2);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) f.select_ = Mod(f.select_ + 3, 2);
  if (canvas.CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (f.select_ == 0) f.result_ = 0;
    f.Pop();
  } else if (Back()) {
    f.Pop();
  }
}

void DrawBadge(Graphics& g, int id, int x, int y) {
  const auto& rows = Hub().organizationData_;
  if (id >= 0 && rows && id < rows.Length() && rows[id]) {
    rows[id]->Draw_icon(g, x, y, true, false);
  } else {
    OrganizationData::Draw_notBelongIcon(g, x, y);
  }
}

// The speaker beside the question stands in the message box, cut at its foot; the clip reaches up
// to the box's top, so that the head, which rises above the words' line, stays whole.
void SpeakerFigure(Graphics& g, int windowCharaId) {
  g.ClipRect(24, 135, 30, 42, true);
  SubForm::Draw_windowCharaFrame(g, windowCharaId, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 39, 179);
  g.PopClip();
}

void Draw_type_matchEntryConfirm(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const bool tournament = f.value1_ == MATCHENTRY_TOURNAMENTID;
  hub.Draw_window_wrestling(g, 216, 194, f.LT("試合エントリー"), 21, 0);
  hub.Draw_box(g, 17, 134, 206, 44);
  DrawImg(g, hub.resEvent_, 154, 30, 49);
  if (!tournament) {
    g.SetColor(0, 0, 0, 127);
    g.FillRect(31, 50, 178, 16);
    DrawBadge(g, f.workI_[WORKI_MEC_ORGANIZATIONDATA1], 31, 50);
    DrawBadge(g, f.workI_[WORKI_MEC_ORGANIZATIONDATA2], 193, 50);
    BookingConfirm::DrawHeaderNames(g, 52);
    DrawImg(g, hub.resWrestlingCom_, 15, 112, 54);
    const auto mine = f.arys_[0].As<Ptr<CharacterData>>();
    const auto theirs = f.arys_[1].As<Ptr<CharacterData>>();
    // Each HP plate stands under its wrestler's feet: the figures stand on the line at 119, and a
    // plate a few rows higher hid the boots and shins of both.
    constexpr int FEET_Y = 119, HP_Y = FEET_Y + 1;
    for (int i = 0; i < mine.Size(); i++) {
      Figure(g, 100 - 24 * i, FEET_Y, data::ActionData::data_stance, mine[i], 1, f.frame_, 0);
      if (mine[i]) mine[i]->Draw_hpMeter2(g, 100 - 24 * i, HP_Y, Graphics::ANCHOR_CENTER, 0);
    }
    for (int i = 0; i < theirs.Size(); i++) {
      Figure(g, 140 + 24 * i, FEET_Y, data::ActionData::data_stance, theirs[i], 2, f.frame_, 1);
      if (theirs[i]) theirs[i]->Draw_hpMeter2(g, 140 + 24 * i, HP_Y, Graphics::ANCHOR_CENTER, 1);
    }
    hub.Draw_fukidashi(g, f.LT("勝負だ!"), 140, 65, AppData::COLOR_BLACK, 10);
    SpeakerFigure(g, 0);
    Text(g,
         f.LT(BookingConfirm::MATCHENTRY_EVA_STR[std::clamp(f.workI_[WORKI_MEC_STR_INDEX], 0, 5)]),
         130, 143, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 135);
  } else if (f.organizationData_) {
    const auto entrants = TournamentEntrants(*f.organizationData_);
    DrawSpread(g, entrants, 119, f.frame_);
    hub.Draw_fukidashi(g, f.LT("勝負だ!"), 120, 65, AppData::COLOR_BLACK, 10);
    SpeakerFigure(g, f.organizationData_->charaImgId_ + 100);
    Text(g,
         f.LT("<0>人による<1>です",
              String::Of(entrants.Size() + 1) + "\t" +
                  AppData::Get_strColorTag(f.LT("ﾄｰﾅﾒﾝﾄ戦"), AppData::COLOR_TAG_BLUE)),
         130, 143, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 135);
  }
  Text(g, f.LT("エントリーしますか？"), 120, 160, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
       190);
  const int w = 60;
  f.Draw_systemButton1_select(g, 120 - 10 - w / 2, 182, f.LT("はい"), w, 0, f.select_ == 0);
  f.Draw_systemButton1_select(g, 120 + 10 + w / 2, 182, f.LT("いいえ"), w, 1, f.select_ == 1);
}

}  // namespace

void BookingConfirm::DrawHeaderNames(Graphics& g, int y) {
  // Each name keeps three pixels clear of its badge (16 wide, at x 31 and 193) and of the VS mark
  // (20 wide, at x 112) between them; the room right of the mark is the narrower, and both names
  // share its size.
  constexpr int LEFT_X = 50, RIGHT_X = 190, NAME_W = RIGHT_X - (112 + 20 + 3);
  const int size = SubForm::Get_strFitLen_fontSizeOfAll(
      g, {{matchEntryConfirm_str1, NAME_W}, {matchEntryConfirm_str2, NAME_W}}, 10, 7);
  SubForm::DrawString_colorAndFittedSize(g, matchEntryConfirm_str1, LEFT_X, y, AppData::COLOR_WHITE,
                                         10, size, Graphics::ANCHOR_LEFT);
  SubForm::DrawString_colorAndFittedSize(g, matchEntryConfirm_str2, RIGHT_X, y,
                                         AppData::COLOR_WHITE, 10, size, Graphics::ANCHOR_RIGHT);
}

namespace booking {

Ref<SubForm> OpenConfirm(const SubForm& opponent, const String& teamName) {
  const auto confirm = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_CONFIRM);
  CopyOpponent(opponent, *confirm);
  confirm->str_ = teamName;
  return confirm;
}

}  // namespace booking

namespace subform {
extern const ScreenOps kMatchEntryConfirm{Init_type_matchEntryConfirm, Draw_type_matchEntryConfirm,
                                          Update_type_matchEntryConfirm};
}  // namespace subform

}  // namespace quilmar::form
