// Block 19 of the game record: the game state, field by field.
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/TagData.h"
#include "game/shell/AppData.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"

namespace quilmar::game {

namespace {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;

// A stored count, refused when it is negative or larger than what it fills.
int ReadCount(InputStream& is, int max, const char* what) {
  // Zero and `max` itself both pass: with a `max` of 8, counts 0 to 8 are returned and -1 or 9
  // throws. Callers size arrays and run loops by the result, so the check has to come before
  // either.
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > max) {
    throw IOException(String("game state: ") + n + " entries of " + what + " where " + max +
                      " fit");
  }
  return n;
}

// As a `max` this refuses nothing but negative counts, for lists that have no capacity of their
// own to be held to.
constexpr int SHORT_MAX = 32767;

// The count goes first as a short, then the values as ints. ReadIntList, ReadIntoNew and
// ReadIntoFixed all expect this layout, so the widths can't change here alone.
void WriteIntList(OutputStream& os, const Array<int>& values) {
  StreamUtil::WriteShort(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

// Gives the same layout as WriteIntList, for fixed arrays whose type carries their length.
template <class Fixed>
void WriteFixedList(OutputStream& os, const Fixed& values) {
  StreamUtil::WriteShort(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

// Each inner list carries its own count, so the lists may differ in length. An empty outer list is
// stored as a lone count of 0.
void WriteLists(OutputStream& os, const Vector<Array<int>>& lists) {
  StreamUtil::WriteShort(os, lists.Size());
  for (int i = 0; i < lists.Size(); i++) WriteIntList(os, lists[i]);
}

// A list of int lists: the list is emptied, then each stored list becomes an array of its own.
void ReadLists(InputStream& is, const Vector<Array<int>>& lists, const char* what) {
  const int n = ReadCount(is, SHORT_MAX, what);
  // Everything is gathered here first, so a damaged count further on throws while `lists` still
  // holds its old content.
  Vector<Array<int>> read;
  for (int i = 0; i < n; i++) {
    const int m = ReadCount(is, SHORT_MAX, what);
    Array<int> values(m);
    for (int k = 0; k < m; k++) values[k] = StreamUtil::ReadInt(is);
    read.AddElement(values);
  }
  lists.RemoveAllElements();
  for (int i = 0; i < read.Size(); i++) lists.AddElement(read[i]);
}

// The first n stored values into a fixed array; more than it holds is a damaged record.
template <class Fixed>
void ReadIntoFixed(InputStream& is, Fixed& values, const char* what) {
  // A stored count below the capacity is accepted, and the places after it keep what they held
  // before. With room for 10 and 7 stored, places 7 to 9 are untouched.
  const int n = ReadCount(is, values.Length(), what);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
}

// The result has `length` places whatever was stored, so code that indexes up to `length` can rely
// on it. With a length of 8, a stored count of 5 fills places 0 to 4 and leaves the rest as a new
// array has them, while a count of 9 throws.
Array<int> ReadIntoNew(InputStream& is, int length, const char* what) {
  const int n = ReadCount(is, length, what);
  Array<int> values(length);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

// Reads type, then id, the order WriteObject uses. `n` has to be checked by the caller, and the
// pairs stay plain numbers here, with no person looked up.
Array<Array<int>> ReadObjectPairs(InputStream& is, int n) {
  Array<Array<int>> pairs(n);
  for (int i = 0; i < n; i++) {
    pairs[i] = Array<int>(2);
    pairs[i][0] = StreamUtil::ReadInt(is);
    pairs[i][1] = StreamUtil::ReadInt(is);
  }
  return pairs;
}

// Stores a link and nothing of the person's own state. Deserialize_final hands the two numbers to
// Character2::Get_charaObj to find the person again. `chara` must not be null.
void WriteObject(OutputStream& os, const Ref<Character2>& chara) {
  StreamUtil::WriteInt(os, chara->Get_objType());
  StreamUtil::WriteInt(os, chara->Get_objId());
}

// A row of a table by a stored index; an index outside the table is a damaged record.
template <class Row>
Ptr<Row> RowAt(const Array<Ref<Row>>& rows, int id, const char* what) {
  // The writers store a row's `id_` and this uses it as a position, so a table's rows must stand
  // at the index equal to their id. A table of 40 rows accepts 0 to 39. The test for a missing
  // table comes first because the length is asked of it afterwards.
  if (!rows || id < 0 || id >= rows.Length()) {
    throw IOException(String("game state: ") + what + " " + id + " is not in its table");
  }
  return rows[id];
}

// The stored lists of delayed popularity, each of TPP_MAX shorts.
Vector<Array<int>> ReadDelayedPopularity(InputStream& is) {
  const int n = ReadCount(is, SHORT_MAX, "delayed popularity");
  Vector<Array<int>> list;
  for (int i = 0; i < n; i++) {
    Array<int> entry(UserData::TPP_MAX);
    // The entries have no count of their own, so a different TPP_MAX would shift the reading of
    // everything after them. The values are shorts, not the ints that the other lists hold.
    for (int k = 0; k < UserData::TPP_MAX; k++) entry[k] = StreamUtil::ReadShort(is);
    list.AddElement(entry);
  }
  return list;
}

// As in ReadIntoNew, the array has its full PARAMS_MAX places even when fewer texts are stored.
Array<String> ReadTexts(InputStream& is) {
  const int n = ReadCount(is, UserData::PARAMS_MAX, "texts");
  Array<String> texts(UserData::PARAMS_MAX);
  for (int i = 0; i < n; i++) texts[i] = StreamUtil::ReadString(is);
  return texts;
}

// What WriteIntList wrote: a count and as many ints.
Array<int> ReadIntList(InputStream& is, const char* what) {
  // The array is exactly as long as the stored count, unlike the one from ReadIntoNew, so a caller
  // that needs a certain length must check it.
  const int n = ReadCount(is, SHORT_MAX, what);
  Array<int> values(n);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

// Every reader indexes the two rows of seven values, so any other shape is a damaged record.
Array<Array<int>> ReadTimeDay(InputStream& is) {
  const int rows = ReadCount(is, SHORT_MAX, "time of day");
  Array<Array<int>> timeDay(rows);
  for (int i = 0; i < rows; i++) timeDay[i] = ReadIntList(is, "time of day");
  // Too few rows are refused as well as too many. Both checks work on the local array, so a throw
  // here leaves the caller's field as it was.
  if (rows != UserData::TIMEDAY_MAX) {
    throw IOException(String("game state: ") + rows + " time rows");
  }
  for (int i = 0; i < rows; i++) {
    if (timeDay[i].Length() != UserData::TIMEDAY2_MAX) {
      throw IOException(String("game state: a time row of ") + timeDay[i].Length());
    }
  }
  return timeDay;
}

Array<Vector<Ptr<data::CharacterData>>> ReadRoleWrestlers(InputStream& is,
                                                          const main::AppData& hub) {
  const int roles = ReadCount(is, SHORT_MAX, "roles");
  Array<Vector<Ptr<data::CharacterData>>> lists(roles);
  for (int r = 0; r < roles; r++) {
    lists[r] = Vector<Ptr<data::CharacterData>>();
    const int m = ReadCount(is, SHORT_MAX, "role wrestlers");
    for (int i = 0; i < m; i++) {
      // The ids are ints here, while ReadMembers takes shorts for ids into the same table. Each
      // has to match its own loop in Serialize.
      lists[r].AddElement(RowAt(hub.characterData_, StreamUtil::ReadInt(is), "wrestler"));
    }
  }
  return lists;
}

// The persons of each role as stored links, resolved once every person is loaded.
Array<Array<Array<int>>> ReadRolePersons(InputStream& is) {
  const int roles = ReadCount(is, SHORT_MAX, "roles");
  Array<Array<Array<int>>> pairs(roles);
  for (int r = 0; r < roles; r++) {
    // The inner count is an argument, so it is taken from the stream before ReadObjectPairs reads
    // its first pair.
    pairs[r] = ReadObjectPairs(is, ReadCount(is, SHORT_MAX, "role persons"));
  }
  return pairs;
}

// A stored list of objects that read themselves.
template <class Object>
Vector<Ref<Object>> ReadObjects(InputStream& is, const char* what) {
  const int n = ReadCount(is, SHORT_MAX, what);
  Vector<Ref<Object>> objects;
  for (int i = 0; i < n; i++) {
    auto object = MakeRef<Object>();
    // No size is stored per object, so Deserialize must consume exactly what the type's Serialize
    // wrote, or the next object starts at the wrong place.
    object->Deserialize(is);
    objects.AddElement(object);
  }
  return objects;
}

Vector<Ptr<data::CharacterData>> ReadMembers(InputStream& is, const main::AppData& hub) {
  const int n = ReadCount(is, SHORT_MAX, "members");
  Vector<Ptr<data::CharacterData>> members;
  for (int i = 0; i < n; i++) {
    // Members are stored as shorts, and a single id outside the table gives up the whole read.
    members.AddElement(RowAt(hub.characterData_, StreamUtil::ReadShort(is), "wrestler"));
  }
  return members;
}

Vector<Ptr<data::ClubActivityData>> ReadPromotionEvents(InputStream& is, const main::AppData& hub) {
  const int n = ReadCount(is, SHORT_MAX, "promotion events");
  Vector<Ptr<data::ClubActivityData>> held;
  for (int i = 0; i < n; i++) {
    held.AddElement(RowAt(hub.clubActivityData_, StreamUtil::ReadInt(is), "promotion event"));
  }
  return held;
}

Vector<Array<int>> ReadBonusReports(InputStream& is) {
  const int n = ReadCount(is, SHORT_MAX, "bonus reports");
  Vector<Array<int>> reports;
  for (int i = 0; i < n; i++) {
    // Reports come out BONUSREPORT_IDX_MAX long even if stored shorter; a longer one throws.
    reports.AddElement(ReadIntoNew(is, UserData::BONUSREPORT_IDX_MAX, "report"));
  }
  return reports;
}

// Refills a list that others hold, keeping the list itself.
template <class List>
void Refill(List& list, const List& values) {
  // `values` must be another list than `list`, since emptying comes first and would leave nothing
  // to copy.
  list.RemoveAllElements();
  for (int i = 0; i < values.Size(); i++) list.AddElement(values[i]);
}

}  // namespace

// The record has no field names or marks, so position alone tells what a value is. Any field
// added, removed, moved or given another width here needs the same change at the same place in
// Deserialize.
void UserData::Serialize(OutputStream& os) {
  for (const int value : researchPoint_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteInt(os, townPopuarPoint_);
  StreamUtil::WriteInt(os, storePopuarPointStock_);
  StreamUtil::WriteInt(os, storePopuarMaxRecord_);
  StreamUtil::WriteInt(os, storePopuarMaxRecord_old_);
  StreamUtil::WriteInt(os, townExtendIndex_);
  // The dimensions are not stored. Both sides walk the array as it is declared, two ints per
  // category, so changing its shape changes the layout of the record.
  for (const auto& year : records_) {
    for (const auto& month : year) {
      for (const auto& category : month) {
        StreamUtil::WriteInt(os, category[0]);
        StreamUtil::WriteInt(os, category[1]);
      }
    }
  }
  StreamUtil::WriteShort(os, addTPPList_.Size());
  for (int i = 0; i < addTPPList_.Size(); i++) {
    for (int k = 0; k < TPP_MAX; k++) StreamUtil::WriteShort(os, addTPPList_[i][k]);
  }
  // Stored without counts too, but as shorts.
  for (const auto& row : tpClear_) {
    for (const auto& pair : row) {
      StreamUtil::WriteShort(os, pair[0]);
      StreamUtil::WriteShort(os, pair[1]);
    }
  }
  WriteIntList(os, paramI_);
  StreamUtil::WriteShort(os, paramS_.Length());
  for (const String& text : paramS_) StreamUtil::WriteString(os, text);
  WriteLists(os, timeEventList_);
  StreamUtil::WriteString(os, testLog_);
  WriteFixedList(os, testLogParam_);
  StreamUtil::WriteString(os, testLogMatch_);
  WriteLists(os, effBtmBarList_);
  WriteLists(os, slideMsgList_);
  WriteLists(os, endMonthIncomeRecordList_);
  WriteLists(os, endMonthCustomerNumRecordList_);
  WriteIntList(os, customerNumRecord_);
  WriteLists(os, clubHouseAttributeList_);
  WriteLists(os, timeBarList_);
  WriteLists(os, userStoreSaleInfoList_);
  WriteLists(os, buildEffList_);
  WriteLists(os, weatherLogList_);
  // The queue is written front to back as links, and its order survives loading.
  StreamUtil::WriteShort(os, ticketGuestOrderList_.Size());
  for (int i = 0; i < ticketGuestOrderList_.Size(); i++) WriteObject(os, ticketGuestOrderList_[i]);
  StreamUtil::WriteShort(os, timeDay_.Length());
  for (const auto& row : timeDay_) WriteIntList(os, row);
  // This value also stands near the start of the record. Deserialize reads both places and the
  // later one stays, so dropping either write means dropping its read.
  StreamUtil::WriteInt(os, townPopuarPoint_);
  StreamUtil::WriteInt(os, townPopuarPointStock_);
  StreamUtil::WriteInt(os, townPopuarMaxRecord_);
  StreamUtil::WriteInt(os, townPopuarMaxRecord_old_);
  WriteFixedList(os, mrGetItemParam_);
  WriteFixedList(os, monthWindowData_);
  WriteFixedList(os, monthDispDataHigh_);
  StreamUtil::WriteShort(os, monthDispDataHighFlg_.Length());
  for (const bool flag : monthDispDataHighFlg_) StreamUtil::WriteBoolean(os, flag);
  StreamUtil::WriteShort(os, roleCharaDataList_.Length());
  // Roles are told apart by position, so a role without wrestlers still writes its count of 0.
  for (const auto& role : roleCharaDataList_) {
    StreamUtil::WriteShort(os, role.Size());
    for (int i = 0; i < role.Size(); i++) StreamUtil::WriteInt(os, role[i]->id_);
  }
  StreamUtil::WriteShort(os, roleCharaList_.Length());
  for (const auto& role : roleCharaList_) {
    StreamUtil::WriteShort(os, role.Size());
    for (int i = 0; i < role.Size(); i++) WriteObject(os, role[i]);
  }
  StreamUtil::WriteShort(os, userTagDataList_.Size());
  for (int i = 0; i < userTagDataList_.Size(); i++) userTagDataList_[i]->Serialize(os);
  StreamUtil::WriteShort(os, memberPlayerDataList_.Size());
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) {
    // A short, where the role lists above write the same kind of id as an int; ReadMembers depends
    // on it.
    StreamUtil::WriteShort(os, memberPlayerDataList_[i]->id_);
  }
  StreamUtil::WriteShort(os, actClubActiivtyDataList_.Size());
  for (int i = 0; i < actClubActiivtyDataList_.Size(); i++) {
    StreamUtil::WriteInt(os, actClubActiivtyDataList_[i]->id_);
  }
  WriteLists(os, bonusReportList_);
  StreamUtil::WriteShort(os, tournamentRoundList_.Size());
  for (int i = 0; i < tournamentRoundList_.Size(); i++) tournamentRoundList_[i]->Serialize(os);
  WriteIntList(os, mpotParam_);
}

// Fields are filled as they are read, so an IOException part way leaves the earlier ones already
// changed. The hub's wrestler and promotion event tables must be loaded before this runs, as RowAt
// throws for an id it can't find there. Links to persons are only kept as numbers until
// Deserialize_final.
void UserData::Deserialize(InputStream& is) {
  const main::AppData& hub = *main::AppData::GetInstance();
  for (int& value : researchPoint_) value = StreamUtil::ReadInt(is);
  townPopuarPoint_ = StreamUtil::ReadInt(is);
  storePopuarPointStock_ = StreamUtil::ReadInt(is);
  storePopuarMaxRecord_ = StreamUtil::ReadInt(is);
  storePopuarMaxRecord_old_ = StreamUtil::ReadInt(is);
  townExtendIndex_ = StreamUtil::ReadInt(is);
  for (auto& year : records_) {
    for (auto& month : year) {
      for (auto& category : month) {
        category[0] = StreamUtil::ReadInt(is);
        category[1] = StreamUtil::ReadInt(is);
      }
    }
  }
  addTPPList_ = ReadDelayedPopularity(is);
  for (auto& row : tpClear_) {
    for (auto& pair : row) {
      pair[0] = StreamUtil::ReadShort(is);
      pair[1] = StreamUtil::ReadShort(is);
    }
  }
  paramI_ = ReadIntoNew(is, PARAMI_MAX, "parameters");
  paramS_ = ReadTexts(is);
  ReadLists(is, timeEventList_, "timed events");
  testLog_ = StreamUtil::ReadString(is);
  ReadIntoFixed(is, testLogParam_, "log counters");
  testLogMatch_ = StreamUtil::ReadString(is);
  ReadLists(is, effBtmBarList_, "bar effects");
  ReadLists(is, slideMsgList_, "slide messages");
  ReadLists(is, endMonthIncomeRecordList_, "month incomes");
  ReadLists(is, endMonthCustomerNumRecordList_, "month visitors");
  customerNumRecord_ = ReadIntList(is, "visitor counts");
  ReadLists(is, clubHouseAttributeList_, "attributes");
  ReadLists(is, timeBarList_, "time bars");
  ReadLists(is, userStoreSaleInfoList_, "store sales");
  ReadLists(is, buildEffList_, "build effects");
  ReadLists(is, weatherLogList_, "weather log");
  // The queue itself is not touched yet; these pairs wait for Deserialize_final.
  deserializeFinal_ticketGuestOrder_ary_ =
      ReadObjectPairs(is, ReadCount(is, SHORT_MAX, "ticket queue"));
  timeDay_ = ReadTimeDay(is);
  townPopuarPoint_ = StreamUtil::ReadInt(is);
  townPopuarPointStock_ = StreamUtil::ReadInt(is);
  townPopuarMaxRecord_ = StreamUtil::ReadInt(is);
  townPopuarMaxRecord_old_ = StreamUtil::ReadInt(is);
  ReadIntoFixed(is, mrGetItemParam_, "item pages");
  ReadIntoFixed(is, monthWindowData_, "month values");
  ReadIntoFixed(is, monthDispDataHigh_, "month highs");
  {
    // The same rule as ReadIntoFixed, written out because the values are booleans: too many throw,
    // and marks past the stored count keep their value.
    const int n = ReadCount(is, monthDispDataHighFlg_.Length(), "month marks");
    for (int i = 0; i < n; i++) monthDispDataHighFlg_[i] = StreamUtil::ReadBoolean(is);
  }
  roleCharaDataList_ = ReadRoleWrestlers(is, hub);
  deserializeFinal_roleCharaList_ = ReadRolePersons(is);
  userTagDataList_ = ReadObjects<data::TagData>(is, "tag teams");
  memberPlayerDataList_ = ReadMembers(is, hub);
  // The argument is read in full before Refill empties the list, so a damaged entry throws with
  // the old list intact.
  Refill(actClubActiivtyDataList_, ReadPromotionEvents(is, hub));
  Refill(bonusReportList_, ReadBonusReports(is));
  Refill(tournamentRoundList_, ReadObjects<TournamentRound>(is, "tournament rounds"));
  mpotParam_ = ReadIntoNew(is, MPOTP_MAX, "development values");
}

// Turns the links that Deserialize kept into persons, so it must run after it and once the persons
// can be found by type and id. In between it takes some persons off the hub's list.
void UserData::Deserialize_final() {
  main::AppData& hub = *main::AppData::GetInstance();
  ticketGuestOrderList_.RemoveAllElements();
  if (deserializeFinal_ticketGuestOrder_ary_) {
    for (const auto& pair : deserializeFinal_ticketGuestOrder_ary_) {
      const Ref<Character2> chara = Character2::Get_charaObj(pair[0], pair[1]);
      // A link that finds nobody is dropped and the queue closes up: stored A, B, C with B not
      // found gives A, C.
      if (chara) ticketGuestOrderList_.AddElement(chara);
    }
  }
  if (hub.map_) {
    const auto& points = hub.map_->appearPoint2_;
    // Runs from the end because removing an entry moves the later ones down by one. If entry 3 of
    // 5 goes, the old entry 4 moves to 3, which has already been looked at, and the loop goes on
    // with 2.
    for (int i = hub.charaList_.Size() - 1; i >= 0; i--) {
      const Ref<Character2> chara = hub.charaList_[i];
      if (!chara->Check_flag(Character2::FLG_GOHOME | Character2::FLG_GOHOME_NOTRETURN)) continue;
      for (int k = 0; k < points.Size(); k++) {
        // Only persons who pass the flag test and stand exactly on one of the map's points are
        // removed; those elsewhere stay on the list.
        if (points[k][0] == chara->address_[0] && points[k][1] == chara->address_[1]) {
          hub.charaList_.RemoveElementAt(i);
          // After the removal `i` names another person or lies past the end, so a second point
          // with the same address must not get to remove again.
          break;
        }
      }
    }
  }
  if (deserializeFinal_roleCharaList_) {
    // Built apart and assigned when complete. There is one list for each stored role, even if none
    // of its persons is found, so a role keeps its index.
    Array<Vector<Ref<Character2>>> roles(deserializeFinal_roleCharaList_.Length());
    for (int r = 0; r < roles.Length(); r++) {
      roles[r] = Vector<Ref<Character2>>();
      for (const auto& pair : deserializeFinal_roleCharaList_[r]) {
        const Ref<Character2> chara = Character2::Get_charaObj(pair[0], pair[1]);
        if (chara) roles[r].AddElement(chara);
      }
    }
    roleCharaList_ = roles;
  }
}

}  // namespace quilmar::game
