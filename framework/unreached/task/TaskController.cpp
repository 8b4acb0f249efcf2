/*
 * Steps the head of a chain and moves on to its successor whenever a task finishes. pointer_ ties
 * building and running together: during a step it marks the running task, so tasks added by the
 * step method land right behind it, and otherwise it follows the last task added. An empty id
 * marks a task that has no step of its own any more, either because it finished or because it only
 * holds a place, but its child chains still run to their end.
 */
#include "framework/unreached/task/TaskController.h"

#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/stream/StreamUtil.h"

using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

namespace pivra::morla::task {
namespace {

bool IsEmpty(const Ref<Task>& task) { return task->Id.Value == ui::Id::NONE; }

// Each task, then its child chains, then the task after it.
template <class Visit>
void Walk(Ref<Task> task, const Visit& visit) {
  for (; task; task = task->Next) {
    visit(task);
    for (int i = 0; i < task->Childs.Size(); i++) Walk(task->Childs.ElementAt(i), visit);
  }
}

}  // namespace

Ref<Task> TaskController::Last() const {
  Ref<Task> last = first_;
  while (last && last->Next) last = last->Next;
  return last;
}

void TaskController::Update() {
  // With an empty chain neither hook is called.
  if (!first_) return;
  OnBeginTask();
  // Held here, since a step method may clear the controller.
  for (Ref<Task> head = first_; head && Step(head); head = first_) {
    // When the step put another task at the head, that one runs next. A finished head behind it is
    // dropped once its turn comes, since its id is empty.
    if (first_ == head) first_ = head->Next;
  }
  OnEndTask();
}

// Whether the task has finished.
bool TaskController::Step(const Ref<Task>& task) {
  for (;;) {
    // Children step before their parent, and the size is read anew on each pass as the list
    // changes.
    for (int i = 0; i < task->Childs.Size();) {
      const Ref<Task> child = task->Childs.ElementAt(i);
      if (!Step(child)) {
        i++;
      } else if (child->Next) {
        // The index stays, so the successor takes its first step in this same frame.
        task->Childs.SetElementAt(child->Next, i);
      } else {
        task->Childs.RemoveElementAt(i);
      }
    }
    // A finished or removed task gets no more steps, but it stays in the chain until its children
    // are done.
    if (IsEmpty(task)) break;

    pointer_ = task;
    task->Frame++;
    task->Count++;
    if (task->Paint && task->Paint->AutoReset) task->Paint->Reset();
    // Without a step method each task ends at once, so a chain drains within a single Update.
    if (!DoTask) {
      task->Id = ui::Id::Empty;
      pointer_ = nullptr;
      break;
    }
    task->FrameChecker().Init(task.get());
    // If a first step adds children, the loop repeats: they step at Frame 0 and the parent at
    // Frame 1, all in one Update.
    const int childsBefore = task->Childs.Size();
    bool end = false;
    try {
      DoTask(*this, task, end);
    } catch (const Exception& error) {
      Log::Info("タスクの実行に失敗しました:" + task->ToString() + " : " + error.ToString());
      // Cleared so that a later Add does not take this task for the running one. The task keeps
      // its id, so the next Update steps it again.
      pointer_ = nullptr;
      throw;
    }
    pointer_ = nullptr;
    if (end) {
      task->Id = ui::Id::Empty;
    } else if (childsBefore == 0 && task->Childs.Size() > 0) {
      continue;  // The new children take their first step, and the task its next.
    }
    break;
  }
  return IsEmpty(task) && task->Childs.IsEmpty();
}

Ref<Task> TaskController::Add(const Ref<Task>& task) {
  if (beginInsert_) {
    // Here and behind pointer_ the task's own Next is overwritten; the other two branches keep it.
    task->Next = first_;
    first_ = task;
    beginInsert_ = false;
  } else if (!first_) {
    first_ = task;
  } else if (pointer_) {
    task->Next = pointer_->Next;
    pointer_->Next = task;
  } else {
    Last()->Next = task;
  }
  // Keeps the order of calls: if A's step adds B and then C, the chain becomes A, B, C.
  pointer_ = task;
  return task;
}

void TaskController::BeginChilds() {
  if (!first_) Add(MakeRef<Task>());
  if (!pointer_) pointer_ = first_;
  if (!stack_) stack_ = Vector<Ref<Task>>();
  // A stack, so that child chains can be nested.
  stack_.AddElement(pointer_);
  // Gives the first Add something to link behind. With its empty id it is skipped at the first
  // step, and the real task starts in the same frame.
  const auto placeholder = MakeRef<Task>();
  pointer_->Childs.AddElement(placeholder);
  pointer_ = placeholder;
}

void TaskController::EndChilds() {
  // A call without a matching BeginChilds does nothing.
  if (!stack_ || stack_.IsEmpty()) return;
  pointer_ = stack_.LastElement();
  stack_.RemoveElementAt(stack_.Size() - 1);
}

void TaskController::Clear() {
  first_ = nullptr;
  pointer_ = nullptr;
}

Ref<Task> TaskController::Search(int id) const {
  Ref<Task> found;
  Walk(first_, [&](const Ref<Task>& task) {
    // The walk goes on after a hit, but only the first one is kept.
    if (!found && task->Id.Value == id) found = task;
  });
  return found;
}

Vector<Ref<Task>> TaskController::SearchAll(int id) const {
  Vector<Ref<Task>> found;
  Walk(first_, [&](const Ref<Task>& task) {
    if (task->Id.Value == id) found.AddElement(task);
  });
  return found;
}

int TaskController::GetTotal() const {
  int total = 0;
  for (Ref<Task> task = first_; task; task = task->Next) total++;
  return total;
}

String TaskController::ToString() const {
  String text = "";
  int index = 0;
  for (Ref<Task> task = first_; task; task = task->Next, index++) {
    if (index > 0) text += "\n";
    text += "[" + String::Of(index) + "] " + task->ToString();
  }
  return text;
}

void TaskController::Serialize(java::io::OutputStream& stream) {
  StreamUtil::WriteBoolean(stream, static_cast<bool>(first_));
  if (first_) first_->Serialize(stream);
}

void TaskController::Deserialize(java::io::InputStream& stream) {
  // Also clears pointer_, so the first Add after loading goes to the end of the chain.
  Clear();
  if (!StreamUtil::ReadBoolean(stream)) return;
  first_ = MakeRef<Task>();
  first_->Deserialize(stream);
}

}  // namespace pivra::morla::task
