// Match booking: the organization list (type 57), an organization's opponents (58), an
// opponent's information (59), the player's line-up (60) and the booking confirmation (61).
#include <algorithm>

#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/TagData.h"
#include "game/shell/app/MainPanel.h"
#include "game/state/TournamentRound.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/match/MatchRules.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::OrganizationData;
using data::TagData;
using game::TournamentRound;
using game::UserData;
using main::AppData;
using namespace matchdraw;
namespace rules = matchrules;

namespace {

constexpr int MATCHENTRY_TOURNAMENTID = -1;
constexpr int EVENT_NONE_MONEY = 11;
constexpr int EVENT_SELECT_ENTRYCHARA = 300, EVENT_MATCHENTRY = 301, EVENT_NOTENTRY = 306;
constexpr int EVENT_INIT_ENTRY_MY_HPDECRE = 340, EVENT_INIT_ENTRY_ITEM = 341;
constexpr int EVENT_NOTENOUGH_TAG = 373, EVENT_NOTENOUGH_6TAG = 374;
constexpr int EVENT_INIT_MATCHENTRY_MASKCHARA = 384, EVENT_MATCHENTRY_TOURNAMENT = 385;
constexpr int EVENT_TOURNAMENTJOINTERM_CHECK = 431, EVENT_NEWS_JOIN_ORGANIZATION_0 = 216;
constexpr int PUPID_MATCH_ENTRY = 14, PUPID_MATCH_ENTRY_TOURNAMENT = 15;
constexpr int ME_MT_SELECTID_ENTRY = 10;
constexpr int PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM = 0;
constexpr int SCR_FIND_ORGANIZATION_MATCHFORMAT = 63;
constexpr int TESTLOG_49_MATCH_NUM_SUM = UserData::TESTLOG_49_MATCH_NUM_SUM,
              TESTLOG_50_MATCH_NUM_1 = TESTLOG_49_MATCH_NUM_SUM + 1,
              TESTLOG_51_MATCH_NUM_2 = TESTLOG_49_MATCH_NUM_SUM + 2,
              TESTLOG_52_MATCH_NUM_3 = TESTLOG_49_MATCH_NUM_SUM + 3;
constexpr int LIST_ROWS = 6;
constexpr int WORKI_MEC_STR_INDEX = 2, WORKI_MEC_ORGANIZATIONDATA1 = 3,
              WORKI_MEC_ORGANIZATIONDATA2 = 4, WORKI_MEC_POINT1 = 5, WORKI_MEC_POINT2 = 6,
              WORKI_MEC_MAX = 7;

String FormatName(int format) {
  return SubForm::LT(OrganizationData::MATCHFORMAT_NAME[std::clamp(format, 0, 3)]);
}

Ptr<CharacterData> Wrestler(int id) {
  const auto& rows = Hub().characterData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<CharacterData>(rows[id]) : nullptr;
}
Ptr<TagData> Team(int id) {
  const auto& rows = Hub().tagData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<TagData>(rows[id]) : nullptr;
}

// The booking cost of an opponent: a wrestler, a team, or the tournament.
int EntryCost(const SubForm& f) {
  if (f.value1_ == MATCHENTRY_TOURNAMENTID) {
    return f.organizationData_ ? f.organizationData_->Get_tournament_cost() : 0;
  }
  if (f.tagData_) return f.tagData_->Get_matchEntryCost();
  return f.charaData_ ? f.charaData_->Get_matchEntryCost(true) : 0;
}

void CopyOpponent(const SubForm& from, SubForm& to) {
  to.charaData_ = from.charaData_;
  to.tagData_ = from.tagData_;
  to.organizationData_ = from.organizationData_;
  to.value1_ = from.value1_;
  to.value2_ = from.value2_;
}

// ---- Organization list (57)

void Init_type_matchEntryTop(SubForm& f) {
  Vector<Ptr<OrganizationData>> list;
  for (const auto& org : Hub().organizationData_) {
    if (org && !org->Is_userData()) list.Add(org);
  }
  f.ary1_ = list;
}

Vector<Ptr<OrganizationData>> Organizations(const SubForm& f) {
  return f.ary1_.As<Ptr<OrganizationData>>();
}

void Update_type_matchEntryTop(SubForm& f) {
  const auto list = Organizations(f);
  const int n = list.Size();
  auto& canvas = *f.canvas_;
  if (n > 0) {
    // Two rows of four, kept within the list when it is shorter.
    if (canvas.CheckKeyRepeat(KeyBits::KEY_UP) || canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      const int next = f.select_ < 4 ? f.select_ + 4 : f.select_ - 4;
      if (next < n) f.select_ = next;
    }
    const int rowStart = f.select_ / 4 * 4;
    const int rowLen = std::min(4, n - rowStart);
    if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      f.select_ = rowStart + Mod(f.select_ - rowStart + rowLen - 1, rowLen);
    } else if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      f.select_ = rowStart + Mod(f.select_ - rowStart + 1, rowLen);
    }
    f.select_ = std::clamp(f.select_, 0, n - 1);
    if (Decide(f)) {
      const auto org = list[f.select_];
      if (org->state_ == data::BaseData::STATE_FINDED) {
        const auto next = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_ENEMYLIST);
        next->organizationData_ = org;
        f.Push(next);
        org->new_ = false;
      }
      return;
    }
  }
  if (Back()) {
    OrganizationData::Remove_newMark();
    f.Pop();
  }
}

void Draw_type_matchEntryTop(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const auto list = Organizations(f);
  hub.Draw_window_wrestling(g, 216, 187, f.LT("試合エントリー"), 21, 0);
  for (int i = 0; i < list.Size() && i < 8; i++) {
    const auto& org = list[i];
    const int c = i % 4, r = i / 4;
    const bool found = org->state_ == data::BaseData::STATE_FINDED;
    org->Draw_icon(g, 23 + 50 * c, 55 + 52 * r, false, true);
    // The stars are left out while the pack has no star sprites.
    if (found && HasSeb(hub.resWrestlingCom_, OrganizationData::SEB_COMPLETE_STAR))
      org->Draw_completeStar(g, 47 + 50 * c, 94 + 52 * r, Graphics::ANCHOR_CENTER);
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 21 + 50 * c, 53 + 52 * r, 48, 48,
                                0x20000 | i);
    if (found && (org->Is_new() || org->Is_exist_belongCharaInfoNew())) {
      SubForm::Draw_newMark(g, 46 + 50 * c, 52 + 52 * r, f.frame_, Graphics::ANCHOR_LEFT);
    }
    if (i == f.select_) {
      g.SetColor(Rgb(251, 248, 1));
      g.DrawRect(static_cast<float>(20 + 50 * c), static_cast<float>(52 + 52 * r), 49, 49);
      g.DrawRect(static_cast<float>(21 + 50 * c), static_cast<float>(53 + 52 * r), 47, 47);
      SubForm::Draw_cursor(g, 19 + 50 * c, 80 + 52 * r, f.frame_);
    }
  }
  hub.Draw_box(g, 14, 156, 212, 54);
  if (list.IsEmpty()) return;
  const auto& org = list[std::clamp(f.select_, 0, list.Size() - 1)];
  const bool found = org->state_ == data::BaseData::STATE_FINDED;
  const int colour = found ? org->Get_paramValue(OrganizationData::PARAMI_COLOR_INDEX) : 9;
  DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_BOOKING_OWNER_BACK,
          std::clamp(colour, 0, OrganizationData::ORGANIZATION_COLOR_MAX - 1), 17, 159);
  // The owner stands on his stage and is kept within it.
  g.PushClip(17, 159, 43, 47);
  // One not yet discovered stands there as a grey silhouette.
  if (!found) g.PushBlendMode(Graphics::BLEND_COLOR, 120, 120, 120, 255);
  org->Draw_chara(g, 38, 200, 1, false, SubForm::WINDOWCHARA_SEB_TATI, 0);
  if (!found) g.PopBlendMode();
  g.PopClip();
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_NAME_BAR, 63, 159);
  Text(g, found ? org->Get_name() : String("？？？？"), 143, 162, AppData::COLOR_BLUE, 11,
       Graphics::ANCHOR_CENTER, 156);
  if (!found) {
    Text(g, f.LT("まだ発見されていません"), 143, 183, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 156);
    return;
  }
  // The champion's plate: white on a dark bar, so that it reads on the white box.
  DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_CHAMPION_PLATE, 64, 180);
  Text(g, f.LT("ﾁｬﾝﾋﾟｵﾝ"), 82, 182, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 33);
  if (const auto champ = org->Get_championData()) {
    champ->Draw_faceIcon2(g, 104, 179, 1, 1, 1, 0, false);
    const auto now = champ->Get_belongOrganizationData(false);
    const bool ours = now && now->Is_userData();
    Text(g, champ->Get_name(champ->Get_maskTeamId(1)), 122, 182,
         ours ? AppData::COLOR_BLUE : AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 98);
  }
  // The friendship line sits right of the swatch, where the handshake does not cover the level.
  SubForm::Draw_shakeHand(g, 64, 194);
  Text(g, "Lv" + String::Of(org->Get_friendLv()), 92, 197, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_LEFT, 30);
  UserData::Draw_meter(g, 122, 199, UserData::METERID_ORGANIZE_FRIEND,
                       Array<int>{org->Get_friendPoint_meterRate()});
}

// ---- Opponent list (58)

constexpr int WORKI_MATCHENTORYENEMYLIST_OLD_PAGE = 0, WORKI_MATCHENTORYENEMYLIST_INFO = 1,
              WORKI_MATCHENTORYENEMYLIST_MAX = 2;
constexpr int WORKI_MEEI_INFO = 0, WORKI_MEEI_MAX = 1;

Vector<int> Page(const SubForm& f, int page) { return f.arys_[page].As<int>(); }

void Init_type_matchEntryEnemyList(SubForm& f) {
  f.arys_ = Array<Vector<>>(3);
  for (int p = 0; p < 3; p++) f.arys_[p] = Vector<int>();
  const Ptr<OrganizationData> org = f.organizationData_;
  if (org) {
    for (const auto& entry : org->belongCharaInfoList_) {
      if (entry[OrganizationData::BELONGCHARAINFO_IDX_FIND_STATE] == 0) continue;
      const int format = entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT];
      const int id = entry[OrganizationData::BELONGCHARAINFO_IDX_DATAID];
      const int page = format == 1 ? 0 : format == 2 ? 1 : 2;
      f.arys_[page].As<int>().Add(id);
    }
    if (org->Get_tournament_findState(OrganizationData::MATCHFORMAT_SINGLE) ==
            OrganizationData::TOURNAMENTSTATE_FINDED ||
        org->Is_tournamentTermAble()) {
      f.arys_[0].As<int>().Add(0, MATCHENTRY_TOURNAMENTID);
    }
  }
  f.workI_ = Array<int>(WORKI_MATCHENTORYENEMYLIST_MAX);
}

void Update_type_matchEntryEnemyList(SubForm& f) {
  const Ptr<OrganizationData> org = f.organizationData_;
  auto& canvas = *f.canvas_;
  if (f.frame_ == 1 && org) org->Proc_tournamentJoinTerm();
  const Vector<int> page = Page(f, f.page_);
  if (!page.IsEmpty()) {
    if (canvas.CheckKeyRepeat(KeyBits::KEY_UP))
      f.select_ = Mod(f.select_ + page.Size() - 1, page.Size());
    if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) f.select_ = Mod(f.select_ + 1, page.Size());
  }
  f.Update_scrollValue(f.arys_[f.page_], LIST_ROWS);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) f.page_ = Mod(f.page_ + 2, 3);
  if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) f.page_ = Mod(f.page_ + 1, 3);
  if (f.page_ != f.workI_[WORKI_MATCHENTORYENEMYLIST_OLD_PAGE]) {
    f.select_ = 0;
    f.scrollValue_ = 0;
    f.workI_[WORKI_MATCHENTORYENEMYLIST_OLD_PAGE] = f.page_;
    return;
  }
  const Vector<int> shown = Page(f, f.page_);
  if (!shown.IsEmpty() && Decide(f) && org) {
    const int id = shown[std::clamp(f.select_, 0, shown.Size() - 1)];
    const auto next = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_ENEMY_INFO);
    next->organizationData_ = org;
    next->value1_ = id;
    next->value2_ = f.page_ + 1;
    if (f.page_ >= 1) {
      next->tagData_ = Team(id);
    } else if (id >= 0) {
      next->charaData_ = Wrestler(id);
      const auto now = next->charaData_ ? next->charaData_->Get_belongOrganizationData(false)
                                        : Ptr<OrganizationData>();
      AppData& hub = Hub();
      if (now && now->Is_userData() && !hub.CheckAlreadyEvent(EVENT_INIT_MATCHENTRY_MASKCHARA)) {
        hub.ExecEvent(EVENT_INIT_MATCHENTRY_MASKCHARA, nullptr, nullptr, 0, -1, 0, 0);
      }
    } else if (org->Get_tournamentJoinTermStep() < 2) {
      Hub().ExecEvent(EVENT_TOURNAMENTJOINTERM_CHECK, nullptr, nullptr, 0, org->id_ + 100, -1, -1);
      const auto term = MakeRef<SubForm>(SubForm::TYPE_TOURNAMENTJOIN_TERM);
      term->organizationData_ = org;
      f.Push(term);
      return;
    }
    f.Push(next);
    if (id == MATCHENTRY_TOURNAMENTID) {
      org->Off_tournament_gameFlag(OrganizationData::MATCHFORMAT_SINGLE,
                                   OrganizationData::TOURNAMENT_GAMEFLAG_NEW);
    } else {
      org->Remove_newMark(f.page_ + 1, id);
    }
    return;
  }
  if (Back()) {
    if (org) org->Remove_newMarkAll();
    f.Pop();
  } else if (Hub().IsPushSoftLabel(AppData::SOFT_CHANGE)) {
    f.workI_[WORKI_MATCHENTORYENEMYLIST_INFO] ^= 1;
  }
}

// The friendship level at which a format's opponents appear, or 0.
int HintLevel(const OrganizationData& org, int format) {
  const auto& rows = Hub().organizationLvUpData_;
  if (!rows) return 0;
  for (const auto& row : rows) {
    if (!row) continue;
    const auto script = row->Get_script(org.id_);
    if (!script) continue;
    for (const auto& command : script) {
      if (command && command.Length() >= 3 && command[0] == SCR_FIND_ORGANIZATION_MATCHFORMAT &&
          command[2] == format) {
        return row->id_ + 2;
      }
    }
  }
  return 0;
}

void Draw_type_matchEntryEnemyList(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  const Ptr<OrganizationData> org = f.organizationData_;
  if (!org) return;
  UserData& state = State();
  hub.Draw_window_wrestling(g, 240, 210, f.LT("対戦相手を選択"), 21, 0);
  hub.Draw_box(g, 5, 58, 220, 142);
  for (int t = 0; t < 3; t++) {
    const bool sel = t == f.page_;
    DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_BOOKING_TABS, sel ? 1 : 0, 11 + 71 * t,
            39);
    Text(g, FormatName(t + 1), 44 + 71 * t, 43, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
         47);
    if (!Page(f, t).IsEmpty() &&
        (org->Is_exist_belongCharaInfoNew_matchFormat(t + 1) ||
         org->Check_tournament_gameFlag(t + 1, OrganizationData::TOURNAMENT_GAMEFLAG_NEW))) {
      SubForm::Draw_newMark(g, 32 + 71 * t, 35, f.frame_, Graphics::ANCHOR_LEFT);
    }
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 10 + 68 * t, 36, 66, 19,
                                0x50000 | t);
  }
  g.SetColor(Rgb(128, 128, 128));
  g.FillRect(6, 76, 218, 1);
  const Vector<int> page = Page(f, f.page_);
  const bool costView = f.workI_[WORKI_MATCHENTORYENEMYLIST_INFO] == 0;
  if (page.IsEmpty()) {
    Text(g,
         f.LT("友好度") + " Lv" + String::Of(HintLevel(*org, f.page_ + 1)) + " " +
             f.LT("で対戦可能"),
         120, 80, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER, 177);
  } else {
    Text(g, "HP", 145, 63, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 30);
    Text(g, f.LT(costView ? "費用" : "友好度"), 195, 63, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 40);
  }
  for (int k = 0; k < LIST_ROWS; k++) {
    const int index = f.scrollValue_ + k;
    if (index >= page.Size()) break;
    const int y = 78 + 20 * k;
    const int id = page[index];
    if (index == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(6, static_cast<float>(y), 214, 20);
      SubForm::Draw_cursor(g, 8, y + 10, f.frame_);
    }
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 6, y, 214, 20, 0x20000 | index);
    const Ptr<CharacterData> chara = f.page_ == 0 ? Wrestler(id) : nullptr;
    const Ptr<TagData> team = f.page_ > 0 ? Team(id) : nullptr;
    String name;
    String last;
    int lastColour = AppData::COLOR_BLACK;
    int shift = 0;
    bool recruit = false;
    int cost = 0;
    if (id == MATCHENTRY_TOURNAMENTID) {
      org->Draw_ownerIcon(g, 34, y + 2, 1);
      name = org->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE);
      recruit = org->Get_tournamentJoinTermStep() < 2;
      cost = org->Get_tournament_cost();
    } else if (chara) {
      chara->Draw_faceIcon2(g, 34, y + 2, 1, 1, 1, 0, false);
      name = chara->Get_name(chara->Get_maskTeamId(1));
      recruit = chara->Check_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
      cost = chara->Get_matchEntryCost(true);
      chara->Draw_hpMeter2(g, 145, y + 7, Graphics::ANCHOR_CENTER, 1);
    } else if (team) {
      shift = team->Get_charaNum() >= 3 ? 14 : 7;
      team->Draw_faceIcon(g, 34, y + 2, 1, 1, true, 7, false);
      name = team->Get_name();
      recruit = team->Check_gameFlag(TagData::GAMEFLAG_MATCHENTRY_RECRUIT);
      cost = team->Get_matchEntryCost();
      team->Draw_hpMeter2(g, 145, y + 7, Graphics::ANCHOR_CENTER, 1);
    }
    Text(g, name, 55 + shift, y + 5, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 57 - shift);
    const bool booked = state.Is_equalMatchEntry(org, f.page_ + 1, chara,
                                                 id == MATCHENTRY_TOURNAMENTID ? nullptr : team);
    if ((costView && recruit) || (id == MATCHENTRY_TOURNAMENTID && recruit)) {
      DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_CHALLENGE_PLATE, 171, y + 2);
      last = id == MATCHENTRY_TOURNAMENTID ? f.LT("条件確認")
             : booked                      ? f.LT("対戦予定")
                                           : f.LT("挑戦者求む!");
      Text(g, last, 194, y + 5, AppData::COLOR_WHITE, 9, Graphics::ANCHOR_CENTER, 45);
    } else if (costView) {
      state.Draw_pointAndCheckPay(g, 218, y + 5, UserData::COSTTYPE_MONEY, cost,
                                  Graphics::ANCHOR_RIGHT);
    } else if (id != MATCHENTRY_TOURNAMENTID) {
      int points = chara ? chara->Get_friendPoint() : 0;
      if (team) {
        for (int m = 0; m < team->Get_charaNum(); m++) {
          if (const auto member = team->Get_charaData(m)) points += member->Get_friendPoint();
        }
      }
      Text(g, String::Of(points), 218, y + 5, lastColour, 10, Graphics::ANCHOR_RIGHT, 50);
    }
  }
  f.Draw_scrollBar(g, 226, 56, 148, page.Size(), LIST_ROWS);
  Text(g, f.LT("対戦相手を選択しましょう"), 120, 206, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 200);
}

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
  if (Decide(f)) {
    if (state.Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY)) {
      if (f.value1_ == MATCHENTRY_TOURNAMENTID && state.Is_tournamentMatchEntry()) {
        const auto bracket = MakeRef<SubForm>(SubForm::TYPE_TOURNAMENT_INFO);
        bracket->tournamentRound_ = state.Get_nowTournamentRound();
        bracket->value1_ = 0;
        f.Push(bracket);
      } else {
        hub.ExecEvent(EVENT_NOTENTRY, nullptr, nullptr, 0, -1, 0, 0);
      }
      return;
    }
    if (!state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, EntryCost(f), true, false, 3)) {
      return;
    }
    hub.ExecEvent(EVENT_SELECT_ENTRYCHARA, nullptr, nullptr, 0, -1, 0, 0);
    const auto lineUp = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_MY_TOP);
    CopyOpponent(f, *lineUp);
    f.Push(lineUp);
    return;
  }
  if (Back()) {
    f.Pop();
  } else if (hub.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
    f.workI_[WORKI_MEEI_INFO] ^= 1;
  }
}

Vector<Ptr<CharacterData>> OpponentSide(const SubForm& f, int n) {
  Vector<Ptr<CharacterData>> side;
  if (f.tagData_) {
    for (int i = 0; i < n && i < f.tagData_->Get_charaNum(); i++)
      side.Add(f.tagData_->Get_charaData(i));
  } else if (f.charaData_) {
    side.Add(f.charaData_);
  }
  return side;
}

Vector<Ptr<CharacterData>> TournamentEntrants(const OrganizationData& org) {
  Vector<Ptr<CharacterData>> list;
  if (org.tournamentMemberAry_) {
    for (const int id : org.tournamentMemberAry_) {
      if (const auto c = Wrestler(id)) list.Add(c);
    }
  }
  return list;
}

void DrawSpread(Graphics& g, const Vector<Ptr<CharacterData>>& list, int y, int frame) {
  const int n = list.Size();
  for (int i = 0; i < n; i++) {
    const int x = n <= 1 ? 120 : 60 + 120 * i / (n - 1);
    Figure(g, x, y, data::ActionData::data_stance, list[i], 2, frame, 1);
  }
}

void Draw_type_matchEntryEnemyInfo(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const Ptr<OrganizationData> org = f.organizationData_;
  const bool tournament = f.value1_ == MATCHENTRY_TOURNAMENTID;
  hub.Draw_window_wrestling(g, 216, 190, f.LT("対戦相手の情報"), 21, 0);
  hub.Draw_box(g, 19, 149, 202, 21);
  if (tournament && org) {
    org->Draw_icon(g, 38, 46, true, false);
    Text(g, org->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE), 120, 49,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 104);
    const auto entrants = TournamentEntrants(*org);
    DrawSpread(g, entrants, 116, f.frame_);
    hub.Draw_fukidashi(g, f.LT("かかってこい!"), 116, 70, AppData::COLOR_BLACK, 10);
  } else {
    String header;
    if (f.tagData_) {
      header = f.tagData_->Get_name();
    } else if (f.charaData_) {
      const auto start = f.charaData_->Get_belongOrganizationData(true);
      header = start ? start->Get_name() : f.LT("無所属");
    }
    Text(g, header, 100, 49, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 104);
    int wins = 0, losses = 0;
    if (f.charaData_) {
      wins = f.charaData_->Get_userWinNum();
      losses = f.charaData_->Get_userLoseNum();
    } else if (f.tagData_) {
      wins = f.tagData_->Get_userWinNum();
      losses = f.tagData_->Get_userLoseNum();
    }
    Text(g, f.LT("<0>勝 <1>敗", String::Of(wins) + "\t" + String::Of(losses)), 219, 49,
         Rgb(255, 134, 134), 10, Graphics::ANCHOR_RIGHT, 47);
    const auto side = OpponentSide(f, 3);
    const int n = side.Size();
    for (int i = 0; i < n; i++) {
      const int x = 120 - 30 * (n - 1) + 60 * i;
      Figure(g, x, 116, data::ActionData::data_stance, side[i], 2, f.frame_, 1);
      Text(g, side[i] ? side[i]->Get_name(side[i]->Get_maskTeamId(1)) : String(""), x, 121,
           AppData::COLOR_WHITE, 9, Graphics::ANCHOR_CENTER, 58);
      if (f.workI_[WORKI_MEEI_INFO] == 0) {
        if (side[i]) side[i]->Draw_hpMeter2(g, x, 134, Graphics::ANCHOR_CENTER, 1);
      } else {
        SubForm::Draw_shakeHand(g, x - 20, 131);
        Text(g, String::Of(side[i] ? side[i]->Get_friendPoint() : 0), x + 20, 133,
             AppData::COLOR_WHITE, 9, Graphics::ANCHOR_RIGHT, 36);
      }
    }
    hub.Draw_fukidashi(g, f.LT("かかってこい!"), 120 - 30 * (n - 1) + 60 * (n / 2), 70,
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

// ---- Line-up (60)

int FormatOf(const SubForm& f) { return std::clamp(f.value2_, 1, 3); }
int SlotCount(const SubForm& f) { return FormatOf(f); }

// The slot-2 id that the format books: none for a tag team.
int ThirdId(int format) {
  return format == OrganizationData::MATCHFORMAT_6TAG ? State().Get_matchEntry_charaDataId(2) : -1;
}

Ptr<TagData> LineUpTeam(int format) {
  if (format == OrganizationData::MATCHFORMAT_SINGLE) return nullptr;
  UserData& state = State();
  return TagData::Get_userTagDataList(state.Get_matchEntry_charaDataId(0),
                                      state.Get_matchEntry_charaDataId(1), ThirdId(format));
}

void Update_matchEntryMyTop_tempName(const SubForm& f) {
  const int format = FormatOf(f);
  if (format == OrganizationData::MATCHFORMAT_SINGLE || SubForm::MATCHENTRYMYTOP_TEMPNAME_UPDATE) {
    return;
  }
  UserData& state = State();
  if (format == OrganizationData::MATCHFORMAT_6TAG && state.Get_matchEntry_charaData(2)) {
    SubForm::matchEntryMyTop_tempName = SubForm::LT("3ﾀｯｸﾞﾁｰﾑ");
  } else {
    const auto a = state.Get_matchEntry_charaData(0), b = state.Get_matchEntry_charaData(1);
    SubForm::matchEntryMyTop_tempName =
        SubForm::LT("<0>・<1>ﾍﾟｱ", (a ? a->Get_shortName(0) : String("")) + "\t" +
                                       (b ? b->Get_shortName(0) : String("")));
  }
  SubForm::MATCHENTRYMYTOP_TEMPNAME_UPDATE = true;
}

void OnFinishMethod_setTagName(int format, const String& ret) {
  if (!ret) return;
  SubForm::matchEntryMyTop_tempName = ret;
  if (const auto team = LineUpTeam(format)) team->Set_name(ret);
}

void Init_type_matchEntryMyTop(SubForm& f) {
  const int format = FormatOf(f);
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    f.SetSoftLabel(String(AppData::softLabels_[15]),
                   String(AppData::softLabels_[AppData::SOFT_MODORU]), nullptr, nullptr);
  }
  UserData& state = State();
  for (int slot = 0; slot < SlotCount(f); slot++) {
    if (state.Get_matchEntry_charaDataId(slot) >= 0) continue;
    for (const auto& c : state.memberPlayerDataList_) {
      if (!c || c->state_ != 1) continue;
      bool held = false;
      for (int k = 0; k < 3; k++) held = held || state.Get_matchEntry_charaDataId(k) == c->id_;
      if (held) continue;
      state.Set_matchEntry_charaDataId(slot, c);
      break;
    }
  }
  SubForm::MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
}

// The booking, once the confirmation answered yes.
void Book(SubForm& f) {
  UserData& state = State();
  AppData& hub = Hub();
  const int format = FormatOf(f);
  const bool tournament = f.value1_ == MATCHENTRY_TOURNAMENTID;
  const Ptr<OrganizationData> org = f.organizationData_;
  // A booking that cannot be paid is not made.
  const int cost = EntryCost(f);
  if (!state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, cost, false, false,
                                     UserData::RECORD_ID_MATCH)) {
    hub.ExecEvent(EVENT_NONE_MONEY, nullptr, nullptr, 0, -1, 0, 0);
    return;
  }
  Ptr<CharacterData> opponent = f.charaData_;
  Ptr<TagData> opponentTeam = f.tagData_;
  if (tournament) {
    if (!TournamentRound::Start_tournament(org, state.Get_matchEntry_charaData(0), format)) return;
    opponent = TournamentRound::Get_user_matchEnemyData(0);
    opponentTeam = nullptr;
  }
  state.Regist_matchEntry(org, format, opponent, opponentTeam, tournament);
  if (tournament) {
    hub.ExecEvent(EVENT_MATCHENTRY_TOURNAMENT,
                  (org ? org->Get_tournament_name(format) : String("")) + "\t" +
                      (opponent ? opponent->Get_name(opponent->Get_maskTeamId(1)) : String("")),
                  nullptr, 0, -1, 0, 0);
  } else {
    hub.ExecEvent(EVENT_MATCHENTRY, "", nullptr, 0, -1, 0, 0);
  }
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, 7));
  state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, cost, false, true,
                                UserData::RECORD_ID_MATCH);
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    TagData::Regist_userTagDataList(state.Get_matchEntry_charaDataId(0),
                                    state.Get_matchEntry_charaDataId(1), ThirdId(format),
                                    SubForm::matchEntryMyTop_tempName);
  }
  if (tournament && org) {
    hub.AddPopuupMessage_icon(PUPID_MATCH_ENTRY_TOURNAMENT, org->Get_tournament_name(format), 0,
                              nullptr, org->id_, 0);
    const int news = EVENT_NEWS_JOIN_ORGANIZATION_0 + org->id_;
    if (!hub.CheckAlreadyEvent(news)) {
      const auto first = state.Get_matchEntry_charaData(0);
      hub.ExecEvent(news,
                    state.Get_userOrganizationName(true, true) + "\t" +
                        (first ? first->Get_name(0) : String("")) + "\t" + org->Get_name(),
                    nullptr, 0, -1, 0, 0);
    }
  } else {
    hub.AddPopupMessage(PUPID_MATCH_ENTRY, state.Get_matchEntry_myTeam_name(false) + "\t" +
                                               state.Get_matchEntry_enemy_name(false));
  }
  if (!hub.CheckAlreadyEvent(EVENT_INIT_ENTRY_ITEM)) {
    hub.ExecEvent(EVENT_INIT_ENTRY_ITEM, nullptr, nullptr, 0, -1, 0, 0);
  }
  state.Count_testLogParam(format == 1   ? TESTLOG_50_MATCH_NUM_1
                           : format == 3 ? TESTLOG_52_MATCH_NUM_3
                                         : TESTLOG_51_MATCH_NUM_2,
                           1);
  state.Count_testLogParam(TESTLOG_49_MATCH_NUM_SUM, 1);
}

void Update_type_matchEntryMyTop(SubForm& f) {
  UserData& state = State();
  AppData& hub = Hub();
  const int format = FormatOf(f);
  const int last = SlotCount(f) - 1;
  if (f.frame_ == 1 && format == OrganizationData::MATCHFORMAT_SINGLE &&
      !hub.CheckAlreadyEvent(EVENT_INIT_ENTRY_MY_HPDECRE)) {
    // An empty first slot has nobody to check.
    if (const auto c = state.Get_matchEntry_charaData(0)) {
      const int wins = c->paramI_[CharacterData::PARAMI_WINNUM];
      const int losses = c->paramI_[CharacterData::PARAMI_LOSENUM];
      if (c->Get_gameHpMax() - c->Get_gameHp(0) > 14 && wins + losses > 0) {
        hub.ExecEvent(EVENT_INIT_ENTRY_MY_HPDECRE, c->Get_name(0), nullptr, 0, -1, 0, 0);
      }
    }
  }
  Update_matchEntryMyTop_tempName(f);
  if (f.subForm_ && f.subForm_->GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) {
    const int result = f.subForm_->result_;
    f.subForm_ = nullptr;
    if (result == 0) Book(f);
    return;
  }
  auto& canvas = *f.canvas_;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) {
    f.select_ = f.select_ == 0                      ? ME_MT_SELECTID_ENTRY
                : f.select_ == ME_MT_SELECTID_ENTRY ? last
                                                    : f.select_ - 1;
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ = f.select_ == ME_MT_SELECTID_ENTRY ? 0
                : f.select_ == last               ? ME_MT_SELECTID_ENTRY
                                                  : f.select_ + 1;
  }
  if (f.select_ != ME_MT_SELECTID_ENTRY) f.select_ = std::clamp(f.select_, 0, last);
  if (Decide(f)) {
    if (f.select_ != ME_MT_SELECTID_ENTRY) {
      const auto list = MakeRef<SubForm>(SubForm::TYPE_CHARA_LIST);
      list->procType_ = PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM;
      list->value1_ = f.select_;
      list->value2_ = format;
      f.Push(list);
    } else if (!state.Is_matchCharaNumOk(format)) {
      if (format == OrganizationData::MATCHFORMAT_TAG) {
        hub.ExecEvent(EVENT_NOTENOUGH_TAG, nullptr, nullptr, 0, -1, 0, 0);
      } else if (format == OrganizationData::MATCHFORMAT_6TAG) {
        hub.ExecEvent(EVENT_NOTENOUGH_6TAG, nullptr, nullptr, 0, -1, 0, 0);
      }
    } else {
      const auto confirm = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_CONFIRM);
      CopyOpponent(f, *confirm);
      confirm->str_ = SubForm::matchEntryMyTop_tempName;
      f.subForm_ = confirm;
      f.Push(confirm);
    }
    return;
  }
  if (Back()) {
    f.Pop();
  } else if (format != OrganizationData::MATCHFORMAT_SINGLE &&
             hub.IsPushSoftLabel(AppData::SOFT_CHANGETAGNAME)) {
    const auto team = LineUpTeam(format);
    auto panel =
        MakeRef<panel::MainPanel>(SubForm::LT("タッグの名前(全角７文字)"),
                                  team ? team->Get_name() : SubForm::matchEntryMyTop_tempName, 14);
    panel->Show(f.canvas_,
                [panel, format](const String& ret) { OnFinishMethod_setTagName(format, ret); });
  }
}

// The team-work value of the line-up: the registered team's, else the slots' own.
int LineUpTeamWork(int format) {
  if (const auto team = LineUpTeam(format)) return team->Get_teamWorkValue();
  UserData& state = State();
  const int n = format == OrganizationData::MATCHFORMAT_6TAG ? 3 : 2;
  FixedArray<Ptr<CharacterData>, 3> slots{};
  for (int i = 0; i < n; i++) slots[i] = state.Get_matchEntry_charaData(i);
  return TagData::Get_teamWorkValue(n, Span<const Ptr<CharacterData>>(slots.data(), n));
}

void Draw_type_matchEntryMyTop(SubForm& f, Graphics& g) {
  AppData& hub = Hub();
  UserData& state = State();
  const int format = FormatOf(f);
  hub.Draw_window_wrestling(g, 216, 176, f.LT("出場選手を選択"), 21, 0);
  hub.Draw_box(g, 19, 72, 202, 85);
  if (format == OrganizationData::MATCHFORMAT_SINGLE) {
    Text(g, state.Get_userOrganizationName(true, false), 120, 58, AppData::COLOR_BLUE, 10,
         Graphics::ANCHOR_CENTER, 172);
  } else {
    Text(g, FormatName(format), 23, 58, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 70);
    const auto team = LineUpTeam(format);
    Text(g, team ? team->Get_name() : SubForm::matchEntryMyTop_tempName, 213, 58,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 70);
  }
  const int top = format == 1 ? 106 : format == 2 ? 86 : 75;
  for (int slot = 0; slot < SlotCount(f); slot++) {
    const int y = top + 21 * slot;
    const bool sel = f.select_ == slot;
    if (sel) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(24, static_cast<float>(y - 2), 190, 20);
      SubForm::Draw_cursor(g, 14, y + 9, f.frame_);
    }
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 24, y - 2, 190, 20, 0x20000 | slot);
    DrawSeb(g, Hub().resWrestlingCom_, RESWRESTLINGCOM_SEB_LINEUP_ROW, sel ? 1 : 0, 25, y - 1);
    const auto c = state.Get_matchEntry_charaData(slot);
    if (c) {
      c->Draw_faceIcon2(g, 26, y, 1, 0, 1, 0, false);
      Text(g, c->Get_name(0), 46, y + 3, sel ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, 10,
           Graphics::ANCHOR_LEFT, 110);
      c->Draw_hpMeter2(g, 209, y + 5, Graphics::ANCHOR_RIGHT, 0);
    } else {
      Text(g, "----------", 46, y + 3, sel ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, 10,
           Graphics::ANCHOR_LEFT, 110);
    }
  }
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    const int value = LineUpTeamWork(format);
    const int rate = TagData::Get_teamWork_meterRate(value);
    DrawImg(g, Hub().resWrestlingCom_, RESWRESTLINGCOM_IMG_BOOKING_WIDE_BAR, 21, 138);
    const int used =
        Text(g, f.LT("ﾁｰﾑﾜｰｸ"), 24, 142, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 50);
    SubForm::Draw_icon_teamWorkEva(g, 27 + SubForm::Get_strLen(g, f.LT("ﾁｰﾑﾜｰｸ"), used), 139, rate);
    Text(g, f.LT("ﾀﾞﾒｰｼﾞUP") + " +" + String::Of(TagData::Get_teamWorkValue_addDamage(value)) + "%",
         167, 142, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 80);
    UserData::Draw_meter(g, 170, 142, UserData::METERID_GAGE_TEAMWORK, Array<int>{rate});
  }
  f.Draw_systemButton1_select(g, 120, 168, f.LT("エントリーする"), 117, ME_MT_SELECTID_ENTRY,
                              f.select_ == ME_MT_SELECTID_ENTRY);
}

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
    SubForm::matchEntryConfirm_str1 = first ? first->Get_name(0) : String("");
    SubForm::matchEntryConfirm_str2 =
        rival ? rival->Get_name(rival->Get_maskTeamId(1)) : String("");
  } else {
    // The registered team's name, when the slots form one, is the name the match uses.
    const auto team = LineUpTeam(format);
    SubForm::matchEntryConfirm_str1 = team ? team->Get_name() : f.str_;
    SubForm::matchEntryConfirm_str2 = f.tagData_ ? f.tagData_->Get_name() : String("");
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
    Text(g, SubForm::matchEntryConfirm_str1, 49, 52, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_LEFT, 61);
    Text(g, SubForm::matchEntryConfirm_str2, 191, 52, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_RIGHT, 61);
    DrawImg(g, hub.resWrestlingCom_, 15, 112, 54);
    const auto mine = f.arys_[0].As<Ptr<CharacterData>>();
    const auto theirs = f.arys_[1].As<Ptr<CharacterData>>();
    for (int i = 0; i < mine.Size(); i++) {
      Figure(g, 100 - 24 * i, 119, data::ActionData::data_stance, mine[i], 1, f.frame_, 0);
      if (mine[i]) mine[i]->Draw_hpMeter2(g, 100 - 24 * i, 114, Graphics::ANCHOR_CENTER, 0);
    }
    for (int i = 0; i < theirs.Size(); i++) {
      Figure(g, 140 + 24 * i, 119, data::ActionData::data_stance, theirs[i], 2, f.frame_, 1);
      if (theirs[i]) theirs[i]->Draw_hpMeter2(g, 140 + 24 * i, 114, Graphics::ANCHOR_CENTER, 1);
    }
    hub.Draw_fukidashi(g, f.LT("勝負だ!"), 140, 65, AppData::COLOR_BLACK, 10);
    SubForm::Draw_windowCharaFrame(g, 0, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 39, 179);
    Text(g, f.LT(SubForm::MATCHENTRY_EVA_STR[std::clamp(f.workI_[WORKI_MEC_STR_INDEX], 0, 5)]), 130,
         143, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 135);
  } else if (f.organizationData_) {
    const auto entrants = TournamentEntrants(*f.organizationData_);
    DrawSpread(g, entrants, 119, f.frame_);
    hub.Draw_fukidashi(g, f.LT("勝負だ!"), 120, 65, AppData::COLOR_BLACK, 10);
    SubForm::Draw_windowCharaFrame(g, f.organizationData_->charaImgId_ + 100,
                                   SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 39, 179);
    Text(g, f.LT("<0>人による<1>です", String::Of(entrants.Size() + 1) + "\t" + f.LT("ﾄｰﾅﾒﾝﾄ戦")),
         130, 143, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 135);
  }
  Text(g, f.LT("エントリーしますか？"), 120, 160, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
       190);
  const int w = 60;
  f.Draw_systemButton1_select(g, 120 - 10 - w / 2, 182, f.LT("はい"), w, 0, f.select_ == 0);
  f.Draw_systemButton1_select(g, 120 + 10 + w / 2, 182, f.LT("いいえ"), w, 1, f.select_ == 1);
}

}  // namespace

void SubForm::Draw_icon_teamWorkEva(Graphics& g, int ox, int oy, int teamWorkEva) {
  const int frame = teamWorkEva < 30 ? 2 : teamWorkEva < 70 ? 1 : 0;
  matchdraw::DrawSeb(g, apdat_->resCom_, 167, frame, ox, oy);
}

namespace subform {
extern const ScreenOps kMatchEntryTop{Init_type_matchEntryTop, Draw_type_matchEntryTop,
                                      Update_type_matchEntryTop};
extern const ScreenOps kMatchEntryEnemyList{
    Init_type_matchEntryEnemyList, Draw_type_matchEntryEnemyList, Update_type_matchEntryEnemyList};
extern const ScreenOps kMatchEntryEnemyInfo{
    Init_type_matchEntryEnemyInfo, Draw_type_matchEntryEnemyInfo, Update_type_matchEntryEnemyInfo};
extern const ScreenOps kMatchEntryMyTop{Init_type_matchEntryMyTop, Draw_type_matchEntryMyTop,
                                        Update_type_matchEntryMyTop};
extern const ScreenOps kMatchEntryConfirm{Init_type_matchEntryConfirm, Draw_type_matchEntryConfirm,
                                          Update_type_matchEntryConfirm};
}  // namespace subform

}  // namespace quilmar::form
