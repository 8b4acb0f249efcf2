// A game state over small tables: twelve wrestlers, five organizations and a clock.
#pragma once

#include <string>

#include "framework/storage/records/Property.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/PopupData.h"
#include "game/state/TournamentRound.h"
#include "tests/game/data/RowsFixture.h"

namespace test {

class StateTest : public RowsTest {
 protected:
  using OrganizationData = quilmar::data::OrganizationData;
  using UserData = quilmar::game::UserData;

  // Ids 0 to 11. The tournament tests seat ids up to 9, use 10 and 11 as outsiders and take 12 as
  // the first id outside the table.
  static constexpr int WRESTLERS = 12;

  StateTest() {
    Array<String> people(WRESTLERS);
    for (int i = 0; i < WRESTLERS; i++) people[i] = PersonRow(i);
    LoadPeople(people);
    // Five organizations make 5 the first invalid id, which a damaged tournament record relies on.
    hub.organizationData_ = Array<Ref<OrganizationData>>(5);
    for (int i = 0; i < 5; i++) {
      hub.organizationData_[i] = MakeRef<OrganizationData>(String(Organization(i)));
    }
    OrganizationData::Setting();
    hub.tagData_ = Array<Ref<quilmar::data::TagData>>(0);
    // Thirty entries cover popup 20, which the tournament tests look for.
    hub.popupData_ = Array<Ref<quilmar::data::PopupData>>(30);
    for (auto& popup : hub.popupData_) {
      popup = MakeRef<quilmar::data::PopupData>();
      popup->str_ = "<0>";
    }
    state.Init();
    // Code that finds the game state through this global pointer has to see the fixture's own, so
    // it is set before the tournament set-up runs.
    quilmar::main::AppData::udat_ = &state;
    quilmar::game::TournamentRound::Setting();
    TakeErrors();
  }
  // Resets the state before the base fixture is taken down.
  ~StateTest() override { state.Init(); }

  static std::string Organization(int id) {
    return std::to_string(id) + "\ttag\tRival " + std::to_string(id) + "\t100\t" +
           (id == 0 ? "1" : "0") +
           "\t2\t3\t4\t\t\t1&2\tCup\t0\tHall\t300\t200&100\t\t\t\t\t\t\t\t\t\t1";
  }
  OrganizationData& Org(int id) { return *hub.organizationData_[id]; }

  // The date lives in the save, not in the state, so Init does not stand in for this call. Year
  // and month count from 0.
  void SetDate(int year, int month, int week) {
    hub.save_->ints[quilmar::main::AppData::SAVEI_YEAR] = year;
    hub.save_->ints[quilmar::main::AppData::SAVEI_MONTH] = month;
    hub.save_->ints[quilmar::main::AppData::SAVEI_WEEK] = week;
  }

  // Every parameter of the battle rating at `rating`, so the rating is `rating`.
  void SetRating(int id, int rating) {
    for (int p = 0; p < CharacterData::PARAMID_MAX; p++) Person(id).param_[p] = rating;
  }
};

}  // namespace test
