#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Another program, started without a shell and with its standard output captured. It is ended with
// this object.
class ChildProcess {
 public:
  // Throws std::runtime_error when it cannot be started.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  // All that it writes; returns when it has ended.
  std::string ReadToEnd();
  // The next byte of its output without waiting: NO_BYTE_YET while none has come, END_OF_OUTPUT
  // once it has closed its output.
  static constexpr int NO_BYTE_YET = -2;
  static constexpr int END_OF_OUTPUT = -1;
  int TryReadByte();
  bool IsRunning();
  void Kill();

 private:
  void Reap(int options);

  std::mutex mutex_;
  int pid_ = 0;  // 0 once it has ended
  int output_ = -1;
};

}  // namespace platform
