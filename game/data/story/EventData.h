#pragma once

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
  static constexpr int PLACEHOLDER_COUNT = 100;
  static constexpr int CELL_NUM = 5;

  // Command codes of command rows {code, arguments...}.
  static constexpr int SCR_MONEY = 0, SCR_EVENT = 1, SCR_TALK = 2, SCR_TALK_CHARA = 3, SCR_NEWS = 4,
                       SCR_EVTMSG = 5, SCR_DELAY = 6, SCR_WAIT = 7, SCR_FLAG_ON = 8,
                       SCR_FLAG_OFF = 9, SCR_DUNGEON_SELECT = 10, SCR_BOSS_APPEAR = 11,
                       SCR_FIRST_CHARA = 12, SCR_FIRST_MAA = 13, SCR_FIRST_DUNGEON = 14,
                       SCR_CONTESTJUDGE_APPEAR = 15, SCR_MEALCENEMONY = 16, SCR_RANKUP = 17,
                       SCR_ASEVENT_GENERIC = 18, SCR_ALL_NICONICO_UP = 19, SCR_ADVERTISE = 20,
                       SCR_TENANT = 21, SCR_CHARA = 22, SCR_CHARA_MONSTER = 23,
                       SCR_TOWNPOPULAR_STOCK = 24, SCR_TOWNPOPULAR = 25, SCR_MEDAL = 26,
                       SCR_TP_LOCKOFF = 27, SCR_ADD_SHOP = 28, SCR_TAX_INCOME = 29,
                       SCR_TENANT_BONUS = 30, SCR_SUBFORM = 31, SCR_BONUSGET_FROM_ASSOCIATION = 32,
                       SCR_BONUSGET_FROM_TOWNGUIDE = 33, SCR_BONUSGET_NORMAL = 34,
                       SCR_BONUSGET_FROM_TOVEL = 35, SCR_BONUSGET_FROM_CHARA = 36,
                       SCR_BONUSGET_FROM_CHARACTERS = 37, SCR_BONUSGET_FROM_GUEST = 38,
                       SCR_BONUSGET_FROM_NPC = 39, SCR_TOWNPOPULAR_ACT = 40, SCR_MENU_OPEN = 41,
                       SCR_WORLDMAP_DISCOVER = 42, SCR_FADEIN = 43, SCR_FADEOUT = 44,
                       SCR_FADEOUT_IMGPATTERN = 45, SCR_CONTESTDATA = 46, SCR_SUBWINDOW_REVIEW = 47,
                       SCR_RESEARCHP_TOWNPOINT = 48, SCR_RESEARCHP_DIAPONIT = 49,
                       SCR_MOVE_CAMERA = 50, SCR_COMPE = 51, SCR_CHANGEBGM_MAIN = 52,
                       SCR_CONFIRM_GUESTREQUEST = 53, SCR_CHECK_WINDOW = 54, SCR_ADD_EXPLORE = 55,
                       SCR_ADD_BUSINESSACTION = 56, SCR_ADVERTISEEFF = 57,
                       SCR_BONUSGET_FROM_SURROUNDAREA = 58, SCR_BONUSGET_FROM_ORGANIZATION = 59,
                       SCR_SURROUNDAREA_GUEST = 60, SCR_SUBWINDOW_BACKDRAW = 61,
                       SCR_FIND_ORGANIZATION = 62, SCR_FIND_ORGANIZATION_MATCHFORMAT = 63,
                       SCR_FIND_ENEMY = 64, SCR_FIND_ENEMY_TAG = 65, SCR_ADD_TRADE = 66,
                       SCR_OFFGAMEFLAG_APPEAR1 = 67, SCR_EXTEND = 68,
                       SCR_GUESTAPPEAR_FIRSTEVENT = 69, SCR_RECIPE = 70;
  // Condition kinds of condition rows {negate, kind, values...}.
  static constexpr int TERM_NG = 0, TERM_MONEY = 1, TERM_EVENT = 2, TERM_YEAR = 3, TERM_MONTH = 4,
                       TERM_WEEK = 5, TERM_HOUR = 6, TERM_TOWN_POPULAR = 7,
                       TERM_CONTEST_POPULAR = 8, TERM_CONTEST_ATTRIBUTE = 9,
                       TERM_CONTEST_CHARA_GUEST = 10, TERM_CONTEST_CHARA_ELSE = 11,
                       TERM_TENANT_EXIST = 12, TERM_EVENT_EXECUTE = 13, TERM_PRESENT_NUM = 14,
                       TERM_ACT_BUILD = 15, TERM_BUILD_MYHOMENUM = 16, TERM_COMPE_COURSEPARAM = 17,
                       TERM_COMPE_ATTRIBUTE = 18, TERM_GENERATION_LV = 19, TERM_EXTEND = 20,
                       TERM_GUESTREQUEST_ATTRIBUTE = 21, TERM_GUESTREQUEST_TENANT = 22,
                       TERM_BUILD_ANIMALOBJ = 23, TERM_ANIMAL = 31,
                       TERM_SURROUNDAREA_NICEPOINT = 32, TERM_STORE_RANK = 33,
                       TERM_TENANT_FIND = 34, TERM_MATCH_WINNUM = 35, TERM_MATCH_LOSENUM = 36;

  EventData() = default;
  explicit EventData(const String& line);
  void Load(const String& line);

  // A script cell; never none. An empty number between commas fails.
  static Script ReadScript(const String& cell);
  static bool CheckScript(const Script& script, int scrId);
  // The position of the first row with that id, or -1.
  template <class Rows>
  static int Search(const Rows& events, int id) {
    for (int i = 0; i < events.Length(); i++) {
      if (events[i] && events[i]->id_ == id) return i;
    }
    return -1;
  }
  static void LoadStringTable(const String& text);

  String name_;
  int type_ = 0;
  Script termsScript_;
  Script execsScript_;

  static inline Array<String> stringTable_;
  static inline bool LOAD_TITLESKIP = false;
};

}  // namespace quilmar::data
