// A developer's aid: texts that go into saves are collected in "translate_table.txt", and editing a
// line's second field makes the stored text come back as that.
#include <algorithm>
#include <map>
#include <set>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Files.h"
#include "platform/Machine.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using io::Storage;

constexpr const char* TABLE_FILE = "translate_table.txt";
constexpr int MAX_TEXT_LENGTH = 127;

class TranslateTable {
 public:
  // A missing or unreadable file gives an empty table.
  TranslateTable() {
    try {
      const Bytes file = Storage::Read(Storage::MEDIA_RESOURCE, 0, TABLE_FILE);
      if (!file) return;
      for (const String& line : java::lang::JString::New(file).Split(u'\n')) {
        const Array<String> fields = line.Split(u'\t');
        if (fields.Length() >= 2) Put(fields[0], fields[1]);
      }
    } catch (const Exception& e) {
      Log::Info(e);
    }
  }

  String Find(const String& key) const {
    const auto entry = translations_.find(key);
    return entry == translations_.end() ? nullptr : entry->second;
  }

  bool Knows(const String& key) const { return Find(key) || translated_.contains(key); }

  void Put(const String& key, const String& translation) {
    if (translations_.insert_or_assign(key, translation).second) keys_.push_back(key);
    translated_.insert(translation);
  }

  // Goes where the table is read from, so the next run finds it.
  void Save() const {
    std::vector<String> lines;
    for (const String& key : keys_) lines.push_back(key + "\t" + Find(key));
    const String folder = platform::Machine::Current().files().PackageFolder();
    Storage(Storage::MEDIA_DATAFOLDER, 0, folder + "/Data/" + Config::ROOT_FOLDER)
        .Write(TABLE_FILE, Bytes::CopyOf(String::Join("\n", lines).Utf8()));
  }

 private:
  std::vector<String> keys_;  // in the file's order
  std::map<String, String> translations_;
  std::set<String> translated_;
};

TranslateTable& Table() {
  static TranslateTable table;
  return table;
}

// Numbers, addresses and receipts are no texts to translate.
bool IsExcluded(const String& s) {
  return !s || s.Length() > MAX_TEXT_LENGTH ||
         std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) ||
         s.StartsWith("http://") || s.StartsWith("https://") || s.StartsWith("GPA.");
}

String KeyOf(const String& s) {
  return s.Replace("\r\n", "\n").Replace("\n", "\\n").Replace("\t", "\\t").Replace("\b", "");
}

}  // namespace

String StreamUtil::ReadTranslate(const String& s) {
  if (!TranslateEnable || IsExcluded(s)) return s;
  const String translation = Table().Find(KeyOf(s));
  return translation ? translation.Replace("\\n", "\n").Replace("\\t", "\t") : s;
}

void StreamUtil::WriteTranslate(const String& s) {
  if (!Config::MORLA_EDITOR || !TranslateEnable || IsExcluded(s)) return;
  const String key = KeyOf(s);
  if (Table().Knows(key)) return;
  Log::Info(s.Length() + String(":") + key);
  Table().Put(key, key);
  Table().Save();
}

}  // namespace pivra::morla::util
