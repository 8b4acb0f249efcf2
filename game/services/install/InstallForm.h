#pragma once

#include <atomic>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureString.h"
#include "game/shell/form/MyFormBase.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::ui {
class WebBox;
}

namespace quilmar::system::form {

// The pages of the install bonus. The bonus page gets a one-time code from the maker's account
// server and shows the list of the maker's apps; the bonus-wait page then asks for the bonus that
// the code earned. A worker sends the requests while the page shows the loading mark; the pages
// draw nothing else.
class InstallForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_INSTALL = 905;
  static constexpr int TYPE_INSTALL_BONUS = 0;
  static constexpr int TYPE_NO_INSTALL = 1;  // the companion app's guide in the browser
  static constexpr int TYPE_BOOT_WAIT = 2;
  static constexpr int TYPE_WEB = 3;
  static constexpr int THREAD_ONE_TIME_CODE = 0, THREAD_BONUS = 1;
  static constexpr int THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_DONE = 2, THSTATE_FAILED = 3;

  // Per type: left and right soft label (AppData's label indexes) and the rise over the town.
  static constexpr FixedArray<FixedArray<int, 3>, 4> configData{
      {{{0, 2, 13}}, {{0, 0, 13}}, {{0, 0, 13}}, {{0, 2, 13}}}};
  // Closes a waiting bonus-wait page; set from the companion app's flow on its own thread.
  static inline std::atomic<bool> close_ = false;

  InstallForm() : InstallForm(TYPE_INSTALL_BONUS) {}
  explicit InstallForm(int type);
  ~InstallForm() override;

  // A web page for `url`; `postData` is kept masked when given.
  static Ref<InstallForm> CreateWeb(const String& url, const String& postData);
  // The bonus-wait page for the one-time code `arg`.
  static Ref<InstallForm> MakeInstallBootWait(const String& arg);

  String GetTypeName() const override { return "InstallForm"; }
  String ToString() const override { return "InstallForm:" + String::Of(type); }
  int64_t GetHashCode() const { return reinterpret_cast<intptr_t>(this); }
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  void ThreadStart(int threadType);
  // The worker's body.
  void Run();

  int GetType() const { return type; }
  int GetProcessStep() const { return processStep; }
  int GetThreadState() const { return threadState; }
  String GetUrl() const { return url; }
  String GetArg() const { return arg; }
  // Where the page is drawn from, for a game view of w x h: the rise over the town and the
  // centring of a view larger than 240 x 240.
  static FixedArray<int, 2> PageOrigin(int type, int w, int h, bool overTown);

 private:
  bool UpdatePage();
  void UpdateInstallBonus();
  void UpdateNoInstall();
  void UpdateBootWait();
  void UpdateWeb();
  void TakeWorkerEnd();
  void SetTypeSoftLabels();
  // Whether this page shows: on top, or under sub-screens of its own type only.
  bool IsPageShown() const;
  void DrawPage(Graphics& g);
  void DrawInstallBonus(Graphics& /*g*/) {}
  void DrawNoInstall(Graphics& /*g*/) {}
  void DrawBootWait(Graphics& /*g*/) {}
  void DrawWeb(Graphics& /*g*/) {}
  // The web page tells of nothing when it is closed.
  static void OnWebViewClosed() {}

  int type = TYPE_INSTALL_BONUS;
  bool untilActiveHide = true;
  int x = 0, y = 0;
  int loopCounter = 0, frame = 0;
  int processStep = 0;
  int dialogId = -1;
  // The worker writes its results before it sets threadState; the frame loop reads them after.
  int threadType = THREAD_ONE_TIME_CODE;
  std::atomic<int> threadState = THSTATE_NONE;
  int threadFrame = 0;
  String error_;
  Ref<java::lang::JThread> th;
  Ref<pivra::morla::ui::WebBox> web;
  String url;
  pivra::morla::util::SecureString postData = nullptr;
  String arg;
};

}  // namespace quilmar::system::form
