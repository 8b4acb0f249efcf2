#include "fuzz/support/FuzzInput.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "platform/headless/HeadlessMachine.h"

namespace fuzz {

void Prepare() {
  static const bool prepared = [] {
    using pivra::common::cfg::Config;
    Config::MORLA_EDITOR = false;
    Config::DEBUG = false;
    Config::PRINT = false;
    pivra::morla::util::Log::SetErrorObserver([](const String&) {});
    static platform::HeadlessMachine machine;
    return true;
  }();
  (void)prepared;
}

}  // namespace fuzz

// Fontconfig keeps a cache for the life of the process, which the leak check would report at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
