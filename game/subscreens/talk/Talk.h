#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The talk windows: who speaks in them.
struct Talk {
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
};

}  // namespace quilmar::form
