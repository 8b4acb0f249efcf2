#pragma once

#include <atomic>
#include <exception>
#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class ResourceManager;
}

namespace pivra::morla::util {

// One step of a ResourceLoader: filling a slot with a resource pack, or running a callback.
class LoadTask {
 public:
  enum class States { None, Loading, Complete, Failure };
  using TaskMethod = std::function<void(const String& name)>;

  // Runs on the calling thread. A slot that holds a pack already is left alone.
  void Execute();

  Ptr<Ref<ui::ResourceManager>> Slot;  // null for a callback
  int ResRecord = -1;                  // in record store 1; -1 loads ResDirectory
  String ResDirectory;
  Ref<ui::ResourceManager> Resource;  // the pack to load into; null for a new one
  String Name;
  TaskMethod Method;

  std::atomic<States> state_ = States::None;
  std::exception_ptr error_;
};

// Loads a list of packs on a worker thread. After a failure it can be started again, and then
// does only what is still missing. The slots must outlive it.
class ResourceLoader {
 public:
  void Add(LoadTask::TaskMethod method, const String& name);
  void Add(Ref<ui::ResourceManager>& slot, const String& resName);
  void Add(Ref<ui::ResourceManager>& slot, int resRecord, Ref<ui::ResourceManager> res = nullptr);
  // Takes the place of an earlier task with the same name or, lacking one, the same slot.
  void Add(const Ref<LoadTask>& task);

  // Waits for all tasks, then raises the first failure. Not for the UI thread, which they need.
  void StartLoading();
  // In per cent.
  int Progress() const;

 private:
  Vector<Ref<LoadTask>> tasks_;
};

}  // namespace pivra::morla::util
