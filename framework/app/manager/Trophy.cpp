/*
 * Keeps a table of trophies in memory, stamps the time when one is unlocked and adds up the
 * points. SetData has to run first: without a table, looking up a single trophy logs an error and
 * answers locked or zero. Whether the set has a platinum trophy is cached, because LimitNum
 * depends on it, and is worked out again whenever the table or the store ids are set.
 */
#include "framework/app/manager/Trophy.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using common::cfg::Platforms;
using java::lang::JInteger;

constexpr const char* NO_TABLE = "    [ERROR]Not Set Data";
// The one size of set that comes with a platinum trophy.
constexpr int FULL_SET = 19;

void Report(const char* operation, int trophyId, const char* remark) {
  Log::Info(String("Trophy.") + operation + "(" + trophyId + ")" + remark);
}

}  // namespace

Array<Trophy::TrophyData> Trophy::trophyDatas_;

void Trophy::TrophyData::Load(const String& src) {
  const Array<String> cells = StringUtil::Split(src, "\t");
  id_ = JInteger::ParseInt(cells[0]);
  // A row with the id alone keeps the defaults: bronze, not hidden, locked. SetData passes just
  // the number, so its rows end here. A longer row needs all five cells.
  if (cells.Length() < 2) return;
  grade_ = JInteger::ParseInt(cells[1]);
  hide_ = JInteger::ParseInt(cells[2]) == 1;
  title_ = cells[3];
  explain_ = cells[4];
}

bool Trophy::IsEnable() {
  return Config::Platform() == Platforms::PS4 || Config::Platform() == Platforms::x86;
}

int Trophy::LimitNum() {
  if (HasPlatinum(false)) return 128;
  return Config::IsXbox() ? 100 : 6;
}

void Trophy::Initialise() { native::PivraPlugin::TrophyInitialise(); }
void Trophy::Terminate() { native::PivraPlugin::TrophyTerminate(); }

void Trophy::SetData(int trophyMax) {
  if (trophyMax < 1) return;
  trophyDatas_ = Array<TrophyData>(trophyMax);
  for (int i = 0; i < trophyMax; i++) trophyDatas_[i].Load(String::Of(i));
  // The cached answer has to follow the new table: 19 entries raise the limit to 128.
  HasPlatinum(true);
}

// A list of any other length than four is logged and leaves the old points in force.
void Trophy::SetPoints(const Array<int>& points) {
  if (points.Length() == TROPHY_GRADE_MAX) {
    std::ranges::copy(points, trophyPoints_.begin());
  } else {
    Log::Info(String("Trophy.SetPoints[ERROR]    points.Length = ") + points.Length() +
              "(MISMATCH)");
  }
}

int Trophy::GetUnlockPoint(int trophyId) {
  if (trophyId >= LimitNum()) return 0;
  if (!trophyDatas_) {
    Report("_getUnlockPoint", trophyId, NO_TABLE);
    return 0;
  }
  const TrophyData& trophy = trophyDatas_[trophyId];
  // With the default points an unlocked gold trophy is worth 18.
  return trophy.IsUnlocked() ? GetGradePoint(trophy.grade_) : 0;
}

int Trophy::GetUnlockPoint() {
  int sum = 0;
  // Ids from LimitNum on add 0, however long the table is.
  for (int i = 0; trophyDatas_ && i < trophyDatas_.Length(); i++) sum += GetUnlockPoint(i);
  return sum;
}

void Trophy::Unlock(int trophyId, bool checkOnetime) {
  if (trophyId >= LimitNum() || !IsEnable()) return;
  if (!trophyDatas_) return Report("Unlock", trophyId, NO_TABLE);
  TrophyData& trophy = trophyDatas_[trophyId];
  if (checkOnetime && trophy.IsUnlocked()) return Report("Unlock", trophyId, "    ALREADY");
  // Keeps the first unlock time, even when checkOnetime is off and the call is logged again.
  if (!trophy.IsUnlocked()) trophy.getDate_ = java::lang::JSystem::CurrentTimeMillis();
  Report("Unlock", trophyId, "");
}

bool Trophy::IsUnlock(int trophyId) {
  // Tested before the platform, so an id past the limit counts as unlocked even where trophies are
  // disabled.
  if (trophyId >= LimitNum()) return true;
  if (!IsEnable()) return false;
  if (trophyDatas_) return trophyDatas_[trophyId].IsUnlocked();
  Report("IsUnlock", trophyId, NO_TABLE);
  return false;
}

void Trophy::StartAchievementSystem(const Array<String>& achievementIds) {
  // Copies no more than the 100 slots hold. A shorter list leaves the later slots as they were.
  std::copy_n(achievementIds.begin(),
              std::min(achievementIds.Length(), STEAM_ACHIEVEMENT_IDS.Length()),
              STEAM_ACHIEVEMENT_IDS.begin());
  HasPlatinum(true);
}

String Trophy::GetAchievementId(int trophyId) {
  if (trophyId >= STEAM_ACHIEVEMENT_IDS.Length() || STEAM_ACHIEVEMENT_IDS[trophyId].IsNullOrEmpty())
    return nullptr;
  return STEAM_ACHIEVEMENT_IDS[trophyId];
}

int Trophy::GetAchievementIndex(const String& id) {
  const auto found = std::ranges::find(STEAM_ACHIEVEMENT_IDS, id);
  return found == STEAM_ACHIEVEMENT_IDS.end()
             ? -1
             : static_cast<int>(found - STEAM_ACHIEVEMENT_IDS.begin());
}

// Uses the cached answer unless a recheck is asked for or nothing has been worked out yet. Either
// the table's size or a gap at store id 0 followed by an id at 1 is enough.
bool Trophy::HasPlatinum(bool recheck) {
  if (recheck || platinumState_ == PLATINUM_UNKNOWN) {
    // Number 0 is the platinum trophy, which the desktop store has no id for.
    const bool has = (trophyDatas_ && trophyDatas_.Length() == FULL_SET) ||
                     (!GetAchievementId(0) && GetAchievementId(1));
    platinumState_ = has ? PLATINUM_ENABLE : PLATINUM_DISABLE;
  }
  return platinumState_ == PLATINUM_ENABLE;
}

}  // namespace pivra::morla::util
