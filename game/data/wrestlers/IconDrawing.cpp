/*
 * Draws the small icons for types, skills, skill hints and trainings at a given screen position,
 * mostly from the shared resWrestlingCom_ pack. Type icons are built from a backing and a symbol,
 * while a hint is passed on to the icon of whatever it points at: an item, club activity, training
 * or tenant. The static methods fetch the hub themselves because they have no object to take it
 * from.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"

namespace quilmar::data {

namespace {

constexpr int TYPE_ICON_BIG = 32;

float F(int value) { return static_cast<float>(value); }

}  // namespace

void TypeData::Draw_icon(Graphics& g, int ox, int oy, bool isBig) const {
  main::AppData& apdat = *apdat_;
  const auto& pack = apdat.resWrestlingCom_;
  if (isBig) {
    // The backing goes first, since the symbol is drawn over it.
    pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_TYPE_L_BACK, backIcon_);
    // The large form has its own backing but reuses the small symbol, scaled to 32 by 32 and set
    // in by 3 on both axes.
    apdat.DrawSebScale(g, F(ox + 3), F(oy + 3), pack->seb[RESWRESTLINGCOM_SEB_ICON_TYPE_S], icon_,
                       TYPE_ICON_BIG, TYPE_ICON_BIG);
  } else {
    pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_TYPE_S_BACK, backIcon_);
    pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_TYPE_S, icon_);
  }
}

// Draws just a backing with the BACKICON_EMPTY frame and no symbol, so an empty slot takes the
// same position and sizes as a filled one.
void TypeData::Draw_notEquipIcon(Graphics& g, int ox, int oy, bool isBig) {
  main::AppData::GetInstance()->resWrestlingCom_->DrawSeb(
      g, F(ox), F(oy),
      isBig ? RESWRESTLINGCOM_SEB_ICON_TYPE_L_BACK : RESWRESTLINGCOM_SEB_ICON_TYPE_S_BACK,
      BACKICON_EMPTY);
}

void SkillData::Draw_icon(Graphics& g, int ox, int oy) const {
  apdat_->resWrestlingCom_->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_PERSONALITY, icon_);
}

void SkillData::Draw_hintIcon(Graphics& g, int ox, int oy, int skillHintId, int skillHintValue) {
  main::AppData& apdat = *main::AppData::GetInstance();
  const auto& pack = apdat.resWrestlingCom_;
  // The id picks the table and the value is the index into it, except for SKILLHINT_ELSE, where
  // the value is itself a code. An id or code with no branch draws nothing.
  switch (skillHintId) {
    case SKILLHINT_ELSE:
      if (skillHintValue == SKILLHINTELSE_EAT || skillHintValue == SKILLHINTELSE_COOK) {
        pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_EVENT, HINTICON_EAT_COOK);
      } else if (skillHintValue == SKILLHINTELSE_SERVICE) {
        pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_RANKUP, 2);
      } else if (skillHintValue == SKILLHINTELSE_INTERVIEW_BABY ||
                 skillHintValue == SKILLHINTELSE_INTERVIEW_HEAL) {
        ItemData::data_mic->Draw_icon(g, ox, oy, false, true);
      } else if (skillHintValue == SKILLHINTELSE_MASK) {
        pack->DrawSeb(g, F(ox), F(oy), RESWRESTLINGCOM_SEB_ICON_RANKUP, 4);
      }
      break;
    case SKILLHINT_ITEM: apdat.itemData_[skillHintValue]->Draw_icon(g, ox, oy, false, true); break;
    case SKILLHINT_CLUBACTIVITY:
      apdat.clubActivityData_[skillHintValue]->Draw_icon(g, ox, oy);
      break;
    case SKILLHINT_TRAINING: apdat.trainingData_[skillHintValue]->Draw_icon(g, ox, oy); break;
    case SKILLHINT_TENANT: apdat.tenantData_[skillHintValue]->Draw_icon(g, ox, oy); break;
    // The braces are required: without them the jump to default would pass over the initialised
    // locals, which C++ rejects.
    case SKILLHINT_ITEM_EQUIP: {
      String name;
      bool shown = true;
      // Called here for the shown flag; the name it also takes is not used for drawing.
      Set_drawInfo(SKILLHINT_ITEM_EQUIP, skillHintValue, name, shown);
      // A hint that may not be shown yet draws its item as a dark silhouette.
      if (!shown) g.SetRenderMode(Graphics::OP_REPL, 0, 255);
      apdat.itemData_[skillHintValue]->Draw_icon(g, ox, oy, false, true);
      // Puts the render mode back under the same condition that changed it, so that whatever is
      // drawn next does not come out as a silhouette too.
      if (!shown) g.SetRenderMode();
      break;
    }
    default: break;
  }
}

void TrainingData::Draw_icon(Graphics& g, int ox, int oy) const {
  // Rest has no parameter icon of its own here: it borrows the tenant recovery icon, moved 3 to
  // the left.
  if (Is_data_rest()) {
    TenantData::draw_icon_recover(g, ox - 3, oy);
  } else {
    CharacterData::Draw_paramIcon(g, ox, oy, icon_, 0, false);
  }
}

}  // namespace quilmar::data
