/*
 * Holds the number rules around a match: comparing the two sides, stepping tactics, sharing out
 * the stadium audience, drawing presents, growing wrestlers, and working out money, friendship and
 * press comments. Most functions turn plain values into a result, while the random ones draw
 * through Rand, so the order of their draws shapes the outcome. Growth runs in two stages:
 * PlanGrowth decides everything, then ApplyGrowth writes the plan to the same team in the same
 * order. DrawPresents and PlanGrowth also leave their latest weights in arrays shared through
 * AfterMatch, and AdvanceTournament changes the user's state directly.
 */
#include "game/subscreens/match/MatchRules.h"

#include <algorithm>
#include <cstdlib>

#include "Rows.h"
#include "framework/foundation/math/Graph.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubFormTables.h"
#include "game/subscreens/SubFormTypes.h"
#include "game/subscreens/match/AfterMatch.h"
#include "game/subscreens/match/MatchEnd.h"
#include "game/town/GameUtil.h"

namespace quilmar::form::matchrules {

using data::CharacterData;
using game::GameUtil;
using pivra::morla::graph::Graph;

namespace {

int Rand(int n) { return GameUtil::Random(n); }

// Null members add nothing. HP is read through Get_gameHp with the side number, so callers must
// pass 0 for the player's side and 1 for the other, as CompareSides does.
int SideTotal(const Vector<Ptr<CharacterData>>& side, int param, int hpSide) {
  int total = 0;
  for (const auto& c : side) {
    if (!c) continue;
    total += param == CharacterData::PARAMID_HP ? c->Get_gameHp(hpSide) : c->Get_param(param, 0);
  }
  return total;
}

// Ascending by key, by exchanges; the order of equal keys is part of the rule.
template <class T, class Key>
void ExchangeSort(Vector<T>& list, Key key) {
  // Swaps reach across the list, so equal keys can change places: 2a, 2b, 1 becomes 1, 2b, 2a. A
  // stable library sort would give a different order.
  for (int i = 0; i + 1 < list.Size(); i++) {
    for (int j = list.Size() - 1; j > i; j--) {
      if (key(list.Get(j)) < key(list.Get(i))) {
        const T tmp = list.Get(i);
        list.Set(list.Get(j), i);
        list.Set(tmp, j);
      }
    }
  }
}

}  // namespace

// ---- Strength comparison

Comparison CompareSides(const Vector<Ptr<CharacterData>>& mine,
                        const Vector<Ptr<CharacterData>>& theirs, bool withCharm) {
  Comparison c;
  Vector<int> params{CharacterData::PARAMID_HP, CharacterData::PARAMID_STAMINA,
                     CharacterData::PARAMID_POWER, CharacterData::PARAMID_AGILITY,
                     CharacterData::PARAMID_TECHNIQUE};
  if (withCharm) params.Add(CharacterData::PARAMID_CHARM);
  for (const int p : params) {
    const int a = SideTotal(mine, p, 0);
    const int b = SideTotal(theirs, p, 1);
    // A tie gives neither side a point, so the two scores need not add up to the number of
    // parameters compared.
    if (a > b) c.point1++;
    if (b > a) c.point2++;
  }
  return c;
}

// A sixth point, possible when charm counts, folds into 5. While continueGameNum is 0 the early
// matches are capped too: 5 points give 3 in match 1 and 4 in match 2.
int RatingIndex(int point1, int continueGameNum, int matchNum) {
  int index = std::clamp(point1, 0, 5);
  if (continueGameNum == 0) {
    const int cap = matchNum <= 1 ? 3 : matchNum == 2 ? 4 : 5;
    index = std::min(index, cap);
  }
  return index;
}

// A lead of one point still counts as even: 3 to 2 is even, 3 to 1 is ahead.
int BattleInfoEvent(const Comparison& c) {
  if (std::abs(c.point1 - c.point2) <= 1) return rows::EVENT_CARD_EVEN;
  return c.point1 > c.point2 ? rows::EVENT_CARD_AHEAD : rows::EVENT_CARD_BEHIND;
}

// The lower side gets 3, and the higher side gets 1 for a clear lead or 2 for a narrow one. The
// margin grows with the sum: at a sum of 100 it is 50, so 80 against 20 gives {1, 3} and 70
// against 30 gives {2, 3}.
FixedArray<int, 2> ParamRowMarks(int mine, int theirs) {
  if (mine == theirs) return {5, 5};
  const int margin = GameUtil::RateConvert(mine + theirs, 100, 2000, 50, 500, false);
  const int diff = std::abs(mine - theirs);
  const int strong = diff > margin ? 1 : 2;
  return mine > theirs ? FixedArray<int, 2>{strong, 3} : FixedArray<int, 2>{3, strong};
}

// ---- Tactics

TacticsStep StepTactics(int k, int v, int o, int direction) {
  TacticsStep s;
  s.value = v;
  // The value wraps within 0 to 10 - o, so value and o never add up to more than 10. With o = 3,
  // stepping up from 7 returns to 0.
  const int p = 11 - o;
  if (p < 1) return s;
  const int next = direction < 0 ? Mod(v + p - 1, p) : Mod(v + 1, p);
  s.value = next;
  // With o = 10 the only value is 0, so the step changes nothing and no explanation is raised.
  if (next == v) return s;
  // The explanation depends on the new sum and the direction: index 1 when stepping down lands
  // below 5, index 0 when stepping up lands on 6 or more. A sum of exactly 5 explains nothing.
  const int sum = next + o;
  if (direction < 0 && sum < 5) {
    s.explainRow = k;
    s.explainIndex = 1;
  } else if (direction > 0 && sum >= 6 && sum <= 10) {
    s.explainRow = k;
    s.explainIndex = 0;
  }
  return s;
}

// ---- Stadium entry

int StadiumFigureCount(int eva) { return GameUtil::RateConvert(eva, 0, 1000, 10, 35, true); }

int StadiumVisitors(int eva, int capacity) {
  return GameUtil::RateConvert(eva, 0, 1000, capacity / 100, capacity, true);
}

// The end values 1 and 2 * visitors / n - 1 average about visitors / n. With few visitors the end
// value drops to 0 or below, as with 4 visitors and 10 figures, where it is -1; StadiumShares
// handles such weights.
int StadiumWeight(int k, int n, int visitors) {
  return Graph::Easing(1, Div(2 * visitors, n) - 1, n - 1, k, -70);
}

// Only the left and right edges are held inside the picture. Boxes that merely touch do not
// overlap, because the comparisons are strict.
bool StadiumBalloonClear(const Vector<BalloonBox>& shown, const BalloonBox& box,
                         const BalloonBox& picture) {
  if (box.left < picture.left || box.right > picture.right) return false;
  for (const BalloonBox& o : shown) {
    if (box.left < o.right && o.left < box.right && box.top < o.bottom && o.top < box.bottom) {
      return false;
    }
  }
  return true;
}

Vector<int> StadiumShares(const Vector<int>& weights, int visitors) {
  Vector<int> shares;
  const int n = weights.Size();
  int total = 0;
  for (const int w : weights) total += std::max(w, 0);
  int rest = std::max(visitors, 0);
  // A small audience leaves weights of 0 or below: such figures bring nobody, and the fixed
  // first shares never take more than is left, so that no share falls below 0.
  for (int k = 0; k < n; k++) {
    int share = 0;
    if (k < 3) {
      share = 1;
    } else if (total > 0) {
      const float per = static_cast<float>(visitors) / static_cast<float>(total);
      share = ToInt(per * static_cast<float>(std::max(weights[k], 0)));
    }
    // Bounding by what is left keeps the running sum within the audience, even when the fixed
    // shares have already used part of it.
    share = std::clamp(share, 0, rest);
    rest -= share;
    shares.Add(share);
  }
  // The last figure takes the rounding remainder, so the shares add up to the audience. For 10
  // visitors and weights 1, 1, 1, 2, 3 the shares are 1, 1, 1, 2, 3 with 2 left over, making the
  // last one 5.
  if (n > 0) shares.Set(shares[n - 1] + rest, n - 1);
  return shares;
}

// ---- Audience

Vector<Ptr<CharacterData>> AttendingGuests(const Ptr<data::OrganizationData>& organization) {
  Vector<Ptr<CharacterData>> rows;
  // Organisation 1 uses bit 0, and a null organisation is treated the same way. The modulo keeps
  // the shift below the 32-bit width.
  const int b = std::max((organization ? organization->id_ : 0) - 1, 0);
  const uint32_t bit = 1U << (static_cast<uint32_t>(b) % 32U);
  for (const auto& row : CharacterData::data_guestList) {
    if (!row) continue;
    if (row->state_ == data::BaseData::STATE_FINDED ||
        (static_cast<uint32_t>(row->customerAppearFlag_) & bit) != 0) {
      rows.Add(row);
    }
  }
  return rows;
}

// ---- Audience presents

int PresentGiverCount(int voltage, int gaugeMax) {
  // One giver comes for each tenth of the gauge, up to 11: voltage 55 on a gauge of 100 gives 5. A
  // gauge below 10 would make the step 0, so it returns before dividing.
  const int step = gaugeMax / 10;
  if (step == 0) return 0;
  return std::min(voltage / step, 11);
}

// Inverse of PresentGiverCount for a zero-based index: on a gauge of 100, giver 0 appears at 10
// and giver 4 at 50.
int PresentAppearVoltage(int index, int gaugeMax) { return gaugeMax / 10 * (index + 1); }

float PresentItemMultiplier(int voltage, int rate) {
  return GameUtil::RateConvert(static_cast<float>(voltage), static_cast<float>(rate / 5),
                               static_cast<float>(rate), 0.5F, 1.5F, true);
}

int PresentGiverX(int g, int n) {
  // The first five stand at 0, 26 and 52 to either side; the later six fill the gaps between and
  // outside them, in the second row set by PresentGiverZ.
  static constexpr FixedArray<int, 11> X{0, -26, 26, -52, 52, -13, 13, -39, 39, -65, 65};
  const int x = g >= 0 && g < 11 ? X[g] : 0;
  // Two or four givers have no middle one, so a shift of 13 centres them: 0 and -26 become 13 and
  // -13.
  return n < 5 && n % 2 == 0 ? x + 13 : x;
}

int PresentGiverZ(int g) { return g < 5 ? 0 : 11; }

FixedArray<int, 3> PrizeWeights(int f) {
  FixedArray<int, 3> w{};
  for (int i = 0; i < 3; i++) {
    w[i] = GameUtil::RateConvert(f, 0, 100, AfterMatch::PRIZEPATTERN_DATA[i][1],
                                 AfterMatch::PRIZEPATTERN_DATA[i][0], true);
  }
  return w;
}

PresentDraw DrawPresents(int n, float itemMultiplier, int meanEva,
                         const Ptr<data::OrganizationData>& organization, int guestRows,
                         const Vector<Ptr<data::ItemData>>& drops) {
  PresentDraw d;
  const int f = Graph::Easing(0, 100, 100, Rand(100), 30);
  const FixedArray<int, 3> weights = PrizeWeights(f);
  for (int i = 0; i < 3; i++) AfterMatch::WORK_PRIZEPATTERN_ARY[i] = weights[i];
  // The table opened here is closed after the loop, so an early return from the loop would skip
  // End_randTable.
  GameUtil::Start_randTable();
  for (int g = 0; g < n; g++) {
    // Looks and presents grow together, one each per giver, so the same index serves both. A look
    // of -1 means there is no guest row to choose from.
    d.looks.Add(guestRows > 0 ? Rand(guestRows) : -1);
    const int pattern = GameUtil::GetAryRateIndex2(Span<const int>(weights.data(), 3));
    Present p;
    bool training = pattern == 1;
    if (pattern == 0) {
      const auto item = data::ItemData::Get_matchBonusItem(
          ToInt(itemMultiplier * static_cast<float>(meanEva)), organization);
      if (item) {
        p = Present{0, PRESENT_KIND_ITEM, item->id_, 1, 1};
      } else {
        // When no item suits the value, the giver brings training points instead of nothing.
        training = true;
      }
    }
    if (training) {
      p = Present{2, PRESENT_KIND_TRAINING, 0, 3 + Rand(7), 1};
    } else if (pattern == 2) {
      p = Present{1, PRESENT_KIND_SATISFACTION, 0, 2 + Rand(6), 1};
    }
    // A drop replaces the present already drawn for that giver, so the earlier random draws are
    // spent either way.
    if (g < drops.Size() && drops[g]) {
      p = Present{drops[g]->equipItemDropRate_ < 14 ? 4 : 3, PRESENT_KIND_ITEM, drops[g]->id_, 1,
                  1};
    }
    d.presents.Add(p);
  }
  GameUtil::End_randTable();
  return d;
}

Vector<Present> MergePresents(const Vector<Present>& presents) {
  Vector<Present> list;
  for (const Present& p : presents) {
    bool merged = false;
    // Only point presents are summed; items stay separate even when their ids match. Training
    // presents of 5 and 7 become one with value 12 and num 2.
    if (p.kind == PRESENT_KIND_TRAINING || p.kind == PRESENT_KIND_SATISFACTION) {
      for (int i = 0; i < list.Size(); i++) {
        if (list[i].kind == p.kind && list[i].dataId == p.dataId) {
          Present sum = list[i];
          sum.value += p.value;
          sum.num += 1;
          list.Set(sum, i);
          merged = true;
          break;
        }
      }
    }
    if (!merged) list.Add(p);
  }
  // Items come first, then training, then satisfaction.
  ExchangeSort(list, [](const Present& p) {
    return p.kind == PRESENT_KIND_TRAINING ? 10 : p.kind == PRESENT_KIND_SATISFACTION ? 11 : 2;
  });
  return list;
}

// ---- Growth

GrowthPlan PlanGrowth(const Vector<Ptr<CharacterData>>& team, int rate) {
  GrowthPlan plan;
  const int n = std::min(team.Size(), 3);
  Vector<Ref<GrowthEntry>> queue;
  const auto& numbers = AfterMatch::AFTERMATCH_GLOW_FUKIDASHINUM_DATA;
  const int lo = GameUtil::RateConvert(rate, 0, 100, numbers[0][0], numbers[1][0], true);
  const int hi = GameUtil::RateConvert(rate, 0, 100, numbers[0][1], numbers[1][1], true);
  for (int c = 0; c < n; c++) {
    // The count includes both ends: lo 2 and hi 4 give 2, 3 or 4 rolls.
    const int k = lo + Rand(hi - lo + 1);
    for (int i = 0; i < k; i++) {
      const int p = Rand(7);
      const int a = Rand(3);
      const int r = Rand(100);
      // Gives 1 to 4 points. Weight is the one parameter that goes down, and repeated rolls of a
      // parameter add to its existing entry.
      int amount = a + 1 + (r < 50 ? 1 : 0);
      if (p == CharacterData::PARAMID_WEIGHT) amount = -amount;
      bool found = false;
      for (const auto& e : queue) {
        if (e->chara == c && e->kind == p) {
          e->add += amount;
          found = true;
          break;
        }
      }
      if (!found) queue.Add(MakeRef<GrowthEntry>(GrowthEntry{c, p, amount}));
    }
  }
  for (int c = 0; c < n; c++) {
    const auto& w = team[c];
    for (int t = 1; t <= 4; t++) {
      const int e = w ? w->matchAttackTypeAry[t][CharacterData::MAP_IDX_ADDEXP] : 0;
      // A type that levels up becomes a visible entry of kind 10 + t, and its silent experience is
      // 0 so ApplyGrowth adds none for it. Other types keep their experience in silentExp.
      if (w && w->Is_addExpLvUp(t, e)) {
        queue.Add(MakeRef<GrowthEntry>(GrowthEntry{c, 10 + t, e}));
        plan.silentExp[c][t] = 0;
      } else {
        plan.silentExp[c][t] = e;
      }
    }
  }
  for (int c = 0; c < n; c++) {
    const int base = GameUtil::RateConvert(rate, 0, 100, 1, 10, true);
    const float share = team.Size() == 2 ? 0.7F : team.Size() == 3 ? 0.4F : 1.0F;
    const int r = Rand(3);
    // Popularity varies by one either way but is at least 1. At rate 100 a team of three has 10 *
    // 0.4 = 4, so each gains 3 to 5.
    const int gain = std::max(1, ToInt(share * static_cast<float>(base)) + r - 1);
    queue.Add(MakeRef<GrowthEntry>(GrowthEntry{c, 20, gain}));
  }
  // Groups entries by wrestler, then by kind; this works because kinds stay below 100.
  ExchangeSort(queue, [](const Ref<GrowthEntry>& e) { return e->chara * 100 + e->kind; });
  // Both lists hold references to the same entries, so the bonuses added below through plan.queue
  // also reach plan.all, which ApplyGrowth reads. Weight is left out of the queue and so gets no
  // bonus.
  for (const auto& e : queue) plan.all.Add(e);
  for (const auto& e : queue) {
    if (e->kind != CharacterData::PARAMID_WEIGHT) plan.queue.Add(e);
  }
  const auto& table = AfterMatch::AFTERMATCH_GLOW_BONUS_FUKIDASHI_RATE;
  for (const auto& e : plan.queue) {
    int m = std::abs(e->add);
    int size = 0;
    if (e->kind <= 6) {
      const auto& w = team[e->chara];
      const int eva = std::min(w ? w->Get_paramGlowEva(e->kind) : 0, 1000);
      FixedArray<int, 3> weights{};
      for (int j = 0; j < 3; j++) {
        weights[j] = GameUtil::RateConvert(eva, 0, 1000, table[0][j], table[1][j], true);
        AfterMatch::AFTERMATCH_GLOW_BONUS_ARY[j] = weights[j];
      }
      const int b = GameUtil::GetAryRateIndex2(Span<const int>(weights.data(), 3));
      if (b == 1) m += 3 + Rand(5);
      if (b == 2) m += 7 + Rand(9);
      e->add = e->add < 0 ? -m : m;
      // The size is taken after the bonus: 4 points with a bonus of 15 make 19, size 2. Popularity
      // below uses lower limits, and sizes stays parallel to plan.queue.
      size = m > 14 ? 2 : m > 6 ? 1 : 0;
    } else if (e->kind >= 11 && e->kind <= 14) {
      size = 1;
    } else {
      size = m > 7 ? 2 : m > 3 ? 1 : 0;
    }
    plan.sizes.Add(size);
  }
  return plan;
}

void ApplyGrowth(const GrowthPlan& plan, const Vector<Ptr<CharacterData>>& team) {
  // Reads plan.all rather than the queue so that weight changes are applied as well.
  for (const auto& e : plan.all) {
    if (e->chara >= team.Size() || !team[e->chara]) continue;
    CharacterData& w = *team[e->chara];
    if (e->kind <= 6) w.Add_param(e->kind, e->add, "試合終了後");
    if (e->kind == 20) w.Add_popular(e->add, 50);
  }
  for (int c = 0; c < std::min(team.Size(), 3); c++) {
    if (!team[c]) continue;
    for (int t = 1; t <= 4; t++) team[c]->Add_attackType_exp(t, plan.silentExp[c][t], false);
  }
}

// ---- Organization friendship, visitors and fight money

int ElapsedPercent(float gameTime, int matchTime) { return Div(ToInt(gameTime) * 100, matchTime); }

int FriendshipGain(int voltage, int elapsedPercent) {
  int g = voltage / 10;
  if (elapsedPercent < 20) g = g * 25 / 100;
  return g;
}

int OpponentFriendGain(int voltage, int opponents) {
  // Integer division at each step makes the order matter. Voltage 100 gives 700 here, hence 7 for
  // one opponent, 4 for two and 3 for three or more.
  const int t = voltage / 10 * 70;
  if (opponents == 2) return t / 100 * 65 / 100;
  if (opponents >= 3) return t / 200;
  return t / 100;
}

int FightMoney(int voltage, int guestEva, int organizationId, bool lost, bool wonFinal) {
  const int x = voltage + guestEva / 2;
  int money = GameUtil::RateConvert(x, 0, 1000, 100 * organizationId + 100,
                                    500 * organizationId + 3000, false);
  if (lost) money /= 2;
  // The final's bonus comes after the halving, and rounding down to hundreds comes last: 150 pays
  // 100.
  if (wonFinal) money += 5000 * organizationId;
  return money / 100 * 100;
}

int CommentGroup(bool tournament, bool wonFinal, bool lost, int elapsedPercent, int voltage,
                 int gaugeMax) {
  // Tournament results take priority, so a short tournament match still gets a tournament comment.
  if (tournament) {
    if (wonFinal) return MatchEnd::AGO_COMMENTID_TOURNAMNET_VICTORY;
    return lost ? MatchEnd::AGO_COMMENTID_TOURNAMNET_LOSE : MatchEnd::AGO_COMMENTID_TOURNAMNET_WIN;
  }
  if (elapsedPercent < 20) return MatchEnd::AGO_COMMENTID_MATCHTIME_SHORT;
  const int p = Div(voltage * 100, gaugeMax);
  if (p < 50) return MatchEnd::AGO_COMMENTID_NORMAL1;
  if (p >= 100) return MatchEnd::AGO_COMMENTID_NORMAL3;
  return MatchEnd::AGO_COMMENTID_NORMAL2;
}

FriendShown ShowFriendship(const data::OrganizationData& org, int startLevel, int points) {
  FriendShown s;
  s.level = startLevel;
  s.points = points;
  for (;;) {
    const int need = org.Get_nextLvUpExp(s.level);
    // A need of 0 or less ends the climb; without that test the loop might never finish. With
    // needs of 10 and 20, 35 points raise two levels and leave 5.
    if (need <= 0 || s.points < need) break;
    s.points -= need;
    s.level++;
  }
  s.levelsUp = s.level - startLevel;
  s.rate = Div(s.points * 100, org.Get_nextLvUpExp(s.level));
  return s;
}

// ---- Press conference

Vector<Ptr<data::PressCommentData>> OfferPressComments(
    const Vector<Ptr<data::PressCommentData>>& comments, const FixedArray<int, 3>& typeIds,
    bool hasWon, int heroSkillId) {
  using Comment = Ptr<data::PressCommentData>;
  const auto hero = [&](const Comment& c) { return c->skillDataId_ == heroSkillId; };
  FixedArray<Vector<Comment>, 4> pools{};
  for (auto& pool : pools) pool = Vector<Comment>();
  for (const Comment& c : comments) {
    // After a loss only the hero's comments can be offered.
    if (!c || (!hasWon && !hero(c))) continue;
    if (c->typeDataId_ == -1) pools[3].Add(c);
    for (int t = 0; t < 3; t++) {
      // The test for a negative id keeps an unused slot from collecting the general comments of
      // type -1; its empty pool then falls back to pools[3].
      if (typeIds[t] >= 0 && c->typeDataId_ == typeIds[t]) pools[t].Add(c);
    }
  }
  const auto poolOf = [&](int t) -> Vector<Comment>& {
    return pools[t].IsEmpty() ? pools[3] : pools[t];
  };
  Vector<Comment> offer;
  int heroes = 0;
  for (int t = 0; t < 3; t++) {
    Vector<Comment>& pool = poolOf(t);
    if (pool.IsEmpty()) continue;
    const int i = Rand(pool.Size());
    const Comment c = pool.Get(i);
    // Removing the pick stops the shared general pool from offering it again in a later slot. It
    // is copied first, and a pool emptied here falls back to the general one.
    pool.RemoveElementAt(i);
    offer.Add(c);
    if (hero(c)) heroes++;
  }
  // Three picks all of one sort get one replaced by the other sort. Having three picks also means
  // no slot was skipped, so slot t is index t in the offer. After five misses the offer stays as
  // it is.
  if (hasWon && offer.Size() == 3 && (heroes == 0 || heroes == 3)) {
    for (int attempt = 0; attempt < 5; attempt++) {
      const int t = Rand(3);
      Vector<Comment> other;
      for (const Comment& c : poolOf(t)) {
        if (hero(c) == (heroes == 0)) other.Add(c);
      }
      if (other.IsEmpty()) continue;
      offer.Set(other.Get(Rand(other.Size())), t);
      break;
    }
  }
  return offer;
}

void EndValueTweens(const Array<Array<int>>& tweens, int first, int last) {
  // Jumps the tweens from first through last to their end values; a null array or an end past the
  // array is tolerated.
  for (int i = first; tweens && i <= last && i < tweens.Length(); i++) {
    tweens[i][SubFormTypes::ANIME_VALUE_NOW] = tweens[i][SubFormTypes::ANIME_VALUE_END];
  }
}

int PlayerCommentVoltage(int bonusedVoltage) {
  const int r = Rand(3);
  // Shifts the voltage by -1, 0 or +1, never below 1.
  return std::max(1, bonusedVoltage + r - 1);
}

// ---- Tournament

void AdvanceTournament(game::UserData& state, bool playerWon) {
  // The round must advance first, since the lookups below read the new round to register the next
  // match. Winning with no round left registers nothing; losing lets the rest of the tournament
  // finish without the player.
  state.Add_tournamentRound();
  const Ptr<game::TournamentRound> round = state.Get_nowTournamentRound();
  if (playerWon && round) {
    state.Regist_matchEntry(
        round->Get_organizationData(), round->Get_matchFormat(),
        game::TournamentRound::Get_user_matchEnemyData(state.Get_tournamentRound()), nullptr, true);
  } else if (!playerWon) {
    game::TournamentRound::Finish_tournament_auto_noneUser();
  }
}

}  // namespace quilmar::form::matchrules
