// The promotion's popularity milestones, each with a threshold and a bonus script
// ("popularBonus.txt").
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/data/BaseData.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

class PopularBonusData : public BaseData {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;
  static constexpr int PARAMI_MAX = 0;
  // Command 40 of kind 4: a visitor brings items as a gift.
  static constexpr int SCR_TOWNPOPULAR_ACT = 40;
  static constexpr int TOWNPOPULAR_ACT_GIFT = 4;

  PopularBonusData();
  explicit PopularBonusData(const String& line);

  void Load(const String& line);
  void Init();
  void NewGame();
  void ChangeState(int state);
  void Set_findState(int state) { findState_ = state; }
  int Get_findState() const { return findState_; }
  const Script& Get_exeScript() const { return execsScriptAry_; }
  // The script that the bonus runs: the row's own, or for an empty one a gift of command 40.
  Script Get_bonusScript() const;
  void Proc_exeScript();
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  String name_;
  int termValue_ = 0;
  Script execsScriptAry_{};

  Array<int> paramI_;
  int findState_ = 0;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
