/*
 * Measures nested samples as a tree of records and turns them into rows of text. Opening a sample
 * finds or adds its record under the innermost open one and starts its timer; closing stops it.
 * FrameUpdate moves the timers into per-second totals and drops open samples, then SecondUpdate
 * averages the totals over the frames into the rows that Draw and GetSampleTime read. In Normal
 * mode the outer timers run on and the profiler's own time is subtracted; in the other modes the
 * outer timer pauses instead. All of this state is shared and unlocked, so it belongs to one
 * thread.
 */
#include "framework/foundation/diagnostics/Profiler.h"

#include <algorithm>
#include <vector>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/lang/JDouble.h"
#include "framework/foundation/text/Extensions.h"
#include "framework/foundation/thread/JRuntime.h"
#include "framework/graphics/context/Graphics.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

using pivra::morla::ui::Graphics;

namespace pivra::morla::util {
namespace {

// Its ticks are microseconds.
class Stopwatch {
 public:
  void Start() {
    // A second Start while running is ignored, so the first starting time stands.
    if (!std::exchange(running_, true)) startedAt_ = Now();
  }
  void Stop() {
    // Ticks must be read before running_ is cleared, or the stretch since Start would be lost.
    banked_ = Ticks();
    running_ = false;
  }
  // Stops and zeroes it, and returns what it had.
  int64_t Take() { return std::exchange(*this, {}).Ticks(); }
  int64_t Ticks() const { return banked_ + (running_ ? Now() - startedAt_ : 0); }
  bool IsRunning() const { return running_; }

 private:
  static int64_t Now() { return platform::Machine::Current().clock().MonotonicMicros(); }

  bool running_ = false;
  // Has a meaning only while running_ is set.
  int64_t startedAt_ = 0;
  // The time of the stretches already finished.
  int64_t banked_ = 0;
};

// One name at one place of the tree.
struct Record {
  String name_;
  int rank_ = 0;
  Stopwatch timer_;
  std::vector<Ref<Record>> childs_;  // In the order of their first call.
  int64_t subTicks_ = 0;             // The profiler's own share of this frame's time.
  // Since the last report:
  int call_ = 0;
  int64_t secondTicks_ = 0;
  int secondCount_ = 0;  // Frames.
};
using Records = std::vector<Ref<Record>>;

Records records_;
Records stacks_;       // The open samples, innermost last.
Stopwatch stopwatch_;  // Runs during the profiler's own work.
Array<Array<String>> logs_(0);

Ref<Record> FindOrAdd(Records& siblings, const String& name, int rank) {
  for (const auto& record : siblings) {
    if (record->name_ == name) return record;
  }
  return siblings.emplace_back(MakeRef<Record>(Record{name, rank}));
}

// Keeps the coming bookkeeping out of the open samples' times.
void LeaveMeasuredCode() {
  // In Normal mode every open timer runs on, so the bookkeeping is timed for later subtraction. In
  // the other modes only the innermost timer runs, and pausing it is enough.
  if (Profiler::Mode() == Profiler::Modes::Normal) {
    stopwatch_.Start();
  } else if (!stacks_.empty()) {
    stacks_.back()->timer_.Stop();
  }
}

void ChargeOverhead() {
  const int64_t overhead = stopwatch_.Take();
  // Every open sample's timer ran through the same bookkeeping, so each is charged the full
  // amount: with two open and 3 microseconds spent, both get 3, not a share.
  for (const auto& record : stacks_) record->subTicks_ += overhead;
}

void GatherFrame(const Records& records) {
  for (const auto& record : records) {
    // Take also stops a timer that is still running, so a sample open across the frame's end
    // counts only up to here. A timer at 500 with 20 of overhead adds 480.
    record->secondTicks_ += record->timer_.Take() - std::exchange(record->subTicks_, 0);
    // Frames without a call count too, so the average is over all frames and not just those that
    // used the sample.
    record->secondCount_++;
    GatherFrame(record->childs_);
  }
}

void Report(const Records& records, std::vector<Array<String>>& rows) {
  for (const auto& record : records) {
    // A record without calls is skipped together with its children and keeps its frame count. When
    // it is called again, its average spans all the frames since it was last reported.
    if (record->call_ < 1) continue;
    const int frames = std::exchange(record->secondCount_, 0);
    const int64_t ticks = std::exchange(record->secondTicks_, 0) + record->timer_.Ticks();
    // Microseconds a frame become milliseconds: 45000 ticks over 30 frames are 1500 a frame, or
    // 1.5 ms.
    const double time = static_cast<double>(Div(ticks, frames)) / 1000;
    const int count = Div(std::exchange(record->call_, 0), frames);
    // Work done less than once a frame has a count of 0 and needs an average of 1 ms to be listed;
    // anything more frequent needs only 0.01 ms.
    if (time >= (count < 1 ? 1.0 : 0.01)) {
      const String indent(u'　', record->rank_);
      const String timeText = Extensions::ToString(time, 3, 2);
      // The order must match Profiler::Column, by which the readers of a row pick its texts.
      rows.push_back({indent, indent + record->name_ + " (" + count + ")", timeText + " ms ",
                      record->name_, timeText});
    }
    Report(record->childs_, rows);
  }
}

int RowColor(const Array<String>& row, bool running) {
  // An empty indent means rank 0. In Flat mode every row has rank 0, so the tree modes alone
  // colour their top rows.
  if (row[Profiler::INDENT].IsEmpty()) {
    if (Profiler::Mode() == Profiler::Modes::Normal) return Graphics::GetColorOfRGB(0, 255, 255);
    if (Profiler::Mode() == Profiler::Modes::Unit) return Graphics::GetColorOfRGB(255, 255, 0);
  }
  const int grey = running ? 255 : 230;
  return Graphics::GetColorOfRGB(grey, grey, grey);
}

void DrawHeader(Graphics& g, int left, int right, int y, bool running) {
  // Indexed by the value of Modes, so the order must be the same there.
  constexpr FixedArray MODE_NAMES{"Normal", "Unit", "Flat"};
  const String mode = MODE_NAMES[static_cast<int>(Profiler::Mode())];
  g.SetColor(255, 128, 255);
  g.DrawString(running ? mode : mode + " [stop]", left, y);
  const auto runtime = java::lang::JRuntime::GetRuntime();
  g.SetColor(255, 255, 255);
  g.DrawString(
      String::Of(runtime->FreeMemory() / 1024) + "/" + runtime->TotalMemory() / 1024 + " kb", right,
      y, Graphics::ANCHOR_RIGHT);
}

}  // namespace

void Profiler::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) Reset();
}

void Profiler::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) Reset();
}

void Profiler::SetMode(Modes mode) {
  mode_ = mode;
  // The modes time and nest samples differently, so records of the old mode must not be carried
  // into the new one.
  Reset();
}

void Profiler::Reset() {
  // Empties the stack of open samples before the records go, so that no later sample is attached
  // to a dropped record.
  FrameUpdate();
  records_.clear();
  logs_ = Array<Array<String>>(0);
}

void Profiler::ChangePattern() {
  if (!visible_) {
    SetVisible(true);
    SetEnabled(true);
    SetMode(Modes::Normal);
  } else if (enabled_) {
    // Pausing does not reset, so the last table stays on the screen to be read.
    SetEnabled(false);
  } else if (mode_ == Modes::Flat) {
    SetVisible(false);
    // This branch is reached only while paused, so the profiler is hidden and off at once.
    SetMode(Modes::Normal);
  } else {
    SetEnabled(true);
    SetMode(mode_ == Modes::Normal ? Modes::Unit : Modes::Flat);
  }
}

void Profiler::ReadySample() {
  if (!enabled_) return;
  LeaveMeasuredCode();
  readySample_ = true;
}

bool Profiler::Open(const String& name) {
  // After ReadySample the measured code has already been left. Taking the flag makes it count for
  // one sample only.
  if (!std::exchange(readySample_, false)) LeaveMeasuredCode();
  // In the tree modes one name under two parents has two records. In Flat mode it is always looked
  // up at the top, so all its calls share one record.
  const bool nested = mode_ != Modes::Flat && !stacks_.empty();
  const auto record = nested ? FindOrAdd(stacks_.back()->childs_, name, stacks_.back()->rank_ + 1)
                             : FindOrAdd(records_, name, 0);
  // Charged before the new record is pushed: its timer has not started, so this overhead is not in
  // its time.
  if (mode_ == Modes::Normal) ChargeOverhead();
  record->call_++;
  stacks_.push_back(record);
  // Started last, to keep the search and the push out of the sample's time.
  record->timer_.Start();
  return true;
}

void Profiler::Close() {
  // FrameUpdate clears the stack, so a sample that was open across it finds nothing left to close.
  if (stacks_.empty()) return;
  stacks_.back()->timer_.Stop();
  if (mode_ == Modes::Normal) stopwatch_.Start();
  stacks_.pop_back();
  if (mode_ == Modes::Normal) {
    // Runs after the pop, because the closed sample's timer had stopped before this overhead
    // began.
    ChargeOverhead();
  } else if (!stacks_.empty()) {
    // The outer sample was paused when the inner one opened and goes on from here.
    stacks_.back()->timer_.Start();
  }
}

void Profiler::FrameUpdate() {
  if (enabled_) GatherFrame(records_);
  // Done even while disabled: samples left open when the profiler was switched off are never
  // closed, and would become parents of later ones.
  stacks_.clear();
}

void Profiler::SecondUpdate() {
  if (!enabled_) return;
  std::vector<Array<String>> rows;
  Report(records_, rows);
  logs_ = Array<Array<String>>::CopyOf(rows);
}

Array<Array<String>> Profiler::Logs() { return logs_; }

double Profiler::GetSampleTime(const String& name) {
  double time = 0;
  for (const Array<String>& row : logs_) {
    // Reads back the rounded text of the table, so the sum is no finer than what is shown. Names
    // that are not listed add nothing, and an unknown name gives 0.
    if (row[NAME] == name) time += java::lang::JDouble::ParseDouble(row[TIME]);
  }
  return time;
}

void Profiler::Draw(Graphics& g, int x, int y, int width, int height) {
  // The table's own drawing is not measured.
  const Ref<Record> open = stacks_.empty() ? nullptr : stacks_.back();
  const bool timing = open && open->timer_.IsRunning();
  if (timing) open->timer_.Stop();
  // While this is off, samples begun inside the drawing code are not opened. The real state is
  // passed on as `running` for the heading and the colours.
  const bool running = std::exchange(enabled_, false);
  const Finally resume([&] {
    enabled_ = running;
    if (timing) open->timer_.Start();
  });
  g.SetColor(0, 0, 0, 128);
  g.FillRect(x, y, width, height);
  DrawTable(g, x, y, width, height, running);
}

void Profiler::DrawTable(Graphics& g, int x, int y, int width, int height, bool running) {
  constexpr int LEFT = 10;
  constexpr int COLUMN_GAP = 30;
  // Each row and the heading take 10 units, a font of 9 and a gap of 1, and the table shrinks to
  // fit the height. With 5 rows in 480 pixels the fit is 8; a scale ratio of 200 limits it to 2,
  // giving font 18 and gap 2.
  const float scale = std::min(static_cast<float>(height) / (logs_.Length() * 10 + 10),
                               ui::IApplication::GetCurrentApp()->GetScaleRatio() / 100);
  const int fontSize = ToInt(scale * 9);
  const int gap = ToInt(scale);
  g.PushFont(fontSize);
  const Finally popFont([&] { g.PopFont(); });

  int nameWidth = 0;
  for (const Array<String>& row : logs_) nameWidth = std::max(nameWidth, g.StringWidth(row[LABEL]));
  // Long names may not push the times off the table. With a width of 300 and a time text of 80,
  // the names are cut to 190 and the times start at 220 at the latest.
  const int timeX =
      std::min(width - g.StringWidth("000.00 ms") - COLUMN_GAP, nameWidth) + COLUMN_GAP;

  DrawHeader(g, LEFT, x + width, y + 1, running);
  for (int i = 0; i < logs_.Length(); i++) {
    // The heading takes the first line, so row 0 starts one line lower.
    const int rowY = y + 1 + (i + 1) * (fontSize + gap);
    if (i % 2 == 0) {
      const int margin = gap / 2;
      g.SetColor(0, 0, 0, 64);
      g.FillRect(x, rowY - margin, width, fontSize + 2 * margin);
    }
    g.SetColor(RowColor(logs_[i], running));
    g.DrawString(logs_[i][LABEL], LEFT, rowY);
    g.DrawString(logs_[i][TIME_LABEL], timeX, rowY);
  }
}

}  // namespace pivra::morla::util
