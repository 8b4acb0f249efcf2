#pragma once

#include <functional>
#include <typeinfo>

#include "framework/app/manager/Id.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/PointF.h"
#include "framework/foundation/io/ISerializable.h"
#include "framework/storage/masked/XNumber.h"

namespace pivra::morla::task {

class Task;

// Splits a task's frames into phases of fixed length, one after the other:
//
//   if (checker.Check(10)) FadeIn(checker.Frame());   // steps 0 to 9
//   else if (checker.Check(20)) Hold();                // steps 10 to 29
//   if (checker.IsFinished()) end = true;
class TaskFrameChecker {
 public:
  void Init(Ptr<Task> task);
  // Whether the task's step lies in the next phase of `length` frames.
  bool Check(int length);
  // Whether the task's step lies in this phase or any later one.
  bool End(int length);
  // Whether the task has stepped past every phase asked for in this step.
  bool IsFinished() const;

  // The frame inside the phase of the last Check or End.
  int Frame() const { return phaseFrame_; }
  // The phases passed to Check and End in this step, together.
  int Length() const { return length_; }
  operator int() const { return phaseFrame_; }

 private:
  int Step(int length);

  Ptr<Task> task_;
  int frame_ = 0;  // Frames left before the current phase.
  int phaseFrame_ = 0;
  int length_ = 0;
};

// A step of a scripted sequence; see TaskController.
class Task : public util::ISerializable, public Shareable {
 public:
  // Drawing state for the game's renderer.
  class PaintInfo : public util::ISerializable {
   public:
    using RenderMethod = std::function<void(const Ref<Task>& task)>;

    explicit PaintInfo(bool autoReset) : AutoReset(autoReset) {}

    // Position and the four numbers; Args, AutoReset and Render stay.
    void Reset();
    void SetSeb(int seb, int frame) {
      Seb = seb;
      Frame = frame;
    }
    PaintInfo& SetArgs(const Array<int>& args) {
      Args = args;
      return *this;
    }
    PaintInfo& SetRender(RenderMethod render) {
      Render = std::move(render);
      return *this;
    }

    void Serialize(java::io::OutputStream& stream) override;
    void Deserialize(java::io::InputStream& stream) override;

    type::PointF Pos{0, 0, 0};
    int Seb = -1;    // sprite set
    int Frame = -1;  // sprite frame
    int Dir = -1;
    int State = -1;
    Array<int> Args;
    bool AutoReset;       // Reset before each step of the task.
    RenderMethod Render;  // Not saved.
  };

  Task() = default;
  Task(const ui::Id& id, const Array<int>& i);
  Task(const ui::Id& id, const Array<int>& i, const Array<int64_t>& l, const Array<float>& f,
       const Array<String>& s, const Object& option);

  // An option of type Ref<T> is saved with the task once T is registered under its full name.
  template <std::derived_from<util::ISerializable> T>
  static void RegisterOption(const String& fullName) {
    RegisterOption(
        typeid(Ref<T>), fullName, [] { return Object(MakeRef<T>()); },
        [](const Object& option) -> Ref<util::ISerializable> { return option.As<Ref<T>>(); });
  }

  // The unmasked integer parameter.
  int operator[](int index) const { return I[index]; }
  void Set(int index, int value) { I[index] = value; }
  int Length() const { return I.Length(); }
  TaskFrameChecker& FrameChecker() { return frameChecker_; }

  String ToString() const;
  void Serialize(java::io::OutputStream& stream) override;
  void Deserialize(java::io::InputStream& stream) override;

  ui::Id Id = ui::Id::Empty;  // Empty once the task has finished, or in a placeholder.
  int Frame = -1;             // Steps run so far minus 1: 0 during the first step.
  int Count = -1;
  Array<secure::XInt> I;
  Array<secure::XLong> L;
  Array<float> F;
  Array<String> S;
  Object Opt;
  Ref<Task> Next;            // The task after this one in its chain.
  Vector<Ref<Task>> Childs;  // Heads of chains that run while this task runs.
  Ref<PaintInfo> Paint;

 private:
  static void RegisterOption(const std::type_info& type, const String& fullName,
                             std::function<Object()> make,
                             std::function<Ref<util::ISerializable>(const Object&)> view);

  TaskFrameChecker frameChecker_;
};

}  // namespace pivra::morla::task
