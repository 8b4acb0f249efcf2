#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/AsEventData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/promotion/GenerationData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/AssociationCommentData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/story/ManualData.h"
#include "game/data/story/PopupData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using namespace quilmar::data;
using pivra::morla::util::JarInflater;
using pivra::morla::util::StringUtil;

// The game's own tables, as the build packs them, read by the rows they are for.
class PackedTablesTest : public test::RowsTest {
 protected:
  PackedTablesTest() {
    using pivra::morla::io::RecordStore;
    quilmar::main::AppData::OpenStores();
    jar = std::make_unique<JarInflater>(RecordStore::ReadRecord(quilmar::main::AppData::RS_RESOURCE,
                                                                quilmar::main::AppData::RSRES_XLS));
  }

  template <class Row>
  void Load(Table<Row>& field, const char* entry) {
    const Array<String> rows = StringUtil::LoadStringArray(*jar, entry);
    ASSERT_TRUE(rows) << entry;
    LoadTable(rows, field, entry);
    for (int i = 0; i < field.Length(); i++) EXPECT_EQ(field[i]->id_, i) << entry;
  }

  std::unique_ptr<JarInflater> jar;
};

TEST_F(PackedTablesTest, EveryTableLoadsAndBindsWhatTheCodeNeeds) {
  Load(hub.faceImgData_, "faceImgData.txt");
  Load(hub.itemData_, "item.txt");
  Load(hub.characterData_, "character.txt");
  Load(hub.develItemData_, "develItemData.txt");
  Load(hub.magicPotRecipeData_, "magicPot.txt");
  Load(hub.businessActionData_, "businessActionData.txt");
  Load(hub.surroundAreaData_, "surroundAreaData.txt");
  Load(hub.extendData_, "extendData.txt");
  Load(hub.generationData_, "generationData.txt");
  Load(hub.rankUpTermData_, "rankUpTerm.txt");
  Load(hub.specialConnerData_, "specialConnerData.txt");
  Load(hub.clubActivityData_, "clubActivityData.txt");
  Load(hub.asEventData_, "asEventData.txt");
  Load(hub.associationCommentData_, "associationCommentData.txt");
  Load(hub.manualData_, "myManual.txt");
  Load(hub.popupData_, "popupData.txt");
  Load(hub.tutorialData_, "tutorialData.txt");
  Load(hub.charaSebSetData_, "charaSebSetData.txt");
  Load(hub.charaSebData_, "charaSebData.txt");
  Load(hub.charaSebSetWData_, "charaSebSetWData.txt");
  Load(hub.charaSebWData_, "charaSebWData.txt");
  Load(hub.charaOptionDrawData_, "charaOptionDrawData.txt");
  Load(hub.charaFukidashiData_, "charaFukidashiData.txt");
  Load(hub.fukidashiAllData_, "fukidashiAllData.txt");
  Load(hub.interviewFukidashiData_, "interviewFukidashiData.txt");

  CharacterData::Setting();
  ItemData::Setting();
  ClubActivityData::Setting();
  BusinessActionData::Setting();
  DevelItemData::Setting();
  MagicPotRecipeData::Setting();
  CharaSebSetData::Setting();
  CharaFukidashiData::Setting();
  FaceImgData::Setting();

  // The roster: starters, four rivals of seven, free agents, a referee and guests.
  EXPECT_LE(hub.characterData_.Length(), 320);
  EXPECT_GE(hub.characterData_.Length(), 34);
  for (int id = 0; id < 3; id++) EXPECT_TRUE(Person(id).Check(CharacterData::FLAG_INIT));
  EXPECT_TRUE(CharacterData::data_referee);
  EXPECT_TRUE(CharacterData::data_guest_firstChild);
  bool titleGuest = false;
  for (int i = 0; i < CharacterData::data_guestList.Size(); i++) {
    titleGuest = titleGuest || CharacterData::data_guestList.ElementAt(i)->Check(2);
  }
  EXPECT_TRUE(titleGuest);

  for (const auto& bound :
       {ItemData::data_pressCommentItem, ItemData::data_fanletter, ItemData::data_farmObjDefault,
        ItemData::data_trampoline, ItemData::data_baseGoods, ItemData::data_mic,
        ItemData::data_victoryTrophy, ItemData::data_dress}) {
    EXPECT_TRUE(bound);
  }
  EXPECT_FALSE(hub.itemData_[0]->Is_weaponAttackOrPoisonMistData());
  EXPECT_TRUE(ClubActivityData::data_newArrivalWelcomeParty && ClubActivityData::data_extend &&
              ClubActivityData::data_victoryParty && ClubActivityData::data_rankupParty);
  EXPECT_TRUE(BusinessActionData::data_busService && BusinessActionData::data_animalReport);
  for (int kind = 0; kind < DevelItemData::DEVELID_MAX; kind++) {
    EXPECT_FALSE(DevelItemData::develDataAry[kind].IsEmpty());
  }
  for (int rank = 0; rank <= 4; rank++) {
    const auto terms = RankUpTermData::Get_rankUpTerm(rank);
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->terms_.Length(), 4);
  }
  EXPECT_EQ(hub.popupData_.Length(), 26);
  for (const auto& area : hub.surroundAreaData_) EXPECT_GE(area->belongGuestDatas_.Length(), 3);
  for (const auto& bubble : hub.charaFukidashiData_) EXPECT_GE(bubble->comment_dataId_.Length(), 1);
  // The match audience's rows 7 to 9 are shown with a wrestler's name, and no other row is given
  // one: a row's texts name him exactly when its use passes a name.
  for (const auto& bubble : hub.charaFukidashiData_) {
    const bool named = bubble->id_ >= quilmar::game::Character2::CF_ID_WRESTLING_MATCHGUEST_CHARA &&
                       bubble->id_ <= quilmar::game::Character2::CF_ID_WRESTLING_MATCHGUEST_WIN;
    for (const int text : bubble->comment_dataId_) {
      EXPECT_EQ(hub.fukidashiAllData_[text]->name_.Contains("<0>"), named) << bubble->tag_.Utf8();
    }
  }
  EXPECT_EQ(hub.charaFukidashiData_[13]->tag_, "win");
  // Both partners of a practice bout speak row 11 as it starts, each a text drawn from the row:
  // a row of one text had them shout the same words at each other.
  {
    const auto& start = hub.charaFukidashiData_[11];
    EXPECT_EQ(start->tag_, "practice_start");
    std::set<std::string> words;
    for (const int text : start->comment_dataId_)
      words.insert(hub.fukidashiAllData_[text]->name_.Utf8());
    EXPECT_GE(words.size(), 3u);
  }
  // Both wrestlers in the ring are given the words at the end of an exchange at once, standing
  // side by side: at the row's chance the two speak together in at most one exchange in ten, so
  // their balloons seldom lie one over the other.
  const int exchangeEnd = hub.charaFukidashiData_[32]->dispRate_;
  EXPECT_EQ(hub.charaFukidashiData_[32]->tag_, "phase_end");
  EXPECT_LE(exchangeEnd * exchangeEnd, 1000 * 1000 / 10);
  // When both do speak, their words are drawn apart from three, and none is the word of a bout
  // already lost: the exchange ends with the bout still going on.
  {
    std::set<std::string> words;
    for (const int text : hub.charaFukidashiData_[32]->comment_dataId_) {
      words.insert(hub.fukidashiAllData_[text]->name_.Utf8());
      EXPECT_NE(hub.fukidashiAllData_[text]->tag_.Utf8(), "lose");
    }
    EXPECT_GE(words.size(), 3u);
  }
  EXPECT_EQ(hub.charaFukidashiData_[quilmar::game::Character2::CF_ID_START_FAVORCOMBO]->tag_,
            "favourite_combo");
  for (int work = 7; work <= 28; work++) {
    bool bound = false;
    for (const auto& set : hub.charaSebSetData_) bound = bound || set->workSetDataId_ == work;
    EXPECT_TRUE(bound) << work;
  }
  EXPECT_TRUE(CharaSebSetData::data_walk);

  // With the other half's tables every person starts a new game.
  Load(hub.typeData_, "typeData.txt");
  Load(hub.skillData_, "skillData.txt");
  Load(hub.organizationData_, "organizationData.txt");
  Load(hub.tradeData_, "tradePlayer.txt");
  Load(hub.tenantData_, "tenantData.txt");
  // The facility list sorts by a kind's order and then by its number among its kind: two kinds
  // that share an order interleave there, a "Dining Table 2" far from its first.
  std::set<int> orders;
  for (const auto& kind : hub.tenantData_) {
    if (kind->type_ != TenantData::TYPE_TENANT) continue;
    EXPECT_TRUE(orders.insert(kind->drawOrder_).second) << kind->id_;
  }
  Load(hub.pressCommentData_, "pressCommentData.txt");
  // Rivals' wrestlers learn moves by their rows in the real move table.
  Load(hub.actionData_, "actionData.txt");
  quilmar::data::ActionData::Setting();
  OrganizationData::Setting();
  SkillData::Setting();
  for (const auto& row : hub.itemData_) row->NewGame();
  for (const auto& row : hub.faceImgData_) row->NewGame();
  for (const auto& row : hub.characterData_) row->NewGame();
  EXPECT_EQ(Person(0).state_, 1);
  EXPECT_EQ(Person(0).Get_equipTypeDataId(0), 0);
  EXPECT_EQ(Person(0).Get_belongOrganizationData(false).get(),
            OrganizationData::data_userData.get());
  EXPECT_GT(Person(24).Get_param(CharacterData::PARAMID_HP, 0), 0);
  for (const auto& row : hub.businessActionData_) row->NewGame();
  for (const auto& row : hub.surroundAreaData_) row->NewGame();
  for (const auto& row : hub.extendData_) row->NewGame();
  for (const auto& row : hub.generationData_) row->NewGame();
  for (const auto& row : hub.rankUpTermData_) row->NewGame();
  for (const auto& row : hub.specialConnerData_) row->NewGame();
  for (const auto& row : hub.clubActivityData_) row->NewGame();
  for (const auto& row : hub.develItemData_) row->NewGame();
  for (const auto& row : hub.magicPotRecipeData_) row->NewGame();
  for (const auto& row : hub.asEventData_) row->NewGame();
  for (const auto& row : hub.tutorialData_) row->NewGame();
  for (const auto& area : hub.surroundAreaData_) {
    for (int slot = SurroundAreaData::PARAMI_EVENT_CHARA1;
         slot <= SurroundAreaData::PARAMI_EVENT_CHARA3; slot++) {
      EXPECT_TRUE(Person(area->paramI_[slot]).Is_guestData()) << area->name_;
    }
  }
  for (int id = 0; id < 3; id++) state.memberPlayerDataList_.AddElement(hub.characterData_[id]);
  Vector<Ptr<ClubActivityData>> offered;
  for (const auto& activity : hub.clubActivityData_) {
    if (activity->state_ == 1) offered.AddElement(activity);
  }
  ClubActivityData::Draw_applicantList(offered);
  state.memberPlayerDataList_.RemoveAllElements();
  // The player's wrestler wears the mask of its masked persona on side 1.
  EXPECT_TRUE(Person(0).Get_equipData(0, 1)->Is_maskItem());
  EXPECT_EQ(CharaSebSetData::Get_charaSebData(CharaSebSetData::data_walk->id_, 2)->direct_, 2);
}

// A new game dresses the player's own wrestler in match body 1, or 2 for a woman's face: no other
// wrestler of the table wears those, and no two wear the same, so that each looks like himself in
// the ring.
TEST_F(PackedTablesTest, EveryWrestlerHasAMatchBodyOfHisOwn) {
  Load(hub.faceImgData_, "faceImgData.txt");
  Load(hub.itemData_, "item.txt");
  Load(hub.characterData_, "character.txt");
  std::set<int> worn{1, 2};
  for (const auto& row : hub.characterData_) {
    // Guests are drawn in the town's clothes, whose numbers are their own.
    if (row->Is_guestData()) continue;
    EXPECT_TRUE(worn.insert(row->xls_bodyImgId_).second)
        << "row " << row->id_ << " body " << row->xls_bodyImgId_;
  }
}

// The eating and cooking hints of a skill are marked with a frame of the events' icons: no event
// shows that frame as its own, or a hint would point at that event.
TEST_F(PackedTablesTest, NoEventWearsTheEatingAndCookingHintsMark) {
  Load(hub.clubActivityData_, "clubActivityData.txt");
  for (const auto& activity : hub.clubActivityData_) {
    if (activity->listUpType_ == ClubActivityData::LISTUPTYPE_SEASON) continue;
    EXPECT_NE(activity->Get_iconIndex(), SkillData::HINTICON_EAT_COOK) << "event " << activity->id_;
  }
}

}  // namespace
