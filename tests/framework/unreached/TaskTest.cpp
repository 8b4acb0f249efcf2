#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "framework/unreached/task/TaskController.h"
#include "tests/support/MachineTest.h"

using pivra::morla::task::Task;
using pivra::morla::task::TaskController;
using pivra::morla::ui::Id;
using pivra::morla::util::StreamUtil;

namespace {

const Id A{1}, B{2}, C{3};

// Notes each step as "id@frame", and ends a task once it has taken `steps[id]` steps.
struct Script {
  std::map<int, int> steps;
  std::vector<std::string> log;
  std::function<void(TaskController&, const Ref<Task>&)> extra;

  TaskController::DoTaskMethod Method() {
    return [this](TaskController& controller, const Ref<Task>& task, bool& end) {
      log.push_back(std::to_string(task->Id.Value) + "@" + std::to_string(task->Frame));
      if (extra) extra(controller, task);
      end = task->Frame + 1 >= steps[task->Id.Value];
    };
  }
  std::string Frames(TaskController& controller, int frames) {
    std::string all;
    for (int frame = 1; frame <= frames; frame++) {
      log.clear();
      controller.Update();
      for (const auto& step : log) all += step + " ";
      all += "| ";
    }
    return all;
  }
};

TEST(TaskController, TheNextTaskStartsInTheFrameItsPredecessorEnds) {
  Script script{.steps = {{1, 3}, {2, 2}}};
  TaskController controller(script.Method());
  controller.Add(MakeRef<Task>(A, Array<int>{7}));
  controller.Add(MakeRef<Task>(B, nullptr));
  EXPECT_EQ(controller.GetTotal(), 2);
  EXPECT_EQ(script.Frames(controller, 5), "1@0 | 1@1 | 1@2 2@0 | 2@1 | | ");
  EXPECT_TRUE(controller.Empty());
  EXPECT_EQ(controller.FirstId().Value, Id::NONE);
}

TEST(TaskController, NewChildrenStepAtOnceAndTheParentStepsAgain) {
  Script script{.steps = {{1, 3}, {3, 1}}};
  script.extra = [](TaskController& controller, const Ref<Task>& task) {
    if (task->Id.Value != A.Value || task->Frame != 0) return;
    controller.BeginChilds();
    controller.Add(MakeRef<Task>(C, nullptr));
    controller.EndChilds();
  };
  TaskController controller(script.Method());
  controller.Add(MakeRef<Task>(A, nullptr));
  EXPECT_EQ(script.Frames(controller, 3), "1@0 3@0 1@1 | 1@2 | | ");
}

TEST(TaskController, RemovedInsertedAndClearedChains) {
  Script script{.steps = {{1, 10}, {2, 10}, {3, 10}}};
  TaskController controller(script.Method());
  const Ref<Task> a = controller.Add(MakeRef<Task>(A, nullptr));
  controller.Add(MakeRef<Task>(B, nullptr));
  controller.Update();
  controller.Remove(a);
  controller.BeginInsert();
  controller.Add(MakeRef<Task>(C, nullptr));
  EXPECT_EQ(controller.ToString(),
            "[0] [Unknown(3),Frame=-1] \n[1] [Unknown(-1),Frame=0] \n[2] [Unknown(2),Frame=-1] ");
  EXPECT_EQ(controller.Search(B.Value)->Id.Value, B.Value);
  EXPECT_EQ(script.Frames(controller, 1), "3@0 | ");

  script.extra = [](TaskController& controller, const Ref<Task>&) { controller.Clear(); };
  EXPECT_EQ(script.Frames(controller, 2), "3@1 | | ");
}

class TaskLog : public test::MachineTest {};

TEST_F(TaskLog, AFailingStepIsRaisedToTheCaller) {
  TaskController controller(
      [](TaskController&, const Ref<Task>&, bool&) { throw FormatException("bad script"); });
  controller.Add(MakeRef<Task>(A, nullptr));
  EXPECT_THROW(controller.Update(), FormatException);
}

TEST(TaskFrameChecker, SplitsStepsIntoPhases) {
  Task task;
  task.Frame = 12;
  auto& checker = task.FrameChecker();
  checker.Init(&task);
  EXPECT_FALSE(checker.Check(10));
  EXPECT_TRUE(checker.Check(20));
  EXPECT_EQ(checker.Frame(), 2);
  EXPECT_FALSE(checker.IsFinished());
  task.Frame = 30;
  checker.Init(&task);
  EXPECT_FALSE(checker.Check(10) || checker.Check(20));
  EXPECT_TRUE(checker.IsFinished());
  checker.Init(&task);
  EXPECT_TRUE(checker.End(5));
  task.Frame = 0;
  checker.Init(&task);
  EXPECT_TRUE(checker.Check(0));
}

struct Bout : pivra::morla::util::ISerializable {
  int rounds = 0;
  void Serialize(java::io::OutputStream& out) override { StreamUtil::WriteInt(out, rounds); }
  void Deserialize(java::io::InputStream& in) override { rounds = StreamUtil::ReadInt(in); }
};

TEST(TaskController, AChainReadsBackAsItWasWritten) {
  Task::RegisterOption<Bout>("quilmar.test.Bout");
  const auto bout = MakeRef<Bout>();
  bout->rounds = 3;
  TaskController controller;
  const Ref<Task> a =
      controller.Add(MakeRef<Task>(A, Array<int>{1, -2}, Array<int64_t>{1LL << 40},
                                   Array<float>{0.5f}, Array<String>{"ring", nullptr}, bout));
  a->Frame = a->Count = 4;
  a->Paint = MakeRef<Task::PaintInfo>(false);
  a->Paint->Pos = {1, 2, 3};
  a->Paint->SetSeb(5, 6);
  a->Paint->SetArgs({9});
  controller.BeginChilds();
  controller.Add(MakeRef<Task>(C, nullptr));
  controller.EndChilds();
  controller.Add(MakeRef<Task>(B, nullptr));

  java::io::ByteArrayOutputStream out;
  controller.Serialize(out);
  java::io::ByteArrayInputStream in(out.ToByteArray());
  TaskController read;
  read.Deserialize(in);

  const Ref<Task> first = read.First();
  EXPECT_EQ(read.ToString(), controller.ToString());
  EXPECT_EQ(first->Count, 4);
  EXPECT_EQ(first->Length(), 2);
  EXPECT_EQ((*first)[1], -2);
  EXPECT_EQ(int64_t{first->L[0]}, 1LL << 40);
  EXPECT_EQ(first->F[0], 0.5f);
  EXPECT_TRUE(first->S.SameElements({"ring", nullptr}));
  EXPECT_EQ(first->Opt.As<Ref<Bout>>()->rounds, 3);
  EXPECT_EQ(first->Paint->Seb, 5);
  EXPECT_EQ(first->Paint->Pos.H, 3);
  EXPECT_FALSE(first->Paint->AutoReset);
  EXPECT_EQ(read.SearchAll(C.Value).Size(), 1);
  EXPECT_EQ(read.GetTotal(), 2);
}

}  // namespace
