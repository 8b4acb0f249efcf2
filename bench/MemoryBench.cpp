// The game's memory over years of play: the driver beside this program plays a new game by itself
// (its `autoplay`), and the resident memory of its process is read as it reaches the end of its
// first year and of its fifth. QUILMAR_BENCH_SHORT=1 plays one month and then one more.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/WindowFloor.h"

namespace {

// From the title to a town in play with the suggested names, the opening talk read through.
constexpr const char* OPENING = R"(until High Score
wait 46
click Start
until Back
wait 20
key select
until Start the game!
click Start the game!
until Welcome, boss!
read 60
until Save
until Menu
)";

long ResidentKiB(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

std::filesystem::path Beside(const std::string& program) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

// The driver's memory at the end of each `autoplay` of `months`, in turn; empty when it failed.
std::vector<long> PlayOn(const std::vector<int>& months) {
  char folder[] = "/tmp/quilmar-bench-XXXXXX";
  if (!mkdtemp(folder)) return {};
  const std::filesystem::path script = std::filesystem::path(folder) / "years.play";
  {
    std::ofstream out(script);
    out << OPENING;
    for (const int count : months) out << "autoplay " << count << "\n";
  }
  const std::string drive = Beside("quilmar-drive").string();
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDOUT_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    execl(drive.c_str(), drive.c_str(), "--seed", "1", script.c_str(), nullptr);
    _exit(127);
  }
  close(pipe[1]);
  std::vector<long> memory;
  if (FILE* lines = fdopen(pipe[0], "r")) {
    // The driver prints a line of what each `autoplay` reached as it ends.
    char line[4096];
    while (std::fgets(line, sizeof line, lines)) {
      if (std::string(line).find("\"autoplay\"") != std::string::npos) {
        memory.push_back(ResidentKiB(child));
      }
    }
    std::fclose(lines);
  }
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      memory.size() != months.size()) {
    return {};
  }
  return memory;
}

void Years(benchmark::State& state) {
  const std::vector<int> months = bench::Short() ? std::vector{1, 1} : std::vector{12, 48};
  for (auto _ : state) {
    const std::vector<long> memory = PlayOn(months);
    if (memory.empty()) return state.SkipWithError("the driver's autoplay failed");
    state.counters["first MiB"] = static_cast<double>(memory[0]) / 1024;
    state.counters["last MiB"] = static_cast<double>(memory[1]) / 1024;
    state.counters["growth %"] =
        100.0 * static_cast<double>(memory[1] - memory[0]) / static_cast<double>(memory[0]);
    state.counters["months"] = months[0] + months[1];
  }
}
BENCHMARK(Years)->Name("Memory/Years")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
