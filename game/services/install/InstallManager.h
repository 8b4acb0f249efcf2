#pragma once

#include <functional>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureString.h"
#include "framework/storage/records/SecureProperty.h"

namespace pivra::morla::ui {
class IApplication;
}
namespace quilmar::form {
class FormManager;
}
namespace quilmar::main {
class AppData;
}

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
  // The record as the companion app hands it back, packed for an intent; anything else raises.
  explicit BonusItem(const String& packed);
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

// One run of the companion app's bonus screen: the game's description goes in, a result and
// perhaps a bonus item come out.
class IbHelper : public Shareable {
 public:
  // The item is null when none came.
  using OnIbBonusFinished = std::function<void(const Ref<IbResult>&, const Ref<BonusItem>&)>;

  // The intent's action and extras as the companion app knows them.
  static inline const pivra::morla::util::SecureString INTENT_ACTION_INSTALL_BONUS =
      "net.lumbrel.android.INSTALL_BONUS";
  static inline const pivra::morla::util::SecureString INTENT_EXTRA_RESPONSE_CODE =
      "net.lumbrel.android.Response";
  static inline const pivra::morla::util::SecureString INTENT_EXTRA_INSTALL_BONUS_DATA_VERSION =
      "net.lumbrel.android.InstallBonusDataVersion";
  static inline const pivra::morla::util::SecureString INTENT_EXTRA_INSTALL_BONUS_DATA =
      "net.lumbrel.android.InstallBonusData";

  // Blocks until the plug-in answers, then calls `listener` on this thread. A response code that
  // is no number raises; an unreadable item becomes the result -1 without an item.
  void LaunchBonusFlow(const pivra::morla::util::SecureString& data, int requestCode,
                       OnIbBonusFinished listener, const String& extraData);
  void EnableDebugLogging(bool enable) { debugLog = enable; }
  void LogDebug(const String& msg) const;
  void LogError(const String& msg) const;

  bool debugLog = false;
  String debugTag = "IbHelper";
  int requestCode = 0;
  OnIbBonusFinished bonusListener;
};

// The install bonus: what the game tells the maker's server of itself, and the bonuses it has
// received, each campaign once.
class InstallManager {
 public:
  virtual ~InstallManager() = default;

  static constexpr int REQUEST_CODE = 11000;

  static inline int LAYOUT_ID = 0;
  static inline String BONUS_NAME = "ﾎﾞｰﾅｽ";
  static inline int BONUS_MAX = 100;
  // The install record's defaults.
  static inline const Array<Ref<pivra::morla::util::SecureProperty>> defInstallSaveP =
      Array<Ref<pivra::morla::util::SecureProperty>>(0);
  static inline const Array<int> defInstallSaveI{0};
  static inline const Array<int64_t> defInstallSaveL = Array<int64_t>(0);
  static inline const Array<String> defInstallSaveS{""};
  static inline const Array<Bytes> defInstallSaveB{Bytes(0), Bytes(0), Bytes(0), Bytes(0)};
  // Set by Init.
  static inline Ptr<pivra::morla::ui::IApplication> app;
  static inline Ptr<quilmar::form::FormManager> fm;
  static inline Ptr<quilmar::main::AppData> apdat;

  // The game's manager, when one was made; it is not made here.
  static Ptr<InstallManager> GetInstance() { return instance; }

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

  // The companion app's bonus screen, run on this thread; true when a result was handled. A
  // failure that brought no item raises; the service record is saved on every way out.
  bool LaunchBonusFlow();
  Ptr<IbHelper> GetIbHelper();
  static String GetUserObjectId();
  static void LogDebug(const String& msg);
  static void LogError(const String& msg);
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
  // The flow between switching the reserved saves off and on again.
  bool RunBonusFlow();
  static inline Ref<InstallManager> instance;
  Ref<IbHelper> helper;
  Ref<IbResult> ibResult;
  Ref<BonusItem> ibBonus;
};

}  // namespace quilmar::system::install::ui
