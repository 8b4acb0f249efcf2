/*
 * Keeps two maps from number to text, one read from a packaged file and one filled by Regist at
 * run time. Get looks up numbers below USERHEAD in the first and the others in the second, whose
 * keys are held without that offset. The current tag decides which user texts Regist can match and
 * Clear removes.
 */
#include "framework/resources/text/TextTable.h"

#include <map>

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {
namespace {

using util::StreamUtil;

constexpr const char* SYSTEM_FILE = "strtbl.txt";

struct TextData {
  String tag_;
  String text_;
};

// By id. Maps, since a file may name any id, however far from the others.
std::map<int, TextData> systemTable_;
std::map<int, TextData> userTable_;
String tag_ = "";

// "id<tab>tag<tab>text"; any other line is passed over.
void ReadSystemLine(const String& line) {
  const int first = line.IndexOf(u'\t');
  const int second = line.IndexOf(u'\t', first + 1);
  // With no tab at all, first is -1 and the second search starts at 0 and fails too, so one test
  // covers both cases.
  if (second < 0) return;
  const int id = java::lang::JInteger::TryParse(line.Substring(0, first)).value_or(-1);
  if (id < 0) return;
  systemTable_[id] = {line.Substring(first + 1, second - first - 1).Replace("\\n", "\n"),
                      line.Substring(second + 1).Replace("\\n", "\n")};
}

}  // namespace

void TextTable::SetTag(const String& tag) { tag_ = tag; }

int TextTable::Regist(const String& text) {
  // Ids come in ascending order, so one walk finds both an equal text and the lowest gap: with 0,
  // 1 and 3 taken, 2 is free and 1000002 is returned. Numbers freed by Clear are thus handed out
  // again.
  int firstFree = 0;
  for (const auto& [id, entry] : userTable_) {
    if (entry.tag_ == tag_ && entry.text_ == text) return id + USERHEAD;
    if (id == firstFree) firstFree++;
  }
  userTable_[firstFree] = {tag_, text};
  return firstFree + USERHEAD;
}

String TextTable::Get(int id) {
  const auto& table = id < USERHEAD ? systemTable_ : userTable_;
  const auto found = table.find(id < USERHEAD ? id : id - USERHEAD);
  return found == table.end() ? String() : found->second.text_;
}

void TextTable::Clear() {
  std::erase_if(userTable_, [](const auto& slot) { return slot.second.tag_ == tag_; });
}

void TextTable::Load(util::JarInflater& jar) {
  systemTable_.clear();
  if (const Array<String> lines = util::StringUtil::LoadStringArray(jar, SYSTEM_FILE)) {
    for (const String& line : lines) ReadSystemLine(line);
  }
}

void TextTable::Serialize(java::io::OutputStream& out) {
  StreamUtil::WriteInt(out, static_cast<int>(userTable_.size()));
  for (const auto& [id, entry] : userTable_) {
    StreamUtil::WriteInt(out, id);
    StreamUtil::WriteString(out, entry.tag_);
    StreamUtil::WriteString(out, entry.text_);
  }
}

void TextTable::Deserialize(java::io::InputStream& in) {
  userTable_.clear();
  if (in.Available() < 1) return;
  for (int left = StreamUtil::ReadInt(in); left > 0; left--) {
    const int id = StreamUtil::ReadInt(in);
    // A negative key would make Regist return a number below USERHEAD, which Get looks up in the
    // system table.
    if (id < 0) throw IOException("Negative text id " + String::Of(id));
    // Braces evaluate from left to right, so the tag is read before the text, as Serialize wrote
    // them.
    userTable_[id] = {StreamUtil::ReadString(in), StreamUtil::ReadString(in)};
  }
}

}  // namespace pivra::morla::ui
