// The choice behind the town's Online entry.
#include "game/services/OnlineForm.h"

#include "framework/app/builtin/AccountDeleteForm.h"
#include "framework/app/root/IApplication.h"
#include "framework/services/client/PivraAccount.h"
#include "game/services/NewsForm.h"
#include "game/services/account/LoginForm.h"
#include "game/services/account/RankingPage.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/system/PivraText.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

bool OnlineForm::Init() {
  MyFormBase::Init();
  FormBase::SetSoftLabel("", "");
  Push(PivraText::LT("オンライン"), PivraText::LT("フレンド") + "\t" + PivraText::LT("お知らせ") +
                                        "\t" + PivraText::LT("ランキング") + "\t" +
                                        PivraText::LT("アカウント連携") + "\t" +
                                        PivraText::LT("アカウント削除"));
  return true;
}

bool OnlineForm::Update() {
  MyFormBase::Update();
  // Back here once the choice has closed.
  if (dialog_ && dialog_->CheckUsable()) return true;
  const int answer = dialog_ ? dialog_->result_ : -1;
  dialog_ = nullptr;
  Pop();
  if (answer == CHOICE_FRIENDS) {
    if (const auto page = friend_::MyFriend::GetInstance()->GetCurrentForm()) Push(page);
  } else if (answer == CHOICE_NEWS) {
    Push(MakeRef<NewsPage>());
  } else if (answer == CHOICE_RANKING) {
    Push(MakeRef<RankingPage>());
  } else if (answer == CHOICE_ACCOUNT) {
    // As a tap on the account button: my page when linked, else the login page.
    if (app_) app_->StartCoroutine(MakeRef<LoginForm>(-1)->CheckOpenPage());
  } else if (answer == CHOICE_DELETE) {
    using pivra::morla::form::AccountDeleteForm;
    const auto form =
        MakeRef<AccountDeleteForm>(AccountDeleteForm::TYPE_GAME_ACCOUNT, DELETE_OPERATION, "",
                                   AccountDeleteForm::ID_DLGCMD, AccountDeleteForm::ID_SWITCH);
    // The saves are gone with the account; so is its link to the web account.
    form->deleteFunc_ = [] { pivra::morla::system::PivraAccount::ForgetUserObjectId(); };
    Push(form);
  }
  return true;
}

}  // namespace quilmar::system::form
