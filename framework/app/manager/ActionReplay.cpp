/*
 * Keeps one entry of mouse state for each Push and hands entries back through Pop, together with
 * the files of the record folder. Create notes the switches, Init puts back any saves set aside,
 * loads the chosen replay and reserves a mode, and the first Start makes that mode active. Save
 * and Load share one binary layout, so a change to either side needs the same change on the other.
 * Replays of the old format carry no saves and are parked in oldReplay_ until Start releases them.
 */
#include "framework/app/manager/ActionReplay.h"

#include <vector>

#include "framework/app/form/FormBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using java::io::InputStream;
using java::io::OutputStream;
using platform::Machine;
using util::StreamUtil;
using Record = ActionReplay::Record;

// Save writes this as the first number of a file. It has to stay below OLD_FORMAT_FROM, or Load
// would take it for the record count of an old replay.
constexpr int VERSION = 1;
// The old format begins with its record count in place of a version.
constexpr int OLD_FORMAT_FROM = 11;

// A save held in memory, so that a whole replay can be parsed before the disk is touched.
struct SaveFile {
  String name;
  Bytes contents;
};

platform::Files& Disk() { return Machine::Current().files(); }
// Anything but the exact text "on" counts as off.
bool IsOn(const char* key) {
  return Machine::Current().preferences().GetString(key, "off") == "on";
}
std::string ReplayName() {
  return Machine::Current().preferences().GetString(ActionReplay::PREF_PLAY);
}
// With the preference set to "run1" this is "Assets/Resources/Replay/run1.bin".
std::string ReplayPath() {
  return std::string(ActionReplay::REPLAY_FOLDER) + "/" + ReplayName() + ".bin";
}
std::string RecordFolder() { return io::Storage::GetFolder(io::Storage::MEDIA_RECORDSTORE).Utf8(); }
// While this exists, it holds the player's saves and the record folder a replay's.
std::string BackupFolder() { return RecordFolder() + ".before-replay"; }

// Passes on the result of the work, or nothing for void work, and turns platform file errors into
// IOException. Other exceptions go through unchanged.
template <class Work>
auto OnDisk(Work work) {
  try {
    return work();
  } catch (const platform::FileError& error) {
    throw IOException(error.what());
  }
}

Bytes ReadFile(const std::string& path) {
  return OnDisk([&] { return Bytes::CopyOf(Disk().Read(path)); });
}

// The stream holds no field tags, so the order of the reads must match WriteRecord. An old record
// has five floats and the three flags of one button; its wheel_ stays 0, its capture_ false, and
// the second button keeps its initial values.
Record ReadRecord(InputStream& in, int version, bool oldFormat) {
  Record record;
  for (float& value : record.scrollDelta_) value = StreamUtil::ReadFloat(in);
  for (float& value : record.position_) value = StreamUtil::ReadFloat(in);
  if (!oldFormat) record.wheel_ = StreamUtil::ReadFloat(in);
  // The format is tested as well because an old file's version variable really holds a record
  // count, which would also pass the version test.
  if (!oldFormat && version >= 1) record.capture_ = StreamUtil::ReadBoolean(in);
  for (int button = 0; button < (oldFormat ? 1 : 2); button++) {
    record.button_[button] = StreamUtil::ReadBoolean(in);
    record.buttonDown_[button] = StreamUtil::ReadBoolean(in);
    record.buttonUp_[button] = StreamUtil::ReadBoolean(in);
  }
  return record;
}

void WriteRecord(OutputStream& out, const Record& record) {
  for (const float value : record.scrollDelta_) StreamUtil::WriteFloat(out, value);
  for (const float value : record.position_) StreamUtil::WriteFloat(out, value);
  StreamUtil::WriteFloat(out, record.wheel_);
  StreamUtil::WriteBoolean(out, record.capture_);
  for (int button = 0; button < 2; button++) {
    StreamUtil::WriteBoolean(out, record.button_[button]);
    StreamUtil::WriteBoolean(out, record.buttonDown_[button]);
    StreamUtil::WriteBoolean(out, record.buttonUp_[button]);
  }
}

// Replays are passed around, so a name must not be able to lead out of the record folder.
bool IsPlainFileName(const String& name) {
  // The backslash is refused too because Windows takes it for a separator, and the null character
  // because C file functions would end the name there.
  return !name.IsNullOrEmpty() && name != "." && name != ".." && !name.Contains(u'/') &&
         !name.Contains(u'\\') && !name.Contains(u'\0');
}

// Layout: a count, then a name, a length and the bytes of each file. A count of zero or less gives
// an empty list.
std::vector<SaveFile> ReadSaveFiles(InputStream& in) {
  std::vector<SaveFile> files;
  for (int count = StreamUtil::ReadInt(in); count > 0; count--) {
    const String name = StreamUtil::ReadString(in);
    if (!IsPlainFileName(name))
      throw util::IllegalFileException("The replay holds a file named \"" + name + "\".");
    const int size = StreamUtil::ReadInt(in);
    // Checked before the read, so that a damaged length cannot ask for more bytes than the stream
    // still has.
    if (size < 0 || size > in.Available()) throw EOFException("The replay ends within " + name);
    files.push_back({name, StreamUtil::Read(in, size)});
  }
  return files;
}

// The backup folder must not exist yet, which is why Load calls Restore first.
void InstallSaveFiles(const std::vector<SaveFile>& files) {
  // One rename sets all the saves aside, so there is no moment at which some could be lost.
  Disk().MakeFolders(RecordFolder());
  // The folder was made just above so that there is something to rename even for a player without
  // saves. Restore then brings back that empty folder.
  Disk().Rename(RecordFolder(), BackupFolder());
  Disk().MakeFolders(RecordFolder());
  // If a write fails here, the backup is already in place, and the next Restore discards the
  // half-filled folder.
  for (const SaveFile& file : files) {
    Disk().Write(RecordFolder() + "/" + file.name.Utf8(),
                 {file.contents.data(), file.contents.size()});
  }
}

}  // namespace

std::deque<Record> ActionReplay::records_;
std::deque<Record> ActionReplay::replay_;
std::optional<std::deque<Record>> ActionReplay::oldReplay_;

// Recording wins when both switches are set. The answer rests on what Create stored, so before
// Create it is None.
ActionReplay::Modes ActionReplay::Mode() {
  if (devcmdReplayRecord_) return Modes::Record;
  return checkReplayFile_ ? Modes::Play : Modes::None;
}

bool ActionReplay::CheckReplayFile() {
  return !ReplayName().empty() && Disk().IsFile(ReplayPath());
}

void ActionReplay::Create() {
  devcmdReplayRecord_ = IsOn(PREF_RECORD);
  checkReplayFile_ = CheckReplayFile();
}

// Has to follow Create, since Mode() gives None until then and the debug displays would stay as
// they are.
void ActionReplay::Init() {
  Restore();
  // Debug displays would differ from run to run.
  if (Mode() != Modes::None)
    Config::SHOW_DEBUG = Config::SHOW_FPS = Config::SHOW_MEM = Config::DEBUG = false;

  reserveMode_ = Modes::None;
  // This happens with recording switched on too, so such a run starts from the replay's saves.
  if (CheckReplayFile()) {
    Load(ReadFile(ReplayPath()));
    reserveMode_ = Modes::Play;
  }
  if (IsOn(PREF_RECORD)) {
    reserveMode_ = Modes::Record;
    // An old replay is played while recording, which converts it.
    if (!oldVersion_) replay_.clear();
  }
  if (IsOn(PREF_CAPTURE)) captureEnable_ = true;
  // With replay_ emptied, Pop returns nothing and Push records the live mouse until Start hands
  // the old records back.
  if (oldVersion_ && reserveMode_ != Modes::None) oldReplay_ = std::exchange(replay_, {});
}

void ActionReplay::Start(const form::FormBase& form) {
  const String name = form.GetTypeName();
  // The type name is matched by substring, so a form called "TitleForm" keeps the replay waiting.
  // The exchange empties oldReplay_, so the hand-over happens once per load.
  if (oldVersion_ && oldReplay_ && !name.Contains("Boot") && !name.Contains("Title")) {
    replay_ = *std::exchange(oldReplay_, std::nullopt);
  }
  // The first call finds start_ false and sets mode_. Later calls find it true and leave mode_ as
  // it is.
  if (!std::exchange(start_, true)) mode_ = reserveMode_;
}

void ActionReplay::Push(bool capture) {
  // While an old replay is converted, its front record is copied, not removed. Pop removes it, so
  // the Push for a decision must come before its Pop.
  if (oldVersion_ && !replay_.empty()) return records_.push_back(replay_.front());

  constexpr float NOTCHES_PER_WHEEL_UNIT = 10;
  const platform::Input& mouse = Machine::Current().input();
  Record& record = records_.emplace_back();
  for (int button = 0; button < 2; button++) {
    record.button_[button] = mouse.GetMouseButton(button);
    record.buttonDown_[button] = mouse.GetMouseButtonDown(button);
    record.buttonUp_[button] = mouse.GetMouseButtonUp(button);
  }
  record.position_ = {mouse.MouseX(), mouse.MouseY(), 0};
  // A wheel reading of 0.1 gives a scroll delta of {0, 1}; wheel_ keeps the raw 0.1.
  record.scrollDelta_ = {0, mouse.Wheel() * NOTCHES_PER_WHEEL_UNIT};
  record.wheel_ = mouse.Wheel();
  record.capture_ = capture;
}

std::optional<Record> ActionReplay::Pop() {
  if (replay_.empty()) return std::nullopt;
  // Copied before pop_front, which destroys the element.
  const Record record = replay_.front();
  replay_.pop_front();
  return record;
}

// An old replay still waiting in oldReplay_ is not exhausted though replay_ is empty. A current
// one counts only once Start has made Play active, so a recording run without an old replay never
// ends by this test.
bool ActionReplay::IsExhausted() {
  return replay_.empty() && (oldVersion_ ? !oldReplay_ : mode_ == Modes::Play);
}

Bytes ActionReplay::Save() {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, VERSION);
  StreamUtil::WriteInt(out, static_cast<int>(records_.size()));
  for (const Record& record : records_) WriteRecord(out, record);

  // The folder is made first so that a player without saves gets a file count of zero.
  const std::vector<std::string> names = OnDisk([] {
    Disk().MakeFolders(RecordFolder());
    return Disk().ListFiles(RecordFolder());
  });
  StreamUtil::WriteInt(out, static_cast<int>(names.size()));
  for (const std::string& name : names) {
    StreamUtil::WriteString(out, name);
    // The last argument puts the length before the bytes, as ReadSaveFiles expects.
    StreamUtil::Write(out, ReadFile(RecordFolder() + "/" + name), true);
  }
  return out.ToByteArray();
}

void ActionReplay::Load(const Bytes& data) {
  java::io::ByteArrayInputStream in(data);
  const int version = StreamUtil::ReadInt(in);
  // A first number of 1 means the current format, with the record count following. A first number
  // of 250 means an old file of 250 records, and no second count is read.
  const bool oldFormat = version >= OLD_FORMAT_FROM;
  std::deque<Record> records;
  for (int count = oldFormat ? version : StreamUtil::ReadInt(in); count > 0; count--) {
    records.push_back(ReadRecord(in, version, oldFormat));
  }
  if (!oldFormat) {
    // Read in full before anything is changed, so a damaged replay throws while the saves and
    // replay_ are still as they were.
    const std::vector<SaveFile> files = ReadSaveFiles(in);
    // If an earlier replay's saves are still installed, the player's own must return first, so
    // that they are what gets set aside next.
    Restore();
    OnDisk([&] { InstallSaveFiles(files); });
  }
  // Left until the disk work has succeeded, so a failure there keeps the former replay.
  replay_ = std::move(records);
  oldVersion_ = oldFormat;
}

// Does nothing without a backup, so it may be called at any time. The files a replay run left in
// the record folder are dropped. The backup stays until the rename, so a stop between the two
// steps still leaves the player's saves under the backup name.
void ActionReplay::Restore() {
  OnDisk([] {
    if (!Disk().IsFolder(BackupFolder())) return;
    Disk().Remove(RecordFolder());
    Disk().Rename(BackupFolder(), RecordFolder());
  });
}

}  // namespace pivra::morla::ui
