#pragma once

namespace java::lang {

// The body of a thread.
class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

}  // namespace java::lang
