// A second game beside the one being played, the values that a script keeps for later, and the
// faults that it asks of the service.
//
// The game keeps its state in process-wide objects, so one process plays one game. `game NAME
// SCRIPT` runs this driver again as a child, with a data folder of its own that is kept for the
// run (so a second `game` with the same name plays on from where the first left it), the same
// language, size and content, and the same service. The first game stands still meanwhile; the
// service answers both. Values go to the child with --let and come back with --values-out.
#include <fmt/format.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "framework/app/host/Overlay.h"
#include "platform/Clock.h"
#include "platform/Machine.h"
#include "tools/drive/Run.h"
#include "tools/serve/Server.h"

// Runs the script commands that reach beyond the game being played. They meet in values_: Resolve
// puts its entries into a command's words, Remember and Keep fill it from the screen and the
// game's state, Same compares against it, and OtherGame passes it to a child process and merges
// back what the child wrote with WriteValues. Fault and News act on the service, directly when
// service_ runs in this process, while Fault can also go over HTTP when there is just a
// serviceUrl_. Remember and Absent are polled: they return false until their condition holds and
// measure the wait through elapsed_, whereas OtherGame blocks until the child ends.
extern char** environ;

namespace drive {
namespace {

namespace fs = std::filesystem;

// Splits at the first run of blanks, so "other other.play" gives "other" and "other.play". The
// rest keeps its inner and trailing blanks, which lets patterns and texts contain spaces. A
// leading blank gives an empty first word, which IsName then refuses.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
  const size_t blank = text.find_first_of(" \t");
  if (blank == std::string::npos) return {text, ""};
  const size_t rest = text.find_first_not_of(" \t", blank);
  return {text.substr(0, blank), rest == std::string::npos ? "" : text.substr(rest)};
}

// The same alphabet as the reference pattern in Resolve, so a name accepted here can be written as
// $NAME. It also shuts out '=', at which the values file is cut, and '/', since OtherGame puts the
// name into a folder's name.
bool IsName(const std::string& name) {
  static const std::regex pattern("[A-Za-z_][A-Za-z0-9_]*");
  return std::regex_match(name, pattern);
}

std::string TemporaryFolder(const std::string& name) {
  std::string pattern =
      (fs::temp_directory_path() / ("quilmar-drive-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
  // afterwards pattern holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for " + name);
  return pattern;
}

// A file that cannot be opened reads as empty text, so a child that left no output relays nothing.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line of the child's output, after its game's name.
void Relay(const std::string& text, const std::string& name, std::ostream& to) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) to << name << ": " << line << '\n';
  to.flush();
}

// The names are both what a script writes and what Fault sends as `kind` in its HTTP request. The
// list is static, so iterators into it stay valid after the call.
const std::vector<std::pair<std::string, serve::Fault::Kind>>& FaultKinds() {
  using Kind = serve::Fault::Kind;
  static const std::vector<std::pair<std::string, Kind>> kinds{
      {"ng", Kind::Ng},           {"empty", Kind::Empty},
      {"onebyte", Kind::OneByte}, {"negative", Kind::NegativePart},
      {"close", Kind::Close},     {"stall", Kind::Stall},
      {"status", Kind::Status}};
  return kinds;
}

}  // namespace

// Replaces each $NAME in the words by its value. The longest name counts: "$code2" asks for code2,
// not for code followed by a 2. A '$' with no letter or underscore after it, as in "$5", stays as
// written. An unknown name fails the run and hands back the command unresolved.
Command Run::Resolve(const Command& command) {
  if (values_.empty() && std::ranges::none_of(command.words, [](const std::string& word) {
        return word.find('$') != std::string::npos;
      })) {
    return command;
  }
  Command resolved = command;
  static const std::regex reference(R"(\$([A-Za-z_][A-Za-z0-9_]*))");
  for (std::string& word : resolved.words) {
    // The result grows in a separate string because the regex iterator points into word, which
    // must not change until the loop is over. Inserted values are not searched again, so a '$'
    // inside a value stays literal.
    std::string out;
    auto at = word.cbegin();
    for (std::sregex_iterator it(word.cbegin(), word.cend(), reference), end; it != end; ++it) {
      out.append(at, (*it)[0].first);
      const auto value = values_.find((*it)[1].str());
      if (value == values_.end()) {
        Fail(fmt::format("there is no value named {}", (*it)[1].str()));
        return command;
      }
      out += value->second;
      at = (*it)[0].second;
    }
    out.append(at, word.cend());
    word = std::move(out);
  }
  return resolved;
}

bool Run::Remember(const Command& command) {
  const auto [name, pattern] = FirstWord(command.Text());
  if (!IsName(name) || pattern.empty()) {
    Fail("'remember' takes a name and a pattern, such as: remember code [0-9]{8}");
    return false;
  }
  std::regex wanted;
  try {
    wanted = std::regex(pattern);
  } catch (const std::regex_error& error) {
    Fail(fmt::format("'{}' is not a pattern: {}", pattern, error.what()));
    return false;
  }
  const int64_t now = machine_->clock().MonotonicMicros();
  // The first call sets the deadline; later calls for the same command must leave it alone, or the
  // wait would never run out.
  if (elapsed_ == 0) lookUntil_ = now + LOOK_MICROS;
  std::vector<std::string> texts;
  for (const ShownText& shown : watcher_->Shown()) texts.push_back(shown.text.Utf8());
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    const Prompt::Content& content = prompt->GetContent();
    if (content.title) texts.push_back(content.title.Utf8());
    if (content.message) texts.push_back(content.message.Utf8());
  }
  for (const std::string& text : texts) {
    std::smatch found;
    if (!std::regex_search(text, found, wanted)) continue;
    // A group in the pattern narrows what is kept: "Code: ([0-9]{8})" on "Code: 12345678" keeps
    // 12345678, while without the group the whole match is kept.
    values_[name] = found.size() > 1 ? found[1].str() : found[0].str();
    return true;
  }
  // Checked after the search, so a text that first shows on the last look still counts.
  if (now > lookUntil_) {
    Fail(fmt::format("nothing that '{}' finds was drawn within {} seconds", pattern,
                     LOOK_MICROS / 1'000'000));
  }
  return false;
}

// Empty both without a probe and while no game is in play. Keep stores this text and Same compares
// it character by character, so the order of the roster counts too.
std::optional<std::string> Run::PlaySummary() const {
  if (!options_.play) return std::nullopt;
  const std::optional<PlayState> play = options_.play();
  if (!play) return std::nullopt;
  return fmt::format("year {} month {} week {}, money {}, wrestlers {}", play->year, play->month,
                     play->week, play->money, fmt::join(play->roster, ", "));
}

bool Run::Keep(const Command& command) {
  const std::string& name = command.Text();
  if (!IsName(name)) {
    Fail("'keep' takes a name");
    return false;
  }
  const std::optional<std::string> summary = PlaySummary();
  if (!summary) {
    Fail("no game is being played");
    return false;
  }
  values_[name] = *summary;
  return true;
}

// The kept summary may also come from a child game's `keep`, since OtherGame merges the child's
// values into values_.
bool Run::Same(const Command& command) {
  const auto kept = values_.find(command.Text());
  if (kept == values_.end()) {
    Fail(fmt::format("nothing was kept as {}", command.Text()));
    return false;
  }
  const std::optional<std::string> summary = PlaySummary();
  if (!summary) {
    Fail("no game is being played");
  } else if (*summary != kept->second) {
    Fail(fmt::format("the game stands at {}, not at {}", *summary, kept->second));
  }
  return true;
}

bool Run::OtherGame(const Command& command) {
  const auto [name, script] = FirstWord(command.Text());
  if (!IsName(name) || script.empty()) {
    Fail("'game' takes a name and a script, such as: game other other.play");
    return false;
  }
  if (options_.program.empty()) {
    Fail("this driver cannot run a second game");
    return false;
  }
  // The folder is made just for a name not seen before; a known name gets its old folder back and
  // with it the saved game.
  auto folder = games_.find(name);
  if (folder == games_.end()) folder = games_.emplace(name, TemporaryFolder(name)).first;
  // Each game draws from a seed of its own, as two players' devices would.
  const int64_t seed = options_.seed + 1 + std::distance(games_.begin(), games_.find(name));
  const fs::path scriptPath = fs::path(options_.scriptFolder) / script;
  // These three files lie beside the data folder, not in it, so the child's game finds nothing
  // foreign among its data.
  const fs::path valuesFile = fs::path(folder->second + ".values");
  const fs::path outFile = fs::path(folder->second + ".out");
  const fs::path errFile = fs::path(folder->second + ".err");

  std::vector<std::string> arguments{options_.program,
                                     "--seed",
                                     std::to_string(seed),
                                     "--lang",
                                     options_.language,
                                     "--size",
                                     fmt::format("{}x{}", options_.width, options_.height),
                                     "--data-dir",
                                     folder->second,
                                     "--values-out",
                                     valuesFile.string()};
  if (!options_.packageFolder.empty()) {
    arguments.insert(arguments.end(), {"--package-dir", options_.packageFolder});
  }
  if (options_.strict) arguments.push_back("--strict");
  if (!serviceUrl_.empty()) arguments.insert(arguments.end(), {"--service", serviceUrl_});
  for (const auto& [key, value] : values_) {
    arguments.insert(arguments.end(), {"--let", key + "=" + value});
  }
  arguments.push_back(scriptPath.string());
  std::vector<char*> argv;
  // argv points into the strings of arguments, which must not change or go away before the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Output goes to files instead of pipes, so the child cannot block on a full pipe while this
  // process merely waits for it.
  posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns the error number itself instead of setting errno.
  if (spawned != 0) {
    Fail(fmt::format("the game {} cannot be started: {}", name, std::strerror(spawned)));
    return false;
  }
  int status = 0;
  // A signal that interrupts the wait is no end of the child, so the wait starts again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Relay(ReadAll(outFile), name, out_);
  Relay(ReadAll(errFile), name, err_);
  std::ifstream values(valuesFile);
  // Values are merged before the exit status is looked at, so a failed child's values arrive too,
  // and they replace entries of the same name. The cut is at the first '=': "a=b=c" sets a to
  // "b=c".
  for (std::string line; std::getline(values, line);) {
    if (const size_t equals = line.find('='); equals != std::string::npos) {
      values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  std::error_code ignored;
  for (const fs::path& file : {valuesFile, outFile, errFile}) fs::remove(file, ignored);
  // Anything but PASSED counts as a failure here, NO_GAME included.
  if (WIFSIGNALED(status)) {
    Fail(fmt::format("the game {} was ended by signal {} in its script {}", name, WTERMSIG(status),
                     script));
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != PASSED) {
    Fail(fmt::format("the game {} did not pass its script {} (status {})", name, script,
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1));
  }
  return true;
}

bool Run::Fault(const Command& command) {
  std::istringstream words(command.Text());
  std::string kind, script;
  int times = 1, ms = 0;
  words >> kind >> script;
  // A failed read stores 0, hence the reset to 1. The stream then stays failed, so ms falls back
  // to 0 as well; "stall x 2 500" gives two times and 500 milliseconds.
  if (!(words >> times)) times = 1;
  if (!(words >> ms)) ms = 0;
  if (serviceUrl_.empty()) {
    Fail("'fault' needs a service: --serve or --service");
    return false;
  }
  if (kind == "clear") {
    if (service_) {
      service_->ClearFaults();
      return true;
    }
  } else {
    const auto known =
        std::ranges::find(FaultKinds(), kind, &std::pair<std::string, serve::Fault::Kind>::first);
    if (known == FaultKinds().end() || script.empty()) {
      Fail(
          "'fault' takes clear, or a kind (ng, empty, onebyte, negative, close, stall, status),"
          " a script and, if need be, how many times and the milliseconds of a stall");
      return false;
    }
    if (service_) {
      serve::Fault fault;
      fault.kind = known->second;
      fault.script = script;
      fault.times = times;
      fault.stallMs = ms;
      service_->InjectFault(fault);
      return true;
    }
  }
  // The first game's service, which answers faults asked from the loopback.
  std::string base = serviceUrl_;
  // The paths below begin with a slash, so one at the end of the base would be doubled.
  if (base.ends_with('/')) base.pop_back();
  httplib::Client client(base);
  const std::string path =
      kind == "clear" ? std::string("/_serve/clear")
                      : fmt::format("/_serve/fault?kind={}&script={}&times={}&ms={}", kind,
                                    httplib::detail::encode_query_param(script), times, ms);
  const auto answer = client.Get(path);
  if (!answer || answer->status != 200 || !answer->body.starts_with("OK")) {
    Fail(fmt::format("the service did not take the fault {}", command.Text()));
  }
  return true;
}

bool Run::News(const Command& command) {
  // A service URL is not enough here, because the news is loaded straight into the store of the
  // service in this process.
  if (!service_) {
    Fail("'news' needs a run with --serve");
    return false;
  }
  try {
    serve::LoadNews(service_->store(), (fs::path(options_.scriptFolder) / command.Text()).string());
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  return true;
}

bool Run::Absent(const Command& command) {
  const auto [count, text] = FirstWord(command.Text());
  int frames = -1;
  const auto read = std::from_chars(count.data(), count.data() + count.size(), frames);
  // The whole word must be a number: "200x" stops the reading at the x and is refused, as is a
  // negative count.
  if (read.ec != std::errc() || read.ptr != count.data() + count.size() || frames < 0 ||
      text.empty()) {
    Fail("'absent' takes a number of frames and a text, such as: absent 200 Bonus");
    return false;
  }
  if (FindShown(String(text))) {
    Fail(fmt::format("'{}' was drawn", text));
    return false;
  }
  // The text is looked for on each call, so a single sighting before the count is reached fails
  // the command.
  return elapsed_ >= frames;
}

void Run::WriteValues() const {
  if (options_.valuesOut.empty()) return;
  std::ofstream out(options_.valuesOut);
  for (const auto& [name, value] : values_) out << name << '=' << value << '\n';
}

}  // namespace drive
