// The list behind the town's Online entry.
#include "game/services/OnlineForm.h"

#include "framework/app/builtin/AccountDeleteForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/client/PivraAccount.h"
#include "game/screens/GameView.h"
#include "game/services/NewsForm.h"
#include "game/services/account/LoginForm.h"
#include "game/services/account/RankingPage.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"

namespace quilmar::system::form {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;

namespace {

// Rows sit 26 apart from y 64, so row i starts at 64 + 26 * i; row 4, the last, starts at 168.
constexpr int ROW_H = 26, ROWS_TOP = 64, PANEL_Y = 34;
// Indexed by the CHOICE_ constants: a label must stand at the position of its choice, or a row
// would open a page other than the one it names.
constexpr FixedArray<const char*, OnlineForm::CHOICES> LABELS{"フレンド", "お知らせ", "ランキング",
                                                              "アカウント連携", "アカウント削除"};
int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

}  // namespace

bool OnlineForm::Init() {
  MyFormBase::Init();
  FormBase::SetSoftLabel(main::AppData::softLabels_[0],
                         main::AppData::softLabels_[main::AppData::SOFT_MODORU]);
  return true;
}

int OnlineForm::GetTouchValue(int type, int index) {
  // The touch type holds the kind in its high bits and the row in its low 16: row 3 arrives as
  // 0x20003 and masks to TOUCH_ROW. The answer is the cursor, whichever row was asked about.
  if ((type & ~0xFFFF) == TOUCH_ROW) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void OnlineForm::SetTouchValue(int type, int value) {
  if ((type & ~0xFFFF) == TOUCH_ROW) {
    // A value outside 0 to 4 leaves the cursor where it was, so select_ stays a valid index into
    // LABELS.
    if (value >= 0 && value < CHOICES) select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

bool OnlineForm::Update() {
  MyFormBase::Update();
  // Adding CHOICES - 1 steps back without going negative: from 0 it gives 4 % 5 = 4, the last row.
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) select_ = (select_ + CHOICES - 1) % CHOICES;
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) select_ = (select_ + 1) % CHOICES;
  if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    // Select is tested first, so a frame with both keys pressed opens the row and does not close
    // the list.
    Open(select_);
  } else if (apdat_->IsPushSoftLabel(main::AppData::SOFT_MODORU)) {
    Pop();
  }
  return true;
}

void OnlineForm::Open(int choice) {
  switch (choice) {
    case CHOICE_FRIENDS:
      // With no current friend page nothing is pushed and the list stays as it is.
      if (const auto page = friend_::MyFriend::GetInstance()->GetCurrentForm()) Push(page);
      return;
    case CHOICE_NEWS: Push(MakeRef<NewsPage>()); return;
    case CHOICE_RANKING: Push(MakeRef<RankingPage>()); return;
    case CHOICE_ACCOUNT:
      // As a tap on the account button: my page when linked, else the login page.
      if (app_) app_->StartCoroutine(MakeRef<LoginForm>(-1)->CheckOpenPage());
      return;
    case CHOICE_DELETE: {
      using pivra::morla::form::AccountDeleteForm;
      const auto form =
          MakeRef<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, DELETE_OPERATION, "",
                                     AccountDeleteForm::ID_DLGCMD, AccountDeleteForm::ID_SWITCH);
      // The saves go with the account, and so does the link to the web account.
      form->deleteFunc_ = [] { pivra::morla::system::PivraAccount::ForgetUserObjectId(); };
      // Pushed only after deleteFunc_ is set, so the form never runs without it.
      Push(form);
      return;
    }
    default: return;
  }
}

void OnlineForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const FriendForm::PageOrigin origin(g);
  g.PushFont(12);
  Finally popFont([&] { g.PopFont(); });

  // 64 - 34 + 5 * 26 + 8 = 168, so the panel spans y 34 to 202 and grows with CHOICES.
  const int panelH = ROWS_TOP - PANEL_Y + CHOICES * ROW_H + 8;
  FriendForm::DrawPanel(g, 28, PANEL_Y, 184, panelH);
  g.SetColor(FriendForm::COLOR_WHITE);
  g.DrawString(PivraText::LT("オンライン"), 120, PANEL_Y + 8, Graphics::ANCHOR_CENTER);
  for (int i = 0; i < CHOICES; i++) {
    const int y = ROWS_TOP + i * ROW_H;
    const bool lit = i == select_;
    FriendForm::DrawPlate(g, 40, y, 160, ROW_H - 4, lit);
    // The touch area is the plate's own rectangle, 22 high, which leaves a gap of 4 between rows
    // that belongs to neither.
    surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, 40, y, 160, ROW_H - 4,
                                TOUCH_ROW | i, nullptr);
    g.SetColor(i == CHOICE_DELETE ? Rgb(190, 40, 30) : Rgb(60, 50, 40));
    g.DrawString(PivraText::LT(LABELS[i]), 120, y + 4, Graphics::ANCHOR_CENTER);
  }
}

}  // namespace quilmar::system::form
