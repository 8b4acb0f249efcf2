/*
 * Fills the hub's master-data tables from the data archive and afterwards runs the binding step of
 * the classes that use them. An entry passes through ReadRows, which cuts it into rows, and
 * data::LoadTable, which fills the field. BootForm calls LoadAllTables first, then reads the
 * events, and calls BindAllTables only once the packs are loaded too. The tables go straight into
 * the hub, so a failure halfway leaves the earlier ones already handed over and the later ones
 * unread.
 */
#include "game/shell/boot/Tables.h"

#include "framework/storage/files/JarInflater.h"
#include "game/characters/Character2.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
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
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/AssociationCommentData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/story/ManualData.h"
#include "game/data/story/PopupData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/HumanActionRecord.h"
#include "game/data/world/Item.h"
#include "game/data/world/PresentObj.h"
#include "game/data/world/Vehicle.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionCombiData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionSetData.h"
#include "game/match/BattlePicData.h"
#include "game/match/BattleThread.h"
#include "game/match/ComboStrData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/MatchGuestPosData.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/screens/GameForm.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Tenant.h"

namespace quilmar::form::boot {

using pivra::morla::util::JarInflater;

namespace {

// Row is deduced from the field, so the type of the hub's field alone decides how the rows of an
// entry are read.
template <class Row>
void Load(JarInflater& archive, const char* entry, data::Table<Row>& field) {
  data::LoadTable(ReadRows(archive, entry), field, entry);
}

}  // namespace

Array<String> ReadRows(JarInflater& archive, const String& entry) {
  const Bytes text = archive.GetData(entry);
  // A missing entry is stopped here by name, before its text is cut. An entry that exists but is
  // empty is left to Rows.
  if (!text) throw FileNotFoundException(String("No entry ") + entry + " in the data archive");
  return data::table::Rows(text);
}

void LoadAllTables(JarInflater& archive, main::AppData& hub, const std::function<void()>& step) {
  // Ties each table to exactly one progress step, taken after the load, so a table that throws is
  // not counted. Adding or removing a line below changes the number of steps by one, which matters
  // to the maximum that BootForm::Load sets for its progress. The captures are references, which
  // is enough because the lambda is used only during this call.
  const auto table = [&](const char* entry, auto& field) {
    Load(archive, entry, field);
    step();
  };
  // The entry name is a plain string, so the compiler cannot notice when it is paired with the
  // wrong field. A name that the archive lacks fails in ReadRows and ends the run through the
  // list.
  table("mapchip_main.txt", hub.mapchipData_);
  table("mapchip_match.txt", hub.mapchipMatchData_);
  table("tenantData.txt", hub.tenantData_);
  table("character.txt", hub.characterData_);
  table("item.txt", hub.itemData_);
  table("rankUpTerm.txt", hub.rankUpTermData_);
  // Four entries with very similar names follow, with and without Set and W. Each has its own
  // field, so check both halves of the line when editing them.
  table("charaSebData.txt", hub.charaSebData_);
  table("charaSebSetData.txt", hub.charaSebSetData_);
  table("charaSebWData.txt", hub.charaSebWData_);
  table("charaSebSetWData.txt", hub.charaSebSetWData_);
  table("charaFukidashiData.txt", hub.charaFukidashiData_);
  table("tutorialData.txt", hub.tutorialData_);
  table("popupData.txt", hub.popupData_);
  // Entry and field names do not always agree: myManual.txt fills manualData_, and further down
  // magicPot.txt fills magicPotRecipeData_.
  table("myManual.txt", hub.manualData_);
  table("extendData.txt", hub.extendData_);
  table("generationData.txt", hub.generationData_);
  table("businessActionData.txt", hub.businessActionData_);
  table("surroundAreaData.txt", hub.surroundAreaData_);
  table("associationCommentData.txt", hub.associationCommentData_);
  table("specialConnerData.txt", hub.specialConnerData_);
  table("actionData.txt", hub.actionData_);
  table("actionCombiData.txt", hub.actionCombiData_);
  table("commentaryData.txt", hub.commentaryData_);
  table("matchGuestPosData.txt", hub.matchGuestPosData_);
  table("battlePicData.txt", hub.battlePicData_);
  table("charaOptionDrawData.txt", hub.charaOptionDrawData_);
  table("organizationData.txt", hub.organizationData_);
  table("organizationLvUpData.txt", hub.organizationLvUpData_);
  table("tagData.txt", hub.tagData_);
  table("pressCommentData.txt", hub.pressCommentData_);
  table("skillData.txt", hub.skillData_);
  table("typeData.txt", hub.typeData_);
  table("actionSetData.txt", hub.actionSetData_);
  table("trainingData.txt", hub.trainingData_);
  // Another pair with differing names; a search for the field name will not lead to the entry
  // tradePlayer.txt.
  table("tradePlayer.txt", hub.tradeData_);
  table("asEventData.txt", hub.asEventData_);
  table("clubActivityData.txt", hub.clubActivityData_);
  table("develItemData.txt", hub.develItemData_);
  table("faceImgData.txt", hub.faceImgData_);
  table("magicPot.txt", hub.magicPotRecipeData_);
  table("comboStrData.txt", hub.comboStrData_);
  table("popularBonus.txt", hub.popularBonusData_);
  table("interviewFukidashiData.txt", hub.interviewFukidashiData_);
  // Separate from commentaryData.txt above, which fills commentaryData_; the two entries are not
  // merged.
  table("commentaryCommentData.txt", hub.commentaryCommentData_);
  table("fukidashiAllData.txt", hub.fukidashiAllData_);
}

// The rows gather in a local table and are returned, so a failure here leaves the hub's present
// event data untouched. No progress step is taken here; BootForm::LoadTexts takes it after the
// rows have been put in order and stored.
Array<Ref<data::EventData>> LoadEventRows(JarInflater& archive) {
  data::Table<data::EventData> rows;
  Load(archive, "events.txt", rows);
  return rows;
}

// Makes the same AdjustDataList call as BootForm::LoadEvents makes for itself, so a change to how
// events are ordered has to be made in both places.
Array<Ref<data::EventData>> AdjustEventRows(const Array<Ref<data::EventData>>& rows) {
  return main::AppData::AdjustDataList(rows, main::AppData::DATA_EVENT);
}

// In the order of the binding step.
void BindAllTables() {
  data::ActionData::Setting();
  data::MapchipMatchData::Setting();
  data::CommentaryData::Setting();
  data::MatchGuestPosData::Setting();
  data::OrganizationData::Setting();
  data::SkillData::Setting();
  data::TrainingData::Setting();
  data::AsEventData::Setting();
  data::ClubActivityData::Setting();
  data::DevelItemData::Setting();
  data::FaceImgData::Setting();
  data::ComboStrData::Setting();
  data::TypeData::Setting();
  data::MagicPotRecipeData::Setting();
  game::MatchManager::Setting();
  game::RingObj::Setting();
  game::BattleThread::Setting();
  game::TournamentRound::Setting();
  game::GameTest::Setting();
  game::Character2::Setting();
  // The data classes resume here after the match classes, so the namespaces do not mark separate
  // phases.
  data::CharacterData::Setting();
  data::CharaSebSetData::Setting();
  data::CharaFukidashiData::Setting();
  data::MapchipData::Setting();
  data::TenantData::Setting();
  data::ItemData::Setting();
  data::BusinessActionData::Setting();
  form::SubForm::Setting();
  form::GameForm::Setting();
  form::MatchForm::Setting();
  // The one call made on an instance; the others are static.
  game::UserData::GetInstance()->Setting();
  game::Tenant::Setting();
  game::Group::Setting();
  game::GameUtil::Setting();
  game::Item::Setting();
  game::PresentObj::Setting();
  game::HumanActionRecord::Setting();
  game::Vehicle::Setting();
}

}  // namespace quilmar::form::boot
