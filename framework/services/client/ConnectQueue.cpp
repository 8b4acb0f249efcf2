// Requests that may go out late but must not be lost: queued, and sent in order while logged in.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/ErrorCode.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using util::StreamUtil;

constexpr int LIMIT_MAX = 100;
constexpr int64_t DAY_MS = 86'400'000;
// A stored task takes at least its URL's length, the body flag, the time and three counts.
constexpr int STORED_TASK_MIN_BYTES = 4 + 1 + 8 + 3;

int Limit(int value) { return value == -1 ? -1 : std::min(value, LIMIT_MAX); }

bool WithinLimits(const PivraBase::ConnectTask& task) {
  const int64_t days = (util::ClockTime::GetTime() - task.time_) / DAY_MS;
  const bool dayLeft = task.dayMax_ == -1 || days < task.dayMax_;
  const bool tryLeft = task.countMax_ == -1 || task.count_ < task.countMax_;
  return dayLeft && tryLeft;
}

}  // namespace

void PivraBase::ConnectTask::Write(java::io::OutputStream& os) const {
  StreamUtil::Write(os, Bytes::CopyOf(String(url_).OrEmpty().Utf8()), true);
  StreamUtil::WriteBoolean(os, static_cast<bool>(send_));
  if (send_) StreamUtil::Write(os, send_, true);
  StreamUtil::WriteLong(os, time_);
  StreamUtil::WriteByte(os, count_);
  StreamUtil::WriteByte(os, dayMax_);
  StreamUtil::WriteByte(os, countMax_);
}

PivraBase::ConnectTask PivraBase::ConnectTask::Read(java::io::InputStream& stream) {
  ConnectTask task;
  const Bytes url = StreamUtil::Read(stream, true);
  task.url_ =
      url ? util::StringUtil::GetString(Span<const uint8_t>(url.data(), url.size())) : String();
  if (StreamUtil::ReadBoolean(stream)) task.send_ = StreamUtil::Read(stream, true);
  task.time_ = StreamUtil::ReadLong(stream);
  task.count_ = StreamUtil::ReadByte(stream);
  task.dayMax_ = StreamUtil::ReadByte(stream);
  task.countMax_ = StreamUtil::ReadByte(stream);
  return task;
}

void PivraBase::WriteConnectTasks(java::io::OutputStream& os) {
  std::vector<ConnectTask> tasks;
  {
    const std::lock_guard lock(connectTaskListLock_);
    tasks = connectTaskList_;
  }
  StreamUtil::WriteInt(os, static_cast<int>(tasks.size()));
  for (const ConnectTask& task : tasks) task.Write(os);
}

void PivraBase::ReadConnectTasks(java::io::InputStream& stream) {
  const int count = StreamUtil::ReadInt(stream);
  // The count comes from a file: it has to fit in what is left before anything is made for it.
  if (count < 0 || count > stream.Available() / STORED_TASK_MIN_BYTES) {
    throw FormatException("queued requests: a count of " + String::Of(count));
  }
  std::vector<ConnectTask> tasks;
  for (int i = 0; i < count; i++) tasks.push_back(ConnectTask::Read(stream));
  const std::lock_guard lock(connectTaskListLock_);
  connectTaskList_ = std::move(tasks);
}

void PivraBase::ConnectAsync(const String& script, const Bytes& body, int attempts, int days) {
  const auto client = GetInstance();
  ConnectTask task;
  // The address is fixed now; one without a host fails here and nothing is queued.
  task.url_ = client->MakeUrl(script, body);
  task.send_ = body ? Bytes::CopyOf(body) : nullptr;
  task.dayMax_ = Limit(days);
  task.countMax_ = Limit(attempts);
  task.time_ = util::ClockTime::GetTime();
  task.serial_ = nextTaskSerial_++;
  const std::lock_guard lock(client->connectTaskListLock_);
  client->connectTaskList_.push_back(std::move(task));
}

void PivraBase::ExecuteConnectTask() {
  if (!login_) return;
  // A run sends while it holds its lock. The UI thread never waits for one: a run under way
  // sends the queue anyway.
  std::unique_lock run(ExecuteConnectTask_Lock, std::defer_lock);
  if (ui::IApplication::CheckUiThread()) {
    if (!run.try_lock()) return;
  } else {
    run.lock();
  }
  const auto find = [this](uint64_t serial) {
    return std::find_if(connectTaskList_.begin(), connectTaskList_.end(),
                        [&](const ConnectTask& task) { return task.serial_ == serial; });
  };
  while (true) {
    ConnectTask task;
    {
      const std::lock_guard lock(connectTaskListLock_);
      if (connectTaskList_.empty()) return;
      ConnectTask& first = connectTaskList_.front();
      // Tasks read from a record have no serial yet.
      if (first.serial_ == 0) first.serial_ = nextTaskSerial_++;
      first.count_++;
      task = first;
    }
    String url = task.url_;
    if (!url.Contains("&userid=")) url = url + "&userid=" + GetUserId();
    try {
      HttpConnect(url, task.send_, true);
    } catch (const Exception&) {
      const bool closed = GetLastErrorCode() == ErrorCode::ERROR_MAINTENANCE;
      const std::lock_guard lock(connectTaskListLock_);
      // A queue read from a record meanwhile no longer has it.
      const auto at = find(task.serial_);
      if (at == connectTaskList_.end()) throw;
      if (closed) {
        // The server is closed for a while: this try does not count, and the task keeps its place.
        at->count_--;
        throw;
      }
      ConnectTask failed = std::move(*at);
      connectTaskList_.erase(at);
      if (WithinLimits(failed)) connectTaskList_.push_back(std::move(failed));
      throw;
    }
    const std::lock_guard lock(connectTaskListLock_);
    const auto at = find(task.serial_);
    if (at != connectTaskList_.end()) connectTaskList_.erase(at);
  }
}

int PivraBase::GetAsyncConnectNum() {
  const std::lock_guard lock(connectTaskListLock_);
  return static_cast<int>(connectTaskList_.size());
}

void PivraBase::ExecuteAsyncConnects() {
  try {
    GetInstance()->ExecuteConnectTask();
  } catch (const Exception&) {
    // The tasks stay queued for the next run.
  }
}

}  // namespace pivra::morla::system
