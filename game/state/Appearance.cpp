#include <algorithm>

#include "framework/foundation/math/Graph.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Update_appear_manage() { NotBuilt("UserData::Update_appear_manage"); }

void UserData::Update_appearCnt_chara() {
  if (paramI_[PARAMI_APPEARCNT_CHARA] > 0) paramI_[PARAMI_APPEARCNT_CHARA]--;
}

int UserData::Get_charaAppearEva() {
  const auto& kinds = data::CharacterData::data_guestList;
  int found = 0;
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED) found++;
  }
  const int findEva = GameUtil::RateConvert(found, 3, kinds.Size(), 0, 1000, true);
  const int popEva = townPopuarPoint_ * 50 / 100;
  const float e = static_cast<float>(findEva) * w_guestFindNum +
                  static_cast<float>(popEva) * w_organizationPopular;
  const int eva = ToInt(e);
  if (Is_debug_apeearEvaMax()) return 2000;
  if (paramI_[PARAMI_POPULARBONUS_EFFSTATE] == POPULARBONUS_EFFSTATE_BONUS) return eva + 500;
  return eva;
}

int UserData::Get_charaAppearAbleNum(int appearEva) {
  if (appearEva < 1000) {
    return pivra::morla::graph::Graph::Easing(GUESTNUM_LIMIT[0], GUESTNUM_LIMIT[1], 1000, appearEva,
                                              0);
  }
  return pivra::morla::graph::Graph::Easing(GUESTNUM_LIMIT[1], GUESTNUM_LIMIT[2], 1000,
                                            appearEva - 1000, 0);
}

int UserData::Get_charaAppearNum() { return main::AppData::GetInstance()->guestList_.Size(); }

int UserData::Get_charaAppearRate(int appearEva) {
  const int allowed = Get_charaAppearAbleNum(appearEva);
  return Div(Get_charaAppearNum() * 100, allowed);
}

Vector<Ptr<data::CharacterData>> UserData::Get_notAppear_charaDataList() {
  work_appearAbleCharaDataList.RemoveAllElements();
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) memberPlayerDataList_[i]->workValue_ = 0;
  const auto& persons = main::AppData::GetInstance()->charaList_;
  for (int i = 0; i < persons.Size(); i++) {
    const Ptr<data::CharacterData> row = persons[i]->Get_characterData();
    if (row) row->workValue_ = 1;
  }
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) {
    const Ptr<data::CharacterData> row = memberPlayerDataList_[i];
    if (row->workValue_ == 0 && row->state_ == data::CharacterData::STATE_FINDED) {
      work_appearAbleCharaDataList.AddElement(row);
    }
  }
  return work_appearAbleCharaDataList;
}

Ref<Group> UserData::Proc_charaAppear(
    int /*objType*/, int /*guestNum*/, bool /*isFirstGuest*/, bool /*isPassenger*/,
    Array<int> /*appearAddress*/,
    const Vector<Ptr<data::CharacterData>>& /*appearAbleCharaDataList*/) {
  NotBuilt("UserData::Proc_charaAppear");
  return {};
}

void UserData::SetInitPosData(const Array<int>& /*appearAddress*/, Character2& /*chara*/) {
  NotBuilt("UserData::SetInitPosData");
}

Ptr<data::CharacterData> UserData::Get_guestData() {
  if (!guestDataList || guestDataList.IsEmpty()) Create_guestDataList();
  // With no kind found nobody of that kind can come.
  if (guestDataList.IsEmpty()) return nullptr;
  return guestDataList[GameUtil::Random(guestDataList.Size())];
}

Ptr<data::CharacterData> UserData::Get_passengerData() {
  if (!passengerDataList || passengerDataList.IsEmpty()) Create_passengerDataList();
  if (passengerDataList.IsEmpty()) return nullptr;
  return passengerDataList[GameUtil::Random(passengerDataList.Size())];
}

void UserData::Create_guestDataList() {
  guestDataList = Vector<Ptr<data::CharacterData>>();
  const auto& kinds = data::CharacterData::data_guestList;
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED) guestDataList.AddElement(kinds[i]);
  }
}

void UserData::Create_passengerDataList() {
  passengerDataList = Vector<Ptr<data::CharacterData>>();
  const auto& kinds = data::CharacterData::data_guestList;
  const int rankBit = 1 << paramI_[PARAMI_TOWN_RANK];
  for (int i = 0; i < kinds.Size(); i++) {
    if (kinds[i]->state_ == data::CharacterData::STATE_FINDED ||
        (kinds[i]->customerAppearFlag_ & rankBit) != 0) {
      passengerDataList.AddElement(kinds[i]);
    }
  }
}

void UserData::Proc_guestAppearFirstEvent() {
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::CharacterData> last = Get_playerData(paramI_[PARAMI_MATCH_LASTCHARADATAID]);
  const String text =
      Get_userOrganizationName(true, false) + "\t" + (last ? last->Get_name(0) : "");
  const Ptr<data::CharacterData> firstChild = data::CharacterData::data_guest_firstChild;
  hub.ExecEvent(348, text, Array<int>(0), 3, firstChild ? firstChild->id_ : -1, -1, -1);
  Vector<> kinds;
  const auto& guests = data::CharacterData::data_guestList;
  for (int i = 0; i < guests.Size(); i++) {
    const Ptr<data::CharacterData> kind = guests[i];
    if ((kind->flag_ & data::CharacterData::FLAG_INIT) != 0 && kind != firstChild) {
      kinds.AddElement(kind);
    }
  }
  // The first child goes second, or first when it is the only kind.
  if (firstChild) kinds.InsertElementAt(firstChild, std::min(1, kinds.Size()));
  const auto screen = MakeRef<form::SubForm>(form::SubForm::TYPE_APPEAR_NEWCHARA);
  screen->ary1_ = kinds;
  hub.Push(screen);
  hub.ExecEvent(349, text, Array<int>(0), 0, -1, -1, -1);
  On_gameFlag(GAMEFLAG_GUEST_COME);
}

Vector<Ptr<data::CharacterData>> UserData::Get_randomCharacterDataList() {
  if (randomCharaDataList && !randomCharaDataList.IsEmpty()) return randomCharaDataList;
  Vector<Ptr<data::CharacterData>> list;
  const auto& rows = main::AppData::GetInstance()->characterData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]->state_ != 0) list.AddElement(rows[i]);
  }
  for (int i = 0; i < list.Size(); i++) {
    const int j = GameUtil::Random(list.Size());
    if (j != i) {
      const Ptr<data::CharacterData> swap = list[i];
      list.SetElementAt(list[j], i);
      list.SetElementAt(swap, j);
    }
  }
  randomCharaDataList = list;
  return randomCharaDataList;
}

}  // namespace quilmar::game
