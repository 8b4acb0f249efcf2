/*
 * Runs each request as a libcurl easy handle inside a multi handle of its own, without a thread.
 * Start only sets the transfer up; the bytes move while the caller polls IsDone, which gathers the
 * answer through Receive and calls Finish once at the end. Destroying a transfer early abandons
 * it.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

namespace platform {
namespace {

// 64 MiB, or 67108864 bytes.
constexpr size_t LARGEST_ANSWER = size_t{64} << 20;
constexpr long MOST_REDIRECTS = 8;
constexpr long FIRST_ERROR_STATUS = 400;
// Callers poll about once a frame, so each poll takes all that has arrived, within reason.
constexpr int MOST_READS_A_POLL = 64;

class CurlTransfer final : public HttpTransfer {
 public:
  // The request is copied because libcurl keeps only a pointer to the body, which must last as
  // long as the transfer.
  explicit CurlTransfer(const HttpRequest& request) : request_(request) {
    if (!easy_ || !multi_) throw std::bad_alloc();
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    // Other schemes that libcurl knows, such as file, are refused.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // Keeps libcurl from using signals for its time-outs, which does not go well with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (request_.body) SetBody(*request_.body);
    curl_multi_add_handle(multi_, easy_);
  }

  ~CurlTransfer() override {
    // The easy handle has to leave the multi handle before either is cleaned up, and the header
    // list must outlive the easy handle that points to it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  bool IsDone() override {
    for (int reads = 0; !done_ && reads < MOST_READS_A_POLL; reads++) {
      int running = 0;
      int ready = 0;
      const CURLMcode code = curl_multi_perform(multi_, &running);
      if (code != CURLM_OK || running == 0) {
        Finish(code);
      } else if (curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) {
        break;
      }
    }
    return done_;
  }

  std::string Error() const override { return error_; }
  int Status() const override { return static_cast<int>(status_); }
  const std::vector<uint8_t>& Body() const override { return answer_; }

 private:
  void SetBody(const std::vector<uint8_t>& body) {
    // Without a pointer libcurl would read the body from standard input.
    const char* bytes = body.empty() ? "" : reinterpret_cast<const char*>(body.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, bytes);
    // With the size given, the body may contain zero bytes; otherwise libcurl would stop at the
    // first.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    headers_ = curl_slist_append(headers_, ("Content-Type: " + request_.contentType).c_str());
    // An empty Expect removes the header with which libcurl may ask the server's leave before
    // sending a larger body, and then wait for the reply.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    std::vector<uint8_t>& answer = static_cast<CurlTransfer*>(self)->answer_;
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, which
    // Finish then reports.
    if (answer.size() + count > LARGEST_ANSWER) return 0;
    answer.insert(answer.end(), bytes, bytes + count);
    return count;
  }

  void Finish(CURLMcode code) {
    done_ = true;
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &left);
    // Stays 0 when no response arrived.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
    if (code != CURLM_OK || !message) {
      error_ = curl_multi_strerror(code);
    } else if (message->data.result != CURLE_OK) {
      error_ = curl_easy_strerror(message->data.result);
    } else if (status_ >= FIRST_ERROR_STATUS) {
      // The answer is kept, so a caller can still read the body that came with a 404.
      error_ = "HTTP " + std::to_string(status_);
    }
  }

  const HttpRequest request_;
  CURL* easy_ = curl_easy_init();
  CURLM* multi_ = curl_multi_init();
  curl_slist* headers_ = nullptr;
  bool done_ = false;
  long status_ = 0;
  std::string error_;
  std::vector<uint8_t> answer_;
};

class CurlHttp final : public Http {
 public:
  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
    // On first use, since most games never go online.
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransfer>(request);
  }
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace platform
