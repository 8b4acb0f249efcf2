#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/SynchroAction.h"
#include "game/town/Camera.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using pivra::morla::m3d4::util3d::Vector3D;
using quilmar::data::ActionData;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::BattleThread;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::SynchroAction;

// A move row of one person whose cells are those of a still move but the given ones; cell 6 lists
// the steps' times.
String Move(std::initializer_list<std::pair<int, std::string>> given) {
  std::string zeros = "0";
  for (const auto& [index, text] : given) {
    if (index != 6) continue;
    for (const char c : text) zeros += c == '&' ? "&0" : "";
  }
  std::vector<std::string> cells(60, "0");
  for (int perStep = 6; perStep <= 28; perStep++) cells[static_cast<size_t>(perStep)] = zeros;
  for (const int list : {29, 30, 35, 38, 45, 49, 54, 55, 56, 58}) {
    cells[static_cast<size_t>(list)] = "";
  }
  cells[40] = "0&0&0&0&0&0&0";
  cells[53] = "-1";
  cells[57] = "-1";
  for (const auto& [index, text] : given) cells[static_cast<size_t>(index)] = text;
  std::string line;
  for (size_t i = 0; i < cells.size(); i++) line += (i ? "\t" : "") + cells[i];
  return String(line);
}

// Two persons of one step; the second stands 12 pixels from the first.
String Pair() {
  std::initializer_list<std::pair<int, std::string>> cells = {
      {0, "4"},    {6, "10"},   {8, "0,0"},  {9, "0,0"},  {10, "0,12"}, {11, "0,0"},
      {12, "0,0"}, {13, "0,0"}, {14, "0,0"}, {15, "0,0"}, {16, "0,0"},  {17, "0,0"},
      {18, "0,0"}, {19, "0,0"}, {20, "0,0"}, {21, "0,0"}, {59, "2"}};
  return Move(cells);
}

constexpr int STILL = 0;
constexpr int LOOP = 1;
constexpr int SHIFTED = 2;
constexpr int AFTER = 3;
constexpr int PAIR = 4;

class PersonAnimeTest : public test::RowsTest {
 protected:
  PersonAnimeTest() {
    LoadPeople({PersonRow(0)});
    hub.udat_ = &state;
    hub.actionData_ = decltype(hub.actionData_){
        MakeRef<ActionData>(Move({{0, "0"}, {6, "4&6"}})),
        MakeRef<ActionData>(Move({{0, "1"}, {3, "16"}, {6, "5"}})),
        MakeRef<ActionData>(Move({{0, "2"}, {6, "10"}, {10, "7"}, {59, "2"}})),
        MakeRef<ActionData>(Move({{0, "3"}, {6, "10"}})), MakeRef<ActionData>(Pair())};
    for (int i = 0; i < hub.actionData_.Length(); i++) hub.actionData_[i]->id_ = i;
    hub.actionData_[STILL]->regist_finishAnimeDataId_ = AFTER;
    hub.actionData_[LOOP]->regist_finishAnimeDataId_ = AFTER;
    ActionData::data_middleDamage = hub.actionData_[AFTER];
    ActionData::data_stance = hub.actionData_[AFTER];
    Character2::Setting();
    person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_MATCHCHARA, 0, 0, 0);
  }
  void Play(int move) {
    person->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = move;
    person->paramI_[Character2::PARAMI_ANIME_CNT] = 0;
    person->planningActionInfoList_.Clear();
  }
  Ref<Character2> person;
};

TEST_F(PersonAnimeTest, AMoveEndsAtItsTimeAndALoopWaitsForItsStepToBeDone) {
  Play(STILL);
  for (int frame = 1; frame < 10; frame++) person->Update_anime();
  EXPECT_TRUE(person->planningActionInfoList_.IsEmpty());
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_ANI_INDEX], 1);
  person->Update_anime();
  ASSERT_EQ(person->planningActionInfoList_.Size(), 1);
  const auto next = person->planningActionInfoList_[0];
  EXPECT_EQ(next->Get_actionDataId(), AFTER);
  EXPECT_EQ(next->Get_actionType(), ActionInfo::ACTIONTYPE_WAIT);
  EXPECT_EQ(next->Get_directType(), Character2::DIRECTTYPE_TARGET);

  Play(LOOP);
  for (int frame = 1; frame <= 12; frame++) person->Update_anime();
  EXPECT_TRUE(person->planningActionInfoList_.IsEmpty());
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_CNT], 12);
  person->On_gameFlag2(Character2::GAMEFLAG2_STEPOK_PLANNING);
  person->Update_anime();
  EXPECT_EQ(person->planningActionInfoList_.Size(), 1);
}

TEST_F(PersonAnimeTest, AHeldFrameStandsStillButAMoveAtItsTimeStillEnds) {
  Play(STILL);
  person->paramI_[Character2::PARAMI_ANIME_CNT] = 10;
  person->On_gameFlag2(Character2::GAMEFLAG2_NOT_ANIME);
  person->Update_anime();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_CNT], 10);
  EXPECT_EQ(person->planningActionInfoList_.Size(), 1);
  Play(STILL);
  person->Update_anime();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_CNT], 0);
}

TEST_F(PersonAnimeTest, OffsetsAreMirroredForALeftFacingAndTheAnchorIsTheOwnPosition) {
  person->pos_.Set(250, 0, 320);
  Play(SHIFTED);
  person->Change_direct(1);
  person->Update_animeDrawInfo(false);
  const int right = person->paramI_[Character2::PARAMI_ANIME_DRAW_AX];
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_IS_FACERIGHT], 1);
  person->Change_direct(2);
  person->Update_animeDrawInfo(false);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_AX], -right);
  EXPECT_NE(right, 0);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_IS_FACERIGHT], 0);
  FixedArray<int, 2> camera{};
  Camera::ConvertGlobalToCamera(person->pos_, camera);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_PX_BASE], camera[0]);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_PY_BASE], camera[1]);
  // A match wrestler off any venue tile stands on the floor.
  EXPECT_EQ(person->shadowPos_, Vector3D(250, 0, 320));

  ActionData::data_repressed = hub.actionData_[SHIFTED];
  person->Update_animeDrawInfo(false);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_AX], 0);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_ROTATE], 270);
  person->Change_direct(0);
  person->Update_animeDrawInfo(false);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_ROTATE], 90);
}

TEST_F(PersonAnimeTest, TheSecondActorOfAnExchangeStandsOnItsAnchorAndTheFirstIsNever) {
  auto partner = MakeRef<Character2>();
  partner->Init_param(Character2::OBJTYPE_MATCHCHARA, 1, 0, 0);
  auto battle = MakeRef<BattleThread>();
  auto synchro = MakeRef<SynchroAction>();
  synchro->charaList_team1_.Add(partner);
  synchro->charaList_team2_.Add(person);
  synchro->synchroGPos_.Set(400, 0, 400);
  synchro->Set_synchroDirect(1);
  synchro->paramI_[SynchroAction::PARAMI_SYNCHRO_PX] = 77;
  battle->synchroActionList_.Add(synchro);
  for (const auto& p : {person, partner}) {
    p->battleThread_ = battle;
    p->paramI_[Character2::PARAMI_ACTIONINFO_ROOT] = Character2::ACTIONINFOROOT_SYNCHROACTION;
    p->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = PAIR;
  }
  auto held = MakeRef<ActionInfo>();
  held->Set_actionDataId(PAIR, 1);
  person->now_actionInfo_ = held;
  person->pos_.Set(10, 5, 10);
  person->Update_animeDrawInfo(false);
  Vector3D offset;
  Camera::ConvertScreenToGlobal(FixedArray<int, 2>{12, 0}, offset);
  EXPECT_FLOAT_EQ(person->pos_.GetX(), 400 + offset.GetX());
  EXPECT_FLOAT_EQ(person->pos_.GetZ(), 400 + offset.GetZ());
  EXPECT_FLOAT_EQ(person->pos_.GetY(), 5);  // keeps its own height
  EXPECT_EQ(person->paramI_[Character2::PARAMI_ANIME_DRAW_PX_BASE], 77);
  EXPECT_TRUE(person->Check_gameFlag2(Character2::GAMEFLAG2_DRAW_SYNCHRO_NOTDRAW));

  // An actor index beyond the move's persons counts as the first actor.
  held->Set_actionDataId(PAIR, 2);
  person->pos_.Set(10, 5, 10);
  person->Update_animeDrawInfo(false);
  EXPECT_EQ(person->pos_, Vector3D(10, 5, 10));
  EXPECT_TRUE(person->Check_gameFlag2(Character2::GAMEFLAG2_DRAW_SYNCHRO_ACTER));
  for (const auto& p : {person, partner}) p->Dispose();
}

TEST_F(PersonAnimeTest, ATownPersonsFrameRunsItsMoveClockAndMakesNoRingChoice) {
  auto walker = MakeRef<Character2>();
  walker->Init_param(Character2::OBJTYPE_CHARA, 3, 0, 0);
  walker->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = SHIFTED;
  hub.actionData_[SHIFTED]->regist_finishAnimeDataId_ = -1;
  walker->pos_.Set(120, 0, 80);
  for (int i = 0; i < 30; i++) walker->Update_top();
  TakeErrors();  // the move editor's test comes from parts not built here
  EXPECT_EQ(walker->paramI_[Character2::PARAMI_ANIME_CNT], 30);
  EXPECT_EQ(walker->paramI_[Character2::PARAMI_SEBCNT], 30);
  EXPECT_EQ(walker->paramI_[Character2::PARAMI_STATECNT], 30);
  EXPECT_NE(walker->paramI_[Character2::PARAMI_ANIME_DRAW_AX], 0);
  FixedArray<int, 2> camera{};
  Camera::ConvertGlobalToCamera(walker->pos_, camera);
  EXPECT_EQ(walker->paramI_[Character2::PARAMI_ANIME_DRAW_PX], camera[0]);
  EXPECT_TRUE(walker->planningActionInfoList_.IsEmpty());
}

TEST_F(PersonAnimeTest, APracticeWrestlerWithoutABookedRingWalksOut) {
  ActionData::data_move = hub.actionData_[STILL];
  auto wrestler = MakeRef<Character2>();
  wrestler->Init_param(Character2::OBJTYPE_CHARA, 4, 0, 0);
  wrestler->On_gameFlag3(Character2::GAMEFLAG3_PLACTICE_MATCHCHARA);
  wrestler->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = STILL;
  wrestler->Update_top();
  TakeErrors();  // the action handlers and the node route come from parts not built here
  ASSERT_FALSE(wrestler->planningActionInfoList_.IsEmpty());
  EXPECT_EQ(wrestler->planningActionInfoList_.LastElement()->Get_actionType(),
            ActionInfo::ACTIONTYPE_CHANGE_CLOTHES);
}

}  // namespace
