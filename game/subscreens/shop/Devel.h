#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class MagicPotRecipeData;
}  // namespace quilmar::data

namespace quilmar::form {

// The goods development: its machine, its scene and the input of everything at once.
struct Devel {
  using Graphics = pivra::morla::ui::Graphics;

  // The development window's title; translated where it is drawn.
  static inline const String MAGICPOT_NAME = "グッズ開発";
  static inline int magicPotCharaDataId = 0;
  static constexpr FixedArray<int, 4> MP_JUMP_ANIME{4, 6, 10, 12};
  static constexpr FixedArray<int, 7> MAGICPOT_ANIME_P2{10, 6, 10, 12, 10, 20, 10};
  static constexpr int MAGICPOT_ANIMEINDEX_P2_00_WAIT = 0, MAGICPOT_ANIMEINDEX_P2_04_WAIT = 6;
  static inline bool MAGICPOT_USE_ALLINITEM = false;
  // Empties the list and fills it with the recipes that can be developed now.
  static void Create_magicPot2_recipeList(Vector<Ptr<data::MagicPotRecipeData>>& list);
  // The development's progress mark under the menu's development entry.
  static void Draw_magicPotValue(Graphics& g, int ox, int oy);
  // The all-at-once list while it is in use, else none; the wrestler of the development scene; a
  // recipe's start, paid first (false: not paid, nothing started); the development scene, objAry
  // {page, phase, counter} for the input animation.
  static Vector<Ptr<data::ItemData>> Get_magicPotAllInItemDataList();
  static Ptr<data::CharacterData> Get_magicPotCharaData();
  static bool Start_recipeDevel(const Ptr<data::MagicPotRecipeData>& recipe);
  static void Draw_magicpotItemTop(Graphics& g, int ox, int oy, int subFormType, int updateCnt,
                                   const Array<int>& objAry);
  // How many units of an item go into the development.
  static Ref<SubForm> OpenQuantity(const Ptr<data::ItemData>& item);
};

}  // namespace quilmar::form
