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
  // Binds the named moments by the role their row gives; a later row of the same role wins.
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
  X(::quilmar::enums::commentary_moment::COMPLETECOMBO_HIT, completeCombo_hit) \
  X(::quilmar::enums::commentary_moment::COUNTESCAPE, 3countEscape) \
  X(::quilmar::enums::commentary_moment::GIVEUPESCAPE, giveUpEscape) \
  X(::quilmar::enums::commentary_moment::FREEWALK, freeWalk) \
  X(::quilmar::enums::commentary_moment::CHANCE, chance) \
  X(::quilmar::enums::commentary_moment::STARTMATCH, startMatch) \
  X(::quilmar::enums::commentary_moment::COUNT_START1, 3count_start1) \
  X(::quilmar::enums::commentary_moment::COUNT_START2, 3count_start2) \
  X(::quilmar::enums::commentary_moment::COUNT_FINISH, 3count_finish) \
  X(::quilmar::enums::commentary_moment::COUNT_WIN, 3count_3win) \
  X(::quilmar::enums::commentary_moment::CLAIMWIN, claimWin) \
  X(::quilmar::enums::commentary_moment::MATCH_ENTRANCE, match_entrance) \
  X(::quilmar::enums::commentary_moment::MATCH_CORNERNAME, match_cornerName) \
  X(::quilmar::enums::commentary_moment::MATCH_ENTERFROMCORNER, match_enterFromCorner) \
  X(::quilmar::enums::commentary_moment::MATCH_NAME, match_name) \
  X(::quilmar::enums::commentary_moment::MATCH_PRISTART, match_priStart) \
  X(::quilmar::enums::commentary_moment::MATCH_START, match_start) \
  X(::quilmar::enums::commentary_moment::COMPLETECOMBO_DAMAGE, completeCombo_damage) \
  X(::quilmar::enums::commentary_moment::PREPARESTART_OFFENSIVE, prepareStart_offensive) \
  X(::quilmar::enums::commentary_moment::PREPARESTART_INFERIORITY, prepareStart_inferiority) \
  X(::quilmar::enums::commentary_moment::PREPARESTART_TIRED, prepareStart_tired) \
  X(::quilmar::enums::commentary_moment::PREPARESTART_OFFENSIVE_COUNTER, prepareStart_offensive_counter) \
  X(::quilmar::enums::commentary_moment::STRADD_BLOW_BLOW, strAdd_blow_blow) \
  X(::quilmar::enums::commentary_moment::STRADD_ATTACK_BLOW, strAdd_attack_blow) \
  X(::quilmar::enums::commentary_moment::STRADD_SUBMISSION_SUBMISSION, strAdd_submission_submission) \
  X(::quilmar::enums::commentary_moment::STRADD_ATTACK_SUBMISSION, strAdd_attack_submission) \
  X(::quilmar::enums::commentary_moment::BLOW_COMBO3, blow_3combo) \
  X(::quilmar::enums::commentary_moment::THROW_COMBO3, throw_3combo) \
  X(::quilmar::enums::commentary_moment::MATCH_ENTER_CONTINUE, match_enter_continue) \
  X(::quilmar::enums::commentary_moment::CHANGECHARA_TOUCH, changeChara_touch) \
  X(::quilmar::enums::commentary_moment::CHANGECHARA_INTRUSION, changeChara_intrusion) \
  X(::quilmar::enums::commentary_moment::TIMEUP, timeUp) \
  X(::quilmar::enums::commentary_moment::GUEST_ENTER, guest_enter) \
  X(::quilmar::enums::commentary_moment::GUEST_COMBOFINAL_BLOW, guest_comboFinal_blow) \
  X(::quilmar::enums::commentary_moment::GUEST_COMBOFINAL_SUBMISSION, guest_comboFinal_submission) \
  X(::quilmar::enums::commentary_moment::GUEST_DAMAGE_THROW, guest_damage_throw) \
  X(::quilmar::enums::commentary_moment::GUEST_DAMAGE_AIR, guest_damage_air) \
  X(::quilmar::enums::commentary_moment::GUEST_MATCH_WIN, guest_match_win) \
  X(::quilmar::enums::commentary_moment::GUEST_MATCH_LOSE, guest_match_lose) \
  X(::quilmar::enums::commentary_moment::GUEST_COUNTESCAPE_CHARGE, guest_3countEscape_charge) \
  X(::quilmar::enums::commentary_moment::GUEST_COUNTESCAPE_DAMAGE, guest_3countEscape_damage) \
  X(::quilmar::enums::commentary_moment::GUEST_SUBMISSIONESCAPE, guest_submissionEscape) \
  X(::quilmar::enums::commentary_moment::GUEST_CHARANAMECHEER, guest_charaNameCheer) \
  X(::quilmar::enums::commentary_moment::KO_WIN, ko_win) \
  X(::quilmar::enums::commentary_moment::GIVEUP_WIN, giveup_win) \
  X(::quilmar::enums::commentary_moment::CALL_DRAW, call_draw) \
  X(::quilmar::enums::commentary_moment::KO_WIN_PRI, ko_win_pri) \
  X(::quilmar::enums::commentary_moment::FISTFIGHT_PUNCH, fistFight_punch) \
  X(::quilmar::enums::commentary_moment::COUNTERHIT, counterHit) \
  X(::quilmar::enums::commentary_moment::COMPLETECOMBO_FISTFIGHT, completeCombo_fistFight) \
  X(::quilmar::enums::commentary_moment::MATCH_NAME_TAG, match_name_tag) \
  X(::quilmar::enums::commentary_moment::CALL_DRAW_TOURNAMENT, call_draw_tournament) \
  X(::quilmar::enums::commentary_moment::TOURNAMENT_JUDGE1, tournament_judge1) \
  X(::quilmar::enums::commentary_moment::TOURNAMENT_JUDGE2, tournament_judge2) \
  X(::quilmar::enums::commentary_moment::FISTFIGHT_KICK, fistFight_kick) \
  X(::quilmar::enums::commentary_moment::FISTFIGHT_ELSE, fistFight_else) \
  X(::quilmar::enums::commentary_moment::PERFORMANCE, performance) \
  X(::quilmar::enums::commentary_moment::JIANTSWING, jiantSwing)
  // clang-format on

  // The named moments; none until the tables are bound, and none for a moment no row takes,
  // which then says nothing.
#define QUILMAR_COMMENTARY_FIELD(key, name) static inline Ptr<CommentaryData> data_##name;
  QUILMAR_COMMENTARY_MOMENTS(QUILMAR_COMMENTARY_FIELD)
#undef QUILMAR_COMMENTARY_FIELD
};

}  // namespace quilmar::data
