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
constexpr int64_t SHOP_RESERVE = 2000;
// A window that select does not close gets the back key from this press on, every other time.
constexpr int WINDOW_SELECTS = 3;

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

bool InMatchScreen(const Sight& sight) {
  return std::ranges::any_of(sight.forms, [](const std::string& f) { return Starts(f, "Match"); });
}

// From a window back to the town.
void BackToTown(std::vector<Command>& steps) { steps.push_back(Step("home")); }

}  // namespace

bool Autoplay::TownIdle(const Sight& sight) {
  return sight.forms.size() == 1 && Starts(sight.forms.back(), "GameForm") && sight.Shows("Menu") &&
         sight.Shows("Save");
}

bool Sight::Shows(const std::string& text) const { return std::ranges::count(texts, text) > 0; }

bool Sight::Offers(const std::string& answer) const {
  return std::ranges::any_of(answers,
                             [&](const std::string& a) { return a.find(answer) != a.npos; });
}

int Autoplay::WeekOf(const PlayState& play) {
  return (play.year * MONTHS_PER_YEAR + play.month) * WEEKS_PER_MONTH + play.week;
}

std::vector<Command> Autoplay::Next(const Sight& sight) {
  if (sight.question) return {};
  if (InMatchScreen(sight)) return InMatch();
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
  if (!sight.play) return {Wait(30)};
  const PlayState& play = *sight.play;
  const int week = WeekOf(play);
  if (!play.matchBooked && week >= nextBook_) {
    nextBook_ = week + 1;
    running_ = Errand::BOOK;
    done_.booked++;
    return Book();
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

// The bottom button is pressed whenever it is offered: a pin, or a kick-out of the count.
std::vector<Command> Autoplay::InMatch() { return {Key("select"), Wait(20)}; }

// A window of the game's own, such as a talk, a notice or a result: read on, and leave one that
// select does not close.
std::vector<Command> Autoplay::InWindow(const Sight& sight) {
  if (running_ == Errand::PICK_OPPONENT && sight.Shows("Choose your opponent")) {
    return PickOpponent(sight);
  }
  const std::string top = sight.forms.empty() ? "" : sight.forms.back();
  const int pressed = windowPresses_[top]++;
  // On the way home the back key comes first; a talk, which it does not close, gets select.
  if (escaping_) return {Key(pressed % 2 == 0 ? "soft2" : "select"), Wait(20)};
  const bool back = pressed >= WINDOW_SELECTS && pressed % 2 == 1;
  return {Key(back ? "soft2" : "select"), Wait(20)};
}

// The first rival's list of opponents, for singles with the promotion's first wrestler.
std::vector<Command> Autoplay::Book() {
  running_ = Errand::PICK_OPPONENT;
  return {Key("soft2"), Wait(30),      Click("Match"),
          Wait(30),     Key("select"), Until("Choose your opponent")};
}

// One of the wrestlers on the list, by name; a tournament's row, which shows its terms, is
// passed over.
std::vector<Command> Autoplay::PickOpponent(const Sight& sight) {
  running_ = Errand::BOOK;
  const auto first = std::ranges::find(sight.texts, "Cost");
  const auto last = std::ranges::find(sight.texts, "Choose your opponent");
  std::vector<std::string> names;
  for (auto at = first; at != sight.texts.end() && at != last; ++at) {
    const bool tournament = at + 1 != sight.texts.end() && *(at + 1) == "Terms";
    if (at != first && *at != "Terms" && !tournament) names.push_back(*at);
  }
  if (names.empty()) return {Step("home")};
  return {Click(names[random_() % names.size()]),
          Until("Fight"),
          Click("Fight"),
          Until("Choose Wrestlers"),
          Click("Enter"),
          Until("Enter this match?"),
          Click("Yes"),
          Step("home")};
}

// A fixture of the first tab's second row, placed where the camera stands, or a step aside when
// that ground is taken.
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

// An application for the next rank, which the terms may refuse.
std::vector<Command> Autoplay::RankUp() {
  std::vector<Command> steps{Key("soft2"),   Wait(20),         Click("Manage"),
                             Wait(10),       Click("Rank up"), Until("rank-up terms"),
                             Click("Apply"), Wait(60)};
  BackToTown(steps);
  return steps;
}

}  // namespace drive
