// Request batching: the start-up requests of one run are recorded, and the next run posts them
// all at once and answers each from the batch instead of a round trip of its own.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Base64.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using util::Log;
using util::StreamUtil;

// What the start-up of a game asks and rarely sees change. The mode before a tab: 1 keeps a
// record that a run did not make again.
constexpr const char* BUILT_IN_PATTERNS[] = {
    "login\\.php\\?userid=[0-9]+",
    "counter\\.php\\?values=boot\\+1&",
    "appli\\.php\\?mode=update",
    "regist_friend\\.php",
    "friend_get\\.php",
    "arena_log\\.php\\?mode=list",
    "gamedata\\.php\\?mode=get",
    "1\tlineup\\.php\\?mode=list",
    "friend_random\\.php",
};
// A stored command takes at least its three lengths.
constexpr int STORED_COMMAND_MIN_BYTES = 3 * 4;
constexpr int LOGGED_REPLY_CHARS = 100;

String Utf8Text(const Bytes& bytes) {
  return bytes ? util::StringUtil::GetString(Span<const uint8_t>(bytes.data(), bytes.size()))
               : String();
}

void WriteText(java::io::OutputStream& os, const String& text) {
  StreamUtil::Write(os, text ? Bytes::CopyOf(text.Utf8()) : nullptr, true);
}

String ReadText(java::io::InputStream& stream) { return Utf8Text(StreamUtil::Read(stream, true)); }

// The saved record: a count, then each command's address, readable address and body.
std::vector<PivraBase::ConnectCommand> ReadCommands(const String& saved) {
  const Bytes bytes = util::Base64::Decode(saved);
  java::io::ByteArrayInputStream stream(bytes);
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0 || count > stream.Available() / STORED_COMMAND_MIN_BYTES) {
    throw FormatException("batch record: a count of " + String::Of(count));
  }
  std::vector<PivraBase::ConnectCommand> commands;
  for (int i = 0; i < count; i++) {
    PivraBase::ConnectCommand command;
    command.url_ = ReadText(stream);
    command.decodeUrl_ = ReadText(stream);
    command.send_ = StreamUtil::Read(stream, true);
    commands.push_back(std::move(command));
  }
  return commands;
}

String WriteCommands(const std::vector<PivraBase::ConnectCommand>& commands) {
  java::io::ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, static_cast<int>(commands.size()));
  for (const auto& command : commands) {
    WriteText(os, command.url_);
    WriteText(os, command.decodeUrl_);
    StreamUtil::Write(os, command.send_, true);
  }
  return util::Base64::Encode(os.ToByteArray());
}

Bytes BatchBody(const std::vector<PivraBase::ConnectCommand>& commands) {
  java::io::ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, static_cast<int>(commands.size()));
  for (const auto& command : commands) {
    WriteText(os, command.url_);
    StreamUtil::Write(os, command.send_, true);
  }
  return os.ToByteArray();
}

int ReadLength(const Bytes& bytes, int at) {
  return static_cast<int>((static_cast<uint32_t>(bytes[at]) << 24) |
                          (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                          (static_cast<uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
}

// A stored reply read as a reply off the wire; none when it is no good answer, so that the
// request goes out itself.
Array<Bytes> PartsOf(const Bytes& reply, bool check, bool split) {
  const int n = reply.Length();
  int at = 0;
  if (check) {
    if (n < 2 || reply[0] != 'O' || reply[1] != 'K') return nullptr;
    at = n > 2 ? 3 : 2;
  }
  Vector<Bytes> parts;
  while (at < n) {
    if (!split) {
      parts.Add(Bytes::CopyOf(std::span(reply.begin() + at, reply.end())));
      break;
    }
    if (n - at < 4) return nullptr;
    const int length = ReadLength(reply, at);
    at += 4;
    if (length < 0) return nullptr;
    // An over-long last part is cut short, as off the wire.
    const int count = std::min(length, n - at);
    parts.Add(Bytes::CopyOf(std::span(reply.begin() + at, reply.begin() + at + count)));
    at += count;
  }
  if (parts.Size() == 0 && !split) parts.Add(Bytes(0));
  return parts.ToArray();
}

bool Matches(const util::Pattern& pattern, const String& text) {
  return static_cast<bool>(pattern.Find(text));
}

String ReplyForLog(const Bytes& part) {
  String text = Utf8Text(part).OrEmpty().Replace("\n", "\\n");
  if (text.Length() > LOGGED_REPLY_CHARS) text = text.Substring(0, LOGGED_REPLY_CHARS) + "...";
  return text;
}

}  // namespace

bool PivraBase::ConnectCommand::Equals(const String& url, const Bytes& body) const {
  if (url_ != url) return false;
  if (!send_ || !body) return !send_ && !body;
  return send_.Length() == body.Length() && std::equal(send_.begin(), send_.end(), body.begin());
}

String PivraBase::DecodeUrl(const String& url) {
  String text = url.OrEmpty();
  const int scrambled = text.IndexOf("_1=");
  if (scrambled >= 0) {
    const int from = scrambled + 3;
    int end = text.IndexOf(u'&', from);
    if (end < 0) end = text.Length();
    Bytes query =
        util::Base64::Decode(java::net::URLDecoder::Decode(text.Substring(from, end - from)));
    const Bytes key = QueryKey();
    util::Encrypter::Decode(Span<uint8_t>(query.data(), query.size()),
                            Span<const uint8_t>(key.data(), key.size()));
    text = text.Substring(0, scrambled) + Utf8Text(query) + text.Substring(end);
  }
  text = java::net::URLDecoder::Decode(text);

  const int mark = text.IndexOf(u'?');
  if (mark < 0) return text;
  Vector<String> kept;
  const Array<String> parameters = text.Substring(mark + 1).Split('&');
  for (const String& parameter : parameters) {
    if (parameter.StartsWith("_2=") || parameter.StartsWith("hl=") ||
        parameter.StartsWith("log=") || kept.IndexOf(parameter) >= 0) {
      continue;
    }
    kept.Add(parameter);
  }
  String joined = "";
  for (int i = 0; i < kept.Size(); i++) joined = joined + (i > 0 ? "&" : "") + kept[i];
  return text.Substring(0, mark) + "?" + joined;
}

void PivraBase::StartConnectBatching(const Array<String>& extra) {
  if (OfflineMode()) return;
  std::vector<BatchPattern> patterns;
  const auto add = [&](const String& entry) {
    const Array<String> fields = entry.Split('\t');
    const bool moded = fields.Length() > 1;
    const int mode = moded ? java::lang::JInteger::ParseInt(fields[0]) : 0;
    const String pattern = moded ? fields[1] : fields[0];
    patterns.push_back({mode, util::Pattern("\\b" + pattern + "\\b")});
  };
  for (const char* entry : BUILT_IN_PATTERNS) add(entry);
  if (extra) {
    for (const String& entry : extra) add(entry);
  }

  std::vector<ConnectCommand> previous = ui::IApplication::RunOnUiThread([] {
    try {
      if (!io::Prefbox::HasKey(BATCH_CONNECTION_PREF)) return std::vector<ConnectCommand>();
      const String saved = io::Prefbox::GetString(BATCH_CONNECTION_PREF, nullptr);
      if (!saved) return std::vector<ConnectCommand>();
      return ReadCommands(saved);
    } catch (const Exception& e) {
      if (Config::PRINT) Log::Info("batch record", e);
      return std::vector<ConnectCommand>();
    }
  });
  {
    const std::lock_guard lock(connectBatchingLock_);
    connectBatchingCgiList_ = std::move(patterns);
    connectBatching_.clear();
    connectBatchingNew_.clear();
    connectBatchingCgi_.clear();
  }

  if (!previous.empty()) {
    const int64_t start = java::lang::JSystem::CurrentTimeMillis();
    const Array<Bytes> parts = CgiBatch(BatchBody(previous));
    // One part for each command: more would answer requests that were never asked.
    if (parts && parts.Length() > static_cast<int>(previous.size())) {
      throw IndexOutOfRangeException("the batch answered " + String::Of(parts.Length()) +
                                     " parts to " + String::Of(static_cast<int>(previous.size())) +
                                     " requests");
    }
    for (int i = 0; parts && i < parts.Length(); i++) previous[i].result_ = parts[i];
    if (Config::PRINT) {
      String text = "通信バッチの実行結果(" +
                    String::Of(java::lang::JSystem::CurrentTimeMillis() - start) + "ms)";
      for (size_t i = 0; i < previous.size(); i++) {
        const Bytes& part = previous[i].result_;
        text = text + "\n#" + String::Of(static_cast<int>(i) + 1) + " " + previous[i].decodeUrl_ +
               "\n\t[" + util::StringUtil::FormatString(part ? part.Length() : 0, 3) + " bytes] " +
               ReplyForLog(part);
      }
      Log::Info(text);
    }
  }
  const std::lock_guard lock(connectBatchingLock_);
  connectBatching_ = std::move(previous);
  isStartConnectBatching_ = true;
}

Bytes PivraBase::RegistConnectBatching(const String& url, const Bytes& body, bool check) {
  const Array<Bytes> parts = RegistConnectBatching(url, body, check, false);
  return parts ? parts[0] : nullptr;
}

Array<Bytes> PivraBase::RegistConnectBatching(const String& url, const Bytes& body, bool check,
                                              bool split) {
  if (OfflineMode() || !url || !isStartConnectBatching_ || !url.Contains(".php")) return nullptr;
  const String readable = DecodeUrl(url);
  Bytes stored;
  {
    const std::lock_guard lock(connectBatchingLock_);
    for (ConnectCommand& command : connectBatching_) {
      if (command.result_ && command.Equals(url, body)) {
        stored = std::exchange(command.result_, nullptr);
        break;
      }
    }
    const bool recorded =
        std::any_of(connectBatchingNew_.begin(), connectBatchingNew_.end(),
                    [&](const auto& command) { return command.Equals(url, body); });
    if (!recorded) {
      const bool wanted =
          std::any_of(connectBatchingCgiList_.begin(), connectBatchingCgiList_.end(),
                      [&](const BatchPattern& entry) { return Matches(entry.pattern, readable); });
      if (wanted)
        connectBatchingNew_.push_back({url, readable, body ? Bytes::CopyOf(body) : nullptr});
      connectBatchingCgi_.push_back(String(wanted ? "○" : "×") + "\t" + readable);
    }
  }
  return stored ? PartsOf(stored, check, split) : nullptr;
}

void PivraBase::EndConnectBatching() {
  if (!isStartConnectBatching_.exchange(false)) return;
  std::vector<ConnectCommand> current;
  std::vector<String> decisions;
  {
    const std::lock_guard lock(connectBatchingLock_);
    for (const BatchPattern& entry : connectBatchingCgiList_) {
      if (entry.mode != 1) continue;
      const auto matches = [&](const ConnectCommand& command) {
        return Matches(entry.pattern, command.decodeUrl_.OrEmpty());
      };
      if (std::any_of(connectBatchingNew_.begin(), connectBatchingNew_.end(), matches)) continue;
      const auto old = std::find_if(connectBatching_.begin(), connectBatching_.end(), matches);
      if (old == connectBatching_.end()) continue;
      ConnectCommand kept = *old;
      kept.result_ = nullptr;
      connectBatchingNew_.push_back(std::move(kept));
    }
    current = connectBatchingNew_;
    decisions = connectBatchingCgi_;
  }
  const String saved = WriteCommands(current);
  ui::IApplication::RunOnUiThread([&] {
    io::Prefbox::SetString(BATCH_CONNECTION_PREF, saved);
    io::Prefbox::Save();
  });
  if (Config::PRINT && !decisions.empty()) {
    String text = "バッチ記録\t接続先";
    for (const String& decision : decisions) text = text + "\n" + decision;
    Log::Info(text);
  }
}

Array<Bytes> PivraBase::CgiBatch(const Bytes& body) {
  if (OfflineMode()) return nullptr;
  return HttpConnect(MakeUrl("batch.php", body), body, true, true);
}

}  // namespace pivra::morla::system
