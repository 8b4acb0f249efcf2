#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

// Blocking requests, for worker threads.
class Http {
 public:
  // Posts `send` when it is given. The reply is one block unless `split`; a failure throws.
  static Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  static Bytes Connect(const String& url, const Bytes& send, bool check) {
    return Connect(url, send, check, false)[0];
  }

  // The secure form of an address, when the configuration asks for secure transport.
  static String GetHttpsUrl(const String& url);
};

}  // namespace pivra::morla::io
