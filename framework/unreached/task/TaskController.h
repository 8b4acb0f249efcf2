#pragma once

#include "framework/unreached/task/Task.h"

namespace pivra::morla::task {

// Runs chains of tasks, one step a frame: each Update steps the head of the chain and, inside
// every task, all of its child chains. A task ends by setting the end flag, and the next one of
// its chain then takes its first step in the same frame.
class TaskController : public util::ISerializable {
 public:
  // The game's step method; it sets `end` when the task is done.
  using DoTaskMethod =
      std::function<void(TaskController& controller, const Ref<Task>& task, bool& end)>;

  explicit TaskController(DoTaskMethod method = nullptr) : DoTask(std::move(method)) {}
  virtual ~TaskController() = default;

  void SetDoTaskMethod(DoTaskMethod method) { DoTask = std::move(method); }

  const Ref<Task>& First() const { return first_; }
  bool Empty() const { return !first_; }
  Ref<Task> Last() const;
  const ui::Id& FirstId() const { return first_ ? first_->Id : ui::Id::Empty; }

  // One frame.
  void Update();
  virtual void OnBeginTask() {}
  virtual void OnEndTask() {}

  // After the running task, or after the last one added; see BeginInsert.
  virtual Ref<Task> Add(const Ref<Task>& task);
  // The next Add puts its task at the head of the chain.
  void BeginInsert() { beginInsert_ = true; }
  // The task ends at its next step.
  void Remove(const Ref<Task>& task) { task->Id = ui::Id::Empty; }
  // The Adds up to EndChilds make a chain that runs under the current task.
  void BeginChilds();
  void EndChilds();
  virtual void Clear();

  // Each task, then its child chains, then the task after it.
  Ref<Task> Search(int id) const;
  Vector<Ref<Task>> SearchAll(int id) const;
  // The tasks of the top chain.
  int GetTotal() const;

  virtual String ToString() const;
  // The chain with its children and paint states; the step method and renderers are not saved.
  void Serialize(java::io::OutputStream& stream) override;
  void Deserialize(java::io::InputStream& stream) override;

  DoTaskMethod DoTask;

 private:
  bool Step(const Ref<Task>& task);

  Ref<Task> first_;
  Ref<Task> pointer_;  // The task being stepped, else the last one added: where Add inserts.
  Vector<Ref<Task>> stack_{nullptr};  // Pointers saved by BeginChilds; made on first use.
  bool beginInsert_ = false;
};

}  // namespace pivra::morla::task
