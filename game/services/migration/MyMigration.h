#pragma once

#include "game/services/migration/Migration.h"

namespace quilmar::system::migration {

// The game's migration: it cancels with "中止".
class MyMigration final : public ui::Migration {
 public:
  static constexpr int SOFT_LABEL_CANCEL = 9;

  static Ptr<MyMigration> GetInstance();
  void Init() override;

 private:
  MyMigration() = default;
};

}  // namespace quilmar::system::migration
