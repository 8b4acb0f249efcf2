#include "framework/services/http/Http.h"

#include "framework/foundation/config/Config.h"

namespace pivra::morla::io {

Array<Bytes> Http::Connect(const String& url, const Bytes& /*send*/, bool /*check*/,
                           bool /*split*/) {
  NotBuilt("Http::Connect");
  throw IOException("No connection: " + url);
}

String Http::GetHttpsUrl(const String& url) {
  return common::cfg::Config::HTTPS ? url.Replace("http://", "https://") : url;
}

}  // namespace pivra::morla::io
