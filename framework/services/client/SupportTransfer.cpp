// Save data sent to the maker's support, with a description of the device and of the last error,
// and saves fetched from it under a code. Both go straight to the transfer layer in pieces.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "framework/app/manager/ActionReplay.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/UIException.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using io::Http;
using java::net::URLEncoder;

String TwoDigits(int value) { return String::Of(value).PadLeft(2, u'0'); }

String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String("");
}

bool StartsWithNG(const Bytes& reply) {
  return reply && reply.Length() >= 2 && reply[0] == 'N' && reply[1] == 'G';
}

String Setting(const char* name, const String& fallback) {
  const String value(platform::Machine::Current().settings().GetString(name));
  return value.IsEmpty() ? fallback : value;
}

// The support host, else the portal's, else the service's.
String SupportHost() {
  String host = Setting("support.url", Setting("portal.url", Setting("service.url", "")));
  host = host.Trim();
  while (host.EndsWith("/")) host = host.Substring(0, host.Length() - 1);
  return host;
}

bool IsDebug() {
  return Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None;
}

String DeviceModel() {
  if (Config::MORLA_EDITOR) return "Editor";
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID) {
    // The build's MODEL, which the device gives only on its UI thread.
    return ui::IApplication::RunOnUiThread([] { return native::PivraPlugin::GetModel(); });
  }
  return "iOS";
}

// The error's own name, message and what led to it; with the status of a failed connection.
String ErrorText(const Exception& error) {
  String text = error.ToString();
  if (const auto* connection = dynamic_cast<const io::ConnectionException*>(&error)) {
    text = text + "," + String::Of(connection->GetStatus());
  } else if (const auto* failure = dynamic_cast<const ui::UIException*>(&error)) {
    text = text + "," + String::Of(failure->GetStatus());
  }
  return text;
}

// The script's name of an address, without its folder, query or extension.
String ScriptName(const String& url) {
  String path = url;
  const int query = path.IndexOf(u'?');
  if (query >= 0) path = path.Substring(0, query);
  path = path.Substring(path.LastIndexOf(u'/') + 1);
  const int dot = path.LastIndexOf(u'.');
  return dot >= 0 ? path.Substring(0, dot) : path;
}

String Version() { return String::Of(Config::APPLI_VERSION); }

}  // namespace

String PivraBase::URL_SP() {
  const String host = SupportHost();
  if (host.IsEmpty()) return "";
  return host + "/" + Config::SupportPath() + "/" + (IsDebug() ? "save_debug.php" : "save.php") +
         "?pid=" + String::Of(Config::PID);
}

String PivraBase::SpStamp(int64_t millis) {
  java::util::JCalendar calendar;
  calendar.SetTimeInMillis(millis);
  using java::util::JCalendar;
  return String::Of(calendar.Get(JCalendar::YEAR)) + "." +
         TwoDigits(calendar.Get(JCalendar::MONTH) + 1) + "." +
         TwoDigits(calendar.Get(JCalendar::DAY_OF_MONTH)) + "_" +
         TwoDigits(calendar.Get(JCalendar::HOUR_OF_DAY)) + "." +
         TwoDigits(calendar.Get(JCalendar::MINUTE)) + "." +
         TwoDigits(calendar.Get(JCalendar::SECOND));
}

Array<PivraBase::SpTask> PivraBase::MakeSendDataTask(const Bytes& data, const String& information,
                                                     const Exception* error) {
  String text = "dev=" + Config::GetPlatform().OrEmpty() + "[" + DeviceModel() + "]\n";
  text = text + "ver=" + Version() + "\n";
  const String userId = GetInstance()->GetUserId();
  if (!userId.IsNullOrEmpty()) text = text + "userid=" + userId + "\n";
  text = text + "locale=" + java::util::JLocale::GetDefault().ToString() + "\n";
  if (!information.IsNullOrEmpty()) {
    text = text + information + (information.EndsWith("\n") ? "" : "\n");
  }
  if (error) {
    text = text + "error=";
    const String failed = Http::GetErrorUrl();
    if (!failed.IsNullOrEmpty()) {
      text = text + ScriptName(failed) + "," + String::Of(Http::GetErrorCode()) + "\n";
    }
    text = text + ErrorText(*error);
  }

  Vector<SpTask> tasks;
  tasks.Add(SpTask(Bytes::CopyOf(text.Utf8()), "info", 0));
  const int length = data ? data.Length() : 0;
  for (int at = 0, index = 0; at < length; at += SP_PIECE, index++) {
    const int size = std::min(SP_PIECE, length - at);
    tasks.Add(SpTask(Bytes::CopyOf(std::span(data.data() + at, static_cast<size_t>(size))), "save",
                     index));
  }
  return tasks.ToArray();
}

void PivraBase::SpOut(SpProgress* progress, const Bytes& data, const String& name,
                      const String& information, const Exception* error) {
  if (progress) progress->Value = 0;
  const String url = URL_SP();
  if (url.IsEmpty()) throw IOException("No support host is set");
  const String stamp = SpStamp(java::lang::JSystem::CurrentTimeMillis());
  String named = "";
  if (!name.IsNullOrEmpty()) {
    String plain = name;
    for (const char* gone : {"\b", "\r", "\n", "\t"}) plain = plain.Replace(gone, "");
    plain = plain.Trim();
    if (!plain.IsEmpty()) named = URLEncoder::Encode(" " + plain);
  }
  const String nameParam = "(" + stamp + ")" + named;
  const String package = ui::IApplication::GetPackageName().OrEmpty();
  const String base = url + "&ver=" + Version() + (error ? "&err=1" : "") + "&pkg=" + package;
  const String info = "pkg=" + package + (information ? "\n" + information : String(""));

  const Array<SpTask> tasks = MakeSendDataTask(data, info, error);
  for (int i = 0; i < tasks.Length(); i++) {
    const SpTask& task = tasks[i];
    Http::Connect(
        base + "&file=" + task.File + "&index=" + String::Of(task.Position) + "&name=" + nameParam,
        task.Data, true);
    if (progress) progress->Value = (i + 1) * 100 / tasks.Length();
  }
}

Bytes PivraBase::SpIn(SpProgress* progress, const String& code) {
  if (progress) progress->Value = 0;
  const String url = URL_SP();
  if (url.IsEmpty()) throw IOException("No support host is set");
  const bool named = !code.IsNullOrEmpty();
  const String file = named ? URLEncoder::Encode(code) + ".bin" : String("save.bin");
  const String base = url + "&ver=" + Version() + "&load=" + file;

  const Bytes answer = Http::Connect(base + "&size=1", nullptr, false);
  if (StartsWithNG(answer)) {
    const Array<String> lines = TextOf(answer).Split('\n');
    if (lines.Length() >= 2 && lines[1].Trim() == "-200") return Bytes(0);
    throw IOException("The support server refused the download: " + TextOf(answer));
  }
  const int64_t size = java::lang::JLong::ParseLong(TextOf(answer).Trim());
  if (size < 0 || size > SP_SIZE_MAX) {
    throw IOException("A support download of " + String::Of(size) + " bytes");
  }

  Bytes data(static_cast<int>(size));
  for (int p = 0; p < size;) {
    const int length = static_cast<int>(std::min<int64_t>(SP_PIECE, size - p));
    const Bytes piece = Http::Connect(base + "&pos=" + String::Of(p) + "&len=" + String::Of(length),
                                      nullptr, false);
    // A piece of exactly the asked length is data, whatever its first bytes are.
    const int got = piece ? piece.Length() : 0;
    if (got != length) {
      if (StartsWithNG(piece)) throw IOException("The support server refused a piece");
      throw IOException("A piece of " + String::Of(got) + " bytes where " + String::Of(length) +
                        " were asked for");
    }
    if (length > 0) std::memcpy(data.data() + p, piece.data(), length);
    p += length;
    if (progress) progress->Value = static_cast<int>(p * int64_t{100} / size);
  }
  if (named && !IsDebug()) {
    Http::Connect(url + "&ver=" + Version() + "&delete=" + file, nullptr, true);
  }
  return data;
}

}  // namespace pivra::morla::system
