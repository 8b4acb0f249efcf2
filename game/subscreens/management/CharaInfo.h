#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class CharacterData;
}
namespace quilmar::game {
class Character2;
}

namespace quilmar::form {

// The wrestler information screen.
struct CharaInfo {
  static inline const FixedArray<String, 5> CI_SC_BUTTON_STR{
      "作戦を変更", "技を確認", "アイテムを使う", "タイプ一覧", "スキルを確認"};
  // The soft keys of each section, as soft-label text ids {left, right}.
  static constexpr FixedArray<FixedArray<int, 2>, 5> CI_SOFT_LABELID{
      {{{0, 2}}, {{10, 2}}, {{10, 2}}, {{10, 2}}, {{0, 2}}}};
  static constexpr int CI_SC_0_PARAM = 0, CI_SC_1_ACTION = 1, CI_SC_2_EQUIP = 2, CI_SC_3_TYPE = 3,
                       CI_SC_4_SKILL = 4;
  // The wrestler information's modes.
  static constexpr int PROCTYPE_CHARAINFO_NORMAL = 0, PROCTYPE_CHARAINFO_EDIT_EQUIP = 1,
                       PROCTYPE_CHARAINFO_EDIT_EQUIP_CONFIRM = 2, PROCTYPE_CHARAINFO_EDIT_INFO = 3,
                       PROCTYPE_CHARAINFO_FROM_LIST = 4, PROCTYPE_CHARAINFO_TYPE_EQUIP = 5,
                       PROCTYPE_CHARAINFO_SET_FINISHACTION = 6;
  // A wrestler's pages in one of the modes PROCTYPE_CHARAINFO_*: from a list it pages
  // through the members, in the equipment and type modes it opens on that section.
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara, int procType);
  // A person tapped in the town: it pages through the persons in the town and offers to chase
  // the one shown.
  static Ref<SubForm> Open(const Ref<game::Character2>& person);
  // The town figures of a wrestler take up its looks again.
  static void Refresh_charaFigures(const Ptr<data::CharacterData>& chara);
  // The item of an equipment slot taken off back into the stock; false when there is none or the
  // held count is full.
  static bool Remove_equip(const Ptr<data::CharacterData>& chara, int slot);
};

}  // namespace quilmar::form
