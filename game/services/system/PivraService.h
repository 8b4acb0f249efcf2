#pragma once

#include <functional>

#include "framework/services/client/PivraBase.h"

namespace pivra::morla::util {
class Property;
}
namespace java::lang {
class JThread;
}

namespace quilmar::main {
class AppData;
}
namespace quilmar::system::friend_ {
class MyFriend;
}
namespace quilmar::system::lineup {
class MyLineup;
}
namespace quilmar::system::migration {
class MyMigration;
}

namespace quilmar::system {

// The game's side of the maker's services: every game-side caller reaches them through it. It
// plugs the friend service, the other-games list and the data migration into the client's start
// and into both records, and saves the game's records when the client asks.
class PivraService final : public pivra::morla::system::PivraBase {
 public:
  // Bits of the client's flag word.
  static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1;
  static constexpr int FLAG_MIGRATION_SYSTEM_SAVE_DATA = 2;
  static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 2097152;

  // Made on the first call, and from then on also the client's own instance.
  static Ptr<PivraService> GetInstance();
  // Whether the hub was made: only an installation that names a service host makes it.
  static bool Exists() { return hub_ != nullptr; }
  // For a new start of the whole game in one process; the placeholder answers again.
  static void ReleaseInstance() { hub_ = nullptr; }
  // At boot, once the game's packs are loaded: the client's Init, then its start on a worker of
  // its own, which runs while the boot's last picture stays. Nothing without a service host.
  static void BeginAtBoot();
  // Waits for that start while `progress` hears its percentage, then sets up the backups and the
  // clock.
  static void EndAtBoot(const std::function<void(int percent)>& progress);
  // After a game save: the money high score goes to the service when it is above the one it
  // last took, on a worker of its own.
  static void OnGameSaved(bool isAuto);
  // What a backup holds: the system record and every game record, each as a stream byte array.
  static Bytes BackupData();
  // Puts the service record into the system record, once the client has been initialised; an
  // offline run keeps the one stored.
  static void PutServiceRecord(pivra::morla::util::Property& sysSave);

  void OnInit() override;
  void OnStart() override;
  void OnLoad(java::io::InputStream& stream) override;
  void OnWrite(java::io::OutputStream& stream) override;
  void OnNewGame(int take) override;
  void OnLoadGame(java::io::InputStream& stream) override;
  void OnWriteGame(java::io::OutputStream& stream) override;
  void Finish() override { PivraBase::Finish(); }
  void Save() override;
  void SaveAll() override;

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<friend_::MyFriend> friend_;
  static inline Ptr<lineup::MyLineup> lineup_;
  static inline Ptr<migration::MyMigration> migration_;

 private:
  PivraService();
  // Returns false when the start must end here.
  bool PassVersionGate();
  void RegisterNickname();
  void RefreshFriends();
  void ShowLineup();

  static inline Ref<PivraService> hub_;
  // The boot's start, while it runs.
  static inline Ref<java::lang::JThread> bootStart_;
  static inline std::atomic<bool> bootStarted_ = false;
};

}  // namespace quilmar::system
