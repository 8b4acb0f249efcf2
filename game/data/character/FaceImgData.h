/*
 * Describes a single face: its fixed columns, its found state inherited from BaseData, and small
 * tests on both. Load or the constructor fills a row, and the static Setting then sorts all rows
 * into two lists shared by the whole class. Copies of the constants in enums keep the class and
 * the table in step.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// One face of the game, with the marks that decide where it may be chosen.
class FaceImgData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_SP_HEADOFFPOS = enums::face_bits::HEAD_OFFSET;
  static constexpr int SPPROCTYPE_INIT_CAPTAIN = enums::face_bits::CAPTAIN;
  static constexpr int GENDER_MAN = enums::face_gender::MAN;
  static constexpr int GENDER_WOMAN = enums::face_gender::WOMAN;
  // These ids are matched one by one in Get_specialCharaImgId, so a new one needs its own picture
  // there or it falls back to 0.
  static constexpr int SPCHARAID_PIVRA = 0;
  static constexpr int SPCHARAID_TAVEK = 1;
  static constexpr int SPCHARAID_GRUBO = 2;
  static constexpr int SPCHARAID_USAGI = 3;
  static constexpr int SPCHARAID_MASCOT = 4;
  static constexpr int SPCHARAID_POLTAN = 5;
  static constexpr int SPCHARAID_PIVRAKEN = 6;
  static constexpr int FLAG_PASSER = enums::face_flag::PASSER;
  static constexpr int FLAG_PLAYER_FACE = enums::face_flag::PLAYER;
  static constexpr int FLAG_GUEST_FACE = enums::face_flag::GUEST;
  static constexpr int FLAG_NEWGAME_SELECTABLE = enums::face_flag::SELECTABLE;
  // Faces from this picture number on are never offered at new-game creation.
  static constexpr int SELECTABLE_IMG_LIMIT = 300;

  FaceImgData() = default;
  explicit FaceImgData(const String& src);
  void Load(const String& src);

  static void Setting();
  // A new game resets only the found state and the new mark. The table columns stay loaded.
  void NewGame() { Init(); }
  void Init();
  void ChangeState(int state);
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  bool Is_ageAdult() const { return true; }
  bool Is_ageChild() const { return false; }
  bool Is_genderMan() const { return gender_ == GENDER_MAN; }
  bool Is_genderWoMan() const { return gender_ == GENDER_WOMAN; }
  bool Is_specialChara() const { return spCharaId_ != -1; }
  int Get_specialCharaImgId() const;
  // True when at least one of the given bits is set, so a mask of several bits does not require
  // all of them.
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  // Offered when a new game's own wrestler is created.
  bool Is_newGameSelectable() const;

  String fileName_;
  int spProcType_ = 0;
  int img_ = 0;
  int gender_ = 0;
  int generation_ = 0;
  int generation_old_ = 0;
  // -1 means no special character, and in the two fields below no place in that league.
  int spCharaId_ = -1;
  int pivraLeagueIndex_ = -1;
  int gruboLeagueIndex_ = -1;

  // Both lists stay empty until Setting has run.
  static inline Vector<Ptr<FaceImgData>> data_pivraLeagueDataList;
  static inline Vector<Ptr<FaceImgData>> data_gruboLeagueDataList;
};

}  // namespace quilmar::data
