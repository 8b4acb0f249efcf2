#pragma once

#include <vector>

#include "framework/foundation/Core.h"
#include "framework/storage/records/SecureProperty.h"

namespace quilmar::system::install::ui {

// One campaign of the maker whose bonus the player has received.
struct InstallDataInfo {
  InstallDataInfo() = default;
  InstallDataInfo(int gid, int64_t time) : gid(gid), gottenTime(time) {}
  int gid = 0;
  int64_t gottenTime = 0;
};

struct GameAppliState {
  int gid = 0;
  int flag = 0;
};

// A bonus as the account server or the companion app grants it.
class BonusItem : public Shareable {
 public:
  // The record as the server sends it, Base64 already undone; a short record raises.
  explicit BonusItem(const Bytes& data);
  int GetGid() const { return gid; }
  int GetBonusValue() const { return bonusValue; }
  int64_t GetReceivedTimeMillis() const { return receivedTimeMillis; }
  int GetState() const { return state; }
  int GetInstallDataGid() const { return installDataGid; }
  void ClampBonusValue(int max) { bonusValue = std::min(bonusValue, max); }
  const std::vector<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList; }

 private:
  int gid = 0;
  int bonusValue = 0;
  int64_t receivedTimeMillis = 0;
  int state = 0;
  int installDataGid = 0;
  std::vector<GameAppliState> gameAppliStateList;
};

class IbResult : public Shareable {
 public:
  IbResult(int response, const String& message) : response(response), message(message) {}
  int GetResponse() const { return response; }
  String GetMessage() const { return message; }
  bool IsSuccess() const { return response == 0; }

 private:
  int response = 0;
  String message;
};

// The install bonus: what the game tells the maker's server of itself, and the bonuses it has
// received, each campaign once.
class InstallManager {
 public:
  virtual ~InstallManager() = default;

  static inline int LAYOUT_ID = 0;
  static inline String BONUS_NAME = "ﾎﾞｰﾅｽ";
  static inline int BONUS_MAX = 100;

  virtual Array<Array<int>> GetBonusItemRateTable() { return {{0, 100}, {100, 300}}; }
  virtual void Init();
  virtual bool ExecuteApplyBonus(const Ref<BonusItem>& item);
  virtual void Provisioning(const Ref<BonusItem>& item);

  // The description of this game sent with every bonus request; a null id is sent as " ".
  Bytes WriteSendData(const String& objId);
  bool EnableTodayBonus() const;
  // Whether the item may be applied: not one of a campaign already received.
  bool EnableBonusItemData(const Ref<BonusItem>& item) const;
  const InstallDataInfo* SearchInstallDataInfo(int gid) const;
  void SetIbResult(int response, const String& message) {
    ibResult = MakeRef<IbResult>(response, message);
  }
  void SetIbBonus(const Ref<BonusItem>& item) { ibBonus = item; }
  Ptr<IbResult> GetIbResult() const { return ibResult; }
  Ptr<BonusItem> GetIbBonus() const { return ibBonus; }

  // The web flow's requests to the account server: a one-time code (empty when none came), the
  // address of the app list page, and the bonus earned with the code (false without one).
  String ConnectOneTimeCode(const String& objId);
  static String InstallListUrl(const String& code);
  bool ConnectBonus(const String& code, const String& objId);
  // The code as a query value: its reserved characters percent-encoded.
  static String CodeQuery(const String& code);

  // The install record: byte array 0 the install block, 1 the app block. Empty arrays keep the
  // current values.
  void Load(const Bytes& data);
  Bytes Write();
  void NewGame(int /*take*/) {}
  void LoadGame(const Bytes& /*data*/) {}
  Bytes WriteGame();

  Ref<pivra::morla::util::SecureProperty> installSave = NewInstallSave();
  int8_t hasReceivedToday = 1;
  int64_t lastReceivedTimeMillis = 0;
  int state = -1;
  std::vector<InstallDataInfo> installList;
  std::vector<GameAppliState> gameAppliStateList;

 protected:
  static Ref<pivra::morla::util::SecureProperty> NewInstallSave();
  Ref<IbResult> ibResult;
  Ref<BonusItem> ibBonus;
};

}  // namespace quilmar::system::install::ui
