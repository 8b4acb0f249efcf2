// The network worker form: the work on its thread, then the result step or the error dialog.
#include <gtest/gtest.h>

#include <atomic>

#include "framework/foundation/thread/JThread.h"
#include "framework/services/http/Http.h"
#include "game/services/HttpForm.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::io::Http;
using quilmar::form::SubForm;
using quilmar::system::form::HttpForm;

class HttpFormTest : public test::OnlineMachine {
 protected:
  // Pushed over the main screen; the work does not end before `release` is set.
  Ref<HttpForm> Start(HttpForm::HttpMethod connect, HttpForm::HttpMethod result) {
    // The given work is wrapped so that it starts only once `release` is set, polled every 10 ms.
    // This lets a test look at the running form for as long as it needs. `connect` is captured by
    // copy, as the work outlives this call, and may be empty: then the work just ends after the
    // release.
    const auto form = MakeRef<HttpForm>(
        [this, connect](HttpForm& f, HttpForm::ResultData& data) {
          while (!release) java::lang::JThread::Sleep(10);
          if (connect) connect(f, data);
        },
        result);
    Forms()->Push(form);
    return form;
  }

  // Written by the test and read on the worker thread, hence atomic. A test that starts a form has
  // to set it, or the work never ends.
  std::atomic<bool> release = false;
};

TEST_F(HttpFormTest, TheResultStepRunsAfterTheFormHasClosedAndPushesOverTheCaller) {
  bool called = false;
  const auto pushed = MakeRef<test::MainScreen>(quilmar::main::AppData::FORMID_DEBUG);
  const auto form = Start(
      [](HttpForm&, HttpForm::ResultData& data) {
        data.Add("file", String("first"));
        data.Add("file", String("pack.csv"));
        data.Add("size", 12);
      },
      [&](HttpForm& f, HttpForm::ResultData& data) {
        called = true;
        EXPECT_TRUE(data.Succeed);
        EXPECT_EQ(data.GetString("file"), "pack.csv");  // replaced, not added twice
        EXPECT_EQ(std::any_cast<int>(data.Get("size")), 12);
        EXPECT_FALSE(data.Get("missing").has_value());
        EXPECT_FALSE(data.HasKey("missing"));
        // Counted after the lookups of "missing", so a Get that inserted its key would make this
        // 3. The two entries are "file", added twice, and "size".
        int entries = 0;
        for (const auto& entry : data) entries += entry.first.IsEmpty() ? 0 : 1;
        EXPECT_EQ(entries, 2);
        EXPECT_EQ(f.GetProcessMode(), HttpForm::MODE_FINISH);
        // The form has already left the stack at this point, so the new one lands directly on the
        // main screen, as Below(1) confirms.
        f.Push(pushed);
      });
  Step(5);
  // While the work runs, the form stands on top and draws its animation.
  EXPECT_EQ(Top(), form);
  EXPECT_EQ(form->GetThreadState(), HttpForm::THSTATE_RUN);
  EXPECT_FALSE(called);
  release = true;
  ASSERT_TRUE(StepUntil(40, [&] { return called; }));
  Step(2);
  EXPECT_EQ(Top(), pushed);
  EXPECT_EQ(Below(1), main);
  // The local reference keeps the closed form alive, so its state can still be asked.
  EXPECT_EQ(form->GetThreadState(), HttpForm::THSTATE_NONE);
}

TEST_F(HttpFormTest, AFailureShowsTheNetworkErrorAndSkipsTheResultStep) {
  bool called = false;
  // No server is named, so the request fails without a connection.
  const auto form =
      Start([](HttpForm&, HttpForm::ResultData&) { Http::Connect("", nullptr, false); },
            [&](HttpForm&, HttpForm::ResultData&) { called = true; });
  release = true;
  // Waits only for the form to lose the top; what took its place is judged below, so a wrong form
  // fails with its type name.
  ASSERT_TRUE(StepUntil(40, [&] { return Top() != form; }));
  Step(2);
  const auto* dialog = dynamic_cast<SubForm*>(Top().get());
  ASSERT_TRUE(dialog) << Top()->GetTypeName().Utf8();
  EXPECT_FALSE(dialog->text_.IsNullOrEmpty());
  EXPECT_EQ(dialog->text_, form->GetResultData()->Error);
  EXPECT_FALSE(form->GetResultData()->Succeed);
  EXPECT_TRUE(form->GetResultData()->Exception);
  EXPECT_EQ(Below(1), main);
  EXPECT_TRUE(server->requests.empty());
  // Gives a result step that came late the time to show itself before `called` is checked.
  Step(20);
  EXPECT_FALSE(called);
}

TEST_F(HttpFormTest, WithoutErrorProcessingTheResultStepJudgesTheFailure) {
  bool called = false;
  const auto form =
      Start([](HttpForm&, HttpForm::ResultData&) { Http::Connect("", nullptr, false); },
            [&](HttpForm&, HttpForm::ResultData& data) {
              called = true;
              EXPECT_FALSE(data.Succeed);
              EXPECT_FALSE(data.Error.IsNullOrEmpty());
              EXPECT_TRUE(data.Exception);
            });
  // Set after the push but before the release: the work still waits, so the failure cannot happen
  // before the flag is in place.
  form->ProcessError = false;
  release = true;
  ASSERT_TRUE(StepUntil(40, [&] { return called; }));
  Step(2);
  // Neither the form nor an error dialog is left over the main screen.
  EXPECT_EQ(Top(), main);
}

// Builds the form directly because Start() always wraps the work in a function, and the null has
// to reach the constructor. Nothing polls `release` here, so it stays unset.
TEST_F(HttpFormTest, WithoutWorkTheFormSucceedsAtOnce) {
  bool succeeded = false;
  Forms()->Push(MakeRef<HttpForm>(
      nullptr, [&](HttpForm&, HttpForm::ResultData& data) { succeeded = data.Succeed; }));
  ASSERT_TRUE(StepUntil(20, [&] { return succeeded; }));
}

}  // namespace
