#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The menus: the main menu's columns and their sub-menus, and the save menu.
struct Menus {
  // Menu entries.
  static constexpr int MENU_MATCH = 0;
  static constexpr int MENU_BUILD = 1;
  static constexpr int MENU_PLAYER = 2;
  static constexpr int MENU_MANAGE = 3;
  static constexpr int MENU_INFO = 4;
  static constexpr int MENU_SYSTEM = 5;
  static constexpr int MENU_SYSTEM_MATCH = 6;
  static constexpr int MENU_CHARA_ITEM = 7;
  static constexpr int MENU_CHARA_TRAINING = 8;
  static constexpr int MENU_CHARA_TYPE = 9;
  static constexpr int MENU_CHARA_PLACTICEPOLICY = 10;
  static constexpr int MENU_MANAGE_ACTIVITY = 11;
  static constexpr int MENU_MANAGE_DEVEL = 12;
  static constexpr int MENU_MANAGE_TRADE = 13;
  static constexpr int MENU_MANAGE_SHOP = 14;
  static constexpr int MENU_MANAGE_RANKUP = 15;
  static constexpr int MENU_INFO_TOWN = 16;
  static constexpr int MENU_INFO_INCOME = 17;
  static constexpr int MENU_INFO_MEMBERLIST = 18;
  static constexpr int MENU_INFO_TENANT_LIST = 19;
  static constexpr int MENU_INFO_COLLECTION = 20;
  static constexpr int MENU_SAVE = 21;
  static constexpr int MENU_CONFIG = 22;
  static constexpr int MENU_TUTORIAL = 23;
  static constexpr int MENU_RANKING = 24;
  static constexpr int MENU_EXIT = 25;
  static constexpr int MENU_CONTINUE = 26;
  static constexpr int MENU_NEWGAME = 27;
  static constexpr int MENU_DELETE = 28;
  static constexpr int MENU_TITLE = 29;
  static constexpr int MENU_DEBUG = 30;
  static constexpr int MENU_DEBUG_WIN = 31;
  static constexpr int MENU_DEBUG_LOSE = 32;
  static constexpr int MENU_DEBUG_DRAW = 33;
  // Offered only when a service host is set.
  static constexpr int MENU_MIGRATION = 34;
  static constexpr int MENU_ONLINE = 35;
  static inline const FixedArray<String, 36> MENU_STR{
      "試合",        "建設",         "選手",        "運営",        "情報",       "ｼｽﾃﾑ",
      "ｼｽﾃﾑ",        "ｱｲﾃﾑをあげる", "特別練習",    "ﾀｲﾌﾟ習得",    "練習方針",   "ｲﾍﾞﾝﾄ開催",
      "ｸﾞｯｽﾞ開発",   "選手獲得",     "ショップ",    "ﾗﾝｸｱｯﾌﾟ",     "全体情報",   "収支情報",
      "選手一覧",    "設備一覧",     "ｺﾚｸｼｮﾝ",      "セーブ",      "設定変更",   "遊び方",
      "ハイスコア",  "ゲーム終了",   "続きから",    "最初から",    "削除する",   "タイトルへ",
      "ﾃﾞﾊﾞｯｸｺﾏﾝﾄﾞ", "ﾃﾞﾊﾞｯｸ_win",   "ﾃﾞﾊﾞｯｸ_lose", "ﾃﾞﾊﾞｯｸ_draw", "データ移行", "ｵﾝﾗｲﾝ"};
  static constexpr int NEXT_MENU_X = 85;  // a sub-menu's offset beside its parent
  // Whether the sub-screen on top of the stack is of the type.
  static bool Is_topSubForm(int type);
  // The save menu of the title's save slot `slot`.
  static Ref<SubForm> OpenSaveMenu(int slot);
  // The main menu chooses its row at its next update, as the select key would: a tab pressed
  // while another tab's sub-menu was open, whose press ended with that sub-menu.
  static void ChooseRowAtNextUpdate(SubForm& mainMenu);
};

}  // namespace quilmar::form
