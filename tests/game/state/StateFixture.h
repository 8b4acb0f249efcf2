#pragma once

#include "framework/storage/records/Property.h"
#include "game/data/story/EventData.h"
#include "game/data/story/PopupData.h"
#include "tests/game/data/RowsFixture.h"

namespace test {

// The rows of the person fixture, with events that do nothing and popups that count, so that
// the game state's runs of events and popups can be seen.
class StateTest : public RowsTest {
 protected:
  using UserData = quilmar::game::UserData;

  StateTest() {
    LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2)});
    quilmar::main::AppData::udat_ = &state;
    state.Init();
    hub.eventData_ = Array<Ref<quilmar::data::EventData>>(450);
    for (int id = 0; id < hub.eventData_.Length(); id++) {
      auto row = MakeRef<quilmar::data::EventData>();
      row->id_ = id;
      row->termsScript_ = Array<Array<int>>(0);
      row->execsScript_ = Array<Array<int>>(0);
      hub.eventData_[id] = row;
    }
    hub.eventNum_ = Array<int>(hub.eventData_.Length());
    hub.popupData_ = Array<Ref<quilmar::data::PopupData>>(30);
    for (int id = 0; id < hub.popupData_.Length(); id++) {
      auto row = MakeRef<quilmar::data::PopupData>();
      row->id_ = id;
      row->str_ = "<0>";
      row->dispTime_ = 40;
      hub.popupData_[id] = row;
    }
  }
  ~StateTest() override { state.Init(); }

  int64_t& Money() { return hub.save_->lngs[quilmar::main::AppData::SAVEL_MONEY]; }
  void SetMonth(int month) { hub.save_->ints[quilmar::main::AppData::SAVEI_MONTH] = month; }
  int Runs(int eventId) { return hub.eventNum_[eventId]; }
  // The popups queued so far, by id.
  std::vector<int> PopupIds() {
    std::vector<int> ids;
    for (const auto& popup : hub.popupMessages_) ids.push_back(popup->id);
    return ids;
  }
};

}  // namespace test
