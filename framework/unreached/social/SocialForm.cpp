/*
 * Paints a list of score and achievement actions, lets the keys pick one and hands it to
 * Leaderboard or Achievement. state_ decides what Update listens for and what Draw paints, and
 * ChangeState sets it together with the matching soft label. Loading a ranking is the one action
 * for which the form starts a thread: RunMenu switches the state, then Run polls for the result
 * and pushes a dialog with it. Update notices that dialog, or a cancel, and returns to the menu,
 * and leaving the waiting state is also what stops the worker.
 */
#include "framework/unreached/social/SocialForm.h"

#include <algorithm>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/social/Achievement.h"
#include "framework/services/social/Leaderboard.h"

namespace pivra::morla::form {
namespace {

using look::ROW_H;
using R::Library::Pivralib;
using system::social::Achievement;
using system::social::Leaderboard;
using ui::Canvas;
using ui::Graphics;
using util::Log;

constexpr int MENU_W = 152;

template <class T>
int CountOf(const Array<T>& table) {
  // A null table counts as 0 entries, which later greys out the menu rows that depend on it.
  return table ? table.Length() : 0;
}

String RankingMessage(int result) {
  const auto lt = [](const char* text) { return LibraryFormBase::LT(text); };
  // Positive results are successes and take their text from the service. Codes without a case of
  // their own are shown in brackets below the general message.
  if (result > 0) return Leaderboard::GetResultRankingLoad();
  switch (result) {
    case Leaderboard::RESULT_ERROR_CLOSE: return lt("このランキングは現在開催していません。");
    case Leaderboard::RESULT_ERROR_NODATA: return lt("このランキングにはまだ登録していません。");
    case Leaderboard::RESULT_ERROR_OS:
      return lt("この機能をご利用になるには[iOS 14～]が必要です。");
    default: return lt("順位を取得できませんでした。") + "\n\n[" + result + "]";
  }
}

// A click on it highlights the row and presses the key with that bit number.
void DrawArrow(Graphics& g, int x, int rowY, int row, int button, int keyBit) {
  {
    // The braces end the scaling before the touch area is added, so the area keeps its full ROW_H
    // square, centred on x.
    const look::Scaled small(g, 0.3f);
    Pivralib::DrawButtons(g, x, rowY + ROW_H / 2, button);
  }
  LibraryFormBase::AddTouch(
      LibraryFormBase::ID_ARROW, x - ROW_H / 2, rowY, ROW_H, ROW_H,
      LibraryFormBase::VALUE_SELECT + row,
      surface::TouchOption::Create()->ExtendValues(LibraryFormBase::VALUE_KEY + keyBit));
}

}  // namespace

SocialForm::SocialForm()
    : LibraryFormBase(FORMID_SOCIAL),
      leaderboards_(CountOf(Leaderboard::GetData())),
      achievements_(CountOf(Achievement::GetData())) {
  // Entry 0 can be a filler whose key is the text "(null)". The selection then starts at 1, but
  // only if there is a second entry to select.
  if (achievements_ > 1 && Achievement::GetKey(0) == "(null)") selectACV_ = 1;
}

bool SocialForm::Init() {
  LibraryFormBase::Init();
  // state_ is -1 until here, and both Update and Draw would take that for one of the table pages.
  ChangeState(STATE_MAINSELECT);
  return true;
}

bool SocialForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel("", "");
  return true;
}

void SocialForm::ChangeState(State state) {
  // The label has to change with the state: while waiting, Update looks for SOFTLABEL_CANCEL, and
  // in the other states for the back key.
  SetSoftLabel("", state == STATE_LEADERBOARD_RECV ? SOFTLABEL_CANCEL : LABEL_BACK);
  state_ = state;
}

bool SocialForm::IsLogin() { return native::PivraPlugin::IsAuthenticateNativeUser(); }

Ref<DialogForm> SocialForm::MakeInductionDialog() {
  return MakeRef<DialogForm>(ui::Dialog::DIALOG_INFO, LT("メッセージ"),
                             LT("この機能を利用するにはGame "
                                "Centerへのログインが必要です。<br><br>設定アプリ > Game Center"));
}

bool SocialForm::IsEnabledMenu(int index) const {
  // Relies on the order of Menu: entries 0 to 2 need a leaderboard. Of the rest only the unlock
  // entry needs an achievement, so with both counts at 0 entries 3, 4 and 6 stay enabled.
  if (index <= MENU_SEND_SCORE) return leaderboards_ > 0;
  return index != MENU_UNLOCK_ACHIEVEMENT || achievements_ > 0;
}

String SocialForm::GetMenuStringID(int index) const {
  // Tested first so that GetKey is not asked for an index into an empty table.
  if (!IsEnabledMenu(index)) return nullptr;
  String key;
  if (index == MENU_LOAD_SCORE || index == MENU_SEND_SCORE) key = Leaderboard::GetKey(selectLDB_);
  if (index == MENU_UNLOCK_ACHIEVEMENT) key = Achievement::GetKey(selectACV_);
  return key.IsNullOrEmpty() ? nullptr : key;
}

bool SocialForm::Update() {
  LibraryFormBase::Update();
  if (state_ == STATE_MAINSELECT) {
    UpdateMenu();
  } else if (state_ == STATE_LEADERBOARD_RECV) {
    // The exchange tests and clears the dialog in one go. If it stayed set, the next ranking load
    // would return to the menu at once.
    if (std::exchange(dialogForm_, nullptr) || IsPushSoftLabel(SOFTLABEL_CANCEL)) {
      ChangeState(STATE_MAINSELECT);
    }
  } else if (IsPushBack()) {
    ChangeState(STATE_MAINSELECT);
  }
  return true;
}

void SocialForm::UpdateMenu() {
  // Left and right are tried only if neither up nor down took effect, so one update moves either
  // the row or the chosen key.
  if (!StepOnKey(Canvas::KEY_UP, select_, -1, MENU_MAX) &&
      !StepOnKey(Canvas::KEY_DOWN, select_, 1, MENU_MAX)) {
    const bool scores = select_ <= MENU_SEND_SCORE;
    // Rows share their choice: 0 to 2 all change selectLDB_, and 3 to 6 all change selectACV_,
    // even on rows that show no key.
    int& chosen = scores ? selectLDB_ : selectACV_;
    const int count = scores ? leaderboards_ : achievements_;
    if (!StepOnKey(Canvas::KEY_LEFT, chosen, -1, count))
      StepOnKey(Canvas::KEY_RIGHT, chosen, 1, count);
  }

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // The login comes before the enabled test, so without a login even a greyed row answers with
    // the login dialog.
    if (!IsLogin()) {
      Push(MakeInductionDialog());
    } else if (IsEnabledMenu(select_)) {
      RunMenu();
    }
  } else if (IsPushBack()) {
    Pop();
  }
}

// Expects UpdateMenu's checks to have passed: a login, and an entry that is enabled, so that the
// selected index has a table behind it.
void SocialForm::RunMenu() {
  switch (select_) {
    case MENU_SHOW_SCORES: Leaderboard::Show(); break;
    case MENU_LOAD_SCORE:
      Leaderboard::StartRankingLoad();
      // Must come before the thread starts, because Run gives up as soon as it finds the form in
      // another state.
      ChangeState(STATE_LEADERBOARD_RECV);
      // The worker holds its own reference, so the form outlives the thread even if it is closed
      // in the meantime.
      java::lang::JThread::StartNew([self = RefTo(this)] { self->Run(); });
      break;
    case MENU_SEND_SCORE: SendRandomScore(); break;
    case MENU_SHOW_ACHIEVEMENTS: Achievement::Show(); break;
    case MENU_LOG_ACHIEVEMENTS: Achievement::LoadAll(); break;
    case MENU_UNLOCK_ACHIEVEMENT: Achievement::Unlock(selectACV_, 100, true); break;
    // Stands for MENU_RESET_ACHIEVEMENT. A new menu entry needs its own case, or it would land
    // here and reset the achievements.
    default: Achievement::ResetAll(); break;
  }
}

void SocialForm::SendRandomScore() {
  java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
  // The score is between 0 and 99, as the bound is exclusive in Java's Random.
  const int score = random.NextInt(100);
  Leaderboard::Send(selectLDB_, score);
  Log::Info(Leaderboard::GetKey(selectLDB_) + "へ\n" + score + "点 を送信しました。");
}

void SocialForm::Run() {
  constexpr int POLL_MS = 50;
  // Run evaluates this through RunOnUiThread, not on its own thread. It captures by reference, so
  // that call has to finish before Run moves on.
  const auto wanted = [&] { return IsAlive() && state_ == STATE_LEADERBOARD_RECV; };
  int result = Leaderboard::RESULT_CONNECTING;
  // Ends in one of two ways: with a final result, or with result still at RESULT_CONNECTING
  // because the form was closed or the wait cancelled.
  while (result == Leaderboard::RESULT_CONNECTING && ui::IApplication::RunOnUiThread(wanted)) {
    result = Leaderboard::IsEndRankingLoad();
    Log::Info(String("SocialForm.Run(") + result + ")");
    // Sleeps only while the load is still going on, so a final result is shown without another 50
    // ms of delay.
    if (result == Leaderboard::RESULT_CONNECTING) java::lang::JThread::Sleep(POLL_MS);
  }

  ui::IApplication::RunOnUiThread([&] {
    // Asked once more, since a cancel may arrive between the last poll and this point. The test
    // and the push share one UI call, so nothing else on that thread comes between them.
    if (result == Leaderboard::RESULT_CONNECTING || !wanted()) return;
    Log::Info("SocialForm.Run(Push)");
    // Kept in the member as well as pushed, since Update takes it as the sign that the wait is
    // over.
    dialogForm_ =
        MakeRef<DialogForm>(ui::Dialog::DIALOG_INFO, LT("メッセージ"), RankingMessage(result));
    dialogForm_->SetDrawBG(false);
    Push(dialogForm_);
  });
}

void SocialForm::Draw(Graphics& g) {
  const look::ScreenOrigin origin(g);
  const int w = view_->GetGameWidth();
  const int h = view_->GetGameHeight();
  if (state_ == STATE_MAINSELECT) {
    DrawMenu(g, w, h);
  } else if (state_ == STATE_LEADERBOARD_RECV) {
    g.SetColor(0, 0, 0, 64);
    g.FillRect(0, 0, w, h);
    Pivralib::DrawConnectingAnim(g, w / 2, h / 2 + 12);
  } else {
    DrawTable(g, w, h);
  }
}

void SocialForm::DrawMenu(Graphics& g, int w, int h) {
  constexpr int HEIGHT = look::LIST_TOP + MENU_MAX * ROW_H;
  // Centres the window: on a screen 240 wide, x is 120 - 76 = 44.
  const int x = w / 2 - MENU_W / 2;
  const int y = h / 2 - HEIGHT / 2;
  look::DrawWindow(g, x, y, MENU_W, HEIGHT);
  const String title =
      LT(TITLE_SOCIAL_MENU) + "(" + LT(IsLogin() ? "ログイン済み" : "未ログイン") + ")";
  look::DrawCentred(g, title, x + 3, y + 4, MENU_W - 6, 13, look::TITLE_COLOR);
  for (int i = 0; i < MENU_MAX; i++) DrawMenuRow(g, i, x, y + look::LIST_TOP + ROW_H * i);
}

void SocialForm::DrawMenuRow(Graphics& g, int index, int x, int y) {
  constexpr int ROW_W = MENU_W - 2;
  constexpr int STRIP_W = ROW_W - 32;
  constexpr int LEFT_BUTTON = 12, RIGHT_BUTTON = 14;
  constexpr int LEFT_KEY_BIT = 16, RIGHT_KEY_BIT = 18;
  const bool highlighted = index == select_;
  const String key = GetMenuStringID(index);

  g.BeginState();
  // Ends the state on both ways out, the early return for rows without a key included.
  Finally endState([&] { g.EndState(); });
  if (!IsEnabledMenu(index)) g.PushBlendMode(Graphics::BLEND_COLOR, Graphics::GRAY);
  look::DrawStrip(g, x + 16, y + 6, STRIP_W, highlighted);
  if (!IsEnabledMenu(index)) g.PopBlendMode();
  // Drawn again outside the grey blend, so that the selected row stands out even when it is
  // disabled.
  if (highlighted) look::DrawStrip(g, x + 16, y + 6, STRIP_W, true);

  if (key) g.PushFont(8);
  look::DrawCentred(g, LT(menus_[index]) + (key ? "\n(" + key + ")" : ""), x + 20, y + 4, 110, 20,
                    look::LabelColor(highlighted));
  AddTouch(ID_DLGCMD, x, y, ROW_W, ROW_H, VALUE_SELECT + index);
  // Arrows only make sense where there is a key to switch. They sit on the row's edges, at x and x
  // + 150.
  if (!key) return;
  DrawArrow(g, x, y, index, LEFT_BUTTON, LEFT_KEY_BIT);
  DrawArrow(g, x + ROW_W, y, index, RIGHT_BUTTON, RIGHT_KEY_BIT);
}

void SocialForm::DrawTable(Graphics& g, int w, int h) {
  constexpr int WIDTH = 224;
  constexpr int ROWS = 39, ROW_STEP = 32;
  // At most 320 high and centred: with h at 480, top is 240 - 160 = 80 and the rows fill 110 to
  // 390.
  const int height = std::min(h, 320);
  const int x = w / 2 - WIDTH / 2;
  const int top = h / 2 - height / 2;
  look::DrawWindow(g, x, top + 8, WIDTH, height - 16);
  look::DrawTitle(g, LT(menus_[state_ % 3]), w / 2, top + 8);

  g.FillRect(x, top + 30, WIDTH, height - 40, look::TITLE_COLOR);
  // The 39 rows of 32 come to 1248, far more than the 280 that the tallest window shows, so the
  // clip cuts off all but the first nine.
  g.PushClip(x, top + 30, WIDTH, height - 40);
  for (int row = 0; row < ROWS; row++) {
    g.DrawRect(x, top + 30 + ROW_STEP * row, WIDTH - 1, ROW_STEP - 1, look::INK_COLOR);
  }
  g.PopClip();
}

void SocialForm::DrawButtonImage(Graphics& g, Ptr<ui::Image> image, int x, int y, int w, int h,
                                 bool focus) {
  const float scale = focus ? 1.1f : 1;
  // Half of the added width, which keeps the image centred on x: with focus a width of 100 becomes
  // 110, and the left edge moves from x - 50 to x - 55.
  const float shift = (w * scale - w) / 2;
  if (focus) g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
  g.DrawScaledImage(image, x - w / 2 - shift, y - h / 2 - shift, w * scale, h * scale, 0, 0,
                    image->Width(), image->Height());
  if (focus) g.PopBlendMode();
}

}  // namespace pivra::morla::form
