// An event-script run that paused at a delay line and resumes after some frames; kept in the hub's
// `delayEvents_` and saved in block 13 of the game record.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class DelayEvent {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Script = Array<Array<int>>;

  static constexpr int SCR_DELAY = 6;

  DelayEvent() = default;
  // Keeps a copy of the script, since callers often pass one they go on to change.
  DelayEvent(const Script& script, int line, int wait, int hour, int rideChara, const String& args,
             const Array<int>& argi);

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);

  Script exeScript_{};
  int line_ = 0;
  int wait_ = 0;
  int hour_ = -1;
  int rideChara_ = -1;
  int talkCharaType_ = 0;
  int talkCharaIndex_ = 0;
  int talkCharaSpIndex_ = 0;
  int talkCharaActionDataId_ = 0;
  String args_ = "";
  Array<int> argi_;
};

}  // namespace quilmar::game
