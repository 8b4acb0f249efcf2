// The player behind `autoplay`: it looks at what the screen shows and at the game's state, and
// answers with the taps and keys a sensible player would give, as script commands.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace drive {

// What the player sees after a frame.
struct Sight {
  // The form stack from the bottom, as the forms name themselves ("GameForm:…", "SubForm:77,…").
  std::vector<std::string> forms;
  // The texts drawn on the screen, and those of an open question.
  std::vector<std::string> texts;
  bool question = false;
  std::vector<std::string> answers;
  std::optional<PlayState> play;  // none while no game is played

  bool Shows(const std::string& text) const;
  bool Offers(const std::string& answer) const;
};

// The errands the player runs from the town, and how many of each it finished or gave up.
struct Errands {
  int booked = 0;
  int built = 0;
  int bought = 0;
  int given = 0;
  int developed = 0;
  int events = 0;
  int rankUps = 0;
  int trained = 0;
  int scouted = 0;
  int abandoned = 0;
};

// What the player reached and when, in months from the start of year 0; -1 for not yet.
struct Milestones {
  int startMonth = -1;
  int topRank = -1;
  int lastRival = -1;
  int cleared = -1;
  // Quarters, counted from the player's first month, in which something new opened.
  std::set<int> newsQuarters;
};

class Autoplay {
 public:
  explicit Autoplay(uint32_t seed) : random_(seed) {}

  // The next steps; none lets a frame pass. A question that the steps do not answer is declined.
  std::vector<Command> Next(const Sight& sight);
  // The steps given last could not be followed: a text did not show up in time.
  void GaveUp();
  const Errands& Done() const { return done_; }
  const Milestones& Reached() const { return reached_; }
  // Quarters of the first `quarters` in which nothing new opened.
  std::vector<int> QuietQuarters(int quarters) const;
  // The town's main state labels both soft keys, and nothing stands over the town.
  static bool TownIdle(const Sight& sight);
  // The match itself shows, with no window of the after-match over it.
  static bool MatchShown(const Sight& sight);
  // The months are up: the player starts no more errands, and only sees a bout already booked
  // through, with its results and whatever the town says after it.
  void WindUp() { windingUp_ = true; }

 private:
  enum class Errand {
    NONE,
    BOOK,
    PICK_OPPONENT,
    BUILD,
    SHOP,
    DEVELOP,
    EVENT,
    RANK_UP,
    TRAIN,
    SCOUT
  };

  std::vector<Command> InTown(const Sight& sight);
  std::vector<Command> InMatch(const Sight& sight);
  static bool PinNow(const PlayState& play);
  std::vector<Command> InWindow(const Sight& sight);
  std::vector<Command> Book(const PlayState& play);
  std::vector<Command> PickOpponent(const Sight& sight);
  std::vector<Command> Build(const Sight& sight);
  std::vector<Command> Shop();
  std::vector<Command> Develop();
  std::vector<Command> HoldEvent();
  std::vector<Command> RankUp();
  std::vector<Command> Train();
  std::vector<Command> Scout();
  // A week of the game, counted from the start of year 0.
  static int WeekOf(const PlayState& play);
  void Watch(const Sight& sight);

  std::mt19937 random_;
  Errands done_;
  Milestones reached_;
  Errand running_ = Errand::NONE;
  bool windingUp_ = false;
  // After steps that could not be followed, the back key leads home through whatever is open.
  bool escaping_ = false;
  // The week in which each errand may next be tried.
  int nextBuild_ = 0;
  int nextShop_ = 0;
  int nextBook_ = 0;
  int nextDevelop_ = 0;
  int nextEvent_ = 0;
  int nextRankUp_ = 0;
  int nextTrain_ = 0;
  // The page of the opponent list that the booking turned to: 0 singles, 1 tag.
  int bookingPage_ = 0;
  // The wrestler being picked from the roster for a booking, and how often the roster was opened.
  std::string picking_;
  int picks_ = 0;
  // The opponent clicked in the booking's list: a first click only highlights a row.
  std::string opponent_;
  int nextScout_ = 0;
  // Presses given to each kind of window since the town was last seen, so that one that select
  // does not close, or that select only leads away from, gets the back key.
  std::map<std::string, int> windowPresses_;
};

}  // namespace drive
