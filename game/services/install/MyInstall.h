#pragma once

#include "game/services/install/InstallManager.h"

namespace quilmar::system::install {

// The game's install bonus: medals, up to 999 at once, announced in a dialog.
class MyInstall final : public ui::InstallManager {
 public:
  MyInstall();

  // The one manager of the game, made on the first call.
  static Ptr<MyInstall> GetInstance();
  // Forgets the manager; the next GetInstance makes a new one.
  static void Dispose();

  Array<Array<int>> GetBonusItemRateTable() override { return {{0, 1000}, {100, 3000}}; }
  void Init() override { InstallManager::Init(); }
  // Shows the amount as it came, without lowering it to the maximum.
  bool ExecuteApplyBonus(const Ref<ui::BonusItem>& item) override;
  void Provisioning(const Ref<ui::BonusItem>& item) override { InstallManager::Provisioning(item); }
};

}  // namespace quilmar::system::install
