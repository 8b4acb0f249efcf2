#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The screens before a match: the entrance, the battle picture and the last edit.
struct PreMatch {
  static constexpr FixedArray<int, 3> ANIME_PRIMATCH_ENTERSTUDIUM{10, -1, 20};
  // The entrance's way points: {x, z, the next point}.
  static constexpr FixedArray<FixedArray<int, 3>, 5> PRIMATCH_ENTERSTUDIUM_POSDATA{
      {{{0, 4, 1}}, {{84, 4, 4}}, {{108, 4, 4}}, {{191, 4, 2}}, {{96, -15, 4}}}};
  static constexpr int PRIMATCH_EDIT_SELECTID_EQUIP = 0, PRIMATCH_EDIT_SELECTID_TACTICS = 1,
                       PRIMATCH_EDIT_SELECTID_COMBO = 2, PRIMATCH_EDIT_SELECTID_START = 3;
  static inline const FixedArray<String, 4> PRIMATCH_EDIT_SELECT_NAME{
      "装備を変更", "作戦を変更", "お気に入りｺﾝﾎﾞ", "試合開始！"};
};

}  // namespace quilmar::form
