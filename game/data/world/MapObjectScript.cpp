/*
 * Builds, runs and stores the command queues that items and presents share. A command is an int
 * array with its code first, and a running command keeps its progress in its own ints.
 * `Run_script` works from the head, handles the common codes itself and gives the rest to the
 * owner's callback. Queues read from a stream are checked against the layouts, because the runner
 * indexes into commands without testing their length.
 */
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/world/Item.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

// The lengths include the code itself, so a wait of three ints is the code, the frames left and
// the hide flag.
int MapObjectScript::Get_commandLength(int code) {
  switch (code) {
    case SCR_WAIT: return 3;
    case SCR_GAMEFLAG_ON:
    case SCR_GAMEFLAG_OFF:
    case SCR_SET_GUESTPOS: return 2;
    case SCR_PARABOLA_MOVE: return 4;
    default: return -1;
  }
}

bool MapObjectScript::Is_commandValid(const Array<int>& command) {
  if (!command || command.Length() == 0) return false;
  // A code without a layout yields -1, so a command of that kind passes at any length above zero.
  return command.Length() >= Get_commandLength(command[0]);
}

void MapObjectScript::Add_commandWait(int wait, bool flg_disp) {
  // The flag is stored inverted: 1 means hide during the wait, 0 leaves the display flag as it is.
  Add_command({SCR_WAIT, wait, flg_disp ? 0 : 1});
}
void MapObjectScript::Add_commandGameFlagOn(int bits) { Add_command({SCR_GAMEFLAG_ON, bits}); }
void MapObjectScript::Add_commandGameFlagOff(int bits) { Add_command({SCR_GAMEFLAG_OFF, bits}); }
void MapObjectScript::Add_commandParabolaMove(int height, int time) {
  // The second int is the frame counter, which starts at 0 and is raised by the owner's callback.
  Add_command({SCR_PARABOLA_MOVE, 0, height, time});
}
void MapObjectScript::Add_commandGuestPos(int objId) { Add_command({SCR_SET_GUESTPOS, objId}); }

void MapObjectScript::Add_command(const Array<int>& cmd) {
  if (insertScriptIndex_ == -1) {
    script_.AddElement(cmd);
  } else {
    script_.InsertElementAt(cmd, insertScriptIndex_);
    // Moving the index on keeps a series in the order it was added: from index 1, the first
    // command lands at 1 and the next at 2.
    insertScriptIndex_++;
  }
}

// Finished commands are removed and the next starts within the same call, so several instant
// commands can run in one frame.
void MapObjectScript::Run_script(int& gameFlag, const OwnStep& own) {
  while (script_.Size() > 0) {
    // Commands added by the callback go to the end of the queue unless it sets an index itself.
    // That index must be at least 1, because the element at 0 is removed once the step is done.
    insertScriptIndex_ = -1;
    const Array<int> command = script_.ElementAt(0);
    Step step = Step::DONE;
    switch (command[0]) {
      case SCR_WAIT:
        // The hide bit is not cleared when the wait ends; a later SCR_GAMEFLAG_OFF has to do that.
        if (command[2] == 1) gameFlag |= GAMEFLAG_NOTDISP;
        // The array shares its ints with the queue, so the countdown lasts between calls. A wait
        // of 3 ends on the third call, and waits of 0 and 1 both end on the first.
        command[1]--;
        step = command[1] < 1 ? Step::DONE : Step::WAITING;
        break;
      case SCR_GAMEFLAG_ON: gameFlag |= command[1]; break;
      case SCR_GAMEFLAG_OFF: gameFlag &= ~command[1]; break;
      default: step = own(command); break;
    }
    // WAITING and UNKNOWN both leave the head in place, and it is tried again on the next call.
    if (step != Step::DONE) return;
    script_.RemoveElementAt(0);
    // An index set during the step counted from the old head, so it no longer fits once that head
    // is gone.
    insertScriptIndex_ = -1;
  }
}

void MapObjectScript::Serialize_params(java::io::OutputStream& os, Span<const int> params) {
  StreamUtil::WriteShort(os, params.Length());
  for (const int value : params) StreamUtil::WriteInt(os, value);
}

void MapObjectScript::Deserialize_params(java::io::InputStream& is, Span<int> params,
                                         const char* what) {
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > params.Length()) throw IOException(String(what) + ": " + n + " values");
  // Writes straight into the caller's array, and entries beyond the stored count keep what they
  // held. Pass a zeroed local, as `Item::Deserialize` does, to keep the object intact if a read
  // fails.
  for (int i = 0; i < n; i++) params[i] = StreamUtil::ReadInt(is);
}

void MapObjectScript::Serialize_script(java::io::OutputStream& os) const {
  StreamUtil::WriteShort(os, script_.Size());
  for (int i = 0; i < script_.Size(); i++) {
    const Array<int> command = script_.ElementAt(i);
    StreamUtil::WriteShort(os, command.Length());
    for (const int value : command) StreamUtil::WriteInt(os, value);
  }
  StreamUtil::WriteInt(os, insertScriptIndex_);
}

void MapObjectScript::Deserialize_script(java::io::InputStream& is) {
  const int count = StreamUtil::ReadShort(is);
  // Each command takes at least the 2 bytes of its length, which bounds the count before the loop
  // starts.
  if (count < 0 || static_cast<int64_t>(count) * 2 > is.Available()) {
    throw IOException(String("a stored queue of ") + count + " commands");
  }
  Vector<Array<int>> queue;
  for (int c = 0; c < count; c++) {
    const int length = StreamUtil::ReadShort(is);
    if (length < 0 || static_cast<int64_t>(length) * 4 > is.Available()) {
      throw IOException(String("a stored command of ") + length + " ints");
    }
    Array<int> command(length);
    for (int& value : command) value = StreamUtil::ReadInt(is);
    if (!Is_commandValid(command)) {
      throw IOException(String("a stored command shorter than its layout"));
    }
    queue.AddElement(command);
  }
  const int insert = StreamUtil::ReadInt(is);
  // A position equal to the size is allowed and means inserting at the end, so a queue of 3
  // accepts -1 to 3.
  if (insert < -1 || insert > queue.Size()) {
    throw IOException(String("a stored insert position of ") + insert);
  }
  // Both members are replaced together after the last check, so a refused queue leaves the current
  // one running.
  script_ = queue;
  insertScriptIndex_ = insert;
}

}  // namespace quilmar::game
