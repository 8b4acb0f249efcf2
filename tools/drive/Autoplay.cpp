#include "tools/drive/Autoplay.h"

#include <algorithm>

#include "tools/drive/Driver.h"

namespace drive {
namespace {

constexpr int WEEKS_PER_MONTH = 4;
constexpr int MONTHS_PER_YEAR = 12;
// A builder keeps this many times the price in hand, so that wages and bookings stay paid.
constexpr int64_t BUILD_RESERVE = 3;
constexpr int64_t BUILD_PRICE = 3000;
// The rank terms ask for this many wrestlers at most: until then the scout goes out monthly.
constexpr int WANTED_WRESTLERS = 6;
constexpr int64_t SHOP_RESERVE = 2000;
// Scouting is tried with this much in hand, since a signing costs up to a few thousand.
constexpr int64_t SCOUT_RESERVE = 8000;
// The organization list shows two rows of four.
constexpr int ORGANIZATIONS_A_ROW = 4;
// A window that select does not close gets the back key from this press on, every other time.
constexpr int WINDOW_SELECTS = 3;
constexpr int TOP_RANK = 5;
// The screen that sums up a cleared game's points.
constexpr int CLEAR_POINT_SCREEN = 14;
// A pin while the opponent has much strength left is kicked out of; it is tried once he is worn
// down, or late in the match. A match won within a fifth of its time earns only a quarter of the
// rival's friendship, so after the first win the pin also waits for that and for the crowd.
constexpr int PIN_HP = 35;
constexpr int EARLIEST_PIN = 22;
constexpr int LATEST_PIN = 75;
// The share of his strength that the freshest wrestler must have back before a match is booked.
constexpr int FIT_TO_FIGHT = 70;
// From this friendship level on a rival's page offers tag matches against its first team.
constexpr int TAG_LEVEL = 3;
constexpr int TAG_PAGE = 1;
// Six-man matches open one friendship level later, on the third page.
constexpr int SIX_MAN_LEVEL = 4;
constexpr int SIX_MAN_PAGE = 2;

Command Step(std::string name, std::vector<std::string> words = {}, std::vector<int> numbers = {}) {
  Command command;
  command.file = "autoplay";
  command.name = std::move(name);
  command.words = std::move(words);
  command.numbers = std::move(numbers);
  return command;
}

Command Key(const std::string& name) { return Step("key", {name}); }
Command Wait(int frames) { return Step("wait", {}, {frames}); }
Command Click(const std::string& text) { return Step("click", {text}); }
Command Until(const std::string& text) { return Step("until", {text}); }

bool Starts(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return !name.empty() && std::ranges::count(names, name) > 0;
}

// From a window back to the town.
void BackToTown(std::vector<Command>& steps) { steps.push_back(Step("home")); }

}  // namespace

bool Autoplay::TownIdle(const Sight& sight) {
  return sight.forms.size() == 1 && Starts(sight.forms.back(), "GameForm") && sight.Shows("Menu") &&
         sight.Shows("Save");
}

bool Autoplay::MatchShown(const Sight& sight) {
  return !sight.forms.empty() && Starts(sight.forms.back(), "Match");
}

bool Sight::Shows(const std::string& text) const { return std::ranges::count(texts, text) > 0; }

bool Sight::Offers(const std::string& answer) const {
  return std::ranges::any_of(answers,
                             [&](const std::string& a) { return a.find(answer) != a.npos; });
}

int Autoplay::WeekOf(const PlayState& play) {
  return (play.year * MONTHS_PER_YEAR + play.month) * WEEKS_PER_MONTH + play.week;
}

// Texts that announce something new: a menu, a rival, an opponent, a tournament, a visitor, an
// applicant, a wrestler on offer, a training menu or a rank.
bool AnnouncesNews(const std::string& text) {
  static const std::vector<std::string> marks{"is now open",
                                              "has stepped up to fight",
                                              "can now be fought",
                                              "has turned up",
                                              "wants to fight for us",
                                              "if she can join",
                                              "wants to join us",
                                              "A new transfer offer",
                                              "are open to entry",
                                              "was introduced to us",
                                              "Rank up!",
                                              "has joined us!",
                                              "New opponent"};
  return std::ranges::any_of(marks, [&](const std::string& m) { return text.find(m) != m.npos; });
}

void Autoplay::Watch(const Sight& sight) {
  if (!sight.play) return;
  const PlayState& play = *sight.play;
  const int month = play.year * MONTHS_PER_YEAR + play.month;
  if (reached_.startMonth < 0) reached_.startMonth = month;
  if (play.rank >= TOP_RANK && reached_.topRank < 0) reached_.topRank = month;
  if (play.lastRivalBeaten && reached_.lastRival < 0) reached_.lastRival = month;
  const bool clearing = std::ranges::any_of(sight.forms, [](const std::string& f) {
    return Starts(f, "SubForm:" + std::to_string(CLEAR_POINT_SCREEN) + ",");
  });
  if (clearing && reached_.cleared < 0) reached_.cleared = month;
  if (std::ranges::any_of(sight.texts, AnnouncesNews)) {
    reached_.newsQuarters.insert((month - reached_.startMonth) / 3);
  }
}

std::vector<int> Autoplay::QuietQuarters(int quarters) const {
  std::vector<int> quiet;
  for (int q = 0; q < quarters; q++) {
    if (!reached_.newsQuarters.contains(q)) quiet.push_back(q);
  }
  return quiet;
}

std::vector<Command> Autoplay::Next(const Sight& sight) {
  Watch(sight);
  if (sight.question) return {};
  if (MatchShown(sight)) return InMatch(sight);
  if (!TownIdle(sight)) return InWindow(sight);
  running_ = Errand::NONE;
  escaping_ = false;
  windowPresses_.clear();
  return InTown(sight);
}

void Autoplay::GaveUp() {
  done_.abandoned++;
  running_ = Errand::NONE;
  escaping_ = true;
}

// One errand at a time, each when it is due: a match when none is booked, then building while
// the purse allows, then goods for the wrestlers.
std::vector<Command> Autoplay::InTown(const Sight& sight) {
  if (!sight.play || windingUp_) return {Wait(30)};
  const PlayState& play = *sight.play;
  const int week = WeekOf(play);
  // A wrestler leaves a match with what strength he had at its end: the promotion rests in town
  // until one of them has most of it back.
  if (!play.matchBooked && week >= nextBook_ && play.fitness >= FIT_TO_FIGHT) {
    nextBook_ = week + 1;
    running_ = Errand::BOOK;
    done_.booked++;
    return Book(play);
  }
  if (week >= nextTrain_) {
    nextTrain_ = week + WEEKS_PER_MONTH;
    running_ = Errand::TRAIN;
    done_.trained++;
    return Train();
  }
  if (play.money >= SCOUT_RESERVE && week >= nextScout_) {
    nextScout_ = week + (play.wrestlers < WANTED_WRESTLERS ? 1 : 2) * WEEKS_PER_MONTH;
    running_ = Errand::SCOUT;
    done_.scouted++;
    return Scout();
  }
  if (play.money >= BUILD_PRICE * BUILD_RESERVE && week >= nextBuild_) {
    nextBuild_ = week + WEEKS_PER_MONTH;
    running_ = Errand::BUILD;
    done_.built++;
    return Build(sight);
  }
  if (play.money >= SHOP_RESERVE && week >= nextShop_) {
    nextShop_ = week + WEEKS_PER_MONTH;
    running_ = Errand::SHOP;
    done_.bought++;
    return Shop();
  }
  if (week >= nextEvent_) {
    nextEvent_ = week + WEEKS_PER_MONTH;
    running_ = Errand::EVENT;
    done_.events++;
    return HoldEvent();
  }
  if (week >= nextDevelop_) {
    nextDevelop_ = week + 2 * WEEKS_PER_MONTH;
    running_ = Errand::DEVELOP;
    done_.developed++;
    return Develop();
  }
  if (week >= nextRankUp_) {
    nextRankUp_ = week + WEEKS_PER_MONTH;
    running_ = Errand::RANK_UP;
    done_.rankUps++;
    return RankUp();
  }
  // Nothing is due: the days go by.
  return {Wait(60)};
}

// A kick-out of the count is pressed at once, a pin when the opponent is worn down. After the
// first win of the game the pin also waits until the match has run a while, and for the
// excitement that the rival's terms ask for; late in the match it is taken whatever the state.
bool Autoplay::PinNow(const PlayState& play) {
  if (play.elapsed >= LATEST_PIN) return true;
  if (play.targetHp > PIN_HP) return false;
  if (play.wins == 0) return true;
  return play.elapsed >= EARLIEST_PIN && play.voltage >= play.termVoltage;
}

std::vector<Command> Autoplay::InMatch(const Sight& sight) {
  if (!sight.play || !sight.play->matchButton) return {};
  const PlayState& play = *sight.play;
  if (!play.pinOffered || PinNow(play)) return {Key("select")};
  return {};
}

// A window of the game's own, such as a talk, a notice or a result: read on, and leave one that
// select does not close.
std::vector<Command> Autoplay::InWindow(const Sight& sight) {
  // The opponent's row is clicked until his page, with its Fight button, shows: a row not drawn
  // chosen takes two clicks, the first only choosing it.
  if (!opponent_.empty()) {
    if (sight.Shows("Fight")) {
      opponent_.clear();
      return {Click("Fight")};
    }
    if (sight.Shows("Choose your opponent")) return {Click(opponent_), Wait(20)};
    opponent_.clear();
  }
  if (running_ == Errand::PICK_OPPONENT && sight.Shows("Choose your opponent")) {
    return PickOpponent(sight);
  }
  // The request for a review, at the end of the five years, is put off: the player has no store.
  if (sight.Shows("Maybe later!")) return {Key("right"), Wait(5), Key("select"), Wait(20)};
  // The roster opened from the booking: the row drawn chosen acts on one click, another takes
  // two, the first only choosing it; so he is clicked until the roster has gone.
  if (running_ == Errand::BOOK && !picking_.empty() && sight.Shows("Choose a wrestler")) {
    return {Click(picking_), Wait(20)};
  }
  if (running_ == Errand::BOOK && sight.Shows("Choose Wrestlers")) {
    // A singles match goes to the wrestler who has the most strength back, if he is not the
    // one shown: select opens the roster, where he is chosen by name.
    const std::string fresh = sight.play ? sight.play->freshest : "";
    if (bookingPage_ == 0 && !fresh.empty() && !sight.Shows(fresh) && picks_ < 2) {
      picking_ = fresh;
      picks_++;
      return {Key("select"), Until("Choose a wrestler")};
    }
    running_ = Errand::NONE;
    picking_.clear();
    picks_ = 0;
    std::vector<Command> steps;
    for (const Command& step :
         {Click("Enter"), Until("Enter this match?"), Click("Yes"), Step("home")}) {
      steps.push_back(step);
    }
    return steps;
  }
  const std::string top = sight.forms.empty() ? "" : sight.forms.back();
  const int pressed = windowPresses_[top]++;
  // On the way home the back key comes first; a talk, which it does not close, gets select.
  if (escaping_) return {Key(pressed % 2 == 0 ? "soft2" : "select"), Wait(20)};
  const bool back = pressed >= WINDOW_SELECTS && pressed % 2 == 1;
  return {Key(back ? "soft2" : "select"), Wait(20)};
}

// The newest rival found: singles mostly, now and then a tag or six-man match, which its page
// may not offer yet.
std::vector<Command> Autoplay::Book(const PlayState& play) {
  running_ = Errand::PICK_OPPONENT;
  std::vector<Command> steps{Key("soft2"), Wait(30), Click("Match"), Wait(30)};
  const int rival = std::max(0, play.rivalsFound - 1);
  if (rival >= ORGANIZATIONS_A_ROW) steps.push_back(Key("down"));
  for (int i = 0; i < rival % ORGANIZATIONS_A_ROW; i++) steps.push_back(Key("right"));
  steps.push_back(Key("select"));
  steps.push_back(Until("Choose your opponent"));
  // A tournament that is open is entered from the singles page. A team that the terms ask to
  // beat is fought half the time once the rival's page offers tag matches; otherwise a tag match
  // one time in four, and a six-man match one time in eight once the rival offers them.
  const int roll = static_cast<int>(random_() % 8);
  const bool tag = play.rivalLevel >= TAG_LEVEL && play.wrestlers >= 2 &&
                   (play.termTeam ? roll < 4 : roll % 4 == 3);
  const bool sixMan = play.rivalLevel >= SIX_MAN_LEVEL && play.wrestlers >= 3 && !tag && roll == 6;
  const int page = play.tournamentOpen ? 0 : sixMan ? SIX_MAN_PAGE : tag ? TAG_PAGE : 0;
  bookingPage_ = page;
  for (int i = 0; i < page; i++) {
    steps.push_back(Key("right"));
    steps.push_back(Wait(10));
  }
  return steps;
}

// The rival's tournament once its terms are met; until then, half the time, the wrestler whom
// its terms ask to beat; otherwise one of the opponents on the list, by name.
std::vector<Command> Autoplay::PickOpponent(const Sight& sight) {
  running_ = Errand::BOOK;
  const auto first = std::ranges::find(sight.texts, "Cost");
  const auto last = std::ranges::find(sight.texts, "Choose your opponent");
  std::vector<std::string> names;
  // A tournament's row shows "Terms" until they are met.
  std::vector<std::string> open;
  std::vector<std::string> closed;
  for (auto at = first; at != sight.texts.end() && at != last; ++at) {
    if (at == first || *at == "Terms" || *at == "Challenge!" || *at == "Booked") continue;
    const bool terms = at + 1 != sight.texts.end() && *(at + 1) == "Terms";
    (terms ? closed : names).push_back(*at);
  }
  // On the singles page a tournament, open or not, is the first row.
  if (bookingPage_ == 0 && !names.empty() && closed.empty() && sight.play &&
      sight.play->tournamentOpen) {
    open.push_back(names.front());
    names.erase(names.begin());
  }
  // The list runs from the rival's newcomers to its best: the first is the surest win, and the
  // last is the one whom a tournament's terms ask to beat.
  std::string chosen;
  const int roll = static_cast<int>(random_() % 4);
  const bool won = sight.play && sight.play->wins > 0;
  const bool wrestlerTerm = sight.play && sight.play->termWrestler;
  const bool teamTerm = sight.play && sight.play->termTeam;
  if (!open.empty()) {
    chosen = open.front();
  } else if (names.empty()) {
    return {Step("home")};
  } else if (bookingPage_ == TAG_PAGE && teamTerm && Listed(names, sight.play->termTeamName)) {
    chosen = sight.play->termTeamName;
  } else if (wrestlerTerm && won && roll < 2 && Listed(names, sight.play->termWrestlerName)) {
    chosen = sight.play->termWrestlerName;
  } else {
    // Until the first win, only the surest.
    chosen = !won || roll % 2 == 0 ? names.front() : names[random_() % names.size()];
  }
  // The side is chosen once the screen for it shows, after any word on choosing it.
  opponent_ = chosen;
  return {Click(chosen), Wait(20)};
}

// A fixture of the first tab's second row (the kitchen's), placed where the camera stands, or a
// step aside when that ground is taken.
std::vector<Command> Autoplay::Build(const Sight& /*sight*/) {
  std::vector<Command> steps{Key("soft2"), Wait(30), Click("Build"), Wait(30), Key("down")};
  const int column = static_cast<int>(random_() % 3);
  for (int i = 0; i < column; i++) steps.push_back(Key("right"));
  steps.push_back(Key("select"));
  steps.push_back(Until("Build where?"));
  static const std::vector<std::string> aside{"up", "left", "down", "right"};
  for (int i = 0; i < 4; i++) {
    steps.push_back(Click("OK"));
    steps.push_back(Wait(20));
    steps.push_back(Key(aside[random_() % aside.size()]));
  }
  BackToTown(steps);
  return steps;
}

// One unit of the first goods, then given to the first wrestler.
std::vector<Command> Autoplay::Shop() {
  std::vector<Command> steps{Key("soft2"),  Wait(20),           Click("Manage"), Wait(10),
                             Click("Shop"), Until("Buy goods"), Key("select"),   Until("Stock"),
                             Key("select"), Wait(20),           Key("select"),   Wait(5),
                             Key("select"), Until("Thank you!")};
  BackToTown(steps);
  for (const Command& step : std::vector<Command>{
           Key("soft2"), Wait(20), Click("Wrestlers"), Wait(10), Click("Give item"),
           Until("Choose a wrestler"), Key("select"), Until("Item List"), Key("select"),
           Until("How many?"), Key("select"), Wait(3), Key("select"), Wait(60)}) {
    steps.push_back(step);
  }
  done_.given++;
  return steps;
}

// One of the promotion's events, held when its points allow.
std::vector<Command> Autoplay::HoldEvent() {
  std::vector<Command> steps{Key("soft2"),        Wait(20),
                             Click("Manage"),     Wait(10),
                             Click("Hold event"), Until("Choose an event to hold")};
  const int row = static_cast<int>(random_() % 6);
  for (int i = 0; i < row; i++) steps.push_back(Key("down"));
  steps.push_back(Key("select"));
  steps.push_back(Click("Hold it"));
  steps.push_back(Wait(30));
  BackToTown(steps);
  return steps;
}

// The first goods of the development list, when the satisfaction points allow.
std::vector<Command> Autoplay::Develop() {
  std::vector<Command> steps{Key("soft2"),           Wait(20),
                             Click("Manage"),        Wait(10),
                             Click("Develop goods"), Until("Choose goods"),
                             Key("select"),          Until("Choose goods to develop"),
                             Key("select"),          Until("will be developed"),
                             Click("Yes"),           Wait(60)};
  BackToTown(steps);
  return steps;
}

// Special training: one of the first menus of the list, run to its end. A menu that the
// training points do not cover is refused with a notice, which the way home closes.
std::vector<Command> Autoplay::Train() {
  std::vector<Command> steps{
      Key("soft2"),   Wait(20), Click("Wrestlers"), Wait(10),      Click("Special training"),
      Until("Start"), Wait(10), Key("down"),        Key("select"), Wait(20)};
  const int row = static_cast<int>(random_() % 3);
  for (int i = 0; i < row; i++) steps.push_back(Key("down"));
  for (const Command& step : std::vector<Command>{Wait(5), Key("select"), Wait(10), Key("select"),
                                                  Wait(400), Key("select"), Wait(30)}) {
    steps.push_back(step);
  }
  BackToTown(steps);
  return steps;
}

// One of the candidates on the scouting list, courted once; he joins or he does not.
std::vector<Command> Autoplay::Scout() {
  std::vector<Command> steps{
      Key("soft2"),      Wait(20), Click("Manage"), Wait(10), Click("Scout wrestlers"),
      Until("Scouting"), Wait(10)};
  const int row = static_cast<int>(random_() % 3);
  for (int i = 0; i < row; i++) steps.push_back(Key("down"));
  // The negotiation runs its course; a tap ends it, and its outcome and the welcome of a
  // signing are read through as windows.
  for (const Command& step : std::vector<Command>{
           Key("select"), Until("Negotiate!"), Click("Negotiate!"), Until("Negotiation"), Wait(600),
           Step("tap", {}, {120, 120}), Wait(60), Step("tap", {}, {120, 120}), Wait(20)}) {
    steps.push_back(step);
  }
  return steps;
}

// An application for the next rank, which the terms may refuse.
std::vector<Command> Autoplay::RankUp() {
  std::vector<Command> steps{Key("soft2"),   Wait(20),         Click("Manage"),
                             Wait(10),       Click("Rank up"), Until("rank-up terms"),
                             Click("Apply"), Wait(60)};
  BackToTown(steps);
  return steps;
}

}  // namespace drive
