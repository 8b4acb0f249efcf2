// The new game's choices, kept by the title while the new-game screens fill them in, and the
// carry-over of a cleared game.
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using data::CharacterData;
using main::AppData;

namespace {

Ptr<CharacterData> PlayerRow() {
  const auto hub = AppData::GetInstance();
  return hub->characterData_ && hub->characterData_.Length() > 0 ? hub->characterData_[0].get()
                                                                 : nullptr;
}

}  // namespace

// A row's reset sets up its moves, which the move table must hold.
void TitleForm::ResetRow(CharacterData& row) {
  if (!MyFormBase::apdat_->actionData_) return NotBuilt("ActionData::Load");
  row.NewGame();
}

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
    newGameParamI_[NEWGAMEPARAMI_CHARA_TYPEDATAID] = type >= 0 ? type : 0;
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME1] = player->xls_name_;
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME2] = player->xls_shortName_;
  }
  newGameParamS_[NEWGAMEPARAMS_ORGANIZATION_NAME] = LT("ひだまりﾌｧｲﾀｰｽﾞ");
  for (int i = 0; i < CharacterData::data_guestList.Size(); i++) {
    ResetRow(*CharacterData::data_guestList[i]);
  }
}

void TitleForm::Use_continueGameData() {
  isUse_continueGameData_ = true;
  game::UserData::GetInstance()->Reflect_continueGameData(true);
  if (const Ptr<CharacterData> player = PlayerRow()) {
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME1] = player->Get_name(-1);
    newGameParamS_[NEWGAMEPARAMS_CHARA_NAME2] = player->Get_shortName(-1);
    newGameParamI_[NEWGAMEPARAMI_CHARA_FACEIMGDATAID] =
        player->paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG];
  }
  SubForm::NGC_CHANGENAME = true;
}

void TitleForm::Set_newGameParam() { NotBuilt("TitleForm::Set_newGameParam"); }

void TitleForm::Set_newGameParam_afterReflectContinueData() {
  NotBuilt("TitleForm::Set_newGameParam_afterReflectContinueData");
}

}  // namespace quilmar::form
