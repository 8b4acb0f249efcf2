#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class TrainingData;
}  // namespace quilmar::data

namespace quilmar::form {

// The special training's top and its choice of a menu.
struct TrainingTop {
  static constexpr int TRAININGTOP_SELECTID_0_PLAYER0 = 0, TRAININGTOP_SELECTID_2_PLAYER2 = 2,
                       TRAININGTOP_SELECTID_3_TRAININGSELECT = 3, TRAININGTOP_SELECTID_4_START = 4;
  static constexpr int WORKI_TRAININGTOP_POWERUP = 0, WORKI_TRAININGTOP_CHEERCNT = 1,
                       WORKI_TRAININGTOP_KEYWAIT = 2, WORKI_TRAININGTOP_MAX = 3;
  static constexpr int TRAINING_ASSISTAURA_COST = 30;
  static constexpr FixedArray<int, 4> TRAININGTOP_ROTATE_ANIME{2, 4, 6, 8};
  // The opened training menus by their order (exchange sort).
  static Vector<Ptr<data::TrainingData>> Create_trainingSelectList();
  // A remembered menu that this game has not opened gives way to the first opened one.
  static void Check_trainingSelect();
  // Drops wrestlers who left from the slots, then fills empty slots with the first free members.
  static void Fill_trainingSlots();
  // One cursor key on the top: the slots in a row, the menu box, then the run button.
  static int Step_trainingTop(int select, int page, int key);
  // Pays for a run of the chosen menu; false, with nothing paid, when no slot is filled, the
  // menu is not open or the cost cannot be paid (its shortage event runs).
  static bool Start_training(bool assist);
  // The strength sprite's frame for a menu's effect, -1 for none; the attack-type arrow's size.
  static int Get_trainingStrengthFrame(int effect);
  static int Get_trainingArrowSize(int baseExp, int lv);
  // Kept for the training top's calls: the window's figures do not hop.
  static void Set_subWindow_charaJump(int time);
  static void Set_subWindow_charaJump(int frame, int wait, int jamp_dis, int jamp_time);
};

}  // namespace quilmar::form
