// What the booking screens share: the opponent a screen holds, its cost, and the player's
// line-up as the chosen format books it.
#pragma once

#include <algorithm>

#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/subscreens/match/MatchDraw.h"

namespace quilmar::form::booking {

using data::CharacterData;
using data::OrganizationData;
using data::TagData;
using game::UserData;
using main::AppData;

// The opponent id that stands for the organization's tournament.
constexpr int MATCHENTRY_TOURNAMENTID = -1;

inline String FormatName(int format) {
  return SubForm::LT(OrganizationData::MATCHFORMAT_NAME[std::clamp(format, 0, 3)]);
}

inline Ptr<CharacterData> Wrestler(int id) {
  const auto& rows = matchdraw::Hub().characterData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<CharacterData>(rows[id]) : nullptr;
}
inline Ptr<TagData> Team(int id) {
  const auto& rows = matchdraw::Hub().tagData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<TagData>(rows[id]) : nullptr;
}

// The booking cost of an opponent: a wrestler, a team, or the tournament.
inline int EntryCost(const SubForm& f) {
  if (f.value1_ == MATCHENTRY_TOURNAMENTID) {
    return f.organizationData_ ? f.organizationData_->Get_tournament_cost() : 0;
  }
  if (f.tagData_) return f.tagData_->Get_matchEntryCost();
  return f.charaData_ ? f.charaData_->Get_matchEntryCost(true) : 0;
}

inline void CopyOpponent(const SubForm& from, SubForm& to) {
  to.charaData_ = from.charaData_;
  to.tagData_ = from.tagData_;
  to.organizationData_ = from.organizationData_;
  to.value1_ = from.value1_;
  to.value2_ = from.value2_;
}

// The opponent's side: the team's first n members, or the single wrestler.
inline Vector<Ptr<CharacterData>> OpponentSide(const SubForm& f, int n) {
  Vector<Ptr<CharacterData>> side;
  if (f.tagData_) {
    for (int i = 0; i < n && i < f.tagData_->Get_charaNum(); i++)
      side.Add(f.tagData_->Get_charaData(i));
  } else if (f.charaData_) {
    side.Add(f.charaData_);
  }
  return side;
}

inline Vector<Ptr<CharacterData>> TournamentEntrants(const OrganizationData& org) {
  Vector<Ptr<CharacterData>> list;
  if (org.tournamentMemberAry_) {
    for (const int id : org.tournamentMemberAry_) {
      if (const auto c = Wrestler(id)) list.Add(c);
    }
  }
  return list;
}

// Wrestlers spread over the width of a window, in their stance.
inline void DrawSpread(matchdraw::Graphics& g, const Vector<Ptr<CharacterData>>& list, int y,
                       int frame) {
  const int n = list.Size();
  for (int i = 0; i < n; i++) {
    const int x = n <= 1 ? 120 : 60 + 120 * i / (n - 1);
    matchdraw::Figure(g, x, y, data::ActionData::data_stance, list[i], 2, frame, 1);
  }
}

// The format a line-up screen books, which is also its number of slots.
inline int FormatOf(const SubForm& f) { return std::clamp(f.value2_, 1, 3); }

// The slot-2 id that the format books: none for a tag team.
inline int ThirdId(int format) {
  return format == OrganizationData::MATCHFORMAT_6TAG
             ? matchdraw::State().Get_matchEntry_charaDataId(2)
             : -1;
}

// The player's registered team that the line-up's slots form, if any.
inline Ptr<TagData> LineUpTeam(int format) {
  if (format == OrganizationData::MATCHFORMAT_SINGLE) return nullptr;
  game::UserData& state = matchdraw::State();
  return TagData::Get_userTagDataList(state.Get_matchEntry_charaDataId(0),
                                      state.Get_matchEntry_charaDataId(1), ThirdId(format));
}

// The booking, once the confirmation answered yes.
void Book(SubForm& f);

// The booking's screens, each opened with what it shows: the opponents of an organisation; one
// opponent of the list's page (`id` a wrestler's on page 0, a team's on the others, or
// MATCHENTRY_TOURNAMENTID); the line-up and the confirmation, which carry on the opponent of the
// screen before, the confirmation with the line-up's team name.
Ref<SubForm> OpenOpponents(const Ptr<OrganizationData>& organization);
Ref<SubForm> OpenOpponent(const Ptr<OrganizationData>& organization, int id, int page);
Ref<SubForm> OpenLineUp(const SubForm& opponent);
Ref<SubForm> OpenConfirm(const SubForm& opponent, const String& teamName);

}  // namespace quilmar::form::booking
