#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::main {

// Money may go below 0. Until the play has reached its final score, the most money ever held is
// kept with the promotion's name; the system record is written by the next system save.
int64_t AppData::Add_money(int64_t add, int recordId) {
  int64_t& money = save_->lngs[SAVEL_MONEY];
  money += add;
  if (recordId != -1) udat_->RecordAddMoney(add, recordId);
  if (save_->ints[SAVEI_ENDING] == 0 && money > sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE]) {
    sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = money;
    sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = udat_->Get_userOrganizationName(0, 0);
  }
  return money;
}

int64_t AppData::Sub_money(int64_t sub, int recordId) {
  int64_t& money = save_->lngs[SAVEL_MONEY];
  money -= sub;
  if (recordId != -1) udat_->RecordSubMoney(sub, recordId);
  return money;
}

bool AppData::ChPayMoney(int64_t cost) const { return save_->lngs[SAVEL_MONEY] >= cost; }

}  // namespace quilmar::main
