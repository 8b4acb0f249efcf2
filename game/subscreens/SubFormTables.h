#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The fixed tables of the sub-screens that more than one screen, or code outside them, reads. A
// screen's own tables stand in its own file. SubForm derives from it: SubForm::EFFECT_DATA.
struct SubFormTables {
  // Per type: the left and right soft-key labels, indexes of AppData::softLabels_ (0 none,
  // 2 "戻る").
  static constexpr FixedArray<FixedArray<int, 2>, 114> softLabels_{
      {{{0, 0}},  {{0, 2}},  {{5, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{5, 2}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 2}},
       {{0, 2}},  {{6, 2}},  {{6, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{11, 0}}, {{0, 2}},  {{10, 2}}, {{0, 2}},
       {{14, 2}}, {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{11, 2}}, {{11, 2}}, {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},
       {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{16, 2}},
       {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{19, 2}}, {{22, 2}}, {{0, 2}},  {{0, 0}},
       {{11, 2}}, {{11, 2}}, {{0, 0}},  {{0, 0}},  {{11, 2}}, {{22, 2}}, {{0, 0}},  {{0, 2}},
       {{0, 2}},  {{11, 2}}, {{0, 2}},  {{6, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{17, 2}}, {{0, 2}},  {{0, 0}},  {{0, 2}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{11, 2}}, {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},
       {{0, 2}},  {{0, 2}}}};

  // The heart and research-point effects: rise heights and times.
  static constexpr FixedArray<int, 2> EFF_DRELL_RESEARCHPGET_Y2{35, 47};
  static constexpr FixedArray<int, 2> EFF_DRELL_RESEARCHPGET_TIME2{12, 34};
  static constexpr int EFFID_RESEARCHP_GET2_HEIGHT = 24;
  static constexpr FixedArray<int, 2> EFFID_RESEARCHP_GET2_ANIME{10, 20};
  // Per effect id: motion type, rise distance, frames of motion, frame at which it ends.
  static constexpr FixedArray<FixedArray<int, 4>, 20> EFFECT_DATA{
      {{{0, 0, 12, 12}},
       {{0, 0, 9, 9}},
       {{0, 0, 9, 9}},
       {{1, 50, 20, 20}},
       {{0, 0, 12, 12}},
       {{0, 0, 10, 10}},
       {{2, 15, 10, 28}},
       {{0, 0, 10, 10}},
       {{0, 0, 10, 10}},
       {{0, 0, 6, 6}},
       {{2, EFFID_RESEARCHP_GET2_HEIGHT, EFFID_RESEARCHP_GET2_ANIME[0],
         EFFID_RESEARCHP_GET2_ANIME[1]}},
       {{0, 0, 1, 1}},
       {{0, 0, 1, 1}},
       {{0, 0, 9, 9}},
       {{0, 0, 0, EFF_DRELL_RESEARCHPGET_TIME2[1]}},
       {{0, 0, 18, 18}},
       {{0, 0, 16, 16}},
       {{0, 0, 12, 12}},
       {{0, 0, 1, 1}},
       {{2, 19, 10, 28}}}};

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
  static inline const FixedArray<String, 34> MENU_STR{
      "試合",        "建設",         "選手",        "運営",       "情報",     "ｼｽﾃﾑ",
      "ｼｽﾃﾑ",        "ｱｲﾃﾑをあげる", "特別練習",    "ﾀｲﾌﾟ習得",   "練習方針", "ｲﾍﾞﾝﾄ開催",
      "ｸﾞｯｽﾞ開発",   "選手獲得",     "ショップ",    "ﾗﾝｸｱｯﾌﾟ",    "全体情報", "収支情報",
      "選手一覧",    "設備一覧",     "ｺﾚｸｼｮﾝ",      "セーブ",     "設定変更", "遊び方",
      "ハイスコア",  "ゲーム終了",   "続きから",    "最初から",   "削除する", "タイトルへ",
      "ﾃﾞﾊﾞｯｸｺﾏﾝﾄﾞ", "ﾃﾞﾊﾞｯｸ_win",   "ﾃﾞﾊﾞｯｸ_lose", "ﾃﾞﾊﾞｯｸ_draw"};
  static constexpr int NEXT_MENU_X = 85;  // a sub-menu's offset beside its parent

  // The speakers of the talk windows: {window character, display name}.
  static inline const String SECRETARY_NAME = "ﾘﾉ";
  struct TalkSpeaker {
    int windowCharaId;
    String name;
  };
  static inline const FixedArray<TalkSpeaker, 13> TALKTYPE_TO_WINDOWCHARAID{
      {{0, SECRETARY_NAME},
       {1, SECRETARY_NAME},
       {2, "ﾄｰﾚﾝ商会"},
       {3, "ﾌﾟﾛﾚｽ協会会長"},
       {4, "ﾎﾟﾙﾀﾝ博士"},
       {5, "ｷﾘﾝ"},
       {6, "ｸﾞﾙﾎﾞ工務店"},
       {7, "ｳｻｷﾞ"},
       {8, "ﾈｺ"},
       {9, "ﾌﾞﾀ"},
       {10, "アヒル"},
       {11, "ﾌﾟﾛﾚｽ協会会長"},
       {12, "ｸﾞｯｽﾞ開発担当"}}};

  // Shop and wrestler-information tabs.
  static inline const FixedArray<String, 2> SHOPMODE_HELPMSGS{"何を買いますか", "何を売りますか"};
  static inline String shopMode_helpMsg = "";
  static constexpr int SHOPTOP_ID_BUY_GOODS = 0, SHOPTOP_ID_BUY_COOK = 1, SHOPTOP_ID_SELL = 2,
                       SHOPTOP_ID_TENANT = 3;
  static inline const FixedArray<String, 4> SHOPTOP_ID_NAME{"アイテムを買う", "ご飯を買う",
                                                            "アイテムを売る", "設備を買う"};
  static inline const FixedArray<String, 3> BUILD_YOKO_CATEGORY_NAME{"設備", "選手", "特殊"};
  static inline const FixedArray<String, 5> CI_SC_BUTTON_STR{
      "作戦を変更", "技を確認", "アイテムを使う", "タイプ一覧", "スキルを確認"};
  static constexpr int CHARADIRECT_ID_USEITEM = 0, CHARADIRECT_ID_ACTION = 1,
                       CHARADIRECT_ID_TYPE = 2, CHARADIRECT_ID_NAMECHANGE = 3,
                       CHARADIRECT_ID_EQUIP = 4, CHARADIRECT_ID_TACTICS = 5,
                       CHARADIRECT_ID_COMBO = 6;
  static inline const FixedArray<String, 7> CHARADIRECT_NAME{
      "ｱｲﾃﾑを使う", "技を確認",   "ﾀｲﾌﾟ変更",      "名前変更",
      "装備を変更", "作戦を変更", "お気に入りｺﾝﾎﾞ"};
  static inline const FixedArray<String, 8> CHARADIRECT_BTMEXPLAIN{"選手にアイテムを使います",
                                                                   "技を確認します",
                                                                   "タイプを変更します",
                                                                   "名前を変更します",
                                                                   "装備を変更します",
                                                                   "作戦を変更します",
                                                                   "お気に入りコンボを選択します",
                                                                   "何をしますか？"};

  // The new-game screens keep the carried-over name when the face changes.
  static inline bool NGC_CHANGENAME = false;

  // Read by the game state and the master data.
  static constexpr FixedArray<int, 5> CHARAPUTUP_ANIME_TIME_OPEN{12, 52, 62, 77, 83};
  static constexpr FixedArray<int, 9> SPANIME_ONE{10, 20, 50, 50, 75, 80, 90, 95, 127};
  // The applicant draw's share of 0 to 3 applicants, from the freshest to the stalest activity.
  static constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MIN{70, 15, 10, 5};
  static constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MAX{0, 30, 35, 35};
  // Filled by the applicant draw.
  static inline FixedArray<int, 4> SCHOOLACTIVITY_RATE{};
};

}  // namespace quilmar::form
