/*
 * Holds compile-time constants and no state, so nothing here depends on the order of start-up.
 * Many of the numbers are indexes into a table or an int array, and such a number has to change
 * together with what it points into. AppData reads them by their bare names: the neighbour
 * searches use DIRECT1 and the NODE_ slots, a save is stamped with SAVEDATA_VERSION, and Init
 * registers two of the soft-key labels.
 */
#pragma once

#include <cstdint>

#include "Columns.h"
#include "framework/foundation/Core.h"

namespace quilmar::main {

// The game's fixed vocabulary: form ids, calendar, colours, directions and soft keys.
struct HubConstants {
  static constexpr int FORMID_BOOT = 0;
  static constexpr int FORMID_TITLE = 1;
  static constexpr int FORMID_MATCH = 2;
  static constexpr int FORMID_RANK = 3;
  static constexpr int FORMID_SUB = 4;
  static constexpr int FORMID_DEBUG = 5;
  static constexpr int FORMID_PRINT = 6;
  static constexpr int FORMID_GAME = 7;

  static constexpr int APPLI_VERSION = 127;
  // Set_saveDataVersion writes this into the record at the start of each save, and
  // Get_saveDataVersion reads it from the current record. It is separate from APPLI_VERSION, so
  // either can rise alone.
  static constexpr int SAVEDATA_VERSION = 120;
  static constexpr int WEEK_VALUE = 108000;  // frames of game time in one week
  // WriteSlotSummary gives the week two decimal digits of the slot's date: year 5, month 3, week 2
  // becomes 50302. A week number of 100 or more would run into the month.
  static constexpr int ONE_DAY_WEEK = 4;     // weeks in a month
  static constexpr int ENDING_YEAR = 5;
  static constexpr int EVA_MAX = 1000;
  static constexpr int GAMEEVA_MAX = 100;
  // This marker and DATA_NG are both negative, so neither can be mistaken for a valid array index.
  static constexpr int DATA_NONE = -1;
  static constexpr int DATA_NG = -9999;
  static constexpr int SELECT_OK = 9999;
  static constexpr int YES = 1;
  static constexpr int ON = 1;
  static constexpr int NO = 0;
  static constexpr int OFF = 0;

  // These values are written out separately but agree: 180 seconds at 20 frames each make the 3600
  // of MONTH_FRAME, and so do 24 times ONEHOUR_FRAMENUM. A change to one has to be carried into
  // the others by hand.
  static constexpr int MONTH_SECOND = 180;
  static constexpr int MONTH_FRAME = 3600;
  static constexpr int FRAME_TIME = 120;
  static constexpr int ONEHOUR_FRAMENUM = 150;
  static constexpr int FRAMES_PER_SECOND = 20;

  // The ids of the event table, which is the one table put in id order when loaded.
  static constexpr int DATA_EVENT = 1;

  static constexpr int RANKID_F = 0;
  static constexpr int RANKID_E = 1;
  static constexpr int RANKID_D = 2;
  static constexpr int RANKID_C = 3;
  static constexpr int RANKID_B = 4;
  static constexpr int RANKID_A = 5;
  static constexpr int RANKID_S = 6;
  // Indexed by the RANKID_ values, so both must keep the same order: RANKID_C is 3, and entry 3 is
  // "C".
  static constexpr FixedArray STR_RANK{"F", "E", "D", "C", "B", "A", "S"};

  // Soft-key labels: indexes of softLabels_
  static constexpr int SOFT_NONE = 0;
  static constexpr int SOFT_END = 1;
  static constexpr int SOFT_MODORU = 2;
  static constexpr int SOFT_SAVE = 3;
  static constexpr int SOFT_MENU = 4;
  static constexpr int SOFT_SITE = 5;
  static constexpr int SOFT_INFO = 6;
  static constexpr int SOFT_SCOPE = 7;
  static constexpr int SOFT_ROTATE = 8;
  static constexpr int SOFT_CANCEL = 9;
  static constexpr int SOFT_REMOVE = 10;
  static constexpr int SOFT_CHANGE = 11;
  static constexpr int SOFT_SHOP = 12;
  static constexpr int SOFT_MOVE = 13;
  static constexpr int SOFT_CHANGENAME = 14;
  static constexpr int SOFT_CHANGETAGNAME = 15;
  static constexpr int SOFT_SKILLLIST = 16;
  static constexpr int SOFT_USEALL = 17;
  static constexpr int SOFT_USEPARTS = 18;
  static constexpr int SOFT_DISMISSAL = 19;
  static constexpr int SOFT_CONFIG = 20;
  static constexpr int SOFT_FINISHACTION = 21;
  static constexpr int SOFT_POWERUP = 22;
  // The position is the id: SOFT_MODORU is 2, and entry 2 is "戻る". A label put in the middle would
  // shift each later one away from its SOFT_ constant.
  static constexpr FixedArray softLabels_{
      "",         "終了",       "戻る",    "セーブ",   "メニュー",     "ｻｲﾄ",      "情報",
      "追跡",     "回転",       "中止",    "外す",     "切替",         "ｼｮｯﾌﾟ",    "移動",
      "名前変更", "ﾀｯｸﾞ名変更", "ｽｷﾙ一覧", "全部使う", "まとめて使う", "解雇する", "設定変更",
      "ﾌｨﾆｯｼｭ技", "ﾊﾟﾜｰｱｯﾌﾟ",   "",        ""};

  // Sound indexes of the sound pack. Music loops and stops other music; the rest are effects.
  static constexpr FixedArray BGM{104, 133, 135, 196, 197, 198, 199,
                                  200, 201, 202, 203, 204, 205, 213};
  // The list is not sorted, as 52 stands before 35 and 192 to 195 come last, so a binary search
  // would miss entries. A position is not a sound index either: SE[2] is sound 3.
  static constexpr FixedArray SE{
      0,   1,   3,   4,   5,   6,   7,   9,   10,  11,  12,  13,  14,  15,  16,  27,  52,  35,  36,
      130, 136, 137, 140, 141, 142, 143, 144, 147, 156, 172, 173, 174, 175, 176, 177, 178, 179, 181,
      182, 183, 184, 186, 187, 188, 189, 190, 191, 206, 207, 208, 209, 192, 193, 194, 195};
  // This and the three constants below hold sound indexes, not positions in BGM: 201 stands at
  // BGM[8]. All four values occur in BGM.
  static constexpr int BGM_MAIN1 = 201;
  static constexpr int BGM_MAIN2 = 205;  // from the third land extension on
  static constexpr int BGM_TITLE = 204;
  static constexpr int BGM_MATCH = 133;
  static constexpr int JINGLE_WAIT = 20;

  // Opaque colours, as the drawing context takes them: 0xAARRGGBB.
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF000000u);
  // With full opacity the literal is too large for an int, hence the unsigned suffix and the cast;
  // each of these colours is a negative number once stored.
  static constexpr int COLOR_LIGHTBLACK = static_cast<int>(0xFF895735u);
  static constexpr int COLOR_GRAY = static_cast<int>(0xFF878794u);
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF363BFFu);
  static constexpr int COLOR_YELLOW_BACKRED = static_cast<int>(0xFFFFE00Cu);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF5151u);
  // As an int this is -1, the same value as DATA_NONE, so that marker cannot stand for a missing
  // colour.
  static constexpr int COLOR_WHITE = static_cast<int>(0xFFFFFFFFu);
  static constexpr int COLOR_MAINMENU_SELECT = static_cast<int>(0xFFFFFFFFu);
  static constexpr int COLOR_MAINMENU_SELECT2 = static_cast<int>(0xFF593000u);
  static constexpr int COLOR_MAINMENU_NOTSELECT = static_cast<int>(0xFFC6C6C6u);
  static constexpr int COLOR_MAINMENU_NOTSELECT2 = static_cast<int>(0xFF40382Fu);
  static constexpr int COLOR_FUKIDASHI1 = static_cast<int>(0xFF2A34F8u);
  static constexpr int COLOR_FUKIDASHI2 = static_cast<int>(0xFFACADB0u);
  static constexpr int COLOR_SELECTRECT = static_cast<int>(0xFFFDFF57u);
  static constexpr int COLOR_COMMAND_ACTIVE = static_cast<int>(0xFFCDEB6Fu);

  // Tags carry RRGGBB without opacity and do not always match the constant of the same name: this
  // black is not COLOR_BLACK, and the blue is that of COLOR_FUKIDASHI1, not COLOR_BLUE. Red and
  // yellow do match.
  static constexpr const char* COLOR_TAG_BLACK = "<co=291107>";
  static constexpr const char* COLOR_TAG_BLUE = "<co=2a34f8>";
  // Fields of a talk record; the pages follow them.
  static constexpr int TALK_INDEX_CHARATYPE = columns::talk::SPEAKER,
                       TALK_INDEX_DATAID = columns::talk::SPEAKERS,
                       TALK_INDEX_SPPROCTYPE = columns::talk::BITS,
                       TALK_INDEX_ACTIONDATAID = columns::talk::MOVE,
                       TALK_INDEX_NEXT = columns::talk::NEXT;
  static constexpr const char* COLOR_TAG_RED = "<co=FF5151>";
  static constexpr const char* COLOR_TAG_YELLOW_BACKRED = "<co=FFE00C>";
  static constexpr const char* COLOR_TAG_END = "</co>";

  // Directions, each an (x, y) step
  static constexpr int DIRECT_UP = 0;
  static constexpr int DIRECT_RIGHT = 1;
  static constexpr int DIRECT_DOWN = 2;
  static constexpr int DIRECT_LEFT = 3;
  // Indexed by the DIRECT_ constants, with y growing downwards: DIRECT_RIGHT is 1, and entry 1 is
  // (1, 0). The opposite of direction d is (d + 2) % 4.
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIRECT1{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
  // The same turn begun one step later, so a DIRECT_ value d is found at (d + 3) % 4: DIRECT_UP is
  // entry 3.
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIRECT2{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  // Opposite steps stand in pairs here, down with up and right with left, so the DIRECT_ constants
  // do not index this table.
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIRECT3{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

  // The three FLG_ constants share the value 1, so they cannot be told apart as bits of one field.
  static constexpr int FLG_FUKIDASHI_DISP = 1;
  static constexpr int FLG_NYUUKIN = 1;
  static constexpr int FLG_SHOPPING_BAG = 1;
  static constexpr int NUM_MOVESEARCH = 0;
  static constexpr int64_t TIME_MOVESEARCH = 0;
  static constexpr int ROOPCNT_MOVESEARCH = 0;

  // Route-finding nodes are int arrays with these slots.
  static constexpr int NODE_COST = 0;
  static constexpr int NODE_HCOST = 1;
  static constexpr int NODE_X = 2;
  static constexpr int NODE_Y = 3;
  static constexpr int NODE_FROM_X = 4;
  static constexpr int NODE_FROM_Y = 5;
  static constexpr int NODE_FIX = 6;
  static constexpr int NODE_QUEUE = 7;
  static constexpr int NODE_END = 8;
  // The largest int, so every cost actually reached compares smaller. Test for it before adding a
  // step to a cost, since even adding 1 would overflow.
  static constexpr int NODE_UNREACHED = 2147483647;

  // Map tiles are 60 by 30 pixels on the isometric grid.
  static constexpr int STEP_X = 30;
  static constexpr int STEP_Y = 15;
  static constexpr int SIZE_W = 60;
  // One less than two STEP_Y, so tiles spaced by this height instead of by the steps would drift
  // by a pixel per tile.
  static constexpr int SIZE_H = 29;

  // Window nine-patch: nine source rectangles (x, y, w, h) of a 48 x 48 window image.
  static constexpr FixedArray<FixedArray<int, 4>, 9> DRAWWINDOW_EDGE{{{0, 0, 10, 10},
                                                                      {10, 0, 28, 10},
                                                                      {38, 0, 10, 10},
                                                                      {0, 10, 10, 28},
                                                                      {10, 10, 28, 28},
                                                                      {38, 10, 10, 28},
                                                                      {0, 38, 10, 10},
                                                                      {10, 38, 28, 10},
                                                                      {38, 38, 10, 10}}};
  static constexpr int ZSCALE = 10;
  static constexpr int ZSCALE_INSERT = 1;
};

}  // namespace quilmar::main
