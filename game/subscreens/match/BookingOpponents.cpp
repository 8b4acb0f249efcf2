// Match booking: an organization's opponents (type 58), by format, with the tournament first.
#include <algorithm>

#include "Rows.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/Tournament.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

// The booking screens' names, from BookingCommon.h.
using namespace matchdraw;
using namespace booking;

namespace {

constexpr int EVENT_INIT_MATCHENTRY_MASKCHARA = rows::EVENT_MASKED_ENTRY,
              EVENT_TOURNAMENTJOINTERM_CHECK = rows::EVENT_JOIN_TERMS_NOT_MET;
constexpr int LIST_ROWS = 6;
constexpr int TAB_LABEL_ROOM = 57;  // of a format tab's 65

constexpr int WORKI_MATCHENTORYENEMYLIST_OLD_PAGE = 0, WORKI_MATCHENTORYENEMYLIST_INFO = 1,
              WORKI_MATCHENTORYENEMYLIST_MAX = 2;

Vector<int> Page(const SubForm& f, int page) { return f.arys_[page].As<int>(); }

// "Switch" turns the last column between cost and friendship, so it is offered only on a page
// whose rows show that column: an opponent's row does, and so does the tournament's once its
// terms are met; an empty page, or a tournament still waiting for its terms, reads the same
// either way.
bool PageSwitches(const SubForm& f) {
  for (const int id : Page(f, f.page_)) {
    if (id != MATCHENTRY_TOURNAMENTID) return true;
    if (f.organizationData_ && f.organizationData_->Get_tournamentJoinTermStep() >= 2) return true;
  }
  return false;
}

void UpdateSwitchLabel(SubForm& f) {
  const String left =
      AppData::softLabels_[PageSwitches(f) ? AppData::SOFT_CHANGE : AppData::SOFT_NONE];
  if (f.GetLeftSoftLabel() != left) {
    f.SetSoftLabel(left, AppData::softLabels_[AppData::SOFT_MODORU]);
  }
}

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
  UpdateSwitchLabel(f);
}

void Update_type_matchEntryEnemyList(SubForm& f) {
  const Ptr<OrganizationData> org = f.organizationData_;
  auto& canvas = *f.canvas_;
  if (f.frame_ == 1 && org) org->Proc_tournamentJoinTerm();
  UpdateSwitchLabel(f);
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
    UpdateSwitchLabel(f);
    return;
  }
  const Vector<int> shown = Page(f, f.page_);
  if (!shown.IsEmpty() && SelectRepeat(f) && org) {
    const int id = shown[std::clamp(f.select_, 0, shown.Size() - 1)];
    const auto next = OpenOpponent(org, id, f.page_);
    if (f.page_ == 0 && id >= 0) {
      const auto now = next->charaData_ ? next->charaData_->Get_belongOrganizationData(false)
                                        : Ptr<OrganizationData>();
      AppData& hub = Hub();
      if (now && now->Is_userData() && !hub.CheckAlreadyEvent(EVENT_INIT_MATCHENTRY_MASKCHARA)) {
        hub.ExecEvent(EVENT_INIT_MATCHENTRY_MASKCHARA, nullptr, nullptr, 0, -1, 0, 0);
      }
    } else if (f.page_ == 0 && org->Get_tournamentJoinTermStep() < 2) {
      Hub().ExecEvent(EVENT_TOURNAMENTJOINTERM_CHECK, nullptr, nullptr, 0, org->id_ + 100, -1, -1);
      f.Push(TournamentJoinTerm::Open(org, false));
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

// The first column: a star for an opponent never fought, a ring for one beaten, nothing for one
// fought but not yet beaten; there a tournament shows the best cup the promotion has won in it.
// The column stands right of the list's edge by as much as the hand that points at the chosen row
// needs inside the window's frame: the window fills an upright view, so the hand cannot stand out
// past it, and two pixels further in, so that the hand's tip at the forward step of its bob keeps
// two pixels of the highlight before the star's left point. The faces and names stand a little
// right of the mark; the names keep their room, ending where the HP column leaves them space.
constexpr int MARK_X = 26, FACE_X = 40, NAME_X = 61, NAME_ROOM = 54;
void DrawMatchStateMark(Graphics& g, const OrganizationData& org, bool tournament, int format,
                        int matchState, int y) {
  AppData& hub = Hub();
  const int frame = CharacterData::Get_matchStateIconSebF(matchState);
  if (frame >= 0) {
    DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_MATCH_STATE_MARKS, frame, MARK_X, y + 4);
    return;
  }
  if (!tournament) return;
  const int trophy = org.Get_tournamentTrophy(format);
  if (trophy >= OrganizationData::TOURNAMENT_TROPHY_GOLD &&
      trophy <= OrganizationData::TOURNAMENT_TROPHY_BRONZE) {
    DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_TROPHY_MARKS,
            trophy - OrganizationData::TOURNAMENT_TROPHY_GOLD, MARK_X, y + 4);
  }
}

// A row's name, and how far right of the names' column a team's wider faces push it.
struct RowName {
  String name;
  int shift = 0;
};
RowName NameOfRow(const SubForm& f, const OrganizationData& org, int id) {
  if (id == MATCHENTRY_TOURNAMENTID) {
    return {org.Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE), 0};
  }
  if (f.page_ == 0) {
    const Ptr<CharacterData> chara = Wrestler(id);
    return {chara ? chara->Get_name(chara->Get_maskTeamId(1)) : String(""), 0};
  }
  const Ptr<TagData> team = Team(id);
  if (!team) return {};
  return {team->Get_name(), team->Get_charaNum() >= 3 ? 14 : 7};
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
    // Our tabs carry no arrows beside the label, so it may fill the face between the rounded
    // corners before it has to shrink.
    Text(g, FormatName(t + 1), 44 + 71 * t, 43, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
         TAB_LABEL_ROOM);
    if (!Page(f, t).IsEmpty() &&
        (org->Is_exist_belongCharaInfoNew_matchFormat(t + 1) ||
         org->Check_tournament_gameFlag(t + 1, OrganizationData::TOURNAMENT_GAMEFLAG_NEW))) {
      SubForm::Draw_newMark(g, 32 + 71 * t, 35, f.frame_, Graphics::ANCHOR_LEFT);
    }
    // A tab only turns the page, as left and right do: a kind that also decides would book the
    // opponent that the page's reset puts under the cursor.
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT_NOTSELECT, 10 + 68 * t, 36, 66, 19,
                                0x50000 | t);
  }
  g.SetColor(Rgb(128, 128, 128));
  g.FillRect(6, 76, 218, 1);
  const Vector<int> page = Page(f, f.page_);
  const bool costView = f.workI_[WORKI_MATCHENTORYENEMYLIST_INFO] == 0;
  if (page.IsEmpty()) {
    Text(g,
         f.LT("友好度") + " Lv" +
             String::Of(data::OrganizationLvUpData::Get_matchFormatOpenLv(org->id_, f.page_ + 1)) +
             " " + f.LT("で対戦可能"),
         120, 80, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER, 177);
  } else {
    Text(g, "HP", 145, 63, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 30);
    Text(g, f.LT(costView ? "費用" : "友好度"), 195, 63, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 40);
  }
  // The names of a page share one size, the one that its longest needs in its room, so that no
  // name stands a size smaller than the one above it; scrolling does not change it.
  int nameSize = 10;
  for (const int id : page) {
    const RowName row = NameOfRow(f, *org, id);
    nameSize = std::min(nameSize,
                        SubForm::Get_strFitLen_fontSize(g, row.name, 10, NAME_ROOM - row.shift, 7));
  }
  for (int k = 0; k < LIST_ROWS; k++) {
    const int index = f.scrollValue_ + k;
    if (index >= page.Size()) break;
    const int y = 78 + 20 * k;
    const int id = page[index];
    if (index == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(6, static_cast<float>(y), 214, 20);
    }
    // A first click on a row highlights it, a click on the highlighted row opens it.
    surface::GameView::AddTouch(g, surface::GameView::ID_RECT, 6, y, 214, 20, 0x20000 | index,
                                pivra::morla::surface::TouchOption::Create(
                                    pivra::morla::surface::TouchOption::FLAG_MARKER));
    const Ptr<CharacterData> chara = f.page_ == 0 ? Wrestler(id) : nullptr;
    const Ptr<TagData> team = f.page_ > 0 ? Team(id) : nullptr;
    const RowName row = NameOfRow(f, *org, id);
    String last;
    int lastColour = AppData::COLOR_BLACK;
    bool recruit = false;
    int cost = 0;
    int matchState = CharacterData::MATCHSTATE_NOT_WIN;
    if (id == MATCHENTRY_TOURNAMENTID) {
      matchState = org->Get_tournamentMatchState(f.page_ + 1);
    } else if (chara) {
      matchState = chara->paramI_[CharacterData::PARAMI_MATCH_STATE];
    } else if (team) {
      matchState = team->Get_matchState();
    }
    DrawMatchStateMark(g, *org, id == MATCHENTRY_TOURNAMENTID, f.page_ + 1, matchState, y);
    // The cursor points at the mark from beside it, as at the other rows' first picture.
    if (index == f.select_) SubForm::Draw_cursor(g, MARK_X - 7, y + 10, f.frame_);
    if (id == MATCHENTRY_TOURNAMENTID) {
      org->Draw_ownerIcon(g, FACE_X, y + 2, 1);
      recruit = org->Get_tournamentJoinTermStep() < 2;
      cost = org->Get_tournament_cost();
    } else if (chara) {
      chara->Draw_faceIcon2(g, FACE_X, y + 2, 1, 1, 1, 0, false);
      recruit = chara->Check_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
      cost = chara->Get_matchEntryCost(true);
      chara->Draw_hpMeter2(g, 145, y + 7, Graphics::ANCHOR_CENTER, 1);
    } else if (team) {
      team->Draw_faceIcon(g, FACE_X, y + 2, 1, 1, true, 7, false);
      recruit = team->Check_gameFlag(TagData::GAMEFLAG_MATCHENTRY_RECRUIT);
      cost = team->Get_matchEntryCost();
      team->Draw_hpMeter2(g, 145, y + 7, Graphics::ANCHOR_CENTER, 1);
    }
    SubForm::DrawString_colorAndFittedSize(g, row.name, NAME_X + row.shift, y + 5,
                                           AppData::COLOR_BLACK, 10, nameSize,
                                           Graphics::ANCHOR_LEFT);
    const bool booked = state.Is_equalMatchEntry(org, f.page_ + 1, chara,
                                                 id == MATCHENTRY_TOURNAMENTID ? nullptr : team);
    if ((costView && recruit) || (id == MATCHENTRY_TOURNAMENTID && recruit)) {
      DrawImg(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_CHALLENGE_PLATE, 171, y + 2);
      last = id == MATCHENTRY_TOURNAMENTID ? f.LT("条件確認")
             : booked                      ? f.LT("対戦予定")
                                           : f.LT("挑戦者求む!");
      // The word keeps 2 pixels off the ticket's notched ends.
      Text(g, last, 194, y + 5, AppData::COLOR_WHITE, 9, Graphics::ANCHOR_CENTER, 37);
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
  f.Draw_scrollBar(g, 225, 56, 148, page.Size() - 1, LIST_ROWS);
  Text(g, f.LT("対戦相手を選択しましょう"), 120, 206, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 200);
}

}  // namespace

namespace booking {

Ref<SubForm> OpenOpponents(const Ptr<OrganizationData>& organization) {
  const auto list = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_ENEMYLIST);
  list->organizationData_ = organization;
  return list;
}

}  // namespace booking

namespace subform {
extern const ScreenOps kMatchEntryEnemyList{
    Init_type_matchEntryEnemyList, Draw_type_matchEntryEnemyList, Update_type_matchEntryEnemyList};
}  // namespace subform

}  // namespace quilmar::form
