#include "tools/serve/Server.h"

#include <httplib.h>

#include <chrono>
#include <random>
#include <sstream>

#include "tools/serve/Scripts.h"

namespace serve {
namespace {

std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsLoopback(const std::string& address) {
  return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

bool HasSegment(const std::string& path, const std::string& segment) {
  if (segment.empty()) return true;
  return path.find("/" + segment + "/") != std::string::npos;
}

Bytes Int32Bytes(std::int32_t value) {
  Bytes out;
  PutInt32(out, value);
  return out;
}

}  // namespace

Server::Server(Options options) : options_(std::move(options)) {
  store_ = std::make_unique<Store>(options_.db);
  random_ = options_.random;
  if (!random_) {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    random_ = [engine] { return (*engine)(); };
  }
}

Server::~Server() { Stop(); }

std::int64_t Server::NowMs() const {
  if (options_.clock) return options_.clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::uint64_t Server::Draw() {
  std::lock_guard lock(mutex_);
  return random_();
}

std::string Server::Url() const {
  const bool v6 = options_.host.find(':') != std::string::npos;
  return "http://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" +
         std::to_string(port_) + "/";
}

int Server::Start() {
  if (http_) return port_;
  http_ = std::make_unique<httplib::Server>();
  http_->set_payload_max_length(options_.maxBody + 4);
  http_->set_read_timeout(30, 0);
  http_->set_write_timeout(30, 0);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  http_->Get(".*", handler);
  http_->Post(".*", handler);
  if (options_.port == 0) {
    port_ = http_->bind_to_any_port(options_.host);
  } else {
    port_ = http_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
  }
  if (port_ <= 0) {
    http_.reset();
    throw std::runtime_error("cannot listen on " + options_.host + ":" +
                             std::to_string(options_.port));
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // The socket listens already; waiting for the loop lets an early `Stop` reach it.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void Server::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (http_) http_->stop();
  if (thread_.joinable()) thread_.join();
  http_.reset();
}

void Server::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::uint64_t Server::Arrived(const std::string& script) {
  std::lock_guard lock(mutex_);
  const auto it = arrived_.find(script);
  return it == arrived_.end() ? 0 : it->second;
}

void Server::InjectFault(const Fault& fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(fault);
}

void Server::ClearFaults() {
  {
    std::lock_guard lock(mutex_);
    faults_.clear();
  }
  wake_.notify_all();
}

std::optional<Fault> Server::TakeFault(const std::string& script) {
  std::lock_guard lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!it->script.empty() && it->script != script) continue;
    Fault taken = *it;
    if (it->times > 0 && --it->times == 0) faults_.erase(it);
    return taken;
  }
  return std::nullopt;
}

bool Server::Sleep(int ms) {
  std::unique_lock lock(mutex_);
  auto done = [this] { return stopping_; };
  if (ms <= 0) {
    wake_.wait(lock, done);
  } else {
    wake_.wait_for(lock, std::chrono::milliseconds(ms), done);
  }
  return !stopping_;
}

void Server::Log(const std::string& line) {
  if (!options_.log) return;
  std::lock_guard lock(mutex_);
  *options_.log << line << '\n' << std::flush;
}

Reply Server::Admin(const std::string& path, const Params& params, const std::string& remote) {
  if (!options_.admin || !IsLoopback(remote)) return {404, "404 Not Found", false};
  auto get = [&](const char* name, const std::string& fallback = "") {
    const auto it = params.find(name);
    return it == params.end() ? fallback : it->second;
  };
  if (path == "/_serve/clear") {
    ClearFaults();
    return Ok();
  }
  if (path == "/_serve/fault") {
    static const std::pair<const char*, Fault::Kind> kKinds[] = {
        {"ng", Fault::Kind::Ng},           {"empty", Fault::Kind::Empty},
        {"onebyte", Fault::Kind::OneByte}, {"negative", Fault::Kind::NegativePart},
        {"close", Fault::Kind::Close},     {"stall", Fault::Kind::Stall},
        {"status", Fault::Kind::Status}};
    Fault fault;
    bool known = false;
    for (const auto& [name, kind] : kKinds) {
      if (get("kind") == name) {
        fault.kind = kind;
        known = true;
      }
    }
    if (!known) return Ng(6, "kind");
    fault.script = get("script");
    try {
      fault.times = std::stoi(get("times", "1"));
      fault.code = std::stoi(get("code", "1"));
      fault.stallMs = std::stoi(get("ms", "0"));
    } catch (const std::exception&) {
      return Ng(6, "number");
    }
    fault.message = get("message", "fault");
    InjectFault(fault);
    return Ok();
  }
  return {404, "404 Not Found", false};
}

Reply Server::Answer(const std::string& method, const std::string& target, const Bytes& rawBody,
                     const std::string& remote, std::string& logScript, bool inBatch) {
  // The path and the raw query, each decoded here and not by the HTTP library.
  std::string path = target;
  std::string query;
  if (const auto mark = target.find('?'); mark != std::string::npos) {
    path = target.substr(0, mark);
    query = target.substr(mark + 1);
  }
  path = PercentDecode(path, false);
  const std::string script = FileName(path);
  logScript = script;
  const auto pairs = SplitQuery(query);
  Params plain = ToParams(pairs);

  if (!inBatch && path.rfind("/_serve/", 0) == 0) return Admin(path, plain, remote);
  if (path.find("..") != std::string::npos) return {404, "404 Not Found", false};

  if (auto fault = TakeFault(script)) {
    switch (fault->kind) {
      case Fault::Kind::Ng: return Ng(fault->code, fault->message);
      case Fault::Kind::Empty: return {200, "", false};
      case Fault::Kind::OneByte: return {200, "O", false};
      case Fault::Kind::NegativePart: return {200, "OK\n" + Int32Bytes(-1), false};
      case Fault::Kind::Close: return {200, "", true};
      case Fault::Kind::Status:
        return {fault->code, std::to_string(fault->code) + " " + fault->message, false};
      case Fault::Kind::Stall:
        if (!Sleep(fault->stallMs)) return {200, "", true};
        break;
    }
  }

  const bool posted = method == "POST";
  // A body of the game's service requests and uploads ends in the marker.
  auto unmark = [&](const Bytes& body) -> std::optional<Bytes> {
    if (body.size() < 4) return std::nullopt;
    Bytes mark;
    PutInt32(mark, static_cast<std::int32_t>(options_.bodyMark));
    if (body.compare(body.size() - 4, 4, mark) != 0) return std::nullopt;
    return body.substr(0, body.size() - 4);
  };

  if (script == "save.php" || script == "save_debug.php") {
    std::optional<Bytes> body;
    if (posted) {
      body = unmark(rawBody);
      if (!body) return Ng(6, "body");
    } else if (!HasSegment(path, options_.supportSegment)) {
      // Reading and deleting stored saves needs the hidden segment; uploads come from two
      // addresses of the game, one without it.
      return {404, "404 Not Found", false};
    }
    return RunSupport(*this, path, plain, body);
  }

  Call call;
  call.script = script;
  call.path = path;
  call.inBatch = inBatch;
  const auto scrambled = plain.find("_1");
  if (scrambled != plain.end()) {
    const auto digest = plain.find("_2");
    if (digest == plain.end()) return Ng(3, "check sum");
    const auto text = Unscramble(scrambled->second, digest->second, options_.queryKey);
    if (!text) return Ng(3, "check sum");
    call.params = ToParams(SplitQuery(*text));
    // Every query of the game carries its product id; without one the key was not ours.
    if (!call.params.count("pid")) return Ng(3, "check sum");
    call.scrambled = true;
  }
  // The plain tail ("hl", "log", "pkg", a queued request's "userid") fills what the scrambled
  // query lacks.
  for (const auto& [name, value] : plain) {
    if (name == "_1" || name == "_2" || name == "_3" || name == "_ts") continue;
    call.params.emplace(name, value);
  }
  const auto digest = plain.find("_3");
  const bool service = scrambled != plain.end() || digest != plain.end();
  if (posted && inBatch) {
    // Batch commands carry their bodies as the game passed them, without the marker.
    call.body = rawBody;
  } else if (posted) {
    call.body = unmark(rawBody);
    // Plain posts (the push token, the collection hits) may come without the marker.
    if (!call.body && !service) call.body = rawBody;
    if (!call.body) return Ng(3, "body");
  }
  if (posted && service) {
    if (digest == plain.end() || Md5Hex(*call.body) != digest->second) return Ng(3, "check sum");
  }
  if (auto reply = RunScript(*this, call)) return *reply;
  return {404, "404 Not Found", false};
}

void Server::Handle(const httplib::Request& request, httplib::Response& response) {
  const auto start = std::chrono::steady_clock::now();
  std::string script;
  Reply reply;
  try {
    reply =
        Answer(request.method, request.target, request.body, request.remote_addr, script, false);
  } catch (const std::exception& error) {
    // A store failure; the message is SQLite's and holds none of the request's values.
    reply = Ng(100, "store");
    Log(std::string("error ") + error.what());
  }
  ++answered_;
  {
    std::lock_guard lock(mutex_);
    ++arrived_[script];
  }
  const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count() /
                  1000.0;
  std::string outcome;
  if (reply.close) {
    outcome = "closed";
  } else if (reply.status != 200) {
    outcome = std::to_string(reply.status);
  } else if (reply.body.rfind("OK", 0) == 0) {
    outcome = "OK";
  } else if (reply.body.rfind("NG\n", 0) == 0) {
    outcome = "NG " + reply.body.substr(3, reply.body.find('\n', 3) - 3);
  } else {
    outcome = "raw";
  }
  std::ostringstream line;
  // The path only: queries and bodies carry ids, codes and keys.
  std::string path = request.path;
  if (path.size() > 200) path = path.substr(0, 200) + "...";
  for (char& c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  line << request.remote_addr << ' ' << request.method << ' ' << path << ' ' << outcome << ' '
       << request.body.size() << ' ' << reply.body.size() << ' ' << ms << "ms";
  Log(line.str());

  response.status = reply.status;
  if (reply.close) {
    // Promise a body and end the connection before any of it.
    response.set_content_provider(
        16, "application/octet-stream",
        [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    return;
  }
  response.set_content(reply.body, reply.type.c_str());
}

}  // namespace serve
