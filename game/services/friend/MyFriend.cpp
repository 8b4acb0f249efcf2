/*
 * Fills in the friend service's limits, bonus figures and invitation texts once, on the first
 * GetInstance call, and publishes the object through instance_ for code that knows only the base
 * class.
 */
#include "game/services/friend/MyFriend.h"

#include "framework/language/Language.h"
#include "game/services/system/PivraText.h"

namespace quilmar::system::friend_ {

// The language is read here alone, so the texts keep the one in force at the first call. The <0>
// stays in INTRODUCTION_TEXT as the place for the id.
MyFriend::MyFriend() {
  FRIEND_MAX = 5;
  PLAY_NEW_FRIEND_BONUS = 7;
  PLAY_BONUS_INTERVAL_MINUTE = 40;
  PLAY_BONUS_MAX = 20;
  if (pivra::morla::util::Language::Japanese()) {
    INTRODUCTION_SUBJECT = PivraText::LT("フレンド申請 Quilmar");
    INTRODUCTION_APPLY_TEXT = PivraText::LT("Quilmarで\nフレンド申請したよ!\n承認してね。");
    INTRODUCTION_TEXT = PivraText::LT(
                            "Quilmarをインストールして\nフレンドで\nID：「<0>"
                            "」\nを探してね。\n\nDLはこっちだよ\n") +
                        InvitationAddress();
  } else {
    INTRODUCTION_SUBJECT = PivraText::LT("Friend Request (Quilmar)");
    INTRODUCTION_APPLY_TEXT =
        PivraText::LT("I'd like to be friends in Quilmar. Please approve my request!");
    INTRODUCTION_TEXT = PivraText::LT(
                            "Try Quilmar and search for the ID \"<0>\" to find me.<br><br>You can "
                            "download the game "
                            "here:<br>") +
                        InvitationAddress();
  }
  INTRODUCTION_APPLY_SUBJECT = INTRODUCTION_SUBJECT;
}

Ptr<MyFriend> MyFriend::GetInstance() {
  // Lives as long as the program.
  static const Ref<MyFriend> made = [] {
    // The constructor is private, so MakeRef could not reach it; new works inside a member.
    Ref<MyFriend> service(std::shared_ptr<MyFriend>(new MyFriend()));
    instance_ = service;
    return service;
  }();
  return made;
}

}  // namespace quilmar::system::friend_
