#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The holding event itself, its participants on the stage.
struct EventAnime {
  using Graphics = pivra::morla::ui::Graphics;

  // The staff cheer once the event is over.
  static bool Is_schoolActivityAnime_staffCheer(const SubForm& f);
  static constexpr FixedArray<int, 5> ANIME_SA_METER_ANIME{5, 17, 22, 62, 67};
  static constexpr int ANIME_SA_METER_IDX_0_WAIT = 0, ANIME_SA_METER_IDX_4_WAIT = 4;
  static constexpr int ANIME_SA_EFF_TIME = 10, ANIME_SA_EFF_WAIT = 6;
  static constexpr int ANIME_SA_00_WAIT = 0, ANIME_SA_045_DEVELANIME = 11, ANIME_SA_05_WAIT = 12;
  static constexpr FixedArray<int, 13> ANIME_SA_MAIN{5, 36, 10, 200, 10, 14, 10,
                                                     5, 15, 5,  0,   67, 12};
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_00_FEVER = 0,
                       SCHOOLACTIVITYANIME_PSTATE_01_GOOD = 1,
                       SCHOOLACTIVITYANIME_PSTATE_02_NORMAL = 2,
                       SCHOOLACTIVITYANIME_PSTATE_03_BAD = 3,
                       SCHOOLACTIVITYANIME_PSTATE_04_WAIT = 4;
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_00_TIME = 0,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_01_SEB = 1,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_02_ANIME = 2,
                       SCHOOLACTIVITYANIME_PSTATE_ANIME_IDX_03_FACE = 3;
  static inline const FixedArray<Array<FixedArray<int, 4>>, 5> SCHOOLACTIVITYANIME_PSTATE_ANIME{
      Array<FixedArray<int, 4>>{{12, 1, 1, 2}, {10, 1, 0, 2}},
      Array<FixedArray<int, 4>>{{4, 1, 1, 2}, {4, 1, 0, 2}},
      Array<FixedArray<int, 4>>{{6, 1, 1, 0}, {6, 1, 0, 0}},
      Array<FixedArray<int, 4>>{{10, 1, 1, 4}, {10, 1, 0, 4}},
      Array<FixedArray<int, 4>>{{10, 1, 0, 0}}};
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_00_SELECTRATE = 0,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_01_ANIMENUM_MIN = 1,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_02_ANIMENUM_MAX = 2,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_03_ICONEFF_RATE = 3,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_04_ICONEFF_NUM_MIN = 4,
                       SCHOOLACTIVITYANIME_PSTATE_DATA_IDX_05_ICONEFF_NUM_MAX = 5;
  static constexpr FixedArray<FixedArray<int, 6>, 5> SCHOOLACTIVITYANIME_PSTATE_DATA{
      {{{5, 3, 9, 800, 1, 4}},
       {{22, 11, 26, 225, 1, 3}},
       {{55, 8, 19, 90, 1, 2}},
       {{18, 5, 13, 45, 1, 1}},
       {{0, 1, 3, 30, 1, 1}}}};
  static inline const FixedArray<String, 3> SA_AURANORMAL_FUKIDASHI{"いくぞ!", "やるぞ!",
                                                                    "絶好調!"};
  // anime_ holds the phase and the frames in it; workI_ the screen's counters and participant
  // bit sets (bit i for participant i); workAry_ one row of WORKI_SCHOOLACTIVITYANIME_ ints a
  // participant; each participant's workList_ its ability gains {parameter, gain}.
  static constexpr int ANIME_SA_IDX_PHASE = 1, ANIME_SA_IDX_CNT = 2, ANIME_SA_MAX = 25;
  static constexpr int ANIME_SA_001_AURA = 1, ANIME_SA_002_AURAWAIT = 2, ANIME_SA_01_METERANIME = 3,
                       ANIME_SA_015_WAIT = 4, ANIME_SA_016_FINISHSTR = 5, ANIME_SA_017_WAIT = 6,
                       ANIME_SA_02_WAIT = 7, ANIME_SA_03_EFFADD_WAIT = 8, ANIME_SA_035_WAIT = 9,
                       ANIME_SA_04_CNTANIME = 10;
  static constexpr int WORKI_SA_CHEER_CNT = 0, WORKI_SA_DEVELID = 1, WORKI_SA_AURAFLAG_POWERUP = 11,
                       WORKI_SA_AURAFLAG_NORMAL = 12, WORKI_SA_AURAFLAG_AURA = 13,
                       WORKI_SA_AURA_CHEERCNT = 14, WORKI_SA_AURA_FUKIDASHIINDEX = 15,
                       WORKI_SA_GETITEM_NUM = 16, WORKI_SA_MAX = 17;
  static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_PSTATE = 0,
                       WORKI_SCHOOLACTIVITYANIME_IDX_PSTATECNT = 1,
                       WORKI_SCHOOLACTIVITYANIME_IDX_ENDTIME = 2,
                       WORKI_SCHOOLACTIVITYANIME_IDX_DX = 3, WORKI_SCHOOLACTIVITYANIME_IDX_DY = 4,
                       WORKI_SCHOOLACTIVITYANIME_IDX_APPLICANTBOOST = 5,
                       WORKI_SCHOOLACTIVITYANIME_MAX = 6;
  static constexpr int SCHOOLACTIVITYANIME_PSTATE_FEVER_APPLICANTBOOST = 50,
                       SCHOOLACTIVITYANIME_PSTATE_FEVER_JUMPHEIGHT = 12;
  // Frames of one loop of an outcome state: the sum of its steps.
  static int Get_schoolActivityAnime_loopTime(int pState);
  // The participants on the stage of the decision's frame, in the poses of the event's phase.
  static void Draw_schoolActivity_animeFigures(SubForm& f, Graphics& g);
};

}  // namespace quilmar::form
