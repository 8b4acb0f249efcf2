#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::system::social {

// The game's leaderboards, by their place in a table of the platform's keys.
class Leaderboard {
 public:
  // What IsEndRankingLoad answers; above 0 the result is ready.
  static constexpr int RESULT_CONNECTING = -1;
  static constexpr int RESULT_ERROR = -2;
  static constexpr int RESULT_ERROR_OS = -3;
  static constexpr int RESULT_ERROR_NODATA = -4;
  static constexpr int RESULT_ERROR_CLOSE = -5;

  struct LeaderboardData {
    int id_ = 0;
    String key_ = "";
    String title_ = "";
    int score_ = 0;
    int ranking_ = 0;
    int64_t date_ = -1;
    bool enable_ = true;
  };

  // Each row is an id, a key and, optionally, 0 to disable it and a title, separated by tabs.
  static void SetData(const Array<String>& rows);
  static Array<LeaderboardData> GetData() { return leaderboardDatas_; }
  // Empty for an unknown or disabled leaderboard.
  static String GetKey(int leaderboardId);
  // Joined by "|".
  static String GetAllKey();

  static bool IsLogin();
  static void Show();
  static void Send(int leaderboardId, int64_t score);
  // False when there is nothing to load.
  static bool StartRankingLoad();
  static int IsEndRankingLoad();
  static String GetResultRankingLoad();

  static inline Array<LeaderboardData> leaderboardDatas_;
};

}  // namespace pivra::morla::system::social
