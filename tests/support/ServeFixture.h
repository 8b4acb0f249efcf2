#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "tools/serve/Server.h"

namespace test {

// A live quilmar-serve on 127.0.0.1, on a free port, with its store in a fresh temporary file
// that is removed with the fixture.
//
// In-process (the usual way):
//   test::ServeFixture serve;            // or ServeFixture(options) to change keys, limits,
//   serve.Start();                       // clock or random source; port and db are set here
//   settings: service.url = serve.Url()  // "http://127.0.0.1:PORT/"
//   serve.store().FindPlayer(...)        // assertions on what arrived
//   serve.Fault({.kind = serve::Fault::Kind::Ng, .script = "login.php", .code = 2});
//   serve.Server().Arrived("get_score.php") // requests of a script so far
//   serve.Stop(); serve.Start();         // a restart keeps the store (the port changes)
//
// As a child process, for a kill: StartProcess() runs the real program on the same store file;
// Kill() ends it with SIGKILL; OpenStore() reads the file afterwards. Faults are then asked for
// over the loopback-only admin requests: "/_serve/fault?kind=K&script=S&times=N&code=C&message=M
// &ms=T" with K one of ng, empty, onebyte, negative, close, stall, status; "/_serve/clear".
//
// Nothing is logged unless QUILMAR_SERVE_LOG is set in the environment (then to stderr).
class ServeFixture {
 public:
  ServeFixture();
  explicit ServeFixture(serve::Options options);
  ~ServeFixture();
  ServeFixture(const ServeFixture&) = delete;
  ServeFixture& operator=(const ServeFixture&) = delete;

  // In-process server; returns the port. Fails the test when it cannot bind.
  int Start();
  void Stop();
  bool Running() const { return server_ != nullptr || child_ > 0; }

  int Port() const { return port_; }
  std::string Url() const;  // "http://127.0.0.1:PORT/"
  const std::string& DbPath() const { return options_.db; }
  const serve::Options& Options() const { return options_; }

  // The running in-process server and its store.
  serve::Server& Server();
  serve::Store& store();
  void Fault(const serve::Fault& fault);
  void ClearFaults();

  // The real program, on this fixture's store file, with the admin requests on; the port.
  int StartProcess();
  // The path of the real program.
  static std::string Program();
  void Kill();  // SIGKILL, then waits for the child
  // A fresh connection to the store file, for a stopped or killed server.
  std::unique_ptr<serve::Store> OpenStore() const;

 private:
  serve::Options options_;
  std::string folder_;
  std::unique_ptr<serve::Server> server_;
  pid_t child_ = -1;
  int port_ = 0;
};

}  // namespace test
