// The facility's balloon queue, the light of its decorations and the bonus pick-up effect.
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

constexpr int FUKIDASHI_KIND = 0;
constexpr int FUKIDASHI_COUNT = 1;

}  // namespace

void Tenant::Regist_fukidashi(int kind, int index, const Array<int>& ints) {
  for (int i = 0; i < tenantFukidashi_.Size(); i++) {
    if (tenantFukidashi_[i][FUKIDASHI_KIND] == kind) return;
  }
  const int extra = ints ? ints.Length() : 0;
  const Array<int> entry(2 + extra);
  entry[FUKIDASHI_KIND] = kind;
  for (int i = 0; i < extra; i++) entry[2 + i] = ints[i];
  if (index == -1) {
    tenantFukidashi_.Add(entry);
  } else {
    tenantFukidashi_.InsertElementAt(entry, index);
  }
}

void Tenant::Update_fukidashi() {
  if (tenantFukidashi_.IsEmpty()) return;
  const Array<int> first = tenantFukidashi_[0];
  first[FUKIDASHI_COUNT] += 1;
  if (first[FUKIDASHI_COUNT] >= TF_END_TIME[first[FUKIDASHI_KIND]]) {
    tenantFukidashi_.RemoveElementAt(0);
  }
}

}  // namespace quilmar::game
