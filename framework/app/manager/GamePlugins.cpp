// Dealing with the other games of the package without booting them.
#include "framework/app/manager/ApplicationManager.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {
namespace {

using common::cfg::Config;
using io::RecordStore;
using plugin::IContainerPlugin;
using plugin::IRootPlugin;
using util::Encrypter;
using util::IllegalFileException;
using util::Log;
using util::SecureByteArray;
using util::StreamUtil;

constexpr int SYSTEM_STORE = 0;

struct RegisteredKey {
  String assemblyName;
  SecureByteArray key;
};
std::vector<RegisteredKey> encryptionKeyTable_;  // in the order of registration
// There is one slot, so a second BeginContainerPlugin before EndAssemblyCall would overwrite the
// folder to return to.
String rootFolderBackup_ = "";

bool IsBlank(const String& name) { return !name || name.Trim().IsEmpty(); }

// False for null, empty and whitespace names, and for a name that already has a key.
bool MayRegister(const String& name) {
  return !IsBlank(name) &&
         std::ranges::count(encryptionKeyTable_, name, &RegisteredKey::assemblyName) == 0;
}

// Setup gets no folder passed to it, so it has to run after the assignment.
void SetRootFolder(const String& folder) {
  Config::ROOT_FOLDER = folder;
  RecordStore::Setup();
}

// `kind` is what the messages call the plug-in.
template <class Plugin>
Ref<Plugin> MakePlugin(const String& name, std::function<Ref<Plugin>()> Assembly::*factory,
                       const String& caller, const char* interface, const char* kind) {
  const String prefix = "[ApplicationManager." + caller + "] ";
  const Ptr<Assembly> assembly = Assembly::Find(name);
  if (!assembly) {
    Log::Error(prefix + "アセンブリ " + name + " の読み込みに失敗しました。",
               FileNotFoundException(name));
    return nullptr;
  }
  // The member pointer selects ContainerPlugin or RootPlugin. An empty std::function would throw
  // when called, so a game without that plug-in is answered with null here.
  if (!(*assembly.*factory)) {
    Log::Info(prefix + name + " に " + interface + " を実装したクラスが見つかりません。");
    return nullptr;
  }
  // An exception from the factory goes through to the caller; a null result is logged and
  // returned.
  Ref<Plugin> made = (*assembly.*factory)();
  if (!made) {
    Log::Info(prefix + name + " の" + kind + "メソッドの呼び出しに失敗しました。\r\n" + name +
              " の" + kind + "クラスの生成に失敗しました。");
  }
  return made;
}

// Runs the work on the UI thread with the named game's folder and key in force. Without a
// container the work is skipped, so a caller's result keeps its initial empty value.
template <class Work>
void InContainer(const String& name, Work work) {
  IApplication::RunOnUiThread([&] {
    const Ref<IContainerPlugin> container = ApplicationManager::BeginContainerPlugin(name);
    if (!container) return;
    // Set up after the null test, because a Begin that returned null has changed nothing and there
    // is no backup of its own to return to. It also runs when the work throws.
    Finally leave([] { ApplicationManager::EndAssemblyCall(); });
    work(*container);
  });
}

Ref<RecordStore> OpenSystemStore(const String& name) {
  return RecordStore::OpenRecordStore(
      SYSTEM_STORE, name, SecureByteArray::ToArray(ApplicationManager::GetEncryptionKey(name)));
}

// A game may have saved while another's key was current. The key that fits stays current.
Bytes ReadWithOtherKeys(const RecordStore& store, int record, const String& name) {
  // Keys are tried in the order of registration, and the first one that reads the record without
  // an exception is taken.
  for (const RegisteredKey& other : encryptionKeyTable_) {
    try {
      Encrypter::SetEncryptionKey(other.key.Get());
      const Bytes data = store.ReadRecord(record);
      Log::Info("[ApplicationManager.ReadSystemRecord] " + name + "「" + other.assemblyName +
                "」の暗号化キーが適用されていました。");
      // The key is left set on purpose. If records 0 and 1 were both saved under another game's
      // key, record 0 finds it by this search and record 1 is then read at the first attempt.
      // EndAssemblyCall brings the former key back.
      return data;
    } catch (const Exception&) {
      // Not this key.
    }
  }
  throw IllegalFileException(String("No key fits record ") + record + " of " + name);
}

// An IllegalFileException is the sign of a wrong key here; other errors are passed on without
// trying further keys.
Bytes ReadWithAnyKey(const RecordStore& store, int record, const String& name) {
  try {
    return store.ReadRecord(record);
  } catch (const IllegalFileException&) {
    return ReadWithOtherKeys(store, record, name);
  }
}

// Reads the layout that ReadSystemRecord writes. The numbers 2 and 3, three bytes and the number 0
// give two records, of three bytes and of none.
Vector<Bytes> ParseRecords(const Bytes& data) {
  java::io::ByteArrayInputStream in(data);
  Vector<Bytes> records;
  for (int count = StreamUtil::ReadInt(in); count > 0; count--) {
    const int size = StreamUtil::ReadInt(in);
    // Zero is a valid length. The upper bound keeps a damaged length from reaching the read.
    if (size < 0 || size > in.Available())
      throw EOFException(String("The data ends within record ") + records.Size());
    records.Add(StreamUtil::Read(in, size));
  }
  return records;
}

}  // namespace

Ref<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& assemblyName) {
  return MakePlugin(assemblyName, &Assembly::ContainerPlugin, "GetContainerPlugin",
                    "IContainerPlugin", "コンテナプラグイン");
}

// A plug-in once made is kept. After a failure rootPlugin_ is still null, so the next call tries
// again and logs again.
Ref<IRootPlugin> ApplicationManager::GetRootPlugin() {
  if (!rootPlugin_) {
    rootPlugin_ = MakePlugin(Assembly::ROOT_NAME, &Assembly::RootPlugin, "GetRootPlugin",
                             "IRootPlugin", "ルートプラグイン");
  }
  return rootPlugin_;
}

// A result other than null obliges the caller to call EndAssemblyCall. The plug-in is made before
// the folder and key are switched, so a missing one leaves nothing to undo.
Ref<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& assemblyName) {
  Ref<IContainerPlugin> container = GetContainerPlugin(assemblyName);
  if (!container) return nullptr;
  rootFolderBackup_ = Config::ROOT_FOLDER;
  Encrypter::BackupKey();
  try {
    // The root application's records lie in the empty root folder, those of a game "Puzzle" under
    // "Puzzle/".
    SetRootFolder(
        IsBlank(assemblyName) || assemblyName == Assembly::ROOT_NAME ? "" : assemblyName + "/");
    const SecureByteArray registered = GetEncryptionKey(assemblyName);
    // A registered key takes precedence; the plug-in is asked when there is none, with its own
    // folder already in force.
    Encrypter::SetEncryptionKey((registered ? registered : container->GetEncryptionKey()).Get());
  } catch (const Exception&) {
    // Or the running game would go on saving into the other's folder.
    EndAssemblyCall();
    throw;
  }
  return container;
}

// Undoes one successful BeginContainerPlugin. It is also used there for a switch that failed
// halfway, so both backups must be made before the first change.
void ApplicationManager::EndAssemblyCall() {
  SetRootFolder(rootFolderBackup_);
  Encrypter::RestoreKey();
}

void ApplicationManager::InRootFolder(const std::function<void()>& work) {
  IApplication::RunOnUiThread([&] {
    Encrypter::BackupKey();
    // The folder is held in the closure and not in rootFolderBackup_, so a call made between Begin
    // and End leaves that slot alone. The key is not switched here; its backup covers changes made
    // by the work.
    Finally leave([folder = Config::ROOT_FOLDER] {
      SetRootFolder(folder);
      Encrypter::RestoreKey();
    });
    SetRootFolder("");
    work();
  });
}

std::optional<plugin::PlayData> ApplicationManager::GetGamePlayData(const String& assemblyName,
                                                                    const Array<String>& args) {
  // Filled in by reference from the UI thread's work, so this relies on RunOnUiThread returning
  // after the work is done.
  std::optional<plugin::PlayData> data;
  InContainer(assemblyName,
              [&](IContainerPlugin& container) { data = container.GetGamePlayData(args); });
  return data;
}

Bytes ApplicationManager::ReadSystemRecord(const String& assemblyName) {
  Bytes data;
  InContainer(assemblyName, [&](IContainerPlugin&) {
    const Ref<RecordStore> store = OpenSystemStore(assemblyName);
    java::io::ByteArrayOutputStream out;
    const int count = store->GetNumRecords();
    StreamUtil::WriteInt(out, count);
    for (int i = 0; i < count; i++)
      StreamUtil::Write(out, ReadWithAnyKey(*store, i, assemblyName), true);
    // Assigned after the last record, so an unreadable record ends in an exception and not in
    // partial data.
    data = out.ToByteArray();
  });
  return data;
}

void ApplicationManager::WriteSystemRecord(const String& assemblyName, const Bytes& data) {
  InContainer(assemblyName, [&](IContainerPlugin&) {
    // Parsed in full before the store is opened, so that a bad length throws while no record has
    // been written.
    const Vector<Bytes> records = ParseRecords(data);
    const Ref<RecordStore> store = OpenSystemStore(assemblyName);
    // Three records in the data write indexes 0 to 2; this loop does not touch later records of
    // the store.
    for (int i = 0; i < records.Size(); i++) store->WriteRecord(i, records[i]);
  });
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
  // Tested before the plug-in is made, to spare that work for a name that already has its key. The
  // overload called below tests again for its direct callers.
  if (!MayRegister(assemblyName)) return;
  const Ref<IContainerPlugin> container = GetContainerPlugin(assemblyName);
  if (!container) return;
  // A plug-in may make its key current while it works it out.
  Encrypter::BackupKey();
  // Puts the former key back even if the plug-in throws while giving its key.
  Finally restore([] { Encrypter::RestoreKey(); });
  RegisterEncryptionKey(assemblyName, container->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName,
                                               const SecureByteArray& key) {
  // A blank or already registered name is ignored without an error.
  if (MayRegister(assemblyName)) encryptionKeyTable_.push_back({assemblyName, key});
}

SecureByteArray ApplicationManager::GetEncryptionKey(const String& assemblyName) {
  const auto found =
      std::ranges::find(encryptionKeyTable_, assemblyName, &RegisteredKey::assemblyName);
  // Null tells the caller that no key is registered, as in BeginContainerPlugin, which then turns
  // to the plug-in.
  return found == encryptionKeyTable_.end() ? nullptr : found->key;
}

// Keys are compared by content. If two games share a key, the one registered first is named; null
// means that no entry matches.
String ApplicationManager::SearchKeyAssembly(const SecureByteArray& key) {
  for (const RegisteredKey& entry : encryptionKeyTable_) {
    if (SecureByteArray::ToArray(entry.key).SameElements(key.Get())) return entry.assemblyName;
  }
  return nullptr;
}

}  // namespace pivra::morla::ui
