#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class CharaOptionDrawData;
class TrainingData;
}  // namespace quilmar::data

namespace quilmar::form {

// The special training run of the chosen menu for the wrestlers in the slots, once paid;
// assist: the paid aura for every slot.
struct TrainingRun {
  using Graphics = pivra::morla::ui::Graphics;

  static constexpr FixedArray<int, 3> TRA_AT{5, 10, 20};
  static constexpr FixedArray<int, 3> TRA_RECOVER_A{10, 22, 32};
  static constexpr int TRA_W = 10, TRA_CHARANUM = 3;
  // From the wait before it and the last recovery time.
  static constexpr FixedArray<int, 10> TRA_ANIME_TIME2{TRA_W,
                                                       TRA_W + 30,
                                                       TRA_W + 35,
                                                       TRA_W + 175,
                                                       TRA_W + TRA_RECOVER_A[2] + 175,
                                                       TRA_W + TRA_RECOVER_A[2] + 190,
                                                       TRA_W + TRA_RECOVER_A[2] + 195,
                                                       TRA_W + TRA_RECOVER_A[2] + 215,
                                                       TRA_W + TRA_RECOVER_A[2] + 255,
                                                       TRA_W + TRA_RECOVER_A[2] + 260};
  static inline int TRA_SELECT_TRA = 0;
  static inline FixedArray<FixedArray<int, 8>, 3> TRA_UPPARAM_START{}, TRA_ADD{}, TRA_ADD_CNT{},
      TRA_UPPARAM_END{};
  static constexpr int WORKI_TRAINING_EF3_AURAFLAG = 0, WORKI_TRAINING_EF3_FUKIDASHI_INDEX = 1,
                       WORKI_TRAINING_EF3_FUKIDASHI_CNT = 2,
                       WORKI_TRAINING_EF3_PHYSICAL_START_P1 = 3,
                       WORKI_TRAINING_EF3_PHYSICAL_END_P1 = 6, WORKI_TRAINING_EF3_LVUPFLAG = 9,
                       WORKI_TRAINING_EF3_ATTACKTYPE_EXP = 11,
                       WORKI_TRAINING_EF3_OBJ_VALUE1_P1 = 12, WORKI_TRAINING_EF3_MAX = 15;
  static constexpr int TRA_ANIME_INDEX_00_WAIT = 0, TRA_ANIME_INDEX_011_FUKIDASHI = 1,
                       TRA_ANIME_INDEX_012_WAIT = 2, TRA_ANIME_INDEX_01_ANIME = 3,
                       TRA_ANIME_INDEX_011_RECOVER = 4, TRA_ANIME_INDEX_02_WAIT = 5,
                       TRA_ANIME_INDEX_03_WAIT2 = 6, TRA_ANIME_INDEX_04_CNTANIME = 7,
                       TRA_ANIME_INDEX_05_LVUPWAIT = 8, TRA_ANIME_INDEX_06_KEYWAIT = 9;
  // Item 7 of the run tables is the attack type's experience; items 0-6 are the parameters.
  static constexpr int TRA_ITEM_ATTACK = 7;
  static Ref<SubForm> Open(bool assist);
  // One parameter's gain for a wrestler of growth rating glowEva from a menu at level lv, with
  // its draws: the aura's factor, then the spread of the result.
  static int Get_trainingParamGain(const data::TrainingData& menu, int lv, int glowEva, int p,
                                   bool aura);
  // The HP a rest menu gives back to a wrestler whose maximum HP is hpMax.
  static int Get_trainingRecover(const data::TrainingData& menu, int hpMax, bool aura);
  // Every result of the run of the chosen menu for the wrestlers in the slots, drawn at once into
  // the run tables; returns the run's work ints. assist: the paid aura for every slot.
  static Array<int> Init_trainingRunResults(bool assist);
  // The run's frame counter after one frame: its skips, the rows' bounce counters, and the fast
  // forward while the select key is held.
  static int Next_trainingRunCnt(int cnt, const Array<int>& work, bool rest, bool fast);
  // Writes the results into the wrestlers and the menu.
  static void Finish_trainingRun(const Array<int>& work);
  // A parameter icon, a sign and a number on one line: anchor 2 centres it on dx2, 4 ends it
  // there, else it starts there.
  static void Draw_playerStatus_upParam(Graphics& g, int dx2, int dy, int seb, int value,
                                        int paramId, int anchor);
  // A training overlay by its first picture, at the offset listed first for the direction.
  static void Draw_charaOptionDraw(Graphics& g, int ox, int oy,
                                   const data::CharaOptionDrawData& data, int direct, int depthAdd,
                                   int animeIndex);
  static void Draw_paramUpArrow(Graphics& g, int ox, int oy, int arrowNum);
};

}  // namespace quilmar::form
