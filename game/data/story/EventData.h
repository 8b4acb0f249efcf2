/*
 * Describes an event row and the numbers its two scripts are written in. A script is a list of int
 * rows: a command row opens with its code, while a condition row opens with the negate value and
 * has its kind second. Load fills an event from a line of the table, Search finds it again by id,
 * and CheckScript asks whether a command occurs in a script. The string table and the title-skip
 * flag are static and so belong to all events together.
 */
#pragma once

#include "Columns.h"
#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// One event of the story: conditions that must all hold and the commands it runs. The meaning of
// every condition kind and command code belongs to the hub's script interpreter.
class EventData : public BaseData {
 public:
  static constexpr int TYPE_SYSTEM = 0;
  static constexpr int TYPE_ONCE_EVENT = 1;
  static constexpr int SUBFORMID_RANKUPJUDGE = 0;
  // A command argument among the lowest hundred ints stands for the caller's int argument
  // (value - PLACEHOLDER_MIN).
  static constexpr int PLACEHOLDER_MIN = -2147483647 - 1;
  // The placeholders run from PLACEHOLDER_MIN to PLACEHOLDER_MIN + 99: -2147483646 stands for
  // argument 2, and -2147483548 is the first ordinary value again. The minimum is written as a
  // subtraction because 2147483648 doesn't fit an int, which would give the plain literal a wider
  // type.
  static constexpr int PLACEHOLDER_COUNT = 100;
  // Follows the column list, so a column added there also raises the number of cells that Load
  // demands. Rows with more cells than this are accepted.
  static constexpr int CELL_NUM = columns::event::COUNT;

  // Command codes of command rows {code, arguments...}.
  static constexpr int SCR_MONEY = enums::command::MONEY, SCR_EVENT = enums::command::EVENT,
                       SCR_TALK = enums::command::TALK, SCR_TALK_CHARA = enums::command::TALK_AS,
                       SCR_NEWS = enums::command::NEWS, SCR_EVTMSG = enums::command::MESSAGE,
                       SCR_DELAY = enums::command::DELAY, SCR_WAIT = enums::command::WAIT,
                       SCR_FLAG_ON = enums::command::FLAG_ON,
                       SCR_FLAG_OFF = enums::command::FLAG_OFF, SCR_DUNGEON_SELECT = 10,
                       SCR_BOSS_APPEAR = 11, SCR_FIRST_CHARA = enums::command::SHOW_FIRST_WRESTLER,
                       SCR_FIRST_MAA = 13, SCR_FIRST_DUNGEON = 14, SCR_CONTESTJUDGE_APPEAR = 15,
                       SCR_MEALCENEMONY = 16, SCR_RANKUP = enums::command::RANK_UP,
                       SCR_ASEVENT_GENERIC = 18, SCR_ALL_NICONICO_UP = 19, SCR_ADVERTISE = 20,
                       SCR_TENANT = enums::command::FACILITY, SCR_CHARA = enums::command::WRESTLER,
                       SCR_CHARA_MONSTER = 23,
                       SCR_TOWNPOPULAR_STOCK = enums::command::RELEASE_POPULARITY,
                       SCR_TOWNPOPULAR = enums::command::POPULARITY, SCR_MEDAL = 26,
                       SCR_TP_LOCKOFF = enums::command::UNLOCK_POPULARITY, SCR_ADD_SHOP = 28,
                       SCR_TAX_INCOME = 29, SCR_TENANT_BONUS = 30,
                       SCR_SUBFORM = enums::command::SCREEN,
                       SCR_BONUSGET_FROM_ASSOCIATION = enums::command::GIFT_FROM_ASSOCIATION,
                       SCR_BONUSGET_FROM_TOWNGUIDE = enums::command::GIFT_FROM_GUIDE,
                       SCR_BONUSGET_NORMAL = enums::command::GIFT,
                       SCR_BONUSGET_FROM_TOVEL = enums::command::GIFT_FROM_DEALER,
                       SCR_BONUSGET_FROM_CHARA = enums::command::GIFT_FROM_WRESTLER,
                       SCR_BONUSGET_FROM_CHARACTERS = enums::command::GIFT_FROM_WRESTLERS,
                       SCR_BONUSGET_FROM_GUEST = enums::command::GIFT_FROM_GUEST,
                       SCR_BONUSGET_FROM_NPC = enums::command::GIFT_FROM_CAST,
                       SCR_TOWNPOPULAR_ACT = enums::command::POPULARITY_ACT,
                       SCR_MENU_OPEN = enums::command::OPEN_MENU, SCR_WORLDMAP_DISCOVER = 42,
                       SCR_FADEIN = enums::command::FADE_IN, SCR_FADEOUT = enums::command::FADE_OUT,
                       SCR_FADEOUT_IMGPATTERN = enums::command::FADE_PATTERN, SCR_CONTESTDATA = 46,
                       SCR_SUBWINDOW_REVIEW = enums::command::ASK_REVIEW,
                       SCR_RESEARCHP_TOWNPOINT = enums::command::TRAINING_POINTS,
                       SCR_RESEARCHP_DIAPONIT = enums::command::SATISFACTION_POINTS,
                       SCR_MOVE_CAMERA = enums::command::MOVE_CAMERA, SCR_COMPE = 51,
                       SCR_CHANGEBGM_MAIN = enums::command::TOWN_MUSIC,
                       SCR_CONFIRM_GUESTREQUEST = 53,
                       SCR_CHECK_WINDOW = enums::command::CHECK_WINDOW, SCR_ADD_EXPLORE = 55,
                       SCR_ADD_BUSINESSACTION = enums::command::BUSINESS_ACTION,
                       SCR_ADVERTISEEFF = enums::command::ADVERTISE,
                       SCR_BONUSGET_FROM_SURROUNDAREA = enums::command::GIFT_FROM_AREA,
                       SCR_BONUSGET_FROM_ORGANIZATION = enums::command::GIFT_FROM_RIVAL,
                       SCR_SURROUNDAREA_GUEST = enums::command::AREA_VISITORS,
                       SCR_SUBWINDOW_BACKDRAW = enums::command::DRAW_BEHIND,
                       SCR_FIND_ORGANIZATION = enums::command::FIND_RIVAL,
                       SCR_FIND_ORGANIZATION_MATCHFORMAT = enums::command::FIND_FORMAT,
                       SCR_FIND_ENEMY = enums::command::FIND_OPPONENT,
                       SCR_FIND_ENEMY_TAG = enums::command::FIND_TEAM,
                       SCR_ADD_TRADE = enums::command::OFFER,
                       SCR_OFFGAMEFLAG_APPEAR1 = enums::command::ALLOW_VISITORS,
                       SCR_EXTEND = enums::command::EXTEND_TOWN,
                       SCR_GUESTAPPEAR_FIRSTEVENT = enums::command::FIRST_VISITORS,
                       SCR_RECIPE = enums::command::RECIPE;
  // Condition kinds of condition rows {negate, kind, values...}.
  static constexpr int TERM_NG = enums::condition::NEVER, TERM_MONEY = enums::condition::MONEY,
                       TERM_EVENT = enums::condition::EVENT, TERM_YEAR = enums::condition::YEAR,
                       TERM_MONTH = enums::condition::MONTH, TERM_WEEK = enums::condition::WEEK,
                       TERM_HOUR = enums::condition::HOUR,
                       TERM_TOWN_POPULAR = enums::condition::POPULARITY, TERM_CONTEST_POPULAR = 8,
                       TERM_CONTEST_ATTRIBUTE = 9, TERM_CONTEST_CHARA_GUEST = 10,
                       TERM_CONTEST_CHARA_ELSE = 11,
                       TERM_TENANT_EXIST = enums::condition::FACILITY_STANDS,
                       TERM_EVENT_EXECUTE = enums::condition::EVENT_RAN, TERM_PRESENT_NUM = 14,
                       TERM_ACT_BUILD = enums::condition::BUILT, TERM_BUILD_MYHOMENUM = 16,
                       TERM_COMPE_COURSEPARAM = 17, TERM_COMPE_ATTRIBUTE = 18,
                       TERM_GENERATION_LV = 19, TERM_EXTEND = enums::condition::EXTENSION,
                       TERM_GUESTREQUEST_ATTRIBUTE = 21, TERM_GUESTREQUEST_TENANT = 22,
                       TERM_BUILD_ANIMALOBJ = 23, TERM_ANIMAL = 31,
                       TERM_SURROUNDAREA_NICEPOINT = 32, TERM_STORE_RANK = 33,
                       TERM_TENANT_FIND = enums::condition::FACILITY_FOUND,
                       TERM_MATCH_WINNUM = enums::condition::WINS,
                       TERM_MATCH_LOSENUM = enums::condition::LOSSES;

  // An event made this way has empty scripts and type 0, the same number as TYPE_SYSTEM, until
  // Load is called.
  EventData() = default;
  // An exception from Load leaves through this constructor, so no half-read event comes into
  // being. Being explicit, it doesn't let a String turn into an event unasked.
  explicit EventData(const String& line);
  // Besides reading the cells, this may replace an empty condition script under the debug
  // settings, so termsScript_ can differ from the table.
  void Load(const String& line);

  // A script cell; never none. An empty number between commas fails.
  static Script ReadScript(const String& cell);
  // Compares only the first int of each row: in {{1, 20}, {22, 5}} it finds 22 but not 5. It
  // therefore suits command scripts; in a condition script the first int is the negate value, and
  // a TERM_ kind would be compared with the wrong number.
  static bool CheckScript(const Script& script, int scrId);
  // The position of the first row with that id, or -1.
  template <class Rows>
  static int Search(const Rows& events, int id) {
    // A plain scan from the front, so the rows needn't be sorted by id. With ids 5 and 9 in the
    // table, searching for 9 returns the position 1.
    for (int i = 0; i < events.Length(); i++) {
      // Empty entries are skipped but still count as positions, which keeps the result usable as
      // an index into the same container. Of two rows with the same id, the first is returned.
      if (events[i] && events[i]->id_ == id) return i;
    }
    return -1;
  }
  // Replaces the whole table, so nothing of an earlier text remains after a second call.
  static void LoadStringTable(const String& text);

  String name_;
  // Taken from the cell without a check, so it may hold a number other than the two TYPE_
  // constants.
  int type_ = 0;
  // Rows of {negate, kind, values...}. With no rows there is no condition that could fail.
  Script termsScript_;
  // Rows of {code, arguments...}, whose arguments may be placeholders and have to be resolved
  // against the caller's values before use.
  Script execsScript_;

  // An inline static has its single definition here in the header, so no source file needs to
  // define it.
  static inline Array<String> stringTable_;
  // Turns true when Load disables an opening event for the debug start; Load itself never sets it
  // back.
  static inline bool LOAD_TITLESKIP = false;
};

}  // namespace quilmar::data
