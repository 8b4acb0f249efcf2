// The choice behind the town's Online entry.
#include "game/services/OnlineForm.h"

#include "game/services/NewsForm.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/system/PivraText.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

bool OnlineForm::Init() {
  MyFormBase::Init();
  FormBase::SetSoftLabel("", "");
  Push(PivraText::LT("オンライン"), PivraText::LT("フレンド") + "\t" + PivraText::LT("お知らせ"));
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
  }
  return true;
}

}  // namespace quilmar::system::form
