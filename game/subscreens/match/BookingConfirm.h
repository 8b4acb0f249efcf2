#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// The confirmation of a booking, and the outlook it gives.
struct BookingConfirm {
  static inline const FixedArray<String, 6> MATCHENTRY_EVA_STR{
      "全然勝てそうにないです…", "ちょっと心配です",     "なかなかの相手ですね",
      "いい勝負になりそうです",  "余裕で勝てそうです！", "完勝間違いなしです！"};
  static inline String matchEntryConfirm_str1 = "";
  static inline String matchEntryConfirm_str2 = "";
  // The two sides' names on the dark bar between their badges, at line y: each at most 61 pixels
  // wide, and both at the size that the longer needs, so that one does not stand small beside the
  // other.
  static void DrawHeaderNames(pivra::morla::ui::Graphics& g, int y);
};

}  // namespace quilmar::form
