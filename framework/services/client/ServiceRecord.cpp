// The service client's own record inside the system save, and its per-game part inside each save.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/services/client/ITapjoy.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/stream/ByteListOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using util::StreamUtil;

constexpr int RECORD_VERSION = 1;
constexpr int SYSTEM_FLAGS = 0xFFFF;
// A counter list's size travels in one signed byte.
constexpr size_t COUNTERS_MAX = 127;

// Entries past the 127th are left out, and the size written is the capped one, so the reader stays
// in step with the stream.
void WriteCounters(java::io::OutputStream& os, const std::vector<PivraBase::AccessCount>& list) {
  const size_t count = std::min(list.size(), COUNTERS_MAX);
  StreamUtil::WriteByte(os, static_cast<int>(count));
  for (size_t i = 0; i < count; i++) {
    StreamUtil::WriteString(os, list[i].name_);
    StreamUtil::WriteLong(os, list[i].value_);
  }
}

// A size of zero or less yields an empty list and reads nothing further.
std::vector<PivraBase::AccessCount> ReadCounters(java::io::InputStream& stream) {
  std::vector<PivraBase::AccessCount> list;
  for (int n = StreamUtil::ReadByte(stream), i = 0; i < n; i++) {
    PivraBase::AccessCount count;
    count.name_ = StreamUtil::ReadString(stream);
    count.value_ = StreamUtil::ReadLong(stream);
    list.push_back(std::move(count));
  }
  return list;
}

}  // namespace

// The fields carry no tags, so their order and widths must match Load exactly. Before
// initialisation the result is a zero-length array, which Load ignores.
Bytes PivraBase::Write() {
  if (!init_) return Bytes(0);
  io::ByteListOutputStream os;
  StreamUtil::WriteByte(os, RECORD_VERSION);
  StreamUtil::WriteString(os, userId_);
  StreamUtil::WriteString(os, friendId_);
  StreamUtil::WriteByte(os, accountType_);
  StreamUtil::WriteInt(os, startCount_);
  // Only the low 16 bits of flag_ belong to the system record; WriteGame stores the high 16. With
  // flag_ at 0x00030005, this writes 0x0005 and WriteGame writes 0x00030000.
  StreamUtil::WriteInt(os, flag_.Get() & SYSTEM_FLAGS);
  {
    // One lock spans both lists, so no change made under it can fall between them.
    const std::lock_guard lock(countersLock_);
    WriteCounters(os, accessCounter_);
    WriteCounters(os, userCounter_);
  }
  WriteConnectTasks(os);
  OnWrite(os);
  return os.ToByteArray();
}

// Null or empty data leaves every field as it was.
void PivraBase::Load(const Bytes& data) {
  if (!data || data.Length() == 0) return;
  java::io::ByteArrayInputStream stream(data);
  StreamUtil::ReadByte(stream);  // every version reads alike
  userId_ = StreamUtil::ReadString(stream);
  friendId_ = StreamUtil::ReadString(stream);
  accountType_ = StreamUtil::ReadByte(stream);
  startCount_ = StreamUtil::ReadInt(stream);
  flag_ = util::SecureInt(StreamUtil::ReadInt(stream));
  {
    // Both lists are read into locals before locking, so the lock is held only for the two moves
    // and not during stream reading.
    std::vector<AccessCount> common = ReadCounters(stream);
    std::vector<AccessCount> user = ReadCounters(stream);
    const std::lock_guard lock(countersLock_);
    accessCounter_ = std::move(common);
    userCounter_ = std::move(user);
  }
  ReadConnectTasks(stream);
  OnLoad(stream);
}

Bytes PivraBase::WriteGame() {
  io::ByteListOutputStream os;
  StreamUtil::WriteInt(os, flag_.Get() & ~SYSTEM_FLAGS);
  OnWriteGame(os);
  return os.ToByteArray();
}

// The balance call and the game state change happen even without data; in that case the game flags
// stay unchanged and OnLoadGame is skipped.
void PivraBase::LoadGame(const Bytes& data) {
  if (const auto tapjoy = GetTapjoy()) tapjoy->CallBalance();
  if (data && data.Length() > 0) {
    java::io::ByteArrayInputStream stream(data);
    const int game = StreamUtil::ReadInt(stream);
    // Joins the save's high bits to the current low ones, so loading a game keeps the system
    // flags: 0x00030000 from the save and 0x0005 in memory give 0x00030005.
    flag_ = util::SecureInt(game | (flag_.Get() & SYSTEM_FLAGS));
    OnLoadGame(stream);
  }
  GetInstance()->SetGameState(true);
}

// Clears the game half of flag_ and keeps the system half, so nothing from the previous game's
// flags carries over.
void PivraBase::NewGame(int take) {
  if (const auto tapjoy = GetTapjoy()) tapjoy->CallBalance();
  flag_ = util::SecureInt(flag_.Get() & SYSTEM_FLAGS);
  OnNewGame(take);
  GetInstance()->SetGameState(true);
}

// The pointer is fetched through RunOnUiThread and may be null, which is why callers test it
// before use.
Ptr<tapjoy::ui::ITapjoy> PivraBase::GetTapjoy() {
  return ui::IApplication::RunOnUiThread([] { return tapjoy_.load(); });
}

}  // namespace pivra::morla::system
