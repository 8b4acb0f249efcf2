// The new game's choices, kept by the title while the new-game screens fill them in, and the
// carry-over of a cleared game.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/system/NewGame.h"

namespace quilmar::form {

using data::CharacterData;
using main::AppData;

namespace {

// Row 0 of the character table is the player's own wrestler. The result is null while the table is
// missing or empty, so callers test it before reading.
Ptr<CharacterData> PlayerRow() {
  const auto hub = AppData::GetInstance();
  return hub->characterData_ && hub->characterData_.Length() > 0 ? hub->characterData_[0].get()
                                                                 : nullptr;
}

}  // namespace

// A row's reset sets up its moves, which the move table must hold; without one the row is left.
void TitleForm::ResetRow(CharacterData& row) {
  if (!MyFormBase::apdat_->actionData_) {
    pivra::morla::util::Log::Error("A new game without the move table");
    return;
  }
  row.NewGame();
}

// Both arrays are made anew, so no choice from an earlier game survives. The colour then comes
// from organization 0, and the face, type and names from the player's row; a missing or empty
// table just leaves its entries as the new arrays have them.
void TitleForm::Init_newGameParam() {
  newGameParamI_ = Array<int>(NEWGAMEPARAMI_NUM);
  newGameParamS_ = Array<String>(NEWGAMEPARAMS_NUM);
  const auto hub = AppData::GetInstance();
  if (hub->organizationData_ && hub->organizationData_.Length() > 0) {
    newGameParamI_[NEWGAMEPARAMI_TEAM_COLORINDEX] = hub->organizationData_[0]->xls_colorIndex_;
  }
  if (const Ptr<CharacterData> player = PlayerRow()) {
    newGameParamI_[NEWGAMEPARAMI_CHARA_FACEIMGDATAID] = player->xls_faceImgDataId_;
    const int type = player->Get_equipTypeDataId(0);
    // A negative id means that slot 0 has no type. The choice later indexes typeData_, so -1
    // becomes 0, the first type.
    newGameParamI_[NEWGAMEPARAMI_CHARA_TYPEDATAID] = type >= 0 ? type : 0;
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME1] = player->xls_name_;
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME2] = player->xls_shortName_;
  }
  newGameParamS_[NEWGAMEPARAMS_ORGANIZATION_NAME] = LT("ひだまりﾌｧｲﾀｰｽﾞ");
  for (int i = 0; i < CharacterData::data_guestList.Size(); i++) {
    ResetRow(*CharacterData::data_guestList[i]);
  }
}

// The names and face are read after Reflect_continueGameData, so the choices pick up what that
// call leaves in row 0. They come from the row's current values, whereas Init_newGameParam takes
// the xls_ ones.
void TitleForm::Use_continueGameData() {
  isUse_continueGameData_ = true;
  game::UserData::GetInstance()->Reflect_continueGameData(true);
  if (const Ptr<CharacterData> player = PlayerRow()) {
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME1] = player->Get_name(-1);
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME2] = player->Get_shortName(-1);
    newGameParamI_[NEWGAMEPARAMI_CHARA_FACEIMGDATAID] =
        player->paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG];
  }
  NewGame::NGC_CHANGENAME = true;
}

namespace {

// Weight gets no points.
constexpr FixedArray<int, 6> POINT_PARAMS{enums::parameter::HP,        enums::parameter::STAMINA,
                                          enums::parameter::POWER,     enums::parameter::AGILITY,
                                          enums::parameter::TECHNIQUE, enums::parameter::CHARM};
constexpr int PARAM_COUNT = data::CharacterData::PARAMID_MAX;
constexpr int BODY_MAN = 1, BODY_WOMAN = 2;
constexpr int ATTACKTYPE_FIRST = enums::attack_type::BLOW,
              ATTACKTYPE_LAST = enums::attack_type::AIR;
constexpr int TACTICS_COUNT = 4;

// The Set_ operations are static and reach the form's choices through here. They use the result
// without a test, so the hub must hold a title form when they run.
Ptr<TitleForm> Title() { return AppData::GetInstance()->frmTitle_.get(); }

// The type of type slot 0 leaves the row: it is no longer found, and its skills fall to 0.
void Unlearn(CharacterData& row) {
  const Ptr<data::TypeData> type = row.Get_equipTypeData(0);
  if (!type) return;
  row.UnFind_typeData(type->id_);
  for (int i = 0; i < type->Get_termNum(); i++) {
    // A term reads {kind, id, level}. Only skill terms are undone here; attack levels and
    // parameters stay as they are.
    const Array<int> term = type->Get_termAry(i);
    if (term[0] == data::TypeData::LEARNTYPE_SKILL) row.Set_skillLv(term[1], 0);
  }
}

// Callers run Unlearn first: it finds the old type through slot 0, which the last line here
// overwrites.
void TakeType(CharacterData& row, data::TypeData& type) {
  row.Find_typeData(type.id_);
  row.Remove_learnTypeNew(&type);
  row.Set_equipTypeData(0, type.id_);
}

// A logo or colour taken from a rival hands the rival the player's old one.
void Exchange(int index, int value) {
  // If the player has 3 and picks 7, the first rival holding 7 gets 3 and row 0 gets 7. When no
  // rival holds the value, only row 0 changes. The old value is read before anything is written,
  // since row 0 is overwritten at the end.
  const auto& rows = AppData::GetInstance()->organizationData_;
  const int old = rows[0]->paramI_[index];
  for (int i = 1; i < rows.Length(); i++) {
    if (rows[i]->paramI_[index] != value) continue;
    rows[i]->paramI_[index] = old;
    break;
  }
  rows[0]->paramI_[index] = value;
}

// Init_imgInfo takes no arguments and works on the row alone, so gender, body and face id are
// stored before it is called.
void SetFace(CharacterData& row, const data::FaceImgData& face) {
  row.Set_gender(face.gender_);
  row.Set_bodyImgId(face.Is_genderWoMan() ? BODY_WOMAN : BODY_MAN);
  row.paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG] = face.id_;
  row.Init_imgInfo();
  // The mask the row starts with covers the new face.
  row.Update_equipMask(0);
}

// Gives the attack type in which a wrestler of this type starts stronger. SetTactics compares it
// with its loop counter; types not named here give 0.
int Specialty(const Ptr<data::TypeData>& type) {
  using data::TypeData;
  if (type == TypeData::data_karate || type == TypeData::data_yankee) return 1;
  if (type == TypeData::data_judo) return 2;
  if (type == TypeData::data_jujutu) return 3;
  if (type == TypeData::data_gymnast) return 4;
  return 0;
}

// Sets starting attack levels, points and tactics for the first three rows, from the type each has
// in slot 0. The tactics of all three are copied first, because a row may be given another row's
// set.
void SetTactics(const Array<Ref<CharacterData>>& rows) {
  using data::TypeData;
  FixedArray<FixedArray<int, TACTICS_COUNT>, 3> copied{};
  for (int r = 0; r < 3; r++) {
    for (int k = 0; k < TACTICS_COUNT; k++) copied[r][k] = rows[r]->cpuTacticsAry_[k];
  }
  for (int r = 0; r < 3; r++) {
    CharacterData& row = *rows[r];
    const Ptr<TypeData> type = row.Get_equipTypeData(0);
    if (!type) continue;
    const int special = Specialty(type);
    for (int a = ATTACKTYPE_FIRST; a <= ATTACKTYPE_LAST; a++) {
      // A judo row, for example, gets level 2 and 3 points in attack type 2, and level 1 with 0
      // points in the others.
      row.Set_attackType_lv(a, a == special ? 2 : 1);
      row.attackTypeInfoList_[a][CharacterData::ATTACKINFOIDX_POINT] = a == special ? 3 : 0;
    }
    // The type decides whose tactics are taken, not the row's own position: judo uses row 1's,
    // jujutu row 2's, and other types row 0's. A player who picks judo therefore starts with the
    // set copied from row 1.
    const int from = type == TypeData::data_judo ? 1 : type == TypeData::data_jujutu ? 2 : 0;
    for (int k = 0; k < TACTICS_COUNT; k++) {
      row.paramI_[CharacterData::PARAMI_TACTICS_BLOW + k] = copied[from][k];
    }
  }
}

}  // namespace

// Writes the choices into the game's tables. Characters 0 to 2, organization 0 and the save must
// exist, and each index choice must lie within its list. The order matters: points come before the
// type's terms, and types are settled before SetTactics reads them.
void TitleForm::Set_newGameParam() {
  using data::TypeData;
  const auto hub = AppData::GetInstance();
  const Ptr<TitleForm> title = Title();
  const Array<int> p = title->newGameParamI_;
  const Array<String> names = title->newGameParamS_;
  const auto& rows = hub->characterData_;
  CharacterData& w = *rows[0];
  game::UserData::GetInstance()->Set_paramValue(game::UserData::PARAMI_PRESIDENT_GENDER,
                                                p[NEWGAMEPARAMI_USER_GENDER]);
  // The logo and colour choices are positions in the new-game lists; Exchange needs the value
  // found there, not the position.
  Exchange(data::OrganizationData::PARAMI_LOGO_INDEX,
           data::OrganizationData::Get_newGameLogoList()[p[NEWGAMEPARAMI_TEAM_LOGOINDEX]]);
  const int colour =
      data::OrganizationData::Get_newGameColorList()[p[NEWGAMEPARAMI_TEAM_COLORINDEX]];
  Exchange(data::OrganizationData::PARAMI_COLOR_INDEX, colour);
  hub->Set_maskColorIndex(colour);

  const Ref<TypeData>& type = hub->typeData_[p[NEWGAMEPARAMI_CHARA_TYPEDATAID]];
  for (int i = 0; i < static_cast<int>(POINT_PARAMS.size()); i++) {
    // The choices PARAM1 to PARAM6 run parallel to POINT_PARAMS, so the two orders must match: i =
    // 2 pairs POWER with entry 5 + 2 = 7.
    const int id = POINT_PARAMS[i];
    w.Set_param(id, w.Get_newGameParam(id, p[NEWGAMEPARAMI_CHARA_PARAM1 + i], type.get(), false));
  }
  SetFace(w, *hub->faceImgData_[p[NEWGAMEPARAMI_CHARA_FACEIMGDATAID]]);
  Unlearn(w);
  TakeType(w, *type);
  if (type.get() == TypeData::data_cook)
    w.Change_practicePolicy(CharacterData::PRACTICEPOLICY_COOK);
  if (type.get() == TypeData::data_clerk)
    w.Change_practicePolicy(CharacterData::PRACTICEPOLICY_CLERK);
  if (type.get() == TypeData::data_gamer)
    w.Change_practicePolicy(CharacterData::PRACTICEPOLICY_HOBBY);
  // Terms only raise values: a term of level 2 leaves a 3 alone and lifts a 1 to 2. This has to
  // follow the point loop above, whose Set_param would otherwise overwrite a minimum set here.
  for (int i = 0; i < type->Get_termNum(); i++) {
    const Array<int> term = type->Get_termAry(i);
    const int id = term[1], level = term[2];
    switch (term[0]) {
      case TypeData::LEARNTYPE_SKILL: w.Set_skillLv(id, std::max(w.Get_skill_lv(id), level)); break;
      case TypeData::LEARNTYPE_ATTACKLV:
        w.Set_attackType_lv(id, std::max(w.Get_attackType_lv(id), level));
        break;
      case TypeData::LEARNTYPE_PARAM:
        if (w.Get_param(id, 0) < level) w.Set_param(id, level);
        break;
      default: break;
    }
  }
  if (type.get() == TypeData::data_yankee && data::ActionData::data_frontKick) {
    w.Find_actionInfo(data::ActionData::data_frontKick->id_);
  }
  w.paramI_[CharacterData::PARAMI_GAME_HP1] = w.Get_gameHpMax();

  const Ref<TypeData>& first = hub->typeData_[0];
  // A companion who shares the player's new type is moved to the first type and takes its starting
  // value for every parameter id below PARAM_COUNT, not just those that receive points.
  for (int r = 1; r <= 2; r++) {
    CharacterData& companion = *rows[r];
    if (companion.Get_equipTypeDataId(0) != type->id_) continue;
    Unlearn(companion);
    TakeType(companion, *first);
    for (int id = 0; id < PARAM_COUNT; id++) {
      companion.Set_param(id, first->Get_newGameChara_initParam(id));
    }
  }
  SetTactics(rows);
  hub->save_->strs[0] = names[NEWGAMEPARAMS_ORGANIZATION_NAME];
  w.Set_name(names[NEWGAMEPARAMS_CHARA_NAME1]);
  w.Set_shortName(names[NEWGAMEPARAMS_CHARA_NAME2]);
}

// With a carried-over game, only the face and names are taken from the choices; type, points, logo
// and colour are not touched here. Afterwards each row that isn't a guest gets full HP, its
// initial items and, where flagged, employment.
void TitleForm::Set_newGameParam_afterReflectContinueData() {
  const auto hub = AppData::GetInstance();
  const Ptr<TitleForm> title = Title();
  const Array<int> p = title->newGameParamI_;
  const Array<String> names = title->newGameParamS_;
  const auto& rows = hub->characterData_;
  CharacterData& w = *rows[0];
  SetFace(w, *hub->faceImgData_[p[NEWGAMEPARAMI_CHARA_FACEIMGDATAID]]);
  w.paramI_[CharacterData::PARAMI_GAME_HP1] = w.Get_gameHpMax();
  w.Set_name(names[NEWGAMEPARAMS_CHARA_NAME1]);
  w.Set_shortName(names[NEWGAMEPARAMS_CHARA_NAME2]);
  for (int r = 0; r < rows.Length(); r++) {
    CharacterData& row = *rows[r];
    if (row.Is_guestData()) continue;
    row.paramI_[CharacterData::PARAMI_GAME_HP1] = row.Get_gameHpMax();
    row.paramI_[CharacterData::PARAMI_GAME_HP2] = row.Get_gameHpMax();
    for (int i = 0; row.xls_initItemAry_ && i < row.xls_initItemAry_.Length(); i++) {
      const int item = row.xls_initItemAry_[i];
      if (item == -1) continue;
      int empty = -1;
      bool worn = false;
      // The loop runs through all slots even after finding a free one, since the item may be worn
      // further on. With slots starting 5, -1, item 5 is skipped and item 7 goes into slot 1. An
      // item that finds no free slot is left out.
      for (int slot = 0; slot < CharacterData::EQUIP_NUM; slot++) {
        const int held = row.paramI_[CharacterData::PARAMI_EQUIP_0 + slot];
        if (held == item) worn = true;
        if (held == -1 && empty == -1) empty = slot;
      }
      if (worn || empty == -1) continue;
      row.Set_equip(empty, item, 0);
      row.Update_equipMask(0);
    }
    // Rows that already carry FLAG_INIT are passed over; of the rest, only those flagged for
    // employment at the start of a continued game are hired.
    if (!row.Check(data::BaseData::FLAG_INIT) &&
        row.Check_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY)) {
      CharacterData::Employ(row.id_);
      row.new_ = false;
    }
  }
}

}  // namespace quilmar::form
