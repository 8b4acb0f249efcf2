/*
 * Carries popularity gains and losses from their cause to the total, hands out the milestone gifts
 * and draws the popularity panel. A change can wait in addTPPList_, then either reaches the total
 * at once or goes to the bottom bar's animation, from which Update_effectBtmBar pays it out in
 * small steps. Steps upward raise the highest record and ask for a milestone, whose events may
 * start the bonus state. The panel's boxes and its drawing take their place from one shared
 * corner, so their offsets have to change together.
 */
#include <algorithm>
#include <cmath>

#include "Rows.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/story/EventData.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;

namespace {

// Popularity never falls below this.
constexpr int TOWNPOPULAR_MIN = -50;
// The digits of the popularity panel, and the width of one of them.
constexpr int POPULARITY_DIGITS_SEB = 17;
// Gives 0 when the digit sprites are not there; the layout then treats the number as having no
// width.
int PopularityDigitWidth(main::AppData& hub) {
  const auto& pack = hub.resComNumber2_;
  if (!pack || POPULARITY_DIGITS_SEB >= pack->seb.Length()) return 0;
  return pack->seb[POPULARITY_DIGITS_SEB]->GetSprite(0, 0).W();
}
// A gain flows in over this many frames of its animation; the flow waits until the animation has
// shown the gain for this many.
constexpr int EFFBTMBAR_FLOW_START = 15;
constexpr int EFFBTMBAR_MERGED_START = 4;
// Events of a popularity bonus: opening, closing, closing after the first, and the table of the
// talks of the popularity acts.
// The gift when the promotion's own row lists no bonus items.
constexpr int DEFAULT_BONUS_ITEM = 52;
// Script commands of the popularity acts.
constexpr int SCR_DELAY = data::EventData::SCR_DELAY;
constexpr int SCR_TALK_CHARA = data::EventData::SCR_TALK_CHARA;
constexpr int SCR_CHECK_WINDOW = data::EventData::SCR_CHECK_WINDOW;
constexpr int SCR_GUESTAPPEAR_FIRSTEVENT = data::EventData::SCR_GUESTAPPEAR_FIRSTEVENT;
constexpr int SCR_RECIPE = data::EventData::SCR_RECIPE;
constexpr int SCR_BONUSGET_FROM_GUEST = data::EventData::SCR_BONUSGET_FROM_GUEST;
constexpr int TALK_SPEAKER_CHARA = enums::speaker::GUEST;

// The table can be null, so each user tests it before taking a row.
const Array<Ref<data::PopularBonusData>>& BonusRows() {
  return main::AppData::GetInstance()->popularBonusData_;
}

void RunEvent(int id, const String& args) {
  main::AppData::GetInstance()->ExecEvent(id, args, Array<int>(0), 0, -1, -1, -1);
}

}  // namespace

// There is a floor but no ceiling: -45 with a loss of 10 stops at -50. The highest record is not
// touched here, so a caller that adds a gain has to raise it.
void UserData::Add_townPopularPoint(int add) {
  townPopuarPoint_ = std::max(townPopuarPoint_ + add, TOWNPOPULAR_MIN);
}

// With the effect wanted, nothing is added yet: the amount goes to the bar and flows in over later
// updates. Without it the whole amount counts at once, and no milestone is checked on this path.
void UserData::Add_townPopularPointNow(int add, bool effect) {
  if (add != 0 && effect) {
    Regist_effectBtmBar(0, add);
    return;
  }
  // The old record has to be saved before the gain, since Check_townPopularBonus compares the
  // hundreds of the two.
  townPopuarMaxRecord_old_ = townPopuarMaxRecord_;
  Add_townPopularPoint(add);
  townPopuarMaxRecord_ = std::max(townPopuarMaxRecord_, townPopuarPoint_);
}

// Folds whatever is still showing into a single entry, so one figure stands over the panel. With
// 30 on show, a new 20 replaces it by 50, and its counter starts at 4 to skip the first frames. A
// wait makes the counter start lower, and the figure stays hidden while it is negative.
void UserData::Regist_effectBtmBar(int wait, int add) {
  const int n = effBtmBarList_.Size();
  int shown = 0;
  for (int i = 0; i < n; i++) shown += effBtmBarList_[i][EFFBTMBAR_INDEX_ADD];
  effBtmBarList_.RemoveAllElements();
  Array<int> entry(EFFBTMBAR_INDEX_MAX);
  entry[EFFBTMBAR_INDEX_TYPE] = 0;
  entry[EFFBTMBAR_INDEX_WAIT] = (n > 0 ? EFFBTMBAR_MERGED_START : 0) - wait;
  entry[EFFBTMBAR_INDEX_ADD] = add + shown;
  effBtmBarList_.AddElement(entry);
  // Only the new amount is owed. The gains merged into the figure were added here when they were
  // registered, and adding them again would pay them twice.
  paramI_[PARAMI_POPULARBONUS_REST_ADD] += add;
}

void UserData::Update_effectBtmBar() {
  // Runs from the back because finished entries are removed on the way.
  for (int i = effBtmBarList_.Size() - 1; i >= 0; i--) {
    const Array<int>& entry = effBtmBarList_[i];
    if (entry[EFFBTMBAR_INDEX_TYPE] != 0) continue;
    entry[EFFBTMBAR_INDEX_WAIT]++;
    if (entry[EFFBTMBAR_INDEX_WAIT] >= EFFBTMBAR_EFF_TIME) effBtmBarList_.RemoveElementAt(i);
  }
  int& pending = paramI_[PARAMI_POPULARBONUS_REST_ADD];
  if (pending > 0) {
    // The step shrinks with what is left: 120 pending pays 3, and below 50 it pays 1 at a time.
    // The upper bound keeps it from paying more than is owed.
    const int step = std::clamp(pending / 50 + 1, 1, pending);
    // A gain holds back until its figure has been seen, and a new gain that restarts the figure
    // stops the flow again. With no figure left the flow goes on freely.
    if (!effBtmBarList_.IsEmpty() &&
        effBtmBarList_.LastElement()[EFFBTMBAR_INDEX_WAIT] < EFFBTMBAR_FLOW_START) {
      return;
    }
    townPopuarMaxRecord_old_ = townPopuarMaxRecord_;
    Add_townPopularPoint(step);
    townPopuarMaxRecord_ = std::max(townPopuarMaxRecord_, townPopuarPoint_);
    pending -= step;
    Check_townPopularBonus();
  } else if (pending < 0) {
    // A loss does not wait for the figure. With -120 pending the step is -3, and taking the larger
    // of the two negatives keeps it from passing 0. The record stays, so no milestone is checked.
    const int step = std::max(-(-pending / 50 + 1), pending);
    Add_townPopularPoint(step);
    pending -= step;
  }
}

void UserData::Add_townPopularPoint_regist(int add, bool effect, int fromId) {
  if (add == 0) return;
  // The slots must follow the order of TPP_CNT, TPP_ADD and TPP_EFF. New entries go in at the
  // front, so Update_addTPP, which starts at the back, reaches the oldest first.
  addTPPList_.InsertElementAt(Array<int>{TPP_WAIT[fromId], add, effect ? 1 : 0}, 0);
}

void UserData::Update_addTPP() {
  for (int i = addTPPList_.Size() - 1; i >= 0; i--) {
    // Applying an entry calls other methods, so the size is read again in case the list has become
    // shorter.
    if (i >= addTPPList_.Size()) continue;
    const Array<int> entry = addTPPList_[i];
    const int before = entry[TPP_CNT];
    // The countdown is written through the local, which relies on Array sharing its storage with
    // the entry in the list.
    entry[TPP_CNT]--;
    // A wait of 3 fires on the third update, and waits of 0 and 1 both fire on the next one.
    if (before <= 1) {
      addTPPList_.RemoveElementAt(i);
      Add_townPopularPointNow(entry[TPP_ADD], entry[TPP_EFF] == 1);
    }
  }
}

// Gives at most one milestone a call. When a gain passes two terms at once, the second is given by
// a later call, as the first row is then already marked as found.
void UserData::Check_townPopularBonus() {
  const auto& rows = BonusRows();
  if (!rows || rows.Length() == 0) return;
  const String name = Get_userOrganizationName(true, false);
  for (int i = 0; i < rows.Length(); i++) {
    const Ref<data::PopularBonusData> row = rows[i];
    if (row->Get_findState() != 0) continue;
    // Stopping at the first term out of reach needs the rows in rising order of termValue_.
    if (townPopuarPoint_ < row->termValue_) break;
    // Marked before its events run, so that a further check does not give the same milestone
    // again.
    row->Set_findState(1);
    townPopularBarLock_ = true;
    RunEvent(rows::EVENT_POPULARITY_MILESTONE, name);
    row->Proc_exeScript();
    RunEvent(rows::EVENT_POPULARITY_MILESTONE_CLOSE, String());
    row->ChangeState(1);
    if (row->id_ != 0) RunEvent(rows::EVENT_POPULARITY_MILESTONE_AFTER, String());
    return;
  }
  // Past the last row every new hundred of the highest popularity gives its gift again.
  const Ref<data::PopularBonusData> last = rows[rows.Length() - 1];
  if (townPopuarPoint_ <= last->termValue_) return;
  // With a last term of 1000, a record going from 1098 to 1101 passes from 10 to 11 hundreds and
  // gives the gift, and 1100 is then noted as reached. Popularity that falls and climbs back does
  // not raise the record, so it earns nothing.
  if (townPopuarMaxRecord_old_ / 100 == townPopuarMaxRecord_ / 100 ||
      paramI_[PARAMI_POPULARBONUS_ACHIVEVALUE] >= townPopuarMaxRecord_) {
    return;
  }
  townPopularBarLock_ = true;
  RunEvent(rows::EVENT_POPULARITY_MILESTONE, name);
  last->Proc_exeScript();
  RunEvent(rows::EVENT_POPULARITY_MILESTONE_CLOSE, String());
  RunEvent(rows::EVENT_POPULARITY_MILESTONE_AFTER, String());
  paramI_[PARAMI_POPULARBONUS_ACHIVEVALUE] = townPopuarMaxRecord_ / 100 * 100;
}

void UserData::Set_popularBonusOverMax(int& itemId, int& count) {
  const main::AppData& hub = *main::AppData::GetInstance();
  const Array<int>& gifts = hub.organizationData_[0]->lvUpBonusItemAry_;
  // With no gift listed the default bonus item is given, as for a level-up.
  itemId =
      gifts && gifts.Length() > 0 ? gifts[GameUtil::Random(gifts.Length())] : DEFAULT_BONUS_ITEM;
  const int price = hub.itemData_[itemId]->price_money_;
  // The count grows with the record and falls with the price: a record of 1100 and a price of 500
  // give 3300 / 500 + 1 = 7. A free item gives 1, which also avoids dividing by 0.
  count = price == 0 ? 1 : std::max(1, townPopuarMaxRecord_ * 3 / price + 1);
}

// Tells how far the value has come between two milestones, in percent. With terms of 100 and 300,
// a value of 150 lies a quarter of the way and gives 25.
int UserData::Get_townPopularMeterRate(int value) {
  const auto& rows = BonusRows();
  int upper = 0;
  int lower = 0;
  bool found = false;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]->termValue_ > value) {
      upper = rows[i]->termValue_;
      // The row below is found by id, not by loop index, so ids must match positions in the table.
      // Row 0 starts its span from 0.
      const int below = rows[i]->id_ - 1;
      lower = below >= 0 ? rows[below]->termValue_ : 0;
      found = true;
      break;
    }
  }
  if (!found) {
    const int lastTerm = rows && rows.Length() > 0 ? rows[rows.Length() - 1]->termValue_ : 0;
    // Past the last term the meter runs over one hundred at a time: with 1100 reached, the span is
    // 1100 to 1200 and 1150 gives 50.
    upper = std::max(paramI_[PARAMI_POPULARBONUS_ACHIVEVALUE] + 100, lastTerm + 100);
    lower = upper - 100;
  }
  return GameUtil::RateConvert(value, lower, upper, 0, 100, true);
}

void UserData::Change_popularBonusEffState(int state) {
  paramI_[PARAMI_POPULARBONUS_EFFSTATE] = state;
  // The counter starts over with each state, because both the end of the bonus and the length of
  // its bar are measured from it.
  paramI_[PARAMI_POPULARBONUS_EFFSTATECNT] = 0;
  main::AppData::GetInstance()->Play_bgmMain();
}

void UserData::Update_popularBonusEff() {
  // Counts in every state, but only the bonus state ends by itself.
  paramI_[PARAMI_POPULARBONUS_EFFSTATECNT]++;
  if (paramI_[PARAMI_POPULARBONUS_EFFSTATE] == POPULARBONUS_EFFSTATE_BONUS &&
      paramI_[PARAMI_POPULARBONUS_EFFSTATECNT] >= Get_popularBonusEffMax()) {
    Change_popularBonusEffState(POPULARBONUS_EFFSTATE_NORMAL);
  }
}

int UserData::Get_popularBonusEffMax() { return main::AppData::MONTH_SECOND * 20; }

String UserData::Get_userOrganizationName(bool pic, bool isNews) {
  // The promotion's own row, row 0 of the organization table, bound when the table loads.
  const Ptr<data::OrganizationData> own = data::OrganizationData::data_userData;
  return own ? own->Get_name(pic, isNews) : String("");
}

// Gives the point that the panel hangs from: its left edge is 84 to the left and its top 37 above.
FixedArray<int, 2> UserData::Get_townPopularCorner() {
  const main::screens::SceneArea town = main::screens::TownArea();
  const auto view = main::screens::View();
  if (town.w > town.h) {
    // Over the right soft key, and above the battery gauge that joins it while a menu is open: the
    // panel's bottom is 37 - 32 above the corner.
    const int above = 37 - POPULARITY_IMGDATA[0][3];
    const int soft = view ? main::screens::SideSoftHeight() : 0;
    const int corner = view ? main::screens::SideCornerHeight() - above + 1 : 0;
    // The larger of the two heights wins, so the panel clears both. Without a view both are 0 and
    // the corner is the town area's own. The height used is that of the ordinary panel, so the
    // corner does not move when the bonus starts.
    return {town.w, town.h - std::max(soft, corner)};
  }
  return {town.w - (view ? main::screens::SideSoftWidth() : 0), Get_btmBarAy(4)};
}

FixedArray<int, 4> UserData::Get_townPopularFixedBox() {
  const main::screens::SceneArea town = main::screens::TownArea();
  // A square area counts as tall. A tall view gets an empty box, because there the panel may be
  // lifted by popups or the help line and has no fixed place.
  if (town.w <= town.h) return {0, 0, 0, 0};
  return Get_townPopularPanelBox();
}

// Left, top, right and bottom of the panel at rest. The lift that Draw_townPopular applies for
// popups and help is not included.
FixedArray<int, 4> UserData::Get_townPopularPanelBox() {
  const FixedArray<int, 2> corner = Get_townPopularCorner();
  const auto& box = POPULARITY_IMGDATA[Is_popularBonusEffState_bonus() ? 2 : 0];
  return {corner[0] - 84, corner[1] - 37, corner[0] - 84 + box[2], corner[1] - 37 + box[3]};
}

FixedArray<FixedArray<int, 4>, 4> UserData::Get_townPopularFigures() {
  const FixedArray<int, 2> corner = Get_townPopularCorner();
  const int W = corner[0], H = corner[1];
  const int digits = main::AppData::GetFig(townPopuarPoint_);
  const int numberLeft = W - 4 - digits * PopularityDigitWidth(*main::AppData::GetInstance());
  const auto& bar = POPULARITY_IMGDATA[Is_popularBonusEffState_bonus() ? 3 : 1];
  // In order: the icon, the label, the number on its inset and the meter at full length, whatever
  // its fill. The offsets repeat those in Draw_townPopular. With W at 480 and four digits of 6
  // pixels, numberLeft is 452.
  return {{{W - 80, H - 33, W - 64, H - 17},
           {W - 62, H - 30, numberLeft - 2, H - 20},
           {numberLeft - 2, H - 30, W - 3, H - 19},
           {W - 80, H - 14, W - 80 + bar[2], H - 14 + bar[3]}}};
}

// Says whether the panel should step over the help line: only in a tall view, when the text runs
// past the panel's left edge and the raised panel would stay off the given box. Boxes that merely
// touch do not count as meeting.
bool UserData::Is_townPopularOverHelp(Graphics& g, int helpTop, const String& helpText,
                                      const FixedArray<int, 4>& keepOff) {
  const main::screens::SceneArea town = main::screens::TownArea();
  if (helpTop < 0 || town.w > town.h) return false;
  const FixedArray<int, 2> corner = Get_townPopularCorner();
  const int left = corner[0] - 84;
  if (main::AppData::GetInstance()->Get_helpMessageRight(g, -1, helpText, helpTop) <= left) {
    return false;
  }
  const int top = std::min(corner[1], helpTop) - 37;
  const auto& box = POPULARITY_IMGDATA[Is_popularBonusEffState_bonus() ? 2 : 0];
  const bool meets = left < keepOff[2] && keepOff[0] < left + box[2] && top < keepOff[3] &&
                     keepOff[1] < top + box[3];
  return !meets;
}

void UserData::Draw_townPopular(Graphics& g, bool popupsShown, int helpTop, const String& helpText,
                                bool gainRuns) {
  main::AppData& hub = *main::AppData::GetInstance();
  const FixedArray<int, 2> corner = Get_townPopularCorner();
  const int W = corner[0];
  int H = corner[1];
  // In a tall view the popups rise from the same line at the left: one long enough to run under
  // the panel would hide it, so the panel stands on top of their stack while they show. The build
  // mode's help line stands there too, and the panel steps over it the same way.
  const bool tall = main::screens::TownArea().w <= main::screens::TownArea().h;
  if (popupsShown && tall) H -= hub.Get_popupMessageReach(g, W - 84);
  if (helpTop >= 0 && tall && hub.Get_helpMessageRight(g, -1, helpText, helpTop) > W - 84) {
    // Takes the higher of the two places instead of adding the lifts: a corner at 300 raised by 40
    // for popups stands at 260, and a help line at 250 brings it to 250.
    H = std::min(H, helpTop);
  }
  const bool bonus = Is_popularBonusEffState_bonus();
  const Ptr<Image> panel =
      hub.resWrestlingCom_ ? hub.resWrestlingCom_->GetImage(RESWRESTLINGCOM_IMG_POPULARITY_PANEL)
                           : nullptr;
  const auto& box = POPULARITY_IMGDATA[bonus ? 2 : 0];
  if (panel) g.DrawImage(panel, W - 84, H - 37, box[0], box[1], box[2], box[3]);
  BalloonRoom::Cover(W - 84, H - 37, box[2], box[3]);
  if (data::OrganizationData::data_userData) {
    data::OrganizationData::data_userData->Draw_icon(g, W - 80, H - 33, true, false);
  }
  const int digits = main::AppData::GetFig(townPopuarPoint_);
  // The label keeps clear of the number, whose digits may be wider than the allowance counts.
  const int numberLeft = W - 4 - digits * PopularityDigitWidth(hub);
  // The allowance is 42 up to three digits, then 37 for four and 32 for five. The real gap can be
  // tighter: four digits of 9 pixels leave 56 - 36 = 20, and the label is fitted to that.
  const int room = std::min(digits < 4 ? 42 : 57 - 5 * digits, numberLeft - 2 - (W - 62));
  form::SubFormText::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("団体人気"), W - 62,
                                                      H - 30, main::AppData::COLOR_BLUE, 10,
                                                      Graphics::ANCHOR_LEFT, room, 7);
  // The white figures stand on a dark inset of their own length, where the cream paper ran
  // their outlines together.
  g.SetColor(Graphics::GetColorOfRGB(38, 42, 84));
  g.FillRect(numberLeft - 2, H - 30, W - numberLeft - 1, 11);
  hub.DrawNumImage2(g, POPULARITY_DIGITS_SEB, townPopuarPoint_, W - 4, H - 28, 0,
                    Graphics::ANCHOR_RIGHT);
  const auto& bar = POPULARITY_IMGDATA[bonus ? 3 : 1];
  if (panel && !bonus) {
    const int w =
        GameUtil::RateConvert(Get_townPopularMeterRate(townPopuarPoint_), 0, 100, 0, bar[2], true);
    // The source is cut to the same width as the target, so the meter is uncovered from the left
    // and not squeezed.
    if (w > 0) g.DrawImage(panel, W - 80, H - 14, bar[0], bar[1], w, bar[3]);
  } else if (panel) {
    // In the bonus the bar runs down over the bonus's length and blinks.
    const int cnt = paramI_[PARAMI_POPULARBONUS_EFFSTATECNT];
    const int w = GameUtil::RateConvert(cnt, 0, Get_popularBonusEffMax(), bar[2], 0, true);
    // One blink takes 30 counts, a half sine from dark to bright and back. The shift of 15 starts
    // the bonus near the brightest point, as count 0 falls at about 93 degrees.
    const float degrees =
        static_cast<float>(GameUtil::RateConvert(Mod(cnt + 15, 30), 0, 29, 0, 180, true));
    const int a = GameUtil::RateConvert(ToInt(std::sin(degrees * 3.14159265f / 180.0f) * 1000.0f),
                                        0, 1000, 0, 255, true);
    g.SetRenderMode(Graphics::OP_ADD, a, 255 - a);
    if (w > 0) g.DrawImage(panel, W - 80, H - 14, bar[0], bar[1], w, bar[3]);
    // Puts the ordinary mode back, or whatever is drawn next would be blended too.
    g.SetRenderMode();
  }
  if (effBtmBarList_.IsEmpty() || !gainRuns) return;
  const Array<int> last = effBtmBarList_.LastElement();
  const int counter = last[EFFBTMBAR_INDEX_WAIT];
  // A negative counter is the wait set by Regist_effectBtmBar, during which the figure stays
  // hidden.
  if (last[EFFBTMBAR_INDEX_TYPE] != 0 || counter < 0) return;
  const int hop = ToInt(GameUtil::GetParabolaValue(4, 4, counter - 1, true));
  const int add = last[EFFBTMBAR_INDEX_ADD];
  if (add >= 0) {
    hub.Draw_plusValue2(g, W - 4, H - 40 - hop, add, 15, Graphics::ANCHOR_RIGHT, 0,
                        main::AppData::NUMFRAME_PLUS, 0);
  } else {
    // The amount is passed without its sign, which the method for negative values draws itself.
    hub.Draw_minusValue2(g, W - 4, H - 40 - hop, -add, 16, Graphics::ANCHOR_RIGHT, 0,
                         main::AppData::NUMFRAME_MINUS, 0);
  }
}

void UserData::Proc_townPopularEvent(const Array<int>& row) {
  main::AppData& hub = *main::AppData::GetInstance();
  const int act = row[1];
  // Short rows are allowed, and a missing parameter counts as 0.
  const int p1 = row.Length() > 2 ? row[2] : 0;
  const int p2 = row.Length() > 3 ? row[3] : 0;
  // The act is used as an index into the talk table just below, so values outside the range must
  // leave here.
  if (act < TOWNPOPULAR_ACT_CHARA || act > TOWNPOPULAR_ACT_ITEM_MULTI) return;
  const int talk = hub.eventData_[rows::EVENT_POPULARITY_ACT_TALKS]->execsScript_[act][1];
  Ptr<data::CharacterData> guest;
  // Only acts from the recipe on need somebody to bring the gift; the character act speaks through
  // the character named by p1. With nobody available the item acts hand over the item directly,
  // without a talk.
  if (act >= TOWNPOPULAR_ACT_RECIPE) guest = data::CharacterData::Get_appearAbleGuestData();
  const int g = guest ? guest->id_ : -1;
  Array<Array<int>> script;
  switch (act) {
    case TOWNPOPULAR_ACT_CHARA:
      script = {{SCR_DELAY, 100},
                {SCR_TALK_CHARA, talk, TALK_SPEAKER_CHARA, p1},
                {SCR_CHECK_WINDOW, 4, p1}};
      break;
    case TOWNPOPULAR_ACT_FIRSTEVENT:
      script = {{SCR_DELAY, 100}, {SCR_GUESTAPPEAR_FIRSTEVENT, 0}};
      break;
    case TOWNPOPULAR_ACT_RECIPE:
      // With the development menu closed, or nobody to bring it, the recipe is simply found.
      if (!Is_menuOpenFlag(MENUOPENID_06_DEVEL, false) || !guest) {
        hub.magicPotRecipeData_[p1]->ChangeState(1);
        return;
      }
      script = {{SCR_DELAY, 100}, {SCR_TALK_CHARA, talk, TALK_SPEAKER_CHARA, g}, {SCR_RECIPE, p1}};
      break;
    case TOWNPOPULAR_ACT_ITEM:
      if (!guest) {
        hub.itemData_[p1]->AddItem(1);
        return;
      }
      script = {{SCR_DELAY, 100},
                {SCR_TALK_CHARA, talk, TALK_SPEAKER_CHARA, g},
                {SCR_BONUSGET_FROM_GUEST, g, 0, p1}};
      break;
    // The range check above leaves the act for several items to this branch, where p2 is the
    // number given.
    default:
      if (!guest) {
        hub.itemData_[p1]->AddItem(p2);
        return;
      }
      script = {{SCR_DELAY, 100},
                {SCR_TALK_CHARA, talk, TALK_SPEAKER_CHARA, g},
                {SCR_BONUSGET_FROM_GUEST, g, 6, p1, p2}};
      break;
  }
  hub.ExecuteScript(script, 0, Get_userOrganizationName(true, false), Array<int>(0), 0);
}

}  // namespace quilmar::game
