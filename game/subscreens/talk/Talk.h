#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The talk windows: who speaks in them, how the fixed cast and the faces move, and the commands
// that a window runs in turn.
struct Talk {
  // Who speaks in a talk window, as the scripts name the speakers, and the fixed cast's talk
  // types.
  static constexpr int TALKTYPE_SPCHARA = enums::speaker::CAST,
                       TALKTYPE_CHARA = enums::speaker::WRESTLER,
                       TALKTYPE_TAG = enums::speaker::TEAM, TALKTYPE_GUEST = enums::speaker::GUEST,
                       TALKTYPE_SURROUNDAREA = enums::speaker::AREA,
                       TALKTYPE_CHARA_MASK = enums::speaker::MASKED,
                       TALKTYPE_ANIMAL = enums::speaker::NOBODY;
  static constexpr int TALKTYPE_SPCHARA_HISHO = -1, TALKTYPE_SPCHARA_PRESIDENT = 1,
                       TALKTYPE_SPCHARA_TOLLEN = 2, TALKTYPE_SPCHARA_ASSOCIATION = 3,
                       TALKTYPE_SPCHARA_POLTAN = 4, TALKTYPE_SPCHARA_05_KIRIN = 5,
                       TALKTYPE_SPCHARA_06_GRUBO = 6, TALKTYPE_SPCHARA_07_RABBIT = 7,
                       TALKTYPE_SPCHARA_08_CAT = 8, TALKTYPE_SPCHARA_09_PIG = 9,
                       TALKTYPE_SPCHARA_10_DUCK = 10, TALKTYPE_SPCHARA_12_DEVEL = 12;
  // Special processes of a talk: the fixed cast's pose, and the faces of people.
  static constexpr int SPPROCTYPE_WALK = 1, SPPROCTYPE_CHARA_STOPANIME = 1, SPPROCTYPE_APPLAUSE = 2,
                       SPPROCTYPE_CHEER = 4, SPPROCTYPE_CRY = 8, SPPROCTYPE_WORRY = 16,
                       SPPROCTYPE_GOOD = 32, SPPROCTYPE_SPECIAL = 64, SPPROCTYPE_CHEER2 = 128,
                       SPPROCTYPE_MIC = 256, SPPROCTYPE_SURPRISED = 512;
  static constexpr int SPPROCTYPE_FACE_TALK = 0x100000, SPPROCTYPE_FACE_SMILE = 0x200000,
                       SPPROCTYPE_FACE_SILENT = 0x400000, SPPROCTYPE_FACE_ANGRY = 0x800000,
                       SPPROCTYPE_FACE_SAD = 0x1000000, SPPROCTYPE_FACE_SAD2 = 0x2000000,
                       SPPROCTYPE_FACE_MOUTHOPEN = 0x4000000;
  // Opcodes of a talk window's command queue.
  static constexpr int SCR_WAIT = 0, SCR_ANIMALNEGO_ADDEVA = 1, SCR_ANIMALNEGO_SETMSG = 2,
                       SCR_ANIMALNEGO_MOVE = 3, SCR_ANIMALNEGO_WAIT = 4,
                       SCR_ANIMALNEGO_CHANGEDIRECT = 5, SCR_ANIMALNEGO_JUMP = 6,
                       SCR_ANIMALNEGO_GAMEFLAG = 7;
  // The speakers of the talk windows: {window character, display name}.
  static inline const String SECRETARY_NAME = "ﾘﾉ";
  struct TalkSpeaker {
    int windowCharaId;
    String name;
  };
  static inline const FixedArray<TalkSpeaker, 13> TALKTYPE_TO_WINDOWCHARAID{
      {{0, SECRETARY_NAME},
       {1, SECRETARY_NAME},
       {2, "ﾄｰﾚﾝ商会"},
       {3, "ﾌﾟﾛﾚｽ協会会長"},
       {4, "ﾎﾟﾙﾀﾝ博士"},
       {5, "ｷﾘﾝ"},
       {6, "ｸﾞﾙﾎﾞ工務店"},
       {7, "ｳｻｷﾞ"},
       {8, "ﾈｺ"},
       {9, "ﾌﾞﾀ"},
       {10, "アヒル"},
       {11, "ﾌﾟﾛﾚｽ協会会長"},
       {12, "ｸﾞｯｽﾞ開発担当"}}};
  // The talk window of talk record msgId; arg fills its places (absent or empty: none).
  static Ref<SubForm> MakeTalkForm(int msgId, const String& arg);
  // A record's text spoken by the given speaker; -1 takes the record's own special process or
  // move.
  static Ref<SubForm> MakeTalkForm(const String& record, const String& arg, int charaType,
                                   const Array<int>& charaIndex, int spProcType, int actionDataId);
  // A literal text, its pages separated by tabs, with no continuation.
  static Ref<SubForm> MakeTalkForm2(const String& text, const String& arg, int characterType,
                                    int characterIndex, int spProcType);
  // The speaker of a talk type; above 99 an organisation's owner, out of range the secretary.
  static TalkSpeaker Set_windowCharaIdAndName_fromTalkType(int talkType);
  // Each handler says whether its command has ended.
  static bool Proc_commandWait(const Array<int>& command);
  static bool Proc_commandAnimalNego_addEva(const Array<int>& command);
  static bool Proc_commandAnimalNego_setMsg(const Array<int>& command);
  static bool Proc_commandAnimalNego_move(const Array<int>& command);
  static bool Proc_commandAnimalNego_wait(const Array<int>& command);
  static bool Proc_commandAnimalNego_changeDirect(const Array<int>& command);
  static bool Proc_commandAnimalNego_jump(const Array<int>& command);
  static bool Proc_commandAnimalNego_gameFlag(const Array<int>& command);
};

}  // namespace quilmar::form
