/*
 * Runs a serve::Server for a test, in this process or as a child program, over one store file in a
 * temporary folder. Both ways ask for port 0 and keep the port obtained in port_, from which Url()
 * builds the address. Server(), store() and the fault calls need server_, so they throw
 * std::logic_error before Start() and after Stop().
 */
#include "tests/support/ServeFixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace test {

ServeFixture::ServeFixture() : ServeFixture(serve::Options{}) {}

ServeFixture::ServeFixture(serve::Options options) : options_(std::move(options)) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/quilmar-serve-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) throw std::runtime_error("no temporary folder");
  folder_ = made;
  options_.host = "127.0.0.1";
  options_.port = 0;
  options_.db = folder_ + "/store.db";
  if (!options_.log && std::getenv("QUILMAR_SERVE_LOG")) options_.log = &std::cerr;
}

ServeFixture::~ServeFixture() {
  // Both servers end before the folder goes, and the error_code overload keeps a failed removal
  // from throwing out of the destructor.
  if (child_ > 0) Kill();
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

int ServeFixture::Start() {
  if (server_) return port_;
  server_ = std::make_unique<serve::Server>(options_);
  port_ = server_->Start();
  EXPECT_GT(port_, 0);
  return port_;
}

void ServeFixture::Stop() {
  if (!server_) return;
  server_->Stop();
  server_.reset();
}

std::string ServeFixture::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

serve::Server& ServeFixture::Server() {
  if (!server_) throw std::logic_error("the service is not running in this process");
  return *server_;
}

serve::Store& ServeFixture::store() { return Server().store(); }

void ServeFixture::Fault(const serve::Fault& fault) { Server().InjectFault(fault); }

void ServeFixture::ClearFaults() { Server().ClearFaults(); }

int ServeFixture::StartProcess() {
  if (child_ > 0) return port_;
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  const std::string program = Program();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    // With QUILMAR_SERVE_LOG set, the conditional yields the null that ends the list early;
    // otherwise --quiet is passed and the last null ends it.
    execl(program.c_str(), program.c_str(), "--host", "127.0.0.1", "--port", "0", "--db",
          options_.db.c_str(), "--admin", std::getenv("QUILMAR_SERVE_LOG") ? nullptr : "--quiet",
          static_cast<char*>(nullptr));
    // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    _exit(127);
  }
  // The parent must drop its write end, or the read below would never see end of file when the
  // child dies without printing a line.
  close(out[1]);
  child_ = pid;
  // The first line names the address: "quilmar-serve listening on 127.0.0.1:PORT".
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
  close(out[0]);
  const auto colon = line.rfind(':');
  // A line ending in ":40213" gives 40213; an empty line has no colon and gives 0, which counts as
  // a failed start.
  port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  if (port_ <= 0) {
    Kill();
    ADD_FAILURE() << "quilmar-serve did not start: \"" << line << "\"";
  }
  return port_;
}

void ServeFixture::Kill() {
  if (child_ <= 0) return;
  kill(child_, SIGKILL);
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = -1;
}

std::unique_ptr<serve::Store> ServeFixture::OpenStore() const {
  return std::make_unique<serve::Store>(options_.db);
}

std::string ServeFixture::Program() { return QUILMAR_SERVE_PROGRAM; }

}  // namespace test
