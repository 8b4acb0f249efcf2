/*
 * Turns table lines into press-comment rows and carries out a chosen comment: its script runs, the
 * item-use window opens when the row has a power-up effect, and popularity is added. The
 * wrestler's own comment and the rival's share one item, ItemData::data_pressCommentItem, whose
 * enemy-attack flag tells the two cases apart. The other calculations scale a value by the types
 * of the match entrants, or by how a comment's id pairs with a type's id.
 */
#include "game/data/wrestlers/PressCommentData.h"

#include "Columns.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"

namespace quilmar::data {

Ptr<main::AppData> PressCommentData::apdat_;
Ptr<game::UserData> PressCommentData::udat_;

namespace {
constexpr int TALKCHARA_WRESTLER = 1;
}

// Init runs here so that the flag array exists before any flag method is called; the line
// constructor delegates to this one and gets the same guarantee before Load.
PressCommentData::PressCommentData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  Init();
}

PressCommentData::PressCommentData(const String& line) : PressCommentData() { Load(line); }

void PressCommentData::Load(const String& line) {
  namespace column = columns::press_comment;
  const TableCells cells(line);
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.IntList(column::EVA);
  spProcType_ = cells.Int(column::BITS);
  execsScript_ = cells.ReadScript(column::SCRIPT);
  skillDataId_ = cells.Int(column::SKILL);
  skillUp_ = cells.Int(column::SKILL_UP);
  voltage_ = cells.Int(column::VOLTAGE);
  popular_ = cells.Int(column::POPULAR);
  friendPoint_ = cells.Int(column::FRIEND);
  spEff_ = cells.IntList(column::EFFECT);
  itemUse_name_ = cells.Text(column::ITEM);
  itemUse_iconParam_ = cells.IntList(column::ICONS);
  commentAfterFukidashi_dataId_ = cells.IntList(column::BALLOONS);
  typeDataId_ = cells.Int(column::TYPE);
  flag_ = cells.Int(column::FLAG);
}

void PressCommentData::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

void PressCommentData::Init() { paramI_ = Array<int>(PARAMI_MAX); }

// Start_foundIfInit comes last because the state is reset just before it; in the other order the
// reset would wipe out a state it had set.
void PressCommentData::NewGame() {
  Init();
  state_ = 0;
  Start_foundIfInit();
}

void PressCommentData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

bool PressCommentData::Check_gameFlag(int bits) const {
  return (paramI_[PARAMI_GAMEFLAG] & bits) != 0;
}
void PressCommentData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void PressCommentData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

Ptr<SkillData> PressCommentData::Get_upSkillData() const {
  return apdat_->skillData_[skillDataId_];
}

// Compares row identity, not ids. The first test keeps a data_heel that SkillData::Setting has not
// yet filled from matching a null skill.
bool PressCommentData::Is_heelComment() const {
  return SkillData::data_heel && Get_upSkillData() == SkillData::data_heel;
}

bool PressCommentData::Is_PowerupComment() const { return spEff_[SPEFFINDEX_POWERUP] != 0; }

void PressCommentData::Proc_event(CharacterData& charaData, Ptr<CharacterData> enemyCharaData,
                                  Ptr<TagData> tagData) {
  const Ref<form::SubForm> talk = apdat_->ExecuteScript(execsScript_, true, charaData.Get_name(0),
                                                        nullptr, 0, 0, -1, -1, 0, true);
  // A script that opens no window still has its comment's other effects.
  if (talk) main::open::SetTalkSpeaker(*talk, TALKCHARA_WRESTLER, Array<int>{charaData.id_});
  if (spEff_[SPEFFINDEX_POWERUP] != 0) {
    // The power-up entry decides whether a window opens, the damage entry only its mode. With {1,
    // 1} the mode is ITEMUSE_MODE_DAMAGE, with {0, 1} ITEMUSE_MODE_POWERUP, and with {1, 0} no
    // window opens.
    const int mode = spEff_[SPEFFINDEX_DAMAGE] >= 1 ? ITEMUSE_MODE_DAMAGE : ITEMUSE_MODE_POWERUP;
    const Ptr<ItemData> item = ItemData::data_pressCommentItem;
    // The item is shared with Proc_enemyCommentToItemUseWindow, which sets this flag, so a flag
    // left from a rival's comment must be cleared first.
    item->Off_gameFlag(ItemData::GAMEFLAG_PRESS_ENEMYATTACK);
    item->pressCommentDataId_ = id_;
    main::open::OpenPressItemUse({.item = item,
                                  .target = enemyCharaData,
                                  .user = &charaData,
                                  .mode = mode,
                                  .comment = this,
                                  .tag = tagData});
  }
  charaData.Add_popular(popular_, 0);
}

// Static because the effects and icons come from the rival's CharacterData, not from a comment
// row. The window therefore gets no comment, and byRival marks whose turn it is.
void PressCommentData::Proc_enemyCommentToItemUseWindow(Ptr<CharacterData> userCharaData,
                                                        CharacterData& enemyCharaData,
                                                        Ptr<TagData> tagData) {
  if (enemyCharaData.spEff_[SPEFFINDEX_POWERUP] == 0) return;
  const int mode =
      enemyCharaData.spEff_[SPEFFINDEX_DAMAGE] >= 1 ? ITEMUSE_MODE_DAMAGE : ITEMUSE_MODE_POWERUP;
  const Ptr<ItemData> item = ItemData::data_pressCommentItem;
  item->On_gameFlag(ItemData::GAMEFLAG_PRESS_ENEMYATTACK);
  const Array<int>& icons = enemyCharaData.itemUse_iconParam_;
  // The rival's icon list must hold at least three entries whenever its power-up entry is not 0.
  item->Set_workIconAry(icons[0], icons[1], icons[2]);
  main::open::OpenPressItemUse({.item = item,
                                .target = userCharaData,
                                .user = &enemyCharaData,
                                .mode = mode,
                                .tag = tagData,
                                .byRival = true});
}

int PressCommentData::Get_typeBonusValue(int value) const {
  const int n = udat_->Get_matchEntryCharaNum();
  for (int i = 0; i < n; i++) {
    const Ptr<CharacterData> chara = udat_->Get_matchEntry_charaData(i);
    if (!chara) continue;
    for (int slot = 0; slot < 3; slot++) {
      const Ptr<TypeData> type = chara->Get_equipTypeData(slot);
      // Each result feeds the next call, so bonuses compound over entrants and slots: two
      // interview types of 10 turn 200 into 220 and then 242.
      if (type) value = type->Get_typeSkillBonus({}, TypeData::SKILLTYPE_INTERVIEW, value);
    }
  }
  return value;
}

// Yields the index that Get_combiBonus_fromTypeData uses for its factor, so the two formulas must
// stay alike. Comment 5 with type 6 gives 11, hence index 3 and factor 0.3.
int PressCommentData::Get_combiSeF_fromTypeData(const TypeData& typeData) const {
  return Mod(id_ + typeData.id_, 4);
}

int PressCommentData::Get_combiBonus_fromTypeData(const TypeData& typeData, int value) const {
  const float factor = COMBIBONUS_DATA[Mod(id_ + typeData.id_, 4)];
  // The lower limit of 1 keeps a weak pairing from cancelling the gain: 2 at factor 0.3 is 0.6,
  // yet the result is 1.
  return std::max(ToInt(factor * static_cast<float>(value)), 1);
}

}  // namespace quilmar::data
