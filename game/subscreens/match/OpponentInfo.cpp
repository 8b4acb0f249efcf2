// Match booking: an opponent's information (type 59), from which the line-up is opened.
#include "Rows.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/Tournament.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

// The booking screens' names, from BookingCommon.h.
using namespace matchdraw;
using namespace booking;

namespace {

constexpr int EVENT_SELECT_ENTRYCHARA = rows::EVENT_CHOOSE_SIDE,
              EVENT_NOTENTRY = rows::EVENT_ALREADY_BOOKED;
constexpr int WORKI_MEEI_INFO = 0, WORKI_MEEI_MAX = 1;
// The balloon of the wrestler in the middle stands clear of the heads under it, the tallest hair
// included, and of the name plate over it.
constexpr int BALLOON_Y = 66;
// The record's plate at the header's right end, beside the name's plate and below the title's
// band, reaching below the name's plate for its caption over the figures. The name's plate ends
// short of it, and its left end clears the balloon of the wrestler under the name.
constexpr int RECORD_X = 158, RECORD_Y = 45;
constexpr int NAME_PLATE_X = 20, NAME_PLATE_W = RECORD_X - 3 - NAME_PLATE_X;

// ---- Opponent information (59)

void Init_type_matchEntryEnemyInfo(SubForm& f) {
  f.workI_ = Array<int>(WORKI_MEEI_MAX);
  if (f.value1_ == MATCHENTRY_TOURNAMENTID) {
    f.SetSoftLabel(String(AppData::softLabels_[0]),
                   String(AppData::softLabels_[AppData::SOFT_MODORU]), nullptr, nullptr);
  }
}

void Update_type_matchEntryEnemyInfo(SubForm& f) {
  UserData& state = State();
  AppData& hub = Hub();
  if (SelectRepeat(f)) {
    if (state.Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY)) {
      if (f.value1_ == MATCHENTRY_TOURNAMENTID && state.Is_tournamentMatchEntry()) {
        f.Push(TournamentInfo::Open(state.Get_nowTournamentRound(), false));
      } else {
        hub.ExecEvent(EVENT_NOTENTRY, nullptr, nullptr, 0, -1, 0, 0);
      }
      return;
    }
    if (!state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, EntryCost(f), true, false, 3)) {
      return;
    }
    // The word on choosing the side is a lesson: told at the first booking, not at every one.
    if (!hub.CheckAlreadyEvent(EVENT_SELECT_ENTRYCHARA)) {
      hub.ExecEvent(EVENT_SELECT_ENTRYCHARA, nullptr, nullptr, 0, -1, 0, 0);
    }
    f.Push(OpenLineUp(f));
    return;
  }
  if (Back()) {
    f.Pop();
  } else if (hub.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
    f.workI_[WORKI_MEEI_INFO] ^= 1;
  }
}

void Draw_type_matchEntryEnemyInfo(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const Ptr<OrganizationData> org = f.organizationData_;
  const bool tournament = f.value1_ == MATCHENTRY_TOURNAMENTID;
  hub.Draw_window_wrestling(g, 216, 190, f.LT("対戦相手の情報"), 21, 0);
  hub.Draw_box(g, 19, 149, 202, 21);
  // The header's name is black: it stands on the cream name plate, not on the window's blue.
  if (tournament && org) {
    DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_NAME_BAR, 40, 46);
    org->Draw_icon(g, 38, 46, true, false);
    Text(g, org->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE), 120, 49,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 104);
    const auto entrants = TournamentEntrants(*org);
    DrawSpread(g, entrants, 116, f.frame_);
    hub.Draw_fukidashi(g, f.LT("かかってこい!"), 116, BALLOON_Y, AppData::COLOR_BLACK, 10);
  } else {
    String header;
    if (f.tagData_) {
      header = f.tagData_->Get_name();
    } else if (f.charaData_) {
      const auto start = f.charaData_->Get_belongOrganizationData(true);
      header = start ? start->Get_name() : f.LT("無所属");
    }
    // The name's plate is the booking's name bar cut short: its ends round a repeating middle.
    if (const auto& bar = hub.resWrestlingCom_->img[RESWRESTLINGCOM_IMG_BOOKING_NAME_BAR]) {
      const int barW = bar->GetWidth(), barH = bar->GetHeight();
      hub.Draw_extendImg_yoko(g, bar, NAME_PLATE_X, 46, NAME_PLATE_W, barH, {0, 0, 8, barH},
                              {8, 0, 8, barH}, {barW - 8, 0, 8, barH}, true);
    }
    Text(g, header, NAME_PLATE_X + NAME_PLATE_W / 2, 49, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 104);
    int wins = 0, losses = 0;
    if (f.charaData_) {
      wins = f.charaData_->Get_userWinNum();
      losses = f.charaData_->Get_userLoseNum();
    } else if (f.tagData_) {
      wins = f.tagData_->Get_userWinNum();
      losses = f.tagData_->Get_userLoseNum();
    }
    // The figures are the promotion's own wins and losses against this opponent. Beside the
    // opponent's name they would read as his, so the plate says whose they are above them. Both
    // lines stand inside the dark middle of the plate (its rim 3 wide), the caption's descenders
    // above the figures and the figures 3 pixels clear of the right rim.
    DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_RECORD, RECORD_X, RECORD_Y);
    Text(g, f.LT("対戦成績"), RECORD_X + 32, RECORD_Y + 3, AppData::COLOR_WHITE, 8,
         Graphics::ANCHOR_CENTER, 54);
    Text(g, f.LT("<0>勝 <1>敗", String::Of(wins) + "\t" + String::Of(losses)), RECORD_X + 58,
         RECORD_Y + 14, Rgb(255, 134, 134), 10, Graphics::ANCHOR_RIGHT, 52);
    const auto side = OpponentSide(f, 3);
    const int n = side.Size();
    // The team's names share one size, the one that the longest needs under its wrestler.
    Vector<String> names;
    for (int i = 0; i < n; i++) {
      names.Add(side[i] ? side[i]->Get_name(side[i]->Get_maskTeamId(1)) : String(""));
    }
    const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 9, 58, 7);
    for (int i = 0; i < n; i++) {
      const int x = 120 - 30 * (n - 1) + 60 * i;
      Figure(g, x, 116, data::ActionData::data_stance, side[i], 2, f.frame_, 1);
      SubForm::DrawString_colorAndFittedSize(g, names[i], x, 121, AppData::COLOR_WHITE, 9, nameSize,
                                             Graphics::ANCHOR_CENTER);
      if (f.workI_[WORKI_MEEI_INFO] == 0) {
        // "HP" stands before the number, where the friendship view puts its handshake.
        if (side[i]) {
          SubForm::Draw_strHp(g, x - 12, 134, Graphics::ANCHOR_RIGHT);
          side[i]->Draw_hpMeter2(g, x, 134, Graphics::ANCHOR_CENTER, 1);
        }
      } else {
        SubForm::Draw_shakeHand(g, x - 20, 131);
        Text(g, String::Of(side[i] ? side[i]->Get_friendPoint() : 0), x + 20, 133,
             AppData::COLOR_WHITE, 9, Graphics::ANCHOR_RIGHT, 36);
      }
    }
    hub.Draw_fukidashi(g, f.LT("かかってこい!"), 120 - 30 * (n - 1) + 60 * (n / 2), BALLOON_Y,
                       AppData::COLOR_BLACK, 10);
  }
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_WIDE_BAR, 21, 151);
  Text(g, f.LT("費用"), 26, 154, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 60);
  state.Draw_pointAndCheckPay(g, 213, 154, UserData::COSTTYPE_MONEY, EntryCost(f),
                              Graphics::ANCHOR_RIGHT);
  const bool viewBracket = tournament &&
                           state.Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY) &&
                           state.Is_tournamentMatchEntry();
  f.Draw_systemButton1_select(g, 120, 177, f.LT(viewBracket ? "ﾄｰﾅﾒﾝﾄ表を見る" : "対戦をする"), 117,
                              0, f.select_ == 0);
}

}  // namespace

namespace booking {

Ref<SubForm> OpenOpponent(const Ptr<OrganizationData>& organization, int id, int page) {
  const auto info = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_ENEMY_INFO);
  info->organizationData_ = organization;
  info->value1_ = id;
  info->value2_ = page + 1;
  if (page >= 1) {
    info->tagData_ = Team(id);
  } else if (id >= 0) {
    info->charaData_ = Wrestler(id);
  }
  return info;
}

}  // namespace booking

namespace subform {
extern const ScreenOps kMatchEntryEnemyInfo{
    Init_type_matchEntryEnemyInfo, Draw_type_matchEntryEnemyInfo, Update_type_matchEntryEnemyInfo};
}  // namespace subform

}  // namespace quilmar::form
