// The commands that play by themselves: `monkey` at random from the seed, and `autoplay` and `home`
// through the sensible player.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "tools/drive/Run.h"

namespace drive {
namespace {

// Of the monkey's frames, the share in percent that taps and that presses a key.
constexpr int MONKEY_TAPS = 30;
constexpr int MONKEY_KEYS = 20;
// A game whose date stands still this long in virtual time under `autoplay` is stuck; a match
// takes a few minutes of it.
constexpr int64_t STUCK_MICROS = 20 * 60'000'000LL;

int MonthOf(const PlayState& play) { return play.year * 12 + play.month; }
int WeekOf(const PlayState& play) { return MonthOf(play) * 4 + play.week; }

}  // namespace

// Taps and keys at random, from the seed. It leaves out the back key, which at the top of the game
// asks to quit, and declines every question, that one included.
void Run::Monkey() {
  if (!InputSettled()) return;
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) return prompt->Cancel();
  const int roll = static_cast<int>(random_() % 100);
  if (roll < MONKEY_TAPS) {
    const int x = static_cast<int>(random_() % 10'000);
    const int y = static_cast<int>(random_() % 10'000);
    Tap({static_cast<float>(x) * machine_->window().Width() / 10'000,
         static_cast<float>(y) * machine_->window().Height() / 10'000});
  } else if (roll < MONKEY_TAPS + MONKEY_KEYS) {
    static const std::vector<std::string> keys{"select", "up",    "down", "left",
                                               "right",  "soft1", "soft2"};
    Press(KeyFor(keys[random_() % keys.size()]));
  }
}

// Plays for the given number of game months through the player's taps and keys, then prints a
// line of what it reached, and plays on through a bout already booked. It fails when the game's
// date stands still.
bool Run::PlayOn(const Command& command) {
  const std::optional<PlayState> play = options_.play ? options_.play() : std::nullopt;
  const int64_t now = machine_->clock().MonotonicMicros();
  if (elapsed_ == 0) {
    if (options_.language != "en") {
      Fail("autoplay reads the English screens: run it with --lang en");
      return true;
    }
    if (!play) {
      Fail("autoplay starts from a game in play");
      return true;
    }
    player_.emplace(static_cast<uint32_t>(options_.seed));
    playerSteps_.clear();
    playerNext_ = 0;
    endMonth_ = MonthOf(*play) + command.numbers[0];
    lastWeek_ = -1;
    lowestMoney_ = play->money;
    firstWinMonth_ = -1;
    windingUp_ = false;
  }
  if (play) {
    if (WeekOf(*play) != lastWeek_) {
      lastWeek_ = WeekOf(*play);
      lastDateChange_ = now;
    }
    lowestMoney_ = std::min(lowestMoney_, play->money);
    if (play->wins > 0 && firstWinMonth_ < 0) firstWinMonth_ = MonthOf(*play);
    if (MonthOf(*play) >= endMonth_ && !windingUp_) {
      PrintAutoplay(*play);
      windingUp_ = true;
      player_->WindUp();
    }
    // A bout booked for the last weeks would start in the commands after the playing, which
    // expect the town: the player sees it through to its results first.
    if (windingUp_ && !play->matchBooked && !Autoplay::MatchShown(See())) return true;
  }
  if (now - lastDateChange_ > STUCK_MICROS) {
    const Sight sight = See();
    Fail(fmt::format("the game's date stood still for {} minutes, on {} showing {}",
                     STUCK_MICROS / 60'000'000, fmt::join(sight.forms, " "),
                     fmt::join(sight.texts, " | ")));
    return true;
  }
  if (playerNext_ < playerSteps_.size()) return AutoplayStep();
  if (!InputSettled()) return false;
  const Sight sight = See();
  if (sight.question) {
    // The player's own steps answer the questions it asks for; any other is declined.
    Overlay::Get().Top()->Cancel();
    return false;
  }
  playerSteps_ = player_->Next(sight);
  playerNext_ = 0;
  if (std::getenv("QUILMAR_AUTOPLAY_TRACE")) {
    std::vector<std::string> steps;
    for (const Command& step : playerSteps_) {
      steps.push_back(step.name + (step.words.empty() ? "" : " " + step.words[0]));
    }
    const std::string seen =
        sight.play ? fmt::format("y{} m{} w{} lv{} v{} t{} hp{}/{} fit{} ", sight.play->year,
                                 sight.play->month, sight.play->week, sight.play->rivalLevel,
                                 sight.play->voltage, sight.play->elapsed, sight.play->ownHp,
                                 sight.play->targetHp, sight.play->fitness)
                   : "";
    err_ << fmt::format("{}{} [{}] -> {}", seen, fmt::join(sight.forms, " "),
                        fmt::join(sight.texts, "|"), fmt::join(steps, ", "))
         << std::endl;
  }
  return false;
}

bool Run::AutoplayStep() {
  std::swap(elapsed_, playerProgress_.elapsed);
  std::swap(lookUntil_, playerProgress_.lookUntil);
  std::swap(clicked_, playerProgress_.clicked);
  lookingForPlayer_ = true;
  const bool done = Advance(playerSteps_[playerNext_]);
  lookingForPlayer_ = false;
  std::swap(elapsed_, playerProgress_.elapsed);
  std::swap(lookUntil_, playerProgress_.lookUntil);
  std::swap(clicked_, playerProgress_.clicked);
  if (!done) return false;
  playerProgress_ = {};
  playerNext_++;
  if (playerGaveUp_) {
    if (std::getenv("QUILMAR_AUTOPLAY_TRACE")) {
      const Command& step = playerSteps_[playerNext_ - 1];
      err_ << "gave up at " << step.name << (step.words.empty() ? "" : " " + step.Text())
           << std::endl;
    }
    playerGaveUp_ = false;
    playerSteps_.clear();
    playerNext_ = 0;
    player_->GaveUp();
  }
  return false;
}

bool Run::GoHome() {
  const int64_t now = machine_->clock().MonotonicMicros();
  if (elapsed_ == 0) {
    lookUntil_ = now + LOOK_MICROS;
    homePresses_ = 0;
  }
  if (!InputSettled()) return false;
  if (Autoplay::TownIdle(See())) return true;
  if (now > lookUntil_) {
    playerGaveUp_ = true;
    return true;
  }
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    prompt->Cancel();
  } else {
    // A talk does not close by the back key: every third press is select.
    Press(KeyFor(++homePresses_ % 3 == 0 ? "select" : "soft2"));
  }
  return false;
}

void Run::PrintAutoplay(const PlayState& play) {
  const Errands& done = player_->Done();
  const Milestones& reached = player_->Reached();
  // The first four years, or as many whole quarters as were played.
  const int quarters = std::min(16, (MonthOf(play) - reached.startMonth) / 3);
  out_ << fmt::format(
              R"({{"autoplay":{{"date":{{"year":{},"month":{}}},"money":{},"lowestMoney":{},)"
              R"("rank":{},"popularity":{},"wrestlers":{},"matches":{},"wins":{},)"
              R"("firstWinMonth":{},"facilities":{},)"
              R"("rivalsFound":{},"tournamentsWon":{},"topRankMonth":{},"lastRivalMonth":{},)"
              R"("clearMonth":{},"quietQuarters":[{}],)"
              R"("errands":{{"booked":{},"built":{},"bought":{},"given":{},"developed":{},)"
              R"("events":{},"rankUps":{},"trained":{},"scouted":{},"abandoned":{}}}}}}})",
              play.year, play.month, play.money, lowestMoney_, play.rank, play.popularity,
              play.wrestlers, play.matches, play.wins, firstWinMonth_, play.facilities,
              play.rivalsFound, play.tournamentsWon, reached.topRank, reached.lastRival,
              reached.cleared, fmt::join(player_->QuietQuarters(quarters), ","), done.booked,
              done.built, done.bought, done.given, done.developed, done.events, done.rankUps,
              done.trained, done.scouted, done.abandoned)
       << std::endl;
}

}  // namespace drive
