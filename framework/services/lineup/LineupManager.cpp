#include "framework/services/lineup/LineupManager.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system::lineup::ui {

using util::Log;
using util::StreamUtil;

LineupManager::~LineupManager() {
  if (instance_ == this) instance_ = nullptr;
}

void LineupManager::Load(const Bytes& data) {
  if (!data || data.Length() == 0) return;
  java::io::ByteArrayInputStream stream(data);
  const int count = StreamUtil::ReadShort(stream);
  // A count beyond the bytes stored is a damaged block: it is refused before anything is kept.
  if (count < 0 || count > stream.Available()) {
    throw FormatException("The show counters claim " + String::Of(count) + " entries");
  }
  Array<int> counts(count);
  for (int i = 0; i < count; i++) counts[i] = StreamUtil::ReadByte(stream);
  showCount_ = counts;
}

Bytes LineupManager::Write() const {
  java::io::ByteArrayOutputStream stream;
  StreamUtil::WriteShort(stream, showCount_.Length());
  for (const int count : showCount_) StreamUtil::WriteByte(stream, count);
  return stream.ToByteArray();
}

void LineupManager::Start(int /*num*/) {
  try {
    const Bytes archive = io::Storage::Read(io::Storage::MEDIA_RESOURCE, 0, String(LINEUP_ARCHIVE));
    // Without the packaged list there is nothing to recommend.
    if (!archive) return;
    Log::Info(String("The other-games list of ") + LINEUP_ARCHIVE + " is not read in this version");
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

}  // namespace pivra::morla::system::lineup::ui
