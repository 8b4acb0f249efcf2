// The service that a run with --serve plays against, and the script's look into its store.
#include <fmt/format.h>

#include <sstream>

#include "tools/drive/Run.h"
#include "tools/serve/Server.h"

namespace drive {
namespace {

// The service answers on threads of its own, in real time.
constexpr auto SERVED_WAIT = std::chrono::seconds(20);

}  // namespace

std::unique_ptr<serve::Server> Run::StartService() const {
  if (!options_.serve) return nullptr;
  serve::Options options;
  options.host = "127.0.0.1";
  options.port = 0;
  // A second game of the run, in a process of its own, asks its faults over the loopback.
  options.admin = true;
  auto service = std::make_unique<serve::Server>(options);
  service->Start();
  return service;
}

std::string Run::ServiceSettings(const std::string& url) {
  return fmt::format("[service]\nurl = {}\n", url);
}

bool Run::Served(const Command& command) {
  if (!service_) {
    Fail("'served' needs a run with --serve");
    return false;
  }
  std::istringstream words(command.Text());
  std::string table;
  long long wanted = -1;
  if (!(words >> table >> wanted) || wanted < 0) {
    Fail("'served' takes a table or a script and a count, such as: served players 1");
    return false;
  }
  if (elapsed_ == 0) servedUntil_ = std::chrono::steady_clock::now() + SERVED_WAIT;
  long long rows = 0;
  try {
    // A script's name counts the requests that reached it, for those that store nothing.
    rows = table.ends_with(".php") ? static_cast<long long>(service_->Arrived(table))
                                   : service_->store().RowCount(table);
  } catch (const std::exception& error) {
    Fail(fmt::format("the service's store: {}", error.what()));
    return false;
  }
  if (rows >= wanted) return true;
  if (std::chrono::steady_clock::now() > servedUntil_) {
    Fail(fmt::format("the service's {} hold {} rows, not {}", table, rows, wanted));
  }
  return false;
}

}  // namespace drive
