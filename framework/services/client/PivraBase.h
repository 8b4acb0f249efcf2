#pragma once

#include <atomic>
#include <functional>

#include "framework/foundation/Core.h"
#include "framework/services/client/GameAppli.h"

namespace pivra::morla::system {

// The client of the maker's game service. A game derives its own from it; until then a placeholder
// stands in, which is never logged in.
class PivraBase {
 public:
  static constexpr int RESERVE_NONE = 0;
  static constexpr int RESERVE_SAVE = 1;
  static constexpr int RESERVE_SAVE_ALL = 2;
  static constexpr const char* APPLIST_FILE = "app/list.bin";
  static constexpr const char* APPLIST_RESOURCE = "applist.txt";

  // Stands for a worker's own connection while it lives.
  class ConnectObject {};

  virtual ~PivraBase();

  // Never null.
  static Ptr<PivraBase> GetInstance();

  // Once in every update frame.
  virtual void Update() { UpdateBackupReserve(); }
  virtual void Finish() { start_ = false; }
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}

  // Whether the player is in the game, and not on the title.
  void SetGameState(bool playing);
  bool IsGamePlaying() const { return isPlaying_; }
  bool IsLogin() const { return login_; }
  bool IsStart() const { return start_; }
  String GetUserId() const { return userId_; }
  String GetFriendId() const { return friendId_; }

  // Asks for a Save, or a SaveAll, at the end of the frame.
  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }
  void RunReservedSave();

  // The maker's games, those of the player's language or those out on this kind of device only
  // when asked.
  Array<appli::GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  // Takes the newer of the packaged and the downloaded list; a tie keeps the packaged one.
  void LoadAppList();
  // Reads a list file: its date, and a table whose first line gives the column ids.
  static Array<appli::GameAppli> LoadAppList(const Bytes& data, int& date);
  // Starts an upload when a backup is due.
  void UpdateBackupReserve();
  Ref<ConnectObject> ReadyConnection() { return MakeRef<ConnectObject>(); }
  // Sets the game's clock: from the device's, when not logged in.
  void ConnectTime();
  // Only a logged-in client queues requests.
  int GetAsyncConnectNum() const;
  static void ExecuteAsyncConnects();

  // The game's own client.
  static inline Ptr<PivraBase> instance_;

  std::atomic<int> reserveSave = RESERVE_NONE;
  // While false, a reserved save waits.
  std::atomic<bool> reserveSaveEnable = true;
  std::atomic<bool> login_ = false;
  std::atomic<bool> isPlaying_ = false;

 protected:
  std::atomic<bool> start_ = false;
  String userId_ = "";
  String friendId_ = "";
  Array<appli::GameAppli> appList_ = Array<appli::GameAppli>(0);
  int appListDate_ = 0;
  // The game's method that gives the data to back up.
  std::function<Bytes()> backupMethod_;
};

}  // namespace pivra::morla::system
