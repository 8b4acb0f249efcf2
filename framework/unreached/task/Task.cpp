/*
 * Turns a task's frame count into phases and writes tasks to a stream and back. Saving is
 * recursive: a task writes its own fields, then its option, its successor, its child chains and
 * its paint state, so one call on the head of a chain covers everything below it. Deserialize must
 * read in exactly that order. Options can be of many types, so a registry shared by the whole
 * program maps a type to a name when writing and the name to a factory when reading. A type
 * therefore has to be registered before a task that holds it is saved or loaded.
 */
#include "framework/unreached/task/Task.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "framework/resources/text/TextTable.h"
#include "framework/storage/stream/StreamUtil.h"

using pivra::morla::ui::TextTable;
using pivra::morla::util::StreamUtil;

namespace pivra::morla::task {
namespace {

// Passed to both the writing and the reading of arrays; the two must agree, and records already
// saved depend on it.
constexpr int ARRAY_LENGTH_BYTES = 4;

// How to handle one option type: make creates an empty instance, and view gives access to that
// same instance for reading or writing it.
struct OptionType {
  String fullName;
  std::function<Object()> make;
  std::function<Ref<util::ISerializable>(const Object&)> view;
};

// Option types that a task record can hold, by their type and by their full name.
struct OptionTypes {
  // Guards both maps.
  std::mutex mutex;
  std::map<std::type_index, OptionType> byType;
  std::map<String, OptionType> byName;
};

OptionTypes& Options() {
  // Created at the first call, so options can be registered from static initialisers in any order.
  static OptionTypes options;
  return options;
}

// The option's registered type; none when it cannot be saved.
const OptionType* TypeOf(const Object& option) {
  if (!option) return nullptr;
  auto& options = Options();
  const std::lock_guard lock(options.mutex);
  // Matches the exact type held. An option stored as a reference to its base class is not found
  // under the derived type.
  const auto found = options.byType.find(option.Type());
  // The pointer is used after the lock is gone. That works because std::map does not move its
  // elements and no entry is erased here.
  return found == options.byType.end() ? nullptr : &found->second;
}

const OptionType& TypeNamed(const String& fullName) {
  auto& options = Options();
  const std::lock_guard lock(options.mutex);
  // A null name skips the lookup and is reported like an unknown one.
  const auto found = fullName ? options.byName.find(fullName) : options.byName.end();
  if (found == options.byName.end()) {
    throw InvalidOperationException("Unknown task option type: " +
                                    (fullName ? fullName : String("null")));
  }
  return found->second;
}

}  // namespace

// Has to run before each step of the task, which TaskController::Step sees to. phaseFrame_ keeps
// its old value until the first Check or End.
void TaskFrameChecker::Init(Ptr<Task> task) {
  task_ = task;
  length_ = 0;
  frame_ = task->Frame;
}

// Returns the frame relative to the phase that starts here, and moves the start on by length. With
// Frame at 12, Step(10) returns 12 and leaves 2; Step(20) then returns 2, leaves -18 and brings
// length_ to 30.
int TaskFrameChecker::Step(int length) {
  const int f = frame_;
  frame_ = f - length;
  phaseFrame_ = f;
  length_ += length;
  return f;
}

bool TaskFrameChecker::Check(int length) {
  const int f = Step(length);
  // A phase of length 0 is true on the single frame where it begins and uses up no frames, so the
  // next phase begins on that same frame.
  return (length == 0 && f == 0) || (0 <= f && f < length);
}

bool TaskFrameChecker::End(int length) {
  const int f = Step(length);
  // Unlike Check there is no upper bound: at Frame 12, End(10) is true where Check(10) is false.
  return (length == 0 && f == 0) || (length > 0 && f >= 0);
}

// Counts only the phases asked for so far in this step, so call it after them. Phases of 10 and 20
// finish at Frame 30, the first frame in neither.
bool TaskFrameChecker::IsFinished() const { return task_->Frame >= length_; }

void Task::PaintInfo::Reset() {
  Pos = {0, 0, 0};
  Seb = Frame = Dir = State = -1;
}

// The renderer is left out, so it has to be set again after loading.
void Task::PaintInfo::Serialize(java::io::OutputStream& stream) {
  StreamUtil::WriteFloat(stream, Pos.X);
  StreamUtil::WriteFloat(stream, Pos.Y);
  StreamUtil::WriteFloat(stream, Pos.H);
  for (const int value : {Seb, Frame, Dir, State}) StreamUtil::WriteInt(stream, value);
  StreamUtil::WriteArray(stream, Args, ARRAY_LENGTH_BYTES);
  StreamUtil::WriteBoolean(stream, AutoReset);
}

void Task::PaintInfo::Deserialize(java::io::InputStream& stream) {
  Pos.X = StreamUtil::ReadFloat(stream);
  Pos.Y = StreamUtil::ReadFloat(stream);
  Pos.H = StreamUtil::ReadFloat(stream);
  // Same order as the list in Serialize.
  for (int* value : {&Seb, &Frame, &Dir, &State}) *value = StreamUtil::ReadInt(stream);
  Args = StreamUtil::ReadArray<Array<int>>(stream, ARRAY_LENGTH_BYTES);
  AutoReset = StreamUtil::ReadBoolean(stream);
}

Task::Task(const ui::Id& id, const Array<int>& i) : Id(id), I(secure::XInt::ToArray(i)) {}

Task::Task(const ui::Id& id, const Array<int>& i, const Array<int64_t>& l, const Array<float>& f,
           const Array<String>& s, const Object& option)
    : Id(id),
      I(i ? secure::XInt::ToArray(i) : nullptr),
      L(l ? secure::XLong::ToArray(l) : nullptr),
      F(f),
      S(s),
      Opt(option) {}

void Task::RegisterOption(const std::type_info& type, const String& fullName,
                          std::function<Object()> make,
                          std::function<Ref<util::ISerializable>(const Object&)> view) {
  auto& options = Options();
  const std::lock_guard lock(options.mutex);
  const OptionType entry{fullName, std::move(make), std::move(view)};
  // Registering a type again replaces its entry. Under a new name, the old name stays in byName,
  // so records that use it can still be read.
  options.byType[type] = entry;
  options.byName[fullName] = entry;
}

String Task::ToString() const { return "[" + Id.ToString() + ",Frame=" + Frame + "] "; }

void Task::Serialize(java::io::OutputStream& stream) {
  StreamUtil::WriteObject(stream, &Id);
  StreamUtil::WriteInt(stream, Frame);
  StreamUtil::WriteInt(stream, Count);
  StreamUtil::WriteArray(stream, I, ARRAY_LENGTH_BYTES);
  StreamUtil::WriteArray(stream, L, ARRAY_LENGTH_BYTES);
  StreamUtil::WriteArray(stream, F, ARRAY_LENGTH_BYTES);
  StreamUtil::WriteArray(stream, S, ARRAY_LENGTH_BYTES);

  const OptionType* const option = TypeOf(Opt);
  // An option of an unregistered type is written as absent, without an error, and the task comes
  // back with a null Opt.
  StreamUtil::WriteBoolean(stream, option != nullptr);
  if (option) {
    // The record holds only the number, so the text table must map it to the same name when the
    // task is loaded.
    StreamUtil::WriteInt(stream, TextTable::Regist(option->fullName));
    StreamUtil::WriteObject(stream, option->view(Opt));
  }
  StreamUtil::WriteBoolean(stream, static_cast<bool>(Next));
  if (Next) Next->Serialize(stream);
  StreamUtil::WriteInt(stream, Childs.Size());
  for (int i = 0; i < Childs.Size(); i++) Childs.ElementAt(i)->Serialize(stream);
  StreamUtil::WriteBoolean(stream, static_cast<bool>(Paint));
  if (Paint) Paint->Serialize(stream);
}

void Task::Deserialize(java::io::InputStream& stream) {
  StreamUtil::ReadObject(stream, &Id);
  Frame = StreamUtil::ReadInt(stream);
  Count = StreamUtil::ReadInt(stream);
  I = StreamUtil::ReadArray<Array<secure::XInt>>(stream, ARRAY_LENGTH_BYTES);
  L = StreamUtil::ReadArray<Array<secure::XLong>>(stream, ARRAY_LENGTH_BYTES);
  F = StreamUtil::ReadArray<Array<float>>(stream, ARRAY_LENGTH_BYTES);
  S = StreamUtil::ReadArray<Array<String>>(stream, ARRAY_LENGTH_BYTES);

  // Opt, Next, Childs and Paint are emptied before they are read, so a task that is loaded into
  // again keeps nothing of its former links.
  Opt = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    // Throws for an unknown name, which leaves the rest of this task unread.
    const OptionType& option = TypeNamed(TextTable::Get(StreamUtil::ReadInt(stream)));
    Opt = option.make();
    // Fills the new instance through its view. If ReadObject returns false, the instance is
    // dropped again.
    if (!StreamUtil::ReadObject(stream, option.view(Opt))) Opt = nullptr;
  }
  Next = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    Next = MakeRef<Task>();
    Next->Deserialize(stream);
  }
  Childs.RemoveAllElements();
  // A count of 0 or less gives no children.
  for (int count = StreamUtil::ReadInt(stream); count > 0; count--) {
    const auto child = MakeRef<Task>();
    child->Deserialize(stream);
    Childs.AddElement(child);
  }
  Paint = nullptr;
  if (StreamUtil::ReadBoolean(stream)) {
    // The true is only a start value; Deserialize replaces it with the saved flag.
    Paint = MakeRef<PaintInfo>(true);
    Paint->Deserialize(stream);
  }
}

}  // namespace pivra::morla::task
