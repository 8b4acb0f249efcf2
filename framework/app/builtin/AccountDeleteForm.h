#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "framework/app/form/LibraryFormBase.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::ui {
class TextLayout;
}

namespace pivra::morla::form {

class DialogForm;

// Deletes the player's online account and every local save: a warning with a confirmation code,
// four locks to open before the delete button works, a last question, the request to the account
// service on a worker, and a closing page that ends the game. Keys can only lead back; going on
// takes a touch.
class AccountDeleteForm : public LibraryFormBase {
 public:
  // Run after the local data was removed; may be empty.
  using DeleteFunc = std::function<void()>;

  static constexpr int FRAME_MAX = 24;
  static constexpr int TYPE_GAME_ACCOUNT = 0;
  static constexpr int PAGE_0_SELECT = 0;
  static constexpr int PAGE_1_FOURCORNERS = 1;
  static constexpr int PAGE_2_FINALANSWER = 2;
  static constexpr int PAGE_3_DELETE = 3;
  static constexpr int PAGE_4_EXIT = 4;
  static constexpr int SELECT_YES = 0;
  static constexpr int SELECT_NO = 1;
  static constexpr int RESLUT_NONE = -1;
  static constexpr int RESLUT_CANCEL = 0;
  static constexpr int RESLUT_DELETE = 1;
  static constexpr int TITLE_H = 21;
  static constexpr int BUTTON_H = 21;
  static constexpr int DEFAULT_WINDOW_W = 212;
  static constexpr int BUTTON_PADING = 6;
  static constexpr int THMODE_DELETE = 0;
  static constexpr int THSTATE_NONE = -1;
  static constexpr int THSTATE_RUN = 0;
  static constexpr int THSTATE_SUCCEED = 1;
  static constexpr int THSTATE_FAILURE = 2;
  // The three other games whose players are also shown the request id.
  static constexpr FixedArray<int, 3> REQUEST_ID_PIDS{7, 12, 19};

  // The texts and the form id only.
  AccountDeleteForm();
  // `operationMode` and `other` are what the account service is told; the touch ids are those of
  // the buttons and of the lock switches.
  AccountDeleteForm(int type, const String& operationMode, const String& other, int touchDlgCmd,
                    int touchSwitch);
  ~AccountDeleteForm() override;

  String GetTypeName() const override { return "AccountDeleteForm"; }
  bool Init() override;
  bool Resume() override { return LibraryFormBase::Resume(); }
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool OnTouchEvent(surface::TouchEvent& e) override;
  void OnTouchLock(int type, int v, const surface::TouchEvent& e);

  // The line spacing is always 4; `lineSpace` is not used.
  void ResizeWindow(int width, int height, int lineSpace = -1);
  void SetText(const String& message);
  void ChangePage(int page);
  void StartThread(int mode);
  // The 16 hexadecimal digits that stand for the account on page 0.
  String MakePassword() const;
  // The worker's body.
  void Run();

  int GetPage() const { return page_; }
  int GetThreadState() const { return thState_; }
  bool IsLocked(int index) const { return lock_[index]; }

  const String TITLE_MESSAGE = "アカウント削除";
  const String PAGE_0_MESSAGE =
      "<co=ff0000>アカウントの削除</co>を行います。<br><br>ゲーム内の全データが削除され、<br>"
      "有償アイテムの権利も全て失います。<br>※削除後は<co=ff0000>復旧不可</co>となります<br><br>"
      "アカウントを削除しますか？";
  const String PAGE_1_MESSAGE =
      "四隅の<co=0000ff>ロックを解除</co>してから、<br>中央の<co=ff0000>削除ボタン</co>を押してく"
      "ださい。";
  const String PAGE_2_MESSAGE =
      "最終確認です。<br><br>本当に<co=ff0000>アカウントを削除</co>してもよろしいですか？";
  const String PAGE_3_MESSAGE = "通信中";
  const String PAGE_4_MESSAGE = "アカウントの削除が完了しました。<br>ゲームを終了します。";
  const String PAGE_0_MESSAGE_PASSWORD = "Password:";
  const String PAGE_0_MESSAGE_DELETE_ID = "RequestID:";

  int frame_ = 0;
  int type_ = TYPE_GAME_ACCOUNT;
  int page_ = PAGE_0_SELECT;
  int result_ = RESLUT_NONE;
  FixedArray<bool, 4> lock_{true, true, true, true};
  Ref<ui::TextLayout> textLay_;
  int buttonWidth_ = 0;
  Array<int> buttonResults_;
  Array<String> buttonTexts_;
  FixedArray<int, 2> windowSize_{};
  FixedArray<int, 2> messageSize_{};
  // Dropped by the frame loop once the worker has reported, never by the worker.
  Ref<java::lang::JThread> thread_;
  int thMode_ = THMODE_DELETE;
  // Written by the worker after its error, read and consumed by the frame loop.
  std::atomic<int> thState_ = THSTATE_NONE;
  std::shared_ptr<Exception> thException_;
  String thError_;
  Ref<DialogForm> dialogForm_;
  String sendInfoOperationMode_;
  String sendInfoOther_;
  int TOUCH_ID_DLGCMD = ID_DLGCMD;
  int TOUCH_ID_SWITCH = ID_SWITCH;
  DeleteFunc deleteFunc_;

 private:
  int ButtonCount() const { return buttonTexts_.Length(); }
  bool AllOpen() const;
  void StepBack();
  void TakeReport();
  void TakeRetryAnswer();
  void DrawSwitches(ui::Graphics& g, int x, int y);
  void DrawButtons(ui::Graphics& g, int x, int y);
};

}  // namespace pivra::morla::form
