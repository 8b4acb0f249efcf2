#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <vector>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace java::lang {
class JThread;
}
namespace quilmar::system::migration {
class MyMigration;
}

namespace quilmar::system::form {

// The page that moves the saves to another device, and the worker that talks to the service for
// it. As a page it offers sending and receiving; as a one-shot worker form it cancels a pending
// migration or asks for its state, then closes itself.
class MigrationForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_MIGRATION = 915;
  static constexpr int STATE_MIGRATION = 0;
  static constexpr int THSTATE_NONE = -1, THSTATE_RUN = 0, THSTATE_SUCCEED = 1, THSTATE_FAILURE = 2;
  static constexpr int THMODE_START = 1, THMODE_MIG_START = 2, THMODE_MIG_READ = 3,
                       THMODE_MIG_CANCEL = 4, THMODE_MIG_STATE = 5, THMODE_MIG_ACCOUNTT = 6;
  static constexpr int DLGID_MIG_START = 901;
  static constexpr int KEY_VALUE_MIGRATION_SELECT = 8192000;
  static constexpr int CODE_LENGTH = 12;

  // What the worker asks of the service; the client's calls unless a test puts others in.
  struct Service {
    std::function<String(const Bytes&)> start;
    std::function<Bytes(const String&)> read;
    std::function<int(const String&)> complete;
    std::function<int(const String&)> cancel;
    std::function<int(const String&)> state;
    std::function<int64_t(const String&, int)> check;
  };
  static Service& Calls();
  static void ResetCalls();

  explicit MigrationForm(int mode = -1, std::any argument = {});
  ~MigrationForm() override;
  String GetTypeName() const override { return "MigrationForm"; }
  String ToString() const override { return "MigrationForm"; }

  static Ref<MigrationForm> CreateMigration();
  static Ref<MigrationForm> CreateMigrationThread(int mode, std::any argument);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  static bool OnTouchEvent(const pivra::morla::surface::TouchEvent&) { return true; }

  bool IsMigrationStart() const;
  static bool GetMigrationReboot() { return migrationReboot_; }

  // The upload: the system save and the manual save of the slot in play, each as a
  // length-prefixed block.
  static Bytes MakeUploadData();
  // A download's blocks, in order. Anything but a system save followed by a game save that both
  // load is refused with an exception, before anything is written or reported to the service.
  static std::vector<Bytes> ReadBlocks(const Bytes& data);

  static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
  static void FillBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colours);
  static const FixedArray<int, 2>& GetAnchorPos(int objectW, int objectH);
  static const FixedArray<int, 2>& GetAnchorPos(int objectW, int objectH, int offsetX, int offsetY,
                                                int areaW, int areaH, int anchor);

  int GetThreadState() const { return thState_; }
  int GetSelect() const { return migrationSelect_; }

 private:
  void ThreadStart(int mode, std::any argument);
  void Run();
  void TakeResult(int state);
  void AskSend();
  // The play as it stands, written to its slot's manual save so that the move takes all of it;
  // false, with the error shown, when it could not be saved.
  bool SavePlay();
  void Receive();
  void OpenCodePanel();
  void Install();
  void ShowArrivedInFirstSlot(const Bytes& game);
  void Fail(const String& text);
  void DrawPage(Graphics& g);

  int frame_ = 0;
  String date_ = "";
  int state_ = STATE_MIGRATION;
  int migrationSelect_ = 0;
  Ref<java::lang::JThread> thread_;
  std::atomic<bool> running_ = false;
  int thMode_ = THMODE_START;
  // The worker writes its result or its failure before it sets the state; the frame loop reads
  // them only after it has seen the state.
  std::atomic<int> thState_ = THSTATE_NONE;
  std::any thArguments_;
  std::any thResult_;
  std::exception_ptr thException_;
  String thError_;
  int thErrorCode_ = 0;
  int thExeOrderMode_ = -1;
  std::any thExeOrderArg_;
  String accountUserId_ = "";
  String accountUserCode_ = "";
  int64_t accountTimeStamp_ = 0;

  static inline Ptr<migration::MyMigration> mig_;
  static constexpr FixedArray<FixedArray<int, 2>, 1> softLabels_{{{{0, 2}}}};
  static inline bool migrationReboot_ = false;
  static inline FixedArray<int, 2> ancPos_{};
};

}  // namespace quilmar::system::form
