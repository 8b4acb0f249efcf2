#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::system::lineup::ui {

// One of the maker's other games, as the recommendation list describes it.
class LineupData : public Shareable {
 public:
  int GetGameId() const { return gameId_; }

 private:
  int gameId_ = 0;
};

// The maker's other games that the game recommends at its start, with a count of how often each
// was shown, which travels in the service record.
class LineupManager {
 public:
  // The packaged archive of the list and its pictures.
  static constexpr const char* LINEUP_ARCHIVE = "lineup.dat";

  static Ptr<LineupManager> GetInstance() { return instance_; }
  virtual ~LineupManager();

  void Init() {}
  // The show counters: an int16 count, then one byte a counter, read back signed. Null or empty
  // data leaves the counters as they are.
  void Load(const Bytes& data);
  Bytes Write() const;
  // Picks `num` entries to show at the start; never fails.
  void Start(int num);
  bool CheckShowableLineup() const { return showLineups_.Size() > 0; }
  Vector<Ref<LineupData>> GetShowableLineups() const { return showLineups_; }
  Array<int> GetShowCount() const { return showCount_; }

 protected:
  static inline Ptr<LineupManager> instance_;

  // Indexed by game id.
  Array<int> showCount_ = Array<int>(0);
  Vector<Ref<LineupData>> showLineups_;
};

}  // namespace pivra::morla::system::lineup::ui
