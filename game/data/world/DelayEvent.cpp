/*
 * Copies a paused script run, writes it to a stream and reads it back. The constructor takes the
 * script, the line and the arguments, while the four talk values keep their defaults until they
 * are set directly or loaded. `Serialize` and `Deserialize` must keep the same field order, since
 * the stream carries no field names.
 */
#include "game/data/world/DelayEvent.h"

#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

namespace {

// A count read from a save that must fit in the bytes left, `width` bytes an element.
int StoredCount(java::io::InputStream& is, int width, const char* what) {
  const int n = StreamUtil::ReadInt(is);
  // The product is taken in 64 bits so that a huge count cannot wrap round and pass. With 4 bytes
  // left and a width of 4, a count of 2 is refused before an array is allocated for it.
  if (n < 0 || static_cast<int64_t>(n) * width > is.Available()) {
    throw IOException(String("delayed event: ") + n + " " + what);
  }
  return n;
}

}  // namespace

DelayEvent::DelayEvent(const Script& script, int line, int wait, int hour, int rideChara,
                       const String& args, const Array<int>& argi)
    : line_(line),
      wait_(wait),
      hour_(hour),
      rideChara_(rideChara),
      args_(args),
      argi_(argi.Clone()) {
  if (script) {
    exeScript_ = Script(script.Length());
    // Each line is cloned by itself, so later edits to the caller's inner arrays do not reach the
    // paused run.
    for (int i = 0; i < script.Length(); i++) exeScript_[i] = script[i].Clone();
  }
}

void DelayEvent::Serialize(OutputStream& os) const {
  // A null script is stored as zero lines and a null line as zero ints, so after loading they come
  // back empty, not null.
  const int lines = exeScript_ ? exeScript_.Length() : 0;
  StreamUtil::WriteInt(os, lines);
  for (int i = 0; i < lines; i++) {
    const Array<int> line = exeScript_[i];
    const int length = line ? line.Length() : 0;
    StreamUtil::WriteInt(os, length);
    for (int k = 0; k < length; k++) StreamUtil::WriteInt(os, line[k]);
  }
  // The position in this list is the index in `values` when loading; a change here needs the same
  // change there.
  for (const int value : {line_, wait_, hour_, rideChara_, talkCharaType_, talkCharaIndex_,
                          talkCharaSpIndex_, talkCharaActionDataId_}) {
    StreamUtil::WriteInt(os, value);
  }
  StreamUtil::WriteString(os, args_ ? args_ : String(""));
  const int argc = argi_ ? argi_.Length() : 0;
  StreamUtil::WriteInt(os, argc);
  for (int i = 0; i < argc; i++) StreamUtil::WriteInt(os, argi_[i]);
}

// Everything is read into locals first, and the members are assigned at the end, so a throw midway
// leaves the event as it was.
void DelayEvent::Deserialize(InputStream& is) {
  // A line takes at least the 4 bytes of its own length, hence the width of 4.
  const int lines = StoredCount(is, 4, "script lines");
  Script script(lines);
  for (int i = 0; i < lines; i++) {
    Array<int> line(StoredCount(is, 4, "ints in a line"));
    for (int& value : line) value = StreamUtil::ReadInt(is);
    script[i] = line;
  }
  FixedArray<int, 8> values{};
  for (int& value : values) value = StreamUtil::ReadInt(is);
  if (values[0] < 0) throw IOException(String("delayed event: line ") + values[0]);
  const String args = StreamUtil::ReadString(is);
  Array<int> argi(StoredCount(is, 4, "int arguments"));
  for (int& value : argi) value = StreamUtil::ReadInt(is);
  exeScript_ = script;
  line_ = values[0];
  wait_ = values[1];
  hour_ = values[2];
  rideChara_ = values[3];
  talkCharaType_ = values[4];
  talkCharaIndex_ = values[5];
  talkCharaSpIndex_ = values[6];
  talkCharaActionDataId_ = values[7];
  args_ = args ? args : String("");
  argi_ = argi;
}

}  // namespace quilmar::game
