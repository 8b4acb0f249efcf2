#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "framework/app/manager/Assembly.h"
#include "framework/app/manager/Plugins.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

enum class BootFlags : int {
  Default = 1,
  AdMob = 4,        // the booted game shows banners
  BackToRoot = 32,  // set by Boot itself
};

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
  return static_cast<BootFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BootFlags source, BootFlags flag) { return (source | flag) == source; }

// Where the root component lives. The host supplies it.
class MainObject {
 public:
  virtual Assembly::RootFactory RootType() const = 0;
  virtual void DestroyRoot() = 0;
  // The new root has been created by the time this returns.
  virtual void AddRoot(const Assembly::RootFactory& type) = 0;

 protected:
  ~MainObject() = default;
};

// For a package that carries several games: boots one in place of another, and lets the running one
// reach the others' plug-ins and saves. Boot and the calls into other games work from any thread.
class ApplicationManager {
 public:
  // Booting (ApplicationManager.cpp)

  static void SetMainObject(Ptr<MainObject> mainObject) { mainObject_ = mainObject; }
  // Without a name, back to the root application. A failure leaves the running game in place.
  static void Boot(const String& assemblyName, BootFlags flags = BootFlags::Default) {
    Boot(assemblyName, 0, flags);
  }
  static void Boot(const String& assemblyName, int arg, BootFlags flags = BootFlags::Default);
  static void ReleaseAllResource();

  static bool IsRootApplication() { return !currentAssembly_; }
  // Null while the root application runs.
  static Ptr<Assembly> Current() { return currentAssembly_; }
  static String currentAssemblyName() {
    return currentAssembly_ ? currentAssembly_->Name : Assembly::ROOT_NAME;
  }
  static int BootArg() { return bootArg_; }
  static BootFlags BootFlag() { return bootFlag_; }
  static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }

  // A game's statics as they were at its first boot. Null stands for the root application.
  static bool CheckBackupedStaticFields(Ptr<Assembly> assembly = nullptr);
  static void BackupStaticFields(Ptr<Assembly> assembly = nullptr);
  static void RestoreStaticFields(Ptr<Assembly> assembly = nullptr);

  // Other games' plug-ins, saves and keys (GamePlugins.cpp). Without a container plug-in in the
  // named assembly, each does nothing and answers none.

  static Ref<plugin::IContainerPlugin> GetContainerPlugin(const String& assemblyName);
  // Until EndAssemblyCall, the record folder and the save key are that game's.
  static Ref<plugin::IContainerPlugin> BeginContainerPlugin(const String& assemblyName);
  static void EndAssemblyCall();
  static std::optional<plugin::PlayData> GetGamePlayData(const String& assemblyName,
                                                         const Array<String>& args);

  // The game's system records: their count, then each with its length.
  static Bytes ReadSystemRecord(const String& assemblyName);
  // Damaged data writes nothing.
  static void WriteSystemRecord(const String& assemblyName, const Bytes& data);

  static Ref<plugin::IRootPlugin> GetRootPlugin();
  // Calls `func` in the root application's record folder. The plug-in may be null.
  template <class T>
  static T InvokeRootPlugin(const std::function<T(Ptr<plugin::IRootPlugin>)>& func) {
    if (!func) throw ArgumentNullException("func");
    T result{};
    InRootFolder([&] { result = func(GetRootPlugin()); });
    return result;
  }

  // The first key registered under a name stays.
  static void RegisterEncryptionKey(const String& assemblyName);
  static void RegisterEncryptionKey(const String& assemblyName, const util::SecureByteArray& key);
  static util::SecureByteArray GetEncryptionKey(const String& assemblyName);
  static String SearchKeyAssembly(const util::SecureByteArray& key);

 private:
  static void BootGame(const String& assemblyName);
  static void ReplaceRoot(Ptr<Assembly> assembly, const Assembly::RootFactory& type);
  static void InRootFolder(const std::function<void()>& work);

  static inline Ptr<MainObject> mainObject_;
  // The root application's own root, once another game has been booted.
  static inline Assembly::RootFactory firstEntry_;
  static inline Ptr<Assembly> currentAssembly_;
  static inline int bootArg_ = 0;
  static inline BootFlags bootFlag_{};
  static inline Ref<plugin::IRootPlugin> rootPlugin_;
};

}  // namespace pivra::morla::ui
