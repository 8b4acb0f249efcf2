#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::system::social {

// The game's achievements, by their place in a table of the platform's keys.
class Achievement {
 public:
  static constexpr int ACHIEVEMENT_GRADE_BRONZE = 0;
  static constexpr int ACHIEVEMENT_GRADE_SILVER = 1;
  static constexpr int ACHIEVEMENT_GRADE_GOLD = 2;
  static constexpr int ACHIEVEMENT_GRADE_MAX = 3;

  struct AchievementData {
    int id_ = 0;
    String key_ = "";
    int64_t getDate_ = -1;  // When it was unlocked.
  };

  // Each row is an id and a key, separated by a tab.
  static void SetData(const Array<String>& rows);
  static Array<AchievementData> GetData() { return achievementDatas_; }
  // Empty for an unknown achievement.
  static String GetKey(int achievementId);

  static bool IsLogin();
  static void Show();
  static void LoadAll();
  static void ResetAll();
  // `progress` is in percent.
  static void Unlock(int achievementId, int progress, bool checkOnetime);
  // The platform keeps no points for unlocks: always 0.
  static int GetUnlockPoint() { return _getUnlockPoint(-1); }
  static int GetUnlockPoint(int achievementId) { return _getUnlockPoint(achievementId); }

  static inline Array<AchievementData> achievementDatas_;

 private:
  static int _getUnlockPoint(int achievementId);
};

}  // namespace pivra::morla::system::social
