#include "framework/services/social/Leaderboard.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::system::social {

using java::lang::JInteger;
using native::PivraPlugin;
using util::Log;

void Leaderboard::SetData(const Array<String>& rows) {
  if (!rows) return;
  const Array<LeaderboardData> table(rows.Length());
  for (int i = 0; i < rows.Length(); i++) {
    const auto cells = rows[i].Split(u'\t');
    table[i] = {JInteger::ParseInt(cells[0]), cells[1]};
    if (cells.Length() > 2) table[i].enable_ = JInteger::ParseInt(cells[2]) != 0;
    if (cells.Length() > 3) table[i].title_ = cells[3];
  }
  leaderboardDatas_ = table;
}

String Leaderboard::GetKey(int leaderboardId) {
  const String failure = String("Leaderboard.GetKey( ") + leaderboardId + " )    [ERROR]";
  if (!leaderboardDatas_) {
    Log::Info(failure + "Not Set Data");
  } else if (leaderboardId < 0 || leaderboardId >= leaderboardDatas_.Length()) {
    Log::Info(failure + "Array Over(" + leaderboardId + "/" + leaderboardDatas_.Length() + ")");
  } else if (!leaderboardDatas_[leaderboardId].enable_) {
    Log::Info(failure + "Flag Disable");
  } else {
    return leaderboardDatas_[leaderboardId].key_;
  }
  return "";
}

String Leaderboard::GetAllKey() {
  if (!leaderboardDatas_) return "";
  String keys = "";
  for (const LeaderboardData& data : leaderboardDatas_) {
    if (data.enable_ && !data.key_.IsEmpty()) keys += (keys.IsEmpty() ? "" : "|") + data.key_;
  }
  Log::Info("GetAllKey(" + keys + ")");
  return keys;
}

bool Leaderboard::IsLogin() { return PivraPlugin::IsAuthenticateNativeUser(); }
void Leaderboard::Show() { PivraPlugin::ShowScores(); }

void Leaderboard::Send(int leaderboardId, int64_t score) {
  const String key = GetKey(leaderboardId);
  if (key.IsEmpty()) return;
  Log::Info("Leaderboard.SendS( " + key + " / " + score + " )");
  PivraPlugin::SendScore(key, score);
}

bool Leaderboard::StartRankingLoad() {
  const String keys = GetAllKey();
  Log::Info("StartRankingLoad(" + keys + ")");
  if (keys.IsEmpty()) return false;
  PivraPlugin::StartRankingLoad(keys);
  return true;
}

int Leaderboard::IsEndRankingLoad() { return PivraPlugin::IsEndRankingLoad(); }
String Leaderboard::GetResultRankingLoad() { return PivraPlugin::GetResultRankingLoad(); }

}  // namespace pivra::morla::system::social
