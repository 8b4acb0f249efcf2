#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  // A POST of the fields as an HTML form would send them.
  static HttpRequest Form(std::string url,
                          const std::vector<std::pair<std::string, std::string>>& fields);

  std::string url;
  // With a body the request is a POST, without one a GET.
  std::optional<std::vector<uint8_t>> body = {};
  std::string contentType = "application/x-www-form-urlencoded";
};

// A request in flight. Destroying it cancels it. One thread at a time.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Moves the transfer on without blocking.
  virtual bool IsDone() = 0;
  // Once done: empty on success. A status of 400 or more is an error too.
  virtual std::string Error() const = 0;
  virtual int Status() const = 0;
  virtual const std::vector<uint8_t>& Body() const = 0;
};

// Speaks http and https and nothing else.
class Http {
 public:
  virtual ~Http() = default;

  // Never throws for a bad address or a dead network: the transfer ends with an
  // error.
  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

}  // namespace platform
