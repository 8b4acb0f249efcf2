// The pages of the account deletion, their drawing, and the worker that asks the service.
#include "framework/app/builtin/AccountDeleteForm.h"

#include <openssl/evp.h>

#include <algorithm>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/records/RecordStore.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using R::Library::Pivralib;
using surface::TouchEvent;
using ui::Canvas;
using ui::Dialog;
using ui::Graphics;

constexpr int WINDOW_H = 200;
constexpr int WIDEST_BUTTON = 100;
constexpr int LINE_SPACE = 4;
// Where the 16 digits of the confirmation code begin in the digest's hexadecimal text.
constexpr int CODE_FROM = 8;
constexpr int CODE_LENGTH = 16;
// The switches: the left column and top row, and the step to the other column and row.
constexpr int SWITCH_X = 16, SWITCH_DX = 181, SWITCH_Y = 100, SWITCH_DY = 80, SWITCH_TOUCH = 64;
constexpr int DELETE_BUTTON_Y = 128;

// Reads one text from the service client through a pointer to its getter. Without a client the
// result is an empty string, so callers can join it to other text without a check.
String Client(String (system::PivraBase::*field)() const) {
  const auto client = system::PivraBase::GetInstance();
  return client ? (client.get()->*field)().OrEmpty() : String("");
}

}  // namespace

AccountDeleteForm::AccountDeleteForm() : LibraryFormBase(FORMID_ACCOUNT_DELETE) {}

AccountDeleteForm::AccountDeleteForm(int type, const String& operationMode, const String& other,
                                     int touchDlgCmd, int touchSwitch)
    : LibraryFormBase(FORMID_ACCOUNT_DELETE),
      type_(type),
      sendInfoOperationMode_(operationMode),
      sendInfoOther_(other),
      TOUCH_ID_DLGCMD(touchDlgCmd),
      TOUCH_ID_SWITCH(touchSwitch) {
  select_ = SELECT_NO;
  // The order matters: DrawButtons sends a button's index as its touch value, so yes has to stand
  // at SELECT_YES (0) and no at SELECT_NO (1).
  buttonTexts_ = {LT("はい"), LT("いいえ")};
  buttonResults_ = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
  // For two buttons this is (210 - 6 * 2) / 2 = 99, just under the cap of 100. It is worked out
  // once, so the single button of the closing page is 99 wide too.
  buttonWidth_ = std::min(WIDEST_BUTTON, Div(210 - BUTTON_PADING * ButtonCount(), ButtonCount()));
  ResizeWindow(DEFAULT_WINDOW_W, WINDOW_H);
  ChangePage(PAGE_0_SELECT);
}

// The worker's own reference may be the last one, in which case this runs on the worker's thread.
// A thread that joined itself would wait forever, hence the test.
AccountDeleteForm::~AccountDeleteForm() {
  // The worker holds the form while it runs, so none is left running here.
  if (thread_ && !java::lang::JThread::IsCurrentThread(thread_)) thread_->Join();
}

// Makes a new layout, which starts with the first page's message. The constructor calls this
// before ChangePage because SetText does nothing while there is no layout. A window of 212 x 200
// leaves 204 x 138 for the message.
void AccountDeleteForm::ResizeWindow(int width, int height, int /*lineSpace*/) {
  windowSize_ = {width, height};
  messageSize_ = {width - 8, height - 62};
  textLay_ = MakeRef<ui::TextLayout>(true, true);
  textLay_->SetSize(messageSize_[0], messageSize_[1]);
  textLay_->SetLineSpace(LINE_SPACE);
  textLay_->SetColor(look::TEXT_COLOR);
  SetText(PAGE_0_MESSAGE);
}

void AccountDeleteForm::SetText(const String& message) {
  if (!textLay_) return;
  textLay_->SetText(LT(message));
  textLay_->Flush();
}

// Entering a page has effects beyond its text: page 1 closes all four locks again, also when the
// player steps back to it from page 2, and page 3 starts the deletion. Each change puts the
// selection back to no, so a yes never carries over to the next page.
void AccountDeleteForm::ChangePage(int page) {
  switch (page) {
    case PAGE_0_SELECT: SetText(PAGE_0_MESSAGE); break;
    case PAGE_1_FOURCORNERS:
      lock_ = {true, true, true, true};
      SetText(PAGE_1_MESSAGE);
      break;
    case PAGE_2_FINALANSWER: SetText(PAGE_2_MESSAGE); break;
    case PAGE_3_DELETE:
      SetText(PAGE_3_MESSAGE);
      StartThread(THMODE_DELETE);
      break;
    case PAGE_4_EXIT:
      buttonTexts_ = {LT("了解")};
      buttonResults_ = {Dialog::BUTTON_OK};
      SetSoftLabel("", "");
      SetText(PAGE_4_MESSAGE);
      break;
    default: break;
  }
  select_ = SELECT_NO;
  page_ = page;
}

void AccountDeleteForm::StartThread(int mode) {
  // One worker at a time: a report is taken only after its worker has ended.
  if (thState_ == THSTATE_RUN) return;
  if (thread_) thread_->Join();
  SetSoftLabel("", "");
  thMode_ = mode;
  thException_ = nullptr;
  thError_ = nullptr;
  // Set before the worker starts. Set afterwards, it could overwrite the result of a worker that
  // had already finished, and TakeReport would wait for a report that never comes.
  thState_ = THSTATE_RUN;
  const Ref<AccountDeleteForm> self = RefTo(this);
  thread_ = java::lang::JThread::StartNew([self] { self->Run(); });
}

// Runs on the worker's thread and leaves the pages alone; the outcome travels through thState_ to
// TakeReport. An Exception from any step ends in THSTATE_FAILURE, and a retry then begins again
// with the request to the service.
void AccountDeleteForm::Run() {
  try {
    if (thMode_ == THMODE_DELETE) {
      // Nothing local is touched unless the service has taken the request.
      if (!system::PivraBase::ConnectUser(sendInfoOperationMode_, sendInfoOther_)) {
        throw IOException("the account service was not told of the deletion");
      }
      const auto saves = io::RecordStore::OpenRecordStore(0);
      {
        // Closes the store even when removing the records throws.
        Finally close([&] { saves->CloseRecordStore(); });
        saves->RemoveAllRecord();
      }
      if (deleteFunc_) deleteFunc_();
    }
    thState_ = THSTATE_SUCCEED;
  } catch (const Exception& e) {
    // The error is stored before the state, because the frame loop may act as soon as it sees
    // THSTATE_FAILURE.
    thException_ = std::make_shared<Exception>(e);
    thError_ = e.Message();
    util::Log::Info("the account could not be deleted", e);
    thState_ = THSTATE_FAILURE;
  }
  java::lang::JThread::Notify();
}

// Hashes the friend id followed by the user id, so the same account gives the same code each time
// the page is drawn. Each byte becomes two digits (0xA7 gives "a7"), so the 16 digits from
// position 8 are bytes 4 to 11 of the digest. Config::DEBUG selects another hash and so gives
// another code.
String AccountDeleteForm::MakePassword() const {
  const std::string text =
      (Client(&system::PivraBase::GetFriendId) + Client(&system::PivraBase::GetUserId)).Utf8();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, Config::DEBUG ? EVP_sha1() : EVP_sha256(),
             nullptr);
  static constexpr char HEX[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; i++) {
    hex.push_back(HEX[digest[i] >> 4]);
    hex.push_back(HEX[digest[i] & 15]);
  }
  return String(hex.substr(CODE_FROM, CODE_LENGTH));
}

bool AccountDeleteForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel("", LABEL_BACK);
  return true;
}

// SetText and Draw both check for a missing layout, so dropping it here does not break a later
// call to either.
bool AccountDeleteForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  return true;
}

bool AccountDeleteForm::AllOpen() const {
  return std::none_of(lock_.begin(), lock_.end(), [](bool locked) { return locked; });
}

void AccountDeleteForm::StepBack() {
  if (page_ == PAGE_0_SELECT) {
    result_ = RESLUT_CANCEL;
    Pop();
  } else {
    ChangePage(page_ - 1);
  }
}

// The dialog is let go first, so its answer is taken only once. Yes enters page 3 again, which
// starts a new worker; any other answer closes the form as cancelled.
void AccountDeleteForm::TakeRetryAnswer() {
  const Ref<DialogForm> dialog = std::exchange(dialogForm_, nullptr);
  if (page_ != PAGE_3_DELETE) return;
  if (dialog->result_ == Dialog::BUTTON_YES) {
    ChangePage(PAGE_3_DELETE);
  } else {
    result_ = RESLUT_CANCEL;
    Pop();
  }
}

// Turns a finished worker into the next step, on the frame loop. The state goes back to
// THSTATE_NONE so that a report is handled once. The join waits out what the worker still does
// after setting its state. After a failure the page stays at 3 beneath the retry question.
void AccountDeleteForm::TakeReport() {
  const int state = thState_;
  if (state != THSTATE_SUCCEED && state != THSTATE_FAILURE) return;
  if (thread_) thread_->Join();
  thread_ = nullptr;
  thState_ = THSTATE_NONE;
  thException_ = nullptr;
  if (thMode_ != THMODE_DELETE) return;
  if (state == THSTATE_SUCCEED) return ChangePage(PAGE_4_EXIT);
  dialogForm_ = MakeRef<DialogForm>(Dialog::DIALOG_YESNO, LT("メッセージ"),
                                    LT("エラーが発生しました<br>リトライしますか？"));
  Push(dialogForm_);
}

// Takes the answer of a closed dialog first, then the keys, then the worker's report. With the
// report last, a key pressed in this frame is not applied to the closing page that the report may
// bring up.
bool AccountDeleteForm::Update() {
  LibraryFormBase::Update();
  if (dialogForm_ && !dialogForm_->CheckUsable()) TakeRetryAnswer();
  frame_ = (frame_ + 1) % FRAME_MAX;

  // While the worker runs the page takes no input: leaving it would not stop the deletion.
  const bool working = page_ == PAGE_3_DELETE && (thState_ == THSTATE_RUN || dialogForm_);
  if (!working) {
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (page_ == PAGE_4_EXIT) {
        result_ = RESLUT_DELETE;
        formManager_->RemoveAllForms();
        return true;
      }
      // ChangePage leaves the selection at no and neither key sets it to yes, so the select key on
      // its own steps back.
      if (select_ != SELECT_YES) {
        StepBack();
      } else {
        // From page 2 this enters page 3, and with it the deletion begins.
        ChangePage(page_ + 1);
      }
    } else if (IsPushBack()) {
      StepBack();
    }
  }
  TakeReport();
  return true;
}

// For the switches, true means still locked. An index outside the four locks gives false instead
// of reading past the array.
int AccountDeleteForm::GetTouchValue(int type, int index) {
  if (TypeOf(type) == VALUE_BOOL) return index >= 0 && index < lock_.Length() && lock_[index];
  return LibraryFormBase::GetTouchValue(type, index);
}

// For a switch, the value is the index of the lock and not its new state: the lock is flipped, so
// a second touch closes it again. Other indices are ignored.
void AccountDeleteForm::SetTouchValue(int type, int value) {
  if (TypeOf(type) != VALUE_BOOL) return LibraryFormBase::SetTouchValue(type, value);
  if (value >= 0 && value < lock_.Length()) lock_[value] = !lock_[value];
}

// The ids are members that the constructor can set, so they are compared at run time and could not
// be case labels.
bool AccountDeleteForm::OnTouchEvent(TouchEvent& e) {
  if (!e.component) return true;
  const int id = e.component->id;
  if (id == TOUCH_ID_DLGCMD) {
    OnTouchDlgCmd(e.type, e.component->value, e);
    return false;
  }
  if (id == TOUCH_ID_SWITCH) {
    OnTouchLock(e.type, e.component->value, e);
    return false;
  }
  return LibraryFormBase::OnTouchEvent(e);
}

// Acts on the release alone, so a press and its release count as one touch.
void AccountDeleteForm::OnTouchLock(int type, int v, const TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP) Set(v, e.component);
}

void AccountDeleteForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const look::ScreenOrigin origin(g);
  const look::Extent screen = look::RenderExtent(g);
  g.SetColor(0, 0, 0, 255);
  g.FillRect(0, 0, screen.width, screen.height);

  // Centres the window: on a screen 240 wide, a window of 212 begins at 120 - 106 = 14.
  const int x = ToInt(screen.width / 2) - windowSize_[0] / 2;
  const int y = ToInt(screen.height / 2) - windowSize_[1] / 2;
  look::DrawWindow(g, x, y, windowSize_[0], windowSize_[1]);
  g.SetColor(look::TITLE_COLOR);
  g.DrawString(LT(TITLE_MESSAGE), screen.width / 2, y + 5, Graphics::ANCHOR_CENTER);
  if (textLay_) textLay_->Draw(g, x + 4, y + 28);

  // Touch areas are added along with what is drawn, so page 3, which draws only the animation
  // here, adds no button or switch to press.
  switch (page_) {
    case PAGE_0_SELECT: {
      String line = PAGE_0_MESSAGE_PASSWORD + " <co=0000ff>" + MakePassword() + "</co>";
      const int pid = Config::PID;
      if (std::find(REQUEST_ID_PIDS.begin(), REQUEST_ID_PIDS.end(), pid) != REQUEST_ID_PIDS.end()) {
        line = line + "<br>" + PAGE_0_MESSAGE_DELETE_ID + " <co=0000ff>" +
               Client(&system::PivraBase::GetUserId) + "</co>";
      }
      g.SetColor(look::TEXT_COLOR);
      // Below the message, which begins at y + 28, with a line's gap.
      g.DrawString2(line, x + 4, y + 28 + 4 + (textLay_ ? textLay_->GetHeight() : 0));
      DrawButtons(g, x, y);
      break;
    }
    case PAGE_1_FOURCORNERS: DrawSwitches(g, x, y); break;
    case PAGE_3_DELETE: Pivralib::DrawConnectingAnim(g); break;
    default: DrawButtons(g, x, y); break;
  }
}

// Lays the locks out two by two: lock 3 is in column 1 and row 1, at x + 197, y + 180. Its
// position is the centre of a 64-pixel touch square, so lock 0 reaches from x - 16 to x + 48, past
// the window's left edge.
void AccountDeleteForm::DrawSwitches(Graphics& g, int x, int y) {
  for (int i = 0; i < lock_.Length(); i++) {
    const int sx = x + SWITCH_X + (i % 2) * SWITCH_DX;
    const int sy = y + SWITCH_Y + (i / 2) * SWITCH_DY;
    const Ref<ui::Seb> icon = lock_[i] ? Pivralib::Linked() : Pivralib::Unlinked();
    if (icon) {
      const look::Scaled half(g, 0.5f);
      icon->Draw(g, sx, sy, icon->GetCurFrame());
    }
    AddTouch(TOUCH_ID_SWITCH, sx - SWITCH_TOUCH / 2, sy - SWITCH_TOUCH / 2, SWITCH_TOUCH,
             SWITCH_TOUCH, VALUE_BOOL + i);
  }
  const bool open = AllOpen();
  // With a width of 99 the button spans x + 56 to x + 155, between the touch squares of the two
  // columns, which end at x + 48 and begin again at x + 165.
  const int bx = x + (windowSize_[0] - buttonWidth_) / 2;
  const int by = y + DELETE_BUTTON_Y;
  look::DrawStrip(g, bx, by, buttonWidth_, open ? look::Strip::Highlighted : look::Strip::Normal);
  look::DrawCentred(g, LT(TITLE_MESSAGE), bx, by, buttonWidth_, 16, look::LabelColor(open));
  // The button is drawn in either case but gets its touch area only once all the locks are open;
  // this is what makes the locks hold.
  if (open) AddTouch(TOUCH_ID_DLGCMD, bx, by - 12, buttonWidth_, 40, VALUE_SELECT + SELECT_YES);
}

void AccountDeleteForm::DrawButtons(Graphics& g, int x, int y) {
  const int count = ButtonCount();
  const int step = buttonWidth_ + BUTTON_PADING;
  const int middleX = x + (windowSize_[0] - buttonWidth_) / 2;
  const int top = y + windowSize_[1] - 22;
  for (int i = 0; i < count; i++) {
    // Spreads the row evenly about the middle. Two buttons of 99 in a window of 212 have a step of
    // 105 and begin at x + 56 - 52 = x + 4 and at x + 109, which leaves 4 pixels at either side. A
    // single button stays at x + 56.
    const int left = middleX - (count - 1) * step / 2 + step * i;
    look::DrawStrip(g, left, top, buttonWidth_, i == select_);
    look::DrawCentred(g, buttonTexts_[i], left, top, buttonWidth_, 16,
                      look::LabelColor(i == select_));
    if (count >= 2) AddTouch(TOUCH_ID_DLGCMD, left, top - 12, buttonWidth_, 40, VALUE_SELECT + i);
  }
  if (count < 2) AddTouch(TOUCH_ID_DLGCMD);
}

}  // namespace pivra::morla::form
