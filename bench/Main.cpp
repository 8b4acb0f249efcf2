// quilmar-bench. The game keeps one hub for the life of its process, and the hub holds on to the
// canvas and surfaces of the first program that booted it; a second boot in the same process would
// find them gone. So a run of every bench runs each game of them in a child process of its own,
// one after the other: the boot, the match, the drawing context, the town with its save and
// load, the service's requests and the boot with a login. A run with --benchmark_filter stays in
// one process, as Google Benchmark makes it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/WindowFloor.h"

namespace {

// Each filter picks the benches that share one game.
constexpr std::array<const char*, 10> GAMES{
    "^Boot",           "^Match/",         "^Sprites/",     "^(Town/|Save|Load)", "^Service/",
    "^ServiceBoot/0/", "^ServiceBoot/1/", "^Window/Title", "^Window/Town",       "^Memory/"};

bool Chooses(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--benchmark_filter") || arg.starts_with("--benchmark_list_tests") ||
        arg == "--help") {
      return true;
    }
  }
  return false;
}

// Runs this program again with the filter added; its exit status.
int RunAlone(int argc, char** argv, const char* filter) {
  std::vector<std::string> args(argv, argv + argc);
  args.push_back(std::string("--benchmark_filter=") + filter);
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execv("/proc/self/exe", pointers.data());
    std::perror("quilmar-bench");
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "quilmar-bench: the benches of %s ended with signal %d\n", filter,
                 WTERMSIG(status));
    return 1;
  }
  return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
  // The floor of the window benches, run by them in a process of its own.
  constexpr std::string_view EMPTY_WINDOW = "--empty-window=";
  if (argc == 2 && std::string_view(argv[1]).starts_with(EMPTY_WINDOW)) {
    return bench::RunEmptyWindow(std::atof(argv[1] + EMPTY_WINDOW.size()));
  }
  if (!Chooses(argc, argv)) {
    int worst = 0;
    for (const char* filter : GAMES) worst = std::max(worst, RunAlone(argc, argv, filter));
    return worst;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
