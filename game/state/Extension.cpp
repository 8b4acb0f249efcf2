/*
 * Takes the town through an extension and keeps the timers of the building effects. Proc_extend
 * stores the step, refreshes the map and hands over to the screens; End_extend closes that screen
 * phase, runs the events and brings the main music back. The building effects are reset and
 * counted down on their own, through the same paramI_ array.
 */
#include "Rows.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

int UserData::Get_extendIndex() { return paramI_[PARAMI_EXTEND_INDEX]; }

void UserData::Set_extendIndex(int extendIndex) { paramI_[PARAMI_EXTEND_INDEX] = extendIndex; }

void UserData::Proc_extend(int extendIndex) {
  // An index at or beyond the last range leaves the town at its last step.
  if (!Map::EXTEND_RANGE || extendIndex >= Map::EXTEND_RANGE.Length()) return;
  paramI_[PARAMI_EXTEND_INDEX] = extendIndex;
  Map::Proc_updateMapchip("UserData.Proc_extend", false);
  Map::Init_guestRouteCache();
  main::screens::BeginTownExtension();
}

void UserData::End_extend() {
  main::AppData& hub = *main::AppData::GetInstance();
  main::screens::EndTownExtension();
  hub.ExecEvent(rows::EVENT_EVERY_EXTENSION, "", Array<int>(0), 0, -1, -1, -1);
  // The first-extension event follows the repeating one, and only while it has not run before.
  if (!hub.CheckAlreadyEvent(rows::EVENT_FIRST_EXTENSION))
    hub.ExecEvent(rows::EVENT_FIRST_EXTENSION, "", Array<int>(0), 0, -1, -1, -1);
  hub.Play_bgmMain();
}

void UserData::Init_buildEff() {
  for (int k = 0; k < 3; k++) {
    // Adding k reaches three slots, so the three ids of each group must stay consecutive.
    paramI_[PARAMI_BUILDEFF_REST_ADD1 + k] = 0;
    paramI_[PARAMI_BUILDEFF_EFF_PARAM1 + k] = Get_clubHouseAllParam(k);
  }
  buildEffList_.RemoveAllElements();
}

void UserData::Update_buildEff() {
  // The last time in the table is the life of an entry: with 30 there, an entry goes on the update
  // that brings its wait to 30.
  const int end = BUILDEFF_EFF_TIME[BUILDEFF_EFF_TIME.Length() - 1];
  // Runs from the end, so that a removal does not shift entries still to be visited.
  for (int i = buildEffList_.Size() - 1; i >= 0; i--) {
    const Array<int> entry = buildEffList_[i];
    entry[BUILDEFF_INDEX_WAIT]++;
    if (entry[BUILDEFF_INDEX_WAIT] >= end) buildEffList_.RemoveElementAt(i);
  }
  if (paramI_[PARAMI_BUILD_EFFCNT] > 0) paramI_[PARAMI_BUILD_EFFCNT]--;
}

}  // namespace quilmar::game
