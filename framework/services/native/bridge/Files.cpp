#include <fmt/format.h>

#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/language/Language.h"
#include "framework/services/native/bridge/Bridge.h"

namespace pivra::morla::native {

using namespace bridge;
using java::util::JCalendar;
using morla::util::FileAccess;
using morla::util::Language;

namespace {

String FullKey(const String& key) { return Config::ROOT_FOLDER + key; }

String DatedName(const String& file) {
  auto now = JCalendar::GetInstance();
  const String date = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Get(JCalendar::YEAR),
                                  now.Get(JCalendar::MONTH) + 1, now.Get(JCalendar::DAY_OF_MONTH),
                                  now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE),
                                  now.Get(JCalendar::SECOND));
  return (file.Contains(u'.') ? file : date + "." + file).Replace("{date}", date);
}

String DataPath() {
  const Ptr<ui::IApplication> app = ui::IApplication::GetCurrentApp();
  return app ? app->GetDataPath() : FileAccess::DataFolder();
}

String CaptureFolder() { return DataPath() + "/tmp/capture"; }

bool SaveInEditor(const String& folder, const String& name, const Bytes& data) {
  FileAccess::Write(folder + "/" + name, data);
  morla::util::Log::Info(folder + "/" + name);
  return true;
}

}  // namespace

void PivraPlugin::PutPreference(const String& key, const Bytes& data) {
  Tell(&NativePlugin::PutPreference, FullKey(key), data);
}

Bytes PivraPlugin::GetPreference(const String& key) {
  const String fullKey = FullKey(key);
  return Ask(
      [&](NativePlugin& plugin) {
        return plugin.ExistPreference(fullKey) ? plugin.GetPreference(fullKey) : nullptr;
      },
      nullptr);
}

void PivraPlugin::RemovePreference(const String& key) {
  Tell(&NativePlugin::RemovePreference, FullKey(key));
}

String PivraPlugin::GetPreferencePlace(const String& key) {
  const String fullKey = FullKey(key);
  return Ask([&](NativePlugin& plugin) { return plugin.GetPreferencePlace(fullKey); }, fullKey);
}

Array<String> PivraPlugin::GetPreferenceKeys() {
  const String root = Config::ROOT_FOLDER.OrEmpty();
  Vector<String> keys;
  for (const String& key : Ask(&NativePlugin::GetPreferenceKeys, Array<String>(0))) {
    // Keys with a folder belong to contained applications.
    const bool ours = root.IsEmpty() ? !key.Contains(u'/') : key.StartsWith(root);
    if (ours) keys.Add(key.Substring(root.Length()));
  }
  return keys.ToArray();
}

bool PivraPlugin::SaveToSd(const String& file, const Bytes& data) {
  String save;
  return SaveToSd(file, data, save);
}

bool PivraPlugin::SaveToSd(const String& file, const Bytes& data, String& save) {
  const String name = DatedName(file);
  save = nullptr;
  const bool saved = OnUiThread([&] {
    if (!Config::MORLA_EDITOR) return IsDeviceBuild() && Plugin().SaveToSd(name, data);
    const String language = Language::Japanese() ? "" : "/" + Language::GetLanguageCode();
    return SaveInEditor(DataPath() + "/sd" + language, name, data);
  });
  if (saved) save = name;
  return saved;
}

bool PivraPlugin::SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& save) {
  const String name = DatedName(file);
  save = nullptr;
  if (!Config::MORLA_EDITOR) return false;
  SaveInEditor(CaptureFolder(), name, data);
  save = name;
  return true;
}

void PivraPlugin::DeleteTmpCaptureDirectory() {
  if (Config::MORLA_EDITOR) FileAccess::Remove(CaptureFolder());
}

bool PivraPlugin::FileExists(const String& path) {
  return OnUiThread(
      [&] { return IsDeviceBuild() ? Plugin().FileExists(path) : FileAccess::IsFile(path); });
}

Bytes PivraPlugin::ReadFile(const String& path) {
  return OnUiThread([&]() -> Bytes {
    if (!FileExists(path)) return nullptr;
    return IsDeviceBuild() ? Plugin().ReadFile(path) : FileAccess::Read(path);
  });
}

bool PivraPlugin::ExistsSaveDirectory(const String& dirName) {
  return FileAccess::IsFolder(FileAccess::DataFolder() + "/" + dirName);
}

void PivraPlugin::CopyDirectory(const String& src, const String& dst) {
  if (!FileAccess::IsFolder(src)) return;
  FileAccess::Remove(dst);
  ui::IApplication::CopyDirectory(src, dst);
}

}  // namespace pivra::morla::native
