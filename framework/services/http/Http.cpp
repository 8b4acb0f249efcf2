/*
 * Sends blocking HTTP requests for worker threads and turns each reply into byte blocks, or into
 * an error code, text and address that can be asked for afterwards. Http::Connect takes the
 * calling thread's entry from a shared list, gives it a fresh HttpObject and lets that run the
 * request; the entry goes back to the list, where the error getters find it by thread. The object
 * starts, polls and reads the platform's transfer in short steps on the UI thread while the worker
 * waits. Reply leaves its result in fields, which _connect returns or throws on the worker.
 */
#include "framework/services/http/Http.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Http.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::io {
namespace {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;
using native::PivraPlugin;
using ui::Dialog;
using ui::IApplication;
using util::Language;
using util::Log;

// Counted from before the transfer is started, so the time spent on starting it is part of the 60
// seconds.
constexpr int64_t TIMEOUT_MS = 60'000;
constexpr int64_t POLL_MS = 10;
constexpr int64_t RETRY_PAUSE_MS = 500;
// The size above which TakeEntry drops an idle entry. Entries with a running request are passed
// over.
constexpr int POOL_SIZE = 20;
constexpr int HTTPS_HOSTS = 5;
// Ends every posted body, so that the server can tell a whole one; it has to know the same value.
constexpr int DEFAULT_BODY_MARK = 0x51'4D'52'4B;

// The parameters whose values are codes that let someone act for the player.
constexpr std::array<const char*, 4> SECRET_PARAMETERS = {"_1", "load", "delete", "code"};

void Trace(int step) { PivraPlugin::LogAndroidOnly("[HttpObject._connect] " + String::Of(step)); }

const platform::Settings& Settings() { return platform::Machine::Current().settings(); }

String TwoDigits(int value) { return String::Of(value).PadLeft(2, u'0'); }

// yyyyMMddHHmmss of the game's clock, in local time.
String TimeStamp() {
  java::util::JCalendar calendar;
  calendar.SetTimeInMillis(util::ClockTime::GetTime());
  // Calendar months count from 0, hence the + 1: month 2, day 9, at 14:05:07 ends the stamp with
  // 0309140507. The padding keeps every field after the year at two digits.
  return String::Of(calendar.Get(java::util::JCalendar::YEAR)) +
         TwoDigits(calendar.Get(java::util::JCalendar::MONTH) + 1) +
         TwoDigits(calendar.Get(java::util::JCalendar::DAY_OF_MONTH)) +
         TwoDigits(calendar.Get(java::util::JCalendar::HOUR_OF_DAY)) +
         TwoDigits(calendar.Get(java::util::JCalendar::MINUTE)) +
         TwoDigits(calendar.Get(java::util::JCalendar::SECOND));
}

// The host of "scheme://host/...", empty when there is none.
String HostOf(const String& url) {
  const int scheme = url.IndexOf("://");
  if (scheme <= 0) return "";
  const int start = scheme + 3;
  int end = url.Length();
  // The nearest of the three ends the host, since a query or fragment may follow it without a
  // slash.
  for (const char16_t stop : {u'/', u'?', u'#'}) {
    const int at = url.IndexOf(stop, start);
    if (at >= 0) end = std::min(end, at);
  }
  return url.Substring(start, end - start);
}

// High byte first: 00 00 01 02 gives 258. The caller has to make sure that four bytes are left. A
// set top bit gives a negative number, which Reply refuses as a length.
int ReadInt(const Bytes& bytes, int at) {
  return static_cast<int>((static_cast<uint32_t>(bytes[at]) << 24) |
                          (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                          (static_cast<uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
}

String Utf8Of(const Bytes& bytes, int from) {
  if (!bytes || from >= bytes.Length()) return "";
  return String(std::string_view(reinterpret_cast<const char*>(bytes.data()) + from,
                                 static_cast<size_t>(bytes.Length() - from)));
}

// A whole line that is a decimal int, with an optional sign and nothing else around it.
std::optional<int> DecimalOf(const String& line) {
  const std::string text = line.OrEmpty().Utf8();
  size_t at = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // An empty line or a lone sign has no digits and is no number.
  if (at == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; at < text.size(); at++) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    value = value * 10 + (text[at] - '0');
    // Stops while the value still fits 64 bits, however long the line is. One more than the int
    // maximum is let through here, because -2147483648 needs it; without the minus sign the range
    // check below refuses it.
    if (value > int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
  }
  if (text[0] == '-') value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

Bytes BytesOf(const std::vector<uint8_t>& bytes) { return Bytes::CopyOf(bytes); }

Bytes Utf8Bytes(const String& text) {
  const std::string utf8 = text.Utf8();
  return Bytes::CopyOf(utf8);
}

// Asks whether to try again; false ends the request.
bool AskRetry() {
  const bool japanese = Language::Japanese();
  const String title = japanese ? "接続確認" : "Connection";
  const String text = japanese ? "ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されて"
                                 "いない可能性があります。"
                               : "Failure to network connection. \nOr radio waves do not, there is "
                                 "a possibility that the communication is not permitted.";
  // With GUI_DIALOG the player is only told of the failure and gets no choice, so the request ends
  // with its original exception.
  if (Config::GUI_DIALOG) {
    Dialog dialog(Dialog::DIALOG_ERROR, title);
    dialog.SetPlainText(text);
    dialog.Show([](int) {});
    return false;
  }
  Dialog dialog(Dialog::DIALOG_YESNO, title);
  dialog.SetPlainText(text);
  dialog.SetButtons(String(japanese ? "再接続,中止" : "Retry,Cancel").Split(','));
  return dialog.ShowSelection() == Dialog::BUTTON_YES;
}

// Set for the length of one request of this thread whose body goes without the marker.
thread_local bool unmarkedRequest = false;

}  // namespace

// HttpObject

HttpObject::~HttpObject() { Dispose(); }

bool HttpObject::IsConnect() const {
  std::lock_guard guard(httpLock_);
  return http_ != nullptr;
}

String HttpObject::GetErrorText() const {
  if (errorText_) return errorText_;
  // The advice after a failure without a text of its own: a computer has a network connection to
  // look at, where a phone has a signal.
  return Language::Japanese()
             ? Language::TranslateText("通信できませんでした。<br>ネットワークを確認して下さい。",
                                       false)
             : String("Could not connect.<br>Check your network connection.");
}

// The text is read before it is cleared. A second call therefore gives the general advice of
// GetErrorText, not the same message again.
String HttpObject::PopErrorText() {
  const String text = GetErrorText();
  errorText_ = nullptr;
  return text;
}

// The transfer is moved out under the lock but released after it. Waiting for the UI thread with
// the lock held would deadlock, as the steps that run there take the same lock.
void HttpObject::Dispose() {
  std::unique_ptr<platform::HttpTransfer> held;
  {
    std::lock_guard guard(httpLock_);
    held = std::move(http_);
  }
  if (held) {
    try {
      IApplication::RunOnUiThread([&] { held.reset(); });
    } catch (const Exception&) {
      // No UI thread to take it any more (the program is ending): let it go here.
      held.reset();
    }
  }
}

void HttpObject::Interrupt() {
  // Set before the transfer is taken. If the request has not stored its transfer yet, the start
  // step sees the flag and drops it; if it has, the transfer is taken out here. Either way the
  // polling loop finds none and ends.
  interrupted_ = true;
  std::unique_ptr<platform::HttpTransfer> held;
  {
    std::lock_guard guard(httpLock_);
    held = std::move(http_);
  }
  held.reset();
  errorUrl_ = nullptr;
  errorCode_ = Http::HTTP_NG;
}

// Repeats the whole request for as long as the player asks for it. Only failures that Reply marks
// with askRetry_ lead to the question; refused addresses and error replies from the server go
// straight to the caller.
Array<Bytes> HttpObject::Connect(const String& url, const Bytes& send, bool check, bool split) {
  for (int dialogs = 0;; dialogs++) {
    try {
      return _connect(url, send, check, split);
    } catch (const Exception&) {
      if (!askRetry_) throw;
      // The first failure asks at once; later ones wait half a second first, so that a request
      // failing immediately does not bring up dialog after dialog without a break.
      if (dialogs > 0) JThread::Sleep(RETRY_PAUSE_MS);
      if (!AskRetry()) throw;
    }
  }
}

Array<Bytes> HttpObject::_connect(const String& url, const Bytes& send, bool check, bool split) {
  Trace(1);
  askRetry_ = false;
  // Answered with a fixed text, before the error fields are reset and without any transfer.
  if (url.Contains("get_score.php")) return {Utf8Bytes("OK\n0,0")};

  errorText_ = nullptr;
  errorUrl_ = nullptr;
  errorTextOrg_ = nullptr;
  error_ = nullptr;
  errorCode_ = 0;
  interrupted_ = false;
  parts_.clear();

  // Joined with "&" when the address already has a query, otherwise with "?".
  String address = url + (url.Contains('?') ? "&" : "?") + "_ts=" + TimeStamp();
  if (Config::TRACE_URL && Config::PRINT) Log::Info("[URL] " + Http::MaskedUrl(address));

  std::optional<std::vector<uint8_t>> body;
  if (send) {
    body.emplace(send.begin(), send.end());
    // The marker follows the data, high byte first. The flag belongs to the calling thread, so it
    // has to be read here and not inside a step that runs on the UI thread.
    if (Config::POST_MARK && !unmarkedRequest) {
      const auto mark =
          static_cast<uint32_t>(Settings().GetInt("service.body_mark", DEFAULT_BODY_MARK));
      for (const int shift : {24, 16, 8, 0}) body->push_back(static_cast<uint8_t>(mark >> shift));
    }
  }

  // Declared outside the try, so the transfer is released on success, on failure and after an
  // interruption alike.
  Finally cleanUp([&] { Dispose(); });
  try {
    Trace(2);
    const int64_t start = JSystem::CurrentTimeMillis();
    if (!Config::INTERNET) {
      throw Exception("インターネット通信は無効です！。Config.INTERNETを確認してください。");
    }
    // Mapped before the host is checked, so the check sees the address that would really be sent.
    address = Http::GetHttpsUrl(address);
    // An address without a host is a service that this installation does not name, and one that
    // the carrier's gateway would answer is never sent as it stands.
    if (HostOf(address).IsEmpty()) throw IOException("no host: " + Http::MaskedUrl(address));
    if (address.Contains("NULLGWDOCOMO")) throw IOException("rejected address");

    IApplication::RunOnUiThread([&] {
      auto transfer = platform::Machine::Current().http().Start(
          {.url = address.Utf8(), .body = body, .contentType = "application/octet-stream"});
      std::lock_guard guard(httpLock_);
      // An interruption that arrived during the start leaves the new transfer unstored, and it is
      // dropped when this step ends.
      if (!interrupted_) http_ = std::move(transfer);
    });
    Trace(3);

    while (true) {
      const bool ended = IApplication::RunOnUiThread([&] {
        std::lock_guard guard(httpLock_);
        // Checked before the time limit, so a reply that is complete at the deadline still counts.
        // A missing transfer means that Interrupt has taken it.
        if (!http_ || http_->IsDone()) return true;
        if (JSystem::CurrentTimeMillis() - start < TIMEOUT_MS) return false;
        // Dropping the transfer is how a timeout is reported: Reply finds none and, without an
        // interruption, calls it a timeout.
        http_.reset();
        return true;
      });
      Trace(4);
      if (ended) break;
      JThread::Sleep(POLL_MS);
    }

    Trace(5);
    IApplication::RunOnUiThread([&] { Reply(check, split); });
    // Reply runs on the UI thread and stores its exception; it is thrown here so that it reaches
    // the worker that made the request.
    if (error_) std::rethrow_exception(error_);
    Trace(6);
    return Array<Bytes>::CopyOf(parts_);
  } catch (...) {
    errorUrl_ = address;
    // A code sent by the server is kept. Anything else, including a server code of 0, becomes
    // HTTP_NG, because 0 stands for no error.
    if (errorCode_ == 0) errorCode_ = Http::HTTP_NG;
    throw;
  }
}

// Reads the finished transfer into parts_, or stores an exception in error_ along with whether a
// retry may be offered. It returns normally in both cases, so _connect has to look at error_
// afterwards.
void HttpObject::Reply(bool check, bool split) {
  std::lock_guard guard(httpLock_);
  // A template, so that the exception keeps its own type when _connect throws it again.
  const auto note = [&](const auto& error, bool retry) {
    error_ = std::make_exception_ptr(error);
    askRetry_ = retry;
  };
  // Has to come before the test for a missing transfer: an interruption leaves none either, and
  // would otherwise pass for a timeout and might offer a retry.
  if (interrupted_) return note(ThreadInterruptedException("interrupted"), false);
  if (!http_) return note(IOException("timeout"), IsRetryEnable);
  const std::string failure = http_->Error();
  if (!failure.empty()) return note(IOException(String(failure)), IsRetryEnable);

  const Bytes reply = BytesOf(http_->Body());
  const int n = reply.Length();
  int at = 0;
  if (check) {
    if (n < 2) return note(IOException("response " + String::Of(n) + " bytes"), false);
    // The data starts after "OK" and one separator byte. A reply of just two bytes has no
    // separator, so its data is empty.
    at = n > 2 ? 3 : 2;
    if (reply[0] != 'O' || reply[1] != 'K') {
      errorTextOrg_ = Utf8Of(reply, 0);
      const String rest = Utf8Of(reply, at);
      const Array<String> lines = rest.Split('\n');
      if (lines.Length() > 0) {
        // An error reply holds a code line and then a text line. "NG\n12\nBad|name" gives code 12
        // and the text "Bad", a line break, "name". Without a second line errorText_ stays null
        // and GetErrorText falls back to its general advice.
        if (const std::optional<int> code = DecimalOf(lines[0])) {
          errorCode_ = *code;
          if (lines.Length() > 1) errorText_ = lines[1].Replace("|", "\n");
        } else {
          // The first line is no number, so the whole rest becomes the text, on one line and with
          // its angle brackets turned into round ones.
          errorCode_ = Http::HTTP_NG;
          errorText_ = rest.Replace('<', '(').Replace('>', ')').Replace('\n', ' ');
        }
      }
      if (Config::PRINT) {
        Log::Info("Http\t\t[error]" + String::Of(errorCode_.load()) + ":" + errorText_.OrEmpty());
      }
      return note(util::PivraException("http error", errorText_.OrEmpty()), false);
    }
  }

  // A split reply is a row of parts, each led by its length in four bytes: 00 00 00 02 41 42 is
  // one part of two bytes. Without split, everything that is left is one part.
  while (at < n) {
    if (!split) {
      parts_.push_back(Bytes::CopyOf(std::span(reply.begin() + at, reply.end())));
      break;
    }
    if (n - at < 4) return note(IOException("a part without its length"), false);
    const int length = ReadInt(reply, at);
    at += 4;
    if (length < 0) return note(IOException("a part of negative length"), false);
    // A length beyond the end of the reply is cut to the bytes that are there, which also keeps
    // the copy inside the buffer. 10 announced with 6 left gives a part of 6.
    const int count = std::min(length, n - at);
    parts_.push_back(Bytes::CopyOf(std::span(reply.begin() + at, reply.begin() + at + count)));
    at += count;
  }
  // The single-block overloads of Connect take element 0 without a check, so an empty reply still
  // has to give one empty block. A split reply may have no parts at all.
  if (parts_.empty() && !split) parts_.push_back(Bytes(0));
}

// Http

void Http::Reset() {
  std::lock_guard guard(lock_);
  httpThreads_.clear();
}

// Finds or makes the entry of the calling thread, moves it to the front and marks it busy. The
// mark keeps it from being dropped, and lets Interrupt reach its request.
Ref<Http::HttpThread> Http::TakeEntry() {
  std::lock_guard guard(lock_);
  const Ref<JThread> current = JThread::CurrentThread();
  auto found =
      std::find_if(httpThreads_.begin(), httpThreads_.end(),
                   [&](const Ref<HttpThread>& entry) { return entry->thread_ == current; });
  Ref<HttpThread> entry;
  if (found != httpThreads_.end()) {
    entry = *found;
    httpThreads_.erase(found);
    httpThreads_.insert(httpThreads_.begin(), entry);
  } else {
    entry = MakeRef<HttpThread>();
    entry->thread_ = current;
    httpThreads_.insert(httpThreads_.begin(), entry);
    if (static_cast<int>(httpThreads_.size()) > POOL_SIZE) {
      // Walks from the least recently used end and drops the first idle entry, and with it the
      // error details of that thread's last request.
      for (auto it = httpThreads_.end(); it != httpThreads_.begin();) {
        --it;
        if (!(*it)->connect_) {
          httpThreads_.erase(it);
          break;
        }
      }
    }
  }
  // A new object for each request, so nothing of an earlier failure remains. IsRetryEnable is read
  // at this moment; a later change does not affect the running request.
  entry->http_ = MakeRef<HttpObject>(IsRetryEnable);
  entry->connect_ = true;
  return entry;
}

// A thread that has made a request gets its own object. Another thread, such as one that displays
// errors, gets the most recently used idle one, or the front entry when all are busy. Null means
// that the list is empty.
Ref<HttpObject> Http::GetHttp() {
  std::lock_guard guard(lock_);
  if (httpThreads_.empty()) return nullptr;
  const Ref<JThread> current = JThread::CurrentThread();
  for (const auto& entry : httpThreads_) {
    if (entry->thread_ == current) return entry->http_;
  }
  for (const auto& entry : httpThreads_) {
    if (!entry->connect_) return entry->http_;
  }
  return httpThreads_.front()->http_;
}

Bytes Http::ConnectUnmarked(const String& url, const Bytes& send, bool check) {
  unmarkedRequest = true;
  // Restored on a throw as well; otherwise later requests of this thread would also go without the
  // marker.
  Finally restore([] { unmarkedRequest = false; });
  return Connect(url, send, check);
}

Array<Bytes> Http::Connect(const String& url, const Bytes& send, bool check, bool split) {
  const Ref<HttpThread> entry = TakeEntry();
  if (Config::DEBUG && IApplication::CheckUiThread()) {
    PivraPlugin::ShowToast(
        "UIスレッドで通信が行われました。\niOS版ではフリーズします。\n" + MaskedUrl(url), 0);
  }
  // Runs after success and failure alike. The entry is looked up again because Reset may have
  // emptied the list during the request; it goes back to the front, so that its error can still be
  // asked for.
  Finally putBack([&] {
    {
      std::lock_guard guard(lock_);
      const auto at = std::find(httpThreads_.begin(), httpThreads_.end(), entry);
      if (at != httpThreads_.end()) httpThreads_.erase(at);
      httpThreads_.insert(httpThreads_.begin(), entry);
    }
    entry->connect_ = false;
  });
  return entry->http_->Connect(url, send, check, split);
}

void Http::Interrupt() {
  std::lock_guard guard(lock_);
  for (const auto& entry : httpThreads_) {
    if (!entry->connect_) continue;
    // One transfer that fails to stop must not keep the remaining ones running.
    try {
      entry->http_->Interrupt();
    } catch (const Exception& e) {
      Log::Info("Http: a transfer could not be interrupted", e);
    }
  }
}

// With no entry in the list this gives 0, the same as HTTP_OK; the text and address getters give
// an empty string then.
int Http::GetErrorCode() {
  const auto http = GetHttp();
  return http ? http->GetErrorCode() : 0;
}

String Http::GetErrorText() {
  const auto http = GetHttp();
  return http ? http->GetErrorText() : String("");
}

String Http::GetErrorText2() {
  const auto http = GetHttp();
  return http ? http->GetErrorText2().OrEmpty() : String("");
}

String Http::GetErrorUrl() {
  const auto http = GetHttp();
  return http ? http->GetErrorUrl().OrEmpty() : String("");
}

int Http::PopErrorCode() {
  const auto http = GetHttp();
  return http ? http->PopErrorCode() : 0;
}

String Http::PopErrorText() {
  const auto http = GetHttp();
  return http ? http->PopErrorText() : String("");
}

String Http::PopErrorUrl() {
  const auto http = GetHttp();
  return http ? http->PopErrorUrl().OrEmpty() : String("");
}

// Read from the settings on each call, in the order of their numbers.
std::vector<std::pair<String, String>> Http::HTTP_TO_HTTPS() {
  std::vector<std::pair<String, String>> pairs;
  for (int i = 1; i <= HTTPS_HOSTS; i++) {
    pairs.emplace_back(String(Settings().GetString("https.from_" + std::to_string(i))),
                       String(Settings().GetString("https.to_" + std::to_string(i))));
  }
  return pairs;
}

String Http::GetHttpsUrl(const String& url) {
  if (!Config::HTTPS || !url) return url;
  String mapped = url;
  for (const auto& [from, to] : HTTP_TO_HTTPS()) {
    if (!from.IsEmpty() && !to.IsEmpty()) mapped = mapped.Replace(from, to);
  }
  return mapped.Replace("http://", "https://");
}

String Http::MaskedUrl(const String& url) {
  const int query = url ? url.IndexOf('?') : -1;
  if (query < 0) return url;
  const Array<String> parameters = url.Substring(query + 1).Split('&');
  String masked = url.Substring(0, query + 1);
  for (int i = 0; i < parameters.Length(); i++) {
    String parameter = parameters[i];
    const int equals = parameter.IndexOf('=');
    const String name = equals < 0 ? parameter : parameter.Substring(0, equals);
    // Names are compared whole: "a.php?_1=77&pkg=x" becomes "a.php?_1=***&pkg=x", while a
    // parameter named "code2" keeps its value.
    const bool secret = std::any_of(SECRET_PARAMETERS.begin(), SECRET_PARAMETERS.end(),
                                    [&](const char* s) { return name == String(s); });
    if (secret && equals >= 0) parameter = name + "=***";
    masked = masked + (i > 0 ? "&" : "") + parameter;
  }
  return masked;
}

}  // namespace pivra::morla::io
