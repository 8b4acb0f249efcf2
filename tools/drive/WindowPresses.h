// How often a window has been pressed while it is read through, for the driver's `read` and the
// benchmarks that play the town the same way.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace pivra::morla::form {
class FormBase;
}

namespace drive {

// The presses of each window. Windows are held weakly, and known by the window itself rather than
// by where it lies: one made later where a closed one lay in memory starts afresh, so the presses
// do not follow the memory's layout, which differs from run to run.
class WindowPresses {
 public:
  using Window = std::shared_ptr<const pivra::morla::form::FormBase>;

  // The presses of `window` so far, which the caller counts up; 0 for a window not seen before.
  int& Of(const Window& window);

 private:
  std::vector<std::pair<std::weak_ptr<const pivra::morla::form::FormBase>, int>> counts_;
};

}  // namespace drive
