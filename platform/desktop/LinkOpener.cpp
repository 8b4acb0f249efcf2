/*
 * Starts the opener as a child process and polls it until it ends or `patience` runs out, turning
 * an early exit into a yes or no. A child that outlives the wait counts as success and passes to a
 * detached thread that waits for it, so that it leaves no zombie behind.
 */
#include "platform/desktop/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

namespace platform {

bool OpenLinkWithDesktop(const std::string& url, std::chrono::milliseconds patience,
                         const std::string& opener) {
  // The opener would read a leading dash as an option.
  if (url.empty() || url.front() == '-') return false;
  std::vector<char*> arguments{const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()),
                               nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  const auto until = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    // Exit code 0 gives true; another code, or death by a signal, gives false.
    if (ended == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Reaped whenever the browser it waits on is closed.
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace platform
