#include "tests/support/MachineTest.h"

#include <cstdlib>

#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/language/LanguageState.h"
#include "framework/storage/files/AssetReader.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"

namespace test {

using java::lang::JThread;
using pivra::common::cfg::Config;
using pivra::morla::util::Log;

MachineTest::MachineTest(const platform::HeadlessOptions& options)
    : machine(options), configBefore_(Config::Snapshot()) {
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  // The device's locale and the base language that follows it are settled once a process; each
  // machine sets its own locale, so they are forgotten here for it.
  java::util::JLocale::ForgetDefault();
  pivra::morla::util::language::ForgetBaseLanguage();
  // The game's stores switch the packaged archives' cipher on for the rest of a process, and the
  // package's file list is read once; this machine's package starts plain and is listed anew.
  pivra::morla::io::AssetReader::SetSecurity(nullptr, false);
  pivra::morla::io::AssetReader::ResetFileList(true);
  observerBefore_ = Log::SetErrorObserver([this](const String& text) {
    const std::lock_guard lock(errorsMutex_);
    errors_.push_back(text);
  });
}

MachineTest::~MachineTest() {
  JThread::AbortAndJoinAll();
  JThread::abort_ = false;
  Log::SetErrorObserver(observerBefore_);
  Config::Restore(configBefore_);
  for (const String& error : errors_) ADD_FAILURE() << "Logged error: " << error;
}

std::vector<String> MachineTest::TakeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

void MachineTest::ExpectError(const String& part) {
  const std::lock_guard lock(errorsMutex_);
  const auto taken =
      std::erase_if(errors_, [&](const String& text) { return text.Contains(part); });
  EXPECT_GT(taken, 0u) << "No logged error contains: " << part;
}

String MachineTest::DataFolder() { return machine.files().DataFolder(); }

void MachineTest::Advance(int64_t millis) { machine.clock().Sleep(millis); }

platform::Bitmap MachineTest::Screen() { return machine.gpu().CaptureScreen(); }

void MachineTest::KeepShot(const std::string& name) {
  const char* folder = std::getenv("QUILMAR_SHOTS");
  if (folder) machine.files().Write(folder + ("/" + name + ".png"), platform::EncodePng(Screen()));
}

}  // namespace test
