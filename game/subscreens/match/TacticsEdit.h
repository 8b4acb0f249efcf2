#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

// The tactics editor of a wrestler. Before a match (thenTypes) its decision goes on to the
// wrestler's types; elsewhere it closes.
struct TacticsEdit {
  static constexpr int EDITTACTICS_00_CHARA = 0, EDITTACTICS_0_BLOW = 1, EDITTACTICS_1_THROW = 2,
                       EDITTACTICS_2_SUBMISSION = 3, EDITTACTICS_3_AIR = 4;
  static inline const FixedArray<FixedArray<String, 2>, 5> EDIT_EXPLAIN{
      {{{"作戦を変更します", ""}},
       {{"打撃の使用頻度を高くします", "打撃の使用頻度を低くします"}},
       {{"投げの使用頻度を高くします", "投げの使用頻度を低くします"}},
       {{"関節技の使用頻度を高くします", "関節技の使用頻度を低くします"}},
       {{"空中技の使用頻度を高くします", "空中技の使用頻度を低くします"}}}};
  static Ref<SubForm> Open(const Ptr<data::CharacterData>& chara, bool thenTypes);
};

}  // namespace quilmar::form
