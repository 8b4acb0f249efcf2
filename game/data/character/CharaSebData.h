/*
 * Declares the rows that describe how people are animated and pieced together from sprites. A set
 * row holds the timing and, per direction, the id of a part row; a part row holds, per body part
 * and frame, the sprite numbers and offsets. To find what to draw, a caller turns a counter into a
 * frame with Get_animeIndex, picks the part row by direction, and indexes its arrays by part and
 * then by frame. Town and wrestling rows have the same shape but different parts, so their part
 * constants must not be mixed.
 */
#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// Declared ahead because the set classes return pointers to part rows that are defined further
// down.
class CharaSebData;
class CharaSebWData;

namespace charaseb {
// The animation frame for a counter over cumulative end times; the last entry is the total.
int AnimeIndex(const Array<int>& animeFrame, int counter);
// An int table whose non-empty rows have their first int stored one less than written.
Array<Array<int>> ReadDecremented(const TableCells& cells, int cell);
// The sprite parts of a direction from column `first` on: each part's frames (the head's as
// written, the others' decremented), then each part's offsets in the columns after those.
template <int N>
void ReadParts(const TableCells& cells, int first, int headPart,
               FixedArray<Array<Array<int>>, N>& sebInfo,
               FixedArray<Array<Array<int>>, N>& offset) {
  // N comes from the size of the arrays passed in. With N = 3 and first = 10, the frames are read
  // from columns 10 to 12 and the offsets from 13 to 15, so a change of the part count also moves
  // the offset columns.
  for (int part = 0; part < N; part++) {
    sebInfo[part] =
        part == headPart ? cells.IntTable(first + part) : ReadDecremented(cells, first + part);
    offset[part] = cells.IntTable(first + N + part);
  }
}
}  // namespace charaseb

// An animation set of town people, referees and audience: per direction a sprite-part row, and
// the cumulative frame times.
class CharaSebSetData : public BaseData {
 public:
  // The SPPROCTYPE values are bits of spProcType_ and are tested with IsSpProc; the FLAG values
  // below belong to flag_ and are tested with Check.
  static constexpr int SPPROCTYPE_REFEREE_COUNT = enums::sprite_set_bits::REFEREE_COUNT;
  static constexpr int SPPROCTYPE_ONLY_2DIRECT = enums::sprite_set_bits::TWO_DIRECTIONS;
  static constexpr int SPPROCTYPE_REFEREE_ACTION = enums::sprite_set_bits::REFEREE_ACTION;
  static constexpr int SPPROCTYPE_WALK_HEAD_PYD1 = enums::sprite_set_bits::WALK_HEAD;
  static constexpr int FLAG_ROOP = enums::sprite_set_flag::LOOP;
  static constexpr int FLAG_BATTLETYPE_DATA = enums::sprite_set_flag::BATTLE;
  // Both ends are inclusive. The range covers the named sets below, in the order that Setting
  // lists them.
  static constexpr int WORKSET_MIN = 7;
  static constexpr int WORKSET_MAX = 28;

  CharaSebSetData() = default;
  explicit CharaSebSetData(const String& src);
  void Load(const String& src);
  static void Setting();
  void NewGame() {}
  void Init() {}

  static Ptr<CharaSebSetData> Get_charaSebSetData(int id);
  static Ptr<CharaSebData> Get_charaSebData(int setId, int direction);
  // The frame times are cumulative, so the last one is the length of the whole animation.
  int Get_allAnimeTime() const { return animeFrame_[animeFrame_.Length() - 1]; }
  static int Get_allAnimeTime(int setId);
  // The end of the last frame but one, which is the moment the last frame begins: 10 for
  // {5,10,18}. The set needs at least two frames.
  int Get_actionTime() const { return animeFrame_[animeFrame_.Length() - 2]; }
  // An end time counted from the start of the animation, not a duration: frame 2 of {5,10,18}
  // returns 18 but lasts 8.
  int Get_animeTime(int i) const { return animeFrame_[i]; }
  // Wraps around for any set, as the looping flag is not consulted; a caller that wants to stop at
  // the end must compare the counter with Get_allAnimeTime itself.
  int Get_animeIndex(int counter) const { return charaseb::AnimeIndex(animeFrame_, counter); }
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  String name_;
  // The default 0 lies outside the work-set range, so such a row is bound to no name.
  int workSetDataId_ = 0;
  // Indexed by direction; the values are row ids in the table of CharaSebData.
  Array<int> sebDataId_;
  Array<int> animeFrame_;
  int spProcType_ = 0;
  int childHeadAy_ = 0;

  // Shared by the whole program and filled only by Setting; not to be used before it has run.
  static inline Ptr<CharaSebSetData> data_referee_walk;
  static inline Ptr<CharaSebSetData> data_referee_run;
  static inline Ptr<CharaSebSetData> data_referee_moveHalfWay;
  static inline Ptr<CharaSebSetData> data_referee_count;
  static inline Ptr<CharaSebSetData> data_referee_break;
  static inline Ptr<CharaSebSetData> data_referee_getUp;
  static inline Ptr<CharaSebSetData> data_walk;
  static inline Ptr<CharaSebSetData> data_stand;
  static inline Ptr<CharaSebSetData> data_hand;
  static inline Ptr<CharaSebSetData> data_cheer;
  static inline Ptr<CharaSebSetData> data_voice;
  static inline Ptr<CharaSebSetData> data_applause;
  static inline Ptr<CharaSebSetData> data_armRaise;
  static inline Ptr<CharaSebSetData> data_sit;
  static inline Ptr<CharaSebSetData> data_sit_cheer;
  static inline Ptr<CharaSebSetData> data_sit_voice;
  static inline Ptr<CharaSebSetData> data_sit_applause;
  static inline Ptr<CharaSebSetData> data_sit_armRaise;
  static inline Ptr<CharaSebSetData> data_referee_charaArmRaise;
  static inline Ptr<CharaSebSetData> data_referee_matchStart;
  static inline Ptr<CharaSebSetData> data_referee_matchEnd;
  static inline Ptr<CharaSebSetData> data_referee_warn;
};

// The sprite parts of one direction of a town animation set, per part and per animation frame.
class CharaSebData : public BaseData {
 public:
  // These index sebInfo_newVer_, offset_ and PARTS_NAME alike, and give the order of the part
  // columns in the table.
  static constexpr int PARTS_SEBID_BODY = 0;
  static constexpr int PARTS_SEBID_HAND = 1;
  static constexpr int PARTS_SEBID_HEAD = 2;
  static constexpr int PARTS_SEBID_MAX = 3;
  static constexpr const char* PARTS_NAME[PARTS_SEBID_MAX] = {"BODY", "HAND", "HEAD"};

  CharaSebData() = default;
  explicit CharaSebData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void NewGame() {}
  void Init() {}
  Ptr<CharaSebSetData> Get_charaSebSetData() const;

  String name_;
  int charaSebSetDataId_ = 0;
  int direct_ = 0;
  // Indexed by part, then by frame, and then by the numbers of that frame. The first number is
  // stored one below the written value for body and hand, but as written for the head. A frame
  // left empty in the table is an empty row, so check its length before reading.
  FixedArray<Array<Array<int>>, PARTS_SEBID_MAX> sebInfo_newVer_;
  // Indexed like the frames above, but stored exactly as written for every part.
  FixedArray<Array<Array<int>>, PARTS_SEBID_MAX> offset_;
  Array<int> food_drawOrder_;
  Array<Array<int>> food_offset_;
  Array<int> ballHaveInfo_;
};

// An animation set of wrestling.
class CharaSebSetWData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_COSTUME = enums::wrestling_set_bits::COSTUME;
  static constexpr int SPPROCTYPE_WEAPONATTACK = enums::wrestling_set_bits::WEAPON;
  static constexpr int SPPROCTYPE_POISONMIST = enums::wrestling_set_bits::MIST;
  static constexpr int FLAG_ROOP = enums::wrestling_set_flag::LOOP;
  static constexpr int FLAG_MATCHSEB = enums::wrestling_set_flag::MATCH;

  CharaSebSetWData() = default;
  explicit CharaSebSetWData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void NewGame() {}
  void Init() {}

  static Ptr<CharaSebSetWData> Get_charaSebSetWData(int id);
  static Ptr<CharaSebWData> Get_charaSebWData(int setId, int direction);
  int Get_allAnimeTime() const { return animeFrame_[animeFrame_.Length() - 1]; }
  static int Get_allAnimeTime(int setId);
  // As for the town sets, this needs at least two entries in animeFrame_.
  int Get_actionTime() const { return animeFrame_[animeFrame_.Length() - 2]; }
  int Get_animeTime(int i) const { return animeFrame_[i]; }
  int Get_animeIndex(int counter) const { return charaseb::AnimeIndex(animeFrame_, counter); }
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  int Get_headSebF(int direction) const;
  int Get_sebFNum() const;
  bool Is_matchSeb() const { return Check(FLAG_MATCHSEB); }

  String name_;
  // Indexed by direction; the ids point into the table of CharaSebWData, not the town parts. Equal
  // ids at 0 and 1 change what Get_headSebF returns.
  Array<int> sebDataId_;
  Array<int> animeFrame_;
  int spProcType_ = 0;
  int childHeadAy_ = 0;
};

// The sprite parts of one direction of a wrestling animation set.
class CharaSebWData : public BaseData {
 public:
  static constexpr int PARTS_SEBID_BODY = 0;
  static constexpr int PARTS_SEBID_HAND_FRONT = 1;
  static constexpr int PARTS_SEBID_HAND_BACK = 2;
  static constexpr int PARTS_SEBID_LOWER = 3;
  static constexpr int PARTS_SEBID_HEAD = 4;
  // Has a name but no column: its value equals PARTS_COLUMN_NUM and so lies one past the end of
  // sebInfo_newVer_ and offset_. Loops over those arrays must stop at PARTS_COLUMN_NUM, not at the
  // length of PARTS_NAME.
  static constexpr int PARTS_SEBID_ITEM = 5;
  static constexpr int PARTS_COLUMN_NUM = 5;
  static constexpr const char* PARTS_NAME[6] = {"BODY",  "HAND_FRONT", "HAND_BACK",
                                                "LOWER", "HEAD",       "ITEM"};

  CharaSebWData() = default;
  explicit CharaSebWData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void NewGame() {}
  void Init() {}
  // Taken from the body, so the other parts are not consulted and may hold a different number of
  // rows.
  int Get_sebFNum() const { return sebInfo_newVer_[PARTS_SEBID_BODY].Length(); }
  Ptr<CharaSebSetWData> Get_charaSebSetWData() const;

  String name_;
  int charaSebSetDataId_ = 0;
  int direct_ = 0;
  FixedArray<Array<Array<int>>, PARTS_COLUMN_NUM> sebInfo_newVer_;
  FixedArray<Array<Array<int>>, PARTS_COLUMN_NUM> offset_;
  Array<int> drawOrder_;
  Array<int> drawOrder1_;
  Array<int> draw1_useAnimeIndexAry_;
  Array<int> drawOrder2_;
  Array<int> drawOrder2_2_;
  Array<int> draw2_useAnimeIndexAry_;
  Array<int> drawOrder2_3_;
  Array<int> draw2_useAnimeIndexAry2_;
  Array<Array<int>> food_offset_;
  Array<int> ballHaveInfo_;
};

// A decoration part drawn with a person or a facility.
class CharaOptionDrawData : public BaseData {
 public:
  static constexpr int DIRECT_NUM = 4;

  CharaOptionDrawData() = default;
  explicit CharaOptionDrawData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void NewGame() {}
  void Init() {}
  // Taken from direction 0 (up); the other directions are not compared with it.
  int Get_animeNum() const { return offset_[0].Length(); }

  String tag_;
  String name_;
  // Indexed by direction (up, right, down, left), then by animation step.
  FixedArray<Array<Array<int>>, DIRECT_NUM> offset_;
  Array<int> imgIdAry_;
  Array<int> sebIdAry_;
  Array<int> animeInterval2_;
};

}  // namespace quilmar::data
