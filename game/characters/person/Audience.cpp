// An audience member on its chair: at rest, or for a few frames calling out, cheering or raising
// an arm, often with a balloon naming a wrestler, and the more often the more excited the crowd.
// Spectators swap their seated sprite set; watching wrestlers play the seated moves.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CharaSebSetData;

namespace {

// Runs a small state machine held in three paramI_ slots: the state, the frames spent in it and
// its length. Update_matchGuestAction counts the frames and either waits for the running action to
// end or draws whether a new one begins. Change_matchGuestState writes the three slots, may
// register a balloon, and then switches picture and smile together. A person with a character row
// that is not a guest row is taken as a wrestler, which decides the odds, the wording and whether
// a move or a sprite set is shown.
bool Is_watchingWrestler(const Character2& person) {
  const Ptr<data::CharacterData> row = person.Get_characterData();
  return row && !row->Is_guestData();
}

Ptr<CharaSebSetData> Seated_seb(int state) {
  switch (state) {
    case Character2::MATCHGUEST_STATE_A_VOICE: return CharaSebSetData::data_sit_voice;
    case Character2::MATCHGUEST_STATE_A_CHEER: return CharaSebSetData::data_sit_cheer;
    case Character2::MATCHGUEST_STATE_A_ARM: return CharaSebSetData::data_sit_armRaise;
    default: return CharaSebSetData::data_sit;
  }
}

Ptr<ActionData> Seated_move(int state) {
  switch (state) {
    case Character2::MATCHGUEST_STATE_A_VOICE: return ActionData::data_data_practice_sit_voice;
    case Character2::MATCHGUEST_STATE_A_CHEER: return ActionData::data_data_practice_sit_cheer;
    case Character2::MATCHGUEST_STATE_A_ARM: return ActionData::data_data_practice_sit_arm;
    default: return ActionData::data_data_practice_sit;
  }
}

}  // namespace

void Character2::Update_matchGuestAction() {
  paramI_[PARAMI_MATCHGUEST_STATECNT] += 1;
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  int e = GameUtil::RateConvert(director->Get_matchGuestVoltage(), 0, 50, 0, 1000, true);
  // The return also covers the call that ends an action, so a new one can start one call later at
  // the earliest.
  if (paramI_[PARAMI_MATCHGUEST_STATE] != MATCHGUEST_STATE_NORMAL) {
    if (paramI_[PARAMI_MATCHGUEST_STATECNT] >= paramI_[PARAMI_MATCHGUEST_TIME]) {
      Change_matchGuestState(MATCHGUEST_STATE_NORMAL, 0);
    }
    return;
  }
  // During a three count the excitement is set to its top whatever the voltage, so this has to
  // stand between the conversion above and the odds below.
  if (director->Get_nowRefereeState() == REFEREE_STATE_3COUNT) e = 1000;
  const bool wrestler = Is_watchingWrestler(*this);
  // The odds are out of 10000 per call: 110 to 200 for a wrestler, 10 to 100 for the others.
  const int chance = wrestler ? GameUtil::RateConvert(e, 0, 1000, 110, 200, true)
                              : GameUtil::RateConvert(e, 0, 1000, 10, 100, true);
  if (GameUtil::Random(10000) >= chance) return;
  const int state =
      GameUtil::GetAryRateIndex2(wrestler ? MATCHGUEST_STATE_RAND_CHARA : MATCHGUEST_STATE_RAND);
  const int time = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, 30, 80, true);
  Change_matchGuestState(state, time);
}

void Character2::Change_matchGuestState(int matchGuestState, int actionTime) {
  // The resting state is entered with a length of 0, which is not read, as the length is compared
  // only in the other states.
  paramI_[PARAMI_MATCHGUEST_STATE] = matchGuestState;
  paramI_[PARAMI_MATCHGUEST_STATECNT] = 0;
  paramI_[PARAMI_MATCHGUEST_TIME] = actionTime;
  const bool wrestler = Is_watchingWrestler(*this);
  const Ptr<MatchManager> director = MatchManager::GetInstance();
  const Ptr<data::CharacterData> row = Get_characterData();
  const bool firstVoice =
      Check_gameFlag3(GAMEFLAG3_MATCHGUEST_FIRSTVOICE) ||
      (row && row->Check_gameFlag(data::CharacterData::GAMEFLAG_MATCHENTER_FIRSTVOICE));
  // While the match is in its entrance stage, a person marked for the first voice gets no balloon
  // here, but picture and face still change.
  const bool entrance = director->Is_state(MatchManager::STATE_ENTER) && firstVoice;
  if (matchGuestState == MATCHGUEST_STATE_A_VOICE && apdat_ && apdat_->Is_qualityDraw() &&
      !entrance) {
    if (director->Is_state(MatchManager::STATE_RESULT)) {
      const Ref<Character2> winner = director->Get_winTeamChara();
      // A watching wrestler names the winner only when team 0 has won; other spectators name
      // either side's winner.
      if (winner && (!wrestler || winner->Get_teamId() == 0)) {
        Regist_charaFukidashi(CF_ID_WRESTLING_MATCHGUEST_WIN, 0,
                              winner->Get_name(true, false, winner->Get_teamId()), false);
      }
    } else if (GameUtil::Random(100) <= 59) {
      Regist_charaFukidashi(CF_ID_WRESTLING_MATCHGUEST_CHEER, 0, "", false);
    } else {
      const int team = Get_teamId();
      // The director's current battle comes first, the person's own battle only when there is
      // none.
      const Ref<BattleThread> battle =
          director->Get_battleThread() ? director->Get_battleThread() : battleThread_;
      Ref<Character2> named;
      if (battle && (team == 0 || team == 1)) {
        named = battle->update_mainChara_[team];
        // With no main wrestler set, a random one of the side is named; an empty side, or a team
        // other than 0 and 1, leaves nobody to name and no balloon.
        if (!named) {
          const Vector<Ref<Character2>> side = battle->Get_teamCharaList(team);
          if (!side.IsEmpty()) named = side[GameUtil::Random(side.Size())];
        }
      }
      if (named) {
        Regist_charaFukidashi(CF_ID_WRESTLING_MATCHGUEST_CHARA, 0,
                              named->Get_name(true, false, named->Get_teamId()), false);
      }
    }
  }
  // This part runs for each change, with or without a balloon; a missing move or sprite set leaves
  // the old picture.
  if (wrestler) {
    if (const Ptr<ActionData> move = Seated_move(matchGuestState)) Start_anime(move->id_, 0);
  } else if (const Ptr<CharaSebSetData> seb = Seated_seb(matchGuestState)) {
    Change_seb(seb->id_);
  }
  if (matchGuestState != MATCHGUEST_STATE_NORMAL) {
    On_gameFlag(GAMEFLAG_FACE_SMILE | GAMEFLAG_FACE_MOUTH_OPEN);
  } else {
    Off_gameFlag(GAMEFLAG_FACE_SMILE | GAMEFLAG_FACE_MOUTH_OPEN);
  }
}

}  // namespace quilmar::game
