/*
 * Replaces the running game by another one or by the root application, and keeps snapshots of
 * games' static values. Boot moves to the UI thread, notes the argument and flags, and then either
 * looks up the named game or returns to the stored first entry. Both ways end in ReplaceRoot,
 * which tears down the old root before the new one is created. The snapshots are kept by assembly
 * name, with a null assembly standing for the root application.
 */
#include "framework/app/manager/ApplicationManager.h"

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/storage/files/AssetReader.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using util::Log;

// The values of one assembly's statics, by full type name and field name.
using AssemblyData = std::map<std::pair<String, String>, Object>;
std::map<String, AssemblyData> assemblyTable_;

const Assembly& OrRoot(Ptr<Assembly> assembly) { return assembly ? *assembly : Assembly::Root(); }

// An exception from one field is logged and the loop goes on, so a single failing static does not
// cost the others their values.
template <class Work>
void ForEachField(const Assembly& assembly, Work work) {
  for (const Assembly::StaticField& field : assembly.StaticFields) {
    try {
      work(field);
    } catch (const Exception& e) {
      Log::Info(field.typeName + "." + field.name, e);
    }
  }
}

Assembly::RootFactory FindMainType(const Assembly& assembly) {
  // The plain name is tried first. An assembly named "Puzzle" is then searched for
  // "puzzle.main.Main".
  for (const String& name : {String("main.Main"), assembly.Name.ToLower() + ".main.Main"}) {
    if (assembly.RootTypes.contains(name)) return assembly.RootTypes.at(name);
  }
  throw Exception("「" + assembly.Name + "」の Main クラスが見つかりません。");
}

}  // namespace

void ApplicationManager::Boot(const String& assemblyName, int arg, BootFlags flags) {
  IApplication::RunOnUiThread([&] {
    if (!mainObject_)
      throw Exception("「main」または「Main」という名前のオブジェクトが見つかりません。");
    bootArg_ = arg;
    // Without a name, Default (1) becomes 33, since BackToRoot (32) is added.
    bootFlag_ = assemblyName.IsNullOrEmpty() ? flags | BootFlags::BackToRoot : flags;
    if (!assemblyName.IsNullOrEmpty()) return BootGame(assemblyName);
    graphics::Offscreen::DisposeAll();
    // firstEntry_ is empty until another game has been booted. The root application is then still
    // running and needs no replacement.
    if (firstEntry_) ReplaceRoot(nullptr, firstEntry_);
  });
}

void ApplicationManager::BootGame(const String& assemblyName) {
  const Ptr<Assembly> assembly = Assembly::Find(assemblyName);
  if (!assembly) throw Exception("「" + assemblyName + "」のDLLが見つかりません。");
  const Assembly::RootFactory mainType = FindMainType(*assembly);

  // Nothing of the running game is touched before the new one is known to be there.
  graphics::Offscreen::DisposeAll();
  // Taken at the first boot alone, because afterwards RootType() would describe a booted game.
  if (!firstEntry_) firstEntry_ = mainObject_->RootType();
  // Read before ReplaceRoot, since the new root is created in there and its code may call
  // ResetBootFlag.
  const bool showsAds = HasFlag(bootFlag_, BootFlags::AdMob);
  ReplaceRoot(assembly, mainType);
  Config::ADMOB_ENABLE = showsAds;
}

// The order matters: the old root goes before the resources it uses, and the folder and current
// assembly are set before AddRoot, because the new root's code already runs during that call.
void ApplicationManager::ReplaceRoot(Ptr<Assembly> assembly, const Assembly::RootFactory& type) {
  mainObject_->DestroyRoot();
  ReleaseAllResource();
  Config::ROOT_FOLDER = assembly ? assembly->Name + "/" : "";
  currentAssembly_ = assembly;
  mainObject_->AddRoot(type);
  io::AssetReader::ResetFileList(false);
}

void ApplicationManager::ReleaseAllResource() {
  SoundPlayer::GetInstance()->StopAll();
  const auto packs = ResourceManager::All();
  std::for_each(packs.rbegin(), packs.rend(), [](const auto& pack) { pack->Dispose(); });
  const auto images = Image::All();
  std::for_each(images.rbegin(), images.rend(), [](const auto& image) { image->Dispose(); });
}

bool ApplicationManager::CheckBackupedStaticFields(Ptr<Assembly> assembly) {
  return assemblyTable_.contains(OrRoot(assembly).Name);
}

void ApplicationManager::BackupStaticFields(Ptr<Assembly> assembly) {
  AssemblyData values;
  ForEachField(OrRoot(assembly), [&](const Assembly::StaticField& field) {
    values[{field.typeName, field.name}] = field.read();
  });
  // Replaces an earlier snapshot of the same assembly as a whole.
  assemblyTable_[OrRoot(assembly).Name] = std::move(values);
}

void ApplicationManager::RestoreStaticFields(Ptr<Assembly> assembly) {
  if (!CheckBackupedStaticFields(assembly)) return;
  const AssemblyData& values = assemblyTable_.at(OrRoot(assembly).Name);
  ForEachField(OrRoot(assembly), [&](const Assembly::StaticField& field) {
    const auto value = values.find({field.typeName, field.name});
    // A field that could not be read for the snapshot keeps its present value. Writing copies
    // arrays again, so the game cannot alter the snapshot and it can be restored repeatedly.
    if (value != values.end()) field.write(value->second);
  });
}

}  // namespace pivra::morla::ui
