// The developer tools' text files.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringEx.h"
#include "framework/storage/files/Storage.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::io::Storage;
using pivra::morla::util::Log;

namespace {

constexpr const char* LOGOUT_FOLDER = "Text/デバックモード/";

}  // namespace

// Reports failure by returning false. Exceptions raised inside the try are logged here and do not
// reach the caller.
bool GameUtil::Logout_file(const String& name, const String& text) {
  const String file = String(LOGOUT_FOLDER) + name + ".txt";
  try {
    // The joined path is tested and not the bare name, since the name may carry folder parts of
    // its own.
    if (!Storage::StaysInFolder(file)) {
      Log::Error(String("not a file of the data folder: ") + file);
      return false;
    }
    const Ref<Storage> storage = Storage::Open(Storage::MEDIA_DATAFOLDER, 0);
    if (!storage) return false;
    // This result is ignored. The write of the file decides the return value.
    storage->Write(LOGOUT_FOLDER, Bytes(0));
    return storage->Write(file, java::lang::StringEx::GetBytes(text, "UTF-8"));
  } catch (const Exception& e) {
    Log::Error(String("could not write ") + file, e);
    return false;
  }
}

}  // namespace quilmar::game
