#pragma once

#include "game/shell/Openers.h"

namespace quilmar::form {

// The sub-screen types and the other constants that name what a sub-screen is and does. SubForm
// derives from it, so code spells them SubForm::TYPE_TALK; the reports come from the openers.
struct SubFormTypes : main::open::ReportIds {
  static constexpr int TYPE_TALK = 0;
  static constexpr int TYPE_DIALOG = 1;
  static constexpr int TYPE_MAIN_MENU = 2;
  static constexpr int TYPE_CHARA_MENU = 3;
  static constexpr int TYPE_MANAGE_MENU = 4;
  static constexpr int TYPE_INFO_MENU = 5;
  static constexpr int TYPE_SYSTEM_MENU = 6;
  static constexpr int TYPE_SYSTEM_MENU_MATCH = 7;
  static constexpr int TYPE_EVENT_MESSAGE = 8;
  static constexpr int TYPE_CONFIG = 9;
  static constexpr int TYPE_MANUAL = 10;
  static constexpr int TYPE_SAVE = 11;
  static constexpr int TYPE_NEWS = 12;
  static constexpr int TYPE_WAIT = 13;
  static constexpr int TYPE_CLEARPOINT2 = 14;
  static constexpr int TYPE_SAVE_MENU = 16;
  static constexpr int TYPE_BUILD_YOKO = 17;
  static constexpr int TYPE_BUILD_YOKO2 = 18;
  static constexpr int TYPE_INFO_TOWN2 = 19;
  static constexpr int TYPE_INFO_INCOME = 20;
  static constexpr int TYPE_INFO_ITEM = 21;
  static constexpr int TYPE_INFO_TENANT = 22;
  static constexpr int TYPE_CAMERAMOVE = 23;
  static constexpr int TYPE_APPEAR_NEWCHARA = 24;
  static constexpr int TYPE_TENANT_INFO = 25;
  static constexpr int TYPE_SHOPPING_ITEMSELECT2_OLD = 26;
  static constexpr int TYPE_NEWGAME = 27;
  static constexpr int TYPE_NEWGAME_CREATE = 28;
  static constexpr int TYPE_GETOBJ_EVENT = 29;
  static constexpr int TYPE_EVENT_GUEST_APPEAR = 30;
  static constexpr int TYPE_FADEIN = 31;
  static constexpr int TYPE_FADEOUT = 32;
  static constexpr int TYPE_FADEIN_IMG = 33;
  static constexpr int TYPE_FADEOUT_IMG = 34;
  static constexpr int TYPE_CHANGE_FORM = 35;
  static constexpr int TYPE_CHANGE_BACKDRAW = 36;
  static constexpr int TYPE_REPORT = 37;
  static constexpr int TYPE_REVIEW = 38;
  static constexpr int TYPE_ITEM_LIST = 39;
  static constexpr int TYPE_CHANGE_BGMMAIN = 40;
  static constexpr int TYPE_WINDOW_TEST = 41;
  static constexpr int TYPE_PRIMATCH_ENTER_STUDIUM = 42;
  static constexpr int TYPE_PRIMATCH_BATTLEPIC = 43;
  static constexpr int TYPE_PRIMATCH_EDIT = 44;
  static constexpr int TYPE_PRIMATCH_EDIT_TACTICS = 45;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO_FAVOR2 = 46;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO2 = 47;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO_INFO2 = 48;
  static constexpr int TYPE_AFTERMATCH_MATCHRESULT = 49;
  static constexpr int TYPE_AFTERMATCH_PRESENT = 50;
  static constexpr int TYPE_AFTERMATCH_PRESENT_LIST = 51;
  static constexpr int TYPE_AFTERMATCH_GLOW = 52;
  static constexpr int TYPE_AFTERMATCH_VICTORY = 53;
  static constexpr int TYPE_AFTERMATCH_ORGANIZATION = 54;
  static constexpr int TYPE_AFTERMATCH_MATCHEND_TOURNAMENT = 55;
  static constexpr int TYPE_AFTERMATCH_MATCHEND = 56;
  static constexpr int TYPE_MATCHENTRY_TOP = 57;
  static constexpr int TYPE_MATCHENTRY_ENEMYLIST = 58;
  static constexpr int TYPE_MATCHENTRY_ENEMY_INFO = 59;
  static constexpr int TYPE_MATCHENTRY_MY_TOP = 60;
  static constexpr int TYPE_MATCHENTRY_CONFIRM = 61;
  static constexpr int TYPE_PRESS_CONFERENCE = 62;
  static constexpr int TYPE_PRESS_CONFERENCE_TALKSELECT = 63;
  static constexpr int TYPE_CHARA_LIST = 64;
  static constexpr int TYPE_CHARA_INFO = 65;
  static constexpr int TYPE_CHARA_INFO_S1_ACTIONLIST = 66;
  static constexpr int TYPE_CHARA_INFO_S1_ACTIONPARAM = 67;
  static constexpr int TYPE_CHARA_INFO_S2_EQUIPLIST = 68;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELIST = 69;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELEARN = 70;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELEARN_LIST = 71;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELEARN_HINT = 72;
  static constexpr int TYPE_CHARA_INFO_S4_SKILLLIST = 73;
  static constexpr int TYPE_CHARA_INFO_S4_SKILLLIST2 = 74;
  static constexpr int TYPE_CHARA_ITEM_ANIME = 75;
  static constexpr int TYPE_CHARA_INFO_DIRECT = 76;
  static constexpr int TYPE_TRAINING_TOP = 77;
  static constexpr int TYPE_TRAINING_SELECT_TRAINING = 78;
  static constexpr int TYPE_TRAINING_EF3 = 79;
  static constexpr int TYPE_TRADE_TOP = 80;
  static constexpr int TYPE_TRADE_CHECK = 81;
  static constexpr int TYPE_TRADE_EF = 82;
  static constexpr int TYPE_TRADE_SUCCESS = 83;
  static constexpr int TYPE_SCHOOLACTIVITY_SELECT = 84;
  static constexpr int TYPE_SCHOOLACTIVITY_DECIDE = 85;
  static constexpr int TYPE_SCHOOLACTIVITY_ANIME = 86;
  static constexpr int TYPE_SCHOOLACTIVITY_AFTER = 87;
  static constexpr int TYPE_SHOPPING_TOP = 88;
  static constexpr int TYPE_SHOPPING_ITEMSELECT = 89;
  static constexpr int TYPE_SHOPPING_ITEMSELECT2 = 90;
  static constexpr int TYPE_SHOPPING_TENANT = 91;
  static constexpr int TYPE_AS_RANKUP_TOWN = 92;
  static constexpr int TYPE_AS_RANKUP_TOWN_AUTO = 93;
  static constexpr int TYPE_AS_RANKUP_TOWN_ANIME_NEW = 94;
  static constexpr int TYPE_CHARA_REAPPEAR = 95;
  static constexpr int TYPE_CHARA_TYPELEARN_BONUS = 96;
  static constexpr int TYPE_CHARA_CHANGE_NAME = 97;
  static constexpr int TYPE_TOURNAMENT_INFO = 98;
  static constexpr int TYPE_MAGICPOT_ITEMSELECT = 99;
  static constexpr int TYPE_MAGICPOT_ITEMSELECT2 = 100;
  static constexpr int TYPE_MAGICPOT_ANIME_NEW = 101;
  static constexpr int TYPE_MAGICPOT2_TOP = 102;
  static constexpr int TYPE_MAGICPOT2_RECIPELIST = 103;
  static constexpr int TYPE_TP_LOCKOFF = 104;
  static constexpr int TYPE_DEVELGOODS_LIST = 105;
  static constexpr int TYPE_DEVELCOOK_LIST = 106;
  static constexpr int TYPE_BATTLE_INFO = 107;
  static constexpr int TYPE_CHECK_MASK = 108;
  static constexpr int TYPE_COLLECTION = 109;
  static constexpr int TYPE_TOURNAMENTJOIN_TERM = 110;
  static constexpr int TYPE_TEMP_LIST = 111;
  static constexpr int TYPE_TEMP_LIST2 = 112;
  static constexpr int TYPE_MAX = 113;  // the soft-label table has one more row

  static constexpr int FORMID_SUB = 4;

  // Who appears in an object-get window.
  static constexpr int ANIME_GETOBJEVENT_CHARATYPE_CHARA = 0,
                       ANIME_GETOBJEVENT_CHARATYPE_CHARACTERS = 1,
                       ANIME_GETOBJEVENT_CHARATYPE_GUEST = 2,
                       ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION = 3,
                       ANIME_GETOBJEVENT_CHARATYPE_TOWNGUIDE = 4,
                       ANIME_GETOBJEVENT_CHARATYPE_TOVEL = 5,
                       ANIME_GETOBJEVENT_CHARATYPE_TOLLEN = 5,
                       ANIME_GETOBJEVENT_CHARATYPE_GRUBO = 6,
                       ANIME_GETOBJEVENT_CHARATYPE_SECRETARY_PRESIDENT = 7,
                       ANIME_GETOBJEVENT_CHARATYPE_SURROUNDAREA = 8,
                       ANIME_GETOBJEVENT_CHARATYPE_CONTEST = 9,
                       ANIME_GETOBJEVENT_CHARATYPE_COOKTEACHER = 10,
                       ANIME_GETOBJEVENT_CHARATYPE_NPC = 11,
                       ANIME_GETOBJEVENT_CHARATYPE_ANIMAL = 12,
                       ANIME_GETOBJEVENT_CHARATYPE_ORGANIZATION = 13;
  // How an object-get window presents its prize, and what the prize is.
  static constexpr int ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA = 0,
                       ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA = 1;
  static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_ITEM = 0, ANIME_GETOBJEVENT_PRIZETYPE_TENANT = 1,
                       ANIME_GETOBJEVENT_PRIZETYPE_GUEST = 2,
                       ANIME_GETOBJEVENT_PRIZETYPE_EXTEND = 3,
                       ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE = 4,
                       ANIME_GETOBJEVENT_PRIZETYPE_MONEY = 5,
                       ANIME_GETOBJEVENT_PRIZETYPE_ITEM_MULTI = 6,
                       ANIME_GETOBJEVENT_PRIZETYPE_PLAYER = 7,
                       ANIME_GETOBJEVENT_PRIZETYPE_RP_TRAININGPOINT = 8,
                       ANIME_GETOBJEVENT_PRIZETYPE_RP_SATISFYPOINT = 9,
                       ANIME_GETOBJEVENT_PRIZETYPE_BUSINESSACTION = 10,
                       ANIME_GETOBJEVENT_PRIZETYPE_MEDAL = 11,
                       ANIME_GETOBJEVENT_PRIZETYPE_WEAPON = 12,
                       ANIME_GETOBJEVENT_PRIZETYPE_ARMOUR = 13,
                       ANIME_GETOBJEVENT_PRIZETYPE_ACCESSORY = 14,
                       ANIME_GETOBJEVENT_PRIZETYPE_TENANTBUY = 15,
                       ANIME_GETOBJEVENT_PRIZETYPE_JOB = 16, ANIME_GETOBJEVENT_PRIZETYPE_JOB2 = 17,
                       ANIME_GETOBJEVENT_PRIZETYPE_ASEVENT_MAGICKNOWLEDGE = 18,
                       ANIME_GETOBJEVENT_PRIZETYPE_MYHOMETAX = 19,
                       ANIME_GETOBJEVENT_PRIZETYPE_SPECIAL = 20,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMAL = 21,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_SHOPANIMAL = 22,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALCHILD = 23,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALREPORT = 24,
                       ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY = 25,
                       ANIME_GETOBJEVENT_PRIZETYPE_TRAINING = 26,
                       ANIME_GETOBJEVENT_PRIZETYPE_DEVEL = 27;

  // Dialog kinds.
  static constexpr int DIALOGTYPE_NORMAL = 0;
  static constexpr int DIALOGTYPE_MAGICPOT_RECIPE = 1;
  static constexpr int DIALOGTYPE_CONTINUE_DEVEL = 2;

  // Effect ids of the overlay, rows of EFFECT_DATA.
  static constexpr int EFID_WIN_KIRAN_EFF_SE = 0, EFID_WIN_KIRAN2 = 1, EFID_WIN_KIRAN3 = 2,
                       EFID_FIREWORK_RISE = 3, EFID_FIREWORK_EXPLOSION = 4,
                       EFID_ICON_MOVE_PARABOLA = 5, EFID_DRELL_PARAM_UP_SE = 6, EFID_CHANGE_SE = 7,
                       EFID_ICON_MOVE_EASING = 8, EFID_USEITEM_ATTACK = 9,
                       EFID_DRELL_RESEARCHP_GET2 = 10, EFID_SE = 11, EFID_EVENT = 12,
                       EFID_EFFECT05 = 13, EFID_HEART_GET = 14, EFID_EFF03 = 15, EFID_EFF02 = 16,
                       EFID_RECOVERY02 = 17, EFID_SOUND = 18, EFID_SUBWINDOW_ICON = 19;
  static constexpr int EFID_MAX = 20;
  // Columns of EFFECT_DATA, and its motion types.
  static constexpr int ED_TYPE = 0, ED_DIS = 1, ED_TIME = 2, ED_END = 3;
  static constexpr int EFTYPE_ANIME = 0, EFTYPE_MOVE_UP = 1, EFTYPE_VSTOP = 2;

  // The animation machine's state entries (animeAry_).
  static constexpr int ANIME_TYPE = 0, ANIME_STATE = 1, ANIME_STATECNT = 2, ANIME_STATETIME = 3,
                       ANIME_STEP = 4, ANIME_STEPCNT = 5, ANIME_STEPTIME = 6, ANIME_EFFECT1 = 7,
                       ANIME_CHANGE_NEXTSTATE = 8, ANIME_VALUE1 = 9, ANIME_VALUE2 = 10,
                       ANIME_VALUE3 = 11, ANIME_VALUE4 = 12, ANIME_VALUE1_INIT = 13,
                       ANIME_VALUE2_INIT = 14, ANIME_VALUE3_INIT = 15, ANIME_VALUE4_INIT = 16,
                       ANIME_VALUE1_END = 17, ANIME_VALUE2_END = 18, ANIME_VALUE3_END = 19,
                       ANIME_VALUE4_END = 20, ANIME_ADD1 = 21, ANIME_ADD2 = 22, ANIME_ADD3 = 23,
                       ANIME_ADD4 = 24, ANIME_MAX = 25;
  static constexpr int ANIMETYPE_TIMESUM = 0, ANIMETYPE_TIMEINDIVIDUAL = 1;
  // A value record of the value motion.
  static constexpr int ANIME_VALUE_NOW = 0, ANIME_VALUE_START = 1, ANIME_VALUE_END = 2,
                       ANIME_VALUE_ADD = 3, ANIME_VALUE_ADD_AY = 4, ANIME_VALUE_EFF_STEP = 5,
                       ANIME_VALUE_EFF_STEPCNT = 6, ANIME_VALUE_MAX = 7;

  // Icon kinds of Draw_icon.
  static constexpr int ICON_ITEM = 0, ICON_DEVELITEM = 1, ICON_SEASON = 3,
                       ICON_ASSIST_MEGAPHONE = 8, ICON_ITEMDATA = 9, ICON_PLAYER_STATUS = 10;

  // Window characters: the speakers beside message windows; 100 to 199 are organisations'.
  static constexpr int WINDOWCHARAID_SECRETARY = 0, WINDOWCHARAID_PRESIDENT = 1,
                       WINDOWCHARAID_TOLLEN = 2, WINDOWCHARAID_ASSOCIATION = 3,
                       WINDOWCHARAID_POLTAN = 4, WINDOWCHARAID_07_KIRIN = 5,
                       WINDOWCHARAID_08_GRUBO = 6, WINDOWCHARAID_09_RABBIT = 7,
                       WINDOWCHARAID_10_CAT = 8, WINDOWCHARAID_11_PIG = 9,
                       WINDOWCHARAID_12_DUCK = 10, WINDOWCHARAID_13_POLTAN = 11,
                       WINDOWCHARAID_16_DEVEL = 12;
  // Their poses.
  static constexpr int WINDOWCHARA_SEB_TATI = 0, WINDOWCHARA_SEB_WALK = 1,
                       WINDOWCHARA_SEB_GLAD_FRONT = 2, WINDOWCHARA_SEB_APPLAUSE = 3,
                       WINDOWCHARA_SEB_CHEER = 4, WINDOWCHARA_SEB_CHEER2 = 5,
                       WINDOWCHARA_SEB_GOOD = 6, WINDOWCHARA_SEB_CRY = 7,
                       WINDOWCHARA_SEB_SPECIAL = 8, WINDOWCHARA_SEB_PASS = 9,
                       WINDOWCHARA_SEB_WORRY = 10, WINDOWCHARA_SEB_MIC = 11,
                       WINDOWCHARA_SEB_SURPRISED = 12;
  // Speakers of the talk windows, and the fixed cast's talk types.
  static constexpr int TALKTYPE_SPCHARA = 0, TALKTYPE_CHARA = 1, TALKTYPE_TAG = 2,
                       TALKTYPE_GUEST = 3, TALKTYPE_SURROUNDAREA = 8, TALKTYPE_CHARA_MASK = 20,
                       TALKTYPE_ANIMAL = 102;
  static constexpr int TALKTYPE_SPCHARA_HISHO = -1, TALKTYPE_SPCHARA_PRESIDENT = 1,
                       TALKTYPE_SPCHARA_TOLLEN = 2, TALKTYPE_SPCHARA_ASSOCIATION = 3,
                       TALKTYPE_SPCHARA_POLTAN = 4, TALKTYPE_SPCHARA_05_KIRIN = 5,
                       TALKTYPE_SPCHARA_06_GRUBO = 6, TALKTYPE_SPCHARA_07_RABBIT = 7,
                       TALKTYPE_SPCHARA_08_CAT = 8, TALKTYPE_SPCHARA_09_PIG = 9,
                       TALKTYPE_SPCHARA_10_DUCK = 10, TALKTYPE_SPCHARA_12_DEVEL = 12;
  // Special processes of a talk: the fixed cast's pose, and the faces of people.
  static constexpr int SPPROCTYPE_WALK = 1, SPPROCTYPE_CHARA_STOPANIME = 1, SPPROCTYPE_APPLAUSE = 2,
                       SPPROCTYPE_CHEER = 4, SPPROCTYPE_CRY = 8, SPPROCTYPE_WORRY = 16,
                       SPPROCTYPE_GOOD = 32, SPPROCTYPE_SPECIAL = 64, SPPROCTYPE_CHEER2 = 128,
                       SPPROCTYPE_MIC = 256, SPPROCTYPE_SURPRISED = 512;
  static constexpr int SPPROCTYPE_FACE_TALK = 0x100000, SPPROCTYPE_FACE_SMILE = 0x200000,
                       SPPROCTYPE_FACE_SILENT = 0x400000, SPPROCTYPE_FACE_ANGRY = 0x800000,
                       SPPROCTYPE_FACE_SAD = 0x1000000, SPPROCTYPE_FACE_SAD2 = 0x2000000,
                       SPPROCTYPE_FACE_MOUTHOPEN = 0x4000000;
  // Opcodes of a sub-screen's command queue.
  static constexpr int SCR_WAIT = 0, SCR_ANIMALNEGO_ADDEVA = 1, SCR_ANIMALNEGO_SETMSG = 2,
                       SCR_ANIMALNEGO_MOVE = 3, SCR_ANIMALNEGO_WAIT = 4,
                       SCR_ANIMALNEGO_CHANGEDIRECT = 5, SCR_ANIMALNEGO_JUMP = 6,
                       SCR_ANIMALNEGO_GAMEFLAG = 7;
  static constexpr int SPCHARA_ID_MINI_HISHO = 3, SPCHARA_ID_MINI_PRESIDENT = 4;
  static constexpr int SPCHARA_SEB_TATI = 0, SPCHARA_SEB_GLAD = 1, SPCHARA_SEB_SAD = 2,
                       SPCHARA_SEB_PASS = 3;
};

}  // namespace quilmar::form
