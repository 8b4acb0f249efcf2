// The hub's openers of the windows that the rules of the game open: each kind of window takes what
// it shows, and the window's file fills its slots and pushes it over the current screen. The
// rules include this, never a screen's header.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class ActionData;
class CharacterData;
class DevelItemData;
class ItemData;
class OrganizationData;
class PressCommentData;
class TagData;
class TrainingData;
class TypeData;
}  // namespace quilmar::data
namespace quilmar::game {
class Tenant;
class TournamentRound;
}  // namespace quilmar::game
namespace quilmar::form {
class SubForm;
}

namespace quilmar::main::open {

// What the report window reports. SubForm derives them, as SubForm::REPORTID_DEVELITEM.
struct ReportIds {
  static constexpr int REPORTID_ENEMY_APPEAR = 0;
  static constexpr int REPORTID_ENEMY_APPEAR_TAG = 1;
  static constexpr int REPORTID_ORGANIZATION_APPEAR = 2;
  static constexpr int REPORTID_ORGANIZATION_MATCHFORMAT = 3;
  static constexpr int REPORTID_ORGANIZATION_TOURNAMENT = 4;
  static constexpr int REPORTID_ACTION_POWERUP = 5;
  static constexpr int REPORTID_ACTION_LEARN = 6;
  static constexpr int REPORTID_ACTION_AIR_ABLE = 7;
  static constexpr int REPORTID_ATTACKTYPE_LVUP = 8;
  static constexpr int REPORTID_TRAINING_LVUP = 9;
  static constexpr int REPORTID_DEVELITEM = 10;
  static constexpr int REPORTID_DEVEL_LVUP = 10;
  static constexpr int REPORTID_DEVEL_GOODS = 11;
  static constexpr int REPORTID_DEVEL_RECIPE = 12;
  static constexpr int REPORTID_ENEMY_TRADEOK = 13;
  static constexpr int REPORTID_FRIENDPOINT_BONUS = 14;
  static constexpr int REPORTID_CREATE_ANIMALREPORT = 14;
  static constexpr int REPORTID_SURROUNDAREA_NICEPOINT = 15;
  static constexpr int REPORTID_ANIMAL_BIG = 16;
};

// A report of the report window, with the rows it names and its numbers.
struct Report {
  int id = 0;
  Ptr<data::CharacterData> person;
  Ptr<data::ActionData> move;
  Ptr<data::DevelItemData> development;
  Ptr<data::ItemData> item;
  Ptr<data::TrainingData> training;
  Ptr<data::OrganizationData> organization;
  Ptr<data::TagData> team;
  int value1 = 0, value2 = 0, value3 = 0;
};
void OpenReport(const Report& report);

// The question, once a development has ended, whether to develop again: yes opens the recipe
// list, no goes back to the town.
void OpenDevelopAgain();

// The window behind the next ones changes to the town's (0) or the ring's (1).
void OpenBackdrawChange(int backdraw);
// The first visitors: the kinds of guest who come, in the order shown.
void OpenNewGuests(const Vector<Ptr<data::CharacterData>>& kinds);
// The bracket of a tournament round, as its result shows it.
void OpenTournamentBracket(Ptr<game::TournamentRound> round);
// The won final of a tournament: its organisation, the promotion's first wrestler and the round's
// match format.
void OpenTournamentVictory(Ptr<data::OrganizationData> organization, Ptr<data::CharacterData> first,
                           int roundFormat);
// The windows after a match, queued at once: the result (`result` 0 won, 1 lost), the presents,
// the growth, the organisation's page, a tournament's end, the match's end, and the way back to
// the town.
void OpenAfterMatch(int result, bool tournament, Ptr<data::OrganizationData> organization);
// A person who has learned a type through a bonus.
void OpenTypeLearnBonus(Ptr<data::CharacterData> person, Ptr<data::TypeData> type);
// The terms under which an organisation lets the promotion join its tournament, now met.
void OpenJoinTerms(Ptr<data::OrganizationData> organization);
// The list of people without a room, to give one of them the new room `room`.
void OpenRoomAssignment(Ref<game::Tenant> room);

// An item used on a person after a press conference: the item, its user and the one it is used
// on, its mode (ITEMUSE_MODE_), the comment that caused it or none, and the tag team of the
// rival. `byRival` says the rival's side uses it.
struct PressItemUse {
  Ptr<data::ItemData> item;
  Ptr<data::CharacterData> target;
  Ptr<data::CharacterData> user;
  int mode = 0;
  Ptr<data::PressCommentData> comment;
  Ptr<data::TagData> tag;
  bool byRival = false;
};
void OpenPressItemUse(const PressItemUse& use);

// The scene of something got, from a person (kind 0) or from no one (kind 1): `what` lists the
// prize, its number, its count, the giver and two more, as the scene reads them. A prize that
// has no scene opens nothing.
void OpenGetObjEvent(int kind, const Array<int>& what);

// Who speaks in a talk window that a script opened: TALKCHARA_ kind and the speakers' rows.
void SetTalkSpeaker(form::SubForm& talk, int kind, const Array<int>& speakers);

}  // namespace quilmar::main::open
