#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/Assembly.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/AssetReader.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/desktop/DiskFiles.h"
#include "tools/drive/Driver.h"

namespace drive {

using pivra::common::cfg::Config;
using pivra::morla::form::FormManagerBase;
using pivra::morla::io::AssetReader;
using pivra::morla::native::PivraPlugin;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Encrypter;
using pivra::morla::util::Log;

// Keeps the program running, as the game's forms do.
class QuestionForm : public pivra::morla::form::FormBase {
 public:
  QuestionForm() : FormBase(1) {}
  String GetTypeName() const override { return "QuestionForm"; }
};

// A root that asks one question: a title, two answers and, once one is chosen, what it was.
// Select takes the first answer, the 1 key asks for a name and the 2 key whether to quit; the 9 key
// logs an error. The 3 key opens a window over the question, which select closes; the 4 key one
// that nothing closes. It draws in screen pixels.
class AskingRoot : public IApplication {
 public:
  static constexpr int WIDTH = 480, HEIGHT = 600;
  static constexpr int ANSWER_Y = 300;
  static constexpr FixedArray<int, 2> ANSWER_X{60, 300};

  explicit AskingRoot(String title) : title_(std::move(title)) {
    // As the game's configuration and shell have it before anything is read.
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Encrypter::SetEncryptionKey(Encrypter::RecordKey());
    AssetReader::SetSecurity(Array<int64_t>(0), true);
  }

  void OnCreate() override {
    SetViewport(WIDTH, HEIGHT);
    forms_->Push(MakeRef<QuestionForm>());
  }
  Ptr<FormManagerBase> GetFormManager() override { return forms_; }
  // What the driver gives the machine, as the machine has it.
  void OnUpdate() override {
    const platform::Input& input = platform::Machine::Current().input();
    if (input.GetKeyDown(platform::KeyCode::Alpha9)) Log::Error("The 9 key broke it.");
    if (input.GetKeyDown(platform::KeyCode::Return)) {
      if (forms_->GetFormsNum() > 1) {
        if (!stuck_) forms_->Pop(forms_->GetTopForm());
      } else {
        answer_ = "Yes";
      }
    }
    if (input.GetKeyDown(platform::KeyCode::Alpha3)) forms_->Push(MakeRef<QuestionForm>());
    if (input.GetKeyDown(platform::KeyCode::Alpha4)) {
      stuck_ = true;
      forms_->Push(MakeRef<QuestionForm>());
    }
    if (input.GetKeyDown(platform::KeyCode::Alpha2)) {
      const int result = PivraPlugin::ShowDialog(3, "Leave", "Quit the game?", "Yes,No");
      answer_ = result == 4 ? "to quit" : "to stay";
    }
    if (input.GetKeyDown(platform::KeyCode::Alpha1)) {
      const Array<String> typed = PivraPlugin::ShowFepPanel("Ring name", "", 2, "OK", "Cancel", 14);
      answer_ = typed[0] ? typed[1] : String("nothing");
    }
    for (const platform::Touch& touch : input.Touches()) {
      if (touch.phase != platform::TouchPhase::Began) continue;
      const float y = HEIGHT - touch.y;
      for (int i = 0; i < 2; i++) {
        const bool hit = touch.x >= ANSWER_X[i] - 10 && touch.x < ANSWER_X[i] + 100 &&
                         y >= ANSWER_Y - 20 && y < ANSWER_Y + 40;
        if (hit) answer_ = i == 0 ? "Yes" : "No";
      }
    }
    forms_->Execute();
  }
  void OnDraw() override {
    const auto canvas = Canvas::GetInstance();
    const auto g = canvas->BeginPaint();
    if (!g) return;
    g->FillRect(0, 0, WIDTH, HEIGHT, Graphics::BLACK);
    g->PushFont(24);
    g->DrawString(title_, 40, 100, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    if (forms_->GetFormsNum() > 1) {
      g->DrawString("A window", 40, 150, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    }
    if (answer_) {
      g->DrawString("You chose " + answer_, 40, 200, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    } else {
      g->DrawString("Do you like rings?", 40, 200, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
      g->DrawString("Yes", ANSWER_X[0], ANSWER_Y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
      g->DrawString("No", ANSWER_X[1], ANSWER_Y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    }
    // Neither is seen.
    g->DrawString("Off the screen", -400, 100, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    g->PushClip(0, 0, 20, 20);
    g->DrawString("Clipped away", 100, 400, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
    g->PopClip();
    g->PopFont();
    canvas->EndPaint();
  }

 private:
  String title_;
  String answer_ = nullptr;
  bool stuck_ = false;
  Ref<FormManagerBase> forms_ = MakeRef<FormManagerBase>();
};

RootFactory Asking(const String& title = "Question") {
  return [title] { return MakeRef<AskingRoot>(title); };
}

struct Outcome {
  Status status;
  std::string out;
  std::string err;
};

Outcome Play(const std::string& script, const Options& options = {},
             const RootFactory& root = Asking()) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const Status status = Drive(ParseScript(in, "test.play"), options, root, out, err);
  return {status, out.str(), err.str()};
}

TEST(ScriptTest, MistakesNameTheirLine) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 2\njump 3", "test.play:2: there is no command 'jump'"},
      {"wait", "test.play:1: wait takes 1 numbers"},
      {"tap 1 2 3", "test.play:1: tap takes 2 numbers"},
      {"# a note\n\nwait -4", "test.play:3: '-4' is not a number of 0 or more"},
      {"key enter", "test.play:1: there is no key 'enter'"},
      {"until", "test.play:1: until needs a text"},
      {"texts all", "test.play:1: texts takes nothing"},
      {"repeat 3\nend", "test.play:1: repeat takes a number of rounds, 'until' and a text"},
      {"repeat 0 until Yes\nend", "test.play:1: repeat takes a number of rounds"},
      {"wait 1\nend", "test.play:2: end has no repeat before it"},
      {"repeat 2 until A\nrepeat 2 until B\nend\nend", "test.play:2: a repeat cannot stand"},
      {"repeat 2 until Yes\nwait 1", "test.play:1: this repeat has no end"},
  };
  for (const auto& [script, message] : cases) {
    std::istringstream in(script);
    try {
      ParseScript(in, "test.play");
      ADD_FAILURE() << script;
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
  }
}

TEST(ScriptTest, TextsMayBeQuoted) {
  std::istringstream in("click \" Yes \"\ntype Ring name\n");
  const std::vector<Command> script = ParseScript(in, "x");
  EXPECT_EQ(script[0].Text(), " Yes ");
  EXPECT_EQ(script[1].Text(), "Ring name");
}

TEST(DriverTest, ClicksWhatIsDrawnAndPrintsTheScreen) {
  const Outcome outcome = Play("until Do you like\nclick No\nuntil You chose\ntexts\nstate\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("You chose No"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("Do you like"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("Off the screen"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("Clipped away"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(R"("forms":["QuestionForm"])"), std::string::npos) << outcome.out;
}

// The date, money, rank and record of a game in play join the line; without a game in play they are
// left out.
TEST(DriverTest, StateGivesTheDateAndMoneyOfAGameInPlay) {
  bool playing = false;
  Options options;
  options.play = [&playing]() -> std::optional<PlayState> {
    if (!playing) return std::nullopt;
    PlayState play{2, 11, 3, -12345678901};
    play.rank = 2;
    play.matches = 9;
    play.wins = 4;
    return play;
  };
  Outcome outcome = Play("state\n", options);
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_EQ(outcome.out.find("date"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("money"), std::string::npos) << outcome.out;
  playing = true;
  outcome = Play("state\n", options);
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find(R"("prompt":null,"date":{"year":2,"month":11,"week":3},)"
                             R"("money":-12345678901,"rank":2,"matches":9,"wins":4})"),
            std::string::npos)
      << outcome.out;
}

TEST(DriverTest, KeysAndTapsReachTheGame) {
  Outcome outcome = Play("until Do you like\nkey select\nuntil You chose\ntexts\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("You chose Yes"), std::string::npos) << outcome.out;

  outcome = Play("tap 310 310\nwait 1\ntexts\n");
  EXPECT_NE(outcome.out.find("You chose No"), std::string::npos) << outcome.out;
  outcome = Play("drag 200 10 70 310\nwait 1\ntexts\n");
  EXPECT_NE(outcome.out.find("Do you like"), std::string::npos) << outcome.out;
}

// `read` presses select only while a window stands over the first screen.
TEST(DriverTest, ReadsWindowsThroughAndLeavesTheScreenAlone) {
  Outcome outcome = Play("until Do you like\nkey 3\nuntil A window\nread 40\ntexts\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_EQ(outcome.out.find("A window"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Do you like"), std::string::npos) << outcome.out;
  outcome = Play("read 40\ntexts\n");
  EXPECT_NE(outcome.out.find("Do you like"), std::string::npos) << outcome.out;
  // A window that no press closes fails the reading once its ten minutes are over.
  outcome = Play("until Do you like\nkey 4\nuntil A window\nread 40\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err, "test.play:4: a window was still open 600 seconds after the reading\n");
}

TEST(DriverTest, TypesIntoTheTextPanel) {
  // An answer given before the panel opens, and one given while it holds the game.
  Outcome outcome = Play("type Kano Ridge\nkey 1\nuntil You chose Kano Ridge\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  outcome = Play("wait 2\nkey 1\nwait 5\ntexts\ntype Rikka\nuntil You chose Rikka\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("Ring name"), std::string::npos) << outcome.out;
  // A panel that the script leaves open is cancelled at its end.
  EXPECT_EQ(Play("key 1\nwait 5\n").status, PASSED);
}

TEST(DriverTest, AnswersQuestionsAndTheMonkeyDeclines) {
  Outcome outcome = Play("key 2\nuntil Quit the game\ntexts\nclick Yes\nuntil You chose\ntexts\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("Leave\nQuit the game?\nYes\nNo\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("You chose to quit"), std::string::npos) << outcome.out;

  outcome = Play("key 2\nwait 3\nmonkey 5\ntexts\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("You chose to stay"), std::string::npos) << outcome.out;
}

TEST(DriverTest, FailsNamingTheLine) {
  Outcome outcome = Play("wait 3\nkey 9\nwait 3\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err.rfind("test.play:2: logged: ", 0), 0u) << outcome.err;
  EXPECT_NE(outcome.err.find("The 9 key broke it."), std::string::npos) << outcome.err;

  outcome = Play("wait 1\nuntil Nobody wrestles here\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err, "test.play:2: 'Nobody wrestles here' was not drawn within 60 seconds\n");
}

// A root that cannot start, and says so in a question before any script line has run.
class FailingStartRoot : public AskingRoot {
 public:
  FailingStartRoot() : AskingRoot("Never seen") {}
  void OnCreate() override {
    PivraPlugin::ShowDialog(0, "Error", "The ring archive is damaged.", "OK");
    Terminate();
  }
};

// A question asked while the game starts fails the run; it must not wait for ever for a script
// that has not begun.
TEST(DriverTest, AQuestionWhileStartingFailsTheRun) {
  const Outcome outcome = Play("wait 3\n", {}, [] { return MakeRef<FailingStartRoot>(); });
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_NE(outcome.err.find("asked while starting: Error: The ring archive is damaged."),
            std::string::npos)
      << outcome.err;
}

// A round of `repeat` in which its text is drawn is the last; without it the run fails at the end.
TEST(DriverTest, RepeatsRoundsUntilItsTextIsDrawn) {
  Outcome outcome = Play("repeat 3 until You chose\nwait 2\nkey select\nend\ntexts\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find("You chose Yes"), std::string::npos) << outcome.out;

  outcome = Play("wait 1\nrepeat 2 until Nobody wrestles here\nwait 3\nend\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err, "test.play:4: 'Nobody wrestles here' was not drawn in 2 rounds\n");
}

TEST(DriverTest, StrictRefusesJapaneseInEnglish) {
  const std::string script = "until Do you like\n";
  EXPECT_EQ(Play(script, {}, Asking("リング")).status, PASSED);
  const Outcome strict = Play(script, {.strict = true}, Asking("リング"));
  EXPECT_EQ(strict.status, FAILED);
  EXPECT_NE(strict.err.find("Japanese in an English run: リング"), std::string::npos) << strict.err;
  EXPECT_EQ(Play(script, {.language = "ja", .strict = true}, Asking("リング")).status, PASSED);
}

// A place left unfilled in a drawn text fails a strict run; a per cent sign or an angle bracket
// of its own does not.
TEST(DriverTest, StrictRefusesAnUnfilledPlace) {
  const std::string script = "until Do you like\n";
  for (const char* title : {"Round <0>!", "{1} wins", "%s has joined us", "Gains %d points"}) {
    EXPECT_EQ(Play(script, {}, Asking(title)).status, PASSED) << title;
    const Outcome strict = Play(script, {.strict = true}, Asking(title));
    EXPECT_EQ(strict.status, FAILED) << title;
    EXPECT_NE(strict.err.find(std::string("a text is drawn with a place unfilled: ") + title),
              std::string::npos)
        << strict.err;
  }
  for (const char* title : {"Stamina +5% up", "100%", "HP <5 of 10>", "{Team}"}) {
    const Outcome strict = Play(script, {.strict = true}, Asking(title));
    EXPECT_EQ(strict.status, PASSED) << title << ": " << strict.err;
  }
}

TEST(DriverTest, SameSeedSameRun) {
  const std::string script = "monkey 2000\nstate\ntexts\n";
  const Outcome first = Play(script, {.seed = 7});
  const Outcome second = Play(script, {.seed = 7});
  EXPECT_EQ(first.status, PASSED) << first.err;
  EXPECT_EQ(first.out, second.out);
  // The monkey has answered something.
  EXPECT_NE(first.out.find("You chose"), std::string::npos) << first.out;
}

TEST(DriverTest, ShotWritesThePicture) {
  const auto file = std::filesystem::temp_directory_path() / "quilmar-drive-shot.png";
  std::filesystem::remove(file);
  const Outcome outcome = Play("until Do you like\nshot " + file.string() + "\n");
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  std::filesystem::remove(file);
}

TEST(DriverTest, KeepsTheDataFolderThatItIsGiven) {
  const auto folder = std::filesystem::temp_directory_path() / "quilmar-drive-data";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  EXPECT_EQ(Play("wait 3\n", {.dataFolder = folder.string()}).status, PASSED);
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.txt"));
  std::filesystem::remove_all(folder);
}

// A folder that a running game holds is left alone: the play would write beside that game, whose
// title still shows the slots as it read them. Once the game has gone, the play runs there.
TEST(DriverTest, LeavesADataFolderThatAGameHolds) {
  const auto folder = std::filesystem::temp_directory_path() / "quilmar-drive-held";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    const platform::FolderLock game(folder.string());
    const Outcome held = Play("wait 3\n", {.dataFolder = folder.string()});
    EXPECT_EQ(held.status, FAILED);
    EXPECT_NE(held.err.find("another game is running on the data folder"), std::string::npos)
        << held.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.txt"));
  }
  EXPECT_EQ(Play("wait 3\n", {.dataFolder = folder.string()}).status, PASSED);
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.txt"));
  std::filesystem::remove_all(folder);
}

// What `remember` finds stands for `$NAME` later, as `--let` gives it; the values go out at the
// end.
TEST(DriverTest, RememberedAndGivenValuesStandInLaterCommands) {
  const auto file = std::filesystem::temp_directory_path() / "quilmar-drive-values.txt";
  std::filesystem::remove(file);
  Options options;
  options.values = {{"answer", "No"}};
  options.valuesOut = file.string();
  Outcome outcome = Play(
      "remember liked ^Do you like ([a-z]+)\\?$\nuntil $liked?\nclick $answer\nuntil You chose "
      "$answer\n",
      options);
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  std::ifstream values(file);
  std::stringstream text;
  text << values.rdbuf();
  EXPECT_EQ(text.str(), "answer=No\nliked=rings\n");
  std::filesystem::remove(file);

  outcome = Play("wait 1\nuntil $nobody\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err, "test.play:2: there is no value named nobody\n");
  outcome = Play("remember x ^Nobody (.*)$\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_NE(outcome.err.find("nothing that '^Nobody (.*)$' finds was drawn"), std::string::npos)
      << outcome.err;
}

// `same` holds the game to what `keep` saw: date, money and wrestlers; `absent` to a text not seen.
TEST(DriverTest, SameFailsWhenTheGameMovedAndAbsentWhenTheTextShows) {
  PlayState play{1, 4, 2, 5000};
  play.roster = {"Kai Stone", "Lia Stone"};
  Options options;
  options.play = [&play]() -> std::optional<PlayState> { return play; };
  EXPECT_EQ(Play("keep start\nwait 2\nsame start\n", options).status, PASSED);

  const struct {
    const char* name;
    std::function<void(PlayState&)> change;
  } changes[] = {
      {"week", [](PlayState& p) { p.week++; }},
      {"money", [](PlayState& p) { p.money--; }},
      {"wrestlers", [](PlayState& p) { p.roster.pop_back(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const PlayState before = play;
    bool moved = false;
    options.play = [&]() -> std::optional<PlayState> {
      PlayState now = before;
      if (moved) change.change(now);
      moved = true;
      return now;
    };
    const Outcome outcome = Play("keep start\nsame start\n", options);
    EXPECT_EQ(outcome.status, FAILED);
    EXPECT_NE(outcome.err.find("not at year 1 month 4 week 2, money 5000, wrestlers Kai Stone, Lia "
                               "Stone"),
              std::string::npos)
        << outcome.err;
  }
  EXPECT_EQ(Play("same never\n").status, FAILED);

  EXPECT_EQ(Play("absent 5 Nobody wrestles here\n").status, PASSED);
  const Outcome outcome = Play("wait 2\nabsent 5 like rings\n");
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_EQ(outcome.err, "test.play:2: 'like rings' was drawn\n");
  EXPECT_EQ(Play("fault ng login.php\n").status, FAILED) << "no service to ask";
}

// The player needs a game in play and English screens; it plays until the months have passed,
// and a date that stands still is a stuck game.
TEST(DriverTest, AutoplayRunsForItsMonthsAndFailsWhenTheDateStandsStill) {
  EXPECT_EQ(Play("autoplay 1\n").status, FAILED);
  int calls = 0;
  bool moving = true;
  Options options;
  options.play = [&]() -> std::optional<PlayState> {
    if (moving) calls++;
    const int week = calls / 50;
    return PlayState{.year = week / 48, .month = week / 4 % 12, .week = week % 4, .money = 100};
  };
  Outcome outcome = Play("autoplay 14\n", options);
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find(R"({"autoplay":{"date":{"year":1,"month":2},"money":100,)"),
            std::string::npos)
      << outcome.out;
  // A bout booked when the months are up is seen through before the next command: the line
  // tells of the months, and the playing goes on until nothing is booked.
  const int bookedUntil = 3500;
  options.play = [&]() -> std::optional<PlayState> {
    if (moving) calls++;
    const int week = calls / 50;
    return PlayState{.year = week / 48,
                     .month = week / 4 % 12,
                     .week = week % 4,
                     .money = 100,
                     .matchBooked = calls < bookedUntil};
  };
  calls = 0;
  outcome = Play("autoplay 14\n", options);
  EXPECT_EQ(outcome.status, PASSED) << outcome.err;
  EXPECT_NE(outcome.out.find(R"({"autoplay":{"date":{"year":1,"month":2},"money":100,)"),
            std::string::npos)
      << outcome.out;
  EXPECT_GE(calls, bookedUntil);
  options.language = "ja";
  EXPECT_NE(Play("autoplay 1\n", options).err.find("--lang en"), std::string::npos);
  options.language = "en";
  moving = false;
  outcome = Play("autoplay 1\n", options);
  EXPECT_EQ(outcome.status, FAILED);
  EXPECT_NE(outcome.err.find("stood still"), std::string::npos) << outcome.err;
}

TEST(DriverTest, BootsWhatTheGameRegisters) {
  EXPECT_FALSE(FindGameRoot());
  EXPECT_EQ(Play("wait 1\n", {}, nullptr).status, NO_GAME);
  pivra::morla::ui::Assembly::Root().RootTypes["main.Main"] = Asking();
  EXPECT_TRUE(FindGameRoot());
}

}  // namespace drive
