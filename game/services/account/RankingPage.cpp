// The page of the online ranking and the account link.
#include "game/services/account/RankingPage.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "game/services/account/LoginForm.h"
#include "game/services/account/RankingForm.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"

namespace quilmar::system::form {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::TimeUtil;

namespace {

// In page coordinates the panel spans y 40 to 208 and, as Draw places it, x 8 to 232, so its texts
// centre on x 120. The button centres sit 48 to either side, which puts the 88-wide plates at x 28
// to 116 and 124 to 212; a wider BOX_W soon closes the gap of 8.
constexpr int PANEL_Y = 40, PANEL_H = 168;
// The centres of the two round buttons.
constexpr int BUTTON_Y = 112, RANKING_X = 72, ACCOUNT_X = 168, BOX_W = 88;
int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

}  // namespace

bool RankingPage::Init() {
  MyFormBase::Init();
  FormBase::SetSoftLabel(main::AppData::softLabels_[0],
                         main::AppData::softLabels_[main::AppData::SOFT_MODORU]);
  return true;
}

// Read anew on each call, so the text on the page and the one handed to the registration follow
// the current high score.
String RankingPage::Score() const { return Comma(apdat_->GetHighScore()); }

bool RankingPage::Update() {
  MyFormBase::Update();
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    // With two positions, 1 - cursor_ swaps 0 and 1, so left and right do the same and the cursor
    // wraps.
    cursor_ = 1 - cursor_;
    // Moving away drops a pending press; otherwise its release could still open the account page
    // after the cursor came back.
    selectSince_ = 0;
  }
  if (cursor_ == CURSOR_ACCOUNT) {
    UpdateAccountKey();
  } else if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    RankingForm::DoProcRanking(RankingForm::PROC_TYPE_SET_OPEN, String::Of(RANKING_TYPE_HIGHSCORE),
                               Score());
  }
  if (apdat_->IsPushSoftLabel(main::AppData::SOFT_MODORU)) Pop();
  return true;
}

// Called only while the cursor is on the account button. The pulse starts a press, later frames
// measure it, and the first frame with the key up ends it.
void RankingPage::UpdateAccountKey() {
  const int64_t now = TimeUtil::GetTimeMillis();
  if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    selectSince_ = now;
    return;
  }
  if (selectSince_ == 0) return;
  if (canvas_->CheckKeyState(KeyBits::KEY_SELECT)) {
    // Strictly longer than the limit: with five seconds and a press at 10000, 15000 still waits
    // and 15001 unlinks.
    if (now - selectSince_ > LoginForm::UNLINK_HOLD_MS) {
      // Cleared first, so the frames that follow, the release included, stop at the zero test
      // above.
      selectSince_ = 0;
      LoginForm::UnlinkByHold();
    }
    return;
  }
  selectSince_ = 0;
  // As a tap on the account button: my page when linked, else the login page.
  if (const auto app = app_) app->StartCoroutine(MakeRef<LoginForm>(-1)->CheckOpenPage());
}

// False means that a button consumed the event. Each button is asked in turn and the cursor
// follows the one tapped; the base form sees just what both let through.
bool RankingPage::OnTouchEvent(pivra::morla::surface::TouchEvent& e) {
  if (!RankingForm::OnTouchEvent(e)) {
    cursor_ = CURSOR_RANKING;
    return false;
  }
  if (!LoginForm::OnTouchEvent(e)) {
    cursor_ = CURSOR_ACCOUNT;
    return false;
  }
  return MyFormBase::OnTouchEvent(e);
}

void RankingPage::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const FriendForm::PageOrigin origin(g);
  g.PushFont(12);
  Finally popFont([&] { g.PopFont(); });

  FriendForm::DrawPanel(g, 8, PANEL_Y, 224, PANEL_H);
  g.SetColor(FriendForm::COLOR_WHITE);
  g.DrawString(PivraText::LT("オンラインランキング"), 120, PANEL_Y + 5, Graphics::ANCHOR_CENTER);
  g.SetColor(Rgb(60, 50, 40));
  g.DrawString(PivraText::LT("ハイスコア") + "  " + Score(), 120, PANEL_Y + 30,
               Graphics::ANCHOR_CENTER);

  // Read once per frame, so the button label and the hint below agree.
  const bool linked = LoginForm::IsLogined();
  for (const int which : {CURSOR_RANKING, CURSOR_ACCOUNT}) {
    const int cx = which == CURSOR_RANKING ? RANKING_X : ACCOUNT_X;
    const bool lit = which == cursor_;
    FriendForm::DrawPlate(g, cx - BOX_W / 2, BUTTON_Y - 26, BOX_W, 62, lit);
    g.SetColor(Rgb(70, 70, 70));
    const String label = which == CURSOR_RANKING ? PivraText::LT("ランキング")
                         : linked                ? PivraText::LT("連携中")
                                                 : PivraText::LT("アカウント連携");
    g.PushFont(10);
    g.DrawString(label, cx, BUTTON_Y + 18, Graphics::ANCHOR_CENTER);
    g.PopFont();
  }
  // The buttons place themselves on the screen, not in this page's frame.
  RankingForm::DrawButton(g, origin.x + RANKING_X, origin.y + BUTTON_Y, RANKING_TYPE_HIGHSCORE,
                          Score(), RankingForm::PROC_TYPE_SET_OPEN);
  LoginForm::DrawButton(g, origin.x + ACCOUNT_X, origin.y + BUTTON_Y);

  g.SetColor(Rgb(60, 50, 40));
  g.PushFont(10);
  g.DrawString(linked ? PivraText::LT("スコアを登録してランキングを開きます")
                      : PivraText::LT("アカウントを連携するとスコアを登録できます"),
               120, PANEL_Y + 126, Graphics::ANCHOR_CENTER);
  g.DrawString(PivraText::LT("連携ボタンを5秒押し続けると連携を解除します"), 120, PANEL_Y + 144,
               Graphics::ANCHOR_CENTER);
  g.PopFont();
}

}  // namespace quilmar::system::form
