// quilmar-serve's service: the other end of the game's online client, over HTTP/1.1, with its
// store in one SQLite file. A `Server` runs in a thread of its own process (the program runs one;
// tests run one in-process) and answers every request as the game's client expects it:
//
//   service scripts   path ".../cgi/SCRIPT" (or any path ending in a known script name), the
//                     query scrambled into "_1" with its digest "_2", a body (when posted)
//                     followed by the 4-byte marker and digested in "_3"; the answer is "OK\n"
//                     and the payload, or "NG\n" code "\n" message, with status 200
//   support script    "save.php" (and "save_debug.php"), plain query; reads and deletes only under
//                     the hidden path segment
//   anything else     404
//
// Faults can be asked for, for tests: see `Fault`.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tools/serve/Codec.h"
#include "tools/serve/Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace serve {

struct Options {
  std::string host = "127.0.0.1";
  int port = 0;                 // 0 picks a free port
  std::string db = ":memory:";  // the store's file
  std::array<std::uint8_t, 3> queryKey{0x4D, 0x1A, 0x77};
  std::uint32_t bodyMark = 0x514D524B;
  std::string supportSegment = "Wq3kZ9nE";  // the support script's hidden path segment
  std::size_t maxBody = 32u << 20;          // bytes of one request body
  std::size_t maxCount = 1000;              // counters, batch commands or records in one request
  int appVersion = 100;                     // the latest version, as login and version.php give it
  int packageId = 0;                        // login's package id
  std::string loginArguments;               // login's seventh line; none when empty
  int installBonus = 100;                   // the install bonus item's value
  bool admin = false;                   // answer the loopback-only fault requests under "/_serve/"
  std::ostream* log = nullptr;          // one line per request; none when null
  std::function<std::int64_t()> clock;  // ms since 1970; the system clock when empty
  std::function<std::uint64_t()> random;  // ids and codes; a random device when empty
};

// A fault that the next matching requests get in place of their answer.
struct Fault {
  enum class Kind {
    Ng,            // "NG\n" code "\n" message
    Empty,         // a reply of 0 bytes
    OneByte,       // "O"
    NegativePart,  // "OK\n" and a part length of -1
    Close,         // the connection closes before the promised body
    Stall,         // no answer for `stallMs` (until the server stops when 0), then the real one
    Status,        // the HTTP status `code` (such as 404 or 500), with a text that names it
  } kind = Kind::Ng;
  std::string script;  // the script's file name, such as "login.php"; empty matches every request
  int times = 1;       // matching requests that get it; -1 for all
  int code = 1;
  std::string message = "fault";
  int stallMs = 0;
};

// An answer before it goes on the wire.
struct Reply {
  int status = 200;
  Bytes body;
  bool close = false;  // cut the connection after the headers
  std::string type = "application/octet-stream";
};

class Server {
 public:
  explicit Server(Options options);
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and starts answering in a thread; the bound port. Throws std::runtime_error when the
  // address cannot be bound.
  int Start();
  // Stops answering, wakes stalled requests and joins the thread. Idempotent.
  void Stop();
  // Blocks until `Stop` (for the program).
  void Wait();

  int port() const { return port_; }
  const std::string& host() const { return options_.host; }
  // "http://HOST:PORT/", the value of a game's `service.url`.
  std::string Url() const;
  Store& store() { return *store_; }
  const Options& options() const { return options_; }

  void InjectFault(const Fault& fault);
  void ClearFaults();
  // Requests answered so far (any answer, faults included).
  std::uint64_t Answered() const { return answered_; }
  // Requests that arrived for a script's file name (such as "get_score.php"), commands of
  // batches not included.
  std::uint64_t Arrived(const std::string& script);

  // The answer to one request, as the HTTP handler gives it; public for the batch script, which
  // answers its commands through it.
  Reply Answer(const std::string& method, const std::string& target, const Bytes& body,
               const std::string& remote, std::string& logScript, bool inBatch);

  std::int64_t NowMs() const;
  std::uint64_t Draw();

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<Fault> TakeFault(const std::string& script);
  void Log(const std::string& line);
  Reply Admin(const std::string& path, const Params& params, const std::string& remote);
  bool Sleep(int ms);  // false when woken by Stop

  Options options_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;  // faults_, the random source, the log, stopping_
  std::condition_variable wake_;
  std::vector<Fault> faults_;
  std::map<std::string, std::uint64_t> arrived_;
  bool stopping_ = false;
  std::atomic<std::uint64_t> answered_{0};
  std::function<std::uint64_t()> random_;
};

// The news that a host publishes: the folder holds NEWS_LIST, an item a line ("banner |
// introduction | banner's introduction | link", then "| LANGUAGE" for one language only, such as
// enUS or ja; '#' starts a comment), and each banner's picture under its name. Replaces the news
// in the store. Throws std::runtime_error naming the file and line of a mistake.
inline constexpr const char* NEWS_LIST = "news.txt";
void LoadNews(Store& store, const std::string& folder);

}  // namespace serve
