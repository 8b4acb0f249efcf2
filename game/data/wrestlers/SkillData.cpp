/*
 * Loads the skill rows, keeps direct pointers to the six skills that other code asks for by role,
 * and words the hints on how a skill is earned. Setting fills those pointers from the finished
 * table, so it has to run after the rows are loaded. A hint is a kind and a value, and the kind
 * decides which table the value indexes. The hint code then reads the state of that row, and
 * sometimes the open menus, to decide whether the hint may be shown openly.
 */
#include "game/data/wrestlers/SkillData.h"

#include "Columns.h"
#include "framework/language/Language.h"
#include "game/data/BaseData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/shell/AppData.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"

namespace quilmar::data {

using pivra::morla::util::Language;

// The order is fixed by the SKILLHINTELSE constants, 0 for eating up to 5 for the mask, since the
// hint's value is used directly as the index.
const FixedArray<const char*, 6> SkillData::SKILLHINTELSE_STR{
    "1ヵ月に5回以上食べ物ｱｲﾃﾑをあげる", "練習場内で料理を作成",      "練習場内で接客を行う",
    "試合前の<pic=ics0>ﾍﾞｲﾋﾞｰｺﾒﾝﾄ",     "試合前の<pic=ics1>ﾋｰﾙｺﾒﾝﾄ", "ﾏｽｸをつけて試合に出場する"};

Ptr<SkillData> SkillData::data_hero;
Ptr<SkillData> SkillData::data_heel;
Ptr<SkillData> SkillData::data_cook;
Ptr<SkillData> SkillData::data_service;
Ptr<SkillData> SkillData::data_gluttony;
Ptr<SkillData> SkillData::data_maskMan;
Vector<Ptr<TenantData>> SkillData::workDrawInfoList;
Ptr<main::AppData> SkillData::apdat_;
Ptr<game::UserData> SkillData::udat_;

SkillData::SkillData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

SkillData::SkillData(const String& line) : SkillData() { Load(line); }

void SkillData::Load(const String& line) {
  namespace column = columns::skill;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  setDataId_ = cells.Int(column::SET);
  spProcType_ = cells.Int(column::BITS);
  icon_ = cells.Int(column::ICON);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

// Rows are matched by their set number rather than their id, so table rows can move freely. If two
// rows give the same set, the later one is kept.
void SkillData::Setting() {
  const auto& table = main::AppData::GetInstance()->skillData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<SkillData> row = table[i];
    switch (row->setDataId_) {
      case enums::skill_set::HERO: data_hero = row; break;
      case enums::skill_set::HEEL: data_heel = row; break;
      case enums::skill_set::COOK: data_cook = row; break;
      case enums::skill_set::SERVICE: data_service = row; break;
      case enums::skill_set::GLUTTONY: data_gluttony = row; break;
      case enums::skill_set::MASK: data_maskMan = row; break;
      default: break;
    }
  }
}

void SkillData::Init() { paramI_ = Array<int>(PARAMI_MAX); }

// Init swaps in a new flag array, so flags from the previous play do not carry over.
void SkillData::NewGame() {
  Init();
  state_ = 0;
  Start_foundIfInit();
}

// The counter restarts even when the state stays the same.
void SkillData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

bool SkillData::Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
void SkillData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void SkillData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

void SkillData::Set_drawInfo(int skillHintId, int skillHintValue, String& name, bool& drawHintOk) {
  main::AppData& apdat = *main::AppData::GetInstance();
  switch (skillHintId) {
    case SKILLHINT_ELSE:
      // The value must lie between 0 and 5 here, and is always cleared for open display.
      name = SKILLHINTELSE_STR[skillHintValue];
      drawHintOk = true;
      break;
    case SKILLHINT_ITEM: {
      const Ptr<ItemData> item = apdat.itemData_[skillHintValue];
      name = Language::LT("<0>をあげる", item->Get_name());
      // An item in state 1 counts as known, but having seen it in the shop is enough too. The
      // equip hint further down is stricter and accepts state 1 alone.
      drawHintOk = item->state_ == 1 || item->Check_gameFlag(ItemData::GAMEFLAG_SHOP_SEE);
      break;
    }
    case SKILLHINT_CLUBACTIVITY: {
      const Ptr<ClubActivityData> activity = apdat.clubActivityData_[skillHintValue];
      name = Language::LT("<0>を実行する", activity->Get_name(false));
      drawHintOk = activity->state_ == 1;
      break;
    }
    case SKILLHINT_TRAINING: {
      const Ptr<TrainingData> menu = apdat.trainingData_[skillHintValue];
      name = Language::LT("<0>を実行する", menu->Get_name());
      // A drill is no way to earn a skill while special training is not yet in the menu.
      drawHintOk = menu->state_ == TrainingData::STATE_FINDED &&
                   game::UserData::GetInstance()->Is_menuOpenFlag(
                       game::UserData::MENUOPENID_01_TRAINING, false);
      break;
    }
    case SKILLHINT_TENANT: {
      const Ptr<TenantData> kind = apdat.tenantData_[skillHintValue];
      name = Language::LT("<0>を利用する", kind->Get_name());
      drawHintOk = kind->state_ != TenantData::STATE_UNFINDED;
      // What the shop sells is named once the shop is open.
      if (!drawHintOk && game::UserData::GetInstance()->Is_menuOpenFlag(
                             game::UserData::MENUOPENID_03_SHOP, false)) {
        // The list is static and outlives the call, so it is replaced before refilling; otherwise
        // offers from an earlier hint would still be found in it. It is built only when the
        // facility is unfound and the shop menu is open.
        workDrawInfoList = Vector<Ptr<TenantData>>();
        game::Offers::Create_shopTenantList(workDrawInfoList);
        drawHintOk = workDrawInfoList.Contains(kind);
      }
      break;
    }
    case SKILLHINT_ITEM_EQUIP: {
      const Ptr<ItemData> item = apdat.itemData_[skillHintValue];
      name = Language::LT("<0>を装備して試合に出場", item->Get_name());
      drawHintOk = item->state_ == 1;
      break;
    }
    default: break;
  }
}

}  // namespace quilmar::data
