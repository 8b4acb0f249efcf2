// Requests that may go out late but must not be lost: queued, and sent in order while logged in.
#include <algorithm>

#include "framework/foundation/time/ClockTime.h"
#include "framework/services/client/ErrorCode.h"
#include "framework/services/client/PivraBase.h"

namespace pivra::morla::system {
namespace {

constexpr int LIMIT_MAX = 100;
constexpr int64_t DAY_MS = 86'400'000;

int Limit(int value) { return value == -1 ? -1 : std::min(value, LIMIT_MAX); }

}  // namespace

void PivraBase::ConnectAsync(const String& script, const Bytes& body, int attempts, int days) {
  const auto client = GetInstance();
  ConnectTask task;
  // The address is fixed now; one without a host fails here and nothing is queued.
  task.url_ = client->MakeUrl(script, body);
  task.send_ = body ? Bytes::CopyOf(body) : nullptr;
  task.dayMax_ = Limit(days);
  task.countMax_ = Limit(attempts);
  task.time_ = util::ClockTime::GetTime();
  const std::lock_guard lock(client->connectTaskListLock_);
  client->connectTaskList_.push_back(std::move(task));
}

void PivraBase::ExecuteConnectTask() {
  if (!login_) return;
  const std::lock_guard run(ExecuteConnectTask_Lock);
  const auto putBack = [this](ConnectTask task, bool inFront) {
    const std::lock_guard lock(connectTaskListLock_);
    connectTaskList_.insert(inFront ? connectTaskList_.begin() : connectTaskList_.end(),
                            std::move(task));
  };
  while (true) {
    ConnectTask task;
    {
      const std::lock_guard lock(connectTaskListLock_);
      if (connectTaskList_.empty()) return;
      task = connectTaskList_.front();
      connectTaskList_.erase(connectTaskList_.begin());
    }
    task.count_++;
    String url = task.url_;
    if (!url.Contains("&userid=")) url = url + "&userid=" + GetUserId();
    try {
      HttpConnect(url, task.send_, true);
    } catch (const Exception&) {
      if (GetLastErrorCode() == ErrorCode::ERROR_MAINTENANCE) {
        // The server is closed for a while: this try does not count, and the task keeps its place.
        task.count_--;
        putBack(std::move(task), true);
        throw;
      }
      const int64_t days = (util::ClockTime::GetTime() - task.time_) / DAY_MS;
      const bool dayLeft = task.dayMax_ == -1 || days < task.dayMax_;
      const bool tryLeft = task.countMax_ == -1 || task.count_ < task.countMax_;
      if (dayLeft && tryLeft) putBack(std::move(task), false);
      throw;
    }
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
