#pragma once

#include <atomic>

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

class DialogForm;

// A black start-up screen that runs its checks and then gives way to `nextForm_`. Left alone it
// only waits three seconds; the opener picks other checks with SetState.
class SplashForm : public LibraryFormBase {
 public:
  static constexpr int FADE_MAX = 8;
  static constexpr const char* SOFTLABEL_CANCEL = "ｷｬﾝｾﾙ";
  static constexpr const char* PREF_ARCADE_DISP = "_arcade_disp";
  static constexpr const char* ICLOUD_UPDATE_MESSAGE =
      "別の端末でiCloudのセーブデータが更新されました。<br>"
      "iCloudから受信すると現在のこの端末のデータに上書きされます。<br><br>"
      "このまま続けてプレイした後にセーブをすると、現在のデータがサーバーに上書きされます。";
  static constexpr const char* ICLOUD_YES_RECEIVE = "データを受信してこの端末に上書きする";
  static constexpr const char* ICLOUD_NO_CONTINUE = "このまま続けてプレイする";

  enum State {
    STATE_SPLASHWAIT,
    STATE_FADEIN,
    STATE_CHECKBROKEN,
    STATE_TROPHYINIT,
    STATE_CHECKSPACE,
    STATE_CHECKSPACE_C,
    STATE_RESTART,
    STATE_RESTORE,
    STATE_AUTOSAVE,
    STATE_READY,
    STATE_EXITGAME,
    STATE_ARCADESPLASH,
    STATE_CLOUDLOAD,
    STATE_CLOUDWAIT,
    STATE_RESUMECHECK,
  };
  enum class PIVRA_PS4_RATING { NORMAL, vsMONSTER, vsHUMAN, vsWARS, NORMAL_GAMBLE };

  SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

  String GetTypeName() const override { return "SplashForm"; }
  String ToString() const override { return String("SplashForm:") + state_; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;
  bool Finish() override;

  void ChangeState(State state);
  void SetState(State state) { ChangeState(state); }
  // In a debug build, -1 skips the set-up of trophies.
  void SetTrophyData(int trophyMax);
  void SetPivraRating(PIVRA_PS4_RATING /*pattern*/) {}
  void SetReserveSaveSize(int /*size*/) {}
  static void SetiCloudDataNum(int n) { iCloudDataNum_ = n; }
  // The cloud check, for a worker of the opener's, which sets `th_` first.
  void Run();

  static inline int iCloudDataNum_ = 3;

  Ref<FormBase> nextForm_;
  std::atomic<bool> th_ = false;

 private:
  void InitTrophies();
  void EndArcadeSplash();
  void CheckCloud();
  void Ask(int type, const String& message);
  // Forgets the child dialog.
  bool TakeYes();
  void DrawMascot(ui::Graphics& g, int w, int h);

  int frame_ = 0;
  int state_ = -1;
  Ref<DialogForm> dialogForm_;
  bool trophySkip_ = false;
  // The cloud holds other saves than this device.
  bool tagChange_ = false;
  bool saveAutoTextLayout_ = false;
  bool isInit_ = false;
};

}  // namespace pivra::morla::form
