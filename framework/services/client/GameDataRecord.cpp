/*
 * Holds one game data row as a list of entries, each either a value to set or a name to get, and a
 * name may have one of both kinds. PivraBase::ConnectGameData separates the kinds with Copy,
 * writes them with Pack and puts the answer into the get entries of a clone through Acquire. The
 * typed getters end in Find, which prefers a fetched value to one that was set. There are two
 * binary forms: Pack writes values as the server takes them, while Serialize and Deserialize keep
 * the raw values with their flags.
 */
#include "framework/services/client/GameDataRecord.h"

#include <string>

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using util::StreamUtil;

Bytes Utf8(const String& text) { return text ? Bytes::CopyOf(text.Utf8()) : nullptr; }

String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String(nullptr);
}

// Entries get their own copy, so changing the array later does not change the record, and the
// other way round.
Bytes CopyOf(const Bytes& bytes) { return bytes ? Bytes::CopyOf(bytes) : nullptr; }

// The value of an entry, or null.
Bytes ValueOf(const GameDataRecord::Data& data) {
  return util::SecureByteArray::ToArray(data.value_);
}

String NameOf(const GameDataRecord::Data& data) { return util::SecureString::ToString(data.name_); }

// Null is written as length -1 and an empty value as length 0, which keeps the two apart in the
// stream.
void WriteBlock(java::io::OutputStream& os, const Bytes& bytes) {
  StreamUtil::WriteInt(os, bytes ? bytes.Length() : -1);
  if (bytes && bytes.Length() > 0) os.Write(bytes, 0, bytes.Length());
}

// The stream's translation stays off while a request body is written.
class TranslateOff {
 public:
  TranslateOff() { StreamUtil::TranslateEnable = false; }
  // Runs on every way out of the scope, so an exception while writing does not leave the
  // translation off for later streams.
  ~TranslateOff() { StreamUtil::TranslateEnable = true; }
};

}  // namespace

GameDataRecord::Data GameDataRecord::Data::Clone() const {
  Data copy;
  // A null name stays null instead of becoming a secure string around a null text.
  copy.name_ = name_ ? util::SecureString(NameOf(*this)) : util::SecureString(nullptr);
  copy.value_ = util::SecureByteArray(CopyOf(ValueOf(*this)));
  copy.toset_ = toset_;
  copy.acquired_ = acquired_;
  return copy;
}

// The user id stays -1 until Deserialize or Clone supplies one. A new record counts as existing;
// ConnectGameData clears that on its clones until a row arrives.
GameDataRecord::GameDataRecord(int friendId, int number, bool insert)
    : userId_(-1), friendId_(friendId), number_(number), exist_(true), isInsert_(insert) {}

GameDataRecord::GameDataRecord(int number, bool insert)
    : GameDataRecord(PivraBase::GetInstance()->GetFriendIdInt(), number, insert) {}

GameDataRecord::GameDataRecord(int number, const String& list, bool insert)
    : GameDataRecord(number, insert) {
  AddList(list);
}

GameDataRecord::GameDataRecord(int friendId, int number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
  AddList(list);
}

// Reads "name=value" as a value to set and a bare name as one to get. "v0=12, s1=a=b, number" sets
// v0 to "12" and s1 to "a=b", since only the first "=" divides, and asks for number. Blanks
// directly after the "=" stay in the value.
void GameDataRecord::AddList(const String& list) {
  if (!list) return;
  for (const String& raw : list.Split(",")) {
    const String part = raw.Trim();
    const int equals = part.IndexOf(u'=');
    if (equals >= 0) {
      Add(part.Substring(0, equals).Trim(), Utf8(part.Substring(equals + 1)));
    } else {
      Add(part);
    }
  }
}

// Appends without looking for the name; Add(name) is the form that avoids a second request for it.
void GameDataRecord::AddGet(const String& name) {
  Data data;
  data.name_ = util::SecureString(name);
  data.toset_ = false;
  dataSet_.push_back(data);
}

void GameDataRecord::Add(const String& name) {
  for (const Data& data : dataSet_) {
    // Only get entries count as duplicates. A set entry of the same name must not stop the
    // request, as one record can write a value and ask for it.
    if (!data.toset_ && NameOf(data) == name) return;
  }
  AddGet(name);
}

void GameDataRecord::Add(const String& name, const String& value) { Add(name, Utf8(value)); }

void GameDataRecord::Add(const String& name, const Bytes& value) {
  for (Data& data : dataSet_) {
    // Setting a name again replaces its value, so the record holds one set entry per name through
    // this method. A get entry of that name is left alone.
    if (data.toset_ && NameOf(data) == name) {
      data.value_ = util::SecureByteArray(CopyOf(value));
      return;
    }
  }
  Data data;
  data.name_ = util::SecureString(name);
  data.value_ = util::SecureByteArray(CopyOf(value));
  data.toset_ = true;
  dataSet_.push_back(data);
}

// Numbers are kept as decimal text, the form that TryGetInteger and TryGetValue parse.
void GameDataRecord::Add(const String& name, int64_t value) { Add(name, String::Of(value)); }

// Fills the first get entry of this name and marks it, so that even a null answer counts as
// fetched. A name nobody asked for is dropped.
void GameDataRecord::Acquire(const String& name, const Bytes& value) {
  for (Data& data : dataSet_) {
    if (!data.toset_ && NameOf(data) == name) {
      data.value_ = util::SecureByteArray(CopyOf(value));
      data.acquired_ = true;
      return;
    }
  }
}

bool GameDataRecord::Contains(const String& name) const {
  for (const Data& data : dataSet_) {
    // A name that was only asked for is not contained until its answer has come.
    if ((data.toset_ || data.acquired_) && NameOf(data) == name) return true;
  }
  return false;
}

const GameDataRecord::Data* GameDataRecord::Find(const String& name) const {
  // Fetched values come first: if v0 was set to 5 and the server answers 7, readers see 7, and
  // before the answer they see 5. A get entry still waiting is skipped.
  for (const Data& data : dataSet_) {
    if (!data.toset_ && data.acquired_ && NameOf(data) == name) return &data;
  }
  for (const Data& data : dataSet_) {
    if (data.toset_ && NameOf(data) == name) return &data;
  }
  return nullptr;
}

// The default stands in for a missing entry only. An entry that holds null gives true with a null
// value.
bool GameDataRecord::TryGetData(const String& name, Bytes& value, const Bytes& defaultValue) const {
  const Data* data = Find(name);
  value = data ? ValueOf(*data) : defaultValue;
  return data != nullptr;
}

bool GameDataRecord::TryGetInteger(const String& name, int& value, int defaultValue) const {
  Bytes bytes;
  if (!TryGetData(name, bytes, nullptr)) {
    value = defaultValue;
    return false;
  }
  // A found value goes to the parser whatever it holds; the default is not used for text that is
  // no number.
  value = java::lang::JInteger::ParseInt(TextOf(bytes));
  return true;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& value, int64_t defaultValue) const {
  Bytes bytes;
  if (!TryGetData(name, bytes, nullptr)) {
    value = defaultValue;
    return false;
  }
  value = java::lang::JLong::ParseLong(TextOf(bytes));
  return true;
}

bool GameDataRecord::TryGetString(const String& name, String& value,
                                  const String& defaultValue) const {
  Bytes bytes;
  if (!TryGetData(name, bytes, nullptr)) {
    value = defaultValue;
    return false;
  }
  value = TextOf(bytes);
  return true;
}

Bytes GameDataRecord::GetData(const String& name) const {
  Bytes value;
  TryGetData(name, value, nullptr);
  return value;
}

// A missing name gives the smallest int, so a caller for whom that could be a real value needs
// TryGetInteger.
int GameDataRecord::GetInteger(const String& name) const {
  int value = 0;
  TryGetInteger(name, value, java::lang::JInteger::MIN_VALUE);
  return value;
}

int64_t GameDataRecord::GetValue(const String& name) const {
  int64_t value = 0;
  TryGetValue(name, value, INT64_MIN);
  return value;
}

String GameDataRecord::GetString(const String& name) const {
  String value;
  TryGetString(name, value, nullptr);
  return value;
}

Array<String> GameDataRecord::GetNames() const {
  std::vector<String> names;
  for (const Data& data : dataSet_) {
    const String name = NameOf(data);
    // A name can have both a set and a get entry, so it is listed once, at its first position.
    bool seen = false;
    for (const String& other : names) seen = seen || other == name;
    if (!seen) names.push_back(name);
  }
  return Array<String>::CopyOf(names);
}

// Takes over only one kind of entry, for one group of a request. The user id and exist flag are
// not carried over, so a packed copy sends -1 as its user id.
GameDataRecord GameDataRecord::Copy(bool set) const {
  GameDataRecord copy(GetFriendId(), GetNumber(), isInsert_);
  for (const Data& data : dataSet_) {
    if (data.toset_ != set) continue;
    // Names with a dot are kept in the record but never sent as values to set; they can still be
    // asked for.
    if (set && NameOf(data).OrEmpty().Contains(u'.')) continue;
    copy.dataSet_.push_back(data.Clone());
  }
  return copy;
}

// In contrast to Copy, this keeps the user id, the exist flag and every entry, with separate
// buffers.
GameDataRecord GameDataRecord::Clone() const {
  GameDataRecord copy(GetFriendId(), GetNumber(), isInsert_);
  copy.userId_ = util::SecureInt(GetUserId());
  copy.exist_ = exist_;
  for (const Data& data : dataSet_) copy.dataSet_.push_back(data.Clone());
  return copy;
}

String GameDataRecord::ToString() const {
  String text = String("userId [") + GetUserId() + "] friendId [" + GetFriendId() + "] number [" +
                GetNumber() + "]";
  for (const Data& data : dataSet_) {
    const Bytes value = ValueOf(data);
    text = text + "\n" + (data.toset_ ? "set" : "get") + ":" + NameOf(data).OrEmpty() + ":" +
           (value ? TextOf(value) : String("null"));
  }
  return text;
}

// Writes the three ids, the entry count and then each name with its value in server form. A get
// entry not yet filled has a null value and goes out as length -1.
void GameDataRecord::Pack(java::io::OutputStream& os) const {
  TranslateOff off;
  StreamUtil::WriteInt(os, GetUserId());
  StreamUtil::WriteInt(os, GetFriendId());
  StreamUtil::WriteInt(os, GetNumber());
  StreamUtil::WriteInt(os, static_cast<int>(dataSet_.size()));
  for (const Data& data : dataSet_) {
    const String name = NameOf(data);
    StreamUtil::WriteString(os, name);
    WriteBlock(os, PivraBase::ToDBValue("t_gamedata", name, ValueOf(data)));
  }
}

// Stores raw values, without ToDBValue, and both flags of each entry, so fetched and set values
// can be told apart after loading. isInsert_ is not written; the loading record keeps its own.
// Deserialize reads the fields in exactly this order.
void GameDataRecord::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteInt(os, GetUserId());
  StreamUtil::WriteInt(os, GetFriendId());
  StreamUtil::WriteInt(os, GetNumber());
  StreamUtil::WriteBoolean(os, exist_);
  StreamUtil::WriteInt(os, static_cast<int>(dataSet_.size()));
  for (const Data& data : dataSet_) {
    WriteBlock(os, Utf8(NameOf(data)));
    WriteBlock(os, ValueOf(data));
    StreamUtil::WriteBoolean(os, data.toset_);
    StreamUtil::WriteBoolean(os, data.acquired_);
  }
}

void GameDataRecord::Deserialize(java::io::InputStream& stream) {
  userId_ = util::SecureInt(StreamUtil::ReadInt(stream));
  friendId_ = util::SecureInt(StreamUtil::ReadInt(stream));
  number_ = util::SecureInt(StreamUtil::ReadInt(stream));
  exist_ = StreamUtil::ReadBoolean(stream);
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0) throw IOException(String("negative entry count ") + count);
  // Entries are collected aside and replace dataSet_ only at the end, so a stream that breaks off
  // midway does not leave a half-filled list.
  std::vector<Data> entries;
  for (int i = 0; i < count; i++) {
    Data data;
    const Bytes name = StreamUtil::Read(stream, StreamUtil::ReadInt(stream));
    data.name_ = name ? util::SecureString(TextOf(name)) : util::SecureString(nullptr);
    data.value_ = util::SecureByteArray(StreamUtil::Read(stream, StreamUtil::ReadInt(stream)));
    data.toset_ = StreamUtil::ReadBoolean(stream);
    data.acquired_ = StreamUtil::ReadBoolean(stream);
    entries.push_back(data);
  }
  dataSet_ = std::move(entries);
}

}  // namespace pivra::morla::system
