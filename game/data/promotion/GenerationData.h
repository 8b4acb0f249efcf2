/*
 * Keeps a generation's table columns, filled by Load, next to the state that Init resets for a new
 * game.
 */
#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A generation of wrestlers with its level-up bonuses.
class GenerationData : public BaseData {
 public:
  // Zero keeps paramI_ empty: a generation has no numbers of its own to save.
  static constexpr int PARAMI_MAX = 0;

  GenerationData();
  explicit GenerationData(const String& src);
  void Load(const String& src);

  static void Setting() {}
  void NewGame() { Init(); }
  void Init();
  void ChangeState(int nextState);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;
  // One shared bit is enough: with spProcType_ 6, both 2 and 3 give true.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  String name_;
  int spProcType_ = 0;
  int lvUpBonus_price_ = 0;
  int lvUpBonus_natureP_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
};

}  // namespace quilmar::data
