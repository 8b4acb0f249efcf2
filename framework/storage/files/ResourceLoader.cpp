/*
 * Collects tasks on the calling thread, runs the unfinished ones in list order on one worker
 * thread, and reports back through each task's state_ and error_. The Add overloads build a task
 * and hand it to the last one, which also replaces duplicates. StartLoading blocks until the
 * worker ends, while Progress can count finished tasks from elsewhere.
 */
#include "framework/storage/files/ResourceLoader.h"

#include "framework/foundation/thread/JThread.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/RecordStore.h"

namespace pivra::morla::util {
namespace {

using java::lang::JThread;
using ui::ResourceManager;
using States = LoadTask::States;

constexpr int RESOURCE_STORE = 1;

// Keeps the exception for StartLoading to rethrow on its own thread. error_ is set before state_,
// so whoever sees Failure finds the error in place.
void Run(LoadTask& task) {
  try {
    task.Execute();
    task.state_ = States::Complete;
  } catch (const Exception&) {
    task.error_ = std::current_exception();
    task.state_ = States::Failure;
  }
}

}  // namespace

void LoadTask::Execute() {
  if (!Slot) {
    if (Method) Method(Name);
    return;
  }
  if (*Slot) return;
  // The slot is filled only after Load has returned. A load that throws leaves it null, and the
  // next attempt is not skipped.
  const Ref<ResourceManager> pack = Resource ? Resource : MakeRef<ResourceManager>();
  if (ResRecord == -1) {
    pack->Load(ResDirectory);
  } else {
    pack->Load(io::RecordStore::ReadRecord(RESOURCE_STORE, ResRecord));
  }
  *Slot = pack;
}

void ResourceLoader::Add(LoadTask::TaskMethod method, const String& name) {
  const auto task = MakeRef<LoadTask>();
  task->Method = std::move(method);
  task->Name = name;
  Add(task);
}

void ResourceLoader::Add(Ref<ResourceManager>& slot, const String& resName) {
  const auto task = MakeRef<LoadTask>();
  task->Slot = &slot;
  task->ResDirectory = resName;
  Add(task);
}

void ResourceLoader::Add(Ref<ResourceManager>& slot, int resRecord, Ref<ResourceManager> res) {
  const auto task = MakeRef<LoadTask>();
  task->Slot = &slot;
  task->ResRecord = resRecord;
  task->Resource = std::move(res);
  Add(task);
}

void ResourceLoader::Add(const Ref<LoadTask>& task) {
  // Replacing keeps the position: adding "a", "b" and again "a" leaves two tasks, the new "a" at
  // index 0.
  for (int i = 0; i < tasks_.Size(); i++) {
    const bool same =
        task->Name ? tasks_[i]->Name == task->Name : task->Slot && tasks_[i]->Slot == task->Slot;
    if (same) return tasks_.SetElementAt(task, i);
  }
  tasks_.AddElement(task);
}

void ResourceLoader::StartLoading() {
  Vector<Ref<LoadTask>> pending;
  for (const Ref<LoadTask>& task : tasks_) {
    if (task->state_ == States::Complete) continue;
    task->state_ = States::Loading;
    task->error_ = nullptr;
    pending.AddElement(task);
  }
  // A failed task does not stop those behind it. Join has to come before the states are read, as
  // only then are they final.
  JThread::StartNew([pending] {
    for (const Ref<LoadTask>& task : pending) Run(*task);
  })->Join();
  for (const Ref<LoadTask>& task : pending) {
    if (task->state_ == States::Failure) std::rethrow_exception(task->error_);
  }
}

int ResourceLoader::Progress() const {
  int complete = 0;
  for (const Ref<LoadTask>& task : tasks_) complete += task->state_ == States::Complete;
  // Failed tasks do not count: one complete out of three gives 33.
  return Div(complete * 100, tasks_.Size());
}

}  // namespace pivra::morla::util
