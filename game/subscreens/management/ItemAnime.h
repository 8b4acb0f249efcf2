#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::game {
class Character2;
}

namespace quilmar::form {

// The give-item scene: an item given to a wrestler, all items at once, the parts of a development,
// or a press conference's item.
struct ItemAnime {
  // The give-item scene's modes.
  static constexpr int PROCTYPE_CIA_NORMAL = 0, PROCTYPE_CIA_ALLIN = 1, PROCTYPE_CIA_PARTSIN = 2,
                       PROCTYPE2_CIA_PRESS_ENEMY = 1;
  // The scene's work ints (workI_), the development meter's fields and the give-all lines.
  static constexpr int WORKI_CIA_HP1 = 0, WORKI_CIA_HP2 = 1, WORKI_CIA_VALUE3 = 2,
                       WORKI_CIA_CATEGORY_OLDLV = 3, WORKI_CIA_ENEMY_DAMAGE = 4,
                       WORKI_CIA_ENEMY_POWERUP = 5, WORKI_CIA_ENEMY_AX = 6,
                       WORKI_CIA_BTM_DRAWTYPE = 7, WORKI_CIA_PROCESS_INDEX = 8,
                       WORKI_CIA_JUMPGLAD_CNT = 9, WORKI_CIA_HP_CNT = 10,
                       WORKI_CIA_HP_ANIMEINDEX = 11, WORKI_CIA_AT_ID = 12,
                       WORKI_CIA_AT_START_LV = 13, WORKI_CIA_AT_START_EXP = 14,
                       WORKI_CIA_AT_ADD_DRAW = 15, WORKI_CIA_AT_ADD_REST = 16,
                       WORKI_CIA_AT_CNT = 17, WORKI_CIA_ALLIN_PROCESSINDEX = 18,
                       WORKI_CIA_ALLIN_RECOVER = 19, WORKI_CIA_MAX = 20;
  static constexpr int MP_VALUE = 1, MP_VALUEMAX = 2, MP_RANK = 3, MP_RANKMAX = 4, MP_RANKUP = 5,
                       MP_ADD = 6, MP_END_VALUE = 7, MP_END_RANK = 8, MP_END = 10;
  static constexpr int CIAALLIN_ARY_VALUE = 1, CIAALLIN_ARY_MAXVALUE = 2, CIAALLIN_ARY_ADD = 3,
                       CIAALLIN_ARY_ADD_SAVE = 4, CIAALLIN_ARY_ATTACKTYPE = 5,
                       CIAALLIN_ARY_START_LV = 6, CIAALLIN_ARY_START_EXP = 7,
                       CIAALLIN_ARY_ADD_DRAW = 8, CIAALLIN_ARY_MAX = 10;
  static constexpr int ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE1 = 7,
                       ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE2 = 8,
                       ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP1 = 10,
                       ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP2 = 11;
  static constexpr int CIAALLIN_PARAMID_DATAID = 0, CIAALLIN_PARAMID_EFFNUM = 1,
                       CIAALLIN_PARAMID_NUM = 2;
  static constexpr FixedArray<int, 3> ANIME_ITEM_ATTACKTYPE{12, 18, 48};
  static constexpr int ANIMESTATE_TENANTITEM_NEW_0_WAIT = 0,
                       ANIMESTATE_TENANTITEM_NEW_1_ITEMMOVE = 1,
                       ANIMESTATE_TENANTITEM_NEW_2_WAIT = 2,
                       ANIMESTATE_TENANTITEM_NEW_3_EFFUPWAIT = 3,
                       ANIMESTATE_TENANTITEM_NEW_35_WAIT = 4,
                       ANIMESTATE_TENANTITEM_NEW_4_CNTANIME = 5,
                       ANIMESTATE_TENANTITEM_NEW_31_ENEMY_DAMAGE0 = 6,
                       ANIMESTATE_TENANTITEM_NEW_33_ENEMY_POWERUP0 = 9,
                       ANIMESTATE_TENANTITEM_NEW_5_WAIT = 12;
  static constexpr FixedArray<int, 13> ANIME_TENANTITEM_NEW_USE{5,  -1, 3,  24, 6,  30, 6,
                                                                15, 35, 20, 15, 35, 10};
  static constexpr FixedArray<int, 6> USEITEM_HP_ANIME{5, 17, 32, 62, 72, 82};
  static constexpr FixedArray<FixedArray<int, 2>, 3> TENANT_ITEMUSE_EFFPOS{
      {{{111, 46}}, {{111, 105}}, {{119, 111}}}};
  static constexpr FixedArray<FixedArray<int, 2>, 3> ITEMUSE_EFFPOS{
      {{{111, 66}}, {{111, 115}}, {{119, 121}}}};
  static constexpr int CIAALLIN_ARY_PARAMID = 0, CIAALLIN_ARY_ADD_REST = 9;
  // Work of the give-all-items animation.
  static inline Vector<Array<int>> ciaAllInParamList;
  static inline FixedArray<FixedArray<int, 10>, 15> ciaAllInAry{};
  static inline Vector<int> ciaAllIn_processParamList;
  static constexpr int MP_TIME = 0, MP_DISP_ADD = 9;
  static inline FixedArray<FixedArray<int, 10>, 10> meterParam{};
  // The raw gain of `units` units of an item line of value v, one draw of random(f) a unit.
  static int Get_itemUseRawGain(int value, int units, int (*random)(int));
  // The HP that count units recover, formed in 64 bits and capped at the maximum.
  static int Get_itemUseRecover(int count, int recoverValue, int hpMax);
  // An item that giving everything takes: one the item list shows and counts, not equipment.
  static bool Is_itemAllInItem(const data::ItemData& item);
  // {item id, icons, count} of the parts-in queue or of everything held.
  static Vector<Array<int>> Create_ciaAllInParamList(int procType);
  static int Get_meterParam(int index, int field);
  static void Set_meterParam_baseValue(int line, int cntAnimeTime, int value, int valueMax,
                                       int add);
  static void Set_meterParam_rank(int line, int time, int value, int valueMax, int rank,
                                  int rankMax, int add);
  static void Set_meterParam_dispAdd(int index, int faId, int nowValue);
  static void Update_meterParam(int frame, int index);
  static void Set_meterParam_max(int index);
  // One step of the attack-type meter held in w (the WORKI_CIA_ fields); true on a level-up.
  static bool Step_attackTypeMeter(Array<int>& w);
  // A key on the meter: on to its next mark; the last mark pours what is left.
  static void Jump_attackTypeMeter(Array<int>& w);
  // The holding events and training menus that an item given to a wrestler reveals.
  static void Find_fromItem(Ptr<data::CharacterData> charaData, Ptr<data::ItemData> itemData,
                            bool activities, bool trainings);
  static void Find_training_fromItem(Ptr<data::CharacterData> charaData,
                                     Ptr<data::ItemData> itemData);
  // The scene of `units` units of an item given to a wrestler (figure: the wrestler's town
  // figure, or none), in mode PROCTYPE_CIA_NORMAL.
  static Ref<SubForm> Open(const Ptr<data::ItemData>& item, int units,
                           const Ptr<data::CharacterData>& chara,
                           const Ref<game::Character2>& figure);
  // The scene of the parts-in queue or of everything held given to a wrestler, in mode
  // PROCTYPE_CIA_PARTSIN or PROCTYPE_CIA_ALLIN.
  static Ref<SubForm> OpenMany(int procType, const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
