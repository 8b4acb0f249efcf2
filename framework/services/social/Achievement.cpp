/*
 * Keeps a table of achievement keys and passes unlocks on to the plug-in. SetData must come first,
 * because GetKey and Unlock look achievements up by their row in that table. The table also holds
 * each unlock time, with -1 for not unlocked, which lets Unlock hold back repeats. These times are
 * kept in memory only and are set from this side, not from the platform's answer.
 */
#include "framework/services/social/Achievement.h"

#include <algorithm>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::system::social {

using native::PivraPlugin;
using util::Log;

void Achievement::SetData(const Array<String>& rows) {
  if (!rows) return;
  const Array<AchievementData> table(rows.Length());
  // The row number is what callers pass as achievementId; the parsed id_ plays no part in the
  // lookup. The first row, "7" and "abc", is therefore reached with 0, not 7.
  for (int i = 0; i < rows.Length(); i++) {
    const auto cells = rows[i].Split(u'\t');
    table[i] = {java::lang::JInteger::ParseInt(cells[0]), cells[1]};
  }
  // Assigned only when all rows are parsed, so an exception on the way leaves the previous table
  // in place.
  achievementDatas_ = table;
}

String Achievement::GetKey(int achievementId) {
  const String failure = String("Achievement.GetKey( ") + achievementId + " )    [ERROR]";
  if (!achievementDatas_) {
    Log::Info(failure + "Not Set Data");
  } else if (achievementId < 0 || achievementId >= achievementDatas_.Length()) {
    Log::Info(failure + "Array Over(" + achievementId + "/" + achievementDatas_.Length() + ")");
  } else {
    return achievementDatas_[achievementId].key_;
  }
  return "";
}

bool Achievement::IsLogin() { return PivraPlugin::IsAuthenticateNativeUser(); }
void Achievement::Show() { PivraPlugin::AchievementShow(); }
void Achievement::LoadAll() { PivraPlugin::AchievementLoad(); }

void Achievement::ResetAll() {
  if (achievementDatas_) {
    // Clearing the times lets Unlock with checkOnetime send these achievements again.
    for (AchievementData& data : achievementDatas_) data.getDate_ = -1;
  }
  PivraPlugin::AchievementResetAll();
}

void Achievement::Unlock(int achievementId, int progress, bool checkOnetime) {
  const String key = GetKey(achievementId);
  // The empty key also covers a missing table and an index out of range, so the access below
  // depends on this check.
  if (key.IsEmpty()) return;
  int64_t& unlockedAt = achievementDatas_[achievementId].getDate_;
  if (checkOnetime && unlockedAt != -1) {
    Log::Info("Achievement.Unlock( " + key + " )    ALREADY");
    return;
  }
  progress = std::clamp(progress, 0, 100);
  // Only full progress sets the time: 150 is clamped to 100 and does, while 40 is sent without it.
  // A repeat with checkOnetime off is sent again but keeps the first time.
  if (unlockedAt == -1 && progress == 100) unlockedAt = java::lang::JSystem::CurrentTimeMillis();
  Log::Info("Achievement.Unlock( " + key + " / " + progress + " )");
  PivraPlugin::AchievementSend(key, progress);
}

int Achievement::_getUnlockPoint(int achievementId) {
  if (!achievementDatas_) {
    Log::Info("Achievement._getUnlockPoint(" + String::Of(achievementId) +
              ")    [ERROR]Not Set Data");
  }
  return 0;
}

}  // namespace pivra::morla::system::social
