#pragma once

#include "framework/services/lineup/LineupManager.h"

namespace pivra::morla::form {
class FormBase;
}

namespace quilmar::system::lineup {

// The game's list of the maker's other games.
class MyLineup final : public pivra::morla::system::lineup::ui::LineupManager {
 public:
  static Ptr<MyLineup> GetInstance();
  // One entry, at the start.
  void Start() { LineupManager::Start(1); }
  // The page that shows the entries picked by Start.
  static Ref<pivra::morla::form::FormBase> CreateForm(int type);

 private:
  MyLineup() = default;
};

}  // namespace quilmar::system::lineup
