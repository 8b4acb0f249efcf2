/*
 * Gives the sub-screens one shared set of compile-time numbers and holds no state of its own. Some
 * numbers are table positions: a screen's type picks its row of softLabels_, and an effect id
 * picks its row of EFFECT_DATA, whose cells the column constants then name. Others are slots in
 * plain int arrays: the ANIME_ constants lay out the state that the animation machine keeps in
 * animeAry_ and in its value records. Changing a number therefore means changing the table or
 * array that it indexes as well.
 */
#pragma once

#include "game/shell/Openers.h"

namespace quilmar::form {

// The sub-screen types and the other constants that name what a sub-screen is and does. SubForm
// derives from it, so code spells them SubForm::TYPE_TALK; the reports come from the openers.
struct SubFormTypes : main::open::ReportIds {
  // A type's number is its row in SubFormTables::softLabels_, so types cannot be reordered or
  // renumbered alone. Row 0 is {0, 0}, which leaves both soft keys without a label here.
  static constexpr int TYPE_TALK = 0;
  // Row 1 is {0, 2}, so the right soft key reads "戻る". Closing the dialog with that key pops it
  // without touching result_, while the select key first stores select_ there; a caller that must
  // tell the two apart cannot go by the closing alone.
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
  // Shares Draw_type_dialog with the dialog. While saveState_ is 1 the notice asking the player to
  // wait is added, and the buttons stay hidden until saveState_ is 2.
  static constexpr int TYPE_SAVE = 11;
  static constexpr int TYPE_NEWS = 12;
  // The wait's update pops it when the count before the decrement is 1 or less: a count of 3 lasts
  // three updates, and a count of 0 still lasts one.
  static constexpr int TYPE_WAIT = 13;
  static constexpr int TYPE_CLEARPOINT2 = 14;
  // The numbering goes from 14 to 16. The label table still has a row 15, so the types from here
  // on keep matching their rows; closing the gap would shift every later screen to its neighbour's
  // labels.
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
  // Rows 29 to 38, from this type to TYPE_REVIEW, are all {0, 0}, so none of these steps labels a
  // soft key.
  static constexpr int TYPE_GETOBJ_EVENT = 29;
  static constexpr int TYPE_EVENT_GUEST_APPEAR = 30;
  static constexpr int TYPE_FADEIN = 31;
  static constexpr int TYPE_FADEOUT = 32;
  static constexpr int TYPE_FADEIN_IMG = 33;
  static constexpr int TYPE_FADEOUT_IMG = 34;
  // A dialog of the continue-development kind pushes this type with the value 7 when the answer is
  // 1 and the form at the bottom of the stack is not the town.
  static constexpr int TYPE_CHANGE_FORM = 35;
  static constexpr int TYPE_CHANGE_BACKDRAW = 36;
  static constexpr int TYPE_REPORT = 37;
  static constexpr int TYPE_REVIEW = 38;
  static constexpr int TYPE_ITEM_LIST = 39;
  static constexpr int TYPE_CHANGE_BGMMAIN = 40;
  static constexpr int TYPE_WINDOW_TEST = 41;
  static constexpr int TYPE_PRIMATCH_ENTER_STUDIUM = 42;
  static constexpr int TYPE_PRIMATCH_BATTLEPIC = 43;
  // Row 44 is {11, 0}, the one row with a left label and no right one, so this screen shows no
  // "戻る".
  static constexpr int TYPE_PRIMATCH_EDIT = 44;
  static constexpr int TYPE_PRIMATCH_EDIT_TACTICS = 45;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO_FAVOR2 = 46;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO2 = 47;
  static constexpr int TYPE_PRIMATCH_EDIT_COMBO_INFO2 = 48;
  // Rows 49 to 56, the whole run of after-match types, are {0, 0}: no soft key is labelled in
  // them.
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
  // Also reached from the continue-development dialog, which pushes this list when the answer is
  // 0.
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
  // One above the highest type, 112, and not the number of types, since 15 has no name. A new type
  // at the end takes 113, for which softLabels_ already has the row {0, 2}, and this bound must
  // then rise with it.
  static constexpr int TYPE_MAX = 113;  // the soft-label table has one more row

  // The dialog compares GetId() with this value before it casts the form below it to SubForm, so a
  // form of another class must not report the same id.
  static constexpr int FORMID_SUB = 4;

  // Effect ids of the overlay, rows of EFFECT_DATA.
  static constexpr int EFID_WIN_KIRAN_EFF_SE = 0, EFID_WIN_KIRAN2 = 1, EFID_WIN_KIRAN3 = 2,
                       EFID_FIREWORK_RISE = 3, EFID_FIREWORK_EXPLOSION = 4,
                       EFID_ICON_MOVE_PARABOLA = 5, EFID_DRELL_PARAM_UP_SE = 6, EFID_CHANGE_SE = 7,
                       EFID_ICON_MOVE_EASING = 8, EFID_USEITEM_ATTACK = 9,
                       EFID_DRELL_RESEARCHP_GET2 = 10, EFID_SE = 11, EFID_EVENT = 12,
                       EFID_EFFECT05 = 13, EFID_HEART_GET = 14, EFID_EFF03 = 15, EFID_EFF02 = 16,
                       EFID_RECOVERY02 = 17, EFID_SOUND = 18, EFID_SUBWINDOW_ICON = 19;
  // Equals the number of rows in EFFECT_DATA. A new effect needs its id, its row at the same
  // position and this bound changed together.
  static constexpr int EFID_MAX = 20;
  // Columns of EFFECT_DATA, and its motion types.
  static constexpr int ED_TYPE = 0, ED_DIS = 1, ED_TIME = 2, ED_END = 3;
  // In the table the EFTYPE_ANIME rows have distance 0. Only id 3 uses EFTYPE_MOVE_UP, with {1,
  // 50, 20, 20}, where motion and effect end together. The EFTYPE_VSTOP rows end later than their
  // motion: {2, 15, 10, 28} has 10 frames of motion and 18 more before the end.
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
  // Decides how animeTime_ is read. With TIMESUM the entries are running end frames, so {10, 25}
  // means steps of 10 and 15 frames; with TIMEINDIVIDUAL each entry is the length of its own
  // state, so the same array means 10 and then 25.
  static constexpr int ANIMETYPE_TIMESUM = 0, ANIMETYPE_TIMEINDIVIDUAL = 1;
  // A value record of the value motion.
  static constexpr int ANIME_VALUE_NOW = 0, ANIME_VALUE_START = 1, ANIME_VALUE_END = 2,
                       ANIME_VALUE_ADD = 3, ANIME_VALUE_ADD_AY = 4, ANIME_VALUE_EFF_STEP = 5,
                       ANIME_VALUE_EFF_STEPCNT = 6, ANIME_VALUE_MAX = 7;

  // Icon kinds of Draw_icon.
  static constexpr int ICON_ITEM = 0, ICON_DEVELITEM = 1, ICON_SEASON = 3,
                       ICON_ASSIST_MEGAPHONE = 8, ICON_ITEMDATA = 9, ICON_PLAYER_STATUS = 10;
};

}  // namespace quilmar::form
