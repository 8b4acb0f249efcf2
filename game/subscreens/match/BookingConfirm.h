#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The confirmation of a booking, and the outlook it gives.
struct BookingConfirm {
  static inline const FixedArray<String, 6> MATCHENTRY_EVA_STR{
      "全然勝てそうにないです…", "ちょっと心配です",     "なかなかの相手ですね",
      "いい勝負になりそうです",  "余裕で勝てそうです！", "完勝間違いなしです！"};
  static inline String matchEntryConfirm_str1 = "";
  static inline String matchEntryConfirm_str2 = "";
};

}  // namespace quilmar::form
