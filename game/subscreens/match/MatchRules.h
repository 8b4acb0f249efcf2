// The game rules of the booking, pre-match and after-match screens, free of any drawing, so that
// the screens and the tests share them. Random numbers come from GameUtil::Random in the order
// each rule states.
#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"
#include "game/subscreens/match/TacticsEdit.h"

namespace quilmar::data {
class OrganizationData;
class PressCommentData;
}  // namespace quilmar::data
namespace quilmar::game {
class UserData;
}

namespace quilmar::form::matchrules {

// ---- Strength comparison of two sides (booking confirmation and match-day card)

struct Comparison {
  int point1 = 0;  // categories in which the player's side is stronger
  int point2 = 0;  // categories in which the opponent's side is stronger
};
// HP, then stamina, power, agility and technique; with charm as well when withCharm.
Comparison CompareSides(const Vector<Ptr<data::CharacterData>>& mine,
                        const Vector<Ptr<data::CharacterData>>& theirs, bool withCharm);
// The rating text index: point1 within 0-5, capped on the first play by the matches held.
int RatingIndex(int point1, int continueGameNum, int matchNum);
// The card's closing event: 406 clearly stronger, 407 even, 408 clearly weaker.
int BattleInfoEvent(const Comparison& c);
// The row mark of each side for a parameter's totals: 1 clear win, 2 narrow win, 3 loss, 5 even.
FixedArray<int, 2> ParamRowMarks(int mine, int theirs);

// ---- Tactics

struct TacticsStep {
  int value = 0;
  // TacticsEdit::EDIT_EXPLAIN row and index to show, or row -1 for none.
  int explainRow = -1;
  int explainIndex = 0;
};
// One decrease (-1) or increase (+1) of attack type k's tactics value v with fixed offset o.
TacticsStep StepTactics(int k, int v, int o, int direction);

// ---- Stadium entry

int StadiumFigureCount(int eva);
int StadiumVisitors(int eva, int capacity);
// The visitors each figure brings: never negative, adding up to visitors exactly.
Vector<int> StadiumShares(const Vector<int>& weights, int visitors);
// The eased weight of figure k of n for the visitors.
int StadiumWeight(int k, int n, int visitors);
// A visitor's balloon on the entry picture, its right and bottom edges outside it.
struct BalloonBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// Whether a balloon stands whole inside the picture and leaves every balloon already shown in the
// frame uncovered. The picture is too low for one to rise over another, so one that would cover
// another waits until it is clear, and one over a visitor still walking in at the picture's side
// waits until its words are no longer cut.
bool StadiumBalloonClear(const Vector<BalloonBox>& shown, const BalloonBox& box,
                         const BalloonBox& picture);

// ---- Audience

// The spectator rows that may attend a match of the organization, in table order.
Vector<Ptr<data::CharacterData>> AttendingGuests(const Ptr<data::OrganizationData>& organization);

// ---- Audience presents

struct Present {
  int box = 0;     // 0 bonus item, 1 satisfaction points, 2 training points, 3/4 dropped item
  int kind = 0;    // 0 item, 8 training points, 9 satisfaction points
  int dataId = 0;  // item id, 0 for points
  int value = 0;
  int num = 1;  // givers merged into this line
};
constexpr int PRESENT_KIND_ITEM = 0, PRESENT_KIND_TRAINING = 8, PRESENT_KIND_SATISFACTION = 9;

int PresentGiverCount(int voltage, int gaugeMax);
int PresentAppearVoltage(int index, int gaugeMax);
float PresentItemMultiplier(int voltage, int rate);
// Giver g's place relative to the stage centre, of n givers.
int PresentGiverX(int g, int n);
int PresentGiverZ(int g);
// The three prize weights for the eased draw f (0-100).
FixedArray<int, 3> PrizeWeights(int f);
struct PresentDraw {
  Vector<Present> presents;
  // The spectator row index each giver looks like, -1 with no row to draw from.
  Vector<int> looks;
};
// Draws the presents of n givers: the look, the pattern, the prize, and a dropped item in its
// place while drops remain. A bonus item that no row supplies becomes training points.
PresentDraw DrawPresents(int n, float itemMultiplier, int meanEva,
                         const Ptr<data::OrganizationData>& organization, int guestRows,
                         const Vector<Ptr<data::ItemData>>& drops);
// Point presents of one kind merged, then ordered items, training, satisfaction points.
Vector<Present> MergePresents(const Vector<Present>& presents);

// ---- Growth

struct GrowthEntry {
  int chara = 0;  // index in the player's team
  int kind = 0;   // 0-6 parameter, 11-14 attack type level-up, 20 popularity
  int add = 0;
};
struct GrowthPlan {
  // The display queue and every gain; both hold the same entries.
  Vector<Ref<GrowthEntry>> queue;
  Vector<Ref<GrowthEntry>> all;
  Vector<int> sizes;  // bubble size per queued entry
  // Attack-type experience given silently at close, per wrestler and attack type.
  FixedArray<FixedArray<int, 5>, 3> silentExp{};
};
GrowthPlan PlanGrowth(const Vector<Ptr<data::CharacterData>>& team, int rate);
// Writes the parameter, popularity and silent experience gains, once.
void ApplyGrowth(const GrowthPlan& plan, const Vector<Ptr<data::CharacterData>>& team);

// ---- Organization friendship, visitors and fight money

int ElapsedPercent(float gameTime, int matchTime);
int FriendshipGain(int voltage, int elapsedPercent);
int OpponentFriendGain(int voltage, int opponents);
int FightMoney(int voltage, int guestEva, int organizationId, bool lost, bool wonFinal);
int CommentGroup(bool tournament, bool wonFinal, bool lost, int elapsedPercent, int voltage,
                 int gaugeMax);
struct FriendShown {
  int level = 0;
  int points = 0;
  int rate = 0;
  // Levels gained over the start level.
  int levelsUp = 0;
};
// The level, points and percent shown from the start level and the shown points.
FriendShown ShowFriendship(const data::OrganizationData& org, int startLevel, int points);

// ---- Press conference

// The three comments offered to a wrestler whose equipped types have the ids typeIds (-1 for an
// empty slot): one of each type's comments, or of the general ones when the type has none; only
// hero comments while the promotion has not won yet; after that, three of one kind get one of the
// other kind in their place when a pool holds one.
Vector<Ptr<data::PressCommentData>> OfferPressComments(
    const Vector<Ptr<data::PressCommentData>>& comments, const FixedArray<int, 3>& typeIds,
    bool hasWon, int heroSkillId);
// Value tweens first..last show their end values: the friendship state ends before the later,
// staggered tweens have run out.
void EndValueTweens(const Array<Array<int>>& tweens, int first, int last);
// The excitement of the player's comment after the types' bonus: never below 1.
int PlayerCommentVoltage(int bonusedVoltage);

// ---- Tournament

// Closing the bracket after a round: advances the round and books the next match when the
// player won, or plays the tournament out without the player.
void AdvanceTournament(game::UserData& state, bool playerWon);

}  // namespace quilmar::form::matchrules
