#include "game/services/lineup/MyLineup.h"

namespace quilmar::system::lineup {

Ptr<MyLineup> MyLineup::GetInstance() {
  // Lives as long as the program.
  static const Ref<MyLineup> made = [] {
    Ref<MyLineup> manager(std::shared_ptr<MyLineup>(new MyLineup()));
    instance_ = manager;
    return manager;
  }();
  return made;
}

}  // namespace quilmar::system::lineup
