#pragma once

#include <vector>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureByteArray.h"
#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/SecureString.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::system {

// One row of named values in a table of the game service: the values to store and the names of
// the values to fetch. Numbers travel as their decimal text, texts as UTF-8.
class GameDataRecord {
 public:
  struct Data {
    util::SecureString name_ = nullptr;
    util::SecureByteArray value_ = nullptr;
    // A value to store; otherwise a name to fetch.
    bool toset_ = false;
    // A name to fetch whose value has come back.
    bool acquired_ = false;

    Data Clone() const;
  };

  // Friend id -1, number 0, a new row.
  GameDataRecord() : GameDataRecord(-1, 0, true) {}
  GameDataRecord(int friendId, int number, bool insert);
  // A row of the player's own; fails while the client has no friend id.
  GameDataRecord(int number, bool insert);
  GameDataRecord(int number, const String& list, bool insert);
  GameDataRecord(int friendId, int number, const String& list, bool insert);

  // "name=value" parts add values to store, bare names values to fetch; parts split at ",".
  void AddList(const String& list);
  void Add(const String& name);
  void Add(const String& name, const String& value);
  void Add(const String& name, const Bytes& value);
  void Add(const String& name, int64_t value);
  void Add(const String& name, int value) { Add(name, static_cast<int64_t>(value)); }
  void Add(const String& name, const char* value) { Add(name, String(value)); }
  // Fills the first name to fetch of that name.
  void Acquire(const String& name, const Bytes& value);
  bool Contains(const String& name) const;

  // A fetched value first, else a value to store.
  bool TryGetData(const String& name, Bytes& value, const Bytes& defaultValue) const;
  bool TryGetInteger(const String& name, int& value, int defaultValue) const;
  bool TryGetValue(const String& name, int64_t& value, int64_t defaultValue) const;
  bool TryGetString(const String& name, String& value, const String& defaultValue) const;
  Bytes GetData(const String& name) const;
  // Raise when the value is not a decimal number.
  int GetInteger(const String& name) const;
  int64_t GetValue(const String& name) const;
  String GetString(const String& name) const;

  int GetUserId() const { return userId_.Get(); }
  int GetFriendId() const { return friendId_.Get(); }
  int GetNumber() const { return number_.Get(); }
  bool Exist() const { return exist_; }
  bool IsInsert() const { return isInsert_; }
  void SetExist(bool exist) { exist_ = exist; }
  void SetUserId(int userId) { userId_ = util::SecureInt(userId); }
  const std::vector<Data>& Entries() const { return dataSet_; }
  Array<String> GetNames() const;

  // The entries to store (without names holding a ".") or those to fetch; user id -1.
  GameDataRecord Copy(bool set) const;
  GameDataRecord Copy() const { return Clone(); }
  GameDataRecord Clone() const;
  String ToString() const;
  int64_t GetHashCode() const { return reinterpret_cast<intptr_t>(this); }

  // The request form: values in their server form, texts untranslated.
  void Pack(java::io::OutputStream& os) const;
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& stream);

 private:
  void AddGet(const String& name);
  const Data* Find(const String& name) const;

  util::SecureInt userId_ = -1;
  util::SecureInt friendId_ = -1;
  util::SecureInt number_ = 0;
  std::vector<Data> dataSet_;
  bool exist_ = true;
  bool isInsert_ = true;
};

}  // namespace pivra::morla::system
