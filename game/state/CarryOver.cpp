// The carry-over record of a cleared game, in five byte arrays of the system record. Every block is
// read and checked whole before anything changes, so a damaged block changes nothing; a block
// written when a table had more rows or longer entries is read to its end and the surplus dropped.
#include <algorithm>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

namespace {

using data::CharacterData;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;

// The header's array length, written ahead of its values. Version, clear count and statue state
// take the first three places and zeros the other seven, so the block reads back through ReadInts
// as one whole array.
constexpr int HEADER_INT_NUM = 10;
constexpr int CONTINUE_BONUS_MONEY = 5000;
// From this version on a wrestler's record has a face id after its lists, and from
// VERSION_GAMEFLAG on a flag word after that. A further field needs a version constant of its own,
// because in an older block the next wrestler starts where that field would be read.
constexpr int VERSION_FACEIMG = 101;
constexpr int VERSION_GAMEFLAG = 103;
constexpr int EQUIP_SLOTS = 4;

// A stored count; every entry it counts takes at least four bytes of what is left.
int ReadCount(InputStream& is, const char* what) {
  // The limit is taken after the count itself has been read: with 40 bytes left, 10 entries pass
  // and 11 throw. A negative or oversized count is refused before an array is sized by it.
  const int n = StreamUtil::ReadInt(is);
  if (n < 0 || n > is.Available() / 4) {
    throw IOException(String("carry-over: ") + n + " " + what + " in " + is.Available() + " bytes");
  }
  return n;
}

void CheckId(int id, int length, const char* what) {
  // The value -1 means no entry and passes. A caller that needs an entry has to refuse -1 itself,
  // as ReadWrestler does for moves and faces. For a table of 30 rows the ids -1 to 29 are
  // accepted.
  if (id != -1 && (id < 0 || id >= length)) {
    throw IOException(String("carry-over: ") + what + " " + id + " is not in its table");
  }
}

// The length goes first: the values 4 and 7 are stored as 2, 4, 7, and an empty array as a single
// 0. ReadInts relies on this layout.
void WriteInts(OutputStream& os, const Array<int>& values) {
  StreamUtil::WriteInt(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

// The array is consumed to its stored end even if the caller has use for fewer values, which
// leaves the stream at the start of the next field.
Array<int> ReadInts(InputStream& is) {
  const int n = ReadCount(is, "values in an array");
  Array<int> values(n);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

// The size is a parameter because the callers hold two kinds of list, one counted by Size and one
// by Length. An absent list is passed with size 0, and its elements are then not touched.
template <class List>
void WriteList(OutputStream& os, const List& list, int size) {
  StreamUtil::WriteInt(os, size);
  for (int i = 0; i < size; i++) WriteInts(os, list[i]);
}

// The inner arrays may differ in length and may be empty, since each brings its own count. An
// empty list yields an empty Vector, not an absent one.
Vector<Array<int>> ReadList(InputStream& is) {
  const int n = ReadCount(is, "arrays");
  Vector<Array<int>> list;
  for (int i = 0; i < n; i++) list.AddElement(ReadInts(is));
  return list;
}

// Stored entries go into the row's existing entries, whose number and lengths stay.
void StoreInto(const Array<Array<int>>& entries, const Vector<Array<int>>& stored) {
  // A row without this list takes nothing from the record.
  if (!entries) return;
  for (int i = 0; i < std::min(entries.Length(), stored.Size()); i++) {
    // The values go into a copy that then replaces the entry, so another holder of the old array
    // does not see them change. An absent entry becomes an array of length 0 and takes no values.
    const Array<int> entry = entries[i] ? entries[i].Clone() : Array<int>(0);
    const Array<int>& values = stored[i];
    // With five stored values for an entry of three, the last two are dropped. With two stored
    // values for an entry of three, the third keeps what the row had.
    for (int k = 0; k < std::min(entry.Length(), values.Length()); k++) entry[k] = values[k];
    entries[i] = entry;
  }
}

// The bytes are collected in memory and returned when the writer is done. If it throws, no partial
// block reaches the system record.
Bytes Block(const auto& write) {
  ByteArrayOutputStream out;
  write(out);
  return out.ToByteArray();
}

// One wrestler as read from the stream, kept apart from the live row until the whole block has
// passed. In a block too old to hold them, faceImg and gameFlag stay 0, so ApplyWrestler asks the
// version again instead of taking that 0 for a stored value.
struct WrestlerRecord {
  String name;
  String shortName;
  Array<int> param;
  FixedArray<int, CharacterData::EQUIP_TYPENUM> types{};
  FixedArray<int, EQUIP_SLOTS> equips{};
  Vector<Array<int>> moves;
  Vector<Array<int>> attackTypes;
  Vector<Array<int>> typeInfos;
  Vector<Array<int>> skills;
  int faceImg = 0;
  int gameFlag = 0;
};

// The order of these writes is the format. ReadWrestler takes the fields in the same order with no
// tags between them, so a field moved or added here must be moved or added there too, behind a
// version test if older blocks are still to be read.
void WriteWrestler(OutputStream& os, CharacterData& row) {
  StreamUtil::WriteString(os, row.Get_name(0));
  StreamUtil::WriteString(os, row.Get_shortName(0));
  for (const int value : row.param_) StreamUtil::WriteInt(os, value);
  for (int i = 0; i < CharacterData::EQUIP_TYPENUM; i++) {
    StreamUtil::WriteInt(os, row.Get_equipTypeDataId(i));
  }
  for (int slot = 0; slot < EQUIP_SLOTS; slot++) {
    const Ptr<data::ItemData> item = row.Get_equipData(slot, 0);
    // An empty slot is written as -1 and not left out, because the reader takes EQUIP_SLOTS ints
    // without a count. CheckId lets that -1 through.
    StreamUtil::WriteInt(os, item ? item->id_ : -1);
  }
  WriteList(os, row.actionInfoList_, row.actionInfoList_.Size());
  // These three lists can be absent from a row. They are then stored with length 0, the same as an
  // empty list.
  const auto lengthOf = [](const Array<Array<int>>& list) { return list ? list.Length() : 0; };
  WriteList(os, row.attackTypeInfoList_, lengthOf(row.attackTypeInfoList_));
  WriteList(os, row.typeDataInfoList_, lengthOf(row.typeDataInfoList_));
  WriteList(os, row.skillInfoList_, lengthOf(row.skillInfoList_));
  StreamUtil::WriteInt(os, row.paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG]);
  StreamUtil::WriteInt(os, row.paramI_[CharacterData::PARAMI_GAMEFLAG]);
}

WrestlerRecord ReadWrestler(InputStream& is, int version) {
  const main::AppData& hub = *main::AppData::GetInstance();
  WrestlerRecord record;
  record.name = StreamUtil::ReadString(is);
  record.shortName = StreamUtil::ReadString(is);
  record.param = Array<int>(CharacterData::PARAMID_MAX);
  // The parameters, types and equipment have no count in the stream; their number comes from the
  // constants. A change to one of these constants shifts the fields behind it in blocks that are
  // already stored.
  for (int& value : record.param) value = StreamUtil::ReadInt(is);
  for (int& id : record.types) {
    id = StreamUtil::ReadInt(is);
    CheckId(id, hub.typeData_.Length(), "wrestler type");
  }
  for (int& id : record.equips) {
    id = StreamUtil::ReadInt(is);
    CheckId(id, hub.itemData_.Length(), "item");
  }
  record.moves = ReadList(is);
  for (int i = 0; i < record.moves.Size(); i++) {
    const Array<int>& move = record.moves[i];
    // A move must have a value at the flag index, so a length equal to that index is still one
    // short.
    if (move.Length() <= CharacterData::ACTIONINFOIDX_FLAG) {
      throw IOException(String("carry-over: a move of ") + move.Length() + " values");
    }
    const int moveId = move[CharacterData::ACTIONINFOIDX_DATAID];
    // CheckId would accept -1 as no entry, so it is refused first: a move in the list has to name
    // a row of the table.
    if (moveId == -1) throw IOException("carry-over: a move without an id");
    CheckId(moveId, hub.actionData_.Length(), "move");
  }
  record.attackTypes = ReadList(is);
  record.typeInfos = ReadList(is);
  record.skills = ReadList(is);
  if (version >= VERSION_FACEIMG) {
    record.faceImg = StreamUtil::ReadInt(is);
    if (record.faceImg == -1) throw IOException("carry-over: a wrestler without a face");
    CheckId(record.faceImg, hub.faceImgData_.Length(), "face");
  }
  if (version >= VERSION_GAMEFLAG) record.gameFlag = StreamUtil::ReadInt(is);
  return record;
}

// NewGame has to come first. It gives the row its starting values for what the record does not
// hold, and run later it would reset what has just been restored.
void ApplyWrestler(CharacterData& row, const WrestlerRecord& record, int version) {
  row.NewGame();
  row.Set_name(record.name);
  row.Set_shortName(record.shortName);
  for (int i = 0; i < std::min(row.param_.Length(), record.param.Length()); i++) {
    row.param_[i] = record.param[i];
  }
  const auto& types = main::AppData::GetInstance()->typeData_;
  for (int i = 0; i < CharacterData::EQUIP_TYPENUM; i++) {
    row.Set_equipTypeData(i, record.types[i]);
    // The type's own row is marked as well, since its state belongs to the type table and not to
    // the wrestler. A slot holding -1 has no row to mark.
    if (record.types[i] != -1) types[record.types[i]]->ChangeState(1);
  }
  for (int slot = 0; slot < EQUIP_SLOTS; slot++) row.Set_equip(slot, record.equips[slot], 0);
  // Unlike the three lists below, the moves are replaced as a whole, so their number comes from
  // the record and not from the row.
  row.actionInfoList_.RemoveAllElements();
  for (int i = 0; i < record.moves.Size(); i++) row.actionInfoList_.AddElement(record.moves[i]);
  StoreInto(row.attackTypeInfoList_, record.attackTypes);
  StoreInto(row.typeDataInfoList_, record.typeInfos);
  StoreInto(row.skillInfoList_, record.skills);
  if (version >= VERSION_FACEIMG)
    row.paramI_[CharacterData::PARAMI_SAVE_XLS_FACEIMG] = record.faceImg;
  // Only the choice to start the next game as a member is carried over.
  if (version >= VERSION_GAMEFLAG &&
      (record.gameFlag & CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY) != 0) {
    row.On_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY);
  }
  // These steps stand last because they work from the restored row: the mask and the usable moves
  // follow the equipment and move list, and the hit points are filled to the row's current
  // maximum.
  row.Update_equipMask(0);
  row.Proc_updateUseActionInfoList();
  row.Set_gameHp(0, row.Get_gameHpMax());
}

// Reflect_continueGameData can reach this twice in one run, through the header and through the
// system flag. The test for none keeps the second call from adding another statue.
void AddStatueIfNone() {
  const Ptr<data::TenantData> statue = data::TenantData::data_pivra;
  if (statue && statue->Get_haveNum() == 0) statue->Add_haveNum(1);
}

// Reads a block of one int per row; the rows the table does not have are dropped.
Array<int> ReadPerRow(InputStream& is, int width) {
  const int n = ReadCount(is, "rows");
  // ReadCount only makes sure of four bytes per row, so wider rows need this tighter limit. With
  // 60 bytes left and a width of 3, five rows pass and six throw.
  if (n > is.Available() / (4 * width)) throw IOException(String("carry-over: cut after ") + n);
  // The rows are returned flat: row i starts at i * width, and the caller stops at the length of
  // its own table.
  Array<int> values(n * width);
  for (int i = 0; i < values.Length(); i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

}  // namespace

void UserData::Set_continueGameData() {
  main::AppData& hub = *apdat_;
  // The header stores the count with this clear already in it, while the member itself is raised
  // further down, once the blocks exist.
  const int count = Get_continueGameNum() + 1;
  const Bytes header = Block([&](OutputStream& os) {
    StreamUtil::WriteInt(os, HEADER_INT_NUM);
    StreamUtil::WriteInt(os, CONTINUEGAMEDATA_SAVEVERSION);
    StreamUtil::WriteInt(os, count);
    const Ptr<data::TenantData> statue = data::TenantData::data_pivra;
    StreamUtil::WriteInt(os, statue ? statue->state_ : 0);
    for (int i = 3; i < HEADER_INT_NUM; i++) StreamUtil::WriteInt(os, 0);
  });
  const Bytes wrestlers = Block([&](OutputStream& os) {
    StreamUtil::WriteInt(os, hub.characterData_.Length());
    for (int i = 0; i < hub.characterData_.Length(); i++) WriteWrestler(os, *hub.characterData_[i]);
  });
  const Bytes faces = Block([&](OutputStream& os) {
    StreamUtil::WriteInt(os, hub.faceImgData_.Length());
    for (int i = 0; i < hub.faceImgData_.Length(); i++) {
      StreamUtil::WriteInt(os, hub.faceImgData_[i]->state_);
    }
  });
  const Bytes training = Block([&](OutputStream& os) {
    StreamUtil::WriteInt(os, hub.trainingData_.Length());
    for (int i = 0; i < hub.trainingData_.Length(); i++) {
      const Ptr<data::TrainingData> row = hub.trainingData_[i];
      StreamUtil::WriteInt(os, row->state_);
      StreamUtil::WriteInt(os, row->Get_lv());
      StreamUtil::WriteInt(os, row->Get_exp());
    }
  });
  const Bytes items = Block([&](OutputStream& os) {
    StreamUtil::WriteInt(os, hub.itemData_.Length());
    for (int i = 0; i < hub.itemData_.Length(); i++) {
      // Stored as 1 or 0 per item; on reading, a 1 switches the flag on.
      StreamUtil::WriteInt(
          os, hub.itemData_[i]->Check_gameFlag(data::ItemData::GAMEFLAG_COLLECTION_OK) ? 1 : 0);
    }
  });
  // Only now, with every block made, do the count and the five slots change.
  Add_continueGameNum();
  Array<Bytes>& bins = hub.sysSave_->bins;
  bins[main::AppData::SYSSAVEB_CONTINU_PARAM] = header;
  bins[main::AppData::SYSSAVEB_CONTINU_CHARA] = wrestlers;
  bins[main::AppData::SYSSAVEB_CONTINU_FACEIMG] = faces;
  bins[main::AppData::SYSSAVEB_CONTINU_TRAINING] = training;
  bins[main::AppData::SYSSAVEB_CONTINU_ITEM] = items;
}

// On the title form the clear count, statue, wrestlers and faces are applied, while the money,
// training, items and the system flag at the end are left out. The header comes first because its
// version decides how the wrestler block is read.
void UserData::Reflect_continueGameData(bool isTitleForm) {
  main::AppData& hub = *apdat_;
  const Array<Bytes>& bins = hub.sysSave_->bins;
  // A slot that is absent and one of zero length both come back as absent bytes, so each block
  // below is skipped by one test.
  const auto slot = [&bins](int index) -> Bytes {
    const Bytes bytes = bins[index];
    return bytes && bytes.Length() > 0 ? bytes : Bytes();
  };

  int version = 0;
  if (const Bytes bytes = slot(main::AppData::SYSSAVEB_CONTINU_PARAM)) {
    ByteArrayInputStream in(bytes);
    const Array<int> values = ReadInts(in);
    // Without a header the version stays 0, and the wrestlers are then read without face and flag
    // fields.
    version = values.Length() > 0 ? values[0] : 0;
    if (values.Length() > 1) Set_continueGameNum(values[1]);
    if (values.Length() > 2 && values[2] != 0) AddStatueIfNone();
    if (!isTitleForm) {
      // Uses the count just restored from the header: three clears give 15000. The product is
      // formed in 64 bits so that a high count does not overflow an int.
      hub.Add_money(static_cast<int64_t>(Get_continueGameNum()) * CONTINUE_BONUS_MONEY,
                    RECORD_ID_ELSE);
    }
  }

  if (const Bytes bytes = slot(main::AppData::SYSSAVEB_CONTINU_CHARA)) {
    ByteArrayInputStream in(bytes);
    const int n = ReadCount(in, "wrestlers");
    Vector<WrestlerRecord> records;
    for (int i = 0; i < n; i++) {
      WrestlerRecord record = ReadWrestler(in, version);
      // A record beyond the table is still read and checked, because the stream has to move past
      // it, and is then dropped.
      if (i < hub.characterData_.Length()) records.AddElement(std::move(record));
    }
    for (int i = 0; i < records.Size(); i++) {
      ApplyWrestler(*hub.characterData_[i], records[i], version);
    }
  }

  if (const Bytes bytes = slot(main::AppData::SYSSAVEB_CONTINU_FACEIMG)) {
    ByteArrayInputStream in(bytes);
    const Array<int> states = ReadPerRow(in, 1);
    for (int i = 0; i < std::min(states.Length(), hub.faceImgData_.Length()); i++) {
      hub.faceImgData_[i]->ChangeState(states[i]);
    }
  }
  if (isTitleForm) return;

  if (const Bytes bytes = slot(main::AppData::SYSSAVEB_CONTINU_TRAINING)) {
    ByteArrayInputStream in(bytes);
    const Array<int> values = ReadPerRow(in, 3);
    for (int i = 0; i < std::min(values.Length() / 3, hub.trainingData_.Length()); i++) {
      const Ptr<data::TrainingData> row = hub.trainingData_[i];
      // The values lie in threes: row 2 takes its state from index 6, its level from 7 and its
      // experience from 8.
      row->ChangeState(values[3 * i]);
      row->Set_lv(values[3 * i + 1]);
      row->paramI_[data::TrainingData::PARAMI_EXP] = values[3 * i + 2];
    }
  }

  if (const Bytes bytes = slot(main::AppData::SYSSAVEB_CONTINU_ITEM)) {
    ByteArrayInputStream in(bytes);
    const Array<int> flags = ReadPerRow(in, 1);
    for (int i = 0; i < std::min(flags.Length(), hub.itemData_.Length()); i++) {
      // The flag is only switched on here. A stored 0 does not take it away from an item that
      // already has it.
      if (flags[i] == 1) hub.itemData_[i]->On_gameFlag(data::ItemData::GAMEFLAG_COLLECTION_OK);
    }
  }

  if (hub.Check_sysSaveGameFlag(main::AppData::SYSSAVEGAMEFLAG_PIVRAKUNZOU)) AddStatueIfNone();
}

}  // namespace quilmar::game
