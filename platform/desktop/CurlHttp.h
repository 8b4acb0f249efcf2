#pragma once

#include <memory>

#include "platform/Http.h"

namespace platform {

// HTTP on libcurl. It follows redirects and checks certificates; time-outs are the caller's.
std::unique_ptr<Http> MakeCurlHttp();

}  // namespace platform
