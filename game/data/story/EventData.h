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
