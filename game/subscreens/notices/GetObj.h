#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The object-get window: who hands the prize over, how it is presented, and what the prize is.
struct GetObjEvent {
  // Who appears in the window.
  static constexpr int ANIME_GETOBJEVENT_CHARATYPE_CHARA = 0,
                       ANIME_GETOBJEVENT_CHARATYPE_CHARACTERS = 1,
                       ANIME_GETOBJEVENT_CHARATYPE_GUEST = 2,
                       ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION = 3,
                       ANIME_GETOBJEVENT_CHARATYPE_TOWNGUIDE = 4,
                       ANIME_GETOBJEVENT_CHARATYPE_TOVEL = 5,
                       ANIME_GETOBJEVENT_CHARATYPE_TOLLEN = 5,
                       ANIME_GETOBJEVENT_CHARATYPE_GRUBO = 6,
                       ANIME_GETOBJEVENT_CHARATYPE_SECRETARY_PRESIDENT = 7,
                       ANIME_GETOBJEVENT_CHARATYPE_SURROUNDAREA = 8,
                       ANIME_GETOBJEVENT_CHARATYPE_CONTEST = 9,
                       ANIME_GETOBJEVENT_CHARATYPE_COOKTEACHER = 10,
                       ANIME_GETOBJEVENT_CHARATYPE_NPC = 11,
                       ANIME_GETOBJEVENT_CHARATYPE_ANIMAL = 12,
                       ANIME_GETOBJEVENT_CHARATYPE_ORGANIZATION = 13;
  // How the window presents its prize: handed over by a giver, or shown alone.
  static constexpr int ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA = 0,
                       ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA = 1;
  // What the prize is. The scripts' gifts name theirs in the content's prize enumeration; the
  // others are given by the game's own rules alone.
  static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_ITEM = enums::prize::ITEM,
                       ANIME_GETOBJEVENT_PRIZETYPE_TENANT = enums::prize::FACILITY,
                       ANIME_GETOBJEVENT_PRIZETYPE_GUEST = enums::prize::GUEST,
                       ANIME_GETOBJEVENT_PRIZETYPE_EXTEND = enums::prize::EXTENSION,
                       ANIME_GETOBJEVENT_PRIZETYPE_MONEY = enums::prize::MONEY,
                       ANIME_GETOBJEVENT_PRIZETYPE_ITEM_MULTI = enums::prize::ITEMS,
                       ANIME_GETOBJEVENT_PRIZETYPE_PLAYER = enums::prize::WRESTLER,
                       ANIME_GETOBJEVENT_PRIZETYPE_RP_TRAININGPOINT = enums::prize::TRAINING_POINTS,
                       ANIME_GETOBJEVENT_PRIZETYPE_RP_SATISFYPOINT =
                           enums::prize::SATISFACTION_POINTS,
                       ANIME_GETOBJEVENT_PRIZETYPE_BUSINESSACTION = enums::prize::BUSINESS_ACTION,
                       ANIME_GETOBJEVENT_PRIZETYPE_SPECIAL = enums::prize::SPECIAL,
                       ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY = enums::prize::ACTIVITY,
                       ANIME_GETOBJEVENT_PRIZETYPE_TRAINING = enums::prize::TRAINING,
                       ANIME_GETOBJEVENT_PRIZETYPE_DEVEL = enums::prize::DEVELOPMENT;
  static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE = 4,
                       ANIME_GETOBJEVENT_PRIZETYPE_MEDAL = 11,
                       ANIME_GETOBJEVENT_PRIZETYPE_WEAPON = 12,
                       ANIME_GETOBJEVENT_PRIZETYPE_ARMOUR = 13,
                       ANIME_GETOBJEVENT_PRIZETYPE_ACCESSORY = 14,
                       ANIME_GETOBJEVENT_PRIZETYPE_TENANTBUY = 15,
                       ANIME_GETOBJEVENT_PRIZETYPE_JOB = 16, ANIME_GETOBJEVENT_PRIZETYPE_JOB2 = 17,
                       ANIME_GETOBJEVENT_PRIZETYPE_ASEVENT_MAGICKNOWLEDGE = 18,
                       ANIME_GETOBJEVENT_PRIZETYPE_MYHOMETAX = 19,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMAL = 21,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_SHOPANIMAL = 22,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALCHILD = 23,
                       ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALREPORT = 24;

  // The window of a prize, presented as getObjEventType says: `ary` is {prize type, value 1,
  // value 2, giver type, giver, 0}.
  static Ref<SubForm> Make_getObj_event(int getObjEventType, const Array<int>& ary);
};

}  // namespace quilmar::form
