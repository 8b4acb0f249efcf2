#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

// The state of one play: the promotion, its calendar, money records and collections.
class UserData {
 public:
  static Ptr<UserData> GetInstance();

  void NewGame(bool isGameStart);
  void Setting();
  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  int Get_extendIndex();
  String Get_userOrganizationName(int index, int kind);
  void RecordAddMoney(int64_t add, int recordId);
  void RecordSubMoney(int64_t sub, int recordId);
  void Change_qualityDrawLow();
  void Reflect_continueGameData(bool preview);
  void Proc_openGameElement(int openGameType);
  // Empties the list of facilities.
  void Clear_tenantList();
  int Get_cameraScalePinch();
  void Set_cameraScalePinch(int value);
  int Get_paramValue(int index);
  void Set_paramValue(int index, int value);

  static constexpr int PARAMI_CAMERASCALE_GAMEFORM = 215;

 private:
  static inline Ref<UserData> instance_;
};

}  // namespace quilmar::game
