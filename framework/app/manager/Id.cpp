/*
 * Builds ids whose key joins the declaring class with the number, and keeps interned strings in
 * one table shared by all ids. Equality looks at the number alone, so ids of different classes
 * with the same number are equal.
 */
#include "framework/app/manager/Id.h"

#include <mutex>
#include <unordered_set>

#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {

using util::StreamUtil;

const Id Id::Empty;

Id::Id(int id, const String& type, const String& name)
    : Value(id), Type(type.OrEmpty()), Key(""), name_(name) {
  // Type "form.TitleForm" and id 1 give the key "form.TitleForm.1".
  if (id != NONE) Key = Regist(type ? type + "." + id : String::Of(id));
}

String Id::Regist(const String& s) {
  // Made on first use, since ids are statics of other classes. Loader threads read ids too.
  static std::unordered_set<String> cache_;
  static std::mutex lock;
  if (!s) return nullptr;
  const std::lock_guard guard(lock);
  // When the text is already present, insert yields the stored one.
  return *cache_.insert(s).first;
}

bool Id::Equals(const Object& other) const {
  if (other.Is<int>()) return Value == other.As<int>();
  return other.Is<Id>() && Value == other.As<Id>().Value;
}

String Id::ToString() const {
  const int dot = Type ? Type.LastIndexOf(u'.') : -1;
  // Gives "TitleForm.FADE(1)" for type "form.TitleForm", name "FADE" and value 1.
  return (dot < 0 ? "" : Type.Substring(dot + 1) + ".") + Name() + "(" + Value + ")";
}

void Id::Serialize(java::io::OutputStream& out) {
  StreamUtil::WriteString(out, Name());
  StreamUtil::WriteString(out, Type);
  StreamUtil::WriteString(out, Key);
  StreamUtil::WriteInt(out, Value);
}

// Reads in the order Serialize writes. An unnamed id comes back named "Unknown".
void Id::Deserialize(java::io::InputStream& in) {
  name_ = Regist(StreamUtil::ReadString(in));
  Type = Regist(StreamUtil::ReadString(in));
  Key = Regist(StreamUtil::ReadString(in));
  Value = StreamUtil::ReadInt(in);
}

}  // namespace pivra::morla::ui
