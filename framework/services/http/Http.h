#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/thread/JLock.h"
#include "platform/Http.h"

namespace java::lang {
class JThread;
}

namespace pivra::morla::io {

// A failed connection whose status the platform does not tell.
class ConnectionException : public IOException {
 public:
  using IOException::IOException;
  const char* TypeName() const override { return "ConnectionException"; }
  int GetStatus() const { return -1; }
};

// One request at a time, blocking, for a worker thread: the steps that touch the platform's
// request run on the UI thread. A failure throws, and leaves its code, text and address here.
class HttpObject {
 public:
  explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}
  ~HttpObject();
  HttpObject(const HttpObject&) = delete;
  HttpObject& operator=(const HttpObject&) = delete;

  // Posts `send` when it is given. The reply is one block unless `split`.
  Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  Bytes Connect(const String& url, const Bytes& send, bool check) {
    return Connect(url, send, check, false)[0];
  }
  // Ends the running request, from any thread.
  void Interrupt();
  bool IsConnect() const;

  int GetErrorCode() const { return errorCode_; }
  String GetErrorText() const;
  String GetErrorText2() const { return errorTextOrg_; }
  String GetErrorUrl() const { return errorUrl_; }
  int PopErrorCode() { return errorCode_.exchange(0); }
  String PopErrorText();
  String PopErrorUrl() { return std::exchange(errorUrl_, nullptr); }

  // Whether a failure of the transport offers to try again.
  std::atomic<bool> IsRetryEnable;

 private:
  Array<Bytes> _connect(const String& url, const Bytes& send, bool check, bool split);
  void Reply(bool check, bool split);
  void Dispose();

  mutable java::lang::JLock httpLock_;
  std::unique_ptr<platform::HttpTransfer> http_;
  String errorUrl_;
  std::atomic<int> errorCode_ = 0;
  String errorText_;
  String errorTextOrg_;
  std::exception_ptr error_;
  bool askRetry_ = false;
  std::atomic<bool> interrupted_ = false;
  std::vector<Bytes> parts_;
};

// The one way to the network. Each calling thread gets an object of its own, and can ask for the
// failure of its latest request.
class Http {
 public:
  static constexpr int HTTP_OK = 0;
  static constexpr int HTTP_NG = -98;

  static Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  static Bytes Connect(const String& url, const Bytes& send, bool check) {
    return Connect(url, send, check, false)[0];
  }
  // One request whose body goes without the body marker, whatever POST_MARK says; requests of
  // other threads keep theirs.
  static Bytes ConnectUnmarked(const String& url, const Bytes& send, bool check);
  // Ends every running request.
  static void Interrupt();

  static int GetErrorCode();
  static String GetErrorText();
  static String GetErrorText2();
  static String GetErrorUrl();
  static int PopErrorCode();
  static String PopErrorText();
  static String PopErrorUrl();

  // The secure form of an address, when the configuration asks for secure transport: the old
  // hosts are swapped for those that serve them securely first.
  static String GetHttpsUrl(const String& url);
  // Old host and secure host, from the settings "https.from_N" and "https.to_N", N from 1 to 5;
  // pairs that are not set are empty.
  static std::vector<std::pair<String, String>> HTTP_TO_HTTPS();
  // The address as it may be logged: the values of the parameters that carry codes are hidden.
  static String MaskedUrl(const String& url);

  // Copied into the object of every new request.
  static inline std::atomic<bool> IsRetryEnable = false;

  // For tests: forgets every thread's entry.
  static void Reset();

 private:
  struct HttpThread {
    Ref<java::lang::JThread> thread_;
    Ref<HttpObject> http_;
    std::atomic<bool> connect_ = false;
  };

  static Ref<HttpThread> TakeEntry();
  static Ref<HttpObject> GetHttp();

  static inline java::lang::JLock lock_;
  // The most recently used first.
  static inline std::vector<Ref<HttpThread>> httpThreads_;
};

}  // namespace pivra::morla::io
