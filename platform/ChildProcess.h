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
  bool IsRunning();
  void Kill();

 private:
  void Reap(int options);

  std::mutex mutex_;
  int pid_ = 0;  // 0 once it has ended
  int output_ = -1;
};

}  // namespace platform
