/*
 * Lays out a message box, takes the player's choice and hands it back. The constructor fetches the
 * buttons first, because the window and message sizes depend on their number. Decide and Back only
 * record an answer through End; the next Update pops the form, and Finish passes the answer to the
 * callback. An opener without a callback can poll IsEnd and GetResult instead.
 */
#include "framework/app/builtin/DialogForm.h"

#include <algorithm>

#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/storage/records/RecordStore.h"

namespace pivra::morla::form {
namespace {

using common::cfg::Config;
using ui::Canvas;
using ui::IApplication;

constexpr int WIDEST_ROW_BUTTON = 100;
constexpr int COLUMN_BUTTON_W = 192;
constexpr int LINE_H = 12;
constexpr int MESSAGE_MARGIN = 8;

int CountLines(const String& message) {
  return message.OrEmpty().Replace("<br>", "\n").Split(u'\n').Length();
}

// Long messages close up.
int LineSpaceFor(const String& message) { return std::clamp(Div(24, CountLines(message)), 1, 6); }

// Without an application there is no screen to measure, so the height is left unlimited. A
// landscape screen keeps 20 units free, a portrait or square one 60.
int TallestWindow() {
  if (!IApplication::instance_) return std::numeric_limits<int>::max();
  const look::Extent screen = look::ScreenExtent();
  const int height = ToInt(screen.height);
  return height - (height < ToInt(screen.width) ? 20 : 60);
}

}  // namespace

DialogForm::DialogForm(int type, const String& title, const String& message, const String& cmds,
                       bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG),
      cmdsVertical_(cmdsVertical),
      title_(title),
      message_(message) {
  dialogResult_ = RESULT_NONE;
  const ui::Dialog::Buttons buttons = ui::Dialog::ButtonsOf(type, cmds);
  buttonTexts_ = buttons.texts;
  buttonResults_ = buttons.results;

  // Two buttons share 200 - 2 - 12 = 186 and get 93 each; a single one would get 192 and is held
  // to 100.
  const int shared = Div(DEFAULT_WINDOW_W - 2 - BUTTON_PADING * ButtonCount(), ButtonCount());
  buttonWidth_ = cmdsVertical_ ? COLUMN_BUTTON_W : std::min(WIDEST_ROW_BUTTON, shared);

  // Three lines take 3 * (6 + 12) = 54, which with 58 for title, margins and one button row makes
  // a window 112 high.
  const int messageHeight = CountLines(message) * (LineSpaceFor(message) + LINE_H);
  ResizeWindow(DEFAULT_WINDOW_W, std::min(HeightWithoutMessage() + messageHeight, TallestWindow()));
}

void DialogForm::Start(int type, const String& title, const String& message, const String& cmds,
                       OnClosed onClosed) {
  // The lambda refers to Start's own parameters, so it has to run before Start returns. The
  // callback is stored before Push, so it is in place whenever the form closes.
  IApplication::RunOnUiThread([&] {
    const auto dialog = MakeRef<DialogForm>(type, title, message, cmds);
    dialog->onClosed_ = std::move(onClosed);
    IApplication::instance_->GetFormManager()->Push(dialog);
  });
}

// Goes by the top form's id alone: a different form above the dialog also counts as the end, while
// another dialog does not.
bool DialogForm::IsEnd() {
  const auto top = IApplication::instance_->GetFormManager()->GetTopForm();
  return !top || top->GetId() != FORMID_DIALOG;
}

int DialogForm::HeightWithoutMessage() const {
  return TITLE_H + 2 * MESSAGE_MARGIN + BUTTON_H * (cmdsVertical_ ? ButtonCount() : 1);
}

void DialogForm::ResizeWindow(int width, int height, int lineSpace) {
  windowSize_ = {width, height};
  messageSize_ = {width - 2 * MESSAGE_MARGIN, height - HeightWithoutMessage()};
  textLay_ = MakeRef<ui::TextLayout>(true, true);
  textLay_->SetSize(messageSize_[0], messageSize_[1]);
  textLay_->SetLineSpace(lineSpace == -1 ? LineSpaceFor(message_) : lineSpace);
  textLay_->SetColor(look::TEXT_COLOR);
  SetMessage(message_.OrEmpty());
}

void DialogForm::SetMessage(const String& message) {
  message_ = message;
  textLay_->SetText(message_);
  textLay_->Flush();
}

bool DialogForm::Init() {
  LibraryFormBase::Init();
  select_ = 0;
  frame_ = 0;
  SetSoftLabel("", LABEL_BACK);
  return true;
}

bool DialogForm::Update() {
  LibraryFormBase::Update();
  if (end_) return Pop();
  frame_ = (frame_ + 1) % FRAME_MAX;

  if (ButtonCount() > 1) {
    StepOnKey(cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT, select_, -1, ButtonCount());
    StepOnKey(cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT, select_, 1, ButtonCount());
  }
  // Returning here keeps a back press in the same frame from overwriting the answer.
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Decide();
    return true;
  }
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas_->CheckKeyPulse(Canvas::KEY_0)) {
    CountRemovePress();
  }
  if (IsPushBack()) Back();
  return true;
}

void DialogForm::End(int result) {
  result_ = result;
  // Unlike result_, this is shared by the dialogs, and constructing another one puts it back to
  // RESULT_NONE.
  dialogResult_ = result;
  end_ = true;
}

// Support's way out for a player whose save keeps the game from starting.
void DialogForm::CountRemovePress() {
  constexpr int WARN_AT = 5;
  constexpr int REMOVE_AT = 10;
  // Presses 1 to 4 show nothing, 5 to 9 count down from 5 to 1, and the 10th removes the records.
  // The count then stays at 10, so later presses return here without deleting again.
  if (removeCount_ == REMOVE_AT || ++removeCount_ < WARN_AT) return;
  if (removeCount_ < REMOVE_AT) {
    return SetMessage(String("セーブデータ削除まで\nあと ") + (REMOVE_AT - removeCount_) + "回");
  }
  const auto saves = io::RecordStore::OpenRecordStore(0);
  saves->RemoveAllRecord();
  saves->CloseRecordStore();
  SetMessage("セーブデータを削除しました");
}

bool DialogForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  // The member is emptied before the call, so the callback runs at most once. If End was never
  // called, it receives RESULT_NONE.
  if (const OnClosed onClosed = std::exchange(onClosed_, nullptr)) onClosed(result_);
  return true;
}

void DialogForm::Draw(ui::Graphics& g) {
  if (end_) return;
  const look::ScreenOrigin origin(g);
  const look::Extent screen = look::RenderExtent(g);
  if (bgDraw_) look::DrawVeil(g, screen, look::DARK_VEIL);

  const int x = ToInt(screen.width / 2) - windowSize_[0] / 2;
  const int y = ToInt(screen.height / 2) - windowSize_[1] / 2;
  look::DrawWindow(g, x, y, windowSize_[0], windowSize_[1]);
  look::DrawTitle(g, title_, screen.width / 2, y);
  textLay_->Draw(g, x + MESSAGE_MARGIN, y + TITLE_H + 10);
  DrawButtons(g, x, y);
  if (ButtonCount() == 1) AddTouch(ID_DLGCMD);
}

void DialogForm::DrawButtons(ui::Graphics& g, int x, int y) {
  // Fingers are blunt, so the touch areas reach this far beyond the buttons.
  constexpr int REACH = 12;
  const int count = ButtonCount();
  const int step = buttonWidth_ + BUTTON_PADING;
  const int middleX = x + (windowSize_[0] - buttonWidth_) / 2;
  const int bottomY = y + windowSize_[1] + 1 - BUTTON_H;

  for (int i = 0; i < count; i++) {
    // A row is centred as a whole: with two buttons of 93 in a window of 200 at x = 0, middleX is
    // 53 and step 99, so they start at 53 - 49 = 4 and at 103.
    const int left = cmdsVertical_ ? middleX : middleX - (count - 1) * step / 2 + step * i;
    const int top = cmdsVertical_ ? bottomY - BUTTON_H * (count - 1 - i) : bottomY;
    look::DrawStrip(g, left, top, buttonWidth_, i == select_);
    look::DrawCentred(g, buttonTexts_[i], left, top, buttonWidth_, 16,
                      look::LabelColor(i == select_));

    if (count == 1) break;
    if (cmdsVertical_) {
      // Stacked touch areas already meet edge to edge, so only the outer ends of the column are
      // extended; more would make neighbours overlap.
      const int above = i == 0 ? REACH : 0;
      const int below = i == count - 1 ? REACH : 0;
      AddTouch(ID_DLGCMD, left, top - 2 - above, buttonWidth_, above + BUTTON_H + below,
               VALUE_SELECT + i);
    } else {
      AddTouch(ID_DLGCMD, left, top - REACH, buttonWidth_, 16 + 2 * REACH, VALUE_SELECT + i);
    }
  }
}

}  // namespace pivra::morla::form
