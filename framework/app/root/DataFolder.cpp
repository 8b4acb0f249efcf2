/*
 * Chooses the folder for saved data and, on iOS, moves existing saves to the place that the
 * configuration asks for. ChooseDataPath settles the other platforms directly; on iOS, CloudFolder
 * first works out which folder under Documents is the game's, then MoveSaves carries saves between
 * it and the support folder. The name found is kept in ppName.inf for the next start. Failures
 * while finding or copying are logged, and an earlier choice of folder stands.
 */
#include "framework/app/root/DataFolder.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using util::FileAccess;
using util::Log;

bool HasSubFolders(const String& folder) { return FileAccess::ListFolders(folder).Length() > 0; }

String RememberedFolder(const String& persistent, const String& fallback) {
  const String file = persistent + "/ppName.inf";
  if (!FileAccess::IsFile(file)) {
    Log::Info("persistent    None[ppName.inf]");
    return fallback;
  }
  const auto bytes = FileAccess::Read(file);
  const String name = std::string(bytes.begin(), bytes.end());
  // The name must be a single folder directly under persistent; ".." or a slash would lead
  // elsewhere.
  if (name.IsEmpty() || name == "." || name == ".." || name.Contains(u'/')) {
    throw IOException("ppName.inf names no folder");
  }
  Log::Info("persistent    Load[" + persistent + "/" + name + "]");
  return persistent + "/" + name;
}

// The product's name changes with the language, so the folder may go by an earlier one.
String FindRenamedFolder(const String& persistent, const String& expected) {
  if (FileAccess::IsFolder(expected)) {
    Log::Info("persistent    Already[" + expected + "]");
    return expected;
  }
  Log::Info("persistent    Not Found[" + expected + "]");

  int count = 0;
  String effective = "";
  for (const String& name : FileAccess::ListFolders(persistent)) {
    const String path = persistent + "/" + name;
    // The count rises inside this log argument, so the choice below depends on this line. "Morla"
    // is counted too, though it is never chosen.
    Log::Info(String("    dirs[") + count++ + "]" + path);
    if (name == "Morla") continue;
    effective = path;
    Log::Info("    effectivePath    Set[" + path + "]");
  }

  // An empty OLD_SAVENAME has to be ruled out first, since every text ends with the empty one.
  const bool isOldSave =
      !Config::OLD_SAVENAME.IsNullOrEmpty() && effective.EndsWith(Config::OLD_SAVENAME);
  // "Morla" beside "OldName" makes two, and "OldName" is taken. A lone folder is taken only if it
  // ends with the old save name; otherwise the folder named by PID is used. With none, or three
  // and more, the expected folder stays.
  if (!effective.IsEmpty() && (count == 2 || (count == 1 && isOldSave))) {
    Log::Info("persistent = effectivePath[" + effective + "]");
    return effective;
  }
  if (count != 1) return expected;
  const String byNumber = persistent + "/gm" + Config::PID;
  Log::Info("persistent = gmPath[" + byNumber + "]");
  return byNumber;
}

void Remember(const String& persistent, const String& folder) {
  const String name = folder.Substring(folder.LastIndexOf(u'/') + 1);
  FileAccess::Write(persistent + "/ppName.inf", Bytes::CopyOf(name.Utf8()));
  Log::Info("persistent    Write[" + name + "]");
}

String CloudFolder(const String& persistent, const String& product) {
  String folder = persistent + "/" + product;
  if (Config::LANGUAGE != -1) return folder;
  try {
    folder = RememberedFolder(persistent, folder);
  } catch (const Exception& e) {
    Log::Info("保存セーブデータパスの適用に失敗しました。", e);
  }
  try {
    folder = FindRenamedFolder(persistent, folder);
    // If writing fails, folder already holds the one found, and that is still returned.
    Remember(persistent, folder);
  } catch (const Exception& e) {
    Log::Info("新しいセーブデータパスの適用に失敗しました。", e);
  }
  return folder;
}

// Answers the folder that holds the saves afterwards.
String MoveSaves(const String& from, const String& to) {
  // Subfolders are what count as saves. Those already at the destination win, and nothing is
  // copied over them.
  if (!HasSubFolders(from) || HasSubFolders(to)) return to;
  try {
    IApplication::CopyDirectory(from, to);
  } catch (const Exception& e) {
    Log::Info("移行に失敗しました。", e);
    // Clears the partial copy; left there, its subfolders would pass for saves at the next start
    // and stop the move from being tried again.
    FileAccess::Remove(to);
    return from;
  }
  FileAccess::Remove(from);
  return to;
}

}  // namespace

String SettleIosDataPath(const String& persistent, const String& support, const String& product) {
  const String cloud = CloudFolder(persistent, product);
  // The cloud folder is worked out even with ICLOUD off, because saves left there have to be
  // brought back.
  const String path = Config::ICLOUD ? MoveSaves(support, cloud) : MoveSaves(cloud, support);
  Log::Info("[DataPath] " + path);
  return path;
}

String ChooseDataPath() {
  const String data = FileAccess::DataFolder();
  const String product = Config::APPLI_NAME.IsNullOrEmpty() ? "Quilmar" : Config::APPLI_NAME;
  if (Config::MORLA_EDITOR) return data + "/" + product;
  if (Config::Platform() != common::cfg::Platforms::iOS) return data;
  return SettleIosDataPath(data + "/Documents", data + "/Library/Application Support", product);
}

}  // namespace pivra::morla::ui
