// Holding events: the choice of an event (type 84), the decision with its participants,
// power-ups and cost (85) and the results of a held event (87). The event itself plays on its
// own screen (86), which the decision opens and which opens the results.
#include "game/subscreens/training/Events.h"

#include "Rows.h"
#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/shell/lib/Lib.h"
#include "game/state/Offers.h"
#include "game/state/Reach.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/subscreens/training/Cycle.h"
#include "game/subscreens/training/EventAnime.h"

namespace quilmar::form {

using data::CharacterData;
using data::ClubActivityData;
using data::ItemData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// Leads the player from the list of events to the decision and, after the event has played, to its
// results. The choice screen opens the decision as its subForm_ and reads its result_ afterwards;
// the decision pays through Hold_clubActivity and only then opens the event. Participants travel
// from screen to screen in ary1_ and power-ups in value2_, while icons and ability gains reach the
// results through a static list and the characters' workList_. The rules change the game's state
// and the screens around them keep flags, so that an event is paid and its results are granted
// once.
constexpr int SE_POWERUP = 36;
// In frames: how long a figure cheers after a power-up, and how long the cost stands raised.
constexpr int CHEER_TIME = 36, BOUNCE_TIME = 6;
// Rows visible at once, in the event list as well as in both pages of the results.
constexpr int ROWS = 6;
// The event list's icons stand 23 pixels inside the window's edge, which leaves the hand that
// points at the chosen row room inside the window's frame; the names follow them, up to the faces.
constexpr int EVENT_ICON_X = 30, EVENT_NAME_W = 77;
constexpr int MONEY_CATEGORY_EVENT = 5;
constexpr int DEVELOPER_COUNTER_EVENTS = 28;
constexpr int STAGE_IMG = 35;
// Number styles for a cost: affordable, too high, and affordable during the summer vacation.
constexpr int NUMBER_OK = 3, NUMBER_SHORT = 6, NUMBER_SUMMER = 2;

int CostOf(const ClubActivityData& event, int powerUps) { return event.Get_cost(powerUps); }

// Only asks: both flags are false here, while Hold_clubActivity passes true for them when the cost
// is to be paid.
bool CanPay(const ClubActivityData& event, int powerUps) {
  return SubForm::udat_->CheckPay_costType_value(event.costType_, CostOf(event, powerUps), false,
                                                 false, 0);
}

// Leaves out empty entries, so an index in this list may differ from the one in ary1_ if there
// were any.
Vector<Ptr<CharacterData>> Participants(const SubForm& f) {
  Vector<Ptr<CharacterData>> out;
  if (!f.ary1_) return out;
  for (int i = 0; i < f.ary1_.Size(); i++) {
    const Ptr<CharacterData> c = f.ary1_.ElementAt(i).As<Ptr<CharacterData>>();
    if (c) out.AddElement(c);
  }
  return out;
}

// The form keeps its participants in ary1_ as plain Objects; this wraps the typed list for it.
Vector<> AsObjects(const Vector<Ptr<CharacterData>>& list) {
  Vector<> out;
  for (int i = 0; i < list.Size(); i++) out.AddElement(Object(list.ElementAt(i)));
  return out;
}

}  // namespace

// ---- Rules

Vector<Ptr<CharacterData>> HoldingEvent::Get_randomPlayerDataList(int /*captainData_insertIndex*/,
                                                                  int num) {
  // Works in two static lists that are refilled at every call. The result is one of them, so a
  // caller who keeps it has to copy it.
  randomPlayerList.RemoveAllElements();
  randomPlayerList2.RemoveAllElements();
  const auto udat = UserData::GetInstance();
  if (udat) {
    const auto& members = udat->memberPlayerDataList_;
    for (int i = 0; i < members.Size(); i++) randomPlayerList.AddElement(members.ElementAt(i));
  }
  const int size = randomPlayerList.Size();
  for (int i = 0; i < size; i++) {
    const int j = ext::util::Lib::Random(size);
    // Each place is swapped with a random one of the whole list; the range test keeps an index
    // outside it from being used.
    if (j != i && j >= 0 && j < size) {
      const Ptr<CharacterData> swap = randomPlayerList.ElementAt(i);
      randomPlayerList.SetElementAt(randomPlayerList.ElementAt(j), i);
      randomPlayerList.SetElementAt(swap, j);
    }
  }
  // Held between 0 and the number of members: asking for 8 of 5 gives 5, and a negative number
  // gives none.
  const int take = std::max(std::min(num, size), 0);
  for (int i = 0; i < take; i++) randomPlayerList2.AddElement(randomPlayerList.ElementAt(i));
  return randomPlayerList2;
}

// All members in random order, with the applicants moved to the front. The order matters: the
// first six are the ones shown, and power-ups light them from the first on.
Vector<Ptr<CharacterData>> HoldingEvent::Create_schoolActivityMembers(
    const ClubActivityData& event) {
  const auto udat = UserData::GetInstance();
  const int n = udat ? udat->memberPlayerDataList_.Size() : 0;
  // A copy: the shared list is overwritten by the next draw.
  const auto list = Vector<Ptr<CharacterData>>::CopyOf(Get_randomPlayerDataList(0, n));
  const auto& applicants = event.applicantList_;
  // Runs from the last applicant to the first, since each is put at place 0; applicants A, B thus
  // end up as A, B and not reversed.
  for (int i = applicants.Size() - 1; i >= 0; i--) {
    const Ptr<CharacterData> a = applicants.ElementAt(i);
    // An applicant who is no longer a member is passed over, so nobody is added who was not in the
    // list.
    if (!a || !list.Contains(a)) continue;
    list.RemoveElement(a);
    list.InsertElementAt(a, 0);
  }
  return list;
}

// Each power-up adds 90 percent of the step before it, rounded down: 100 with two power-ups gives
// 100 + 90 + 81 = 271, and 5 gives 5 + 4 + 3 = 12.
int HoldingEvent::Get_clubActivityPopularGain(int popular, int powerUps) {
  int step = popular;
  int gain = step;
  for (int i = 0; i < powerUps; i++) {
    step = step * 90 / 100;
    gain += step;
  }
  return gain;
}

// Pays for the event and books its effects at once, before the animation. Returns false with
// nothing changed but popularGain, set to 0, when the cost cannot be paid. Items, ability gains
// and skill experience are not granted here; they wait for the results screen.
bool HoldingEvent::Hold_clubActivity(const Ptr<ClubActivityData>& event,
                                     const Vector<Ptr<CharacterData>>& participants, int powerUps,
                                     int& popularGain) {
  popularGain = 0;
  UserData& state = *UserData::GetInstance();
  // Must come first: everything below takes effect without a further test.
  if (!state.CheckPay_costType_value(event->costType_, CostOf(*event, powerUps), true, true,
                                     MONEY_CATEGORY_EVENT)) {
    return false;
  }
  state.Regist_actClubActivityDataList(event);
  // The choice screen looks at the ACT mark later to drop an event that can be held only once.
  event->On_gameFlag(ClubActivityData::GAMEFLAG_ACT | ClubActivityData::GAMEFLAG_ONCE);
  // Only the first six are looked at, the same ones that stand on the stage.
  for (int i = 0; i < participants.Size() && i < 6; i++) {
    const Ptr<CharacterData> c = participants.ElementAt(i);
    if (c->paramI_[CharacterData::PARAMI_EMPLOY_STATE] == 1) {
      c->On_gameFlag(CharacterData::GAMEFLAG_WELCOMEPARY_ACT);
    }
  }
  event->paramI_[ClubActivityData::PARAMI_SEASON_ACTNUM]++;
  event->paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM] =
      AppData::GetInstance()->Get_monthNum();
  state.Add_asEventNum(1);
  if (event->Is_type(ClubActivityData::TYPE_ORGANIZATIONPOPULAR)) {
    // Handed back as well as booked, because the event screen names the number in its closing
    // text.
    popularGain = Get_clubActivityPopularGain(event->organizationPopular_, powerUps);
    state.Add_popular_clubActivity(popularGain);
  } else if (event->Is_type(ClubActivityData::TYPE_RECOVER)) {
    const int rate = Get_clubActivityRecoverRate(event->recover_, powerUps);
    const auto& members = state.memberPlayerDataList_;
    // Goes over all members of the club and not just the list of participants passed in.
    for (int i = 0; i < members.Size(); i++) {
      const Ptr<CharacterData> c = members.ElementAt(i);
      // Multiplied in 64 bits so that a high maximum times the rate cannot overflow before the
      // division: 250 at a rate of 30 gives 75.
      c->Add_gameHp(0, static_cast<int>(int64_t{c->Get_gameHpMax()} * rate / 100));
    }
  }
  CharacterData::Add_teamWorkAll_clubActivity(1);
  if (event == ClubActivityData::data_extend) state.Add_extend_actNum();
  state.Count_testLogParam(DEVELOPER_COUNTER_EVENTS, 1);
  return true;
}

// Turns the icons into {item, count} pairs in the order of first appearance: items 4, 7, 4 become
// {4, 2}, {7, 1}. Ability icons are passed over, as their gains are kept in workList_.
Vector<Array<int>> HoldingEvent::Collect_schoolActivityItems(const Vector<Array<int>>& icons) {
  Vector<Array<int>> items;
  for (int i = 0; i < icons.Size(); i++) {
    const Array<int>& icon = icons.ElementAt(i);
    if (!icon || icon.Length() < 2 || icon[0] != SA_ICONKIND_ITEM) continue;
    bool found = false;
    for (int k = 0; k < items.Size(); k++) {
      if (items.ElementAt(k)[0] == icon[1]) {
        items.ElementAt(k)[1]++;
        found = true;
        break;
      }
    }
    if (!found) items.AddElement(Array<int>{icon[1], 1});
  }
  return items;
}

// Picks the participants who gained an ability and puts their gains in order. The sorting is done
// in the character's own workList_, so the results page and the granting see the same order.
Vector<Ptr<CharacterData>> HoldingEvent::Collect_schoolActivityGainers(
    const Vector<Ptr<CharacterData>>& participants) {
  Vector<Ptr<CharacterData>> gainers;
  for (int i = 0; i < participants.Size(); i++) {
    const Ptr<CharacterData> c = participants.ElementAt(i);
    const Vector<Object>& gains = c->workList_;
    if (!gains || gains.IsEmpty()) continue;
    // The exchange sort of the growth screen, by parameter id.
    const int n = gains.Size();
    for (int a = 0; a < n - 1; a++) {
      for (int b = a + 1; b < n; b++) {
        // Both entries are read anew in each pass, because a swap changes what stands at place a:
        // 5, 2, 3 becomes 2, 5, 3 and then 2, 3, 5. Equal ids do not arise, since the event sums
        // gains by parameter.
        const Array<int> x = gains.ElementAt(a).As<Array<int>>();
        const Array<int> y = gains.ElementAt(b).As<Array<int>>();
        if (y[0] < x[0]) {
          gains.SetElementAt(Object(y), a);
          gains.SetElementAt(Object(x), b);
        }
      }
    }
    gainers.AddElement(c);
  }
  return gainers;
}

// Grants items, ability gains and skill experience. It leaves no mark that it has run, and a
// second call would grant everything again; the results screen guards against that with its
// written flag.
void HoldingEvent::Write_schoolActivityResults(const ClubActivityData& event,
                                               const Vector<Array<int>>& items,
                                               const Vector<Ptr<CharacterData>>& gainers,
                                               const Vector<Ptr<CharacterData>>& participants,
                                               int powerUps) {
  const auto& rows = AppData::GetInstance()->itemData_;
  for (int i = 0; i < items.Size(); i++) {
    const Array<int>& it = items.ElementAt(i);
    // An id outside the table or an empty row is dropped silently, just as the results page leaves
    // its line blank.
    if (it[0] >= 0 && it[0] < rows.Length() && rows[it[0]]) rows[it[0]]->AddItem(it[1]);
  }
  const String reason = pivra::morla::util::Language::LT("ｲﾍﾞﾝﾄ開催");
  for (int i = 0; i < gainers.Size(); i++) {
    const Ptr<CharacterData> c = gainers.ElementAt(i);
    for (int k = 0; k < c->workList_.Size(); k++) {
      const Array<int> gain = c->workList_.ElementAt(k).As<Array<int>>();
      // Reads the gains that the event left on the character, so workList_ must stay untouched
      // from the event until this point.
      c->Add_param(gain[0], gain[1], reason);
    }
  }
  const auto& skills = event.xls_addSkillAry_;
  for (int i = 0; i < participants.Size(); i++) {
    for (int k = 0; skills && k < skills.Length(); k++) {
      if (!skills[k] || skills[k].Length() < 2) continue;
      // Every participant gets this, on the stage or not, and each power-up adds one point: 3 with
      // two power-ups gives 5.
      participants.ElementAt(i)->Add_skill_exp(skills[k][0], skills[k][1] + powerUps);
    }
  }
}

namespace {

// ---- Event choice (84)

struct SelectState {
  // The list as it was made when the screen opened; select_ and scrollValue_ are positions in it.
  Vector<Ptr<ClubActivityData>> events;
};

// Null for an empty list or a position outside it, so callers test the event and not the index.
Ptr<ClubActivityData> Selected(SubForm& f) {
  SelectState& s = f.Local<SelectState>();
  const int n = s.events.Size();
  if (n == 0 || f.select_ < 0 || f.select_ >= n) return nullptr;
  return s.events.ElementAt(f.select_);
}

// Also run again after a one-time event, when the list has changed; both positions go back to 0
// because the old ones may no longer fit.
void Init_schoolActivity_select(SubForm& f) {
  SelectState& s = f.Local<SelectState>();
  game::Offers::Create_clubActivityList(s.events);
  f.select_ = 0;
  f.scrollValue_ = 0;
}

void Update_schoolActivity_select(SubForm& f) {
  SelectState& s = f.Local<SelectState>();
  // Set while a decision was opened from here. Its result is read before the reference is let go,
  // since the form might not outlive it.
  if (f.subForm_) {
    const int result = f.subForm_->result_;
    f.subForm_ = nullptr;
    const Ptr<ClubActivityData> event = Selected(f);
    // The list is rebuilt only if a one-time event was really held; after any other return the
    // cursor stays where it was.
    if (event && event->procId_ == ClubActivityData::PROCTYPE_ONETIMEONLY &&
        event->Check_gameFlag(ClubActivityData::GAMEFLAG_ACT) && result == 0) {
      Init_schoolActivity_select(f);
      return;
    }
  }
  const int n = s.events.Size();
  // The window of six rows follows the cursor, also when it wraps from one end to the other.
  if (cycle::StepList(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  const Ptr<ClubActivityData> event = Selected(f);
  if (SelectPulse(f) && event) {
    AppData& hub = *SubForm::apdat_;
    // The hint comes once: after more than two events, and only if the event could still be paid
    // with 20 on top.
    if (SubForm::udat_->Get_asEventNum() > 2 &&
        SubForm::udat_->CheckPay_costType_value(1, event->cost_ + 20, false, false, 0) &&
        !hub.CheckAlreadyEvent(rows::EVENT_HINT_HOLD_EVENT)) {
      hub.ExecEvent(rows::EVENT_HINT_HOLD_EVENT, nullptr, nullptr, -1, -1, -1, -1);
    }
    const Ref<SubForm> decide = HoldingEvent::OpenDecide(event);
    // Kept as well as pushed, so that this screen can ask for the result when it runs again.
    f.subForm_ = decide;
    hub.Push(decide);
    event->new_ = false;
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    ClubActivityData::Remove_newMark();
    f.Pop();
  } else if (SoftKey(AppData::SOFT_CHANGE)) {
    // Switches between the two pages of columns, 0 and 1; the chosen row stays.
    f.page_ = 1 - f.page_;
  }
}

int CostStyle(const ClubActivityData& event, int powerUps) {
  // A cost that cannot be paid is shown as such even in the summer vacation.
  if (!CanPay(event, powerUps)) return NUMBER_SHORT;
  return SubForm::udat_->Is_summerVacation() ? NUMBER_SUMMER : NUMBER_OK;
}

// Draws the list with two kinds of columns: page 0 shows applicants and cost, page 1 developed
// dishes and the ability that rises.
void Draw_schoolActivity_select(SubForm& f, Graphics& g) {
  SelectState& s = f.Local<SelectState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 226, 192, f.LT("イベント開催"), 21, 0);
  hub.Draw_box(g, 12, 64, 216, 127);
  const int head = AppData::COLOR_YELLOW_BACKRED;
  if (f.page_ == 0) {
    Text(g, f.LT("希望者"), 148, 50, head, 10, Graphics::ANCHOR_CENTER, 60);
    Text(g, f.LT("費用"), 195, 50, head, 10, Graphics::ANCHOR_CENTER, 40);
  } else {
    Text(g, f.LT("料理開発"), 148, 50, head, 10, Graphics::ANCHOR_CENTER, 60);
    Text(g, f.LT("能力ｱｯﾌﾟ"), 199, 50, head, 10, Graphics::ANCHOR_CENTER, 40);
  }
  const int n = s.events.Size();
  // The names share one size, the one that the longest needs: fitted each alone, a long name
  // stood smaller than the rows around it.
  Vector<String> names;
  // Takes all events, not just the six in view, so the size does not change while scrolling; names
  // is indexed like the list.
  for (int i = 0; i < n; i++) names.Add(s.events.ElementAt(i)->Get_name(false));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 12, EVENT_NAME_W, 7);
  for (int row = 0; row < ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= n) break;
    const ClubActivityData& event = *s.events.ElementAt(index);
    const int y = 68 + 20 * row;
    ListRow(f, g, 15, y, 202, 20, index, index == f.select_, 66, 127, false);
    event.Draw_icon(g, EVENT_ICON_X, y + 2);
    SubForm::DrawString_colorAndFittedSize(g, names[index], EVENT_ICON_X + 19, y + 4,
                                           AppData::COLOR_BLACK, 12, nameSize,
                                           Graphics::ANCHOR_LEFT);
    if (index == f.select_) ListCursor(f, g, EVENT_ICON_X - 4, y, 20);
    if (f.page_ == 0) {
      const auto& applicants = event.applicantList_;
      const int count = applicants.Size();
      const int cost = event.Get_cost(0), style = CostStyle(event, 0);
      // The faces, 16 wide and 15 apart about x 153, keep clear of the cost's icon: three and a
      // cost of three figures overlapped it. A row that would reach it moves left, up to the
      // name's room, and closes up beyond that. Each face covers the hair of the one before it,
      // but the last one's hair may reach past its square, as a ponytail does, and is measured: it
      // keeps three pixels from the icon.
      const int costLeft = 213 - UserData::Get_costType_valueWidth(event.costType_, cost, style);
      // The faces have the space from x 127, one pixel after the name's room, to three pixels
      // before the cost.
      const int roomLeft = EVENT_ICON_X + 19 + EVENT_NAME_W + 1, roomRight = costLeft - 3;
      int lastW = 16;
      if (count > 0) {
        const Ptr<CharacterData> last = applicants.ElementAt(count - 1);
        // Never taken as narrower than the 16 pixels of a face, even if less of it is drawn.
        lastW = std::max(lastW, game::DrawnReach(g, 0, 0, [&] {
                           last->Draw_faceIcon2(g, 0, 0, 2, 0, 0, 0, true);
                         })[2]);
      }
      int step = 15;
      if (count > 1 && lastW + step * (count - 1) > roomRight - roomLeft) {
        // With 50 pixels of room and four faces 16 wide, 16 + 45 = 61 is too much, so the step
        // becomes (50 − 16) / 3 = 11. The count above 1 keeps the division from zero, and the step
        // never falls under 1.
        step = std::max(1, (roomRight - roomLeft - lastW) / (count - 1));
      }
      const int rowW = lastW + step * (count - 1);
      // The wished place comes first, then the limit at the cost, and last the limit at the name,
      // which wins if both cannot be kept.
      const int left = std::max(roomLeft, std::min(153 - 13 * count / 2 - 7, roomRight - rowW));
      for (int a = 0; a < count; a++) {
        applicants.ElementAt(a)->Draw_faceIcon2(g, left + step * a, y + 2, 2, 0, 0, 0, true);
      }
      SubForm::udat_->Draw_costType_value(g, event.costType_, cost, 213, y + 5, style,
                                          Graphics::ANCHOR_RIGHT);
    } else {
      // Events without dishes to develop leave the column empty instead of showing 0/0.
      if (event.develItemDataAry_ && event.develItemDataAry_.Length() > 0) {
        int developed = 0, total = 0;
        event.Set_develItemInfo(developed, total);
        hub.Draw_divValue_new(g, 148, y + 5, developed, total, NUMBER_OK, NUMBER_OK, 0,
                              Graphics::ANCHOR_CENTER, AppData::NUMFRAME_SLASH, 0);
      }
      CharacterData::Draw_paramIcon(g, 210, y + 2, event.Get_paramUpId(), Graphics::ANCHOR_CENTER,
                                    false);
    }
  }
  f.Draw_scrollBar(g, 217, 66, 127, n - 1, ROWS);
  Text(g, f.LT("開催するイベントを選択してください"), 120, 196, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 220);
}

// ---- Decision (85)

struct DecideState {
  // Drawn once when the screen opens, so the same participants in the same order are shown, paid
  // for and sent to the event.
  Vector<Ptr<CharacterData>> members;
  bool held = false;
};

void Init_schoolActivity_decide(SubForm& f) {
  // Makes the list of participants twice: typed for the rules and as Objects in ary1_, which the
  // shared drawing reads.
  DecideState& s = f.Local<DecideState>();
  if (!f.clubActivityData_) {
    f.Pop();
    return;
  }
  s.members = HoldingEvent::Create_schoolActivityMembers(*f.clubActivityData_);
  f.ary1_ = AsObjects(s.members);
  f.workI_ = Array<int>(HoldingEvent::WORKI_SAD_MAX);
  // This event takes no power-ups, so its label for them is left out; the update ignores the key
  // as well.
  if (f.clubActivityData_ == ClubActivityData::data_extend) {
    f.SetSoftLabel("", AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  }
}

void Update_schoolActivity_decide(SubForm& f) {
  DecideState& s = f.Local<DecideState>();
  // Once the event is paid this screen does nothing more, even if it is updated again before it is
  // gone.
  if (s.held) return;
  Array<int>& w = f.workI_;
  // Counts down the cheer of each figure and the bounce of the cost. It relies on these counters
  // lying next to each other in workI_.
  for (int i = HoldingEvent::WORKI_SAD_CHHER_CNT1; i <= HoldingEvent::WORKI_SAD_EFFCNT; i++) {
    if (w[i] > 0) w[i]--;
  }
  const Ptr<ClubActivityData> event = f.clubActivityData_;
  // A reference into workI_, so that raising or clearing it also changes what the drawing shows.
  int& powerUps = w[HoldingEvent::WORKI_SAD_POWERUPNUM];
  if (SelectPulse(f)) {
    int gain = 0;
    // Marked first: whatever happens once paid, the event is never paid for again.
    s.held = true;
    if (!HoldingEvent::Hold_clubActivity(event, s.members, powerUps, gain)) {
      s.held = false;
      // The payment failed: the screen is usable again and the cost goes back to the one without
      // power-ups.
      powerUps = 0;
      return;
    }
    SubForm::apdat_->Push(HoldingEvent::OpenAnime(event, s.members, powerUps, gain));
    // Tells the choice screen that the event was held; leaving with the back key does not set
    // this.
    f.result_ = 0;
    f.Pop();
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  } else if (event != ClubActivityData::data_extend && SoftKey(AppData::SOFT_POWERUP)) {
    if (powerUps < HoldingEvent::Get_schoolActivityPowerUpMax(s.members.Size())) {
      // Uses the number before the increase: the first power-up makes participant 0 cheer, the
      // second participant 1, the same ones whose aura bits OpenAnime sets.
      w[HoldingEvent::WORKI_SAD_CHHER_CNT1 + powerUps] = CHEER_TIME;
      powerUps++;
      SubForm::apdat_->PlaySe(SE_POWERUP);
      w[HoldingEvent::WORKI_SAD_EFFCNT] = BOUNCE_TIME;
    }
  }
}

// A speech bubble fitted to its text, centred on x or starting at x.
void Bubble(SubForm& f, Graphics& g, int x, int y, const String& text, bool centred) {
  if (!text || text.Length() == 0) return;
  // 16 pixels of margin around the text, up to 170 in all: a text of 100 gives 116 and, centred on
  // 148, starts at 90.
  const int length = std::min(SubForm::Get_strLen(g, text, 10) + 16, 170);
  f.Draw_fukidashiYoko(g, centred ? x - length / 2 : x, y, text, length, 10, 0, true);
}

}  // namespace

// Draws the frame for both the decision and the event itself. On the event screen it stops after
// the window, stage, staff, figures and box, and the text of that screen follows from its own
// code.
void HoldingEvent::Draw_schoolActivity_decide(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 194, f.LT("イベント開催"), 21, 0);
  PackImage(g, hub.resEvent_, STAGE_IMG, 30, 49);
  if (EventAnime::Is_schoolActivityAnime_staffCheer(f)) {
    SubForm::Draw_windowChara(g, 1, SubForm::WINDOWCHARA_SEB_CHEER, 1, f.frame_, 48, 92);
    // Three frames ahead of the other, so the two do not cheer in step.
    SubForm::Draw_windowChara(g, 0, SubForm::WINDOWCHARA_SEB_CHEER, 1, f.frame_ + 3, 66, 92);
  } else {
    SubForm::Draw_windowCharaFrame(g, 1, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 48, 92);
    SubForm::Draw_windowCharaFrame(g, 0, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 66, 92);
  }
  const ClubActivityData* event = f.clubActivityData_.get();
  const Vector<Ptr<CharacterData>> members = Participants(f);
  const int m = std::min(6, members.Size());
  const bool deciding = f.type_ == SubForm::TYPE_SCHOOLACTIVITY_DECIDE;
  // Matters only while deciding; on the event screen workI_ has another layout and the value is
  // not used.
  const int powerUps =
      f.workI_ && f.workI_.Length() > 0 ? f.workI_[HoldingEvent::WORKI_SAD_POWERUPNUM] : f.value2_;
  if (!deciding) {
    EventAnime::Draw_schoolActivity_animeFigures(f, g);
  } else {
    for (int i = 0; i < m; i++) {
      // The same spacing as on the event screen, centred on 148: two figures stand at 139 and 157.
      const int x = 148 - 9 * (m - 1) + 18 * i;
      const bool cheering = deciding && f.workI_[HoldingEvent::WORKI_SAD_CHHER_CNT1 + i] > 0;
      Ptr<data::ActionData> pose = data::ActionData::data_move;
      // The pose changes every 6 frames as the counter falls: 29 to 24 cheer, 23 to 18 move, and
      // so on down to 0.
      if (cheering && (f.workI_[HoldingEvent::WORKI_SAD_CHHER_CNT1 + i] / 6) % 2 == 0) {
        pose = data::ActionData::data_cheer;
      }
      // A bright bar marks the feet of those who have a power-up; drawn before the figure so that
      // it lies beneath.
      if (i < powerUps) {
        g.SetColor(Graphics::GetColorOfRGB(255, 230, 90));
        g.FillRect(x - 8, 119 - 2, 16, 3);
      }
      matchdraw::Figure(g, x, 119, pose, members.ElementAt(i), 1, f.frame_, 0);
    }
  }
  if (event && deciding) Bubble(f, g, 148, 65, event->fukidashi_decide_, true);
  // The event screen keeps a taller box for its progress and its result.
  hub.Draw_box(g, 17, 134, 206, deciding ? 44 : 78);
  if (!event || !deciding) return;
  Text(g, event->explain_, 120, 138, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 190);
  Text(g, f.LT("費用"), 26, 158, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 34);
  // The cost stands 2 pixels higher for a moment after each power-up, which draws the eye to its
  // change.
  const int bounce = deciding && f.workI_[HoldingEvent::WORKI_SAD_EFFCNT] > 0 ? 2 : 0;
  SubForm::udat_->Draw_costType_value(
      g, event->costType_, event->Get_cost(powerUps), 100, 157 - bounce,
      CanPay(*event, powerUps) ? NUMBER_OK : NUMBER_SHORT, Graphics::ANCHOR_RIGHT);
  if (deciding) {
    // The select key runs the event: its only button stands lit under the hand, as the button
    // the keys would press does in every window.
    f.Draw_systemButton1_select(g, 170, 156, f.LT("実行する"), 84, 0, true);
    KeyArea(g, 128, 148, 84, 22, KeyBits::KEYID_SELECT);
  }
}

namespace {

// ---- Results (87)

struct AfterState {
  // Items as {id, count} pairs; gainers are those of the participants with something in workList_.
  // All three lists are made once when the screen opens.
  Vector<Array<int>> items;
  Vector<Ptr<CharacterData>> gainers;
  Vector<Ptr<CharacterData>> participants;
  // True as soon as the screen is finished; Update_schoolActivity_after then does nothing, so no
  // result is granted twice.
  bool written = false;
};

void Init_schoolActivity_after(SubForm& f) {
  AfterState& s = f.Local<AfterState>();
  s.participants = Participants(f);
  // The icons come from the static list that the event screen filled, so this has to run before
  // another event empties it.
  s.items =
      HoldingEvent::Collect_schoolActivityItems(HoldingEvent::schoolActivity_anime_getIconObj);
  s.gainers = HoldingEvent::Collect_schoolActivityGainers(s.participants);
  f.value1_ = 0;
  if (f.clubActivityData_) {
    f.clubActivityData_->paramI_[ClubActivityData::PARAMI_ADD_ASSISTVALUE] = f.value1_;
  }
  // Starts on the items if there are any, else on the ability gains; an empty page is never
  // opened.
  if (!s.items.IsEmpty()) {
    f.page_ = 0;
  } else if (!s.gainers.IsEmpty()) {
    f.page_ = 1;
  } else {
    SubForm::apdat_->Play_bgmMain();
    s.written = true;
    f.Pop();
  }
}

void Update_schoolActivity_after(SubForm& f) {
  AfterState& s = f.Local<AfterState>();
  // The first frames take no input, so that the press which ended the event does not close the
  // results unseen.
  if (s.written || f.frame_ < 5) return;
  const int n = f.page_ == 0 ? s.items.Size() : s.gainers.Size();
  if (n > ROWS) {
    // There is no cursor here, the whole window scrolls. Eight entries have 8 − 6 + 1 = 3
    // positions, 0 to 2, and wrap around; up to six need no scrolling.
    if (Repeat(f, KeyBits::KEY_UP)) f.scrollValue_ = cycle::Cycle(f.scrollValue_, -1, n - ROWS + 1);
    if (Repeat(f, KeyBits::KEY_DOWN))
      f.scrollValue_ = cycle::Cycle(f.scrollValue_, 1, n - ROWS + 1);
  }
  if (!SelectPulse(f) && !SoftKey(AppData::SOFT_MODORU)) return;
  // From the items a press leads on to the gains, if there are any; nothing is granted until the
  // last page is left.
  if (f.page_ == 0 && !s.gainers.IsEmpty()) {
    f.page_ = 1;
    // Starts the short pause without input again for the new page.
    f.frame_ = 0;
    f.select_ = 0;
    f.scrollValue_ = 0;
    return;
  }
  // Set before granting. The select and the back key both arrive here, so leaving with back does
  // not give up the winnings.
  s.written = true;
  if (f.clubActivityData_) {
    HoldingEvent::Write_schoolActivityResults(*f.clubActivityData_, s.items, s.gainers,
                                              s.participants, f.value2_);
  }
  SubForm::apdat_->Play_bgmMain();
  f.Pop();
}

void Draw_schoolActivity_after(SubForm& f, Graphics& g) {
  AfterState& s = f.Local<AfterState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 192, f.LT("イベント開催"), 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  // The secretary stands behind the list's box, her head in the band between the title bar and
  // the list. The band is shorter than her head: her hair stands under the title bar's edge and
  // her chin over the box's frame, and she is cut off below the chin, above the first row.
  g.PushClip(0, 0, 240, 68);
  SubForm::Draw_windowCharaFrame(g, 0, SubForm::WINDOWCHARA_SEB_GOOD, 1, 0, 30, 87);
  g.PopClip();
  if (f.clubActivityData_) {
    Bubble(f, g, 62, 44, f.clubActivityData_->finishComment_, false);
  }
  const auto& rows = hub.itemData_;
  const int n = f.page_ == 0 ? s.items.Size() : s.gainers.Size();
  // The names down the list share one size, the one that the longest of the page needs, which
  // stays as the list scrolls.
  Vector<String> names;
  for (int index = 0; index < n; index++) {
    if (f.page_ != 0) {
      names.Add(s.gainers.ElementAt(index)->Get_name(0));
      continue;
    }
    const int item = s.items.ElementAt(index)[0];
    // An unknown item gets an empty name instead of none, which keeps names and items at the same
    // index.
    names.Add(item >= 0 && item < rows.Length() && rows[item] ? rows[item]->Get_name()
                                                              : String(""));
  }
  const int nameSize = f.page_ == 0 ? SubForm::Get_strFitLen_fontSizeOfAll(g, names, 11, 110, 7)
                                    : SubForm::Get_strFitLen_fontSizeOfAll(g, names, 12, 77, 7);
  for (int row = 0; row < ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= n) break;
    const int y = 67 + 20 * row;
    if (f.page_ == 0) {
      const Array<int>& it = s.items.ElementAt(index);
      // Leaves its line blank rather than moving the others up.
      if (it[0] < 0 || it[0] >= rows.Length() || !rows[it[0]]) continue;
      rows[it[0]]->Draw_icon(g, 22, y + 1, true, false);
      SubForm::DrawString_colorAndFittedSize(g, names[index], 42, y + 4, AppData::COLOR_BLACK, 11,
                                             nameSize, Graphics::ANCHOR_LEFT);
      Text(g, "×" + String::Of(it[1]), 190, y + 4, AppData::COLOR_BLACK, 11, Graphics::ANCHOR_RIGHT,
           40);
      // The get mark is a Japanese game word; English has the window's "Items won!" under the
      // list and no such mark.
      if (!SubForm::En()) {
        Text(g, "GET", 210, y + 5, matchdraw::Rgb(230, 40, 40), 8, Graphics::ANCHOR_RIGHT, 20);
      }
    } else {
      const Ptr<CharacterData> c = s.gainers.ElementAt(index);
      c->Draw_faceIcon2(g, 22, y + 1, 2, 0, 0, 0, true);
      SubForm::DrawString_colorAndFittedSize(g, names[index], 42, y + 4, AppData::COLOR_BLACK, 12,
                                             nameSize, Graphics::ANCHOR_LEFT);
      // Gains are set from the right edge inwards, the last one first, so that they read from left
      // to right in the order of their ids.
      int x = 212;
      for (int k = c->workList_.Size() - 1; k >= 0; k--) {
        const Array<int> gain = c->workList_.ElementAt(k).As<Array<int>>();
        const String plus = "+" + String::Of(gain[1]);
        Text(g, plus, x, y + 5, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 30);
        // The step depends on the length of the number: "+3" takes 14 pixels and its icon 19, so x
        // goes from 212 to 179, 146 and 113.
        x -= 6 * plus.Length() + 2;
        // The rows are 20 high, room for the full icons that the other lists show.
        CharacterData::Draw_paramIcon(g, x - 9, y + 2, gain[0], Graphics::ANCHOR_CENTER, false);
        x -= 19;
        // Stops before the name's column, which leaves room for three gains of one digit. Those
        // left out are the lowest ids; they are missing from the picture only and are still
        // granted.
        if (x < 125) break;
      }
    }
  }
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, ROWS);
  Text(g, f.LT(f.page_ == 0 ? "アイテムをゲット！" : "選手の能力が上昇しました！"), 120, 196,
       AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 210);
  // A touch anywhere on the list counts as select, which turns the page or closes the results.
  KeyArea(g, 17, 64, 206, 127, KeyBits::KEYID_SELECT);
}

}  // namespace

// Only builds the form; the caller pushes it, and needs the reference to read the result later.
Ref<SubForm> HoldingEvent::OpenDecide(const Ptr<ClubActivityData>& event) {
  const Ref<SubForm> decide = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_DECIDE);
  decide->clubActivityData_ = event;
  return decide;
}

Ref<SubForm> HoldingEvent::OpenAnime(const Ptr<ClubActivityData>& event,
                                     const Vector<Ptr<CharacterData>>& participants, int powerUps,
                                     int popularGain) {
  const Ref<SubForm> anime = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_ANIME);
  anime->clubActivityData_ = event;
  // A list of its own, so the event does not depend on the decision screen, which closes right
  // after opening it.
  anime->ary1_ = AsObjects(Vector<Ptr<CharacterData>>::CopyOf(participants));
  // One bit for each power-up from the first participant on: 0 gives none, 2 gives binary 11,
  // participants 0 and 1. These are the auras that are lit when the event starts.
  anime->value1_ = (1 << powerUps) - 1;
  anime->value2_ = powerUps;
  // Already booked by then; carried along for the closing text alone.
  anime->value3_ = popularGain;
  return anime;
}

Ref<SubForm> HoldingEvent::OpenAfter(const Ptr<ClubActivityData>& event,
                                     const Vector<>& participants, int powerUps) {
  // Passes on the event, its participants and the number of power-ups, which raises the skill
  // experience. The icons are not handed over here but lie in the static list.
  const Ref<SubForm> after = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_AFTER);
  after->clubActivityData_ = event;
  after->ary1_ = Vector<>::CopyOf(participants);
  after->value2_ = powerUps;
  return after;
}

namespace subform {

// The tables by which the three screens are run: setup, drawing, update. The extern gives these
// const objects external linkage, which they would not have by default.
extern const ScreenOps kSchoolActivitySelect{
    [](SubForm& f) { Init_schoolActivity_select(f); },
    [](SubForm& f, Graphics& g) { Draw_schoolActivity_select(f, g); },
    [](SubForm& f) { Update_schoolActivity_select(f); },
};
extern const ScreenOps kSchoolActivityDecide{
    [](SubForm& f) { Init_schoolActivity_decide(f); },
    [](SubForm& f, Graphics& g) { HoldingEvent::Draw_schoolActivity_decide(f, g); },
    [](SubForm& f) { Update_schoolActivity_decide(f); },
};
extern const ScreenOps kSchoolActivityAfter{
    [](SubForm& f) { Init_schoolActivity_after(f); },
    [](SubForm& f, Graphics& g) { Draw_schoolActivity_after(f, g); },
    [](SubForm& f) { Update_schoolActivity_after(f); },
};

}  // namespace subform
}  // namespace quilmar::form
