// The account button: a tap asks the account server for the link, a hold of more than five
// seconds unlinks, and the release that ends such a hold asks for nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/Routine.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/config/Config.h"
#include "framework/services/client/PivraAccount.h"
#include "framework/storage/files/Prefbox.h"
#include "game/services/account/LoginForm.h"
#include "game/services/account/RankingPage.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::common::cfg::Config;
using pivra::morla::io::Prefbox;
using pivra::morla::surface::TouchComponent;
using pivra::morla::surface::TouchEvent;
using pivra::morla::system::PivraAccount;
using pivra::morla::ui::Canvas;
using quilmar::system::form::LoginForm;
using quilmar::system::form::RankingPage;

class LoginFormTest : public test::OnlineMachine {
 protected:
  LoginFormTest() : numb(Config::NUMB_SERVER) {
    Config::NUMB_SERVER = "https://account.test/ncmb/";
    button->id = LoginForm::BUTTON_KIND;
    button->value = LoginForm::BUTTON_VALUE;
  }
  ~LoginFormTest() override {
    Config::NUMB_SERVER = numb;
    LoginForm::flgLogin = false;
    PivraAccount::IsOpendLoginPage = false;
  }
  bool Touch(int type) { return LoginForm::OnTouchEvent(TouchEvent(type, button)); }
  int Asked(const std::string& script) {
    int count = 0;
    for (const auto& request : server->requests) count += request.url.find(script) != npos;
    return count;
  }
  void Link(const char* id) {
    Prefbox::SetString("USR_OBJ_ID", id);
    PivraAccount::ForgetCachedUserObjectId();
  }

  static constexpr size_t npos = std::string::npos;
  Ref<TouchComponent> button = MakeRef<TouchComponent>();
  String numb;
};

TEST_F(LoginFormTest, TheReleaseOfAnUnlinkingHoldAsksForNoLink) {
  Link("obj-9");
  ASSERT_TRUE(PivraAccount::IsLogined());
  Touch(TouchEvent::TYPE_DOWN);
  Advance(LoginForm::UNLINK_HOLD_MS);
  EXPECT_FALSE(Touch(TouchEvent::TYPE_ON)) << "exactly five seconds do not unlink";
  EXPECT_TRUE(LoginForm::IsLogined());
  Advance(1);
  EXPECT_TRUE(Touch(TouchEvent::TYPE_ON));
  EXPECT_FALSE(LoginForm::IsLogined());
  EXPECT_FALSE(PivraAccount::IsLogined()) << "the account's cached id goes too";
  Touch(TouchEvent::TYPE_UP);
  Step(20);
  EXPECT_EQ(Asked("getUsrObjId.php"), 0) << "asking again would undo the unlinking";
  EXPECT_GE(Asked("getEncKeyOpenSSL.php"), 1) << "the login page is on its way";
  TakeErrors();

  // A plain tap asks.
  ASSERT_NE(Top(), Ref<pivra::morla::form::FormBase>(main)) << "the unanswered login page's error";
  Forms()->Pop();
  Touch(TouchEvent::TYPE_DOWN);
  Touch(TouchEvent::TYPE_UP);
  Step(20);
  EXPECT_EQ(Asked("getUsrObjId.php"), 1);
  TakeErrors();
}

TEST_F(LoginFormTest, TheFetchedLinkIsStoredButNeverLogged) {
  // The object id alone opens the account's data, so even a developer's log leaves it out.
  const bool print = std::exchange(Config::PRINT, true);
  server->answers = {{.body = "obj-secret-77"}};
  const auto fetch = MakeRef<LoginForm>(-1)->GetUsrObjIdFromSrv(LoginForm::GetKey());
  testing::internal::CaptureStderr();
  for (int step = 0; step < 100 && fetch->MoveNext(); step++) Advance(10);
  const std::string logged = testing::internal::GetCapturedStderr();
  Config::PRINT = print;
  EXPECT_EQ(LoginForm::GetUsrObjId(), String("obj-secret-77"));
  EXPECT_EQ(logged.find("obj-secret-77"), std::string::npos) << logged;
  EXPECT_NE(logged.find("★"), std::string::npos) << "the fetch still says that it answered";
}

// The ranking page's account button by keys alone: select held on it past five seconds unlinks
// and its release opens nothing, as a touch's hold does; a press and release asks for the link.
TEST_F(LoginFormTest, TheSelectKeyHoldsAndTapsTheAccountButtonAsATouchDoes) {
  Link("obj-9");
  const auto page = MakeRef<RankingPage>();
  Forms()->Push(page);
  Step(2);
  const auto canvas = Canvas::GetInstance();
  canvas->KeyClick(Canvas::KEY_RIGHT);
  Step(2);
  ASSERT_EQ(page->cursor_, RankingPage::CURSOR_ACCOUNT);
  canvas->KeyDown(Canvas::KEY_SELECT);
  Step(LoginForm::UNLINK_HOLD_MS / 50 - 2);
  EXPECT_TRUE(LoginForm::IsLogined()) << "a hold under five seconds keeps the link";
  EXPECT_EQ(Asked("getUsrObjId.php"), 0) << "nothing is asked while the key is down";
  Step(4);
  EXPECT_FALSE(LoginForm::IsLogined());
  canvas->KeyUp(Canvas::KEY_SELECT);
  Step(20);
  EXPECT_EQ(Asked("getUsrObjId.php"), 0) << "asking again would undo the unlinking";
  EXPECT_GE(Asked("getEncKeyOpenSSL.php"), 1) << "the login page is on its way";
  TakeErrors();

  // The unanswered login page's error stands over the page.
  const Ref<pivra::morla::form::FormBase> shown(page);
  for (int i = 0; i < 3 && Top() != shown; i++) {
    Forms()->Pop();
    Step(1);
  }
  ASSERT_EQ(Top(), shown) << Top()->ToString();
  canvas->KeyClick(Canvas::KEY_SELECT);
  Step(20);
  EXPECT_EQ(Asked("getUsrObjId.php"), 1) << "a press and release asks for the link";
  TakeErrors();
}

}  // namespace
