// What a person does inside a facility, frame by frame: sleeping in his room, cooking, eating,
// buying at the shelf, restocking it, and the short use of any other facility. Each sequence runs
// its step's per-frame work, and when the step's frames are over moves to the next step, whose
// entry work runs at once.
#include "framework/foundation/math/Graph.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::ActionData;
using data::CharaSebSetData;
using data::TenantData;

namespace {

// Update_tenantUse counts one frame for the first person in the user list, picks a sequence by the
// facility's row and returns true once the use is over. Step and frame counter live in the
// facility's paramI_, and a sequence saves the step before it calls Advance_tenantUse, which may
// change it. That call returns false both while a step runs and when a new one begins, so the
// sequence compares the state with its saved step and then runs the entry work under step + 1.
// Healing, buying, refilling and income sit in this entry work or at the finish, because the
// per-frame part would repeat them.
constexpr int OBJTYPE_CHARA = 0;
constexpr int OBJTYPE_GUEST = 1;
// The last wait of a room lasts 10 to 19 frames, so neighbours do not leave together.
constexpr int MYROOM_LAST_WAIT = 10;
constexpr int MYROOM_LEAVE_SPREAD = 10;
constexpr int SLEEP_MIN = 100;
constexpr int DECOR_BED_CLOSED = 0;
constexpr int DECOR_BED_OPEN = 1;
constexpr int DECOR_SLEEP = 2;
// A frying pan is the first person decoration row, a fork or the food the second.
constexpr int CHARADECOR_PAN = 0;
constexpr int CHARADECOR_FOOD = 1;
constexpr int TABLE_DECOR_DISH = 2;
// Comes to 37, the count within the eating step at which the gains of the meal are given.
constexpr int MEAL_PARAMUP_AT = 100 - 68 + 5;
constexpr int MEAL_RECOVER_PERCENT = 5;
constexpr int MEAL_WEIGHT_GAIN = 3;
constexpr int EFF_GET_ICON_TIME = 28;
constexpr int GET_ICON_EXTRA = 9;
// Comes to -15 and is added to the y of the facility's base position, for goods icons and for the
// money effect alike.
constexpr int GET_ICON_OY = 21 - 36;
constexpr int COMMON_INCOME = 100;
constexpr int RECORD_ID_TENANT = 3;
constexpr int ALPHA_OPAQUE = 255;
constexpr int LAYER_OBJ = 2;

// Keeping k gains of a meal, k = 0..6: at the lowest and at the highest development.
constexpr FixedArray<FixedArray<int, 7>, 2> PARAMUPNUM_DATA{
    {{0, 20, 30, 50, 0, 0, 0}, {0, 0, 0, 20, 30, 30, 20}}};
constexpr int PARAMID_MAX = data::CharacterData::PARAMID_MAX;

// The counters are set to 0, not stopped, so a sequence calls this on each frame in which the
// person must hold still. The seb counter is left running unless it is asked for.
void Freeze(Character2& chara, bool seb) {
  chara.paramI_[Character2::PARAMI_ANIME_CNT] = 0;
  if (seb) chara.paramI_[Character2::PARAMI_SEBCNT] = 0;
}

void Face(Character2& chara, int direct) {
  if (chara.Get_direct() != direct) chara.Change_direct(direct);
}

void Walk(Character2& chara) { chara.Start_anime(ActionData::data_practice_walk->id_, 0); }

// Integer arithmetic rounds down: 5 percent of a maximum of 150 heals 7, and of a maximum below 20
// nothing. A person without character data is passed over.
void HealPercent(Character2& chara, int percent) {
  const Ptr<data::CharacterData> data = chara.Get_characterData();
  if (data) data->Add_gameHp(0, data->Get_gameHpMax() * percent / 100);
}

// A person decoration from a row of the decoration table, turned to the person's direction.
void GiveDecoration(Character2& chara, int rowId, int depthAdd, int direct) {
  const Ref<data::CharaOptionDrawData> row =
      main::AppData::GetInstance()->charaOptionDrawData_[rowId];
  // Only the first offset of the direction is used, and a direction without offsets draws at 0, 0.
  const Array<Array<int>> offsets = row->offset_[direct];
  const Array<int> offset = offsets && offsets.Length() > 0 ? offsets[0] : Array<int>{0, 0};
  // A row without pictures has nothing to show.
  if (!row->imgIdAry_ || row->imgIdAry_.Length() == 0 || !row->sebIdAry_ ||
      row->sebIdAry_.Length() == 0) {
    return;
  }
  // Picture and seb are drawn independently, each from its own list, so the two lists may differ
  // in length.
  const int img = row->imgIdAry_[GameUtil::Random(row->imgIdAry_.Length())];
  const int seb = row->sebIdAry_[GameUtil::Random(row->sebIdAry_.Length())];
  chara.Regist_optionDraw(row->id_, true, offset[0], offset[1], LAYER_OBJ, depthAdd, img, seb,
                          chara.Get_direct(), ALPHA_OPAQUE);
}

}  // namespace

bool Tenant::Update_tenantUse() {
  // Without a user the use counts as over, and the frame counter stays as it is.
  if (tenantUserList_.IsEmpty() || !tenantUserList_[0]) return true;
  // Counted before the sequence runs, so the length test in Advance_tenantUse already includes the
  // current frame.
  paramI_[PARAMI_TENANTUSE_STATECNT] += 1;
  const Ptr<TenantData> row = Get_tenantData();
  if (row->Is_data_myRoom()) return Update_tenantUse_myRoom();
  if (row->Is_cookTenant()) return Update_tenantUse_cook();
  if (row == TenantData::data_table) return Update_tenantUse_eat();
  // Rooms, cooking places and tables are gone by here, so all that is not a shelf takes one of the
  // two general sequences.
  if (row != TenantData::data_shelf) {
    return row->IsSpProc(TenantData::SPPROCTYPE_CHARA_USETENANT) ? Update_tenantUse_charaTenant()
                                                                 : Update_tenantUse_commonTenant();
  }
  // The same shelf serves two purposes: a guest buys from it, while an own character fills it.
  // Another object type ends the use at once.
  switch (tenantUserList_[0]->Get_objType()) {
    case OBJTYPE_GUEST: return Update_tenantUse_shelf();
    case OBJTYPE_CHARA: return Update_tenantUse_stock();
    default: return true;
  }
}

// True means only that the last step is over. At count 10 and length 10, step 1 of 4 changes to
// step 2 and gives false, while step 3 of 4 gives true and leaves the state at 3. A length of 0
// ends the step on the same frame.
bool Tenant::Advance_tenantUse(int length, int stepCount) {
  if (paramI_[PARAMI_TENANTUSE_STATECNT] < length) return false;
  const int next = paramI_[PARAMI_TENANTUSE_STATE] + 1;
  if (next >= stepCount) return true;
  Change_tenantUseState(next);
  return false;
}

// The sequences that use this call it before Advance_tenantUse, so on the frame of a change the
// person still carries the old step and its last count.
void Tenant::Copy_tenantUseState(Character2& chara) const {
  chara.paramI_[Character2::PARAMI_SAVE_TENANTUSESTATE] = paramI_[PARAMI_TENANTUSE_STATE];
  chara.paramI_[Character2::PARAMI_SAVE_TENANTUSESTATECNT] = paramI_[PARAMI_TENANTUSE_STATECNT];
}

// ---- A wrestler's room ----

bool Tenant::Is_cookCall(const Character2& chara) const {
  // The room sequence asks this anew on each frame, so a cook can be called in the middle of his
  // sleep.
  return game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_COOK_GETUP) &&
         chara.Is_rolePro(Character2::ROLEID_COOK) && udat_->Is_exist_cookTenant();
}

bool Tenant::Update_tenantUse_myRoom() {
  const Ref<Character2> chara = tenantUserList_[0];
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  const int count = paramI_[PARAMI_TENANTUSE_STATECNT];
  const int rotate = Get_rotate();
  const bool cookCall = Is_cookCall(*chara);
  // A step outside the table gets length 0 and so ends on this frame.
  int length =
      step >= 0 && step < std::ssize(TENANTUSE_MYROOM_ANIME) ? TENANTUSE_MYROOM_ANIME[step] : 0;
  switch (step) {
    case 1:
    case 5: {
      chara->Start_anime(ActionData::data_practice_cheer->id_, 0);
      // Rewritten on each frame to one below the count for animation index 1, so the cheer is held
      // at that point instead of playing on.
      chara->paramI_[Character2::PARAMI_ANIME_CNT] =
          ActionData::data_practice_cheer->Get_animeCnt_fromAnimeIndex(1) - 1;
      // The person spins one direction every two frames and is round after eight. With rotate 1,
      // counts 2, 4, 6 and 8 give directions 0, 3, 2 and 1. The 8 is a multiple of 4 and does not
      // change the result.
      Face(*chara, Mod(rotate - count / 2 + 8, 4));
      if (count % 2 == 0) {
        // Step 1 swaps the closed bed for the open one and step 5 swaps it back. Repeating this on
        // later even frames changes nothing.
        Proc_updateOptionDraw(DECOR_BED_CLOSED, OPTIONDRAW_IDX_ISDRAW, step == 1 ? 0 : 1);
        Proc_updateOptionDraw(DECOR_BED_OPEN, OPTIONDRAW_IDX_ISDRAW, step == 1 ? 1 : 0);
        if (step == 5) Proc_updateOptionDraw(DECOR_SLEEP, OPTIONDRAW_IDX_ISDRAW, 0);
      }
      break;
    }
    case 3: {
      Freeze(*chara, false);
      chara->paramI_[Character2::PARAMI_SLEEP_CNT] = count;
      // A sleeper faces only direction 1 or 2: rotation 0 becomes 2, rotation 3 becomes 1, and the
      // other two stay.
      Face(*chara, rotate == 0 ? 2 : rotate == 3 ? 1 : rotate);
      // To wake normally, the sleeping hours must be over, play must be selectable and 100 frames
      // must have passed. A cook call skips all three tests. While neither holds, count 120 gives
      // length 121, one frame out of reach; when one does, length 0 ends the step.
      const bool awake =
          !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_CHARA_SLEEP) &&
          game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY) &&
          count >= SLEEP_MIN;
      // Until the wake-up rule holds the step never ends.
      length = cookCall || awake ? 0 : count + 1;
      break;
    }
    case 6:
      // Object ids 37 and 38 wait 17 and 18 frames.
      length = MYROOM_LAST_WAIT + Mod(Get_objId(), MYROOM_LEAVE_SPREAD);
      Face(*chara, rotate);
      break;
    default: Face(*chara, rotate); break;
  }
  // The cook call of this very frame is passed on, so a cook who was woken by a call is sent to
  // work only if it still holds when the last step ends.
  if (Advance_tenantUse(length, TENANTUSE_MYROOM_ANIME.size())) {
    Finish_myRoom(*chara, cookCall);
    return true;
  }
  // An unchanged state means that no step has begun, so there is no entry work to do.
  if (paramI_[PARAMI_TENANTUSE_STATE] == step) return false;
  // One mask serves both for setting and for clearing, so a flag added here is also taken off on
  // waking.
  constexpr int SLEEP_FLAGS = Character2::GAMEFLAG_FACE_ONLY | Character2::GAMEFLAG_FACE_UP |
                              Character2::GAMEFLAG_FACE_MOUTH_OPEN | Character2::GAMEFLAG_SLEEP;
  switch (step + 1) {
    case 3:
      chara->Start_anime(ActionData::data_practice_pajama->id_, 0);
      chara->On_gameFlag(SLEEP_FLAGS);
      Proc_updateOptionDraw(DECOR_SLEEP, OPTIONDRAW_IDX_ISDRAW, 1);
      break;
    case 4:
      chara->Off_gameFlag(SLEEP_FLAGS);
      Proc_updateOptionDraw(DECOR_SLEEP, OPTIONDRAW_IDX_ISDRAW, 0);
      // The healing comes at waking, once for the whole sleep, however long it lasted.
      HealPercent(*chara, Get_recoverRate());
      chara->Start_anime(ActionData::data_practice_pajama->id_, 0);
      break;
    case 2: chara->Start_anime(ActionData::data_practice_pajama->id_, 0); break;
    case 5:
    case 6: Walk(*chara); break;
    default: break;
  }
  return false;
}

void Tenant::Finish_myRoom(Character2& chara, bool cookCall) {
  chara.Off_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING);
  // The base role has to be restored before the cook role is given below, or it would replace that
  // role again.
  chara.Change_baseRole();
  chara.usePlaceNum_ = {};
  chara.Remove_cookItemDataList();
  if (cookCall) {
    chara.Change_role(Character2::ROLEID_COOK);
    chara.Change_roleStep(Character2::ROLESTEP_COOK_MOVE_COOKTENANT);
    // The mark that Update_tenantUse_eat leaves after a meal is removed from each own character
    // when a cook is sent to work.
    const Vector<Ref<Character2>>& charas = apdat_->charaList_;
    for (int i = 0; i < charas.Size(); i++) {
      if (charas[i]->Is_objTypeChara()) charas[i]->Off_gameFlag3(Character2::GAMEFLAG3_EAT_MEAL);
    }
  }
  chara.Reset_attackData();
  chara.paramUpActionDataList_.Clear();
}

// ---- Cooking ----

bool Tenant::Update_tenantUse_cook() {
  const Ref<Character2> chara = tenantUserList_[0];
  const Ptr<TenantData> row = Get_tenantData();
  const bool pan = row->cookPattern_ == TenantData::COOKPATTERN_FLYPAN;
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  // The clamp keeps the index within the table, while the real step still decides in
  // Advance_tenantUse whether the sequence is over.
  int length = TENANTUSE_COOK_ANIME[std::clamp(step, 0, 2)];
  if (step == 1) {
    // The person's own cooking time replaces the value from the table, and a result of -1 is taken
    // as 100 frames.
    length = chara->Get_animeTime_cook();
    if (length == -1) length = 100;
    if (pan) {
      // Frames 0 to 3 are the first picture for the four directions and 4 to 7 the second,
      // changing every four counts. In direction 2, counters 0 to 2 give frame 2, counters 3 to 6
      // give frame 6, and counter 7 gives 2 again.
      const int frame =
          chara->Get_direct() + 4 * (Mod(chara->paramI_[Character2::PARAMI_ANIME_CNT] + 1, 8) / 4);
      chara->Proc_updateOptionDraw(CHARADECOR_PAN, OPTIONDRAW_IDX_SEBF, frame);
    }
  } else {
    Freeze(*chara, false);
  }
  Copy_tenantUseState(*chara);
  if (Advance_tenantUse(length, TENANTUSE_COOK_ANIME.size())) {
    // Reached only when no further dish was wanted, since otherwise the entry work below puts the
    // sequence back to step 0.
    chara->Change_roleStep(Character2::ROLESTEP_COOK_MOVE_COOKTABLE);
    return true;
  }
  if (paramI_[PARAMI_TENANTUSE_STATE] == step) return false;
  if (step + 1 == 1) {
    if (pan) {
      chara->Start_anime(ActionData::data_practice_cook->id_, 0);
      const int direct = chara->Get_direct();
      // The pan gets depth +1 in directions 1 and 2 and -1 in the others, so its order against the
      // person follows the way he faces.
      GiveDecoration(*chara, CHARADECOR_PAN, direct == 1 || direct == 2 ? 1 : -1, direct);
    } else {
      chara->Start_anime(ActionData::data_practice_work->id_, 0);
    }
    // The facility's own decorations are visible just for the cooking step; the branch below hides
    // them again.
    Show_allOptionDraw(true);
  } else {
    Walk(*chara);
    const Ptr<data::CharacterData> data = chara->Get_characterData();
    // Without character data there is no dish, and the person leaves with what he held before.
    const Ptr<data::ItemData> dish = data ? data->Get_cookItemData() : nullptr;
    if (dish) {
      chara->Set_haveItemDataId(dish->id_);
      chara->Regist_cookItemDataList(dish);
    }
    if (pan) chara->Remove_optionDraw(CHARADECOR_PAN);
    Show_allOptionDraw(false);
    if (data && data::SkillData::data_cook) data->Add_skill_exp(data::SkillData::data_cook->id_, 1);
    // While dishes are still wanted the cook starts the next one.
    if (!udat_->clerkTaskList_cook_.IsEmpty()) Change_tenantUseState(0);
  }
  return false;
}

void Tenant::Show_allOptionDraw(bool shown) {
  for (int i = 0; i < optionDrawList_.Size(); i++) {
    optionDrawList_[i][OPTIONDRAW_IDX_ISDRAW] = shown ? 1 : 0;
  }
}

// ---- Eating ----

bool Tenant::Update_tenantUse_eat() {
  const Ref<Character2> chara = tenantUserList_[0];
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  const int count = paramI_[PARAMI_TENANTUSE_STATECNT];
  if (step == 1) {
    // The food changes picture at half of the animation. If the animation lasts 40 frames,
    // direction 1 shows frame 1 up to counter 18, frame 5 from 19 to 38, and frame 1 again at 39.
    const int half = ActionData::data_practice_sitAndEat->Get_sumAnimeTime() / 2;
    const int frame =
        chara->Get_direct() +
        4 * Div(Mod(chara->paramI_[Character2::PARAMI_ANIME_CNT] + 1, 2 * half), half);
    chara->Proc_updateOptionDraw(CHARADECOR_FOOD, OPTIONDRAW_IDX_SEBF, frame);
    // The test for equality gives the gains once per meal. The eating step must therefore last at
    // least 37 frames; at exactly 37 it still works, because the length is tested afterwards.
    if (count == MEAL_PARAMUP_AT) {
      int delay = 0;
      chara->Proc_paramUpEffect(Get_eatMeal_paramUpList(), delay);
    }
  } else {
    Freeze(*chara, false);
  }
  Copy_tenantUseState(*chara);
  if (Advance_tenantUse(TENANTUSE_EAT_ANIME[std::clamp(step, 0, 2)], TENANTUSE_EAT_ANIME.size())) {
    chara->On_gameFlag3(Character2::GAMEFLAG3_EAT_MEAL);
    // The dish counts as eaten only now, so the held item is still known when the plate is set up
    // on entering step 1.
    chara->Set_haveItemDataId(-1);
    chara->Check_roleNone();
    HealPercent(*chara, MEAL_RECOVER_PERCENT);
    Walk(*chara);
    return true;
  }
  if (paramI_[PARAMI_TENANTUSE_STATE] == step) return false;
  if (step + 1 == 1) {
    chara->Start_anime(ActionData::data_practice_sitAndEat->id_, 0);
    const int held = chara->paramI_[Character2::PARAMI_HAVE_ITEMDATAID];
    // A person without an item gets no plate on the table, but still the decoration in his hand.
    if (held >= 0) {
      const Array<int> icon = apdat_->itemData_[held]->Get_iconParam();
      Proc_updateOptionDraw(TABLE_DECOR_DISH, OPTIONDRAW_IDX_IMG, icon[0]);
      Proc_updateOptionDraw(TABLE_DECOR_DISH, OPTIONDRAW_IDX_SEB, icon[1]);
      Proc_updateOptionDraw(TABLE_DECOR_DISH, OPTIONDRAW_IDX_SEBF, icon[2]);
      Proc_updateOptionDraw(TABLE_DECOR_DISH, OPTIONDRAW_IDX_ISDRAW, 1);
    }
    GiveDecoration(*chara, CHARADECOR_FOOD, 4, chara->Get_direct());
  } else {
    chara->Start_anime(ActionData::data_practice_sit->id_, 0);
    Proc_updateOptionDraw(TABLE_DECOR_DISH, OPTIONDRAW_IDX_ISDRAW, 0);
    chara->Remove_optionDraw(CHARADECOR_FOOD);
  }
  return false;
}

// Each entry is parameter id, amount and total. The dishes are summed per parameter, an amount is
// drawn for each sum, the entries are shuffled, a drawn number of them is kept, and the weight
// gain is added at the end.
Vector<Array<int>> Tenant::Get_eatMeal_paramUpList() {
  Vector<Array<int>> gains;
  const Vector<Ptr<data::DevelItemData>> dishes = udat_->Get_develItemList_cook(0);
  int rows = 0;
  for (int i = 0; apdat_->develItemData_ && i < apdat_->develItemData_.Length(); i++) {
    if (apdat_->develItemData_[i]->develId_ == 0) rows++;
  }
  // Three dishes count as development 0 and as many dishes as there are rows with develId_ 0 count
  // as 1000.
  const int development = GameUtil::RateConvert(dishes.Size(), 3, rows, 0, 1000, true);
  FixedArray<int, PARAMID_MAX> totals{};
  for (int i = 0; i < dishes.Size(); i++) {
    const Array<int> add = dishes[i]->paramAdd_;
    for (int j = 0; add && j < add.Length() && j < PARAMID_MAX; j++) totals[j] += add[j];
  }
  for (int j = 0; j < PARAMID_MAX; j++) {
    const int total = totals[j];
    if (total <= 0) continue;
    // A total of 50 gives 15 to 50, and the extra 0 to 3 below can lift it to 53. The lower bound
    // of 1 keeps small totals from giving 0, which would drop them in the removal further down.
    const int low = std::max(total * 30 / 100, 1);
    int amount = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, low, total, true);
    amount += GameUtil::Random(4);
    gains.Add(Array<int>{j, amount, total});
  }
  // The shuffle must come before the cut, because the cut keeps the front of the list and would
  // otherwise favour the low parameter ids.
  for (int i = 0; i < gains.Size(); i++) {
    const int r = GameUtil::Random(gains.Size());
    if (r == i) continue;
    const Array<int> swap = gains[i];
    gains.SetElementAt(gains[r], i);
    gains.SetElementAt(swap, r);
  }
  FixedArray<int, 7> weights{};
  for (int k = 0; k < std::ssize(weights); k++) {
    // Each weight moves from the first row to the second with development: at 500, keeping three
    // gains weighs 35, halfway between 50 and 20.
    weights[k] = GameUtil::RateConvert(development, 0, 1000, PARAMUPNUM_DATA[0][k],
                                       PARAMUPNUM_DATA[1][k], true);
  }
  // The drawn index is itself the number of gains kept. With five gains and a 2, the last three
  // are set to 0; a number above the list's size cuts nothing.
  const int keep = GameUtil::GetAryRateIndex2(weights);
  for (int i = keep; i < gains.Size(); i++) gains[i][1] = 0;
  // Added after the cut, so each meal raises the weight, even when no other gain is left.
  gains.Add(Array<int>{data::CharacterData::PARAMID_WEIGHT, MEAL_WEIGHT_GAIN, 0});
  // Walking from the back keeps a removal from shifting entries that are still to be tested.
  for (int i = gains.Size() - 1; i >= 0; i--) {
    if (gains[i][1] == 0) gains.RemoveElementAt(i);
  }
  // Highest parameter id first; a stable insertion keeps equal ids in their drawn order.
  for (int i = 1; i < gains.Size(); i++) {
    const Array<int> entry = gains[i];
    int j = i - 1;
    while (j >= 0 && gains[j][0] < entry[0]) {
      gains.SetElementAt(gains[j], j + 1);
      j--;
    }
    gains.SetElementAt(entry, j + 1);
  }
  return gains;
}

// ---- Buying at the shelf ----

bool Tenant::Update_tenantUse_shelf() {
  const Ref<Character2> chara = tenantUserList_[0];
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  const int count = paramI_[PARAMI_TENANTUSE_STATECNT];
  // Both counters are held at 0, so the only movement at the shelf is the change of seb below.
  Freeze(*chara, true);
  const int hand = CharaSebSetData::data_hand->id_;
  const int walk = CharaSebSetData::data_walk->id_;
  int length = TENANTUSE_SHELF_ANIME[std::clamp(step, 0, 3)];
  if (step == 1) {
    chara->Change_seb(Mod(count, 20) < 10 ? hand : walk);
  } else if (step == 2) {
    // Proc_buyGoods set this time on entering step 2, so the step lasts as long as its icons need.
    length = paramI_[PARAMI_TENANTUSE_EFFTIME];
    if (Mod(count, 20) > 9) {
      chara->Change_seb(walk);
    } else {
      // The hand is not raised for an unfinished last ten. Four goods give length 43, so counts 40
      // to 43 keep the walk pose instead of starting another reach.
      chara->Change_seb(count < length / 10 * 10 ? hand : walk);
    }
  }
  Copy_tenantUseState(*chara);
  if (Advance_tenantUse(length, TENANTUSE_SHELF_ANIME.size())) return true;
  if (paramI_[PARAMI_TENANTUSE_STATE] == step) return false;
  switch (step + 1) {
    case 1: chara->Change_seb(hand); break;
    case 2: Proc_buyGoods(chara); break;
    case 3: chara->Change_seb(walk); break;
    default: break;
  }
  return false;
}

void Tenant::Proc_buyGoods(const Ref<Character2>& chara) {
  const int count = Get_buyGoodsNum(chara);
  paramI_[PARAMI_TENANTUSE_BUYGOODSNUM] = count;
  const Vector<Ptr<data::ItemData>> goods = udat_->Get_goodsItemDataList();
  // One kind is drawn for the whole purchase, with the basic goods as the choice when the list is
  // empty.
  const Ptr<data::ItemData> item =
      goods.IsEmpty() ? data::ItemData::data_baseGoods : goods[GameUtil::Random(goods.Size())];
  // The price is only added up on the person; unlike the common facility, this method does not
  // call Add_money.
  chara->Add_tenantUse_buyMoney(count * item->priceAdd_);
  const FixedArray<int, 2> at = Get_baseSpos();
  for (int k = 0; k < count; k++) {
    const FixedArray<int, 2> extra{GET_ICON_EXTRA, item->id_};
    apdat_->AddEffectVStop(main::AppData::EFF_GET_ICON, at[0] + 30, at[1] + GET_ICON_OY, 5 * k,
                           extra);
  }
  Add_stock(-count);
  // Icons start five frames apart, and the time covers the last of them: three goods start at 0, 5
  // and 10 and take 38 frames. With no goods it is 23.
  paramI_[PARAMI_TENANTUSE_EFFTIME] = EFF_GET_ICON_TIME + 5 * count - 5;
}

int Tenant::Get_buyGoodsNum(const Ref<Character2>& chara) {
  if (!chara || !chara->group_) return 1;
  const Vector<Ref<Character2>> members = chara->group_->memberList_;
  // Without the normal buying flag, a party takes one piece for each member.
  if (!Get_tenantData()->Check(TenantData::FLAG_NORMAL_BUY)) return members.Size();
  const int eva = GameUtil::RateConvert(Get_param(TenantData::TENANTPARAM_ENVIRONMENT, true), 0, 50,
                                        0, 1000, true);
  int sum = 0;
  for (int i = 0; i < members.Size(); i++) {
    if (!members[i]) continue;
    const bool aura = members[i]->Check_gameFlag(Character2::GAMEFLAG_AURA);
    const int a = Get_eva_buyGoodsNum(eva, aura);
    int b = Get_eva_buyGoodsNum(eva / 2, aura);
    if (a == b) {
      if (a == 1) return 1;
      // Equal draws would leave no range, so one is opened downwards: two draws of 6 become 3 to
      // 6.
      b = std::max(a - 3, 1);
    }
    // Either draw can be the larger one, so the sum gets a number between them with both ends
    // included: 8 and 5 give 5 to 8.
    sum += std::min(a, b) + GameUtil::Random(std::abs(a - b) + 1);
  }
  // A shelf with less stock than the party wants sells what it has, which can be 0.
  return std::min(sum, Get_stockNum());
}

// The result is random even for the same eva, so two calls may differ. The eased value shifts by
// -2 to 2, is held at 1 or more, and may then rise by one at 50 percent and by another at 15
// percent, independently.
int Tenant::Get_eva_buyGoodsNum(int eva, bool isAura) {
  int n = pivra::morla::graph::Graph::Easing(1, 14, 1000, eva, 50);
  n = std::max(n + GameUtil::Random(5) - 2, 1);
  if (GameUtil::Random(100) < 50) n += 1;
  if (GameUtil::Random(100) < 15) n += 1;
  if (isAura) {
    // The factor falls as the number grows: 1 becomes 3, while 14 becomes 28.
    const float factor =
        GameUtil::RateConvert(static_cast<float>(n), 1.0f, 14.0f, 3.0f, 2.0f, true);
    n = ToInt(static_cast<float>(n) * factor);
  }
  return n;
}

// ---- Restocking the shelf ----

bool Tenant::Update_tenantUse_stock() {
  const Ref<Character2> chara = tenantUserList_[0];
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  const int count = paramI_[PARAMI_TENANTUSE_STATECNT];
  if (step < 0 || step >= std::ssize(TENANTUSE_STOCK_ANIME)) return true;
  int length = TENANTUSE_STOCK_ANIME[step];
  if (step == 1) {
    length = chara->Get_animeTime_stock();
    // The pose changes every six counts. The animation counter is zeroed right after the start, so
    // just the first picture of each animation shows.
    chara->Start_anime(Mod(count, 12) < 6 ? ActionData::data_practice_putBothHand->id_
                                          : ActionData::data_practice_walk->id_,
                       0);
    Freeze(*chara, false);
  } else {
    Freeze(*chara, true);
  }
  Copy_tenantUseState(*chara);
  if (Advance_tenantUse(length, TENANTUSE_STOCK_ANIME.size())) {
    chara->Change_baseRole();
    return true;
  }
  // Entering step 1 needs no work here, as that step starts its own animation on each frame.
  if (paramI_[PARAMI_TENANTUSE_STATE] == step || step + 1 != 2) return false;
  Walk(*chara);
  // The shelf is filled to its limit in one go when the work is done, not bit by bit during it.
  Set_stock(Get_param(TenantData::TENANTPARAM_STOCK, true));
  const Ptr<data::CharacterData> data = chara->Get_characterData();
  if (data && data::SkillData::data_service) {
    data->Add_skill_exp(data::SkillData::data_service->id_, 1);
  }
  return false;
}

// ---- Any other facility ----

bool Tenant::Update_tenantUse_commonTenant() {
  const Ref<Character2> chara = tenantUserList_[0];
  const int step = paramI_[PARAMI_TENANTUSE_STATE];
  if (step < 0 || step >= std::ssize(TENANTUSE_COMMONTENANT_ANIME)) return true;
  // Step 1 is the use itself and the one step in which the animation may run.
  if (step != 1) Freeze(*chara, true);
  Copy_tenantUseState(*chara);
  if (Advance_tenantUse(TENANTUSE_COMMONTENANT_ANIME[step], TENANTUSE_COMMONTENANT_ANIME.size())) {
    return true;
  }
  if (paramI_[PARAMI_TENANTUSE_STATE] == step) return false;
  const bool own = chara->Is_objTypeChara();
  if (step + 1 == 1) {
    // Own characters are moved through action animations, other persons through their seb.
    if (own) {
      chara->Start_anime(ActionData::data_practice_putBothHand->id_, 0);
    } else {
      chara->Change_seb(CharaSebSetData::data_hand->id_);
    }
    return false;
  }
  if (own) {
    Walk(*chara);
  } else {
    chara->Change_seb(CharaSebSetData::data_walk->id_);
  }
  // Steps 2 and 3 both restore the walk, but the income comes with step 3 alone. The effect shows
  // the amount and Add_money books it, so both take the same constant.
  if (step + 1 == 3) {
    const FixedArray<int, 2> at = Get_baseSpos();
    apdat_->AddEffectMoneyUp(at[0], at[1] + GET_ICON_OY, COMMON_INCOME, 0);
    apdat_->Add_money(COMMON_INCOME, RECORD_ID_TENANT);
  }
  return false;
}

// ---- The physical bar of a recovering person ----

void Tenant::Update_physicalRecoverEff(int tenantUseCnt, const Ref<Character2>& guest) {
  // The gain is added at count 1 only, before the shown value is worked out below. The caller must
  // therefore pass 1 exactly once per use.
  if (tenantUseCnt == 1) {
    const Ptr<data::CharacterData> data = guest->Get_characterData();
    const int max = data ? data->Get_gameHpMax() : 0;
    guest->Add_physical(max * Get_recoverRate() / 100, true);
    guest->On_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
  }
  // This moves the shown value from start to goal between the first two recovery times; the gain
  // itself was already given in full.
  guest->paramI_[Character2::PARAMI_PHYSICAL_NOW] =
      GameUtil::RateConvert(tenantUseCnt, TENANTUSE_ANIME_RECOVER[0], TENANTUSE_ANIME_RECOVER[1],
                            guest->paramI_[Character2::PARAMI_PHYSICAL_EFF_START],
                            guest->paramI_[Character2::PARAMI_PHYSICAL_EFF_GOAL], true);
  if (tenantUseCnt >= TENANTUSE_ANIME_RECOVER[2]) {
    guest->Off_gameFlag(Character2::GAMEFLAG_DRAW_PHYSICALBAR);
  }
}

}  // namespace quilmar::game
