// The support screen: its two commands, the questions it asks and the progress of a transfer.
#include "game/shell/support/SpForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/ScratchPad.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameView.h"
#include "game/services/KeyboardForm.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using java::lang::JInteger;
using main::AppData;
using pivra::common::cfg::Config;
using pivra::common::cfg::Platforms;
using pivra::morla::form::FormManagerBase;
using pivra::morla::io::RecordStore;
using pivra::morla::io::ScratchPad;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::IApplication;
using surface::GameView;

namespace {

constexpr int AREA = 240;  // the form draws in a centred square of this size
constexpr int WINDOW_W = 220, WINDOW_H = 128, WINDOW_IMAGE = 21;
// Row i is placed around y = 103 + 36 * i, so the two commands lie at 103 and 139.
constexpr int ROW_BASE_Y = 103, ROW_STEP = 36;
constexpr int FRAME_RED = static_cast<int>(0xFFB88989u);
constexpr int ROW_SELECTED = static_cast<int>(0xFFBAF0FFu);
constexpr int CURSOR_SEB = 6;  // the finger beside the selected row, in the common pack
// The upper 16 bits name the group of touch areas; the row index is added in the lower bits.
constexpr int TOUCH_ROW = GameView::VALUE_SELECT;
constexpr int CODE_LENGTH = 12;
constexpr char16_t IDEOGRAPHIC_SPACE = u'\u3000';

String YesNo() { return MyFormBase::LT("はい") + "\t" + MyFormBase::LT("いいえ"); }

// The first row's size: every record of the save store, or the first scratch pad on a device
// type that keeps its saves there. A store that cannot be read counts 0.
int StoreSize() {
  try {
    if (Config::APPLI_TYPE == 0) return ScratchPad::GetSPSize(0);
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    int size = 0;
    // A negative record size counts as 0, so it cannot reduce the total.
    for (int r = 0; r < store->GetNumRecords(); r++) size += std::max(store->GetRecordSize(r), 0);
    return size;
  } catch (const Exception& e) {
    pivra::morla::util::Log::Info("SpForm: the size of the saves could not be read", e);
    return 0;
  }
}

bool ChoosesDefaultCode() {
  const Platforms p = Config::Platform();
  return p == Platforms::iOS || p == Platforms::NSwitch || p == Platforms::PS4 ||
         p == Platforms::x86;
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORMID_SP) {}

SpForm::SpForm(const Exception* /*error*/, const String& userId) : SpForm() {
  str_uid_ = userId;
  is_forceStopError_ = !userId.IsNullOrEmpty();
}

bool SpForm::Show(const Exception* error) {
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  manager->RemoveAllForms();
  // Pushed after the others are marked, so the new form is not among those to be removed.
  manager->Push(MakeRef<SpForm>(error, ""));
  return true;
}

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  BuildCommands();
  date_ = DateStamp();
  cfg::MyConfig::Set_pivraBaseUrlSp(pivra::morla::system::PivraBase::URL_SP());
  return true;
}

void SpForm::BuildCommands() {
  // Starts from an empty list, so a second Init does not double the rows. The store size is
  // measured here and not again while the form is shown.
  commands_ = Vector<Array<String>>();
  commands_.AddElement(
      Array<String>{String::Of(COMMAND_SEND_ALL), LT("全てのﾃﾞｰﾀを送信"), String::Of(StoreSize())});
  commands_.AddElement(
      Array<String>{String::Of(COMMAND_RECEIVE), LT("お問合せコードを入力"), String::Of(-1)});
}

// 2024.05.01_09.07.03, from the game's clock in local time.
String SpForm::DateStamp() {
  return pivra::morla::system::PivraBase::SpStamp(pivra::morla::util::ClockTime::GetTime());
}

void SpForm::ChangeState(int state) {
  state_ = state;
  SetSoftLabel();
}

void SpForm::SetSoftLabel() {
  const FixedArray<int, 2>& labels = softLabels_[state_];
  FormBase::SetSoftLabel(AppData::softLabels_[labels[0]], AppData::softLabels_[labels[1]]);
}

int SpForm::GetTouchValue(int type, int index) {
  // All rows share one value, the selected index, whichever row the type names.
  if ((type >> 16) == (TOUCH_ROW >> 16)) return select_;
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void SpForm::SetTouchValue(int type, int value) {
  if ((type >> 16) == (TOUCH_ROW >> 16)) {
    // Stored unchecked; ActOnSelection tests the range before it uses the index.
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

// ---- Questions

void SpForm::ShowDialog(const String& text, const String& buttons) {
  // With this pack loaded the question is pushed and answered in a later frame. Without it a
  // Dialog asks at once, and its answer is wrapped in a SubForm with 0 for yes and 1 for no, so
  // that TakeAnswer reads both ways alike.
  if (apdat_->resZorvikCom_) {
    Push(text, buttons);
    return;
  }
  const bool question = buttons.IndexOf(u'\t') >= 0;
  Dialog dialog(question ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, LT("メッセージ"));
  dialog.SetText(text);
  const int answer = dialog.Show();
  if (!question) return;
  // Carries the answer only; it is never pushed.
  dialog_ = MakeRef<SubForm>(SubForm::TYPE_DIALOG);
  dialog_->result_ = answer == Dialog::BUTTON_YES ? 0 : 1;
}

void SpForm::TakeAnswer() {
  const int answer = dialog_->result_;
  // Cleared before acting on the answer, so that the next Update does not take the same answer
  // twice.
  dialog_ = nullptr;
  if (state_ == STATE_SEND || state_ == STATE_RECV) {
    // The retry question: the plan stays, so the transfer goes on with the chunk that failed.
    if (answer == 0) return StartWorker();
    // Declining the retry gives up the remaining chunks as well.
    ClearTask();
    return ChangeState(STATE_MAIN);
  }
  if (answer != 0) return;
  const int id = JInteger::ParseInt(commands_[select_][CMD_ID]);
  // Unlike a retry, a newly confirmed command must not go on with the chunks of an earlier
  // transfer.
  ClearTask();
  send_ = select_;
  ChangeState(id == COMMAND_RECEIVE ? STATE_RECV : STATE_SEND);
  StartWorker();
}

// ---- Update

bool SpForm::Update() {
  MyFormBase::Update();
  if (apdat_->resCom_) apdat_->resCom_->seb[CURSOR_SEB]->Frame();
  // Must come before the IsWorking test below. A yes to the retry question sets th_ here, so this
  // same call returns as working; otherwise the old failure would be handled again and the
  // question asked twice.
  if (dialog_) TakeAnswer();
  frame_ = NextFrameCount(frame_);
  if (state_ == STATE_MAIN) {
    const int n = commands_.Size();
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
      // Adding n keeps the left side from going negative: with two rows, up from row 0 gives (0 +
      // 2 - 1) % 2 = 1.
      select_ = (select_ + n - 1) % n;
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
      select_ = (select_ + 1) % n;
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      ActOnSelection();
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
      return Pop();
    }
    return true;
  }
  // The worker clears th_ last, so succeed_ and the received bytes are final once this test lets
  // the code through.
  if (IsWorking()) return true;
  if (state_ == STATE_SEND) {
    FinishUpload();
  } else {
    FinishDownload();
  }
  return true;
}

void SpForm::ActOnSelection() {
  if (select_ < 0 || select_ >= commands_.Size()) return;
  const Array<String>& row = commands_[select_];
  if (row.Length() < 3) return;
  const int id = JInteger::ParseInt(row[CMD_ID]);
  if (id == COMMAND_SEND_ALL) {
    ShowDialog(LT("全てのデータを送信します"), YesNo());
  } else if (id == COMMAND_RECEIVE) {
    // The receive command has no yes/no question: entering a code starts the download directly.
    OpenCodePrompt();
  }
}

void SpForm::OpenCodePrompt() {
  promptCode_ = nullptr;
  // The labels are blank while the prompt is open. A cancelled prompt restores them in the
  // callback, a started download through ChangeState.
  FormBase::SetSoftLabel("", "");
  if (ChoosesDefaultCode()) {
    recvDataId_ = "save";
  } else if (cfg::MyConfig::DEBUG && !cfg::MyConfig::PTW) {
    Dialog dialog(Dialog::DIALOG_YESNO, "※デバッグ※");
    dialog.SetText("'save.bin'をダウンロードしますか？");
    if (dialog.Show() == Dialog::BUTTON_YES) promptCode_ = "";
  }
  if (promptCode_) return StartDownload(promptCode_);

  // recvDataId_ holds the code of the last download started, so the panel is given that code again
  // when the prompt is reopened.
  const auto panel = MakeRef<system::panel::InputPanel>(
      LT("サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), recvDataId_, CODE_LENGTH,
      cfg::MyConfig::DEBUG ? 1 : 0, LT("お問合せｺｰﾄﾞ"));
  // The callback holds a reference to the form, which therefore still exists when the code
  // arrives. A null code starts nothing.
  panel->Show(canvas_, [panel, self = RefTo(this)](const String& code) {
    if (code) {
      self->StartDownload(code);
    } else {
      self->SetSoftLabel();
    }
  });
}

void SpForm::StartDownload(const String& code) {
  ClearTask();
  send_ = select_;
  recvDataId_ = code;
  // The code and the state are in place before the worker starts, because the thread runs
  // alongside the form from then on.
  ChangeState(STATE_RECV);
  StartWorker();
}

void SpForm::StartWorker() {
  // The exchange tests and sets the flag in one step, so at most one worker runs; a call while one
  // is busy does nothing.
  if (th_.exchange(true, std::memory_order_acq_rel)) return;
  // The captured reference keeps the form alive until Run returns, even if the form has left the
  // stack by then.
  java::lang::JThread::StartNew([self = RefTo(this)] { self->Run(); });
}

void SpForm::ClearTask() {
  const std::lock_guard lock(taskLock_);
  task_.reset();
  // A maximum of 0 makes Progress show 0 percent until the next plan is set.
  taskMax_ = 0;
}

void SpForm::FinishUpload() {
  if (!succeed_) {
    // The state stays STATE_SEND, which is how TakeAnswer knows that the answer belongs to a retry
    // and not to a command.
    return ShowDialog(LT("エラーが発生しました<br>リトライしますか？"), YesNo());
  }
  // Emptied and saved only after a successful upload; a failed one leaves the entry as it was for
  // the next try.
  apdat_->sysSave_->strs[AppData::SYSSAVES_ERROR] = "";
  apdat_->SaveSystem();
  if (is_forceStopError_) {
    Dialog dialog(Dialog::DIALOG_YESNO, LT("完了"));
    dialog.SetText(
        LT("送信を完了しました。<br>ご協力ありがとうございます。<br>"
           "念のためストアで最新版をご確認ください。"));
    if (dialog.Show() == Dialog::BUTTON_YES) {
      const String package = IApplication::GetPackageName();
      if (AppData::IsAmazon()) {
        AppData::OpenAmazonStoreBrowser(package, package, "review");
      } else {
        AppData::OpenGooglePlayBrowser(package, package, "review");
      }
    }
  } else {
    Dialog dialog(Dialog::DIALOG_INFO, LT("完了"));
    dialog.SetText(
        LT("送信を完了しました。<br>ご協力ありがとうございます。<br>"
           "今後もピヴラパークを宜しくお願い致します。"));
    dialog.Show();
  }
  Pop();
}

void SpForm::FinishDownload() {
  if (!succeed_) {
    return ShowDialog(LT("エラーが発生しました<br>リトライしますか？"), YesNo());
  }
  Bytes download;
  {
    // The lock covers just the handover. It is released before Install, which shows messages and
    // could otherwise hold it for as long as they are open.
    const std::lock_guard lock(taskLock_);
    download = std::exchange(recv_, nullptr);
  }
  // Install gets an empty array instead of null when nothing was received.
  switch (Install(download ? download : Bytes(0))) {
    case InstallResult::Stay: ChangeState(STATE_MAIN); break;
    case InstallResult::Installed: Pop(); break;
    case InstallResult::Restart: FormManagerBase::GetInstance()->RemoveAllForms(); break;
  }
}

// ---- Drawing

void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const int ox = (view_->GetGameWidth() - AREA) / 2, oy = (view_->GetGameHeight() - AREA) / 2;
  // Puts the origin back on every way out, including the early return below and an exception. On a
  // 320 by 240 view the form's own origin is (40, 0).
  Finally restore([&] { g.SetOrigin(0, 0); });
  g.SetOrigin(ox, oy);
  if (!apdat_->IsTopForm(this)) return;
  try {
    apdat_->Draw_window_wrestling(g, WINDOW_W, WINDOW_H, LT("セーブデータの送信"), WINDOW_IMAGE, 0);
  } catch (const Exception& e) {
    // The window is decoration; the rows below still show.
    pivra::morla::util::Log::Info("SpForm: the window could not be drawn", e);
  }
  if (state_ == STATE_MAIN) {
    DrawCommands(g);
  } else {
    DrawProgress(g);
  }
}

void SpForm::DrawCommands(Graphics& g) {
  for (int i = 0; i < commands_.Size(); i++) {
    const int y = ROW_BASE_Y + ROW_STEP * i;
    // Three nested boxes, each two pixels further in. The frame of row 0 covers y 87 to 115 and
    // that of row 1 starts at 123, which leaves a gap of seven pixels.
    g.FillRect(29, y - 16, 182, 29, FRAME_RED);
    g.FillRect(31, y - 14, 178, 25, AppData::COLOR_WHITE);
    if (i == select_) g.FillRect(33, y - 12, 174, 21, ROW_SELECTED);
    GameView::AddTouch(g, GameView::ID_DLGSEL, 33, y - 12, 174, 21, TOUCH_ROW + i,
                       TouchOption::Create(0)->Margin(0, 0, 10, 10));
    const Array<String>& row = commands_[i];
    String label = row[CMD_LABEL];
    const int size = JInteger::ParseInt(row[CMD_SIZE]);
    if (size != -1) {
      // Rounds up to whole kilobytes: 1 and 1024 bytes both show 1k, 1025 shows 2k. The 64-bit sum
      // cannot overflow for a size near the int limit.
      label = label + String(IDEOGRAPHIC_SPACE, 2) +
              LT("<0>k", String::Of((static_cast<int64_t>(size) + 1023) / 1024));
    }
    SubForm::DrawString_colorAndFontSizeLimit(g, label, 120, y - 8, AppData::COLOR_BLACK, 12,
                                              Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, 162,
                                              7);
    if (i == select_ && Active() && apdat_->resCom_) {
      apdat_->resCom_->DrawSeb(g, 26, y, CURSOR_SEB);
    }
  }
  SubForm::DrawString_colorAndFontSizeLimit(g, LT("送る内容を選んでください"), 120, 161,
                                            AppData::COLOR_WHITE, 11,
                                            Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, 187, 7);
}

void SpForm::DrawProgress(Graphics& g) {
  const String base = state_ == STATE_SEND ? LT("データの送信中") : LT("データの受信中");
  const int f = frame_ % 16;
  // A cycle of 16 frames: no dot for frames 0 to 4, one for 5 to 8, two for 9 to 12, three for 13
  // to 15.
  const int dots = f <= 4 ? 0 : f <= 8 ? 1 : f <= 12 ? 2 : 3;
  const int size = SubForm::Get_strFitLen_fontSize(g, base, 12, 170, 7);
  const int w = SubForm::Get_strLen(g, base, size);
  // Moves a smaller font down by half the difference to keep it centred on the line: size 12 gives
  // 110, size 8 gives 112.
  const int y = (12 - size) / 2 + 110;
  // The size is already fitted: the limits only keep it.
  const auto draw = [&](const String& text, int x, int yy, int anchor) {
    SubForm::DrawString_colorAndFontSizeLimit(g, text, x, yy, AppData::COLOR_WHITE, size,
                                              anchor | Graphics::ANCHOR_TOP, 10000, size);
  };
  // Centred by the width without the dots, so the text stands still while they come and go. It
  // ends near 105 + w / 2, and the percentage starts 19 pixels after that, leaving room for the
  // dots.
  draw(base + String(u'.', dots), 105 - w / 2, y, Graphics::ANCHOR_LEFT);
  draw(String::Of(Progress()) + "%", w / 2 + 124, y, Graphics::ANCHOR_LEFT);
  draw(LT("電源キーを押さないでください。"), 120, 126, Graphics::ANCHOR_CENTER);
}

std::optional<int> SpForm::PendingChunks() const {
  // The worker removes chunks while the form draws, so even reading the size needs the lock. No
  // value means nothing is planned, 0 that every chunk is done.
  const std::lock_guard lock(taskLock_);
  if (!task_) return std::nullopt;
  return static_cast<int>(task_->size());
}

int SpForm::Progress() const {
  // Read once, so that the value tested against 0 is also the divisor. With 8 chunks planned and 6
  // pending the result is 2 * 100 / 8 = 25.
  const int max = taskMax_;
  if (max == 0) return 0;
  return (max - PendingChunks().value_or(0)) * 100 / max;
}

}  // namespace quilmar::form
