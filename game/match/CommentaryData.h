#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A line that the commentator or a guest can say. "<技名>" stands for the move's name, "<0>",
// "<1>" ... for the items of the caller's argument text.
class CommentaryCommentData : public BaseData {
 public:
  CommentaryCommentData() = default;
  explicit CommentaryCommentData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void ChangeState(int nextState);

  String tag_;
  String name_;
};

// A moment of the match that makes the commentator or the audience speak: which lines, with which
// priority, chance, display time, guest sprite and delay.
class CommentaryData : public BaseData {
 public:
  // The line is shown in the attention style.
  static constexpr int SPPROCTYPE_ATTENSION = enums::commentary_bits::ATTENTION;
  static constexpr int SPPROCTYPE_NEXT_PRIORITY0 = enums::commentary_bits::NEXT_PRIORITY0;

  CommentaryData() = default;
  explicit CommentaryData(const String& src);
  void Load(const String& src);
  // Binds the named moments by the work-set id in column 4; a later row of the same id wins.
  static void Setting();
  void ChangeState(int nextState);
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  String tag_;
  String name_;
  int spProcType_ = 0;
  int workSetDataId_ = -1;
  // Ids of the lines, one picked at random.
  Array<int> commentary_comment_dataId_{Array<int>(0)};
  int commentary_priority_ = 0;
  // Percent.
  int commentary_rate_ = 0;
  // Frames.
  int commentary_time_ = 0;
  int guestSeb_ = 0;
  // Frames before a guest comment shows.
  int registWait_ = 0;

// clang-format off
#define QUILMAR_COMMENTARY_MOMENTS(X) \
  X(0, completeCombo_hit) X(1, 3countEscape) X(2, giveUpEscape) X(3, freeWalk) X(4, chance) \
  X(5, startMatch) X(6, 3count_start1) X(7, 3count_start2) X(8, 3count_finish) \
  X(9, 3count_3win) X(10, claimWin) X(11, match_entrance) X(12, match_cornerName) \
  X(13, match_enterFromCorner) X(14, match_name) X(15, match_priStart) X(16, match_start) \
  X(17, completeCombo_damage) X(18, prepareStart_offensive) X(19, prepareStart_inferiority) \
  X(20, prepareStart_tired) X(21, prepareStart_offensive_counter) X(22, strAdd_blow_blow) \
  X(23, strAdd_attack_blow) X(24, strAdd_submission_submission) \
  X(25, strAdd_attack_submission) X(26, blow_3combo) X(27, throw_3combo) \
  X(28, match_enter_continue) X(29, changeChara_touch) X(30, changeChara_intrusion) \
  X(31, timeUp) X(32, guest_enter) X(33, guest_comboFinal_blow) \
  X(34, guest_comboFinal_submission) X(35, guest_damage_throw) X(36, guest_damage_air) \
  X(37, guest_match_win) X(38, guest_match_lose) X(39, guest_3countEscape_charge) \
  X(40, guest_3countEscape_damage) X(41, guest_submissionEscape) X(42, guest_charaNameCheer) \
  X(43, ko_win) X(44, giveup_win) X(45, call_draw) X(46, ko_win_pri) X(47, fistFight_punch) \
  X(48, counterHit) X(49, completeCombo_fistFight) X(50, match_name_tag) \
  X(51, call_draw_tournament) X(52, tournament_judge1) X(53, tournament_judge2) \
  X(54, fistFight_kick) X(55, fistFight_else) X(56, performance) X(57, jiantSwing)
  // clang-format on

  // The named moments; none until the tables are bound, and none for a moment no row takes,
  // which then says nothing.
#define QUILMAR_COMMENTARY_FIELD(key, name) static inline Ptr<CommentaryData> data_##name;
  QUILMAR_COMMENTARY_MOMENTS(QUILMAR_COMMENTARY_FIELD)
#undef QUILMAR_COMMENTARY_FIELD
};

}  // namespace quilmar::data
