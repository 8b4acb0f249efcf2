/*
 * Runs the editor's dialog program and turns its output into an array of texts. ShowMorlaDialog
 * launches it from within OnUiThread and then either reads the reply to its end or, for "web",
 * leaves a thread to watch for the exit. LastProcess is set by each launch and cleared again only
 * for the kinds that are read.
 */
#include "framework/services/native/util/Dialog.h"

#include <unicode/unistr.h>

#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/bridge/Bridge.h"
#include "framework/services/native/util/PercentCode.h"
#include "platform/ChildProcess.h"

namespace pivra::morla::native::util {

using java::lang::JThread;
using platform::ChildProcess;

namespace {

constexpr const char* PROGRAM = "./MorlaDialogs.exe";
constexpr int BELOW_CENTRE = 80;
constexpr int EXIT_POLL_MILLIS = 100;

Ref<ChildProcess> Launch(const Array<String>& args) {
  const platform::Window& view = bridge::Window();
  // The first program argument is the dialog's position: a view of 1280 by 720 gives "640,440".
  std::vector<std::string> list{std::to_string(view.Width() / 2) + "," +
                                std::to_string(view.Height() / 2 + BELOW_CENTRE)};
  for (const String& arg : args) {
    if (arg) list.push_back(arg.Utf8());
  }
  try {
    return MakeRef<ChildProcess>(PROGRAM, list);
  } catch (const std::runtime_error& error) {
    throw IOException(error.what());
  }
}

// The reply is in Shift_JIS: percent-encoded parts in quotes, with a lone NUL for "none".
Array<String> ParseReply(const std::string& bytes) {
  const String none(u'\0', 1);
  const icu::UnicodeString decoded(bytes.data(), static_cast<int>(bytes.size()), "Shift_JIS");
  const String reply(std::u16string(decoded.getBuffer(), static_cast<size_t>(decoded.length())));
  if (reply == none) return nullptr;
  const Array<String> parts = reply.Split(u' ');
  // Splitting comes before decoding, so an encoded space stays inside its part. Quotes come off
  // before the comparison with NUL, since a quoted NUL also means an absent part.
  for (String& part : parts) {
    while (part.StartsWith("\"")) part = part.Substring(1);
    while (part.EndsWith("\"")) part = part.Substring(0, part.Length() - 1);
    part = part == none ? nullptr : PercentDecode(part);
  }
  return parts;
}

void CallWhenEnded(const Ref<ChildProcess>& process, const Dialog::OnClosed& onClosed) {
  // The thread outlives this call, so it captures its own copies. onClosed runs on that thread
  // here, not inside OnUiThread as it does for the other kinds.
  JThread::StartNew([process, onClosed] {
    while (process->IsRunning()) JThread::Sleep(EXIT_POLL_MILLIS);
    onClosed();
  });
}

}  // namespace

Array<String> Dialog::ShowMorlaDialog(const OnClosed& onClosed, const Array<String>& args) {
  return bridge::OnUiThread([&]() -> Array<String> {
    if (!bridge::Config::MORLA_EDITOR) return nullptr;
    LastProcess = Launch(args);
    if (args[0] == "web") {
      if (onClosed) CallWhenEnded(LastProcess, onClosed);
      return nullptr;
    }
    // LastProcess is cleared before the read begins; the reference returned by exchange keeps the
    // process object until the read is done.
    const std::string reply = std::exchange(LastProcess, nullptr)->ReadToEnd();
    if (onClosed) onClosed();
    return ParseReply(reply);
  });
}

}  // namespace pivra::morla::native::util
