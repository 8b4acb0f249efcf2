#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/character/CharaSebData.h"
#include "game/match/ActionCombiData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionSetData.h"
#include "game/match/BattlePicData.h"
#include "game/match/ComboStrData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/MatchGuestPosData.h"
#include "game/town/MapFile.h"
#include "game/town/Mapchip.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using java::lang::JString;
using pivra::morla::io::RecordStore;
using pivra::morla::util::JarInflater;
using pivra::morla::util::StringUtil;
using namespace quilmar::data;
using quilmar::game::Mapchip;

// The packed match tables, in both languages.
class MatchContentTest : public test::BilingualTablesTest {
 protected:
  void LoadMoves() {
    ASSERT_TRUE(archive_) << "the packed tables are missing";
    hub.actionData_ = Load<ActionData>("actionData.txt");
    ActionData::Setting();
  }
};

// Every step list holds one entry a step, and every pose table one entry a step and person.
TEST_P(MatchContentTest, EveryMoveHasWholeSteps) {
  LoadMoves();
  for (const Ref<ActionData>& move : hub.actionData_) {
    const int steps = move->Get_animeNum();
    const int persons = move->Get_charaNum();
    SCOPED_TRACE(move->tag_.Utf8());
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(persons == 1 || persons == 2);
    EXPECT_GT(move->Get_sumAnimeTime(), 0);
    for (const auto* list :
         {&move->common_animeTimeWait_, &move->rotateAnime_, &move->attack_judge_,
          &move->attack_throwTiming_, &move->attack_offLen_, &move->attack_dis_,
          &move->attack_postureDamage_, &move->attack_hitStop_}) {
      EXPECT_EQ(list->Length(), steps);
    }
    for (const auto* table : {&move->chara_ox_anime_, &move->chara_seb_, &move->chara_direct_,
                              &move->chara_rotate_, &move->chara_moveParabolaY_}) {
      ASSERT_EQ(table->Length(), steps);
      for (const Array<int>& step : *table) EXPECT_EQ(step.Length(), persons);
    }
    EXPECT_EQ(move->calDamageRateAry_.Length(), 7);
    for (const int next :
         {move->regist_finishAnimeDataId_, move->regist_finishAnimeDataId_damage_}) {
      EXPECT_TRUE(next >= -1 && next < hub.actionData_.Length());
    }
  }
}

// The rows that the match, the town and the screens reach by name.
TEST_P(MatchContentTest, TheNamedMovesAreBound) {
  LoadMoves();
  const Ptr<ActionData> bound[] = {ActionData::data_punch,
                                   ActionData::data_frontKick,
                                   ActionData::data_headButt,
                                   ActionData::data_bite,
                                   ActionData::data_weaponAttack,
                                   ActionData::data_poisonMist,
                                   ActionData::data_backdrop,
                                   ActionData::data_dragonScrew,
                                   ActionData::data_giangSwing,
                                   ActionData::data_elbowDrop,
                                   ActionData::data_holdDown,
                                   ActionData::data_move,
                                   ActionData::data_run,
                                   ActionData::data_stance,
                                   ActionData::data_guard,
                                   ActionData::data_assemble,
                                   ActionData::data_assembleLeave,
                                   ActionData::data_assembleLeaveOne,
                                   ActionData::data_repressed,
                                   ActionData::data_hit_small,
                                   ActionData::data_hit_middle,
                                   ActionData::data_hit_small_fistFight,
                                   ActionData::data_middleDamage,
                                   ActionData::data_down_supine_headBack,
                                   ActionData::data_down_prone_headBack,
                                   ActionData::data_down_supine_headFront,
                                   ActionData::data_down_prone_headFront,
                                   ActionData::data_down_supine_headBack_damage,
                                   ActionData::data_down_supine_headFront_damage,
                                   ActionData::data_down_prone_headBack_damage,
                                   ActionData::data_down_prone_headFront_damage,
                                   ActionData::data_ropeBound,
                                   ActionData::data_toRope,
                                   ActionData::data_upCorner,
                                   ActionData::data_connerStay_down,
                                   ActionData::data_connerStay_side,
                                   ActionData::data_connerStay_up,
                                   ActionData::data_ringSide_wait,
                                   ActionData::data_ringSide_hand,
                                   ActionData::data_ringSide_cheer,
                                   ActionData::data_ringSide_ringHand,
                                   ActionData::data_ring_climb,
                                   ActionData::data_ring_down,
                                   ActionData::data_ropeThroughOut_back,
                                   ActionData::data_ropeThroughOut_front,
                                   ActionData::data_ropeThroughIn_back,
                                   ActionData::data_ropeThroughIn_front,
                                   ActionData::data_cheer,
                                   ActionData::data_cheerWin,
                                   ActionData::data_practice_walk,
                                   ActionData::data_practice_cheer,
                                   ActionData::data_practice_sit,
                                   ActionData::data_practice_sitAndEat,
                                   ActionData::data_practice_putBothHand,
                                   ActionData::data_practice_cook,
                                   ActionData::data_practice_work,
                                   ActionData::data_practice_walkHave,
                                   ActionData::data_practice_game,
                                   ActionData::data_practice_pool,
                                   ActionData::data_practice_pajama,
                                   ActionData::data_practice_pullUp,
                                   ActionData::data_victory,
                                   ActionData::data_subWindow_frontCheer,
                                   ActionData::data_pose,
                                   ActionData::data_data_practice_sit,
                                   ActionData::data_data_practice_sit_cheer,
                                   ActionData::data_data_practice_sit_voice,
                                   ActionData::data_data_practice_sit_arm};
  EXPECT_EQ(std::size(bound), 68u);
  for (size_t i = 0; i < std::size(bound); i++) EXPECT_TRUE(bound[i]) << "named move " << i;
  EXPECT_EQ(ActionData::data_move->id_, 0);
  // Every other person starts with row 0: one person in place.
  EXPECT_EQ(hub.actionData_[0]->Get_charaNum(), 1);
  EXPECT_TRUE(hub.actionData_[0]->IsSpProc(ActionData::SPPROCTYPE_ANIMELOOP));
  for (const Ptr<ActionData> pair :
       {ActionData::data_assemble, ActionData::data_toRope, ActionData::data_holdDown,
        ActionData::data_assembleLeave, ActionData::data_giangSwing, ActionData::data_headButt,
        ActionData::data_bite}) {
    EXPECT_EQ(pair->Get_charaNum(), 2) << pair->tag_.Utf8();
  }
  EXPECT_EQ(ActionData::data_repressed->Get_charaNum(), 1);
  EXPECT_EQ(ActionData::data_assembleLeaveOne->Get_charaNum(), 1);
  EXPECT_GE(ActionData::data_dragonScrew->Get_animeNum(), 6);
  EXPECT_GE(ActionData::data_cheer->Get_animeNum(), 2);
  EXPECT_GE(ActionData::data_practice_cheer->Get_animeNum(), 2);
  EXPECT_NE(ActionData::data_hit_middle->regist_finishAnimeDataId_, -1);
  EXPECT_TRUE(ActionData::data_holdDown->Check(ActionData::FLAG_NOTUSE));
  EXPECT_EQ(ActionData::data_holdDown->attackType_, ActionData::ATTACKTYPE_SUBMISSION);
  for (const Ref<ActionData>& move : hub.actionData_) {
    if (!move->Is_action_down()) continue;
    EXPECT_EQ(move->attack_postureActionDataId_.Length(), 3) << move->tag_.Utf8();
  }
}

// What the planner needs of every move that a wrestler can use.
TEST_P(MatchContentTest, AttacksHitOnceAndCostStamina) {
  LoadMoves();
  int submissions = 0;
  int cornerDives = 0;
  for (const Ref<ActionData>& move : hub.actionData_) {
    if (move->attackType_ == ActionData::ATTACKTYPE_NONE || move->Check(ActionData::FLAG_NOTUSE)) {
      continue;
    }
    SCOPED_TRACE(move->tag_.Utf8());
    int hittingSteps = 0;
    for (const int posture : move->attack_postureDamage_) hittingSteps += posture > 0 ? 1 : 0;
    EXPECT_EQ(hittingSteps, 1);
    EXPECT_GT(move->decreStamina_, 0);
    EXPECT_GT(move->baseDamage_, 0);
    EXPECT_FALSE(move->comboNameAry_.Length() == 0 || move->comboNameAry_[0].IsEmpty());
    switch (move->attackType_) {
      case ActionData::ATTACKTYPE_BLOW:
        EXPECT_EQ(move->Get_charaNum(), 1);
        EXPECT_GT(move->Get_attackJudgeDisMax(), 0);
        EXPECT_LE(move->Get_startAttackTime(), 12);
        break;
      case ActionData::ATTACKTYPE_THROW:
        EXPECT_EQ(move->Get_charaNum(), 2);
        for (int i = 0; i < move->Get_animeNum(); i++) {
          if (move->attack_postureDamage_[i] > 0) {
            EXPECT_EQ(move->attack_throwTiming_[i], 1) << "a throw hurts on its throw step";
          }
        }
        break;
      case ActionData::ATTACKTYPE_SUBMISSION:
        submissions++;
        EXPECT_TRUE(move->IsSpProc(ActionData::SPPROCTYPE_SUBMISSION));
        EXPECT_TRUE(move->IsSpProc(ActionData::SPPROCTYPE_ANIMELOOP));
        EXPECT_EQ(move->regist_finishAnimeDataId_, -1);
        EXPECT_NE(move->regist_finishAnimeDataId_damage_, -1);
        break;
      case ActionData::ATTACKTYPE_AIR:
        EXPECT_TRUE(move->IsSpProc(ActionData::SPPROCTYPE_START_ABLE_GROUND |
                                   ActionData::SPPROCTYPE_START_ABLE_CORNER));
        EXPECT_GT(move->jumpAnimeIndex_.Length(), 0);
        EXPECT_GE(move->jumpAttackTime_, 4);
        EXPECT_LT(move->Get_animeCnt_fromAnimeIndex(move->jumpAnimeIndex_[0]), 20);
        if (move->IsSpProc(ActionData::SPPROCTYPE_START_ABLE_CORNER)) cornerDives++;
        break;
      default: ADD_FAILURE() << "no such attack type";
    }
  }
  EXPECT_GT(submissions, 0);
  EXPECT_GT(cornerDives, 0);
  // Both fist-fight kinds exist, and every wrestler knows them from the start.
  EXPECT_TRUE(ActionData::data_punch->IsSpProc(ActionData::SPPROCTYPE_FISTFIGHT_PUNCH));
  for (int type = 0; type < 4; type++) {
    ASSERT_GT(ActionData::actionRootList[type].Length(), 0) << type;
    EXPECT_GT(ActionData::actionRootList[type][0].Size(), 0) << type;
  }
  EXPECT_TRUE(ActionData::actionRootList[3][0].ElementAt(0)->IsSpProc(
      ActionData::SPPROCTYPE_START_ABLE_GROUND));
}

// A combo's title is made of the name pieces of its last attack moves, and the combo's window lists
// its moves by name under the title: each piece names its own move as that list does, so that the
// title never names a move ("Jab", "Push Kick", "High Suplex") that the list does not hold. An
// English piece is the name itself, with " into" inside a title: a word before it made another
// move of it.
TEST_P(MatchContentTest, EveryComboNamePieceNamesItsOwnMove) {
  LoadMoves();
  const bool english = String(GetParam()).Length() > 0;
  for (const Ref<ActionData>& move : hub.actionData_) {
    if (move->attackType_ == ActionData::ATTACKTYPE_NONE || move->Check(ActionData::FLAG_NOTUSE)) {
      continue;
    }
    const std::string name = move->Get_comboListName().Utf8();
    for (int i = 0; i < move->comboNameAry_.Length(); i++) {
      const std::string piece = move->comboNameAry_[i].Utf8();
      EXPECT_NE(piece.find(name), std::string::npos) << piece << " for " << name;
      if (english) {
        EXPECT_EQ(piece, i == 0 ? name + " into" : name);
      }
    }
  }
}

// Every step shows a pose that is drawn: a set of the right wardrobe (match sets for moves with
// match poses, training wear for the others) and a frame that the set has in every facing.
TEST_P(MatchContentTest, EveryPoseOfEveryStepIsDrawn) {
  LoadMoves();
  hub.charaSebSetWData_ = Load<CharaSebSetWData>("charaSebSetWData.txt");
  hub.charaSebWData_ = Load<CharaSebWData>("charaSebWData.txt");
  const auto frames = [&](int set, int facing) {
    const Ptr<CharaSebWData> row = CharaSebSetWData::Get_charaSebWData(set, facing);
    return row ? row->Get_sebFNum() : 0;
  };
  for (const Ref<ActionData>& move : hub.actionData_) {
    SCOPED_TRACE(move->tag_.Utf8());
    for (int step = 0; step < move->Get_animeNum(); step++) {
      for (int person = 0; person < move->Get_charaNum(); person++) {
        const int set = move->chara_seb_[step][person];
        const int frame = move->chara_sebF_[step][person];
        ASSERT_TRUE(set >= 0 && set < hub.charaSebSetWData_.Length()) << step << " " << person;
        EXPECT_EQ(hub.charaSebSetWData_[set]->Is_matchSeb(), move->Is_matchSeb())
            << hub.charaSebSetWData_[set]->name_.Utf8() << " in step " << step;
        EXPECT_TRUE(move->chara_direct_[step][person] >= 0 &&
                    move->chara_direct_[step][person] < 4);
        for (int facing = 0; facing < 4; facing++) {
          EXPECT_LT(frame, frames(set, facing)) << hub.charaSebSetWData_[set]->name_.Utf8()
                                                << " step " << step << " facing " << facing;
        }
      }
    }
  }
  // The poses that other parts ask for by number.
  EXPECT_GT(frames(ActionData::data_upCorner->chara_seb_[0][0], 1), 2);
  for (const int facing : {1, 2}) {
    EXPECT_GT(frames(ActionData::data_toRope->chara_seb_[0][0], facing), 1);
  }
  EXPECT_EQ(ActionData::data_repressed->chara_rotate_[0][0] % 180, 90);
}

// The lying frames are drawn flat on the mat, so a wrestler shown in one is turned by no more
// than a tilt from flat (face up, or over on the other side), nor turns through upright on his
// way into it: a quarter turn would stand him on his head or his feet. Only a wrestler held up
// off the mat, as in a piledriver, may hang head down.
TEST_P(MatchContentTest, NoOneLyingOnTheMatStandsOnEnd) {
  LoadMoves();
  const int lyingSet = ActionData::data_down_supine_headBack->chara_seb_[0][0];
  const int lyingFrames[] = {ActionData::data_down_supine_headBack->chara_sebF_[0][0],
                             ActionData::data_down_prone_headBack->chara_sebF_[0][0]};
  ASSERT_EQ(ActionData::data_down_prone_headBack->chara_seb_[0][0], lyingSet);
  const auto upright = [](int turn) {
    const int offFlat = ((turn % 180) + 180) % 180;
    return offFlat > 45 && offFlat < 135;
  };
  for (const Ref<ActionData>& move : hub.actionData_) {
    SCOPED_TRACE(move->tag_.Utf8());
    for (int step = 0; step < move->Get_animeNum(); step++) {
      const bool turning = step > 0 && move->rotateAnime_[step] != 0 &&
                           !move->IsSpProc(ActionData::SPPROCTYPE_NOTINANIME);
      for (int person = 0; person < move->Get_charaNum(); person++) {
        const int frame = move->chara_sebF_[step][person];
        if (move->chara_seb_[step][person] != lyingSet ||
            std::find(std::begin(lyingFrames), std::end(lyingFrames), frame) ==
                std::end(lyingFrames) ||
            move->chara_oy_anime_[step][person] > 0) {
          continue;
        }
        EXPECT_FALSE(upright(move->chara_rotate_[step][person]))
            << "step " << step << " person " << person;
        if (turning) {
          EXPECT_FALSE(upright(move->chara_rotate_[step - 1][person]))
              << "turning into step " << step << " person " << person;
        }
      }
    }
  }
}

// Whoever is floored can be pinned: the hard hit and every throw and hold end on a lying motion,
// a hit while lying returns to the same way of lying, and lying, standing, walking, running and
// staggering go on until something else starts.
TEST_P(MatchContentTest, EveryWayDownEndsLying) {
  LoadMoves();
  const auto lying = [&](int id) {
    return id >= 0 && id < hub.actionData_.Length() && hub.actionData_[id]->Is_action_down();
  };
  EXPECT_TRUE(lying(ActionData::data_hit_middle->regist_finishAnimeDataId_));
  const std::pair<Ptr<ActionData>, Ptr<ActionData>> returns[] = {
      {ActionData::data_down_supine_headBack_damage, ActionData::data_down_supine_headBack},
      {ActionData::data_down_supine_headFront_damage, ActionData::data_down_supine_headFront},
      {ActionData::data_down_prone_headBack_damage, ActionData::data_down_prone_headBack},
      {ActionData::data_down_prone_headFront_damage, ActionData::data_down_prone_headFront}};
  for (const auto& [hit, rest] : returns) {
    EXPECT_EQ(hit->regist_finishAnimeDataId_, rest->id_) << hit->tag_.Utf8();
  }
  for (const Ref<ActionData>& move : hub.actionData_) {
    SCOPED_TRACE(move->tag_.Utf8());
    if (move->Is_action_down()) {
      for (const int hit : move->attack_postureActionDataId_) {
        EXPECT_TRUE(hit == -1 ||
                    (hit < hub.actionData_.Length() && hub.actionData_[hit]->Is_action_damage()));
      }
    }
    // Even a light throw floors one whose posture it pushes over the edge.
    if (move->attackType_ == ActionData::ATTACKTYPE_THROW ||
        (move->attackType_ == ActionData::ATTACKTYPE_SUBMISSION &&
         !move->Check(ActionData::FLAG_NOTUSE))) {
      EXPECT_TRUE(lying(move->regist_finishAnimeDataId_damage_));
    }
  }
  for (const Ptr<ActionData> looping :
       {ActionData::data_down_supine_headBack, ActionData::data_down_supine_headFront,
        ActionData::data_down_prone_headBack, ActionData::data_down_prone_headFront,
        ActionData::data_stance, ActionData::data_move, ActionData::data_run,
        ActionData::data_middleDamage}) {
    EXPECT_TRUE(looping->IsSpProc(ActionData::SPPROCTYPE_ANIMELOOP)) << looping->tag_.Utf8();
  }
}

// The referee's count shows its hand raised, coming down, on the mat and held short of it at a
// kick-out: the count picks these four frames by number, in every facing.
TEST_P(MatchContentTest, TheRefereesCountHasItsFourFrames) {
  ASSERT_TRUE(archive_) << "the packed tables are missing";
  hub.charaSebSetData_ = Load<CharaSebSetData>("charaSebSetData.txt");
  hub.charaSebData_ = Load<CharaSebData>("charaSebData.txt");
  CharaSebSetData::Setting();
  const Ptr<CharaSebSetData> count = CharaSebSetData::data_referee_count;
  ASSERT_TRUE(count);
  EXPECT_TRUE(count->IsSpProc(CharaSebSetData::SPPROCTYPE_REFEREE_COUNT));
  ASSERT_EQ(count->animeFrame_.Length(), 4);
  for (int facing = 0; facing < 4; facing++) {
    const Ptr<CharaSebData> row = CharaSebSetData::Get_charaSebData(count->id_, facing);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->sebInfo_newVer_[CharaSebData::PARTS_SEBID_BODY].Length(), 4) << facing;
  }
}

TEST_P(MatchContentTest, TheOtherMatchTablesLoad) {
  ASSERT_TRUE(archive_) << "the packed tables are missing";
  hub.mapchipMatchData_ = Load<MapchipMatchData>("mapchip_match.txt");
  hub.battlePicData_ = Load<BattlePicData>("battlePicData.txt");
  hub.comboStrData_ = Load<ComboStrData>("comboStrData.txt");
  hub.actionCombiData_ = Load<ActionCombiData>("actionCombiData.txt");
  hub.actionSetData_ = Load<ActionSetData>("actionSetData.txt");
  hub.actionData_ = Load<ActionData>("actionData.txt");
  ActionData::Setting();
  ComboStrData::Setting();
  EXPECT_GT(hub.actionCombiData_.Length(), 0);
  EXPECT_GT(hub.actionSetData_.Length(), 0);
  bool raised = false;
  bool ringBase = false;
  for (const auto& tile : hub.mapchipMatchData_) {
    raised = raised || tile->groundAy_ > 0;
    ringBase = ringBase || tile->IsSpProc(MapchipMatchData::SPPROCTYPE_RING_LEFTBTM);
    EXPECT_EQ(tile->tenantDataId_, -1);
  }
  EXPECT_TRUE(raised);
  EXPECT_TRUE(ringBase);
  for (const int figures : {2, 4, 6}) {
    const Ptr<BattlePicData> layout = BattlePicData::Get_drawBattlePicData(figures);
    ASSERT_TRUE(layout) << figures;
    for (int f = 0; f < figures; f++) {
      const int move = layout->actionDataId_[f];
      ASSERT_TRUE(move >= 0 && move < hub.actionData_.Length());
      EXPECT_LT(layout->animeIndex_[f], hub.actionData_[move]->Get_animeNum());
      EXPECT_TRUE(layout->Get_drawIndex(f) >= 0 && layout->Get_drawIndex(f) < figures);
    }
  }
  // The card of a singles bout stands its two wrestlers on the stage's canvas, 155 to 173 down
  // the view (the picture's bottom rows, from 173, are the ring's apron), with each name under
  // his feet and clear of the card's lower plate at 188.
  for (const auto& layout : hub.battlePicData_) {
    if (layout->num_ != 2) continue;
    for (int f = 0; f < 2; f++) {
      const int feet = 189 + layout->offsetY_[f];
      const int name = 189 + layout->nameOffsetY_[f];
      EXPECT_TRUE(feet >= 155 && feet <= 173) << layout->tag_.Utf8() << " " << feet;
      EXPECT_TRUE(name > feet && name + 10 <= 188) << layout->tag_.Utf8() << " " << name;
    }
  }
#define QUILMAR_EXPECT_TITLE(key, name) EXPECT_TRUE(ComboStrData::data_##name) << #name;
  QUILMAR_COMBO_TITLES(QUILMAR_EXPECT_TITLE)
#undef QUILMAR_EXPECT_TITLE
}

// Every moment of the match has lines to say, in the run's language, and the seats include a block
// for each side, one where the wrestlers who watch can sit and one for the cheer leader.
TEST_P(MatchContentTest, TheCommentaryAndTheSeatsLoad) {
  ASSERT_TRUE(archive_) << "the packed tables are missing";
  hub.commentaryCommentData_ = Load<CommentaryCommentData>("commentaryCommentData.txt");
  hub.commentaryData_ = Load<CommentaryData>("commentaryData.txt");
  hub.matchGuestPosData_ = Load<MatchGuestPosData>("matchGuestPosData.txt");
  CommentaryData::Setting();
  MatchGuestPosData::Setting();
#define QUILMAR_EXPECT_MOMENT(key, name) EXPECT_TRUE(CommentaryData::data_##name) << #name;
  QUILMAR_COMMENTARY_MOMENTS(QUILMAR_EXPECT_MOMENT)
#undef QUILMAR_EXPECT_MOMENT
  const bool english = String(GetParam()).Length() > 0;
  for (const Ref<CommentaryData>& moment : hub.commentaryData_) {
    SCOPED_TRACE(moment->tag_.Utf8());
    EXPECT_GT(moment->commentary_comment_dataId_.Length(), 0);
    EXPECT_GT(moment->commentary_time_, 0);
    for (const int line : moment->commentary_comment_dataId_) {
      ASSERT_TRUE(line >= 0 && line < hub.commentaryCommentData_.Length());
      const String text = hub.commentaryCommentData_[line]->name_;
      EXPECT_GT(text.Length(), 0);
      if (!english) continue;
      const String shown = StringUtil::Replace(text, "<技名>", "");
      for (int i = 0; i < shown.Length(); i++) EXPECT_LT(shown[i], 0x3000) << text.Utf8();
    }
  }
  // Every line the bar shows is a whole sentence, closed as one.
  const String closings = "!?.。！？…」";
  for (const Ref<CommentaryCommentData>& line : hub.commentaryCommentData_) {
    const String text = line->name_;
    ASSERT_GT(text.Length(), 0) << line->tag_.Utf8();
    EXPECT_TRUE(closings.Contains(text[text.Length() - 1])) << text.Utf8();
  }
  // The moves name lines of the same table.
  LoadMoves();
  int spoken = 0;
  for (const Ref<ActionData>& move : hub.actionData_) {
    for (const auto* lines :
         {&move->commentaryAnime_comment_dataId_, &move->commentaryHit_comment_dataId_}) {
      spoken += lines->Length();
      for (const int line : *lines) {
        EXPECT_TRUE(line >= 0 && line < hub.commentaryCommentData_.Length()) << move->tag_.Utf8();
      }
    }
  }
  EXPECT_GT(spoken, 0);
  // Every attack a wrestler can use is spoken of when it lands, so the bar carries the bout and
  // not only its big moments; the ordinary blows and holds below the lines of the combos.
  for (const Ref<ActionData>& move : hub.actionData_) {
    if (move->attackType_ == ActionData::ATTACKTYPE_NONE || move->Check(ActionData::FLAG_NOTUSE)) {
      continue;
    }
    SCOPED_TRACE(move->tag_.Utf8());
    EXPECT_GT(move->commentaryHit_comment_dataId_.Length(), 0);
    EXPECT_GT(move->commentaryHit_rate_, 0);
    EXPECT_GT(move->commentaryHit_priority_, 0);
    EXPECT_LE(move->commentaryHit_priority_,
              CommentaryData::data_completeCombo_hit->commentary_priority_);
  }
  EXPECT_EQ(MatchGuestPosData::matchGuestPosDataList.Size(), hub.matchGuestPosData_.Length());
  bool sides[2] = {}, watchers = false, leader = false;
  for (const Ref<MatchGuestPosData>& block : hub.matchGuestPosData_) {
    for (const auto* pair :
         {&block->offPos_, &block->num_, &block->ma_, &block->addSeatX_, &block->addSeatZ_}) {
      EXPECT_EQ(pair->Length(), 2) << block->tag_.Utf8();
    }
    ASSERT_TRUE(block->direct_ >= 0 && block->direct_ <= 3);
    sides[block->direct_ / 2] = true;
    watchers = watchers || block->direct_ % 2 == 1;
    leader = leader || block->direct_ == 2;
  }
  EXPECT_TRUE(sides[0] && sides[1] && watchers && leader);
}

// Every draw on time is told by the same moment, and only a tournament's goes on to the judges:
// its lines say a draw, with no word of a decision that a match outside a tournament never gets.
TEST_P(MatchContentTest, TheDrawsLinesPromiseNoJudges) {
  ASSERT_TRUE(archive_) << "the packed tables are missing";
  hub.commentaryCommentData_ = Load<CommentaryCommentData>("commentaryCommentData.txt");
  hub.commentaryData_ = Load<CommentaryData>("commentaryData.txt");
  CommentaryData::Setting();
  const Ptr<CommentaryData> draw = CommentaryData::data_call_draw_tournament;
  ASSERT_TRUE(draw);
  ASSERT_GT(draw->commentary_comment_dataId_.Length(), 0);
  for (const int line : draw->commentary_comment_dataId_) {
    ASSERT_TRUE(line >= 0 && line < hub.commentaryCommentData_.Length());
    const std::string text = hub.commentaryCommentData_[line]->name_.Utf8();
    for (const char* word : {"判定", "judge", "decision"}) {
      EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
  }
}

// The venues of organizations 0 to 3: the ring stands in the middle on one base tile with its 4 x 4
// tiles raised and each showing its own piece, the entrances and every seat lie on the floor inside
// the map, no seat stands on an aisle (the one kind above the floor that is not raised), and no two
// venues look alike.
TEST_P(MatchContentTest, TheFourVenuesHoldTheRingAndTheSeats) {
  ASSERT_TRUE(archive_) << "the packed tables are missing";
  hub.mapchipMatchData_ = Load<MapchipMatchData>("mapchip_match.txt");
  hub.matchGuestPosData_ = Load<MatchGuestPosData>("matchGuestPosData.txt");
  JarInflater maps(RecordStore::ReadRecord(quilmar::main::AppData::RS_RESOURCE,
                                           quilmar::main::AppData::RSRES_MAP));
  std::set<std::set<int>> looks;
  for (const char* entry :
       {"match00.gamemap", "match01.gamemap", "match02.gamemap", "match03.gamemap"}) {
    SCOPED_TRACE(entry);
    const Bytes bytes = maps.GetData(entry);
    ASSERT_TRUE(bytes && bytes.Length() > 0);
    const quilmar::game::MapFile file = quilmar::game::MapFile::Parse(JString::New(bytes));
    ASSERT_GE(file.width, 14);
    ASSERT_GE(file.height, 14);
    // Per square, the kind on each layer; the uppermost (lowest numbered) layer decides.
    std::map<std::pair<int, int>, std::map<int, std::pair<int, int>>> squares;
    std::set<int> kinds;
    for (const auto& layer : file.layers) {
      for (const auto& cell : layer) {
        ASSERT_TRUE(cell.id >= 0 && cell.id < hub.mapchipMatchData_.Length());
        squares[{cell.x, cell.y}][hub.mapchipMatchData_[cell.id]->layerId_] = {cell.id, cell.frame};
        kinds.insert(cell.id);
      }
    }
    looks.insert(kinds);
    const auto top = [&](int x, int y) -> std::pair<int, int> {
      const auto square = squares.find({x, y});
      if (square == squares.end() || square->second.empty()) return {-1, 0};
      return square->second.begin()->second;
    };
    int bases = 0;
    int bx = 0;
    int by = 0;
    for (int y = 0; y < file.height; y++) {
      for (int x = 0; x < file.width; x++) {
        ASSERT_NE(top(x, y).first, -1) << x << "," << y << " has no floor";
        if (hub.mapchipMatchData_[top(x, y).first]->IsSpProc(
                MapchipMatchData::SPPROCTYPE_RING_LEFTBTM)) {
          bases++;
          bx = x;
          by = y;
        }
      }
    }
    ASSERT_EQ(bases, 1);
    // The camera rests on the middle tile of the venue, where the ring's middle must stand.
    EXPECT_EQ(bx + 2, file.width / 2);
    EXPECT_EQ(by + 2, file.height / 2);
    const auto raised = [&](int x, int y) {
      return hub.mapchipMatchData_[top(x, y).first]->groundAy_ > 0;
    };
    for (int y = 0; y < file.height; y++) {
      for (int x = 0; x < file.width; x++) {
        const bool ring = x >= bx && x < bx + 4 && y >= by && y < by + 4;
        EXPECT_EQ(raised(x, y), ring) << x << "," << y;
        if (ring) {
          EXPECT_EQ(top(x, y).second, (x - bx) + 4 * (y - by)) << x << "," << y;
        }
      }
    }
    // The team entrances, four tiles before the ring and eight after it.
    for (const int d : {-4, 8}) {
      ASSERT_TRUE(bx + d >= 0 && by + d >= 0 && bx + d < file.width && by + d < file.height);
      EXPECT_FALSE(raised(bx + d, by + d));
    }
    for (const Ref<MatchGuestPosData>& block : hub.matchGuestPosData_) {
      SCOPED_TRACE(block->tag_.Utf8());
      const bool rows = block->direct_ % 2 == 0;
      const int lines = rows ? block->num_[1] : block->num_[0];
      for (int j = 0; j < lines; j++) {
        const int seats = rows ? block->num_[0] + j * block->addSeatX_[0]
                               : block->num_[1] + j * block->addSeatZ_[0];
        for (int k = 0; k < seats; k++) {
          const int x = bx * 100 + block->offPos_[0] +
                        (rows ? k * block->ma_[0] + j * block->addSeatX_[1] : j * block->ma_[0]);
          const int z = by * 100 + block->offPos_[1] +
                        (rows ? j * block->ma_[1] : k * block->ma_[1] + j * block->addSeatZ_[1]);
          ASSERT_TRUE(x >= 0 && z >= 0 && x < file.width * 100 && z < file.height * 100)
              << x << "," << z;
          EXPECT_FALSE(raised(x / 100, z / 100)) << x << "," << z;
          EXPECT_NE(hub.mapchipMatchData_[top(x / 100, z / 100).first]->layerId_,
                    Mapchip::DATALAYER_GROUND2)
              << x << "," << z << " is on an aisle";
        }
      }
    }
  }
  EXPECT_EQ(looks.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchContentTest, ::testing::Values("", "English.lproj/"));

}  // namespace
