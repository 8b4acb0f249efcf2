#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The instruction menu of a wrestler and its rename.
struct CharaDirect {
  // The menu's entries, their names, and the line under each; the last line is the menu's own.
  static constexpr int CHARADIRECT_ID_USEITEM = 0, CHARADIRECT_ID_ACTION = 1,
                       CHARADIRECT_ID_TYPE = 2, CHARADIRECT_ID_NAMECHANGE = 3,
                       CHARADIRECT_ID_EQUIP = 4, CHARADIRECT_ID_TACTICS = 5,
                       CHARADIRECT_ID_COMBO = 6;
  static inline const FixedArray<String, 7> CHARADIRECT_NAME{
      "ｱｲﾃﾑを使う", "技を確認",   "ﾀｲﾌﾟ変更",      "名前変更",
      "装備を変更", "作戦を変更", "お気に入りｺﾝﾎﾞ"};
  static inline const FixedArray<String, 8> CHARADIRECT_BTMEXPLAIN{"選手にアイテムを使います",
                                                                   "技を確認します",
                                                                   "タイプを変更します",
                                                                   "名前を変更します",
                                                                   "装備を変更します",
                                                                   "作戦を変更します",
                                                                   "お気に入りコンボを選択します",
                                                                   "何をしますか？"};
  static constexpr int CHARADIRECT_ID_MAX = 7;
  // One key step over the menu's two columns; whether a dismissal is refused (and its event run); a
  // finished text entry of the name or short name (null: cancelled, nothing changes).
  static int Step_charaDirect(int select, int key);
  static bool Is_dismissalBlocked(const Ptr<data::CharacterData>& chara);
  static void OnFinishMethod_SetPlayerName1_charaInfo(const Ptr<data::CharacterData>& chara,
                                                      const String& text);
  static void OnFinishMethod_SetPlayerName2_charaInfo(const Ptr<data::CharacterData>& chara,
                                                      const String& text);
};

}  // namespace quilmar::form
