/*
 * Takes the server's scores into the system save and cuts packaged server data into blocks.
 * UpdateScoreFromNetwork asks for both score modes, TakeScoreAnswer parses the answer and writes
 * the record in memory, and only then is the record saved. An exception from parsing therefore
 * skips the save. DivServerData and DivBlocks are independent of this path: the first turns a
 * failed read into a logged null, the second does the cutting and throws on faulty data.
 */
#include <optional>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/DataInputStream.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"

// The high scores as the score server last knew them, and the blocks of packaged server data.

namespace quilmar::form {

using main::AppData;
using pivra::morla::io::Storage;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::StringUtil;

namespace {

constexpr int MODE_SCORE = 0;
constexpr int MODE_MONEY = 1;
constexpr int64_t MONEY_FLOOR = 5000;

// Empty values become 0, so that every position holds a number.
String Normalised(String line) {
  // A leading or trailing comma marks an empty first or last value. The lone line "," becomes "0,"
  // here, then "0,0" below.
  if (line.StartsWith(",")) line = String("0") + line;
  if (line.EndsWith(",")) line = line + "0";
  return StringUtil::Replace(line, ",,", ",0,");
}

}  // namespace

std::optional<int64_t> BootForm::ParseScore(const String& value) {
  if (value.IsEmpty()) return std::nullopt;
  const int64_t number = java::lang::JLong::ParseLong(value);
  // Zero counts as no score, just like an empty value, so a position filled in by Normalised also
  // ends up as nullopt.
  if (number == 0) return std::nullopt;
  return number;
}

void BootForm::UpdateScoreFromNetwork() {
  const Ptr<AppData> apdat = AppData::GetInstance();
  // The modes are requested in the order of MODE_SCORE and MODE_MONEY, which TakeScoreAnswer uses
  // as positions in the answer.
  TakeScoreAnswer(*apdat, apdat->CgiGetScore("0,1"));
  apdat->SaveSystem();
}

void BootForm::TakeScoreAnswer(AppData& apdat, const Bytes& answer) {
  const Array<String> lines = StringUtil::Split(java::lang::JString::New(answer), "\n");
  // The values stand on the second line of the answer; the first is not read here.
  const Array<String> values = StringUtil::Split(Normalised(lines[1]), ",");
  // Every value is read before any is kept, so a bad one changes nothing.
  std::optional<int64_t> parsed[2];
  const int count = values.Length() < 2 ? values.Length() : 2;
  for (int i = 0; i < count; i++) parsed[i] = ParseScore(values[i]);
  auto& lngs = apdat.sysSave_->lngs;
  auto& strs = apdat.sysSave_->strs;
  const String previous = Language::LT("[以前のスコア]");
  if (count > MODE_SCORE) {
    // Without a score both fields drop to 0 and the stored name stays. For "1200," the values are
    // 1200 and 0, so 1200 is kept here and the money branch takes its floor.
    const int64_t score = parsed[MODE_SCORE].value_or(0);
    lngs[AppData::SYSSAVEL_HIGHSCORE] = lngs[AppData::SYSSAVEL_NET_HIGHSCORE] = score;
    if (parsed[MODE_SCORE]) strs[AppData::SYSSAVES_HIGHSCORE_NAME] = previous;
  }
  if (count > MODE_MONEY) {
    if (parsed[MODE_MONEY]) {
      lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE] = lngs[AppData::SYSSAVEL_MONEY_NET_HIGHSCORE] =
          *parsed[MODE_MONEY];
      strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME] = previous;
    } else {
      // The displayed money record starts from the floor of 5000, while the server's own record
      // stays at 0 to show that none exists.
      lngs[AppData::SYSSAVEL_MONEY_HIGHSCORE] = MONEY_FLOOR;
      lngs[AppData::SYSSAVEL_MONEY_NET_HIGHSCORE] = 0;
    }
  }
}

Array<Bytes> BootForm::DivServerData(const String& name) {
  try {
    return DivBlocks(Storage::Read(Storage::MEDIA_RESOURCE, 0, name));
  } catch (const Exception& e) {
    Log::Error(String("The server data ") + name + " cannot be read", e);
    return nullptr;
  }
}

// A block that runs past the end of the data is a fault, not a block padded with zeros.
Array<Bytes> BootForm::DivBlocks(const Bytes& data) {
  if (!data) throw FileNotFoundException("No such server data");
  java::io::ByteArrayInputStream bytes(data);
  java::io::DataInputStream stream(bytes);
  Vector<Bytes> blocks;
  int64_t consumed = 0;
  while (consumed < data.Length()) {
    const int length = stream.ReadInt();
    // Each block has a four-byte length before it, which the 4 accounts for. With 10 bytes, a
    // first block of length 2 consumes 6; a following length of 0 passes, since 10 - 6 - 4 leaves
    // 0, but a length of 1 is refused. Checking before the allocation keeps a bad length from
    // reserving memory.
    if (length < 0 || length > data.Length() - consumed - 4) {
      throw EOFException(String("A block of ") + String::Of(length) + " bytes runs past the end");
    }
    Bytes block(length);
    if (length > 0) stream.ReadFully(block);
    blocks.Add(block);
    consumed += length + 4;
  }
  // Empty data gives one empty block, so callers can read the first block without checking the
  // count.
  if (blocks.IsEmpty()) return Array<Bytes>{Bytes(0)};
  return blocks.ToArray();
}

}  // namespace quilmar::form
