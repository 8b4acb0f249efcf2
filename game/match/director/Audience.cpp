// The match audience: a chair at every seat of the venue's seat blocks, spectators on them as the
// opponent's audience evaluation allows, and the promotion's idle wrestlers among them.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchGuestPosData.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchObj.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::CharacterData;
using data::MatchGuestPosData;

namespace {

// At most this many of the promotion's wrestlers watch.
constexpr int CHEER_CHARA_MAX = 12;

// A missing array, or one too short for the index, reads as 0. A seat block without its counts
// therefore yields no seats, and one without offsets starts at the ring's base position.
int Pair(const Array<int>& pair, int index) {
  return pair && index < pair.Length() ? pair[index] : 0;
}

}  // namespace

// Rebuilds the work list on each call. A row qualifies by its found state or by the organization's
// bit in its appearance flags; either one is enough.
Vector<Ptr<CharacterData>> MatchManager::Get_matchGuestDataList(
    Ptr<data::OrganizationData> organizationData) {
  work_matchGuestDataList = Vector<Ptr<CharacterData>>();
  const int orgId = organizationData ? organizationData->id_ : 0;
  // Organization ids count from 1 here: id 1 tests bit 0, id 5 bit 4. With no organization the id
  // is 0, which is clamped to bit 0 as well. The remainder keeps the shift below 32, so id 33
  // comes back to bit 0.
  const int b = orgId - 1 > 0 ? orgId - 1 : 0;
  const uint32_t bit = 1u << static_cast<uint32_t>(b % 32);
  const Vector<Ptr<CharacterData>>& rows = CharacterData::data_guestList;
  for (int i = 0; i < rows.Size(); i++) {
    const Ptr<CharacterData> row = rows[i];
    if (!row) continue;
    if (row->state_ == data::BaseData::STATE_FINDED ||
        (static_cast<uint32_t>(row->customerAppearFlag_) & bit) != 0) {
      work_matchGuestDataList.Add(row);
    }
  }
  return work_matchGuestDataList;
}

// Starts from all members, strikes out those listed in the match's charaList[0], then mixes the
// rest. Create_matchGuest seats them from the front of the list, so the mixing decides who gets a
// place when there are more than twelve.
Vector<Ptr<CharacterData>> MatchManager::Get_cheerCharaDataList() {
  cheerCharaDataList = Vector<Ptr<CharacterData>>();
  const Vector<Ptr<CharacterData>>& members = udat_->memberPlayerDataList_;
  for (int i = 0; i < members.Size(); i++) cheerCharaDataList.Add(members[i]);
  if (const MatchInfo* info = Get_matchInfo()) {
    const Vector<Ptr<CharacterData>>& fighting = info->charaList[0];
    for (int i = 0; i < fighting.Size(); i++) {
      // Running backwards keeps the remaining indices valid after a removal, and going on after a
      // hit removes duplicates of the same id too.
      for (int j = cheerCharaDataList.Size() - 1; j >= 0; j--) {
        if (fighting[i] && cheerCharaDataList[j] &&
            cheerCharaDataList[j]->id_ == fighting[i]->id_) {
          cheerCharaDataList.RemoveElementAt(j);
        }
      }
    }
  }
  const int n = cheerCharaDataList.Size();
  // Each place is swapped with a randomly drawn one. An empty list never enters the loop, so no
  // draw from a range of 0 is made.
  for (int i = 0; i < n; i++) {
    const int r = GameUtil::Random(n);
    if (r == i) continue;
    const Ptr<CharacterData> swap = cheerCharaDataList[i];
    cheerCharaDataList.SetElementAt(cheerCharaDataList[r], i);
    cheerCharaDataList.SetElementAt(swap, r);
  }
  return cheerCharaDataList;
}

Ref<MatchObj> MatchManager::Create_matchObj(int objType) {
  const Ref<MatchObj> object = MakeRef<MatchObj>(objType);
  matchObjList_.Add(object);
  return object;
}

// Builds the audience anew from the seat blocks. Without a battle it returns before touching the
// old one.
void MatchManager::Create_matchGuest() {
  if (!battleThread_) return;
  main::AppData& hub = *main::AppData::GetInstance();
  // The first-voice mark sits on the character rows, which outlive a match, so it is taken off all
  // of them before the first watcher receives it below.
  if (hub.characterData_) {
    for (const Ref<CharacterData>& row : hub.characterData_) {
      if (row) row->Off_gameFlag(CharacterData::GAMEFLAG_MATCHENTER_FIRSTVOICE);
    }
  }
  const Ref<RingObj> ring = battleThread_->Get_ringObj();
  const Vector3D base = ring ? ring->Get_ring_basePos() : Vector3D();
  // Create_matchObj only appends, so without this clearing a second call would double the chairs.
  hub.matchGuestList_.Clear();
  matchObjList_.Clear();

  const Ptr<data::OrganizationData> org = udat_->Get_matchEntry_enemy_organizationData();
  const int eva = org ? org->Get_guestEva_fromCharaAdvertise() : 0;
  const int a = GameUtil::RateConvert(eva, 0, 1000, 10, 110, true);
  const int firstRate = a + 5;
  const int lastRate = a - 10 > 1 ? a - 10 : 1;
  const Vector<Ptr<CharacterData>> candidates = Get_matchGuestDataList(org);
  const Vector<Ptr<CharacterData>> watchers = Get_cheerCharaDataList();
  int watched = 0;
  bool firstVoiceUsed = false;

  // One seat: its chance, whether it is taken, by whom, and its chair.
  const auto seat = [&](float x, float z, int direct, int line, int lines) {
    // A block of one line has no span to convert over, as lines - 1 would be 0, so it takes the
    // first rate directly.
    const int chance = lines <= 1
                           ? firstRate
                           : GameUtil::RateConvert(line, 0, lines - 1, firstRate, lastRate, true);
    const int r = GameUtil::Random(100);
    bool taken = r < chance;
    bool firstVoice = false;
    bool watcher = false;
    // The first seat with direction 2 is taken whatever the roll says. The voice is used up there
    // even if no candidate exists to sit on it.
    if (direct == 2 && !firstVoiceUsed) {
      taken = true;
      firstVoice = true;
      firstVoiceUsed = true;
    }
    // Seats with direction 1 or 3 go to the watchers in list order, regardless of the roll, until
    // twelve are placed or the list ends. After that the roll decides again.
    if ((direct == 1 || direct == 3) && watched < CHEER_CHARA_MAX && watched < watchers.Size()) {
      taken = true;
      watcher = true;
    }
    if (taken) {
      // A seat with nobody who may attend keeps its chair and stays empty.
      Ptr<CharacterData> row;
      // Candidates are drawn with repetition, so one character may fill several seats. A watcher
      // replaces the draw.
      if (!candidates.IsEmpty()) row = candidates[GameUtil::Random(candidates.Size())];
      if (watcher) {
        row = watchers[watched];
        if (watched == 0 && row) row->On_gameFlag(CharacterData::GAMEFLAG_MATCHENTER_FIRSTVOICE);
        watched++;
      }
      if (row) {
        const Ref<Character2> guest =
            Character2::Generate_chara(Character2::OBJTYPE_MATCHGUEST, row->id_, 0);
        guest->pos_.Set(x, 0.0f, z);
        guest->Change_direct(direct);
        if (data::CharaSebSetData::data_sit)
          guest->Change_seb(data::CharaSebSetData::data_sit->id_);
        guest->Change_matchGuestState(Character2::MATCHGUEST_STATE_NORMAL, 0);
        // Directions 0 and 1 belong to side 0, directions 2 and 3 to side 1.
        guest->Set_teamId(direct == 0 || direct == 1 ? 0 : 1);
        if (firstVoice) guest->On_gameFlag3(Character2::GAMEFLAG3_MATCHGUEST_FIRSTVOICE);
      }
    }
    const Ref<MatchObj> chair = Create_matchObj(MatchObj::OBJTYPE_CHAIR);
    chair->pos_.Set(x, 0.0f, z);
    chair->Set_direct(direct);
  };

  const Vector<Ref<MatchGuestPosData>>& blocks = MatchGuestPosData::matchGuestPosDataList;
  for (int b = 0; b < blocks.Size(); b++) {
    const Ref<MatchGuestPosData> block = blocks[b];
    if (!block) continue;
    const int ox = Pair(block->offPos_, 0);
    const int oz = Pair(block->offPos_, 1);
    const int nx = Pair(block->num_, 0);
    const int nz = Pair(block->num_, 1);
    const int mx = Pair(block->ma_, 0);
    const int mz = Pair(block->ma_, 1);
    const int direct = block->direct_;
    if (direct == 0 || direct == 2) {
      const int ax0 = Pair(block->addSeatX_, 0);
      const int ax1 = Pair(block->addSeatX_, 1);
      for (int j = 0; j < nz; j++) {
        for (int k = 0; k < nx + j * ax0; k++) {
          seat(base.GetX() + static_cast<float>(ox + k * mx + j * ax1),
               base.GetZ() + static_cast<float>(oz + j * mz), direct, j, nz);
        }
      }
    } else {
      // For the other directions the axes change roles: lines follow each other along x, nx counts
      // the lines, and the seats of line j run along z, nz + j * az0 of them.
      const int az0 = Pair(block->addSeatZ_, 0);
      const int az1 = Pair(block->addSeatZ_, 1);
      for (int j = 0; j < nx; j++) {
        for (int i = 0; i < nz + j * az0; i++) {
          seat(base.GetX() + static_cast<float>(ox + j * mx),
               base.GetZ() + static_cast<float>(oz + i * mz + j * az1), direct, j, nx);
        }
      }
    }
  }
}

}  // namespace quilmar::game
