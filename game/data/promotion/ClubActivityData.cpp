/*
 * Manages the activities held for wrestlers: their table data, saved state, weighted bonuses and
 * drawn applicants. Setting must run once the rows are loaded, since the draw recognises the
 * welcome and victory parties by the pointers it stores. The draw takes the offered activities,
 * decides how many applicants each one wants, and fills the places first with specially suited
 * members and then from a shuffled pool. Activities in the same draw share that pool, so their
 * order matters. Applicants are saved as ids and turned back into people on loading.
 */
#include "game/data/promotion/ClubActivityData.h"

#include "Columns.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/shell/AppData.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

using quilmar::game::GameUtil;

namespace quilmar::data {

ClubActivityData::ClubActivityData() = default;

ClubActivityData::ClubActivityData(const String& src) { Load(src); }

void ClubActivityData::Load(const String& src) {
  namespace column = columns::activity;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  xlsEva_ = cells.Int(column::EVA);
  spProcType_ = cells.Int(column::BITS);
  findFromTenantDataId_ = cells.Int(column::BY_FACILITY);
  findFromTypeDataId_ = cells.Int(column::BY_TYPE);
  findFromItemDataId_ = cells.Int(column::BY_ITEM);
  listUpType_ = cells.Int(column::LISTING);
  listUpTypeValue_ = cells.Int(column::SEASON);
  procId_ = cells.Int(column::PROC);
  type_ = cells.Int(column::KIND);
  recover_ = cells.Int(column::RECOVER);
  organizationPopular_ = cells.Int(column::POPULAR);
  icon2_ = cells.Int(column::ICON);
  lv_ = cells.Int(column::LV);
  bonus_type_ = cells.Int(column::BONUS_TYPE);
  bonus_iconAppearMulti_ = cells.Int(column::BONUS_RATE);
  bonus_megaphoneRate_ = cells.Int(column::MEGAPHONE);
  // The single value is wrapped in a one-element array so that it can sit beside the two real
  // lists.
  bonus_paramUp_[0] = Array<int>{cells.Int(column::PARAM0)};
  bonus_paramUp_[1] = cells.IntList(column::PARAMS);
  bonus_paramUp_[2] = cells.IntList(column::PARAM_WEIGHTS);
  bonus_recover_ = cells.IntList(column::RECOVERS);
  bonus_item_[0] = Array<int>{cells.Int(column::ITEM0)};
  bonus_item_[1] = cells.IntList(column::ITEMS);
  bonus_item_[2] = cells.IntList(column::ITEM_WEIGHTS);
  costType_ = cells.Int(column::COST_TYPE);
  cost_ = cells.Int(column::COST);
  explain_ = cells.Text(column::EXPLAIN);
  fukidashi_decide_ = cells.Text(column::DECIDE);
  finishComment_ = cells.Text(column::FINISH);
  backImgType_ = cells.Int(column::BACK);
  xls_addSkillAry_ = cells.IntTable(column::SKILLS);
  develItemDataAry_ = cells.IntTable(column::DEVELS);
  flag_ = cells.Int(column::FLAG);
}

void ClubActivityData::Setting() {
  // Cleared first, so a pointer whose row is absent ends as null and does not keep a row from an
  // earlier load.
  data_newArrivalWelcomeParty = nullptr;
  data_extend = nullptr;
  data_victoryParty = nullptr;
  data_rankupParty = nullptr;
  for (const auto& row : apdat().clubActivityData_) {
    if (row->IsSpProc(SPPROCTYPE_NEWARRIVALWELCOMEPARTY)) data_newArrivalWelcomeParty = row;
    if (row->IsSpProc(SPPROCTYPE_EXTEND)) data_extend = row;
    if (row->IsSpProc(SPPROCTYPE_VICTORYPARTY)) data_victoryParty = row;
    if (row->IsSpProc(SPPROCTYPE_RANKUPPARTY)) data_rankupParty = row;
  }
}

void ClubActivityData::Init() {
  new_ = false;
  state_ = STATE_UNFINDED;
  stateCnt_ = 0;
  paramI_ = Array<int>(PARAMI_MAX);
}

void ClubActivityData::NewGame() {
  Init();
  Start_foundIfInit();
}

void ClubActivityData::ChangeState(int state) {
  // Must stay ahead of the assignment below, which loses the old state. The mark raised here also
  // makes the applicant draw treat the activity as fresh.
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
  stateCnt_ = 0;
}

void ClubActivityData::Serialize(OutputStream& os) {
  using pivra::morla::util::StreamUtil;
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteInt(os, stateCnt_);
  StreamUtil::WriteBoolean(os, new_);
  WriteInts(os, paramI_);
  // The count comes before the ids because Deserialize needs it to know how many to read. Any
  // change in the order or width of these writes has to be made there too.
  StreamUtil::WriteShort(os, applicantList_.Size());
  for (int i = 0; i < applicantList_.Size(); i++) {
    StreamUtil::WriteInt(os, applicantList_.ElementAt(i)->id_);
  }
}

void ClubActivityData::Deserialize(InputStream& is) {
  using pivra::morla::util::StreamUtil;
  state_ = StreamUtil::ReadShort(is);
  stateCnt_ = StreamUtil::ReadInt(is);
  new_ = StreamUtil::ReadBoolean(is);
  paramI_ = ReadInts(is, PARAMI_MAX);
  // Without this, loading into an activity that already has applicants would add the saved ones
  // after them.
  applicantList_.RemoveAllElements();
  const int count = StreamUtil::ReadShort(is);
  if (count < 0) throw IOException(String("activity: ") + count + " applicants");
  const auto& characters = apdat().characterData_;
  // Ids are used as indexes into the person table, so that table has to be loaded before any
  // activity is read.
  for (int i = 0; i < count; i++) {
    // A stored id outside the person table fails the load.
    applicantList_.AddElement(characters[StreamUtil::ReadInt(is)]);
  }
}

bool ClubActivityData::Check_gameFlag(int bit) const {
  return (paramI_[PARAMI_GAMEFLAG] & bit) != 0;
}

void ClubActivityData::On_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] |= bit; }

// Clears just the given bits: slot value 3 with bit 1 switched off leaves 2.
void ClubActivityData::Off_gameFlag(int bit) { paramI_[PARAMI_GAMEFLAG] &= ~bit; }

// Joins the type and its values into one flat entry: type 5 with {7, 9} becomes {5, 7, 9}. A null
// array is accepted and gives an entry with the type alone.
void ClubActivityData::Add_checkDataList(int type, const Array<int>& ary) {
  const int extra = ary ? ary.Length() : 0;
  Array<int> entry(1 + extra);
  entry[0] = type;
  for (int i = 0; i < extra; i++) entry[1 + i] = ary[i];
  checkDataList.AddElement(entry);
}

void ClubActivityData::Reset_checkDataList() { checkDataList.RemoveAllElements(); }

// The checks run in a fixed order, so a row with several of these bits gets the number of the
// first match; -1 means the activity develops nothing.
int ClubActivityData::Get_develId() const {
  if (IsSpProc(SPPROCTYPE_DEVEL_COOK)) return 0;
  if (IsSpProc(SPPROCTYPE_DEVEL_GOODS)) return 1;
  if (IsSpProc(SPPROCTYPE_DEVEL_MASK)) return 2;
  if (IsSpProc(SPPROCTYPE_DEVEL_COSTUME)) return 3;
  return -1;
}

int ClubActivityData::Get_paramUpId() const { return bonus_paramUp_[1][0]; }

// The two outputs behave differently: itemNum is overwritten, while develNum is only counted up
// and so needs a starting value from the caller. With an empty list neither is touched.
void ClubActivityData::Set_develItemInfo(int& develNum, int& itemNum) const {
  if (develItemDataAry_.Length() == 0) return;
  itemNum = develItemDataAry_.Length();
  for (const Array<int>& row : develItemDataAry_) {
    if (apdat().develItemData_[row[0]]->state_ == STATE_FINDED) develNum++;
  }
}

FixedArray<int, 2>& ClubActivityData::Get_bonusInfo(bool isBonusTypeItem) const {
  const auto& list = isBonusTypeItem ? bonus_item_ : bonus_paramUp_;
  const Array<int>& weights = list[2];
  const Array<int>& values = list[1];
  int sum = 0;
  for (const int weight : weights) sum += weight;
  // Picks an index in proportion to its weight by walking down the list and subtracting. With
  // weights {50, 30, 20} and r = 85, the first leaves 35, the second leaves 5, and 20 is greater
  // than 5, so index 2 is chosen.
  int r = GameUtil::Random(sum);
  int j = 0;
  for (int i = 0; i < weights.Length(); i++) {
    if (weights[i] > r) {
      j = i;
      break;
    }
    r -= weights[i];
  }
  // The weight list may be longer than the value list; an index past the values falls back to the
  // first one. The value list therefore must not be empty.
  const int value = j < values.Length() ? values[j] : values[0];
  BONUSITE_ARY = {isBonusTypeItem ? BONUSITEM_TYPE_ITEM : BONUSITEM_TYPE_PARAMUP, value};
  return BONUSITE_ARY;
}

bool ClubActivityData::IsExistNew() {
  for (const auto& row : apdat().clubActivityData_) {
    if (row->new_) return true;
  }
  return false;
}

void ClubActivityData::RemoveNew() {
  // Clearing the mark does more than hide it: an activity that is not one-time-only then moves
  // from the first pass of the applicant draw to the second.
  for (const auto& row : apdat().clubActivityData_) row->new_ = false;
}

String ClubActivityData::Get_iconPicStr() const {
  // Seasonal activities take their icon from the season value, shifted by 5, so a value of 2 shows
  // frame 7; others use their own icon. Draw_icon repeats this rule, and the two have to change
  // together.
  const int frame = listUpType_ == LISTUPTYPE_SEASON ? listUpTypeValue_ + 5 : icon2_;
  return String("<pic=eve") + frame + ">";
}

String ClubActivityData::Get_name(bool pic) const { return pic ? Get_iconPicStr() + name_ : name_; }

void ClubActivityData::Draw_icon(Graphics& g, int ox, int oy) const {
  const int frame = listUpType_ == LISTUPTYPE_SEASON ? listUpTypeValue_ + 5 : icon2_;
  apdat().resWrestlingCom_->DrawSeb(g, ox, oy, RESWRESTLINGCOM_SEB_ACTIVITY_ICONS, frame);
}

namespace {

// The applicant draw's share of 0 to 3 applicants, from the freshest to the stalest activity.
constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MIN{70, 15, 10, 5};
// Both rows add up to 100. At this end zero applicants has no weight left, so at least one is
// wanted.
constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MAX{0, 30, 35, 35};

// Exchanges each position with a randomly chosen one. The list is reordered in place, so a caller
// that needs the old order must pass a copy.
template <class T>
void Shuffle(const Vector<T>& list) {
  for (int i = 0; i < list.Size(); i++) {
    const int j = GameUtil::Random(list.Size());
    if (i == j) continue;
    const T first = list.ElementAt(i);
    list.SetElementAt(list.ElementAt(j), i);
    list.SetElementAt(first, j);
  }
}

// For each position from the first, every later position from the last backwards: swap when the
// later one comes first. Not stable, and its order shows in the lists.
template <class Before>
void ExchangeSort(const Vector<Ptr<CharacterData>>& list, Before before) {
  for (int i = 0; i < list.Size(); i++) {
    for (int j = list.Size() - 1; j > i; j--) {
      if (before(*list.ElementAt(j), *list.ElementAt(i))) {
        const Ptr<CharacterData> first = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(first, j);
      }
    }
  }
}

// Returns how many applicants the activity wants in this pass, or -1 if it belongs to the other
// pass. New and one-time activities want a fixed 3 in pass 0; the rest draw 0 to 3 in pass 1. This
// is different from a result of 0, which still empties the old list.
int WantedCount(const ClubActivityData& activity, int pass) {
  const bool fresh = activity.procId_ == ClubActivityData::PROCTYPE_ONETIMEONLY || activity.new_;
  if (fresh) return pass == 0 ? 3 : -1;
  if (pass == 0) return -1;
  const int base = activity.listUpType_ == ClubActivityData::LISTUPTYPE_SEASON ? 500 : 0;
  const auto& slots = activity.paramI_;
  // Grows with the months since the activity was last held and shrinks with the times it was held
  // this season; not held at all gives the full 500. In month 20, last held in month 12 and held
  // twice, the input is 20 - 12 - 2 + 1 = 7, the middle of the range 0 to 14.
  const int freshness =
      slots[ClubActivityData::PARAMI_SEASON_ACTNUM] == 0
          ? 500
          : GameUtil::RateConvert(main::AppData::GetInstance()->Get_monthNum() -
                                      slots[ClubActivityData::PARAMI_LASTACT_MONTHNUM] -
                                      slots[ClubActivityData::PARAMI_SEASON_ACTNUM] + 1,
                                  0, 14, 0, 500, true);
  const int v = base + freshness;
  FixedArray<int, 4> rate{};
  // Moves each weight between the two rows according to v. A seasonal activity not yet held this
  // season has v = 500 + 500 = 1000, the end that belongs to the maximum row.
  for (int k = 0; k < 4; k++) {
    rate[k] = GameUtil::RateConvert(v, 0, 1000, SCHOOLACTIVITY_RATE_MIN[k],
                                    SCHOOLACTIVITY_RATE_MAX[k], true);
  }
  return GameUtil::GetAryRateIndex2(rate);
}

}  // namespace

void ClubActivityData::Update_clubActivity_applicantList() {
  Vector<Ptr<ClubActivityData>> offered;
  game::Offers::Create_clubActivityList(offered);
  Draw_applicantList(offered);
}

void ClubActivityData::Draw_applicantList(const Vector<Ptr<ClubActivityData>>& offered) {
  const auto members = udat().memberPlayerDataList_;
  // People are taken out of the pool as they are drawn, so it has to be a copy; otherwise the draw
  // would remove them from the member list itself.
  const auto pool = Vector<Ptr<CharacterData>>::CopyOf(members);
  Shuffle(pool);
  Shuffle(offered);
  // Two passes let new and one-time activities choose before the others. With five members and one
  // new ordinary activity, it takes three and leaves two for the second pass.
  for (int pass = 0; pass < 2; pass++) {
    for (int a = 0; a < offered.Size(); a++) {
      ClubActivityData& activity = *offered.ElementAt(a);
      int wanted = WantedCount(activity, pass);
      if (wanted < 0) continue;
      // Runs after the skip above, so an activity loses its former applicants only in the pass
      // that redraws it.
      activity.applicantList_.RemoveAllElements();
      Vector<Ptr<CharacterData>> candidates;
      // The welcome party prefers members in employment state 1 who have not had their welcome
      // yet, with the fewest employed weeks first.
      if (data_newArrivalWelcomeParty == &activity) {
        for (int i = 0; i < members.Size(); i++) {
          const Ptr<CharacterData> member = members.ElementAt(i);
          if (member->paramI_[CharacterData::PARAMI_EMPLOY_STATE] == 1 &&
              !member->Check_gameFlag(CharacterData::GAMEFLAG_WELCOMEPARY_ACT)) {
            candidates.AddElement(member);
          }
        }
        ExchangeSort(candidates, [](const CharacterData& a, const CharacterData& b) {
          return a.paramI_[CharacterData::PARAMI_EMPLOY_WEEKCNT] <
                 b.paramI_[CharacterData::PARAMI_EMPLOY_WEEKCNT];
        });
      } else if (data_victoryParty == &activity) {
        // The victory party prefers members whose victory week value is above zero, highest value
        // first.
        for (int i = 0; i < members.Size(); i++) {
          const Ptr<CharacterData> member = members.ElementAt(i);
          if (member->paramI_[CharacterData::PARAMI_VICTORY_WEEK] > 0) {
            candidates.AddElement(member);
          }
        }
        ExchangeSort(candidates, [](const CharacterData& a, const CharacterData& b) {
          return a.paramI_[CharacterData::PARAMI_VICTORY_WEEK] >
                 b.paramI_[CharacterData::PARAMI_VICTORY_WEEK];
        });
      }
      for (int i = 0; i < candidates.Size() && wanted > 0; i++) {
        const Ptr<CharacterData> taken = candidates.ElementAt(i);
        activity.applicantList_.AddElement(taken);
        // Taking the person out of the pool keeps the fill below from adding them to this activity
        // a second time.
        pool.RemoveElement(taken);
        wanted--;
      }
      // Fills the remaining places from the front of the shuffled pool. When it runs dry the
      // activity simply ends with fewer applicants than it wanted.
      while (wanted > 0 && !pool.IsEmpty()) {
        activity.applicantList_.AddElement(pool.ElementAt(0));
        pool.RemoveElementAt(0);
        wanted--;
      }
    }
  }
}

}  // namespace quilmar::data
