#include "game/shell/boot/Tables.h"

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "game/shell/AppData.h"

namespace quilmar::form::boot {

using pivra::morla::util::JarInflater;
using pivra::morla::util::StringUtil;

namespace {

constexpr FixedArray<const char*, 45> TABLE_ENTRIES{"mapchip_main.txt",
                                                    "mapchip_match.txt",
                                                    "tenantData.txt",
                                                    "character.txt",
                                                    "item.txt",
                                                    "rankUpTerm.txt",
                                                    "charaSebData.txt",
                                                    "charaSebSetData.txt",
                                                    "charaSebWData.txt",
                                                    "charaSebSetWData.txt",
                                                    "charaFukidashiData.txt",
                                                    "tutorialData.txt",
                                                    "popupData.txt",
                                                    "myManual.txt",
                                                    "extendData.txt",
                                                    "generationData.txt",
                                                    "businessActionData.txt",
                                                    "surroundAreaData.txt",
                                                    "associationCommentData.txt",
                                                    "specialConnerData.txt",
                                                    "actionData.txt",
                                                    "actionCombiData.txt",
                                                    "commentaryData.txt",
                                                    "matchGuestPosData.txt",
                                                    "battlePicData.txt",
                                                    "charaOptionDrawData.txt",
                                                    "organizationData.txt",
                                                    "organizationLvUpData.txt",
                                                    "tagData.txt",
                                                    "pressCommentData.txt",
                                                    "skillData.txt",
                                                    "typeData.txt",
                                                    "actionSetData.txt",
                                                    "trainingData.txt",
                                                    "tradePlayer.txt",
                                                    "asEventData.txt",
                                                    "clubActivityData.txt",
                                                    "develItemData.txt",
                                                    "faceImgData.txt",
                                                    "magicPot.txt",
                                                    "comboStrData.txt",
                                                    "popularBonus.txt",
                                                    "interviewFukidashiData.txt",
                                                    "commentaryCommentData.txt",
                                                    "fukidashiAllData.txt"};

}  // namespace

Array<String> ReadRows(JarInflater& archive, const String& entry) {
  const Array<String> rows = StringUtil::LoadStringArray(archive, entry);
  if (!rows) throw FileNotFoundException(String("No entry ") + entry + " in the data archive");
  return rows;
}

void LoadAllTables(JarInflater& archive, main::AppData& /*hub*/,
                   const std::function<void()>& step) {
  for (const char* entry : TABLE_ENTRIES) {
    ReadRows(archive, entry);
    step();
  }
  NotBuilt("data::BaseData: the rows of the master-data tables");
}

Array<Ref<data::EventData>> LoadEventRows(JarInflater& archive) {
  ReadRows(archive, "events.txt");
  NotBuilt("data::EventData::EventData");
  return Array<Ref<data::EventData>>(0);
}

void BindAllTables() { NotBuilt("data::BaseData: the Setting of the row classes"); }

}  // namespace quilmar::form::boot
