#pragma once

#include <vector>

#include "game/data/story/EventData.h"
#include "tests/game/state/StateFixture.h"

namespace test {

// The state's fixture with events that do nothing, so that the game state's runs of events and
// popups can be counted.
class EventsTest : public StateTest {
 protected:
  EventsTest() {
    hub.eventData_ = Array<Ref<quilmar::data::EventData>>(450);
    for (int id = 0; id < hub.eventData_.Length(); id++) {
      auto row = MakeRef<quilmar::data::EventData>();
      row->id_ = id;
      row->termsScript_ = Array<Array<int>>(0);
      row->execsScript_ = Array<Array<int>>(0);
      hub.eventData_[id] = row;
    }
    hub.eventNum_ = Array<int>(hub.eventData_.Length());
    for (int id = 0; id < hub.popupData_.Length(); id++) hub.popupData_[id]->id_ = id;
  }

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
