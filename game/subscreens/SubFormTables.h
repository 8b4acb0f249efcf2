#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The fixed tables of every sub-screen: the soft keys of each type and the effect overlay's. A
// screen's own tables stand in its own header or file. SubForm derives from it:
// SubForm::EFFECT_DATA.
struct SubFormTables {
  // Per type: the left and right soft-key labels, indexes of AppData::softLabels_ (0 none,
  // 2 "戻る").
  static constexpr FixedArray<FixedArray<int, 2>, 114> softLabels_{
      {{{0, 0}},  {{0, 2}},  {{5, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{5, 2}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 2}},
       {{0, 2}},  {{6, 2}},  {{6, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{11, 0}}, {{0, 2}},  {{10, 2}}, {{0, 2}},
       {{14, 2}}, {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{11, 2}}, {{11, 2}}, {{0, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},
       {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},  {{16, 2}},
       {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 0}},  {{19, 2}}, {{22, 2}}, {{0, 2}},  {{0, 0}},
       {{11, 2}}, {{11, 2}}, {{0, 0}},  {{0, 0}},  {{11, 2}}, {{22, 2}}, {{0, 0}},  {{0, 2}},
       {{0, 2}},  {{11, 2}}, {{0, 2}},  {{6, 2}},  {{0, 2}},  {{0, 0}},  {{0, 0}},  {{0, 0}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{17, 2}}, {{0, 2}},  {{0, 0}},  {{0, 2}},  {{0, 2}},
       {{0, 0}},  {{0, 2}},  {{0, 2}},  {{11, 2}}, {{0, 2}},  {{0, 2}},  {{0, 2}},  {{0, 2}},
       {{0, 2}},  {{0, 2}}}};

  // The heart and research-point effects: rise heights and times.
  static constexpr FixedArray<int, 2> EFF_DRELL_RESEARCHPGET_Y2{35, 47};
  static constexpr FixedArray<int, 2> EFF_DRELL_RESEARCHPGET_TIME2{12, 34};
  static constexpr int EFFID_RESEARCHP_GET2_HEIGHT = 24;
  static constexpr FixedArray<int, 2> EFFID_RESEARCHP_GET2_ANIME{10, 20};
  // Per effect id: motion type, rise distance, frames of motion, frame at which it ends.
  static constexpr FixedArray<FixedArray<int, 4>, 20> EFFECT_DATA{
      {{{0, 0, 12, 12}},
       {{0, 0, 9, 9}},
       {{0, 0, 9, 9}},
       {{1, 50, 20, 20}},
       {{0, 0, 12, 12}},
       {{0, 0, 10, 10}},
       {{2, 15, 10, 28}},
       {{0, 0, 10, 10}},
       {{0, 0, 10, 10}},
       {{0, 0, 6, 6}},
       {{2, EFFID_RESEARCHP_GET2_HEIGHT, EFFID_RESEARCHP_GET2_ANIME[0],
         EFFID_RESEARCHP_GET2_ANIME[1]}},
       {{0, 0, 1, 1}},
       {{0, 0, 1, 1}},
       {{0, 0, 9, 9}},
       {{0, 0, 0, EFF_DRELL_RESEARCHPGET_TIME2[1]}},
       {{0, 0, 18, 18}},
       {{0, 0, 16, 16}},
       {{0, 0, 12, 12}},
       {{0, 0, 1, 1}},
       {{2, 19, 10, 28}}}};

  // The learned stamp's echo on the type learning page: its opacity and its scale, from its
  // start to its end.
  static constexpr FixedArray<int, 2> EFFECT_ALPHA{50, 0};
  static constexpr FixedArray<float, 3> EFFECT_SCALE{1.0F, 2.0F, 0.0F};
};

}  // namespace quilmar::form
