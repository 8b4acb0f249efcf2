#pragma once

#include "framework/foundation/Core.h"
#include "framework/storage/records/SecureProperty.h"

namespace pivra::morla::form {
class FormManagerBase;
}
namespace pivra::morla::surface {
class TouchEvent;
}
namespace pivra::morla::ui {
class Graphics;
class IApplication;
}  // namespace pivra::morla::ui
namespace quilmar::main {
class AppData;
}
namespace quilmar::form {
class MyFormBase;
class SubForm;
}  // namespace quilmar::form

namespace quilmar::system::migration::ui {

// Moving the saves to another device. Its record is the first block of the service record: the
// state of the last migration and the data code of the last upload.
class Migration {
 public:
  static constexpr int MIGSAVEP_END = 0;
  static constexpr int MIGSAVEI_MIGRATION_VER = 0;
  static constexpr int MIGSAVEI_MIGRATION_STATE = 1;
  static constexpr int MIGSAVEI_FORCE_MIGRATION = 2;
  static constexpr int MIGSAVEI_END = 3;
  static constexpr int MIGSAVEL_END = 0;
  static constexpr int MIGSAVES_MIGRATION_CODE = 0;
  static constexpr int MIGSAVES_END = 1;
  static constexpr int MIGSAVEB_END = 0;
  // What every Write stores as the record's version.
  static constexpr int MIGRATION_VER = 127;
  static constexpr int DLGID_MIG_CANCEL = 900;
  // The migration button's touch region.
  static constexpr int BUTTON_KIND = 3, BUTTON_VALUE = 20180622;
  // How often a pending migration asks the service for its state.
  static constexpr int64_t CHECK_INTERVAL_MS = 10'000;

  Migration();
  virtual ~Migration() = default;

  virtual void Init();
  // The record's bytes; marks the service record as carrying them.
  virtual Bytes Write();
  // Over a fresh record of the defaults.
  virtual void Load(const Bytes& data);

  int GetState() const { return migSave_->ints[MIGSAVEI_MIGRATION_STATE]; }
  String GetCode() const { return migSave_->strs[MIGSAVES_MIGRATION_CODE]; }
  int GetForce() const { return migSave_->ints[MIGSAVEI_FORCE_MIGRATION]; }
  void SetState(int state) { migSave_->ints[MIGSAVEI_MIGRATION_STATE] = state; }
  void SetCode(const String& code) { migSave_->strs[MIGSAVES_MIGRATION_CODE] = code; }
  void SetForce(int force) { migSave_->ints[MIGSAVEI_FORCE_MIGRATION] = force; }

  // The game's record is started (0) or completed (1): the overlay blocks its host.
  static bool IsMigrationStarted();
  // A download has completed and the application is restarting.
  static inline bool migrationReboot = false;

  // The pending-migration overlay for a host screen: true while no migration is pending, so the
  // host goes on with its own update and drawing.
  bool Update(quilmar::form::MyFormBase& form);
  bool Draw(pivra::morla::ui::Graphics& g);
  // The button that opens the migration page.
  static void DrawButton(pivra::morla::ui::Graphics& g, int x, int y);
  static bool OnTouchEvent(const pivra::morla::surface::TouchEvent& e);

  // Index of the cancel label among the game's soft-key labels.
  int CANCEL_SOFT_KEY = 2;

 protected:
  static Ref<pivra::morla::util::SecureProperty> NewRecord();

  Ref<pivra::morla::util::SecureProperty> migSave_;
  // The cancel question while it is shown; read after it has left the stack.
  Ref<quilmar::form::SubForm> dialog_;
  // When the state was last asked for, ms since 1970; 0 = not yet.
  int64_t migrationCheckTime_ = 0;

  static inline Ptr<pivra::morla::ui::IApplication> app_;
  static inline Ptr<pivra::morla::form::FormManagerBase> fm_;
  static inline Ptr<quilmar::main::AppData> apdat_;
};

}  // namespace quilmar::system::migration::ui
