// One row per friendship level: for every organization, the script that runs when the player's
// friendship with it reaches the row's level ("organizationLvUpData.txt"). Row k serves level k
// + 2.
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

class OrganizationLvUpData : public BaseData {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int FLAG_INIT = enums::row_flag::FOUND;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_MAX = 1;
  // The friendship level that row 0 serves.
  static constexpr int FIRST_LEVEL = 2;

  OrganizationLvUpData();
  explicit OrganizationLvUpData(const String& line);

  void Load(const String& line);
  static void Setting();
  void Init();
  void NewGame();
  void ChangeState(int next);
  bool Check_gameFlag(int bits) const;
  void On_gameFlag(int bits);
  void Off_gameFlag(int bits);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  // The script of an organization; a piece that the row does not hold is an empty script.
  Script Get_script(int organizationId) const;
  // Whether the organization's script holds a command 63 for the format.
  bool Has_findMatchFormat(int organizationId, int format) const;
  // The friendship level at which the format of an organization opens: the id + 2 of the first
  // row with a command 63 for it, or 0 without one.
  static int Get_matchFormatOpenLv(int organizationId, int format);

  String tag_;
  String name_;
  // One script per organization, in organization-id order.
  Array<Script> execsScript_tag_{};

  Array<int> paramI_;

  static Ptr<main::AppData> apdat_;
  static Ptr<game::UserData> udat_;
};

}  // namespace quilmar::data
