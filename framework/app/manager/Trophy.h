#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// The table of achievements, with their grades and unlock times. Only the console and desktop-store
// targets have any; elsewhere nothing is ever unlocked.
class Trophy {
 public:
  static constexpr int TROPHY_GRADE_BRONZE = 0;
  static constexpr int TROPHY_GRADE_SILVER = 1;
  static constexpr int TROPHY_GRADE_GOLD = 2;
  static constexpr int TROPHY_GRADE_PLATINUM = 3;
  static constexpr int TROPHY_GRADE_MAX = 4;

  static constexpr int PLATINUM_UNKNOWN = -1;
  static constexpr int PLATINUM_DISABLE = 0;
  static constexpr int PLATINUM_ENABLE = 1;

  struct TrophyData {
    static constexpr int64_t LOCKED = -1;

    // Tab-separated: the id alone, or id, grade, hidden, title and description.
    void Load(const String& src);
    bool IsUnlocked() const { return getDate_ != LOCKED; }

    int id_ = 0;
    int grade_ = TROPHY_GRADE_BRONZE;
    bool hide_ = false;
    String title_ = "";
    String explain_ = "";
    int64_t getDate_ = LOCKED;
  };

  static bool IsEnable();
  // Trophies from this id on do not exist on the platform, and count as unlocked.
  static int LimitNum();
  static void Initialise();
  static void Terminate();

  static void SetData(int trophyMax);
  static Array<TrophyData> GetData() { return trophyDatas_; }
  // One for each grade.
  static void SetPoints(const Array<int>& points);
  static int GetGradePoint(int grade) { return trophyPoints_[grade % TROPHY_GRADE_MAX]; }
  static int GetUnlockPoint(int trophyId);
  // The sum over the table.
  static int GetUnlockPoint();

  static void Unlock(int trophyId, bool checkOnetime = true);
  static bool IsUnlock(int trophyId);
  static bool shouldUnlock(int trophyId) { return IsEnable() && !IsUnlock(trophyId); }
  static void Lock(int /*trophyId*/) {}
  static void Clear() {}
  static void Update() {}

  // The store's own ids, by trophy number.
  static void StartAchievementSystem(const Array<String>& achievementIds);
  // Absent when the trophy has none.
  static String GetAchievementId(int trophyId);
  static int GetAchievementIndex(const String& id);

  static inline FixedArray<String, 100> STEAM_ACHIEVEMENT_IDS;

 private:
  static bool HasPlatinum(bool recheck);

  static inline FixedArray<int, TROPHY_GRADE_MAX> trophyPoints_{3, 6, 18, 36};
  static inline int platinumState_ = PLATINUM_UNKNOWN;
  static Array<TrophyData> trophyDatas_;
};

}  // namespace pivra::morla::util
