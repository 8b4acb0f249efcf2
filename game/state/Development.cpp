/*
 * Runs the development side of the game: levels and experience for each kind of development, the
 * one recipe in progress, and the magic pot that items are thrown into. Experience raises a level,
 * and a raised level opens the next row of that kind. A recipe runs from Start_devel through
 * Add_develSecond, which finishes it when its goal is reached. A throw changes the pot in
 * mpotParam_ and leaves the figures before and after it in mpParam, which Draw_develMPot then
 * animates. Most of the numbers live in paramI_ and mpotParam_, so the slot layout matters
 * throughout.
 */
#include <algorithm>

#include "Enums.h"
#include "Rows.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/draw/SubFormWidgets.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

constexpr int DEVEL_LV_LIMIT = 99;
constexpr int LV_FORMULA_CHANGE = 15;
constexpr int PUPID_GET_ITEM = 8;
constexpr int GETOBJ_PRIZE_RECIPE = enums::prize::DEVELOPMENT;
constexpr int GETOBJ_GIVER_MACHINE = 7;
constexpr int SEB_MAGICPOT = 231;
constexpr int ELEMENT_ROW_H = 18;
// The frames of the development window's opening: the gain's jump from 0 to 1, the count from 1
// to 2, and the page cursor from 4.
constexpr FixedArray<int, 5> CHARAPUTUP_ANIME_TIME_OPEN{12, 52, 62, 77, 83};

// Balloon texts of a throw by its sum of gains: above 9, 5 to 9, below 5.
const FixedArray<Array<const char*>, 3> MPOT_FUKIDASHIS{
    Array<const char*>{"相性良さそう", "まいるど", "うまくいった", "いい感じ"},
    Array<const char*>{"まいるど", "いい感じ", "まあまあ"},
    Array<const char*>{"うーん", "まあまあ"}};

// Turns the date into a running week number, with 4 weeks to a month and 48 to a year: year 1,
// month 2, week 3 gives 59. Differences stay right across a change of year.
int TodayWeekIndex() {
  const auto& ints = main::AppData::GetInstance()->save_->ints;
  return ints[main::AppData::SAVEI_YEAR] * 48 + ints[main::AppData::SAVEI_MONTH] * 4 +
         ints[main::AppData::SAVEI_WEEK];
}

}  // namespace

// Level and experience alternate in paramI_, so each kind takes two slots and the next kind starts
// two further on. An id out of range leaves both outputs unchanged. The callers index paramI_ with
// them, so they need a valid id.
void UserData::Set_develParamIndex(int develId, int& paramIIndex_lv, int& paramIIndex_exp) {
  if (develId < 0 || develId >= DEVELID_MAX) return;
  paramIIndex_lv = PARAMI_DEVEL_COOK_LV + 2 * develId;
  paramIIndex_exp = PARAMI_DEVEL_COOK_EXP + 2 * develId;
}

int UserData::Get_devel_lv(int develId) {
  int lv = -1;
  int exp = -1;
  Set_develParamIndex(develId, lv, exp);
  return paramI_[lv];
}

int UserData::Get_devel_exp(int develId) {
  int lv = -1;
  int exp = -1;
  Set_develParamIndex(develId, lv, exp);
  return paramI_[exp];
}

// Level 1 asks 150 and level 14 asks 1710. Both formulas give 1830 at level 15, so there is no
// jump where they change; from there each level adds 170 instead of 120.
int UserData::Get_devel_nextLvUpExp(int nowLv) {
  if (nowLv < LV_FORMULA_CHANGE) return (12 * nowLv + 3) * 10;
  return (17 * nowLv - 72) * 10;
}

// A kind has one level to begin with and one more for each row not open from the start. With six
// rows, two of them marked FLAG_INIT, the highest level is 5.
int UserData::Get_develLvMax(int develId) {
  const auto& rows = data::DevelItemData::develDataAry[develId];
  int hidden = 0;
  for (int i = 0; i < rows.Size(); i++) {
    if (!rows[i]->Check(data::BaseData::FLAG_INIT)) hidden++;
  }
  return 1 + hidden;
}

bool UserData::Is_devel_lvMax(int develId) {
  return Get_devel_lv(develId) >= Get_develLvMax(develId);
}

// The share of the current level's threshold in percent: 75 experience at level 1 gives 50.
int UserData::Get_devel_exp_meterRate(int develId) {
  return Div(Get_devel_exp(develId) * 100, Get_devel_nextLvUpExp(Get_devel_lv(develId)));
}

// At the highest level the experience is still used up to below the threshold.
bool UserData::Add_devel_exp(int develId, int add) {
  int lv = -1;
  int exp = -1;
  Set_develParamIndex(develId, lv, exp);
  // A negative add can lower the experience to 0 but not below, and it does not take a level back.
  paramI_[exp] = std::max(paramI_[exp] + add, 0);
  bool levelled = false;
  // One gain can pass several thresholds, and each is taken from the level reached so far. At
  // level 1 with 100, adding 200 gives 300; 150 is used up, and the remaining 150 is below the 270
  // that level 2 asks.
  while (paramI_[exp] >= Get_devel_nextLvUpExp(paramI_[lv])) {
    paramI_[exp] -= Get_devel_nextLvUpExp(paramI_[lv]);
    Add_devel_lv(develId, 1);
    levelled = true;
  }
  return levelled;
}

// Opens a single row per call, whatever the size of add, which is why Add_devel_exp calls it once
// for each level. The row is the first in the table's order that is not yet found.
void UserData::Add_devel_lv(int develId, int add) {
  int lv = -1;
  int exp = -1;
  Set_develParamIndex(develId, lv, exp);
  if (paramI_[lv] >= Get_develLvMax(develId)) return;
  paramI_[lv] = std::clamp(paramI_[lv] + add, 0, DEVEL_LV_LIMIT);
  const auto& rows = data::DevelItemData::develDataAry[develId];
  Ptr<data::DevelItemData> found;
  for (int i = 0; i < rows.Size() && !found; i++) {
    if (rows[i]->state_ != data::BaseData::STATE_FINDED) found = rows[i];
  }
  // The level has already been raised at this point; without a row left to open there is no report
  // and no item.
  if (!found) return;
  main::open::Report report;
  report.id = main::open::ReportIds::REPORTID_DEVELITEM;
  report.development = found;
  report.value1 = develId;
  main::open::OpenReport(report);
  found->ChangeState(data::BaseData::STATE_FINDED);
  // For goods and masks the opened row also hands over one piece of its item. For the other kinds
  // the report and the row's new state are the whole effect.
  if (develId != DEVELID_GOODS && develId != DEVELID_MASK) return;
  const auto& items = apdat_->itemData_;
  // A row whose item id is outside the item table gives no item, but it stays opened.
  if (found->itemDataId_ < 0 || found->itemDataId_ >= items.Length()) return;
  const Ptr<data::ItemData> item = items[found->itemDataId_];
  item->Add_haveNum(1);
  apdat_->AddPopuupMessage_icon(PUPID_GET_ITEM, item->Get_name(), 0, nullptr, item->id_, 0);
}

// Lists rows that are not unfound, in table order. Each call puts a new list into
// work_develItemList, so Get_develItemNum replaces it too.
Vector<Ptr<data::DevelItemData>> UserData::Get_develItemList_cook(int develId) {
  work_develItemList = Vector<Ptr<data::DevelItemData>>();
  const auto& rows = data::DevelItemData::develDataAry[develId];
  for (int i = 0; i < rows.Size(); i++) {
    if (rows[i]->state_ != data::BaseData::STATE_UNFINDED) work_develItemList.AddElement(rows[i]);
  }
  return work_develItemList;
}

int UserData::Get_develItemNum(int develId) { return Get_develItemList_cook(develId).Size(); }

Vector<Ptr<data::ItemData>> UserData::Get_goodsItemDataList() {
  work_goodsList = Vector<Ptr<data::ItemData>>();
  const auto& items = apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    const Ptr<data::ItemData> item = items[i];
    // The flag is the one Add_develSecond sets when a recipe is finished, so an item joins this
    // list after its first development.
    if (item->Is_goodsData() && item->Check_gameFlag(data::ItemData::GAMEFLAG_GOODS_DEVELOK)) {
      work_goodsList.AddElement(item);
    }
  }
  return work_goodsList;
}

void UserData::Change_develState(int state) { paramI_[PARAMI_DEVEL_STATE] = state; }

// The state is changed last, when recipe, progress and goal are in place, because
// Get_develRecipeData answers once the state is set. The progress starts again from 0, and a
// recipe still running is replaced.
void UserData::Start_devel(Ptr<data::MagicPotRecipeData> magicPotRecipeData, int goalSecond) {
  paramI_[PARAMI_DEVEL_RECIPEDATAID] = magicPotRecipeData->id_;
  paramI_[PARAMI_DEVEL_SECOND] = 0;
  paramI_[PARAMI_DEVEL_GOALSECOND] = goalSecond;
  Change_develState(DEVEL_STATE_DEVEL);
}

Ptr<data::MagicPotRecipeData> UserData::Get_develRecipeData() {
  // The recipe id is kept after a development ends, so the state has to be asked as well;
  // otherwise the finished recipe would still be returned.
  if (!Is_develState(DEVEL_STATE_DEVEL) || paramI_[PARAMI_DEVEL_RECIPEDATAID] == -1) return nullptr;
  return apdat_->magicPotRecipeData_[paramI_[PARAMI_DEVEL_RECIPEDATAID]];
}

int UserData::Get_develSecondRate() { return Get_develSecondRate(paramI_[PARAMI_DEVEL_SECOND]); }

int UserData::Get_develSecondRate(int value) {
  const int goal = paramI_[PARAMI_DEVEL_GOALSECOND];
  // Without a goal there is nothing to divide by and the rate is 0. With a goal of 60, a value of
  // 45 gives 75, and 90 is held at 100.
  if (goal == 0) return 0;
  return std::min(value * 100 / goal, 100);
}

// Returns 1 on the call that finishes the development and 0 otherwise, also when none is running.
// Progress beyond the goal is not carried into the next one.
int UserData::Add_develSecond(int value) {
  if (!Is_develState(DEVEL_STATE_DEVEL)) return 0;
  paramI_[PARAMI_DEVEL_SECOND] += value;
  if (paramI_[PARAMI_DEVEL_SECOND] < paramI_[PARAMI_DEVEL_GOALSECOND]) return 0;
  // Has to be fetched before the state goes back to none, since Get_develRecipeData returns null
  // from then on.
  const Ptr<data::MagicPotRecipeData> recipe = Get_develRecipeData();
  const Ptr<data::ItemData> item = recipe ? recipe->Get_itemData() : nullptr;
  if (recipe) {
    apdat_->ExecEvent(rows::EVENT_DEVELOPMENT_DONE, recipe->Get_name(), Array<int>(0), 0, -1, -1,
                      -1);
    main::open::OpenGetObjEvent(
        1, Array<int>{GETOBJ_PRIZE_RECIPE, recipe->id_, 0, GETOBJ_GIVER_MACHINE, 0, 0});
  }
  // An item that was developed before keeps its flag and gets no second report. The recipe's event
  // and prize above are shown every time.
  if (item && !item->Check_gameFlag(data::ItemData::GAMEFLAG_GOODS_DEVELOK)) {
    item->On_gameFlag(data::ItemData::GAMEFLAG_GOODS_DEVELOK);
    if (item->Is_goodsData()) {
      main::open::Report report;
      report.id = main::open::ReportIds::REPORTID_DEVEL_GOODS;
      report.item = item;
      main::open::OpenReport(report);
    }
  }
  main::open::OpenDevelopAgain();
  Change_develState(DEVEL_STATE_NONE);
  return 1;
}

// Works on the shared instance and fills mpParam by element: row 0 the value before, row 1 after,
// row 2 the gain.
void UserData::Set_magicPotParam(Ptr<data::ItemData> itemData, int itemNum,
                                 const Vector<Ptr<data::ItemData>>& itemDataList) {
  UserData& state = *GetInstance();
  Array<int>& pot = state.mpotParam_;
  // An absent list throws the one item itemNum times; a given list, even an empty one, is the
  // throw and the single item is ignored.
  const bool isList = static_cast<bool>(itemDataList);
  if (isList) itemNum += itemDataList.Size();
  int sum = 0;
  for (int n = 0; n < MPOTP_ELEMENTNUM; n++) {
    int gain = 0;
    if (isList) {
      for (int i = 0; i < itemDataList.Size(); i++) gain += itemDataList[i]->mpotValue_[n];
    } else {
      gain = itemNum * itemData->mpotValue_[n];
    }
    const int before = pot[MPOTP_M1 + n];
    mpParam[0][n] = before;
    // The pot's value stops at MPPARAM_MAX, while the gain in row 2 stays as thrown. The window
    // can therefore show a larger gain than the value rose by.
    mpParam[1][n] = std::min(before + gain, MPPARAM_MAX);
    mpParam[2][n] = gain;
    pot[MPOTP_M1 + n] = mpParam[1][n];
    sum += gain;
  }
  // Must come before the material is added: an empty pot is recognised by its 0, and the week of
  // its first throw is what Is_openMPotDevelWindow counts from. Later throws leave that week as it
  // is.
  if (pot[MPOTP_MATERIAL] == 0) pot[MPOTP_LASTSEE] = TodayWeekIndex();
  pot[MPOTP_MATERIAL] += itemNum;
  // Half of each gain is also kept apart for the later window, rounded towards zero, so a gain of
  // 5 adds 2.
  for (int n = 0; n < MPOTP_ELEMENTNUM; n++) pot[MPOTP_M1_ADD + n] += mpParam[2][n] / 2;
  const int mood = sum > 9 ? 0 : sum >= 5 ? 1 : 2;
  const Array<const char*>& texts = MPOT_FUKIDASHIS[mood];
  MPOT_FUKIDASHI_SEB = mood;
  MPOT_FUKIDASHI = form::MyFormBase::LT(texts[GameUtil::Random(texts.Length())]);
  // From here on column 0 is reused for the running development, replacing the first element's
  // figures there.
  if (!state.Get_develRecipeData()) return;
  int minutes = 0;
  if (isList) {
    for (int i = 0; i < itemDataList.Size(); i++) minutes += itemDataList[i]->Get_develNewVer_add();
  } else {
    minutes = itemData->Get_develNewVer_add() * itemNum;
  }
  mpParam[0][0] = state.Get_develSecondRate();
  // Works out what the progress would be after this throw; nothing is added to the development
  // here. With a goal of 200, progress of 50 and 30 to come, column 0 gets 25, 40, 15 and 30.
  mpParam[1][0] = state.Get_develSecondRate(state.paramI_[PARAMI_DEVEL_SECOND] + minutes);
  mpParam[2][0] = mpParam[1][0] - mpParam[0][0];
  mpParam[3][0] = minutes;
}

int UserData::Get_magicPotParam(int index) { return mpotParam_[MPOTP_M1 + index]; }

// Each element stops at 0 if the recipe asks more than the pot holds. ChPayMagicPotPoint answers
// beforehand whether it can be paid in full.
void UserData::SubMagicPotPoint(Ptr<data::MagicPotRecipeData> mpotRecipe) {
  for (int i = 0; i < mpotRecipe->mpotParam_.Length(); i++) {
    int& points = mpotParam_[MPOTP_M1 + i];
    points = std::max(points - mpotRecipe->Get_magicPotParam(i), 0);
  }
}

// Every element must reach the recipe's amount on its own; a surplus in one does not make up for
// another. Having exactly the amount is enough.
bool UserData::ChPayMagicPotPoint(Ptr<data::MagicPotRecipeData> mpotRecipe) {
  for (int i = 0; i < mpotRecipe->mpotParam_.Length(); i++) {
    if (Get_magicPotParam(i) < mpotRecipe->Get_magicPotParam(i)) return false;
  }
  return true;
}

// Returns 0 for no window, otherwise the amount of material, three for each week since the first
// throw and at most what is in the pot.
int UserData::Is_openMPotDevelWindow() {
  int v = (TodayWeekIndex() - mpotParam_[MPOTP_LASTSEE]) * 3;
  if (v == 0) return 0;
  const int material = mpotParam_[MPOTP_MATERIAL];
  v = std::min(v, material);
  const int p = GameUtil::RateConvert(v, 0, material, 0, 100, true);
  for (int n = 0; n < MPOTP_ELEMENTNUM; n++) {
    // The share in percent times an element's kept gain must come to a full 100. With 6 of 12
    // materials the share is 50, so an element with 2 kept is enough and one with 1 is not.
    if (p * mpotParam_[MPOTP_M1_ADD + n] > 99) return v;
  }
  return 0;
}

void UserData::Draw_magicPot(Graphics& g, int ox, int oy, int /*mpLv*/, int updateFrame, int speed,
                             bool isAnime) {
  static constexpr FixedArray<int, 4> FRAMES{1, 2, 1, 3};
  int frame = 0;
  if (isAnime) {
    const int step = speed != 0 ? 3 : 5;
    // The four pictures follow the frame count, five counts each, or three when speed is not 0. At
    // count 17 and normal speed the index is 17 / 5 = 3, which is picture 3. Without animation
    // picture 0 is shown.
    frame = FRAMES[Mod(updateFrame, step * 4) / step];
  }
  // A pack without the machine's sprite set draws no machine.
  const auto& pack = apdat_->resEvent_;
  if (!pack || !pack->seb || SEB_MAGICPOT >= pack->seb.Length() || !pack->seb[SEB_MAGICPOT]) return;
  pack->DrawSeb(g, static_cast<float>(ox), static_cast<float>(oy), SEB_MAGICPOT, frame);
}

// Each element's value counts up from before to after on the window's open times, while the gain
// jumps in along a parabola; the page cursor follows once both are over.
void UserData::Draw_develMPot(Graphics& g, int ox, int oy, int updateCnt) {
  const auto& times = CHARAPUTUP_ANIME_TIME_OPEN;
  for (int n = 0; n < MPOTP_ELEMENTNUM; n++) {
    const int y = oy + ELEMENT_ROW_H * n;
    data::MagicPotRecipeData::Draw_elementIcon(g, ox, y, n);
    form::SubFormText::DrawString_colorAndFontSize(g, form::MyFormBase::LT(MPOTP_ELEMENTNAME[n]),
                                                   ox + 18, y + 2, main::AppData::COLOR_BLUE, 10,
                                                   Graphics::ANCHOR_LEFT);
    const int value =
        GameUtil::RateConvert(updateCnt, times[1], times[2], mpParam[0][n], mpParam[1][n], true);
    apdat_->DrawNumImage2(g, 3, value, ox + 110, y + 3, 0, main::AppData::NUM_ANCHOR_RIGHT);
    // An element that gained nothing has no jumping number, and the others wait until the first
    // time is reached.
    if (mpParam[2][n] <= 0 || updateCnt < times[0]) continue;
    // The time is held at the end of the jump, so the number rests on its line afterwards instead
    // of falling below it.
    const int t = std::min(updateCnt - times[0], times[1] - times[0]);
    const int length = times[1] - times[0];
    // The parabola is 0 at both ends and 8 pixels high in the middle: with a length of 40 and t at
    // 20, 32 * 20 * 20 / 1600 gives 8. The multiplication comes before the division, since the
    // fraction alone would be cut to 0 in whole numbers.
    const int jump = Div(4 * 8 * t * (length - t), length * length);
    apdat_->DrawNumImage2(g, 2, mpParam[2][n], ox + 140, y + 3 - jump, 0,
                          main::AppData::NUM_ANCHOR_RIGHT);
  }
  if (updateCnt >= times[4]) {
    form::SubFormWidgets::Draw_btmCursor(g, ox + 140, oy + ELEMENT_ROW_H * MPOTP_ELEMENTNUM,
                                         updateCnt);
  }
}

}  // namespace quilmar::game
