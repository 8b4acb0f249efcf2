// How long the wrestler's latest run of one kind of attack is.
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"

namespace quilmar::game {

// Both lists are read backwards from their last entry, each count stops at the first entry that
// breaks the run, and the smaller count is returned, so four matching attacks with two matching
// hits give 2.
int Character2::Get_attackTypeComboNum(int attackType) const {
  const auto& moves = main::AppData::GetInstance()->actionData_;
  int attacks = 0;
  for (int i = attackDataList_.Size() - 1; i >= 0; i--) {
    const Array<int>& entry = attackDataList_[i];
    const int id = entry && entry.Length() > 0 ? entry[0] : -1;
    // An empty entry, a negative id or an id without a move ends the run too.
    if (id < 0 || !moves || id >= moves.Length() || !moves[id] ||
        moves[id]->attackType_ != attackType)
      break;
    attacks++;
  }
  int hits = 0;
  for (int i = hitInfoList.Size() - 1; i >= 0; i--) {
    if (hitInfoList[i][0] != attackType || hitInfoList[i][1] != 1) break;
    hits++;
  }
  return attacks < hits ? attacks : hits;
}

}  // namespace quilmar::game
