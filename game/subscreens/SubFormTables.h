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

  // ---- The management screens

  static constexpr int CI_SC_0_PARAM = 0, CI_SC_1_ACTION = 1, CI_SC_2_EQUIP = 2, CI_SC_3_TYPE = 3,
                       CI_SC_4_SKILL = 4;
  static constexpr FixedArray<int, 3> ANIME_ITEM_ATTACKTYPE{12, 18, 48};
  static constexpr int ANIMESTATE_TENANTITEM_NEW_0_WAIT = 0,
                       ANIMESTATE_TENANTITEM_NEW_1_ITEMMOVE = 1,
                       ANIMESTATE_TENANTITEM_NEW_2_WAIT = 2,
                       ANIMESTATE_TENANTITEM_NEW_3_EFFUPWAIT = 3,
                       ANIMESTATE_TENANTITEM_NEW_35_WAIT = 4,
                       ANIMESTATE_TENANTITEM_NEW_4_CNTANIME = 5,
                       ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE0 = 6,
                       ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP0 = 9,
                       ANIMESTATE_TENANTITEM_NEW_5_WAIT = 12;
  static constexpr FixedArray<int, 13> ANIME_TENANTITEM_NEW_USE{5,  -1, 3,  24, 6,  30, 6,
                                                                15, 35, 20, 15, 35, 10};
  static constexpr FixedArray<int, 6> USEITEM_HP_ANIME{5, 17, 32, 62, 72, 82};
  static constexpr FixedArray<FixedArray<int, 2>, 3> TENANT_ITEMUSE_EFFPOS{
      {{{111, 46}}, {{111, 105}}, {{119, 111}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 3> ITEMUSE_EFFPOS{
      {{{111, 66}}, {{111, 115}}, {{119, 121}}}};
  static constexpr int CIAALLIN_ARY_PARAMID = 0, CIAALLIN_ARY_ADD_REST = 9;
  // Work of the give-all-items animation.
  static inline Vector<Array<int>> ciaAllInParamList;
  static inline FixedArray<FixedArray<int, 10>, 15> ciaAllInAry{};
  static inline Vector<int> ciaAllIn_processParamList;
  static constexpr FixedArray<int, 8> TOWNRANKUP_NEW_ANIME1{30, 60, 75, 95, 105, 125, 165, 225};
  static constexpr int TOWNRANKUP_NEW_ANIME_IDX_00_WAIT = 0, TOWNRANKUP_NEW_ANIME_IDX_07_WAIT = 7;
  static constexpr FixedArray<int, 2> TOWNRANKUPANIMENEW_JUMP_ANIME{20, 30};
  static constexpr FixedArray<FixedArray<int, 2>, 3> RANKUPANIMENEW_BACKCHARA_POS{
      {{{33, 73}}, {{122, 67}}, {{148, 73}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 2> WORK_RANKUPANIMENEW_CHARAPOSDATA{
      {{{89, 125}}, {{120, 125}}}};
  static inline FixedArray<int, 2> work_rankUpAnimeNew_charaPos{};
  // The development window's title; translated where it is drawn.
  static inline const String MAGICPOT_NAME = "グッズ開発";
  static inline int magicPotCharaDataId = 0;
  static constexpr FixedArray<int, 4> MP_JUMP_ANIME{4, 6, 10, 12};
  static constexpr FixedArray<int, 7> MAGICPOT_ANIME_P2{10, 6, 10, 12, 10, 20, 10};
  static constexpr int MAGICPOT_ANIMEINDEX_P2_00_WAIT = 0, MAGICPOT_ANIMEINDEX_P2_04_WAIT = 6;
  static inline bool MAGICPOT_USE_ALLINITEM = false;
  static constexpr int MP_TIME = 0, MP_DISP_ADD = 9;
  static inline FixedArray<FixedArray<int, 10>, 10> meterParam{};
  static constexpr FixedArray<int, 2> EFFECT_ALPHA{50, 0};
  static constexpr FixedArray<float, 3> EFFECT_SCALE{1.0F, 2.0F, 0.0F};

  // ---- The training, booking and after-match screens

  static constexpr FixedArray<int, 3> ANIME_PRIMATCH_ENTERSTUDIUM{10, -1, 20};
  static constexpr int PRIMATCH_EDIT_SELECTID_EQUIP = 0, PRIMATCH_EDIT_SELECTID_TACTICS = 1,
                       PRIMATCH_EDIT_SELECTID_COMBO = 2, PRIMATCH_EDIT_SELECTID_START = 3;
  static inline const FixedArray<String, 4> PRIMATCH_EDIT_SELECT_NAME{
      "装備を変更", "作戦を変更", "お気に入りｺﾝﾎﾞ", "試合開始！"};
  static constexpr int EDITTACTICS_00_CHARA = 0, EDITTACTICS_0_BLOW = 1, EDITTACTICS_1_THROW = 2,
                       EDITTACTICS_2_SUBMISSION = 3, EDITTACTICS_3_AIR = 4;
  static inline const FixedArray<FixedArray<String, 2>, 5> EDIT_EXPLAIN{
      {{{"作戦を変更します", ""}},
       {{"打撃の使用頻度を高くします", "打撃の使用頻度を低くします"}},
       {{"投げの使用頻度を高くします", "投げの使用頻度を低くします"}},
       {{"関節技の使用頻度を高くします", "関節技の使用頻度を低くします"}},
       {{"空中技の使用頻度を高くします", "空中技の使用頻度を低くします"}}}};
  static constexpr FixedArray<int, 3> ANIME_AFTERMATCH_PRESENT{10, -1, 10};
  static constexpr int ANIME_AP_IDX_0_WAIT = 0, ANIME_AP_IDX_1_ANIME = 1, ANIME_AP_IDX_2_WAIT = 2;
  static constexpr FixedArray<FixedArray<int, 2>, 3> PRIZEPATTERN_DATA{
      {{{30, 50}}, {{30, 20}}, {{30, 20}}}};
  static inline FixedArray<int, 3> WORK_PRIZEPATTERN_ARY{};
  static constexpr FixedArray<int, 4> AMPL_ANIME{10, 16, 26, 36};
  static constexpr int AMPL_ANIME_0_WAIT = 0, AMPL_ANIME_1_OPENEFF = 1, AMPL_ANIME_2_SLIDE = 2,
                       AMPL_ANIME_3_WAIT = 3;
  static constexpr FixedArray<int, 3> AFTERMACH_GLOW_ANIME{0, 20, 24};
  static constexpr FixedArray<FixedArray<int, 3>, 2> AFTERMATCH_GLOW_BONUS_FUKIDASHI_RATE{
      {{{70, 25, 5}}, {{20, 50, 30}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 2> AFTERMATCH_GLOW_FUKIDASHINUM_DATA{
      {{{3, 5}}, {{6, 9}}}};
  static inline FixedArray<int, 3> AFTERMATCH_GLOW_BONUS_ARY{};
  static inline FixedArray<FixedArray<int, 5>, 3> AMG_ADD_ATTACKTYPE{};
  static constexpr FixedArray<int, 4> ANIME_AMV{30, 50, 65, 145};
  static constexpr int ANIME_AMV_ID_0_FADEOUT = 0, ANIME_AMV_ID_1_STR = 1,
                       ANIME_AMV_ID_2_TROPHY = 2, ANIME_AMV_ID_3_EFF = 3;
  static constexpr int AMV_ANIMEONETIME = 3, AMV_EFF_OFF_H1 = 100, AMV_EFF_OFF_H2 = 50,
                       AMV_EFF_OFF_W1 = 100;
  static constexpr FixedArray<int, 7> ANIME_AGO{10, 40, 45, 57, 62, 102, 107};
  static constexpr int ANIME_AGO_IDX_0_WAIT = 0, ANIME_AGO_IDX_6_WAIT = 6;
  static constexpr int AGO_COMMENTID_NORMAL1 = 0, AGO_COMMENTID_NORMAL2 = 1,
                       AGO_COMMENTID_NORMAL3 = 2, AGO_COMMENTID_MATCHTIME_SHORT = 3,
                       AGO_COMMENTID_TOURNAMNET_WIN = 4, AGO_COMMENTID_TOURNAMNET_LOSE = 5,
                       AGO_COMMENTID_TOURNAMNET_VICTORY = 6;
  static inline const FixedArray<Array<String>, 7> AGO_COMMENT_DATA{
      Array<String>{"まあまあですね"},
      Array<String>{"ないすふぁいと!", "いい試合でした"},
      Array<String>{"感動した!", "盛り上がりました!"},
      Array<String>{"試合時間短い…"},
      Array<String>{"次もがんばって!"},
      Array<String>{"惜しかった！", "また挑戦してね"},
      Array<String>{"優勝おめでとう!"}};
  static constexpr FixedArray<FixedArray<int, 2>, 7> AGO_COMMENT_SEB{
      {{{6, 0}}, {{6, 6}}, {{6, 4}}, {{7, 7}}, {{6, 6}}, {{7, 7}}, {{6, 4}}}};
  static inline const FixedArray<String, 6> MATCHENTRY_EVA_STR{
      "全然勝てそうにないです…", "ちょっと心配です",     "なかなかの相手ですね",
      "いい勝負になりそうです",  "余裕で勝てそうです！", "完勝間違いなしです！"};
  static inline bool MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
  static inline String matchEntryMyTop_tempName = "";
  static inline String matchEntryConfirm_str1 = "";
  static inline String matchEntryConfirm_str2 = "";
  static constexpr int PC_ANIMEIDX_111_FRIEND_UP = 16;
  static constexpr FixedArray<int, 20> PC_ANIME{10, 0, 0, 0,  0,  0,  10, 58, 10, 0,
                                                -1, 0, 0, 10, 58, 10, 58, 10, 0,  0};
  static inline const FixedArray<String, 20> PC_BTMSTR{"",
                                                       "これから <2> の",
                                                       "記者会見を開始します。",
                                                       "まず<1>選手、コメントをお願いします！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "盛り上がってまいりました!",
                                                       "",
                                                       "続いて、<0>選手、コメントをお願いします！",
                                                       "コメントを選びましょう！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "コメントありがとうございます！",
                                                       "盛り上がってまいりました!",
                                                       "",
                                                       "",
                                                       "",
                                                       "これにて記者会見を終わります。",
                                                       "試合まで待ちきれませんね！"};
  static constexpr FixedArray<int, 4> TRAININGTOP_ROTATE_ANIME{2, 4, 6, 8};
  static constexpr FixedArray<int, 3> TRA_AT{5, 10, 20};
  static constexpr FixedArray<int, 3> TRA_RECOVER_A{10, 22, 32};
  static constexpr int TRA_W = 10, TRA_CHARANUM = 3;
  // From the wait before it and the last recovery time.
  static constexpr FixedArray<int, 10> TRA_ANIME_TIME2{TRA_W,
                                                       TRA_W + 30,
                                                       TRA_W + 35,
                                                       TRA_W + 175,
                                                       TRA_W + TRA_RECOVER_A[2] + 175,
                                                       TRA_W + TRA_RECOVER_A[2] + 190,
                                                       TRA_W + TRA_RECOVER_A[2] + 195,
                                                       TRA_W + TRA_RECOVER_A[2] + 215,
                                                       TRA_W + TRA_RECOVER_A[2] + 255,
                                                       TRA_W + TRA_RECOVER_A[2] + 260};
  static inline int TRA_SELECT_TRA = 0;
  static inline FixedArray<FixedArray<int, 8>, 3> TRA_UPPARAM_START{}, TRA_ADD{}, TRA_ADD_CNT{},
      TRA_UPPARAM_END{};
  static constexpr FixedArray<int, 5> ANIME_SA_METER_ANIME{5, 17, 22, 62, 67};
  static constexpr int ANIME_SA_METER_IDX_0_WAIT = 0, ANIME_SA_METER_IDX_4_WAIT = 4;
  static constexpr int ANIME_SA_EFF_TIME = 10, ANIME_SA_EFF_WAIT = 6;
  static constexpr int ANIME_SA_00_WAIT = 0, ANIME_SA_045_DEVELANIME = 11, ANIME_SA_05_WAIT = 12;
  static constexpr FixedArray<int, 13> ANIME_SA_MAIN{5, 36, 10, 200, 10, 14, 10,
                                                     5, 15, 5,  0,   67, 12};
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_00_FEVER = 0,
                       SCHOOLACTIVITYANIME_PSTATE_01_GOOD = 1,
                       SCHOOLACTIVITYANIME_PSTATE_02_NORMAL = 2,
                       SCHOOLACTIVITYANIME_PSTATE_03_BAD = 3,
                       SCHOOLACTIVITYANIME_PSTATE_04_WAIT = 4;
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_00_TIME = 0,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_01_SEB = 1,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_02_ANIME = 2,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_03_FACE = 3;
  static inline const FixedArray<Array<FixedArray<int, 4>>, 5> SCHOOLACTIVITYANIME_PSTATE_ANIME{
      Array<FixedArray<int, 4>>{{12, 1, 1, 2}, {10, 1, 0, 2}},
      Array<FixedArray<int, 4>>{{4, 1, 1, 2}, {4, 1, 0, 2}},
      Array<FixedArray<int, 4>>{{6, 1, 1, 0}, {6, 1, 0, 0}},
      Array<FixedArray<int, 4>>{{10, 1, 1, 4}, {10, 1, 0, 4}},
      Array<FixedArray<int, 4>>{{10, 1, 0, 0}}};
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_00_SELECTRATE = 0,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_01_ANIMENUM_MIN = 1,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_02_ANIMENUM_MAX = 2,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_03_ICONEFF_RATE = 3,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_04_ICONEFF_NUM_MIN = 4,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_05_ICONEFF_NUM_MAX = 5;
  static constexpr FixedArray<FixedArray<int, 6>, 5> SCHOOLACTIVITYANIME_PSTATE_DATA{
      {{{5, 3, 9, 800, 1, 4}},
       {{22, 11, 26, 225, 1, 3}},
       {{55, 8, 19, 90, 1, 2}},
       {{18, 5, 13, 45, 1, 1}},
       {{0, 1, 3, 30, 1, 1}}}};
  static inline const FixedArray<String, 3> SA_AURANORMAL_FUKIDASHI{"いくぞ!", "やるぞ!",
                                                                    "絶好調!"};

  // The new-game screens keep the carried-over name when the face changes.
  static inline bool NGC_CHANGENAME = false;
};

}  // namespace quilmar::form
