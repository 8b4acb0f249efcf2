#pragma once

#include "framework/app/root/IApplication.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class SoundBase;
}

namespace quilmar::main {

namespace ui = pivra::morla::ui;

// The application: the root that the host drives. It starts the hub and the boot form, runs the
// form stack at 20 frames a second, and turns an error that reaches a frame into the error log
// and a report dialog.
class Main final : public ui::IApplication {
 public:
  Main();
  ~Main() override;

  static Ptr<Main> GetInstance();

  // While a jingle is set the music is silent; it comes back `wait` + 1 frames after the jingle
  // stops.
  static void SetJingle(Ptr<ui::SoundBase> sound, int wait);
  static Ptr<ui::SoundBase> GetJingle() { return jingle_; }

  void OnCreate() override;
  void OnResume() override {}
  void OnSuspend() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnDestroy() override;
  Ptr<pivra::morla::form::FormManagerBase> GetFormManager() override;
  Ptr<const pivra::common::cfg::GameConfig> GetGameConfig() const override;
  // The support form, which a long press of L or ZL opens on the title.
  Ref<pivra::morla::form::FormBase> CreateSupportForm() override;

  // The frame's error path, for an error that one update frame threw.
  void OnFrameError(const Exception& e);

  static constexpr int TARGET_FPS = 20;
  static constexpr int DEBUG_FAST_FPS = 400;
  static constexpr int DEBUG_SLOW_FPS = 2;
  static constexpr int LOGICAL_WIDTH = 240;
  static constexpr int LOGICAL_HEIGHT = 280;

 private:
  void InstallTextTables();
  void UpdateJingle();
  void ApplyDebugSpeed();
  // Appends the error and the form stack to the system record's error log, and writes it.
  void RecordError(const Exception& e);
  void ShowErrorInfo(const Exception& e);
  void OfferErrorReport(const Exception& e);
  void EndAfterError();

  static inline Ptr<ui::SoundBase> jingle_;
  static inline int jingleWait_ = 0;
};

}  // namespace quilmar::main
