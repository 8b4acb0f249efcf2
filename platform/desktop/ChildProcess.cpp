/*
 * Runs a program with its standard output tied to a pipe, and collects both the output and the
 * exit. A pid_ of 0 means that there is no child left to wait for; the mutex guards that state, so
 * IsRunning, Kill and ReadToEnd can meet on different threads. The reads themselves take no lock,
 * which lets Kill end a child while ReadToEnd is blocked.
 */
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace platform {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  // The list only borrows the strings' characters; posix_spawn takes char* but does not change
  // them. The null pointer marks its end.
  std::vector<char*> list{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) list.push_back(const_cast<char*>(argument.c_str()));
  list.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), program);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 loses the close-on-exec flag, so of the pipe the child keeps just its
  // standard output.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, list.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would never come to the end of the output.
  close(ends[1]);
  if (error != 0) {
    // The destructor does not run after a throw from the constructor, so the read end is closed
    // here.
    close(ends[0]);
    throw std::system_error(error, std::generic_category(), program);
  }
  output_ = ends[0];
}

ChildProcess::~ChildProcess() {
  Kill();
  close(output_);
}

std::string ChildProcess::ReadToEnd() {
  std::string text;
  char block[4096];
  while (const ssize_t count = read(output_, block, sizeof block)) {
    if (count < 0 && errno != EINTR) break;
    if (count > 0) text.append(block, static_cast<size_t>(count));
  }
  const std::lock_guard lock(mutex_);
  Reap(0);
  return text;
}

int ChildProcess::TryReadByte() {
  pollfd ready{output_, POLLIN, 0};
  const int polled = poll(&ready, 1, 0);
  if (polled < 0) return errno == EINTR ? NO_BYTE_YET : END_OF_OUTPUT;
  if (polled == 0) return NO_BYTE_YET;
  // Unsigned, so that byte 0xFF comes back as 255 and not as a negative number.
  unsigned char byte = 0;
  const ssize_t count = read(output_, &byte, 1);
  if (count == 1) return byte;
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return NO_BYTE_YET;
  return END_OF_OUTPUT;
}

bool ChildProcess::IsRunning() {
  const std::lock_guard lock(mutex_);
  Reap(WNOHANG);
  return pid_ != 0;
}

void ChildProcess::Kill() {
  const std::lock_guard lock(mutex_);
  if (pid_ != 0) kill(pid_, SIGKILL);
  Reap(0);
}

void ChildProcess::Reap(int options) {
  // With WNOHANG a result of 0 means still running, and pid_ stays. Otherwise it is cleared,
  // because the system may give a reaped number to another process, which Kill must not hit.
  if (pid_ != 0 && waitpid(pid_, nullptr, options) != 0) pid_ = 0;
}

}  // namespace platform
